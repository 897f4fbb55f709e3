// Sounds and music: content/sounds/*.yaml -> MP3 files, and the list of them that the game preloads.
import { Job } from './core/job.js';
import { resolveLike } from './core/source.js';
import { tableXml } from './core/xml.js';
import { readInstrument, readScore } from './sound/score.js';

const listedFolder = 'sounds/';

/** The game reads a fixed number of rows and preloads each name once, so the names repeat until the rows are full. */
function soundList(paths, rowCount) {
  const names = paths.filter((name) => name.startsWith(listedFolder)).map((name) => name.slice(listedFolder.length));
  return Array.from({ length: names.length > 0 ? rowCount : 0 }, (_, at) => [String(at + 1), names[at % names.length]]);
}

export function bakeSounds(stage) {
  const entries = stage.entries('sounds');
  const lookUp = (name) => entries.get(name)?.entry;
  const paths = [...entries.keys()].filter((name) => name.includes('.'));

  const instruments = {};
  for (const [name, { entry, source }] of entries) {
    if (!paths.includes(name)) instruments[name] = source.within(name, () => readInstrument(entry));
  }
  for (const name of paths) {
    const { entry, source } = entries.get(name);
    source.within(name, () => {
      if (!name.endsWith('.mp3')) throw new Error("a sound's name ends in .mp3");
      stage.write(name, new Job('sounds.js', 'makeMp3', readScore(resolveLike(entry, lookUp), instruments)));
    });
  }
  stage.write('data/game_sounds/soundlist.xml', tableXml(soundList(paths, stage.settings.soundListRows)));
}
