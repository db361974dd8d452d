import { readFile } from 'node:fs/promises';

import { notFound, reply } from '../replies.js';

const types = { css: 'text/css; charset=utf-8', js: 'text/javascript; charset=utf-8' };

const file = ({ parts: [name, extension] }) =>
  readFile(new URL(`../public/${name}.${extension}`, import.meta.url))
    .then((body) => reply(types[extension], body), notFound);

export default [['GET', /^\/static\/([\w-]+)\.(css|js)$/, file]];
