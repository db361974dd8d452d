import QtQuick

// The shown share of an image: a box of one colour, or else the picture that is put into it.
Item {
    id: image

    property real fillAmount: 1
    property bool showsBox: true
    property alias color: box.color
    property alias cornerRadius: box.radius

    width: parent ? parent.width * fillAmount : 0
    height: parent ? parent.height : 0
    z: -2
    clip: fillAmount < 1

    Rectangle {
        id: box

        width: image.parent ? image.parent.width : 0
        height: image.height
        visible: image.showsBox
    }
}
