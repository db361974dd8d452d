#include "toolkit/io/worker.h"

namespace toolkit {

Worker::Worker() {
    thread_.setMaxThreadCount(1);
}

Worker::~Worker() {
    finish();
}

Future<void> Worker::run(std::function<void()> job) {
    // Promises belong to the UI thread, so only the id travels with the job.
    const quint64 id = ++lastId_;
    const Future<void> done = promises_[id].future();
    thread_.start([this, id, job = std::move(job)] {
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&uiThread_, [this, id, failure] {
            const Promise<void> promise = promises_.extract(id).mapped();
            failure ? promise.reject(failure) : promise.resolve();
        });
    });
    return done;
}

}  // namespace toolkit
