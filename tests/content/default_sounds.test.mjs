// Measures every sound of the baked default pack, as the player's decoder will play it.
import assert from 'node:assert/strict';
import path from 'node:path';
import test from 'node:test';
import { measure } from '../../content/baker/sound/mix.js';
import { sampleRate } from '../../content/baker/sound/tone.js';
import { bakedFiles, decodeMp3 } from './support.mjs';

const pack = 'build/assets';
const sounds = bakedFiles(pack).filter((name) => name.endsWith('.mp3'));
const isLoop = (name) => /bg|casino/.test(name);

/** The root mean square of the frequencies present, which is the higher the shriller a sound is. */
function brightness(samples) {
  let [energy, change] = [0, 0];
  for (let at = 1; at < samples.length; ++at) {
    energy += samples[at] ** 2;
    change += (samples[at] - samples[at - 1]) ** 2;
  }
  return (Math.sqrt(change / energy) * sampleRate) / (2 * Math.PI);
}

test('the pack has music and effects', () => {
  assert.ok(sounds.some(isLoop) && !sounds.every(isLoop));
});

for (const name of sounds) {
  test(name, () => {
    const samples = decodeMp3(path.join(pack, name));
    const { peak, loudness } = measure(samples);
    const decibels = 20 * Math.log10(loudness);
    assert.ok(peak < 0.7, `peaks at ${peak}`);
    assert.ok(decibels > -36 && decibels < -16, `plays at ${decibels} dB`);
    assert.ok(brightness(samples) < 2500, `is shrill at ${brightness(samples)} Hz`);
    const jump = Math.abs(samples.at(-1) - (isLoop(name) ? samples[0] : 0));
    assert.ok(jump < 0.02, `ends with a click of ${jump}`);
  });
}
