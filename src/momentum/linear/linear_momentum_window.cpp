#include "momentum/linear/linear_momentum_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/iteration_table.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/output_copy.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/core/momentum_formulae.h"
#include "momentum/core/momentum_results.h"
#include "momentum/core/no_result_note.h"
#include "momentum/linear/linear_momentum_file.h"
#include "momentum/linear/lm_momentum_animation.h"
#include "platform/help.h"
#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::lm {

namespace {

const QString LmNotAvailable = QStringLiteral("  N/A");

// The result panels' own formats.
QString ImpulseText(double v, const Settings& s) { return FmtForce(v, s).text + QStringLiteral("*s"); }
QString MomentumText(double v, const Settings& s) { return FmtPlain(v, s).text + QStringLiteral("  f/s*lbs"); }

// Which fragment option of a group is checked (0: none).
int LmCheckedOption(const ControlArray<QRadioButton>& group) {
    for (int v = 1; v <= MaxFragments; ++v)
        if (QRadioButton* o = group(v); o && o->isChecked()) return v;
    return 0;
}

}  // namespace

frmLM::frmLM(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("360 Linear Momentum"));
    ApplyModuleInfo(*this, moduleInfo());
    data.GraphicsInputs.fill(BlankMarker);
    build();
    // A window the user makes wider than its two columns (maximised) spreads its panels
    // over its width, so they need no scrolling; narrower, they stand in two again.
    // Spread, each unit's fragments stand above the outputs its results show in; the
    // panels that show on request follow unit 2, as in the window's own columns, so
    // showing one moves no unit's inputs.
    flowPanelsIntoRoom({{Frame(panel::Unit(1))},
                        {Frame(panel::Unit(2))},
                        {Frame(panel::Barrier)},
                        {Frame(panel::Inline)},
                        {Frame(panel::DeltaV)},
                        {Frame(panel::EnergyMomentum)},
                        {Frame2},
                        {Frame(panel::Fragments(1)), Frame(panel::Output(1))},
                        {Frame(panel::Fragments(2)), Frame(panel::Output(2))},
                        {Frame(panel::Warning)},
                        {Frame(panel::Commands)}});
}

frmLM::~frmLM() = default;

ModuleInfo frmLM::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("LMO");
    m.extensions = {QStringLiteral("lmo")};
    m.title = QStringLiteral("360 Linear Momentum");
    m.formName = QStringLiteral("frmLM");
    m.menu = {QStringLiteral("mnuMOMom360"), QStringLiteral("360 Linear Momentum"), QStringLiteral("mnuMOMom"),
              QStringLiteral("LMO (%1) - 360 Linear Momentum")};
    m.openFilters = {QStringLiteral("360 Linear Momentum (*.lmo) files")};
    m.dialogTitle = QStringLiteral("360 Linear Momentum File");
    m.dialogFilter = QStringLiteral("360 Linear Momentum (*.lmo) files|*.lmo");
    m.helpPdf = QStringLiteral("molmo.pdf");
    m.helpAnchor = QStringLiteral("#Module24");
    // An open default window takes a handed-over transfer file once: the import
    // clears the hand-over flags on every way out.
    m.receive = [](QObject* window, const CaseOpening& opening) {
        auto* w = qobject_cast<frmLM*>(window);
        if (!w) return;
        w->handedTransfer_ = opening.fileName;
        w->Command_Click(cmd::OpenCsv);
        w->raise();
    };
    return m;
}

// ---- Layout --------------------------------------------------------------------------

namespace {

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

    // Pop-up panels of the inline options and the delta-V inputs.
    GridBuilder ebs(Frame.add(panel::Barrier, new QGroupBox(QStringLiteral("Equivalent Barrier Data"), page)));
    ebs.input(Label, in::Ebs1, QStringLiteral("EBSpeed 1"), {}, QStringLiteral("Equivalent Barrier Speed #1"), &Labelx,
              &Labelxx);
    ebs.input(Label, in::Ebs2, QStringLiteral("EBSpeed 2"), {}, QStringLiteral("Equivalent Barrier Speed #2"), &Labelx,
              &Labelxx);
    ebs.button(Command, cmd::BarrierAccept, QStringLiteral("Accept"));
    ebs.button(Command, cmd::BarrierCancel, QStringLiteral("Cancel"));
    left->addWidget(Frame(panel::Barrier));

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
    left->addWidget(Frame(panel::Inline));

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
    left->addWidget(Frame(panel::DeltaV));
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
    buildEnergyMomentumPanel(left);
    buildStiffnessPanel(left);
    left->addStretch(1);

    // Fragments.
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
        right->addWidget(Frame(panel::Fragments(u)));
    }
    for (ControlArray<QRadioButton>* o : {&Option1, &Option2, &Option3, &Option4}) (*o)(FirstChoice)->setChecked(true);

    for (int u = 1; u <= 2; ++u) {
        buildOutputPanel(u);
        right->addWidget(Frame(panel::Output(u)));
    }

    GridBuilder warn(Frame.add(panel::Warning, new QGroupBox(QStringLiteral("Warning"), page)));
    warn.text(QStringLiteral("If the Odd/Even Fragment Button  does not match the Number of"));
    warn.text(QStringLiteral("Fragments, the Impact Speeds and the Graphics/Vector Sum are"));
    warn.text(QStringLiteral("Incomplete and/or Unreliable"));
    right->addWidget(Frame(panel::Warning));

    // Commands.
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
    right->addWidget(Frame(panel::Commands));
    // The vector hand-over only while the vector window is part of the program, and on
    // show only while the last solve found both units' delta-V and PDOF (it keeps its
    // place in the bar meanwhile).
    Command5(cmd::ToVectors)->setEnabled(vectorModuleRegistered());
    KeepRoomWhenHidden(Command5(cmd::ToVectors));
    Command5(cmd::ToVectors)->hide();
    send->hide();

    // Formulae.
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
    root->addWidget(FrameF);
    FrameF->hide();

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
    root->addWidget(Frame(panel::Menu));
    Frame(panel::Menu)->hide();
    buildTables(page, root);
    buildGraphics(page, root);

    for (int f : {panel::Barrier, panel::Inline, panel::DeltaV, panel::Warning}) Frame(f)->hide();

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

void frmLM::buildUnitPanel(int u) {
    GridBuilder g(
        Frame.add(panel::Unit(u), new QGroupBox(u == 1 ? QStringLiteral("Unit 1") : QStringLiteral("Unit 2"), this)));
    if (u == 2) {
        const InputRow known = g.input(Label, in::KnownV2, QStringLiteral("V2 Speed (Known)"), {},
                                       QStringLiteral("Leave Blank if Unknown"), &Labelx, &Labelxx);
        Label43.add(1, known.caption);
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

std::vector<FormView> frmLM::layoutViews() {
    // A plane case with every output; each view starts from it with the panels that
    // other views open closed again: a graphics page left as Esc leaves it, the tables
    // by their "Return" and the menu's "Back" (the walk comes back to the first view
    // after the last).
    const auto withCase = [this] {
        if (!Picture1->isHidden()) HandleGraphicsClick(cmd::LeaveGraphics);
        if (!Frame(panel::Tables)->isHidden()) Tables->returnButton()->click();
        if (!Frame(panel::Menu)->isHidden()) Command3_Click(cmd::MenuBack);
        for (int k : {panel::InlineEbs, panel::InlineVPrime}) Check1(k)->setChecked(false);
        FrameF->hide();
        for (auto [index, text] : {std::pair{in::A1, "180"},
                                   {in::A2, "270"},
                                   {in::A3, "30"},
                                   {in::Weight1, "3000"},
                                   {in::Speed1, "40"},
                                   {in::A4, "60"},
                                   {in::Weight2, "4000"},
                                   {in::Speed2, "30"}})
            enterInput(index, QString::fromLatin1(text));
    };
    return {
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(cmd::FormulaeWithData); }},
        {QStringLiteral("barrier data"), [this, withCase] { withCase(), Check1(panel::InlineEbs)->setChecked(true); }},
        {QStringLiteral("inline options"),
         [this, withCase] { withCase(), Check1(panel::InlineVPrime)->setChecked(true); }},
        {QStringLiteral("iteration menu"), [this, withCase] { withCase(), Command_Click(cmd::IterationMenu); }},
        {QStringLiteral("iteration table"),
         [this] {
             for (auto [index, text] : {std::pair{in::Minimum(column::V3), "30"},
                                        {in::Maximum(column::V3), "100"},
                                        {in::Interval(column::V3), "5"}})
                 enterInput(index, QString::fromLatin1(text));
             Option6(column::V3)->click();
             Command3_Click(cmd::IterationTable);
         }},
        {QStringLiteral("finite difference"),
         [this] {
             Tables->returnButton()->click();
             bindings().setBound(in::RangePercent, Quantity(10.0));
             bindings().setBound(in::IntervalPercent, Quantity(5.0));
             Command_Click(cmd::AutoFill);  // AutoFill: the grid then matches, no question
             Command3_Click(cmd::FiniteDifference);
         }},
        // The graphics: each view leaves the page the one before opened.
        {QStringLiteral("vector analysis"),
         [this, withCase] { HandleGraphicsClick(cmd::LeaveGraphics), withCase(), Command_Click(cmd::VectorAnalysis); }},
        {QStringLiteral("graphics page"),
         [this, withCase] { HandleGraphicsClick(cmd::LeaveGraphics), withCase(), Command_Click(cmd::Graphics); }},
        {QStringLiteral("animation settings"),
         [this, withCase] { HandleGraphicsClick(cmd::LeaveGraphics), withCase(), Command_Click(cmd::Animation); }},
        {QStringLiteral("momentum diagram"),
         [this, withCase] { Command_Click(cmd::CloseAnimation), withCase(), Command_Click(cmd::MomentumDiagram); }},
    };
}

// ---- Life cycle -----------------------------------------------------------------------

void frmLM::Form_Load() {
    sessionFlags().SuppressEvents = false;
    if (handoverFlags().TransferToLM || handoverFlags().VimToLM) {
        // A hand-over: the load imports the transfer file instead of a last case.
        handedTransfer_ = takeOpeningCase();
        Command_Click(cmd::OpenCsv);
        return;
    }
    if (openingCase().isEmpty()) {
        refresh();
        Label_Click(in::A1);
    }
    // A window that opens wide (beside maximised ones) spreads its panels at once.
    layOutForSize();
}

void frmLM::Form_Resize() {
    const Settings& s = currentSettings();
    ClearCopySelection();
    for (int f = 1; f <= 7; ++f) Frame(f)->show();
    if (sessionFlags().SuppressEvents) return;
    ComputeHold hold;
    ReadFragmentSelection();
    for (int u = 1; u <= 2; ++u) {
        ShowDecelerationLabels(u);
        Labelxx(in::Departure(u, Weight))->setText(LblWeight(s));
        Labelxx(in::Departure(u, Speed))->setText(LblSpeedPrimary(s));
        Labelxx(in::Departure(u, Distance))->setText(LblLengthFt(s));
        Label47(u)->setText(QStringLiteral("%1/%2")
                                .arg(s.on(opt::RightHand) ? QStringLiteral("RHCS") : QStringLiteral("LHCS"))
                                .arg(s.on(opt::Heading) ? QStringLiteral("H") : QStringLiteral("R")));
    }
    // A change of the angle convention shows the same angles in the new one.
    if (Case.rightHand != s.on(opt::RightHand) || Case.heading != s.on(opt::Heading)) {
        StoreCase(data, Case, s);
        CaseFromData(Case, data, s);
    }
    // Every field in the configured decimals: a typed "70" stays "70", the field keeps
    // every digit.
    bindings().showInputsInUnits();
    for (int i : {in::KnownV2, in::Ebs1, in::Ebs2, in::EnergyEbs1, in::EnergyEbs2, in::DeltaV, in::CommonSpeed,
                  in::InlineDeltaV1})
        Labelxx(i)->setText(LblSpeedPrimary(s));
    if (!FragmentPicked) {
        // Each unit's panel shows its last fragment.
        const QSignalBlocker b3(Option3(FirstChoice)), b4(Option4(FirstChoice));
        for (int v = 1; v <= MaxFragments; ++v) {
            const QSignalBlocker block3(Option3(v)), block4(Option4(v));
            Option3(v)->setChecked(Option1(v)->isChecked());
            Option4(v)->setChecked(Option2(v)->isChecked());
        }
    }
    hold.end();
    if (!FragmentPicked) {
        // The shown fragment may have changed: its inputs come from its exit vehicle.
        ReadFragmentSelection();
        bindings().showInputsInUnits();
        for (int u = 1; u <= 2; ++u)
            Label8(u)->setText(QStringLiteral("Angle (%1)").arg(data.ExitVehicleIndex[size_t(u)] + 2));
    }
    recompute();
    if (CurrentAdfState() == AdfState::Idle) ApplyInputModes();
    if (TextS) TextS->hide();
    if (!inline1Ticked() && inputShown(in::A1))
        Label_Click(in::A1);
    else if (inline1Ticked() && inputShown(in::KnownV2))
        Label_Click(in::KnownV2);
    for (int i : {in::Mu1, in::Mu2})
        if (!AdfReadyFor(this)) {
            const QSignalBlocker block(Option8(i));
            Option8(i)->setChecked(false);
        }
}

// ---- Inputs ----------------------------------------------------------------------------

void frmLM::dragFactorDone(int index) {
    if (QRadioButton* o = Option8(index)) {
        const QSignalBlocker block(o);
        o->setChecked(false);
    }
}

void frmLM::StoreInputs() {
    if (!computeFlags().ComputeReady) return;
    ReadFragmentSelection();
    // The window data are formed from the case alone: no caption is read.
    StoreCase(data, Case, currentSettings());
}

SolveStatus frmLM::solve() {
    StoreInputs();
    solveCase();
    const int lastExit =
        std::max(ExitVehicleOf(1, data.SelectedFragment[1]), ExitVehicleOf(2, data.SelectedFragment[2]));
    const std::vector<FieldNote> notes = ImpossibleInputs(Case, lastExit);
    bindings().noteFields(notes);
    if (!notes.empty()) solved.status = SolveStatus::NoSolution;
    // A complete case the momentum core cannot solve overflowed on the way (a speed of
    // 1e308): the input being edited made it so.
    if (notes.empty() && solved.status == SolveStatus::NoSolution) momentum::NoteNoPossibleResult(*this);
    // The PDOF, restitution and formula texts are the window's own: they go with the
    // bound results when the form refuses them (a case with text that is no number or
    // a number whose exponent is still to be typed, a result that cannot be).
    solved.status = refuseImpossibleResults(solved.status);
    if (solved.status != SolveStatus::Solved) {
        clearOutputs();
        showOutputs(false);
        solved.ImpulseComplete = false;
        Command5(cmd::ToVectors)->hide();
    }
    return solved.status;
}

void frmLM::setInput(int index, Quantity value, const QString& caption) {
    const InputField* f = bindings().inputField(index);
    if (!f) return;
    const Settings& s = currentSettings();
    bindings().setBound(
        index, value,
        !caption.isEmpty() || value.blank() ? caption : TrimmedNumberText(ShownInUnit(f->unit, value.or0(), s), s));
}

void frmLM::caseFromData() { CaseFromData(Case, data, currentSettings()); }

void frmLM::ReadFragmentSelection() {
    FragmentOptions o;
    for (int u = 1; u <= 2; ++u) {
        o.count[size_t(u)] = LmCheckedOption(u == 1 ? Option1 : Option2);
        o.selector[size_t(u)] = LmCheckedOption(u == 1 ? Option3 : Option4);
    }
    lm::ReadFragmentSelection(data, o);
    for (int u = 1; u <= 2; ++u)
        for (int item = 0; item < DepartureItemCount; ++item)
            bindings().rebindInput(in::Departure(u, item),
                                   &Case.exit[size_t(item)][size_t(data.ExitVehicleIndex[size_t(u)])]);
    for (int v = 1; v <= MaxFragments; ++v) {
        Option3(v)->setVisible(v <= data.FragmentCount[1]);
        Option4(v)->setVisible(v <= data.FragmentCount[2]);
    }
}

void frmLM::inputChanged(int index, const QString& text) {
    ClearCopySelection();
    // The form has stored a typed value into its field already and solves after this
    // for every input of the case; what remains here is what a change does besides.
    const InputField* f = bindings().inputField(index);
    const bool typedCase = f && f->field;
    const bool modeSwitch = text.compare(QStringLiteral("X"), Qt::CaseInsensitive) == 0 || text == QStringLiteral("0");
    switch (index) {
        case in::Speed1:
        case in::Mu1:
        case in::Speed2:
        case in::Mu2:
        case in::DeltaV:
            if (modeSwitch) ApplyInputModes();
            break;
        case in::InlineDeltaV1:
            setInput(in::InlineEnergy, {});
            break;
        case in::InlineEnergy:
            setInput(in::InlineDeltaV1, {});
            break;
        case in::EnergyEbs1:
        case in::EnergyEbs2:
            EnergyMomentumAnalysis();
            return;
        case in::Crs1:
        case in::Crs2:
            SetVehicleScale();
            return;
        case in::Size1:
        case in::Size2:
        case in::Rotate:
        case in::Tilt:
        case in::TimeFrame:
            SetVehicleScale();
            return;
        default:
            break;
    }
    if (typedCase) return;
    StoreInputs();
    SolveLinearMomentum();
}

void frmLM::setInputShown(int index, bool shown) {
    for (QWidget* w : {static_cast<QWidget*>(Label(index)), static_cast<QWidget*>(Labelx(index)),
                       static_cast<QWidget*>(Labelxx(index))})
        if (w) w->setVisible(shown);
}

bool frmLM::inputShown(int index) const {
    const ValueLabel* l = Label(index);
    return l && !l->isHidden() && l->isVisibleTo(const_cast<frmLM*>(this));
}

void frmLM::ApplyInputModes() {
    // The modes follow the texts on show as their rows take them: "X" (either case) as
    // the word of unit 1's speed or of the delta-V, and "0" as it stands ("0.0" is a
    // speed or a friction of 0, no switch) until a re-display writes it "0".
    const auto showsWord = [this](int i) { return bindings().textOnShow(i) == Bindings::OnShow::Word; };
    const auto showsZero = [this](int i) {
        const InputField* f = bindings().inputField(i);
        return f && f->kept().given() && f->kept().or0() == 0 && bindings().textOnShow(i) == Bindings::OnShow::OwnText;
    };
    Label000(panel::PromptDeltaV)->setText(prompt::DeltaVEnter);
    if (showsWord(in::Speed1)) {
        Label000(panel::PromptDeltaV)->setText(prompt::DeltaVLeave);
        Label000(panel::PromptUnit1)->clear();
        Label000(panel::PromptUnit2)->clear();
        Frame(panel::DeltaV)->show();
        setInput(in::Speed1, {});
        setInputShown(in::Speed1, false);
        setInputShown(in::Speed2, false);
        Label_Click(in::DeltaV);
    } else if (showsWord(in::DeltaV)) {
        Label000(panel::PromptUnit1)->setText(prompt::SpeedInput);
        Label000(panel::PromptUnit2)->setText(prompt::SpeedInput);
        Frame(panel::DeltaV)->hide();
        setInput(in::DeltaV, {});
        setInputShown(in::Speed1, true);
        setInputShown(in::Speed2, true);
        Label_Click(in::Speed1);
    }
    for (int u = 1; u <= 2; ++u) {
        const int speed = in::Departure(u, Speed), mu = in::Departure(u, Mu);
        if (showsZero(speed)) {
            Label000(u)->setText(prompt::DragInput);
            if (u == 1) Label000(panel::PromptDeltaV)->hide();
            for (int n = mu; n <= in::Departure(u, Distance); ++n) setInputShown(n, true);
            Option8(mu)->show();
            setInputShown(speed, false);
            setInput(speed, {});
            Label_Click(mu);
        } else if (showsZero(mu)) {
            Label000(u)->setText(prompt::SpeedInput);
            if (u == 1) Label000(panel::PromptDeltaV)->show();
            for (int n = mu; n <= in::Departure(u, Distance); ++n) {
                setInput(n, {});
                setInputShown(n, false);
            }
            Option8(mu)->hide();
            setInputShown(speed, true);
            Label_Click(speed);
        }
    }
}

void frmLM::ShowDecelerationLabels(int unit) {
    const Settings& s = currentSettings();
    const int n = in::Departure(unit, Mu);
    if (s.on(opt::AccelRate)) {
        Label(n)->setToolTip(QStringLiteral("Baseline Deceleration Rate"));
        Labelx(n)->setText(QStringLiteral("Deceleration"));
        Labelx(n)->setToolTip(s.on(opt::Imperial) ? QStringLiteral("feet/second/second")
                                                  : QStringLiteral("meters/second/second"));
        Labelxx(n)->setText(QStringLiteral("Rate"));
        bindings().nameInput(n, QStringLiteral("Unit %1 Deceleration Rate").arg(unit));
    } else {
        Label(n)->setToolTip(QStringLiteral("Deceleration Factor"));
        Labelx(n)->setText(QStringLiteral("Mu"));
        Labelx(n)->setToolTip(QStringLiteral("Required"));
        Labelxx(n)->setText(QStringLiteral("Surface"));
        bindings().nameInput(n, QStringLiteral("Unit %1 Mu").arg(unit));
    }
}

void frmLM::ClearCopySelection() {
    for (int u = 1; u <= 2; ++u) {
        if (QRadioButton* o = OptionCopy(u)) {
            const QSignalBlocker block(o);
            o->setChecked(false);
        }
        ClearCopyHighlight(Data[out::ImpactSpeed](u));
    }
}

void frmLM::OptionCopy_Click(int index) {
    for (int u = 1; u <= 2; ++u) ClearCopyHighlight(Data[out::ImpactSpeed](u));
    if (QRadioButton* other = OptionCopy(3 - index)) {
        const QSignalBlocker block(other);
        other->setChecked(false);
    }
    if (QLabel* shown = Data[out::ImpactSpeed](index); shown && !shown->text().isEmpty()) CopyOutputToClipboard(shown);
}

bool frmLM::inline1Ticked() const { return Check1(panel::InlineEbs)->isChecked(); }
bool frmLM::inline2Ticked() const { return Check1(panel::InlineVPrime)->isChecked(); }

void frmLM::Check1_Click(int index) {
    // At most one inline option is ticked: ticking one unticks the other, whose panels
    // then close as its own click would close them.
    if (Check1(index)->isChecked()) {
        QCheckBox* other = Check1(index == panel::InlineEbs ? panel::InlineVPrime : panel::InlineEbs);
        const QSignalBlocker block(other);
        other->setChecked(false);
    }
    const bool ebs = inline1Ticked(), vPrime = inline2Ticked();
    if (Case.knownV2.blank()) Frame(panel::Barrier)->setVisible(ebs);
    Frame(panel::Inline)->setVisible(vPrime);
    for (int u = 1; u <= 2; ++u) {
        Label16(u)->setVisible(!vPrime);
        setInputShown(in::Approach(u), !vPrime);
        setInputShown(in::Departure(u, Angle), !vPrime);
    }
    setInputShown(in::KnownV2, !vPrime);
    if (index == 0 && ebs) {
        Label_Click(in::Ebs1);
    } else if (index == 1 && vPrime) {
        Label_Click(in::CommonSpeed);
    } else {
        SolveLinearMomentum();
        Label_Click(in::A1);
    }
}

void frmLM::Option1_Click(int) {
    if (computeFlags().ComputeReady) StoreInputs();
}

void frmLM::Option2_Click(int) {
    if (computeFlags().ComputeReady) StoreInputs();
}

void frmLM::Option3_Click(int index) { showFragment(1, index); }

void frmLM::Option4_Click(int index) { showFragment(2, index); }

void frmLM::showFragment(int unit, int fragment) {
    // The re-display shows the chosen fragment's stored values and stores and solves
    // again; the selectors stay as chosen.
    ComputeHold hold;
    FragmentPicked = true;
    refresh();
    hold.end();
    FragmentPicked = false;
    Label8(unit)->setText(QStringLiteral("Angle (%1)").arg(ExitVehicleOf(unit, fragment) + 2));
}

int frmLM::firstInput() const { return inline1Ticked() ? in::KnownV2 : in::A1; }

void frmLM::returnToFirstInput() { Label_Click(firstInput()); }

void frmLM::UpdateCaption(const QString& fileName) { setCaptionFileName(fileName); }

}  // namespace molvane::lm

#include "moc_linear_momentum_window.cpp"
