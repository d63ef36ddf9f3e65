#include "engine/net/background.h"

#include <openssl/ssl.h>
#include <pthread.h>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine {
namespace {

constexpr std::chrono::seconds graceAtExit{2};

struct Tally {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;

    void Add(int threads) {
        const std::lock_guard lock(mutex);
        running += threads;
        changed.notify_all();
    }
};

struct Workers {
    std::shared_ptr<Tally> tally = std::make_shared<Tally>();

    // Starting OpenSSL first puts its clean-up at exit after our wait for the threads that use it.
    Workers() { OPENSSL_init_ssl(0, nullptr); }
    ~Workers() {
        std::unique_lock lock(tally->mutex);
        tally->changed.wait_for(lock, graceAtExit, [&] { return tally->running == 0; });
    }
};

/// Counts the thread that holds it as running.
struct Shift {
    std::shared_ptr<Tally> tally;

    ~Shift() { tally->Add(-1); }
};

/// Writing to a peer that has hung up must be an error, not the end of the game.
void IgnoreBrokenPipes() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

void RunInBackground(std::function<void()> work) {
    static Workers workers;
    workers.tally->Add(1);
    std::thread([tally = workers.tally, work = std::move(work)]() mutable {
        const Shift shift{tally};
        IgnoreBrokenPipes();
        std::exchange(work, nullptr)();
        OPENSSL_thread_stop();
    }).detach();
}

}  // namespace Engine
