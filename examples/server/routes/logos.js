import { notFound, reply } from '../replies.js';

/** Each team's colour, and the outline of its emblem on a 64-unit square. */
const emblems = new Map([
  ['comets', ['#2a4388', 'M32 12l6 13 14 2-10 10 2 14-12-7-12 7 2-14-10-10 14-2z']],
  ['foxes', ['#d2601a', 'M14 15l12 9h12l12-9-1 20-17 17-17-17z']],
  ['mariners', ['#0b7285', 'M31 11v29H15zm4 7l14 22H35zM13 43h38l-7 8H20z']],
  ['peaks', ['#2b7a3d', 'M10 45l15-28 9 16 6-9 14 21z']],
  ['sparks', ['#a4262c', 'M37 9L18 36h11l-3 19 20-28H34z']],
  ['royals', ['#5f3dc4', 'M16 45l-3-24 11 10 8-16 8 16 11-10-3 24z']],
]);

function logo({ parts: [team] }) {
  if (!emblems.has(team)) {
    return notFound();
  }
  const [colour, outline] = emblems.get(team);
  return reply('image/svg+xml', `<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
<circle cx="32" cy="32" r="32" fill="${colour}"/><path d="${outline}" fill="#fff"/></svg>`);
}

export default [['GET', /^\/logos\/(\w+)\.svg$/, logo]];
