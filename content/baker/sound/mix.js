// Turns a score into samples: adds up its notes, puts them in a room, closes the loop and sets the level.
import { renderTone, sampleRate } from './tone.js';

const reverbSeconds = 1.6;
const echoDelays = [1327, 1523, 1741, 1949, 2179, 2371];
const diffuserDelays = [557, 347, 223];
/** How much longer the right channel's echoes are, in samples, which gives the room its width. */
const stereoSpread = 29;
const loudnessWindow = 0.2 * sampleRate;
/** Leaves room for the encoder's overshoot and for sounds that play together. */
const highestPeak = 0.6;
const inaudible = 0.0005;

/** Every tone of every note as {start, samples, gains}. A note that comes again is rendered only once. */
function voicesOf({ tracks, stereo }) {
  return tracks.flatMap(({ tones, notes, gain, pan }) => {
    const gains = stereo ? [gain * Math.sqrt(1 - pan), gain * Math.sqrt(1 + pan)] : [gain];
    const rendered = new Map();
    return notes.flatMap((note) => {
      const key = `${note.hertz} ${note.length.toFixed(4)}`;
      if (!rendered.has(key)) rendered.set(key, tones.map((tone) => renderTone(tone, note)));
      return rendered.get(key).map((samples) => ({ start: Math.round(note.at * sampleRate), samples, gains }));
    });
  });
}

function addVoices(voices, channel, length) {
  const sum = new Float32Array(length);
  for (const { start, samples, gains } of voices) {
    const gain = gains[channel];
    for (let at = 0; at < samples.length; ++at) sum[start + at] += samples[at] * gain;
  }
  return sum;
}

/** Adds an echo that repeats, each time softer and duller. */
function addEcho(dry, wet, delay) {
  const feedback = 0.001 ** (delay / (reverbSeconds * sampleRate));
  const line = new Float32Array(delay);
  let dulled = 0;
  for (let at = 0, slot = 0; at < dry.length; ++at, slot = slot + 1 === delay ? 0 : slot + 1) {
    dulled += 0.55 * (line[slot] - dulled);
    wet[at] += dulled;
    line[slot] = dry[at] + dulled * feedback;
  }
}

/** Smears the echoes in time without colouring them. */
function diffuse(wet, delay) {
  const line = new Float32Array(delay);
  for (let at = 0, slot = 0; at < wet.length; ++at, slot = slot + 1 === delay ? 0 : slot + 1) {
    const delayed = line[slot];
    line[slot] = wet[at] + 0.5 * delayed;
    wet[at] = delayed - 0.5 * line[slot];
  }
}

function addReverb(samples, amount, spread) {
  const wet = new Float32Array(samples.length);
  for (const delay of echoDelays) addEcho(samples, wet, delay + spread);
  for (const delay of diffuserDelays) diffuse(wet, delay + spread);
  for (let at = 0; at < samples.length; ++at) samples[at] += (wet[at] * amount) / 3;
}

/** What rings on past the end of a loop sounds at its start, so the seam cannot be heard. */
function closeLoop(samples, length) {
  const loop = new Float32Array(length);
  for (let at = 0; at < samples.length; ++at) loop[at % length] += samples[at];
  return loop;
}

/** The peak, and the root mean square of the loudest fifth of a second. */
export function measure(samples) {
  let [peak, energy, most] = [0, 0, 0];
  for (let at = 0; at < samples.length; ++at) {
    peak = Math.max(peak, Math.abs(samples[at]));
    energy += samples[at] ** 2 - (at >= loudnessWindow ? samples[at - loudnessWindow] ** 2 : 0);
    most = Math.max(most, energy);
  }
  return { peak, loudness: Math.sqrt(most / loudnessWindow) };
}

function setLevel(channels, decibels) {
  const limits = channels.map(measure).flatMap(({ peak, loudness }) => {
    return [10 ** (decibels / 20) / loudness, highestPeak / peak];
  });
  const gain = Math.min(...limits);
  return channels.map((samples) => samples.map((sample) => sample * gain));
}

function trimSilence(samples) {
  return samples.subarray(0, samples.findLastIndex((sample) => Math.abs(sample) > inaudible) + 1);
}

/** One array of samples in -1..1 for each channel. */
export function mixScore(score) {
  const voices = voicesOf(score);
  const end = voices.reduce((latest, { start, samples }) => Math.max(latest, start + samples.length), 0);
  const channels = (score.stereo ? [0, 1] : [0]).map((channel) => {
    const samples = addVoices(voices, channel, end + Math.round(reverbSeconds * sampleRate));
    if (score.reverb > 0) addReverb(samples, score.reverb, channel * stereoSpread);
    return score.loop ? closeLoop(samples, Math.round(score.loop * sampleRate)) : samples;
  });
  const levelled = setLevel(channels, score.level);
  return score.loop ? levelled : levelled.map(trimSilence);
}
