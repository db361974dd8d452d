#pragma once

#include "puzzlehall/data/local/app_info.h"
#include "puzzlehall/locator.h"

namespace puzzlehall {

class GetAppPackageName {
public:
    explicit GetAppPackageName(std::shared_ptr<AppInfo> app = locate<AppInfo>())
        : app_(std::move(app)) {}

    Future<QString> execute() const { return app_->packageName(); }

private:
    std::shared_ptr<AppInfo> app_;
};

/// The app's version, cut to its first three numbers.
class GetAppVersion {
public:
    explicit GetAppVersion(std::shared_ptr<AppInfo> app = locate<AppInfo>())
        : app_(std::move(app)) {}

    Future<QString> execute() const { return app_->version(); }

private:
    std::shared_ptr<AppInfo> app_;
};

/// The build number on iOS, and the version everywhere else.
class GetAppDisplayBuildNumber {
public:
    explicit GetAppDisplayBuildNumber(std::shared_ptr<AppInfo> app = locate<AppInfo>())
        : app_(std::move(app)) {}

    Future<QString> execute() const;

private:
    std::shared_ptr<AppInfo> app_;
};

/// The name by which the module's web views make themselves known.
class GetUserAgentAppName : public SharedObject {
public:
    Future<QString> execute() const;
};

/// Whether the module runs inside a news app, rather than as a standalone crossword app.
class IsEmbedded {
public:
    Future<bool> execute() const { return app_->isEmbedded(); }

private:
    std::shared_ptr<AppInfo> app_ = locate<AppInfo>();
};

/// Whether the host shows the module as one of its tabs. A standalone app is not asked.
class GetInTabbedMode : public SharedObject {
public:
    Future<bool> execute() const;
};

}  // namespace puzzlehall
