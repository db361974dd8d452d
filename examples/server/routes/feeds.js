import { json } from '../replies.js';

// The live data of the experience "terns". The places are real; the counts are made up.
const places = [
  { name: 'Sand Island', country: 'Greenland', lat: 74.3, lng: -20.3 },
  { name: 'Feeding grounds', country: 'North Atlantic', lat: 47, lng: -34 },
  { name: 'Benguela Current', country: 'Namibia', lat: -23, lng: 9 },
  { name: 'Weddell Sea', country: 'Antarctica', lat: -68, lng: -30 },
];

/** Changes every ten seconds, so that the story can be seen to follow it. */
function tracker() {
  const tick = Math.floor(Date.now() / 10_000);
  const counts = places.map((_, index) => 6 + (tick * (index + 2) + 5 * index) % 23);
  return json({
    headline: `${counts.reduce((sum, count) => sum + count)} tagged terns on the way`,
    stops: counts.map((count) => ({ news: `${count} tagged terns are here now` })),
  });
}

export default [
  ['GET', /^\/feeds\/terns\.json$/, tracker],
  ['GET', /^\/feeds\/tern-places\.json$/, () => json(places)],
];
