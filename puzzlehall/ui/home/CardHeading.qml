import QtQuick

// The small capitals that head a card.
PlainText {
    size: 12
    weight: Font.Bold
    color: Theme.darkGrey
    font.letterSpacing: 1

    Accessible.role: Accessible.Heading
}
