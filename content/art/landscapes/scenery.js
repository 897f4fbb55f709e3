// What stands in a landscape. Each thing is about 30 points tall and rests on the origin; each skyline is one tile.
import { box, darker, flat, glow, lighter, line, puffs, put, times } from '../../rigs/kit/shapes.js';

/** A shape with its left side in shade. */
const lit = (outline, color, depth = 1.6) =>
  flat(outline, darker(color, 0.22)) + put(flat(outline, color), depth * 0.5, -depth * 0.3, 0, 0.9);

/** Each takes {leaf, wood, stone}. */
export const plants = {
  oak: ({ leaf, wood }) =>
    flat('M-2.6 0L-1.4-16H1.4L2.6 0z', wood) +
    lit(puffs([0, -26, 9], [-8, -19, 7], [8, -19, 7], [0, -17, 6]), leaf) +
    flat(puffs([3, -29, 3.4], [9, -22, 2.2]), lighter(leaf, 0.3)),
  pine: ({ leaf, wood }) =>
    flat(box(0, -3, 2.6, 6, 0.1), wood) +
    times(3, (i) =>
      put(
        flat('M-10 0L0-17 10 0z', darker(leaf, 0.2 - i * 0.06)) + flat('M1 0L0-17 10 0z', lighter(leaf, i * 0.1)),
        0,
        -5 - i * 9,
        0,
        1 - i * 0.2,
      ),
    ).join(''),
  palm: ({ leaf, wood }) =>
    line('M0 0Q-1-14 4-27', wood, 2.2) +
    [-150, -115, -70, -25, 10]
      .map((turn, i) =>
        put(
          flat('M0 0Q7-6 15 2 7-1 0 1.5z', i % 2 ? leaf : darker(leaf, 0.18)),
          4,
          -27,
          turn + (turn < -90 ? 180 : 0),
          [turn < -90 ? -1 : 1, 1],
        ),
      )
      .join(''),
  bush: ({ leaf }) =>
    lit(puffs([0, -5, 6], [-6.5, -3, 4], [6.5, -3, 4.4]), leaf) +
    flat(puffs([2, -7, 0.9], [-4, -4, 0.8], [6, -4, 0.8]), lighter(leaf, 0.75)),
  snag: ({ wood }) =>
    flat('M-3 0L-1-20H1L3 0z', wood) +
    line('M0-18L2-29M0-12L-7-19-8-25M-7-19L-12-20M1-16L8-22 9-27M2-25L-2-30', wood, 1.3),
  cactus: ({ leaf }) =>
    line('M0-2V-21', leaf, 5) + line('M0-8H-6.5V-15M0-11H6.5V-18', leaf, 3.2) + line('M1-3V-21', lighter(leaf), 0.8),
  toadstool: ({ leaf, stone }) =>
    flat('M-3 0L-1.8-16H1.8L3 0z', lighter(stone, 0.55)) +
    lit('M-12-14C-12-29 12-29 12-14z', leaf) +
    flat(puffs([-5, -18, 1.8], [1, -22, 1.5], [6, -17, 2]), lighter(leaf, 0.8)),
  rock: ({ stone }) => flat('M-10 0L-7-8 1-11 8-6 11 0z', darker(stone, 0.2)) + flat('M1-11L8-6 11 0H2L-1-6z', stone),
  crystal: ({ leaf }) =>
    glow(0, -9, 17, leaf, 0.45) +
    [
      [-4, -28, 0.6],
      [4, 24, 0.7],
      [0, 0, 1],
    ]
      .map(([x, turn, size]) =>
        put(
          flat('M-2.5 0L-4-16 0-24 4-16 2.5 0z', darker(leaf, 0.15)) +
            flat('M0 0V-24L4-16 2.5 0z', lighter(leaf, 0.45)),
          x,
          0,
          turn,
          size,
        ),
      )
      .join(''),
  grave: ({ stone }) =>
    lit('M-5 0V-9A5 5 0 0 1 5-9V0z', lighter(stone, 0.2)) +
    line('M0-11v7M-2.2-8.5h4.4', darker(stone), 0.9) +
    line('M12 0V-12M9-9h6', stone, 1.6),
  column: ({ stone }) =>
    flat('M-3.6 0V-27H3.6V0z', lighter(stone, 0.35)) +
    line('M-2.4-3V-26M0-3V-26', darker(stone, 0.1), 0.8) +
    flat(box(0, -1.5, 10, 3, 0.4) + box(0, -28, 11, 3, 0.4), lighter(stone, 0.5)),
  cottage: ({ wood, stone }) =>
    flat('M-9 0V-11H9V0z', lighter(stone, 0.7)) +
    flat('M3-15V-22H6V-15z', stone) +
    flat('M-12-10L-6-19H6L12-10z', '#d06850') +
    flat('M-6 0V-7H-2V0z', wood) +
    flat(box(4, -5.5, 4, 3.6, 0.4), '#ffd060'),
};

const shaded = (whole, side) => (color) => flat(whole, color) + flat(side, darker(color, 0.12));

/** Each is a landform 100 wide and about 60 tall. */
export const landforms = {
  peaks: (color) =>
    shaded('M-56 0L-20-38-12-34 2-62 22-34 30-38 58 0z', 'M-56 0L-20-38-12-34 2-62-2-36 8-20 0 0z')(color) +
    flat('M2-62L13-46 7-48 3-42-2-47-7-44z', lighter(color, 0.7)),
  hills: shaded('M-70 0C-40-8-30-36 0-36S40-8 70 0z', 'M-70 0C-40-8-30-36 0-36-22-30-20-8-34 0z'),
  pyramids: (color) =>
    shaded('M-46 0L0-46 46 0z', 'M-46 0L0-46-12 0z')(color) +
    line('M-34-11H34M-23-22H23M-12-33H12', darker(color, 0.2), 0.4),
  mesas: (color) =>
    shaded('M-52 0L-32-16-28-42H8L11-30H24L30-14 52 0z', 'M-52 0L-32-16-28-42H-16L-18-14-26 0z')(color) +
    line('M-29-34H9M-30-23H26', lighter(color, 0.25), 1.4),
  volcanoes: (color) =>
    flat(puffs([0, -58, 5], [6, -65, 7], [16, -70, 8]), lighter(color, 0.4), 0.5) +
    shaded('M-62 0Q-22-18-9-50H9Q22-18 62 0z', 'M-62 0Q-22-18-9-50H-2Q-8-18-22 0z')(color) +
    flat('M-9-50H9L12-42 7-44 4-34 0-43-5-38-7-44-12-42z', lighter(color, 0.55)),
  spires: shaded(
    'M-48 0L-34-34-26-18-12-48-6-38 3-70 15-28 24-44 34-14 48 0z',
    'M-48 0L-34-34-32 0zM-24 0L-12-48-10 0zM-6 0V-38L3-70 5 0z',
  ),
  towers: (color) =>
    flat(
      'M-54 0Q-40-12-32-12V-32H-35L-27-46-19-32H-22V-22H-8V-46H-12L0-68 12-46H8V-26' +
        'H22V-36H19L27-50 35-36H32V-12Q42-10 54 0z',
      color,
    ) + line('M0-42v3M0-32v3M-27-28v2.5M27-32v2.5M14-20v2M-14-17v2', '#ffe8a0', 1.6),
};
