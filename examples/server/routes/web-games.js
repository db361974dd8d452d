import { page } from '../replies.js';
import { partnerGames } from '../settings.js';

/** A page on which public/`script`.js plays a game. */
const game = (title, script) => ({ headers }) => page(title, `
<p id="player">${/\bkwy_lsid=[^;]/.test(headers.cookie ?? '') ? 'You are signed in.' : ''}</p>
<div id="game"></div>
<p id="status" role="status"></p>
<script type="module" src="/static/${script}.js"></script>`);

export default [
  ['GET', /^\/sudoku$/, game('Sudoku', 'sudoku')],
  ['GET', /^\/games\/plrg-news-quizzes$/, game('News Quiz', 'quiz')],
  ...partnerGames.map(({ title, slug }) => ['GET', new RegExp(`^/games/${slug}$`), game(title, slug)]),
];
