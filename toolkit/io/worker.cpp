#include "toolkit/io/worker.h"

namespace toolkit {

Worker::Worker() : thread_([this] { serve(); }) {}

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    jobsCame_.notify_one();
    thread_.join();
}

Future<void> Worker::run(std::function<void()> job) {
    // Promises belong to the UI thread, so only the id travels with the job.
    const quint64 id = ++lastId_;
    const Future<void> done = promises_[id].future();
    bool asleep = false;
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(job)});
        asleep = asleep_;
    }
    if (asleep && !wakeIsPosted_) {
        wakeIsPosted_ = true;
        QMetaObject::invokeMethod(&uiThread_, [this] { wake(); }, Qt::QueuedConnection);
    }
    return done;
}

void Worker::wake() {
    wakeIsPosted_ = false;
    jobsCame_.notify_one();
}

void Worker::finish() {
    std::unique_lock lock(mutex_);
    jobsCame_.notify_one();
    allDone_.wait(lock, [this] { return jobs_.empty() && asleep_; });
}

void Worker::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (jobs_.empty()) {
            asleep_ = true;
            allDone_.notify_all();
            if (stopping_) {
                return;
            }
            jobsCame_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
            asleep_ = false;
            continue;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        perform(std::move(job));
        lock.lock();
    }
}

void Worker::perform(Job job) {
    std::exception_ptr failure;
    try {
        job.work();
    } catch (...) {
        failure = std::current_exception();
    }
    QMetaObject::invokeMethod(&uiThread_, [this, id = job.id, failure] {
        const Promise<void> promise = promises_.extract(id).mapped();
        failure ? promise.reject(failure) : promise.resolve();
    });
}

}  // namespace toolkit
