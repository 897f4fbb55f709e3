// A content-addressed store of finished work. Entries appear atomically, so several bakes may share one.
import { createHash, randomUUID } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

export function digest(...parts) {
  const hash = createHash('sha1');
  for (const part of parts) hash.update(part).update('\0');
  return hash.digest('hex');
}

export function writeAtomically(file, bytes) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${randomUUID()}.tmp`;
  fs.writeFileSync(temporary, bytes);
  fs.renameSync(temporary, file);
}

export class Cache {
  constructor(directory) {
    this.directory = directory;
  }

  read(key) {
    const file = this.#file(key);
    return fs.existsSync(file) ? fs.readFileSync(file) : undefined;
  }

  /** The bytes stored under `key`, made by `make` if they are not there yet. */
  remember(key, make) {
    let bytes = this.read(key);
    if (!bytes) writeAtomically(this.#file(key), (bytes = make()));
    return bytes;
  }

  #file(key) {
    return path.join(this.directory, key.slice(0, 2), key.slice(2));
  }
}
