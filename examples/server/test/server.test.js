import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { dateTextOf } from '../content/days.js';
import { statisticsOf } from '../content/statistics.js';
import { startServer } from '../server.js';

async function start(context, options = {}) {
  const { server, site } = await startServer({ apiKey: 'key', days: 120, ...options });
  context.after(() => {
    server.close();
    server.closeAllConnections();
  });
  const send = async (body, headers) => {
    const response = await fetch(`${site.settings.contentApi}/games?siteCode=PLRG`, {
      method: 'POST',
      headers: {
        'content-type': 'application/graphql',
        'x-sitecode': 'PLRG',
        'x-api-key': 'key',
        'jwt-token': 'player.ada',
        ...headers,
      },
      body,
    });
    return response.json();
  };
  return { site, send };
}

test('every entry of every puzzle has a clue', async (context) => {
  const { site } = await start(context);
  for (const type of ['crossword', 'quickcross']) {
    const puzzles = site.catalogue.list(type);
    assert.equal(new Set(puzzles.map(({ date }) => date)).size, 120);
    for (const { acrossClue, downClue, title } of puzzles) {
      assert.doesNotMatch(`${acrossClue}\n${downClue}`, /\|undefined$/m, title);
    }
  }
});

test('a wrong key, token or field is refused', async (context) => {
  const { send } = await start(context);
  const query = '{ gameStats(userID: "ada", type: "crossword") { totalSolved } }';
  assert.deepEqual(await send(query), { data: { gameStats: { totalSolved: 0 } } });
  for (const [body, headers, message] of [
    [query, { 'x-api-key': 'other' }, /API key/],
    [query, { 'jwt-token': 'player.bob' }, /Unauthorized/],
    [query.replace('totalSolved', 'solved'), {}, /Cannot query field/],
  ]) {
    assert.match((await send(body, headers)).errors[0].message, message);
  }
});

test('a play is created once and then updated', async (context) => {
  const { site, send } = await start(context);
  const play = `userID: "ada", gameDataID: "${site.catalogue.list('quickcross')[0].id}", type: "crossword"`;
  const create = () => send(`mutation { createGameState(${play}) { ID } }`);
  const { ID } = (await create()).data.createGameState;
  assert.equal((await create()).data.createGameState.ID, ID);

  await send(`mutation { updateGameState(input: { crossword: { ID: "${ID}", ${play}, mode: "expert",
    status: "completed", timeSpent: 42, state: ["A"], revealedTiles: [], } }) { ID } }`);
  const { data } = await send(`{ findGameState(userID: "ada", type: "quickcross", status: "completed")
    { timeSpent gameData { type } } }`);
  assert.deepEqual(data.findGameState, [{ timeSpent: 42, gameData: { type: 'quickcross' } }]);
});

test('statistics count times and streaks of solved puzzles only', () => {
  const play = (day, timeSpent, status = 'completed') =>
    ({ puzzleDate: dateTextOf(day), createDate: dateTextOf(day), timeSpent, status });
  const plays = [play(9, 60), play(8, 5, 'in-progress'), play(7, 30), play(6, 50), play(5, 100)];
  assert.deepEqual(statisticsOf(plays, 10), {
    totalSolved: 4,
    solveRate: 80,
    fastestTime: 30,
    averageTime: 60,
    currentStreak: 1,
    longestStreak: 3,
    createDate: '1970-01-06',
  });
  assert.equal(statisticsOf(plays, 11).currentStreak, 0);
});

test('an author can serve a manifest and bundles of their own', async (context) => {
  const folder = await mkdtemp(join(tmpdir(), 'experiences-'));
  context.after(() => rm(folder, { recursive: true }));
  const manifest = '{"experiences": [{"name": "my-story"}]}';
  await writeFile(join(folder, 'masterlist.json'), manifest);
  await writeFile(join(folder, 'my-story'), 'PK');
  const repository = '/virtual-reality/native_ar/asset_bundles/2020';
  const fetchText = async (site, path) => {
    const response = await fetch(`${site.settings.cdn}${repository}/${path}`);
    return [response.status, await response.text()];
  };

  const { site: own } =
    await start(context, { bundles: folder, manifest: join(folder, 'masterlist.json') });
  assert.deepEqual(await fetchText(own, 'masterlist.json'), [200, manifest]);
  assert.deepEqual(await fetchText(own, 'android/my-story'), [200, 'PK']);
  assert.equal((await fetchText(own, 'android/my-story_placeholder'))[0], 404);

  const { site: example } = await start(context, { bundles: folder });
  assert.match((await fetchText(example, 'masterlist.json'))[1], /"lighthouse"/);
});
