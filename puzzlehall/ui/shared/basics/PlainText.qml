import QtQuick

// Text in the module's font. It is never read as markup, so it is safe for whatever a server or
// the host sends.
Text {
    property int size: 14
    property int weight: Font.Normal

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    color: Theme.text
    font.family: Theme.sans
    font.pixelSize: size
    font.weight: weight

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
