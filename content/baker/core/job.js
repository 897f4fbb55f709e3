// Costly work, described rather than done: it runs on a worker thread, and only if its result is not cached.
import fs from 'node:fs';
import os from 'node:os';
import { once } from 'node:events';
import { Worker } from 'node:worker_threads';
import { digest } from './cache.js';

const versions = new Map();

/** A digest of a module, the modules it imports and the locked packages: editing any of them redoes its work. */
export function codeVersion(url) {
  if (!versions.has(url.href)) {
    const code = fs.readFileSync(url, 'utf8');
    const imports = [...code.matchAll(/from '(\.[^']+)'/g)].map(([, file]) => codeVersion(new URL(file, url)));
    const packages = fs.readFileSync(new URL('../../package-lock.json', import.meta.url));
    versions.set(url.href, digest(code, packages, ...imports));
  }
  return versions.get(url.href);
}

export class Job {
  /** Stands for the bytes that `name(input, cache)`, exported by `module` in workers/, returns. */
  constructor(module, name, input) {
    const url = new URL(`../workers/${module}`, import.meta.url);
    Object.assign(this, { module: url.href, name, input });
    this.key = digest(codeVersion(url), name, JSON.stringify(input));
  }
}

/** Runs `jobs` on all cores, leaving the results in the cache. Returns the error message of each job that failed. */
export async function runJobs(jobs, cache) {
  const queue = [...jobs];
  const failures = new Map();
  async function work() {
    const worker = new Worker(new URL('./job_thread.js', import.meta.url), { workerData: cache.directory });
    while (queue.length > 0) {
      const job = queue.pop();
      worker.postMessage(job);
      const [failure] = await once(worker, 'message');
      if (failure) failures.set(job, failure);
    }
    await worker.terminate();
  }
  await Promise.all(Array.from({ length: Math.min(queue.length, os.cpus().length || 1, 8) }, work));
  return failures;
}
