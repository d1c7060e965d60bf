// Threads that work slots in turn while one caller fills them and takes the
// results back in the order it filled them: a fixed number of slots, so the
// memory held stays the same however long the input is.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrova::table {

// work must not throw: a slot keeps its own failure for the caller.
template <class Slot>
class InOrderWork {
public:
    InOrderWork(unsigned threads, std::size_t slots, std::function<void(Slot&)> work)
        : slots_(slots), done_(slots, false), work_(std::move(work)) {
        threads_.reserve(threads);
        for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
    }
    ~InOrderWork() {
        {
            std::lock_guard lock(mutex_);
            queue_.clear();  // what is not begun is given up
            stop_ = true;
        }
        ready_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    InOrderWork(const InOrderWork&) = delete;
    InOrderWork& operator=(const InOrderWork&) = delete;

    bool full() const noexcept { return given_ - taken_ == slots_.size(); }
    bool empty() const noexcept { return given_ == taken_; }

    // The slot to fill next; only when not full.
    Slot& toFill() noexcept { return slots_[given_ % slots_.size()]; }
    // Hands the slot toFill gave to a thread.
    void give() {
        const std::size_t i = given_++ % slots_.size();
        {
            std::lock_guard lock(mutex_);
            done_[i] = false;
            queue_.push_back(i);
        }
        ready_.notify_one();
    }

    // The slot given first of those not yet taken back, once it is worked;
    // only when not empty. It stays the caller's until release().
    Slot& oldest() {
        const std::size_t i = taken_ % slots_.size();
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return static_cast<bool>(done_[i]); });
        return slots_[i];
    }
    void release() noexcept { ++taken_; }

private:
    void serve() {
        for (;;) {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;
            const std::size_t i = queue_.front();
            queue_.pop_front();
            lock.unlock();
            work_(slots_[i]);
            lock.lock();
            done_[i] = true;
            lock.unlock();
            finished_.notify_all();
        }
    }

    std::vector<Slot> slots_;
    std::vector<bool> done_;  // under mutex_
    std::function<void(Slot&)> work_;
    std::size_t given_ = 0;  // the caller's alone
    std::size_t taken_ = 0;
    std::mutex mutex_;
    std::condition_variable ready_, finished_;
    std::deque<std::size_t> queue_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace kestrova::table
