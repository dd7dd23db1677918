// The binding table (Bindings) and the keystroke loop through it on a window that keeps
// a typed case: a speed and a time (the inputs), a menu cell and a kept percentage, and
// two outputs bound to its result; its reasons, the names it gives the inputs and the
// message line. Every solve is counted.
#include "forms/bindings.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <map>

#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/input_rules.h"
#include "core/keypad.h"
#include "core/number_format.h"
#include "core/quantity.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/typed_number.h"
#include "forms/field_rows.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "forms/number_pad.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"

namespace molvane {
namespace {

struct TripCase {
    Quantity speed;  // ft/s
    Quantity time;   // s
    Quantity cell;   // ft/s, a menu cell
    Quantity percent;
    Quantity load;        // lb
    Quantity otherSpeed;  // ft/s, the speed of a second record
    Quantity total;       // s, or ft while the total is a distance
    Quantity direction;   // degrees, 360 less the angle typed
    Quantity start;       // a speed that takes nothing below -99
};

struct TripResult {
    Quantity distance;  // ft
    Quantity speed;     // ft/s
    Quantity rate;      // ft/s/s, blank unless the trip takes more than 10 s
};

class TripWindow : public Form {
public:
    TripCase Case;
    TripResult Result;
    int solves = 0;
    bool distanceTotal = false;  // the choice the total's unit follows
    ControlArray<QLabel> Dataout;

    TripWindow() {
        GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Trip"), this)));
        bindings().addInput(in, {1, InputUnit::Speed, &Case.speed}, QStringLiteral("Speed"));
        bindings().addInput(in, {2, InputUnit::None, &Case.time}, QStringLiteral("Time"));
        bindings().addInput(in, {3, InputUnit::Speed, &Case.cell, InputField::Kind::Cell}, QStringLiteral("Cell"));
        bindings().addInput(in, {4, InputUnit::None, &Case.percent, InputField::Kind::Kept}, QStringLiteral("Range"));
        InputField load{5, InputUnit::Weight, &Case.load, InputField::Kind::Cell};
        load.limits.largestKept = 1e6;  // lb
        bindings().addInput(in, load, QStringLiteral("Load"));
        InputField total{6, InputUnit::None, &Case.total, InputField::Kind::Cell};
        total.unitOf = [this] { return distanceTotal ? InputUnit::Length : InputUnit::None; };
        bindings().addInput(in, total, QStringLiteral("Total"));
        InputField direction{7, InputUnit::None, &Case.direction, InputField::Kind::Cell};
        direction.conversion.keptPerTyped = -1;
        direction.conversion.keptOffset = 360;
        bindings().addInput(in, direction, QStringLiteral("Angle"));
        InputField start{8, InputUnit::None, &Case.start};
        start.limits.lowestTyped = -99;
        bindings().addInput(in, start, QStringLiteral("Start"));
        bindings().addOutput(in, Dataout, 1, &Result.distance, shows::Length, QStringLiteral("Distance:"));
        bindings().addOutput(in, Dataout, 2, &Result.speed, shows::SpeedPrimary, QStringLiteral("Speed:"));
        in.output(Dataout, 3, QStringLiteral("Rate:"));
        bindings().bindOutput(Dataout, 3, &Result.rate, shows::Number, QStringLiteral("N/A"));
        bindings().declareMagnitudes(Dataout, {1});
        in.span(checkNP());
        in.span(frameNP());
        resize(500, 400);
    }

protected:
    SolveStatus solve() override {
        ++solves;
        Result = {};
        if (Case.speed.blank() || !Case.time.nonZero()) return SolveStatus::NotEnoughInputs;
        Result.distance = Case.speed.or0() * Case.time.or0();
        Result.speed = Case.speed;
        if (Case.time.or0() > 10) Result.rate = Case.speed.or0() / Case.time.or0();
        return SolveStatus::Solved;
    }
    void Form_Resize() override {
        bindings().showInputsInUnits();
        recompute();
    }
};

// A speed typed in M/H as the form keeps it (ft/s).
Quantity Mph(double typed) {
    Settings s = Settings::imperialDefaults();
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedMph);
    return KeptInUnit(InputUnit::Speed, typed, s);
}

class BindingTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::MphWithMphSecondary();
        w = std::make_unique<TripWindow>();
        w->load();
    }
    void type(int index, const char* text) { test::TypeIntoInput(*w, index, QString::fromLatin1(text)); }
    std::unique_ptr<TripWindow> w;
};

// A keystroke stores the parsed value at full precision and solves; a re-display or
// a change of units shows it in the configured decimals and never changes it.
TEST_F(BindingTest, TypedValuesKeepEveryDigitAcrossUnitsAndRedisplays) {
    type(1, "25");
    EXPECT_EQ(w->Case.speed, Mph(25));
    EXPECT_EQ(w->Dataout(1)->text(), "");  // no time yet: not solved
    type(2, "2");
    EXPECT_EQ(w->Dataout(1)->text(), " 73.3333  ft");
    EXPECT_EQ(w->Dataout(2)->text(), " 25  M/H");
    const Quantity typed = w->Case.speed;

    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), "25");  // a typed "25" stays "25"
    currentSettings().set(opt::SpeedMph, 0);
    currentSettings().set(opt::SpeedFps);
    w->refresh();
    // Converted: the configured decimals, never fifteen digits, full value beneath.
    EXPECT_EQ(w->Label(1)->caption(), "36.6666");
    EXPECT_EQ(w->Dataout(2)->text(), " 36.6666  f/s");
    EXPECT_EQ(w->Case.speed, typed);
    currentSettings() = test::MphWithMphSecondary();
    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), "25");
    EXPECT_EQ(w->Case.speed, typed);
    EXPECT_EQ(w->Dataout(1)->text(), " 73.3333  ft");

    // 45 km/h in M/H is 27.9617...: shown cut, kept whole.
    currentSettings().set(opt::SpeedMph, 0);
    currentSettings().set(opt::SpeedKph);
    type(1, "45");
    const Quantity kph = w->Case.speed;
    currentSettings() = test::MphWithMphSecondary();
    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), "27.9617");
    EXPECT_EQ(w->Case.speed, kph);
}

// Each input unit keeps its typed value in the internal unit and shows it back as
// typed; a weight is kept in pounds whether typed in pounds or kilograms.
TEST(InputUnits, KeptAndShownValuesRoundTrip) {
    Settings kg = test::MphWithMphSecondary();
    kg.set(opt::Pounds, 0);
    kg.set(opt::Kilograms);
    Settings kph = test::MphWithMphSecondary();
    kph.set(opt::SpeedMph, 0);
    kph.set(opt::SpeedKph);
    Settings metric = test::MphWithMphSecondary();
    metric.set(opt::Fahrenheit, 0);
    metric.set(opt::Celsius);
    metric.set(opt::Psi, 0);
    metric.set(opt::Bar);
    const struct {
        InputUnit unit;
        Settings settings;
        double typed, kept;
    } cases[] = {
        {InputUnit::None, test::MphWithMphSecondary(), 2.5, 2.5},
        {InputUnit::Speed, test::MphWithMphSecondary(), 30, 44},
        {InputUnit::Weight, test::MphWithMphSecondary(), 3000, 3000},
        {InputUnit::Weight, kg, 100, 220.45855},
        // A moment of inertia: lb*ft*s^2 with f/s or M/H, else kg*m^2.
        {InputUnit::MomentOfInertia, test::MphWithMphSecondary(), 2000, 2000},
        {InputUnit::MomentOfInertia, kph, 1355, 1000},
        // Temperatures are kept in degrees F, pressures in psi.
        {InputUnit::Temperature, test::MphWithMphSecondary(), 350, 350},
        {InputUnit::Temperature, metric, 100, 212},
        {InputUnit::Pressure, test::MphWithMphSecondary(), 100, 100},
        {InputUnit::Pressure, metric, 2, 29.4},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(KeptInUnit(c.unit, c.typed, c.settings), c.kept, 1e-9) << c.typed;
        EXPECT_NEAR(ShownInUnit(c.unit, c.kept, c.settings), c.typed, 1e-9) << c.typed;
    }
}

// Blank is kept apart from 0; what cannot be held is refused; text without a number is
// no value: the field is blank, never a silent 0, and the form says why.
TEST_F(BindingTest, BlankZeroAndTextThatIsNoNumber) {
    type(2, "2");
    type(1, "0");
    EXPECT_EQ(w->Case.speed, Quantity(0.0));
    EXPECT_EQ(w->Dataout(1)->text(), " 0  ft");
    type(1, "\b");
    EXPECT_TRUE(w->Case.speed.blank());
    EXPECT_EQ(w->Dataout(1)->text(), "");
    EXPECT_EQ(w->Dataout(2)->text(), "");

    const struct {
        const char* typed;
        Quantity kept;
        const char* caption;
        const char* note;
    } cases[] = {
        {"30", 44.0, "30", ""},
        {"abc", Quantity(), "abc", "Not a number"},
        {"45", 66.0, "45", ""},
        {"1e999", Quantity(), "1e999", "Too large a number: not taken"},      // stands as typed, no value
        {"1.5e308", Quantity(), "1.5e308", "Too large a number: not taken"},  // finite in M/H, not in ft/s
        {"45", 66.0, "45", ""},
        {"45 mph", Quantity(), "45 mph", "Not a number"},
        {" ", Quantity(), "", ""},       // one blank empties the box
        {"   ", Quantity(), "   ", ""},  // blanks are a blank input
    };
    for (const auto& c : cases) {
        test::TypeOver(*w, 1, QString::fromLatin1(c.typed), 0);  // pasted whole
        EXPECT_EQ(w->Case.speed, c.kept) << c.typed;
        EXPECT_EQ(w->Label(1)->caption(), c.caption) << c.typed;
        EXPECT_EQ(w->bindings().inputNote(1), c.note) << c.typed;
    }
}

// A text that is more than a number is no number, typed key by key or pasted whole:
// "12,5" is never 12 nor "1,000" 1. The message line names the input and the comma,
// and the reason goes once the text is a number.
TEST_F(BindingTest, TextMoreThanANumberIsNoNumberHoweverTyped) {
    QLabel line;
    w->setNoteLine(&line);
    type(2, "2");
    const QString comma = QStringLiteral("Speed: Not a number (type it without a comma: 12.5 or 1000)");
    for (const int pasteAbove : {40, 0}) {  // key by key, then pasted whole
        for (const char* typed : {"12,5", "1,000", "80,000"}) {
            test::TypeOver(*w, 1, QString::fromLatin1(typed), pasteAbove);
            EXPECT_TRUE(w->Case.speed.blank()) << typed;
            EXPECT_EQ(w->Label(1)->caption(), typed);
            EXPECT_EQ(w->Dataout(1)->text(), "") << typed;
            EXPECT_EQ(line.text(), comma) << typed;
        }
        test::TypeOver(*w, 1, QStringLiteral("1 2"), pasteAbove);
        EXPECT_TRUE(w->Case.speed.blank());
        EXPECT_EQ(line.text(), "Speed: Not a number (type it without a blank: 1000)");
    }
    // Mended in place: the comma taken back and a point typed.
    test::TypeOver(*w, 1, QStringLiteral("12,5"));
    test::TypeKeys(w->TextS, QStringLiteral("\b\b.5"));
    EXPECT_EQ(w->Case.speed, Mph(12.5));
    EXPECT_EQ(w->Dataout(1)->text(), " 36.6666  ft");
    EXPECT_EQ(line.text(), "");
    // The number pad types into the same rule: a pad digit after "12," still reads none.
    test::TypeOver(*w, 1, QStringLiteral("12,"));
    w->CommandNP_Click(5);
    EXPECT_EQ(w->Label(1)->caption(), "12,5");
    EXPECT_TRUE(w->Case.speed.blank());
    EXPECT_EQ(line.text(), comma);
}

// Text that is no number stays on show with its reason through a re-display and a
// change of units, in an input and in a cell, as typed or completed as none ("12e"
// left), until the window puts a value into the field.
TEST_F(BindingTest, TextThatIsNoNumberKeepsItsReasonThroughARedisplay) {
    QLabel line;
    w->setNoteLine(&line);
    type(2, "2");
    const struct {
        int input;
        const char* typed;
        const char* shown;
        const char* line;
    } cases[] = {
        {1, "12,5", "12,5", "Speed: Not a number (type it without a comma: 12.5 or 1000)"},
        {1, "12e\r", "12e", "Speed: Not a number"},
        {3, "12,5", "12,5", "Cell: Not a number (type it without a comma: 12.5 or 1000)"},
    };
    for (const auto& c : cases) {
        type(1, "30");
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        for (const bool fps : {true, false}) {
            currentSettings().set(opt::SpeedMph, fps ? 0 : 1);
            currentSettings().set(opt::SpeedFps, fps ? 1 : 0);
            w->refresh();
            EXPECT_EQ(w->Label(c.input)->caption(), c.shown) << c.typed << " fps " << fps;
            EXPECT_EQ(line.text(), c.line) << c.typed << " fps " << fps;
            if (c.input == 1) {
                EXPECT_EQ(w->Dataout(1)->text(), "") << c.typed;
            }
        }
        test::TypeOver(*w, c.input, QStringLiteral(""));
    }
    // A re-display whose window fills the blank field (a blank friction counting 0)
    // shows that value, and the reason goes with the text.
    test::TypeOver(*w, 1, QStringLiteral("12,5"));
    w->Case.speed = Mph(40);
    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), "40");
    EXPECT_EQ(line.text(), "");
    EXPECT_EQ(w->Dataout(2)->text(), " 40  M/H");
}

// A solved case whose result is impossible (a distance below 0), not finite or grown
// from an overflow shows no result and tells the input typed why; so does a case in
// which an input holds text that is no number, even though the rest would solve.
TEST_F(BindingTest, ImpossibleResultsAndTextThatIsNoNumberShowNothing) {
    QLabel line;
    w->setNoteLine(&line);
    type(2, "2");
    const struct {
        int input;
        const char* typed;
        const char* note;
        const char* line;
    } cases[] = {
        {1, "-10", "Gives no possible result", "Speed: Gives no possible result"},
        {2, "-2", "Gives no possible result", "Time: Gives no possible result"},
        {1, "1e300", "Gives no possible result", "Speed: Gives no possible result"},  // 1e300 ft is no case
        {2, "abc", "Not a number", "Time: Not a number"},
    };
    for (const auto& c : cases) {
        type(1, "30");
        type(2, "2");
        ASSERT_EQ(w->Dataout(1)->text(), " 88  ft");
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed), 0);
        EXPECT_EQ(w->Dataout(1)->text(), "") << c.typed;
        EXPECT_EQ(w->Dataout(2)->text(), "") << c.typed;
        EXPECT_EQ(w->bindings().inputNote(c.input), c.note) << c.typed;
        EXPECT_EQ(line.text(), c.line) << c.typed;
    }
    // No fixed size cuts a result its label shows whole: 1e12 M/H for 2 s is some
    // 2.9e12 ft; 1e300 above was refused only because no label writes it plainly.
    type(1, "1000000000000");
    type(2, "2");
    EXPECT_EQ(w->Dataout(1)->text(), " 2933333333333.33  ft");
    EXPECT_EQ(line.text(), "");
    // A negative speed is a direction here, not a size: only the distance is declared.
    type(2, "2");
    test::TypeOver(*w, 1, QStringLiteral("0"), 0);
    EXPECT_EQ(w->Dataout(1)->text(), " 0  ft");
    EXPECT_EQ(line.text(), "");
}

// The outputs a walk over the window reads: each bound label once, with whether it is
// a magnitude (the rate is bound once, the distance alone declared).
TEST_F(BindingTest, BoundOutputsAreToldWithTheirMagnitudes) {
    EXPECT_TRUE(w->bindings().magnitudesDeclared());
    const std::vector<Bindings::BoundOutput> outputs = w->bindings().boundOutputs();
    ASSERT_EQ(outputs.size(), 3u);
    for (const Bindings::BoundOutput& o : outputs)
        EXPECT_EQ(o.magnitude, o.label == w->Dataout(1)) << o.label->text().toStdString();
}

// A window that computes on its own, in inputChanged, into a bound output from an input
// bound to no row: text that is no number in its input shows no result, and says why; the reason on show is text on
// the window that names the input: the message line (the form's own here), or a
// message label the window declares, never the input's hint alone.
class OwnComputeWindow : public Form {
public:
    Quantity doubled;
    ControlArray<QLabel> Dataout;
    QLabel* message = nullptr;

    OwnComputeWindow() {
        GridBuilder in(this);
        in.input(Label, 1, QStringLiteral("Speed"));
        bindings().addOutput(in, Dataout, 1, &doubled, shows::Number, QStringLiteral("Twice:"));
        message = in.text(QString());
        bindings().declareMessageLine(message);
    }

protected:
    void inputChanged(int index, const QString& text) override {
        const double value = readInput(index).value;
        doubled = Quantity(2 * value);
        Dataout(1)->setText(text.isEmpty() ? QString() : QString::number(2 * value));
    }
};

TEST_F(BindingTest, AWindowComputingOnItsOwnShowsNoResultOverAWord) {
    OwnComputeWindow own;
    own.load();
    EXPECT_FALSE(own.bindings().magnitudesDeclared());  // nor says that none is
    test::TypeIntoInput(own, 1, QStringLiteral("21"));
    EXPECT_EQ(own.Dataout(1)->text(), "42");
    EXPECT_EQ(own.bindings().reasonOnShow(1), "");
    test::TypeOver(own, 1, QStringLiteral("abc"));
    EXPECT_EQ(own.Dataout(1)->text(), "");
    EXPECT_EQ(own.bindings().reasonOnShow(1), "Speed: Not a number");
    test::TypeOver(own, 1, QStringLiteral("4"));
    EXPECT_EQ(own.Dataout(1)->text(), "8");
    EXPECT_EQ(own.bindings().reasonOnShow(1), "");

    // The window's own message label counts while it is on show and names the input; a
    // reason that names no input tells the user nothing of what to change.
    own.message->setText(QStringLiteral("Impossible case"));
    EXPECT_EQ(own.bindings().reasonOnShow(1), "");
    own.message->setText(QStringLiteral("Speed too high for the road"));
    EXPECT_EQ(own.bindings().reasonOnShow(1), "Speed too high for the road");
    own.message->hide();
    EXPECT_EQ(own.bindings().reasonOnShow(1), "");
}

// A window that gives no message line of its own gets the form's, below its page: as
// high whether it says something or not, so nothing on the page moves when a reason
// comes or goes; a reason in a hint alone is none a user reads.
TEST_F(BindingTest, AWindowWithoutAMessageLineGetsTheFormsBelowItsPage) {
    class PagedWindow : public Form {
    public:
        Quantity speed, time, distance;
        ControlArray<QLabel> Dataout;
        PagedWindow() {
            GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Trip"), page())));
            auto* column = new QVBoxLayout(page());
            column->addWidget(Frame(1));
            bindings().addInput(in, {1, InputUnit::None, &speed}, QStringLiteral("Speed:"));
            bindings().addInput(in, {2, InputUnit::None, &time}, QStringLiteral("Time:"));
            bindings().addOutput(in, Dataout, 1, &distance, shows::Number, QStringLiteral("Distance:"));
            bindings().declareMagnitudes(Dataout, {1});
        }

    protected:
        SolveStatus solve() override {
            distance = Quantity();
            if (!speed.given() || !time.given()) return SolveStatus::NotEnoughInputs;
            if (time.or0() <= 0) {
                bindings().noteInput(2, QStringLiteral("Must be above 0"));
                return SolveStatus::NoSolution;
            }
            distance = Quantity(speed.or0() * time.or0());
            return SolveStatus::Solved;
        }
    };
    PagedWindow paged;
    paged.load();
    test::ShowInWorkArea(&paged);
    QLabel* line = paged.bindings().noteLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->objectName(), "NoteLine");
    EXPECT_FALSE(paged.page()->isAncestorOf(line));  // in view however the page scrolls
    const int height = line->height();
    EXPECT_GE(height, line->fontMetrics().height());
    test::TypeIntoInput(paged, 1, QStringLiteral("30"));
    test::TypeIntoInput(paged, 2, QStringLiteral("2"));
    EXPECT_EQ(paged.Dataout(1)->text(), "60");
    const std::map<QString, QRect> before = test::InputPlaces(&paged);
    EXPECT_EQ(line->text(), "");

    const struct {
        const char* typed;
        const char* line;
    } cases[] = {{"0", "Time: Must be above 0"}, {"abc", "Time: Not a number"}, {"3", ""}};
    for (const auto& c : cases) {
        test::TypeOver(paged, 2, QString::fromLatin1(c.typed));
        test::SettleLayouts();
        EXPECT_EQ(line->text(), c.line) << c.typed;
        EXPECT_EQ(paged.bindings().reasonOnShow(2), c.line) << c.typed;
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->height(), height) << c.typed;
        EXPECT_TRUE(test::MovedInputs(before, test::InputPlaces(&paged)).isEmpty()) << c.typed;
    }
    EXPECT_EQ(paged.Dataout(1)->text(), "90");

    // A reason longer than the window is wide keeps the line's room; the layout check
    // takes the cut text for what it is (the whole reason is in the line's hint).
    paged.resize(120, paged.height());
    test::SettleLayouts();
    const int narrow = line->height();
    test::TypeOver(paged, 2, QStringLiteral("0"));
    test::SettleLayouts();
    EXPECT_EQ(line->height(), narrow);
    EXPECT_TRUE(test::LayoutOffences(&paged, test::WorkArea()).filter(QStringLiteral("NoteLine")).isEmpty());

    // A window that gives its own line has no other.
    QLabel own(QStringLiteral("count"));
    paged.setNoteLine(&own);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(paged.findChild<QLabel*>(QStringLiteral("NoteLine")), nullptr);
    EXPECT_EQ(paged.bindings().noteLine(), &own);
}

// An input laid out without a name given is called in messages by the caption before
// it in its row, and in a table by its column's heading and its row's caption.
TEST_F(BindingTest, InputsAreNamedByTheirCaptions) {
    class TableWindow : public Form {
    public:
        TableWindow() {
            auto* column = new QVBoxLayout(this);
            auto* table = new QGridLayout;
            column->addLayout(table);
            table->addWidget(new QLabel(QStringLiteral("Start"), this), 0, 1);
            table->addWidget(new QLabel(QStringLiteral("Speed"), this), 0, 2);
            for (int v = 1; v <= 2; ++v) {
                table->addWidget(new QLabel(QStringLiteral("Vehicle %1:").arg(v), this), v, 0);
                table->addWidget(Label.add(10 * v + 1, new ValueLabel(this)), v, 1);
                table->addWidget(Label.add(10 * v + 2, new ValueLabel(this)), v, 2);
            }
            auto* rows = new QGridLayout;
            column->addLayout(rows);
            rows->addWidget(new QLabel(QStringLiteral("Weight:"), this), 0, 0);
            rows->addWidget(Label.add(31, new ValueLabel(this)), 0, 1);
            rows->addWidget(Label.add(32, new ValueLabel(this)), 1, 1);  // no caption
        }
    };
    TableWindow w;
    const struct {
        int input;
        const char* name;
        bool named;
    } cases[] = {{11, "Start (Vehicle 1)", true},
                 {22, "Speed (Vehicle 2)", true},
                 {31, "Weight", true},
                 {32, "Input 32", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(w.bindings().inputName(c.input), c.name) << c.input;
        EXPECT_EQ(w.bindings().inputNamed(c.input), c.named) << c.input;
    }
    w.bindings().nameInput(32, QStringLiteral("Trailer Weight"));
    EXPECT_EQ(w.bindings().inputName(32), "Trailer Weight");
}

// A field with a largest value takes no larger one, as one too large to hold: in the
// unit it is kept in, either sign, the text standing as typed with its reason and no
// value, typed key by key or pasted.
TEST_F(BindingTest, ANumberBeyondTheFieldsLargestIsNotTaken) {
    for (const char* typed : {"1000001", "-2e6", "1e308"}) {
        for (const int keyByKey : {0, 1}) {
            type(5, "900000");
            EXPECT_EQ(w->Case.load, Quantity(900000.0));
            if (keyByKey)
                type(5, typed);
            else
                test::TypeOver(*w, 5, QString::fromLatin1(typed), 0);  // pasted whole
            EXPECT_TRUE(w->Case.load.blank()) << typed;
            EXPECT_EQ(w->Label(5)->caption(), typed) << typed;
            EXPECT_EQ(w->bindings().inputNote(5), Bindings::TooLargeNotTaken()) << typed;
        }
    }
    type(5, "-1e6");
    EXPECT_EQ(w->Case.load, Quantity(-1e6));
}

// A row that keeps another value than the text gives (a whole number of a fraction, a
// value for an empty box) or counts a 0 as not given takes the text as held: the value
// it keeps, the text the input shows it by and what the input says until it does. A
// number it keeps as typed is taken plainly; a count still being typed is held as it
// stands, its note waiting until the number is complete.
TEST(InputFieldTakeTest, WhatARowKeepsInPlaceOfTheTextItSays) {
    const Settings s = Settings::imperialDefaults();
    Quantity q;
    InputField whole{1, InputUnit::None, &q, InputField::Kind::Kept};
    whole.limits.keptWhole = true;
    whole.format = [](double v, const Settings& st) { return FormatDecimals(v, st).trimmed(); };
    InputField empty{2, InputUnit::None, &q};
    empty.meaning.blankTakenAs = 0;
    InputField size{3, InputUnit::Inches, &q};
    size.meaning.zeroCountsAsNotGiven = true;
    using K = TakenValue::Kind;
    const struct {
        const InputField* row;
        const char* typed;
        K kind;
        double value;
        const char *text, *reason;
    } cases[] = {{&whole, "2.4", K::Held, 2, "2.0000", "A whole number, 2 used"},
                 {&whole, "3", K::Taken, 3, "", ""},
                 {&whole, "2.6e", K::Held, 3, "3.0000", "A whole number, 3 used"},  // said once complete
                 {&empty, "", K::Held, 0, "0", "Not given, 0 used"},
                 {&empty, "0", K::Taken, 0, "", ""},
                 {&size, "0", K::Held, 0, "", "Counts as not given"},
                 {&size, "-0.0", K::Held, 0, "", "Counts as not given"},
                 {&size, ".", K::Taken, 0, "", ""},  // a number begun
                 {&size, "", K::Blank, 0, "", ""},
                 {&size, "12", K::Taken, 12, "", ""}};
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.typed);
        const TakenValue t = c.row->take(ReadTypedNumber(text), text, s);
        EXPECT_EQ(t.kind, c.kind) << c.row->index << " '" << c.typed << "'";
        EXPECT_DOUBLE_EQ(t.value, c.value) << c.row->index << " '" << c.typed << "'";
        EXPECT_EQ(t.text, c.text) << c.row->index << " '" << c.typed << "'";
        EXPECT_EQ(t.reason, c.reason) << c.row->index << " '" << c.typed << "'";
    }
}

// A number whose exponent is still to be typed ("12e", "1e-") has no value of its own
// while it is typed: the solve sees it blank, no result of the shorter number before it
// shows, and it says nothing, though the field keeps that number; once the value is
// complete (Enter, Tab, the focus gone) the caption stands as typed and it is no number:
// no value, no result, and the reason; a window reading the text itself (readInput)
// reads it so. A sign alone stays what it is while typed, a 0.
TEST_F(BindingTest, ANumberStillBeingTypedIsNoNumberOnceComplete) {
    QLabel line;
    w->setNoteLine(&line);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    type(2, "2");
    for (const char* typed : {"12e", "1e-"}) {
        for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
            SCOPED_TRACE(std::string(typed) + (leave == Qt::Key_Tab ? " Tab" : " Enter"));
            type(1, typed);
            EXPECT_FALSE(w->Case.speed.blank());
            EXPECT_TRUE(w->bindings().holdsNumberStillBeingTyped(1));
            EXPECT_TRUE(w->readInput(1).isNumber());
            EXPECT_TRUE(w->bindings().valueOf(1).blank());  // no value of its own yet
            EXPECT_EQ(w->Dataout(1)->text(), "");
            EXPECT_EQ(line.text(), "");
            test::PressKey(w->TextS, leave);
            EXPECT_EQ(w->editLabelIndex(), 2);
            EXPECT_EQ(w->Label(1)->caption(), typed);
            EXPECT_EQ(w->readInput(1).kind, TypedNumber::Kind::NotNumber);
            EXPECT_TRUE(w->bindings().valueOf(1).blank());
            EXPECT_TRUE(w->Case.speed.blank());
            EXPECT_EQ(w->Dataout(1)->text(), "");
            EXPECT_EQ(line.text(), "Speed: Not a number");
            // Typed on to a whole number, it is one again.
            type(1, "30");
            EXPECT_EQ(line.text(), "");
            EXPECT_EQ(w->Dataout(1)->text(), " 88  ft");
        }
    }
    type(1, "-");
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->Case.speed, Quantity(0.0));
    EXPECT_EQ(line.text(), "");
    // The focus leaving the edit box completes the value as well.
    type(1, "7e");
    QPushButton command(QStringLiteral("Command"), w.get());
    command.show();
    QTest::mouseClick(&command, Qt::LeftButton);
    EXPECT_EQ(line.text(), "Speed: Not a number");
}

// Only a main input still being typed holds the window's results back ("12e" in a cell
// does not), and only while it shows what was typed: a value the window puts in over it,
// or a caption it writes there, is the input's own from then on, and the results show.
TEST_F(BindingTest, ANumberStillBeingTypedLastsWhileItsTextStands) {
    type(2, "2");
    type(3, "12e");
    EXPECT_TRUE(w->bindings().holdsNumberStillBeingTyped(3));
    EXPECT_FALSE(w->bindings().holdsNumberStillBeingTyped());
    type(1, "30");
    EXPECT_EQ(w->Dataout(1)->text(), " 88  ft");
    for (const bool caption : {false, true}) {
        SCOPED_TRACE(caption ? "a caption written" : "a value put in");
        type(1, "12e");
        ASSERT_TRUE(w->bindings().holdsNumberStillBeingTyped());
        EXPECT_EQ(w->Dataout(1)->text(), "");
        if (caption)
            w->Label(1)->setCaption(QStringLiteral("30"));
        else
            w->bindings().setBound(1, Mph(30));
        EXPECT_FALSE(w->bindings().holdsNumberStillBeingTyped(1));
        EXPECT_FALSE(w->bindings().holdsTextWithoutAValue());
        if (caption) w->bindings().setBound(1, Mph(30));
        w->refresh();
        EXPECT_EQ(w->Dataout(1)->text(), " 88  ft");
    }
}

// A text beyond what the field takes stands as typed, key by key or pasted, with its
// reason on the message line naming the input for as long as it stands, and holds no
// value: "1e400" never leaves the value of "1e40" nor "-100" that of "-10". The reason
// goes once the text is one the field takes.
TEST_F(BindingTest, ATextBeyondTheFieldStandsAsTypedWithItsReason) {
    QLabel line;
    w->setNoteLine(&line);
    type(2, "2");
    const QString tooLarge = QStringLiteral("Speed: Too large a number: not taken");
    type(1, "1e400");
    EXPECT_EQ(w->Label(1)->caption(), "1e400");
    EXPECT_EQ(w->TextS->text(), "1e400");
    EXPECT_TRUE(w->Case.speed.blank());
    EXPECT_EQ(w->Dataout(1)->text(), "");
    EXPECT_EQ(line.text(), tooLarge);
    test::PressKey(w->TextS, Qt::Key_Return);  // complete: the reason stays with the text
    EXPECT_EQ(w->Label(1)->caption(), "1e400");
    EXPECT_EQ(line.text(), tooLarge);
    type(1, "1e4");  // a number again
    EXPECT_EQ(w->Dataout(1)->text(), " 29333.3333  ft");
    EXPECT_EQ(line.text(), "");

    type(1, "30");
    test::TypeOver(*w, 1, QStringLiteral("1e400"), 0);  // pasted whole
    EXPECT_EQ(w->Label(1)->caption(), "1e400");
    EXPECT_TRUE(w->Case.speed.blank());
    EXPECT_EQ(w->Dataout(1)->text(), "");
    EXPECT_EQ(line.text(), tooLarge);
    type(1, "30");
    EXPECT_EQ(w->Dataout(1)->text(), " 88  ft");
    EXPECT_EQ(line.text(), "");

    // Below the lowest number a field takes.
    const QString below = QStringLiteral("Start: Below -99: not taken");
    for (const int keyByKey : {0, 1}) {
        type(8, "60");
        if (keyByKey)
            type(8, "-100");
        else
            test::TypeOver(*w, 8, QStringLiteral("-100"), 0);
        EXPECT_EQ(w->Label(8)->caption(), "-100");
        EXPECT_TRUE(w->Case.start.blank());
        EXPECT_EQ(line.text(), below);
    }
    type(8, "-99");
    EXPECT_EQ(w->Case.start, Quantity(-99.0));
    EXPECT_EQ(line.text(), "");
}

// A window whose message line is its own count line: its solve writes how many values
// are still wanted there ("Increase by 1") and says "Missing" of a blank factor, as the
// deceleration and drag-factor windows do.
class CountWindow : public Form {
public:
    Quantity mu, distance, speed;
    QLabel* count = nullptr;
    CountWindow() {
        GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Slide"), this)));
        bindings().addInput(in, {1, InputUnit::None, &mu}, QStringLiteral("Mu"));
        bindings().addInput(in, {2, InputUnit::None, &distance}, QStringLiteral("Distance"));
        count = in.text({});
        setNoteLine(count);
        resize(400, 300);
    }

protected:
    SolveStatus solve() override {
        count->setText(distance.given() ? QString() : QStringLiteral("Increase by 1"));
        if (!mu.given()) bindings().noteFields({{&mu, QStringLiteral("Missing")}});
        return mu.given() && distance.given() ? SolveStatus::Solved : SolveStatus::NotEnoughInputs;
    }
};

// Text that is no number in an input the solve then finds missing gives one reason, the
// typing's; and once a reason the form said is gone, the count the window writes on the
// same line stays on show, whatever was typed and taken back.
TEST_F(BindingTest, OneReasonAnInputAndTheWindowsCountStays) {
    CountWindow c;
    c.load();
    test::TypeIntoInput(c, 1, QStringLiteral(".7"));
    EXPECT_EQ(c.count->text(), "Increase by 1");
    for (const char* typed : {"a", "1"}) {
        test::TypeIntoInput(c, 2, QString::fromLatin1(typed));
        EXPECT_EQ(c.count->text(), typed == std::string("a") ? "Distance: Not a number" : "") << typed;
        test::TypeKeys(c.TextS, QStringLiteral("\b\r"));
        EXPECT_EQ(c.count->text(), "Increase by 1") << typed;
    }
    test::TypeOver(c, 1, QStringLiteral("12,5"));
    EXPECT_EQ(c.bindings().inputNote(1), "Not a number (type it without a comma: 12.5 or 1000)");
    EXPECT_EQ(c.count->text(), "Mu: Not a number (type it without a comma: 12.5 or 1000)");
    test::TypeOver(c, 1, QString());
    EXPECT_EQ(c.count->text(), "Mu: Missing");
}

// A note stands in an input's hint and on the message line, the inputs named in their
// order whatever order they were noted in; once the notes are gone each input has its
// own hint back and the line is empty. Inputs without a note keep their hints.
TEST_F(BindingTest, NotesReplaceHintsInInputOrderAndGiveThemBack) {
    QLabel line;
    w->setNoteLine(&line);
    for (int i = 1; i <= 6; ++i) w->Label(i)->setToolTip(QStringLiteral("hint %1").arg(i));
    type(2, "x");
    type(1, "y");
    EXPECT_EQ(w->Label(1)->toolTip(), "Not a number");
    EXPECT_EQ(w->Label(2)->toolTip(), "Not a number");
    EXPECT_EQ(w->Label(3)->toolTip(), "hint 3");
    EXPECT_EQ(line.text(), "Speed: Not a number; Time: Not a number");

    type(2, "\b");
    EXPECT_EQ(w->Label(2)->toolTip(), "hint 2");
    EXPECT_EQ(line.text(), "Speed: Not a number");
    type(1, "\b");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(w->Label(i)->toolTip(), QStringLiteral("hint %1").arg(i)) << i;
    EXPECT_EQ(line.text(), "");
}

// Cells and kept values are stored when typed and never solved; outputs are emptied
// unless the solve says solved.
TEST_F(BindingTest, CellsAndKeptValuesAreStoredWithoutASolve) {
    type(1, "30");
    type(2, "2");
    const int solves = w->solves;
    type(3, "15");
    type(4, "5");
    EXPECT_EQ(w->solves, solves);
    EXPECT_EQ(w->Case.cell, Quantity(22.0));
    EXPECT_EQ(w->Case.percent, Quantity(5.0));
    type(3, "\b");
    EXPECT_TRUE(w->Case.cell.blank());
    w->Label(4)->setCaption(QStringLiteral("1-100"));
    w->refresh();
    EXPECT_EQ(w->Label(3)->caption(), "");       // a blank cell shows empty
    EXPECT_EQ(w->Label(4)->caption(), "1-100");  // a kept value is not re-displayed
    type(2, "0");
    EXPECT_EQ(w->Dataout(1)->text(), "");
}

// An input whose unit follows a choice of the window is typed and shown in the unit
// chosen at that moment; a value the window puts in is kept and shown as typed would be.
TEST_F(BindingTest, UnitChosenByTheWindowAndValuesPutIn) {
    Settings metres = test::MphWithMphSecondary();
    metres.set(opt::Imperial, 0);
    metres.set(opt::Metric);
    currentSettings() = metres;
    type(6, "3");
    EXPECT_EQ(w->Case.total, Quantity(3.0));  // a time
    w->distanceTotal = true;
    type(6, "10");
    EXPECT_NEAR(w->Case.total.or0(), 10 / .3048, 1e-9);  // metres kept in ft
    const Quantity typed = w->Case.total;
    currentSettings() = test::MphWithMphSecondary();
    w->refresh();
    EXPECT_EQ(w->Label(6)->caption(), "32.8083");
    EXPECT_EQ(w->Case.total, typed);

    w->bindings().setBound(6, Quantity(12.3456789));
    EXPECT_EQ(w->Case.total, Quantity(12.3456789));
    EXPECT_EQ(w->Label(6)->caption(), "12.3456");
    w->bindings().setBound(6, Quantity());
    EXPECT_TRUE(w->Case.total.blank());
    EXPECT_EQ(w->Label(6)->caption(), "");
    // A value the window shows in a form of its own stands so until a re-display.
    w->bindings().setBound(6, Quantity(2.0), QStringLiteral("2.0000"));
    EXPECT_EQ(w->Case.total, Quantity(2.0));
    EXPECT_EQ(w->Label(6)->caption(), "2.0000");
    w->refresh();
    EXPECT_EQ(w->Label(6)->caption(), "2");
}

// A value kept as 360 less what is typed (a direction typed as an angle): kept so,
// shown as typed again.
TEST_F(BindingTest, ValueKeptWithAnOffsetShowsAsTyped) {
    for (const auto& [typed, kept] : {std::pair{"90", 270.0}, {"0", 360.0}, {"-45.5", 405.5}, {"360", 0.0}}) {
        type(7, typed);
        EXPECT_EQ(w->Case.direction, Quantity(kept)) << typed;
        w->refresh();
        EXPECT_EQ(w->Label(7)->caption(), QString::fromLatin1(typed)) << typed;
    }
}

// Text the user did not type into an input never reaches it: neither the input's own
// caption taken when the edit box is laid over it, nor a default that code shows in
// the box while it still lies over another input (with or without computing).
TEST_F(BindingTest, TextNotTypedIntoTheInputIsNeverStored) {
    type(1, "30");
    type(2, "2");
    const TripCase before = w->Case;
    const int solves = w->solves;
    // Laying the box over an input whose caption shows a value cut to the decimals.
    w->Label(1)->setCaption(QStringLiteral("29.9"));
    w->Label_Click(1);
    EXPECT_EQ(w->TextS->text(), "29.9");
    EXPECT_EQ(w->Case.speed, before.speed);
    EXPECT_EQ(w->solves, solves);
    // A default shown in the box by code, computing off and on.
    for (bool ready : {false, true}) {
        computeFlags().ComputeReady = ready;
        w->TextS->setText(QStringLiteral("120"));
        EXPECT_EQ(w->Label(1)->caption(), "29.9");
        EXPECT_EQ(w->Case.speed, before.speed);
    }
    computeFlags().ComputeReady = true;
    EXPECT_EQ(w->solves, solves);
    // What the user types after it is stored as typed.
    test::TypeKeys(w->TextS, QStringLiteral("5"));
    EXPECT_EQ(w->Label(1)->caption(), "1205");
    EXPECT_EQ(w->Case.speed, Mph(1205));
}

// The program fills labels with computing held off; a hold inside another (the unit
// labels shown again while a case is read) leaves computing off until the outer one
// ends, on every path out of it, and a typed key then computes again.
TEST_F(BindingTest, AHoldInsideAnotherKeepsComputingOffUntilTheOuterEnds) {
    type(1, "30");
    const int solves = w->solves;
    {
        ComputeHold outer;
        {
            ComputeHold inner;
            EXPECT_FALSE(computeFlags().ComputeReady);
        }
        w->bindings().showInputsInUnits();
        EXPECT_FALSE(computeFlags().ComputeReady) << "an inner hold turned computing on";
        w->Label(2)->setCaption(QStringLiteral("4"));
        EXPECT_EQ(w->solves, solves);
        outer.end();
        EXPECT_TRUE(computeFlags().ComputeReady);
        outer.end();  // once only: computing stays as it is after
        EXPECT_TRUE(computeFlags().ComputeReady);
    }
    EXPECT_TRUE(computeFlags().ComputeReady);
    type(2, "2");
    EXPECT_GT(w->solves, solves);
}

// One label bound to two results (a window with two modes): it shows the one the
// solve gave, each in its own format, and nothing when neither was given.
TEST_F(BindingTest, AnOutputBoundTwiceShowsTheResultTheSolveGave) {
    struct TwoModes : TripWindow {
        bool timeMode = false;
        Quantity elapsed;
        TwoModes() { bindings().bindOutput(Dataout, 1, &elapsed, shows::Seconds); }
        SolveStatus solve() override {
            elapsed = Quantity();
            if (!timeMode) return TripWindow::solve();
            Result = {};
            elapsed = Case.time;
            return SolveStatus::Solved;
        }
    } m;
    m.load();
    test::TypeIntoInput(m, 1, QStringLiteral("30"));
    test::TypeIntoInput(m, 2, QStringLiteral("2"));
    EXPECT_EQ(m.Dataout(1)->text(), " 88  ft");
    m.timeMode = true;
    m.recompute();
    EXPECT_EQ(m.Dataout(1)->text(), " 2  seconds");
    EXPECT_EQ(m.Dataout(2)->text(), "");
    m.timeMode = false;
    m.recompute();
    EXPECT_EQ(m.Dataout(1)->text(), " 88  ft");
    m.timeMode = true;
    test::TypeIntoInput(m, 2, QStringLiteral("\b"));
    EXPECT_EQ(m.Dataout(1)->text(), "");
}

// The number pad types into what the edit box holds, as a key at its end does: where
// the window shows the value typed otherwise in its caption after each solve ("67"
// while "67." is typed), the pad still types on from "67.", so "C 6 7 . 8" is 67.8 as on
// the keyboard. A hint in an empty input is no text: the box holds it as its
// placeholder, and the pad and the keys type into an empty box.
TEST_F(BindingTest, TheNumberPadTypesAsTheKeysDo) {
    struct Rewriting : TripWindow {
        SolveStatus solve() override {
            const SolveStatus status = TripWindow::solve();
            bindings().showBoundField(1);
            return status;
        }
    } r;
    r.load();
    test::TypeIntoInput(r, 2, QStringLiteral("2"));
    test::TypeIntoInput(r, 1, QStringLiteral("30"));
    for (int k : {int(keypad::Clear), 6, 7, int(keypad::Point), 8}) r.frameNP()->CommandNP.click(k);
    EXPECT_EQ(r.TextS->text(), "67.8");
    EXPECT_EQ(r.Label(1)->caption(), "67.8");
    EXPECT_EQ(r.Case.speed, Mph(67.8));
    EXPECT_EQ(r.Dataout(1)->text(), " 198.88  ft");
    // A key typed after the pad's lands after its digits.
    test::TypeKeys(r.TextS, QStringLiteral("5"));
    EXPECT_EQ(r.Case.speed, Mph(67.85));

    // Over a hint.
    r.Label(6)->setCaption(QStringLiteral("See ToolTip"));
    r.Label_Click(6);
    EXPECT_EQ(r.TextS->text(), "");
    EXPECT_EQ(r.TextS->placeholderText(), "See ToolTip");
    r.frameNP()->CommandNP.click(4);
    EXPECT_EQ(r.Label(6)->caption(), "4");
    EXPECT_EQ(r.Case.total, Quantity(4.0));
    r.Label(6)->setCaption(QStringLiteral("See ToolTip"));
    r.Case.total = Quantity();
    r.Label_Click(6);
    QTest::mouseClick(r.TextS, Qt::LeftButton, {}, r.TextS->rect().center());
    test::TypeKeys(r.TextS, QStringLiteral("0"));
    EXPECT_EQ(r.Label(6)->caption(), "0");
    EXPECT_EQ(r.Case.total, Quantity(0.0));
    // Text typed that is no number is what the input holds, never a hint.
    test::TypeOver(r, 6, QStringLiteral("See"));
    r.Label_Click(6);
    EXPECT_EQ(r.TextS->text(), "See");
}

// A weight is typed in the configured weight unit and kept in pounds; an input bound
// anew edits the other record, and the first keeps what it had.
TEST_F(BindingTest, WeightsAndInputsBoundToAnotherRecord) {
    currentSettings().set(opt::Kilograms);
    type(5, "1000");
    EXPECT_EQ(w->Case.load.or0(), KeptInUnit(InputUnit::Weight, 1000, currentSettings()));
    EXPECT_NEAR(w->Case.load.or0(), 2204.5855, 1e-4);
    currentSettings().set(opt::Kilograms, 0);
    w->refresh();
    EXPECT_EQ(w->Label(5)->caption(), "2204.5855");
    type(1, "25");
    const Quantity first = w->Case.speed;
    w->bindings().rebindInput(1, &w->Case.otherSpeed);
    type(1, "40");
    EXPECT_EQ(w->Case.speed, first);
    EXPECT_EQ(w->Case.otherSpeed, Mph(40));
    w->bindings().rebindInput(1, &w->Case.speed);
    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), "25");
    // Text that is no number typed for one record is not shown for the other, nor is
    // its reason.
    QLabel line;
    w->setNoteLine(&line);
    type(1, "abc");
    ASSERT_EQ(line.text(), "Speed: Not a number");
    w->bindings().rebindInput(1, &w->Case.otherSpeed);
    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), "40");
    EXPECT_EQ(line.text(), "");
}

// An output a solved case leaves blank may say so; an unsolved case shows nothing.
TEST_F(BindingTest, AnOutputLeftBlankBySolvedCaseShowsItsBlankText) {
    currentSettings().set(opt::SpeedMph, 0);
    currentSettings().set(opt::SpeedFps);
    EXPECT_EQ(w->Dataout(3)->text(), "");
    type(1, "22");
    type(2, "2");
    EXPECT_EQ(w->Dataout(3)->text(), "N/A");
    type(2, "20");
    EXPECT_EQ(w->Dataout(3)->text(), "1.1");
    type(1, "\b");
    EXPECT_EQ(w->Dataout(3)->text(), "");
}

// The number pad and a code entry (enterInput) count as typing.
TEST_F(BindingTest, NumberPadAndEnteredValuesAreTyping) {
    type(2, "2");
    w->Label_Click(1);
    w->frameNP()->CommandNP.click(3);
    w->CommandNP_Click(0);
    EXPECT_EQ(w->Label(1)->caption(), "30");
    EXPECT_EQ(w->Case.speed, Quantity(44.0));
    EXPECT_EQ(w->Dataout(1)->text(), " 88  ft");
    w->CommandNP_Click(keypad::Clear);
    EXPECT_TRUE(w->Case.speed.blank());
    w->enterInput(1, QStringLiteral("15"));
    EXPECT_EQ(w->Case.speed, Quantity(22.0));
    EXPECT_EQ(w->Dataout(1)->text(), " 44  ft");
}

}  // namespace
}  // namespace molvane

namespace molvane {
namespace {

// Weight, inches, crush depth and energy inputs: a value typed in the configured unit
// is kept in its internal unit and shown again as typed, in either unit system.
// A window of three inputs whose empty box is the 0 used, one of each kind: a main
// input, a cell shown again and a kept value; only the main input's keystroke solves.
class EmptyIsZeroWindow : public Form {
public:
    Quantity main, cell, kept;
    QLabel line;
    int solves = 0;
    EmptyIsZeroWindow() {
        GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Rows"), this)));
        const struct {
            int index;
            Quantity* field;
            InputField::Kind kind;
            const char* caption;
        } rows[] = {{1, &main, InputField::Kind::Input, "Main"},
                    {2, &cell, InputField::Kind::Cell, "Cell"},
                    {3, &kept, InputField::Kind::Kept, "Kept"}};
        for (const auto& r : rows) {
            InputField f{r.index, InputUnit::None, r.field, r.kind};
            f.meaning.blankTakenAs = 0;
            bindings().addInput(in, f, QString::fromLatin1(r.caption));
        }
        setNoteLine(&line);
        resize(400, 300);
    }

protected:
    SolveStatus solve() override {
        ++solves;
        return SolveStatus::NotEnoughInputs;
    }
};

// "Not given, 0 used" stands while the box is empty and goes with the first key of a
// number, on every kind of row: a cell or a kept value runs no solve that would say
// the reasons anew, and kept the reason on show until the next solve.
TEST_F(BindingTest, WhatAnEmptyBoxStandsForGoesWhenANumberIsTyped) {
    EmptyIsZeroWindow e;
    e.load();
    for (const int i : {1, 2, 3}) {
        SCOPED_TRACE(i);
        test::TypeIntoInput(e, i, QStringLiteral("5"));
        test::TypeIntoInput(e, i, QStringLiteral("\b"));
        EXPECT_EQ(e.bindings().inputNote(i), rule::NotGivenTakenAs(QStringLiteral("0")));
        EXPECT_TRUE(e.line.text().contains(e.bindings().inputName(i))) << e.line.text().toStdString();
        const int solves = e.solves;
        test::TypeKeys(e.TextS, QStringLiteral("7"));
        EXPECT_EQ(e.bindings().inputNote(i), "");
        EXPECT_FALSE(e.line.text().contains(e.bindings().inputName(i))) << e.line.text().toStdString();
        EXPECT_EQ(e.solves, i == 1 ? solves + 1 : solves);
    }
}

TEST(InputUnitTest, WeightInchesDepthAndEnergyRoundTrip) {
    Settings imperial = Settings::imperialDefaults();
    Settings metric = imperial;
    for (int o : {opt::Imperial, opt::Pounds}) metric.set(o, 0);
    for (int o : {opt::Metric, opt::Kilograms}) metric.set(o);
    const struct {
        InputUnit unit;
        const Settings* s;
        double typed, kept;
    } rows[] = {
        {InputUnit::Weight, &imperial, 3000, 3000},     {InputUnit::Weight, &metric, 1000, 2204.5855},
        {InputUnit::Inches, &imperial, 20, 20},         {InputUnit::Inches, &metric, 2.54, 1},
        {InputUnit::Depth, &imperial, 12, 1},           {InputUnit::Depth, &metric, 30.48, 1},
        {InputUnit::Energy, &imperial, 210000, 210000}, {InputUnit::Energy, &metric, 1.3558179483314004, 1},
    };
    for (const auto& r : rows) {
        const double kept = KeptInUnit(r.unit, r.typed, *r.s);
        EXPECT_NEAR(kept, r.kept, 1e-9 * r.kept) << int(r.unit) << " typed " << r.typed;
        EXPECT_NEAR(ShownInUnit(r.unit, kept, *r.s), r.typed, 1e-9 * r.typed) << int(r.unit);
    }
}

}  // namespace
}  // namespace molvane

namespace molvane {
namespace {

// An input that takes a word in place of a number, and two stiffness inputs.
class WordWindow : public Form {
public:
    Quantity speed, stiffnessA, stiffnessB;
    QString title;
    WordWindow() {
        GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Inputs"), this)));
        InputField f{1, InputUnit::Speed, &speed};
        f.meaning.word = QStringLiteral("X");
        f.meaning.wordValue = -99.9999;
        bindings().addInput(in, f, QStringLiteral("Speed"));
        bindings().addInput(in, {2, InputUnit::StiffnessPerLength, &stiffnessA}, QStringLiteral("A"));
        bindings().addInput(in, {3, InputUnit::StiffnessPerArea, &stiffnessB}, QStringLiteral("B"));
        // A title: words, kept as typed.
        in.input(Label, 4, QStringLiteral("Title"));
        bindings().bindText(4, &title);
        resize(400, 300);
    }

protected:
    void Form_Resize() override { bindings().showInputsInUnits(); }
};

class InputWordTest : public test::MolvaneTest {};

TEST_F(InputWordTest, WordIsKeptAsItsValueInAnyLetterCase) {
    auto w = std::make_unique<WordWindow>();
    w->load();
    for (const char* typed : {"X", "x", " x "}) {
        test::TypeOver(*w, 1, QString::fromLatin1(typed), 0);
        EXPECT_EQ(w->speed, Quantity(-99.9999)) << typed;
        EXPECT_EQ(w->bindings().inputNote(1), "") << typed;
    }
    test::TypeOver(*w, 1, QStringLiteral("xy"), 0);
    EXPECT_TRUE(w->speed.blank());
    EXPECT_EQ(w->bindings().inputNote(1), "Not a number");
}

// A mode that follows the very text typed: the row says whether its input shows the
// word, the row's own text for its value, or another text that may hold the same value.
TEST_F(InputWordTest, TheRowTellsWhetherItsInputShowsItsWordOrItsOwnText) {
    using On = Bindings::OnShow;
    currentSettings() = test::FpsWithMphSecondary();
    auto w = std::make_unique<WordWindow>();
    w->load();
    const struct {
        const char* typed;
        On shown;
    } cases[] = {{"X", On::Word},     {"x", On::Word},        {" X", On::OtherText}, {"0", On::OwnText},
                 {"30", On::OwnText}, {"0.0", On::OtherText}, {" 0", On::OtherText}, {"-0", On::OtherText},
                 {"", On::OwnText},   {"abc", On::OtherText}, {"12e", On::OtherText}};
    for (const auto& c : cases) {
        test::TypeOver(*w, 1, QString::fromLatin1(c.typed), 0);
        EXPECT_EQ(w->bindings().textOnShow(1), c.shown) << c.typed;
    }
    // Shown again, a 0 typed "0.0" is in the row's own text; a value put in is too.
    test::TypeOver(*w, 1, QStringLiteral("0.0"), 0);
    w->bindings().showInputsInUnits();
    EXPECT_EQ(w->Label(1)->caption(), "0");
    EXPECT_EQ(w->bindings().textOnShow(1), On::OwnText);
    w->bindings().setBound(1, Quantity(30), QStringLiteral("30.0000"));
    EXPECT_EQ(w->bindings().textOnShow(1), On::OtherText);
    w->bindings().setBound(1, Quantity(30));
    EXPECT_EQ(w->bindings().textOnShow(1), On::OwnText);
    // An input bound to no row, or a free-text one, shows no row's text.
    EXPECT_EQ(w->bindings().textOnShow(4), On::OtherText);
}

TEST_F(InputWordTest, FreeTextInputKeepsWhatIsTypedAsItStands) {
    auto w = std::make_unique<WordWindow>();
    w->load();
    for (const char* typed : {"Main St", "1e999", "-", "nan"}) {
        test::TypeOver(*w, 4, QString::fromLatin1(typed), 0);
        EXPECT_EQ(w->Label(4)->caption(), typed);
        EXPECT_EQ(w->title, typed);
        EXPECT_EQ(w->bindings().inputNote(4), "") << typed;
    }
}

TEST_F(InputWordTest, StiffnessInputsFollowTheWeightAndLengthUnits) {
    Settings& s = currentSettings();
    s = Settings::imperialDefaults();
    auto w = std::make_unique<WordWindow>();
    w->load();
    test::TypeOver(*w, 2, QStringLiteral("300"), 0);
    EXPECT_EQ(w->stiffnessA, Quantity(300));
    EXPECT_EQ(StiffnessUnitLabel(InputUnit::StiffnessPerLength, s), "lbf/in ");
    for (int o : {opt::Imperial, opt::Pounds}) s.set(o, 0);
    for (int o : {opt::Metric, opt::Kilograms}) s.set(o);
    EXPECT_EQ(StiffnessUnitLabel(InputUnit::StiffnessPerArea, s), "N/cm^2 ");
    test::TypeOver(*w, 3, QStringLiteral("4.448221615"), 0);  // 1 N/cm^2
    EXPECT_NEAR(w->stiffnessB.or0(), 2.54 * 2.54, 1e-9);
}

// A table of rows binds each control to its field and finds the field again.
TEST(FieldRowsTest, RowsBindAndFindTheirFields) {
    const FieldRow<TripCase> rows[] = {{1, InputUnit::Speed, &TripCase::speed},
                                       {4, InputUnit::None, &TripCase::percent}};
    TripCase c;
    const std::vector<InputField> fields = FieldsOf(rows, c, InputField::Kind::Kept);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].index, 1);
    EXPECT_EQ(fields[0].unit, InputUnit::Speed);
    EXPECT_EQ(fields[0].field, &c.speed);
    EXPECT_FALSE(fields[1].solves);
    EXPECT_FALSE(fields[1].shownAgain);
    EXPECT_EQ(fields[1].field, &c.percent);
    EXPECT_EQ(FieldOf(rows, c, 4), &c.percent);
    EXPECT_EQ(FieldOf(rows, c, 2), nullptr);
}

}  // namespace
}  // namespace molvane
