// Reads a sound's entry into a score: plain data that says which tone sounds when. Every check is made here.
import { checkKeys, checkNumber, choose, isMap, parseRange } from '../core/source.js';
import { noteFrequency, notesOf, parseChord, words } from './notation.js';
import { waves } from './tone.js';

const glideKeys = ['pitch', 'ratio', 'lowpass', 'highpass', 'bandpass'];
const toneKeys = ['wave', ...glideKeys, 'length', 'attack', 'release', 'gain', 'resonance', 'vibrato', 'tremolo'];
const highestHertz = 16000;

function readGlide(values, key) {
  const read = (value) => (typeof value === 'string' ? noteFrequency(value) : value);
  return [values].flat().map((value) => checkNumber(read(value), key, 0.01, highestHertz));
}

function readWobble(wobble = [0, 0], key) {
  if (wobble.length !== 2) throw new Error(`"${key}" should be [rate, depth]`);
  return { rate: checkNumber(wobble[0], key, 0), depth: checkNumber(wobble[1], key, 0, 1) };
}

function readTone(entry) {
  checkKeys(entry, toneKeys);
  choose(waves, entry.wave, 'wave');
  const { wave, length, attack = 0.004, release = 0.1, gain = 1, resonance = 0.7 } = entry;
  const tone = { wave, vibrato: readWobble(entry.vibrato, 'vibrato'), tremolo: readWobble(entry.tremolo, 'tremolo') };
  for (const [key, value] of Object.entries({ length, attack, release, gain, resonance })) {
    if (value !== undefined) tone[key] = checkNumber(value, key, 0.001, 30);
  }
  for (const key of glideKeys.filter((name) => name in entry)) tone[key] = readGlide(entry[key], key);
  return tone;
}

function readMaps(list, what) {
  if (!Array.isArray(list) || list.length === 0 || !list.every(isMap)) throw new Error(`expected a list of ${what}`);
  return list;
}

export function readInstrument(entry) {
  checkKeys(entry, ['tones']);
  return readMaps(entry.tones, 'tones').map(readTone);
}

function makeTrack(tones, notes, { gain = 1, pan = 0 }) {
  if (notes.length === 0) throw new Error('a track has no notes');
  return { tones, notes, gain: checkNumber(gain, 'gain', 0.001), pan: checkNumber(pan, 'pan', -1, 1) };
}

/** A layer of an effect: notes on an instrument, or a tone of its own. */
function readLayer({ at = 0, repeat = 1, every = 0.1, ...layer }, instruments) {
  const starts = Array.from({ length: checkNumber(repeat, 'repeat', 1) }, (_, count) => {
    return checkNumber(at, 'at', 0) + count * checkNumber(every, 'every', 0.001);
  });
  if (layer.play === undefined) {
    const tone = readTone(layer);
    if (!tone.length) throw new Error('a tone of its own needs a "length"');
    if (!tone.pitch && tone.wave !== 'noise') throw new Error('a tone of its own needs a "pitch"');
    return makeTrack([tone], starts.map((start) => ({ at: start, length: tone.length })), {});
  }
  checkKeys(layer, ['play', 'notes', 'step', 'gain']);
  const length = checkNumber(layer.step ?? 0.1, 'step', 0.001);
  const stepsFrom = (start) => words(layer.notes ?? 'x').map((word, i) => ({ word, at: start + i * length, length }));
  return makeTrack(choose(instruments, layer.play, 'instrument'), notesOf(starts.flatMap(stepsFrom)), layer);
}

/** A track of a piece of music: its written bars repeat through the bars it plays in. */
function readTrack(track, { chords, barLength }, instruments) {
  checkKeys(track, ['play', 'notes', 'bars', 'octave', 'gain', 'pan']);
  const written = String(track.notes).split('|').map(words);
  const bars = parseRange(track.bars ?? `1..${chords.length}`);
  if (bars[0] < 1 || bars.at(-1) > chords.length) throw new Error(`the piece has bars 1..${chords.length}`);
  if (bars.length % written.length !== 0) throw new Error(`${written.length} written bars do not fill ${bars.length}`);
  const steps = bars.flatMap((bar, count) => {
    const line = written[count % written.length];
    const length = barLength / line.length;
    return line.map((word, i) => ({ word, at: (bar - 1) * barLength + i * length, length, chord: chords[bar - 1] }));
  });
  const notes = notesOf(steps, checkNumber(track.octave ?? 4, 'octave', 1, 7));
  return makeTrack(choose(instruments, track.play, 'instrument'), notes, track);
}

function readMusic(entry, instruments) {
  checkKeys(entry, ['tempo', 'beats', 'chords', 'tracks', 'level', 'reverb']);
  const barLength = (60 * checkNumber(entry.beats ?? 4, 'beats', 1)) / checkNumber(entry.tempo, 'tempo', 20);
  const chords = words(entry.chords).map(parseChord);
  const tracks = readMaps(entry.tracks, 'tracks').map((track) => readTrack(track, { chords, barLength }, instruments));
  return { tracks, stereo: true, loop: chords.length * barLength };
}

function readEffect(entry, instruments) {
  checkKeys(entry, ['layers', 'loop', 'level', 'reverb']);
  const tracks = readMaps(entry.layers, 'layers').map((layer) => readLayer(layer, instruments));
  return { tracks, stereo: false, loop: checkNumber(entry.loop ?? 0, 'loop', 0) };
}

/** {tracks: [{tones, notes, gain, pan}], stereo, loop (seconds, or 0), level, reverb}. */
export function readScore(entry, instruments) {
  const { level = -20, reverb = 0 } = entry;
  return {
    ...('tracks' in entry ? readMusic : readEffect)(entry, instruments),
    level: checkNumber(level, 'level', -60, -6),
    reverb: checkNumber(reverb, 'reverb', 0, 1),
  };
}
