import QtQuick
import QtQuick.Templates as T
import Mastrail

// The root view: one bar across the middle of the host's item.
Rectangle {
    id: root

    required property NavLogoModule module
    readonly property bool empty: module.topics.length === 0
    readonly property color ink: module.darkMode ? "white" : "#303030"
    readonly property var installedFonts: Qt.fontFamilies()
    readonly property string fontFamily: installedFonts.includes("VestraSans") ? "VestraSans" : "Inter"

    anchors.verticalCenter: parent?.verticalCenter
    width: parent?.width ?? 0
    height: 115
    color: module.darkMode ? "#262626" : "white"

    Flickable {
        id: list

        width: root.empty ? root.width / 3 : root.width
        height: root.height
        contentWidth: entries.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: entries

            // With no topics, the add button comes before the divider.
            layoutDirection: root.empty ? Qt.RightToLeft : Qt.LeftToRight
            leftPadding: root.empty ? 0 : 6

            Repeater {
                model: root.module.topics

                TopicEntry {
                    required property topic modelData

                    height: root.height
                    text: modelData.abbreviatedName
                    logo: modelData.logo
                    placeholder: root.module.image("assets/images/group_placeholder.png")
                    darkMode: root.module.darkMode
                    ink: root.ink
                    font.family: root.fontFamily
                    onClicked: root.module.selectTopic(modelData.topicId)
                }
            }

            Item {
                width: 15
                height: root.height

                Rectangle {
                    x: 14
                    y: 10
                    width: 1
                    height: parent.height - 20
                    color: root.ink
                }
            }

            T.AbstractButton {
                anchors.verticalCenter: parent.verticalCenter
                width: 75
                height: 75
                focusPolicy: Qt.TabFocus
                opacity: down ? 0.6 : 1
                onClicked: root.module.addTopic()

                Accessible.role: Accessible.Button
                Accessible.name: "Add a topic"

                contentItem: Image {
                    source: root.module.image("assets/images/group.png")
                    mipmap: true
                }
            }
        }
    }

    Text {
        anchors { left: list.right; right: parent.right; verticalCenter: parent.verticalCenter }
        visible: root.empty
        text: "FOLLOW YOUR FAVORITE TEAMS"
        color: root.ink
        font { family: root.fontFamily; pixelSize: 14 }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap

        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
