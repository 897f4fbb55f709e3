// What is worn on a head. Each takes a main colour and a trim.
import { both, box, darker, diamond, flat, gem, glow, ink, line, oval, piece, puffs, put } from '../kit/shapes.js';
import { rod, shine, solid, star, times } from '../kit/shapes.js';

const dome = 'M-17.5-17C-18-28-10-33 0-33S18-28 17.5-18z';
const openHelm = 'M-17.5-15C-18-28-10-33 0-33S18-28 17.5-16L15-18Q4-20-7-17L-8-3Q-17-3-17.5-15z';
const band = (color, y = -19) => piece(`M-17.5 ${y}Q0 ${y - 4} 17.5 ${y - 1}v3.4Q0 ${y - 0.6}-17.5 ${y + 3.4}z`, color);
const helm = (color, trim) => solid(openHelm, color, shine(-6, -27, 5)) + band(trim, -20);
const horns = (color) => both(solid('M-13-22C-23-22-27-31-23-42-21-34-17-31-10-29z', color));
const plume = (color) =>
  solid('M2-32C3-44-10-48-19-42-24-38-25-32-24-27-20-34-10-38-3-31z', color, line('M0-34Q-8-44-20-36', darker(color)));
const wing = (color) => solid('M0 0C-4-8-10-13-17-16-17-12-15-10-13-9L-16-7Q-14-3-10-3L-12 0Q-6 4 0 0z', color);
const feather = (color) =>
  piece('M0 0C-3-9-11-15-19-14-16-6-9-1 0 0z', color) + line('M0 0L-14-11', darker(color), 0.6);
const flower = (x, y, color, size = 1) =>
  put(
    piece(puffs([0, -2.4, 2], [2.3, -0.7, 2], [1.4, 2, 2], [-1.4, 2, 2], [-2.3, -0.7, 2]), color, 0.5) +
      flat(oval(0, 0, 1.3), 'gold'),
    x,
    y,
    0,
    size,
  );

export const hats = {
  none: () => '',
  headband: (c) => piece('M-16-19L-27-24-25-18-28-12-16-17z', c) + band(c, -21),
  cap: (c, t) => put(feather(t), -5, -28, 15) + solid('M-19-18C-16-32-4-37 4-34Q14-29 22-20 2-25-19-18z', c),
  kettle: (c, t) => solid(dome, c, shine(-6, -28, 5)) + solid('M-23-16Q0-27 24-17 24-15 21-15 0-21-20-14z', t),
  plumed: (c, t) => plume(t) + helm(c, 'gold') + piece(box(0, -32.5, 6, 3), 'gold'),
  horned: (c, t) => horns('bone') + solid(dome, c, shine(-6, -28, 5)) + band(t) + gem(4, -20, 2, t),
  winged: (c, t) =>
    put(wing('#f4f6ff'), 13, -24, -25, [-0.8, 0.8]) +
    helm(c, t) +
    put(wing('#f4f6ff'), -11, -21, 20) +
    gem(5, -22, 2.3, 'blue'),
  dragon: (c, t) =>
    solid('M-8-30L-15-43-3-34-3-46 5-34 9-43 12-28z', t) +
    helm(c, t) +
    put(wing(t), -12, -17) +
    piece('M0-22L5-13 10-22 5-27z', t),
  visor: (c, t) =>
    horns(darker(c, 0.1)) +
    solid(
      'M-17.5-15C-18-28-10-33 0-33S18-28 18-15L16-2 6 2-12-1Q-17-5-17.5-15z',
      c,
      shine(-6, -27, 5) + line('M6-33V2', darker(c)),
    ) +
    flat('M-6-17L6-14 17.5-17 17-10 8-9V-2H4V-9L-5-10z', ink) +
    both(glow(0, -12.5, 4, t) + flat('M-3-14.5L3-12.5 2.5-11-2.5-11.5z', t), 6),
  kabuto: (c, t) =>
    solid('M-15-22L-24-5-10-6-7-18H14L17-9 23-10 16-24z', darker(c, 0.15), line('M-21-11H-8M-18-17H-7', t)) +
    solid(dome, c, shine(-7, -27, 4)) +
    band(t) +
    both(piece('M4-21C-6-24-10-34-7-44-5-34-1-29 4-27z', 'gold'), 4) +
    piece(oval(4, -23, 2.6), 'red'),
  hood: (c, t) =>
    solid(
      'M0-34C12-34 20-26 19-10L16-3C17-14 12-22 5-23-5-22-11-14-9-3L2 2-14 3C-21-3-21-14-20-22L-26-31Q-12-36 0-34z',
      c,
    ) + line('M16.5-6C17-15 12-22.5 5-23.5-5-22.5-11.5-14-9.5-4', t, 1.2),
  wizard: (c, t) =>
    solid(
      'M-13-24C-10-34-9-42-4-46-10-49-16-46-21-41-18-54-3-57 4-48Q10-38 14-24z',
      c,
      flat('M-16-30Q0-33 16-30v6H-16z', t) + flat(star(1, -39, 3.2), 'yellow'),
    ) + solid('M-26-17Q-14-27 1-27T27-19Q14-17 1-20-12-19-26-17z', c),
  tricorn: (c, t) =>
    solid('M-24-19Q-20-30-12-29C-8-40 10-40 14-29Q22-30 26-20 2-23-24-19z', c, line('M-24-20Q2-24 26-21', t, 2.6)) +
    flat(oval(2, -30, 3.2, 2.8) + box(2, -27, 3.4, 2.4), '#f4f0e0') +
    flat(puffs([0.8, -30, 0.8], [3.2, -30, 0.8]), ink),
  cavalier: (c, t) =>
    put(feather(t), 2, -27, 5, 1.5) +
    solid('M-12-23C-13-38 12-38 13-24z', c, flat('M-14-28H14v5H-14z', 'gold')) +
    solid('M-26-15Q-16-27 2-26 16-26 25-31 24-19 4-19-12-20-26-15z', c),
  turban: (c, t) =>
    solid(
      'M-18-14C-24-28-12-38 1-38S24-29 18-16Q10-22 4-21-8-21-18-14z',
      c,
      line('M-19-20Q-4-26 10-37M-16-30Q-6-28 4-22M4-22Q14-26 19-26', darker(c)),
    ) +
    put(feather(t), 4, -26, 55, 0.8) +
    gem(4, -25, 3, t),
  straw: (c, t) =>
    solid(
      'M-27-17L0-38 28-18Q0-23-27-17z',
      c,
      line('M0-38L-13-19M0-38V-20M0-38L14-19', darker(c), 0.6) + line('M-9-30H9', t, 2),
    ),
  antlers: (c, t) =>
    both(rod('M-9-27Q-17-32-17-45M-14-32L-24-35M-16.5-38L-10-43', c, 2)) +
    times(6, (i) =>
      put(piece('M0 0Q3-4 8 0 3 4 0 0z', t, 0.5), -17 + i * 5.4, -21 - Math.sin(i * 0.63) * 3, i % 2 ? 20 : -25),
    ).join(''),
  crown: (c, t) =>
    solid('M-12-25L-15-39-7-33 0-43 7-33 15-39 12-25Q0-28-12-25z', c, shine(-7, -30, 2.5)) +
    gem(0, -31.5, 2.4, t) +
    piece(puffs([-15, -39, 1.5], [0, -43, 1.6], [15, -39, 1.5]), t, 0.5),
  tiara: (c, t) => piece('M-10-27L-9-33-4-30 1-38 6-30 11-33 12-27Q1-31-10-27z', c) + gem(1, -31.5, 1.9, t),
  shards: (c, t) =>
    [
      [-12, -25, -32, 0.7],
      [12, -25, 32, 0.7],
      [-6, -28, -15, 1],
      [6, -28, 15, 1],
      [0, -28, 0, 1.3],
    ]
      .map(([x, y, turn, size]) => put(piece('M0 1L-2.8-6 0-15 2.8-6z', c), x, y, turn, size))
      .join('') + gem(0, -28, 2.4, t),
  horns: (c) => both(solid('M-13-24C-21-27-22-36-17-43-16-35-12-32-6-29z', c)),
  ears: (c, t) => both(solid('M-16-23L-18-40-4-30z', c, flat('M-14.5-26L-15.5-35-8-30z', t))),
  halo: (c) => glow(0, -38, 14, c, 0.5) + line(oval(0, -38, 11, 3), ink, 3.4) + line(oval(0, -38, 11, 3), c, 2),
  nemes: (c, t) =>
    solid(
      'M0-34C12-34 19-28 23-4L16 3 16-18Q4-22-9-18L-9 5-23-2C-21-26-13-34 0-34z',
      c,
      line('M-24-4H24M-24-10H24M-24-16H24M-20-24Q0-28 20-24M-14-30Q0-34 14-30', t, 2.4),
    ) +
    rod('M4-21Q1-26 5-29', 'gold', 2) +
    gem(5, -30, 1.8, 'red'),
  jester: (c, t) =>
    solid('M-17-18C-18-28-22-30-27-24-28-40-8-42 2-22z', c) +
    solid('M17-19C18-28 22-30 27-25 28-41 6-42-1-22z', t) +
    band('gold', -21) +
    piece(puffs([-27, -22, 2.4], [27, -23, 2.4]), 'gold'),
  flowers: (c, t) =>
    flower(-13, -25, c, 1.25) + flower(-5, -30, t, 0.9) + flower(4, -31, c, 0.8) + flower(12, -27, t, 0.9),
  bow: (c, t) => put(both(piece('M0 0L-9-6Q-12 0-9 6z', c)) + piece(oval(0, 0, 2.2), t), -9, -30, -22),
  moon: (c, t) => band(c, -24) + piece('M-2-39A7 7 0 1 0 8-33 5.5 5.5 0 0 1-2-39z', c) + flat(diamond(2, -25, 1.5), t),
};
