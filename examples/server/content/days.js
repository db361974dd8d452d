// Calendar days are counted from 1970-01-01, which keeps time zones out of the arithmetic.

const dayLength = 24 * 60 * 60 * 1000;

export const dayOf = (dateText) => Date.parse(dateText) / dayLength;

export const dateTextOf = (day) => new Date(day * dayLength).toISOString().slice(0, 10);

/** The day that it is in this machine's time zone. */
export function today() {
  const now = new Date();
  return Date.UTC(now.getFullYear(), now.getMonth(), now.getDate()) / dayLength;
}
