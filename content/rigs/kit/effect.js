// Builds an effect out of acts. An act is some parts together with the layers that move them.
import { seededRandom } from '../../baker/core/random.js';
import { cloud, halo, hidden, light, ring, streak, twinkle } from './light.js';
import { flash } from './motion.js';
import { polar, times } from './shapes.js';

export const act = (parts, ...layers) => ({ parts, layers });

/** One hidden part that appears as `from`, and fades while it turns into `to`. */
export const once = (name, part, ...timing) => act({ [name]: part }, ...flash(name, ...timing));

/**
 * `count` copies of a hidden part that set off within `during` seconds of `start`, from up to `area` away, fanned out
 * about `heading` (degrees clockwise from straight up). With a negative `distance` they fly inwards.
 */
export function spray(name, part, options) {
  const { count, distance, start = 0, during = 0, life = 0.4, heading = 0, fan = 360, area = [0, 0] } = options;
  const { sizes: [first, last] = [1, 0.4], aimed = false, ease = distance < 0 ? 'in' : 'out' } = options;
  const random = seededRandom(name);
  return times(count, (i) => {
    const direction = heading + fan * ((i + random()) / count - 0.5);
    const [dx, dy] = polar(Math.abs(distance) * (0.6 + 0.4 * random()), direction);
    const [x, y] = area.map((reach) => reach * (2 * random() - 1));
    const [near, far] = [
      { x, y },
      { x: x + dx, y: y + dy },
    ];
    const [turn, spin] = aimed ? [direction, 0] : [random() * 60 - 30, random() * 120 - 60];
    const size = 0.75 + random() * 0.5;
    const from = { ...(distance < 0 ? far : near), turn, scale: first * size };
    const to = { ...(distance < 0 ? near : far), turn: turn + spin, scale: last * size };
    return once(`${name}${i}`, part, start + during * random(), life * (0.8 + 0.2 * random()), from, to, ease);
  });
}

export const flare = (name, at, tint, radius, start = 0, life = 0.35) =>
  once(
    name,
    light(halo(20), tint, { at, size: radius / 20 }),
    start,
    life,
    { scale: 0.7, alpha: 0.55 },
    { scale: 1.15 },
  );

/** A ring that spreads: along the ground when `flatness` is small. */
export const shockwave = (name, at, tint, radius, start = 0, flatness = 0.28) =>
  once(
    name,
    light(ring(36), tint, { at, size: [radius / 36, (flatness * radius) / 36] }),
    start,
    0.45,
    { scale: 0.2 },
    {},
  );

export const sparks = (name, at, tint, options) =>
  spray(name, light(streak(18), tint, { at }), { count: 8, distance: 45, aimed: true, sizes: [1.1, 0.7], ...options });

export const glitter = (name, at, tint, options) =>
  spray(name, light(twinkle(7), tint, { at, sharpness: 1 }), {
    count: 8,
    distance: 45,
    life: 0.7,
    sizes: [1.1, 0.7],
    ...options,
  });

export const dust = (name, at, tint, options) =>
  spray(name, hidden(cloud(13), { at, tint, sharpness: 0.8 }), {
    count: 6,
    distance: 36,
    life: 0.65,
    sizes: [0.5, 1.1],
    ...options,
  });

/** A rig from the acts of each animation. The parts lie back to front in the order in which they are first met. */
export function effect(scale, view, scenes) {
  const acts = (list) => list.flat(Infinity);
  const parts = Object.assign({}, ...acts(Object.values(scenes)).map((each) => each.parts));
  const layers = Object.entries(scenes).map(([name, list]) => [name, acts(list).flatMap((each) => each.layers)]);
  return { scale, views: { whole: view }, parts, animations: Object.fromEntries(layers) };
}
