import { dayOf } from './days.js';

/** How many of `days` follow each other without a gap, counting back from `last`. */
function streakEndingOn(last, days) {
  let length = 0;
  while (days.has(last - length)) {
    length += 1;
  }
  return length;
}

/**
 * Statistics over one player's plays of one game type. A streak is a run of solved puzzles of
 * consecutive dates, and stays current until the day after its last one has passed.
 */
export function statisticsOf(plays, today) {
  const solved = plays.filter((play) => play.status === 'completed');
  const times = solved.map((play) => play.timeSpent);
  const totalTime = times.reduce((sum, time) => sum + time, 0);
  const days = new Set(solved.map((play) => dayOf(play.puzzleDate)));
  return {
    totalSolved: solved.length,
    solveRate: solved.length && (100 * solved.length) / plays.length,
    fastestTime: solved.length && Math.min(...times),
    averageTime: solved.length && Math.round(totalTime / solved.length),
    currentStreak: streakEndingOn(today, days) || streakEndingOn(today - 1, days),
    longestStreak: Math.max(0, ...[...days].map((day) => streakEndingOn(day, days))),
    createDate: plays.map((play) => play.createDate).sort()[0] ?? null,
  };
}
