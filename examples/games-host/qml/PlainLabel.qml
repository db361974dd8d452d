import QtQuick

Text {
    color: Colours.ink
    font.family: "Inter"
    font.pixelSize: 14
    textFormat: Text.PlainText
}
