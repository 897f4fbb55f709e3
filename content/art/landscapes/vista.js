// A land seen in layers: sky, two ranges, a wood, and the ground with a road. It repeats seamlessly from side to side.
import { mix } from '../../baker/art/palette.js';
import { seededRandom } from '../../baker/core/random.js';
import { darker, fading, flat, glow, lighter, line, oval, puffs, put, star, times } from '../../rigs/kit/shapes.js';
import { landforms, plants } from './scenery.js';

const band = (width, top, bottom) => `M-1 ${top}H${width + 1}V${bottom}H-1z`;

export const cloudOutline =
  `${puffs([0, -7, 8], [-10, -4, 5], [10, -5, 6], [19, -2.5, 3.5])}M-19 1a2.5 2.5 0 0 1 0-5H19V1z`;

/** `count` things spread over the width; those near an edge are drawn again beyond the other. */
function row({ w, random }, count, draw) {
  const one = (i) => {
    const x = ((i + random() * 0.8) * w) / count;
    const markup = draw(i);
    return [x - w, x, x + w]
      .filter((at) => at > -140 && at < w + 140)
      .map((at) => put(markup, at, 0))
      .join('');
  };
  return times(Math.round(count), one).join('');
}

function sky(view, { sky: colours, stars }) {
  const { w, horizon, random, sun } = view;
  const twinkling = () => flat(star(0, random() * horizon * 0.75, 0.6 + random() * 1.1, 0.35, 4), '#ffffff', 0.85);
  const cloud = () =>
    put(
      flat(cloudOutline, lighter(colours[1], 0.6), stars ? 0.14 : 0.6),
      0,
      horizon * (0.15 + random() * 0.4),
      0,
      0.45 + random() * 0.6,
    );
  const disc = sun
    ? glow(...sun, 80, lighter(colours[1], 0.6), 0.8) + flat(oval(...sun, 24), lighter(colours[1], 0.8))
    : '';
  return (
    flat(band(w, -1, horizon + 1), colours) +
    (stars ? row(view, w / 4, twinkling) : '') +
    disc +
    row(view, w / 42, cloud)
  );
}

function ranges(view, { sky: [, haze], far, near, ridge }) {
  const { w, horizon, random, height } = view;
  const range = (form, color, step, size) =>
    row(view, Math.round(w / (step * height)), () =>
      put(landforms[form](color), 0, horizon + 1, 0, size * height * (0.75 + random() * 0.4)),
    );
  const mist = fading(
    flat(band(w, horizon - 40 * height, horizon + 1), haze, 0.45),
    [0, horizon],
    [0, horizon - 40 * height],
  );
  return (
    range(ridge, mix(far, haze, 0.12), 70, 1.15) +
    range(ridge, mix(far, near, 0.35), 82, 0.8) +
    mist +
    range('hills', near, 46, 0.55)
  );
}

function wood(view, { near, far, leaves, plants: names }) {
  const { w, horizon, random } = view;
  const kinds = names.split(' ');
  const tier = (step, size, drop, distance) => {
    const colours = {
      leaf: mix(leaves, near, distance),
      wood: mix('#6a4838', near, distance),
      stone: mix(mix('#a09cac', far, 0.4), near, distance),
    };
    return row(view, Math.round(w / step), (i) =>
      put(
        plants[kinds[i % kinds.length]](colours),
        0,
        horizon + drop + random() * 1.5,
        0,
        size * (0.75 + random() * 0.45),
      ),
    );
  };
  return { behind: tier(13, 0.55, 0, 0.65), inFront: tier(31, 0.95, 3, 0.12) };
}

function ground(view, { ground: soil, leaves }) {
  const { w, h, horizon, random, road } = view;
  const depth = () => horizon + 5 + random() * (h - horizon - 5);
  const edge = (way) => times(24, () => `q${(way * w) / 48} ${random() * 2.4 - 1.2} ${(way * w) / 24} 0`).join('');
  const track = road ? flat(`M0 ${road - 7}${edge(1)}v16${edge(-1)}z`, mix(soil, '#f8e0b0', 0.5), 0.85) : '';
  const patch = (i) => flat(oval(0, depth(), 3 + random() * 7, 0.8), i % 2 ? darker(soil) : lighter(soil), 0.3);
  const tuft = () => put(line('M0 0l-1.4-2M.4 0V-2.8M1 0l1.3-1.8', mix(leaves, darker(soil), 0.55), 0.5), 0, depth());
  const pebble = () => put(plants.rock({ stone: lighter(soil, 0.2) }), 0, depth(), 0, 0.12 + random() * 0.1);
  return (
    flat(band(w, horizon, h + 1), [soil, darker(soil, 0.4)]) +
    track +
    row(view, w / 8, patch) +
    row(view, w / 9, tuft) +
    row(view, w / 22, pebble)
  );
}

/** `layout` is {w, h, horizon, height of the ranges, road: its y, sun: [x, y]}; the last two may be left out. */
export function drawVista(scenery, layout) {
  const view = { ...layout, random: seededRandom(JSON.stringify(scenery)) };
  const { behind, inFront } = wood(view, scenery);
  return sky(view, scenery) + ranges(view, scenery) + behind + ground(view, scenery) + inFront;
}
