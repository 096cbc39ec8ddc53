/*
 * Checks that platform::SideThread has run its work by the time it is joined or destroyed, and
 * that its thread keeps off the processor its maker is on when there is another one to use. KeptOn
 * narrows the calling thread to chosen processors, so the expected counts do not depend on the
 * size of the machine, and the new thread reports its own mask through processorsAllowedHere().
 */
#include "platform/side_thread.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

namespace {

std::vector<int> processorsOf(const cpu_set_t &set)
{
    std::vector<int> processors;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            processors.push_back(cpu);
    return processors;
}

std::vector<int> processorsAllowedHere()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    // A mask that cannot be read gives an empty list, which makes the processor test skip.
    if (pthread_getaffinity_np(pthread_self(), sizeof set, &set) != 0)
        return {};
    return processorsOf(set);
}

// Keeps the calling thread on the given processors while it lives.
class KeptOn {
public:
    explicit KeptOn(const std::vector<int> &processors)
    {
        CPU_ZERO(&before_);
        pthread_getaffinity_np(pthread_self(), sizeof before_, &before_);
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int cpu : processors)
            CPU_SET(cpu, &set);
        kept_ = pthread_setaffinity_np(pthread_self(), sizeof set, &set) == 0;
    }
    // Puts back the mask saved at construction, so one case does not narrow the next.
    ~KeptOn() { pthread_setaffinity_np(pthread_self(), sizeof before_, &before_); }
    bool kept() const { return kept_; }

private:
    cpu_set_t before_;
    bool kept_ = false;
};

} // namespace

TEST(SideThread, TheWorkIsDoneByTheTimeItIsJoinedOrGone)
{
    std::atomic<int> done{0};
    {
        platform::SideThread thread([&done] { ++done; });
        thread.join();
        EXPECT_EQ(done.load(), 1);
        thread.join();   // a second time waits for nothing
    }
    {
        // Not joined here: the end of the scope has to wait for the work.
        const platform::SideThread thread([&done] { ++done; });
    }
    EXPECT_EQ(done.load(), 2);
}

TEST(SideThread, RunsOffTheProcessorOfItsMakerWhereThereIsAnother)
{
    const std::vector<int> allowed = processorsAllowedHere();
    if (allowed.size() < 2)
        GTEST_SKIP() << "this machine lets the test run on one processor only";

    struct Case {
        std::vector<int> makerMayUse;
        std::size_t threadMayUse;   // how many of those
    };
    const Case cases[] = {
        {{allowed[0], allowed[1]}, 1},   // the one its maker is not on
        {{allowed[0]}, 1},               // nothing else to go to: its maker's own
    };
    for (const Case &c : cases) {
        const KeptOn keptOn(c.makerMayUse);
        ASSERT_TRUE(keptOn.kept());
        // Read after the narrowing, so it is one of the processors in the case.
        const int makerOn = sched_getcpu();
        std::vector<int> threadMayUse;
        platform::SideThread thread([&threadMayUse] { threadMayUse = processorsAllowedHere(); });
        thread.join();
        // An assertion, since the next lines use element 0. The vector needs no lock, because
        // join() came first.
        ASSERT_EQ(threadMayUse.size(), c.threadMayUse);
        EXPECT_NE(std::find(c.makerMayUse.begin(), c.makerMayUse.end(), threadMayUse[0]), c.makerMayUse.end());
        if (c.makerMayUse.size() > 1) {
            EXPECT_NE(threadMayUse[0], makerOn) << "the thread was let onto its maker's processor";
        }
    }
}
