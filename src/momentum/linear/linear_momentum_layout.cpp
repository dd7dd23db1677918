// The linear momentum window laid out: the unit panels with the binding table of their
// inputs, the result panels, the commands and the panels and pages that come and go
// beside them.
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/angles.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "momentum/linear/linear_momentum_window.h"

namespace molvane::lm {

namespace {

const QString LmNotAvailable = QStringLiteral("  N/A");

// The result panels' own formats.
QString ImpulseText(double v, const Settings& s) { return FmtForce(v, s).text + QStringLiteral("*s"); }
QString MomentumText(double v, const Settings& s) { return FmtPlain(v, s).text + QStringLiteral("  f/s*lbs"); }

// "X" typed as unit 1's departure speed opens the delta-V inputs, and as the delta-V
// closes them again: a word of the input, no text that is no number.
InputField ModeWord(InputField f) {
    f.meaning.word = QStringLiteral("X");
    return f;
}

}  // namespace

void frmLM::build() {
    QWidget* page = this->page();
    const auto [root, left, right] = TwoColumns(this);

    for (int u = 1; u <= 2; ++u) {
        buildUnitPanel(u);
        left->addWidget(Frame(u));
    }

    buildPopUpPanels(left);
    buildEnergyMomentumPanel(left);
    buildStiffnessPanel(left);
    left->addStretch(1);

    buildFragmentPanels(right);
    // The commands stand above the result panels, which keep their room until the
    // first results: nothing moves as they come, and no blank room lies above a command.
    buildWarningAndCommands(right);

    for (int u = 1; u <= 2; ++u) {
        buildOutputPanel(u);
        right->addWidget(Frame(panel::Output(u)));
    }
    buildFormulae(root);
    buildIterationMenu(root);
    buildTables(page, root);
    buildGraphics(page, root);

    for (int f : {panel::Barrier, panel::Inline, panel::DeltaV, panel::Warning}) Frame(f)->hide();
    keepResultRoom(true);

    Command.onClick([this](int i) { Command_Click(i); });
    Command5.onClick([this](int i) { Command5_Click(i); });
    Command4.onClick([this](int) { Command4_Click(); });
    Check1.onClick([this](int i) { Check1_Click(i); });
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    Option3.onClick([this](int i) { Option3_Click(i); });
    Option4.onClick([this](int i) { Option4_Click(i); });
    OptionCopy.onClick([this](int i) { OptionCopy_Click(i); });
    Command1.onClick([this](int u) {
        const QString name = Dialog({true, QStringLiteral("Motion Analysis (.spn) File"),
                                     QStringLiteral("Motion Analysis (*.spn) files|*.spn"), QStringLiteral("SPN")});
        if (name.isEmpty()) return;
        data.MaFileNames[size_t(u)] = name;
        LoadMotionAnalysisFile(u, name);
        Command6(cmd::Path(u))->setVisible(QFileInfo(name).size() > 9);
    });
}

// The panels that open over the inputs: the barrier data, the inline options and the
// delta-V inputs, with the binding table of their inputs.
void frmLM::buildPopUpPanels(QBoxLayout* column) {
    QWidget* page = this->page();
    GridBuilder ebs(Frame.add(panel::Barrier, new QGroupBox(QStringLiteral("Equivalent Barrier Data"), page)));
    ebs.input(Label, in::Ebs1, QStringLiteral("EBSpeed 1"), {}, QStringLiteral("Equivalent Barrier Speed #1"), &Labelx,
              &Labelxx);
    ebs.input(Label, in::Ebs2, QStringLiteral("EBSpeed 2"), {}, QStringLiteral("Equivalent Barrier Speed #2"), &Labelx,
              &Labelxx);
    ebs.button(Command, cmd::BarrierAccept, QStringLiteral("Accept"));
    ebs.button(Command, cmd::BarrierCancel, QStringLiteral("Cancel"));
    column->addWidget(Frame(panel::Barrier));

    GridBuilder inl(Frame.add(panel::Inline, new QGroupBox(QStringLiteral("Inline Collision Options"), page)));
    inl.input(Label, in::CommonSpeed, QStringLiteral("V' (Common - Post-Impact)"), {},
              QStringLiteral("V' (Common - Post-Impact) with DeltaV1 or Total Dissipated Damage Energy (ft*lbf)"),
              &Labelx, &Labelxx);
    inl.text(QStringLiteral("Plus Either"));
    inl.input(Label, in::InlineDeltaV1, QStringLiteral("DeltaV1"), {},
              QStringLiteral("Use Negative Number for Head-on Collision - DeltaV1 (with V' Common - Post-Impact)"),
              &Labelx, &Labelxx);
    inl.text(QStringLiteral("or"));
    inl.input(Label, in::InlineEnergy, QStringLiteral("Energy (D)"), QStringLiteral("ft*lbf"),
              QStringLiteral("Total Dissipated Damage Energy (ft*lbf) with (V' Common - Post-Impact)"), &Labelx,
              &Labelxx);
    inl.button(Command, cmd::InlineAccept, QStringLiteral("Accept"));
    inl.button(Command, cmd::InlineCancel, QStringLiteral("Cancel"));
    column->addWidget(Frame(panel::Inline));

    GridBuilder dv(Frame.add(panel::DeltaV, new QGroupBox(QStringLiteral("DeltaV Computation Inputs"), page)));
    Frame(panel::DeltaV)->setObjectName(QStringLiteral("Frame%1").arg(panel::DeltaV));
    dv.input(Label, in::DeltaV, QStringLiteral("DeltaV (X)"), {}, QStringLiteral("Longitudinal DeltaV"), &Labelx,
             &Labelxx);
    dv.input(Label, in::Pdof, QStringLiteral("PDOF1"), QStringLiteral("degrees"),
             QStringLiteral("PDOF1 (User Specified) - Measured from Extended Horizontal clockwise to Extended PDOF"),
             &Labelx, &Labelxx);
    dv.input(Label, in::SlipAngle, QStringLiteral("Slip Angle"), QStringLiteral("degrees"),
             QStringLiteral("Angle between the Longitudinal Axis of Vehicle1 and its Pre-Impact Direction of Travel"),
             &Labelx, &Labelxx);
    dv.button(Command, cmd::DeltaVExecute, QStringLiteral("Execute"));
    column->addWidget(Frame(panel::DeltaV));
    // The panels' inputs keep their values in the case. The energy-momentum panel's
    // barrier speeds run their own analysis, not the solve.
    bindings().addInputFields({{in::Ebs1, InputUnit::Speed, &Case.ebs1},
                               {in::Ebs2, InputUnit::Speed, &Case.ebs2},
                               {in::CommonSpeed, InputUnit::Speed, &Case.commonSpeed},
                               {in::InlineDeltaV1, InputUnit::Speed, &Case.inlineDeltaV1},
                               {in::InlineEnergy, InputUnit::None, &Case.inlineEnergy},
                               ModeWord({in::DeltaV, InputUnit::Speed, &Case.deltaV}),
                               {in::Pdof, InputUnit::None, &Case.pdof},
                               {in::SlipAngle, InputUnit::None, &Case.slipAngle},
                               {in::EnergyEbs1, InputUnit::Speed, &Case.energyEbs1, InputField::Kind::Cell},
                               {in::EnergyEbs2, InputUnit::Speed, &Case.energyEbs2, InputField::Kind::Cell}});
}

// Each unit's fragment count and the fragment whose exit vehicle the inputs edit.
void frmLM::buildFragmentPanels(QBoxLayout* column) {
    QWidget* page = this->page();
    for (int u = 1; u <= 2; ++u) {
        GridBuilder f(Frame.add(
            panel::Fragments(u),
            new QGroupBox(u == 1 ? QStringLiteral("Linear Momentum - Unit 1") : QStringLiteral("Unit 2"), page)));
        f.text(QStringLiteral("Number of Fragments"));
        auto& count = u == 1 ? Option1 : Option2;
        auto& pick = u == 1 ? Option3 : Option4;
        auto* counts = new QWidget;
        auto* cl = new QHBoxLayout(counts);
        cl->setContentsMargins(0, 0, 0, 0);
        for (int v = 1; v <= MaxFragments; ++v) cl->addWidget(count.add(v, new QRadioButton(QString::number(v))));
        f.span(counts);
        f.text(u == 1 ? QStringLiteral("Odd Fragments:") : QStringLiteral("Even Fragments:"));
        auto* picks = new QWidget;
        auto* pl = new QHBoxLayout(picks);
        pl->setContentsMargins(0, 0, 0, 0);
        for (int v = 1; v <= MaxFragments; ++v)
            pl->addWidget(pick.add(v, new QRadioButton(QString::number(u == 1 ? 2 * v + 1 : 2 * v + 2))));
        f.span(picks);
        column->addWidget(Frame(panel::Fragments(u)));
    }
    for (ControlArray<QRadioButton>* o : {&Option1, &Option2, &Option3, &Option4}) (*o)(FirstChoice)->setChecked(true);
}

// The fragments warning and the commands, with the hand-overs and the number pad.
void frmLM::buildWarningAndCommands(QBoxLayout* column) {
    QWidget* page = this->page();
    GridBuilder warn(Frame.add(panel::Warning, new QGroupBox(QStringLiteral("Warning"), page)));
    warn.text(QStringLiteral("If the Odd/Even Fragment Button  does not match the Number of"));
    warn.text(QStringLiteral("Fragments, the Impact Speeds and the Graphics/Vector Sum are"));
    warn.text(QStringLiteral("Incomplete and/or Unreliable"));
    column->addWidget(Frame(panel::Warning));

    GridBuilder cmd(Frame.add(panel::Commands, new QGroupBox(QString(), page)));
    cmd.span(Check1.add(panel::InlineEbs, new QCheckBox(QStringLiteral("Inline Collision (EBS)"))));
    cmd.span(Check1.add(panel::InlineVPrime, new QCheckBox(QStringLiteral("Inline Collision (V' && Ed or Dv1)"))));
    const std::pair<int, const char*> commands[] = {{cmd::OpenCsv, "Open .CSV File"},
                                                    {cmd::OpenLmo, "Open .LMO File"},
                                                    {cmd::SaveLmo, "Save .LMO File"},
                                                    {cmd::IterationMenu, "Iteration/FDA"},
                                                    {cmd::VectorAnalysis, "Vector Analysis"},
                                                    {cmd::VelocityVectors, "Velocity Vectors"},
                                                    {cmd::EnergyMomentum, "Energy Momentum"},
                                                    {cmd::Animation, "Animation"},
                                                    {cmd::Graphics, "Graphics"},
                                                    {cmd::Formulae, "Formulae"},
                                                    {cmd::FormulaeWithData, "Formulae*"}};
    for (const auto& [i, text] : commands) cmd.button(Command, i, QString::fromLatin1(text));
    cmd.button(Command4, 0, QStringLiteral("360ZU > smac-MO"));
    cmd.button(Command5, cmd::ToVectors, QStringLiteral("360ZU > Vectors"));
    auto* send = Frame.add(panel::Send, new QGroupBox(QString(), page));
    send->setFlat(true);
    cmd.span(checkNP());
    cmd.span(frameNP());
    frameNP()->hide();
    column->addWidget(Frame(panel::Commands));
    // The vector hand-over only while the vector window is part of the program, and on
    // show only while the last solve found both units' delta-V and PDOF (it keeps its
    // place in the bar meanwhile).
    Command5(cmd::ToVectors)->setEnabled(vectorModuleRegistered());
    KeepRoomWhenHidden(Command5(cmd::ToVectors));
    Command5(cmd::ToVectors)->hide();
    send->hide();
}

// The formula panel, shown in place of the inputs.
void frmLM::buildFormulae(QBoxLayout* windowRow) {
    QWidget* page = this->page();
    FrameF = new QGroupBox(QStringLiteral("Formula"), page);
    auto* fl = new QVBoxLayout(FrameF);
    QFont mono = font();
    mono.setFamily(QStringLiteral("monospace"));
    for (int i = 1; i <= 9; ++i) {
        fl->addWidget(LabelF1.add(i, new QLabel(FrameF)));
        LabelF1(i)->setFont(mono);
    }
    fl->addWidget(LabelF2.add(FormulaTitleLine, new QLabel(FrameF)));
    LabelF2(FormulaTitleLine)->setFont(mono);
    for (int i = 1; i <= 9; ++i) {
        fl->addWidget(LabelF2.add(i, new QLabel(FrameF)));
        LabelF2(i)->setFont(mono);
    }
    windowRow->addWidget(FrameF);
    FrameF->hide();
}

// The iteration grid and the delta-V bounds: kept with the case; their menu comes
// with the iteration tables.
void frmLM::buildIterationMenu(QBoxLayout* windowRow) {
    QWidget* page = this->page();
    // The iteration grid and the delta-V bounds: kept with the case; their menu comes
    // with the iteration tables.
    GridBuilder grid(Frame.add(panel::Menu, new QGroupBox(QStringLiteral("Iteration / FDA Menu"), page)));
    const char* heads[] = {"", "A1", "A2", "A3", "A4", "V3", "V4", "W1", "W2"};
    for (int c = 1; c <= 8; ++c) {
        grid.input(Label, in::Minimum(c), QString::fromLatin1(heads[c]) + QStringLiteral(" Minimum"), {},
                   QStringLiteral("Required if Variable Selected"));
        grid.input(Label, in::Maximum(c), QStringLiteral("Maximum"), {},
                   QStringLiteral("Required if Variable Selected"));
        grid.input(Label, in::Interval(c), QStringLiteral("Interval"), {},
                   QStringLiteral("Not Required for Finite Difference Analysis"));
        // Every column's Maximum and Interval are captioned alike: a reason names the column.
        bindings().nameInput(in::Maximum(c), QString::fromLatin1(heads[c]) + QStringLiteral(" Maximum"));
        bindings().nameInput(in::Interval(c), QString::fromLatin1(heads[c]) + QStringLiteral(" Interval"));
    }
    grid.input(Label, in::RangePercent, QStringLiteral("Range (+/-)"), QStringLiteral("%"),
               QStringLiteral("Range Above and Below Baseline"));
    grid.input(Label, in::IntervalPercent, QStringLiteral("Interval"), QStringLiteral("%"),
               QStringLiteral("Interval must be less than or equal to +/- range"));
    const char* bounds[] = {"",
                            "dV1 Lat Low",
                            "dV1 Lat High",
                            "dV2 Lat Low",
                            "dV2 Lat High",
                            "dV1 Lng Low",
                            "dV1 Lng High",
                            "dV2 Lng Low",
                            "dV2 Lng High"};
    for (int n = 1; n <= 8; ++n)
        grid.input(Label, in::Bound(n), QString::fromLatin1(bounds[n]), {},
                   QStringLiteral("Not Required for Finite Difference Analysis"));
    // The grid's cells and the bounds are kept in the case as typed. An angle's Minimum
    // and Maximum are angles of the frame as the window's are (the tables turn the frame
    // by them and take their sines and cosines; the file keeps them in the frame): one
    // too large for it is not taken.
    for (int col = 1; col <= 8; ++col) {
        const InputUnit unit = gridUnit(col);
        for (int row = 0; row < 3; ++row) {
            InputField cell{in::Cell(col, row), unit, &Case.grid[size_t(col)][size_t(row)], InputField::Kind::Cell};
            if (col <= column::A4 && row < 2) cell.limits.largestKept = LargestTypedAngle;
            bindings().addInputFields({cell});
        }
        bindings().addInputFields(
            {{in::Bound(col), InputUnit::Speed, &Case.bounds[size_t(col)], InputField::Kind::Cell}});
    }
    grid.button(Command, cmd::AutoFill, QStringLiteral("AutoFill"));
    grid.button(Command, cmd::ClearTable, QStringLiteral("Clear Table"));
    bindings().addInputFields({{in::RangePercent, InputUnit::None, &Case.rangePercent, InputField::Kind::Kept},
                               {in::IntervalPercent, InputUnit::None, &Case.intervalPercent, InputField::Kind::Kept}});
    Label(in::RangePercent)->setCaption(QStringLiteral("1-100"));
    Label(in::IntervalPercent)->setCaption(QStringLiteral("1-200"));
    windowRow->addWidget(Frame(panel::Menu));
    Frame(panel::Menu)->hide();
}

void frmLM::buildUnitPanel(int u) {
    GridBuilder g(
        Frame.add(panel::Unit(u), new QGroupBox(u == 1 ? QStringLiteral("Unit 1") : QStringLiteral("Unit 2"), this)));
    if (u == 2) {
        const InputRow known = g.input(Label, in::KnownV2, QStringLiteral("V2 Speed (Known)"), {},
                                       QStringLiteral("Leave Blank if Unknown"), &Labelx, &Labelxx);
        Label43.add(1, known.caption);
        // The longest caption of the panel wraps within the width the others take, over
        // two lines: the inputs' column then has the room of the angle "Transfer A2 to
        // LM" writes (its decimals in force) within the panel's width.
        known.caption->setWordWrap(true);
        known.caption->setSizePolicy(QSizePolicy::Ignored, known.caption->sizePolicy().verticalPolicy());
        KeepRoomForLines(known.caption, 2);
        known.unit->setToolTip(
            QStringLiteral("Collinear Collisions Only - Bypasses V2 equation - Leave Blank if UnKnown"));
    }
    Label16.add(u, g.text(QStringLiteral("Approach Data:")));
    const InputRow a = g.input(
        Label, in::Approach(u), QStringLiteral("Angle (%1)").arg(u), QStringLiteral("degrees"),
        u == 1 ? QStringLiteral("Approach Angle Unit 1") : QStringLiteral("Approach Angle Unit 2"), &Labelx, &Labelxx);
    Label7.add(u, a.caption);
    const InputRow d =
        g.input(Label, in::Departure(u, Angle), QStringLiteral("Angle (%1)").arg(u + 2), QStringLiteral("degrees"),
                QStringLiteral("Departure Angle (Fragment)"), &Labelx, &Labelxx);
    Label8.add(u, d.caption);
    g.input(Label, in::Departure(u, Weight), QStringLiteral("Weight"), {}, QStringLiteral("Weight (Fragment)"), &Labelx,
            &Labelxx)
        .unit->setToolTip(QStringLiteral("Use Weight or Ratio"));
    g.input(Label, in::Departure(u, Speed), QStringLiteral("Speed (D)"), {},
            QStringLiteral("Departure Speed (Fragment)"), &Labelx, &Labelxx);
    Label000.add(u, g.text(QStringLiteral("or")));
    if (u == 1) Label000.add(panel::PromptDeltaV, g.text(QStringLiteral("or")));
    const InputRow mu = g.input(Label, in::Departure(u, Mu), QStringLiteral("Mu"), QStringLiteral("Surface"),
                                QStringLiteral("Required (Fragment)"), &Labelx, &Labelxx);
    // The factor pick-up sits beside the unit of "Mu", on its row.
    auto* pick = Option8.add(in::Departure(u, Mu), new QRadioButton);
    pick->setToolTip(QStringLiteral("Click to Compute"));
    pick->setAutoExclusive(false);
    g.grid()->addWidget(pick, g.row() - 1, 3);
    static_cast<void>(mu);
    g.input(Label, in::Departure(u, GradeTest), QStringLiteral("Grade"), QStringLiteral("Test"),
            QStringLiteral("Test (Tangent of Angle) (Fragment)"), &Labelx, &Labelxx);
    g.input(Label, in::Departure(u, GradeScene), QStringLiteral("Grade"), QStringLiteral("Scene"),
            QStringLiteral("Actual (Tangent of Angle) (Fragment)"), &Labelx, &Labelxx);
    g.input(Label, in::Departure(u, Braking), QStringLiteral("Braking (100)"), QStringLiteral("%"),
            QStringLiteral("Greater than Zero (ie. 100) (Fragment)"), &Labelx, &Labelxx);
    g.input(Label, in::Departure(u, Distance), QStringLiteral("Distance"), {}, QStringLiteral("Post Impact (Fragment)"),
            &Labelx, &Labelxx);
    // Both panels caption their rows alike: a reason names the unit too ("Unit 2 Mu").
    const std::pair<int, const char*> shared[] = {
        {Weight, "Weight"},          {Speed, "Speed (D)"},          {Mu, "Mu"},
        {GradeTest, "Grade (Test)"}, {GradeScene, "Grade (Scene)"}, {Braking, "Braking (100)"},
        {Distance, "Distance"}};
    for (const auto& [item, name] : shared)
        bindings().nameInput(in::Departure(u, item), QStringLiteral("Unit %1 ").arg(u) + QString::fromLatin1(name));
    // Each unit's inputs edit its approach angle and the exit vehicle of the chosen
    // fragment (bound anew when the fragment changes, see ReadFragmentSelection).
    if (u == 2) bindings().addInputFields({{in::KnownV2, InputUnit::Speed, &Case.knownV2}});
    // The angles turn the frame the case keeps: one too large for it is not taken.
    InputField approach{in::Approach(u), InputUnit::None, &Case.approach[size_t(u)]};
    approach.limits.largestKept = LargestTypedAngle;
    bindings().addInputFields({approach});
    const InputUnit units[] = {InputUnit::None, InputUnit::Weight, InputUnit::Speed, InputUnit::Factor,
                               InputUnit::None, InputUnit::None,   InputUnit::None,  InputUnit::Length};
    for (int item = 0; item < DepartureItemCount; ++item) {
        InputField f{in::Departure(u, item), units[item], &Case.exit[size_t(item)][size_t(u)]};
        if (item == Angle) f.limits.largestKept = LargestTypedAngle;
        bindings().addInputFields({item == Speed && u == 1 ? ModeWord(f) : f});
    }
    g.button(Command1, u, u == 1 ? QStringLiteral("M/A File") : QStringLiteral("M/A File "))
        ->setToolTip(
            QStringLiteral("Entering a Filename Automatically Provides Post-Impact Data for the Specific Unit"));
    Label25.add(u, g.text({}));
    Label00.add(u, g.text({}));
    Label47.add(u, g.text({}));
    // The switch texts are emptied while the delta-V inputs are on, and unit 1's second
    // one is hidden with its speed input: they keep their line, so the inputs below stay
    // where the user found them.
    for (int k : {u, 3})
        if (QLabel* l = Label000(k)) l->setMinimumHeight(l->sizeHint().height());
    // The approach rows go while the collision is inline; their heading keeps its line
    // as the inputs do.
    for (QLabel* l : {Label000(panel::PromptDeltaV), Label16(u)}) KeepRoomWhenHidden(l);
    // The pick-up beside "Mu" asks the factor calculator for a factor for that input.
    connect(pick, &QRadioButton::toggled, this, [this, u](bool on) {
        if (on) requestDragFactor(in::Departure(u, Mu));
    });
}

void frmLM::buildOutputPanel(int u) {
    GridBuilder g(
        Frame.add(panel::Output(u),
                  new QGroupBox(u == 1 ? QStringLiteral("Output - Unit 1") : QStringLiteral("Output - Unit 2"), this)));
    Frame(panel::Output(u))->setObjectName(QStringLiteral("Frame%1").arg(panel::Output(u)));
    using namespace out;
    // The rows from the top, each caption with the tooltip that names its quantity; a
    // row of index 0 is a heading across the panel.
    const bool one = u == 1;
    const struct {
        int n, index;
        const char *caption, *tip;
    } rows[] = {
        {Pdof, u, one ? "PDOF (A1):" : "PDOF (A2):",
         one ? "Direction of Impulse Vector relative to heading of Vehicle 1"
             : "Direction of Impulse Vector relative to heading of Vehicle 2"},
        {Impulse, u, "Impulse:", "Vector (Delta M)"},
        {DeltaV, Lateral(u), "DeltaV-Lat:", "Lateral Vector Change of Velocity (Primary)"},
        {DeltaVSecondary, Lateral(u), "DeltaV-Lat:", "Lateral Vector Change of Velocity (Secondary)"},
        {DeltaV, Longitudinal(u), "DeltaV-Lng:", "Longitudinal Vector Change of Velocity (Primary)"},
        {DeltaVSecondary, Longitudinal(u), "DeltaV-Lng:", "Longitudinal Vector Change of Velocity (Secondary)"},
        {DeltaV, u, one ? "Delta V:" : "DeltaV:", "Vector Change of Velocity (Primary)"},
        {DeltaVSecondary, u, one ? "Delta V:" : "DeltaV:", "Vector Change of Velocity (Secondary)"},
        {0, 0, "Post Impact", nullptr},
        {DepartureSpeed, u, "Departure Speed:", nullptr},
        {DepartureSpeedSecondary, u, "Departure Speed:", nullptr},
        {0, 0, one ? "Intercept (Pre-Impact)" : "Separation (Post-Impact)", nullptr},
        {AngleDifference, u, "Angle:", one ? "Intercept (Closure)" : "Separation"},
        {Momentum, u, "Momentum:", one ? "Pre-Impact" : "Post-Impact"},
        {Energy, u, "Energy:", one ? "Kinetic at Impact" : "Kinetic after Impact"},
        {EnergyLoss, u,
         "Energy:", one ? "Actual for Damage including Rotation" : "Maximum for Damage including Rotation"},
        {ClosingSpeed, u, "Speed:", one ? "Closure (Primary)" : "Separation (Primary)"},
        {ClosingSpeedSecondary, u, "Speed:", one ? "Closure (Secondary)" : "Separation (Secondary)"},
        {0, 0, "Impact", nullptr},
        {ImpactSpeed, u, "Impact Speed:", nullptr},
        {ImpactSpeedSecondary, u, "Impact Speed:", nullptr},
        {Restitution, u, one ? "eVelocity:" : "rVelocity:",
         one ? "Coefficient of Restored System Velocity (Restitution)" : "Coefficient of Retained System Velocity"}};
    for (const auto& r : rows) {
        if (r.n == 0) {
            g.text(QString::fromLatin1(r.caption));
            continue;
        }
        QLabel* value = g.output(Data[size_t(r.n)], r.index, QString::fromLatin1(r.caption));
        if (!r.tip) continue;
        auto* caption = qobject_cast<QLabel*>(g.grid()->itemAtPosition(g.row() - 1, 0)->widget());
        caption->setToolTip(QString::fromLatin1(r.tip));
        // The PDOF and the restitution say on their values too what they are.
        if (r.n == Pdof || r.n == Restitution) value->setToolTip(caption->toolTip());
        if (r.n == Impulse) ImpulseCaption.add(u, caption);
    }
    // Empty or filled, the values' column holds a long result with its unit (the energy
    // or momentum of a truck runs to eight digits), so the commands and the panels
    // beside stay where they are as results come and go, and a window spread before
    // its first result keeps that room for the panel.
    g.grid()->setColumnMinimumWidth(
        1, Frame(panel::Output(u))->fontMetrics().horizontalAdvance(QStringLiteral("-88888888.8888  f/s*lbs")));
    // The results by name; a result the solve did not form shows "  N/A".
    const auto u_ = size_t(u);
    const struct {
        int n, index;
        const Quantity* field;
        ShowFormat format;
    } bound[] = {
        {ImpactSpeed, u, &Result.impactSpeed[u_], shows::SpeedPrimary},
        {ImpactSpeedSecondary, u, &Result.impactSpeed[u_], shows::SpeedSecondary},
        {DepartureSpeed, u, &Result.departureSpeed[u_], shows::SpeedPrimary},
        {DepartureSpeedSecondary, u, &Result.departureSpeed[u_], shows::SpeedSecondary},
        {Impulse, u, &Result.impulse[u_], ImpulseText},
        {DeltaV, u, &Result.deltaV[u_], shows::SpeedPrimary},
        {DeltaVSecondary, u, &Result.deltaV[u_], shows::SpeedSecondary},
        {DeltaV, Lateral(u), &Result.lateralDeltaV[u_], shows::SpeedPrimary},
        {DeltaVSecondary, Lateral(u), &Result.lateralDeltaV[u_], shows::SpeedSecondary},
        {DeltaV, Longitudinal(u), &Result.longitudinalDeltaV[u_], shows::SpeedPrimary},
        {DeltaVSecondary, Longitudinal(u), &Result.longitudinalDeltaV[u_], shows::SpeedSecondary},
        {AngleDifference, u, u == 1 ? &Result.approachAngleDifference : &Result.exitAngleDifference,
         shows::DegreesText},
        {Momentum, u, u == 1 ? &Result.momentumBefore : &Result.momentumAfter, MomentumText},
        {Energy, u, u == 1 ? &Result.energyBefore : &Result.energyAfter, shows::Energy},
        {EnergyLoss, u, u == 1 ? &Result.energyLost : &Result.largestLoss, shows::Energy},
        {ClosingSpeed, u, u == 1 ? &Result.closingSpeed : &Result.separationSpeed, shows::SpeedPrimary},
        {ClosingSpeedSecondary, u, u == 1 ? &Result.closingSpeed : &Result.separationSpeed, shows::SpeedSecondary}};
    for (const auto& b : bound) bindings().bindOutput(Data[size_t(b.n)], b.index, b.field, b.format, LmNotAvailable);
    // Departure speeds, the resultant delta-V, impulse, momentum, energies and the
    // closing and separation speeds are sizes; the delta-V components and the energy
    // loss carry a sign, and so do the impact speeds: the two momentum equations give
    // a unit that came the other way than its approach angle says a speed below 0.
    for (int n : {DepartureSpeed, DepartureSpeedSecondary, Impulse, DeltaV, DeltaVSecondary, Momentum, Energy,
                  ClosingSpeed, ClosingSpeedSecondary})
        bindings().declareMagnitudes(Data[size_t(n)], {u});
    QLabel* range = g.text(u == 1 ? QStringLiteral("(Minimum)") : QStringLiteral("(Maximum)"));
    (u == 1 ? Label45 : Label46) = range;
    range->hide();
    auto* copy = OptionCopy.add(u, new QRadioButton(QStringLiteral("Copy")));
    copy->setToolTip(QStringLiteral("Copy Speed to Clipboard -  Paste using (Right) Mouse Button"));
    copy->setAutoExclusive(false);
    g.span(copy);
}

}  // namespace molvane::lm
