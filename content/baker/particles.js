// Particle effects: content/effects/*.yaml -> a property list for each, with its texture beside it.
import path from 'node:path';
import { drawPicture } from './art/draw.js';
import { channels, midtone } from './art/palette.js';
import { checkKeys, checkNumber, choose, resolveLike } from './core/source.js';
import { plistXml } from './core/xml.js';

const defaults = {
  picture: undefined,
  count: 30,
  duration: -1,
  life: 1,
  area: [0, 0],
  angle: [90, 180],
  speed: 0,
  gravity: [0, 0],
  outward: 0,
  swirl: 0,
  size: 20,
  endSize: undefined,
  tilt: 0,
  spin: 0,
  color: 'white',
  endColor: undefined,
  opacity: 1,
  endOpacity: 0,
  blend: 'add',
};

const blendFactor = { one: 1, sourceAlpha: 770, oneMinusSourceAlpha: 771 };
const destinationFactors = { add: blendFactor.one, normal: blendFactor.oneMinusSourceAlpha };
const gravityEmitter = 0;

/** The two numbers of `[a, b]`; a lone number is `[a, 0]`. */
function pair(effect, key) {
  const [first, second = 0, ...rest] = [effect[key]].flat();
  if (rest.length > 0) throw new Error(`"${key}" takes at most two numbers`);
  return [checkNumber(first, key), checkNumber(second, key)];
}

function colorProperties(prefix, color, opacity) {
  const values = [...channels(midtone(color)).map((value) => value / 255), checkNumber(opacity, 'opacity', 0, 1)];
  const names = ['Red', 'Green', 'Blue', 'Alpha'];
  return Object.fromEntries(
    names.flatMap((name, at) => [[`${prefix}Color${name}`, values[at]], [`${prefix}ColorVariance${name}`, 0]]),
  );
}

function emitterProperties(effect) {
  const named = (key, first, second) => Object.fromEntries(pair(effect, key).map((v, at) => [[first, second][at], v]));
  const varied = (key, name) => named(key, name, `${name}Variance`);
  checkNumber(pair(effect, 'life')[0], 'life', 0.01);
  return {
    emitterType: gravityEmitter,
    maxParticles: Math.round(checkNumber(effect.count, 'count', 1)),
    duration: checkNumber(effect.duration, 'duration', -1),
    sourcePositionx: 0,
    sourcePositiony: 0,
    ...named('area', 'sourcePositionVariancex', 'sourcePositionVariancey'),
    ...named('gravity', 'gravityx', 'gravityy'),
    ...named('outward', 'radialAcceleration', 'radialAccelVariance'),
    ...named('swirl', 'tangentialAcceleration', 'tangentialAccelVariance'),
    ...varied('life', 'particleLifespan'),
    ...varied('angle', 'angle'),
    ...varied('speed', 'speed'),
    ...varied('size', 'startParticleSize'),
    ...varied('endSize', 'finishParticleSize'),
    ...varied('tilt', 'rotationStart'),
    ...varied('spin', 'rotationEnd'),
    ...colorProperties('start', effect.color, effect.opacity),
    ...colorProperties('finish', effect.endColor, effect.endOpacity),
    blendFuncSource: blendFactor.sourceAlpha,
    blendFuncDestination: choose(destinationFactors, effect.blend, 'blend'),
  };
}

function bakeEffect(stage, name, entry, origin) {
  if (!name.endsWith('.plist')) throw new Error("an effect's name ends in .plist");
  checkKeys(entry, Object.keys(defaults));
  if (!entry.picture) throw new Error('needs a "picture"');
  const effect = { ...defaults, ...entry };
  effect.endSize ??= effect.size;
  effect.endColor ??= effect.color;

  const texture = name.replace(/plist$/, 'png');
  stage.write(name, plistXml({ ...emitterProperties(effect), textureFileName: path.basename(texture) }));
  stage.write(texture, stage.image(stage.picture({ name: texture, origin, ...drawPicture(effect.picture) })));
}

export function bakeParticles(stage) {
  const entries = stage.entries('effects');
  const lookUp = (name) => entries.get(name)?.entry;
  for (const [name, { entry, source }] of entries) {
    source.within(name, () => bakeEffect(stage, name, resolveLike(entry, lookUp), `${source.label}: ${name}`));
  }
}
