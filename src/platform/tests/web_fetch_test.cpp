/*
 * Runs WebFetcher and decodeBody against a small local server and checks what a fetch reports:
 * text, HTTP status, kind of error and number of reports. Server and fetcher share one thread, so
 * both move on only while an event loop runs. A typical test builds a CannedServer with a fixed
 * answer, confirms that it listens, and hands its address to the fetch helper, which runs the
 * loops and checks that a single report comes after fetchText has returned. An empty answer keeps
 * the server silent, which the time-out and abort tests rely on.
 */
#include "platform/web_fetch.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <optional>
#include <vector>

namespace molvane {
namespace {

// A one-answer web server on 127.0.0.1, running on the test's own event loop: if a
// fetch blocked the thread, the server could never answer it.
class CannedServer {
public:
    explicit CannedServer(QByteArray response) : response_(std::move(response)) {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                sockets_.push_back(socket);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request head may come in several pieces, so bytes are gathered until the
                    // blank line that ends it; answering sooner could leave request() incomplete.
                    request_ += socket->readAll();
                    if (!request_.contains("\r\n\r\n") || response_.isEmpty()) return;  // empty: stay silent
                    socket->write(response_);
                    // The socket closes only after the queued response has been written, so even a
                    // body of a megabyte is not cut off here.
                    socket->disconnectFromHost();
                });
            }
        });
        // Port 0 lets the system pick a free port. url() asks the server for the number, so it is
        // useful only once listening has succeeded.
        listening_ = server_.listen(QHostAddress::LocalHost, 0);
    }
    bool listening() const { return listening_; }
    QUrl url(const QString& page) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(page));
    }
    const QByteArray& request() const { return request_; }

private:
    QTcpServer server_;
    QByteArray response_;
    QByteArray request_;
    std::vector<QTcpSocket*> sockets_;
    bool listening_ = false;
};

// Content-Length counts bytes, not characters: an "Ü" in a UTF-8 body adds 2.
QByteArray httpResponse(const char* status, const QByteArray& contentType, const QByteArray& body) {
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Runs the event loop until the fetch reports (or a generous guard passes).
std::optional<WebFetchResult> fetch(WebFetcher& fetcher, const QUrl& url) {
    std::optional<WebFetchResult> result;
    QEventLoop loop;
    int calls = 0;
    fetcher.fetchText(url, [&](const WebFetchResult& r) {
        ++calls;
        result = r;
        loop.quit();
    });
    EXPECT_FALSE(result.has_value()) << "reported from inside fetchText";
    // The count covers the whole fetcher, so it must be handed in with no other fetch running.
    EXPECT_EQ(fetcher.pending(), 1);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    // A quit sent before exec has no effect, so with a result already in hand the loop would sit
    // until the 15 second guard.
    if (!result) loop.exec();
    QEventLoop settle;  // a second report would arrive here
    QTimer::singleShot(50, &settle, &QEventLoop::quit);
    settle.exec();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fetcher.pending(), 0);
    return result;
}

TEST(WebFetcher, PageArrivesAsText) {
    // The "Ü" takes two bytes in UTF-8, so the text comparison below would fail if the page were
    // read as Latin-1.
    const QByteArray body = "<html>\r\n201 20240101 Important00042Unfall ÜberblickZZZ</html>";
    CannedServer server(httpResponse("200 OK", "text/html; charset=utf-8", body));
    ASSERT_TRUE(server.listening());
    WebFetcher fetcher;
    EXPECT_EQ(fetcher.timeoutMs(), 60000);
    const auto r = fetch(fetcher, server.url(QStringLiteral("Version.html")));
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->ok()) << r->errorText.toStdString();
    EXPECT_EQ(r->httpStatus, 200);
    EXPECT_EQ(r->text, QString::fromUtf8(body));
    EXPECT_TRUE(r->errorText.isEmpty());
    EXPECT_TRUE(server.request().startsWith("GET /Version.html HTTP/1.1\r\n")) << server.request().toStdString();
}

TEST(WebFetcher, TextIsDecodedByTheServersCharset) {
    // The literal is split because a hex escape takes every hex digit that follows: "\xDFe" would
    // be one escape, not the byte DF and the letter e.
    CannedServer server(httpResponse("200 OK", "text/html; charset=ISO-8859-1",
                                     "Stra\xDF"
                                     "e"));
    ASSERT_TRUE(server.listening());
    WebFetcher fetcher;
    const auto r = fetch(fetcher, server.url(QStringLiteral("moplusmsg.html")));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->text, QStringLiteral("Straße"));
}

TEST(WebFetcher, OversizedPageIsCutAtTheCap) {
    // The page's head is what the program reads; four times the cap follows it.
    const QByteArray head = "<html>20240101 Important00042NewsZZZ";
    const QByteArray body = head + QByteArray(4 * MaxWebPageBytes, 'x');
    CannedServer server(httpResponse("200 OK", "text/html", body));
    ASSERT_TRUE(server.listening());
    WebFetcher fetcher;
    const auto r = fetch(fetcher, server.url(QStringLiteral("index.html")));
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->ok()) << r->errorText.toStdString();
    EXPECT_EQ(r->httpStatus, 200);
    // The cap is 262144 bytes and this page is ASCII, so characters and bytes agree. The fetcher
    // aborts the reply itself at the cut, yet the result must still count as a success.
    EXPECT_EQ(r->text.size(), MaxWebPageBytes);
    EXPECT_TRUE(r->text.startsWith(QString::fromLatin1(head)));
}

TEST(WebFetcher, PageBodyDecoding) {
    // Charset names as servers write them; a name this build does not know reads as
    // Latin-1, so no page is ever lost to its encoding.
    const QByteArray latin =
        "Stra\xDF"
        "e";
    // The quotes around the name are not part of the charset and must be dropped before the
    // lookup.
    EXPECT_EQ(decodeBody(latin, QStringLiteral("text/html; charset=\"ISO-8859-1\"")), QStringLiteral("Straße"));
    EXPECT_EQ(decodeBody("Stra\xC3\x9F"
                         "e",
                         QStringLiteral("text/html")),
              QStringLiteral("Straße"));
    EXPECT_EQ(decodeBody(latin, QStringLiteral("text/html; charset=no-such-set")), QStringLiteral("Straße"));
    EXPECT_EQ(decodeBody(QByteArray(), QStringLiteral("text/html; charset=utf-8")), QString());
}

TEST(WebFetcher, ServerThatNeverAnswersTimesOut) {
    CannedServer server{QByteArray()};
    ASSERT_TRUE(server.listening());
    WebFetcher fetcher;
    fetcher.setTimeoutMs(300);
    QElapsedTimer t;
    t.start();
    const auto r = fetch(fetcher, server.url(QStringLiteral("index.html")));
    ASSERT_TRUE(r.has_value());
    // The deadline ends the request by aborting it, so the fetcher has to test its own time-out
    // flag before the cancelled state, or this would read Aborted.
    EXPECT_EQ(r->error, WebFetchError::Timeout);
    EXPECT_EQ(r->errorText, QStringLiteral("Request timed out"));
    // The measured time includes the helper's 50 ms settling loop, so about 350 ms is normal. The
    // lower bound leaves room for a coarse timer firing a little early; the upper one shows that
    // the 300 ms setting replaced the default minute.
    EXPECT_GE(t.elapsed(), 250);
    EXPECT_LT(t.elapsed(), 5000);
}

TEST(WebFetcher, ErrorsAreReportedNotMistakenForPages) {
    // One fetcher serves all three failures, so the helper's pending checks also show that a
    // failed fetch gives its count back.
    WebFetcher fetcher;
    {
        CannedServer server(httpResponse("404 Not Found", "text/html", "gone"));
        ASSERT_TRUE(server.listening());
        const auto r = fetch(fetcher, server.url(QStringLiteral("Version.html")));
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->error, WebFetchError::Http);
        EXPECT_EQ(r->httpStatus, 404);
        EXPECT_EQ(r->text, QStringLiteral("gone"));
    }
    QUrl closed;
    {
        CannedServer gone{QByteArray()};
        ASSERT_TRUE(gone.listening());
        closed = gone.url(QStringLiteral("index.html"));
    }  // nothing listens on that port any more
    // No HTTP status ever arrives here, so httpStatus stays 0 and the failure is sorted as
    // Network, where the 404 above became Http.
    const auto refused = fetch(fetcher, closed);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->error, WebFetchError::Network);
    EXPECT_FALSE(refused->errorText.isEmpty());

    // The address is turned down without a request, but the report still goes through the event
    // loop, as the helper's first check demands.
    const auto bad = fetch(fetcher, QUrl(QStringLiteral("file:///etc/passwd")));
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->error, WebFetchError::BadUrl);
    EXPECT_TRUE(bad->text.isEmpty());
}

TEST(WebFetcher, BodyIsReadUpToTheCapAndNoFurther) {
    constexpr qint64 cap = MaxWebPageBytes;
    WebFetcher fetcher;
    {
        // A page of exactly the cap arrives whole.
        CannedServer server(httpResponse("200 OK", "text/plain", QByteArray(cap, 'a')));
        ASSERT_TRUE(server.listening());
        const auto r = fetch(fetcher, server.url(QStringLiteral("Version.html")));
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->ok()) << r->errorText.toStdString();
        // The fetcher asks for up to one byte more than the cap to tell a full page from a longer
        // one: 262144 bytes stay whole, 262145 would be cut.
        EXPECT_EQ(r->text.size(), cap);
    }
    {
        // A server announcing a huge page: reading stops at the cap, long before the
        // page (or the time-out) would end.
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000000000\r\n\r\n";
        // Of the announced 1000000000 bytes only 1048576 are sent, which is still past the cap, so
        // the fetch can succeed only by not waiting for the rest.
        CannedServer server(head + QByteArray(4 * cap, 'b'));
        ASSERT_TRUE(server.listening());
        QElapsedTimer t;
        t.start();
        const auto r = fetch(fetcher, server.url(QStringLiteral("Version.html")));
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->ok()) << r->errorText.toStdString();
        EXPECT_EQ(r->text, QString(cap, u'b'));
        EXPECT_LT(t.elapsed(), 10000);
    }
}

TEST(WebFetcher, AbortedOrDestroyedFetchesEndQuietly) {
    CannedServer server{QByteArray()};
    ASSERT_TRUE(server.listening());
    // Declared outside the fetcher's scope because the callbacks write to it and it is read after
    // the fetcher is gone.
    std::vector<WebFetchError> reports;
    {
        WebFetcher fetcher;
        fetcher.fetchText(server.url(QStringLiteral("a")),
                          [&](const WebFetchResult& r) { reports.push_back(r.error); });
        // Gives the request time to get under way, so that the abort meets a running fetch.
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        fetcher.abortAll();
        // No event loop runs between the abort and this check, so the report has to come from
        // within abortAll. The assertion also guards the index below.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], WebFetchError::Aborted);

        fetcher.fetchText(server.url(QStringLiteral("b")),
                          [&](const WebFetchResult& r) { reports.push_back(r.error); });
    }  // destroyed while the second fetch runs: no report
    // Gives a stray report 100 ms to surface before the count is checked again.
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace molvane
