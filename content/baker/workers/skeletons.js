// Jobs that make a rig's three files. Each picture is cut to what it covers, so artists never state a size.
import { Resvg } from '@resvg/resvg-js';
import { svgDocument } from '../art/svg.js';
import { digest } from '../core/cache.js';
import { codeVersion } from '../core/job.js';
import { layOutSheet } from '../core/sheet.js';
import { picturesOf, skeletonData } from '../rigs/skeleton.js';
import { makeSheet, rasterise, rendererOptions } from './images.js';

const version = codeVersion(new URL(import.meta.url));

/** The `box` of a drawing, in pixels, as a picture. */
function cutOut(art, density, { left, top, width, height }) {
  const body = `<g transform="translate(${-left} ${-top}) scale(${density})">${art}</g>`;
  return { width, height, origin: 'a part', svg: svgDocument({ width, height, body }, { width, height }) };
}

/** The pixels that a drawing touches, and a clear one all round, which keeps its edge smooth when it turns. */
function measure(art, density) {
  const { svg } = cutOut(art, density, { left: 0, top: 0, width: 1, height: 1 });
  const bounds = new Resvg(svg, rendererOptions(svg)).getBBox();
  if (!bounds) throw new Error('a part draws nothing');
  const [left, top] = [bounds.x, bounds.y].map((edge) => Math.floor(edge) - 2);
  const [width, height] = [bounds.width, bounds.height].map((side) => Math.ceil(side) + 5);
  const pixels = rasterise(cutOut(art, density, { left, top, width, height }));
  let [x0, y0, x1, y1] = [width, height, 0, 0];
  for (let at = 0; at < width * height; ++at) {
    if (pixels[4 * at + 3] === 0) continue;
    const [x, y] = [at % width, Math.floor(at / width)];
    [x0, y0, x1, y1] = [Math.min(x0, x), Math.min(y0, y), Math.max(x1, x), Math.max(y1, y)];
  }
  if (x1 < x0) throw new Error('a part draws nothing');
  return { left: left + x0 - 1, top: top + y0 - 1, width: x1 - x0 + 3, height: y1 - y0 + 3 };
}

function region({ rig, pixelsPerPoint }, part, art, cache) {
  const density = pixelsPerPoint * (rig.sharpness ?? 1) * (part.sharpness ?? 1);
  const key = digest(version, String(density), art);
  const box = JSON.parse(cache.remember(key, () => JSON.stringify(measure(art, density))));
  return { name: `r${key.slice(0, 10)}`, density, box };
}

function sheetOf(input, cache) {
  const pictures = Object.entries(input.rig.parts).flatMap(([partName, part]) =>
    Object.values(picturesOf(part, partName)).map((art) => {
      const { name, density, box } = region(input, part, art, cache);
      return { name, ...cutOut(art, density, box) };
    }),
  );
  return layOutSheet(pictures);
}

function skeletonFile(input, cache) {
  const regionOf = (part, art) => {
    const { name, density, box } = region(input, part, art, cache);
    return { path: name, ...Object.fromEntries(Object.entries(box).map(([key, pixels]) => [key, pixels / density])) };
  };
  return JSON.stringify(skeletonData(input.rig, regionOf));
}

function atlasFile(input, cache) {
  const sheet = sheetOf(input, cache);
  const page = ['', input.page, `size: ${sheet.width},${sheet.height}`, 'format: RGBA8888', 'filter: Linear,Linear'];
  const regions = [...sheet.frames].map(([name, { x, y, width, height }]) => {
    const size = `${width}, ${height}`;
    return [name, 'rotate: false', `xy: ${x}, ${y}`, `size: ${size}`, `orig: ${size}`, 'offset: 0, 0', 'index: -1'];
  });
  return [...page, 'repeat: none', ...regions.map((lines) => lines.join('\n  ')), ''].join('\n');
}

const blamingSource = (work) => (input, cache) => {
  try {
    return work(input, cache);
  } catch (error) {
    throw new Error(`${input.rig.origin}: ${error.message}`);
  }
};

export const makeSkeleton = blamingSource(skeletonFile);
export const makeAtlas = blamingSource(atlasFile);
export const makePage = blamingSource((input, cache) => makeSheet(sheetOf(input, cache), cache));
