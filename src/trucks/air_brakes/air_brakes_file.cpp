#include "trucks/air_brakes/air_brakes_file.h"

#include <QtCore/QRandomGenerator>
#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/number_text.h"

namespace molvane::abk {

namespace {

// An air-brake case begins with its own marker, or with the older one; the reader takes
// any first value, one above 2000 as today's layout, and reads on past an item it cannot
// take. A file that ends before the case does would leave wheels it does not reach as
// they were: it is refused.
[[maybe_unused]] const bool LayoutDeclared = DeclareCaseLayout(
    QStringLiteral("trk"), {{{TrkOldMarker, TrkOldMarker}, {TrkMarker, TrkMarker}, AnyFirstValue}, [](CaseReader& r) {
                                r.passOverUnreadable();
                                AirBrakeCase c;
                                ReadTrkFile(r, c);
                                return QString();
                            }});

}  // namespace

namespace {

constexpr double HundredthsBlank = -0.999999;

// A filler is written in single precision.
double Single(double v) { return QString::number(float(v), 'g', 7).toDouble(); }

// MaxP stands twice in the file: in hundreds on the wheel's row and whole on a line of
// its own, which is what a reader keeps. The row's figure is formed from the whole
// value as written, so a reopened case saves the very same row (rounding the raw
// value and the written one apart could differ in the last digit).
double WrittenHundreds(double v) { return NumberText(v).toDouble() / 100; }

// A per-wheel value written as its blank when it is exactly 0.
double OrBlank(double v, double blank) { return v == 0 ? blank : v; }

int Flag(double v) { return int(std::clamp(std::nearbyint(v), -32768.0, 32767.0)); }

// Reads a number; false (and `v` unchanged) when there is none.
bool Number(CaseReader& r, double& v) {
    double read = 0;
    if (!r.read(read) || !std::isfinite(read)) return false;
    v = read;
    return true;
}

void ReadFlag(CaseReader& r, int& flag) {
    double v = 0;
    if (Number(r, v)) flag = Flag(v);
}

void ReadFinite(CaseReader& r, double& field) { Number(r, field); }

// A main input: the blank marker keeps what the window held.
void ReadInput(CaseReader& r, Quantity& field) {
    double v = 0;
    if (Number(r, v) && !IsBlankMarker(v)) field = v;
}

// The next line that holds anything.
bool NextLine(CaseReader& r, QString& line) {
    while (r.readLine(line)) {
        if (!line.trimmed().isEmpty()) return true;
    }
    return false;
}

}  // namespace

FillerSource RandomFiller() {
    return [] { return QRandomGenerator::global()->generateDouble(); };
}

// An input left empty is written as the blank marker and reads back empty.
void WriteTrkFile(CaseWriter& w, const AirBrakeCase& c, const FillerSource& filler) {
    const auto fill = [&] { return Single(filler ? std::clamp(filler(), 0.0, 0.9999999) : 0.0); };
    const int W = std::clamp(c.wheelCount, 0, MaxWheels);
    w.numberLine(TrkMarker);
    // A trailer count of 0 is a count of none the window shows; none counted with the
    // trailer input left empty (or holding no number) is written as the blank and
    // reopens empty.
    const bool noTrailerCount = c.trailerAxles == 0 && !c.trailerTyped.given();
    w.numberLine(c.driveAxles).numberLine(noTrailerCount ? BlankMarker : double(c.trailerAxles));
    w.numberLine(W).numberLine(fill());
    w.number(c.surfaceFrictionLeft).endLine();
    w.number(c.gradeTest).endLine();
    w.number(c.gradeActual).endLine();
    w.number(c.tireDifferential).endLine();
    w.numberLine(fill());
    w.number(c.initialSpeed).endLine();
    w.number(c.finalSpeed).endLine();
    w.number(c.startTemperature).endLine();
    w.number(c.airPressure).endLine();
    w.numberLine(fill());
    for (int k = 1; k <= W; ++k) {
        const Wheel& wh = c.wheel(k);
        w.number(wh.applicationPressure == 0 ? HundredthsBlank : wh.applicationPressure / 100).zone();
        w.number(OrBlank(wh.strokeCold, BlankMarker)).zone();
        w.number(wh.maxPressure == 0 ? HundredthsBlank : WrittenHundreds(wh.maxPressure)).zone();
        for (double v : {wh.slackLength, wh.liningFriction, wh.drumRadius, wh.rollingRadius, wh.verticalLoad})
            w.number(OrBlank(v, BlankMarker)).zone();
        w.text(wh.type).endLine();
    }
    for (int k = 1; k <= W; ++k) {
        const Wheel& wh = c.wheel(k);
        w.number(OrBlank(wh.maxPressure, BlankMarker)).zone().number(wh.absOn).zone().number(wh.reserved).endLine();
    }
    w.boolean(c.reservedFlag).endLine();
    for (int k = 1; k <= W; ++k) {
        const Wheel& wh = c.wheel(k);
        w.number(wh.brakeActivationTime).zone().number(wh.brakingTime).zone().number(fill()).zone();
        w.number(c.segmentedRun).zone().number(0).zone().number(c.runDistance).endLine();
    }
    w.numberLine(c.segmentedRun > 0 ? c.initialSpeed.or0() : c.segmentStartSpeed);
    // A menu cell that holds no number (left empty, or text that is none) is written
    // as the blank marker, so it reopens empty rather than as a 0 nobody typed.
    for (const Quantity* q : {&c.fdLeftMin, &c.fdLeftMax, &c.fdRightMin, &c.fdRightMax}) w.number(*q).endLine();
    for (const auto* range : {&c.fdSpeedRange, &c.fdDistanceRange, &c.fdTemperatureRange, &c.fdPressureRange})
        for (const Quantity& q : *range) w.number(q).endLine();
    w.number(c.targetDistance).endLine();
    for (int k = 1; k <= W; ++k) w.number(c.wheel(k).discLift).zone().number(c.wheel(k).airDiscShaft).endLine();
    for (int k = 1; k <= W; ++k) w.boolean(c.wheel(k).lockWheel).endLine();
    w.boolean(c.pushrodChartNew).endLine();
    w.boolean(!c.computeForInitialSpeed).endLine();
    for (int k = 1; k <= W; ++k) w.number(c.wheel(k).sensorOn).zone();
    w.endLine();
    for (int a = 2; a <= W / 2 - 1; ++a) w.number(c.sensorLink[std::size_t(a)]).zone();
    w.endLine();
    for (int k = 1; k <= W; ++k) w.number(c.wheel(k).airDiscLever).zone();
    for (int k = 1; k <= W; ++k) w.number(c.singleModulator[std::size_t(k)]).zone();
    for (int k = 1; k <= W; ++k) w.number(c.modulatorCrossWired[std::size_t(k)]).zone();
    w.endLine();
    w.number(c.absPressureAdjust).endLine();
    w.numberLine(c.enhancedAbs ? 1 : 0);
    w.boolean(c.absAdjustAbsolute).endLine();
    for (int r = 1; r <= MatrixRows; ++r) {
        const MatrixRowValues& m = c.matrix[std::size_t(r)];
        w.number(m.distance).zone().number(m.frictionLeft).zone().number(m.frictionRight).zone();
        w.number(m.grade).zone().number(m.airPressure).endLine();
    }
    const int rows = std::clamp(c.matrixRowCount, 0, MatrixRows);
    w.numberLine(rows);
    for (int r = 1; r <= rows; ++r) {
        for (int k = 1; k <= W; ++k) {
            const auto i = std::size_t(r), j = std::size_t(k);
            w.number(c.brakeOff[i][j]).zone().number(c.sensorOff[i][j]).zone().number(c.lockMark[i][j]).zone();
            w.number(c.springBrake[i][j]).zone().number(c.springAir[i][j]).endLine();
        }
    }
    for (int k = 1; k <= W; ++k) w.numberLine(c.wheel(k).maxPressure);
    w.textLine(QStringLiteral("2011"));
    w.numberLine(c.fdRangePercent.given() ? c.fdRangePercent.or0() : 5);
    w.number(c.surfaceFrictionRight).endLine();
}

void ResetTrkCase(AirBrakeCase& c) {
    ClearMatrixEntries(c, 0);
    c.matrixRowCount = 0;
    c.sensorLink = {};
    // The main inputs start empty: a blank marker in the file leaves them so.
    for (Quantity* q :
         {&c.surfaceFrictionLeft, &c.surfaceFrictionRight, &c.gradeTest, &c.gradeActual, &c.tireDifferential,
          &c.initialSpeed, &c.finalSpeed, &c.startTemperature, &c.airPressure, &c.targetDistance, &c.absPressureAdjust})
        q->clear();
}

void ReadTrkFile(CaseReader& r, AirBrakeCase& c) {
    double marker = 0;
    Number(r, marker);
    const bool old = std::nearbyint(marker) == TrkOldMarker;
    double drive = c.driveAxles, trailer = c.trailerAxles, wheels = c.wheelCount, filler = 0;
    // A count read: true when the file holds a number for it; `blank` when it holds
    // the blank.
    const auto count = [&](double& v, bool& blank) {
        double read = 0;
        blank = false;
        if (!Number(r, read)) return false;
        blank = IsBlankMarker(read);
        if (blank) return false;
        v = std::clamp(std::nearbyint(read), -1000.0, 1000.0);
        return true;
    };
    bool blank = false;
    count(drive, blank);
    // The blank is a trailer input left empty: no trailers, whatever the window held.
    const bool trailerGiven = count(trailer, blank);
    if (blank) trailer = 0;
    count(wheels, blank);
    Number(r, filler);
    ReadInput(r, c.surfaceFrictionLeft);
    ReadInput(r, c.gradeTest);
    ReadInput(r, c.gradeActual);
    ReadInput(r, c.tireDifferential);
    Number(r, filler);
    ReadInput(r, c.initialSpeed);
    ReadInput(r, c.finalSpeed);
    ReadInput(r, c.startTemperature);
    ReadInput(r, c.airPressure);
    Number(r, filler);

    c.driveAxles = int(drive);
    c.trailerAxles = int(trailer);
    c.steerAxles = int(std::nearbyint((wheels - 2 * drive - 2 * trailer) / 2));
    const int sum = c.steerAxles + c.driveAxles + c.trailerAxles;
    c.axleCount = std::clamp(sum, 1, MaxAxles);
    c.wheelCount = std::clamp(2 * sum, 0, MaxWheels);
    ResizeWheelArrays(c);
    const int W = c.wheelCount;

    for (int k = 1; k <= W; ++k) {
        QString line;
        if (!NextLine(r, line)) break;
        CaseReader row(line);
        Wheel& wh = c.wheel(k);
        double* six[] = {&wh.applicationPressure, &wh.strokeCold,     &wh.maxPressure,
                         &wh.slackLength,         &wh.liningFriction, &wh.drumRadius};
        for (int i = 0; i < 6; ++i) {
            double v = 0;
            if (!Number(row, v)) continue;
            if (v < 0) v = 0;
            if (i == 0 || i == 2) v *= 100;
            if (std::isfinite(v)) *six[i] = v;  // a value too large to hold keeps the last one
        }
        ReadFinite(row, wh.rollingRadius);
        ReadFinite(row, wh.verticalLoad);
        // The type is the rest of the line; the separator after the last number may
        // have taken one comma of it, so leading commas never belong to a type.
        QString type;
        if (row.readLine(type)) {
            qsizetype start = 0;
            while (start < type.size() && (type.at(start) == u',' || type.at(start).isSpace())) ++start;
            wh.type = type.mid(start).trimmed();
        } else {
            wh.type.clear();
        }
    }
    for (int k = 1; k <= W; ++k) {
        Wheel& wh = c.wheel(k);
        Number(r, filler);
        ReadFlag(r, wh.absOn);
        ReadFinite(r, wh.reserved);
    }
    r.readBool(c.reservedFlag);
    for (int k = 1; k <= W; ++k) {
        Wheel& wh = c.wheel(k);
        ReadFinite(r, wh.brakeActivationTime);
        ReadFinite(r, wh.brakingTime);
        Number(r, filler);
        ReadFinite(r, c.segmentedRun);
        Number(r, filler);
        ReadFinite(r, c.runDistance);
    }
    ReadFinite(r, c.segmentStartSpeed);
    // A menu cell: the blank marker reads back empty.
    const auto shown = [&](Quantity& q) {
        double v = 0;
        if (Number(r, v)) q = IsBlankMarker(v) ? Quantity() : Quantity(v);
    };
    shown(c.fdLeftMin);
    shown(c.fdLeftMax);
    if (!old) {
        shown(c.fdRightMin);
        shown(c.fdRightMax);
    }
    for (auto* range : {&c.fdSpeedRange, &c.fdDistanceRange, &c.fdTemperatureRange, &c.fdPressureRange}) {
        for (Quantity& q : *range) {
            q = 0.0;
            shown(q);
        }
    }
    ReadInput(r, c.targetDistance);
    for (int k = 1; k <= W; ++k) {
        ReadFinite(r, c.wheel(k).discLift);
        ReadFlag(r, c.wheel(k).airDiscShaft);
    }
    for (int k = 1; k <= W; ++k) {
        QString word;
        if (r.readText(word)) c.wheel(k).lockWheel = word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
    }
    QString word;
    if (r.readText(word)) c.pushrodChartNew = word.compare(QStringLiteral("False"), Qt::CaseInsensitive) != 0;
    if (r.readText(word)) c.computeForInitialSpeed = word.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0;
    for (int k = 1; k <= W; ++k) ReadFlag(r, c.wheel(k).sensorOn);
    for (int a = 2; a <= W / 2 - 1; ++a) ReadFlag(r, c.sensorLink[std::size_t(a)]);
    for (int k = 1; k <= W; ++k) ReadFlag(r, c.wheel(k).airDiscLever);
    if (!old) {
        for (int k = 1; k <= W; ++k) ReadFlag(r, c.singleModulator[std::size_t(k)]);
        for (int k = 1; k <= W; ++k) ReadFlag(r, c.modulatorCrossWired[std::size_t(k)]);
    }
    ReadInput(r, c.absPressureAdjust);
    int enhanced = c.enhancedAbs ? 1 : 0;
    ReadFlag(r, enhanced);
    c.enhancedAbs = enhanced != 0;
    if (r.readText(word)) c.absAdjustAbsolute = word.compare(QStringLiteral("False"), Qt::CaseInsensitive) != 0;
    for (int row = 1; row <= MatrixRows; ++row) {
        MatrixRowValues& m = c.matrix[std::size_t(row)];
        ReadFinite(r, m.distance);
        ReadFinite(r, m.frictionLeft);
        if (old)
            m.frictionRight = m.frictionLeft;
        else
            ReadFinite(r, m.frictionRight);
        ReadFinite(r, m.grade);
        ReadFinite(r, m.airPressure);
    }
    double rows = c.matrixRowCount;
    Number(r, rows);
    c.matrixRowCount = int(std::clamp(std::nearbyint(rows), 0.0, double(MatrixRows)));
    for (int row = 1; row <= c.matrixRowCount; ++row) {
        for (int k = 1; k <= W; ++k) {
            const auto i = std::size_t(row), j = std::size_t(k);
            for (MatrixMarks* m : {&c.brakeOff, &c.sensorOff, &c.lockMark, &c.springBrake}) {
                int flag = (*m)[i][j];
                ReadFlag(r, flag);
                (*m)[i][j] = std::int8_t(std::clamp(flag, -128, 127));
            }
            ReadFinite(r, c.springAir[i][j]);
        }
    }
    for (int k = 1; k <= W; ++k) {
        c.wheel(k).maxPressure = 100;
        ReadFinite(r, c.wheel(k).maxPressure);
    }
    Number(r, filler);  // "2011"
    double range = BlankMarker;
    Number(r, range);
    c.fdRangePercent = IsBlankMarker(range) || range > 100 ? 5.0 : range;
    double right = 0;
    // The right friction reads back as it was written, as the left one does: one of 1
    // or more, or below 0, is what the window took and showed.
    if (Number(r, right) && !IsBlankMarker(right)) c.surfaceFrictionRight = right;
    SyncTypedInputs(c);
    // A trailer count read, 0 as well, shows as it was typed.
    if (trailerGiven && c.trailerAxles >= 0) c.trailerTyped = Quantity(c.trailerAxles);
}

}  // namespace molvane::abk
