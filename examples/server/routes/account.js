import { page } from '../replies.js';

const account = () => page('Your account', `
<p>Your puzzles and statistics follow you to every device on which you sign in.</p>
<ul>
  <li><a id="subscription" href="/subscription">Subscription</a></li>
  <li><a id="delete" href="/delete-account">Delete your account</a></li>
  <li><a id="logout" href="/logout">Log out</a></li>
</ul>`);

const notice = (title, text) => () => page(title, `<p>${text}</p><p><a href="/">Your account</a></p>`);

export default [
  ['GET', /^\/$/, account],
  ['GET', /^\/subscription$/, notice('Subscription', 'Every puzzle here is free.')],
  ['GET', /^\/delete-account$/, notice('Delete your account', 'This example site keeps no accounts.')],
  ['GET', /^\/logout$/, notice('Logged out', 'You have left the account site.')],
];
