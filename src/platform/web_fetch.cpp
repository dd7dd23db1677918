#include "platform/web_fetch.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <memory>

namespace molvane {

QString decodeBody(const QByteArray& body, const QString& contentType) {
    static const QRegularExpression charsetRx(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = charsetRx.match(contentType);
    if (!m.hasMatch()) return QString::fromUtf8(body);
    QStringDecoder decoder(m.captured(1).toLatin1().constData());
    if (!decoder.isValid()) return QString::fromLatin1(body);
    return decoder.decode(body);
}

namespace {

// Takes what the reply holds into `body` up to one byte past the cap; a body that
// passes the cap is cut to it and the rest of the page is not fetched.
void TakeBody(QNetworkReply* reply, QByteArray& body, bool& capped) {
    if (capped || !reply->isOpen()) return;
    body += reply->read(MaxWebPageBytes + 1 - body.size());
    if (body.size() <= MaxWebPageBytes) return;
    body.truncate(MaxWebPageBytes);
    capped = true;
    reply->abort();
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
    reply->setReadBufferSize(MaxWebPageBytes);
    auto body = std::make_shared<QByteArray>();
    auto capped = std::make_shared<bool>(false);
    connect(reply, &QNetworkReply::readyRead, this, [reply, body, capped] { TakeBody(reply, *body, *capped); });

    // One deadline for the whole fetch: a server that trickles bytes cannot hold it open.
    auto timedOut = std::make_shared<bool>(false);
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    deadline->start(timeoutMs_);

    connect(reply, &QNetworkReply::finished, this, [this, reply, url, timedOut, body, capped, done = std::move(done)] {
        WebFetchResult r;
        r.url = url;
        r.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An aborted or timed-out fetch has no page, only what had arrived.
        const bool whole = *capped || reply->isOpen();
        TakeBody(reply, *body, *capped);
        if (whole) r.text = decodeBody(*body, reply->header(QNetworkRequest::ContentTypeHeader).toString());
        // A body cut at the cap was ended by the fetcher itself, not by the network.
        const QNetworkReply::NetworkError error = *capped ? QNetworkReply::NoError : reply->error();
        if (*timedOut) {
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
