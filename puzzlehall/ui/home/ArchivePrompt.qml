import QtQuick

PlayerPrompt {
    picture: SvgConstants.player_in_pink
    title: "Find even more puzzles"
    lead: "in the "
    linkText: "puzzle archive"
}
