// What a stage of the baker works with: it reads sources, and plans the files of the pack.
import fs from 'node:fs';
import path from 'node:path';
import { svgDocument } from '../art/svg.js';
import { Job } from './job.js';
import { atlasPlist, layOutSheet } from './sheet.js';
import { Source, isMap } from './source.js';

export class Stage {
  /** The plan: path in the pack -> string, Buffer or Job. */
  files = new Map();

  constructor(root) {
    this.root = root;
    this.settings = new Source(root, 'pack.yaml').yaml();
    this.pixelsPerPoint = this.settings.pixelsPerPoint;
  }

  /** The files directly in content/`folder` whose names match, in name order. */
  sources(folder, pattern = /\.yaml$/) {
    const directory = path.join(this.root, folder);
    const names = fs.existsSync(directory) ? fs.readdirSync(directory).sort() : [];
    return names.filter((name) => pattern.test(name)).map((name) => new Source(this.root, `${folder}/${name}`));
  }

  /** The top-level entries of all sources in `folder`: a Map of name -> {entry, source}. */
  entries(folder) {
    const entries = new Map();
    for (const source of this.sources(folder)) {
      for (const [name, entry] of Object.entries(source.yaml())) {
        if (entries.has(name)) source.fail(`${name} is already defined in ${entries.get(name).source.label}`);
        if (!isMap(entry)) source.fail(`${name} should map keys to values`);
        entries.set(name, { entry, source });
      }
    }
    return entries;
  }

  /** Plans a file of the pack. `content` is a string, a Buffer, or a Job such as `image()` and `sheet()` give. */
  write(name, content) {
    if (name.startsWith('/') || name.split('/').includes('..')) throw new Error(`${name} lies outside the pack`);
    if (this.files.has(name)) throw new Error(`${name} is baked twice`);
    this.files.set(name, content);
  }

  /**
   * A picture of `width` x `height` points from SVG markup in points, y down; `url(#gold)` and the other palette
   * gradients are defined for it. The result's `width` and `height` are in pixels. `origin` names it in errors.
   */
  picture({ name, width, height, body, origin = name, pixelsPerPoint = this.pixelsPerPoint }) {
    const pixels = (points) => Math.max(1, Math.round(points * pixelsPerPoint));
    const size = { width: pixels(width), height: pixels(height) };
    return { name, origin, ...size, svg: svgDocument({ width, height, body }, size) };
  }

  /** A picture as a file of its own: JPEG if its name ends in .jpg, otherwise PNG. */
  image(picture) {
    return new Job('images.js', picture.name.endsWith('.jpg') ? 'makeJpeg' : 'makePng', picture);
  }

  /** Packs pictures onto one texture: {width, height, frames: Map of name -> {x, y, width, height}, png}, in pixels. */
  sheet(pictures) {
    const { width, height, frames, placed } = layOutSheet(pictures);
    return { width, height, frames, png: new Job('images.js', 'makeSheet', { width, height, placed }) };
  }

  /** Plans `base`.png and `base`.plist, holding `pictures` as sprite frames. */
  writeAtlas(base, pictures) {
    const sheet = this.sheet(pictures);
    this.write(`${base}.png`, sheet.png);
    this.write(`${base}.plist`, atlasPlist(sheet, `${path.basename(base)}.png`));
  }
}
