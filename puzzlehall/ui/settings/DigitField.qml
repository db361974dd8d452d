import QtQuick
import QtQuick.Templates as T

// A labelled field that takes digits only.
T.TextField {
    id: root

    required property string label

    width: parent.width
    height: 52
    leftPadding: 12
    topPadding: 24
    color: Theme.text
    font { family: Theme.sans; pixelSize: 16 }
    inputMethodHints: Qt.ImhDigitsOnly
    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }

    Accessible.name: label

    background: Rectangle {
        radius: Theme.cornerRadius
        border.color: root.activeFocus ? Theme.blue : Theme.lightGrey

        PlainText {
            x: 12
            y: 6
            text: root.label
            size: 12
            color: root.activeFocus ? Theme.blue : Theme.grey

            Accessible.ignored: true
        }
    }
}
