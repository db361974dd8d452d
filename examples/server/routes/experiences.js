import { readFile } from 'node:fs/promises';
import { join } from 'node:path';

import { notFound, reply } from '../replies.js';

const repository = '^/virtual-reality/native_ar/asset_bundles/2020';

const exampleManifest = new URL('../experiences/masterlist.json', import.meta.url);

const manifest = async (request, { manifest: file = exampleManifest }) =>
  reply('application/json; charset=utf-8', await readFile(file));

const bundle = ({ parts: [name] }, { bundles }) => bundles
  ? readFile(join(bundles, name)).then((body) => reply('application/zip', body), notFound)
  : notFound();

export default [
  ['GET', new RegExp(`${repository}/masterlist\\.json$`), manifest],
  ['GET', new RegExp(`${repository}/android/([\\w-]+)$`), bundle],
];
