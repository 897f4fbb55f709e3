// The command that draws a contact sheet of pictures, or searches the icon collection.
import fs from 'node:fs';
import { parseArgs } from 'node:util';
import { readArt } from './art.js';
import { drawPicture } from './art/draw.js';
import { findIcons } from './art/icons.js';
import { contentDirectory, runCommand } from './core/command.js';
import { contactSheet, matcher } from './core/contact_sheet.js';
import { Stage } from './core/stage.js';

/** The pictures whose name, or whose source file's name, matches one of the patterns (* stands for anything). */
async function matchingArt(stage, patterns) {
  const matches = matcher(patterns);
  const art = await readArt(stage);
  return art.filter(({ picture, source }) => matches(picture.name) || matches(source.label)).map((a) => a.picture);
}

function iconPictures(stage, names) {
  return names.map((name) => stage.picture({ name, ...drawPicture({ icon: name, size: 28 }) }));
}

function captioned(stage, picture) {
  const density = stage.pixelsPerPoint * (picture.zoom ?? 1);
  const points = [picture.width, picture.height].map((pixels) => Math.round(pixels / density));
  return { ...picture, caption: `${picture.name.replace('.png', '')} ${points.join('x')}` };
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
  const cells = pictures.map((picture) => captioned(stage, picture)).sort((a, b) => a.height - b.height);
  if (values.out) fs.writeFileSync(values.out, contactSheet(stage, cells, Number(values.zoom)));
});
