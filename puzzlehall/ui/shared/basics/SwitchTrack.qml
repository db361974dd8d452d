import QtQuick

// The switch of a `SwitchRow`: a track, and a knob that slides to the side that `checked` gives.
Rectangle {
    id: track

    property bool checked: false

    width: 34
    height: 14
    radius: 7
    color: checked ? Qt.alpha(Theme.blue, 0.5) : Theme.disabled

    Rectangle {
        id: knob

        readonly property real rest: track.checked ? 17 : -3

        x: rest
        y: -3
        width: 20
        height: 20
        radius: 10
        color: track.checked ? Theme.blue : Theme.white
        onRestChanged: slide.restart()

        // The knob's own animation, not a behaviour on x: the slide of a behaviour could still
        // step after the module had stopped, and write to a knob that had gone.
        NumberAnimation {
            id: slide

            target: knob
            property: "x"
            to: knob.rest
            duration: 120
        }

        Shadow { radius: 10 }
    }
}
