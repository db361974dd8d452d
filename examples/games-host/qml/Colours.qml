pragma Singleton
import QtQuick

QtObject {
    readonly property color page: "#faf7f4"
    readonly property color ink: "#1c1c1e"
    readonly property color faded: "#767676"
    readonly property color rule: "#ddd8d2"
    readonly property color accent: "#1665cf"
    readonly property color navy: "#2a4388"
    readonly property color word: "#cfe9ff"
    readonly property color cursor: "#ffd94d"
    readonly property color mistake: "#d0312d"
}
