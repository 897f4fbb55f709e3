// Bodies and limbs. A torso stands on the hips at the origin with its neck at y -18; limbs hang from the origin.
import {
  both,
  box,
  darker,
  flat,
  gem,
  lighter,
  line,
  oval,
  piece,
  puffs,
  put,
  rod,
  shine,
  solid,
} from '../kit/shapes.js';

const trunk = 'M-7-19H7Q10.5-15 9.5-5L11 3Q0 6-11 3L-9.5-5Q-10.5-15-7-19z';
const gown = 'M-7-19H7Q10-14 9-6L13.5 8Q0 12-13.5 8L-9-6Q-10-14-7-19z';
const leather = '#6b4228';
const belt = (color, buckle) =>
  flat('M-12-5.5Q0-3.5 12-5.5v3.4Q0 0-12-2.1z', color) + piece(box(2, -2.8, 4, 4), buckle, 0.5);
const hem = (color, y) => line(`M-14 ${y}Q0 ${y + 4} 14 ${y}`, color, 2.4);

/** Each takes {cloth, trim, metal, skin}. */
export const outfits = {
  tunic: ({ cloth, trim }) =>
    solid(trunk, cloth, hem(trim, 2) + line('M-8-18L8-5', leather, 2.2) + belt(leather, 'gold')),
  plate: ({ cloth, trim, metal }) =>
    solid(
      trunk,
      metal,
      shine(-2, -13, 4) + flat('M-12-3H12V6H-12z', cloth) + line('M-9-9Q2-5 10-9', darker(metal)) + belt(leather, trim),
    ) + gem(2, -11.5, 2, trim),
  tabard: ({ cloth, trim, metal }) =>
    solid(
      trunk,
      metal,
      flat('M-4-20H8L8.5 7H-4.5z', cloth) + line('M2-15v7M-1-12.5h6', trim, 1.6) + belt(leather, 'gold'),
    ),
  robe: ({ cloth, trim }) =>
    solid(gown, cloth, hem(trim, 7) + line('M-5-19L2.5-10 8-19M2.5-10V11', trim, 1.8) + belt(darker(cloth), trim)),
  coat: ({ cloth, trim }) =>
    solid(
      trunk,
      cloth,
      flat('M-1-20H6L5 6H0z', '#f6f0e4') + line('M-1-19L0 5M6-19L5 5', trim, 1.2) + belt(leather, 'gold'),
    ),
  wrap: ({ cloth, trim }) =>
    solid(trunk, cloth, line('M-6-19L6-6M8-19L2-11', lighter(cloth), 1.8) + flat('M-12-7H12v5H-12z', trim)) +
    piece('M-6-4l-5 9 4 1 3-9z', trim, 0.5),
  dress: ({ cloth, trim }) =>
    solid(
      'M-6-19H6Q9-14 7-6L14 4Q0 9-14 4L-7-6Q-9-14-6-19z',
      cloth,
      hem('#fff6ee', 3.5) + flat('M-9-8H9v3H-9z', trim),
    ) + gem(2, -13, 1.7, trim),
  fur: ({ cloth, trim, skin }) =>
    solid(trunk, skin, line('M-4-11Q-1-9 2-11 5-9 8-11', darker(skin)) + line('M7-19L-8-5', leather, 2.4)) +
    solid('M-10-5H10L12 4 7 2 4 6 0 3-4 6-7 2-12 4z', cloth) +
    piece(box(0, -4.5, 20, 3), leather) +
    piece(oval(2, -4.5, 2.3), trim),
  ribs: ({ cloth }) =>
    solid(trunk, '#3a3048', line('M1-19V-2M-7-15Q1-11 8-15M-7-11Q1-7 8-11M-6-7Q1-3 7-7', '#efe6cc', 1.7)) +
    solid('M-10-3H10L12 5 6 3 2 7-3 3-7 6-12 4z', cloth),
};

export function arm(sleeve, shoulder) {
  const pad = shoulder ? solid('M-5 2C-6-6 6-6 5 2Q0 4-5 2z', shoulder, shine(-1, -2, 2), 0.8) : '';
  return solid(box(0, 4, 5.6, 12, 2.8), sleeve, '', 0.9) + pad;
}

export const hand = (color) => solid(oval(0, 0, 3.3), color, '', 0.8);

export const leg = (trousers, boots) =>
  solid(box(0, 4, 6.4, 12, 3), trousers, '', 0.9) +
  solid('M-3.6 6H3.6V9Q7.5 9.5 7.2 13.2H-3.8z', boots, line('M-4 7H4', lighter(boots), 1.6), 0.9);

const featherWing = (color) =>
  solid(
    'M0 0C-4-12-16-22-31-24-31-18-28-15-25-13L-30-11Q-28-5-21-4L-25-1Q-21 4-14 3L-16 7Q-6 9 0 0z',
    color,
    line('M-4-1L-24-13M-5 1L-20-4', darker(color, 0.2), 0.7),
  );

const batWing = (color) =>
  solid(
    'M0 0Q-6-16-17-22-29-17-34-4-27-8-23 1-17-4-13 5-7 0 0 3z',
    color,
    line('M-17-21L-23 0M-17-21L-13 4', darker(color), 0.9),
  ) + rod('M0 0Q-6-16-17-22L-18-25', darker(color, 0.2), 1.4);

export const wings = { feather: featherWing, bat: batWing };

/** What trails behind, hung from between the shoulders. */
export const backs = {
  none: () => '',
  cape: (c) =>
    solid(
      'M5-2H-6C-13 4-18 16-21 27Q-15 25-12 29-6 26-2 29 3 26 7 27z',
      c,
      line('M-6 4Q-11 16-12 28M-1 8L-2 28', darker(c)),
    ),
  rags: (c) => solid('M5-2H-6C-13 4-18 14-23 26L-16 22-15 30-9 23-5 30-1 23 6 27z', c),
  scarf: (c) =>
    solid('M0-2C-8-5-14 2-26-3L-23 2-27 6C-16 9-8 1 0 3z', c) +
    solid('M0 0C-7 2-10 9-19 11L-14 13-15 17C-6 14-4 6 1 4z', darker(c, 0.15)),
  feathers: (c) => put(featherWing(darker(c, 0.15)), 3, 3, 10, [-0.8, 0.9]) + put(featherWing(c), -3, 5, 0, 1.05),
  batWings: (c) => put(batWing(darker(c, 0.15)), 3, 3, 10, [-0.8, 0.9]) + put(batWing(c), -3, 5),
  tail: (c) => rod('M-4 15C-18 20-26 12-21 2', c, 3),
  thickTail: (c) => solid('M-4 8C-12 15-21 15-28 6-27 21-14 24-3 20z', c),
  bushyTail: (c) => solid('M-5 14C-14 16-17 4-27 3-31 16-20 26-5 19z', c, flat(oval(-27, 5, 6), lighter(c, 0.7))),
  shell: (c) =>
    solid(
      oval(-7, 7, 12, 14),
      c,
      line('M-9-7Q-15 7-9 21', darker(c)) + flat(puffs([-15, 3, 2], [-14, 12, 1.6]), lighter(c)),
    ),
};

export const groundShadow = (radius) => flat(oval(0, 0, radius, radius * 0.2), '#000000', 0.3);

export const collar = (color) => both(piece(puffs([-7, -17.5, 3.4], [-2.5, -16.5, 3.2]), color));
