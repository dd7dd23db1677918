#include "momentum/linear/linear_momentum_window.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "core/case_file.h"
#include "core/handover.h"
#include "core/iteration_table.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/inline_editor.h"
#include "forms/twips.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/output_copy.h"
#include "momentum/linear/linear_momentum_file.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/core/momentum_formulae.h"
#include "momentum/core/momentum_results.h"
#include "vehicles/transfer/motion_analysis_file.h"
#include "platform/help.h"
#include "vehicles/window_fit.h"

namespace molvane::lm {

namespace {

const QString LmSpeedModePrompt = QStringLiteral("Enter 0 to use mu/Dist Input");
const QString LmDragModePrompt = QStringLiteral("Enter 0 to Return to Speed Input");
const QString LmDeltaVEnterPrompt = QStringLiteral("Enter X to use DeltaV Inputs");
const QString LmDeltaVLeavePrompt = QStringLiteral("Enter X to Return to Speed Input");
const QString LmNotAvailable = QStringLiteral("  N/A");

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
}

frmLM::~frmLM() = default;

ModuleInfo frmLM::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("LMO");
    m.extensions = {QStringLiteral("lmo")};
    m.title = QStringLiteral("360 Linear Momentum");
    m.formName = QStringLiteral("frmLM");
    m.dialogTitle = QStringLiteral("360 Linear Momentum File");
    m.dialogFilter = QStringLiteral("360 Linear Momentum (*.lmo) files|*.lmo");
    m.helpPdf = QStringLiteral("molmo.pdf");
    m.helpAnchor = QStringLiteral("#Module24");
    // An open default window takes a handed-over transfer file once: the import
    // clears the hand-over flags on every way out.
    m.receive = [](QObject* window) {
        auto* w = qobject_cast<frmLM*>(window);
        if (!w) return;
        w->Command_Click(0);
        w->raise();
    };
    return m;
}

// ---- Layout --------------------------------------------------------------------------

void frmLM::build() {
    auto* page = new QWidget;
    const auto [root, left, right] = TwoColumns(page);

    for (int u = 1; u <= 2; ++u) {
        buildUnitPanel(u);
        left->addWidget(Frame(u));
    }

    // Pop-up panels of the inline options and the delta-V inputs.
    GridBuilder ebs(Frame.add(9, new QGroupBox(QStringLiteral("Equivalent Barrier Data"), page)));
    ebs.input(Label, in::Ebs1, QStringLiteral("EBSpeed 1"), {}, QStringLiteral("Equivalent Barrier Speed #1"), &Labelx,
              &Labelxx);
    ebs.input(Label, in::Ebs2, QStringLiteral("EBSpeed 2"), {}, QStringLiteral("Equivalent Barrier Speed #2"), &Labelx,
              &Labelxx);
    ebs.button(Command, 2, QStringLiteral("Accept"));
    ebs.button(Command, 1, QStringLiteral("Cancel"));
    left->addWidget(Frame(9));

    GridBuilder inl(Frame.add(10, new QGroupBox(QStringLiteral("Inline Collision Options"), page)));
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
    inl.button(Command, 4, QStringLiteral("Accept"));
    inl.button(Command, 14, QStringLiteral("Cancel"));
    left->addWidget(Frame(10));

    GridBuilder dv(Frame.add(11, new QGroupBox(QStringLiteral("DeltaV Computation Inputs"), page)));
    dv.input(Label, in::DeltaV, QStringLiteral("DeltaV (X)"), {}, QStringLiteral("Longitudinal DeltaV"), &Labelx,
             &Labelxx);
    dv.input(Label, in::Pdof, QStringLiteral("PDOF1"), QStringLiteral("degrees"),
             QStringLiteral("PDOF1 (User Specified) - Measured from Extended Horizontal clockwise to Extended PDOF"),
             &Labelx, &Labelxx);
    dv.input(Label, in::SlipAngle, QStringLiteral("Slip Angle"), QStringLiteral("degrees"),
             QStringLiteral("Angle between the Longitudinal Axis of Vehicle1 and its Pre-Impact Direction of Travel"),
             &Labelx, &Labelxx);
    dv.button(Command, 3, QStringLiteral("Execute"));
    left->addWidget(Frame(11));
    left->addStretch(1);

    // Fragments.
    for (int u = 1; u <= 2; ++u) {
        GridBuilder f(Frame.add(2 + u, new QGroupBox(
                                           u == 1 ? QStringLiteral("Linear Momentum - Unit 1") : QStringLiteral("Unit 2"),
                                           page)));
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
        right->addWidget(Frame(2 + u));
    }
    Option1(1)->setChecked(true);
    Option2(1)->setChecked(true);
    Option3(1)->setChecked(true);
    Option4(1)->setChecked(true);

    for (int u = 1; u <= 2; ++u) {
        buildOutputPanel(u);
        right->addWidget(Frame(4 + u));
    }

    GridBuilder warn(Frame.add(24, new QGroupBox(QStringLiteral("Warning"), page)));
    warn.text(QStringLiteral("If the Odd/Even Fragment Button  does not match the Number of"));
    warn.text(QStringLiteral("Fragments, the Impact Speeds and the Graphics/Vector Sum are"));
    warn.text(QStringLiteral("Incomplete and/or Unreliable"));
    right->addWidget(Frame(24));

    // Commands.
    GridBuilder cmd(Frame.add(7, new QGroupBox(QString(), page)));
    cmd.span(Check1.add(0, new QCheckBox(QStringLiteral("Inline Collision (EBS)"))));
    cmd.span(Check1.add(1, new QCheckBox(QStringLiteral("Inline Collision (V' && Ed or Dv1)"))));
    const std::pair<int, const char*> commands[] = {
        {0, "Open .CSV File"}, {17, "Open .LMO File"}, {18, "Save .LMO File"}, {5, "Iteration/FDA"},
        {6, "Vector Analysis"}, {7, "Velocity Vectors"}, {8, "Energy Momentum"}, {9, "Animation"},
        {10, "Graphics"},     {11, "Formulae"},       {19, "Formulae*"}};
    for (const auto& [i, text] : commands) cmd.button(Command, i, QString::fromLatin1(text));
    cmd.button(Command4, 0, QStringLiteral("360ZU > smac-MO"));
    cmd.button(Command5, 3, QStringLiteral("360ZU > Vectors"));
    auto* send = Frame.add(27, new QGroupBox(QString(), page));
    send->setFlat(true);
    cmd.span(checkNP());
    cmd.span(frameNP());
    frameNP()->hide();
    right->addWidget(Frame(7));
    // Targets of these commands (graphics pages, the iteration and uncertainty menu,
    // the energy momentum analysis, the animation) come with their own modules.
    for (int i : {5, 6, 7, 8, 9, 10}) Command(i)->setEnabled(false);
    Command4(0)->setEnabled(false);
    Command5(3)->setEnabled(false);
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
    fl->addWidget(LabelF2.add(0, new QLabel(FrameF)));
    LabelF2(0)->setFont(mono);
    for (int i = 1; i <= 9; ++i) {
        fl->addWidget(LabelF2.add(i, new QLabel(FrameF)));
        LabelF2(i)->setFont(mono);
    }
    root->addWidget(FrameF);
    FrameF->hide();

    // The iteration grid and the delta-V bounds: kept with the case; their menu comes
    // with the iteration tables.
    GridBuilder grid(Frame.add(26, new QGroupBox(QStringLiteral("Iteration / FDA Menu"), page)));
    const char* heads[] = {"", "A1", "A2", "A3", "A4", "V3", "V4", "W1", "W2"};
    for (int c = 1; c <= 8; ++c) {
        grid.input(Label, in::Minimum(c), QString::fromLatin1(heads[c]) + QStringLiteral(" Minimum"), {},
                   QStringLiteral("Required if Variable Selected"));
        grid.input(Label, in::Maximum(c), QStringLiteral("Maximum"), {}, QStringLiteral("Required if Variable Selected"));
        grid.input(Label, in::Interval(c), QStringLiteral("Interval"), {},
                   QStringLiteral("Not Required for Finite Difference Analysis"));
    }
    grid.input(Label, in::RangePercent, QStringLiteral("Range (+/-)"), QStringLiteral("%"),
               QStringLiteral("Range Above and Below Baseline"));
    grid.input(Label, in::IntervalPercent, QStringLiteral("Interval"), QStringLiteral("%"),
               QStringLiteral("Interval must be less than or equal to +/- range"));
    const char* bounds[] = {"", "dV1 Lat Low", "dV1 Lat High", "dV2 Lat Low", "dV2 Lat High",
                            "dV1 Lng Low", "dV1 Lng High", "dV2 Lng Low", "dV2 Lng High"};
    for (int n = 1; n <= 8; ++n)
        grid.input(Label, in::Bound(n), QString::fromLatin1(bounds[n]), {},
                   QStringLiteral("Not Required for Finite Difference Analysis"));
    grid.button(Command, 21, QStringLiteral("AutoFill"));
    grid.button(Command, 20, QStringLiteral("Clear Table"));
    Label(in::RangePercent)->setCaption(QStringLiteral("1-100"));
    Label(in::IntervalPercent)->setCaption(QStringLiteral("1-200"));
    root->addWidget(Frame(26));
    Frame(26)->hide();

    // The scale-vehicle and motion-path settings of the animation come with the
    // graphics; the crush vehicle files are kept with the case meanwhile.

    for (int f : {9, 10, 11, 24}) Frame(f)->hide();
    for (int i : Label.indices()) Label(i)->installEventFilter(this);
    PutOnScrollingPage(this, page);

    Command.onClick([this](int i) { Command_Click(i); });
    Check1.onClick([this](int i) { Check1_Click(i); });
    Option1.onClick([this](int i) { Option1_Click(i); });
    Option2.onClick([this](int i) { Option2_Click(i); });
    Option3.onClick([this](int i) { Option3_Click(i); });
    Option4.onClick([this](int i) { Option4_Click(i); });
    OptionCopy.onClick([this](int i) { OptionCopy_Click(i); });
    Command1.onClick([this](int u) {
        ProgramContext& c = ctx();
        c.DialogOpenMode = true;
        c.DialogTitle = QStringLiteral("Motion Analysis (.spn) File");
        c.DialogFilter = QStringLiteral("Motion Analysis (*.spn) files|*.spn");
        c.DialogExt = QStringLiteral("SPN");
        const QString name = Dialog();
        if (name.isEmpty()) return;
        data.MaFileNames[size_t(u)] = name;
        LoadMotionAnalysisFile(u, name);
    });
}

void frmLM::buildUnitPanel(int u) {
    GridBuilder g(Frame.add(u, new QGroupBox(u == 1 ? QStringLiteral("Unit 1") : QStringLiteral("Unit 2"), this)));
    if (u == 2) {
        const InputRow known = g.input(Label, in::KnownV2, QStringLiteral("V2 Speed (Known)"), {},
                                       QStringLiteral("Leave Blank if Unknown"), &Labelx, &Labelxx);
        Label43.add(1, known.caption);
        known.unit->setToolTip(
            QStringLiteral("Collinear Collisions Only - Bypasses V2 equation - Leave Blank if UnKnown"));
    }
    Label16.add(u, g.text(QStringLiteral("Approach Data:")));
    const InputRow a = g.input(Label, in::Approach(u), QStringLiteral("Angle (%1)").arg(u), QStringLiteral("degrees"),
                               u == 1 ? QStringLiteral("Approach Angle Unit 1") : QStringLiteral("Approach Angle Unit 2"),
                               &Labelx, &Labelxx);
    Label7.add(u, a.caption);
    const InputRow d = g.input(Label, in::Departure(u, Angle), QStringLiteral("Angle (%1)").arg(u + 2),
                               QStringLiteral("degrees"), QStringLiteral("Departure Angle (Fragment)"), &Labelx, &Labelxx);
    Label8.add(u, d.caption);
    g.input(Label, in::Departure(u, Weight), QStringLiteral("Weight"), {}, QStringLiteral("Weight (Fragment)"), &Labelx,
            &Labelxx)
        .unit->setToolTip(QStringLiteral("Use Weight or Ratio"));
    g.input(Label, in::Departure(u, Speed), QStringLiteral("Speed (D)"), {}, QStringLiteral("Departure Speed (Fragment)"),
            &Labelx, &Labelxx);
    Label000.add(u, g.text(QStringLiteral("or")));
    if (u == 1) Label000.add(3, g.text(QStringLiteral("or")));
    const InputRow mu = g.input(Label, in::Departure(u, Mu), QStringLiteral("Mu"), QStringLiteral("Surface"),
                                QStringLiteral("Required (Fragment)"), &Labelx, &Labelxx);
    auto* pick = Option8.add(in::Departure(u, Mu), new QRadioButton);
    pick->setToolTip(QStringLiteral("Click to Compute"));
    pick->setAutoExclusive(false);
    g.span(pick);
    static_cast<void>(mu);
    g.input(Label, in::Departure(u, GradeTest), QStringLiteral("Grade"), QStringLiteral("Test"),
            QStringLiteral("Test (Tangent of Angle) (Fragment)"), &Labelx, &Labelxx);
    g.input(Label, in::Departure(u, GradeScene), QStringLiteral("Grade"), QStringLiteral("Scene"),
            QStringLiteral("Actual (Tangent of Angle) (Fragment)"), &Labelx, &Labelxx);
    g.input(Label, in::Departure(u, Braking), QStringLiteral("Braking (100)"), QStringLiteral("%"),
            QStringLiteral("Greater than Zero (ie. 100) (Fragment)"), &Labelx, &Labelxx);
    g.input(Label, in::Departure(u, Distance), QStringLiteral("Distance"), {}, QStringLiteral("Post Impact (Fragment)"),
            &Labelx, &Labelxx);
    g.button(Command1, u, u == 1 ? QStringLiteral("M/A File") : QStringLiteral("M/A File "))
        ->setToolTip(QStringLiteral("Entering a Filename Automatically Provides Post-Impact Data for the Specific Unit"));
    Label25.add(u, g.text({}));
    Label00.add(u, g.text({}));
    Label47.add(u, g.text({}));
    // The pick-up beside "Mu" asks the factor calculator for a factor for that input.
    connect(pick, &QRadioButton::toggled, this, [this, u](bool on) {
        if (on) requestDragFactor(in::Departure(u, Mu));
    });
}

void frmLM::buildOutputPanel(int u) {
    GridBuilder g(Frame.add(4 + u, new QGroupBox(u == 1 ? QStringLiteral("Output - Unit 1")
                                                         : QStringLiteral("Output - Unit 2"),
                                                  this)));
    const std::pair<int, const char*> rows[] = {
        {13, "Impact Speed:"},   {14, "Impact Speed:"}, {5, "Departure Speed:"}, {6, "Departure Speed:"},
        {1, "PDOF:"},            {2, "Impulse:"},       {3, "DeltaV:"},          {4, "DeltaV:"},
        {7, u == 1 ? "Approach Angle Diff:" : "Departure Angle Diff:"},
        {8, u == 1 ? "Momentum (Pre):" : "Momentum (Post):"},
        {9, u == 1 ? "Energy (Pre):" : "Energy (Post):"},
        {10, u == 1 ? "Energy Loss:" : "Energy Loss (Max):"},
        {11, u == 1 ? "Closing Speed:" : "Separation Speed:"},
        {12, u == 1 ? "Closing Speed:" : "Separation Speed:"},
        {15, u == 1 ? "eVelocity:" : "rVelocity:"}};
    for (const auto& [n, caption] : rows) {
        g.output(Data[size_t(n)], u, QString::fromLatin1(caption));
        if (n == 4) {
            g.output(Data[3], u + 2, QStringLiteral("DeltaV-Lat:"));
            g.output(Data[4], u + 2, QStringLiteral("DeltaV-Lat:"));
            g.output(Data[3], u + 4, QStringLiteral("DeltaV-Lng:"));
            g.output(Data[4], u + 4, QStringLiteral("DeltaV-Lng:"));
        }
    }
    QLabel* range = g.text(u == 1 ? QStringLiteral("(Minimum)") : QStringLiteral("(Maximum)"));
    (u == 1 ? Label45 : Label46) = range;
    range->hide();
    auto* copy = OptionCopy.add(u, new QRadioButton(QStringLiteral("Copy")));
    copy->setToolTip(QStringLiteral("Copy Speed to Clipboard -  Paste using (Right) Mouse Button"));
    copy->setAutoExclusive(false);
    g.span(copy);
}

// ---- Life cycle -----------------------------------------------------------------------

void frmLM::Form_Load() {
    FitIntoDocumentArea(this);
    ProgramContext& c = ctx();
    c.SuppressEvents = false;
    if (c.TransferToLM || c.VimToLM) {
        // A hand-over: the load imports the transfer file instead of a last case.
        c.LoadOnOpen = false;
        Command_Click(0);
        return;
    }
    if (!c.LoadOnOpen) {
        refresh();
        Label_Click(in::A1);
    }
}

void frmLM::Form_Resize() {
    ProgramContext& c = ctx();
    const Settings& s = c.settings;
    ClearCopySelection();
    for (int f = 1; f <= 7; ++f) Frame(f)->show();
    if (c.SuppressEvents) return;
    c.ComputeReady = false;
    ReadFragmentSelection();
    for (int u = 1; u <= 2; ++u) {
        ShowDecelerationLabels(u);
        Labelxx(in::Departure(u, Weight))->setText(LblWeight(s));
        Labelxx(in::Departure(u, Speed))->setText(LblSpeedPrimary(s));
        Labelxx(in::Departure(u, Distance))->setText(LblLengthFt(s));
        Label47(u)->setText(QStringLiteral("%1/%2")
                                .arg(s.on(opt::RightHand) ? QStringLiteral("RHCS") : QStringLiteral("LHCS"))
                                .arg(s.on(opt::Heading) ? QStringLiteral("H") : QStringLiteral("R")));
        Label(in::Approach(u))->setCaption(ApproachAngleCaption(data, u, s));
        const auto captions = ExitVehicleCaptions(data, data.ExitVehicleIndex[size_t(u)], s);
        for (int item = 0; item < DepartureItemCount; ++item)
            Label(in::Departure(u, item))->setCaption(captions[size_t(item)]);
    }
    for (int i : {in::KnownV2, in::Ebs1, in::Ebs2, in::DeltaV, in::CommonSpeed, in::InlineDeltaV1})
        Labelxx(i)->setText(LblSpeedPrimary(s));
    if (!FragmentPicked) {
        // Each unit's panel shows its last fragment.
        const QSignalBlocker b3(Option3(1)), b4(Option4(1));
        for (int v = 1; v <= MaxFragments; ++v) {
            const QSignalBlocker block3(Option3(v)), block4(Option4(v));
            Option3(v)->setChecked(Option1(v)->isChecked());
            Option4(v)->setChecked(Option2(v)->isChecked());
        }
    }
    c.ComputeReady = true;
    bool anySet = false;
    for (double v : data.GraphicsInputs) anySet = anySet || v != 0;
    if (!anySet) data.GraphicsInputs.fill(BlankMarker);
    for (int col = 1; col <= 8; ++col)
        for (int row = 0; row < 3; ++row)
            Label(40 + col + 10 * row)
                ->setCaption(GridCaption(col, row, data.GraphicsInputs[size_t(GridElement(col, row))], data.OffsetAngle, s));
    for (int n = 1; n <= 8; ++n) {
        const double v = data.GraphicsInputs[size_t(29 + n)];
        Label(in::Bound(n))->setCaption(IsBlankMarker(v) ? QString() : TrimmedNumberText(FmtSpeedPrimary(v, s).display, s));
    }
    if (!FragmentPicked) {
        // The shown fragment may have changed: its inputs come from its exit vehicle.
        ReadFragmentSelection();
        for (int u = 1; u <= 2; ++u) {
            const auto captions = ExitVehicleCaptions(data, data.ExitVehicleIndex[size_t(u)], s);
            for (int item = 0; item < DepartureItemCount; ++item)
                Label(in::Departure(u, item))->setCaption(captions[size_t(item)]);
            Label8(u)->setText(QStringLiteral("Angle (%1)").arg(data.ExitVehicleIndex[size_t(u)] + 2));
        }
    }
    StoreInputs();
    SolveLinearMomentum();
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

void frmLM::Label_Click(int i) {
    // The edit box lies in the panel of the input it edits, so it moves with that
    // panel when another panel is shown or hidden.
    if (ValueLabel* l = Label(i); l && TextS && l->parentWidget() != TextS->parentWidget()) {
        TextS->hide();
        TextS->setParent(l->parentWidget());
    }
    Form::Label_Click(i);
}

void frmLM::dragFactorDone(int index) {
    if (QRadioButton* o = Option8(index)) {
        const QSignalBlocker block(o);
        o->setChecked(false);
    }
}

bool frmLM::eventFilter(QObject* watched, QEvent* e) {
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && TextS && TextS->isVisible() &&
        watched == Label(editLabelIndex())) {
        // Keep the edit box over its label when the panel's layout moved the label.
        const ValueLabel* l = Label(editLabelIndex());
        int top = 0, left = 0;
        TextS->setGeometry(ToPixels(InlineEditorRect(ToTwips(QRect(l->pos(), l->size())), 0, 0, top, left)));
    }
    return Form::eventFilter(watched, e);
}

std::array<QString, DepartureItemCount> frmLM::departureCaptions(int unit) const {
    std::array<QString, DepartureItemCount> c;
    for (int item = 0; item < DepartureItemCount; ++item) c[size_t(item)] = Label(in::Departure(unit, item))->caption();
    return c;
}

void frmLM::StoreInputs() {
    ProgramContext& c = ctx();
    if (!c.ComputeReady) return;
    const Settings& s = c.settings;
    StoreApproachAngles(data, Label(in::A1)->caption(), Label(in::A2)->caption(), s);
    ReadFragmentSelection();
    for (int u = 1; u <= 2; ++u) StoreExitVehicle(data, data.ExitVehicleIndex[size_t(u)], departureCaptions(u), s);
    double dv = Val(Label(in::DeltaV)->caption());
    InSpeed(dv, s);
    data.DeltaVInput = dv;
    data.PdofInput = Val(Label(in::Pdof)->caption());
    data.SlipAngleInput = Val(Label(in::SlipAngle)->caption());
    c.ComputeReady = true;
}

void frmLM::ReadFragmentSelection() {
    FragmentOptions o;
    for (int u = 1; u <= 2; ++u) {
        o.count[size_t(u)] = LmCheckedOption(u == 1 ? Option1 : Option2);
        o.selector[size_t(u)] = LmCheckedOption(u == 1 ? Option3 : Option4);
    }
    lm::ReadFragmentSelection(data, o);
    for (int v = 1; v <= MaxFragments; ++v) {
        Option3(v)->setVisible(v <= data.FragmentCount[1]);
        Option4(v)->setVisible(v <= data.FragmentCount[2]);
    }
}

void frmLM::inputChanged(int index, const QString& text, double) {
    ClearCopySelection();
    const bool modeSwitch = text.compare(QStringLiteral("X"), Qt::CaseInsensitive) == 0 || text == QStringLiteral("0");
    switch (index) {
        case in::Speed1:
        case in::Mu1:
        case in::Speed2:
        case in::Mu2:
        case in::DeltaV:
            if (modeSwitch) {
                ApplyInputModes();
                StoreInputs();
                SolveLinearMomentum();
                return;
            }
            StoreInputs();
            break;
        case in::InlineDeltaV1: Label(in::InlineEnergy)->setCaption({}); break;
        case in::InlineEnergy: Label(in::InlineDeltaV1)->setCaption({}); break;
        case in::KnownV2:
        case in::Ebs1:
        case in::Ebs2:
        case in::CommonSpeed: break;
        default:
            if ((index >= 1 && index <= 25) || (index >= 41 && index <= 70)) StoreInputs();
            if (index >= in::Bound(1) && index <= in::Bound(8)) {
                double v = Val(text);
                InSpeed(v, ctx().settings);
                data.GraphicsInputs[size_t(index - 41)] = text.isEmpty() ? BlankMarker : v;
            }
            break;
    }
    SolveLinearMomentum();
}

void frmLM::setInputShown(int index, bool shown) {
    for (QWidget* w : {static_cast<QWidget*>(Label(index)), static_cast<QWidget*>(Labelx(index)),
                       static_cast<QWidget*>(Labelxx(index))})
        if (w) w->setVisible(shown);
}

bool frmLM::inputShown(int index) const {
    const ValueLabel* l = Label(index);
    return l && !l->isHidden() && l->isVisibleTo(const_cast<frmLM*>(this)) ;
}

void frmLM::ApplyInputModes() {
    Label000(3)->setText(LmDeltaVEnterPrompt);
    if (Label(in::Speed1)->caption().compare(QStringLiteral("X"), Qt::CaseInsensitive) == 0) {
        Label000(3)->setText(LmDeltaVLeavePrompt);
        Label000(1)->clear();
        Label000(2)->clear();
        Frame(11)->show();
        Label(in::Speed1)->setCaption({});
        setInputShown(in::Speed1, false);
        setInputShown(in::Speed2, false);
        Label_Click(in::DeltaV);
    } else if (Label(in::DeltaV)->caption().compare(QStringLiteral("X"), Qt::CaseInsensitive) == 0) {
        Label000(1)->setText(LmSpeedModePrompt);
        Label000(2)->setText(LmSpeedModePrompt);
        Frame(11)->hide();
        Label(in::DeltaV)->setCaption({});
        setInputShown(in::Speed1, true);
        setInputShown(in::Speed2, true);
        Label_Click(in::Speed1);
    }
    for (int u = 1; u <= 2; ++u) {
        const int speed = in::Departure(u, Speed), mu = in::Departure(u, Mu);
        if (Label(speed)->caption() == QStringLiteral("0")) {
            Label000(u)->setText(LmDragModePrompt);
            if (u == 1) Label000(3)->hide();
            for (int n = mu; n <= in::Departure(u, Distance); ++n) setInputShown(n, true);
            Option8(mu)->show();
            setInputShown(speed, false);
            Label(speed)->setCaption({});
            Label_Click(mu);
        } else if (Label(mu)->caption() == QStringLiteral("0")) {
            Label000(u)->setText(LmSpeedModePrompt);
            if (u == 1) Label000(3)->show();
            for (int n = mu; n <= in::Departure(u, Distance); ++n) {
                Label(n)->setCaption({});
                setInputShown(n, false);
            }
            Option8(mu)->hide();
            setInputShown(speed, true);
            Label_Click(speed);
        }
    }
}

void frmLM::ShowDecelerationLabels(int unit) {
    const Settings& s = ctx().settings;
    const int n = in::Departure(unit, Mu);
    if (s.on(opt::AccelRate)) {
        Label(n)->setToolTip(QStringLiteral("Baseline Deceleration Rate"));
        Labelx(n)->setText(QStringLiteral("Deceleration"));
        Labelx(n)->setToolTip(s.on(opt::Imperial) ? QStringLiteral("feet/second/second")
                                                  : QStringLiteral("meters/second/second"));
        Labelxx(n)->setText(QStringLiteral("Rate"));
    } else {
        Label(n)->setToolTip(QStringLiteral("Deceleration Factor"));
        Labelx(n)->setText(QStringLiteral("Mu"));
        Labelx(n)->setToolTip(QStringLiteral("Required"));
        Labelxx(n)->setText(QStringLiteral("Surface"));
    }
}

void frmLM::ClearCopySelection() {
    for (int u = 1; u <= 2; ++u) {
        if (QRadioButton* o = OptionCopy(u)) {
            const QSignalBlocker block(o);
            o->setChecked(false);
        }
        ClearCopyHighlight(Data[13](u));
    }
}

void frmLM::OptionCopy_Click(int index) {
    for (int u = 1; u <= 2; ++u) ClearCopyHighlight(Data[13](u));
    if (QRadioButton* other = OptionCopy(3 - index)) {
        const QSignalBlocker block(other);
        other->setChecked(false);
    }
    if (QLabel* out = Data[13](index); out && !out->text().isEmpty()) CopyOutputToClipboard(out);
}

bool frmLM::inline1Ticked() const { return Check1(0)->isChecked(); }
bool frmLM::inline2Ticked() const { return Check1(1)->isChecked(); }

void frmLM::Check1_Click(int index) {
    // At most one inline option is ticked: ticking one unticks the other, whose panels
    // then close as its own click would close them.
    if (Check1(index)->isChecked()) {
        QCheckBox* other = Check1(1 - index);
        const QSignalBlocker block(other);
        other->setChecked(false);
    }
    const bool ebs = inline1Ticked(), vPrime = inline2Ticked();
    if (Label(in::KnownV2)->isBlank()) Frame(9)->setVisible(ebs);
    Frame(10)->setVisible(vPrime);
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
    if (ctx().ComputeReady) StoreInputs();
}

void frmLM::Option2_Click(int) {
    if (ctx().ComputeReady) StoreInputs();
}

void frmLM::Option3_Click(int index) { showFragment(1, index); }

void frmLM::Option4_Click(int index) { showFragment(2, index); }

void frmLM::showFragment(int unit, int fragment) {
    // The re-display shows the chosen fragment's stored values and stores and solves
    // again; the selectors stay as chosen.
    ProgramContext& c = ctx();
    c.ComputeReady = false;
    FragmentPicked = true;
    refresh();
    c.ComputeReady = true;
    FragmentPicked = false;
    Label8(unit)->setText(QStringLiteral("Angle (%1)").arg(ExitVehicleOf(unit, fragment) + 2));
}

std::vector<int> frmLM::inputGroup(int) const {
    std::vector<int> group;
    auto add = [&](std::initializer_list<int> indices) {
        for (int i : indices)
            if (inputShown(i)) group.push_back(i);
    };
    if (Frame(26)->isVisible()) {
        for (int col = 1; col <= 8; ++col) group.insert(group.end(), {in::Minimum(col), in::Maximum(col), in::Interval(col)});
        return group;
    }
    if (Frame(9)->isVisible()) return {in::Ebs1, in::Ebs2};
    if (Frame(11)->isVisible()) {
        add({in::DeltaV, in::Pdof, in::SlipAngle});
        if (!group.empty()) return group;
    }
    if (Frame(10)->isVisible()) {
        add({in::CommonSpeed, in::InlineDeltaV1, in::InlineEnergy});
        return group;
    }
    for (int i = 1; i <= 18; ++i)
        if (inputShown(i)) group.push_back(i);
    if (inputShown(in::KnownV2)) group.push_back(in::KnownV2);
    return group;
}

void frmLM::returnToFirstInput() { Label_Click(inline1Ticked() ? in::KnownV2 : in::A1); }

void frmLM::UpdateCaption() { setCaptionFileName(ctx().CaseFileName); }

// ---- Commands ----------------------------------------------------------------------------

void frmLM::Command_Click(int index) {
    GraphicsPage = index;
    if (FrameF->isVisible()) {
        FrameF->hide();
        if (index == 19) return;
    }
    ProgramContext& c = ctx();
    switch (index) {
        case 0: openTransferCommand(); break;
        case 1:
            Label(in::Ebs1)->setCaption({});
            Label(in::Ebs2)->setCaption({});
            Frame(9)->hide();
            SolveLinearMomentum();
            Label_Click(in::KnownV2);
            break;
        case 2:
            Frame(9)->hide();
            SolveLinearMomentum();
            Label_Click(in::KnownV2);
            break;
        case 3: {
            const Settings& s = c.settings;
            double v4 = FmtSpeedPrimary(solved.ProposedSpeed4, s).display;
            Label(in::Speed2)->setCaption(FormatDecimals(v4, s));
            setInputShown(in::Speed2, true);
            Label_Click(in::Speed2);
            double v3 = FmtSpeedPrimary(solved.ProposedSpeed3, s).display;
            Label(in::Speed1)->setCaption(FormatDecimals(v3, s));
            setInputShown(in::Speed1, true);
            Label_Click(in::Speed1);
            Frame(11)->hide();
            Label(in::DeltaV)->setCaption({});
            Label000(1)->setText(LmSpeedModePrompt);
            Label000(2)->setText(LmSpeedModePrompt);
            Label000(3)->setText(LmDeltaVEnterPrompt);
            StoreInputs();
            SolveLinearMomentum();
            break;
        }
        case 4: inlineAccept(); break;
        case 11: OpenHelpPdf(QStringLiteral("linearmo.pdf")); break;
        case 14:
            Check1(1)->setChecked(false);
            Label(in::Ebs1)->setCaption({});
            Label(in::Ebs2)->setCaption({});
            Frame(10)->hide();
            SolveLinearMomentum();
            Label_Click(in::KnownV2);
            break;
        case 17:
        case 18: {
            c.SuppressEvents = false;
            if (index == 17) {
                for (int u = 1; u <= 2; ++u) {
                    data.MaFileNames[size_t(u)].clear();
                    data.CrsFileNames[size_t(u)].clear();
                }
                const QString name = askCaseFileName(true);
                if (!name.isEmpty()) {
                    loadCase(name);
                    refresh();
                    ApplyInputModes();
                    returnToFirstInput();
                    SolveLinearMomentum();
                }
            } else {
                const QString name = askCaseFileName(false);
                if (!name.isEmpty()) saveCase(name);
            }
            c.ComputeReady = true;
            returnToFirstInput();
            break;
        }
        case 19:
            FrameF->show();
            returnToFirstInput();
            break;
        case 20: clearTable(); break;
        case 21: autoFill(); break;
        default: break;
    }
}

void frmLM::clearTable() {
    if (TextS) TextS->hide();
    for (int i = 1; i <= 8; ++i)
        for (int n : {40 + i, 50 + i, 60 + i, 70 + i}) {
            Label(n)->setCaption({});
            data.GraphicsInputs[size_t(n - 41)] = BlankMarker;
        }
}

void frmLM::autoFill() {
    const Settings& s = ctx().settings;
    if (TextS) TextS->hide();
    ValueLabel* range = Label(in::RangePercent);
    ValueLabel* interval = Label(in::IntervalPercent);
    const Tolerances t = ReadTolerances(range->caption(), interval->caption(), ToleranceReading::AutoFill);
    if (t.rangeCaption) range->setCaption(*t.rangeCaption);
    if (t.intervalCaption) interval->setCaption(*t.intervalCaption);
    TolStep = t.TolStep;
    TolRange = t.TolRange;
    // Each cell shows its truncated number as plain text and keeps it in internal units
    // and the internal frame, as a loaded case keeps it, so a re-display shows the same.
    auto put = [&](int column, int row, const QString& text) {
        const double v = Val(text);
        const int index = 40 + column + 10 * row;
        Label(index)->setCaption(QString::number(v, 'g', 15));
        data.GraphicsInputs[size_t(index - 41)] = GridToInternal(column, row, v, data.OffsetAngle, s);
    };
    for (int n : {in::Minimum(1), in::Maximum(1), in::Interval(1)}) {
        Label(n)->setCaption(QStringLiteral("NA"));
        data.GraphicsInputs[size_t(n - 41)] = BlankMarker;
    }
    const bool leftHand = s.on(opt::LeftHand);
    for (int col = 2; col <= 8; ++col) {
        double base = 0;
        switch (col) {
            case 2:
                base = leftHand ? solved.SolverApproachAngle2 - data.OffsetAngle + 180 * (s.on(opt::Heading) ? 1 : 0)
                                : Val(Label(in::A2)->caption());
                break;
            case 3: base = leftHand ? solved.SolverExitAngles[1] - data.OffsetAngle : Val(Label(in::A3)->caption()); break;
            case 4: base = leftHand ? solved.SolverExitAngles[2] - data.OffsetAngle : Val(Label(in::A4)->caption()); break;
            case 5:
            case 6: base = FmtSpeedPrimary(solved.PostImpactSpeeds[size_t(col - 4)], s).display; break;
            default: base = FmtWeight(solved.SolverExitWeights[size_t(col - 6)], s).display; break;
        }
        // An angle comes back into 0..360 once; its minimum and maximum are not wrapped.
        if (col <= 4 && base < 0) base += 360;
        else if (col <= 4 && base > 360) base -= 360;
        TolBase = base;
        const AutoFillCells c =
            AutoFillRow(base, base, t, s, col <= 4 ? AutoFillKind::AdditiveDegrees : AutoFillKind::Percent);
        put(col, 0, c.minimumText);
        put(col, 1, c.maximumText);
        put(col, 2, c.intervalText);
    }
}

void frmLM::inlineAccept() {
    ProgramContext& c = ctx();
    const Settings& s = c.settings;
    const double typedCommon = Val(Label(in::CommonSpeed)->caption());
    const double typedDv1 = Val(Label(in::InlineDeltaV1)->caption());
    const double typedEnergy = Val(Label(in::InlineEnergy)->caption());
    if (!(typedCommon > 0)) return;  // the panel stays open
    Frame(10)->hide();
    // V' becomes the departure speed of both units, in the unit it was typed in.
    const QString common = QString::number(typedCommon, 'g', 15);
    Label(in::Speed1)->setCaption(common);
    Label_Click(in::Speed1);
    Label(in::Speed2)->setCaption(common);
    Label_Click(in::Speed2);
    StoreInputs();
    SolveLinearMomentum();

    momentum::InlineAcceptInput q;
    double v = typedCommon;
    InSpeed(v, s);
    q.commonSpeed = v;
    if (typedDv1 != 0) {
        double dv = typedDv1;
        InSpeed(dv, s);
        q.deltaV1 = dv;
    }
    if (typedEnergy != 0) q.energy = InEnergy(typedEnergy, s);
    q.w1 = solved.UnitWeight1;
    q.w2 = solved.UnitWeight2;
    q.restitution = solved.RestitutionBySpeeds;
    q.gravity = s.Gravity;
    const momentum::InlineAcceptResult r = momentum::InlineAccept(q);
    solved.InlineCommonSpeed = q.commonSpeed;
    solved.InlineWeight1 = q.w1;
    solved.InlineWeight2 = q.w2;
    solved.ProposedSpeed3 = solved.ProposedSpeed4 = q.commonSpeed;
    if (r.status == momentum::InlineAcceptStatus::LeaveInline) {
        Check1(1)->setChecked(false);
        return;
    }
    if (!r.solved()) {
        // A weight of 0 leaves the speeds as they were; the panel returns for another try.
        Frame(10)->show();
        return;
    }
    if (q.deltaV1) solved.InlineDeltaV1 = *q.deltaV1;
    if (!q.deltaV1 && q.energy) solved.InlineEnergy = *q.energy;
    solved.InlineDeltaV2 = r.deltaV2;
    solved.InlineClosingSpeed = r.closingSpeed;
    // The collinear angles, entered as typed.
    Label(in::A1)->setCaption(NumberText(r.a1).trimmed());
    Label(in::A2)->setCaption(NumberText(r.a2).trimmed());
    Label(in::A3)->setCaption(NumberText(r.a3).trimmed());
    Label(in::A4)->setCaption(NumberText(r.a4).trimmed());
    StoreInputs();
    solved.ImpactSpeed1 = r.impactSpeed1;
    solved.ImpactSpeed2 = r.impactSpeed2;
    solved.SolverApproachAngle2 = data.ApproachAngles[2];
    SolveLinearMomentum();
    if (TextS) TextS->hide();
    for (int u = 1; u <= 2; ++u) {
        setInputShown(in::Approach(u), inline2Ticked());
        setInputShown(in::Departure(u, Angle), inline2Ticked());
    }
}

// ---- Files ----------------------------------------------------------------------------------

void frmLM::resetCase() {}

void frmLM::readCase(CaseReader& reader) {
    ProgramContext& c = ctx();
    Check1(0)->setChecked(false);  // runs its handler when it was ticked
    Label(in::KnownV2)->setCaption({});
    data.MaSpeeds = {};
    c.ComputeReady = false;
    LmoExtras x;
    ReadLmoFile(reader, data, x);
    for (int u = 1; u <= 2; ++u) {
        const int count = data.FragmentCount[size_t(u)];
        auto& group = u == 1 ? Option1 : Option2;
        const QSignalBlocker block(group(count));
        if (QRadioButton* o = group(count)) o->setChecked(true);
    }
    Label(in::RangePercent)->setCaption(NumberText(x.grid[19]).trimmed());
    Label(in::IntervalPercent)->setCaption(NumberText(x.grid[29]).trimmed());
    if (x.knownV2) {
        const Settings& s = c.settings;
        double shown = FmtSpeedPrimary(*x.knownV2, s).display;
        Label(in::KnownV2)->setCaption(FormatDecimals(shown, s));
    }
    c.ComputeReady = true;
}

void frmLM::caseLoaded() {
    loadMotionAnalysisFiles();
    ApplyInputModes();
    returnToFirstInput();
}

void frmLM::writeCase(CaseWriter& writer) {
    const Settings& s = ctx().settings;
    LmoExtras x;
    x.grid.fill(BlankMarker);
    for (int col = 1; col <= 8; ++col)
        for (int row = 0; row < 3; ++row) {
            const ValueLabel* l = Label(40 + col + 10 * row);
            if (!l->isBlank())
                x.grid[size_t(GridElement(col, row))] = GridToInternal(col, row, Val(l->caption()), data.OffsetAngle, s);
        }
    for (int n = 1; n <= 8; ++n) {
        const ValueLabel* l = Label(in::Bound(n));
        if (l->isBlank()) continue;
        double v = Val(l->caption());
        InSpeed(v, s);
        x.grid[size_t(29 + n)] = v;
    }
    for (auto [index, element] : {std::pair{in::RangePercent, 19}, std::pair{in::IntervalPercent, 29}})
        if (!Label(index)->isBlank()) x.grid[size_t(element)] = Val(Label(index)->caption());
    if (!Label(in::KnownV2)->isBlank()) {
        double v = Val(Label(in::KnownV2)->caption());
        InSpeed(v, s);
        x.knownV2 = v;
    }
    WriteLmoFile(writer, data, x);
}

void frmLM::openTransferCommand() {
    ProgramContext& c = ctx();
    const bool handedOver = c.TransferToLM || c.VimToLM;
    QString name;
    if (handedOver) {
        name = c.CaseFileName;
    } else {
        c.SuppressEvents = false;
        for (int u = 1; u <= 2; ++u) {
            data.MaFileNames[size_t(u)].clear();
            data.CrsFileNames[size_t(u)].clear();
        }
        c.DialogOpenMode = true;
        c.DialogTitle = QStringLiteral("Linear Momentum (.csv/.txt) File");
        c.DialogFilter = QStringLiteral("Linear Momentum (.csv/.txt) files|*.csv;*.txt");
        c.DialogExt = QStringLiteral("CSV");
        name = Dialog();
    }
    if (!name.isEmpty()) importTransfer(name, handedOver);
    // The import takes a hand-over once, whatever it found in the file.
    c.TransferToLM = false;
    c.VimToLM = false;
    SolveLinearMomentum();
    returnToFirstInput();
}

void frmLM::importTransfer(const QString& fileName, bool handedOver) {
    ProgramContext& c = ctx();
    UpdateCaption();
    Check1(0)->setChecked(false);  // runs its handler when it was ticked
    Label(in::KnownV2)->setCaption({});
    data.MaSpeeds = {};
    momentum::TransferReadOptions o;
    o.source = !handedOver ? momentum::TransferSource::UserOpened
               : c.VimToLM ? momentum::TransferSource::InlineHandOver
                           : momentum::TransferSource::HandOver;
    o.csvMetric = c.CsvMetric;
    const momentum::TransferReadResult r = momentum::ReadTransferFileAt(CaseFilePath(fileName), o);
    if (r.status == momentum::TransferReadStatus::Unreadable) {
        if (!r.message.isEmpty() && c.prompter)
            c.prompter->message({c.ProgramTitle, r.message, MsgIcon::Error, MsgButtons::Ok, 0});
        return;
    }
    c.ComputeReady = false;
    auto approach = [&](int u, const momentum::TransferValue& v) {
        if (!v.read || !v.value) return;
        data.ApproachAngles[size_t(u)] = *v.value + 180;
        data.ApproachAngleTexts[size_t(u)] = TwinText(*v.value + 180);
    };
    auto exitValue = [&](int item, int ev, const momentum::TransferValue& v) {
        if (!v.read) return;
        data.Exit[size_t(item)][size_t(ev)] = v.value.value_or(0);
        data.ExitTexts[size_t(item)][size_t(ev)] = v.value ? TwinText(*v.value) : QString();
    };
    if (r.a1.read) data.OffsetAngle = 0;
    approach(1, r.a1);
    approach(2, r.a2);
    exitValue(Angle, 1, r.a3);
    exitValue(Angle, 2, r.a4);
    exitValue(Speed, 1, r.v3);
    exitValue(Speed, 2, r.v4);
    exitValue(Weight, 1, r.w1);
    exitValue(Weight, 2, r.w2);
    if (r.complete()) {
        data.OffsetAngle = r.offset.value_or(0);
        if (r.maFile1) data.MaFileNames[1] = *r.maFile1;
        if (r.maFile2) data.MaFileNames[2] = *r.maFile2;
        if (r.crsFile1) data.CrsFileNames[1] = *r.crsFile1;
        if (r.crsFile2) data.CrsFileNames[2] = *r.crsFile2;
        if (r.knownV2) Label(in::KnownV2)->setCaption(NumberText(*r.knownV2).trimmed());
        for (int u = 1; u <= 2; ++u) {
            QString& name = data.MaFileNames[size_t(u)];
            if (name == momentum::UnsetMotionFileCaption) name.clear();
        }
        loadMotionAnalysisFiles();
    }
    c.ComputeReady = true;
    refresh();
    ApplyInputModes();
    returnToFirstInput();
}

void frmLM::ReadTransferFile(bool handedOver) { importTransfer(ctx().CaseFileName, handedOver); }

void frmLM::LoadMotionAnalysisFile(int unit, const QString& fileName) {
    if (unit < 1 || unit > 2) return;
    const MotionAnalysisFile f = ReadMotionAnalysisFileAt(CaseFilePath(fileName));
    if (f.status == MotionFileStatus::Unreadable) return;
    const auto u = size_t(unit);
    if (f.phaseCount) {
        data.MaPointCounts[u] = *f.phaseCount;
        data.MaLastPointCount = *f.phaseCount;
    }
    if (f.initialSlipAngle) data.MaInitialSlipAngle = *f.initialSlipAngle;
    auto& paths = data.MotionPaths[u];
    if (paths.size() < f.phases.size()) paths.resize(f.phases.size());
    for (size_t i = 0; i < f.phases.size(); ++i)
        if (f.phases[i].hasPathValues())
            paths[i] = {f.phases[i].linearDistance(), f.phases[i].offsetTotal(), f.phases[i].zHeight(),
                        f.phases[i].finalSlipAngle()};
    const MotionPathExtents extents = PathExtentsOf(f.phases);
    data.MaExtents = {extents.maxRunningDistance, extents.maxOffset};
    if (f.totalDistance) data.MaDistances[u] = *f.totalDistance;
    if (!f.startSpeed) return;
    data.MaSpeeds[u] = *f.startSpeed;
    // The file gives the first fragment's post-impact speed; its drag inputs go.
    const auto ev = size_t(unit);
    for (int item : {Mu, GradeTest, GradeScene, Braking, Distance}) {
        data.Exit[size_t(item)][ev] = 0;
        data.ExitTexts[size_t(item)][ev].clear();
    }
    data.Exit[Speed][ev] = *f.startSpeed;
    data.ExitTexts[Speed][ev] = TwinText(*f.startSpeed);
    if (GraphicsPage != 700 && ctx().ComputeReady) refresh();
}

void frmLM::loadMotionAnalysisFiles() {
    for (int u = 1; u <= 2; ++u) {
        const QString name = data.MaFileNames[size_t(u)];
        if (!name.isEmpty() && name != QLatin1String("None")) LoadMotionAnalysisFile(u, name);
    }
}

// ---- Solve ------------------------------------------------------------------------------------

void frmLM::clearOutputs() {
    for (int u = 1; u <= 2; ++u) {
        for (int n : {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 15})
            if (QLabel* l = Data[size_t(n)](u)) l->setText(LmNotAvailable);
        for (int n : {3, 4})
            for (int k : {u, u + 2, u + 4})
                if (QLabel* l = Data[size_t(n)](k)) l->setText(LmNotAvailable);
    }
    for (int i = 1; i <= 9; ++i) {
        LabelF1(i)->clear();
        LabelF2(i)->clear();
    }
    LabelF2(0)->clear();
}

void frmLM::showOutputs(bool shown) {
    Frame(5)->setVisible(shown);
    Frame(6)->setVisible(shown);
}

momentum::MomentumCase frmLM::momentumCase() const {
    const Settings& s = ctx().settings;
    SolveOptions o;
    o.inlineEbs = inline1Ticked();
    o.inlineVPrime = inline2Ticked();
    if (!Label(in::KnownV2)->isBlank()) {
        double v = Val(Label(in::KnownV2)->caption());
        InSpeed(v, s);
        o.knownV2 = v;
    }
    double eb1 = Val(Label(in::Ebs1)->caption()), eb2 = Val(Label(in::Ebs2)->caption());
    InSpeed(eb1, s);
    InSpeed(eb2, s);
    o.barrierSpeed1 = eb1;
    o.barrierSpeed2 = eb2;
    o.gravity = s.Gravity;
    return MomentumCaseOf(data, o);
}

void frmLM::SolveLinearMomentum() {
    ProgramContext& c = ctx();
    Settings& s = c.settings;
    clearOutputs();
    solved.RestitutionBySpeeds = 0;
    for (int u = 1; u <= 2; ++u) {
        // Only a motion-analysis file that is there shows as picked.
        const QString& name = data.MaFileNames[size_t(u)];
        const bool named = !name.isEmpty() && name != QLatin1String("None") && FileLength(CaseFilePath(name)) > 0;
        Command1(u)->setStyleSheet(named ? QStringLiteral("background-color: rgb(128, 255, 128)") : QString());
        Command1(u)->setToolTip(
            named ? name
                  : QStringLiteral("Entering a Filename Automatically Provides Post-Impact Data for the Specific Unit"));
        if (named) Label25(u)->setText(name);
    }

    if (!Frame(11)->isHidden()) {
        // The delta-V inputs propose the departure speeds of the first fragments.
        data.SelectedFragment = {0, 1, 1};
        const momentum::DeltaVModeAngles a = momentum::DeltaVAnglesFromInternal(
            data.ApproachAngles[2], data.ExitAngles()[1], data.ExitAngles()[2], data.OffsetAngle, s);
        const momentum::DeltaVTriangleResult t = momentum::DeltaVTriangle(
            {data.DeltaVInput, data.PdofInput, data.SlipAngleInput, data.ExitWeights()[1], data.ExitWeights()[2], a.a2,
             a.a3, a.a4});
        if (t.speed3) solved.ProposedSpeed3 = *t.speed3;
        if (t.speed4) solved.ProposedSpeed4 = *t.speed4;
    }

    const momentum::MomentumSolution r = momentum::SolveMomentumCase(momentumCase());
    for (int u = 1; u <= 2; ++u) Label00(u)->setText(r.unitMessages[size_t(u)]);
    for (int k = 1; k <= ExitVehicleCount; ++k) solved.DepartureSpeeds[size_t(k)] = r.departureSpeeds[size_t(k)];
    const bool inlineVPrime = r.kind == momentum::MomentumCaseKind::InlineVPrime;
    if (!inlineVPrime) {
        solved.LevelDragFactors = r.levelDragFactors;
        solved.SceneDragFactors = r.sceneDragFactors;
        solved.SolverExitAngles = r.solverExitAngles;
        solved.SolverExitWeights = r.solverExitWeights;
        solved.PostImpactSpeeds = r.postImpactSpeeds;
        solved.UnitWeight1 = r.unitWeight1;
        solved.UnitWeight2 = r.unitWeight2;
        solved.ImpactSpeed1 = r.impactSpeed1;
        solved.ImpactSpeed2 = r.impactSpeed2;
        solved.SolverApproachAngle2 = r.solverApproachAngle2;
        solved.DiagramExitVehicle = r.diagramExitVehicle;
        Label45->setVisible(r.showMinMax);
        Label46->setVisible(r.showMinMax);
    }
    solved.status = r.solved() ? SolveStatus::Solved
                    : r.status == momentum::MomentumStatus::Incomplete ? SolveStatus::NotEnoughInputs
                                                                       : SolveStatus::NoSolution;
    // Outputs belong to the current inputs only: a case that is not solved shows none.
    if (!r.solved()) {
        showOutputs(false);
        return;
    }
    showFormulae(r);
    if (data.Unit1FragmentCount == 1 && data.Unit2FragmentCount == 1) {
        showResultPanels();
        Frame(24)->hide();
    } else {
        Frame(24)->setVisible(data.SelectedFragment[1] != data.FragmentCount[1] ||
                              data.SelectedFragment[2] != data.FragmentCount[2]);
    }
    for (int u = 1; u <= 2; ++u) {
        const double d = solved.DepartureSpeeds[size_t(data.ExitVehicleIndex[size_t(u)])];
        Data[5](u)->setText(FmtSpeedPrimary(d, s).text);
        Data[6](u)->setText(FmtSpeedSecondary(d, s).text);
    }
    Data[13](1)->setText(FmtSpeedPrimary(solved.ImpactSpeed1, s).text);
    Data[14](1)->setText(FmtSpeedSecondary(solved.ImpactSpeed1, s).text);
    Data[13](2)->setText(FmtSpeedPrimary(solved.ImpactSpeed2, s).text);
    Data[14](2)->setText(FmtSpeedSecondary(solved.ImpactSpeed2, s).text);
    showOutputs(true);
}

void frmLM::showFormulae(const momentum::MomentumSolution& r) {
    const Settings& s = ctx().settings;
    momentum::FormulaPanel p;
    switch (r.kind) {
        case momentum::MomentumCaseKind::Plane:
        case momentum::MomentumCaseKind::PlaneKnownV2:
            if (r.diagramExitVehicle > 2) {
                p = momentum::FragmentedFormulae();
            } else {
                momentum::PlaneFormulaInput q;
                q.v3 = solved.PostImpactSpeeds[1];
                q.v4 = solved.PostImpactSpeeds[2];
                q.w1 = solved.UnitWeight1;
                q.w2 = solved.UnitWeight2;
                q.a3 = solved.SolverExitAngles[1];
                q.a4 = solved.SolverExitAngles[2];
                q.solverApproachAngle2 = solved.SolverApproachAngle2;
                q.v1 = solved.ImpactSpeed1;
                q.v2 = solved.ImpactSpeed2;
                q.knownV2 = r.kind == momentum::MomentumCaseKind::PlaneKnownV2;
                p = momentum::PlaneFormulae(q, s);
            }
            break;
        case momentum::MomentumCaseKind::CommonVelocity:
            p = momentum::CommonVelocityFormulae(
                {solved.PostImpactSpeeds[1], solved.PostImpactSpeeds[2], solved.UnitWeight1, solved.UnitWeight2,
                 solved.ImpactSpeed1},
                s);
            break;
        case momentum::MomentumCaseKind::EbsIteration: break;
        case momentum::MomentumCaseKind::InlineVPrime: {
            momentum::InlineFormulaInput q;
            q.closingSpeed = solved.InlineClosingSpeed;
            q.commonSpeed = solved.InlineCommonSpeed;
            q.deltaV1 = solved.InlineDeltaV1;
            q.energy = solved.InlineEnergy;
            q.w1 = solved.InlineWeight1;
            q.w2 = solved.InlineWeight2;
            q.v1 = solved.ImpactSpeed1;
            q.v2 = solved.ImpactSpeed2;
            q.hasDeltaV1 = !Label(in::InlineDeltaV1)->isBlank();
            q.hasEnergy = !Label(in::InlineEnergy)->isBlank();
            q.gravity = s.Gravity;
            p = momentum::InlineFormulae(q, s);
            break;
        }
    }
    if (inline1Ticked()) p.F2[4] = momentum::EbsFormulae().F2[4];
    for (int i = 1; i <= 9; ++i) LabelF1(i)->setText(p.F1[size_t(i)]);
    for (int i = 0; i <= 9; ++i) LabelF2(i)->setText(p.F2[size_t(i)]);
}

void frmLM::showResultPanels() {
    const Settings& s = ctx().settings;
    const auto e1 = size_t(data.ExitVehicleIndex[1]), e2 = size_t(data.ExitVehicleIndex[2]);
    momentum::ImpulseInput q;
    q.v1 = solved.ImpactSpeed1;
    q.v2 = solved.ImpactSpeed2;
    q.w1 = solved.UnitWeight1;
    q.w2 = solved.UnitWeight2;
    q.s3 = solved.DepartureSpeeds[e1];
    q.s4 = solved.DepartureSpeeds[e2];
    q.w3 = solved.SolverExitWeights[e1];
    q.w4 = solved.SolverExitWeights[e2];
    q.x3 = solved.SolverExitAngles[e1];
    q.x4 = solved.SolverExitAngles[e2];
    q.approachAngle2 = data.ApproachAngles[2];
    q.solverApproachAngle2 = solved.SolverApproachAngle2;
    q.offset = data.OffsetAngle;
    q.gravity = s.Gravity;
    const momentum::ImpulseResult imp = momentum::ImpulseAndPdof(q, s);
    solved.PostImpactSpeeds[e1] = solved.DepartureSpeeds[e1];
    solved.PostImpactSpeeds[e2] = solved.DepartureSpeeds[e2];
    if (imp.pdofAngle1) solved.PdofAngle1 = *imp.pdofAngle1;
    const QString impulseTip = s.on(opt::Kilograms) ? QStringLiteral("Impulse Vector (DeltaM) = DeltaV(m/s)*Mass(Kgs)")
                                                    : QStringLiteral("Impulse Vector (DeltaM) = DeltaV(f/s)*Weight/g");
    for (int u = 1; u <= 2; ++u) {
        const momentum::UnitImpulse& x = u == 1 ? imp.unit1 : imp.unit2;
        (u == 1 ? solved.DeltaV1 : solved.DeltaV2) = x.deltaV;
        if (!x.computed || (u == 2 && !imp.unit1.computed)) break;
        Data[1](u)->setText(momentum::PdofText(x.pdof, x.crossCheckAgrees, s));
        Data[2](u)->setText(FmtForce(x.impulse, s).text + QStringLiteral("*s"));
        Data[2](u)->setToolTip(impulseTip);
        Data[3](u)->setText(FmtSpeedPrimary(x.deltaV, s).text);
        Data[4](u)->setText(FmtSpeedSecondary(x.deltaV, s).text);
        Data[3](u + 2)->setText(FmtSpeedPrimary(x.lateral, s).text);
        Data[4](u + 2)->setText(FmtSpeedSecondary(x.lateral, s).text);
        Data[3](u + 4)->setText(FmtSpeedPrimary(x.longitudinal, s).text);
        Data[4](u + 4)->setText(FmtSpeedSecondary(x.longitudinal, s).text);
    }

    momentum::EnergyInput e;
    e.approachAngle1 = data.ApproachAngles[1];
    e.approachAngle2 = data.ApproachAngles[2];
    e.exitAngle1 = data.ExitAngles()[e1];
    e.exitAngle2 = data.ExitAngles()[e2];
    e.v1 = solved.ImpactSpeed1;
    e.v2 = solved.ImpactSpeed2;
    e.d1 = solved.DepartureSpeeds[e1];
    e.d2 = solved.DepartureSpeeds[e2];
    e.w1 = solved.SolverExitWeights[1];
    e.w2 = solved.SolverExitWeights[2];
    e.we1 = solved.SolverExitWeights[e1];
    e.we2 = solved.SolverExitWeights[e2];
    e.inlineEbs = inline1Ticked();
    e.hasKnownV2 = !Label(in::KnownV2)->isBlank();
    e.diagramExitVehicle = solved.DiagramExitVehicle;
    e.pdofAngle1 = solved.PdofAngle1;
    e.offset = data.OffsetAngle;
    e.postImpact1 = solved.PostImpactSpeeds[1];
    e.postImpact2 = solved.PostImpactSpeeds[2];
    e.exitAngleOf1 = data.ExitAngles()[1];
    e.exitAngleOf2 = data.ExitAngles()[2];
    e.gravity = s.Gravity;
    const momentum::EnergyResult en = momentum::EnergyAndRestitution(e);
    solved.ApproachAngleDifference = en.approachAngleDifference;
    solved.ExitAngleDifference = en.exitAngleDifference;
    solved.ExitOutsideApproachSector = en.exitOutsideApproachSector;
    solved.ClosingSpeed = en.closingSpeed;
    solved.SeparationSpeed = en.separationSpeed;
    if (en.panelShown) {
        double a = en.approachAngleDifference, x = en.exitAngleDifference;
        Data[7](1)->setText(FmtDegreesText(a, s).text);
        Data[7](2)->setText(FmtDegreesText(x, s).text);
        for (int u = 1; u <= 2; ++u) {
            double p = u == 1 ? en.momentumBefore : en.momentumAfter;
            Data[8](u)->setText(FmtPlain(p, s).text + QStringLiteral("  f/s*lbs"));
        }
        Data[9](1)->setText(FmtEnergy(en.energyBefore, s).text);
        Data[9](2)->setText(FmtEnergy(en.energyAfter, s).text);
        Data[10](1)->setText(FmtEnergy(en.energyLost, s).text);
        Data[10](2)->setText(FmtEnergy(en.largestLoss, s).text);
        Data[11](1)->setText(FmtSpeedPrimary(en.closingSpeed, s).text);
        Data[12](1)->setText(FmtSpeedSecondary(en.closingSpeed, s).text);
        Data[11](2)->setText(FmtSpeedPrimary(en.separationSpeed, s).text);
        Data[12](2)->setText(FmtSpeedSecondary(en.separationSpeed, s).text);
    }
    if (en.restitutionNotApplicable) {
        Data[15](1)->setText(QStringLiteral("N/A"));
        Data[15](2)->setText(QStringLiteral("N/A"));
        return;
    }
    if (!en.restitutionBySpeeds) return;
    solved.RestitutionBySpeeds = *en.restitutionBySpeeds;
    double r = *en.restitutionBySpeeds;
    Data[15](2)->setText(FmtPlain(r, s).text + QStringLiteral("  -  (Vs/Vc)"));
    if (solved.DiagramExitVehicle > 2) return;
    solved.RestitutionText =
        en.restitutionAlongPdof ? momentum::RestitutionText(*en.restitutionAlongPdof, s) : QStringLiteral("N/A");
    Data[15](1)->setText(solved.RestitutionText + QStringLiteral("  -  (e)"));
}

}  // namespace molvane::lm
