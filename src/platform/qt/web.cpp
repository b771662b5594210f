/*
 * Opens addresses in the desktop's own programs and probes whether a web address answers. `open`
 * returns at once and logs a failure, while `probe` blocks its caller in a nested event loop,
 * where timers and other events still run. Code that calls `probe` must therefore expect to be
 * entered again before it returns.
 */
#include "platform/qt/web.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "platform/log.h"

namespace platform::qt {
namespace {

bool isWebAddress(const QUrl& url) { return url.scheme() == "http" || url.scheme() == "https"; }

class SystemWeb final : public Web {
 public:
  void open(const std::string& url) override {
    const QUrl address(QString::fromStdString(url));
    // Other schemes would have the desktop open a file or start a program.
    const bool allowed =
        isWebAddress(address) || address.scheme() == "market" || address.scheme() == "mailto";
    if (!allowed || !QDesktopServices::openUrl(address)) log("Cannot open " + url);
  }

  bool probe(const std::string& url, int timeoutMs) override {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    if (!isWebAddress(request.url())) return false;
    // Redirects are followed, except from https to http, which ends in an error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkAccessManager network;
    QEventLoop loop;
    QNetworkReply* reply = network.get(request);  // The manager owns it.
    // The content does not matter; reading it as it comes keeps it from piling up in memory.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [reply] { reply->readAll(); });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // For the whole request: Qt's own time-out starts again with every byte.
    QTimer::singleShot(timeoutMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // A reply that has already finished would not signal again, and the loop would wait out the
    // full time.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    constexpr int kOk = 200;
    // The time-out ends the loop as well, so an unfinished reply counts as failure.
    return reply->isFinished() && reply->error() == QNetworkReply::NoError &&
           reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == kOk;
  }
};

}  // namespace

std::unique_ptr<Web> systemWeb() { return std::make_unique<SystemWeb>(); }

}  // namespace platform::qt
