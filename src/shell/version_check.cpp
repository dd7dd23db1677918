/*
 * Runs a two-step online check as a chain of callbacks. Version pages are fetched one after
 * another until one holds a date, that date is compared with the build date, and the user may be
 * asked about an upgrade; then the news page is fetched and judged. The version step hands over to
 * startNews on failure as well as on success, and the news step ends in finish, which tells the
 * caller. The free functions parse pages and word questions without touching state, while the
 * class keeps the outcomes and shares the ProgramContext with the rest of the program.
 */
#include "shell/version_check.h"

#include "core/handler_failure.h"
#include "core/helper_programs.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "platform/help.h"
#include "platform/web_fetch.h"
#include "shell/config_window.h"

namespace molvane {

namespace {

// QChar::isDigit also accepts the decimal digits of other scripts, hence the limit of 128. An
// index outside the text answers false, so callers may probe one place before the start or past
// the end.
bool IsDigit(const QString& s, qsizetype i) { return i >= 0 && i < s.size() && s[i].isDigit() && s[i].unicode() < 128; }

// Eight ASCII digits from `i`, standing alone, forming a date 20yy-mm-dd.
bool IsDateAt(const QString& page, qsizetype i) {
    // This loop has to come first: it proves that all eight places exist, and the direct indexing
    // below relies on that.
    for (qsizetype k = 0; k < 8; ++k)
        if (!IsDigit(page, i + k)) return false;
    // A longer run of digits is refused wherever the scan enters it: in "120240131" the last eight
    // digits fail because of the 1 before them. A date at the very end of the page passes, as the
    // place after it counts as no digit.
    if (IsDigit(page, i - 1) || IsDigit(page, i + 8)) return false;
    if (page[i] != u'2' || page[i + 1] != u'0') return false;
    const int month = page.mid(i + 4, 2).toInt();
    const int day = page.mid(i + 6, 2).toInt();
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

VersionDate FindVersionDate(const QString& page) {
    VersionDate d;
    // Positions count from 1, so position 11 is index 10. The first date in the page wins, even if
    // a later one is more recent.
    for (int p = VersionScanFirst; p <= VersionScanLast; ++p) {
        if (IsDateAt(page, p - 1)) {
            d.found = true;
            d.position = p;
            d.date = page.mid(p - 1, 8);
            return d;
        }
    }
    d.position = VersionScanLast;
    d.date = page.mid(VersionScanLast - 1, 8);
    return d;
}

// Equal dates are not newer: build 20240110 against page 20240110 gives false, against 20240111
// true.
bool IsNewerBuild(const QString& buildDate, const QString& pageDate) { return !(Val(buildDate) >= Val(pageDate)); }

// With "Important" at index 400 (position 401), its nine letters end at 408, the id takes 409 to
// 413 and the text starts at 414. A page that ends before the text still counts as found, with an
// empty text.
NewsMessage FindNewsMessage(const QString& page) {
    NewsMessage m;
    const qsizetype at = page.indexOf(QLatin1String("Important"), NewsScanFirst - 1);
    if (at < 0 || at + 1 > NewsScanLast) return m;
    m.found = true;
    m.id = page.mid(at + 9, 5);
    const qsizetype start = at + 14;
    if (start >= page.size()) return m;
    // The search begins after the id, so a "ZZZ" overlapping the id does not cut the text.
    const qsizetype end = page.indexOf(QLatin1String("ZZZ"), start);
    m.text = end < 0 ? page.mid(start) : page.mid(start, end - start);
    return m;
}

QString UpgradeQuestion(const QString& buildDate, const QString& programTitle, const QString& pageDate,
                        const QString& makerSite) {
    return QStringLiteral("This is version ") + buildDate + QStringLiteral(" of ") + programTitle +
           QStringLiteral(".  Version ") + pageDate +
           QStringLiteral(" is now available from the web as a free program upgrade.") + QStringLiteral("\r\r") +
           QStringLiteral("Would you like to upgrade at this time?") + QStringLiteral("\r\r") +
           QStringLiteral("Note:  If this process does not result in starting the requested Upgrade - go to ") +
           makerSite + QStringLiteral(" and select the Download tab.") + QStringLiteral("\r\r");
}

QString NewsQuestion(const QString& message) {
    return message + QStringLiteral("\r\r") + QStringLiteral("Show this message each time the program is started?");
}

QStringList VersionPages(const QString& makerSite, const QString& mirrorSite) {
    return {SitePage(makerSite, QStringLiteral("index.html")), SitePage(makerSite, QStringLiteral("Version.html")),
            SitePage(mirrorSite, QStringLiteral("index.html")), SitePage(mirrorSite, QStringLiteral("Version.html"))};
}

// ---- VersionCheck ----------------------------------------------------------------------------

VersionCheck::VersionCheck(QObject* parent) : QObject(parent) {}

// Defaulted here and not in the header, because deleting the unique_ptr's WebFetcher needs the
// complete type and the header only declares it.
VersionCheck::~VersionCheck() = default;

// Works before and after the fetcher exists: the stored value reaches a fetcher made later, the
// call below one already made.
void VersionCheck::setTimeoutMs(int ms) {
    timeoutMs_ = ms;
    if (fetcher_) fetcher_->setTimeoutMs(ms);
}

WebFetcher& VersionCheck::fetcher() {
    if (!fetcher_) {
        fetcher_ = std::make_unique<WebFetcher>();
        if (timeoutMs_ != 0) fetcher_->setTimeoutMs(timeoutMs_);
    }
    return *fetcher_;
}

// Addresses set beforehand are kept; defaults fill only the empty ones and then stay for later
// checks. A call made while a check runs is dropped together with its `done`.
void VersionCheck::start(std::function<void()> done) {
    if (running_) return;
    running_ = true;
    done_ = std::move(done);
    versionOutcome_ = VersionOutcome::NotRun;
    newsOutcome_ = NewsOutcome::NotRun;
    sitesTried_ = 0;
    lastUrl_.clear();
    const ProgramContext& c = ctx();
    if (versionPages.isEmpty()) versionPages = VersionPages(c.MakerSiteUrl, QString::fromLatin1(MakerMirrorUrl));
    if (newsPage.isEmpty()) newsPage = SitePage(c.MakerSiteUrl, QStringLiteral("moplusmsg.html"));
    if (downloadPage.isEmpty()) downloadPage = SitePage(c.MakerSiteUrl, QStringLiteral("download.html"));
    fetchVersionSite(0);
}

void VersionCheck::fetchVersionSite(int site) {
    if (site >= versionPages.size()) {  // no sites at all
        versionOutcome_ = VersionOutcome::Unreachable;
        startNews();
        return;
    }
    // Recorded before the fetch, so a site that fails is counted and named too.
    lastUrl_ = versionPages[site];
    ++sitesTried_;
    fetcher().fetchText(QUrl(lastUrl_), [this, site](const WebFetchResult& r) { versionPageArrived(site, r); });
}

// Only a page that arrives without a date leads to the next site; a failed fetch leaves the
// remaining ones untried.
void VersionCheck::versionPageArrived(int site, const WebFetchResult& r) {
    try {
        if (!r.ok()) {
            // An unreachable site ends the version step without a word.
            versionOutcome_ = VersionOutcome::Unreachable;
            startNews();
            return;
        }
        const VersionDate d = FindVersionDate(r.text);
        // Four sites at most, each once; after the last, its characters from the end of
        // the scan decide.
        if (d.found || site + 1 >= versionPages.size() || site + 1 >= 4) {
            // From the last site this may be ordinary text or nothing. Without digits it counts as
            // 0, so a dated build is not older and no question appears.
            decideVersion(d.date);
            return;
        }
        fetchVersionSite(site + 1);
    } catch (...) {
        ReportHandlerFailure();
        versionOutcome_ = VersionOutcome::Unreachable;
        startNews();
    }
}

void VersionCheck::decideVersion(const QString& pageDate) {
    ProgramContext& c = ctx();
    try {
        if (!IsNewerBuild(c.BuildDate, pageDate)) {
            versionOutcome_ = VersionOutcome::NotNewer;
        } else {
            MessageRequest q;
            q.title = c.ProgramTitle + QStringLiteral(" Upgrade");
            q.text = UpgradeQuestion(c.BuildDate, c.ProgramTitle, pageDate, c.MakerSiteUrl);
            q.icon = MsgIcon::Information;
            q.buttons = MsgButtons::YesNo;
            // Without a prompter the answer is No, so no browser opens unasked.
            const int a = c.prompter ? c.prompter->message(q) : answer::No;
            if (a == answer::Yes) {
                // The download page opens in the browser; the program itself downloads
                // and runs nothing.
                OpenUrl(downloadPage);
                versionOutcome_ = VersionOutcome::Accepted;
            } else {
                versionOutcome_ = VersionOutcome::Declined;
            }
        }
    } catch (...) {
        ReportHandlerFailure();
    }
    // Stands after the catch so that the news step follows an exception too.
    startNews();
}

void VersionCheck::startNews() {
    if (newsPage.isEmpty()) {
        newsOutcome_ = NewsOutcome::Unreachable;
        finish();
        return;
    }
    fetcher().fetchText(QUrl(newsPage), [this](const WebFetchResult& r) { newsPageArrived(r); });
}

void VersionCheck::newsPageArrived(const WebFetchResult& r) {
    ProgramContext& c = ctx();
    try {
        if (!r.ok()) {
            newsOutcome_ = NewsOutcome::Unreachable;
        } else if (const NewsMessage m = FindNewsMessage(r.text); !m.found) {
            newsOutcome_ = NewsOutcome::NoMessage;
        } else if (m.id == c.SuppressedNewsId && Val(c.BuildDate) == c.StoredBuildDate) {
            // A matching id is not enough: the stored build date must equal the running one, so a
            // declined message is shown again after an upgrade.
            newsOutcome_ = NewsOutcome::Suppressed;
        } else if (m.text.isEmpty()) {
            newsOutcome_ = NewsOutcome::NoMessage;
        } else {
            MessageRequest q;
            q.title = c.ProgramTitle + QStringLiteral(" Message");
            q.text = NewsQuestion(m.text);
            q.icon = MsgIcon::Information;
            q.buttons = MsgButtons::YesNo;
            // Here a missing prompter counts as Yes, the opposite of the upgrade question: a
            // message that nobody saw is not recorded as declined.
            const int a = c.prompter ? c.prompter->message(q) : answer::Yes;
            if (a == answer::Yes) {
                c.SuppressedNewsId.clear();
                newsOutcome_ = NewsOutcome::KeepShowing;
            } else {
                newsOutcome_ = NewsOutcome::Declined;
                c.SuppressedNewsIdOut = m.id;
                // After an upgrade the id reaches the file at the next save anyway;
                // otherwise it is saved at once, without showing anything.
                if (Val(c.BuildDate) == c.StoredBuildDate) SilentConfigSave(false);
            }
        }
    } catch (...) {
        ReportHandlerFailure();
    }
    finish();
}

void VersionCheck::finish() {
    ctx().OnlineCheckDone = true;
    running_ = false;
    // The callback is moved out and running_ is already false before the call, so `done` may
    // itself start another check without being turned away or having its new callback erased.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done();
}

}  // namespace molvane
