/*
 * Turns one solve into the data of three receiving windows. The three layouts take their angles
 * from ShownAnglesOf, cut to the shown decimals, while speeds and weights are passed on uncut.
 * LmTransferOf and DlmTransferOf return a filled structure for the window to write, the second
 * holding texts in the display unit; WritePdofTransfer writes its lines straight to the case
 * writer, in internal units.
 */
#include "momentum/vector/vector_transfer.h"

#include "core/case_file.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/digital/dlm_file.h"
#include "momentum/digital/dlm_units.h"
#include "momentum/vector/vector_model.h"

namespace molvane::vec {

namespace {

// Relies on FormatDecimals cutting its argument in place; the text it returns is not needed here.
double CutAngle(double v, const Settings& s) {
    FormatDecimals(v, s);
    return v;
}

QString AngleText(double v, const Settings& s) { return FormatDecimals(v, s); }

// A weight as the window holds it (0 is held as -1): only a real weight goes.
std::optional<double> HandedWeight(double w) {
    // Written as a negation so that a weight that is not a number is refused along with 0 and -1.
    if (!(w > 0)) return std::nullopt;
    return w;
}

}  // namespace

ShownAngles ShownAnglesOf(const VectorResult& r, const Settings& s) {
    ShownAngles a;
    a.a1 = 0;
    a.a2 = CutAngle(r.a2, s);
    // A blank Angle3 goes out as 0, unlike a blank speed, which stays blank.
    a.a3 = CutAngle(r.a3.or0(), s);
    a.a4 = CutAngle(r.a4, s);
    return a;
}

momentum::LinearMomentumTransferFile LmTransferOf(const VectorResult& r, const Settings& s) {
    const ShownAngles a = ShownAnglesOf(r, s);
    momentum::LinearMomentumTransferFile f;
    f.sender = momentum::transfer_sender::VectorName;
    f.a1 = a.a1;
    f.a2 = a.a2;
    f.a3 = a.a3;
    f.a4 = a.a4;
    f.v3 = r.v3.optional();
    f.v4 = r.v4.optional();
    f.w1 = HandedWeight(r.w1);
    f.w2 = HandedWeight(r.w2);
    return f;
}

dlm::DlmFile DlmTransferOf(const VectorResult& r, const Settings& s) {
    const ShownAngles a = ShownAnglesOf(r, s);
    dlm::DlmFile f;
    f.coordinateMode = false;
    f.displayUnit = dlm::DisplayUnitFromSettings(s);
    const auto speed = [&f](const Quantity& v) {
        return v.given() ? FullNumberText(dlm::SpeedToDisplayUnit(v.or0(), f.displayUnit)).trimmed() : QString();
    };
    const auto weight = [&f](double w) {
        return w > 0 ? FullNumberText(dlm::WeightToDisplayUnit(w, f.displayUnit)).trimmed() : QString();
    };
    // This has to come first: boxes not set below keep their 0, while a missing weight or speed
    // replaces it with an empty text.
    for (int i = dlm::FirstValueBox; i <= dlm::LastValueBox; ++i) f.boxes[size_t(i)] = QStringLiteral("0");
    f.boxes[dlm::box::A1] = AngleText(a.a1, s);
    f.boxes[dlm::box::A2] = AngleText(a.a2, s);
    f.boxes[dlm::box::C1X] = QStringLiteral("10");
    f.boxes[dlm::box::C1Y] = AngleText(0, s);
    f.boxes[dlm::box::C2X] = AngleText(0, s);
    f.boxes[dlm::box::C2Y] = QStringLiteral("10");
    f.boxes[dlm::box::A3] = AngleText(a.a3, s);
    f.boxes[dlm::box::A4] = AngleText(a.a4, s);
    f.boxes[dlm::box::W1] = weight(r.w1);
    f.boxes[dlm::box::W2] = weight(r.w2);
    f.boxes[dlm::box::S3] = speed(r.v3);
    f.boxes[dlm::box::S4] = speed(r.v4);
    return f;
}

void WritePdofTransfer(CaseWriter& w, const VectorResult& r, const Settings& s) {
    const ShownAngles a = ShownAnglesOf(r, s);
    w.numberLine(2000);
    w.textLine(QStringLiteral("False"));
    w.textLine(QStringLiteral("True"));
    const auto vehicle = [&](double approach, double departure, double weight, const Quantity& impact,
                             const Quantity& after) {
        // The approach angle is turned half round: 0 gives -180 and 150 gives -30. A blank value
        // further down still ends its line, so the three lines above and five per vehicle stay at
        // 13.
        w.textLine(AngleText(approach - 180, s));
        w.textLine(AngleText(departure, s));
        w.number(HandedWeight(weight)).endLine();
        w.number(impact.optional()).endLine();
        w.number(after.optional()).endLine();
    };
    vehicle(a.a1, a.a3, r.w1, r.v1, r.v3);
    vehicle(a.a2, a.a4, r.w2, r.v2, r.v4);
}

}  // namespace molvane::vec
