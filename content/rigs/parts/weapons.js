// What is held. The grip is at the origin and the business end points up; each takes a main colour and a trim.
import {
  both,
  box,
  darker,
  diamond,
  flat,
  gem,
  glow,
  line,
  oval,
  piece,
  puffs,
  put,
  rod,
  shine,
  solid,
  star,
} from '../kit/shapes.js';

const wood = '#8f5c34';
const shaft = (top, bottom = 9) => rod(`M0 ${bottom}V${top}`, wood, 1.9);
const hilt = (trim, width) =>
  rod('M0 4V-3', '#5a3828', 2) + piece(oval(0, 5, 1.8), trim) + piece(box(0, -4, width, 2.8, 1.3), trim);
const blade = (outline, color, markings = '') =>
  solid(outline, color, flat('M0 0V-60H-20V0z', '#ffffff', 0.3) + markings, 0.5);
const axeHead = 'M1-29Q7-29 11-35C17-29 17-19 11-14Q7-21 1-21z';

export const weapons = {
  sword: (c, t) => blade('M-2.7-4V-29L0-35 2.7-29V-4z', c) + hilt(t, 11),
  greatsword: (c, t) =>
    blade('M-3.5-4L-5-33 0-42 5-33 3.5-4z', c, line('M0-8V-28', t, 1.2)) + hilt(t, 15) + gem(0, -4.5, 2, 'red'),
  dagger: (c, t) => blade('M-2.4-4Q-4-15 1-24 4-14 2.4-4z', c) + hilt(t, 8),
  rapier: (c, t) => blade('M-1.1-4L0-39 1.1-4z', c) + hilt(t, 6) + piece('M-5-3Q0-11 5-3z', t),
  katana: (c, t) => blade('M-1.5-4Q-1-24-6-39 3-30 2-4z', c) + hilt(t, 7),
  scimitar: (c, t) => blade('M-2-4Q0-18-4-25L-6-35C8-29 7-14 2-4z', c) + hilt(t, 10),
  axe: (c, t) =>
    shaft(-32) + solid(axeHead, c, line('M11-34C16-28 16-20 11-15', '#ffffff', 2, 0.6)) + piece(box(0, -25, 5, 9), t),
  battleaxe: (c, t) => shaft(-35) + both(solid(axeHead, c, shine(9, -27, 3))) + piece(diamond(0, -25, 3, 6), t),
  hammer: (c, t) =>
    shaft(-24) + solid(box(0, -28, 21, 13, 2.5), c, line('M-6-36V-20M6-36V-20', t, 2.2)) + gem(0, -28, 2, t),
  mace: (c, t) => shaft(-22, 6) + piece(star(0, -26, 10, 5.5, 8), t) + solid(oval(0, -26, 6.2), c, shine(-2, -28, 2.4)),
  club: (c) =>
    piece('M-5-24l-4-2 4-2zM5-19l5-1-4-3zM4-29l3-4-5 1z', c) +
    solid('M-1.6 6L-5.5-24C-6-33 6-33 5.5-24L1.6 6z', wood, line('M-1-12l-1-9M2-22v-5', darker(wood))),
  bone: () => solid(`${box(0, -10, 4, 32, 2)}${puffs([-2.8, -27, 3.6], [2.8, -27, 3.6])}`, 'bone'),
  spear: (c, t) =>
    shaft(-30, 14) +
    piece('M0-29Q-7-28-9-21-3-22 0-26z', t) +
    blade('M0-28L-4-34 0-47 4-34z', c) +
    piece(box(0, -28, 5, 2.4), t),
  trident: (c, t) =>
    shaft(-28, 14) +
    rod('M-6-40V-33Q0-24 6-33V-40M0-28V-43', c, 1.8) +
    piece('M-8.5-39l2.5-6 2.5 6zM-2.5-42l2.5-6 2.5 6zM3.5-39l2.5-6 2.5 6z', c) +
    gem(0, -28, 1.8, t),
  scythe: (c, t) =>
    shaft(-38, 13) + solid('M-2-40C10-45 23-37 26-24 19-32 9-35-2-33z', c, '', 1) + gem(0, -36.5, 2.4, t),
  staff: (c, t) =>
    shaft(-26, 14) +
    glow(0, -34, 11, t, 0.7) +
    rod('M0-26C-9-28-9-39-3-41M0-26C7-27 8-32 7-36', c, 1.7) +
    piece(oval(0, -34, 4), t) +
    shine(-1, -35.5, 1.8),
  wand: (c, t) => rod('M0 6V-24', c, 1.6) + glow(0, -29, 12, t, 0.7) + piece(star(0, -29, 7.5), t),
};

const boss = (trim) => piece(oval(0, 0, 2.6), trim);

export const shields = {
  none: () => '',
  round: (c, t) => solid(oval(0, 0, 8.2, 8.8), c, line(oval(0, 0, 7.6, 8.2), t, 2) + shine(-3, -4, 2.6)) + boss(t),
  kite: (c, t) => {
    const outline = 'M0-10L8-7.5C8 2 5 8 0 11.5-5 8-8 2-8-7.5z';
    return solid(outline, c, line(outline, t, 2.6) + flat('M0-10H-9V12H0z', '#ffffff', 0.15)) + gem(0, -0.5, 3, t);
  },
  book: (c, t) =>
    put(piece(box(0.8, 0.8, 11, 14), 'bone') + solid(box(0, 0, 11, 14), c, flat(star(0, 0, 3.6), t)), 0, 0, -12),
};
