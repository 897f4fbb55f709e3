// The game's colours. Each is a gradient, from its light top to its dark bottom.
import { choose } from '../core/source.js';

/** The dark outline around every figure, icon and board. */
export const ink = '#120e1a';

export const palette = {
  steel: ['#f4f8ff', '#7f93b5'],
  gold: ['#ffe99a', '#d0861c'],
  red: ['#ff9d8c', '#b3213a'],
  blue: ['#b5f1ff', '#2f7fd6'],
  green: ['#c9f59a', '#3c9a48'],
  purple: ['#e6bcff', '#7a3fd0'],
  brown: ['#e0b07c', '#7c4a26'],
  orange: ['#ffd08a', '#e2601a'],
  yellow: ['#fffbb8', '#f0c020'],
  pink: ['#ffd0ea', '#dc4a98'],
  teal: ['#b4ffe9', '#1c9c94'],
  bone: ['#fffaea', '#bfae88'],
  grey: ['#a9a5b8', '#5a566c'],
  shadow: ['#8f7cc0', '#3a2a66'],
  white: ['#ffffff', '#ffffff'],
  black: ['#000000', '#000000'],
  // Surfaces, dark enough to carry white text.
  violet: ['#37324a', '#211e30'],
  well: ['#14121d', '#1d1a2a'],
  dusk: ['#2c2840', '#242034'],
  amber: ['#c98f34', '#7d4d17'],
  navy: ['#3f82c8', '#23497e'],
  moss: ['#55a04c', '#27602f'],
  wine: ['#c2434c', '#701c2e'],
  plum: ['#8a56c8', '#4a2a80'],
  slate: ['#5d586e', '#3a3648'],
  // Edges.
  trim: ['#a98445', '#8a6a36'],
  line: ['#4d4766', '#433e5a'],
};

/** The [top, bottom] of a colour given as a palette name, as "#rrggbb", or as a pair of "#rrggbb". */
export function shades(color) {
  const pair = Array.isArray(color) ? color : String(color).startsWith('#') ? [color, color] : undefined;
  if (!pair) return choose(palette, color, 'colour');
  if (pair.length !== 2 || !pair.every((hex) => /^#[0-9a-f]{6}$/i.test(hex))) throw new Error(`bad colour ${color}`);
  return pair;
}

export function channels(hex) {
  return [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
}

/** The colour `share` of the way from one "#rrggbb" to another. */
export function mix(from, to, share) {
  const target = channels(to);
  const mixed = channels(from).map((value, at) => Math.round(value + (target[at] - value) * share));
  return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}

/** One flat "#rrggbb" that stands for a colour. */
export function midtone(color) {
  return mix(...shades(color), 0.5);
}
