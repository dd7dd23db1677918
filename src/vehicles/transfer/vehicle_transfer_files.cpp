/*
 * Turns vehicle data into the line-by-line files other modules read, and reads two of those files
 * back. A request code selects both the file name offered to the window and the writer that fills
 * it, so the two switches on the code must stay in step. The transfer writers share one set of
 * values taken from a record, while the display file has its own struct, filled from numbers or
 * from caption texts. Values are identified by their position, so the order of the writer calls is
 * the file format, and a reader has to follow the same order as its writer.
 */
#include "vehicles/transfer/vehicle_transfer_files.h"

#include <cmath>

#include "core/case_file.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane {

std::optional<DazRequestInfo> DazRequestOf(int code) {
    switch (code) {
        case daz_request::Crush:
            return DazRequestInfo{CrushTransferName, QStringLiteral("Return to CRUSH with current data")};
        case daz_request::Smac:
            return DazRequestInfo{SmacTransferName, QStringLiteral("Return to m-smacMO with current data")};
        case daz_request::DigitalMomentum:
            return DazRequestInfo{DigitalMomentumTransferName,
                                  QStringLiteral("Return to Vozedev Arizevad with current data")};
        default:
            return std::nullopt;
    }
}

// Returns null without a registry. A window that does not implement the request interface is still
// returned, but the request is dropped; the cast also gives null for a null window, so no separate
// check is needed.
QObject* OpenVehicleLookup(int request, QObject* asker) {
    ModuleRegistry* modules = currentModules().get();
    if (!modules) return nullptr;
    QObject* window = modules->openDefault(u"DAZ");
    // The request belongs to this opening only: it is handed to the window it opened
    // or found open, and never waits anywhere for a later opening to find.
    if (auto* lookup = dynamic_cast<VehicleLookupRequests*>(window)) lookup->takeLookupRequest(request, asker);
    return window;
}

VehicleTransferValues TransferValuesOf(const VehicleRecord& r, const DerivedVehicleValues& v, int year,
                                       const QString& make, const QString& yearText, const QString& makeText,
                                       const QString& modelItemText) {
    VehicleTransferValues t;
    // The stored model text goes in untrimmed, so its blank padding reaches the crush and SMAC
    // files; the digital-momentum name uses the window's own texts instead.
    t.description = QString::number(year) + QLatin1Char(' ') + make + QLatin1Char(' ') + r.model;
    t.digMoName = yearText + QStringLiteral("  ") + makeText + QStringLiteral("  ") + modelItemText;
    t.W = v.W;
    t.L = v.L;
    t.B = r.overallWidth;
    t.WB = r.wheelbase;
    t.OF = r.frontOverhang;
    t.TF = r.frontTrack;
    t.TR = r.rearTrack;
    t.a = v.frontAxleToCg;
    t.yaw = v.yaw;
    return t;
}

void WriteCrushTransfer(CaseWriter& w, const VehicleTransferValues& v) {
    w.textLine(v.description);
    // With a = 43 and OF = 36 the fourth number is 79, the distance from the front end to the CG.
    w.numberLine(v.W).numberLine(v.WB).numberLine(v.a).numberLine(v.a + v.OF);
    w.numberLine(v.L).numberLine(v.B).numberLine(v.TF).numberLine(v.TR);
}

void WriteSmacTransfer(CaseWriter& w, const VehicleTransferValues& v) {
    // The rounding step works on a local copy, so the caller's yaw stays as it was; a yaw of 0 or
    // below skips it and is written unchanged.
    double yaw = v.yaw;
    if (yaw > 0) FormatDecimalsAt(yaw, 2);
    w.textLine(v.description);
    // The tracks are whole numbers, so dividing by 2.0 is what keeps the half: 61 and 60 give
    // 60.5, where dividing by 2 would give 60. These eight numbers must stay in the order
    // ReadSmacTransfer returns them.
    w.numberLine(v.a).numberLine(v.WB - v.a).numberLine((v.TF + v.TR) / 2.0).numberLine(yaw);
    w.numberLine(v.W).numberLine(v.a + v.OF).numberLine(v.L - (v.a + v.OF)).numberLine(v.B);
}

void WriteDigitalMomentumTransfer(CaseWriter& w, const VehicleTransferValues& v) {
    w.textLine(v.digMoName);
    // The rear distance is the length less the front one, 186 - 79 = 107, so both always add up to
    // the length.
    w.numberLine(v.W).numberLine(v.a + v.OF).numberLine(v.L - (v.a + v.OF)).numberLine(v.B);
}

SmacTransfer ReadSmacTransfer(const QByteArray& bytes) {
    SmacTransfer t;
    CaseReader r(bytes);
    QString name;
    // A failed first read leaves the description without a value, which a caller can tell from a
    // first line that is merely blank.
    if (!r.readLine(name)) return t;
    t.description = name.trimmed();
    for (int i = 0; i < SmacTransferNumbers; ++i) {
        double v = 0;
        // Stopping, rather than skipping a bad value, keeps each index tied to its meaning:
        // numbers[4] is the weight whenever it exists.
        if (!r.read(v) || !std::isfinite(v)) break;
        t.numbers.push_back(v);
    }
    return t;
}

DigitalMomentumTransfer ReadDigitalMomentumTransfer(const QByteArray& bytes) {
    DigitalMomentumTransfer t;
    CaseReader r(bytes);
    QString name;
    if (!r.readLine(name)) return t;
    t.name = name.trimmed();
    double weight = 0;
    if (!r.read(weight) || weight == 0) return t;
    t.weight = weight;
    double front = 0, rear = 0, width = 0;
    // All three are read into locals before any is stored. complete() looks at the front distance
    // alone, which is enough only because the three are set together.
    if (!r.read(front) || !r.read(rear) || !r.read(width)) return t;
    t.frontToCg = front;
    t.cgToRear = rear;
    t.width = width;
    return t;
}

bool WriteTransferFor(int code, CaseWriter& w, const VehicleTransferValues& v) {
    switch (code) {
        case daz_request::Crush:
            WriteCrushTransfer(w, v);
            return true;
        case daz_request::Smac:
            WriteSmacTransfer(w, v);
            return true;
        case daz_request::DigitalMomentum:
            WriteDigitalMomentumTransfer(w, v);
            return true;
        default:
            return false;
    }
}

namespace {

// A length of 0 or less counts as absent, so it ends up as the blank marker and not as a real 0.
DisplayFileValues::Length NumberLength(double value) { return {value, {}, value > 0}; }

DisplayFileValues::Length TextLength(const QString& text) {
    const double v = Val(text);
    return {v, text, v > 0};
}

// Presence is tested first, so a text without a positive value is replaced by the blank marker.
// Each branch ends exactly one line, which keeps the later lines in place.
void PutLength(CaseWriter& w, const DisplayFileValues::Length& l) {
    if (!l.present)
        w.blank().endLine();
    else if (!l.text.isEmpty())
        w.textLine(l.text);
    else
        w.numberLine(l.value);
}

}  // namespace

DisplayFileValues DisplayValuesFromLookup(const LookupDimensions& b, const QString& diagramCaption) {
    DisplayFileValues d;
    d.description = diagramCaption;
    const double WBt = b.wheelbase, Lt = b.length, Bt = b.width;
    const double TFt = b.frontTrack, TRt = b.rearTrack;
    const double Wt = b.curbWeight, Wft = b.frontWeight, OFt = b.frontOverhang;
    d.wheelbase = NumberLength(WBt);
    d.length = NumberLength(Lt);
    d.width = NumberLength(Bt);
    d.frontTrack = NumberLength(TFt);
    d.rearTrack = NumberLength(TRt);
    double ac;
    // The CG lies behind the front axle by the rear axle's share of the weight: 1900 of 3200 lb in
    // front leaves 0.40625 of the wheelbase. The inner test avoids dividing by a curb weight of 0.
    if (Wft > 0)
        ac = WBt * (Wt > 0 ? 1 - Wft / Wt : 0);
    else
        ac = WBt * 0.5;
    // Without an overhang the length beyond the wheelbase is split evenly between front and rear:
    // (186 - 107) / 2 = 39.5.
    const double OFc = OFt > 0 ? OFt : (Lt - WBt) / 2;
    d.frontAxleToCg = ac;
    d.frontBumperToCg = OFc + ac;
    return d;
}

DisplayFileValues DisplayValuesFromExchange(const ExchangeTexts& l, const QString& vehicleName) {
    DisplayFileValues d;
    d.description = vehicleName;
    d.wheelbase = TextLength(l.wheelbase);
    d.length = TextLength(l.length);
    d.width = TextLength(l.width);
    d.frontTrack = TextLength(l.frontTrack);
    d.rearTrack = TextLength(l.rearTrack);
    // The texts are kept for writing, but the two distances that no caption supplies have to be
    // computed from their numeric values.
    const double wb = Val(l.wheelbase), len = Val(l.length);
    // The front percent only decides whether the weight split is known; the distance itself comes
    // from the rear percent, 110 x 43 / 100 = 47.3.
    const double ac = Val(l.frontPercent) > 0 ? wb * Val(l.rearPercent) / 100 : wb * 0.5;
    const double ofb = Val(l.frontOverhang);
    const double OFc = ofb > 0 ? ofb : (len - wb) / 2;
    d.frontAxleToCg = ac;
    d.frontBumperToCg = OFc + ac;
    return d;
}

void WriteVehicleDisplayFile(CaseWriter& w, const DisplayFileValues& v) {
    w.numberLine(DefaultFormatMarker);
    w.numberLine(v.stiffnessA).numberLine(v.stiffnessB);
    for (const std::optional<double>& c : v.crush) w.number(c).endLine();  // crush depths C1 to C20
    for (bool side : v.damagedSides) w.boolean(side).endLine();
    w.textLine(v.description);
    w.blank().endLine().blank().endLine();  // category, weight
    w.numberLine(v.forceDirection).numberLine(v.yawRadius);
    PutLength(w, v.wheelbase);
    w.numberLine(v.frontAxleToCg);
    w.numberLine(v.frontBumperToCg);
    PutLength(w, v.length);
    PutLength(w, v.width);
    PutLength(w, v.damageWidth);
    PutLength(w, v.damageOffset);
    PutLength(w, v.frontTrack);
    PutLength(w, v.rearTrack);
    // The struct holds one radius and one width, so each is written twice to fill the separate
    // front and rear lines.
    w.numberLine(v.tireRadius).numberLine(v.tireRadius);  // front, rear
    w.numberLine(v.tireWidth).numberLine(v.tireWidth);
}

}  // namespace molvane
