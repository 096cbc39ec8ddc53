#pragma once

#include <sys/socket.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;
};

// The names looked up lately and what was found, so that requests that follow
// each other to one server look its name up once. A name found is kept for a
// minute; one that could not be looked up is asked again after a few seconds.
class NameCache {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration FoundKeptFor = std::chrono::seconds(60);
    static constexpr Clock::duration NotFoundKeptFor = std::chrono::seconds(5);
    static constexpr std::size_t MaxNames = 16;

    // What was found for the name (none: nothing), if it is still kept at now.
    std::optional<std::vector<SocketAddress>> find(const std::string &name, Clock::time_point now) const;
    // Keeps what a lookup found at now; the oldest name goes when there are too many.
    void keep(const std::string &name, std::vector<SocketAddress> addresses, Clock::time_point now);

    // The one cache of the program's web client; safe from any thread, and
    // until the very end of the program.
    static NameCache &shared();

private:
    struct Entry {
        std::string name;
        std::vector<SocketAddress> addresses;
        Clock::time_point found;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

} // namespace platform
