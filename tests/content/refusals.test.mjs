// A bad source stops the bake with its file and the reason, and leaves no pack behind.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { SourceError } from '../../content/baker/core/source.js';
import { Project } from './support.mjs';

const goodSources = {
  'text/a.yaml': 'main: { 1: Hello }',
  'art/a.yaml': 'dot.png: { fill: red, size: 2 }',
  'sounds/a.yaml': 'plain: { tones: [{ wave: sine }] }',
};
const music = (track) => `a.mp3: { tempo: 90, chords: C F G, tracks: [{ play: plain, ${track} }] }`;

const cases = [
  ['tables/level.yaml', 'rows: [1', /line 1/],
  ['tables/levle.yaml', 'rows: 1', /no such table/],
  ['tables/level.yaml', '{ rows: 2, columns: { 1 a: =1 / (2 - row) } }', /row 2, column a: Infinity/],
  ['tables/level.yaml', '{ rows: 1, columns: { 1 a: =b, 2 b: =a } }', /depends on itself/],
  ['tables/level.yaml', '{ rows: 1, columns: { 1 a: 0, 1..2 b: 0 } }', /column 1 is declared twice/],
  ['tables/level.yaml', '{ rows: 3, columns: { 1 a: [1, 2] } }', /2 values for 3 rows/],
  ['tables/level.yaml', '{ like: level }', /circle/],
  ['text/b.yaml', 'main: { 1: Again }', /main 1 is already defined in content\/text\/a.yaml/],
  ['text/b.yaml', 'mian: { 1: Hello }', /no text group "mian"/],
  ['text/b.yaml', 'main: { 2..4: [a, b] }', /2 texts for 3 ids/],
  ['art/b.yaml', 'dot.png: { fill: blue, size: 2 }', /already defined in content\/art\/a.yaml/],
  ['art/b.yaml', 'b.png: { icon: broadswrod, size: 9 }', /b.png: there is no icon/],
  ['art/b.yaml', 'b.png: { board: violet, size: 9, raduis: 2 }', /unknown key "raduis"/],
  ['art/b.yaml', 'b.png: { like: b.png }', /circle/],
  ['art/b.yaml', 'b.png: { svg: <g>, size: 9 }', /b.png: .*SVG/],
  ['art/b.yaml', 'b.png: { fill: red, size: 2000 }', /do not fit/],
  ['art/b.yaml', '../b.png: { fill: red, size: 2 }', /outside the pack/],
  ['fonts/b.yaml', 'b.ttf: { file: Absent.ttf }', /Absent.ttf is missing/],
  ['fonts/b.yaml', 'b.png: { cell: 40 }', /"cell"/],
  ['effects/b.yaml', 'b.plist: { count: 3 }', /needs a "picture"/],
  ['effects/b.yaml', 'b.plist: { picture: { glow: red, size: 4 }, life: 0 }', /"life" should be at least/],
  ['effects/b.yaml', 'b.plist: { picture: { glow: red, size: 4 }, speed: fast }', /"speed" should be a number/],
  ['sounds/b.yaml', 'plain: { tones: [{ wave: saw }] }', /already defined in content\/sounds\/a.yaml/],
  ['sounds/b.yaml', 'a.mp3: { layers: [{ play: tuba }] }', /unknown instrument "tuba"/],
  ['sounds/b.yaml', 'a.mp3: { layers: [{ wave: sine, length: 1 }] }', /needs a "pitch"/],
  ['sounds/b.yaml', music('notes: C4 H4'), /"H4" is not a note/],
  ['sounds/b.yaml', music('notes: C4 | D4'), /2 written bars do not fill 3/],
  ['sounds/b.yaml', music('notes: C4, bars: 2..4'), /has bars 1..3/],
];

for (const [file, text, reason] of cases) {
  test(`${file}: ${text}`, async () => {
    const project = new Project({ ...goodSources, [file]: text });
    await assert.rejects(project.bake(), (error) => {
      assert.ok(error instanceof SourceError, error.stack);
      assert.ok(error.message.includes(`content/${file}`), error.message);
      assert.match(error.message, reason);
      return true;
    });
    assert.ok(!fs.existsSync(project.out));
  });
}

test('the command reports a bad source in one line and fails', () => {
  const { content, out, cache } = new Project({ 'tables/levle.yaml': 'rows: 1' });
  const command = fileURLToPath(new URL('../../content/baker/bake.js', import.meta.url));
  const options = ['--content', content, '--out', out, '--cache', cache];
  const { status, stderr } = spawnSync(process.execPath, [command, ...options]);
  assert.equal(status, 1);
  assert.equal(String(stderr), 'error: content/tables/levle.yaml: the game loads no such table\n');
});
