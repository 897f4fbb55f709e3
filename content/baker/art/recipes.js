// The recipes. Each draws its main value into a box of w x h points; `options` lists its other keys and defaults.
import { choose } from '../core/source.js';
import { drawIcon } from './icons.js';
import { drawLandscape, landscapeOptions } from './landscape.js';
import { ink, midtone, mix, shades } from './palette.js';
import { fittedText, glowPaint, insetRect, outlined, paint, polygon } from './svg.js';

const inkWidth = 0.67;

const lightEdge = (color) => [mix(shades(color)[0], '#ffffff', 0.55), mix(shades(color)[0], '#ffffff', 0.25)];
const centred = (w, h, side, body) => `<g transform="translate(${(w - side) / 2} ${(h - side) / 2})">${body}</g>`;

/** A filled box inside a thin edge inside a dark outline: the shape of every board, button and tile. */
function plate(color, { w, h, edge, radius, edgeWidth = 1 }) {
  if (edge === 'none') return insetRect(w, h, 0, radius, `fill="${paint(color)}"`);
  return (
    insetRect(w, h, 0, radius, `fill="${ink}"`) +
    insetRect(w, h, inkWidth, radius, `fill="${paint(edge)}"`) +
    insetRect(w, h, inkWidth + edgeWidth, radius, `fill="${paint(color)}"`)
  );
}

/** A faint light on the upper half of a plate. */
function sheen(w, h, inset, radius, opacity) {
  return insetRect(w, h / 2 + inset, inset, radius, `fill="#fff" opacity="${opacity}"`);
}

/** `only` is 'upper' or 'lower' for the ornaments of two corners. */
function cornerOrnaments(w, h, color, only = 'all') {
  const corner = `<path d="M4.5 14V7.5L7.5 4.5H14" fill="none" stroke="${midtone(color)}" stroke-width=".67"/>`;
  const stud = `<path d="M8.5 6.7l1.8 1.8-1.8 1.8-1.8-1.8z" fill="${midtone(color)}"/>`;
  const upper = [[1, 1, 0, 0], [-1, 1, w, 0]];
  const lower = [[1, -1, 0, h], [-1, -1, w, h]];
  const mirrors = { all: [...upper, ...lower], upper, lower }[only];
  return mirrors.map(([a, d, x, y]) => `<g transform="matrix(${a} 0 0 ${d} ${x} ${y})">${corner}${stud}</g>`).join('');
}

/**
 * One end of a board, open towards the other, in the flat colours of that end: laid over the end of a board of the
 * same width and colour, it makes that board look longer. `open` is the side that has no edge.
 */
function endOf(color, box) {
  const hidden = box.radius + inkWidth + box.edgeWidth;
  const shade = box.open === 'top' ? 1 : 0;
  const end = { ...box, h: box.h + hidden, edge: shades(box.edge)[shade] };
  const shift = box.open === 'top' ? -hidden : 0;
  // The head of a board with a title band is all band, which goes on in the board's own.
  const band = box.open === 'bottom' && box.header > 0;
  return (
    `<svg width="${box.w}" height="${box.h}"><g transform="translate(0 ${shift})">` +
    `${plate(shades(color)[shade], end)}</g>` +
    (band ? insetRect(box.w, 2 * (box.h + hidden), 1.67, box.radius, `fill="${ink}" opacity=".42"`) : '') +
    `</svg>` +
    (box.ornate ? cornerOrnaments(box.w, box.h, box.edge, box.open === 'top' ? 'lower' : 'upper') : '')
  );
}

/** A darker band for the title, closed by a line with a stud in the middle. */
function headerBand({ w, header, radius, edge }) {
  const [band, trim] = [insetRect(w, 2 * header, 1.67, radius, `fill="${ink}" opacity=".42"`), midtone(edge)];
  return (
    `<svg width="${w}" height="${header}">${band}</svg>` +
    `<path d="M1.5 ${header}H${w - 1.5}" stroke="${trim}" stroke-width=".67" opacity=".8"/>` +
    `<path d="M${w / 2} ${header - 2}l3.5 2-3.5 2-3.5-2z" ${outlined('gold', 0.4)}/>`
  );
}

function emblem({ w, h, icon, color, text }, share) {
  const side = Math.min(w, h) * share;
  if (icon) return centred(w, h, side, drawIcon(icon, side, side, color));
  if (text === undefined) return '';
  const margin = Math.min(w, h) * 0.2;
  return `<g transform="translate(${margin} ${(h - side) / 2})">${fittedText(text, w - 2 * margin, side, color)}</g>`;
}

function starPoints(count, inner) {
  return Array.from({ length: 2 * count }, (_, at) => {
    const [angle, reach] = [(at * Math.PI) / count, at % 2 === 0 ? 0.5 : inner / 2];
    return [0.5 + reach * Math.sin(angle), 0.5 - reach * Math.cos(angle)];
  });
}

function plusPoints(low, high) {
  const half = [[low, 0], [high, 0], [high, low], [1, low], [1, high], [high, high]];
  return [...half, ...half.map(([x, y]) => [1 - x, 1 - y])];
}

/** Outlines in a unit square. */
const shapes = {
  box: [[0, 0], [1, 0], [1, 1], [0, 1]],
  circle: starPoints(32, 1),
  diamond: starPoints(2, 1),
  hexagon: starPoints(3, 1),
  star: starPoints(5, 0.5),
  sparkle: starPoints(4, 0.3),
  burst: starPoints(12, 0.75),
  triangle: [[0, 0], [1, 0.5], [0, 1]],
  arrow: [[0, 0.3], [0.5, 0.3], [0.5, 0], [1, 0.5], [0.5, 1], [0.5, 0.7], [0, 0.7]],
  chevron: [[0, 0], [0.45, 0], [1, 0.5], [0.45, 1], [0, 1], [0.55, 0.5]],
  plus: plusPoints(0.36, 0.64),
  check: [[0, 0.55], [0.16, 0.37], [0.38, 0.6], [0.84, 0.05], [1, 0.22], [0.38, 0.95]],
  shield: [[0.5, 0], [1, 0.12], [0.96, 0.55], [0.8, 0.8], [0.5, 1], [0.2, 0.8], [0.04, 0.55], [0, 0.12]],
};

function ribbon(w, h, color) {
  const tail = h * 0.55;
  const left = [[1, h * 0.25], [tail * 1.5, h * 0.25], [tail * 1.5, h - 1], [1, h - 1], [tail * 0.55, h * 0.62]];
  const dark = shades(color).map((shade) => mix(shade, ink, 0.35));
  const tails = [left, left.map(([x, y]) => [w - x, y])].map((points) => polygon(points, outlined(dark, inkWidth)));
  const band = plate(color, { w: w - 2 * tail, h: h * 0.85, edge: 'gold', radius: 2 });
  return `${tails.join('')}<g transform="translate(${tail} 0)">${band}</g>`;
}

function rays(w, h, count, color) {
  const rim = starPoints(count, 1).map(([x, y]) => [x * w, y * h]);
  const wedges = Array.from({ length: count }, (_, at) => `M${w / 2} ${h / 2}L${rim[2 * at]}L${rim[2 * at + 1]}z`);
  return `<path d="${wedges.join('')}" fill="${glowPaint(color)}"/>`;
}

export const recipes = {
  board: {
    options: { edge: 'trim', edgeWidth: 1, radius: 4, ornate: false, header: 0, open: 'none' },
    draw(color, box) {
      if (box.open === 'top' || box.open === 'bottom') return endOf(color, box);
      if (box.open !== 'none') throw new Error(`open is top, bottom or none, not ${box.open}`);
      return (
        plate(color, box) +
        (box.header > 0 ? headerBand(box) : '') +
        (box.ornate ? cornerOrnaments(box.w, box.h, box.edge) : '')
      );
    },
  },

  button: {
    options: { edge: undefined, radius: 4, icon: undefined, text: undefined, color: 'steel' },
    draw: (color, box) =>
      plate(color, { ...box, edge: box.edge ?? lightEdge(color) }) +
      sheen(box.w, box.h, 2.3, box.radius, 0.08) +
      emblem(box, box.icon ? 0.7 : 0.5),
  },

  tab: {
    options: { edge: undefined, radius: 5 },
    draw(color, { w, h, edge = lightEdge(color), radius }) {
      // A plate whose lower corners are cut off by the picture's edge.
      return `<svg width="${w}" height="${h}">${plate(color, { w, h: h + radius, edge, radius })}</svg>`;
    },
  },

  gauge: {
    options: { radius: 2 },
    draw: (color, { w, h, radius }) =>
      insetRect(w, h, 0, radius, `fill="${paint(color)}"`) + sheen(w, h, Math.min(0.6, h / 8), radius, 0.16),
  },

  frame: {
    options: { edgeWidth: 1.2, radius: 4 },
    draw(color, { w, h, edgeWidth, radius }) {
      const ring = (stroke, width) =>
        insetRect(w, h, inkWidth + edgeWidth / 2, radius, `fill="none" stroke="${stroke}" stroke-width="${width}"`);
      return ring(ink, edgeWidth + 2 * inkWidth) + ring(paint(color), edgeWidth);
    },
  },

  icon: {
    options: { color: 'steel', outline: undefined },
    draw: (name, { w, h, color, outline }) => drawIcon(name, w, h, color, outline),
  },

  tile: {
    options: { color: 'steel', edge: 'trim', back: 'well', radius: 4 },
    draw: (icon, box) =>
      plate(box.back, box) +
      insetRect(box.w, box.h, 2, 0, `fill="${glowPaint(box.color)}" opacity=".28"`) +
      emblem({ ...box, icon }, 0.76),
  },

  badge: {
    options: { edge: undefined, icon: undefined, text: undefined, color: 'white' },
    draw: (color, box) =>
      plate(color, { ...box, edge: box.edge ?? lightEdge(color), edgeWidth: box.h < 14 ? 0.67 : 1, radius: box.h }) +
      emblem(box, box.icon ? 0.66 : 0.62),
  },

  shape: {
    options: { color: 'gold', outline: inkWidth },
    draw(name, { w, h, color, outline }) {
      const fit = ([x, y]) => [outline + x * (w - 2 * outline), outline + y * (h - 2 * outline)];
      return polygon(choose(shapes, name, 'shape').map(fit), outlined(color, outline));
    },
  },

  fill: {
    options: { radius: 0 },
    draw: (color, { w, h, radius }) => insetRect(w, h, 0, radius, `fill="${paint(color)}"`),
  },

  glow: {
    options: { rays: 0 },
    draw: (color, { w, h, rays: count }) =>
      insetRect(w, h, 0, 0, `fill="${glowPaint(color)}"`) + (count > 0 ? rays(w, h, count, color) : ''),
  },

  text: {
    options: { color: 'white', outline: undefined },
    draw: (text, { w, h, color, outline }) => fittedText(text, w, h, color, outline),
  },

  banner: {
    options: { color: 'gold', ribbon: 'wine' },
    draw(text, { w, h, color, ribbon: cloth }) {
      const words = fittedText(text, w - 1.6 * h, h * 0.55, color);
      return `${ribbon(w, h, cloth)}<g transform="translate(${0.8 * h} ${h * 0.15})">${words}</g>`;
    },
  },

  landscape: { options: landscapeOptions, draw: drawLandscape },

  svg: {
    options: { view: undefined },
    draw(markup, { w, h, view }) {
      const body = typeof markup === 'function' ? markup({ w, h }) : markup;
      const [viewWidth, viewHeight = viewWidth] = view === undefined ? [w, h] : String(view).split(/[x,]/);
      return `<g transform="scale(${w / viewWidth} ${h / viewHeight})">${body}</g>`;
    },
  },
};
