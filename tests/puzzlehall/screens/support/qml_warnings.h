#pragma once

#include <QStringList>

namespace test_support {

/// Collects the warnings that come from QML, and apart from them the games module's own, on any
/// thread, while it lives. One at a time.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();

    /// The warnings from QML since the last call.
    QStringList take();
    /// The module's warnings, which begin with its name, since the last call.
    QStringList takeModuleWarnings();
};

}  // namespace test_support
