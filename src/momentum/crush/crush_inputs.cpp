// Editing in the crush window: where an edit goes, how each typed value is stored,
// the crush and zone grids, and the keys.

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cmath>
#include <tuple>
#include <utility>

#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/quantity.h"
#include "core/units.h"
#include "momentum/crush/crush_model.h"
#include "momentum/crush/crush_window.h"

namespace molvane::crush {

namespace {
// An unset measurement, position or test value, as the vehicle file keeps it.
constexpr double UnsetValue = BlankMarker;
}  // namespace

namespace {

// The caption an input shows: the display value cut to the configured decimals.
QString ShownCaption(const Shown& shown, const Settings& s) {
    double d = shown.display;
    return FormatDecimals(d, s).trimmed();
}

QString PlainCaption(double v) { return NumberText(v).trimmed(); }

// The field of CrushVehicleData vehicle input i (3 to 20, 41 to 45) keeps its value in.
double* VehicleField(CrushVehicleData& d, int i) {
    switch (i) {
        case 3:
            return &d.weight;
        case 4:
            return &d.damageWidth;
        case 5:
            return &d.damageOffset;
        case 6:
            return &d.pdof;
        case 7:
            return &d.stiffnessA;
        case 8:
            return &d.stiffnessB;
        case 9:
            return &d.yawRadius;
        case 10:
            return &d.wheelbase;
        case 11:
            return &d.cgToFrontAxle;
        case 12:
            return &d.cgToFront;
        case 13:
            return &d.vehicleLength;
        case 14:
            return &d.vehicleWidth;
        case 15:
            return &d.frontTrack;
        case 16:
            return &d.rearTrack;
        case 17:
            return &d.tireRadiusFront;
        case 18:
            return &d.tireRadiusRear;
        case 19:
            return &d.tireWidthFront;
        case 20:
            return &d.tireWidthRear;
        case 41:
            return &d.test.speed;
        case 42:
            return &d.test.bo;
        case 43:
            return &d.test.averageCrush;
        case 44:
            return &d.test.weight;
        case 45:
            return &d.test.damageWidth;
        default:
            return nullptr;
    }
}

// The value of vehicle input i (0 where it has no field).
double VehicleValue(const CrushVehicleData& d, int i) {
    const double* field = VehicleField(const_cast<CrushVehicleData&>(d), i);
    return field ? *field : 0;
}

Shown VehicleShown(int i, double v, const Settings& s) {
    switch (i) {
        case 3:
        case 44:
            return FmtWeight(v, s);
        case 7:
            return FmtStiffnessPerLength(v, s);
        case 8:
            return FmtStiffnessPerArea(v, s);
        case 41:
        case 42:
            return FmtSpeedPrimary(v, s);
        default:
            return FmtLengthIn(v, s);
    }
}

int RoundHalfEven(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 32767) return 0;
    return int(std::nearbyint(v));
}

}  // namespace

// ---- Where an edit goes ------------------------------------------------------------

int frmCrush::EditFrameIndex() const {
    const int i = editLabelIndex();
    if (i == MultiplierInput) return 8;
    if (i >= 1 && i <= 20) return 1;
    if (i >= 23 && i <= 25) return 9;
    if (i >= 41 && i <= 45) return 6;
    if (i >= 46 && i <= 47) return 7;
    if (i > GridBase && i < ZoneBase) return 2;
    if (i > ZoneBase) return 10;
    return 1;
}

bool frmCrush::panelShown(int frameIndex) const {
    QGroupBox* f = Frame(frameIndex);
    return f && f->isVisibleTo(this);
}

bool frmCrush::inputLeft(int left, int next) {
    // "0" left as the test's average crush (Enter, Tab, another input) opens the
    // averaging, while the test panel still shows the input.
    if (next < 0 || next == in::TestAverageCrush || !std::exchange(AverageCrushAsked, false)) return true;
    if (left != in::TestAverageCrush || !panelShown(panel::Test)) return true;
    OpenAverageCrushPanel();
    return false;
}

void frmCrush::Label_Click(int i) {
    int frame = -1;
    if (i == MultiplierInput)
        frame = 8;
    else if (i >= 23 && i <= 25)
        frame = 9;
    else if (i >= 41 && i <= 45)
        frame = 6;
    else if (i >= 46 && i <= 47)
        frame = 7;
    else if (i > GridBase && i < ZoneBase)
        frame = 2;
    // An input of a hidden panel is not edited: the description is.
    if (frame >= 0 && !panelShown(frame)) {
        Form::Label_Click(1);
        return;
    }
    if (i > ZoneBase && ZonePanelOpen == 0) {
        Form::Label_Click(1);
        return;
    }
    Form::Label_Click(i);
}

// ---- Stores ------------------------------------------------------------------------

void frmCrush::prepareEdit(int) {
    for (int v : {1, 2}) codAtEditStart_[size_t(v)] = {V[size_t(v)].codX, V[size_t(v)].codY};
}

void frmCrush::inputChanged(int index, const QString& text) {
    // Editing anywhere outside the zone panel closes it (and recomputes both profiles).
    if (ZonePanelOpen && index < ZoneBase) Command6_Click();
    // A computed centre of damage follows the inputs while they give one and stays as
    // it was when they give none. A text that holds no number gives none: the centre a
    // number typed on the way to it gave ("12" of "12,5") goes, as an emptied input
    // leaves the centre the edit began with.
    if (bindings().holdsTextThatIsNoNumber(index)) {
        for (int v : {1, 2}) {
            CrushVehicleData& d = V[size_t(v)];
            if (d.codComputed) std::tie(d.codX, d.codY) = codAtEditStart_[size_t(v)];
        }
    }
    switch (EditFrameIndex()) {
        case 1:
        case 9:
            vehicleInputChanged(index);
            break;
        case 2:
            crushGridChanged();
            break;
        case 6:
            StoreTestInput(index, text);
            break;
        case 7:
            if (index == in::AverageCount) {
                AverageCrushCount = RoundHalfEven(AverageCountTyped.or0());
                AverageCrushEntry = 1;
                AverageCrushValues.clear();
            }
            break;
        case 8:
            StoreEnergyMultiplier();
            break;
        case 10:
            if (index < ZonePercentBase) zoneCellChanged(index - ZoneBase);
            break;
        default:
            break;
    }
}

void frmCrush::vehicleInputChanged(int index) {
    if (!computeFlags().ComputeReady) return;
    if (index == in::Pdof) {
        // A new PDOF: the energy multiplier is chosen again for it.
        cur().energyMultiplier = 0;
        Frame(panel::Caution)->hide();
    }
    Label(in::Description)->setToolTip(rows().description);
    ComputeCrash3();
}

CrushVehicleData frmCrush::vehicle(int v) const {
    CrushVehicleData d = V[size_t(v)];
    const CrushVehicleRows& r = Rows[size_t(v)];
    d.description = r.description;
    d.category = RoundHalfEven(r.category.or0());
    for (const VehicleRow& row : VehicleRows) {
        double* field = VehicleField(d, row.input);
        if (!field) continue;
        const Quantity& typed = r.*row.field;
        *field = row.input >= in::TestSpeed ? (typed.given() ? typed.or0() : UnsetValue) : typed.or0();
    }
    d.cgToRear = RearDistance(d.vehicleLength, d.cgToFront);
    // The grid: a depth or position that holds no number (emptied, or text that cannot
    // be taken) is blank, never a 0 the profile would take for a point; a point without
    // a depth has no position either (the first position has no cell and stays as it
    // came).
    const auto typedOrBlank = [](const Quantity& q) { return q.given() ? q.or0() : UnsetValue; };
    for (size_t i = 1; i <= size_t(CrushPoints); ++i) {
        const bool measured = r.depths[i].given();
        d.crush.depths[i] = typedOrBlank(r.depths[i]);
        if (!measured)
            d.crush.positions[i] = UnsetValue;
        else if (i >= 2)
            d.crush.positions[i] = typedOrBlank(r.positions[i]);
        // A share not given is the whole segment, as the file reads it.
        if (i < size_t(CrushPoints))
            d.crush.segmentPercents[i] = r.segmentPercents[i].given() ? r.segmentPercents[i].or0() : 100;
    }
    for (size_t k = 1; k <= size_t(ZoneCells); ++k) {
        d.crush.zoneValues[k] = r.zoneValues[k].or0();  // depths in inches
        d.crush.zonePercents[k] = r.zonePercents[k].or0();
    }
    return d;
}

void frmCrush::takeVehicle(int v, const CrushVehicleData& d) {
    V[size_t(v)] = d;
    CrushVehicleRows& r = Rows[size_t(v)];
    r.description = d.description;
    r.category = d.category > 0 ? Quantity(double(d.category)) : Quantity();
    for (const VehicleRow& row : VehicleRows) {
        if (!VehicleField(V[size_t(v)], row.input)) continue;
        const double value = VehicleValue(d, row.input);
        const bool given = row.input == in::Pdof           ? std::isfinite(value)
                           : row.input == in::DamageOffset ? value != 0 && std::isfinite(value)
                                                           : value > 0 && std::isfinite(value);
        r.*row.field = given ? Quantity(value) : Quantity();
    }
}

void frmCrush::takeCrushGrid(int v, const CrushMeasurements& c) {
    V[size_t(v)].crush = c;
    CrushVehicleRows& r = Rows[size_t(v)];
    const auto measured = [](double x) { return IsBlankCrushValue(x) ? Quantity() : Quantity(x); };
    // A share of 0 or less, and no share at all, is the whole segment or zone.
    const auto share = [](double p) { return Quantity(p > 0 ? p : 100); };
    for (size_t i = 1; i <= size_t(CrushPoints); ++i) {
        r.depths[i] = measured(c.depths[i]);
        if (i >= 2) r.positions[i] = measured(c.positions[i]);
        if (i < size_t(CrushPoints)) r.segmentPercents[i] = share(c.segmentPercents[i]);
    }
    for (size_t k = 1; k <= size_t(ZoneCells); ++k) {
        r.zoneValues[k] = c.zoneValues[k] == 0 ? Quantity() : Quantity(c.zoneValues[k]);
        r.zonePercents[k] = share(c.zonePercents[k]);
    }
}

void frmCrush::crushGridChanged() {
    if (!computeFlags().ComputeReady) return;
    CurrentVehicle = Vehicle(cmd::Vehicle2)->isChecked() ? 2 : 1;
    CountCrushPoints();
    RecomputeOnCentroidPick = false;
    Option4_Click(CentroidMethod == 12 ? 2 : CentroidMethod == 6 ? 3 : 1);
    RecomputeOnCentroidPick = true;
}

void frmCrush::CountCrushPoints() {
    // The count is the last filled C cell; with none filled there are no points.
    int count = 0;
    for (int i = 1; i <= CentroidMethod && i <= CrushPoints; ++i)
        if (rows().depths[size_t(i)].given()) count = i;
    CrushPointCount[size_t(CurrentVehicle)] = count;
}

void frmCrush::zoneCellChanged(int k) {
    if (k < 1 || k > ZoneCells) return;
    ColourZoneRow((k - 1) % 20 + 1, k > 60);
}

bool frmCrush::ZoneRowPasses(int point, bool inches) const {
    const int first = inches ? 60 + point : point;
    double total = 0;
    const CrushVehicleRows& r = Rows[size_t(CurrentVehicle)];
    for (int z = 0; z < 3; ++z) total += r.zoneValues[size_t(first + 20 * z)].or0();
    const double target = inches ? r.depths[size_t(point)].or0() : 100.0;
    // The depths are kept in inches: a row typed in centimetres that totals its depth
    // may differ from it in the last digit.
    return std::fabs(total - target) <= 1e-12 * std::max(1.0, std::fabs(target));
}

void frmCrush::ColourZoneRow(int point, bool inches) {
    const QColor colour = !ZoneRowPasses(point, inches) ? QColor(255, 128, 128)
                          : inches                      ? QColor(192, 255, 192)
                                                        : QColor(192, 192, 255);
    const int first = inches ? 60 + point : point;
    for (int z = 0; z < 3; ++z) Label(ZoneBase + first + 20 * z)->setBackColor(colour);
}

void frmCrush::StoreTestInput(int index, const QString& typed) {
    if (index == in::TestAverageCrush) {
        // "0" asks for the average of measured C values once it is all the user typed:
        // the averaging opens as the input is left, so "0.0" and "0.5" are typed on
        // where they were begun ("0.0" is a crush of 0). While it waits, "0" is no
        // crush and "OK" waits with it. The "0" the input shows as the edit box comes
        // onto it asks for nothing.
        if (typed == QLatin1String("0")) {
            if (!placingEditor()) {
                AverageCrushAsked = true;
                Command(cmd::TestOk)->setEnabled(false);
            }
            return;
        }
        if (!placingEditor()) AverageCrushAsked = false;
    }
    // "OK" only while every test value is given: a blank one (the marker) would enter
    // the stiffness as a large negative number.
    Command(cmd::TestOk)->setEnabled(vehicle(CurrentVehicle).test.complete());
}

void frmCrush::OpenAverageCrushPanel() {
    Frame(panel::Test)->hide();
    Frame(panel::AverageCrush)->show();
    Label106(out::MeasurementCaption)->setText(QStringLiteral("C1"));
    AverageCrushCount = 0;
    AverageCrushEntry = 0;
    AverageCrushValues.clear();
    Label_Click(in::AverageCount);
}

void frmCrush::StoreEnergyMultiplier() {
    cur().energyMultiplier = MultiplierTyped.or0();
    Command(cmd::CautionOk)->setEnabled(true);
}

// ---- Showing the current vehicle ------------------------------------------------------

Quantity* frmCrush::rowField(int index) {
    CrushVehicleRows& r = rows();
    if (index > GridBase && index < ZoneBase) {
        const int i = index - GridBase;
        if (i <= CrushPoints) return &r.depths[size_t(i)];
        if (i <= 2 * CrushPoints) return i - CrushPoints >= 2 ? &r.positions[size_t(i - CrushPoints)] : nullptr;
        if (i < 3 * CrushPoints) return &r.segmentPercents[size_t(i - 2 * CrushPoints)];
        return nullptr;
    }
    if (index > ZoneBase && index <= ZoneBase + ZoneCells) return &r.zoneValues[size_t(index - ZoneBase)];
    if (index > ZonePercentBase && index <= ZonePercentBase + ZoneCells)
        return &r.zonePercents[size_t(index - ZonePercentBase)];
    return FieldOf(VehicleRows, r, index);
}

std::vector<std::pair<int, InputUnit>> frmCrush::cellInputs() const {
    std::vector<std::pair<int, InputUnit>> cells;
    for (int i = 1; i <= CrushPoints; ++i) {
        cells.emplace_back(GridBase + i, InputUnit::Inches);
        if (i >= 2) cells.emplace_back(GridBase + CrushPoints + i, InputUnit::Inches);
        if (i < CrushPoints) cells.emplace_back(GridBase + 2 * CrushPoints + i, InputUnit::None);
    }
    for (int k = 1; k <= ZoneCells; ++k) {
        // The last three zones are depths in the length unit.
        cells.emplace_back(ZoneBase + k, k > ZoneCells / 2 ? InputUnit::Inches : InputUnit::None);
        cells.emplace_back(ZonePercentBase + k, InputUnit::None);
    }
    return cells;
}

void frmCrush::bindVehicleRows() {
    for (const VehicleRow& row : VehicleRows) bindings().rebindInput(row.input, &(rows().*row.field));
    for (const auto& [index, unit] : cellInputs()) bindings().rebindInput(index, rowField(index));
}

void frmCrush::showVehicleInput(int index, const QString& caption, double v) {
    bindings().setBound(index, caption.isEmpty() ? Quantity() : Quantity(v), caption);
}

QString frmCrush::inputCaption(int index, double v) const {
    const Settings& s = currentSettings();
    const Shown shown = VehicleShown(index, v, s);
    // A value too large for the configured unit (1e308 inches in centimetres) is no
    // number to show or to store: the input stays blank.
    if (!std::isfinite(shown.display)) return {};
    return ShownCaption(shown, s);
}

void frmCrush::showMainInput(int i, const CrushVehicleData& d) {
    const Settings& s = currentSettings();
    ValueLabel* l = Label(i);
    if (!l || !VehicleField(cur(), i)) return;
    const double v = VehicleValue(d, i);
    if (i >= in::TestSpeed && i <= in::TestDamageWidth) {
        showVehicleInput(i, v > 0 ? ShownCaption(VehicleShown(i, v, s), s) : QString(), v);
        return;
    }
    if (i == in::Pdof) {
        showVehicleInput(i, PlainCaption(d.pdof), d.pdof);
        return;
    }
    const bool show = i == in::DamageOffset ? v != 0 : v > 0;
    if (!(show || !l->isBlank())) return;
    if (i == in::YawRadius) {
        double shown = v;
        showVehicleInput(i, FormatDecimals(shown, s).trimmed(), v);
        return;
    }
    const Shown shown = VehicleShown(i, v, s);
    showVehicleInput(i, ShownCaption(shown, s), v);
    if (i == in::StiffnessA || i == in::StiffnessB)
        l->setToolTip(shown.text.mid(NumberText(shown.value).size()).trimmed());
}

void frmCrush::ShowVehicleInputs() {
    const CrushVehicleData d = vehicle(CurrentVehicle);
    ComputeHold hold;
    bindVehicleRows();
    bindings().setBoundText(in::Description, d.description);
    Label(in::Description)->setToolTip(d.description.isEmpty() ? QStringLiteral("Description") : d.description);
    if (d.category > 0) {
        double cat = d.category;
        showVehicleInput(in::Category, FormatDecimals(cat, currentSettings()).trimmed(), d.category);
    }
    for (int i = in::Weight; i <= in::LastVehicleInput; ++i) showMainInput(i, d);
    if (d.stiffnessA == 0 && d.stiffnessB == 0) Out(out::StiffnessG)->setText(QStringLiteral(" A^2 / (2 * B)"));
    for (size_t k = 0; k < 3; ++k)
        if (Label(in::ColmAngle2 + int(k))->isBlank() && ColmAngles[k].nonZero())
            bindings().setBound(in::ColmAngle2 + int(k), ColmAngles[k], PlainCaption(ColmAngles[k].or0()));
    hold.end();
    ComputeCrash3();
}

void frmCrush::BlankUnsetInputs() {
    const CrushVehicleData d = vehicle(CurrentVehicle);
    ComputeHold hold;
    bindVehicleRows();
    bindings().setBoundText(in::Description, d.description);
    if (d.description.isEmpty()) Label(in::Description)->setToolTip(QStringLiteral("Description"));
    if (d.category <= 0) showVehicleInput(in::Category, {}, 0);
    for (int i = in::Weight; i <= in::LastVehicleInput; ++i) {
        const double v = VehicleValue(d, i);
        const bool unset = (i == in::TireRadiusFront || i == in::TireRadiusRear) ? v == 0 : !(v > 0);
        if (unset) showVehicleInput(i, {}, 0);
    }
}

void frmCrush::showCrushGrid() {
    const Settings& s = currentSettings();
    // The grid shows its rows again in the configured units; a position typed without
    // its depth stays as typed.
    const CrushVehicleData d = vehicle(CurrentVehicle);
    const CrushVehicleRows& r = rows();
    auto length = [&](double v) { return IsBlankCrushValue(v) ? QString() : ShownCaption(FmtLengthIn(v, s), s); };
    bindVehicleRows();
    for (int i = 1; i <= CrushPoints; ++i) {
        const Quantity& typedPosition = r.positions[size_t(i)];
        const double depth = d.crush.depths[size_t(i)];
        const double position = typedPosition.given() ? typedPosition.or0() : UnsetValue;
        showVehicleInput(GridBase + i, length(depth), depth);
        if (i >= 2) showVehicleInput(GridBase + CrushPoints + i, length(position), position);
        if (i < CrushPoints) {
            const double p = d.crush.segmentPercents[size_t(i)];
            showVehicleInput(GridBase + 2 * CrushPoints + i, p > 0 ? PlainCaption(p) : QStringLiteral("100"),
                             p > 0 ? p : 100);
        }
    }
    for (int k = 1; k <= ZoneCells; ++k) {
        const double z = d.crush.zoneValues[size_t(k)];
        double shown = z;
        showVehicleInput(ZoneBase + k,
                         z == 0              ? QString()
                         : k > ZoneCells / 2 ? ShownCaption(FmtLengthIn(z, s), s)
                                             : FormatDecimals(shown, s).trimmed(),
                         z);
        // The caption is cut to the configured decimals; the field keeps every digit.
        const double percent = d.crush.zonePercents[size_t(k)];
        double cut = percent;
        showVehicleInput(ZonePercentBase + k, percent > 0 ? FormatDecimals(cut, s).trimmed() : QStringLiteral("100"),
                         percent > 0 ? percent : 100);
    }
    const QSignalBlocker b4(Check4(CurrentVehicle)), b5(Check5(CurrentVehicle));
    Check4(CurrentVehicle)->setChecked(d.crush.equidistant);
    Check5(CurrentVehicle)->setChecked(d.crush.zonesEnabled);
}

}  // namespace molvane::crush
