// The game's one typeface: where the system keeps it, and how wide its characters are.
import fs from 'node:fs';

const typefaceDirectory = '/usr/share/fonts/truetype/nanum';
const typefaceName = 'NanumBarunGothicBold.ttf';
export const typefaceFile = `${typefaceDirectory}/${typefaceName}`;
/** The height of capitals and digits, as a share of the font size. */
export const capHeight = 0.74;

let font;

/** The bytes of one of the font package's files. */
export function readTypeface(name) {
  const file = `${typefaceDirectory}/${name}`;
  if (!fs.existsSync(file)) throw new Error(`${file} is missing: install fonts-nanum`);
  return fs.readFileSync(file);
}

const word = (offset) => font.readUInt16BE(offset);

function tableOffset(tag) {
  for (let record = 12; record < 12 + 16 * word(4); record += 16) {
    if (font.toString('latin1', record, record + 4) === tag) return font.readUInt32BE(record + 8);
  }
  throw new Error(`the typeface has no ${tag} table`);
}

/** Looks a character up in the font's segmented Unicode map (format 4); 0 is the "no such glyph" glyph. */
function glyphIndex(code) {
  const maps = tableOffset('cmap');
  const offsets = Array.from({ length: word(maps + 2) }, (_, i) => maps + font.readUInt32BE(maps + 8 + 8 * i));
  const map = offsets.find((offset) => word(offset) === 4);
  const arrayLength = word(map + 6);
  for (let end = map + 14; end < map + 14 + arrayLength; end += 2) {
    if (word(end) < code) continue;
    const [start, delta, indirect] = [1, 2, 3].map((array) => end + 2 + array * arrayLength);
    if (word(start) > code) break;
    const base = word(indirect) === 0 ? code : word(indirect + word(indirect) + 2 * (code - word(start)));
    return (base + word(delta)) & 0xffff;
  }
  return 0;
}

/** The width of a line of text at font size 1. */
export function textWidth(text) {
  font ??= readTypeface(typefaceName);
  const lastMetric = word(tableOffset('hhea') + 34) - 1;
  const advance = (glyph) => word(tableOffset('hmtx') + 4 * Math.min(glyph, lastMetric));
  const units = [...text].reduce((sum, character) => sum + advance(glyphIndex(character.codePointAt(0))), 0);
  return units / word(tableOffset('head') + 18);
}
