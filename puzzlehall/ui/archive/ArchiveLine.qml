import QtQuick

// A line of a row or cell, cut to fit. The row speaks for it to assistive tools.
PlainText {
    width: parent?.width ?? 0
    horizontalAlignment: Text.AlignLeft
    maximumLineCount: 1
    elide: Text.ElideRight

    Accessible.ignored: true
}
