// One land of the campaign's map, seen from above: its road, what grows beside it, and the river along its upper edge.
import { fittedText } from '../../baker/art/svg.js';
import { seededRandom } from '../../baker/core/random.js';
import { box, darker, flat, glow, lighter, line, oval, put, times } from '../../rigs/kit/shapes.js';
import { landforms, plants } from '../landscapes/scenery.js';

export const tile = { w: 228, h: 338 };

const point = ([x, y]) => `${x.toFixed(1)} ${y.toFixed(1)}`;

/** A smooth curve through all the points, as many short steps. */
export function curveThrough(points) {
  const at = (i) => points[Math.min(Math.max(i, 0), points.length - 1)];
  const between = (i, t) =>
    [0, 1].map((axis) => {
      const [a, b, c, d] = [-1, 0, 1, 2].map((step) => at(i + step)[axis]);
      return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    });
  return [...times(points.length - 1, (i) => times(10, (step) => between(i, step / 10))).flat(), points.at(-1)];
}

const outlineOf = (points) => `M${points.map(point).join('L')}`;

/** The course of the river at a border, which lies at `y`. */
const border = (y, seed) =>
  times(25, (i) => [i * 10 - 6, y + 3 * Math.sin(i * 0.55 + seed) + 1.5 * Math.sin(i * 1.3 + 2 * seed)]);

const [lava, aether] = ['#ff8030', '#b890f8'];
const strangeWaters = {
  'Gloom Marsh': '#78b088',
  'Ember Crater': lava,
  'Haunted Graveyard': '#78c0a8',
  'Crystal Caverns': '#68e0e8',
  'Moonlit Moor': aether,
  'Ashen Wastes': lava,
  'Demon Realm': lava,
  'Starfall Rift': aether,
};
const waterOf = (name) => strangeWaters[name] ?? '#58b8f0';

/** The ground, from the border above to well beyond the one below. */
export function drawGround({ scenery: { ground, near }, top, number }) {
  const random = seededRandom(`ground ${number}`);
  const anywhere = () => [random() * tile.w, top + 16 + random() * (tile.h - 32)];
  const patch = (i) => {
    const [x, y] = anywhere();
    return flat(oval(x, y, 14 + random() * 26, 4 + random() * 7), i % 2 ? near : lighter(ground), 0.22);
  };
  const tuft = () => line(`M${point(anywhere())}m-1.6-2l1.6 2 0-2.8 0 2.8 1.7-2`, darker(ground, 0.3), 0.5, 0.55);
  const field = flat(`${outlineOf(border(top, number))}v${tile.h + 30}H-6z`, [darker(ground, 0.1), ground]);
  return field + times(34, patch).join('') + times(90, tuft).join('');
}

export function drawRiver({ scenery, top, number, name }) {
  const course = outlineOf(curveThrough(border(top, number)));
  const water = waterOf(name);
  const ripples = line(course, lighter(water, 0.7), 0.7).replace('/>', ' stroke-dasharray="5 13 2 9"/>');
  const bank = line(course, darker(scenery.ground, 0.4), 14);
  return bank + line(course, darker(water, 0.15), 11) + line(course, water, 7) + ripples;
}

export function drawRoad(road) {
  const course = outlineOf(road);
  const steps = line(course, '#a07848', 1.1).replace('/>', ' stroke-dasharray="0.5 4"/>');
  return line(course, '#40281c', 10.5, 0.45) + line(course, '#d8b880', 8.5) + line(course, '#f0dcac', 5.5) + steps;
}

export function drawBridge(road, { top }) {
  const [x] = road.reduce((best, step) => (Math.abs(step[1] - top) < Math.abs(best[1] - top) ? step : best));
  const planks = times(7, (i) => line(`M-7 ${i * 3 - 9}h14`, '#6a4028', 0.5)).join('');
  return put(flat(box(0, 0, 15, 23, 1), '#b88450') + planks + line('M-7.5-12v24M7.5-12v24', '#583420', 1.8), x, top);
}

function namePlate(name) {
  const ribbon = 'M-42-7H42L38 0 42 7H-42L-38 0z';
  return line(ribbon, '#40281c', 1.6) + flat(ribbon, 'bone') + put(fittedText(name, 70, 8, '#583420', 0), -35, -4);
}

function pond(scenery, name) {
  const water = waterOf(name);
  const shore = 'M-26 0C-26-9-12-11-2-9S26-12 27-2 14 9 2 8-26 9-26 0z';
  const glints = line('M-14-2h8M4 2h10M6-5h5', lighter(water, 0.7), 0.7);
  return line(shore, darker(scenery.ground, 0.4), 3) + flat(shore, [darker(water, 0.15), water]) + glints;
}

/** Each loop of the road leaves a clearing at its open end, for the land's name, hills or a pond. */
function landmarks({ scenery, stages, name }) {
  const form = landforms[scenery.ridge];
  const hills = (color) => put(form(darker(color, 0.12)), -14, 8, 0, 0.36) + put(form(color), 9, 14, 0, 0.5);
  const things = [namePlate(name), hills(scenery.far), pond(scenery, name), hills(scenery.near)];
  return things.map((art, loop) => {
    const [below, above] = [stages[4 * loop], stages[4 * loop + 7]];
    const x = below[0] < tile.w / 2 ? 50 : tile.w - 50;
    return { x, y: (below[1] + above[1]) / 2 + 5, reach: [loop ? 36 : 46, 17], art };
  });
}

/** Everything that stands on the land, the nearer in front. */
export function drawScenery(land, road) {
  const { scenery, stages, top, number } = land;
  const random = seededRandom(`scenery ${number}`);
  const kinds = scenery.plants.split(' ');
  const colours = { leaf: scenery.leaves, wood: '#6c4830', stone: lighter(scenery.far, 0.2) };
  const sights = landmarks(land);
  const standing = [...sights];
  const taken = [
    ...road.map(([x, y]) => ({ x, y: y + 5, reach: [10, 13] })),
    ...stages.map(([x, y]) => ({ x, y: y + 12, reach: [21, 25] })),
  ];
  const crowds = (x, y) => (other) => Math.hypot((x - other.x) / other.reach[0], (y - other.y) / other.reach[1]) < 1;
  for (let attempt = 0; attempt < 420; ++attempt) {
    const [x, y] = [random() * tile.w, top + 22 + random() * (tile.h - 33)];
    if ([...taken, ...standing].some(crowds(x, y)) || sights.some(crowds(x, y - 12))) continue;
    const plant = flat(oval(1, 0, 11, 3), '#241238', 0.2) + plants[kinds[attempt % kinds.length]](colours);
    standing.push({ x, y, reach: [12, 9], art: put(plant, 0, 0, 0, 0.42 + random() * 0.2) });
  }
  const lair = glow(...stages.at(-1), 32, '#ff4838', 0.55);
  return lair + standing.sort((a, b) => a.y - b.y).map(({ art, x, y }) => put(art, x, y)).join('');
}
