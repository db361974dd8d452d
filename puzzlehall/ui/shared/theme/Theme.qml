pragma Singleton
import QtQuick

// The module's one palette and its fonts.
QtObject {
    readonly property color blue: "#1665CF"
    readonly property color navy: "#2A4388"
    readonly property color skyBlue: "#7FBDFF"
    readonly property color paleBlue: "#B9E1FF"
    readonly property color teal: "#1FA2A8"
    readonly property color red: "#D0021B"
    readonly property color text: "#303030"
    readonly property color darkGrey: "#404040"
    readonly property color grey: "#626262"
    readonly property color lightGrey: "#C2C2C2"
    readonly property color white: "#FFFFFF"
    readonly property color black: "#000000"

    readonly property color page: "#FAF7F4"
    readonly property color band: "#EBF5FF"
    readonly property color solved: "#44C8EBD7"
    readonly property color hairline: "#1F000000"
    readonly property color disabled: "#61000000"
    readonly property color scrim: "#8A000000"

    // The swatch colour of controls that are given none of their own.
    readonly property color primary: "#2196F3"

    readonly property int cornerRadius: 4

    // The brand's fonts come with the app. Where it has none, open fonts stand in.
    readonly property var installedFonts: Qt.fontFamilies()
    readonly property string sans: installedFonts.includes("VestraSans") ? "VestraSans" : "Inter"
    readonly property string serif: installedFonts.includes("VestraSerif") ? "VestraSerif" : "Noto Serif"
    readonly property string icons: "Material Icons"
}
