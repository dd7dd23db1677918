/*
 * Turns the moment passed in into status bar texts and decides what a posted command code asks
 * for. The click functions change a StatusClockState that the caller owns, and StatusTick reads it
 * at each tick, writing back just the day it last showed. Stopwatches hold start times rather than
 * counters, so late or skipped ticks cost no accuracy. DecideMailbox stands apart from that state
 * and leaves both the action and the emptying to its caller.
 */
#include "shell/status_texts.h"

#include <cmath>

#include "core/clock.h"
#include "core/mailbox.h"

namespace molvane {

namespace {

QString TwoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

double SecondsBetween(const QDateTime& from, const QDateTime& to) {
    // A stopwatch without a start time counts as 0 seconds. The result is negative when the clock
    // was set back; ElapsedText deals with that.
    if (!from.isValid() || !to.isValid()) return 0;
    return double(from.msecsTo(to)) / 1000.0;
}

}  // namespace

int TickInterval(bool anyStopwatchRunning) { return anyStopwatchRunning ? TickIntervalStopwatchMs : TickIntervalMs; }

QString ClockText(const QTime& now, bool military, bool stopwatchRunning) {
    const int h = now.hour();
    QString text;
    if (military) {
        text = TwoDigits(h) + u':' + TwoDigits(now.minute());
    } else {
        // Hours 0 and 12 both leave 0 and are shown as 12, so 00:05 reads "12:05 AM" and 13:05
        // reads "01:05 PM".
        const int h12 = h % 12 == 0 ? 12 : h % 12;
        text = TwoDigits(h12) + u':' + TwoDigits(now.minute());
    }
    if (stopwatchRunning) text += u':' + TwoDigits(now.second());
    text += military ? QStringLiteral(" Hours") : (h < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
    return text;
}

QString DateText(const QDate& date, const QLocale& locale) {
    return QStringLiteral("   ") + locale.toString(date, QStringLiteral("dddd")) + QStringLiteral("  -  ") +
           locale.toString(date, QStringLiteral("d MMMM yyyy")) + QStringLiteral("   ");
}

QString DayOfMonthText(const QDate& date) { return QString::number(date.day()); }

QString ElapsedText(double seconds) {
    // NaN and infinity must go before the cast below, which is undefined for them.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    const auto whole = static_cast<long long>(std::floor(seconds));
    const long long inDay = whole % 86400;
    // For 90120 seconds inDay is 3720, which gives 1 hour, 62 % 60 = 2 minutes and 0 seconds.
    return TwoDigits(int(inDay / 3600)) + u':' + TwoDigits(int(inDay / 60 % 60)) + u':' + TwoDigits(int(inDay % 60));
}

QString StopwatchText(int which, double elapsedSeconds) {
    return QStringLiteral("Timer%1:  ").arg(which) + ElapsedText(elapsedSeconds);
}

void ClockPanelClick(StatusClockState& s) { s.ClockMilitary = 1 - s.ClockMilitary; }

void Stopwatch1Click(StatusClockState& s, const QDateTime& now) {
    s.Stopwatch1Running = 1 - s.Stopwatch1Running;
    if (s.Stopwatch1Running) {
        // Resuming moves the start on by the length of the pause. Started at 10:00:00, stopped at
        // 10:00:10 and resumed at 10:05:10, the start becomes 10:05:00 and the count goes on from
        // 10 seconds.
        if (s.Stopwatch1Start.isValid() && s.Stopwatch1Paused.isValid())
            s.Stopwatch1Start = s.Stopwatch1Start.addMSecs(s.Stopwatch1Paused.msecsTo(now));
        else
            s.Stopwatch1Start = now;
    } else {
        s.Stopwatch1Paused = now;
    }
}

void Stopwatch2Click(StatusClockState& s, const QDateTime& now) {
    s.Stopwatch2Running = 1 - s.Stopwatch2Running;
    s.Stopwatch2Start = s.Stopwatch2Running ? now : QDateTime();
}

// Takes no account of a pause, so the value is meaningful while the stopwatch runs, which is when
// StatusTick asks for it.
double Stopwatch1Elapsed(const StatusClockState& s, const QDateTime& now) {
    return SecondsBetween(s.Stopwatch1Start, now);
}

double Stopwatch2Elapsed(const StatusClockState& s, const QDateTime& now) {
    return SecondsBetween(s.Stopwatch2Start, now);
}

StatusTickTexts StatusTick(StatusClockState& s, const QDateTime& now, const QLocale& locale) {
    StatusTickTexts t;
    if (s.Stopwatch1Running) t.stopwatch1 = StopwatchText(1, Stopwatch1Elapsed(s, now));
    if (s.Stopwatch2Running) t.stopwatch2 = StopwatchText(2, Stopwatch2Elapsed(s, now));
    t.intervalMs = TickInterval(s.anyStopwatchRunning());
    // Seconds are shown by comparing the interval just chosen, so the two interval constants must
    // stay different.
    t.clock = ClockText(now.time(), s.ClockMilitary != 0, t.intervalMs == TickIntervalStopwatchMs);
    const QString day = DayOfMonthText(now.date());
    // DayShown starts empty, so the first tick writes the date; emptying it again makes the next
    // tick rewrite the panel.
    if (day != s.DayShown) {
        t.date = DateText(now.date(), locale);
        s.DayShown = day;
    }
    return t;
}

MailboxDecision DecideMailbox(double mainCommand) {
    MailboxDecision d;
    d.mailboxAfter = mainCommand;
    if (mainCommand == mailbox::SetupOutsidePrograms)
        d.action = MailboxAction::SetupOutsideProgramTools;
    else if (mainCommand == mailbox::SizeMainWindow)
        d.action = MailboxAction::SizeMainWindow;
    else if (mainCommand == mailbox::ApplySettings)
        d.action = MailboxAction::ApplyAutoLoad;
    // A code that matched nothing stays in the mailbox unchanged.
    if (d.action != MailboxAction::None) d.mailboxAfter = mailbox::None;
    return d;
}

QString AutoLoadCaption(bool autoLoadOn) {
    return autoLoadOn ? QStringLiteral("AutoLoad [On] ") : QStringLiteral("AutoLoad [Off] ");
}

}  // namespace molvane
