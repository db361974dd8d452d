#pragma once

#include <QStringList>

namespace test_support {

/// Collects the warnings that come from QML, on any thread, while it lives. One at a time.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();

    /// The warnings since the last call.
    QStringList take();
};

}  // namespace test_support
