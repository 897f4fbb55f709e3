// Small pieces of SVG. Gradients are referred to by telling names, and defined when the document is put together.
import { capHeight, textWidth } from '../core/typeface.js';
import { escapeXml } from '../core/xml.js';
import { ink, midtone, palette, shades } from './palette.js';

/** A fill or stroke value for a colour: flat, or its top-to-bottom gradient. */
export function paint(color) {
  if (color === 'none') return color;
  const [top, bottom] = shades(color);
  return top === bottom ? top : `url(#ramp-${top.slice(1)}-${bottom.slice(1)})`;
}

/** A fill that fades from the colour at the centre to nothing at the rim. */
export function glowPaint(color) {
  return `url(#glow-${midtone(color).slice(1)})`;
}

function gradientDefinition(id) {
  const [kind, ...hexes] = id.split('-');
  if (kind === 'glow' && hexes.length === 1) {
    const stop = ([at, opacity]) => `<stop offset="${at}" stop-color="#${hexes[0]}" stop-opacity="${opacity}"/>`;
    const stops = [[0, 1], [0.3, 0.7], [0.65, 0.2], [1, 0]].map(stop);
    return `<radialGradient id="${id}">${stops.join('')}</radialGradient>`;
  }
  const pair = kind === 'ramp' ? hexes.map((hex) => `#${hex}`) : palette[id];
  if (!pair) throw new Error(`url(#${id}) is neither defined nor a palette colour`);
  const stops = pair.map((color, at) => `<stop offset="${at}" stop-color="${color}"/>`);
  return `<linearGradient id="${id}" x2="0" y2="1">${stops.join('')}</linearGradient>`;
}

/** A whole document of `pixels` size, showing `body` in a box of `width` x `height` points. */
export function svgDocument({ width, height, body }, pixels) {
  const used = new Set([...body.matchAll(/url\(#([\w-]+)\)/g)].map(([, id]) => id));
  const definitions = [...used].filter((id) => !body.includes(`id="${id}"`)).map(gradientDefinition);
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${pixels.width}" height="${pixels.height}" ` +
    `viewBox="0 0 ${width} ${height}" preserveAspectRatio="none"><defs>${definitions.join('')}</defs>${body}</svg>`
  );
}

/** A rounded rectangle that fills a w x h box but for `inset` on every side. */
export function insetRect(w, h, inset, radius, attributes) {
  const [width, height] = [w, h].map((side) => Math.max(side - 2 * inset, 0.01));
  const corner = Math.min(Math.max(radius - inset, 0), width / 2, height / 2);
  return `<rect x="${inset}" y="${inset}" width="${width}" height="${height}" rx="${corner}" ${attributes}/>`;
}

export function polygon(points, attributes) {
  return `<polygon points="${points.map(([x, y]) => `${x.toFixed(2)},${y.toFixed(2)}`).join(' ')}" ${attributes}/>`;
}

/** Attributes that fill a shape and put a dark outline of `width` behind it. */
export function outlined(color, width) {
  const stroke = `stroke="${ink}" stroke-width="${2 * width}" stroke-linejoin="round" paint-order="stroke"`;
  return `fill="${paint(color)}" ${width > 0 ? stroke : ''}`;
}

/** One outlined line of text, as large as fits a w x h box and centred in it. */
export function fittedText(text, w, h, color, outline = Math.max(0.5, h * 0.07)) {
  const line = String(text);
  const heightPerSize = /[gjpqy,]/.test(line) ? 1.2 : 0.86;
  const size = Math.min((h - 2 * outline) / heightPerSize, (w - 2 * outline) / textWidth(line));
  const place = `x="${w / 2}" y="${(h + size * capHeight) / 2}" text-anchor="middle" font-size="${size}"`;
  return `<text ${place} ${outlined(color, outline)}>${escapeXml(line)}</text>`;
}
