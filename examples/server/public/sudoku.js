import { add, board, say, shuffled } from './game.js';

const givenCount = 40;
const places = [...Array(81).keys()];
const rowOf = (place) => Math.floor(place / 9);
const columnOf = (place) => place % 9;
const boxOf = (place) => 3 * Math.floor(place / 27) + Math.floor(columnOf(place) / 3);

// Shifting one row of digits by these steps always gives a valid grid.
const digits = shuffled('123456789');
const digitAt = (place) => digits[(3 * rowOf(place) + Math.floor(place / 27) + place) % 9];
const given = new Set(shuffled(places).slice(0, givenCount));

board.className = 'sudoku';
const squares = places.map((place) => add('input', {
  value: given.has(place) ? digitAt(place) : '',
  readOnly: given.has(place),
  maxLength: 1,
  inputMode: 'numeric',
  ariaLabel: `Row ${rowOf(place) + 1}, column ${columnOf(place) + 1}`,
}));

board.oninput = ({ target }) => {
  target.value = target.value.replace(/[^1-9]/, '');
  const filled = places.filter((place) => squares[place].value);
  const repeats = [rowOf, columnOf, boxOf].some((groupOf) =>
    new Set(filled.map((place) => `${groupOf(place)}:${squares[place].value}`)).size < filled.length);
  if (repeats) {
    say('A digit appears twice in a row, column or box.');
  } else {
    say(filled.length === places.length ? 'Solved!' : '');
  }
};
