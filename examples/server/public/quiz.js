import { add, board, say, shuffled } from './game.js';

// The first answer of each question is the right one.
const questions = [
  ['Which line of an article names its writer?', 'Byline', 'Dateline', 'Deadline'],
  ['What is a story called that no other paper has?', 'Scoop', 'Spike', 'Slug'],
  ['Which format of newspaper is the largest?', 'Broadsheet', 'Tabloid', 'Berliner'],
];

function ask(index, score) {
  board.replaceChildren();
  if (index === questions.length) {
    add('p', { textContent: `You got ${score} of ${questions.length} right.` });
    add('button', { textContent: 'Play again', onclick: () => location.reload() });
    return;
  }
  const [question, ...answers] = questions[index];
  add('p', { textContent: question });
  for (const answer of shuffled(answers)) {
    add('button', { textContent: answer }).onclick = () => {
      const right = answer === answers[0];
      say(right ? 'Right!' : `The answer was: ${answers[0]}.`);
      ask(index + 1, score + right);
    };
  }
}

ask(0, 0);
