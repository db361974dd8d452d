import QtQuick

// An entry of `SvgConstants`, drawn afresh for the size it is given. Given only a height, it
// keeps its proportions.
Item {
    id: root

    required property var picture
    property string label: picture.label
    // Fills the item whatever its proportions, as backgrounds do.
    property bool stretch: false

    implicitWidth: height * picture.width / picture.height
    implicitHeight: picture.height

    Accessible.role: Accessible.Graphic
    Accessible.name: label

    Image {
        readonly property real fit: Math.min(root.width / root.picture.width,
                                             root.height / root.picture.height)

        anchors.centerIn: parent
        width: Math.round(root.stretch ? root.width : root.picture.width * fit)
        height: Math.round(root.stretch ? root.height : root.picture.height * fit)
        source: "qrc:/" + root.picture.path
        // Set as one value, so that the picture is drawn once. Qt rounds the fractional size.
        sourceSize: Qt.size(width, height) // qmllint disable type
    }
}
