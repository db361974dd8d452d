import { today } from './days.js';
import { statisticsOf } from './statistics.js';

function pageOf(items, pages) {
  if (!pages) {
    return items;
  }
  const { perPage, pageNum } = pages;
  if (perPage < 1 || pageNum < 1) {
    throw new Error('perPage and pageNum start at 1');
  }
  return items.slice(perPage * (pageNum - 1), perPage * pageNum);
}

/** The root fields of the schema, for a request that carries `token` (or none). */
export function resolversFor({ catalogue, plays }, token) {
  // There is no identity service here to sign tokens, so a token only names its player.
  const authorise = (userID) => {
    if (token !== `player.${userID}`) {
      throw new Error('Unauthorized: the token is not this player\'s');
    }
  };
  const asData = (puzzle) => puzzle && { ...puzzle, __typename: 'CrosswordData' };
  const asState = (play) => ({
    ...play,
    __typename: 'CrosswordState',
    gameData: () => asData(catalogue.find(play.gameDataID)),
  });

  return {
    findGameData: ({ type, pages }) => pageOf(catalogue.list(type), pages).map(asData),

    gameData: ({ id }) => asData(catalogue.find(id)),

    findGameState({ userID, type, gameDataID, status, pages }) {
      authorise(userID);
      // A play that began offline calls itself a crossword, whatever its puzzle is.
      const scope = gameDataID == null ? { type } : { gameDataID };
      return pageOf(plays.find({ userID, status, ...scope }), pages).map(asState);
    },

    gameStats({ userID, type }) {
      authorise(userID);
      return statisticsOf(plays.find({ userID, type }), today());
    },

    createGameState({ userID, gameDataID }) {
      authorise(userID);
      const puzzle = catalogue.find(gameDataID);
      if (!puzzle) {
        throw new Error(`There is no puzzle ${gameDataID}`);
      }
      return asState(plays.create(userID, puzzle));
    },

    updateGameState({ input: { crossword } }) {
      const { ID, userID, gameDataID } = crossword;
      authorise(userID);
      const [play] = plays.find({ ID, userID, gameDataID });
      if (!play) {
        throw new Error(`There is no play ${ID}`);
      }
      return asState(plays.update(play, crossword));
    },
  };
}
