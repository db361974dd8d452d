import QtQuick

// One page of the tour. It shows the packaged `image`, unless it is given other `content`.
Item {
    id: root

    required property string title
    required property string tip
    property string image
    property Component content: TourPicture {
        path: root.image
        label: root.title
        maximumWidth: root.width - 32
    }
    property string linkText
    property bool guideOnRight: false
    property bool isLast: false
    readonly property Flickable view: ListView.view

    signal linkClicked
    signal readMoreClicked
    signal startPlayingClicked

    width: view?.width ?? 0
    height: view?.height ?? 0

    // A page holds nothing while it is out of view, so only the picture in view is decoded.
    Loader {
        anchors.fill: parent
        active: root.view !== null && Math.abs(root.x - root.view.contentX) < root.width - 1
        sourceComponent: Item {
            PlainText {
                anchors { bottom: parent.top; bottomMargin: 15 }
                x: 20
                text: root.title
                size: 16
                weight: Font.Bold
                color: Theme.black

                Accessible.role: Accessible.Heading
            }

            Scroller {
                id: scroller

                anchors { fill: parent; bottomMargin: root.isLast ? buttons.height + 8 : 0 }
                contentHeight: Math.max(height, column.height)
                interactive: contentHeight > height

                Column {
                    id: column

                    x: Math.round((root.width - width) / 2)
                    y: Math.round((scroller.contentHeight - height) / 2)
                    width: Math.min(root.width - 32, 460)
                    topPadding: 16
                    bottomPadding: 8
                    spacing: 20

                    Loader {
                        anchors.horizontalCenter: parent.horizontalCenter
                        sourceComponent: root.content
                    }

                    TourTip {
                        width: parent.width
                        markup: root.tip
                        linkText: root.linkText
                        guideOnRight: root.guideOnRight
                        onLinkClicked: root.linkClicked()
                    }
                }
            }

            Row {
                id: buttons

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                visible: root.isLast
                spacing: 12

                OutlinedButton {
                    text: "Read more"
                    onClicked: root.readMoreClicked()
                }

                FilledButton {
                    text: "Start playing"
                    onClicked: root.startPlayingClicked()
                }
            }
        }
    }
}
