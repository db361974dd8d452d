import QtQuick
import PuzzleHall.Presentation

// What follows the last row: progress, a failure with a retry, or word that there are no puzzles.
Item {
    id: root

    required property ArchivePager pager
    // The height that a list without rows leaves free.
    required property real room
    readonly property int noticeHeight: 112

    height: {
        if (pager.loadingFirstPage || pager.empty)
            return Math.max(room, noticeHeight);
        return pager.loadingMore || pager.failed ? noticeHeight : 0;
    }

    Loader {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        sourceComponent: root.pager.loadingFirstPage ? firstPage
                       : root.pager.loadingMore ? nextPage
                       : root.pager.failed ? failure
                       : root.pager.empty ? nothing : null
    }

    Component {
        id: firstPage

        RandomVerboseProgressIndicator {}
    }

    Component {
        id: nextPage

        Item {
            implicitHeight: 36

            Spinner { anchors.centerIn: parent }
        }
    }

    Component {
        id: failure

        Column {
            spacing: 12

            PlainText {
                width: root.width
                text: "We couldn’t load the puzzles."
                color: Theme.grey
                horizontalAlignment: Text.AlignHCenter
            }

            FilledButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Try again"
                onClicked: root.pager.fetchPage()
            }
        }
    }

    Component {
        id: nothing

        PlainText {
            text: "No puzzles to show."
            size: 16
            color: Theme.grey
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
