// What the baker's tests share: a small content folder to bake, and readers for the baked formats.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { bakePack } from '../../content/baker/pack.js';

const { PNG } = createRequire(new URL('../../content/', import.meta.url))('pngjs');

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'zarvolun-content-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true }));

const settings = '{ pixelsPerPoint: 3, soundListRows: 3, atlases: [ui], tables: [level, shop], textGroups: [main] }';

/** A content folder holding `sources` (path -> text), with a pack and a cache of its own. */
export class Project {
  constructor(sources) {
    const root = fs.mkdtempSync(path.join(scratch, 'project-'));
    [this.content, this.out, this.cache] = ['content', 'out', 'cache'].map((name) => path.join(root, name));
    this.edit({ 'pack.yaml': settings, ...sources });
  }

  static async baked(sources) {
    const project = new Project(sources);
    await project.bake();
    return project;
  }

  edit(sources) {
    for (const [name, text] of Object.entries(sources)) {
      fs.mkdirSync(path.dirname(path.join(this.content, name)), { recursive: true });
      fs.writeFileSync(path.join(this.content, name), text);
    }
  }

  bake() {
    return bakePack(this);
  }

  file(name) {
    return path.join(this.out, name);
  }

  text(name) {
    return fs.readFileSync(this.file(name), 'utf8');
  }

  rows(name) {
    const cells = (row) => [...row.matchAll(/<c\/>|<c>(.*?)<\/c>/gs)].map(([, text]) => text);
    return [...this.text(name).matchAll(/<r>(.*?)<\/r>/gs)].map(([, row]) => cells(row));
  }

  /** {width, height, at(x, y)}, where a pixel is [r, g, b, a]. */
  picture(name) {
    const { width, height, data } = PNG.sync.read(fs.readFileSync(this.file(name)));
    return { width, height, at: (x, y) => [...data.subarray(4 * (y * width + x), 4 * (y * width + x + 1))] };
  }
}

export function bakedFiles(out) {
  return Object.keys(JSON.parse(fs.readFileSync(path.join(out, '.baked.json'), 'utf8')));
}

/** The first channel of an MP3 file, as samples in -1..1. */
export function decodeMp3(file) {
  const wave = execFileSync('lame', ['--quiet', '--decode', file, '-'], { maxBuffer: 1 << 26 });
  const [header, frame] = [44, 2 * wave.readUInt16LE(22)];
  return new Float32Array((wave.length - header) / frame).map((_, at) => wave.readInt16LE(header + at * frame) / 32768);
}
