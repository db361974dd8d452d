import { createInterface } from 'node:readline';

import { plain } from './replies.js';

/**
 * Lets the test that started this process watch and prepare it. Each line of standard input is a
 * JSON array of a command's name and its arguments, and is answered by one line: [result].
 */
export function serveControl(site) {
  const requests = [];
  // For each path: the text that a request must hold to be caught, and what then becomes of it.
  const catches = new Map();
  const caught = (request) => {
    const rule = catches.get(request.path);
    const texts = [request.body, ...Object.values(request.query)];
    return rule && texts.some((text) => text.includes(rule.mention)) ? rule : {};
  };
  site.intercept = (request) => {
    requests.push(request);
    return caught(request).reply;
  };
  site.losesAnswerTo = (request) => caught(request).lost ?? false;

  const commands = {
    requests: () => requests,
    puzzles: (type) => site.catalogue.list(type),
    plays: () => site.plays.find({}),
    // With anotherCopy, as a server that has let a second play of the puzzle be made.
    putPlay: (play, anotherCopy = false) => {
      const { plays } = site;
      const puzzle = site.catalogue.find(play.gameDataID);
      const stored = anotherCopy
        ? plays.add(play.userID, puzzle)
        : plays.create(play.userID, puzzle);
      return plays.update(stored, play);
    },
    answerWith: (path, status, body, mention = '') =>
      void catches.set(path, { mention, reply: plain(body, status) }),
    loseAnswersTo: (path, mention = '') => void catches.set(path, { mention, lost: true }),
    answerNormally: (path) => catches.delete(path),
    // Stands in for a server that has gone, while keeping its port: no other program on the
    // machine can take that before the server comes back.
    goOffline: () => {
      site.offline = true;
      site.dropConnections();
    },
    // As a restart: with its plays, but without requests or canned answers.
    goOnline: () => {
      site.offline = false;
      requests.length = 0;
      catches.clear();
    },
  };

  createInterface({ input: process.stdin })
    .on('line', (line) => {
      const [name, ...values] = JSON.parse(line);
      console.log(JSON.stringify([commands[name](...values)]));
    })
    .on('close', () => process.exit());
}
