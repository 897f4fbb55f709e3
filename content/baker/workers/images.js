// Jobs that turn SVG into pixels, and pixels into image files.
import zlib from 'node:zlib';
import { Resvg } from '@resvg/resvg-js';
import jpeg from 'jpeg-js';
import { PNG } from 'pngjs';
import { digest } from '../core/cache.js';
import { codeVersion } from '../core/job.js';
import { typefaceFile } from '../core/typeface.js';

const jpegQuality = 90;
const version = codeVersion(new URL(import.meta.url));

function unpremultiply(pixels) {
  for (let at = 0; at < pixels.length; at += 4) {
    const alpha = pixels[at + 3];
    if (alpha === 0 || alpha === 255) continue;
    for (let channel = at; channel < at + 3; ++channel) {
      pixels[channel] = Math.min(255, Math.round((pixels[channel] * 255) / alpha));
    }
  }
}

/** Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe. */
function bleedColour(pixels, width) {
  const steps = [-4, 4, -4 * width, 4 * width];
  for (let at = 0; at < pixels.length; at += 4) {
    if (pixels[at + 3] !== 0) continue;
    for (const step of steps) {
      const from = at + step;
      if (from < 0 || from >= pixels.length || pixels[from + 3] === 0) continue;
      for (let channel = 0; channel < 3; ++channel) pixels[at + channel] = pixels[from + channel];
      break;
    }
  }
}

export function rendererOptions(svg) {
  const fontFiles = svg.includes('<text') ? [typefaceFile] : [];
  return { font: { loadSystemFonts: false, fontFiles, defaultFontFamily: 'NanumBarunGothic' }, logLevel: 'off' };
}

/** The picture as RGBA bytes with straight alpha. */
export function rasterise({ svg, width, origin }) {
  try {
    const { pixels } = new Resvg(svg, rendererOptions(svg)).render();
    unpremultiply(pixels);
    bleedColour(pixels, width);
    return pixels;
  } catch (error) {
    throw new Error(`${origin}: ${error.message}`);
  }
}

function encodePng(data, width, height) {
  return PNG.sync.write({ data, width, height }, { filterType: 2, deflateLevel: 3, deflateStrategy: 0 });
}

export function makePng(picture) {
  return encodePng(rasterise(picture), picture.width, picture.height);
}

export function makeJpeg(picture) {
  return jpeg.encode({ data: rasterise(picture), width: picture.width, height: picture.height }, jpegQuality).data;
}

/** Copies a picture onto the sheet, repeating its outermost pixels once on every side. */
function paste(sheet, sheetWidth, pixels, { x, y, width, height }) {
  for (let row = -1; row <= height; ++row) {
    const from = 4 * width * Math.min(Math.max(row, 0), height - 1);
    const to = 4 * ((y + row) * sheetWidth + x);
    pixels.copy(sheet, to - 4, from, from + 4);
    pixels.copy(sheet, to, from, from + 4 * width);
    pixels.copy(sheet, to + 4 * width, from + 4 * (width - 1), from + 4 * width);
  }
}

export function makeSheet({ width, height, placed }, cache) {
  const sheet = Buffer.alloc(4 * width * height);
  for (const picture of placed) {
    const draw = () => zlib.deflateSync(rasterise(picture), { level: 1 });
    paste(sheet, width, zlib.inflateSync(cache.remember(digest(version, picture.svg), draw)), picture);
  }
  return encodePng(sheet, width, height);
}
