// The job that synthesises a score and encodes it.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { mixScore } from '../sound/mix.js';
import { sampleRate } from '../sound/tone.js';

function interleavedPcm(channels) {
  const pcm = Buffer.alloc(2 * channels.length * channels[0].length);
  channels.forEach((samples, channel) => {
    samples.forEach((sample, at) => pcm.writeInt16LE(Math.round(sample * 32767), 2 * (at * channels.length + channel)));
  });
  return pcm;
}

export function makeMp3(score) {
  const kilohertz = String(sampleRate / 1000);
  const input = ['-r', '-s', kilohertz, '--bitwidth', '16', '--signed', '--little-endian'];
  const output = ['--resample', kilohertz, '--noreplaygain', '-m', score.stereo ? 'j' : 'm', '-V', '4'];
  // Only into a real file does the encoder write the exact length, which lets a loop play without a gap.
  const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'zarvolun-sound-'));
  try {
    const [raw, mp3] = ['sound.raw', 'sound.mp3'].map((name) => path.join(directory, name));
    fs.writeFileSync(raw, interleavedPcm(mixScore(score)));
    const { error, status, stderr } = spawnSync('lame', ['--quiet', ...input, ...output, raw, mp3]);
    if (error) throw new Error(`cannot run the MP3 encoder (${error.code}): install lame`);
    if (status !== 0) throw new Error(`lame failed: ${String(stderr).trim()}`);
    return fs.readFileSync(mp3);
  } finally {
    fs.rmSync(directory, { recursive: true });
  }
}
