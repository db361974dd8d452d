#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "examples/games-host/crossword/board.h"
#include "examples/games-host/crossword/board_rows.h"

namespace games_host {

/// Shows a board to QML, and turns clicks and keys into moves on it.
class BoardPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a CrosswordGame")
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(int rows READ rows CONSTANT)
    Q_PROPERTY(QAbstractItemModel* cells READ cells CONSTANT)
    Q_PROPERTY(QAbstractItemModel* acrossClues READ acrossClues CONSTANT)
    Q_PROPERTY(QAbstractItemModel* downClues READ downClues CONSTANT)
    Q_PROPERTY(QVariantMap clue READ clue NOTIFY changed)
    Q_PROPERTY(bool hasErrors READ hasErrors NOTIFY changed)

public:
    explicit BoardPresenter(Board board);

    const Board& board() const { return board_; }
    /// Runs `edit` on the board and shows the result.
    void apply(const std::function<void(Board&)>& edit);
    void setShowMistakes(bool show);

    int columns() const { return board_.puzzle().width(); }
    int rows() const { return board_.puzzle().height(); }
    QAbstractItemModel* cells() { return &cells_; }
    QAbstractItemModel* acrossClues() { return &acrossClues_; }
    QAbstractItemModel* downClues() { return &downClues_; }
    QVariantMap clue() const { return describeEntry(board_.entryIndex()); }
    /// Whether every square is filled and yet the puzzle is not solved.
    bool hasErrors() const { return board_.isFull() && !board_.isSolved(); }

    Q_INVOKABLE void selectCell(int cell);
    Q_INVOKABLE void selectEntry(int index);
    Q_INVOKABLE void stepEntry(int step) { selectEntry(board_.entryIndex() + step); }
    Q_INVOKABLE void turn() { selectCell(board_.cursor()); }
    /// Whether the key means something on a crossword. A solved board takes no more letters.
    Q_INVOKABLE bool pressKey(int key, int modifiers, const QString& text);

signals:
    void changed();
    /// Keys should come to the grid from now on.
    void focusWanted();

private:
    QVariantMap describeCell(int cell) const;
    QVariantMap describeEntry(int index) const;
    bool navigate(int key);
    void refresh();

    Board board_;
    bool showMistakes_ = true;
    int acrossCount_;
    BoardRows cells_;
    BoardRows acrossClues_;
    BoardRows downClues_;
};

}  // namespace games_host
