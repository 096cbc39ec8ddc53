// The module lumiket-network.so: the program's web client over Qt's network
// stack, loaded at run time so that the executable does not link it.
#include "platform/web_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <string_view>

namespace {

using platform::MaxFetchedBytes;
using platform::TransferTimeoutMs;
using platform::WebAnswer;

// Follows one reply from start to end. The slots run with the reply as their context object, yet
// they capture this transfer, so the transfer must cut both connections before it goes.
class NetworkTransfer final : public platform::WebTransfer {
public:
    explicit NetworkTransfer(QNetworkReply *reply) : reply_(reply)
    {
        // Either count can end the transfer: the announced total stops an oversized body early,
        // while a total of -1, sent when the length is unknown, leaves the received bytes to
        // decide.
        progress_ = QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                                     [this](qint64 received, qint64 total) {
                                         if (received > MaxFetchedBytes || total > MaxFetchedBytes) {
                                             cut_ = true;
                                             reply_->abort();
                                         }
                                     });
        finished_ = QObject::connect(reply, &QNetworkReply::finished, reply, [this] { done(); });
    }
    ~NetworkTransfer() override
    {
        // Disconnecting has to come before abort(), which emits finished at once and would
        // otherwise run done() on an object being destroyed.
        QObject::disconnect(progress_);
        QObject::disconnect(finished_);
        if (reply_) {
            if (!isFinished_)
                reply_->abort();
            delete reply_;
        }
    }

    bool isFinished() const override { return isFinished_; }
    std::optional<WebAnswer> answer() const override { return answer_; }
    void abort() override
    {
        if (isFinished_ || !reply_)
            return;
        // The flag must be set before the abort, because finished arrives during that call and
        // done() then reads it.
        cut_ = true;   // what arrived so far is no answer
        reply_->abort();
    }

private:
    void done()
    {
        isFinished_ = true;
        if (cut_ || !answered())
            return;
        QByteArray body = reply_->readAll();
        // The body is measured again here, so the limit holds whatever the progress signals
        // reported; a body of exactly the limit is kept. Otherwise the transfer ends finished but
        // without an answer.
        if (body.size() <= MaxFetchedBytes)
            answer_ = WebAnswer{std::move(body), reply_->rawHeader("Content-Type")};
    }

    // The server answered in full: a status came, and no transfer error broke the body off.
    bool answered() const
    {
        if (!reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            return false;
        const int error = reply_->error();
        // A 404 page gives error 203 and a 500 page 401, and both count as answers. A connection
        // closed midway gives error 2 and a timeout error 5, so their partial bodies are dropped
        // even though a status came.
        return error == QNetworkReply::NoError || (error >= 201 && error < 300)   // content errors: 404 ...
               || (error >= 401 && error < 500);                                 // server errors: 500 ...
    }

    QPointer<QNetworkReply> reply_;   // gone when its manager went first
    QMetaObject::Connection progress_;
    QMetaObject::Connection finished_;
    bool isFinished_ = false;
    bool cut_ = false;
    std::optional<WebAnswer> answer_;
};

class NetworkClient final : public platform::WebClient {
public:
    NetworkClient() { manager_.setTransferTimeout(TransferTimeoutMs); }

    std::unique_ptr<platform::WebTransfer> get(const QUrl &url) override
    {
        QNetworkRequest request(url);
        request.setTransferTimeout(TransferTimeoutMs);
        return std::make_unique<NetworkTransfer>(manager_.get(request));
    }

private:
    // Owns the replies it hands out, so destroying the client deletes them too; a transfer that
    // lives longer then finds its pointer null.
    QNetworkAccessManager manager_;
};

} // namespace

// The exported function's name is spelled out below, and this stops the build if it drifts from
// the name in the shared header.
static_assert(std::string_view(platform::WebClientFactoryName) == "lumiket_new_web_client");

// C linkage keeps the symbol unmangled, so it can be found by its plain name at run time. The
// caller owns the client returned.
extern "C" __attribute__((visibility("default"))) platform::WebClient *lumiket_new_web_client()
{
    return new NetworkClient;
}
