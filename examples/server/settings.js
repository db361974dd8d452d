export const partnerGames = [
  { title: 'Word Scramble', route: '/WordScramble', slug: 'word-scramble', name: 'scramble' },
  { title: 'Matching Pairs', route: '/MatchingPairs', slug: 'matching-pairs', name: 'pairs' },
];

/** The addresses that the server listens on: its own, and one that stands for a second site. */
export const loopback = '127.0.0.1';
export const aliasLoopback = '127.0.0.2';

/** The settings that point a host at this server. */
export function settingsFor(port) {
  const address = `http://${loopback}:${port}`;
  // The same server under a second address, which has its own cookies. A name such as localhost
  // would need the machine's host table.
  const alias = `http://${aliasLoopback}:${port}`;
  return {
    contentApi: address,
    contentApiStaging: alias,
    cdn: address,
    puzzlesSite: address,
    gamesSite: alias,
    accountSite: address,
    legalSite: address,
    feedbackForm: `${address}/feedback`,
    accountDeletionForm: `${address}/delete-account`,
    consentScript: `${address}/consent.js`,
    partnerGames,
  };
}
