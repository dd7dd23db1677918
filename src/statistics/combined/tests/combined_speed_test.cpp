#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <memory>

#include "core/adf_request.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/program_services.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "statistics/combined/combined_speed_model.h"
#include "statistics/combined/combined_speed_window.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::csf {
namespace {

TEST(CombinedSpeed, ListAndMinimumSpeed) {
    SpeedList l;
    l.SpeedCount = 3;
    EXPECT_FALSE(l.accept(0));
    EXPECT_FALSE(l.accept(-4));
    for (double v : {30.0, 40.0, 120.0}) EXPECT_TRUE(l.accept(v));
    EXPECT_TRUE(l.complete());
    EXPECT_DOUBLE_EQ(l.combined(), 130);
    EXPECT_FALSE(l.accept(50));  // after N speeds nothing is added unseen
    EXPECT_DOUBLE_EQ(l.SumOfSquares, 16900);
    EXPECT_EQ(SpeedCountFrom(2.5), 2);
    EXPECT_EQ(SpeedCountFrom(3.5), 4);
    EXPECT_FALSE(SpeedCountFrom(15.6));
    EXPECT_FALSE(SpeedCountFrom(16));
    EXPECT_FALSE(SpeedCountFrom(-1));
    EXPECT_NEAR(*MinimumSpeed(0.7, 50, 32.2), std::sqrt(2254.0), 1e-12);
    EXPECT_FALSE(MinimumSpeed(-0.7, 50, 32.2));
    EXPECT_FALSE(MinimumSpeed(0.7, -50, 32.2));
    EXPECT_FALSE(MinimumSpeed(0, 50, 32.2));
}

class CombinedSpeedWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
};

TEST_F(CombinedSpeedWindowTest, SpeedsCombineAndTheMinimumSpeedIsHandedToTheEntry) {
    auto w = test::OpenWindow<frmCSF>(900, 700);
    test::TypeOver(*w, 1, QStringLiteral("3"));
    EXPECT_TRUE(w->Label1(3)->isVisibleTo(w.get()));
    for (const char* v : {"30", "40"}) {
        test::TypeOver(*w, 2, QString::fromLatin1(v));
        w->Command_Click(1);
    }
    EXPECT_EQ(w->Label1(2)->text(), "40");
    EXPECT_EQ(w->Label106(1)->text(), "Entry 3");
    // The prompt asks to press ACCEPT ENTRY once: no line beside it says it again.
    int asking = 0;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisibleTo(w.get()) && l->text().contains(QStringLiteral("Press ACCEPT ENTRY"))) ++asking;
    EXPECT_EQ(asking, 1);
    // "0" as the speed opens the minimum-speed panel.
    test::TypeOver(*w, 2, QStringLiteral("0"));
    ASSERT_TRUE(w->Frame(2)->isVisibleTo(w.get()));
    test::TypeOver(*w, 3, QStringLiteral(".7"));
    test::TypeOver(*w, 4, QStringLiteral("50"));
    EXPECT_EQ(w->Label2(0)->text(), " 47.4763  f/s");
    // A drag factor or distance below 0 gives no minimum speed, and says why.
    test::TypeOver(*w, 3, QStringLiteral("-.7"));
    EXPECT_TRUE(w->Label2(0)->text().isEmpty());
    EXPECT_EQ(w->bindings().inputNote(3), "Must not be below 0");
    test::TypeOver(*w, 3, QStringLiteral(".7"));
    test::TypeOver(*w, 4, QStringLiteral("-50"));
    EXPECT_TRUE(w->Label2(0)->text().isEmpty());
    EXPECT_EQ(w->bindings().inputNote(4), "Must not be below 0");
    test::TypeOver(*w, 4, QStringLiteral("50"));
    EXPECT_EQ(w->bindings().inputNote(4), "");
    w->Command_Click(3);
    EXPECT_FALSE(w->Frame(2)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label(2)->caption(), "47.4763");
    test::TypeOver(*w, 2, QStringLiteral("120"));
    w->Command_Click(1);
    EXPECT_EQ(w->Label1(0)->text(), "130.0000");
    // A fourth speed is refused: the sum stays.
    test::TypeOver(*w, 2, QStringLiteral("50"));
    w->Command_Click(1);
    EXPECT_EQ(w->Case.speeds.AcceptedCount, 3);
    EXPECT_EQ(w->Label1(0)->text(), "130.0000");
    // "0" once N speeds are in opens nothing.
    test::TypeOver(*w, 2, QStringLiteral("0"));
    EXPECT_FALSE(w->Frame(2)->isVisibleTo(w.get()));
}

// The rows follow the number of speeds typed, with keys and Enter between: 4 shows
// four entries, 3 then three, with no fourth left beside them. A number the list cannot
// hold (16, above the fifteen; or below 0) stays as typed, shows no rows, takes no
// speed and says why at its input, until a count is typed.
TEST_F(CombinedSpeedWindowTest, TheRowsFollowTheNumberOfSpeedsAndANumberBeyondFifteenIsRefused) {
    auto w = test::OpenWindow<frmCSF>(900, 700);
    const auto rowsOnShow = [&w] {
        QString rows;
        for (int i = 1; i <= MaxSpeeds; ++i)
            if (w->Label0(i)->isVisibleTo(w.get())) rows += w->Label0(i)->text() + u'|';
        return rows;
    };
    test::TypeIntoInput(*w, SpeedCountInput, QStringLiteral("4\r"));
    EXPECT_EQ(w->editLabelIndex(), EntryInput);
    EXPECT_EQ(rowsOnShow().toStdString(), "Entry 1|Entry 2|Entry 3|Entry 4|");
    test::TypeIntoInput(*w, SpeedCountInput, QStringLiteral("\b3\r"));
    EXPECT_EQ(rowsOnShow().toStdString(), "Entry 1|Entry 2|Entry 3|");
    EXPECT_EQ(w->bindings().noteLineText(), "");

    for (const auto& [typed, reason] : {std::pair{"16", "Number of Speeds: Must not be above 15"},
                                        std::pair{"15.6", "Number of Speeds: Must not be above 15"},
                                        std::pair{"-2", "Number of Speeds: Must not be below 0"}}) {
        SCOPED_TRACE(typed);
        test::TypeOver(*w, SpeedCountInput, QString::fromLatin1(typed));
        EXPECT_EQ(w->Label(SpeedCountInput)->caption().toStdString(), typed);
        EXPECT_EQ(rowsOnShow().toStdString(), "");
        EXPECT_EQ(w->bindings().noteLineText().toStdString(), reason);
        test::TypeOver(*w, EntryInput, QStringLiteral("30"));
        w->Command_Click(AcceptEntry);
        EXPECT_EQ(w->Case.speeds.AcceptedCount, 0);
    }
    test::TypeOver(*w, SpeedCountInput, QStringLiteral("15"));
    EXPECT_EQ(rowsOnShow().count(u'|'), 15);
    EXPECT_EQ(w->bindings().noteLineText(), "");
}

// The count and the entry act as they are typed and as the edit box is laid over them:
// a click on the count, after speeds are accepted, shows its rows again emptied and
// keeps the speeds accepted, so the next speeds complete the combination. A text in
// the entry that is no number holds no speed: ACCEPT ENTRY takes nothing from it.
TEST_F(CombinedSpeedWindowTest, ACountClickedShowsItsRowsAgainAndAWordIsNoSpeed) {
    auto w = test::OpenWindow<frmCSF>(900, 700);
    test::TypeIntoInput(*w, SpeedCountInput, QStringLiteral("3\r"));
    test::TypeIntoInput(*w, EntryInput, QStringLiteral("30"));
    w->Command_Click(AcceptEntry);
    ASSERT_EQ(w->Label1(1)->text(), "30");
    test::TypeIntoInput(*w, EntryInput, QStringLiteral("40abc"));
    EXPECT_EQ(w->bindings().inputNote(EntryInput), "Not a number");
    EXPECT_TRUE(w->Case.entry.blank());
    w->Command_Click(AcceptEntry);
    EXPECT_EQ(w->Case.speeds.AcceptedCount, 1);
    test::TypeIntoInput(*w, SpeedCountInput, QString());
    EXPECT_TRUE(w->Label1(1)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label1(1)->text(), "");
    EXPECT_EQ(w->Case.speeds.AcceptedCount, 1);
    for (const char* v : {"40", "120"}) {
        test::TypeIntoInput(*w, EntryInput, QString::fromLatin1(v));
        w->Command_Click(AcceptEntry);
    }
    EXPECT_EQ(w->Label1(0)->text(), "130.0000");
}

// Return in the entry takes the speed and goes on to the next: the speeds typed one
// after another with Return fill the rows in turn and combine, none of them reaching
// the number of speeds. A second Return takes nothing twice, a text that is no speed
// stays where it is with its reason, and once the list is complete Return takes nothing
// and the results stay; Down walks on to the number of speeds.
TEST_F(CombinedSpeedWindowTest, ReturnInTheEntryTakesTheSpeedAndGoesOnToTheNext) {
    auto w = test::OpenWindow<frmCSF>(900, 700);
    test::TypeIntoInput(*w, SpeedCountInput, QStringLiteral("3\r30\r\r40\rabc\r"));
    EXPECT_EQ(w->Label(SpeedCountInput)->caption(), "3");
    EXPECT_TRUE(w->bindings().inputNote(SpeedCountInput).isEmpty());
    EXPECT_EQ(w->Label1(1)->text(), "30");
    EXPECT_EQ(w->Label1(2)->text(), "40");
    EXPECT_EQ(w->Case.speeds.AcceptedCount, 2);
    EXPECT_EQ(w->editLabelIndex(), EntryInput);
    EXPECT_EQ(w->bindings().noteLineText(), "Entry 3: Not a number");
    test::TypeKeys(w->TextS, QStringLiteral("120\r"));
    EXPECT_EQ(w->Label1(3)->text(), "120");
    EXPECT_EQ(w->Label1(0)->text(), "130.0000");
    EXPECT_EQ(w->Label(EntryInput)->caption(), "");
    test::TypeKeys(w->TextS, QStringLiteral("50\r"));
    EXPECT_EQ(w->editLabelIndex(), EntryInput);
    EXPECT_EQ(w->Label1(0)->text(), "130.0000");
    EXPECT_EQ(w->Case.speeds.AcceptedCount, 3);
    test::PressKey(w->TextS, Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), SpeedCountInput);
}

// The entry is named as its prompt names it: a text that is no speed, typed where the
// prompt asks for the third entry, says so of "Entry 3", and of "Entry 1" once the list
// starts over.
TEST_F(CombinedSpeedWindowTest, TheEntrysReasonNamesTheEntryThePromptAsksFor) {
    auto w = test::OpenWindow<frmCSF>(900, 700);
    test::TypeIntoInput(*w, SpeedCountInput, QStringLiteral("3\r"));
    for (const char* v : {"30", "40"}) {
        test::TypeIntoInput(*w, EntryInput, QString::fromLatin1(v));
        w->Command_Click(AcceptEntry);
    }
    ASSERT_EQ(w->Label106(EntryLine)->text(), "Entry 3");
    test::TypeIntoInput(*w, EntryInput, QStringLiteral("abc"));
    EXPECT_EQ(w->bindings().noteLineText(), "Entry 3: Not a number");
    // Cleared, the entry's text goes and its reason with it.
    w->Command_Click(ClearAllEntries);
    EXPECT_EQ(w->Label(EntryInput)->caption(), "");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    test::TypeIntoInput(*w, SpeedCountInput, QStringLiteral("2\r"));
    test::TypeIntoInput(*w, EntryInput, QStringLiteral("abc"));
    EXPECT_EQ(w->Label106(EntryLine)->text(), "Entry 1");
    EXPECT_EQ(w->bindings().noteLineText(), "Entry 1: Not a number");
}

// The prompt stands still as the speeds are accepted: after the first entry, and after
// each one, every line and control of the speeds panel is where it was, saying what it
// said, but for the number of the entry it asks for.
TEST_F(CombinedSpeedWindowTest, ThePromptStandsStillAsSpeedsAreAccepted) {
    test::DocumentArea area;
    auto* w = area.open<frmCSF>();
    const auto places = [w] {
        QStringList at;
        for (QWidget* c : w->Frame(SpeedsPanel)->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w)) continue;
            const auto* l = qobject_cast<QLabel*>(c);
            at << QStringLiteral("%1 at %2,%3 %4x%5")
                      .arg(l ? l->text() : c->objectName())
                      .arg(c->mapTo(w, QPoint()).x())
                      .arg(c->mapTo(w, QPoint()).y())
                      .arg(c->width())
                      .arg(c->height());
        }
        return at.join(u'\n');
    };
    test::TypeIntoInput(*w, SpeedCountInput, QStringLiteral("3\r"));
    test::SettleLayouts();
    const QString first = places();
    for (const char* v : {"30", "40"}) {
        SCOPED_TRACE(v);
        test::TypeOver(*w, EntryInput, QString::fromLatin1(v));
        w->Command_Click(AcceptEntry);
        test::SettleLayouts();
        QString now = places();
        now.replace(QRegularExpression(QStringLiteral("Entry \\d")), QStringLiteral("Entry 1"))
            .replace(QRegularExpression(QStringLiteral("^\\d+ at"), QRegularExpression::MultilineOption),
                     QStringLiteral(" at"));
        QString was = first;
        was.replace(QRegularExpression(QStringLiteral("^\\d+ at"), QRegularExpression::MultilineOption),
                    QStringLiteral(" at"));
        EXPECT_EQ(now.toStdString(), was.toStdString());
    }
}

// The window opens as wide as its results need: the rows that come with the number of
// speeds, the speeds accepted (fifteen of four figures), their combined speed (of
// four figures and four decimals) and the minimum speed panel neither widen it nor
// stand cut.
TEST_F(CombinedSpeedWindowTest, TheWindowOpensAsWideAsItsResultsNeed) {
    test::DocumentArea area;
    auto* w = area.open<frmCSF>();
    test::SettleLayouts();
    const int opened = area.subWindow()->width();
    const auto expectWhole = [&](const char* when) {
        test::SettleLayouts();
        EXPECT_EQ(area.subWindow()->width(), opened) << when;
        for (int i = CombinedRow; i <= MaxSpeeds; ++i)
            if (QLabel* l = w->Label1(i); l && l->isVisibleTo(w)) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << when << " row " << i << " " << l->text().toStdString();
            }
    };
    test::TypeIntoInput(*w, SpeedCountInput, QStringLiteral("15\r"));
    expectWhole("fifteen rows");
    for (int k = 1; k <= MaxSpeeds; ++k) {
        test::TypeOver(*w, EntryInput, QStringLiteral("1234.5"));
        w->Command_Click(AcceptEntry);
        expectWhole("speeds accepted");
    }
    ASSERT_FALSE(w->Label1(CombinedRow)->text().isEmpty());
    w->Command_Click(ClearAllEntries);
    test::TypeIntoInput(*w, SpeedCountInput, QStringLiteral("3\r"));
    test::TypeOver(*w, {{EntryInput, "0"}, {DragFactorInput, ".7"}, {DistanceInput, "50"}});
    ASSERT_TRUE(w->Frame(MinimumPanel)->isVisibleTo(w));
    expectWhole("minimum speed");
}

// A number of speeds of 0 starts the list over. Typed, left with Enter, then clicked
// again on its caption or on the input itself, it starts the list over once more and
// edits the count: the click that lays the edit box over it never starts editing there
// anew from within itself.
TEST_F(CombinedSpeedWindowTest, ACountOfZeroLeftAndClickedAgainStartsTheListOverOnce) {
    for (const bool onCaption : {true, false}) {
        SCOPED_TRACE(onCaption ? "the caption" : "the input");
        auto w = test::OpenWindow<frmCSF>(900, 700);
        test::TypeIntoInput(*w, SpeedCountInput, QStringLiteral("2\r"));
        test::TypeIntoInput(*w, EntryInput, QStringLiteral("30"));
        w->Command_Click(AcceptEntry);
        test::TypeIntoInput(*w, SpeedCountInput, QStringLiteral("\b0\r"));
        ASSERT_EQ(w->editLabelIndex(), EntryInput);
        QWidget* clicked = onCaption ? static_cast<QWidget*>(w->Label105(CountCaption)) : w->Label(SpeedCountInput);
        QTest::mouseClick(clicked, Qt::LeftButton);
        EXPECT_EQ(w->editLabelIndex(), SpeedCountInput);
        EXPECT_EQ(w->TextS->text(), "0");
        EXPECT_EQ(w->Case.speeds.AcceptedCount, 0);
        EXPECT_EQ(w->Label106(EntryLine)->text(), "Entry 1");
        // The keys typed next go into the count.
        test::TypeKeys(w->TextS, QStringLiteral("\b3"));
        EXPECT_EQ(w->Label(SpeedCountInput)->caption(), "3");
        EXPECT_TRUE(w->Label1(3)->isVisibleTo(w.get()));
    }
}

// The window that counts how deep its edits nest: a click that calls back into itself
// shows as an edit started, or an input applied, inside another.
class NestingCounted : public frmCSF {
public:
    int deepestEdit = 0, deepestApplied = 0;

protected:
    void prepareEdit(int index) override {
        nested(edits_, deepestEdit, [&] { frmCSF::prepareEdit(index); });
    }
    void inputChanged(int index, const QString& text) override {
        nested(applied_, deepestApplied, [&] { frmCSF::inputChanged(index, text); });
    }

private:
    int edits_ = 0, applied_ = 0;
    template <class F>
    static void nested(int& depth, int& deepest, F&& f) {
        deepest = std::max(deepest, ++depth);
        f();
        --depth;
    }
};

// The count emptied (or "0") with the edit box left holding other text, then clicked,
// "CLEAR  ALL  ENTRIES" clicked and the count clicked again: each click starts the list
// over once and puts the editing on an empty count, never calling back into itself.
TEST_F(CombinedSpeedWindowTest, AnEmptiedCountClickedAndClearedStartsOverOnceAClick) {
    const struct {
        const char* way;
        const char* count;  // typed over "3" in the count, not left
        const char* entry;  // then typed into the entry, or nothing
    } ways[] = {{"emptied, an entry typed", "\b", "30"}, {"0 typed", "\b0", nullptr}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        auto w = test::OpenWindow<NestingCounted>(900, 700);
        test::TypeIntoInput(*w, SpeedCountInput, QStringLiteral("3\r"));
        test::TypeIntoInput(*w, EntryInput, QStringLiteral("30"));
        w->Command_Click(AcceptEntry);
        test::TypeIntoInput(*w, SpeedCountInput, QString::fromLatin1(way.count));
        if (way.entry) test::TypeIntoInput(*w, EntryInput, QString::fromLatin1(way.entry));
        for (QWidget* clicked :
             {static_cast<QWidget*>(w->Label(SpeedCountInput)), static_cast<QWidget*>(w->Command(ClearAllEntries)),
              static_cast<QWidget*>(w->Label(SpeedCountInput))}) {
            w->deepestEdit = w->deepestApplied = 0;
            QTest::mouseClick(clicked, Qt::LeftButton);
            EXPECT_LE(w->deepestEdit, 1) << clicked->metaObject()->className();
            EXPECT_LE(w->deepestApplied, 1) << clicked->metaObject()->className();
        }
        EXPECT_EQ(w->editLabelIndex(), SpeedCountInput);
        EXPECT_EQ(w->TextS->text(), "");
        EXPECT_EQ(w->Label(EntryInput)->caption(), "");
        EXPECT_EQ(w->Case.speeds.AcceptedCount, 0);
        EXPECT_FALSE(w->Label1(1)->isVisibleTo(w.get()));
        // The keys typed next lay out the rows of the count.
        test::TypeKeys(w->TextS, QStringLiteral("2"));
        EXPECT_TRUE(w->Label1(2)->isVisibleTo(w.get()));
        EXPECT_FALSE(w->Label1(3)->isVisibleTo(w.get()));
    }
}

TEST_F(CombinedSpeedWindowTest, DragFactorFetchedIntoTheMinimumSpeedPanel) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    auto w = test::OpenWindow<frmCSF>(900, 700);
    test::TypeOver(*w, 1, QStringLiteral("2"));
    test::TypeOver(*w, 2, QStringLiteral("0"));
    test::TypeOver(*w, 4, QStringLiteral("50"));
    w->activate();
    w->Option4->setChecked(true);
    EXPECT_EQ(*factorWindows, 1);
    EXPECT_EQ(adfRequest().AdfTargetIndex, 3);
    ASSERT_TRUE(TransferAdf(0.7).ok);
    AdfFormClosed();
    w->refresh();
    EXPECT_EQ(w->Label(3)->caption(), ".7");
    EXPECT_EQ(w->Label2(0)->text(), " 47.4763  f/s");
    EXPECT_FALSE(w->Option4->isChecked());
    delete currentModules()->defaultWindow(QStringLiteral("ADF"));
}

}  // namespace
}  // namespace molvane::csf
