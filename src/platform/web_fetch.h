#pragma once
// A web page as text, fetched in the background: the window thread never waits for
// the network. Each fetch ends exactly once, with the page text or an error, after at
// most the time-out.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>

class QNetworkAccessManager;

namespace molvane {

enum class WebFetchError {
    None,     // the page arrived (HTTP 2xx)
    BadUrl,   // not an http or https address
    Timeout,  // no complete answer within the time-out
    Http,     // the server answered with an error status (text holds its page)
    Network,  // no connection, name not found, refused, reset, TLS failure...
    Aborted,  // cancelled by the program
};

// The pages the program fetches hold a date or a short message; a body is cut at
// this size and nothing past it is read, so a wrong or hostile server cannot fill
// the memory.
inline constexpr qint64 MaxWebPageBytes = 256 * 1024;

// The body as text by the charset the content type names: UTF-8 when it names none,
// and Latin-1 (which never fails) for a charset this build cannot decode.
QString decodeBody(const QByteArray& body, const QString& contentType);

struct WebFetchResult {
    QUrl url;
    WebFetchError error = WebFetchError::None;
    int httpStatus = 0;  // 0 when no answer came
    QString text;        // the page body (at most MaxWebPageBytes of it), decoded by its charset
    QString errorText;   // empty on success
    bool ok() const { return error == WebFetchError::None; }
};

// A QObject so that it can own its network connections and die with the window that
// owns it; completion is reported through the callback given to each fetch.
class WebFetcher final : public QObject {
public:
    static constexpr int kDefaultTimeoutMs = 60000;

    explicit WebFetcher(QObject* parent = nullptr);
    ~WebFetcher() override;

    // Time-out of each fetch started from now on, in milliseconds (at least 1).
    void setTimeoutMs(int ms) { timeoutMs_ = ms < 1 ? 1 : ms; }
    int timeoutMs() const { return timeoutMs_; }

    // Starts a GET of `url` and returns at once. `done` is called exactly once, on this
    // object's thread, never from inside this call, and never once the fetcher is
    // destroyed.
    void fetchText(const QUrl& url, std::function<void(const WebFetchResult&)> done);
    // Ends every fetch still running; each reports Aborted.
    void abortAll();
    int pending() const { return pending_; }

private:
    QNetworkAccessManager* network_;
    int timeoutMs_ = kDefaultTimeoutMs;
    int pending_ = 0;
};

}  // namespace molvane
