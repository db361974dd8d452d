import { readFileSync, readdirSync } from 'node:fs';

import { dateTextOf, today } from './days.js';
import { entriesOf } from './grid.js';

const folder = new URL('../puzzles/', import.meta.url);
const types = ['crossword', 'quickcross'];

/** Turns a file of puzzles/ into the fields that the content API delivers. */
function readPuzzle(file) {
  const { title, author, grid, clues } = JSON.parse(readFileSync(new URL(file, folder)));
  const clueText = (direction) => entriesOf(grid)
    .filter((entry) => entry.direction === direction)
    .map(({ number, word }) => `${number}|${clues[word]}`)
    .join('\n');
  return {
    title,
    author,
    editor: 'Marian Voss',
    copyright: '© Pellridge Games',
    acrossClue: clueText('across'),
    downClue: clueText('down'),
    height: grid.length,
    width: grid[0].length,
    layout: grid.map((row) => row.replace(/[A-Z]/g, '.')),
    solution: grid,
  };
}

/** One puzzle of each type for each recent day. An id always names the same grid. */
export class Catalogue {
  #days;
  #rotations;

  constructor(days) {
    const files = readdirSync(folder).sort();
    this.#days = days;
    this.#rotations = new Map(types.map((type) =>
      [type, files.filter((file) => file.startsWith(type)).map(readPuzzle)]));
  }

  /** Newest first; empty for an unknown type. */
  list(type) {
    const rotation = this.#rotations.get(type);
    const newest = today();
    return Array.from({ length: rotation ? this.#days : 0 }, (_, age) => {
      const day = newest - age;
      const date = dateTextOf(day);
      return { ...rotation[day % rotation.length], id: `${type}-${date}`, type, date };
    });
  }

  find(id) {
    return this.list(id.split('-')[0]).find((puzzle) => puzzle.id === id);
  }
}
