// The crush window's computation binding: one run of the crush model over both
// vehicles' current data, its results on show, the caution panel, the stiffness from a
// test, the category defaults, the force balance and the ".crs" files.

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/typed_number.h"
#include "core/units.h"
#include "momentum/core/no_result_note.h"
#include "momentum/crush/crush_window.h"

namespace molvane::crush {

namespace {

SpeedDisplayUnit UnitOfOption(int i) {
    switch (i) {
        case 0:
            return SpeedDisplayUnit::Knots;
        case 1:
            return SpeedDisplayUnit::Fps;
        case 2:
            return SpeedDisplayUnit::Mph;
        case 3:
            return SpeedDisplayUnit::Mps;
        case 4:
            return SpeedDisplayUnit::Kph;
        default:
            return SpeedDisplayUnit::Configured;
    }
}

void SetForeColour(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

void SetBackColour(QWidget* w, const QColor& c) {
    if (auto* v = qobject_cast<ValueLabel*>(w)) v->setBackColor(c);
}

}  // namespace

// ---- One run ---------------------------------------------------------------------------

SpeedDisplayUnit frmCrush::displayUnit() const {
    // The buttons are looked at in this order; none chosen keeps the configured unit.
    for (int i : {1, 2, 3, 4, 0})
        if (Option1(i)->isChecked()) return UnitOfOption(i);
    return SpeedDisplayUnit::Configured;
}

Crash3Input frmCrush::crashInput() const {
    Crash3Input in;
    for (int v : {1, 2}) in.vehicles[size_t(v)] = vehicle(v);
    in.currentVehicle = CurrentVehicle;
    in.method = CentroidMethodFromPoints(CentroidMethod);
    for (size_t k = 0; k < 3; ++k) in.colmAngles[k] = ColmAngles[k].optional();
    in.storedColmSpeeds = {SpeedV1, SpeedV2, SpeedV3, SpeedV4};
    in.gravity = currentSettings().Gravity;
    return in;
}

void frmCrush::ComputeCrash3() {
    if (!computeFlags().ComputeReady) return;
    CountCrushPoints();
    const Settings& configured = currentSettings();
    const Settings shown = WithSpeedUnit(configured, displayUnit());
    for (int i : {123, 124, 130}) Out(i)->setText(LblSpeedPrimary(shown));

    // The crush grid: the rows the centroid method offers, greyed beyond the last point.
    const int n = CrushPointCount[size_t(CurrentVehicle)];
    for (int i = 1; i <= CrushPoints; ++i) {
        const bool offered = i <= CentroidMethod;
        for (QWidget* w :
             std::initializer_list<QWidget*>{Label1(i), Label(GridBase + i), Label3(i), Label(GridBase + 20 + i)})
            if (w) w->setVisible(offered);
        if (i < CrushPoints) {
            Label(GridBase + 40 + i)->setVisible(offered && ZonePanelOpen == 0);
            Label6(i)->setVisible(offered && ZonePanelOpen == 0);
        }
        if (!offered) continue;
        const bool used = i <= n;
        SetBackColour(Label(GridBase + i), used ? QColor(255, 192, 192) : palette().color(QPalette::Button));
        if (i > 1)
            SetBackColour(Label(GridBase + 20 + i), used ? QColor(192, 255, 192) : palette().color(QPalette::Light));
        if (i >= 2 && i < CrushPoints) {
            ValueLabel* seg = Label(GridBase + 39 + i);
            if (!used) {
                seg->setBackColor(palette().color(QPalette::Light));
            } else {
                const bool whole = rows().segmentPercents[size_t(i - 1)] == Quantity(100.0);
                seg->setBackColor(whole ? QColor(255, 255, 192) : QColor(255, 192, 255));
            }
        }
    }

    LastResult = crush::ComputeCrash3(crashInput());
    const Crash3Result& r = LastResult;
    refuseImpossibleRun();

    for (int v : {1, 2}) {
        CrushVehicleData& d = V[size_t(v)];
        const Crash3Vehicle& rv = r.vehicles[size_t(v)];
        d.stiffnessG = rv.stiffnessG.value_or(0);
        d.interceptAngle = rv.intercept.angle;
        d.sideSign = rv.intercept.sideSign;
        d.cgToRear = rv.cgToRear;
        if (d.energyMultiplier == 0 && r.solved()) d.energyMultiplier = rv.energyMultiplier;
        if (d.codComputed && rv.profile.codX && rv.profile.codY) {
            d.codX = *rv.profile.codX;
            d.codY = *rv.profile.codY;
        }
        if (rv.limit.beyondLimit) CautionInterceptAngle[size_t(v)] = rv.limit.cautionInterceptAngle;
    }
    if (r.colm.colm) {
        SpeedV1 = r.colm.v1.value_or(0);
        SpeedV2 = r.colm.v2.value_or(0);
        SpeedV3 = r.colm.v3.value_or(0);
        SpeedV4 = r.colm.v4.value_or(0);
    }
    DeltaV1 = r.vehicles[1].deltaV.value_or(0);

    // The caution panel of the current vehicle's PDOF.
    const PdofLimit& limit = r.vehicles[size_t(CurrentVehicle)].limit;
    if (limit.showCaution && !RunRefused) {
        Frame(panel::Caution)->show();
        Command(cmd::CautionOk)->setEnabled(false);
        for (int i = 1; i <= 4; ++i) {
            const QSignalBlocker block(EOption(i));
            EOption(i)->setAutoExclusive(false);
            EOption(i)->setChecked(false);
            EOption(i)->setAutoExclusive(true);
        }
        const PdofCautionTexts t = PdofCautionMessage(vehicle(CurrentVehicle).pdof, limit, configured);
        Out(107)->setText(QStringLiteral("CAUTION"));
        Out(108)->setText(QStringLiteral("The PDOF exceeds the limits for this surface under CRASH3 guidelines"));
        Out(109)->setText(QStringLiteral("An INTERCEPT angle is measured from a line perpendicular to the surface"));
        Out(110)->setText(
            QStringLiteral("The LIMIT is 45 degrees resulting in a multiplier of 2 for the computed energy"));
        Out(111)->setText(QStringLiteral("Some programs use a multiplier of 2 for all angles over 45 degrees"));
        Out(112)->setText(QStringLiteral("FILENAME:  ") + VehicleFileNames[size_t(CurrentVehicle)]);
        Out(113)->setText(t.angleLine);
        Out(114)->setText(t.multiplierLine);
    }
    showResults();
    bindings().showInputNotes();
}

void frmCrush::refuseImpossibleRun() {
    // A weight, damage width or stiffness of the vehicle on show that is not above 0
    // has no meaning, nor has a size of the vehicle below 0 (a yaw radius of 0 asks for
    // the rectangle's, a length of 0 for the one the centre of gravity gives, and the
    // other sizes at 0 are not drawn); a run that formed a value no collision has
    // (1e308 typed) is none either, and a case typed while an input holds text that is
    // no number is not the user's: no results then, and the input says why.
    bindings().clearInputNotes();
    const CrushVehicleRows& typed = rows();
    std::vector<FieldNote> notes;
    for (const Quantity* q : {&typed.weight, &typed.damageWidth, &typed.stiffnessA, &typed.stiffnessB})
        rule::AboveZero(notes, *q);
    for (const Quantity* q : {&typed.yawRadius, &typed.wheelbase, &typed.cgToFrontAxle, &typed.cgToFront, &typed.length,
                              &typed.width, &typed.frontTrack, &typed.rearTrack, &typed.tireRadiusFront,
                              &typed.tireRadiusRear, &typed.tireWidthFront, &typed.tireWidthRear})
        rule::NotBelowZero(notes, *q);
    // A crush depth or a position across the damage below 0 is none either (the file
    // keeps such a value as not given).
    for (int i = 1; i <= CrushPoints; ++i) {
        rule::NotBelowZero(notes, typed.depths[size_t(i)]);
        if (i >= 2) rule::NotBelowZero(notes, typed.positions[size_t(i)]);
    }
    bindings().noteFields(notes);
    // The vehicle inputs and the grid keep their values as the window shows them, so
    // the form's own test passes them over: with no reason of the solve noted yet,
    // any note one of them holds says its text is no number.
    bool textNoNumber = bindings().holdsTextThatIsNoNumber() || !bindings().inputNote(MultiplierInput).isEmpty();
    for (const VehicleRow& row : VehicleRows) textNoNumber = textNoNumber || !bindings().inputNote(row.input).isEmpty();
    for (const auto& [index, unit] : cellInputs())
        textNoNumber = textNoNumber || !bindings().inputNote(index).isEmpty();
    // Nor are there results of a number whose exponent is still to be typed ("12e"): the
    // form's refusal of results passes these inputs over as it does their words.
    textNoNumber = textNoNumber || bindings().holdsNumberStillBeingTyped(editLabelIndex());
    RunRefused = !notes.empty() || textNoNumber;
    if (!RunRefused && BeyondAnyCase(crashInput(), LastResult)) {
        RunRefused = true;
        momentum::NoteNoPossibleResult(*this);
    }
}

void frmCrush::showResults() {
    const Crash3Result& r = LastResult;
    // A refused run writes empty texts everywhere, so no result of it or of an earlier
    // run stays in a panel, shown or hidden.
    const Crash3Texts t = RunRefused ? Crash3Texts{} : FormatCrash3(r, crashInput(), currentSettings(), displayUnit());
    Out(out::StiffnessG)->setText(t.stiffnessG);
    if (!RunRefused) Label(in::Weight)->setToolTip(t.weightHint);
    if (!RunRefused && (t.note || !r.solved())) {
        ShowNoResults();
        return;
    }
    Out(out::Energy2)->show();
    Out(out::BarrierSpeed2)->show();
    Frame(panel::Note)->hide();
    Frame(panel::CentralCollision)->show();
    Frame(panel::Results)->show();
    const struct {
        const PerVehicle<QString>* texts;
        int v1, v2;
    } pairs[] = {{&t.energy, 93, 94},
                 {&t.barrierSpeed, 96, 97},
                 {&t.gyration, 43, 44},
                 {&t.mass, 46, 47},
                 {&t.inertia, 49, 50},
                 {&t.momentArm, 52, 53},
                 {&t.gamma, 55, 56},
                 {&t.force, 61, 62},
                 {&t.energy, 64, 65},
                 {&t.duration, 67, 68},
                 {&t.accelerationFactor, 70, 71},
                 {&t.angularRad, 73, 74},
                 {&t.angularDeg, 76, 77},
                 {&t.effectiveBarrierSpeed, 84, 87},
                 {&t.longitudinalDeltaV, 85, 86},
                 {&t.lateralDeltaV, 88, 89},
                 {&t.deltaV, 90, 91}};
    for (const auto& p : pairs) {
        Out(p.v1)->setText((*p.texts)[1]);
        Out(p.v2)->setText((*p.texts)[2]);
    }
    Out(45)->setText(t.massCaption);
    Out(58)->setText(t.impulse);
    Out(119)->setText(t.totalEnergy);
    Out(121)->setText(t.maxEnergy);
    for (int i = 1; i <= 6; ++i) Label100(i)->setText(t.centroidCells[size_t(i)]);

    // The balance of the collision forces.
    const bool balanced = t.forcesBalanced.value_or(true);
    QFont bold = Out(out::ForceCaption)->font();
    bold.setBold(true);
    Out(out::ForceCaption)->setFont(bold);
    const QColor blue = QColor(0, 0, 128);
    if (balanced) {
        Out(out::ForceCaption)->setText(QStringLiteral("Collision Force (Peak)"));
        Out(out::ForceCaption)->setToolTip(QStringLiteral("Peak Collision Force - (Divide by 2 for Average)"));
        SetForeColour(Out(out::ForceCaption), blue);
        SetForeColour(Out(out::Force1), blue);
        SetForeColour(Out(out::Force2), blue);
        for (int i = 0; i <= 2; ++i) Command7(i)->hide();
    } else {
        Out(out::ForceCaption)->setText(QStringLiteral("Balance Collision Force --->"));
        Out(out::ForceCaption)->setToolTip(QStringLiteral("Peak Collision Force Error - (Divide by 2 for Average)"));
        SetForeColour(Out(out::ForceCaption), QColor(192, 0, 0));
        Command7(1)->setText(t.force[1].trimmed());
        Command7(2)->setText(t.force[2].trimmed());
        for (int i = 0; i <= 2; ++i) {
            Command7(i)->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(255, 255, 128); }"));
            Command7(i)->show();
        }
    }

    // The COLM or central-collision row.
    Label79(out::ColmAnglesLine)->setText(t.anglesLine);
    Label79(out::ColmClosingSpeed)->setText(t.closingSpeed);
    Out(out::AnglesCaption)->show();
    Label79(out::ColmAnglesLine)->show();
    Label79(out::ColmClosingSpeed)->show();
    if (t.colm) {
        Out(out::AnglesCaption)
            ->setToolTip(QStringLiteral("Approach Angles, Restitution (e), and Common Closing Speed for the Line of "
                                        "Action of the Collision Forces from COLM Data"));
        for (int i = 1; i <= 4; ++i) {
            LabelV(i)->setText(t.speedCells[size_t(i)]);
            LabelV(i)->show();
        }
        Label83(out::ColmSpeeds12)->show();
        Label83(out::ColmSpeeds34)->show();
        ColmPageEnabled = 1;
        enableHandOvers(true);
    } else {
        Out(out::AnglesCaption)
            ->setToolTip(QStringLiteral(
                "Approach Angles, Restitution (e), and Common Closing Speed for the Line of Action of the Collision "
                "Forces in a Central Collision (PDOFs intersect CGs of V1&V2)"));
        for (int i = 1; i <= 4; ++i) LabelV(i)->hide();
        Label83(out::ColmSpeeds12)->hide();
        Label83(out::ColmSpeeds34)->hide();
    }
    if (RunRefused) ShowNoResults();
}

// ---- Stiffness and defaults ---------------------------------------------------------------

void frmCrush::showStiffnessG() {
    const CrushVehicleData d = vehicle(CurrentVehicle);
    ComputeHold hold;
    showVehicleInput(in::StiffnessA, inputCaption(in::StiffnessA, d.stiffnessA), d.stiffnessA);
    showVehicleInput(in::StiffnessB, inputCaption(in::StiffnessB, d.stiffnessB), d.stiffnessB);
    hold.end();
    double g = cur().stiffnessG;
    Out(out::StiffnessG)->setText(FormatDecimals(g, currentSettings()));
}

void frmCrush::applyTestStiffness() {
    const TestStiffness t = ComputeTestStiffness(vehicle(CurrentVehicle).test, currentSettings().Gravity);
    if (!t.computed()) return;
    rows().stiffnessA = t.a;
    rows().stiffnessB = t.b;
    cur().stiffnessG = t.g;
    showStiffnessG();
}

void frmCrush::applyCategoryDefaults() {
    CrushVehicleData d = vehicle(CurrentVehicle);
    if (!ApplyCategoryDefaults(d)) return;
    CompleteLength(d);
    takeVehicle(CurrentVehicle, d);
}

// ---- Force balance -------------------------------------------------------------------------

void frmCrush::runBalance() {
    const QString entry = Text2->text();
    // "Bo" still in the box is the prompt, not a speed: the panel only opens again.
    const TypedNumber read = ReadTypedNumber(entry);
    double bo = read.isNumber() ? read.value : 0;
    if (!(bo > 0) || entry == QLatin1String("Bo")) {
        QApplication::beep();
        ShowBalancePanel();
        if (entry != QLatin1String("Bo"))
            BalanceNote->setText(QStringLiteral("No Damage Speed (Bo): ") +
                                 (read.kind == TypedNumber::Kind::NotNumber ? read.reason : rule::MustBeAboveZero()));
        return;
    }
    InSpeed(bo, currentSettings());
    const int i = BalanceVehicle == 2 ? 2 : 1;
    const int j = 3 - i;
    auto force = [this](int v) {
        const CrushVehicleData d = vehicle(v);
        const double depth = LastResult.vehicles[size_t(v)].profile.averageDepth.value_or(0);
        return CollisionForce(d.stiffnessA, d.stiffnessB, depth, d.damageWidth, d.interceptAngle);
    };
    double target = force(j);
    if (i == 1) BalanceMeanForce = (force(i) + force(j)) / 2;
    if (BalanceBothPending > 0) {
        target = BalanceMeanForce;
        if (i > 1) BalanceBothPending = 0;
    }
    const CrushVehicleData d = vehicle(i);
    BalanceInput in;
    in.bo = bo;
    in.weight = d.weight;
    in.damageWidth = d.damageWidth;
    in.averageCrushDepth = LastResult.vehicles[size_t(i)].profile.averageDepth.value_or(0);
    in.interceptAngle = d.interceptAngle;
    in.targetForce = target;
    in.gravity = currentSettings().Gravity;
    const BalanceResult b = BalanceCollisionForce(in);
    if (!b.balanced()) {
        // Nothing changes: the panel lists what is missing, or the target cannot be
        // reached with this Bo.
        QApplication::beep();
        ShowBalancePanel();
        if (i == 2 && BalanceBothPending == 0 && target == BalanceMeanForce) BalanceBothPending = 1;
        return;
    }
    Rows[size_t(i)].stiffnessA = b.a;
    Rows[size_t(i)].stiffnessB = b.b;
    V[size_t(i)].stiffnessG = b.g;
    if (i == CurrentVehicle) showStiffnessG();
    TestPanelOpen = 1;
    Command_Click(cmd::TestCrash);
    ComputeCrash3();
    Vehicle_Click(cmd::Vehicle2);
    Vehicle_Click(cmd::Vehicle1);
    Frame3->hide();
    if (BalanceBothPending == 1) {
        Frame3->setStyleSheet(QStringLiteral("QGroupBox { background-color: rgb(192, 255, 255); }"));
        BalanceVehicle = 2;
        BalanceTargetVehicle = 1;
        ShowBalancePanel();
    }
}

// ---- Files ---------------------------------------------------------------------------------

void frmCrush::readCase(CaseReader& reader) {
    // A value the file cannot give keeps what the input shows.
    CrushVehicleFile f{vehicle(CurrentVehicle), colmAngleValues()};
    ParseCrushVehicleFile(reader, f);
    f.vehicle.energyMultiplier = 0;
    takeVehicle(CurrentVehicle, f.vehicle);
    takeCrushGrid(CurrentVehicle, f.vehicle.crush);
    // An angle of 0 in the file is an empty angle input.
    for (size_t k = 0; k < 3; ++k) ColmAngles[k] = f.colmAngles[k] == 0 ? Quantity() : Quantity(f.colmAngles[k]);
}

void frmCrush::writeCase(CaseWriter& writer) {
    CrushVehicleFile file{vehicle(CurrentVehicle), colmAngleValues()};
    // The run blanks the position of a point without a depth; the file keeps the
    // position the grid shows, so it opens again as it was typed.
    for (int i = 2; i <= CrushPoints; ++i)
        if (const Quantity& p = rows().positions[size_t(i)]; p.given())
            file.vehicle.crush.positions[size_t(i)] = p.or0();
    WriteCrushVehicleFile(writer, file);
}

void frmCrush::caseLoaded() {
    ComputeHold hold;
    // The angles show every digit the file gave.
    for (size_t k = 0; k < 3; ++k)
        bindings().setBound(in::ColmAngle2 + int(k), ColmAngles[k],
                            ColmAngles[k].given() ? NumberText(ColmAngles[k].or0()).trimmed() : QString());
    // The vehicle inputs show the vehicle read, from its rows (the last case of the other
    // vehicle may be what they were bound to); the refresh shows them in its own way.
    bindVehicleRows();
    for (int i = in::Category; i <= in::LastVehicleInput; ++i) bindings().showBoundField(i);
    // The edit box no longer holds the old vehicle's text; the refresh that follows a
    // load starts editing afresh.
    TextS->hide();
    TextS->clear();
}

bool frmCrush::LoadCrsFile(const QString& name) {
    if (!loadCase(name)) return false;
    VehicleFileNames[size_t(CurrentVehicle)] = name;
    Label101->setText(name);
    return true;
}

QStringList frmCrush::lastCaseNames() const {
    return {QStringLiteral("LastFile1.crs"), QStringLiteral("LastFile2.crs")};
}

bool frmCrush::SaveCrsFile(const QString& name) {
    if (name == QLatin1String("LastFile1") || name == QLatin1String("LastFile2")) {
        // The last case is kept quietly: the caption stays as it is. One that could
        // not be read, nor kept aside, is left as it is.
        const QString path = CaseFilePath(name + QStringLiteral(".crs"));
        VehicleFileNames[size_t(CurrentVehicle)] = name + QStringLiteral(".crs");
        if (lastCaseHeld(name + QStringLiteral(".crs"))) return false;
        return writeCaseFile(path);
    }
    // The vehicle is named by a file only once it was written there.
    if (!saveCase(name)) return false;
    VehicleFileNames[size_t(CurrentVehicle)] = name;
    return true;
}

}  // namespace molvane::crush
