/*
 * Builds the pole impact window, takes the typed case and shows what the model's four methods make
 * of it. build() ties input rows to fields of Case and output rows to fields of Result by address,
 * so both objects are overwritten in place. Before a solve, beforeSolve() reads the post-impact
 * mode and sets the switches from Case; solve() then computes Result, passes on its notes and has
 * showPanels() fit captions, units and visible rows to it. The switch handlers store their choice
 * in Case and ask for a recompute, while syncing_ keeps them quiet when the window itself sets the
 * switches. The impact speeds in Result also feed the range file.
 */
#include "energy/pole/pole_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "energy/pole/pole_file.h"
#include "forms/kept_room.h"
#include "statistics/range/range_file.h"

namespace molvane::pol {

namespace {

// Takes a value and the settings and gives a text, the same shape as the formats in shows, so an
// output row can be given it in their place.
QString ForceText(double v, const Settings& s) { return FmtForce(v, s).text; }
// The coefficient: its number cut to the decimals, without unit (" .9549").
QString CoefficientText(double v, const Settings& s) {
    // FormatDecimals changes its argument, so the cut is made on a local variable and the text is
    // taken from that.
    double cut = v;
    FormatDecimals(cut, s);
    return NumberText(cut);
}
// Inputs used as typed (the drag factor, angles, the crush factor) show every digit.
QString AsTyped(double v, const Settings&) { return FullNumberText(v).trimmed(); }

// The captions of a panel's pole-damage and post-impact rows, which follow whether the
// pole broke and whether an alternate post-impact energy is used.
QString PoleDamageCaption(Method m, bool fractured) {
    // With an unbroken pole the four methods share one caption; the method matters just for a
    // broken pole.
    if (!fractured) return QStringLiteral("Alternate Pole Damage");
    return m == CrushCrash3 ? QStringLiteral("Break Fracture Energy (Mak)") : QStringLiteral("Break Fracture Energy");
}
// The Crush/Crash3 panel spells the word Energy out, the other three leave it off, so the method
// is needed as well as the mode.
QString PostImpactCaption(Method m, bool alternate) {
    if (m == CrushCrash3)
        return alternate ? QStringLiteral("Alternate Post-Impact Energy")
                         : QStringLiteral("Post-Impact Translation Energy");
    return alternate ? QStringLiteral("Alternate Post-Impact") : QStringLiteral("Post-Impact Translation");
}
// The wider of two texts in `l`'s font.
QString Wider(const QLabel* l, const QString& a, const QString& b) {
    // Gives back the text and not its width, because KeepColumnRoomFor takes a text to measure. On
    // equal widths the first one wins.
    return l->fontMetrics().horizontalAdvance(a) >= l->fontMetrics().horizontalAdvance(b) ? a : b;
}

// These two replace the tooltip that build() gives the translation row; showPanels() picks between
// them by the post-impact mode.
const QString TranslationTip = QStringLiteral("Post-Impact Translation Energy");
const QString AlternateTip = QStringLiteral("Alternate Post-Impact Energy");

}  // namespace

frmPOL::frmPOL(QWidget* parent) : CalculatorWindow(moduleInfo(), parent) {
    setCaption(QStringLiteral("POL - Pole / Narrow Object Impact"));
    // Enter and Down walk inputs 1 to 25 and round; the widths are reached by a click.
    setWalk({WeightTest, C1 + CrushPoints - 1, 0, {Width1, Width1 + 1, Width1 + 2, Width1 + 3, Width1 + 4}});
    // The open, save and help buttons are named to the base class here. The range button is not
    // among them and is answered in command().
    setCommands({OpenFile, SaveFile, -1, HelpDocument, QStringLiteral("Plan_B_Paper.pdf")});
    build();
}

// Within a panel the order of the calls is the order of the rows on screen. Tooltips and names
// that differ from what input() sets must come after the input() call for that row, as they
// overwrite its values.
void frmPOL::build() {
    const auto [root, left, right] = TwoColumns(this);

    // An input row: caption, value, unit label (a fixed text, or the unit's label).
    const auto input = [&](GridBuilder& g, InputField f, const char* caption, const char* tip,
                           const QString& fixedUnit = {}) {
        // A row gets a live unit label when it has a unit, no fixed text and an index below C1.
        // The crush and width rows, 20 to 30, are in inches but go the other way and show no unit,
        // while the angles bring their own fixed text.
        const bool unitLabel = fixedUnit.isEmpty() && f.unit != InputUnit::None && f.index < C1;
        InputRow row;
        if (unitLabel) {
            row = bindings().addInput(g, f, QString::fromUtf8(caption), QString::fromUtf8(tip));
        } else {
            // This path makes the row by hand, so the field has to be bound and named in two
            // further calls; without them the row would stand on screen with no tie to Case.
            row = g.input(Label, f.index, QString::fromUtf8(caption), fixedUnit, QString::fromUtf8(tip));
            bindings().addInputFields({f});
            bindings().nameInput(f.index, QString::fromUtf8(caption));
        }
        LabelA.add(f.index, row.caption);
        // A row may come without a unit label, and Lab then has no entry for that index.
        if (row.unit) Lab.add(f.index, row.unit);
        // Indexed by the input's own number, which starts at 1, so slot 0 of rows_ stays empty.
        // showPanels() uses these entries to hide and show whole rows.
        rows_[std::size_t(f.index)] = row;
    };
    const QString deg = QStringLiteral("deg ");

    GridBuilder veh(Frame.add(VehiclePanel, new QGroupBox(QStringLiteral("Vehicle"), this)));
    input(veh, {WeightTest, InputUnit::Weight, &Case.weight}, "Weight (Test)", "Test Weight of Vehicle");
    input(veh, {WeightCurb, InputUnit::Weight, &Case.curbWeight}, "Weight (Curb)", "Curb Weight of Vehicle");
    input(veh, {VehicleLength, InputUnit::Inches, &Case.length}, "Length", "Length of Vehicle");
    input(veh, {FrontWidth, InputUnit::Inches, &Case.frontWidth}, "Width (FE)", "Width of Vehicle (Front End)");
    input(veh, {DragFactor, InputUnit::None, &Case.dragFactor, InputField::Kind::Input, AsTyped}, "f (Post-Impact)",
          "Post-Impact Drag Factor - Enter Zero to Enter Energy Value in Block Below");
    // The drag-factor pick-up is captioned as in every window that has one.
    Option4 = new QRadioButton(QStringLiteral("f"), Frame(VehiclePanel));
    Option4->setToolTip(QStringLiteral("Click to Compute"));
    // Qt will not let a click switch off a checked radio button that is exclusive, even one that
    // stands alone in its parent. Without exclusivity it can be clicked on and off.
    Option4->setAutoExclusive(false);
    // The builder's row() already stands past the row just added, hence the step back to put the
    // button beside the drag factor.
    veh.grid()->addWidget(Option4, veh.row() - 1, 3);
    setDragFactorOption(Option4, DragFactor);
    {
        InputField f{Translation, InputUnit::Length, &Case.translation};
        // Asked at the time of use, so the unit follows the drag factor. The plain Length given
        // above still counts: it is what makes input() give this row a unit label that can change.
        f.unitOf = [this] { return AlternatePostImpact(Case) ? InputUnit::Energy : InputUnit::Length; };
        input(veh, f, "Translation (PI)", "Distance:  Post-Impact");
    }
    left->addWidget(Frame(VehiclePanel));

    GridBuilder pole(Frame.add(PolePanel, new QGroupBox(QStringLiteral("Pole -           "), this)));
    Check1 = new QCheckBox(QStringLiteral("Fractured"), Frame(PolePanel));
    Check1->setToolTip(QStringLiteral("Uncheck if Pole Not Fractured"));
    Check1->setChecked(true);
    pole.span(Check1);
    // Connected after the first setChecked, so that ticking the box during build() does not run
    // the handler on a window that is half built. The starting tick agrees with the default of
    // Case.fractured.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    input(pole, {Circumference, InputUnit::Inches, &Case.circumference}, "Circumference", "Circumference of Pole");
    input(pole, {AlternateEnergy, InputUnit::Energy, &Case.alternateEnergy}, "Alternate Energy", "Alternate Energy");
    LabelA(AlternateEnergy)->setToolTip(QStringLiteral("Alternate Energy from Pole Damage/break"));
    input(pole, {PoleTranslation, InputUnit::Length, &Case.poleTranslation}, "Translation (PI)",
          "Distance:  Movement of Pole");
    // Two rows carry the caption "Translation (PI)", the vehicle's and the pole's. The longer name
    // tells them apart wherever an input is named to the user.
    bindings().nameInput(PoleTranslation, QStringLiteral("Translation (PI) of the pole"));
    input(pole, {Inclination, InputUnit::None, &Case.inclination, InputField::Kind::Input, AsTyped},
          "Inclination Angle", "Post-Impact Inclination Angle of Pole", deg);
    left->addWidget(Frame(PolePanel));

    GridBuilder dmg(Frame.add(DamagePanel, new QGroupBox(QStringLiteral("Vehicle Damage - Crush/Crash3"), this)));
    input(dmg, {DeformationMax, InputUnit::Inches, &Case.maxDeformation}, "Deformation (Max)",
          "Maximum Deformation  (Vomhof Computation Unreliable if under 18 in or 45.72 cm)");
    LabelA(DeformationMax)
        ->setToolTip(QStringLiteral("Maximum Deformation  (Vomhof Computation Unreliable if under 18 in or 457.2 mm)"));
    input(dmg, {NoDamageSpeed, InputUnit::Speed, &Case.noDamageSpeed}, "Spd (No Damage)",
          "Speed without Permanent Damage");
    input(dmg, {CgToFront, InputUnit::Inches, &Case.cgToFront}, "CG to Front", "CG to Front of Vehicle (Undamaged)");
    input(dmg, {Pdof, InputUnit::None, &Case.pdof, InputField::Kind::Input, AsTyped}, "PDOF",
          "Crush/Crash3 Only - 0 to +/-  180 Degrees:  Front = 0  Rear = 180  Left = - 90  Right = 90", deg);
    input(dmg, {DamageWidth, InputUnit::Inches, &Case.damageWidth}, "Damage Width", "Damage Width");
    input(dmg, {DamageOffset, InputUnit::Inches, &Case.damageOffset}, "Damage Offset",
          "CG is Reference Point:  If Center of Damage is Forward or Right use a Positive Value | If Rearward or "
          "Left use a Negative Value");
    input(dmg, {CrushFactor, InputUnit::None, &Case.crushFactor, InputField::Kind::Input, AsTyped},
          "Crush Factor (Vomhof)", "Crush Factor (Vomhof)");
    input(dmg, {StiffnessA, InputUnit::StiffnessPerLength, &Case.stiffnessA}, "A", "A Stiffness Coedfficient");
    LabelA(StiffnessA)->setToolTip(QStringLiteral("A Stiffness Coefficient"));
    input(dmg, {StiffnessB, InputUnit::StiffnessPerArea, &Case.stiffnessB}, "B", "B Stiffness Coedfficient");
    LabelA(StiffnessB)->setToolTip(QStringLiteral("B Stiffness Coefficient"));
    Check2 = new QCheckBox(QStringLiteral("Equidistant 'C''"), Frame(DamagePanel));
    Check2->setToolTip(QStringLiteral("Un-Check for Non-Equidistant 'C' Measurements"));
    Check2->setChecked(true);
    dmg.span(Check2);
    // As with the other box, connected after its first tick so the handler does not run while the
    // panel is being built.
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    // Inputs are numbered from 1, which leaves index 0 of LabelA free for this caption.
    LabelA.add(0, dmg.text(QStringLiteral("Surface:")))->setToolTip(QStringLiteral("Crush/Crash3 Only"));
    // The button indices are the values of the Surface enum, so Option1_Click can store an index
    // in Case.surface as it is.
    dmg.options(Option1, {{Front, QStringLiteral("Front")},
                          {Rear, QStringLiteral("Rear")},
                          {Right, QStringLiteral("Right")},
                          {Left, QStringLiteral("Left")}});
    // Listed in the order of the Surface enum, Front first. The loop below reads entry j - 1, so a
    // change in the enum's order has to be made here too.
    const char* surfaceTips[] = {"Front Damage", "Rear Damage", "Right Side Damage", "Left Sife Damage"};
    for (int j = Front; j <= Left; ++j) Option1(j)->setToolTip(QString::fromLatin1(surfaceTips[j - 1]));
    Option1.onClick([this](int j) { Option1_Click(j); });
    // Input numbers and array slots run side by side: j = 0 is C1 on input 20 and j = 5 is C6 on
    // input 25.
    for (int j = 0; j < CrushPoints; ++j) {
        const QByteArray caption = "C" + QByteArray::number(j + 1);
        // The caption's bytes live for one turn of the loop. That is long enough, since input()
        // turns them into a QString, which holds its own copy.
        input(dmg, {C1 + j, InputUnit::Inches, &Case.crush[std::size_t(j)]}, caption.constData(), "\"C\" Measurement");
    }
    // Left empty here; showPanels() writes the text once the number of measurements is known, and
    // hides the label for equal spacing.
    WidthsCaption = dmg.text(QString());
    WidthsCaption->setToolTip(QStringLiteral("Width of Elements 1-5)"));
    for (int j = 0; j < WidthCount; ++j) {
        // The numbers start at 2 because L1 is 0 at the first measurement. So j = 0 gives L(2),
        // the width of element 1 between C1 and C2, on input 26.
        const QByteArray caption = "L(" + QByteArray::number(j + 2) + ")";
        const QByteArray tip = "\"L\" Measurement (Width of Element " + QByteArray::number(j + 1) + ")";
        input(dmg, {Width1 + j, InputUnit::Inches, &Case.widths[std::size_t(j)]}, caption.constData(), tip.constData());
    }
    left->addWidget(Frame(DamagePanel));
    left->addStretch();

    auto* panels = new QGridLayout;
    right->addLayout(panels);
    const struct {
        int frame;
        Method method;
        // In a group box title a single ampersand marks a shortcut key, so a title that should
        // show one has it doubled.
        const char* title;
    } panelList[] = {{CrushCrash3Panel, CrushCrash3, "Output - Crush/Crash3 (360)"},
                     {VomhofPanel, Vomhof, "Output - Vomhof"},
                     {NystromKostPanel, NystromKost, "Output - Nystrom && Kost"},
                     {WoodPanel, Wood, "Output - Wood"}};
    int at = 0;
    for (const auto& p : panelList) {
        auto* column = new QVBoxLayout;
        // Fills a grid of two columns row by row: panel 0 goes to row 0, column 0, and panel 2, at
        // 2 / 2 and 2 % 2, to row 1, column 0.
        panels->addLayout(column, at / 2, at % 2);
        buildOutputPanel(column, p.frame, p.method, QString::fromLatin1(p.title));
        ++at;
    }
    right->addWidget(addCommandFrame(CommandPanel, {{RangeMonteCarlo, QStringLiteral("Range - Monte Carlo")},
                                                    {HelpDocument, QStringLiteral("Help File ")},
                                                    {SaveFile, QStringLiteral("Save .POL File")},
                                                    {OpenFile, QStringLiteral("Open .POL File")}}));
    Command(RangeMonteCarlo)
        ->setToolTip(QStringLiteral("Opens Range-Monte Carlo module using Vehicle Impact Speeds as Diaplayed"));
    right->addStretch();
}

// Gives a panel ten indices, for Nystrom & Kost 20 to 29. The rows of Data use all ten, k to k +
// 9, so one more row would run into the base of the next method.
int frmPOL::PanelBase(Method m) {
    // The panels stand in the order of the methods.
    return 10 * int(m);
}

void frmPOL::buildOutputPanel(QVBoxLayout* column, int frame, Method m, const QString& title) {
    const int k = PanelBase(m);
    // The rows below are given addresses inside Result while it is still blank, and the values
    // arrive with a later solve. This works because solve() assigns to the same Result object,
    // whose arrays do not move.
    MethodResult& r = Result.methods[std::size_t(m)];
    GridBuilder g(Frame.add(frame, new QGroupBox(title, this)));
    const auto row = [&](ControlArray<QLabel>& outputs, int index, const Quantity* result, ShowFormat format,
                         const QString& caption) {
        bindings().addOutput(g, outputs, index, result, format, caption);
        // Finds the caption the builder has just placed in column 0. Data and DataV both use k + 8
        // and k + 9, so captions of DataV are filed 100 higher: for Wood, index 38 is the
        // post-impact energy and 138 the impact speed.
        if (QLayoutItem* item = g.grid()->itemAtPosition(g.row() - 1, 0))
            if (auto* l = qobject_cast<QLabel*>(item->widget())) Label2.add(&outputs == &Data ? index : index + 100, l);
    };
    row(Data, k + 1, &r.barrierSpeed, shows::SpeedPrimary, QStringLiteral("Equivalent Barrier Speed"));
    // The same quantity as the row above in the second speed unit, so it has no caption of its
    // own. The impact speed is shown in the same two rows in DataV.
    row(Data, k, &r.barrierSpeed, shows::SpeedSecondary, QString());
    row(Data, k + 2, &r.averageForce, ForceText, QStringLiteral("Average Collision Force"));
    row(Data, k + 3, &r.coefficient, CoefficientText,
        m == CrushCrash3 ? QStringLiteral("Effective Collision Coefficient") : QStringLiteral("Collision Coefficient"));
    row(Data, k + 4, &r.effectiveForce, ForceText, QStringLiteral("Effective Collision Force"));
    row(Data, k + 5, &r.collisionEnergy, shows::Energy, QStringLiteral("Collision Energy"));
    // A starting text. showPanels() rewrites this caption and the post-impact one after a solve,
    // from the same two functions that are measured for column room below.
    row(Data, k + 6, &r.poleDamageEnergy, shows::Energy, QStringLiteral("Break Fracture Energy"));
    row(Data, k + 7, &r.poleTranslationEnergy, shows::Energy, QStringLiteral("Pole-Translation Energy"));
    row(Data, k + 8, &r.postImpactEnergy, shows::Energy, QStringLiteral("Post-Impact Translation"));
    row(Data, k + 9, &r.totalEnergy, shows::Energy, QStringLiteral("Total  Energy"));
    row(DataV, k + 8, &r.impactSpeed, shows::SpeedPrimary, QStringLiteral("Vehicle Impact Speed"));
    row(DataV, k + 9, &r.impactSpeed, shows::SpeedSecondary, QString());
    // The speeds, forces and energies are sizes; the collision coefficient is a ratio.
    bindings().declareMagnitudes(Data, {k, k + 1, k + 2, k + 4, k + 5, k + 6, k + 7, k + 8, k + 9});
    bindings().declareMagnitudes(DataV, {k + 8, k + 9});
    // A case's energies run to seven digits, and two captions follow the pole and the
    // post-impact data: each column keeps that room from the start, so no panel widens
    // and none beside it moves as results come.
    KeepColumnRoomFor(Data(k + 9), shows::Energy(8888888.8888, currentSettings()));
    // Both labels are found through Label2, so this has to follow the rows that filed them there.
    QLabel *damage = Label2(k + 6), *postImpact = Label2(k + 8);
    KeepColumnRoomFor(damage, Wider(damage, PoleDamageCaption(m, true), PoleDamageCaption(m, false)));
    KeepColumnRoomFor(postImpact, Wider(postImpact, PostImpactCaption(m, true), PostImpactCaption(m, false)));
    column->addWidget(Frame(frame));
}

// ---- Switches ------------------------------------------------------------------------

void frmPOL::Check1_Click() {
    // setChecked sends toggled at once, so showSwitches() would land here in the middle of
    // preparing a solve and start another one.
    if (syncing_) return;
    Case.fractured = Check1->isChecked();
    // Until the window is ready to compute, the choice is kept in Case and waits for the next
    // solve.
    if (!computeFlags().ComputeReady) return;
    recompute();
    // Editing starts on the circumference when the pole broke, on the alternate energy
    // when it did not.
    Label_Click(Case.fractured ? Circumference : AlternateEnergy);
}

void frmPOL::Check2_Click() {
    if (syncing_) return;
    Case.equidistant = Check2->isChecked();
    Check2->setToolTip(Case.equidistant ? QStringLiteral("Un-Check for Non-Equidistant 'C' Measurements")
                                        : QStringLiteral("Check for Equidistant 'C' Measurements"));
    if (computeFlags().ComputeReady) recompute();
}

void frmPOL::Option1_Click(int index) {
    if (syncing_) return;
    // Stored when the index is a real surface, 1 to 4, and its button is now checked; otherwise
    // the earlier surface stays.
    if (index >= Front && index <= Left && Option1(index)->isChecked()) Case.surface = index;
    if (computeFlags().ComputeReady) recompute();
}

void frmPOL::showSwitches() {
    // A counter and not a flag, so a nested call would not lift the guard of the outer one when it
    // ends.
    ++syncing_;
    Check1->setChecked(Case.fractured);
    Check2->setChecked(Case.equidistant);
    // Set here as well because the guard makes Check2_Click() return before it reaches its own
    // tooltip.
    Check2->setToolTip(Case.equidistant ? QStringLiteral("Un-Check for Non-Equidistant 'C' Measurements")
                                        : QStringLiteral("Check for Equidistant 'C' Measurements"));
    // NoSurface has no button, so a case without a surface leaves the four buttons as they stand.
    if (QRadioButton* o = Option1(Case.surface)) o->setChecked(true);
    --syncing_;
}

// ---- Computing -----------------------------------------------------------------------

void frmPOL::readPostImpactMode() {
    // The one character "0" asks for the energy: the drag factor's row writes 0 so, and a
    // 0 typed another way ("0.0", " 0") is an ordinary factor until a re-display shows it.
    Case.dragFactorTypedZero = bindings().textOnShow(DragFactor) == Bindings::OnShow::OwnText;
}

void frmPOL::inputChanged(int index, const QString&) {
    if (index != DragFactor) return;
    // Has to come before AlternatePostImpact(), which answers from the state of Case. Reading the
    // mode later would compare against the previous text of the drag factor.
    readPostImpactMode();
    // The translation input changes its meaning with the drag factor: what it shows
    // stays and is taken in the unit it now stands for.
    const bool alternate = AlternatePostImpact(Case);
    // Most edits of the drag factor leave the mode alone and end here. Typing 0.7 does not: the
    // lone 0 turns the translation into an energy and the next character turns it back, both times
    // through the shown number, so a 20 in the field is still 20 afterwards.
    if (alternate == alternateShown_) return;
    if (Case.translation.given()) {
        const Settings& s = currentSettings();
        // The stored value goes to the number shown in the old unit, and that number is stored as
        // if typed in the new one. With feet and foot-pounds shown, 20 ft becomes 20 ft*lbf. Were
        // metres and joules shown, 20 ft would show as 6.096 and be kept as 6.096 J, about 4.5
        // ft*lbf.
        const InputUnit before = alternateShown_ ? InputUnit::Energy : InputUnit::Length;
        const InputUnit now = alternate ? InputUnit::Energy : InputUnit::Length;
        const double kept = KeptInUnit(now, ShownInUnit(before, Case.translation.or0(), s), s);
        // If the conversion gives no finite number, the stored translation is left as it was.
        if (std::isfinite(kept)) Case.translation = kept;
    }
    // Updated for a blank translation too, so that a value typed afterwards is not converted for a
    // change that came before it.
    alternateShown_ = alternate;
}

// Runs after Result is filled, since the captions, the unit and the number of width rows are taken
// from it. Whether the pole broke and the spacing is equal comes from Case.
void frmPOL::showPanels() {
    const Settings& s = currentSettings();
    const auto showRow = [this](int i, bool on) {
        const InputRow& r = rows_[std::size_t(i)];
        for (QWidget* w :
             {static_cast<QWidget*>(r.caption), static_cast<QWidget*>(r.value), static_cast<QWidget*>(r.unit)})
            if (w) w->setVisible(on);
    };
    // The two rows exclude each other: a broken pole needs its circumference, an unbroken one an
    // energy typed by the user.
    showRow(Circumference, Case.fractured);
    showRow(AlternateEnergy, !Case.fractured);
    for (Method m : {CrushCrash3, Vomhof, NystromKost, Wood}) {
        const int k = PanelBase(m);
        Label2(k + 6)->setText(PoleDamageCaption(m, Case.fractured));
        Label2(k + 8)->setText(PostImpactCaption(m, Result.alternatePostImpact));
    }
    const bool alt = Result.alternatePostImpact;
    // Keeps inputChanged() in step with what is on screen; it compares against this value to
    // decide whether the translation has to be converted.
    alternateShown_ = alt;
    LabelA(Translation)->setText(alt ? QStringLiteral("Alternate Energy") : QStringLiteral("Translation (PI)"));
    LabelA(Translation)->setToolTip(alt ? AlternateTip : TranslationTip);
    Label(Translation)->setToolTip(alt ? AlternateTip : TranslationTip);
    // Restyled only when the mode changes: a new style on every keystroke would cost
    // each one a style pass.
    if (styledAlternate_ != int(alt)) {
        Label(Translation)->setStyleSheet(alt ? QStringLiteral("background-color: rgb(255, 0, 255);") : QString());
        styledAlternate_ = int(alt);
    }
    Lab(Translation)->setText(alt ? LblEnergy(s) : LblLengthFt(s));

    // The widths between measurements, only for measurements not spaced equally.
    const int n = Result.pointCount;
    QLabel* widths = WidthsCaption;
    widths->setVisible(!Case.equidistant);
    if (!Case.equidistant) {
        widths->setText(QStringLiteral("L(2-%1)").arg(n));
        widths->setToolTip(QStringLiteral("Width of Elements 1-%1 (L1 = 0)").arg(n));
    }
    // For n measurements n - 1 widths are shown. With n = 4 the limit is 28, so inputs 26 to 28,
    // L(2) to L(4), appear; with n = 6 it is 30 and all five do; with n = 0 or 1 none do.
    for (int j = 0; j < WidthCount; ++j) showRow(Width1 + j, !Case.equidistant && Width1 + j <= 24 + n);
}

SolveStatus frmPOL::solve() {
    // Assigned to the existing object, never swapped for another, because the output rows hold
    // addresses inside it.
    Result = ComputePoleImpact(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // Called whatever the status, so captions and visible rows also follow a case that was solved
    // with notes.
    showPanels();
    return Result.status;
}

// The mode is read again here because resetCase() clears the flag along with the typed values, and
// ComputePoleImpact() receives it as part of Case.
void frmPOL::beforeSolve() {
    readPostImpactMode();
    showSwitches();
}

// ---- Range hand-over -------------------------------------------------------------------

std::vector<double> frmPOL::RangeSpeeds() const {
    const Settings& s = currentSettings();
    // Four zeros to begin with, so a method without a speed leaves a 0 in its slot and the others
    // do not move up.
    std::vector<double> v(4, 0.0);
    for (Method m : {CrushCrash3, Vomhof, NystromKost, Wood}) {
        const double speed = Result.impactSpeeds[std::size_t(m)];
        // Slots count from 1 and differ from the order of the methods: Wood takes slot 3 and
        // Nystrom & Kost slot 4, at v[2] and v[3]. The comparison is also false for a speed that
        // is not a number, which is then handed over as 0.
        v[std::size_t(RangeSlotOf(m) - 1)] = speed > 0 ? FmtSpeedPrimary(speed, s).display : 0;
    }
    return v;
}

void frmPOL::HandOverSpeeds() {
    const rmc::RangeHandOver h{QStringLiteral("Vehicle Impact Speed"), 0.05, RangeSpeeds(), 4};
    const HandOverResult r = rmc::HandOverRange(RangeFileName(), h);
    // An empty message means there is nothing to tell; any other text is shown as an error.
    if (!r.message.isEmpty()) {
        currentPrompter()->message({programTitle(), r.message, MsgIcon::Error, MsgButtons::Ok, 0});
    }
}

void frmPOL::command(int index) {
    if (index == RangeMonteCarlo) HandOverSpeeds();
}

// ---- Case file -------------------------------------------------------------------------

void frmPOL::resetCase() {
    // The switches and the surface stay as they are; a file may set them.
    PoleCase fresh;
    fresh.fractured = Case.fractured;
    fresh.equidistant = Case.equidistant;
    fresh.surface = Case.surface;
    // The new values are copied into the same Case, so the addresses held by the input rows stay
    // good.
    Case = fresh;
}

void frmPOL::readCase(CaseReader& reader) { ReadPolFile(reader, Case); }
void frmPOL::writeCase(CaseWriter& writer) { WritePolFile(writer, Case); }

// ---- Views and module ------------------------------------------------------------------

std::vector<FormView> frmPOL::layoutViews() {
    const auto typed = [this] {
        refresh();
        // Fills C1 to C4 and leaves C5 and C6 blank. The drag factor .7 is an ordinary factor, so
        // the translation of 20 is a distance here.
        const std::pair<int, const char*> inputs[] = {
            {WeightTest, "3000"},   {WeightCurb, "3000"},   {VehicleLength, "180"},
            {FrontWidth, "70"},     {DragFactor, ".7"},     {Translation, "20"},
            {Circumference, "30"},  {PoleTranslation, "5"}, {Inclination, "30"},
            {DeformationMax, "20"}, {DamageWidth, "60"},    {CrushFactor, "27"},
            {StiffnessA, "300"},    {StiffnessB, "100"},    {C1, "10"},
            {C1 + 1, "10"},         {C1 + 2, "10"},         {C1 + 3, "10"}};
        for (const auto& [i, text] : inputs) enterInput(i, QString::fromLatin1(text));
        Option1(Front)->setChecked(true);
        Label_Click(WeightTest);
    };
    return {{QStringLiteral("inputs, empty"), [this] { refresh(); }},
            {QStringLiteral("four methods"), typed},
            {QStringLiteral("alternate energies, measured widths"), [this] {
                 // Unlike the two views above, this one does not refresh first and builds on what
                 // the window holds. After the second view, the drag factor 0 turns the shown
                 // translation of 20 into a post-impact energy of 20.
                 Check1->setChecked(false);
                 Check2->setChecked(false);
                 enterInput(DragFactor, QStringLiteral("0"));
                 enterInput(Width1, QStringLiteral("20"));
                 Label_Click(WeightTest);
             }}};
}

// Static because the constructor passes the result to its base class, at a time when the members
// of frmPOL do not exist yet.
ModuleInfo frmPOL::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("POL");
    m.extensions = {QStringLiteral("pol")};
    m.title = QStringLiteral("Pole / Narrow Object Impact");
    m.formName = QStringLiteral("frmPOL");
    m.menu = {QStringLiteral("mnuPOL"), QStringLiteral("Pole / Narrow Object Impact"), QStringLiteral("mnuMOEnergy"),
              QStringLiteral("POL (%1) - Pole / Narrow Object Impact")};
    m.openFilters = {QStringLiteral("Pole Impact (*.pol) files")};
    m.dialogTitle = QStringLiteral("Pole Impact File");
    m.dialogFilter = QStringLiteral("Pole Impact (*.POL) files|*.POL");
    m.helpPdf = QStringLiteral("mopol.pdf");
    m.helpAnchor = QStringLiteral("#Module56");
    return m;
}

}  // namespace molvane::pol

#include "moc_pole_window.cpp"
