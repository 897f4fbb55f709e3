// Pictures: content/art/* -> the atlases in ui/plist/, and loose image files.
import { drawPicture } from './art/draw.js';
import { evaluate, innerScope, makeScope, scopeWithConstants } from './core/formula.js';
import { seededRandom } from './core/random.js';
import { SourceError, checkNumber, isMap, parseRange, resolveLike } from './core/source.js';
import { readRigs, withPortraits } from './rigs.js';
import { Tables } from './tables.js';

function evaluateDeeply(value, scope) {
  if (Array.isArray(value)) return value.map((item) => evaluateDeeply(item, scope));
  if (!isMap(value)) return evaluate(value, scope);
  return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, evaluateDeeply(item, scope)]));
}

/** The [n, difference] pairs of a family: a range of numbers, a list counted from `from`, or a map. */
function familyMembers({ range, each, from = 1 }) {
  if (range !== undefined) return parseRange(range).map((n) => [n, {}]);
  if (Array.isArray(each)) return each.map((member, i) => [from + i, member]);
  if (isMap(each)) return Object.entries(each).map(([key, member]) => [/^\d+$/.test(key) ? Number(key) : key, member]);
  throw new Error('a name with % needs "range" or "each"');
}

/** The [name, entry] pairs that one entry of a source stands for, with formulas worked out. */
function expandEntry(pattern, entry, scope) {
  if (!/\.(png|jpg)$/.test(pattern)) throw new Error('a picture\'s name ends in .png or .jpg');
  if (!isMap(entry)) throw new Error('expected a recipe such as { icon: broadsword, size: 24 }');
  if (!pattern.includes('%')) return [[pattern, evaluateDeeply(entry, scope)]];
  const { range, each, from, ...shared } = entry;
  return familyMembers({ range, each, from }).map(([n, member], i) => {
    const name = pattern.replace(/%(\d*)[ds]/, (_, width) => String(n).padStart(Number(width), '0'));
    const merged = isMap(member) ? { ...shared, ...member } : shared;
    return [name, evaluateDeeply(merged, innerScope(scope, { n, i, it: member }))];
  });
}

/** A file's pictures share an atlas, so that a screen is drawn in few batches. */
function atlasOf(source, chosen, atlases) {
  if (chosen === undefined) return atlases[Math.floor(seededRandom(source.name)() * atlases.length)];
  return atlases.includes(chosen) ? chosen : source.fail(`the game loads no atlas "${chosen}"`);
}

async function readEntries(stage) {
  const entries = new Map();
  const rigs = await readRigs(stage);
  for (const source of stage.sources('art', /\.(yaml|js)$/)) {
    const loaded = await source.load();
    const { atlas: chosen, let: constants, ...declared } =
      typeof loaded === 'function' ? loaded(new Tables(stage)) : loaded;
    const atlas = atlasOf(source, chosen, stage.settings.atlases);
    const scope = source.within('let', () => scopeWithConstants(makeScope(), constants));
    for (const [pattern, declaration] of Object.entries(declared)) {
      for (const [name, entry] of source.within(pattern, () => expandEntry(pattern, declaration, scope))) {
        if (entries.has(name)) source.fail(`${name} is already defined in ${entries.get(name).source.label}`);
        entries.set(name, { entry: withPortraits(entry, rigs), source, atlas });
      }
    }
  }
  return entries;
}

function pictureOf(stage, name, { zoom = 1, ...entry }, lookUp, source) {
  if (checkNumber(zoom, 'zoom', 1) > 1 && name.includes('/')) throw new Error('only a frame of an atlas takes "zoom"');
  const [origin, pixelsPerPoint] = [`${source.label}: ${name}`, stage.pixelsPerPoint * zoom];
  return { ...stage.picture({ name, origin, pixelsPerPoint, ...drawPicture(entry, lookUp) }), zoom };
}

/** Every picture of content/art, drawn as SVG: {picture, source, atlas}, where a loose file has no atlas. */
export async function readArt(stage) {
  const entries = await readEntries(stage);
  const lookUp = (name) => entries.get(name)?.entry;
  return [...entries].map(([name, { entry, source, atlas }]) => {
    const picture = source.within(name, () => pictureOf(stage, name, resolveLike(entry, lookUp), lookUp, source));
    return { picture, source, atlas: name.includes('/') ? undefined : atlas };
  });
}

export async function bakeArt(stage) {
  const art = await readArt(stage);
  for (const { picture, source } of art.filter(({ atlas }) => !atlas)) {
    source.within(picture.name, () => stage.write(picture.name, stage.image(picture)));
  }
  for (const name of stage.settings.atlases) {
    const members = art.filter(({ atlas }) => atlas === name);
    try {
      stage.writeAtlas(`ui/plist/${name}`, members.map(({ picture }) => picture));
    } catch (error) {
      const files = [...new Set(members.map(({ source }) => source.label))].join(', ');
      throw new SourceError(`${files}: atlas ${name}: ${error.message}`);
    }
  }
}
