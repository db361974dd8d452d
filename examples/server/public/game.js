// What the web games have in common.

export const board = document.getElementById('game');

export function say(text) {
  document.getElementById('status').textContent = text;
}

export const add = (tag, properties) =>
  board.appendChild(Object.assign(document.createElement(tag), properties));

export const shuffled = (items) => [...items]
  .map((item) => [Math.random(), item])
  .sort(([a], [b]) => a - b)
  .map(([, item]) => item);
