// Pieces of pixel art for the early units' armatures, and the moves that their animations are made of.
import { field, grid, hsl } from '../../art/prototype/pixels.js';

/** A plain block of one colour with a darker rim: a limb, a torso, a skirt. */
export function block(width, height, colour, rim = '#1a1420') {
  return { size: `${width}x${height}`, svg: field(width / 3, height / 3, (x, y) => {
    const [w, h] = [width / 3, height / 3];
    return x === 0 || y === 0 || x === w - 1 || y === h - 1 ? rim : colour;
  }) };
}

/** A picture from rows of letters: each letter is one cell of `cell` points. */
export function art(rows, palette, cell = 3) {
  return { size: `${rows[0].length * cell}x${rows.length * cell}`, svg: grid(rows, palette) };
}

export function glow(width, height, colour) {
  return { size: `${width}x${height}`, svg: `<ellipse cx="${width / 2}" cy="${height / 2}" rx="${width / 2}" ry="${height / 2}" fill="${colour}" opacity="0.55"/>` };
}

export const skin = '#f0c8a0';
export const outline = '#1a1420';

export function head(hair, { helmet = null, eyes = 'k' } = {}) {
  const palette = { k: outline, s: skin, h: hair, m: helmet ?? hair, e: '#201010', w: '#ffffff' };
  const rows = helmet
    ? ['.kkkkkk.', 'kmmmmmmk', 'kmmmmmmk', 'kmseesmk', 'kmssssmk', 'kmmssmmk', '.kmmmmk.', '..kkkk..']
    : ['.kkkkkk.', 'khhhhhhk', 'khhhhhhk', 'khseeshk', 'kssssssk', 'kssssssk', '.kssssk.', '..kkkk..'];
  return art(rows.map((row) => row.replaceAll('e', eyes === 'k' ? 'e' : eyes)), palette);
}

/** Eyes on their own, so that a face can change its look: open, or closed in a smile. */
export const eyesOpen = art(['w.w', 'e.e'], { w: '#ffffff', e: '#201010' }, 3);
export const eyesHappy = art(['e.e', '...'], { e: '#201010' }, 3);

export function hues(n) {
  return { main: hsl((n * 67) % 360, 0.55, 0.5), dark: hsl((n * 67) % 360, 0.55, 0.3), light: hsl((n * 67) % 360, 0.6, 0.72) };
}

// Keys: [frame, pose]; a pose is { x, y, turn, sx, sy, show }.
export const still = (frames = 60, loop = true) => ({ frames, loop, keys: {} });

/** A bone that swings between two turns and back, over the animation. */
export const swing = (frames, from, to) => [[0, { turn: from }], [frames / 2, { turn: to }], [frames, { turn: from }]];
/** A bone that rises and falls by `height`. */
export const bob = (frames, height) => [[0, {}], [frames / 2, { y: height }], [frames, {}]];
