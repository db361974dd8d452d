import QtQuick
import PuzzleHall.Presentation

// The frame of a screen with a view model: the loading indicator while that is busy, and otherwise
// the body under the navigation bar. Body and bar are built anew after each load.
Rectangle {
    id: root

    required property BaseView view
    required property Component body
    // For a body that shows its own progress, or has none to show.
    property bool keepsBodyWhileBusy: false
    property bool showsNavBar: !busy
    property real bodyTop: 50

    readonly property bool busy: view.baseViewModel.busy

    color: Theme.page

    CrosswordAppBar {
        id: appBar
    }

    Loader {
        id: content

        anchors { fill: parent; topMargin: appBar.height + root.bodyTop }
        active: !root.busy || root.keepsBodyWhileBusy
        focus: true
        sourceComponent: root.body
    }

    Loader {
        anchors.centerIn: parent
        width: parent.width
        active: !content.active
        sourceComponent: RandomVerboseProgressIndicator {}
    }

    Loader {
        anchors { fill: parent; topMargin: appBar.height }
        active: root.showsNavBar
        sourceComponent: CrosswordUniversalNavBar {
            view: root.view
        }
    }
}
