import QtQuick

Tappable {
    text: "The complete puzzle archive"
    implicitHeight: 110

    Illustration {
        anchors { right: parent.right; bottom: parent.bottom }
        z: -2
        height: parent.height
        picture: SvgConstants.amoeba_lower_right
    }

    PlainText {
        x: 16
        y: 37
        text: "The complete"

        Accessible.ignored: true
    }

    PlainText {
        x: 16
        y: 57
        text: "puzzle archive"
        weight: Font.Bold
        color: Theme.blue
        font.underline: true

        Accessible.ignored: true
    }
}
