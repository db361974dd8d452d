#pragma once

#include "puzzlehall/prelude.h"

namespace puzzlehall {

/// Facts about the app that has loaded the module. They never change while it runs.
class AppInfo : public SharedObject {
public:
    virtual Future<QString> packageName() const = 0;
    /// The first three numbers of the package's version, or all of its text when it has fewer.
    virtual Future<QString> version() const = 0;
    virtual Future<QString> buildNumber() const = 0;

    /// True inside a news app, false inside one of the standalone crossword apps.
    Future<bool> isEmbedded() const;
    /// "embedded" or "standalone".
    Future<QString> edition() const;
};

class PlatformAppInfo final : public AppInfo {
public:
    Future<QString> packageName() const override;
    Future<QString> version() const override;
    Future<QString> buildNumber() const override;
};

}  // namespace puzzlehall
