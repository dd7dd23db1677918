/*
 * Checks the status bar's texts and its mailbox decisions against fixed times and codes, so no
 * real clock or event loop is needed. The clock tests carry one state object through clicks and
 * ticks, and each call sees what the earlier ones left in it, so the order of the statements
 * matters. The mailbox decision takes a code and returns both an action and the value to leave
 * behind.
 */
#include "shell/status_texts.h"

#include <gtest/gtest.h>

#include "core/mailbox.h"

namespace molvane {
namespace {

// An afternoon hour tells the 12-hour form from the 24-hour one (02 against 14), and the
// single-digit minute and second show the zero padding.
const QDateTime At(QDate(2026, 12, 15), QTime(14, 5, 9));
const QLocale English(QLocale::English, QLocale::UnitedStates);

TEST(StatusTexts, ClockForms) {
    struct Case {
        QTime time;
        bool military, stopwatch;
        const char* text;
    };
    // Midnight and noon must both read 12 in the 12-hour form, and 999 ms must not round 09:59:59
    // up to the next minute.
    const Case cases[] = {
        {QTime(14, 5, 9), false, false, "02:05 PM"},     {QTime(14, 5, 9), true, false, "14:05 Hours"},
        {QTime(14, 5, 9), true, true, "14:05:09 Hours"}, {QTime(14, 5, 9), false, true, "02:05:09 PM"},
        {QTime(0, 7, 0), false, false, "12:07 AM"},      {QTime(12, 0, 0), false, false, "12:00 PM"},
        {QTime(0, 7, 0), true, false, "00:07 Hours"},    {QTime(9, 59, 59, 999), false, true, "09:59:59 AM"},
    };
    for (const auto& c : cases) EXPECT_EQ(ClockText(c.time, c.military, c.stopwatch), c.text) << c.text;
}

TEST(StatusTexts, DateAndElapsed) {
    EXPECT_EQ(DateText(At.date(), English), "   Tuesday  -  15 December 2026   ");
    EXPECT_EQ(DayOfMonthText(QDate(2026, 1, 5)), "5");
    // Whole days drop out: 90120 s less 86400 leaves 3720 s, which is 01:02:00.
    EXPECT_EQ(ElapsedText(25 * 3600 + 2 * 60), "01:02:00");
    // The fraction is cut off, not rounded to 11.
    EXPECT_EQ(ElapsedText(10.9), "00:00:10");
    EXPECT_EQ(ElapsedText(86399), "23:59:59");
    EXPECT_EQ(ElapsedText(86400), "00:00:00");
    EXPECT_EQ(ElapsedText(-3), "00:00:00");
    EXPECT_EQ(StopwatchText(1, 10), "Timer1:  00:00:10");
    EXPECT_EQ(StopwatchText(2, 3723), "Timer2:  01:02:03");
}

TEST(StatusTexts, TickWritesClockDateAndRunningStopwatches) {
    StatusClockState s;
    auto t = StatusTick(s, At, English);
    EXPECT_EQ(t.intervalMs, 1000);
    EXPECT_EQ(t.clock, "02:05 PM");
    // Stops the test here if no date was written, since the next line dereferences it.
    ASSERT_TRUE(t.date);
    EXPECT_EQ(*t.date, "   Tuesday  -  15 December 2026   ");
    EXPECT_FALSE(t.stopwatch1);
    EXPECT_FALSE(t.stopwatch2);

    // Same day: the date panel is left alone; after midnight it is written again.
    EXPECT_FALSE(StatusTick(s, At.addSecs(3600), English).date);
    EXPECT_TRUE(StatusTick(s, QDateTime(QDate(2026, 12, 16), QTime(0, 0, 1)), English).date);

    // The click switches the state to the 24-hour form, which the later ticks keep.
    ClockPanelClick(s);
    EXPECT_EQ(StatusTick(s, At, English).clock, "14:05 Hours");
    Stopwatch2Click(s, At);
    t = StatusTick(s, At.addSecs(4), English);
    // A running stopwatch halves the tick interval and adds seconds to the clock.
    EXPECT_EQ(t.intervalMs, 500);
    EXPECT_EQ(t.clock, "14:05:13 Hours");
    ASSERT_TRUE(t.stopwatch2);
    EXPECT_EQ(*t.stopwatch2, "Timer2:  00:00:04");
    EXPECT_FALSE(t.stopwatch1);
}

TEST(StatusTexts, Stopwatch1ResumesWhereItStopped) {
    StatusClockState s;
    Stopwatch1Click(s, At);              // start
    Stopwatch1Click(s, At.addSecs(10));  // stop after 10 s
    EXPECT_FALSE(s.anyStopwatchRunning());
    // The 60 s pause is not counted: the 10 s kept from the first run plus 5 s of the second give
    // 15 below.
    Stopwatch1Click(s, At.addSecs(70));  // 60 s later, start again
    EXPECT_EQ(ElapsedText(Stopwatch1Elapsed(s, At.addSecs(70))), "00:00:10");
    EXPECT_EQ(ElapsedText(Stopwatch1Elapsed(s, At.addSecs(75))), "00:00:15");
}

TEST(StatusTexts, Stopwatch2AlwaysStartsFromZero) {
    StatusClockState s;
    Stopwatch2Click(s, At);
    Stopwatch2Click(s, At.addSecs(10));
    // Stopping clears the start time, so no elapsed time is carried into the next start.
    EXPECT_FALSE(s.Stopwatch2Start.isValid());
    Stopwatch2Click(s, At.addSecs(30));
    EXPECT_EQ(ElapsedText(Stopwatch2Elapsed(s, At.addSecs(30))), "00:00:00");
}

TEST(StatusTexts, MailboxCodes) {
    struct Case {
        double code;
        MailboxAction action;
        double after;
    };
    // A recognised code leaves 0 behind; an unrecognised one stays in the mailbox unchanged.
    const Case cases[] = {
        {mailbox::None, MailboxAction::None, 0},           {-99999.9, MailboxAction::SetupOutsideProgramTools, 0},
        {-111111, MailboxAction::SizeMainWindow, 0},       {-57, MailboxAction::ApplyAutoLoad, 0},
        {-57.0000001, MailboxAction::None, -57.0000001},  // exact equality only
        {-99999.90001, MailboxAction::None, -99999.90001},
    };
    for (const auto& c : cases) {
        const auto d = DecideMailbox(c.code);
        EXPECT_EQ(d.action, c.action) << c.code;
        EXPECT_EQ(d.mailboxAfter, c.after) << c.code;
    }
    // One mailbox: -111111 then -57 before a tick leaves only -57 to perform.
    double mainCommand = -111111;
    mainCommand = -57;
    const auto d = DecideMailbox(mainCommand);
    EXPECT_EQ(d.action, MailboxAction::ApplyAutoLoad);
    // The value left after the action decides to nothing, so a command is performed once.
    EXPECT_EQ(DecideMailbox(d.mailboxAfter).action, MailboxAction::None);

    EXPECT_EQ(AutoLoadCaption(true), "AutoLoad [On] ");
    EXPECT_EQ(AutoLoadCaption(false), "AutoLoad [Off] ");
}

}  // namespace
}  // namespace molvane
