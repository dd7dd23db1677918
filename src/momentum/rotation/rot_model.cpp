/*
 * Computes the rotation factor by walking the vehicle through its rotation one degree at a time
 * and averaging a drag value over the steps, then writes the same steps out as a text table.
 * ComputeRotationFactor checks the inputs, works out sweep and step count, and fills the steps
 * with the help of WheelValues. Only a run that reaches its end is marked solved, and
 * RotationTableFile writes rows for nothing else.
 */
#include "momentum/rotation/rot_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane::rot {

namespace {

constexpr double DegPerRad = 57.29577951308232;

double Cut(double v, const Settings& s) { return CutDecimals(v, NumberFormat::From(s)); }

// The wheel values at heading `ang` (ValA and its two parts).
void WheelValues(const RotCase& c, double ang, RotStep& step) {
    // At heading 0 with no steer, full lockup and a weight of 25, a wheel gets 0 sideways and 0.25
    // locked; at heading 90 it gets 0.25 sideways and almost nothing locked. Four such wheels make
    // 1 in both positions, but about 1.41 at 45 degrees, which is why the caller caps the sum at
    // 1.
    const double along = std::cos(ang / DegPerRad);
    for (int n = 0; n < Wheels; ++n) {
        const double steer = Input(c, FirstSteer + n).or0(), lockup = Input(c, FirstLockup + n).or0();
        const double weight = Input(c, FirstWeight + n).or0();
        step.sideways[size_t(n)] = std::fabs(std::sin((ang + steer) / DegPerRad)) / 4;
        step.locked[size_t(n)] = std::fabs(along * lockup / 100 * weight / 100);
        step.valA[size_t(n)] = step.sideways[size_t(n)] + step.locked[size_t(n)];
    }
}

}  // namespace

QString TooManyRotationsMessage() { return QStringLiteral("Number of Rotations must not exceed %1").arg(MaxRotations); }

RotResult ComputeRotationFactor(const RotCase& c, const Settings& s) {
    RotResult r;
    // A value that is not finite ends the run without a note or a message.
    for (const Quantity& q : c.inputs)
        if (!std::isfinite(q.or0())) return r;
    const QString percent = QStringLiteral("Must be from 0 to 100");
    for (int n = 0; n < Wheels; ++n) {
        rule::Within(r.notes, Input(c, FirstLockup + n), 0, 100, percent);
        rule::Within(r.notes, Input(c, FirstWeight + n), 0, 100, percent);
    }
    rule::NotBelowZero(r.notes, Input(c, Rotations));
    // The range checks all run before this return, so several bad inputs are reported together.
    // Notes point at the inputs inside the case, which must therefore outlive them.
    if (!r.notes.empty()) return r;
    r.direction = c.counterClockwise ? 1 : -1;
    r.initialHeading = Input(c, InitialHeading).or0();
    r.finalHeading = Input(c, FinalHeading).or0();
    const double rounded = std::nearbyint(Input(c, Rotations).or0());  // halves to the even neighbour
    if (rounded > MaxRotations) {
        r.message = TooManyRotationsMessage();
        r.reasonInput = Rotations;
        return r;
    }
    // The upper limit was tested above and the lower one is clamped here, so the conversion to int
    // cannot overflow.
    r.rotations = int(std::max(rounded, -1e6));

    // Working copies: the result keeps the headings as typed.
    double initial = r.initialHeading, final = r.finalHeading;
    if (final == 0 && final < initial && r.direction == 1) final = 360;
    if (final == 360 && final > initial && r.direction == -1) final = 0;
    // The sweep is measured in the direction of rotation: counter-clockwise from 350 to 10 is 370
    // - 350 = 20, and so is clockwise from 10 to 350. Equal headings give 0, not a full turn.
    if (r.direction == 1)
        r.sweep = (final < initial ? final + 360 : final) - initial;
    else
        r.sweep = (initial < final ? initial + 360 : initial) - final;

    // The four weight shares make the whole vehicle; a total a rounding away from 100
    // (0.1 + 38.6 + 27.6 + 33.7) is the whole vehicle too.
    double weights = 0;
    for (int n = 0; n < Wheels; ++n) {
        weights += Input(c, FirstWeight + n).or0();
        r.weightShares[size_t(n)] = Input(c, FirstWeight + n).or0() / 100;
    }
    if (std::fabs(weights - 100) > 1e-9) {
        // A weight left blank counts as 0; while those typed stay short of 100 the
        // blank ones are what is missing. An empty form says nothing: nothing is
        // missing from it yet.
        if (rule::NothingTyped(c.inputs)) return r;
        // Weights of 30, 30, 20 and a blank mark the blank one; 30, 30, 20 and 10 have none to
        // mark and get the total message below, as does any total over 100.
        if (weights < 100)
            for (int n = 0; n < Wheels; ++n)
                if (Input(c, FirstWeight + n).blank()) r.notes.push_back({&Input(c, FirstWeight + n), MissingReason()});
        if (r.notes.empty()) {
            r.message = WeightTotalMessage();
            r.reasonInput = FirstWeight;
        }
        return r;
    }
    // At least one step; one more for every whole degree of the rotation.
    const double span = 360.0 * r.rotations + r.sweep;
    // Both end headings count: one rotation and a sweep of 20 span 380 degrees and take 381 steps.
    // A span of 90.5 takes 91, the last one 90 degrees from the start.
    const double count = span < 0 ? 1 : std::floor(span) + 1;
    // Written as a negation so that a count that is not a number is refused too.
    if (!(count <= MaxSteps)) {
        r.message = QStringLiteral("The rotation must not exceed %1 degrees").arg(MaxSteps - 1);
        r.reasonInput = FinalHeading;
        return r;
    }

    r.steps.reserve(size_t(count));
    std::array<double, Wheels> prev{};
    double ang = initial, total = 0;
    for (int k = 1; k <= int(count); ++k) {
        RotStep step;
        step.heading = ang;
        WheelValues(c, ang, step);
        double sumA = 0, valC = 0;
        for (int n = 0; n < Wheels; ++n) {
            const double a = step.valA[size_t(n)];
            // The first step has no predecessor and takes its own value; later ones take the mean
            // with the step before, so 0.20 followed by 0.24 gives 0.22.
            step.valB[size_t(n)] = k == 1 ? a : (a + prev[size_t(n)]) * 0.5;
            valC += step.valB[size_t(n)];
            sumA += a;
            prev[size_t(n)] = a;
        }
        step.valC = Cut(valC, s);
        // The cap applies only to what is added, so step.valC may stay above 1. The running total
        // is cut at every step and carried on that way, so the number format affects the result
        // and not just its display.
        total = Cut(total + (step.valC > 1 ? 1 : step.valC), s);
        step.total = total;
        step.instantaneous = sumA > 1 ? 1 : sumA;
        r.steps.push_back(step);
        ang += r.direction;
        // Clockwise runs show 360 where they land on 0, counter-clockwise runs 0 where they land
        // on 360. A heading that steps past without landing, such as 0.5 to -0.5, runs on, which
        // leaves the sines and cosines unaffected.
        if (r.direction == -1 && ang == 0) ang = 360;
        if (r.direction == 1 && ang == 360) ang = 0;
    }
    r.total = total;
    // The step count is at least 1 here, so the division is defined.
    r.average = Cut(total / double(r.steps.size()), s);
    r.status = SolveStatus::Solved;
    return r;
}

QByteArray RotationTableFile(const RotResult& r, const Settings& s) {
    QString out;
    const auto endLine = [&out] { out += QStringLiteral("\r\n"); };
    const auto plain = [&s](double v) { return NumberText(Cut(v, s)); };
    out += QStringLiteral("Abs(Sin((ANG+SA(N))))/4 + Abs(Cos(ANG)*F(N)/100*PW(N)/100)|ValA|PW(N)/100|ValB|ValC|Total");
    endLine();
    out += QLatin1Char(' ');
    endLine();
    // An unsolved run yields just the heading and the spacer line.
    if (!r.solved()) return out.toUtf8();
    QString line;
    // A field at column `col` (from 1): on a new line when the line has reached it.
    const auto at = [&](int col, const QString& field) {
        // A field for column 15 fits after up to 14 characters; with 15 the line is written out
        // and the field starts a new one, padded to the same column.
        if (line.size() > col - 1) {
            out += line;
            endLine();
            line.clear();
        }
        line += QString(col - 1 - line.size(), QLatin1Char(' ')) + field;
    };
    for (size_t k = 0; k < r.steps.size(); ++k) {
        const RotStep& st = r.steps[k];
        out += QStringLiteral("Molvane");
        endLine();
        for (int n = 0; n < Wheels; ++n) {
            line = NumberText(double(k + 1)) + QLatin1Char(' ');
            at(7, plain(st.sideways[size_t(n)]));
            at(15, QStringLiteral(" + ") + plain(st.locked[size_t(n)]));
            at(30, plain(st.valA[size_t(n)]));
            at(40, plain(r.weightShares[size_t(n)]));
            at(50, plain(st.valB[size_t(n)]));
            // These two belong to the whole step, so they stand only in the last wheel's row.
            if (n == Wheels - 1) {
                at(60, plain(st.valC));
                at(70, plain(st.total));
            }
            // Writes what is left in the line, since the column helper flushes only on overflow.
            out += line;
            endLine();
        }
    }
    out += QLatin1Char(' ');
    endLine();
    out += QStringLiteral("Solution:  ") + plain(r.total) + QStringLiteral(" /") + NumberText(double(r.steps.size())) +
           QStringLiteral(" =") + plain(r.average);
    endLine();
    return out.toUtf8();
}

}  // namespace molvane::rot
