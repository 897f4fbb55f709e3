// What the preview commands have in common: choosing by name, and laying captioned pictures out in rows.
import { makePng } from '../workers/images.js';
import { textWidth } from './typeface.js';
import { escapeXml } from './xml.js';

const sheetWidth = 1600;
const captionSize = 12;
const gap = 10;

/** A test of whether a text holds one of the patterns, in which * stands for anything. */
export function matcher(patterns) {
  const expressions = patterns.map((pattern) => new RegExp(pattern.replaceAll('*', '.*')));
  return (text) => expressions.some((expression) => expression.test(text));
}

export function contactSheet(stage, pictures, zoom = 1) {
  let [x, y, rowHeight, body] = [gap, gap, 0, ''];
  for (const { caption, ...picture } of pictures) {
    const [width, height] = [picture.width * zoom, picture.height * zoom];
    const cellWidth = Math.max(width, textWidth(caption) * captionSize);
    if (x > gap && x + cellWidth > sheetWidth) [x, y, rowHeight] = [gap, y + rowHeight + gap, 0];
    const data = `data:image/png;base64,${makePng(picture).toString('base64')}`;
    body += `<text x="${x}" y="${y + captionSize}" font-size="${captionSize}" fill="#ccc">${escapeXml(caption)}</text>`;
    body += `<image x="${x}" y="${y + captionSize + 4}" width="${width}" height="${height}" href="${data}"/>`;
    x += Math.ceil(cellWidth) + gap;
    rowHeight = Math.max(rowHeight, Math.ceil(height) + captionSize + 4);
  }
  const size = { width: sheetWidth, height: y + rowHeight + gap };
  body = `<rect width="100%" height="100%" fill="#302c3c"/>${body}`;
  return makePng(stage.picture({ name: 'contact sheet', ...size, body, pixelsPerPoint: 1 }));
}
