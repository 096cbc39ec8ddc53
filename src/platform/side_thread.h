#pragma once

#include <functional>

#include <pthread.h>

namespace platform {

// A thread for work done beside the main thread while the program starts.
// A new thread begins on the processor of the thread that makes it and shares
// it with that thread until the scheduler moves one of them, which can hold
// the maker up for milliseconds. This one is kept off the maker's processor
// from its first instruction, wherever the process may run elsewhere. It is
// joined when it goes; where no thread can be made, the work is done at once.
class SideThread {
public:
    explicit SideThread(std::function<void()> work);
    ~SideThread();
    SideThread(const SideThread &) = delete;
    SideThread &operator=(const SideThread &) = delete;

    // Waits until the work is done; at once where it is.
    void join();

private:
    static void *run(void *self);

    std::function<void()> work_;
    pthread_t thread_{};
    bool joinable_ = false;
};

} // namespace platform
