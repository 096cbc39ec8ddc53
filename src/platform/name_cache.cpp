/*
 * Keeps recent lookup results in a small list under one mutex, so lookup threads and transfers can
 * share it. Callers pass in the time.
 */
#include "platform/name_cache.h"

#include <algorithm>

namespace platform {

std::optional<std::vector<SocketAddress>> NameCache::find(const std::string &name, Clock::time_point now) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    for (const Entry &entry : entries_) {
        if (entry.name != name)
            continue;
        const Clock::duration keptFor = entry.addresses.empty() ? NotFoundKeptFor : FoundKeptFor;
        // A name found 60 seconds ago has already expired. now is read before the lock is taken,
        // so another thread may have stored a later time.
        if (now < entry.found || now - entry.found >= keptFor)
            return std::nullopt;
        return entry.addresses;
    }
    return std::nullopt;
}

void NameCache::keep(const std::string &name, std::vector<SocketAddress> addresses, Clock::time_point now)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // Removed first, so a name has one entry and renewing it pushes no other out.
    std::erase_if(entries_, [&](const Entry &entry) { return entry.name == name; });
    if (entries_.size() >= MaxNames) {
        const auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                             [](const Entry &a, const Entry &b) { return a.found < b.found; });
        entries_.erase(oldest);
    }
    entries_.push_back({name, std::move(addresses), now});
}

NameCache &NameCache::shared()
{
    // Never destroyed: a lookup's thread may still finish while the program ends.
    static NameCache *const cache = new NameCache;
    return *cache;
}

} // namespace platform
