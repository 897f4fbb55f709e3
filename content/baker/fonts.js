// Fonts: content/fonts/*.yaml -> the typeface itself, bitmap fonts drawn with it, and strips of digits.
import path from 'node:path';
import { outlined } from './art/svg.js';
import { checkKeys, checkNumber, choose } from './core/source.js';
import { capHeight, readTypeface, textWidth } from './core/typeface.js';
import { escapeXml } from './core/xml.js';

const printableAscii = Array.from({ length: 95 }, (_, at) => String.fromCharCode(32 + at));
// Bitmap fonts and digit strips are addressed in pixels, so they are drawn in pixels.
const inPixels = { pixelsPerPoint: 1 };

function copyTypeface(stage, name, entry) {
  checkKeys(entry, ['file']);
  stage.write(name, readTypeface(entry.file));
}

/** One character, centred on x with its baseline at y. */
function drawGlyph(character, x, y, { size, color, outline }) {
  const place = `x="${x}" y="${y}" text-anchor="middle" font-size="${size}"`;
  return `<text ${place} ${outlined(color, outline)}>${escapeXml(character)}</text>`;
}

function bakeBitmapFont(stage, name, entry) {
  checkKeys(entry, ['size', 'color', 'outline']);
  const size = checkNumber(entry.size, 'size', 1) * stage.pixelsPerPoint;
  const outline = checkNumber(entry.outline ?? 0, 'outline', 0) * stage.pixelsPerPoint;
  const style = { size, outline, color: entry.color ?? 'white' };
  const margin = Math.ceil(outline) + 1;
  const height = Math.ceil(size * 1.3) + 2 * margin;
  const base = Math.round((height + size * capHeight) / 2);
  const advanceOf = (character) => Math.round(textWidth(character) * size + outline / 2);

  const glyphs = printableAscii.map((character) => {
    const width = advanceOf(character) + 2 * margin;
    const body = drawGlyph(character, width / 2, base, style);
    return stage.picture({ name: character, origin: name, width, height, body, ...inPixels });
  });
  const sheet = stage.sheet(glyphs);
  const texture = name.replace(/fnt$/, 'png');
  const characterLine = ([character, { x, y, width }]) =>
    `char id=${character.charCodeAt(0)} x=${x} y=${y} width=${width} height=${height} ` +
    `xoffset=${-margin} yoffset=0 xadvance=${advanceOf(character)} page=0 chnl=0`;
  const lines = [
    `info face="${path.parse(name).name}" size=${Math.round(size)} padding=0,0,0,0 spacing=0,0`,
    `common lineHeight=${height} base=${base} scaleW=${sheet.width} scaleH=${sheet.height} pages=1 packed=0`,
    `page id=0 file="${path.basename(texture)}"`,
    `chars count=${glyphs.length}`,
    ...[...sheet.frames].map(characterLine),
  ];
  stage.write(name, `${lines.join('\n')}\n`);
  stage.write(texture, sheet.png);
}

function bakeDigitStrip(stage, name, entry) {
  checkKeys(entry, ['cell', 'color', 'outline', 'chars']);
  const [width, height] = String(entry.cell).split('x').map(Number);
  if (![width, height].every((side) => Number.isInteger(side) && side > 4)) throw new Error('"cell" is like 40x57');
  const outline = checkNumber(entry.outline ?? 0, 'outline', 0);
  const size = Math.min((width - 2 * outline - 2) / textWidth('0'), (height - 2 * outline - 2) / capHeight);
  const style = { size, outline, color: entry.color ?? 'white' };
  const digit = (text, at) => drawGlyph(text, (at + 0.5) * width, (height + size * capHeight) / 2, style);
  // The game counts the glyphs from the first character that it names.
  const chars = [...String(entry.chars ?? '0123456789')];
  const body = chars.map(digit).join('');
  stage.write(name, stage.image(stage.picture({ name, width: chars.length * width, height, body, ...inPixels })));
}

const bakers = { '.ttf': copyTypeface, '.fnt': bakeBitmapFont, '.png': bakeDigitStrip };

export function bakeFonts(stage) {
  for (const [name, { entry, source }] of stage.entries('fonts')) {
    source.within(name, () => choose(bakers, path.extname(name), 'kind of font')(stage, name, entry));
  }
}
