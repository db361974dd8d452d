#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace toolkit {

/// The context that asynchronous work runs in, which decides where uncaught errors go. Futures,
/// timers and stream listeners stay in the zone they were started in. Copies are the same zone.
/// Like all of the toolkit, it belongs to the UI thread.
class Zone {
public:
    using ErrorHandler = std::function<void(const std::exception_ptr&)>;

    /// A zone whose uncaught errors are written to the console.
    Zone();
    explicit Zone(ErrorHandler handler);

    /// The zone of the running code.
    static Zone current();

    /// Makes this the zone of code that Qt calls directly, such as a button's handler, until it is
    /// closed.
    void makeAmbient() const;

    /// Runs `work` now, in this zone, and reports what it throws.
    void run(const std::function<void()>& work) const;

    /// Runs `work` from the event loop, after everything posted before it.
    void post(std::function<void()> work) const;

    void report(const std::exception_ptr& error) const;

    /// Ends the zone: from now on its work and its errors are dropped.
    void close() const;

private:
    struct State;

    std::shared_ptr<State> state_;
};

/// Runs `work` and reports what it throws to the current zone. No exception may unwind through Qt,
/// so slots and invokable methods that can throw go through this, unless they are coroutines.
inline void guarded(const std::function<void()>& work) {
    Zone::current().run(work);
}

/// Runs posted work until there is none, without turning Qt's event loop.
void runPostedWork();

}  // namespace toolkit
