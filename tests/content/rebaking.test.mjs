// The same sources give the same pack, and a second bake does only what is needed.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test, { mock } from 'node:test';
import { Project, bakedFiles } from './support.mjs';

// One source of every kind, with everything that draws on chance.
const sources = {
  'tables/level.yaml': '{ rows: 3, columns: { 1 luck: =noise(row) } }',
  'text/a.yaml': 'main: { 1: Hello }',
  'art/a.yaml': '{ a.png: { tile: flame, size: 16 }, bg/a.jpg: { landscape: night, size: 40 } }',
  'fonts/a.yaml': 'fonts/a.fnt: { size: 4 }',
  'effects/a.yaml': 'fx/a.plist: { picture: { glow: white, size: 4 } }',
  'sounds/a.yaml': 'sounds/a.mp3: { reverb: 0.3, layers: [{ wave: noise, length: 0.1 }] }',
};

const contents = (project) => bakedFiles(project.out).map((name) => [name, fs.readFileSync(project.file(name))]);
/** The list of sizes but for the manifest's line: the manifest holds the times of each pack's own files. */
const sizes = (project) => project.text('pack_sizes.txt').replace(/^.* \.baked\.json\n/m, '');

test('two bakes with separate caches give the same bytes', async () => {
  assert.deepEqual(contents(await Project.baked(sources)), contents(await Project.baked(sources)));
});

test('a later bake rewrites what changed or was damaged, and removes only its own stale files', async () => {
  const project = await Project.baked(sources);
  assert.equal((await project.bake()).written, 0);

  const changes = { 'art/a.yaml': 'a.png: { tile: flame, size: 16, color: red }' };
  project.edit(changes);
  fs.writeFileSync(project.file('sounds/a.mp3'), 'damaged');
  fs.rmSync(project.file('fonts/a.fnt'));
  fs.writeFileSync(project.file('notes.txt'), 'mine');
  const { written, removed } = await project.bake();

  assert.deepEqual({ written, removed }, { written: 3, removed: 1 });
  assert.deepEqual(contents(project), contents(await Project.baked({ ...sources, ...changes })));
  assert.ok(!fs.existsSync(project.file('bg/a.jpg')));
  assert.equal(project.text('notes.txt'), 'mine');
});

test('the list of sizes reads again only the files that a bake wrote, and lists them as a first bake', async () => {
  const project = await Project.baked(sources);
  const changes = { 'text/a.yaml': 'main: { 1: Hello again }' };
  project.edit(changes);
  fs.writeFileSync(project.file('sounds/a.mp3'), 'damaged');

  const opened = mock.method(fs, 'openSync');
  try {
    await project.bake();
  } finally {
    opened.mock.restore();
  }
  const names = opened.mock.calls
    .filter(({ arguments: [file, flags] }) => flags === 'r' && file.startsWith(project.out))
    .map(({ arguments: [file] }) => path.relative(project.out, file))
    .sort();

  assert.deepEqual(names, ['.baked.json', 'data/game_text/main.xml', 'sounds/a.mp3']);
  assert.equal(sizes(project), sizes(await Project.baked({ ...sources, ...changes })));
});

test('a bake that stops before its list of sizes leaves none whose lines the next would take', async () => {
  const project = await Project.baked(sources);
  // A text of the same size, whose end differs.
  const changes = { 'text/a.yaml': 'main: { 1: Hallo }' };
  project.edit(changes);
  const rename = fs.renameSync;
  const stopped = mock.method(fs, 'renameSync', (from, to) => {
    if (path.basename(to) === 'pack_sizes.txt') throw new Error('stopped');
    rename(from, to);
  });
  try {
    await assert.rejects(project.bake(), /stopped/);
  } finally {
    stopped.mock.restore();
  }

  assert.equal((await project.bake()).written, 0);
  assert.equal(sizes(project), sizes(await Project.baked({ ...sources, ...changes })));
});
