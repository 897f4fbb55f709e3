// The synthesiser's one voice: a wave, through filters, under an envelope.
import { seededRandom } from '../core/random.js';

export const sampleRate = 44100;
/** Pitch, cut-offs and the envelope change slowly, so they are worked out once for this many samples. */
const blockSize = 32;
const turn = 2 * Math.PI;

/** Rounds off a wave's jump, whose highest overtones would otherwise fold back as a whistle. */
function softEdge(phase, step) {
  if (phase < step) return -((1 - phase / step) ** 2);
  if (phase > 1 - step) return (1 + (phase - 1) / step) ** 2;
  return 0;
}

const saw = (phase, step) => 2 * phase - 1 - softEdge(phase, step);

export const waves = {
  sine: (phase) => Math.sin(turn * phase),
  triangle: (phase) => 1 - 4 * Math.abs(((phase + 0.25) % 1) - 0.5),
  saw,
  square: (phase, step) => saw((phase + 0.5) % 1, step) - saw(phase, step),
  noise: (phase, step, random) => 2 * random() - 1,
};

/** The value at `share` of the way through evenly spaced stops, moving by equal intervals as the ear hears them. */
function glide(stops, share) {
  const position = share * (stops.length - 1);
  const from = Math.floor(position);
  return stops[from] * ((stops[from + 1] ?? stops[from]) / stops[from]) ** (position - from);
}

/** Calls `work(first, end, share, seconds)` for each block of samples. */
function inBlocks(samples, work) {
  for (let first = 0; first < samples.length; first += blockSize) {
    work(first, Math.min(first + blockSize, samples.length), first / samples.length, first / sampleRate);
  }
}

function oscillate(samples, { wave, pitch, ratio = [1], vibrato }, hertz, random) {
  const shape = waves[wave];
  let phase = 0;
  inBlocks(samples, (first, end, share, seconds) => {
    const wobble = 1 + vibrato.depth * Math.sin(turn * vibrato.rate * seconds);
    const step = Math.min(((pitch ? glide(pitch, share) : hertz) * glide(ratio, share) * wobble) / sampleRate, 0.45);
    for (let at = first; at < end; ++at) {
      samples[at] = shape(phase, step, random);
      phase += phase + step >= 1 ? step - 1 : step;
    }
  });
}

/** A two-pole state-variable filter, which stays stable while its cut-off moves. */
function filter(samples, kind, cutOffs, resonance) {
  const damping = 1 / resonance;
  let [bandState, lowState] = [0, 0];
  inBlocks(samples, (first, end, share) => {
    const tuning = Math.tan((Math.PI * glide(cutOffs, share)) / sampleRate);
    const scale = 1 / (1 + tuning * (tuning + damping));
    for (let at = first; at < end; ++at) {
      const high = (samples[at] - (tuning + damping) * bandState - lowState) * scale;
      const band = tuning * high + bandState;
      const low = tuning * band + lowState;
      bandState = band + tuning * high;
      lowState = low + tuning * band;
      samples[at] = kind === 'lowpass' ? low : kind === 'highpass' ? high : band;
    }
  });
}

/** A tone with a length dies away over it; one without holds for `held` seconds and is then released. */
function loudnessAt(seconds, { length, attack, release, gain, tremolo }, held) {
  const rise = Math.min(seconds / attack, 1);
  const left = length ? (length - seconds) / Math.max(length - attack, attack) : (held + release - seconds) / release;
  const wobble = 1 - tremolo.depth * (0.5 - 0.5 * Math.cos(turn * tremolo.rate * seconds));
  return gain * rise * Math.min(Math.max(left, 0), 1) ** 3 * wobble;
}

function applyEnvelope(samples, tone, held) {
  inBlocks(samples, (first, end) => {
    const from = loudnessAt(first / sampleRate, tone, held);
    const slope = (loudnessAt(end / sampleRate, tone, held) - from) / (end - first);
    for (let at = first; at < end; ++at) samples[at] *= from + slope * (at - first);
  });
}

/** The samples of a tone, played as a note of `hertz` that is held for `length` seconds. */
export function renderTone(tone, { hertz = 0, length }) {
  const samples = new Float32Array(Math.ceil((tone.length ?? length + tone.release) * sampleRate));
  oscillate(samples, tone, hertz, seededRandom(JSON.stringify(tone)));
  for (const kind of ['highpass', 'bandpass', 'lowpass']) {
    if (tone[kind]) filter(samples, kind, tone[kind], tone.resonance);
  }
  applyEnvelope(samples, tone, length);
  return samples;
}
