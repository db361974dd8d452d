#pragma once

#include "puzzlehall/presentation/framework/popup_menu.h"

namespace puzzlehall {

/// The list of a drop-down. It closes with the index of the chosen option.
class ChoiceMenu : public puzzlehall::PopupMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Menus are opened in C++")
    Q_PROPERTY(QStringList options MEMBER options_ CONSTANT)
    Q_PROPERTY(int current MEMBER current_ CONSTANT)

public:
    ChoiceMenu(const QRectF& anchor, QStringList options, int current)
        : PopupMenu("ChoiceMenuView", anchor), options_(std::move(options)), current_(current) {}

    Q_INVOKABLE void choose(int index) { closeWith(index); }

private:
    QStringList options_;
    int current_;
};

}  // namespace puzzlehall
