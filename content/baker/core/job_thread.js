// A worker thread: runs each job it is sent into the cache, and answers with an error message or null.
import { parentPort, workerData } from 'node:worker_threads';
import { Cache } from './cache.js';

const cache = new Cache(workerData);

parentPort.on('message', async ({ module, name, input, key }) => {
  try {
    const work = (await import(module))[name];
    cache.remember(key, () => work(input, cache));
    parentPort.postMessage(null);
  } catch (error) {
    parentPort.postMessage(error.message);
  }
});
