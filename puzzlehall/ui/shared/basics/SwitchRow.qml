import QtQuick

// A label and a switch. It shows `value` and only asks for a change, so a change that the view
// model refuses never shows.
Tappable {
    id: root

    property bool value: false
    property real maximumLabelWidth: Infinity

    signal changeRequested(bool value)

    implicitWidth: 280
    implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding)
    radius: Theme.cornerRadius
    onClicked: changeRequested(!value)

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: value
    Accessible.onToggleAction: clicked()

    contentItem: PlainText {
        text: root.text
        rightPadding: Math.max(root.indicator.width + 16, root.availableWidth - root.maximumLabelWidth)
        verticalAlignment: Text.AlignVCenter

        Accessible.ignored: true
    }

    indicator: SwitchTrack {
        x: root.width - root.rightPadding - width - 4
        y: root.topPadding + (root.availableHeight - height) / 2
        checked: root.value
    }
}
