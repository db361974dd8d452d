import { add, say, shuffled } from './game.js';

const words = shuffled(['HEADLINE', 'COLUMN', 'JOURNAL', 'PUZZLE', 'WEATHER']);
const letters = add('h2');
const guess = add('input', { ariaLabel: 'Your word', placeholder: 'Your word' });

function showWord() {
  letters.textContent = words.length ? shuffled(words[0]).join(' ') : 'Solved!';
  guess.value = '';
  guess.hidden = !words.length;
  say(`Words to go: ${words.length}`);
}

guess.oninput = () => {
  if (guess.value.trim().toUpperCase() === words[0]) {
    words.shift();
    showWord();
  }
};
showWord();
