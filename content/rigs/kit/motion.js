// Builders of animation layers. A layer is a list of [time, pose, ease]; a pose maps parts to their changes.
import { times } from './shapes.js';

/** A layer that moves one part: each key is [time, changes, ease]. */
export const track = (part, ...keys) => keys.map(([time, changes = {}, ease]) => [time, { [part]: changes }, ease]);

/** A layer sampled from `pose(share)`, where the share runs from 0 to 1. */
export const sampled = (duration, pose, steps = 12) =>
  times(steps + 1, (i) => [(duration * i) / steps, pose(i / steps), 'linear']);

/** A loop. `pose` is given `wave(lag, speed)`: a sine that runs `lag` of a turn late, `speed` times a loop. */
export const cycle = (duration, pose, steps = 12) =>
  sampled(duration, (share) => pose((lag = 0, speed = 1) => Math.sin(2 * Math.PI * (speed * share - lag))), steps);

export const later = (delay, layer) => layer.map(([time, ...rest]) => [time + delay, ...rest]);

export const stretched = (factor, layers) =>
  layers.map((layer) => layer.map(([time, ...rest]) => [time * factor, ...rest]));

/** A scale that makes a part taller by `share` and thinner to match; below zero it squashes. */
export const stretch = (share) => [1 - share * 0.8, 1 + share];

/** A hidden part appears at `start` as `from`, and fades away while it turns into `to`. */
export function flash(part, start, duration, from, to, ease = 'out') {
  const { alpha = 1, ...shape } = from;
  return [
    track(part, [start, shape], [start + duration, to, ease]),
    track(part, [start, { alpha }], [start + duration, { alpha: 0 }, 'in']),
  ];
}

/** A hidden part fades in at `start` and is gone again at `end`. */
export const shown = (part, start, end, fade = 0.1, alpha = 1) =>
  track(part, [start], [start + fade, { alpha }], [end - fade, { alpha }], [end]);

export const blink = (at, shut = 'shut') => track('eyes', [at, { show: shut }], [at + 0.12]);
