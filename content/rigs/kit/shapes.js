// The pen that every figure is drawn with. Outlines are SVG path data in points, y down; the rest return markup.
import { ink, midtone, mix, shades } from '../../baker/art/palette.js';
import { glowPaint, paint } from '../../baker/art/svg.js';
import { digest } from '../../baker/core/cache.js';

export { ink };

const outlineWidth = 0.95;
const short = (number) => Number(number.toFixed(2));

export const times = (count, make) => Array.from({ length: count }, (_, i) => make(i));
export const polar = (radius, degrees) =>
  [Math.sin, (a) => -Math.cos(a)].map((f) => radius * f((degrees * Math.PI) / 180));
export const numbered = (name, n, digits = 2) => `${name}${String(n).padStart(digits, '0')}`;

// Colours

export const lighter = (color, share = 0.35) => mix(midtone(color), '#fffbe8', share);
export const darker = (color, share = 0.35) => mix(midtone(color), '#241238', share);

/** A single colour is lit from above; a palette name or a pair stands as it is. */
function lit(color) {
  return typeof color === 'string' && color.startsWith('#')
    ? [lighter(color, 0.28), darker(color, 0.08)]
    : shades(color);
}

// Outlines

export function oval(x, y, rx, ry = rx) {
  return `M${short(x - rx)} ${short(y)}a${rx} ${ry} 0 1 1 ${2 * rx} 0a${rx} ${ry} 0 1 1 ${-2 * rx} 0z`;
}

/** A rounded box about its centre. */
export function box(x, y, width, height, radius = 1) {
  const corner = (dx, dy) => `a${radius} ${radius} 0 0 1 ${dx * radius} ${dy * radius}`;
  const [across, down] = [width - 2 * radius, height - 2 * radius];
  const sides =
    `h${across}${corner(1, 1)}v${down}${corner(-1, 1)}h${-across}${corner(-1, -1)}v${-down}${corner(1, -1)}`;
  return `M${x - across / 2} ${y - height / 2}${sides}z`;
}

export function star(x, y, outer, inner = outer * 0.48, points = 5) {
  const corners = times(2 * points, (i) => polar(i % 2 ? inner : outer, (180 * i) / points));
  return `M${corners.map(([dx, dy]) => `${short(x + dx)} ${short(y + dy)}`).join('L')}z`;
}

export const diamond = (x, y, rx, ry = rx * 1.3) => `M${x} ${y - ry}l${rx} ${ry}l${-rx} ${ry}l${-rx} ${-ry}z`;

/** One outline of several discs, each [x, y, radius]. */
export const puffs = (...discs) => discs.map((disc) => oval(...disc)).join('');

// Markup

export const flat = (outline, color, opacity = 1) =>
  `<path d="${outline}" fill="${paint(color)}" opacity="${opacity}"/>`;

export function line(outline, color = ink, width = 0.9, opacity = 1) {
  const pen = `stroke="${midtone(color)}" stroke-width="${width}" stroke-linecap="round" stroke-linejoin="round"`;
  return `<path d="${outline}" fill="none" ${pen} opacity="${opacity}"/>`;
}

export function within(outline, markup) {
  const id = `clip${digest(outline).slice(0, 8)}`;
  return `<clipPath id="${id}"><path d="${outline}"/></clipPath><g clip-path="url(#${id})">${markup}</g>`;
}

/** A small outlined shape. */
export const piece = (outline, color, width = 0.7) => line(outline, ink, 2 * width) + flat(outline, lit(color));

/** An outlined shape with a shaded underside; `markings` are drawn on it and cut to it. */
export function solid(outline, color, markings = '', depth = 1.5) {
  const face = `<path d="${outline}" fill="${paint(lit(color))}" transform="translate(${depth * 0.7} ${-depth})"/>`;
  return line(outline, ink, 2 * outlineWidth) + flat(outline, darker(color, 0.3)) + within(outline, face + markings);
}

/** An outlined stroke: a shaft, a tail, a stalk. */
export const rod = (outline, color, width = 2) => line(outline, ink, width + 1.7) + line(outline, color, width);

export const shine = (x, y, rx, ry = rx / 2, turn = -25) => put(flat(oval(0, 0, rx, ry), '#ffffff', 0.45), x, y, turn);

export function glow(x, y, radius, color, opacity = 1) {
  return `<circle cx="${x}" cy="${y}" r="${radius}" fill="${glowPaint(color)}" opacity="${opacity}"/>`;
}

export const gem = (x, y, radius, color) =>
  piece(diamond(x, y, radius), color, 0.5) +
  flat(diamond(x - radius * 0.2, y - radius * 0.35, radius * 0.3), '#ffffff', 0.8);

/** Markup moved, turned and sized; `size` is a number or [across, down]. */
export const put = (markup, x, y, turn = 0, size = 1) =>
  `<g transform="translate(${short(x)} ${short(y)}) rotate(${short(turn)}) scale(${size})">${markup}</g>`;

/** Markup and its mirror image about the upright line through `x`. */
export const both = (markup, x = 0) => markup + put(markup, 2 * x, 0, 0, [-1, 1]);

/** Markup that fades away from `solidAt` to `clearAt`, both [x, y]. */
export function fading(markup, [x1, y1], [x2, y2]) {
  const id = `fade${digest(String([x1, y1, x2, y2])).slice(0, 8)}`;
  const stops = '<stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>';
  const ramp = `<linearGradient id="${id}" gradientUnits="userSpaceOnUse" x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}">`;
  const mask = `<mask id="${id}m"><path d="M-999-999H999V999H-999z" fill="url(#${id})"/></mask>`;
  return `${ramp}${stops}</linearGradient>${mask}<g mask="url(#${id}m)">${markup}</g>`;
}
