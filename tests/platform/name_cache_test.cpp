/*
 * Checks how a cache of looked-up addresses ages, replaces and drops its answers. The caller
 * supplies the time: keep() stamps an answer with one time point and find() judges its age at
 * another, so a minute passes without waiting. An empty list of addresses is an answer too, a name
 * that was not found, and is kept for a shorter time.
 */
#include "platform/name_cache.h"

#include <netinet/in.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

using platform::NameCache;
using namespace std::chrono_literals;

// Takes the address as a number in host byte order and stores it in network order, which hostOf()
// turns back. The port stays 0, as these tests compare hosts only.
platform::SocketAddress ipv4(std::uint32_t host)
{
    platform::SocketAddress address;
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_addr.s_addr = htonl(host);
    std::memcpy(&address.storage, &in, sizeof in);
    address.length = sizeof in;
    return address;
}

std::uint32_t hostOf(const platform::SocketAddress &address)
{
    sockaddr_in in{};
    std::memcpy(&in, &address.storage, sizeof in);
    return ntohl(in.sin_addr.s_addr);
}

// The first address kept for the name at now; 0 when nothing is kept.
std::uint32_t firstHostKept(const NameCache &cache, const std::string &name, NameCache::Clock::time_point now)
{
    const auto kept = cache.find(name, now);
    return kept && !kept->empty() ? hostOf(kept->front()) : 0;
}

} // namespace

TEST(NameCache, KeepsWhatWasFoundForAMinuteAndWhatWasNotForAFewSeconds)
{
    const NameCache::Clock::time_point at = NameCache::Clock::now();
    // Each limit is tried on both sides and is itself already too late: 59 s is kept and 60 s is
    // not, 4 s is kept and 5 s is not. A time before the keeping finds nothing.
    const struct {
        const char *name;
        bool found;
        NameCache::Clock::duration later;
        bool kept;
    } cases[] = {
        {"found, asked at once", true, 0s, true},
        {"found, asked after 59 s", true, 59s, true},
        {"found, asked after a minute", true, 60s, false},
        {"not found, asked at once", false, 0s, true},
        {"not found, asked after 4 s", false, 4s, true},
        {"not found, asked after 5 s", false, 5s, false},
        {"found, the clock gone back", true, -1s, false},
    };
    for (const auto &c : cases) {
        NameCache cache;
        std::vector<platform::SocketAddress> addresses;
        if (c.found)
            addresses = {ipv4(0x7f000001), ipv4(0x0a000002)};
        cache.keep("www.example.org:80", addresses, at);
        const auto kept = cache.find("www.example.org:80", at + c.later);
        ASSERT_EQ(kept.has_value(), c.kept) << c.name;
        if (!kept)
            continue;
        // For a name not found this compares 0 with 0: the answer is there but holds no address,
        // which differs from having no answer.
        ASSERT_EQ(kept->size(), addresses.size()) << c.name;
        for (std::size_t i = 0; i < addresses.size(); ++i)
            EXPECT_EQ(hostOf((*kept)[i]), hostOf(addresses[i])) << c.name;
    }
}

TEST(NameCache, TellsNamesAndPortsApartAndKeepsTheLatestAnswer)
{
    const NameCache::Clock::time_point at = NameCache::Clock::now();
    NameCache cache;
    cache.keep("a.example:80", {ipv4(1)}, at);
    cache.keep("a.example:8080", {ipv4(2)}, at);
    EXPECT_FALSE(cache.find("b.example:80", at));
    EXPECT_EQ(firstHostKept(cache, "a.example:80", at), 1u);
    EXPECT_EQ(firstHostKept(cache, "a.example:8080", at), 2u);

    // Asked again later, the name's new answer replaces the old one and is kept from then.
    cache.keep("a.example:80", {ipv4(3)}, at + 50s);
    // The first answer would be 100 s old by now and gone; the second is 50 s old and still kept.
    EXPECT_EQ(firstHostKept(cache, "a.example:80", at + 100s), 3u);
}

TEST(NameCache, TheOldestNameGoesWhenThereAreTooMany)
{
    const NameCache::Clock::time_point at = NameCache::Clock::now();
    NameCache cache;
    // Runs up to and including MaxNames, so one name too many is kept. Each is a millisecond
    // younger than the one before, which makes host0 the oldest.
    for (std::size_t i = 0; i <= NameCache::MaxNames; ++i)
        cache.keep("host" + std::to_string(i) + ":80", {ipv4(std::uint32_t(i))}, at + std::chrono::milliseconds(i));
    // Must not lie before the last keep(), as a time gone back finds nothing, and must stay within
    // the minute, so that only the limit on names can explain a missing one.
    const NameCache::Clock::time_point now = at + 1s;
    EXPECT_FALSE(cache.find("host0:80", now));
    for (std::size_t i = 1; i <= NameCache::MaxNames; ++i)
        EXPECT_TRUE(cache.find("host" + std::to_string(i) + ":80", now)) << i;
}

TEST(NameCacheDeathTest, TheSharedCacheOutlastsTheProgramsEnd)
{
    // A lookup's thread may keep its answer while the program ends.
    EXPECT_EXIT(
        {
            std::thread([] {
                // The loop has no end, so the thread is still calling keep() while std::exit()
                // destroys static objects. If the shared cache were destroyed with them, the
                // thread could crash the program and the exit code would not be 0.
                for (std::uint32_t i = 0;; ++i)
                    NameCache::shared().keep("host" + std::to_string(i % 40) + ":80", {ipv4(i)},
                                             NameCache::Clock::now());
            }).detach();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}
