#pragma once

#include <functional>
#include <utility>

namespace toolkit {

/// Keeps a listener, a handler or a timer going. It ends when this is cancelled, assigned over or
/// destroyed, so a callback may capture the object that holds its subscription.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}

    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            end_ = std::exchange(other.end_, nullptr);
        }
        return *this;
    }

    ~Subscription() { cancel(); }

    bool isActive() const { return end_ != nullptr; }

    void cancel() {
        if (const std::function<void()> end = std::exchange(end_, nullptr)) {
            end();
        }
    }

private:
    std::function<void()> end_;
};

}  // namespace toolkit
