#pragma once

#include <QByteArray>
#include <QUrl>

#include <memory>
#include <optional>

// The web client of the program: the interfaces through which it asks a web
// server, so that tests and the offline client stand in for the real one
// (platform/network_client.h).
namespace platform {

// The most of an answer's body a transfer takes; a longer body counts as no answer.
inline constexpr qint64 MaxFetchedBytes = 64 * 1024;

// What a server sent back in full.
struct WebAnswer {
    QByteArray body;
    QByteArray contentType;   // the Content-Type header, as sent
};

// One HTTP GET on its way. It has no deadline of its own that the caller
// would notice: the caller decides how long it waits, and gives up by abort()
// or by dropping the transfer.
class WebTransfer {
public:
    virtual ~WebTransfer() = default;
    virtual bool isFinished() const = 0;
    // Once finished: the server's answer whatever its status (a 404 or 500 page
    // counts), or nothing when no answer came in full (refused, unknown name,
    // broken off, aborted, a redirect not followed, or a body over MaxFetchedBytes).
    virtual std::optional<WebAnswer> answer() const = 0;
    // Gives up on an unfinished transfer; it then has no answer.
    virtual void abort() = 0;
};

// Starts HTTP GET transfers; the caller runs the events while they go.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual std::unique_ptr<WebTransfer> get(const QUrl &url) = 0;
};

// A client whose every transfer finishes at once without an answer.
std::unique_ptr<WebClient> offlineClient();

} // namespace platform
