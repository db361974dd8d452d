import { randomUUID } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const timestamp = () => new Date().toISOString().replace(/\.\d+Z$/, 'Z');

/**
 * Every player's plays, one for each puzzle unless a test has asked for another copy. With a
 * directory they outlive the process.
 */
export class Plays {
  #file;
  #plays = [];

  constructor(dataDir) {
    if (dataDir) {
      mkdirSync(dataDir, { recursive: true });
      this.#file = join(dataDir, 'plays.json');
      this.#plays = existsSync(this.#file) ? JSON.parse(readFileSync(this.#file)) : [];
    }
  }

  /** The plays that have each of the given values, newest puzzle first. */
  find(values) {
    const wanted = Object.entries(values).filter(([, value]) => value != null);
    return this.#plays
      .filter((play) => wanted.every(([field, value]) => play[field] === value))
      .sort((a, b) => b.puzzleDate.localeCompare(a.puzzleDate));
  }

  /** The player's play of the puzzle, made now unless there is one. */
  create(userID, puzzle) {
    const [existing] = this.find({ userID, gameDataID: puzzle.id });
    return existing ?? this.add(userID, puzzle);
  }

  /** A new play of the puzzle, beside any that the player has: listed after them. */
  add(userID, puzzle) {
    const now = timestamp();
    const play = {
      ID: randomUUID(),
      userID,
      gameDataID: puzzle.id,
      type: puzzle.type,
      puzzleDate: puzzle.date,
      mode: 'expert',
      status: 'started',
      timeSpent: 0,
      createDate: now,
      startDate: now,
      updateDate: now,
      completeDate: null,
      state: [],
      revealedTiles: [],
      stats: {
        completionPct: 0,
        letterRevealsUsed: 0,
        wordRevealsUsed: 0,
        puzzleRevealsUsed: 0,
        showMistakes: false,
        moves: 0,
      },
    };
    this.#plays.push(play);
    this.#save();
    return play;
  }

  /** Takes over a client's copy of a play. Whose play it is, and of what, never changes. */
  update(play, copy) {
    const { ID, userID, gameDataID, type } = play;
    Object.assign(play, { completeDate: null }, copy, { ID, userID, gameDataID, type });
    play.updateDate ??= timestamp();
    this.#save();
    return play;
  }

  #save() {
    if (this.#file) {
      writeFileSync(`${this.#file}.new`, JSON.stringify(this.#plays));
      renameSync(`${this.#file}.new`, this.#file);
    }
  }
}
