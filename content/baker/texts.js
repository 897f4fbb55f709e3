// Texts: content/text/*.yaml, merged by group -> data/game_text/GROUP.xml.
import { evaluate, innerScope, scopeWithConstants } from './core/formula.js';
import { isMap, parseRange } from './core/source.js';
import { tableXml } from './core/xml.js';
import { Tables } from './tables.js';

const languageCount = 9;

/** The [id, text] pairs of one entry: a text or formula for every id of the key, or a list of texts. */
function expandEntry(key, value, scope) {
  let ids = parseRange(key);
  if (Array.isArray(value)) {
    if (!key.includes('..')) ids = value.map((_, i) => ids[0] + i);
    if (ids.length !== value.length) throw new Error(`${value.length} texts for ${ids.length} ids`);
  }
  if (ids[0] < 1) throw new Error('ids start at 1');
  return ids.map((id, i) => {
    const text = evaluate(Array.isArray(value) ? value[i] : value, innerScope(scope, { id, i, n: i + 1 }));
    if (typeof text !== 'string' && !Number.isFinite(text)) throw new Error('not a text (does it need quotes?)');
    if (text === '') throw new Error('an empty text counts as missing; write " " for a deliberate blank');
    return [id, String(text)];
  });
}

function addGroup(texts, entries, source, group, scope) {
  for (const [key, value] of Object.entries(entries)) {
    for (const [id, text] of source.within(`${group} ${key}`, () => expandEntry(key, value, scope))) {
      const earlier = texts[id - 1];
      if (earlier) source.fail(`${group} ${id} is already defined in ${earlier.source.label} as "${earlier.text}"`);
      texts[id - 1] = { text, source };
    }
  }
}

export function bakeTexts(stage) {
  const groups = new Map(stage.settings.textGroups.map((group) => [group, []]));
  const tables = new Tables(stage);
  for (const source of stage.sources('text')) {
    const { let: constants, ...sections } = source.yaml();
    const scope = source.within('let', () => scopeWithConstants(tables.scope, constants));
    for (const [group, entries] of Object.entries(sections)) {
      if (!groups.has(group)) source.fail(`the game loads no text group "${group}"`);
      if (!isMap(entries)) source.fail(`${group} should map ids to texts`);
      addGroup(groups.get(group), entries, source, group, scope);
    }
  }
  for (const [group, texts] of groups) {
    const rows = Array.from(texts, (entry, at) => [String(at + 1), ...Array(languageCount).fill(entry?.text)]);
    stage.write(`data/game_text/${group}.xml`, tableXml(rows));
  }
}
