export const partnerGames = [
  { title: 'Word Scramble', route: '/WordScramble', slug: 'word-scramble', name: 'scramble' },
  { title: 'Matching Pairs', route: '/MatchingPairs', slug: 'matching-pairs', name: 'pairs' },
];

/** The settings that point a host at this server. */
export function settingsFor(port) {
  const address = `http://127.0.0.1:${port}`;
  // The same server under a second host name, which has its own cookies.
  const alias = `http://localhost:${port}`;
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
