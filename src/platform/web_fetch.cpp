#include "platform/web_fetch.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <memory>

namespace molvane {

namespace {

// The body as text by the charset the server names: UTF-8 when it names none, and
// Latin-1 (which never fails) for a charset this build cannot decode.
QString decodeBody(const QByteArray& body, const QString& contentType) {
    static const QRegularExpression charsetRx(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = charsetRx.match(contentType);
    if (!m.hasMatch()) return QString::fromUtf8(body);
    QStringDecoder decoder(m.captured(1).toLatin1().constData());
    if (!decoder.isValid()) return QString::fromLatin1(body);
    return decoder.decode(body);
}

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

}  // namespace

WebFetcher::WebFetcher(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {}

WebFetcher::~WebFetcher() {
    // Nothing reaches a caller that may be half destroyed itself.
    const auto replies = network_->findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies) {
        QObject::disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
}

void WebFetcher::fetchText(const QUrl& url, std::function<void(const WebFetchResult&)> done) {
    ++pending_;
    if (!isWebAddress(url)) {
        QTimer::singleShot(0, this, [this, url, done = std::move(done)] {
            --pending_;
            WebFetchResult r;
            r.url = url;
            r.error = WebFetchError::BadUrl;
            r.errorText = QStringLiteral("Not a web address: %1").arg(url.toString());
            if (done) done(r);
        });
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Molvane"));
    QNetworkReply* reply = network_->get(request);
    // The body is taken as it arrives, up to the cap; past it the fetch ends at once.
    reply->setReadBufferSize(64 * 1024);
    auto body = std::make_shared<QByteArray>();
    auto tooLarge = std::make_shared<bool>(false);
    const auto take = [reply, body, tooLarge] {
        if (*tooLarge || !reply->isOpen()) return;
        body->append(reply->read(kMaxBodyBytes + 1 - body->size()));
        if (body->size() > kMaxBodyBytes) {
            *tooLarge = true;
            body->truncate(kMaxBodyBytes);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::readyRead, this, take);

    // One deadline for the whole fetch: a server that trickles bytes cannot hold it open.
    auto timedOut = std::make_shared<bool>(false);
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    deadline->start(timeoutMs_);

    connect(reply, &QNetworkReply::finished, this, [this, reply, url, timedOut, body, tooLarge, take, done = std::move(done)] {
        WebFetchResult r;
        r.url = url;
        r.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        take();
        r.text = decodeBody(*body, reply->header(QNetworkRequest::ContentTypeHeader).toString());
        const QNetworkReply::NetworkError error = reply->error();
        if (*tooLarge) {
            r.error = WebFetchError::TooLarge;
            r.errorText = QStringLiteral("The page is larger than %1 KB").arg(kMaxBodyBytes / 1024);
        } else if (*timedOut) {
            r.error = WebFetchError::Timeout;
            r.errorText = QStringLiteral("Request timed out");
        } else if (error == QNetworkReply::OperationCanceledError) {
            r.error = WebFetchError::Aborted;
            r.errorText = reply->errorString();
        } else if (error != QNetworkReply::NoError) {
            r.error = r.httpStatus >= 400 ? WebFetchError::Http : WebFetchError::Network;
            r.errorText = reply->errorString();
        } else if (r.httpStatus != 0 && (r.httpStatus < 200 || r.httpStatus > 299)) {
            r.error = WebFetchError::Http;  // e.g. a redirect that was not followed
            r.errorText = QStringLiteral("HTTP status %1").arg(r.httpStatus);
        }
        reply->deleteLater();
        --pending_;
        if (done) done(r);
    });
}

void WebFetcher::abortAll() {
    const auto replies = network_->findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies) {
        if (reply->isRunning()) reply->abort();
    }
}

}  // namespace molvane
