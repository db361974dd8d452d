import QtQuick
import QtQuick3D

// Carries the items of a canvas that stands in the world.
Node {
    readonly property Item sheet: sheet

    Item {
        id: sheet
    }
}
