#pragma once

#include "platform/web_client.h"

namespace platform {

// The program's web client: HTTP/1.1 GET over plain sockets, run from the event
// loop of the thread that calls get(). Names are looked up on a thread of their
// own; the addresses found are tried in turn. Redirects to http:// addresses
// are followed, at most MaxRedirects in a row. Only http:// is spoken: the update
// server is plain HTTP, so an https:// address, or any other, has no answer.
// No proxy is used, whatever the system's settings.
class HttpClient final : public WebClient {
public:
    static constexpr int MaxRedirects = 10;

    std::unique_ptr<WebTransfer> get(const QUrl &url) override;
};

} // namespace platform
