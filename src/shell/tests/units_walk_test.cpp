// One case gives the same results whatever units it is typed in, in every window the
// program registers:
//  - The case the registry walks type (case_walk.h) is typed key by key with f/s the
//    primary speed and M/H the secondary, feet and pounds; then into a fresh window with
//    M/H the primary speed, into another in metric units (K/H and m/s, metres, the
//    weights still in pounds) and into one more with kilograms too, each value the input's own in f/s converted to the
//    unit the input shows there by the program's own factors, written as the program writes a number, at fifteen
//    significant digits (10 f/s typed as "6.81818181818182" in M/H, 1 ft as ".3048" in metres). Every label, button and
//    input must show what the f/s window shows, each number converted: a number with its unit word by that unit, an
//    input's by its unit, one without a unit beside it by one of the units a window shows; two numbers agree where they
//    differ by less than the last digit each shows, both taken to the f/s units. The words around the numbers are the
//    same but for the unit words; a formula, written in the units on show, is compared by its results.
//  - The same with the second case of each window that has one (second_cases.h), and
//    over cases of the walk's own below, where a window's results hang on a value typed
//    in another unit set.
// g is held at the f/s window's 32.2 ft/s^2 in every set: the metric g of 9.81 m/s^2 is
// another value of g, which changes every result that goes by it, not another unit.
//
// What fails today is listed in units_walk_known_faults.h; a listed line that passes
// fails the walk as well, so the list only shrinks.

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "case_walk.h"
#include "core/current_settings.h"
#include "core/input_unit.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/typed_number.h"
#include "core/unit_factors.h"
#include "core/units.h"
#include "forms/bindings.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "intended_behaviour.h"
#include "registered_windows.h"
#include "second_cases.h"
#include "support/key_typing.h"
#include "support/settings_presets.h"
#include "units_walk_known_faults.h"

namespace molvane {
namespace {

using test::Quoted;
using test::ShownByName;
using test::TypedCase;

// The unit sets a case is typed in besides the f/s one it is stated in.
struct UnitSet {
    QString name;
    Settings (*settings)();
};
// Metric units with the weights in kilograms too.
Settings MetricWithKilograms() {
    Settings s = test::MetricKphWithMps();
    s.set(opt::Pounds, 0);
    s.set(opt::Kilograms);
    return s;
}
const std::vector<UnitSet>& OtherUnitSets() {
    static const std::vector<UnitSet> sets = {{QStringLiteral("M/H"), test::MphWithFpsSecondary},
                                              {QStringLiteral("metric"), test::MetricKphWithMps},
                                              {QStringLiteral("metric, kg"), MetricWithKilograms}};
    return sets;
}

// A case of the walk's own: the buttons clicked first (by their object names), then the
// inputs typed, values in f/s, feet and pounds.
struct OwnCase {
    const char* window;
    const char* name;
    std::vector<const char*> clicks;
    TypedCase typed;
};
const std::vector<OwnCase>& OwnCases() {
    static const std::vector<OwnCase> v = {
        // Energy conservation, a head-on collision: both departure speeds 10 f/s, both
        // barrier speeds 40 f/s, the approach speeds unknown (50 and 30 f/s).
        {"COE",
         "collinear head on",
         {"Check1"},
         {{5, "3000"}, {6, "3000"}, {7, "X"}, {8, "X"}, {9, "10"}, {10, "10"}, {11, "40"}, {12, "40"}}},
        // Recorded speed, one phase: 60 M/H to 30 M/H in 2 seconds (factor .6832, 132 ft).
        {"EDM", "one phase", {}, {{2, "88"}, {3, "44"}, {4, "2"}}},
        // Speed from RPM, the engine speed a target speed of 50 M/H takes (1990.9548 RPM,
        // the speed from it 49.9999 M/H).
        {"RPM", "target speed", {}, {{1, "2000"}, {2, "1"}, {3, "3.08"}, {4, "13"}, {5, "73.3333333333333"}}},
    };
    return v;
}

// A unit word as the windows write it, what it measures and how many of the f/s set's
// units (ft/s, ft, lb, ...) one of it is, by the program's own factors.
struct UnitWord {
    const char* word;
    const char* measures;
    double factor;
    double offset = 0;
};
const std::vector<UnitWord>& UnitWords() {
    constexpr double FtPerM = 100 / (12 * 2.54);
    constexpr double FpsPerMph = 5280.0 / 3600;
    constexpr double FpsPerKph = 100000 / (12 * 2.54 * 3600);
    static const std::vector<UnitWord> v = {
        {"f/s/s", "acceleration", 1},
        {"M/H/s", "acceleration", FpsPerMph},
        {"K/H/s", "acceleration", FpsPerKph},
        {"m/s/s", "acceleration", FtPerM},
        {"NM/H/s", "acceleration", unit::FtPerNauticalMile / 3600},
        {"f/s", "speed", 1},
        {"M/H", "speed", FpsPerMph},
        {"K/H", "speed", FpsPerKph},
        {"m/s", "speed", FtPerM},
        {"NM/H", "speed", unit::FtPerNauticalMile / 3600},
        {"ft*lbf", "energy", 1},
        {"lbf*m", "energy", FtPerM},
        {"N*ft", "energy", 1 / unit::NPerLbf},
        {"N*m", "energy", FtPerM / unit::NPerLbf},
        {"lb/in/sec^2", "mass per length", 1},
        {"lb/cm/sec^2", "mass per length", 2.54},
        {"N/in/sec^2", "mass per length", 1 / unit::NPerLbf},
        {"N/cm/sec^2", "mass per length", 2.54 / unit::NPerLbf},
        {"lbf/in^2", "stiffness per area", 1},
        {"lbf/cm^2", "stiffness per area", 2.54 * 2.54},
        {"N/in^2", "stiffness per area", 1 / unit::NPerLbf},
        {"N/cm^2", "stiffness per area", 2.54 * 2.54 / unit::NPerLbf},
        {"lbf/in", "stiffness per length", 1},
        {"lbf/cm", "stiffness per length", 2.54},
        {"N/in", "stiffness per length", 1 / unit::NPerLbf},
        {"N/cm", "stiffness per length", 2.54 / unit::NPerLbf},
        {"lb/ft/sec^2", "moment of inertia", 1},
        {"kg*m^2", "moment of inertia", 1 / unit::KgM2PerSlugFt2},
        {"in^2", "area", 1},
        {"cm^2", "area", 1 / (2.54 * 2.54)},
        {"ft", "length", 1},
        {"m", "length", FtPerM},
        {"in", "length", 1.0 / 12},
        {"cm", "length", 1 / 30.48},
        {"lbs", "weight", 1},
        {"lb", "weight", 1},
        {"kgs", "weight", unit::LbPerKg},
        {"kg", "weight", unit::LbPerKg},
        {"lbf", "force", 1},
        {"N", "force", 1 / unit::NPerLbf},
        {"sec", "time", 1},
        {"s", "time", 1},
        {"PSI", "pressure", 1},
        {"BAR", "pressure", unit::PsiPerBar},
        {"F", "temperature", 1},
        {"C", "temperature", 9.0 / 5, 32},
    };
    return v;
}

// A unit as a text names it: a unit word, or several joined by "*" ("K/H*lbs"), with
// what it measures and how many of the f/s set's units one of it is.
struct NamedUnit {
    QString measures;
    double factor = 1, offset = 0;
};

// The unit words, longest first, as one pattern; and a unit of words joined by "*".
const QString& UnitWordPattern() {
    static const QString pattern = [] {
        std::vector<QString> words;
        for (const UnitWord& u : UnitWords()) words.push_back(QString::fromLatin1(u.word));
        std::sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        QStringList escaped;
        for (const QString& w : words) escaped << QRegularExpression::escape(w);
        return QStringLiteral("(?:%1)").arg(escaped.join(u'|'));
    }();
    return pattern;
}
const QRegularExpression& UnitPattern() {
    static const QRegularExpression re(
        QStringLiteral(R"((?<![A-Za-z/*^])(%1(?:\*%1)*)(?![A-Za-z/*^]))").arg(UnitWordPattern()));
    return re;
}
NamedUnit UnitNamed(const QString& text) {
    static const QRegularExpression word(QStringLiteral("^%1").arg(UnitWordPattern()));
    NamedUnit u;
    QStringList measures;
    for (qsizetype at = 0; at < text.size();) {
        if (text[at] == u'*') {
            ++at;
            continue;
        }
        const QRegularExpressionMatch m = word.match(text.mid(at));
        if (!m.hasMatch()) break;
        for (const UnitWord& w : UnitWords())
            if (m.captured(0) == QLatin1String(w.word)) {
                measures << QLatin1String(w.measures);
                u.factor *= w.factor;
                u.offset += w.offset;
            }
        at += m.capturedLength();
    }
    u.measures = measures.join(u'*');
    return u;
}

// A number as a window shows it, with the unit just after it (none: no unit).
struct ShownNumber {
    double value = 0;
    int decimals = 0;
    std::optional<NamedUnit> unit;
};

// The numbers of a text and its words with each number and each unit word taken out
// (what must read the same in every unit set).
struct ReadText {
    std::vector<ShownNumber> numbers;
    QString words;
};

ReadText Read(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral(R"((?<![A-Za-z_\d.^])(-?(?:\d+\.?\d*|\.\d+)(?:[Ee][+-]?\d+)?)(?![A-Za-z\d]))"));
    ReadText r;
    qsizetype from = 0;
    for (auto m = number.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch n = m.next();
        if (n.capturedStart() < from) continue;
        r.words += text.mid(from, n.capturedStart() - from);
        ShownNumber shown;
        shown.value = n.captured(1).toDouble();
        shown.decimals = test::DecimalsOf(n.captured(1));
        from = n.capturedEnd();
        // The unit after the blanks that follow the number.
        const QRegularExpressionMatch u = UnitPattern().match(text, from);
        if (u.hasMatch() && text.mid(from, u.capturedStart() - from).trimmed().isEmpty()) {
            shown.unit = UnitNamed(u.captured(1));
            from = u.capturedEnd();
            r.words += QStringLiteral("# <%1>").arg(shown.unit->measures);
        } else {
            r.words += u'#';
        }
        r.numbers.push_back(shown);
    }
    r.words += text.mid(from);
    // Units elsewhere ("Speed (M/H)") read as what they measure.
    QString words;
    from = 0;
    for (auto m = UnitPattern().globalMatch(r.words); m.hasNext();) {
        const QRegularExpressionMatch u = m.next();
        words += r.words.mid(from, u.capturedStart() - from);
        words += QStringLiteral("<%1>").arg(UnitNamed(u.captured(1)).measures);
        from = u.capturedEnd();
    }
    r.words = (words + r.words.mid(from)).simplified();
    return r;
}

// How many times larger a value shows in `s` than in the f/s set, for each unit a
// window shows a value in, by the program's own display routines: what a number shown
// without its unit beside it may be converted by.
std::vector<double> UnitRatios(const Settings& s) {
    const Settings fps = test::FpsWithMphSecondary();
    std::vector<double> out;
    using Routine = Shown (*)(double, const Settings&, const QString&);
    for (Routine f : {Routine(FmtSpeedPrimary), Routine(FmtSpeedSecondary), Routine(FmtLengthFt), Routine(FmtLengthIn),
                      Routine(FmtFeetAsInches), Routine(FmtWeight), Routine(FmtForce), Routine(FmtEnergy),
                      Routine(FmtMomentum), Routine(FmtPressure), Routine(FmtArea), Routine(FmtMassPerLength),
                      Routine(FmtStiffnessPerLength), Routine(FmtStiffnessPerArea)}) {
        const double there = f(1e6, s, {}).display, here = f(1e6, fps, {}).display;
        if (here != 0 && there != here) out.push_back(there / here);
    }
    return out;
}

// A number in the f/s set's units and the width of its last shown digit there.
struct InFps {
    double value = 0, lastDigit = 0;
};

class UnitsWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // The unit of input `i` where its row keeps no unit of its own (a window that keeps
    // what is typed in the unit on show): the unit word the label after it in its grid
    // row shows ("ft", "(f/s/s)").
    std::optional<NamedUnit> unitBeside(int i) const {
        const InputField* f = form->bindings().inputField(i);
        if (f && f->unitNow() != InputUnit::None) return std::nullopt;
        const ValueLabel* input = form->Label(i);
        auto* grid =
            input && input->parentWidget() ? qobject_cast<QGridLayout*>(input->parentWidget()->layout()) : nullptr;
        const int at = grid ? grid->indexOf(input) : -1;
        if (at < 0) return std::nullopt;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        // Inputs that take one place in turn share the unit label of one of them.
        for (int k = 0; k < grid->count(); ++k) {
            int r = 0, c = 0, rs = 0, cs = 0;
            grid->getItemPosition(k, &r, &c, &rs, &cs);
            if (k != at && r == row && c == column && qobject_cast<ValueLabel*>(grid->itemAt(k)->widget()))
                return std::nullopt;
        }
        for (int c = column + columns; c < grid->columnCount(); ++c) {
            const QLayoutItem* item = grid->itemAtPosition(row, c);
            const auto* label = item ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
            if (!label || qobject_cast<const ValueLabel*>(label)) continue;
            QString text = label->text().trimmed();
            if (text.startsWith(u'(') && text.endsWith(u')')) text = text.mid(1, text.size() - 2);
            const QRegularExpressionMatch m = UnitPattern().match(text);
            if (m.hasMatch() && m.capturedLength() == text.size()) return UnitNamed(text);
            return std::nullopt;
        }
        return std::nullopt;
    }

    // What the value typed into each input of `typed` means in the f/s window, in
    // internal units: what the same input is typed in another unit set.
    struct Typed {
        int input;
        QString text;
        std::optional<double> kept;
        std::optional<NamedUnit> besideFps;  // the unit beside it in the f/s window, if any
    };

    // Opens a fresh window under `s` (g held at the f/s set's), clicks `clicks` and types
    // `typed`, each number with a kept value typed as that value in the input's unit on
    // show. What it shows, or nothing where the window closed or a click found no button.
    std::optional<ShownByName> typeIn(const ModuleInfo& m, Settings s, const std::vector<const char*>& clicks,
                                      std::vector<Typed>& typed, bool keep, QStringList& wrong) {
        s.Gravity = 32.2;
        currentSettings() = s;
        if (!openUntyped(m)) return std::nullopt;
        for (const char* name : clicks) {
            auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(name));
            if (!b || !b->isVisibleTo(form)) {
                wrong << QStringLiteral("no button %1 on show").arg(QLatin1String(name));
                return std::nullopt;
            }
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
        }
        for (Typed& t : typed) {
            answers->sinceReset = 0;
            const InputField* f = form->bindings().inputField(t.input);
            QString text = t.text;
            if (!keep && t.kept && f && f->bound()) {
                double shown =
                    ShownInUnit(f->unitNow(), (*t.kept - f->conversion.keptOffset) / f->conversion.keptPerTyped, s);
                if (const auto beside = unitBeside(t.input); beside && t.besideFps)
                    shown = (shown * t.besideFps->factor + t.besideFps->offset - beside->offset) / beside->factor;
                text = NumberText(shown).trimmed();
            }
            test::TypeOver(*form, t.input, text);
            if (!window) {
                wrong << QStringLiteral("the window closed typing input %1").arg(t.input);
                return std::nullopt;
            }
            if (keep) {
                f = form->bindings().inputField(t.input);
                // What the text typed means, in internal units (not what the row keeps of
                // it: a value held to its limit is the limit).
                if (const TypedNumber n = ReadTypedNumber(t.text); f && f->bound() && n.isNumber()) {
                    t.kept =
                        KeptInUnit(f->unitNow(), n.value, s) * f->conversion.keptPerTyped + f->conversion.keptOffset;
                    t.besideFps = unitBeside(t.input);
                }
            }
        }
        if (!typed.empty()) form->Label_Click(typed.front().input);
        return shownNow();
    }

    // Number `n` of control `name` in the f/s set's units, under the settings in force:
    // an input's by its unit, a number with a unit word by that word, any other as shown.
    InFps inFps(const QString& name, const ShownNumber& n) const {
        const double digit = std::pow(10.0, -n.decimals);
        if (n.unit) return {n.value * n.unit->factor + n.unit->offset, digit * n.unit->factor};
        if (name.startsWith(QStringLiteral("input "))) {
            const int i = name.mid(6).toInt();
            if (const auto beside = unitBeside(i))
                return {n.value * beside->factor + beside->offset, digit * beside->factor};
            const InputField* f = form->bindings().inputField(i);
            if (f && f->bound()) {
                const Settings& s = currentSettings();
                const auto kept = [&](double v) {
                    return KeptInUnit(f->unitNow(), v, s) * f->conversion.keptPerTyped + f->conversion.keptOffset;
                };
                return {kept(n.value), std::fabs(kept(n.value + digit) - kept(n.value))};
            }
        }
        return {n.value, digit};
    }

    // What `shown` (the window now open) shows otherwise than `fps` (the f/s window),
    // each as "control 'this' where f/s shows 'that'".
    QStringList differences(const ShownByName& fps, const std::map<QString, std::vector<InFps>>& fpsNumbers,
                            const ShownByName& shown) const {
        const std::vector<double> ratios = UnitRatios(currentSettings());
        QStringList out;
        for (const auto& [name, text] : shown) {
            const auto there = fps.find(name);
            if (there == fps.end()) {
                if (!text.isEmpty()) out << QStringLiteral("%1 %2 was not there").arg(name, Quoted(text));
                continue;
            }
            if (there->second == text) continue;
            const ReadText a = Read(there->second), b = Read(text);
            static const std::vector<InFps> none;
            const auto numbers = fpsNumbers.find(name);
            std::vector<InFps> ofFps = numbers == fpsNumbers.end() ? none : numbers->second;
            std::vector<ShownNumber> ofThis = b.numbers;
            // A formula is written in the units on show, its numbers and its symbols (a
            // mass where f/s divides a weight by g): only its results, each with its unit,
            // are compared.
            const bool formula = text.contains(u'=') && there->second.contains(u'=');
            if (formula) {
                std::vector<InFps> withUnit;
                for (size_t k = 0; k < a.numbers.size() && k < ofFps.size(); ++k)
                    if (a.numbers[k].unit) withUnit.push_back(ofFps[k]);
                ofFps = withUnit;
                std::erase_if(ofThis, [](const ShownNumber& n) { return !n.unit; });
            }
            bool same = (formula || a.words == b.words) && ofFps.size() == ofThis.size();
            for (size_t k = 0; same && k < ofThis.size(); ++k) {
                const InFps x = ofFps[k], y = inFps(name, ofThis[k]);
                const auto agree = [&](double ratio) {
                    return std::fabs(x.value - y.value / ratio) <=
                           x.lastDigit + y.lastDigit / std::fabs(ratio) + 1e-9 * std::fabs(x.value);
                };
                same = agree(1);
                // A number whose unit stands elsewhere (a heading, a label beside it) is
                // converted by one of the units a window shows.
                if (!same && !ofThis[k].unit) same = std::any_of(ratios.begin(), ratios.end(), agree);
            }
            if (!same) out << QStringLiteral("%1 %2 where f/s shows %3").arg(name, Quoted(text), Quoted(there->second));
        }
        return out;
    }

    // Types the case in f/s, then in each other unit set: the findings of each set by
    // its name after `prefix`.
    void walk(const ModuleInfo& m, const std::vector<const char*>& clicks, std::vector<Typed> typed,
              const QString& prefix, std::map<QString, QStringList>& faults) {
        QStringList wrong;
        const std::optional<ShownByName> fps = typeIn(m, test::FpsWithMphSecondary(), clicks, typed, true, wrong);
        ASSERT_TRUE(fps) << GetParam() << ": " << wrong.join(u'\n').toStdString();
        std::map<QString, std::vector<InFps>> fpsNumbers;
        for (const auto& [name, text] : *fps)
            for (const ShownNumber& n : Read(text).numbers) fpsNumbers[name].push_back(inFps(name, n));
        for (const UnitSet& set : OtherUnitSets()) {
            QStringList& list = faults[prefix + set.name];
            const std::optional<ShownByName> shown = typeIn(m, set.settings(), clicks, typed, false, list);
            if (shown) list << differences(*fps, fpsNumbers, *shown);
            if (qEnvironmentVariableIsSet("MOLVANE_WALK_DEBUG") && !list.isEmpty()) {
                QString steps;
                for (const Typed& t : typed)
                    steps += QStringLiteral(" %1:%2(%3)").arg(t.input).arg(t.text).arg(t.kept ? *t.kept : -1);
                list << QStringLiteral("[the case:%1]").arg(steps);
            }
        }
        currentSettings() = test::FpsWithMphSecondary();
    }
};

// Findings against the known ones, for each try: each finding the window's rule
// (intended_behaviour.h) is no fault, and a try's other findings must be listed.
void CompareWithKnown(const QString& tag, const std::map<QString, QStringList>& faults) {
    QStringList found, fixed;
    for (const auto& [units, list] : faults) {
        QStringList left;
        for (const QString& f : list)
            if (!test::IntendedFinding("units walk", tag.toStdString(), units.toStdString(),
                                       QString(f).replace(u'"', u'\'')))
                left << f;
        const bool isKnown = std::any_of(
            KnownUnitsWalkFaults().begin(), KnownUnitsWalkFaults().end(),
            [&](const auto& k) { return tag == QLatin1String(k.window) && units == QLatin1String(k.units); });
        if (!left.isEmpty() && !isKnown)
            found << QStringLiteral("{\"%1\", \"%2\", \"%3\"},")
                         .arg(tag, units, left.join(QStringLiteral("; ")).replace(u'"', u'\''));
        if (left.isEmpty() && isKnown) fixed << QStringLiteral("{\"%1\", \"%2\", ...}").arg(tag, units);
    }
    EXPECT_TRUE(found.isEmpty()) << tag.toStdString() << ": " << found.size()
                                 << " unit sets show otherwise and units_walk_known_faults.h does not list them:\n"
                                 << found.join(u'\n').toStdString();
    EXPECT_TRUE(fixed.isEmpty()) << tag.toStdString() << ": " << fixed.size()
                                 << " tries listed in units_walk_known_faults.h pass now; delete their lines:\n"
                                 << fixed.join(u'\n').toStdString();
}

TEST_P(UnitsWalk, TheCaseShowsTheSameResultsInEveryUnitSet) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* m = currentModules()->byTag(tag);
    ASSERT_NE(m, nullptr);
    TypedCase typed;
    if (const auto it = test::TypicalInputs().find(tag); it != test::TypicalInputs().end()) {
        typed = it->second;
    } else {
        ASSERT_TRUE(open(*m)) << GetParam() << " is no form: list it with the windows left out";
        typed = walkedCase();
    }
    ASSERT_FALSE(typed.empty()) << GetParam() << ": no case typed";
    std::vector<Typed> inputs;
    for (const auto& [i, text] : typed) inputs.push_back({i, text, std::nullopt, std::nullopt});
    std::map<QString, QStringList> faults;
    walk(*m, {}, inputs, QString(), faults);
    if (HasFatalFailure()) return;
    if (const auto second = test::SecondInputs().find(tag); second != test::SecondInputs().end()) {
        std::vector<Typed> other;
        for (const auto& [i, text] : second->second) other.push_back({i, text, std::nullopt, std::nullopt});
        walk(*m, {}, other, test::SecondCase, faults);
        if (HasFatalFailure()) return;
    }
    for (const OwnCase& c : OwnCases()) {
        if (tag != QLatin1String(c.window)) continue;
        std::vector<Typed> own;
        for (const auto& [i, text] : c.typed) own.push_back({i, text, std::nullopt, std::nullopt});
        walk(*m, c.clicks, own, QString::fromLatin1(c.name) + QStringLiteral(", "), faults);
        if (HasFatalFailure()) return;
    }
    CompareWithKnown(tag, faults);
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, UnitsWalk, ::testing::ValuesIn(test::WalkedWindowTags()),
                         test::WindowTestName);

// Every known fault and every case of the walk's own names a window the walk walks, and
// a try it makes.
TEST(UnitsWalkKnownFaults, NameWalkedWindowsAndTries) {
    const std::vector<std::string> walked = test::WalkedWindowTags();
    const auto isWalked = [&](const char* tag) { return std::find(walked.begin(), walked.end(), tag) != walked.end(); };
    for (const OwnCase& c : OwnCases()) EXPECT_TRUE(isWalked(c.window)) << c.window << ": no such window is walked";
    for (const KnownUnitsWalkFault& k : KnownUnitsWalkFaults()) {
        EXPECT_TRUE(isWalked(k.window)) << k.window << ": no such window is walked";
        QString units = QString::fromLatin1(k.units);
        if (units.startsWith(test::SecondCase)) units = units.mid(test::SecondCase.size());
        for (const OwnCase& c : OwnCases())
            if (k.window == std::string(c.window) && units.startsWith(QLatin1String(c.name) + QStringLiteral(", ")))
                units = units.mid(int(std::strlen(c.name)) + 2);
        EXPECT_TRUE(std::any_of(OtherUnitSets().begin(), OtherUnitSets().end(),
                                [&](const UnitSet& s) { return s.name == units; }))
            << k.window << " \"" << k.units << "\": no such try is made";
    }
}

}  // namespace
}  // namespace molvane
