// Brings the output directory in line with a plan, touching only what changed since the last bake.
import fs from 'node:fs';
import path from 'node:path';
import { Cache, digest, writeAtomically } from './cache.js';
import { Job, runJobs } from './job.js';
import { SourceError } from './source.js';

const manifestName = '.baked.json';
const sizesName = 'pack_sizes.txt';

function readManifest(out) {
  try {
    return JSON.parse(fs.readFileSync(path.join(out, manifestName), 'utf8'));
  } catch {
    return {};
  }
}

/** Identifies both what a file should hold and the file now on disk, so an edited or deleted file is baked again. */
function stamp(file, key) {
  const status = fs.statSync(file, { throwIfNoEntry: false });
  return status ? `${key} ${status.size} ${status.mtimeMs}` : 'absent';
}

async function finishJobs(files, cache) {
  const pending = files.filter(({ content }) => content instanceof Job && !cache.read(content.key));
  const failures = await runJobs(pending.map(({ content }) => content), cache);
  const failed = pending.find(({ content }) => failures.has(content));
  if (failed) throw new SourceError(`${failed.name}: ${failures.get(failed.content)}`);
}

/** How much of a file's end its fingerprint covers: a lost write or a tail left zeroed changes its last page. */
const endLength = 4096;

/** FNV-1a of a file's last `endLength` bytes, or of all of them when it is shorter, in eight hexadecimal digits. */
function endFingerprint(file, size) {
  const length = Math.min(size, endLength);
  const end = Buffer.alloc(length);
  const descriptor = fs.openSync(file, 'r');
  try {
    fs.readSync(descriptor, end, 0, length, size - length);
  } finally {
    fs.closeSync(descriptor);
  }
  let hash = 2166136261;
  for (const byte of end) hash = Math.imul(hash ^ byte, 16777619);
  return (hash >>> 0).toString(16).padStart(8, '0');
}

/** The lines of the last bake's list by the path that each names. */
function readSizes(out) {
  const lines = new Map();
  try {
    for (const line of fs.readFileSync(path.join(out, sizesName), 'utf8').split('\n')) {
      const name = line.split(' ').slice(2).join(' ');
      if (name) lines.set(name, `${line}\n`);
    }
  } catch {
    // No list yet: every file is fingerprinted.
  }
  return lines;
}

/**
 * Each file's size as baked and the fingerprint of its end, a line of `SIZE FINGERPRINT PATH` each: at every launch the
 * game reads whole only a file whose size or end differs, to name what a damaged file has lost, where it would
 * otherwise read every file whole. The files in `kept`, which this bake found as the last one left them and did not
 * write, keep their line of the last list where it gives their size; only the others are read.
 */
function writeSizes(out, names, kept, before) {
  const lines = names.sort().map((name) => {
    const file = path.join(out, name);
    const { size } = fs.statSync(file);
    const line = kept.has(name) && before.get(name);
    if (line && line.startsWith(`${size} `)) return line;
    return `${size} ${endFingerprint(file, size)} ${name}\n`;
  });
  const file = path.join(out, sizesName);
  const text = lines.join('');
  if (!fs.existsSync(file) || fs.readFileSync(file, 'utf8') !== text) writeAtomically(file, text);
}

/** `plan` maps each path in the pack to a string, a Buffer or a Job. Only files of an earlier bake are removed. */
export async function syncOutput(plan, out, cacheDirectory) {
  const cache = new Cache(cacheDirectory);
  const before = readManifest(out);
  const files = [...plan].map(([name, content]) => {
    return { name, content, file: path.join(out, name), key: content instanceof Job ? content.key : digest(content) };
  });

  const changed = files.filter(({ name, file, key }) => before[name] !== stamp(file, key));
  await finishJobs(changed, cache);
  const sizesBefore = readSizes(out);
  const stale = Object.keys(before).filter((name) => !plan.has(name));
  // A bake that stops half-way leaves no list whose lines the next one could take for those of the files it wrote.
  if (changed.length + stale.length > 0) fs.rmSync(path.join(out, sizesName), { force: true });
  for (const { file, content } of changed) {
    writeAtomically(file, content instanceof Job ? cache.read(content.key) : content);
  }

  for (const name of stale) fs.rmSync(path.join(out, name), { force: true });

  if (changed.length + stale.length > 0) {
    const manifest = Object.fromEntries(files.map(({ name, file, key }) => [name, stamp(file, key)]));
    writeAtomically(path.join(out, manifestName), JSON.stringify(manifest, null, 1));
  }
  const names = files.map(({ name }) => name);
  const kept = new Set(names);
  for (const { name } of changed) kept.delete(name);
  const listed = fs.existsSync(path.join(out, manifestName)) ? [...names, manifestName] : names;
  writeSizes(out, listed, kept, sizesBefore);
  return { total: files.length, written: changed.length, removed: stale.length };
}
