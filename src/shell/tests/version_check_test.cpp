/*
 * Tests the online check at two levels. The parsing functions are called directly on made-up pages
 * whose markers sit at exact character positions, while the fixture tests run a whole check over
 * HTTP against a local server. There a test fills the server's pages and queues the prompter's
 * answers, then run() drives the version step and after it the news step. Results are read from
 * the check's outcomes, the recorded prompts and URLs, the program context and the settings file.
 * Pages, prompts and context carry over between run() calls within a test, so later counts include
 * earlier runs.
 */
#include "shell/version_check.h"

#include <gtest/gtest.h>

#include <QtCore/QEventLoop>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <map>
#include <set>
#include <vector>

#include "core/program_context.h"
#include "core/prompter.h"
#include "shell/config_window.h"
#include "shell/settings_file.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::MolvaneTest;

// A small web server on 127.0.0.1 serving canned pages by path; a path it does not
// know gets 404, a page marked silent gets no answer at all.
class PageServer {
public:
    PageServer() {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // A request may arrive in several pieces, so each connection gathers its bytes in
                // its own buffer. The lambda is const and holds its captures by value, hence the
                // shared pointer.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
                    *buffer += s->readAll();
                    // The blank line ends the request headers; until it has come, the next
                    // readyRead continues with the same buffer.
                    if (!buffer->contains("\r\n\r\n")) return;
                    // The second word of the request line is the path: "GET /maker/index.html
                    // HTTP/1.1" gives "/maker/index.html". value(1) yields an empty path instead
                    // of failing when there is no second word.
                    const QByteArray path = buffer->split(' ').value(1);
                    // Recorded before the silent test and the page lookup, so requests that get no
                    // answer or a 404 are counted too.
                    requests.push_back(path);
                    // The socket stays open with nothing written, so the client is left waiting
                    // until its own time-out, unlike a refused or closed connection.
                    if (silent.count(path)) return;
                    const auto it = pages.find(path);
                    const QByteArray body = it == pages.end() ? QByteArray("gone") : it->second;
                    const QByteArray status = it == pages.end() ? "404 Not Found" : "200 OK";
                    s->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    // Closes only after the pending bytes are written, so the answer is not cut
                    // short.
                    s->disconnectFromHost();
                });
            }
        });
        // Port 0 lets the system pick a free port, so test runs side by side do not collide. The
        // result is kept in a field because a fatal assertion cannot be used in a constructor;
        // SetUp checks it.
        listening = server_.listen(QHostAddress::LocalHost, 0);
    }
    // The "host" is only the first part of the path, so one server plays several sites:
    // base("mirror") ends in "/mirror/". The closing slash lets callers append a page name
    // directly.
    QString base(const QString& host = QStringLiteral("maker")) const {
        return QStringLiteral("http://127.0.0.1:%1/%2/").arg(server_.serverPort()).arg(host);
    }
    // Keys are full paths with the leading slash, such as "/maker/index.html". A path listed in
    // silent gets no answer even if it has a page here.
    std::map<QByteArray, QByteArray> pages;
    std::set<QByteArray> silent;
    std::vector<QByteArray> requests;
    bool listening = false;

private:
    // Declared last, so it is destroyed first, and its sockets with it, while the containers their
    // handlers use still exist.
    QTcpServer server_;
};

// A page whose text holds `marker` at position `at` (counted from 1).
QByteArray PageWith(const QByteArray& marker, int at, int length = 700) {
    // The marker overwrites filler rather than being inserted, so the page keeps its length as
    // long as the marker fits. With `at` 11, an eight-digit date fills indexes 10 to 17.
    QByteArray page(length, 'x');
    page.replace(at - 1, marker.size(), marker);
    return page;
}

class VersionCheckTest : public MolvaneTest {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on without a server.
    // The base SetUp comes first, before the context is changed.
    void SetUp() override {
        MolvaneTest::SetUp();
        ASSERT_TRUE(server.listening);
        context().MakerSiteUrl = server.base();
        context().StoredBuildDate = 20230609;
    }
    void TearDown() override {
        delete frmCfgMO::instance();
        MolvaneTest::TearDown();
    }
    // Runs the check on the event loop until it reports.
    void run(int timeoutMs = 60000) {
        // The pages are tried in the order maker index.html, maker Version.html, mirror
        // index.html, mirror Version.html. The list is set anew on each run, so a test may call
        // run() repeatedly.
        check.versionPages = VersionPages(server.base(), server.base(QStringLiteral("mirror")));
        check.setTimeoutMs(timeoutMs);
        bool done = false;
        QEventLoop loop;
        check.start([&] {
            done = true;
            loop.quit();
        });
        EXPECT_FALSE(done) << "the check must not block its caller";
        // A guard against a check that never reports: after 20 seconds the loop ends and the
        // assertion on `done` fails. It is shorter than the default time-out of 60 seconds, so a
        // test of the time-out must pass a small value. With the loop as context object, the
        // timer's call is dropped once the loop is gone.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        // A quit() before exec() has no effect, so entering the loop after the callback has run
        // would wait for the guard.
        if (!done) loop.exec();
        ASSERT_TRUE(done);
        EXPECT_TRUE(context().OnlineCheckDone);
    }
    PageServer server;
    VersionCheck check;
};

TEST(VersionPages, DateMarkerAndPositions) {
    EXPECT_EQ(FindVersionDate(PageWith("20240315", 11)).date, QStringLiteral("20240315"));
    // The date may start at positions 11 to 501, both included; 10 and 502 below are the nearest
    // misses.
    EXPECT_EQ(FindVersionDate(PageWith("20240315", 501)).position, 501);
    EXPECT_TRUE(FindVersionDate(PageWith("20240315", 501)).found);
    EXPECT_FALSE(FindVersionDate(PageWith("20240315", 10)).found);   // before the scan
    EXPECT_FALSE(FindVersionDate(PageWith("20240315", 502)).found);  // after it
    EXPECT_FALSE(FindVersionDate(PageWith("20241315", 50)).found);   // no month 13
    EXPECT_FALSE(FindVersionDate(PageWith("120240315", 50)).found);  // part of a longer number
    // The first date wins; older "201" dates are found as well.
    QByteArray two = PageWith("20191231", 40);
    // Index 99 is position 100, well after the first date at 40, so the later and newer date must
    // lose to the earlier one.
    two.replace(99, 8, "20250101");
    EXPECT_EQ(FindVersionDate(two).date, QStringLiteral("20191231"));
    // Without a date, the eight characters from position 501 decide.
    EXPECT_EQ(FindVersionDate(PageWith("", 1, 504)).date, QStringLiteral("xxxx"));

    EXPECT_TRUE(IsNewerBuild(QStringLiteral("20230609"), QStringLiteral("20240101")));
    EXPECT_FALSE(IsNewerBuild(QStringLiteral("20230609"), QStringLiteral("20230609")));
    EXPECT_FALSE(IsNewerBuild(QStringLiteral("20230609"), QStringLiteral("20190101")));
    // As plain text "xxxxxxxx" sorts after any digits, so a bare string comparison would offer an
    // upgrade for a page without a date.
    EXPECT_FALSE(IsNewerBuild(QStringLiteral("20230609"), QStringLiteral("xxxxxxxx")));
}

TEST(VersionPages, NewsMessage) {
    // ZZZ ends the message and is not part of its text. The five characters after "Important" are
    // the id.
    QByteArray page = PageWith("Important00042Office closed Friday.ZZZ", 350);
    NewsMessage m = FindNewsMessage(QString::fromUtf8(page));
    EXPECT_TRUE(m.found);
    EXPECT_EQ(m.id, QStringLiteral("00042"));
    EXPECT_EQ(m.text, QStringLiteral("Office closed Friday."));
    // The marker is 28 characters long and fills positions 1000 to 1027 of 1030. With no ZZZ the
    // text runs to the end of the page, so three filler characters follow it. Position 1000 is the
    // last allowed start, as 1001 below finds nothing.
    m = FindNewsMessage(QString::fromUtf8(PageWith("Important00042Line 1\r\nLine 2", 1000, 1030)));
    EXPECT_EQ(m.text, QStringLiteral("Line 1\r\nLine 2") + QString(3, u'x'));
    EXPECT_FALSE(FindNewsMessage(QString::fromUtf8(PageWith("Important00042Text", 1001, 1100))).found);
    EXPECT_FALSE(FindNewsMessage(QString::fromUtf8(PageWith("Important00042Text", 300))).found);
}

TEST_F(VersionCheckTest, NewerBuildIsOfferedAndOnlyOpensTheDownloadPage) {
    server.pages["/maker/index.html"] = PageWith("20240115", 200);
    // One answer is enough: the news page is not served, so the news step meets a 404 and asks
    // nothing.
    prompter->answers = {answer::Yes};
    run();
    EXPECT_EQ(check.versionOutcome(), VersionCheck::VersionOutcome::Accepted);
    ASSERT_EQ(prompter->shown.size(), 1u);
    const MessageRequest& q = prompter->shown[0];
    EXPECT_EQ(q.title, QStringLiteral("Molvane Upgrade"));
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.icon, MsgIcon::Information);
    EXPECT_EQ(q.text, QStringLiteral("This is version 20230609 of Molvane.  Version 20240115 is now available from the "
                                     "web as a free program upgrade.\r\rWould you like to upgrade at this time?\r\r"
                                     "Note:  If this process does not result in starting the requested Upgrade - go "
                                     "to ") +
                          server.base() + QStringLiteral(" and select the Download tab.\r\r"));
    ASSERT_EQ(launcher->urls.size(), 1u);
    EXPECT_EQ(launcher->urls[0], server.base() + QStringLiteral("download.html"));
    EXPECT_TRUE(launcher->started.empty());
    // The news page was asked for after the version step.
    EXPECT_EQ(server.requests.back(), QByteArray("/maker/moplusmsg.html"));
    EXPECT_EQ(check.newsOutcome(), VersionCheck::NewsOutcome::Unreachable);
}

TEST_F(VersionCheckTest, SameOrOlderBuildAsksNothing) {
    for (const char* date : {"20230609", "20190101"}) {
        // Only this page is served, and going on to the next would meet a 404. NotNewer therefore
        // shows that a date, even an old one, ends the search.
        server.pages["/maker/index.html"] = PageWith(date, 30);
        run();
        EXPECT_EQ(check.versionOutcome(), VersionCheck::VersionOutcome::NotNewer) << date;
    }
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(VersionCheckTest, PagesWithoutADateMoveToTheNextSiteFourAtMost) {
    server.pages["/maker/index.html"] = PageWith("20240115", 10);  // just before the scan
    server.pages["/maker/Version.html"] = PageWith("no date here", 20);
    server.pages["/mirror/index.html"] = PageWith("<html>", 1);
    server.pages["/mirror/Version.html"] = PageWith("20250202", 400);
    prompter->answers = {answer::No};
    run();
    EXPECT_EQ(check.versionSitesTried(), 4);
    EXPECT_EQ(check.lastVersionUrl(), server.base(QStringLiteral("mirror")) + QStringLiteral("Version.html"));
    EXPECT_EQ(check.versionOutcome(), VersionCheck::VersionOutcome::Declined);
    EXPECT_TRUE(launcher->urls.empty());
}

TEST_F(VersionCheckTest, MalformedPagesEverywhereAskNothing) {
    // These pages are 20 characters long, far short of position 501, so there is no fallback text
    // either. They were reached, though, so the outcome is NotNewer and not Unreachable.
    for (const char* p : {"/maker/index.html", "/maker/Version.html", "/mirror/index.html", "/mirror/Version.html"})
        server.pages[p] = "<html>garbage</html>";
    run();
    EXPECT_EQ(check.versionSitesTried(), 4);
    EXPECT_EQ(check.versionOutcome(), VersionCheck::VersionOutcome::NotNewer);
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(VersionCheckTest, UnreachableOrSilentSiteEndsTheStepQuietly) {
    // 404 on the first site: no other site is tried, the news still runs.
    server.pages["/maker/moplusmsg.html"] = PageWith("Important00042Office closed Friday.ZZZ", 350);
    prompter->answers = {answer::Yes};
    run();
    EXPECT_EQ(check.versionOutcome(), VersionCheck::VersionOutcome::Unreachable);
    EXPECT_EQ(check.versionSitesTried(), 1);
    EXPECT_EQ(check.newsOutcome(), VersionCheck::NewsOutcome::KeepShowing);

    // A host that never answers: the time-out ends both steps.
    server.silent = {"/maker/index.html", "/maker/moplusmsg.html"};
    run(300);
    EXPECT_EQ(check.versionOutcome(), VersionCheck::VersionOutcome::Unreachable);
    EXPECT_EQ(check.newsOutcome(), VersionCheck::NewsOutcome::Unreachable);
    // Still the one news prompt of the first run; the timed-out run added none.
    EXPECT_EQ(prompter->shown.size(), 1u);
}

TEST_F(VersionCheckTest, NewsShownDeclinedSavedAndSuppressedUntilAnUpgrade) {
    ProgramContext& c = context();
    c.settings.CfgOpt = DefaultCfgOpt();
    SettingsFileData d = TakeSettingsData(c);
    d.BuildDate = c.BuildDate;
    // The file must exist beforehand with known contents, so that the save after declining can be
    // told from the later case that leaves it alone.
    writeFile(QStringLiteral("MOLVANE.CFG"), SettingsFileText(d));
    // The same date as the stored build, so the version step asks nothing and the only prompt is
    // the news.
    server.pages["/maker/index.html"] = PageWith("20230609", 30);
    server.pages["/maker/moplusmsg.html"] =
        PageWith("Important00042Office closed Friday.\r\n<b>Bring</b> keysZZZ", 350);

    prompter->answers = {answer::No};
    run();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].title, QStringLiteral("Molvane Message"));
    EXPECT_EQ(prompter->shown[0].text, QStringLiteral("Office closed Friday.\r\n<b>Bring</b> keys\r\rShow this message "
                                                      "each time the program is started?"));
    EXPECT_EQ(check.newsOutcome(), VersionCheck::NewsOutcome::Declined);
    EXPECT_EQ(c.SuppressedNewsIdOut, QStringLiteral("00042"));
    // Saved at once, silently.
    EXPECT_TRUE(readFile(QStringLiteral("MOLVANE.CFG")).contains("\r\nFalse\r\nFalse\r\n00042\r\n"));

    // The next start: the id read back, same build: nothing shown.
    c.SuppressedNewsId = QStringLiteral("00042");
    run();
    EXPECT_EQ(check.newsOutcome(), VersionCheck::NewsOutcome::Suppressed);
    EXPECT_EQ(prompter->shown.size(), 1u);

    // After an upgrade it comes again; declining then waits for the next save.
    c.StoredBuildDate = 20220101;
    const QByteArray before = readFile(QStringLiteral("MOLVANE.CFG"));
    // Cleared so that finding 00042 again proves the second decline set it, not the first.
    c.SuppressedNewsIdOut.clear();
    prompter->answers = {answer::No};
    run();
    EXPECT_EQ(prompter->shown.size(), 2u);
    EXPECT_EQ(c.SuppressedNewsIdOut, QStringLiteral("00042"));
    EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG")), before);
}

TEST_F(VersionCheckTest, NewsYesClearsTheSuppressedIdAndSavesNothing) {
    ProgramContext& c = context();
    // A different id from the page's 00042, so the message is shown despite a suppressed one, and
    // the Yes has something to clear.
    c.SuppressedNewsId = QStringLiteral("00041");
    server.pages["/maker/moplusmsg.html"] = PageWith("Important00042Office closed Friday.ZZZ", 350);
    prompter->answers = {answer::Yes};
    run();
    EXPECT_TRUE(c.SuppressedNewsId.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("MOLVANE.CFG"))));
    // An empty message or one outside its range shows nothing.
    server.pages["/maker/moplusmsg.html"] = PageWith("Important00043ZZZ", 350);
    run();
    EXPECT_EQ(check.newsOutcome(), VersionCheck::NewsOutcome::NoMessage);
    EXPECT_EQ(prompter->shown.size(), 1u);
}

}  // namespace
}  // namespace molvane
