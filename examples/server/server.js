import { once } from 'node:events';
import { createServer } from 'node:http';
import { text } from 'node:stream/consumers';

import { Catalogue } from './content/catalogue.js';
import { Plays } from './content/plays.js';
import { notFound, plain } from './replies.js';
import { routes } from './routes/index.js';
import { aliasLoopback, loopback, settingsFor } from './settings.js';

/** Stands for the answer to a request that was served but whose connection then broke. */
const lost = {};

async function answer(incoming, site) {
  const url = new URL(incoming.url, site.settings.contentApi);
  const request = {
    method: incoming.method,
    path: url.pathname,
    query: Object.fromEntries(url.searchParams),
    headers: incoming.headers,
    body: await text(incoming),
  };
  const intercepted = site.intercept?.(request);
  if (intercepted) {
    return intercepted;
  }
  const reply = await serve(request, site);
  return site.losesAnswerTo?.(request) ? lost : reply;
}

function serve(request, site) {
  for (const [method, pattern, handler] of routes) {
    const match = method === request.method && pattern.exec(request.path);
    if (match) {
      return handler({ ...request, parts: match.slice(1).map(decodeURIComponent) }, site);
    }
  }
  return notFound();
}

/** Listens on loopback. Gives the HTTP server and `site`, the state that every route is handed. */
export async function startServer({ port = 0, dataDir, apiKey, days, bundles, manifest }) {
  const site = {
    apiKey, bundles, manifest, catalogue: new Catalogue(days), plays: new Plays(dataDir),
  };
  const respond = async (incoming, outgoing) => {
    const reply = await answer(incoming, site).catch((error) => plain(error.message, 500));
    if (reply === lost) {
      incoming.socket.destroy();
      return;
    }
    outgoing.writeHead(reply.status, {
      'content-type': reply.type,
      'content-length': Buffer.byteLength(reply.body),
      'cache-control': 'no-store',
    });
    outgoing.end(reply.body);
  };
  const server = createServer(respond);
  // A second loopback address serves as a second site, with cookies of its own.
  const alias = createServer(respond);
  for (const each of [server, alias]) {
    // Closing an idle connection could cross a client's next request on it.
    each.keepAliveTimeout = 0;
    // Offline, a connection is reset as soon as it is made.
    each.on('connection', (socket) => site.offline && socket.resetAndDestroy());
  }
  site.dropConnections = () => {
    for (const each of [server, alias]) {
      each.closeAllConnections();
    }
  };
  await once(server.listen(port, loopback), 'listening');
  await once(alias.listen(server.address().port, aliasLoopback), 'listening');
  server.on('close', () => {
    alias.closeAllConnections();
    alias.close();
  });
  site.settings = settingsFor(server.address().port);
  return { server, site };
}
