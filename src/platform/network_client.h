#pragma once

#include "platform/web_client.h"

#include <memory>

class QNetworkAccessManager;

namespace platform {

// The program's web client over Qt's network stack, run from the event loop of
// the thread that made it. Only http and https addresses are asked; a name is
// looked up and its addresses of both families are tried as Qt does.
// Each GET goes through the proxy that the system's settings name for its
// address (http_proxy, https_proxy and no_proxy, as Qt reads them), except an
// address on this machine's loopback, which is always asked directly.
// Redirects are followed, at most MaxRedirects in a row, from http to https
// too, never from https back to http nor to any other scheme.
// A transfer gives up by itself only after BackstopMs without any data: the
// caller's wait is over long before.
class NetworkClient final : public WebClient {
public:
    static constexpr int MaxRedirects = 10;
    static constexpr int BackstopMs = 60 * 1000;

    NetworkClient();
    ~NetworkClient() override;

    std::unique_ptr<WebTransfer> get(const QUrl &url) override;

private:
    QNetworkAccessManager &manager();

    std::unique_ptr<QNetworkAccessManager> manager_;
};

} // namespace platform
