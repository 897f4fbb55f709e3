// The game-icons.net collection (CC BY 3.0), drawn in the game's manner.
import { createRequire } from 'node:module';
import { outlined } from './svg.js';

const { icons } = createRequire(import.meta.url)('@iconify-json/game-icons/icons.json');
const iconSide = 512;

export function findIcons(word) {
  return Object.keys(icons).filter((name) => name.includes(word));
}

/** The icon with a gradient fill and a dark outline, as large as fits a w x h box and centred in it. */
export function drawIcon(name, w, h, color, outline) {
  if (!Object.hasOwn(icons, name)) {
    const similar = String(name).split('-').filter((word) => word.length > 2).flatMap(findIcons).slice(0, 12);
    throw new Error(`there is no icon "${name}"${similar.length > 0 ? ` (similar: ${similar.join(', ')})` : ''}`);
  }
  const side = Math.min(w, h);
  const width = outline ?? Math.min(Math.max(side * 0.035, 0.5), 1.6);
  const scale = (side - 1.5 * width) / iconSide;
  const place = `translate(${w / 2} ${h / 2}) scale(${scale}) translate(${-iconSide / 2} ${-iconSide / 2})`;
  const shapes = icons[name].body.replaceAll('fill="currentColor"', '');
  return `<g transform="${place}" ${outlined(color, width / scale)}>${shapes}</g>`;
}
