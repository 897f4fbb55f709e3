// Turns an animation, written as layers of poses, into one track of keys for each channel of each part.
import { channels as colourChannels } from '../art/palette.js';
import { checkKeys, choose } from '../core/source.js';

/** How a key is approached: the two control points of a curve from (0, 0) to (1, 1). */
export const eases = {
  smooth: [0.4, 0, 0.6, 1],
  in: [0.55, 0, 0.9, 0.6],
  out: [0.1, 0.5, 0.35, 1],
  linear: undefined,
  step: 'stepped',
};

const pair = (scale = 1) => (Array.isArray(scale) ? scale : [scale, scale]);

/** The pose keys that make up each channel, and its value for a part in a pose. */
export const channels = {
  translate: { keys: ['x', 'y'], value: ({ x = 0, y = 0 }) => [x, y] },
  rotate: { keys: ['turn'], value: ({ turn = 0 }) => [turn] },
  scale: { keys: ['scale'], value: ({ scale }) => pair(scale) },
  color: {
    keys: ['tint', 'alpha'],
    value: ({ tint, alpha }, part) => [
      ...colourChannels(tint ?? part.tint ?? '#ffffff'),
      255 * (alpha ?? part.alpha ?? 1),
    ],
  },
  attachment: { keys: ['show'], value: ({ show }, part) => [show ?? part.show ?? null] },
};

const poseKeys = Object.values(channels).flatMap(({ keys }) => keys);

/** The [part, channel] pairs that a pose sets. */
function channelsOf(pose, parts) {
  return Object.entries(pose).flatMap(([name, values]) => {
    const part = choose(parts, name, 'part');
    checkKeys(values, poseKeys);
    if (values.show) choose(part.pictures ?? {}, values.show, `picture of ${name}`);
    if (!part.art && !part.pictures && ('alpha' in values || 'tint' in values)) throw new Error(`${name} has no art`);
    const used = Object.keys(channels).filter((channel) => channels[channel].keys.some((key) => key in values));
    return used.map((channel) => `${name} ${channel}`);
  });
}

export function restKey(parts, name, channel) {
  return { time: 0, value: channels[channel].value({}, parts[name]), ease: 'step' };
}

/**
 * The tracks {part, channel, keys: [{time, value, ease}]} of an animation. A layer is a list of [time, pose, ease];
 * whatever one of its poses sets is at rest in those of its poses that leave it out.
 */
export function tracksOf(parts, layers) {
  const tracks = new Map();
  for (const layer of layers) {
    for (const id of new Set(layer.flatMap(([, pose]) => channelsOf(pose, parts)))) {
      const [part, channel] = id.split(' ');
      if (!tracks.has(id)) tracks.set(id, { part, channel, keys: new Map([[0, restKey(parts, part, channel)]]) });
      layer.forEach(([exactTime, pose, ease = 'smooth'], index) => {
        choose(eases, ease, 'ease');
        const time = Math.round(exactTime * 1000) / 1000;
        const value = channels[channel].value(pose[part] ?? {}, parts[part]);
        if (channel !== 'attachment' && !value.every(Number.isFinite)) throw new Error(`${id} is not a number`);
        const { keys } = tracks.get(id);
        // A layer starts with a jump, unless it takes over where another one ends.
        const approach = index > 0 ? ease : (keys.get(time)?.ease ?? 'step');
        keys.set(time, { time, value, ease: channel === 'attachment' ? 'step' : approach });
      });
    }
  }
  const inOrder = (keys) => [...keys.values()].sort((a, b) => a.time - b.time);
  return [...tracks.values()].map((track) => ({ ...track, keys: inOrder(track.keys) }));
}

export function durationOf(layers) {
  return Math.max(...layers.flat().map(([time]) => time));
}

/** How far a value has come when `share` of the time has passed. */
export function eased(ease, share) {
  const curve = eases[ease];
  if (curve === undefined) return share;
  if (curve === 'stepped') return Math.floor(share);
  const along = (a, b, t) => 3 * a * t * (1 - t) ** 2 + 3 * b * t * t * (1 - t) + t ** 3;
  let [low, high] = [0, 1];
  while (high - low > 1e-6) {
    const middle = (low + high) / 2;
    if (along(curve[0], curve[2], middle) < share) low = middle;
    else high = middle;
  }
  return along(curve[1], curve[3], high);
}

export function valueAt(keys, time) {
  const next = keys.findIndex((key) => key.time > time);
  if (next < 0) return keys.at(-1).value;
  const [from, to] = [keys[next - 1], keys[next]];
  const share = eased(to.ease, (time - from.time) / (to.time - from.time));
  return share === 0 ? from.value : from.value.map((value, i) => value + (to.value[i] - value) * share);
}
