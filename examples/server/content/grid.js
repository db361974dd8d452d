export const block = '#';

/** The numbered entries of a grid of row texts, as { number, row, column, direction, word }. */
export function entriesOf(grid) {
  const isLetter = (row, column) => (grid[row]?.[column] ?? block) !== block;
  const wordFrom = (row, column, down, right) =>
    isLetter(row, column) ? grid[row][column] + wordFrom(row + down, column + right, down, right) : '';

  const entries = [];
  grid.forEach((letters, row) => [...letters].forEach((_, column) => {
    const number = (entries.at(-1)?.number ?? 0) + 1;
    for (const [direction, down, right] of [['across', 0, 1], ['down', 1, 0]]) {
      const word = wordFrom(row, column, down, right);
      if (word.length > 1 && !isLetter(row - down, column - right)) {
        entries.push({ number, row, column, direction, word });
      }
    }
  }));
  return entries;
}
