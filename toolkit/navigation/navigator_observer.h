#pragma once

#include <functional>

#include <QString>

namespace toolkit {

class Route;

/// Hears of changes to a navigator's stack.
class NavigatorObserver {
public:
    virtual ~NavigatorObserver() = default;

    virtual void didPush(const Route& /*route*/) {}
    virtual void didPop(const Route& /*route*/, const Route& /*below*/) {}
    virtual void didReplace(const Route& /*newRoute*/) {}
};

/// Reports the name of each named page that becomes current.
class ScreenViewObserver final : public NavigatorObserver {
public:
    explicit ScreenViewObserver(std::function<void(const QString& name)> report)
        : report_(std::move(report)) {}

    void didPush(const Route& route) override;
    void didPop(const Route& route, const Route& below) override;
    void didReplace(const Route& newRoute) override;

private:
    void becameCurrent(const Route& route) const;

    std::function<void(const QString&)> report_;
};

}  // namespace toolkit
