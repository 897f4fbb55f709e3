// The command that turns content/ into the pack the game loads.
import { parseArgs } from 'node:util';
import { contentDirectory, runCommand } from './core/command.js';
import { bakePack } from './pack.js';

await runCommand(async () => {
  const { values } = parseArgs({
    options: {
      out: { type: 'string', default: 'build/assets' },
      cache: { type: 'string', default: process.env.ZARVOLUN_BAKE_CACHE || 'build/bake-cache' },
      content: { type: 'string', default: contentDirectory },
    },
  });
  const started = performance.now();
  const { total, written, removed } = await bakePack(values);
  const seconds = ((performance.now() - started) / 1000).toFixed(1);
  console.log(`Baked ${values.out}: ${total} files, ${written} written, ${removed} removed, in ${seconds} s`);
});
