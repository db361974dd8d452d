import QtQuick

// The sheet of a dialog, centred in its parent. Its children stand one below the other and
// scroll when they do not fit; they take their width from `parent.width`.
Card {
    id: root

    default property alias content: column.data
    property string label
    property real preferredWidth: 320
    property real horizontalInset: 17
    property real verticalInset: 20

    anchors.centerIn: parent
    width: Math.min(preferredWidth, (parent?.width ?? 0) - 2 * horizontalInset)
    height: Math.min(column.height, (parent?.height ?? 0) - 2 * verticalInset)
    elevation: 12

    Accessible.role: Accessible.Dialog
    Accessible.name: label

    // A tap on the sheet must not reach the barrier behind it, which would close the dialog.
    MouseArea {
        anchors.fill: parent
    }

    Scroller {
        anchors.fill: parent
        contentHeight: column.height
        interactive: contentHeight > height

        Column {
            id: column

            width: root.width
        }
    }
}
