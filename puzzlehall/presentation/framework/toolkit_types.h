#pragma once

#include <QtQml/qqml.h>

#include "toolkit/host/web_view.h"
#include "toolkit/navigation/navigator.h"

// The toolkit knows nothing of QML, so its classes get their QML names here.

namespace puzzlehall {

struct NavigatorType {
    Q_GADGET
    QML_FOREIGN(toolkit::Navigator)
    QML_NAMED_ELEMENT(Navigator)
    QML_UNCREATABLE("The root view makes the navigator")
};

struct ScreenType {
    Q_GADGET
    QML_FOREIGN(toolkit::Screen)
    QML_NAMED_ELEMENT(RouteScreen)
    QML_UNCREATABLE("Screens are made in C++")
};

struct NativeViewType {
    Q_GADGET
    QML_FOREIGN(toolkit::NativeView)
    QML_NAMED_ELEMENT(NativeView)
    QML_UNCREATABLE("Native views are described in C++")
};

}  // namespace puzzlehall
