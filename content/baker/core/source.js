// A file under content/, and the error that blames it.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import YAML from 'yaml';

const deepestNesting = 16;

export class SourceError extends Error {}

export class Source {
  constructor(root, relativePath) {
    this.path = path.join(root, relativePath);
    this.label = `content/${relativePath}`;
    this.name = path.parse(relativePath).name;
  }

  fail(reason) {
    throw new SourceError(`${this.label}: ${reason}`);
  }

  /** Runs `work`; whatever it throws is reported against this file and `entry`, unless already blamed on a file. */
  within(entry, work) {
    try {
      return work();
    } catch (error) {
      if (error instanceof SourceError) throw error;
      return this.fail(`${entry}: ${error.message}`);
    }
  }

  yaml() {
    const text = fs.readFileSync(this.path, 'utf8');
    try {
      return YAML.parse(text, { merge: true, maxAliasCount: -1 }) ?? {};
    } catch (error) {
      return this.fail(error.message.split('\n')[0].replace(/:$/, ''));
    }
  }

  /** The file's data: a YAML document, or the default export of a module. */
  async load() {
    if (!this.path.endsWith('.js')) return this.yaml();
    try {
      return (await import(pathToFileURL(this.path))).default ?? {};
    } catch (error) {
      return this.fail(error.message);
    }
  }
}

export function isMap(value) {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** Throws on the first key of `entry` that is not allowed, so that a misspelt option is never silently ignored. */
export function checkKeys(entry, allowed) {
  const unknown = Object.keys(entry).find((key) => !allowed.includes(key));
  if (unknown !== undefined) throw new Error(`unknown key "${unknown}" (known: ${allowed.join(', ')})`);
}

export function checkNumber(value, key, low = -Infinity, high = Infinity) {
  if (!Number.isFinite(value)) throw new Error(`"${key}" should be a number, not ${JSON.stringify(value)}`);
  if (value < low) throw new Error(`"${key}" should be at least ${low}`);
  if (value > high) throw new Error(`"${key}" should be at most ${high}`);
  return value;
}

/** An entry laid over the one that its `like` names, which `lookUp` finds. */
export function resolveLike({ like, ...own }, lookUp, depth = 0) {
  if (depth > deepestNesting) throw new Error('"like" goes round in a circle');
  if (like === undefined) return own;
  if (!lookUp(like)) throw new Error(`there is no "${like}" to be like`);
  return { ...resolveLike(lookUp(like), lookUp, depth + 1), ...own };
}

/** The value that `choices` holds under `name`; throws with the choices if there is none. */
export function choose(choices, name, what) {
  if (Object.hasOwn(choices, name)) return choices[name];
  throw new Error(`unknown ${what} "${name}" (known: ${Object.keys(choices).join(', ')})`);
}

/** The numbers meant by "7", "3..9" or "4..64 step 3". */
export function parseRange(text) {
  const match = /^(\d+)(?:\.\.(\d+)(?: step ([1-9]\d*))?)?$/.exec(String(text));
  if (!match) throw new Error(`"${text}" is not a number or a range such as 3..9`);
  const [first, last, step] = [match[1], match[2] ?? match[1], match[3] ?? 1].map(Number);
  if (last < first) throw new Error(`the range ${text} runs backwards`);
  return Array.from({ length: Math.floor((last - first) / step) + 1 }, (_, i) => first + i * step);
}
