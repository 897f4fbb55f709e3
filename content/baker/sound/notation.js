// Written music: note names, chord names, and lines of evenly spaced notes.
import { choose } from '../core/source.js';

const letters = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const accidentals = { '': 0, '#': 1, b: -1 };
const qualities = { '': [0, 4, 7], m: [0, 3, 7], sus: [0, 5, 7], dim: [0, 3, 6] };
const concertA = { hertz: 440, semitone: 4 * 12 + letters.A };

const hertzOf = (semitone) => concertA.hertz * 2 ** ((semitone - concertA.semitone) / 12);

export const words = (text) => String(text).split(/[\s|]+/).filter(Boolean);

/** The frequency of a note such as "F#4". */
export function noteFrequency(name) {
  const match = /^([A-G])([#b]?)(\d)$/.exec(name);
  if (!match) throw new Error(`"${name}" is not a note such as F#4`);
  return hertzOf(letters[match[1]] + accidentals[match[2]] + 12 * Number(match[3]));
}

/** The semitones above C of a chord such as "Bb" or "Am". Roots from G up lie below C, so chords stay close. */
export function parseChord(name) {
  const match = /^([A-G])([#b]?)(.*)$/.exec(name);
  if (!match) throw new Error(`"${name}" is not a chord such as Am`);
  const root = letters[match[1]] + accidentals[match[2]];
  return choose(qualities, match[3], 'kind of chord').map((step) => (root >= letters.G ? root - 12 : root) + step);
}

/** A note name, "x" for a stroke on a drum, or the number of a tone of `chord`: 1 the root, 4 its octave, and so on. */
function frequencyOf(name, chord, octave) {
  if (name === 'x') return concertA.hertz;
  if (!/^[1-9]$/.test(name)) return noteFrequency(name);
  if (!chord) throw new Error(`the chord tone ${name} needs "chords"`);
  const degree = Number(name) - 1;
  return hertzOf(chord[degree % chord.length] + 12 * (octave + Math.floor(degree / chord.length)));
}

/**
 * The notes {at, length, hertz} of steps {word, at, length, chord}. A word is "." to rest, "-" to hold the last note
 * on, or the notes that start together, joined by "+".
 */
export function notesOf(steps, octave) {
  const notes = [];
  let sounding = [];
  for (const { word, at, length, chord } of steps) {
    if (word === '-') {
      for (const note of sounding) note.length += length;
      continue;
    }
    const names = word === '.' ? [] : word.split('+');
    sounding = names.map((name) => ({ at, length, hertz: frequencyOf(name, chord, octave) }));
    notes.push(...sounding);
  }
  return notes;
}
