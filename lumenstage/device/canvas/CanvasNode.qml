import QtQuick

// The rectangle of one object on a canvas. It takes no input: the scene finds what a touch hits.
Item {
    id: node

    property matrix4x4 placement
    // Of the object's control: an accessible role, or 0 if it has none.
    property int role: Accessible.NoRole
    property string label
    // Read by assistive technology for a slider.
    property real value
    property bool pressRequested: false

    transform: Matrix4x4 {
        matrix: node.placement
    }

    Accessible.ignored: role === Accessible.NoRole
    Accessible.role: role
    Accessible.name: label
    Accessible.onPressAction: pressRequested = true
}
