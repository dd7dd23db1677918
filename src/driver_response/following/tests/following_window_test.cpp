// The vehicle-following window typed with real keys: the computed headway, the
// topography, the study comparison pages, the range file and the case files.
#include "driver_response/following/following_window.h"

#include <QtWidgets/QLabel>
#include <memory>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/input_rules.h"
#include "core/settings.h"
#include "driver_response/common/tests/held_numbers.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::vfl {
namespace {

// Fixture for the window tests. The speeds, distances and result texts below are written for
// imperial settings, so each test starts from those defaults instead of relying on what an earlier
// test left in the shared settings.
class FollowingWindowTest : public test::MolvaneTest {
protected:
    // The settings are replaced after the base set-up and before a test body calls open(), so the
    // window is built with them already in place.
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    // Each call builds a separate window owned by the caller, which lets the case file test hold
    // two at once.
    static std::unique_ptr<frmVehF> open() { return test::OpenWindow<frmVehF>(1200, 760); }
};

// A value larger than any result can be (1e308) shows no result and no exponent; the
// input says why.
TEST_F(FollowingWindowTest, ValueBeyondAnyResultShowsNone) {
    // The speeds are typed again in each pass because the pass may overwrite one of them and then
    // clears it. With InitialSpeed under test, 88 becomes 1e308 and then empty, and the next pass
    // needs 88 back.
    auto w = open();
    for (int input : {InitialSpeed, Distance, SightLineInput}) {
        test::TypeIntoInput(*w, LeadSpeed, QStringLiteral("44"));
        test::TypeIntoInput(*w, InitialSpeed, QStringLiteral("88"));
        test::TypeOver(*w, input, QStringLiteral("1e308"));
        // Walks the indices the label array really has, so a gap in the numbering does no harm. A
        // label may stay empty or show an ordinary number here; only a number too large for a
        // label fails.
        for (int i : w->Label4.indices())
            EXPECT_FALSE(duver3::test::HoldsNumberNoLabelCanHold(w->Label4(i)->text()))
                << input << " " << i << " " << w->Label4(i)->text().toStdString();
        EXPECT_EQ(w->Label(input)->toolTip(), Bindings::NoPossibleResult()) << input;
        test::TypeOver(*w, input, QString());
    }
    // A size, a distance or a speed below 0 is no case either.
    for (int input : {DiscernibleSize, LeadSpeed, InitialSpeed, Distance, SightLineInput}) {
        test::TypeIntoInput(*w, LeadSpeed, QStringLiteral("44"));
        test::TypeIntoInput(*w, InitialSpeed, QStringLiteral("88"));
        test::TypeOver(*w, input, QStringLiteral("-1"));
        // Stricter than the loop for 1e308: with a negative input no result label may hold any
        // text at all.
        for (int i : w->Label4.indices()) EXPECT_TRUE(w->Label4(i)->text().isEmpty()) << input << " " << i;
        EXPECT_EQ(w->Label(input)->toolTip(), rule::MustNotBeBelowZero()) << input;
        test::TypeOver(*w, input, QString());
    }
}

// A follower at rest brakes over no distance: the speed says so, the "1st Vehicle
// Maneuver" row lists nothing beside the reason, and a speed takes the reason away.
TEST_F(FollowingWindowTest, AFollowerAtRestOverADistanceSaysWhy) {
    auto w = open();
    test::TypeIntoInput(*w, LeadSpeed, QStringLiteral("0"));
    test::TypeIntoInput(*w, InitialSpeed, QStringLiteral("0"));
    test::TypeIntoInput(*w, Deceleration, QStringLiteral(".7"));
    test::TypeIntoInput(*w, Distance, QStringLiteral("60"));
    // Looks for the sentence as a part of the reason, so other text around it does not fail the
    // test; the note line is printed if it is absent.
    EXPECT_TRUE(w->bindings()
                    .reasonOnShow(InitialSpeed)
                    .contains(QStringLiteral("Initial Speed: Must be above 0 to brake over the Distance")))
        << w->bindings().noteLineText().toStdString();
    EXPECT_EQ(w->Label4(37)->text(), "");
    EXPECT_EQ(w->Label4(38)->text(), "");
    // Only the speed changes. Lead speed, deceleration and the 60 ft distance stay as typed, so
    // the results that appear now were held back by the zero speed alone.
    test::TypeOver(*w, InitialSpeed, QStringLiteral("88"));
    EXPECT_EQ(w->bindings().inputNote(InitialSpeed), "");
    EXPECT_EQ(w->Label4(37)->text(), "60  ft");
    EXPECT_FALSE(w->Label4(38)->text().isEmpty());
}

// A headway outside .3 to 8 seconds, -1 among them, is used as typed with its warning;
// 0 takes the computed one.
TEST_F(FollowingWindowTest, HeadwayOutsideItsRangeIsUsedWithAWarning) {
    auto w = open();
    test::TypeIntoInput(*w, LeadSpeed, QStringLiteral("44"));
    test::TypeIntoInput(*w, InitialSpeed, QStringLiteral("88"));
    const QString warning =
        QStringLiteral("Entered Headway value is outside of normal parameters of .3 seconds and 8 seconds!");
    const struct {
        const char* headway;
        bool warned;
    } cases[] = {{"1.5", false}, {"-1", true}, {"9", true}};
    // Keeps the result of the one case without a warning, 1.5 s, for the comparison after the
    // loop.
    QString drt15;
    for (const auto& c : cases) {
        test::TypeOver(*w, Headway, QString::fromLatin1(c.headway));
        EXPECT_EQ(w->Label(Headway)->caption(), QString::fromLatin1(c.headway));
        EXPECT_EQ(w->bindings().inputNote(Headway), c.warned ? warning : QString()) << c.headway;
        // An assertion that ends the test, since an empty label would be read as 0 further down
        // and give a misleading difference.
        ASSERT_FALSE(w->Label4(1)->text().isEmpty()) << c.headway;
        if (!c.warned) drt15 = w->Label4(1)->text();
    }
    // 393 ms a second of headway: -1 s lies 2.5 s, 982.5 ms, below 1.5 s.
    test::TypeOver(*w, Headway, QStringLiteral("-1"));
    // Takes the text before the first space as the number, so "1027 ms" gives 1027.
    const auto ms = [](const QString& t) { return t.section(u' ', 0, 0).toDouble(); };
    // A label in whole milliseconds, as "1027 ms" is, can only give a whole difference; the
    // tolerance of 0.5 accepts both neighbours of 982.5, 982 and 983.
    EXPECT_NEAR(ms(drt15) - ms(w->Label4(1)->text()), 982.5, 0.5) << drt15.toStdString();
    // The range warning belongs in the input's note; no message box may have come up for any of
    // the headways.
    EXPECT_TRUE(prompter->shown.empty());
}

// Follows the headway from computed to manual. The expected figure can be checked by hand: size 6
// ft, closing speed 88 - 44 = 44 ft/s and threshold .006 give sqrt(6 x 44 / .006) = 209.76 ft, and
// at 88 ft/s that takes 2.38366 s, cut to 2.3836.
TEST_F(FollowingWindowTest, AnEmptyHeadwayIsComputedOnceAndEntered) {
    auto w = open();
    test::TypeIntoInput(*w, DiscernibleSize, QStringLiteral("6"));
    test::TypeIntoInput(*w, LeadSpeed, QStringLiteral("44"));
    test::TypeOver(*w, Headway, QString());
    // Counted before the follower's speed is typed, because that last input completes what the
    // computation needs. An equal count afterwards proves that the result was announced without a
    // box.
    const size_t before = prompter->shown.size();
    test::TypeIntoInput(*w, InitialSpeed, QStringLiteral("88"));
    EXPECT_EQ(prompter->shown.size(), before);
    EXPECT_EQ(w->HeadwayMessage->text(),
              "No Headway entered!  Computed Headway of 2.3836 seconds will be used in computations!");
    EXPECT_EQ(w->Label(Headway)->caption(), "2.3836");
    EXPECT_EQ(w->HeadwayCaption->text(), "Headway (Computed)");
    // The case holds the four-decimal figure the input shows, not the longer value behind it, so
    // what is displayed and what is computed with agree.
    EXPECT_DOUBLE_EQ(w->Case.in(Headway).or0(), 2.3836);
    EXPECT_EQ(w->RsavtLabel->text(), "RSAVT = 0.006 r/s");

    // A headway typed outside .3 to 8 s is used and said so on the message line while
    // it stands; typing it clears the computed-headway line.
    test::TypeOver(*w, Headway, QStringLiteral("9"));
    EXPECT_EQ(w->HeadwayCaption->text(), "Headway (Manual)*");
    EXPECT_TRUE(w->HeadwayMessage->text().isEmpty());
    EXPECT_TRUE(w->MessageLine->text().contains(QLatin1String("outside of normal parameters of .3 seconds")));
    EXPECT_DOUBLE_EQ(w->Case.in(Headway).or0(), 9);
    // 2 s lies within .3 to 8, so the range warning must go as soon as the value does.
    test::TypeOver(*w, Headway, QStringLiteral("2"));
    EXPECT_TRUE(w->MessageLine->text().isEmpty());
    EXPECT_EQ(prompter->shown.size(), before);
}

TEST_F(FollowingWindowTest, CurvesHideTheLoomingInputsAndProposeAHeadway) {
    auto w = open();
    // The answer has to be waiting before the click, since the click itself brings up the caution
    // box.
    prompter->answers.push_back(answer::Ok);
    w->Option7(2)->click();
    EXPECT_EQ(prompter->shown.back().title, "DUVER3 - Caution");
    EXPECT_EQ(w->Label(Headway)->caption(), "1.5");
    // Visibility is asked relative to the window, so the answer does not depend on the window
    // being on screen.
    EXPECT_FALSE(w->Label(DiscernibleSize)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Label(SightLineInput)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label4(1)->text(), "1027 ms");
    test::TypeIntoInput(*w, InitialSpeed, QStringLiteral("88"));
    test::TypeIntoInput(*w, Deceleration, QStringLiteral(".7"));
    test::TypeIntoInput(*w, Distance, QStringLiteral("100"));
    test::TypeIntoInput(*w, LeadSpeed, QStringLiteral("44"));
    EXPECT_EQ(w->Label4(33)->text(), "264  ft");
    EXPECT_EQ(w->Label4(36)->text(), "1.5 s");
    // Going back to the first choice must undo the hiding, or the inputs would be lost for the
    // rest of the session.
    w->Option7(1)->click();
    EXPECT_TRUE(w->Label(DiscernibleSize)->isVisibleTo(w.get()));
}

TEST_F(FollowingWindowTest, StudyComparisonPages) {
    auto w = open();
    w->Command1_Click(6);
    EXPECT_TRUE(w->Frame4(5)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label6->text(), "Page 1 of 3");
    EXPECT_EQ(w->Grid[1][0]->text(), "Vove");
    EXPECT_EQ(w->Grid[10][0]->text(), "Zidarir");
    EXPECT_EQ(w->Grid[7][15]->text(), "2530");
    EXPECT_FALSE(w->Command1(8)->isEnabled());
    // Three steps from page 1 lead to 2, 3 and again 3: the last must not run past the end.
    // Calling the handler directly matters, because by then button 7 is disabled and a click on it
    // would do nothing.
    w->Command1_Click(7);
    w->Command1_Click(7);
    w->Command1_Click(7);
    EXPECT_EQ(w->Label6->text(), "Page 3 of 3");
    EXPECT_EQ(w->Grid[1][0]->text(), "Deredid 17");
    EXPECT_FALSE(w->Command1(7)->isEnabled());
    // The same index that opened the comparison starts it over at the first page, even from page
    // 3.
    w->Command1_Click(6);
    EXPECT_EQ(w->Label6->text(), "Page 1 of 3");
    w->Command1_Click(10);
    EXPECT_FALSE(w->Frame4(5)->isVisibleTo(w.get()));
}

// The case row of the comparison shows the two speeds as their inputs show them again:
// a text that holds no number is no speed there.
TEST_F(FollowingWindowTest, TheStudyCaseRowShowsTheSpeedsTheCaseHolds) {
    auto w = open();
    // The comparison is opened before the speeds are typed, so its case row has to follow the
    // inputs while it is showing.
    w->Command1_Click(6);
    const struct {
        const char *lead, *follow, *leadShown, *followShown;
    } rows[] = {{"44", "88", "44", "88"}, {"44.123456", "12,5", "44.1234", ""}, {"", "88", "", "88"}};
    // In the second row 44.123456 is cut, not rounded, to 44.1234 (rounding would give 44.1235),
    // and "12,5" with its comma is no number and leaves the cell blank.
    for (const auto& r : rows) {
        test::TypeOver(*w, LeadSpeed, QString::fromLatin1(r.lead));
        test::TypeOver(*w, InitialSpeed, QString::fromLatin1(r.follow));
        EXPECT_EQ(w->Grid[18][12]->text().toStdString(), r.leadShown) << r.lead;
        EXPECT_EQ(w->Grid[18][14]->text().toStdString(), r.followShown) << r.follow;
    }
}

TEST_F(FollowingWindowTest, RangeFileAndCaseFiles) {
    auto w = open();
    test::TypeIntoInput(*w, Headway, QStringLiteral("1.5"));
    // The file ends its lines with CR LF; skipping empty parts drops the piece after the last one,
    // which would otherwise count as a line.
    QStringList lines = QString::fromUtf8(readFile("VehF.RMC")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[3], " 5 ");
    // Four clicks take four lines out of the file, 9 down to 5, and lower the number on the fourth
    // line by the same four, 5 to 1.
    for (int k = 1; k <= 4; ++k) w->Check1(k)->click();
    lines = QString::fromUtf8(readFile("VehF.RMC")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[3], " 1 ");

    // The comma in the description is a character that could be taken for a separator when the
    // file is read back.
    test::TypeIntoInput(*w, Description, QStringLiteral("Rear end, I-80"));
    w->Option10(2)->click();
    ASSERT_TRUE(w->saveCase(path("case.vfl")));
    const QByteArray saved = readFile("case.vfl");
    // Splitting yields one piece more than there are line ends, so the subtraction counts the CR
    // LF pairs themselves.
    EXPECT_EQ(QString::fromUtf8(saved).split("\r\n").size() - 1, 24);
    // A second window has none of the typed values, so what it shows after loading comes from the
    // file.
    auto other = open();
    ASSERT_TRUE(other->loadCase(path("case.vfl")));
    EXPECT_TRUE(other->Option10(2)->isChecked());
    EXPECT_EQ(other->RsavtLabel->text(), "RSAVT = 0.0045 r/s");
    // Saving the loaded case must reproduce the file byte for byte; a field dropped or reformatted
    // on either the way in or the way out shows up here.
    ASSERT_TRUE(other->saveCase(path("again.vfl")));
    EXPECT_EQ(readFile("again.vfl"), saved);
}

}  // namespace
}  // namespace molvane::vfl
