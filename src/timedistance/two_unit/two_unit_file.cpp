/*
 * Turns a two-unit time and distance case into a file of ordered lines and back again. WriteTdm
 * fixes the line order and ReadTdm walks the same order, so a line added, moved or dropped in one
 * must be changed in the other too. While reading, linesRead and valuesRead record how far the
 * input went, and the Apply functions consult them so that fields the file did not reach keep
 * their present value. The Collect functions do the opposite job and fill a file from the case and
 * its inputs. Two further builders make complete files from separation and crossing results, which
 * are then saved through the same writer.
 */
#include "timedistance/two_unit/two_unit_file.h"

#include <cmath>

#include "core/case_file.h"
#include "core/number_text.h"
#include "core/save_result.h"

namespace molvane::tdmv {

namespace {

// A two-unit case begins with its own marker, a hand-over from separation or crossing
// with theirs; any other first value is read as a hand-over is. A file that ends early
// would leave the lines it does not reach as the window held them: it is refused.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("tdm"), {{{TdmSeparationMarker, TdmSeparationMarker},
                                               {TdmOwnMarker, TdmOwnMarker},
                                               {TdmCrossingMarker, TdmCrossingMarker},
                                               AnyFirstValue},
                                              [](CaseReader& r) {
                                                  // The parsed result is dropped here; the call
                                                  // matters for how far it moves the reader through
                                                  // the lines.
                                                  ReadTdm(r);
                                                  return QString();
                                              }});

}  // namespace

// The first flag set wins, so {true, true, false} gives acceleration. With no flag set the result
// is MotionNone, which ApplyTdmUnits takes as "leave the case's motion alone".
std::int16_t TdmUnitLines::UnitMotion() const {
    if (motion[0]) return MotionAcceleration;
    if (motion[1]) return MotionDeceleration;
    if (motion[2]) return MotionConstant;
    return MotionNone;
}

namespace {

void WriteItem(CaseWriter& w, const TdmItem& item) {
    switch (item.kind) {
        case TdmItem::Kind::Number:
            // The reader's numberLine stops at a value that is not finite and would lose the lines
            // after it, so NaN and infinity go out as blanks.
            if (std::isfinite(item.number))
                w.number(item.number);
            else
                w.blank();
            break;
        case TdmItem::Kind::Blank:
            w.blank();
            break;
        case TdmItem::Kind::Text:
            w.text(item.text);
            break;
    }
    w.endLine();
}

void WriteOptions(CaseWriter& w, std::initializer_list<bool> options) {
    for (bool b : options) w.boolean(b).endLine();
}

template <std::size_t N>
void WriteOptions(CaseWriter& w, const std::array<bool, N>& options, std::size_t first = 0) {
    // Elements before `first` are left out, and a `first` of N or more writes nothing.
    for (std::size_t i = first; i < N; ++i) w.boolean(options[i]).endLine();
}

}  // namespace

void WriteTdm(CaseWriter& w, const TdmFile& f) {
    w.numberLine(f.marker);
    for (const TdmUnitLines& u : f.units) {
        WriteOptions(w, u.motion);
        for (std::size_t k = 0; k < u.values.size(); ++k) {
            const std::optional<double>& v = u.values[k];
            if (v && std::isfinite(*v))
                w.number(*v);
            else
                w.blank();
            // Zones separate the values, with none after the last. The compact flag affects
            // writing alone: the reader neither tests nor sets it.
            if (k + 1 < u.values.size() && !u.compact) w.zone();
        }
        w.endLine();
    }
    WriteOptions(w, {f.toImpact, f.fromStart});
    WriteItem(w, f.unit1Angle);
    WriteItem(w, f.unit2Angle);
    WriteOptions(w, f.view);
    WriteOptions(w, f.unit1Shape);
    WriteOptions(w, f.obstruction);
    WriteOptions(w, {f.totalIsTime, f.totalIsDistance, f.distanceUnit1, f.distanceUnit2, f.timerLow, f.timerHi});
    // The index is the point number itself, so element 0 is never written. The two units
    // alternate: point 5 takes the ninth and tenth lines of this block.
    for (std::size_t i = 1; i <= 9; ++i) WriteOptions(w, {f.engagement1[i], f.engagement2[i]});
    for (int check : {f.plotTrack, f.plotPointToPoint, f.pauseAtSeparation}) w.numberLine(check);
    for (const TdmItem& item : f.setup) WriteItem(w, item);
    w.textLine(f.brakingHeading);
    WriteItem(w, f.total);
    WriteItem(w, f.timeScale);
    // The second unit's shape stands last, far from the first unit's, and ReadTdm expects it
    // there.
    WriteOptions(w, f.unit2Shape);
}

QByteArray TdmBytes(const TdmFile& f) {
    CaseWriter w;
    WriteTdm(w, f);
    return w.bytes();
}

namespace {

// Reads the lines in order; the first value that cannot be read ends the read, and
// `linesRead` says how far it got.
class TdmLineReader {
public:
    // Keeps references to both arguments, so they must outlive this object. The caller sets
    // linesRead before the first call; the methods here just add to it.
    TdmLineReader(CaseReader& r, TdmFile& f) : r_(r), f_(f) {}

    // The target changes after a successful read, so a failed one leaves the value it already had
    // and does not count the line.
    bool option(bool& target) {
        bool v = false;
        if (!r_.readBool(v)) return false;
        target = v;
        ++f_.linesRead;
        return true;
    }
    template <std::size_t N>
    bool options(std::array<bool, N>& targets, std::size_t first = 0) {
        // Options read before a failure keep their new values and stay counted.
        for (std::size_t i = first; i < N; ++i)
            if (!option(targets[i])) return false;
        return true;
    }
    bool check(int& target) {
        int v = 0;
        if (!r_.read(v)) return false;
        target = v;
        ++f_.linesRead;
        return true;
    }
    // A line read whole as a number: an empty line is a blank (its number 0), a line
    // that does not begin with a number cannot be read.
    bool numberLine(TdmItem& target) {
        QString line;
        if (!r_.readLine(line)) return false;
        line = line.trimmed();
        if (line.isEmpty()) {
            target = TdmItem::BlankItem();
            ++f_.linesRead;
            return true;
        }
        bool found = false;
        const double v = Val(line, &found);
        if (!found || !std::isfinite(v)) return false;
        target = TdmItem::Num(v);
        ++f_.linesRead;
        return true;
    }
    bool textLine(QString& target) {
        QString line;
        if (!r_.readLine(line)) return false;
        target = line.trimmed();
        ++f_.linesRead;
        return true;
    }
    // Lines 10 to 13: a value that cannot be read is skipped, the line still counts.
    void skippableOption(bool& target, bool& read) {
        // `read` tells whether the target came from the file. The line count cannot tell that,
        // because it goes up by one either way.
        read = option(target);
        if (!read) ++f_.linesRead;
    }
    // An angle line is read whole, so a word there (the crossing-path sender writes
    // "False") is kept as it stands and the lines after it stay in step.
    void skippableAngle(TdmItem& target) {
        QString line;
        if (r_.readLine(line)) {
            line = line.trimmed();
            bool found = false;
            const double v = Val(line, &found);
            // A word such as "False" does not end the read here, whereas numberLine would refuse
            // it.
            if (!found || !std::isfinite(v))
                target = TdmItem::Txt(line);
            else
                target = IsBlankMarker(v) ? TdmItem::BlankItem() : TdmItem::Num(v);
        } else {
            target = TdmItem::Txt(QString());
        }
        ++f_.linesRead;
    }
    // All values of a unit share one line, which counts once the last of them is read. If unit 1
    // breaks off after its third value, valuesRead is 3 and linesRead stays at 4.
    bool units() {
        for (TdmUnitLines& u : f_.units) {
            if (!options(u.motion)) return false;
            u.valuesRead = 0;
            for (std::optional<double>& value : u.values) {
                double v = 0;
                if (!r_.read(v)) return false;
                // A blank still counts as a value read, so ApplyTdmUnits puts it over the field
                // instead of keeping the old input.
                value = IsBlankMarker(v) ? std::nullopt : std::optional<double>(v);
                ++u.valuesRead;
            }
            ++f_.linesRead;
        }
        return true;
    }

private:
    CaseReader& r_;
    TdmFile& f_;
};

}  // namespace

// Reports no error of its own: a TdmFile always comes back, and linesRead shows how much of it was
// filled. It is 0 when even the marker could not be read.
TdmFile ReadTdm(CaseReader& r) {
    TdmFile f;
    f.linesRead = 0;
    TdmLineReader lines(r, f);
    int marker = 0;
    if (!r.read(marker)) return f;
    f.marker = marker;
    f.linesRead = 1;
    if (!lines.units()) return f;
    lines.skippableOption(f.toImpact, f.toImpactRead);
    lines.skippableOption(f.fromStart, f.fromStartRead);
    lines.skippableAngle(f.unit1Angle);
    lines.skippableAngle(f.unit2Angle);
    // The && chain does the sequencing: it reads left to right and stops at the first failure.
    // Swapping two terms would put values into the wrong fields without any read failing.
    bool ok = lines.options(f.view) && lines.options(f.unit1Shape) && lines.options(f.obstruction) &&
              lines.option(f.totalIsTime) && lines.option(f.totalIsDistance) && lines.option(f.distanceUnit1) &&
              lines.option(f.distanceUnit2) && lines.option(f.timerLow) && lines.option(f.timerHi);
    for (std::size_t i = 1; ok && i <= 9; ++i) ok = lines.option(f.engagement1[i]) && lines.option(f.engagement2[i]);
    ok = ok && lines.check(f.plotTrack) && lines.check(f.plotPointToPoint) && lines.check(f.pauseAtSeparation);
    for (std::size_t i = 0; ok && i < f.setup.size(); ++i) ok = lines.numberLine(f.setup[i]);
    ok = ok && lines.textLine(f.brakingHeading) && lines.numberLine(f.total) && lines.numberLine(f.timeScale);
    ok = ok && lines.options(f.unit2Shape);
    return f;
}

TdmFile ReadTdm(const QByteArray& bytes) {
    CaseReader r(bytes);
    return ReadTdm(r);
}

// The match is exact and case-sensitive, so "lastfile" or a longer path ending in "LastFile" is
// returned unchanged.
QString TdmSavePath(const QString& CaseFileName) {
    return CaseFileName == QStringLiteral("LastFile") ? TdmLastFileName() : CaseFileName;
}

// Takes the path as it is given; the "LastFile" name is translated by TdmSavePath, not here.
SaveResult SaveTdmFile(const QString& path, const TdmFile& f) {
    return SaveCaseFile(path, [&](CaseWriter& w) { WriteTdm(w, f); });
}

std::optional<TdmFile> LoadTdmFile(const QString& path, QString* refusal) {
    std::optional<TdmFile> read;
    // The callback may already have filled `read` when the load is refused, so that partial result
    // is discarded.
    if (!LoadCaseFile(
            path, [&](CaseReader& r) { read = ReadTdm(r); }, refusal))
        return std::nullopt;
    return read;
}

// Units and inputs are numbered from 1 in the case and from 0 in the file arrays: input k lies in
// values[k - 1].
void CollectTdmUnits(TdmFile& f, const TwoUnitCase& c) {
    for (int u = 1; u <= UnitCount; ++u) {
        TdmUnitLines& lines = f.units[std::size_t(u - 1)];
        const UnitCase& unit = c.unit(u);
        lines.motion = {unit.motion == MotionAcceleration, unit.motion == MotionDeceleration,
                        unit.motion == MotionConstant};
        for (int k = 1; k <= UnitInputCount; ++k) lines.values[std::size_t(k - 1)] = unit.at(k).optional();
    }
}

void ApplyTdmUnits(TwoUnitCase& c, const TdmFile& f) {
    for (int u = 1; u <= UnitCount; ++u) {
        const TdmUnitLines& lines = f.units[std::size_t(u - 1)];
        UnitCase& unit = c.unit(u);
        if (f.has(u == 1 ? tdm_line::Unit1Motion : tdm_line::Unit2Motion) && lines.UnitMotion() != MotionNone)
            unit.motion = lines.UnitMotion();
        // The bound follows the read: with valuesRead at 3, inputs 1 to 3 are replaced and the
        // later ones keep their present values.
        for (int k = 1; k <= UnitInputCount && k <= lines.valuesRead; ++k)
            unit.at(k) = Quantity(lines.values[std::size_t(k - 1)]);
    }
}

namespace {
// A field as a set-up line: its number, an empty line when blank.
TdmItem SetupItemOf(const Quantity& q) { return q.given() ? TdmItem::Num(q.or0()) : TdmItem::Txt(QString()); }
// A set-up line as a field: a number, blank for an empty line (or the blank marker).
Quantity FieldOf(const TdmItem& item) {
    // numberLine stores the blank marker as an ordinary number, so it has to be recognised here or
    // it would become a real input.
    return item.isNumber() && !IsBlankMarker(item.number) ? Quantity(item.number) : Quantity();
}
}  // namespace

void CollectTdmSetup(TdmFile& f, const SetupInputs& s) {
    for (int i = Angle1Input; i <= ReactionTimeInput; ++i) f.setupItem(i) = SetupItemOf(s.at(i));
    f.total = SetupItemOf(s.total);
    f.timeScale = SetupItemOf(s.timeScale);
}

// A line that was not reached leaves the field alone, while a line that was read as blank clears
// it.
void ApplyTdmSetup(SetupInputs& s, const TdmFile& f) {
    for (int i = Angle1Input; i <= ReactionTimeInput; ++i)
        if (f.has(tdm_line::Setup(i))) s.at(i) = FieldOf(f.setupItem(i));
    if (f.has(tdm_line::Total)) s.total = FieldOf(f.total);
    if (f.has(tdm_line::TimeScale)) s.timeScale = FieldOf(f.timeScale);
}

// ---- Senders -----------------------------------------------------------------------------

namespace {

// What both hand-overs share: units braking at 100 percent with the blank inputs of
// the sender, "From Start", "3D" and "Parallel", both units drawn as rectangles, the
// total a time, "Timer (Hi)".
TdmFile HandOverBase(int marker) {
    TdmFile f;
    f.marker = marker;
    f.toImpact = false;
    f.fromStart = true;
    f.view = {false, true, true, false};
    f.unit1Shape = {false, true, false, false};
    f.unit2Shape = {false, true, false, false};
    f.totalIsTime = true;
    f.timerHi = true;
    // This must come before the sizes below and before the senders' own items, since it overwrites
    // the whole set-up with 0.
    for (TdmItem& item : f.setup) item = TdmItem::Num(0);
    f.setupItem(Size1Input) = TdmItem::Num(4);
    f.setupItem(Size2Input) = TdmItem::Num(4);
    return f;
}

// Inputs not assigned here stay as a new TdmUnitLines holds them. An empty vf is written as a
// blank, which differs from a final speed of 0.
TdmUnitLines HandOverUnit(std::int16_t motion, double mu, double vi, std::optional<double> vf) {
    TdmUnitLines u;
    u.motion = {motion == MotionAcceleration, motion == MotionDeceleration, motion == MotionConstant};
    u.values[MuInput - 1] = mu;
    u.values[BrakingInput - 1] = 100;
    u.values[SpeedInitialInput - 1] = vi;
    u.values[SpeedFinalInput - 1] = vf;
    return u;
}

}  // namespace

TdmFile SeparationHandOverFile(const SeparationHandOver& h) {
    TdmFile f = HandOverBase(TdmSeparationMarker);
    // Both units brake to a stop: the last argument is a true 0, not a blank.
    for (std::size_t i = 0; i < UnitCount; ++i)
        f.units[i] = HandOverUnit(MotionDeceleration, h.Mu[i], h.SpeedInitial[i], 0);
    f.obstruction = {true, false, false};
    f.engagement1[5] = f.engagement2[5] = true;
    f.pauseAtSeparation = 1;
    // On reading, numberLine trims first, so a line of spaces becomes a blank and a line holding 4
    // becomes the number 4.
    f.setupItem(17) = TdmItem::Txt(QStringLiteral(" "));
    f.setupItem(18) = TdmItem::Txt(QStringLiteral(" "));
    f.setupItem(19) = TdmItem::Txt(QStringLiteral("4"));
    f.setupItem(20) = TdmItem::Txt(QStringLiteral("4"));
    f.setupItem(26) = TdmItem::Num(h.initialSeparation);
    f.setupItem(28) = TdmItem::Num(h.reactionTime);
    f.brakingHeading = QStringLiteral("100");
    f.total = TdmItem::Num(h.total);
    f.timeScale = TdmItem::Txt(QStringLiteral("1"));
    return f;
}

TdmFile CrossingHandOverFile(const CrossingHandOver& h) {
    TdmFile f = HandOverBase(TdmCrossingMarker);
    for (std::size_t i = 0; i < UnitCount; ++i) {
        f.units[i] = HandOverUnit(h.UnitMotion[i], h.Mu[i], h.SpeedInitial[i], h.SpeedFinal[i]);
        f.units[i].compact = true;
    }
    f.unit1Angle = TdmItem::Txt(QStringLiteral("False"));
    f.unit2Angle = TdmItem::Txt(QStringLiteral("False"));
    f.obstruction = {false, true, false};
    // Maps a point outside 1 to 9 to 0, which the tests below treat as no point. Thus 9 sets
    // element 9, while 10 or -1 sets nothing and cannot index past the array.
    const auto point = [](int p) { return p >= 1 && p <= 9 ? std::size_t(p) : std::size_t(0); };
    if (point(h.engagementPoint[0])) f.engagement1[point(h.engagementPoint[0])] = true;
    if (point(h.engagementPoint[1])) f.engagement2[point(h.engagementPoint[1])] = true;
    f.plotTrack = 1;
    f.plotPointToPoint = 1;
    f.brakingHeading = QStringLiteral("0");
    f.total = TdmItem::Num(h.total);
    f.timeScale = TdmItem::Num(1);
    return f;
}

// The name goes to SaveTdmFile unchanged, without passing through TdmSavePath.
SaveResult WriteHandOverFile(const QString& name, const TdmFile& f) { return SaveTdmFile(name, f); }

}  // namespace molvane::tdmv
