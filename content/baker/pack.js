// One bake: every stage plans its files, then the plan is made true on disk.
import { bakeArmatures } from './armatures.js';
import { bakeArt } from './art.js';
import { syncOutput } from './core/output.js';
import { Stage } from './core/stage.js';
import { bakeFonts } from './fonts.js';
import { bakeParticles } from './particles.js';
import { bakeRigs } from './rigs.js';
import { bakeSounds } from './sounds.js';
import { bakeTables } from './tables.js';
import { bakeTexts } from './texts.js';

const stages = [
  bakeTables,
  bakeTexts,
  bakeArt,
  bakeRigs,
  bakeArmatures,
  bakeFonts,
  bakeParticles,
  bakeSounds,
];

/** Bakes the sources in `content` into `out`. Nothing is written if a source is refused while planning. */
export async function bakePack({ content, out, cache }) {
  const stage = new Stage(content);
  stage.write('pack.json', `${JSON.stringify({ pixelsPerPoint: stage.pixelsPerPoint })}\n`);
  for (const bake of stages) await bake(stage);
  return syncOutput(stage.files, out, cache);
}
