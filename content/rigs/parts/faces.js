// Faces and hair. A head is about 32 x 28 with its centre at (0, -14), and looks a little to the right.
import {
  both,
  box,
  darker,
  flat,
  ink,
  lighter,
  line,
  oval,
  piece,
  puffs,
  put,
  shine,
  solid,
  star,
} from '../kit/shapes.js';

export const skull = 'M-15.5-15C-15.5-24-9-28.5 0-28.5S16-24 16-14C16-5 11 0 2 0S-15.5-5-15.5-15z';
export const skins = { fair: '#ffd9b8', tan: '#e8b184', brown: '#b9794e', dark: '#8a5638', pale: '#e6e0f4' };

/** One eye's markup as a pair, the left as drawn and the right mirrored. */
export const eyePair = (eye, y = -11.5, apart = 6, x = 4) => put(both(put(eye, -apart, 0)), x, y);

export function brightEye(iris, size = 1) {
  const ball = flat(oval(0, 0, 2.5, 3.4), ink) + flat(oval(0, 1.2, 1.7, 1.8), iris);
  return put(ball + flat(oval(0.6, -1.4, 1.05), '#ffffff'), 0, 0, 0, size);
}

/** The pictures of an `eyes` part. */
export function eyePictures(iris, { lashes = false, y, apart = 6, x = 4 } = {}) {
  const lash = lashes ? line('M1.8-3Q-1-4.4-3.6-1.8', ink, 1.1) : '';
  const open = [-apart, apart].map((dx) => put(brightEye(iris), x + dx, y ?? -11.5)).join('');
  const pair = (eye) => eyePair(eye, y, apart, x);
  return {
    open: open + (lashes ? pair(lash) : ''),
    shut: pair(line('M-2.6 0.6Q0 2.6 2.6 0.6', ink, 1.2)),
    glad: pair(line('M-2.6 1Q0-3 2.6 1', ink, 1.3)),
    fierce: open + pair(line('M-3-4.8L3-2.4', ink, 1.7)),
    hurt: pair(line('M-2.2-2.4L2 0-2.2 2.4', ink, 1.3)),
  };
}

export const blush = (x = 4, y = -6.4) => eyePair(flat(oval(0, 0, 2.4, 1.3), '#ff6a7a', 0.4), y, 8.6, x);

export const mouths = {
  smile: line('M2.4-5.2Q4.4-3.4 6.6-5.2', '#7a2c2c', 0.9),
  fangs: flat('M1.8-5.2l.9 2.4.9-2zM5.4-4.8l.9 2 .9-2.4z', '#ffffff') + line('M1.4-5.4Q4.4-4 7.6-5.4', '#7a2c2c', 0.9),
  veil: (color) => solid('M-14.5-8.5Q2-5.5 15.6-8.5C14-2 9 1 2 1S-12-2-14.5-8.5z', color),
  beard: (color) =>
    solid('M-11-9Q-6-5 4-7 11-5 15.5-9C16-1 11 6 4 9-3 6-11 0-11-9z', color) + line('M2-3.6Q4.4-2 7-3.6', ink, 0.9),
  moustache: (color) => both(piece('M4.5-6.6C2-8 0-4-3.5-6-2-2 3-3 4.5-5z', color, 0.5), 4.5),
};

export const face = (skin, outline = skull) =>
  solid(outline, skin, blush(), 1.1) + piece(oval(-14.5, -11, 2.6, 3.2), skin);

const gloss = (color) => line('M-9-25Q-3-29 5-27.5', lighter(color, 0.55), 1.5, 0.8);
const fringe = (outline, color) => solid(outline, color, gloss(color), 1.2);
const parted = 'M-17-8C-21-24-11-31.5 1-31.5S20-24 17.5-10Q15-18 8-22C4-18-4-16-10-17Q-10-10-13-5z';
const bangs = 'M-17-7C-21-24-11-31.5 1-31.5S20.5-24 17.5-9L14.5-17 11-16 8-20 5-16-1-17-3-20-7-16-11-17Q-11-9-13-4z';

/** Each gives what lies over the face (`front`) and what hangs behind the body (`back`). */
export const hairstyles = {
  none: () => ({}),
  short: (c) => ({
    front: fringe('M-16.5-12C-19-26-9-31 1-31S19-26 16.5-15L12-20 9-17 5-21 0-18-4-21-9-17-12-13z', c),
  }),
  spiky: (c) => ({
    front: fringe(
      'M-16-11L-22-17-17-20-22-28-13-28-13-36-5-31 1-39 5-31 14-35 13-28 21-25 17-21 18-14' +
        ' 11-20 8-16 4-21-1-17-4-21-9-17-12-12z',
      c,
    ),
  }),
  long: (c) => ({
    front: fringe(parted, c),
    back: solid('M-16-20C-23-8-20 4-24 15Q-16 18-10 13-2 17 6 12 14 16 19 11C16 2 21-10 16-20z', darker(c, 0.15)),
  }),
  bob: (c) => ({
    front: fringe(bangs, c),
    back: solid('M-17-20C-23-8-21 2-13 3H13C21 2 22-8 17-20z', darker(c, 0.15)),
  }),
  ponytail: (c) => ({
    front: fringe(bangs, c),
    back: solid('M-10-28C-22-40-33-28-29-14-27-6-30 0-33 3-20 3-17-10-16-20z', c) + piece(oval(-15, -27, 2.6), 'red'),
  }),
  pigtails: (c) => ({
    front: fringe(bangs, c),
    back: both(
      solid('M-13-26C-25-32-29-16-25-4-24 2-25 6-27 9-16 7-16-8-15-18z', c) + piece(oval(-17, -24, 2.4), 'gold'),
    ),
  }),
  curls: (c) => ({
    front: fringe(parted, c),
    back: both(solid(puffs([-17, -17, 6.5], [-19, -8, 6.5], [-17, 1, 6.5], [-13, 8, 5]), darker(c, 0.1))),
  }),
  buns: (c) => ({ front: fringe(bangs, c), back: both(solid(oval(-14, -29, 7), c, shine(-16, -32, 2.5))) }),
  braid: (c) => ({
    front: fringe(parted, c) + [16, 11, 5.5, 0].map((y) => piece(oval(-13 + y / 6, y - 2, 4.2 - y / 10), c)).join(''),
    back: solid(box(0, -12, 36, 20, 9), darker(c, 0.15)),
  }),
};

export const dizzyStar = piece(star(0, 0, 3.6), 'yellow', 0.6);
