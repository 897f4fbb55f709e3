// The command that draws a contact sheet of pictures, or searches the icon collection.
import fs from 'node:fs';
import { parseArgs } from 'node:util';
import { readArt } from './art.js';
import { drawPicture } from './art/draw.js';
import { findIcons } from './art/icons.js';
import { contentDirectory, runCommand } from './core/command.js';
import { Stage } from './core/stage.js';
import { textWidth } from './core/typeface.js';
import { escapeXml } from './core/xml.js';
import { makePng } from './workers/images.js';

const sheetWidth = 1600;
const captionSize = 12;
const gap = 10;

/** The pictures whose name, or whose source file's name, matches one of the patterns (* stands for anything). */
async function matchingArt(stage, patterns) {
  const expressions = patterns.map((pattern) => new RegExp(pattern.replaceAll('*', '.*')));
  const matches = (text) => expressions.some((expression) => expression.test(text));
  const art = await readArt(stage);
  return art.filter(({ picture, source }) => matches(picture.name) || matches(source.label)).map((a) => a.picture);
}

function iconPictures(stage, names) {
  return names.map((name) => stage.picture({ name, ...drawPicture({ icon: name, size: 28 }) }));
}

function contactSheet(stage, pictures, zoom) {
  let [x, y, rowHeight, body] = [gap, gap, 0, ''];
  for (const picture of [...pictures].sort((a, b) => a.height - b.height)) {
    const [width, height] = [picture.width * zoom, picture.height * zoom];
    const density = stage.pixelsPerPoint * (picture.zoom ?? 1);
    const points = [picture.width, picture.height].map((pixels) => Math.round(pixels / density));
    const caption = `${picture.name.replace('.png', '')} ${points.join('x')}`;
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

await runCommand(async () => {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: { out: { type: 'string' }, zoom: { type: 'string', default: '1' }, icons: { type: 'boolean' } },
  });
  const stage = new Stage(contentDirectory);
  const pictures = values.icons
    ? iconPictures(stage, [...new Set(positionals.flatMap(findIcons))])
    : await matchingArt(stage, positionals);
  console.log(pictures.map(({ name }) => name).join(' ') || 'Nothing matches.');
  if (values.out) fs.writeFileSync(values.out, contactSheet(stage, pictures, Number(values.zoom)));
});
