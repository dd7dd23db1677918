#include "energy/coe/coe_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/angles.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "energy/coe/coe_file.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/kept_room.h"
#include "forms/picture_box.h"

namespace molvane::coe {

namespace {

// The angles as the window shows them: in the configured convention, every digit.
QString ApproachText(double v, const Settings& s) { return NumberText(AngleDiffConvention(v, 0, s)).trimmed(); }
QString DepartureText(double v, const Settings& s) { return NumberText(AngleDiffRhcs(v, 0, s)).trimmed(); }
// A speed or weight typed as "X" shows the word again.
QString SpeedOrX(double v, const Settings& s) {
    return v < -99 ? QStringLiteral("X") : TrimmedNumberText(FmtSpeedPrimary(v, s).display, s);
}
QString WeightOrX(double v, const Settings& s) {
    return v < -99 ? QStringLiteral("X") : TrimmedNumberText(FmtWeight(v, s).display, s);
}

// The impulse (weight times delta-V) as a force over g, its fixed-decimal number alone.
QString ImpulseText(double v, const Settings& s) {
    double shown = FmtForce(v / s.Gravity, s).display;
    return FormatDecimals(shown, s);
}
QString MomentumText(double v, const Settings& s) {
    double shown = FmtMomentum(v, s).display;
    return FormatDecimals(shown, s);
}
QString RestitutionText(double v, const Settings& s) {
    double cut = v;
    const QString text = FmtPlain(cut, s).text;
    return (cut < 0 || cut > 1 ? QStringLiteral("N/A") : text) + QStringLiteral("  -  (e)");
}
QString RatioText(double v, const Settings& s) { return FmtPlain(v, s).text + QStringLiteral("  -  (Vs/Vc)"); }

QString MomentumToggleCaption() { return QStringLiteral("Click for Momentum Solution"); }
QString EnergyToggleCaption() { return QStringLiteral("Click for Energy Solution"); }

}  // namespace

frmCOE::frmCOE(QWidget* parent) : CalculatorWindow(moduleInfo(), parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("CoE - Conservation of Energy"));
    setWalk({AngleA1, BarrierSpeed2});
    setCommands({OpenFile, SaveFile, -1, FormulaDocument, QStringLiteral("CEnergy.pdf")});
    build();
}

void frmCOE::build() {
    const auto [root, left, right] = TwoColumns(this);

    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Energy "), this)));
    in.check(Check, RearEndCheck, QStringLiteral("Collinear (Rear End) Collision"));
    in.check(Check, HeadOnCheck, QStringLiteral("Collinear (Head On) Collision"));
    Check.onClick([this](int i) { Check_Click(i); });
    // Named as the window's controls are named, so each can be found by its name.
    for (int i : {HeadOnCheck, RearEndCheck}) Check(i)->setObjectName(QStringLiteral("Check%1").arg(i));
    const struct {
        int index;
        const char *caption, *tip;
    } angles[] = {{AngleA1, "Angle (A1)", "Approach Angle A1"},
                  {AngleA2, "Angle (A2)", "Approach Angle A2"},
                  {AngleA3, "Angle (A3)", "Departure Angle A3"},
                  {AngleA4, "Angle (A4)", "Departure Angle A4"}};
    for (const auto& a : angles) {
        const ShowFormat format = a.index <= AngleA2 ? ApproachText : DepartureText;
        in.input(Label, a.index, QString::fromLatin1(a.caption), QStringLiteral("Deg"));
        InputField angle{a.index, InputUnit::None, &Case.angles[std::size_t(a.index)], InputField::Kind::Input, format};
        // An angle is typed in the user's convention and kept in the window's frame.
        angle.conversion.keptAs = [this, i = a.index](double typed) { return angleInFrame(i, typed); };
        bindings().addInputFields({angle});
        bindings().nameInput(a.index, QString::fromLatin1(a.caption));
        if (QLayoutItem* item = in.grid()->itemAtPosition(in.row() - 1, 0))
            if (item->widget()) item->widget()->setToolTip(QString::fromLatin1(a.tip));
    }
    bindings().addInput(in, {Weight1, InputUnit::Weight, &Case.weight1, InputField::Kind::Input, WeightOrX},
                        QStringLiteral("Weight (V1)"));
    bindings().addInput(in, {Weight2, InputUnit::Weight, &Case.weight2, InputField::Kind::Input, WeightOrX},
                        QStringLiteral("Weight (V2)"));
    in.text(QStringLiteral("Use X for Unknowns"));
    const char* speeds[] = {"Speed (V1)", "Speed (V2)", "Speed (V3)", "Speed (V4)", "EBSpeed 1", "EBSpeed 2"};
    for (int i = SpeedV1; i <= BarrierSpeed2; ++i) {
        if (i == BarrierSpeed1) in.text(QStringLiteral("Use 00 to Compute"));
        InputField f{i, InputUnit::Speed, InputOf(Case, i), InputField::Kind::Input, SpeedOrX};
        f.meaning.word = QStringLiteral("X");
        f.meaning.wordValue = UnknownValue;
        bindings().addInput(in, f, QString::fromLatin1(speeds[i - SpeedV1]));
    }
    left->addWidget(Frame(InputPanel));

    // The equivalent-barrier panel takes the result panel's place while it shows.
    GridBuilder eb(Frame.add(BarrierPanel, new QGroupBox(QStringLiteral("Equivalent Barrier Computations"), this)));
    const struct {
        int index;
        InputUnit unit;
        const char *caption, *tip;
    } panel[] = {{TestSpeed, InputUnit::Speed, "Speed (Impact)", "Impact Speed Test Vehicle"},
                 {NoDamageSpeed, InputUnit::Speed, "Speed (Dmg)", "Maximum Speed without Damage"},
                 {TestCrush, InputUnit::Inches, "Crush (Test)", "Average Crush of Test Vehicle"},
                 {CaseCrush, InputUnit::Inches, "Crush (Crash)", "Average Crush of Crash Vehicle"}};
    for (const auto& p : panel) {
        bindings().addInput(eb, {p.index, p.unit, InputOf(Case, p.index), InputField::Kind::Cell},
                            QString::fromLatin1(p.caption));
        if (QLayoutItem* item = eb.grid()->itemAtPosition(eb.row() - 1, 0))
            if (item->widget()) item->widget()->setToolTip(QString::fromLatin1(p.tip));
    }
    eb.button(Command, Accept, QStringLiteral("Accept"));
    eb.button(Command, Cancel, QStringLiteral("Cancel"));
    Frame(BarrierPanel)->hide();

    GridBuilder res(Frame.add(ResultPanel, new QGroupBox(QString(), this)));
    for (int i = SpeedV1; i <= BarrierSpeed2; ++i) {
        const int b = 2 * i - 13;
        res.output(LabelB, b, QString::fromLatin1(speeds[i - SpeedV1]));
        res.output(LabelB, b + 1);
    }
    Label1 = res.text(QString());
    // The panel is as wide from the start as its widest speed and title make it, so the
    // panels beside it stand still as solutions come and go.
    KeepColumnRoomFor(LabelB(1), QStringLiteral(" -8888.8888  M/H"));
    {
        QGroupBox* panel = Frame(ResultPanel);
        int wide = 0;
        for (const QString& title : SolutionTitles()) {
            panel->setTitle(title);
            wide = std::max(wide, panel->minimumSizeHint().width());
        }
        panel->setTitle(QString());
        panel->setMinimumWidth(wide);
    }
    auto* middle = new QVBoxLayout;
    middle->addWidget(Frame(BarrierPanel));
    middle->addWidget(Frame(ResultPanel));
    middle->addStretch();
    root->insertLayout(1, middle);

    // The output panels of both units, side by side; the diagram takes their place.
    auto* outputs = new QWidget(this);
    auto* pair = new QHBoxLayout(outputs);
    pair->setContentsMargins(0, 0, 0, 0);
    const auto unitPanel = [&](int frame, ControlArray<QLabel>& data, int unit) {
        CollinearResult& r = Result;
        GridBuilder g(Frame.add(frame, new QGroupBox(QStringLiteral("Output - Unit %1").arg(unit), this)));
        const bool one = unit == 1;
        bindings().addOutput(g, data, 1, one ? &r.pdof1 : &r.pdof2, shows::DegreesText,
                             one ? QStringLiteral("PDOF (A1):") : QStringLiteral("PDOF (A2):"));
        bindings().addOutput(g, data, 2, one ? &r.impulse1 : &r.impulse2, ImpulseText, QStringLiteral("Impulse:"));
        bindings().addOutput(g, data, 3, one ? &r.deltaV1 : &r.deltaV2, shows::SpeedPrimary,
                             QStringLiteral("Delta V:"));
        bindings().addOutput(g, data, 4, one ? &r.deltaV1 : &r.deltaV2, shows::SpeedSecondary,
                             QStringLiteral("Delta V:"));
        g.text(QStringLiteral("Post-Impact"));
        bindings().addOutput(g, data, 5, one ? &r.speed3 : &r.speed4, shows::SpeedPrimary, QStringLiteral("Speed:"));
        bindings().addOutput(g, data, 6, one ? &r.speed3 : &r.speed4, shows::SpeedSecondary, QStringLiteral("Speed:"));
        g.text(one ? QStringLiteral("Intercept (Pre-Impact)") : QStringLiteral("Separation (Post-Impact)"));
        bindings().addOutput(g, data, 7, one ? &r.closureAngle : &r.separationAngle, shows::DegreesText,
                             QStringLiteral("Angle:"));
        bindings().addOutput(g, data, 8, one ? &r.momentumBefore : &r.momentumAfter, MomentumText,
                             QStringLiteral("Momentum:"));
        bindings().addOutput(g, data, 9, one ? &r.impactEnergy : &r.postImpactEnergy, shows::Plain,
                             QStringLiteral("Energy:"));
        bindings().addOutput(g, data, 10, one ? &r.damageEnergy : &r.maximumDamageEnergy, shows::Plain,
                             QStringLiteral("Energy:"));
        bindings().addOutput(g, data, 11, one ? &r.closingSpeed : &r.separationSpeed, shows::SpeedPrimary,
                             QStringLiteral("Speed:"));
        bindings().addOutput(g, data, 12, one ? &r.closingSpeed : &r.separationSpeed, shows::SpeedSecondary,
                             QStringLiteral("Speed:"));
        g.text(QStringLiteral("Impact"));
        bindings().addOutput(g, data, 13, one ? &r.speed1 : &r.speed2, shows::SpeedPrimary, QStringLiteral("Speed:"));
        bindings().addOutput(g, data, 14, one ? &r.speed1 : &r.speed2, shows::SpeedSecondary, QStringLiteral("Speed:"));
        // Sizes: impulses, delta-Vs, momenta, the kinetic energies and the largest
        // energy for damage. The impact and post-impact speeds keep the sign the
        // signed roots and the momentum rows give them (a unit moving back along the
        // line), and the energy for damage is a difference, shown as it comes.
        if (one)
            bindings().declareMagnitudes(data, {2, 3, 4, 8, 9});
        else
            bindings().declareMagnitudes(data, {2, 3, 4, 8, 9, 10});
        g.output(data, 15, one ? QStringLiteral("eVelocity:") : QStringLiteral("rVelocity:"));
        if (one) {
            bindings().bindOutput(data, 15, &r.restitution, RestitutionText, QStringLiteral("N/A  -  (e)"));
            data(15)->setToolTip(QStringLiteral("Coefficient of restored System Velocity (Restitution)"));
        } else {
            bindings().bindOutput(data, 15, &r.retainedRatio, RatioText, QStringLiteral("N/A  -  (Vs/Vc)"));
            data(15)->setToolTip(QStringLiteral("Coefficient of retained System Velocity"));
        }
        // The caption of each output says what it shows.
        const char* tips[2][15] = {
            {"Direction of Impulse Vector", "Vector (Delta M)", "Vector Change of Velocity (Primary)",
             "Vector Change of Velocity (Secondary)", "Post-Impact (Primary)", "Post-Impact (Secondary)",
             "Intercept (Closure)", "Pre-Impact", "Kinetic at Impact", "Actual for Damage including Rotation",
             "Closure (Primary)", "Closure (Secondary)", "Impact Speed (Primary)", "Impact Speed (Secondary)",
             "Coefficient of restored System Velocity (Restitution)"},
            {"Direction of Impulse Vector", "Vector (Delta M)", "Vector Change of Velocity (Primary)",
             "Vector Change of Velocity (Secondary)", "Post-Impact (Primary)", "Post-Impact (Secondary)", "Separation",
             "Post-Impact", "Kinetic after Impact", "Maximum for Damage including Rotation", "Separation (Primary)",
             "Separation (Secondary)", "Impact Speed (Primary)", "Impact Speed (Secondary)",
             "Coefficient of retained System Velocity"}};
        for (int i = 1; i <= 15; ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            const int at = g.grid()->indexOf(data(i));
            if (at < 0) continue;
            g.grid()->getItemPosition(at, &row, &column, &rows, &columns);
            if (QLayoutItem* item = g.grid()->itemAtPosition(row, 0))
                if (item->widget()) item->widget()->setToolTip(QString::fromLatin1(tips[one ? 0 : 1][i - 1]));
        }
        pair->addWidget(Frame(frame));
    };
    unitPanel(Unit1OutputPanel, Data1, 1);
    unitPanel(Unit2OutputPanel, Data2, 2);
    right->addWidget(outputs);

    Picture1 = new PictureBox(this);
    Picture1->setFixedSize(353, 353);  // 5295 x 5295 twips
    connect(Picture1, &PictureBox::MouseDown, this, [this](int button, int, double x, double y) {
        FreehandDown(*Picture1, button, x, y);  // the left button starts a mark
        if (button == 1)
            return;
        else if (button == 2)
            DrawVelocityDiagram();
        else
            CloseGraphics();
    });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int button, int, double x, double y) { FreehandMove(*Picture1, button, x, y); });
    right->addWidget(Picture1);
    Picture1->hide();

    right->addWidget(addCommandFrame(CommandPanel, {{Graphics, QStringLiteral("Graphics")},
                                                    {SolutionToggle, QStringLiteral("Momentun Solution")},
                                                    {SaveFile, QStringLiteral("Save .COE File")},
                                                    {OpenFile, QStringLiteral("Open .COE File")},
                                                    {FormulaDocument, QStringLiteral("Formulae")}}));
    Command(Graphics)->setToolTip(QStringLiteral("Click to Toggle"));
    for (int f : {InputPanel, BarrierPanel, ResultPanel, CommandPanel, Unit1OutputPanel, Unit2OutputPanel})
        if (Frame(f)) Frame(f)->setObjectName(QStringLiteral("Frame%1").arg(f));
    // The toggle comes with a lone unknown's two solutions and goes with every edit: it
    // keeps its room at its wider caption, so no command below it moves meanwhile.
    {
        QPushButton* toggle = Command(SolutionToggle);
        const QString design = toggle->text();
        int wide = 0;
        for (const QString& caption : {MomentumToggleCaption(), EnergyToggleCaption()}) {
            toggle->setText(caption);
            wide = std::max(wide, toggle->sizeHint().width());
        }
        toggle->setText(design);
        toggle->setMinimumWidth(wide);
        KeepRoomWhenHidden(toggle);
    }
    Command(SolutionToggle)->hide();
    right->addStretch();
}

// ---- Inputs ------------------------------------------------------------------------------

void frmCOE::prepareEdit(int index) {
    if (const Quantity* q = InputOf(Case, index)) beforeEdit_ = *q;
}

double frmCOE::angleInFrame(int i, double typed) {
    const Settings& s = currentSettings();
    double& offset = Case.angleOffset;
    double internal = typed;
    if (i == AngleA1) {
        // The first approach angle sets the frame: it is stored as 180, the others
        // turned by the same offset.
        offset = AngleFromConvention(typed, s).offset;
        internal = HeadingToInternal(typed, offset, s);
    } else if (i == AngleA2) {
        internal = HeadingToInternal(typed, offset, s);
    } else {
        internal = AngleSumConvention(typed, offset, s);
    }
    return std::isfinite(internal) ? internal : typed;
}

void frmCOE::inputChanged(int index, const QString& text) {
    if (placingEditor()) return;
    if (index > SpeedV4 && text.trimmed() == QLatin1String("00")) {
        // "00" asks for the equivalent-barrier panel; it is no speed, so the input
        // keeps its value.
        if (Quantity* q = InputOf(Case, index)) *q = beforeEdit_;
        if (index <= BarrierSpeed2) {
            OpenBarrierPanel(index);
        } else {
            bindings().setBound(index, beforeEdit_);
        }
        return;
    }
    typing_ = index <= BarrierSpeed2;
    SolutionShown = 0;
    Command(SolutionToggle)->setText(MomentumToggleCaption());
    Command(SolutionToggle)->hide();
}

void frmCOE::showAngleInFrame(int i) {
    const Quantity& q = Case.angles[std::size_t(i)];
    if (!q.given()) return;
    const QString text = (i <= AngleA2 ? ApproachText : DepartureText)(q.or0(), currentSettings());
    if (Label(i)->caption() != text) bindings().setBound(i, q);
}

bool frmCOE::inputLeft(int left, int) {
    // A complete angle shows in the frame the window computes in, as the angles not
    // being typed do: the first approach angle as the reference direction. Text that
    // is no number stays as typed, with its reason.
    if (left >= AngleA1 && left <= AngleA4 && !bindings().holdsTextWithoutAValue(left)) showAngleInFrame(left);
    return true;
}

void frmCOE::Check_Click(int index) {
    if (checkBusy_ > 0 || !computeFlags().ComputeReady) return;
    ++checkBusy_;
    const int other = index == 1 ? 2 : 1;
    if (Check(index)->isChecked() && Check(other)) Check(other)->setChecked(false);
    --checkBusy_;
    Case.headOn = Check(HeadOnCheck)->isChecked();
    Case.rearEnd = Check(RearEndCheck)->isChecked();
    recompute();
}

// ---- Solving ----------------------------------------------------------------------------

SolveStatus frmCOE::solve() {
    const Settings& s = currentSettings();
    Case.headOn = Check(HeadOnCheck)->isChecked();
    Case.rearEnd = Check(RearEndCheck)->isChecked();
    // While an input holds text that is no number the case is not the one typed: no
    // solution shows anywhere, and the input says why. So while a number's exponent is
    // still to be typed ("12e", no value yet): the solution's title, message and pairs
    // are the window's own, which the form's refusal of results does not empty.
    if (bindings().holdsTextWithoutAValue()) {
        Result = CollinearResult{};
        Command(SolutionToggle)->hide();
        Frame(ResultPanel)->setTitle(QString());
        Label1->setText(QString());
        Label1->setToolTip(QString());
        showPairs();
        return SolveStatus::NotEnoughInputs;
    }
    Result = SolveCollinear(Case, SolutionShown >= 2 ? ShownSolution::Momentum : ShownSolution::Energy, s);
    // A value too large to show plainly (1e308 typed) is no case: no solution, and the
    // reason stands at that value, whichever input was typed last, before any other
    // reason the run gives there.
    const bool beyond = bindings().noteValuesBeyondAnyCase(AngleA1, BarrierSpeed2, IsUnknown);
    bindings().noteFields(Result.notes);
    if (beyond) {
        const QString message = Result.status == SolveStatus::Solved ? QString() : Result.message;
        Result = CollinearResult{};
        Result.message = message;
        Result.status = SolveStatus::NoSolution;
    } else if (Result.notFormed) {
        // A run that overflowed on its own names the input being edited.
        bindings().noteInput(editLabelIndex(), Bindings::NoPossibleResult());
    }
    // The solve works in the internal frame: a preset's angles become the stored ones,
    // and the angles are shown and typed in that frame from now on.
    Case.angleOffset = 0;
    if (Case.headOn || Case.rearEnd) {
        const std::array<double, 5> a = WorkingAngles(Case);
        for (int i = AngleA1; i <= AngleA4; ++i) Case.angles[std::size_t(i)] = a[std::size_t(i)];
    }
    // The angles are shown in that frame, but never under the user's keys: the angle
    // being typed keeps what was typed until its value is complete (inputLeft).
    const bool typing = typing_;
    typing_ = false;
    for (int i = AngleA1; i <= AngleA4; ++i)
        if (!typing || i != editLabelIndex()) showAngleInFrame(i);
    const bool independent = Result.kind == SolutionKind::Independent;
    if (independent && SolutionShown == 0) SolutionShown = 1;
    Command(SolutionToggle)->setVisible(independent && !barrierPanelShown());
    Frame(ResultPanel)->setTitle(Result.message);
    Label1->setText(Result.solutionLine);
    Label1->setToolTip(independent ? QStringLiteral("Click (Blue) Bar to Toggle Energy/Momentum Solution") : QString());
    showPairs();
    return Result.status;
}

void frmCOE::showPairs() {
    const Settings& s = currentSettings();
    const QString blue = QStringLiteral("color: rgb(0, 0, 255);");
    for (int i = SpeedV1; i <= BarrierSpeed2; ++i) {
        const int b = 2 * i - 13;
        const Quantity& q = Result.pair[std::size_t(i)];
        const bool x = Result.x[std::size_t(i)];
        for (int k : {b, b + 1}) {
            QLabel* l = LabelB(k);
            l->setText(q.given() ? (k == b ? shows::SpeedPrimary : shows::SpeedSecondary)(q.or0(), s) : QString());
            const QString style = x ? blue : QString();
            SetStyleIfChanged(l, style);
        }
    }
}

void frmCOE::beforeSolve() {
    CloseGraphics();
    const Settings& s = currentSettings();
    Frame(InputPanel)
        ->setTitle(QStringLiteral("Energy  -  (") +
                   (s.on(opt::RightHand) ? QStringLiteral("RHCS/") : QStringLiteral("LHCS/")) +
                   (s.on(opt::Heading) ? QStringLiteral("H") : QStringLiteral("R")) + QStringLiteral(")"));
}

// ---- Equivalent-barrier panel -------------------------------------------------------------

bool frmCOE::barrierPanelShown() const { return !Frame(BarrierPanel)->isHidden(); }

void frmCOE::OpenBarrierPanel(int target) {
    EbTargetIndex = target;
    Frame(ResultPanel)->hide();
    Frame(BarrierPanel)->show();
    Frame(InputPanel)->setEnabled(false);
    Command(SolutionToggle)->hide();
    Label_Click(TestSpeed);
}

void frmCOE::CloseBarrierPanel(bool accept) {
    const int target = EbTargetIndex;
    Frame(InputPanel)->setEnabled(true);
    Frame(BarrierPanel)->hide();
    Frame(ResultPanel)->show();
    if (target < BarrierSpeed1 || target > BarrierSpeed2) return;
    if (!accept) {
        // The target keeps the value it had before "00".
        bindings().setBound(target, *InputOf(Case, target));
        Label_Click(target);
        return;
    }
    const Settings& s = currentSettings();
    const Quantity eb = EquivalentBarrierSpeed(Case);
    // Entered as if typed: what the input shows is what it keeps.
    enterInput(target, eb.given() ? TrimmedNumberText(FmtSpeedPrimary(eb.or0(), s).display, s) : QString());
}

// ---- Diagram -------------------------------------------------------------------------------

void frmCOE::CloseGraphics() {
    Picture1->hide();
    Frame(Unit1OutputPanel)->show();
    Frame(Unit2OutputPanel)->show();
}

void frmCOE::ToggleGraphics() {
    if (Picture1->isVisible()) {
        CloseGraphics();
        return;
    }
    Frame(Unit1OutputPanel)->hide();
    Frame(Unit2OutputPanel)->hide();
    Picture1->show();
    settleLayout();
    DrawVelocityDiagram();
}

void frmCOE::DrawVelocityDiagram() {
    GraphColours palette{};
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, palette);
    graphicsPalette().GraphPalette = palette;
    Picture1->Cls();
    const VelocityDiagramShape d = VelocityDiagram(Result, Picture1->ScaleWidth(), Picture1->ScaleHeight());
    Picture1->Circle(d.centreX, d.centreY, d.markRadius, graphicsPalette().QbColorTable[12]);
    for (const DiagramSegment& s : d.segments)
        Picture1->Line(s.x1, s.y1, s.x2, s.y2, s.unit == 1 ? palette[10] : palette[9]);
}

bool frmCOE::Form_KeyPress(int ascii) {
    // While the diagram shows: Esc and Ctrl+Q close it, the space bar draws it afresh.
    if (Picture1->isVisible() && !QApplication::activePopupWidget() && (ascii == 27 || ascii == 17 || ascii == 32)) {
        if (ascii == 32)
            DrawVelocityDiagram();
        else
            CloseGraphics();
        return true;
    }
    return CalculatorWindow::Form_KeyPress(ascii);
}

// ---- Commands, walk, case file ---------------------------------------------------------------

void frmCOE::command(int index) {
    switch (index) {
        case SolutionToggle:
            SolutionShown = SolutionShown == 1 ? 2 : 1;
            Command(SolutionToggle)->setText(SolutionShown == 2 ? EnergyToggleCaption() : MomentumToggleCaption());
            recompute();
            break;
        case Accept:
        case Cancel:
            CloseBarrierPanel(index == Accept);
            break;
        case Graphics:
            ToggleGraphics();
            break;
        default:
            break;
    }
}

KeyWalk frmCOE::keyWalk() const {
    if (barrierPanelShown()) return {TestSpeed, CaseCrush, {}};
    return CalculatorWindow::keyWalk();
}

void frmCOE::resetCase() {
    // A case read keeps the presets only as its file sets them.
    Case = CollinearCase{};
}

void frmCOE::readCase(CaseReader& reader) { ReadCoeFile(reader, Case); }
void frmCOE::writeCase(CaseWriter& writer) { WriteCoeFile(writer, Case); }

void frmCOE::caseLoaded() {
    ++checkBusy_;
    Check(HeadOnCheck)->setChecked(Case.headOn);
    Check(RearEndCheck)->setChecked(Case.rearEnd && !Case.headOn);
    --checkBusy_;
    SolutionShown = 0;
    CalculatorWindow::caseLoaded();
}

std::vector<FormView> frmCOE::layoutViews() {
    const auto typed = [this] {
        refresh();
        Check(RearEndCheck)->setChecked(true);
        const std::pair<int, const char*> inputs[] = {{Weight1, "3000"},    {Weight2, "3000"},   {SpeedV1, "X"},
                                                      {SpeedV2, "0"},       {SpeedV3, "20"},     {SpeedV4, "20"},
                                                      {BarrierSpeed1, "0"}, {BarrierSpeed2, "0"}};
        for (const auto& [i, text] : inputs) enterInput(i, QString::fromLatin1(text));
        Label_Click(AngleA1);
    };
    return {{QStringLiteral("inputs, empty"), [this] { refresh(); }},
            {QStringLiteral("rear-end solution"), typed},
            {QStringLiteral("velocity diagram"), [this] { Command_Click(Graphics); }},
            {QStringLiteral("equivalent barrier"), [this] {
                 if (Picture1->isVisible()) Command_Click(Graphics);
                 enterInput(BarrierSpeed1, QStringLiteral("00"));
             }}};
}

ModuleInfo frmCOE::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("COE");
    m.extensions = {QStringLiteral("coe")};
    m.title = QStringLiteral("Conservation of Energy");
    m.formName = QStringLiteral("frmCOE");
    m.menu = {QStringLiteral("mnuMOEnergyCon"), QStringLiteral("Energy (Conservation)"), QStringLiteral("mnuMOEnergy"),
              QStringLiteral("CoE (%1) - Conservation of Energy")};
    m.openFilters = {QStringLiteral("Conservation of Energy (*.coe) files")};
    m.dialogTitle = QStringLiteral("Conservation of Energy File");
    m.dialogFilter = QStringLiteral("Conservation of Energy (*.coe) files|*.coe");
    m.helpPdf = QStringLiteral("mocoe.pdf");
    m.helpAnchor = QStringLiteral("#Module20");
    return m;
}

}  // namespace molvane::coe

#include "moc_coe_window.cpp"
