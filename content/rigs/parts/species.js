// The kinds of monster. Each is a head in the place of a person's (see faces.js), drawn in the colour of its hide.
import { flame } from '../kit/light.js';
import { both, box, darker, flat, gem, glow, ink, lighter, line, oval, piece, puffs, put } from '../kit/shapes.js';
import { rod, shine, solid, star, times } from '../kit/shapes.js';
import { eyePair, skull } from './faces.js';

const white = '#fffaf0';
const maw = '#4a1024';

const slitEyes = (color = '#ffe040', y = -13) =>
  eyePair(piece('M-3.8-2.8L3.4 0Q2.6 3-0.4 2.8T-3.8-2.8z', color, 0.6) + flat(oval(0.4, 0.8, 0.9, 1.6), ink), y, 6.2);
const roundEyes = (y = -13, size = 1) =>
  eyePair(
    put(
      piece(oval(0, 0, 3.3, 3.6), white, 0.6) + flat(oval(0.5, 0.5, 1.6, 1.9), ink) + line('M-4-5L3.4-2.2', ink, 1.7),
      0,
      0,
      0,
      size,
    ),
    y,
    6 * size,
  );
const socketEyes = (color, y = -13) =>
  eyePair(
    flat('M-4.2-3.6L3.8-1.4Q4 4-0.4 3.8T-4.2-3.6z', ink) +
      glow(0, 0.6, 4.5, color) +
      flat(oval(0, 0.6, 1.3), lighter(color, 0.6)),
    y,
    6.2,
  );
const oneEye = (iris, y, radius) =>
  piece(oval(4, y, radius), white) +
  piece(oval(5.4, y + 0.5, radius * 0.55), iris, 0.4) +
  flat(oval(5.8, y + 0.5, radius * 0.2, radius * 0.4), ink) +
  shine(3.6, y - 1.6, radius * 0.25);

const grin = (y = -6, width = 1) =>
  put(
    piece('M-7-1Q0 1 7-1 5 4.4 0 4.4T-7-1z', maw, 0.55) +
      flat('M-5.4-.8l1.7 3.2 1.7-2.6zM2-.2l1.7 2.6 1.7-3.2z', white),
    4,
    y,
    0,
    width,
  );
const tusks = (y = -5) =>
  line(`M-3 ${y + 1}Q4 ${y - 1} 11 ${y + 1}`, ink, 1.1) +
  both(piece(`M-3.4 ${y + 1.6}q-1.8-4 0-7l3 6.4z`, white, 0.55), 4);
const zigzag = (color, y = -6) =>
  put(piece('M-9-2l3.5 2 2.5-2 3 2.4 3-2.4 2.5 2L9-2 6 4 3 2.4 0 5-3 2.4-6 4z', color, 0.55), 4, y);
const pointedEars = (c, reach = 1) =>
  both(put(solid('M0-4L-15-10Q-12 2 0 5z', c, flat('M-1-1L-10-6Q-8 0-1 2z', darker(c, 0.3))), -13, -15, 0, reach));
const snout = (c, length) => solid(`M3-13Q${length}-14 ${length + 3}-9 ${length + 3}-2 10-1 3-1 0-6`, c, '', 1);
const teeth = (from, to, y) =>
  line(`M${from} ${y}H${to}`, ink, 1) +
  times(Math.floor((to - from) / 4), (i) => piece(`M${from + 1.5 + i * 4} ${y}l1.2 2.8 1.2-2.8z`, white, 0.35)).join(
    '',
  );
const head = (c, markings = '') => solid(skull, c, markings + shine(-5, -23, 4.5, 2));

/**
 * `head(hide)` draws it; `outfit` and `back` are what it wears and trails by nature; a `blob` has no torso.
 * `brow` is [y, size] of a hat on it, where that differs from the usual.
 */
export const species = {
  goblin: {
    hide: '#78c050',
    head: (c) => pointedEars(c) + head(c) + slitEyes() + grin() + piece('M4-11q7 0 7 3.4-4 1-7-.8', c, 0.55),
  },
  orc: {
    hide: '#5f9a5c',
    outfit: 'fur',
    head: (c) =>
      pointedEars(c, 0.55) +
      piece('M-5-27C-9-38 0-40 5-35L3-27z', '#34304a') +
      solid('M-14-17C-14-31 15-31 15-17L18-6Q17 1 3 1T-16-6z', c, shine(-5, -23, 4)) +
      slitEyes('#ff7040', -15) +
      tusks() +
      flat(puffs([3, -9.5, 0.8], [6, -9.5, 0.8]), ink),
  },
  skeleton: {
    hide: '#efe6cc',
    outfit: 'ribs',
    head: (c) =>
      solid(
        'M-15-15C-15-33 16-33 16-15Q16-8 12-6V1H-5V-5Q-15-6-15-15z',
        c,
        line('M-4-28l2 4-2 3', darker(c, 0.6), 0.7),
      ) +
      socketEyes('#60e0ff', -14) +
      flat('M4-10l1.6 3H2.4z', ink) +
      line('M-4-3.5H12M-1-5V1M2.4-5V1M5.8-5V1M9-5V1', ink, 0.7),
  },
  zombie: {
    hide: '#8fb4a0',
    back: 'rags',
    head: (c) =>
      head(
        c,
        flat('M-16-30H4L0-23-5-25-9-19-16-21z', '#4a4060') + line('M7-26L13-19M7-22l4-3M9.5-19.5l4-3', ink, 0.7),
      ) +
      piece(oval(-2, -13, 4.2), white) +
      piece(oval(10, -12, 2.6), white) +
      flat(puffs([-1, -12.5, 1.2], [10.4, -12, 1]), ink) +
      piece('M-1-3Q4-8 10-4 5-1-1-3z', maw, 0.5) +
      flat(box(4, -4.8, 2, 2, 0.3), white),
  },
  mummy: {
    hide: '#e4d4a8',
    outfit: 'wrap',
    head: (c) =>
      piece('M-13-20Q-24-20-27-10L-21-12-20-8Q-18-15-12-15z', c) +
      head(
        c,
        line('M-16-20L16-26M-14-27L16-19M-16-7L16-3M-12-1L16-8', darker(c, 0.45), 0.8) +
          flat('M-16-16L17-18V-9L-16-11z', '#2c2038'),
      ) +
      socketEyes('#80ff90', -14),
  },
  imp: {
    hide: '#e85a4c',
    outfit: 'fur',
    back: 'batWings',
    head: (c) =>
      both(solid('M-12-23C-18-27-18-34-14-39-13-32-10-30-5-27z', 'bone')) +
      pointedEars(c, 0.6) +
      head(c) +
      slitEyes() +
      grin(-6.5, 1.1),
  },
  wolf: {
    hide: '#8c90a8',
    back: 'bushyTail',
    head: (c) =>
      both(solid('M-14-20L-15-38-2-27z', c, flat('M-12-24L-13-33-6-27z', '#e8a0a8'))) +
      solid('M-14-18C-12-32 15-32 15-16L14-3Q2 2-9-1L-19-3-15-7-21-11z', c, flat(oval(2, -1, 14, 7), lighter(c, 0.6))) +
      snout(lighter(c, 0.5), 20) +
      teeth(6, 21, -5) +
      piece(oval(22, -11, 2.4, 2), '#34304a') +
      slitEyes('#ffd040', -17),
  },
  lizard: {
    hide: '#48b090',
    back: 'thickTail',
    head: (c) =>
      solid('M4-26L-2-37-6-29-15-34-14-25-24-25-18-18-24-11-13-9z', '#f08048') +
      solid(
        'M-14-14C-14-30 10-31 14-17Q25-16 25-8 24-1 4 0-14 0-14-14z',
        c,
        flat('M-4-5H26V2H-6z', lighter(c, 0.6)) +
          flat(puffs([-8, -18, 1.5], [-9, -12, 1.2], [-4, -23, 1.2]), darker(c)),
      ) +
      teeth(4, 24, -6) +
      flat(oval(21, -12, 0.9), ink) +
      slitEyes('#ffe040', -17),
  },
  frog: {
    hide: '#8cc43c',
    brow: [-12, 0.8],
    head: (c) =>
      solid(
        oval(1, -11, 19, 12) + puffs([-5, -22, 6.5], [11, -22, 6.5]),
        c,
        flat(oval(4, -1, 16, 7), lighter(c, 0.65)) + flat(puffs([-13, -13, 1.8], [-10, -8, 1.2]), darker(c)),
      ) +
      put(roundEyes(-17.5, 1.25), -1, -4) +
      line('M-8-9Q5-3 18-9', ink, 1.1) +
      piece('M6-6q0 6 3 6t2-6.6z', '#f0708c', 0.5),
  },
  boar: {
    hide: '#b87860',
    outfit: 'fur',
    head: (c) =>
      solid('M-10-24L-9-35-4-30 0-37 3-30 9-33 9-24z', darker(c, 0.5)) +
      both(solid('M-11-25L-23-27Q-22-17-14-16z', c)) +
      head(c) +
      slitEyes('#ff9060', -17) +
      both(piece('M0-2C-7-3-8-10-6-14-4-9-2-7 2-6z', white, 0.6), 8) +
      solid(oval(8, -7.5, 6.6, 5), '#f0a8a0', flat(oval(5.5, -7.5, 1.1, 1.9) + oval(10.5, -7.5, 1.1, 1.9), maw), 0.8),
  },
  rat: {
    hide: '#a09098',
    back: 'tail',
    head: (c) =>
      both(solid(oval(-13, -27, 7.5), c, flat(oval(-13, -27, 4.6), '#f0a8b0'))) +
      piece(box(15, -2.5, 4, 5, 0.6), white, 0.5) +
      solid('M-14-13C-14-30 10-30 14-17L25-9Q20-3 4 0-14 0-14-13z', c) +
      piece(oval(24.5, -9.5, 2.2), '#f0809c') +
      slitEyes('#ff5060', -15) +
      line('M14-8L4-9M14-6.5L5-4.5', ink, 0.5),
  },
  owl: {
    hide: '#a87850',
    back: 'feathers',
    head: (c) =>
      both(solid('M-15-19L-20-35-4-27z', darker(c, 0.2))) +
      head(c, flat(puffs([-3, -13, 8], [11, -13, 8]), lighter(c, 0.7))) +
      roundEyes(-13.5, 1.15) +
      piece('M1-10Q4-13 7.5-10L4.6-2.5z', 'gold'),
  },
  bat: {
    hide: '#7c62b0',
    outfit: 'coat',
    back: 'batWings',
    head: (c) =>
      both(
        solid('M-14-16C-23-22-23-34-20-41-11-37-5-31-4-26z', c, flat('M-13-22Q-19-27-18-35-11-31-9-25z', '#f098b8')),
      ) +
      head(c) +
      slitEyes('#ff5878') +
      grin() +
      flat('M2-10.5h4L4-8z', ink),
  },
  cyclops: {
    hide: '#d89868',
    outfit: 'fur',
    head: (c) =>
      solid('M-2-26Q-1-35 4-40 5-32 7-26z', 'bone') +
      pointedEars(c, 0.45) +
      head(c) +
      oneEye('#50a8f0', -15.5, 6) +
      line('M-4-23L4-20.5 12-23', ink, 2) +
      tusks(-4.5),
  },
  minotaur: {
    hide: '#8c5a40',
    outfit: 'fur',
    back: 'tail',
    head: (c) =>
      both(solid('M-12-18C-26-18-30-28-25-39-23-29-19-26-10-26z', 'bone')) +
      head(c, flat('M-6-30H10L6-21 2-24-2-20z', darker(c, 0.5))) +
      slitEyes('#ff5040', -16) +
      solid(box(6, -5, 20, 11, 5.4), lighter(c, 0.5), flat(puffs([2, -6, 1.4], [10, -6, 1.4]), maw)) +
      rod('M3.5-3a3.2 3.2 0 1 0 5 0', 'gold', 1),
  },
  yeti: {
    hide: '#e4eefc',
    outfit: 'fur',
    head: (c) =>
      solid(star(0, -14, 20, 16.5, 13), c) +
      piece('M-7-19Q4-16 15-19C18-6 12-1 4-1S-10-6-7-19z', '#6c9cd8') +
      slitEyes('#ffffff', -13.5) +
      tusks(-5),
  },
  fishman: {
    hide: '#4c9ce0',
    back: 'thickTail',
    head: (c) =>
      solid('M9-25Q4-42-12-37L-9-33-16-30-10-23z', '#ff9070', line('M2-27L-3-37M-4-26L-9-33', '#b04838', 0.7)) +
      both(solid('M-13-18L-25-22-22-15-26-10-21-8-22-3-12-8z', '#ff9070')) +
      head(c, flat(oval(4, -1, 14, 7), lighter(c, 0.65))) +
      roundEyes(-15, 1.1) +
      piece(oval(5, -5, 6, 3.2), '#f8a0a0') +
      line('M0-5H10', maw, 1.2),
  },
  beetle: {
    hide: '#4868b8',
    outfit: 'plate',
    back: 'shell',
    head: (c) =>
      both(piece('M-3-4Q-6 3 2 5L0-3z', 'bone'), 4) +
      head(c) +
      solid('M0-20C1-28 0-33-5-39L-1-42 4-36 10-43 13-39C8-33 8-27 9-20z', darker(c, 0.2)) +
      socketEyes('#ffd040', -12) +
      line('M0-4.5H8', ink, 1),
  },
  golem: {
    hide: '#9490a0',
    outfit: 'plate',
    head: (c) =>
      solid(
        'M-16-20L-10-29 9-30 17-22 18-5 12 1H-11L-17-6z',
        c,
        flat('M-16-20L-10-29 9-30 17-22 4-21z', lighter(c)) +
          line('M-8-28l2 6-4 4M13-3l-3-3', ink, 0.7) +
          flat(puffs([-13, -24, 4], [-8, -28, 3.4]), '#6aa850'),
      ) +
      socketEyes('#ffb040') +
      line('M-2-4h4v-1.5h4V-4h4', ink, 1.2),
  },
  treant: {
    hide: '#9a6a40',
    head: (c) =>
      rod('M-13-14L-22-19-23-25', c, 2.4) +
      solid('M-14-26H15L14-8 17 1 8-1 3 2-4-1-15 1-13-9z', c, line('M-9-22V-6M-5-4v4M13-20v8', darker(c, 0.5), 0.7)) +
      solid(
        puffs([-12, -28, 7], [-3, -33, 8.5], [7, -32, 7.5], [14, -27, 6], [1, -26, 5]),
        '#58a844',
        flat(puffs([-6, -33, 1.5], [9, -29, 1.5]), '#f05050'),
      ) +
      socketEyes('#d8ff60', -14) +
      put(zigzag(maw, 0), 1, -5.5, 0, 0.7),
  },
  pumpkin: {
    hide: '#f48c28',
    back: 'rags',
    head: (c) =>
      rod('M0-26Q0-33 5-35', '#58883c', 3) +
      solid(
        oval(-8, -14, 10.5, 13) + oval(9, -14, 10.5, 13) + oval(1, -14, 10, 14.4),
        c,
        line('M-6-27Q-13-14-6-1M9-27Q16-14 9-1', darker(c), 0.8),
      ) +
      eyePair(piece('M-4-4L3.6 1.5-3 2.4z', 'yellow', 0.6), -15) +
      zigzag('yellow', -7),
  },
  wraith: {
    hide: '#5c5490',
    outfit: 'robe',
    back: 'rags',
    head: (c) =>
      solid('M2-32C13-31 19-22 18-8L14 1-13 2C-19-4-19-14-17-22L-24-33Q-10-35 2-32z', c) +
      piece('M5-24C13-22 16-12 13-3Q4 0-6-3C-9-12-4-22 5-24z', ['#0c0818', '#1c1430']) +
      put(socketEyes('#70f8e0', -14), 0.6, 0, 0, 0.85),
  },
  flame: {
    hide: '#ff7c30',
    outfit: 'fur',
    head: (c) =>
      glow(0, -18, 27, c, 0.5) +
      solid(
        'M1 0C-19 0-21-18-15-30L-10-24Q-10-37 1-44 0-34 7-29L12-35C22-22 21 0 1 0z',
        c,
        put(flame(lighter(c, 0.4), lighter(c, 0.75)), 3, -10, 0, [1.6, 1.2]),
      ) +
      slitEyes('#ffffff') +
      grin(-6, 0.8),
  },
  mushroom: {
    hide: '#e04848',
    blob: true,
    brow: [-4, 0.9],
    head: (c) =>
      solid('M-11-16H12C16-2 16 20 1 20S-15-2-11-16z', '#f4e4c4') +
      solid(
        'M-24-11C-24-36 25-36 25-11Q0-6-24-11z',
        c,
        flat(puffs([-13, -20, 4], [1, -25, 3.4], [14, -18, 4.4], [-2, -14, 2.2]), white),
      ) +
      put(roundEyes(0, 0.85), 0, -1) +
      grin(6, 0.7),
  },
  slime: {
    hide: '#58c8f0',
    blob: true,
    brow: [5, 0.75],
    head: (c) =>
      solid(
        'M2-24C4-16 19-10 19 7Q20 19 13 18 10 23 5 19-2 22-7 19-13 22-15 17-20 16-19 6C-18-10-4-14 2-24z',
        c,
        shine(-8, -6, 5, 2.4, -50) + flat(puffs([-9, 11, 2.4], [12, 13, 1.5]), lighter(c, 0.6), 0.7),
        2.5,
      ) +
      roundEyes(-2) +
      grin(6, 0.85),
  },
  cactus: {
    hide: '#5cac58',
    blob: true,
    brow: [-2, 0.85],
    head: (c) =>
      line('M-19-14l5 1M-19-2h5M-18 10l4-1M20-14l-5 1M20-2h-5M-10-28l2 4M12-28l-2 4', white, 1) +
      solid(box(0, -3, 29, 46, 14), c, line('M-8-22V18M0-26v7M0 7V20M8 7V18', darker(c), 0.8)) +
      piece(star(-4, -26, 5.5, 3, 6), 'pink') +
      roundEyes(-10) +
      piece(oval(4, 0, 2.6, 3.4), maw),
  },
  mimic: {
    hide: '#a86c38',
    blob: true,
    brow: [-2, 0.85],
    head: (c) =>
      piece('M-16-10H17L15 6H-16z', maw) +
      solid(box(0, 11, 35, 16, 2), c, line('M-12 2V20M12 2V20', 'gold', 3)) +
      times(5, (i) => piece(`M${-11 + i * 5.6} 3l2-5 2 5z`, white, 0.4)).join('') +
      piece('M2 1Q16-3 19 4 22 12 17 13 13 12 13 5z', '#f0708c') +
      put(
        times(5, (i) => piece(`M${6 + i * 5.6} 0l2 5 2-5z`, white, 0.4)).join('') +
          solid('M0 0C-1-22 36-22 35 0z', c, line('M5 0V-18M30 0V-18', 'gold', 3)) +
          put(slitEyes('#ffe040', 0), 14, -7.5, 0, 0.85),
        -17,
        -5,
        -12,
      ),
  },
  eye: {
    hide: '#b060c8',
    blob: true,
    brow: [2, 0.85],
    head: (c) =>
      [
        [-17, -22],
        [-2, -29],
        [15, -24],
      ]
        .map(
          ([x, y]) =>
            rod(`M${x / 2}-10Q${x * 1.2}-14 ${x} ${y}`, c, 2.4) +
            piece(oval(x, y, 3.2), white) +
            flat(oval(x + 0.8, y, 1.4), ink),
        )
        .join('') +
      solid(oval(0, 0, 19), c, shine(-8, -12, 5), 2.5) +
      oneEye('#f04858', -4, 8.5) +
      grin(9.5, 1.1),
  },
  crystal: {
    hide: '#b088f8',
    outfit: 'plate',
    head: (c) =>
      both(solid('M-12-12L-23-30-8-24z', darker(c, 0.15))) +
      solid(
        'M1-38L16-22 15-6 3 2-13-5-15-22z',
        c,
        flat('M1-38L-15-22 2-20z', '#ffffff', 0.45) + flat('M-15-22L2-20 3 2-13-5z', '#ffffff', 0.15),
      ) +
      slitEyes('#ffffff') +
      gem(3, -24, 2, 'white'),
  },
};
