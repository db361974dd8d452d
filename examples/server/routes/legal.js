import { page } from '../replies.js';

const legalPage = (title) => () =>
  page(title, '<p>This example site runs on your own machine and passes nothing on.</p>');

export default [
  ['GET', /^\/privacy\/$/, legalPage('Privacy Policy')],
  ['GET', /^\/crossword-terms\/$/, legalPage('Crossword Puzzle Terms & Conditions')],
  ['GET', /^\/privacy-policy\/$/, legalPage('Your California Privacy Rights')],
  ['GET', /^\/brenlow-digital-products$/, legalPage('Digital Products Terms of Use')],
];
