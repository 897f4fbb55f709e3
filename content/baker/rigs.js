// Skeletons: content/rigs/*.js -> a .json, an .atlas and a .png for each rig.
import path from 'node:path';
import { Job } from './core/job.js';
import { choose, isMap } from './core/source.js';
import { drawView } from './rigs/pose.js';

/** Every rig, by its path in the pack without an ending. Its `origin` names its source in errors. */
export async function readRigs(stage) {
  const rigs = {};
  for (const source of stage.sources('rigs', /\.js$/)) {
    for (const [name, rig] of Object.entries(await source.load())) {
      if (name in rigs) source.fail(`${name} is defined twice`);
      rigs[name] = { ...rig, origin: source.label };
    }
  }
  return rigs;
}

/** A picture's entry, with each `portrait` recipe in it replaced by a drawing of that rig. */
export function withPortraits(entry, rigs) {
  if (!isMap(entry)) return entry;
  const layered = entry.layers ? { ...entry, layers: entry.layers.map((layer) => withPortraits(layer, rigs)) } : entry;
  if (!entry.portrait) return layered;
  const { portrait, crop = 'face', show, ...placement } = layered;
  const draw = (size) => {
    const rig = choose(rigs, `${portrait}/skeleton`, 'rig');
    return drawView(rig, choose(rig.views, crop, 'crop'), size, { show });
  };
  return { svg: draw, ...placement };
}

export async function bakeRigs(stage) {
  const { pixelsPerPoint } = stage;
  for (const [name, rig] of Object.entries(await readRigs(stage))) {
    const still = { rig: { ...rig, animations: undefined }, pixelsPerPoint, page: `${path.basename(name)}.png` };
    stage.write(`${name}.json`, new Job('skeletons.js', 'makeSkeleton', { rig, pixelsPerPoint }));
    stage.write(`${name}.atlas`, new Job('skeletons.js', 'makeAtlas', still));
    stage.write(`${name}.png`, new Job('skeletons.js', 'makePage', still));
  }
}
