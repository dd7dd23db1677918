#pragma once
// The start-up online check: is a newer build on the maker's site (offer to open its
// download page), then the maker's news message unless the user declined it before.
// Runs in the background: the main window never waits for the network.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

namespace molvane {

class ProgramContext;
class WebFetcher;
struct WebFetchResult;

// The maker's mirror host, tried after the maker's own.
inline constexpr auto MakerMirrorUrl = "https://mirror.molvane.example/";

// ---- Pages -----------------------------------------------------------------------------------
// Positions are counted from 1, as the pages' formats give them.
inline constexpr int VersionScanFirst = 11, VersionScanLast = 501;
inline constexpr int NewsScanFirst = 301, NewsScanLast = 1000;

struct VersionDate {
    bool found = false;
    int position = 0;  // where the date starts (VersionScanLast when none was found)
    QString date;      // the eight characters from there (fewer at the page's end)
};
// The newest build's date on a version page: the first yyyymmdd date (eight digits
// standing alone, a year 2000 to 2099, a real month and day) starting between
// positions 11 and 501.
VersionDate FindVersionDate(const QString& page);

// True when `pageDate` names a build newer than `buildDate` (numeric values of their
// leading digits; text without digits counts as 0).
bool IsNewerBuild(const QString& buildDate, const QString& pageDate);

struct NewsMessage {
    bool found = false;  // "Important" stands between positions 301 and 1000
    QString id;          // the five characters after it
    QString text;        // then up to the first "ZZZ" (or the page's end)
};
NewsMessage FindNewsMessage(const QString& page);

// The questions, exactly as the user reads them.
QString UpgradeQuestion(const QString& buildDate, const QString& programTitle, const QString& pageDate,
                        const QString& makerSite);
QString NewsQuestion(const QString& message);

// The version sites in the order they are tried: maker index.html, Version.html, then
// the mirror's two.
QStringList VersionPages(const QString& makerSite, const QString& mirrorSite);

// ---- The check --------------------------------------------------------------------------------
class VersionCheck final : public QObject {
public:
    enum class VersionOutcome {
        NotRun,
        Unreachable,  // a fetch failed (no network, error status, time-out): nothing shown
        NotNewer,     // the page's date is not later than this build
        Declined,     // newer build offered, the user said No
        Accepted,     // newer build offered, the download page opened in the browser
    };
    enum class NewsOutcome { NotRun, Unreachable, NoMessage, Suppressed, KeepShowing, Declined };

    explicit VersionCheck(QObject* parent = nullptr);
    ~VersionCheck() override;

    // Addresses (defaults from helperPrograms().MakerSiteUrl when the check starts, if empty).
    QStringList versionPages;
    QString newsPage;      // "moplusmsg.html" on the maker's host
    QString downloadPage;  // opened when the user accepts the upgrade
    // Time-out of each request (60 s).
    void setTimeoutMs(int ms);

    // Starts the check and returns at once. `done` runs once when it has finished (the
    // version step, then the news step), after OnlineCheckDone is set. Questions go
    // through currentPrompter(). Starting again while running does nothing.
    void start(std::function<void()> done = {});
    bool running() const { return running_; }

    VersionOutcome versionOutcome() const { return versionOutcome_; }
    NewsOutcome newsOutcome() const { return newsOutcome_; }
    QString lastVersionUrl() const { return lastUrl_; }  // the last version site tried
    int versionSitesTried() const { return sitesTried_; }

private:
    void fetchVersionSite(int site);
    void versionPageArrived(int site, const WebFetchResult& r);
    void decideVersion(const QString& pageDate);
    void startNews();
    void newsPageArrived(const WebFetchResult& r);
    void finish();

    // Made at the first check: the network stack and its TLS libraries cost start-up
    // time and several megabytes that a run without a check never needs.
    WebFetcher& fetcher();
    std::unique_ptr<WebFetcher> fetcher_;
    int timeoutMs_ = 0;  // 0: the fetcher's own
    std::function<void()> done_;
    bool running_ = false;
    VersionOutcome versionOutcome_ = VersionOutcome::NotRun;
    NewsOutcome newsOutcome_ = NewsOutcome::NotRun;
    QString lastUrl_;
    int sitesTried_ = 0;
};

}  // namespace molvane
