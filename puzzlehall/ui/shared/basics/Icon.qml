import QtQuick

// A glyph of the Material icon font, by its name there: "close", "menu", "chevron_left".
// It is decoration; the control around it carries the accessible name.
Text {
    property string name
    property int size: 24

    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.icons
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Accessible.ignored: true
}
