import { block, entriesOf } from '../content/grid.js';
import { escapeHtml, notFound, page } from '../replies.js';

function gridMarkup(solution, withLetters) {
  const entries = entriesOf(solution);
  const square = (letter, row, column) => {
    const number = entries.find((entry) => entry.row === row && entry.column === column)?.number;
    return letter === block
      ? '<td class="block"></td>'
      : `<td><small>${number ?? ''}</small>${withLetters ? letter : ''}</td>`;
  };
  const rows = solution.map((letters, row) =>
    `<tr>${[...letters].map((letter, column) => square(letter, row, column)).join('')}</tr>`);
  return `<table class="crossword">${rows.join('')}</table>`;
}

function clueMarkup(heading, clueText) {
  const items = clueText.split('\n').map((line) => line.split('|'))
    .map(([number, clue]) => `<li value="${number}">${escapeHtml(clue)}</li>`);
  return `<h2>${heading}</h2><ol class="clues">${items.join('')}</ol>`;
}

function printable({ parts: [id], query }, { catalogue }) {
  const puzzle = catalogue.find(id);
  return !puzzle ? notFound() : page(puzzle.title, `
<p>${puzzle.date} · By ${escapeHtml(puzzle.author)}</p>
${gridMarkup(puzzle.solution, query.print === 'complete')}
${clueMarkup('Across', puzzle.acrossClue)}
${clueMarkup('Down', puzzle.downClue)}`);
}

export default [['GET', /^\/(?:game|quick-cross)\/([^/]+)$/, printable]];
