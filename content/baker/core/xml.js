// The two XML shapes the game reads: positional tables and property lists.

const declaration = '<?xml version="1.0" encoding="UTF-8"?>\n';
const entities = { '&': '&amp;', '<': '&lt;', '>': '&gt;' };

export function escapeXml(text) {
  // Parsers drop text that is only white space, which would turn a deliberate blank into a missing cell.
  if (/^\s+$/.test(text)) return [...text].map((character) => `&#${character.codePointAt(0)};`).join('');
  return text.replace(/[&<>]/g, (character) => entities[character]);
}

/** A table of rows of strings. A hole becomes an empty cell, which the game reports as missing. */
export function tableXml(rows) {
  const cell = (text) => (text === undefined ? '<c/>' : `<c>${escapeXml(text)}</c>`);
  const lines = rows.map((row) => `<r>${Array.from(row, cell).join('')}</r>\n`);
  return `${declaration}<table>\n${lines.join('')}</table>\n`;
}

function plistValue(value, indent) {
  if (typeof value === 'string') return `<string>${escapeXml(value)}</string>`;
  if (typeof value === 'boolean') return `<${value}/>`;
  if (Number.isInteger(value)) return `<integer>${value}</integer>`;
  if (typeof value === 'number') return `<real>${Number(value.toFixed(5))}</real>`;
  const inner = `${indent}  `;
  const members = Object.entries(value).map(
    ([key, member]) => `${inner}<key>${escapeXml(key)}</key>${plistValue(member, inner)}\n`,
  );
  return `<dict>\n${members.join('')}${indent}</dict>`;
}

export function plistXml(dictionary) {
  return `${declaration}<plist version="1.0">\n${plistValue(dictionary, '')}\n</plist>\n`;
}
