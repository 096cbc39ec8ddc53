/*
 * Fetches one http address without blocking the calling thread. A transfer goes through lookup,
 * connection, request and response in that order, moved on by queued calls, socket notifiers and a
 * timer on its own thread. Only the name lookup runs elsewhere, and the Lookup shared with its
 * thread brings the addresses back. HttpResponse decides when the answer is whole; a redirect then
 * starts the round again with the new address. The outcome, an answer or nothing, is recorded once
 * by finish().
 */
#include "platform/http_client.h"

#include "platform/http_response.h"
#include "platform/name_cache.h"

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

namespace {

// A name lookup on its way, shared by the transfer and the lookup's thread.
// The thread leaves the addresses here and calls the context back, unless the
// transfer gave the lookup up first (context null).
struct Lookup {
    // Guards the fields below once the lookup's thread runs: that thread fills them while the
    // transfer may be clearing the context.
    std::mutex mutex;
    QObject *context = nullptr;
    bool done = false;
    std::vector<SocketAddress> addresses;   // none: the name is unknown
};

// Lives on the transfer's thread: the lookups' threads call it back through the
// event loop, which the call also wakes.
class LookupContext final : public QObject {
    Q_OBJECT
public:
    explicit LookupContext(std::function<void()> lookedUp) : lookedUp_(std::move(lookedUp)) {}
    Q_INVOKABLE void lookedUp() { lookedUp_(); }

private:
    std::function<void()> lookedUp_;
};

// One GET under way. Its steps run on the thread that made it, so its own fields need no lock, and
// it has at most one socket open at a time.
class HttpTransfer final : public WebTransfer {
public:
    explicit HttpTransfer(const QUrl &url);
    ~HttpTransfer() override;

    bool isFinished() const override { return finished_; }
    std::optional<WebAnswer> answer() const override { return answer_; }
    void abort() override { finish(std::nullopt); }

private:
    void start(const QUrl &url);
    void lookUp(const std::string &host, const std::string &port);
    void lookedUp();
    void giveUpLookup();
    void connectNext();
    void connected();
    void writable();
    void readable();
    void timedOut();
    void answered();
    void finish(std::optional<WebAnswer> answer);
    void closeSocket();

    // Declared first and so destroyed last: the notifiers and the timer, whose connections use it
    // as their context, go before it.
    LookupContext context_{[this] { lookedUp(); }};
    QSocketNotifier readNotifier_{QSocketNotifier::Read};
    QSocketNotifier writeNotifier_{QSocketNotifier::Write};
    QTimer timer_;
    std::shared_ptr<Lookup> lookup_;
    QUrl url_;
    int redirects_ = 0;
    std::vector<SocketAddress> addresses_;
    std::size_t nextAddress_ = 0;
    int socket_ = -1;
    // True from a connect() in progress until its outcome is known; writable() and timedOut() act
    // differently meanwhile.
    bool connecting_ = false;
    QByteArray request_;
    qsizetype written_ = 0;
    HttpResponse response_{MaxFetchedBytes};
    bool finished_ = false;
    std::optional<WebAnswer> answer_;
};

// Host "server", port 8080, path "/a" and query "b=c" give "GET /a?b=c" with "Host: server:8080";
// port 80 is left out. An IPv6 host gets back the brackets that QUrl::host() strips, as its colons
// would otherwise run into the port.
QByteArray requestFor(const QUrl &url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port(80) != 80)
        host += ':' + QByteArray::number(url.port());
    return "GET " + target + " HTTP/1.1\r\nHost: " + host
           + "\r\nConnection: close\r\nAccept-Encoding: identity\r\nUser-Agent: lumiket/1.43\r\n\r\n";
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

HttpTransfer::HttpTransfer(const QUrl &url)
{
    readNotifier_.setEnabled(false);
    writeNotifier_.setEnabled(false);
    QObject::connect(&readNotifier_, &QSocketNotifier::activated, &context_, [this] { readable(); });
    QObject::connect(&writeNotifier_, &QSocketNotifier::activated, &context_, [this] { writable(); });
    timer_.setSingleShot(true);
    timer_.setInterval(TransferTimeoutMs);
    QObject::connect(&timer_, &QTimer::timeout, &context_, [this] { timedOut(); });
    start(url);
}

HttpTransfer::~HttpTransfer()
{
    giveUpLookup();
    closeSocket();
}

// Asks for url from the start: the first address, or the target of a redirect.
void HttpTransfer::start(const QUrl &url)
{
    // Plain HTTP only: the update server speaks nothing else.
    if (url.scheme() != QLatin1String("http") || url.host().isEmpty()) {
        finish(std::nullopt);
        return;
    }
    url_ = url;
    request_ = requestFor(url);
    timer_.start();
    lookUp(url.host(QUrl::FullyEncoded).toStdString(), std::to_string(url.port(80)));
}

void HttpTransfer::lookUp(const std::string &host, const std::string &port)
{
    giveUpLookup();
    auto lookup = std::make_shared<Lookup>();
    lookup->context = &context_;
    lookup_ = lookup;
    // The port is part of the key because the addresses found carry it: "server:80" and
    // "server:8080" are kept apart.
    const std::string name = host + ':' + port;
    if (std::optional<std::vector<SocketAddress>> kept = NameCache::shared().find(name, NameCache::Clock::now())) {
        lookup->addresses = std::move(*kept);
        lookup->done = true;
        // Queued even though the addresses are at hand, so that both paths enter lookedUp() from
        // the event loop and no connection starts inside the constructor.
        QMetaObject::invokeMethod(&context_, "lookedUp", Qt::QueuedConnection);
        return;
    }
    // getaddrinfo blocks; the thread owns its share of the lookup and may outlive the transfer.
    std::thread([lookup, host, port, name] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        // Without a socket type getaddrinfo lists an address once for each type, and connectNext()
        // would try it repeatedly.
        hints.ai_socktype = SOCK_STREAM;
        addrinfo *found = nullptr;
        std::vector<SocketAddress> addresses;
        if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) == 0) {
            for (const addrinfo *a = found; a; a = a->ai_next) {
                SocketAddress address;
                std::memcpy(&address.storage, a->ai_addr, a->ai_addrlen);
                address.length = a->ai_addrlen;
                addresses.push_back(address);
            }
            freeaddrinfo(found);
        }
        // Kept before the transfer is looked at, so a lookup given up still serves the next
        // request. A failed lookup is kept too, as an empty list.
        NameCache::shared().keep(name, addresses, NameCache::Clock::now());
        const std::lock_guard<std::mutex> lock(lookup->mutex);
        lookup->addresses = std::move(addresses);
        lookup->done = true;
        // Posted with the mutex held: the transfer's destructor needs the same mutex to clear the
        // context, so the context cannot go between the test and the call.
        if (lookup->context)
            QMetaObject::invokeMethod(lookup->context, "lookedUp", Qt::QueuedConnection);
    }).detach();
}

void HttpTransfer::lookedUp()
{
    // A lookup given up may have left its call in the queue. That call can arrive when nothing is
    // awaited, or collect a newer lookup's finished result early, whose own call then ends here.
    if (!lookup_)
        return;
    std::vector<SocketAddress> addresses;
    {
        const std::lock_guard<std::mutex> lock(lookup_->mutex);
        if (!lookup_->done)
            return;   // the call of a lookup given up for this one
        addresses = std::move(lookup_->addresses);
        lookup_->context = nullptr;
    }
    lookup_.reset();
    addresses_ = std::move(addresses);
    nextAddress_ = 0;
    connectNext();
}

void HttpTransfer::giveUpLookup()
{
    if (!lookup_)
        return;
    const std::lock_guard<std::mutex> lock(lookup_->mutex);
    lookup_->context = nullptr;
    lookup_.reset();
}

// Tries the addresses not yet tried, in the lookup's order, until one takes the connection.
void HttpTransfer::connectNext()
{
    closeSocket();
    while (nextAddress_ < addresses_.size()) {
        // The index moves on before the attempt, so a failure reported later, by writable() or the
        // timer, leads to the next address and not to this one again.
        const SocketAddress &address = addresses_[nextAddress_++];
        socket_ = ::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket_ < 0)
            continue;
        if (::connect(socket_, reinterpret_cast<const sockaddr *>(&address.storage), address.length) == 0) {
            connected();
            return;
        }
        // The usual result on a non-blocking socket. The socket turns writable once the attempt is
        // decided, and writable() then asks how it went.
        if (errno == EINPROGRESS) {
            connecting_ = true;
            writeNotifier_.setSocket(socket_);
            writeNotifier_.setEnabled(true);
            return;
        }
        closeSocket();
    }
    finish(std::nullopt);   // no name, or no address took the connection
}

void HttpTransfer::connected()
{
    // A redirect reuses this transfer, so the request is sent from its first byte again and the
    // response is read into a fresh parser.
    connecting_ = false;
    written_ = 0;
    response_ = HttpResponse(MaxFetchedBytes);
    timer_.start();
    readNotifier_.setSocket(socket_);
    readNotifier_.setEnabled(true);
    // After a connection in progress the notifier is already on this socket. After an immediate
    // one it is still off, and setSocket() leaves it disabled until it is enabled.
    if (!writeNotifier_.isEnabled()) {
        writeNotifier_.setSocket(socket_);
        writeNotifier_.setEnabled(true);
    }
    writable();
}

void HttpTransfer::writable()
{
    if (connecting_) {
        int error = 0;
        socklen_t length = sizeof error;
        // Writable means only that the attempt is over; SO_ERROR holds its result, zero for a
        // connection made.
        if (::getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
            connectNext();
            return;
        }
        connected();
        return;
    }
    while (written_ < request_.size()) {
        // MSG_NOSIGNAL turns a connection closed by the server into an error here; otherwise
        // SIGPIPE would by default end the program.
        const ssize_t sent = ::send(socket_, request_.constData() + written_, request_.size() - written_, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;   // the rest when the socket takes more
            finish(std::nullopt);
            return;
        }
        written_ += sent;
    }
    // A connected socket is writable nearly all the time, so an enabled notifier would keep waking
    // the event loop for nothing.
    writeNotifier_.setEnabled(false);
}

void HttpTransfer::readable()
{
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t received = ::recv(socket_, buffer, sizeof buffer, 0);
        if (received < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                finish(std::nullopt);   // reset: broken off
            return;
        }
        // Restarted at each arrival, so the timeout limits the silence between pieces and not the
        // length of the whole transfer.
        timer_.start();
        // recv() gives 0 when the server has closed. closed() never answers Reading, so the loop
        // does not go round again after it.
        const HttpResponse::State state =
            received == 0 ? response_.closed() : response_.read(QByteArrayView(buffer, received));
        if (state == HttpResponse::State::Failed) {
            finish(std::nullopt);
            return;
        }
        if (state == HttpResponse::State::Complete) {
            answered();
            return;
        }
    }
}

void HttpTransfer::timedOut()
{
    // An address that does not answer the connection gives way to the next one.
    if (connecting_ && nextAddress_ < addresses_.size()) {
        timer_.start();
        connectNext();
        return;
    }
    // Reached when the lookup takes too long, the last address does not answer, or a connected
    // server falls silent.
    finish(std::nullopt);
}

void HttpTransfer::answered()
{
    const QByteArray location = response_.header("Location");
    if (isRedirect(response_.status()) && !location.isEmpty()) {
        closeSocket();
        // Counted over the whole transfer: with a limit of 10 the tenth redirect is still followed
        // and the eleventh ends without an answer.
        if (++redirects_ > HttpClient::MaxRedirects) {
            finish(std::nullopt);
            return;
        }
        // A relative Location such as "/new" keeps the current host and port. start() refuses a
        // target that is not http.
        start(url_.resolved(QUrl::fromEncoded(location)));
        return;
    }
    finish(WebAnswer{response_.body(), response_.header("Content-Type")});
}

void HttpTransfer::finish(std::optional<WebAnswer> answer)
{
    // The first outcome stands: abort() after an answer leaves that answer in place.
    if (finished_)
        return;
    giveUpLookup();
    closeSocket();
    timer_.stop();
    finished_ = true;
    answer_ = std::move(answer);
}

void HttpTransfer::closeSocket()
{
    // The notifiers go off before the descriptor is closed; the system may give the same number to
    // another file at once.
    readNotifier_.setEnabled(false);
    writeNotifier_.setEnabled(false);
    connecting_ = false;
    if (socket_ >= 0) {
        ::close(socket_);
        socket_ = -1;
    }
}

} // namespace

std::unique_ptr<WebTransfer> HttpClient::get(const QUrl &url)
{
    return std::make_unique<HttpTransfer>(url);
}

} // namespace platform

#include "http_client.moc"
