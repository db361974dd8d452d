import QtQuick

// The switch of a `SwitchRow`: a track, and a knob that slides to the side that `checked` gives.
Rectangle {
    id: track

    property bool checked: false
    // False while the track is being made, when the knob takes its place without a slide.
    property bool made: false

    width: 34
    height: 14
    radius: 7
    color: checked ? Qt.alpha(Theme.blue, 0.5) : Theme.disabled
    onCheckedChanged: {
        if (made) {
            knob.lag += checked ? knob.travel : -knob.travel
            slide.restart()
        }
    }
    Component.onCompleted: made = true

    Rectangle {
        id: knob

        readonly property real travel: 20
        // How far the knob is drawn short of its place. The slide takes it to 0, so the knob ends
        // at the side of `checked` in whichever order the changes arrive.
        property real lag: 0

        x: (track.checked ? 17 : -3) - lag
        y: -3
        width: 20
        height: 20
        radius: 10
        color: track.checked ? Theme.blue : Theme.white

        // The knob's own animation, not a behaviour on x: the slide of a behaviour could still
        // step after the module had stopped, and write to a knob that had gone.
        NumberAnimation {
            id: slide

            target: knob
            property: "lag"
            to: 0
            duration: 120
        }

        Shadow { radius: 10 }
    }
}
