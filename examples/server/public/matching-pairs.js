import { add, board, say, shuffled } from './game.js';

const faces = 'ABCDEF';
let turned = [];
let turns = 0;

function show(card, faceUp) {
  card.textContent = faceUp ? card.value : '?';
  card.disabled = faceUp;
}

function turn({ target: card }) {
  if (turned.length === 2) {
    const [first, second] = turned;
    turned.forEach((each) => show(each, first.value === second.value));
    turned = [];
    turns += 1;
  }
  turned.push(card);
  show(card, true);
  if (cards.every(({ disabled }) => disabled)) {
    say(`Solved in ${turns + 1} turns!`);
  }
}

board.className = 'pairs';
const cards = shuffled(faces + faces).map((value) => add('button', { value, onclick: turn }));
cards.forEach((card) => show(card, false));
