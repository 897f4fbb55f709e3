// Layered landscapes: sky, sun, two ridges, a row of scenery and the ground, each nearer layer darker.
import { seededRandom } from '../core/random.js';
import { choose } from '../core/source.js';
import { ink, mix, shades } from './palette.js';
import { glowPaint, paint, polygon } from './svg.js';

const theme = (sky, sun, hills, scenery, ground, stars = false) => ({ sky, sun, hills, scenery, ground, stars });
const themes = {
  dusk: theme(['#3a3060', '#d9805c'], '#f6dcaa', '#4c3d68', 'pines', ['#4a5a38', '#1e281c']),
  meadow: theme(['#3f7cc4', '#c4e6ee'], '#fff8d8', '#5683a8', 'trees', ['#6a9c48', '#27451f']),
  forest: theme(['#1e4a52', '#9cc88c'], '#f2f6c8', '#2f6258', 'pines', ['#3c6434', '#14241a']),
  desert: theme(['#b8604a', '#f8d490'], '#fff4d0', '#b0704a', 'spires', ['#d0a060', '#6a4426']),
  snow: theme(['#40588e', '#d4e4f4'], '#ffffff', '#7c94c0', 'pines', ['#d8e4f4', '#66799f']),
  swamp: theme(['#242c3a', '#72885a'], '#d8e8a8', '#36463e', 'trees', ['#3a4428', '#141a12']),
  volcano: theme(['#24101c', '#d8502a'], '#ffc070', '#4a2028', 'spires', ['#46282a', '#160c10']),
  night: theme(['#0e0c26', '#46407c'], '#e8ecff', '#28244e', 'pines', ['#26304a', '#0e101c'], true),
  castle: theme(['#2a2050', '#c0667a'], '#ffe0b8', '#443260', 'towers', ['#524a60', '#1c1826'], true),
  abyss: theme(['#0c0618', '#6a2c8c'], '#f08ad0', '#2c1648', 'spires', ['#2c1c42', '#0c0814'], true),
  heaven: theme(['#6a8cd8', '#fff0c8'], '#ffffff', '#b0a8d8', 'towers', ['#e8dcc0', '#8c80a0']),
};

/** Each draws one silhouette standing on (x, y). */
const sceneries = {
  none: () => '',
  pines: (x, y, tall) =>
    [0, 1, 2].map((tier) => {
      const [base, half] = [y - tall * tier * 0.26, tall * (0.24 - tier * 0.05)];
      return polygon([[x - half, base], [x, base - tall * 0.48], [x + half, base]], '');
    }).join(''),
  trees: (x, y, tall) =>
    `<rect x="${x - tall * 0.04}" y="${y - tall * 0.5}" width="${tall * 0.08}" height="${tall * 0.5}"/>` +
    [[0, 0.66, 0.24], [-0.18, 0.46, 0.19], [0.18, 0.48, 0.2]]
      .map(([dx, dy, radius]) => `<circle cx="${x + dx * tall}" cy="${y - dy * tall}" r="${radius * tall}"/>`)
      .join(''),
  spires: silhouette([[-0.24, 0], [-0.12, 0.45], [-0.06, 0.4], [0, 0.9], [0.1, 0.5], [0.15, 0.55], [0.26, 0]]),
  towers: silhouette([
    [-0.4, 0], [-0.4, 0.25], [-0.11, 0.25], [-0.11, 0.68], [-0.16, 0.72],
    [0, 1.1], [0.16, 0.72], [0.11, 0.68], [0.11, 0.25], [0.4, 0.25], [0.4, 0],
  ]),
};

function silhouette(outline) {
  return (x, y, tall) => polygon(outline.map(([dx, dy]) => [x + dx * tall, y - dy * tall]), '');
}

const repeat = (count, draw) => Array.from({ length: Math.ceil(count) }, (_, at) => draw(at)).join('');

function drawSky({ w, skyline, unit, random }, { sky, sun, stars }) {
  const star = () => `<circle cx="${random() * w}" cy="${random() * skyline * 0.7}" r="${0.3 + random() * 0.5}"/>`;
  const cloud = () => {
    const [x, y, length] = [random() * w, (0.1 + random() * 0.5) * skyline, unit * (0.25 + random() * 0.3)];
    const shape = `width="${length}" height="${unit / 24}" rx="${unit / 48}"`;
    const bar = (dx, dy) => `<rect x="${x + dx}" y="${y + dy}" ${shape}/>`;
    return bar(-length / 2, 0) + bar(-length / 4, unit / 32);
  };
  const [sunX, sunY] = [w * (0.6 + random() * 0.2), skyline - unit * 0.62];
  const disc = (radius, fill) => `<circle cx="${sunX}" cy="${sunY}" r="${unit * radius}" fill="${fill}"/>`;
  return (
    `<rect width="${w}" height="${skyline + 1}" fill="${paint(sky)}"/>` +
    (stars ? `<g fill="#fff" opacity=".7">${repeat(w / 5, star)}</g>` : '') +
    (sun === 'none' ? '' : `<g opacity=".5">${disc(0.36, glowPaint(sun))}</g>${disc(0.11, paint(sun))}`) +
    `<g fill="#fff" opacity=".09">${repeat((3 * w) / unit, cloud)}</g>`
  );
}

function drawRidge({ w, skyline, unit, random }, height, color) {
  const step = unit * 0.26;
  const peaks = Array.from({ length: Math.ceil(w / step) + 3 }, (_, at) => {
    const rise = at % 2 === 0 ? 0.3 + random() * 0.2 : 0.65 + random() * 0.35;
    return [(at - 1 + (random() - 0.5) * 0.6) * step, skyline - unit * height * rise];
  });
  const shade = (at) => {
    const [peak, valley] = [peaks[at], peaks[at + 1]];
    if (at % 2 === 0 || !valley) return '';
    return polygon([peak, valley, [peak[0] + step * 0.25, skyline]], `fill="${ink}" opacity=".12"`);
  };
  const outline = [[-step, skyline + 1], ...peaks, [w + step, skyline + 1]];
  return polygon(outline, `fill="${color}"`) + repeat(peaks.length, shade);
}

function drawScenery({ w, skyline, unit, random }, scenery, color) {
  const draw = choose(sceneries, scenery, 'scenery');
  const step = unit * 0.11;
  const one = (at) => draw((at + random() * 0.7 - 0.3) * step, skyline + 1, unit * (0.16 + random() * 0.18));
  return `<g fill="${color}">${repeat(w / step + 1, one)}</g>`;
}

function drawGround({ w, h, skyline, unit, random }, ground) {
  const patch = (at) => {
    const depth = random();
    const radius = unit * (0.02 + 0.06 * depth);
    const place = `cx="${random() * w}" cy="${skyline + 3 + depth * (h - skyline)}" rx="${radius}" ry="${radius / 7}"`;
    return `<ellipse ${place} fill="${at % 2 === 0 ? ink : '#fff'}" opacity=".07"/>`;
  };
  return `<rect y="${skyline}" width="${w}" height="${h - skyline}" fill="${paint(ground)}"/>${repeat(w / 7, patch)}`;
}

const overridable = Object.keys(themes.dusk);

/** `horizon` is the ground's share of the height; any part of the theme can be overridden. */
export const landscapeOptions = { horizon: 0.3, seed: 1, ...Object.fromEntries(overridable.map((key) => [key])) };

export function drawLandscape(name, options) {
  const base = choose(themes, name, 'landscape');
  const look = Object.fromEntries(overridable.map((key) => [key, options[key] ?? base[key]]));
  const { w, h, horizon, seed } = options;
  const skyline = h * (1 - horizon);
  const view = { w, h, skyline, unit: Math.min(w * 0.8, skyline), random: seededRandom(`${name} ${seed}`) };
  const [hills, haze] = [shades(look.hills)[1], shades(look.sky)[1]];
  const layers = [
    drawSky(view, look),
    drawRidge(view, 0.7, mix(hills, haze, 0.4)),
    drawRidge(view, 0.5, hills),
    drawScenery(view, look.scenery, mix(hills, '#10202c', 0.55)),
    drawGround(view, look.ground),
  ];
  return `<svg width="${w}" height="${h}">${layers.join('')}</svg>`;
}
