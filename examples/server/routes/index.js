import account from './account.js';
import configuration from './configuration.js';
import contentApi from './content-api.js';
import experiences from './experiences.js';
import feedback from './feedback.js';
import feeds from './feeds.js';
import legal from './legal.js';
import logos from './logos.js';
import print from './print.js';
import staticFiles from './static-files.js';
import webGames from './web-games.js';

/**
 * Rows of [method, path pattern, handler]; the first that matches answers. A handler takes the
 * request ({ path, parts, query, headers, body }, `parts` being the pattern's decoded groups) and
 * the site, and gives one of the replies of replies.js or a promise of one.
 */
export const routes = [
  ...account,
  ...configuration,
  ...contentApi,
  ...experiences,
  ...feedback,
  ...feeds,
  ...legal,
  ...logos,
  ...print,
  ...staticFiles,
  ...webGames,
];
