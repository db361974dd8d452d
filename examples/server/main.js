import { renameSync, writeFileSync } from 'node:fs';
import { parseArgs } from 'node:util';

import { serveControl } from './control.js';
import { startServer } from './server.js';

const usage = `Usage: node main.js [OPTION...]
Serves the example content on loopback and prints the settings for a host as one line of JSON.

  --port NUMBER    the port to listen on (default: a free one)
  --data-dir DIR   keep the plays in DIR (default: in memory)
  --settings FILE  also write the settings to FILE
  --api-key KEY    the key that the content API asks for (default: example-key)
  --days NUMBER    how many days of puzzles to offer (default: 120)
  --bundles DIR    where the build has packed the AR experiences
  --manifest FILE  the manifest of AR experiences to serve (default: the example one)
  --control        take a test's commands on standard input`;

const { values: options } = parseArgs({
  options: {
    'port': { type: 'string', default: '0' },
    'data-dir': { type: 'string' },
    'settings': { type: 'string' },
    'api-key': { type: 'string', default: 'example-key' },
    'days': { type: 'string', default: '120' },
    'bundles': { type: 'string' },
    'manifest': { type: 'string' },
    'control': { type: 'boolean' },
    'help': { type: 'boolean' },
  },
});
if (options.help) {
  console.log(usage);
  process.exit();
}

const parent = process.ppid;
setInterval(() => process.ppid === parent || process.exit(), 500);

const { site } = await startServer({
  port: Number(options.port),
  dataDir: options['data-dir'],
  apiKey: options['api-key'],
  days: Number(options.days),
  bundles: options.bundles,
  manifest: options.manifest,
});
if (options.control) {
  serveControl(site);
}

const settings = JSON.stringify(site.settings);
if (options.settings) {
  // Whoever waits for the file must never find half of it.
  writeFileSync(`${options.settings}.new`, settings);
  renameSync(`${options.settings}.new`, options.settings);
}
console.log(settings);
