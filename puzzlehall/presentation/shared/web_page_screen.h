#pragma once

#include "puzzlehall/presentation/framework/base_view.h"
#include "toolkit/host/native_view.h"

namespace puzzlehall {

/// A screen that is nothing but a web page under the navigation bar.
class WebPageScreen : public puzzlehall::BaseView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the router")
    Q_PROPERTY(toolkit::NativeView* webView READ webView CONSTANT)

public:
    WebPageScreen();

    virtual toolkit::NativeView* webView() = 0;
};

}  // namespace puzzlehall
