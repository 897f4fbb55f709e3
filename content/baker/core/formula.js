// Formulas in sources: "=expression" stands for its value, and "${expression}" for its text inside a string.
import { seededRandom } from './random.js';

const romanDigits = Object.entries({ C: 100, XC: 90, L: 50, XL: 40, X: 10, IX: 9, V: 5, IV: 4, I: 1 });

function roman(number) {
  if (number < 1) return '';
  const [letters, value] = romanDigits.find(([, digit]) => digit <= number);
  return letters + roman(number - value);
}

const { abs, ceil, floor, log, log2, log10, max, min, pow, round, sqrt, sin, cos, PI } = Math;
const functions = {
  ...{ abs, ceil, floor, log, log2, log10, max, min, pow, round, sqrt, sin, cos, PI, roman },
  clamp: (value, low, high) => min(max(value, low), high),
  lerp: (from, to, share) => from + (to - from) * share,
  fixed: (value, decimals) => Number(value.toFixed(decimals)),
  nice: (value, digits = 2) => round(Number(value.toPrecision(digits))),
  grouped: (value) => round(value).toLocaleString('en-US'),
  pad: (value, width) => String(value).padStart(width, '0'),
  pick: (list, position) => list.at((position - 1) % list.length),
  when: (condition, then, otherwise) => (condition ? then : otherwise),
  noise: (...keys) => seededRandom(keys.join())(),
};

/** A scope holding the built-in functions and `variables`. Derive inner scopes with `innerScope`. */
export function makeScope(variables = {}) {
  return innerScope(functions, variables);
}

export function innerScope(outer, variables) {
  return Object.create(outer, Object.getOwnPropertyDescriptors(variables));
}

const compiled = new Map();

function compile(text) {
  if (!compiled.has(text)) {
    const template = text.replace(/\$\{[^}]*\}|[\\`]/g, (part) => (part.length > 1 ? part : `\\${part}`));
    const expression = text.startsWith('=') ? text.slice(1) : `\`${template}\``;
    compiled.set(text, new Function('scope', `with (scope) return (${expression});`));
  }
  return compiled.get(text);
}

/** The value of a formula; anything that is not a formula is returned as it is. */
export function evaluate(value, scope) {
  if (typeof value !== 'string' || !(value.startsWith('=') || value.includes('${'))) return value;
  const result = compile(value)(scope);
  if (result === undefined || (!value.startsWith('=') && /undefined|NaN/.test(result))) {
    throw new Error(`${value} gives ${result}`);
  }
  return result;
}

/** A scope with the `let` block of a source; each value may use those before it. */
export function scopeWithConstants(outer, constants = {}) {
  const scope = innerScope(outer, {});
  for (const [name, value] of Object.entries(constants)) {
    Object.defineProperty(scope, name, { value: evaluate(value, scope) });
  }
  return scope;
}
