import { createInterface } from 'node:readline';

import { plain } from './replies.js';

/**
 * Lets the test that started this process watch and prepare it. Each line of standard input is a
 * JSON array of a command's name and its arguments, and is answered by one line: [result].
 */
export function serveControl(site) {
  const requests = [];
  const cannedReplies = new Map();
  site.intercept = (request) => {
    requests.push(request);
    return cannedReplies.get(request.path);
  };

  const commands = {
    requests: () => requests,
    puzzles: (type) => site.catalogue.list(type),
    plays: () => site.plays.find({}),
    putPlay: (play) => {
      const puzzle = site.catalogue.find(play.gameDataID);
      return site.plays.update(site.plays.create(play.userID, puzzle), play);
    },
    answerWith: (path, status, body) => void cannedReplies.set(path, plain(body, status)),
    answerNormally: (path) => cannedReplies.delete(path),
  };

  createInterface({ input: process.stdin })
    .on('line', (line) => {
      const [name, ...values] = JSON.parse(line);
      console.log(JSON.stringify([commands[name](...values)]));
    })
    .on('close', () => process.exit());
}
