import { readFileSync } from 'node:fs';

import { buildSchema, graphql } from 'graphql';

import { resolversFor } from '../content/resolvers.js';
import { json } from '../replies.js';

const siteCode = 'PLRG';
const schema = buildSchema(readFileSync(new URL('../content/schema.graphql', import.meta.url), 'utf8'));

const refusal = (status, message) => json({ errors: [{ message }] }, status);

async function execute({ method, query, headers, body }, site) {
  if (headers['x-api-key'] !== site.apiKey) {
    return refusal(403, 'Forbidden: wrong API key');
  }
  if (query.siteCode !== siteCode || headers['x-sitecode'] !== siteCode) {
    return refusal(400, 'Unknown site code');
  }
  if (!headers['content-type']?.startsWith('application/graphql')) {
    return refusal(415, 'The content type must be application/graphql');
  }
  const source = method === 'GET' ? query.query ?? '' : body;
  const rootValue = resolversFor(site, headers['jwt-token']);
  if (method === 'GET') {
    for (const name of Object.keys(schema.getMutationType().getFields())) {
      rootValue[name] = () => new Error('A mutation must be sent with POST');
    }
  }
  return json(await graphql({ schema, source, rootValue }));
}

export default [
  ['GET', /^\/games$/, execute],
  ['POST', /^\/games$/, execute],
];
