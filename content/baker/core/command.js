// What the baker's commands have in common.
import { fileURLToPath } from 'node:url';
import { SourceError } from './source.js';

export const contentDirectory = fileURLToPath(new URL('../..', import.meta.url));

/** Runs a command. A bad source or option ends it with one line; a fault in the baker keeps its stack trace. */
export async function runCommand(main) {
  try {
    await main();
  } catch (error) {
    if (!(error instanceof SourceError) && !error.code?.startsWith?.('ERR_PARSE_ARGS')) throw error;
    console.error(`error: ${error.message}`);
    process.exitCode = 1;
  }
}
