// Rows over values a window keeps outside a Quantity of its case (ValueStore): two
// fields of a card deck, which has no blank (an empty field reads as 0) and whose 8
// columns hold only so large a number; a speed in a grid the window keeps as a number
// and a flag of its own; a count held to 50. Each is a row of the binding table like
// any other: the row decides what a text holds, its unit converts, its limits and check
// apply, and a re-display shows the value again.
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <array>
#include <cmath>
#include <memory>
#include <set>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/quantity.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "forms/bindings.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"

namespace molvane {
namespace {

enum Input { DeckA = 1, DeckB, Speed, Count };

class GridWindow : public Form {
public:
    std::array<double, 3> deck{};  // the card fields, by input
    std::set<int> deckNoNumber;    // the fields whose text holds no number
    std::array<double, 1> speeds{};
    std::array<bool, 1> speedGiven{};
    double count = 0;
    Quantity twice;
    ControlArray<QLabel> Dataout;

    GridWindow() {
        GridBuilder in(this);
        for (int i : {DeckA, DeckB}) {
            InputField f{i, InputUnit::None, deckField(i), InputField::Kind::Cell};
            f.limits.check = [](double v) {
                return v < 1e8 && v > -1e7 ? QString() : QStringLiteral("Too large for its card field (8 columns)");
            };
            bindings().addInput(in, f, QStringLiteral("Card %1").arg(i));
        }
        InputField speed{Speed, InputUnit::Speed,
                         ValueStore{[this] { return speedGiven[0] ? Quantity(speeds[0]) : Quantity(); },
                                    [this](const TakenValue& t) {
                                        speedGiven[0] = t.holdsValue();
                                        speeds[0] = t.holdsValue() ? t.value : 0;
                                    }}};
        speed.limits.lowestTyped = -99;
        speed.limits.highestTyped = 1000;
        bindings().addInput(in, speed, QStringLiteral("Speed"));
        InputField held{Count, InputUnit::None,
                        ValueStore{[this] { return Quantity(count); },
                                   [this](const TakenValue& t) { count = t.holdsValue() ? t.value : 0; }},
                        InputField::Kind::Cell};
        held.limits.heldAtMost = 50;
        held.limits.keptWhole = true;
        bindings().addInput(in, held, QStringLiteral("Entries"));
        bindings().addOutput(in, Dataout, 1, &twice, shows::SpeedPrimary, QStringLiteral("Twice:"));
        bindings().declareMagnitudes(Dataout, {});
        CaseExt = QStringLiteral("tst");
        resize(500, 300);
    }

protected:
    // A deck field keeps its number while a text that holds none stands, but says it
    // holds none: a re-display keeps the text, and nothing writes the old number in
    // its place unseen.
    ValueStore deckField(int i) {
        const size_t k = size_t(i);
        return {[this, i, k] { return deckNoNumber.count(i) ? Quantity() : Quantity(deck[k]); },
                [this, i, k](const TakenValue& t) {
                    if (t.kind == TakenValue::Kind::Refused) {
                        deckNoNumber.insert(i);
                        return;
                    }
                    deckNoNumber.erase(i);
                    deck[k] = t.holdsValue() ? t.value : 0;  // an empty field reads as 0
                }};
    }
    SolveStatus solve() override {
        twice = speedGiven[0] ? Quantity(2 * speeds[0]) : Quantity();
        return twice.given() ? SolveStatus::Solved : SolveStatus::NotEnoughInputs;
    }
    void Form_Resize() override {
        bindings().showInputsInUnits();
        recompute();
    }
    void writeCase(CaseWriter& w) override {
        w.number(2000).endLine();
        w.number(bindings().inputField(Speed)->kept()).endLine();
    }
    void readCase(CaseReader& r) override {
        double marker = 0;
        r.read(marker);
        Quantity speed;
        r.readBlankable(speed);
        speedGiven[0] = speed.given();
        speeds[0] = speed.or0();
    }
};

class StoredRowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::MphWithMphSecondary();
        w = std::make_unique<GridWindow>();
        w->load();
    }
    std::unique_ptr<GridWindow> w;
};

// What the row takes of each text, typed key by key and pasted, while it is typed and
// once it is left: a value in internal units, the limit (or the whole count) held with
// its note, or the text as typed with its reason and no value.
TEST_F(StoredRowTest, TheRowDecidesWhatATextHoldsForAValueOfTheWindow) {
    const Quantity tenMph = KeptInUnit(InputUnit::Speed, 10, currentSettings());
    const struct {
        int input;
        const char* text;
        const char* reason;  // on the message line once left; empty: none
        int countUsed = 0;   // the count kept of a text typed into it
    } cases[] = {
        {Speed, "12e", "Speed: Not a number"},
        {Speed, "12,5", "Speed: Not a number (type it without a comma: 12.5 or 1000)"},
        {Speed, "1e400", "Speed: Too large a number: not taken"},
        {Speed, "-100", "Speed: Below -99: not taken"},
        {Speed, "2000", "Speed: Above 1000: not taken"},
        {Count, "75", "Entries: Held to its limit, 50 used", 50},
        {Count, "7.5", "Entries: A whole number, 8 used", 8},
        {DeckA, "123456789", "Card 1: Too large for its card field (8 columns)"},
        {DeckA, "12e", "Card 1: Not a number"},
    };
    for (const bool pasted : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.text << (pasted ? " pasted" : " key by key"));
            // A number first, which the text then replaces.
            test::TypeOver(*w, Speed, QStringLiteral("10"));
            test::TypeOver(*w, DeckA, QStringLiteral("5"));
            test::TypeOver(*w, Count, QStringLiteral("3"));
            ASSERT_EQ(w->speeds[0], tenMph.or0());
            w->Label_Click(c.input);
            test::TypeOverSelection(w->TextS, QString::fromLatin1(c.text), pasted ? 0 : 1000);
            test::PressKey(w->TextS, Qt::Key_Return);
            EXPECT_EQ(w->Label(c.input)->caption().toStdString(), c.text);
            EXPECT_EQ(w->bindings().noteLineText().toStdString(), c.reason);
            if (c.input == Speed) {
                EXPECT_FALSE(w->speedGiven[0]);
                EXPECT_EQ(w->Dataout(1)->text(), "");
            } else if (c.input == Count) {
                EXPECT_EQ(w->count, c.countUsed);
            } else {
                // The deck keeps its number, but the row holds none: nothing may write it.
                EXPECT_TRUE(w->bindings().holdsTextThatIsNoNumber(DeckA));
                EXPECT_TRUE(w->bindings().inputField(DeckA)->kept().blank());
            }
            // A re-display keeps the text and its reason where the row holds no value,
            // and shows the limit in place of the text where it held one.
            w->refresh();
            const QString shown = c.input == Count ? QString::number(c.countUsed) : QString::fromLatin1(c.text);
            EXPECT_EQ(w->Label(c.input)->caption(), shown);
            EXPECT_EQ(w->bindings().noteLineText().toStdString(), c.input == Count ? "" : c.reason);
        }
    }
}

// While typed, "12e" shows no results of the 12 before it; an empty deck field reads as 0, an empty speed
// is not given; a value shows again in the units in force; a text that holds no value
// is never saved, and a case saved and opened in a fresh window carries what the window
// showed, an emptied speed as not given.
TEST_F(StoredRowTest, AValueOfTheWindowIsShownAgainAndSavedAsItIsShown) {
    w->Label_Click(Speed);
    test::TypeKeys(w->TextS, QStringLiteral("12e"));
    EXPECT_EQ(w->speeds[0], KeptInUnit(InputUnit::Speed, 12, currentSettings()));
    EXPECT_EQ(w->Dataout(1)->text(), "");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    test::TypeOver(*w, DeckB, QStringLiteral("7"));
    test::TypeOver(*w, DeckB, QString());
    EXPECT_EQ(w->deck[DeckB], 0);
    EXPECT_EQ(w->bindings().noteLineText(), "Speed: Not a number");
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(w->saveCase(path(QStringLiteral("speed.tst"))));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.startsWith("Nothing was saved: \"Speed\" holds no number"));
    test::TypeOver(*w, Speed, QString());
    EXPECT_TRUE(w->saveCase(path(QStringLiteral("speed.tst"))));
    GridWindow fresh;
    fresh.load();
    fresh.speedGiven[0] = true;
    ASSERT_TRUE(fresh.loadCase(path(QStringLiteral("speed.tst"))));
    fresh.refresh();
    EXPECT_FALSE(fresh.speedGiven[0]);
    EXPECT_EQ(fresh.Label(Speed)->caption(), "");

    test::TypeOver(*w, Speed, QStringLiteral("25"));
    currentSettings() = Settings::imperialDefaults();
    w->refresh();
    EXPECT_EQ(w->Label(Speed)->caption(), "36.6666");
    EXPECT_EQ(w->speeds[0], KeptInUnit(InputUnit::Speed, 25, test::MphWithMphSecondary()));
    EXPECT_TRUE(w->saveCase(path(QStringLiteral("speed.tst"))));
    ASSERT_TRUE(fresh.loadCase(path(QStringLiteral("speed.tst"))));
    fresh.refresh();
    EXPECT_EQ(fresh.Label(Speed)->caption(), "36.6666");
}

}  // namespace
}  // namespace molvane
