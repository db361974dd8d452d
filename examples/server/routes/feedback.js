import { escapeHtml, page } from '../replies.js';

/** The hidden fields that the app fills in, by element id. */
const facts = {
  field91860148: 'System version',
  field91860204: 'System',
  field91860078: 'Manufacturer',
  field91860169: 'Model',
  field91860065: 'App version',
  field91859892: 'App',
  field91861450: 'Source',
};

const form = () => page('Send feedback', `
<form method="post">
  <label for="message">What would you like to tell us?</label>
  <textarea id="message" name="message" rows="6"></textarea>
  ${Object.keys(facts).map((id) => `<input type="hidden" id="${id}" name="${id}">`).join('')}
  <button id="send">Send</button>
</form>`);

function receipt({ body }) {
  const values = new URLSearchParams(body);
  const rows = Object.entries({ message: 'Message', ...facts })
    .map(([name, label]) => `<dt>${label}</dt><dd>${escapeHtml(values.get(name) ?? '')}</dd>`);
  return page('Thank you', `<p>This is what we received.</p><dl>${rows.join('')}</dl>`);
}

export default [
  ['GET', /^\/feedback$/, form],
  ['POST', /^\/feedback$/, receipt],
];
