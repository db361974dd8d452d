import QtQuick

// The house advertisement, which fills a banner as well as the pre-roll.
Rectangle {
    id: advert

    readonly property real unit: Math.max(1, Math.min(height / 50, width / 320))

    Accessible.role: Accessible.Graphic
    Accessible.name: "Advertisement"
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#0f4c5c" }
        GradientStop { position: 1; color: "#1f8a8f" }
    }

    Column {
        anchors.centerIn: parent

        PlainLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "The Morning Briefing"
            color: "white"
            font.pixelSize: 16 * advert.unit
            font.weight: Font.Bold
        }
        PlainLabel {
            text: "The day's news, before your coffee cools"
            color: "#d9f3f4"
            font.pixelSize: 11 * advert.unit
        }
    }
    PlainLabel {
        anchors.right: parent.right
        padding: 3
        text: "Ad"
        color: "white"
        font.pixelSize: 9
    }
}
