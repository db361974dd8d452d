import QtQuick

PlainText {
    width: parent.width
    topPadding: 16
    size: 16
    weight: Font.Bold

    Accessible.role: Accessible.Heading
}
