#pragma once
// What the main window's timer writes into the status bar, and what one tick does
// with the command mailbox: all of it as plain functions of the time passed in, so
// the window only binds panels and clicks to them.
//
// Panels: 1 the clock, 2 the date, 3 stopwatch 1 (start / stop / resume),
// 4 stopwatch 2 (start / stop, always from zero).

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QTime>
#include <optional>

namespace molvane {

// ---- Panel captions and tips ------------------------------------------------------------
inline constexpr auto StatusLoadingText = "  Standby - Loading Data";  // panels 1 and 2 at creation
inline constexpr auto Stopwatch1IdleText = "Click for Timer 1";
inline constexpr auto Stopwatch2IdleText = "Click for Timer 2";
inline constexpr auto ClockPanelTip = "Click to Toggle (AM/PM - Military)";
inline constexpr auto Stopwatch1PanelTip = "Start / Stop / Resume";
inline constexpr auto Stopwatch2PanelTip = "Start / Stop / Reset";

// ---- Interval ----------------------------------------------------------------------------
inline constexpr int TickIntervalMs = 1000;
inline constexpr int TickIntervalStopwatchMs = 500;  // while either stopwatch runs

int TickInterval(bool anyStopwatchRunning);

// ---- Texts --------------------------------------------------------------------------------
// The clock: military "14:05 Hours", else "02:05 PM"; with seconds ("14:05:09 Hours",
// "02:05:09 PM") while the timer ticks every 500 ms, that is while a stopwatch runs.
// AM/PM are always these two words, whatever the language.
QString ClockText(const QTime& now, bool military, bool stopwatchRunning);

// The date panel: "   Tuesday  -  15 December 2026   ", day and month names in the
// given language (the system's by default).
QString DateText(const QDate& date, const QLocale& locale = QLocale::system());

// The day of the month as the date panel remembers it ("d": "5", "15").
QString DayOfMonthText(const QDate& date);

// Elapsed time as a time of day, "HH:mm:ss" of whole seconds: whole days are dropped
// (25 h 2 min shows "01:02:00"); a negative time (the clock was set back) shows as 0.
QString ElapsedText(double seconds);

// "Timer1:  00:00:10" / "Timer2:  ..." for stopwatch 1 or 2.
QString StopwatchText(int which, double elapsedSeconds);

// ---- Stopwatches and clock form --------------------------------------------------------
struct StatusClockState {
    int ClockMilitary = 0;  // 1: 24-hour clock with " Hours"
    int Stopwatch1Running = 0;
    QDateTime Stopwatch1Start;  // null until first started; moved on by each pause
    QDateTime Stopwatch1Paused;
    int Stopwatch2Running = 0;
    QDateTime Stopwatch2Start;  // null while stopwatch 2 stands
    QString DayShown;           // day of the month last written into panel 2

    bool anyStopwatchRunning() const { return Stopwatch1Running != 0 || Stopwatch2Running != 0; }
};

// Panel 1 click: 12-hour and military swap.
void ClockPanelClick(StatusClockState& s);
// Panel 3 click: start, stop, or resume from where it stopped.
void Stopwatch1Click(StatusClockState& s, const QDateTime& now);
// Panel 4 click: start from zero, or stop.
void Stopwatch2Click(StatusClockState& s, const QDateTime& now);

double Stopwatch1Elapsed(const StatusClockState& s, const QDateTime& now);
double Stopwatch2Elapsed(const StatusClockState& s, const QDateTime& now);

// What one tick writes. Panels whose text stays as it was are empty optionals (a
// standing stopwatch keeps its last value; the date changes once a day).
struct StatusTickTexts {
    int intervalMs = TickIntervalMs;
    QString clock;
    std::optional<QString> date;  // and DayShown is updated when set
    std::optional<QString> stopwatch1;
    std::optional<QString> stopwatch2;
};

// Steps 3 to 6 of a tick: stopwatches, interval, clock and date. Updates DayShown.
StatusTickTexts StatusTick(StatusClockState& s, const QDateTime& now, const QLocale& locale = QLocale::system());

// ---- Mailbox -------------------------------------------------------------------------------
enum class MailboxAction {
    None,                      // empty mailbox or a code nobody posts: nothing
    SetupOutsideProgramTools,  // -99999.9: show the tools of the outside programs present
    SizeMainWindow,            // -111111: maximised when FullScreen, else normal
    ApplyAutoLoad,             // -57: AutoLoad caption of toolbar button 13, graphics caption
};

struct MailboxDecision {
    MailboxAction action = MailboxAction::None;
    // The mailbox's code after the tick: emptied when a command ran, else as it was. The
    // window empties it before the action runs, so a tick that comes while the
    // action lets events run cannot run it twice.
    double mailboxAfter = 0;
};

// Codes are compared for exact equality. One tick performs at most one command.
MailboxDecision DecideMailbox(double mainCommand);

// Caption of toolbar button 13, with its trailing blank.
QString AutoLoadCaption(bool autoLoadOn);

}  // namespace molvane
