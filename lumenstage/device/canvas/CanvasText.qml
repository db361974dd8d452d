import QtQuick

Text {
    // The text of a button is read out as the button's name.
    property bool isCaption: false

    anchors.fill: parent
    z: -1
    textFormat: Text.PlainText
    wrapMode: Text.Wrap

    Accessible.ignored: isCaption || text === ""
    Accessible.role: Accessible.StaticText
    Accessible.name: isCaption ? "" : text
}
