#include "platform/side_thread.h"

#include <sched.h>

namespace platform {

namespace {

// Every processor the process may run on but the one the caller runs on now;
// false where that leaves none, or where either cannot be told.
bool processorsBesideThisOne(cpu_set_t &processors)
{
    CPU_ZERO(&processors);
    const int current = sched_getcpu();
    if (current < 0 || current >= CPU_SETSIZE || sched_getaffinity(0, sizeof processors, &processors) != 0)
        return false;
    CPU_CLR(current, &processors);
    return CPU_COUNT(&processors) > 0;
}

} // namespace

SideThread::SideThread(std::function<void()> work) : work_(std::move(work))
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        cpu_set_t processors;
        if (processorsBesideThisOne(processors))
            pthread_attr_setaffinity_np(&attributes, sizeof processors, &processors);
        joinable_ = pthread_create(&thread_, &attributes, &SideThread::run, this) == 0;
        pthread_attr_destroy(&attributes);
    }
    // Where the processors could not be chosen, any will do.
    if (!joinable_)
        joinable_ = pthread_create(&thread_, nullptr, &SideThread::run, this) == 0;
    if (!joinable_)
        work_();
}

SideThread::~SideThread()
{
    join();
}

void SideThread::join()
{
    if (joinable_) {
        pthread_join(thread_, nullptr);
        joinable_ = false;
    }
}

void *SideThread::run(void *self)
{
    static_cast<SideThread *>(self)->work_();
    return nullptr;
}

} // namespace platform
