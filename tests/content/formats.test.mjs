// Each kind of source becomes the file that the game reads.
import assert from 'node:assert/strict';
import test from 'node:test';
import { measure } from '../../content/baker/sound/mix.js';
import { sampleRate } from '../../content/baker/sound/tone.js';
import { Project, decodeMp3 } from './support.mjs';

function assertNear(actual, expected, tolerance) {
  assert.ok(Math.abs(actual - expected) <= tolerance, `${actual} is not within ${tolerance} of ${expected}`);
}

/** The frequency of a plain tone between two times, by counting its rises through zero. */
function pitchOf(samples, from, to) {
  const part = samples.subarray(Math.round(from * sampleRate), Math.round(to * sampleRate));
  return part.filter((sample, at) => sample >= 0 && part[at - 1] < 0).length / (to - from);
}

function visiblePixels(picture, { x, y, width, height }) {
  const alphas = Array.from({ length: width * height }, (_, at) => {
    return picture.at(x + (at % width), y + Math.floor(at / width))[3];
  });
  return alphas.filter((alpha) => alpha > 128).length;
}

test('a table is computed from formulas, literal rows and other tables', async () => {
  const project = await Project.baked({
    'tables/_prices.yaml': '{ columns: { 1 name: null, 2 price: 1 }, rows: [[Bread], { name: Gem, price: 1e21 }] }',
    'tables/shop.yaml': '{ like: _prices, columns: { 3 label: "${name} & co", 4 shown: "x${grouped(price)}" } }',
    'tables/level.yaml': `
      let: { base: 10 }
      rows: 2
      columns:
        1 total: =prev('total') + exp
        exp: =base * row
        3..4 share: =0.1 * (row + i + 1)
        5 gift: =cell('shop', row, 1)`,
  });
  assert.deepEqual(project.rows('data/game_data/level.xml'), [
    ['1', '10', undefined, '0.2', '0.3', 'Bread'],
    ['2', '30', undefined, '0.3', '0.4', 'Gem'],
  ]);
  assert.deepEqual(project.rows('data/game_data/shop.xml'), [
    ['1', 'Bread', '1', 'Bread &amp; co', 'x1'],
    ['2', 'Gem', '1000000000000000000000', 'Gem &amp; co', 'x1,000,000,000,000,000,000,000'],
  ]);
});

test('texts are merged over files, fill every language, and leave undefined ids empty', async () => {
  const project = await Project.baked({
    'text/a.yaml': 'main: { 1: [One, " "] }',
    'text/b.yaml': 'main: { 4..5: "Floor ${n}" }',
  });
  const expected = ['One', '&#32;', undefined, 'Floor 1', 'Floor 2'];
  assert.deepEqual(
    project.rows('data/game_text/main.xml'),
    expected.map((text, at) => [String(at + 1), ...Array(9).fill(text)]),
  );
});

test('a table or text group that has no source is baked empty', async () => {
  const project = await Project.baked({});
  assert.deepEqual(project.rows('data/game_data/shop.xml'), []);
  assert.deepEqual(project.rows('data/game_text/main.xml'), []);
});

test('each frame of an atlas points at its own picture, at three pixels a point', async () => {
  const project = await Project.baked({
    'art/a.yaml': `
      dot_%02d.png: { fill: =it, size: "=[4, n]", each: ["#ff0000", "#0000ff"] }
      fine.png: { fill: "#ffffff", size: 2x1, zoom: 3 }
      images/half.png: { size: 2, layers: [{ fill: "#00ff00", size: 2x1, at: [0, 0.5] }] }`,
  });
  const sheet = project.picture('ui/plist/ui.png');
  const frames = [
    ['dot_01', [12, 3], [255, 0, 0, 255]],
    ['dot_02', [12, 6], [0, 0, 255, 255]],
    ['fine', [18, 9], [255, 255, 255, 255]],
  ];
  for (const [name, size, color] of frames) {
    const [, frame] = new RegExp(`${name}.png.*?<string>(.*?)<`, 's').exec(project.text('ui/plist/ui.plist'));
    const [x, y, width, height] = frame.match(/\d+/g).map(Number);
    assert.deepEqual([width, height], size);
    // Filtering reads one pixel beyond the frame.
    assert.deepEqual([sheet.at(x - 1, y - 1), sheet.at(x + width, y + height)], [color, color]);
  }
  assert.match(project.text('ui/plist/ui.plist'), /<key>zoom<\/key><integer>3</);
  const half = project.picture('images/half.png');
  assert.deepEqual([half.at(3, 1)[3], half.at(3, 4)[3]], [255, 0], 'a layer is placed with y up');
});

test('a bitmap font and a digit strip hold each glyph whole in its cell', async () => {
  const project = await Project.baked({
    'fonts/a.yaml': '{ fonts/a.fnt: { size: 8, outline: 1 }, ui/digits.png: { cell: 40x57, outline: 4 } }',
  });
  const page = project.picture('fonts/a.png');
  const glyph = (character) => {
    const line = new RegExp(`^char id=${character.charCodeAt(0)} .*`, 'm').exec(project.text('fonts/a.fnt'))[0];
    return Object.fromEntries([...line.matchAll(/(\w+)=(\S+)/g)].map(([, key, value]) => [key, Number(value)]));
  };
  assert.equal(visiblePixels(page, glyph(' ')), 0);
  assert.ok(glyph(' ').xadvance > 0 && glyph('W').xadvance > glyph('i').xadvance);

  const strip = project.picture('ui/digits.png');
  assert.deepEqual([strip.width, strip.height], [400, 57]);
  const cells = [
    ...[...'WQg+.'].map((character) => [page, glyph(character)]),
    ...Array.from({ length: 10 }, (_, digit) => [strip, { x: 40 * digit, y: 0, width: 40, height: 57 }]),
  ];
  for (const [picture, cell] of cells) {
    const inside = { x: cell.x + 1, y: cell.y + 1, width: cell.width - 2, height: cell.height - 2 };
    assert.ok(visiblePixels(picture, inside) > 0, `nothing in ${JSON.stringify(cell)}`);
    assert.equal(visiblePixels(picture, cell), visiblePixels(picture, inside), `clipped in ${JSON.stringify(cell)}`);
  }
});

test('a particle effect takes over what it is like, and names a texture beside it', async () => {
  const project = await Project.baked({
    'effects/a.yaml': `
      fx/a.plist: { picture: { glow: white, size: 4 }, speed: [50, 5], gravity: [1, -9], size: 7 }
      fx/b.plist: { like: fx/a.plist, color: "#ff0000", blend: normal }`,
  });
  const pairs = [...project.text('fx/b.plist').matchAll(/<key>(\w+)<\/key><\w+>(.*?)</g)];
  const values = Object.fromEntries(pairs.map(([, key, value]) => [key, value]));
  const expected = {
    speed: '50',
    speedVariance: '5',
    gravityy: '-9',
    finishParticleSize: '7',
    finishColorRed: '1',
    finishColorGreen: '0',
    blendFuncDestination: '771',
  };
  for (const [key, value] of Object.entries(expected)) assert.equal(values[key], value, key);
  assert.equal(project.picture(`fx/${values.textureFileName}`).width, 12);
});

test('sounds have the written pitches, times and level, and a loop its exact length', async () => {
  const project = await Project.baked({
    'sounds/a.yaml': `
      plain: { tones: [{ wave: sine, release: 0.01 }] }
      sounds/call.mp3: { level: -26, layers: [{ play: plain, notes: "A4 - . C#5", step: 0.25 }] }
      sounds/tune.mp3: { tempo: 120, beats: 2, chords: C Am, tracks: [{ play: plain, notes: 1 5 }] }`,
  });
  const call = decodeMp3(project.file('sounds/call.mp3'));
  assertNear(pitchOf(call, 0.25, 0.5), 440, 5);
  assertNear(measure(call.subarray(0.55 * sampleRate, 0.7 * sampleRate)).peak, 0, 0.002);
  assertNear(pitchOf(call, 0.76, 0.99), 554, 5);
  assertNear(20 * Math.log10(measure(call).loudness), -26, 0.7);

  const tune = decodeMp3(project.file('sounds/tune.mp3'));
  assert.equal(tune.length, 2 * sampleRate);
  [262, 659, 220, 523].forEach((hertz, beat) => assertNear(pitchOf(tune, beat / 2 + 0.05, beat / 2 + 0.45), hertz, 4));

  const listed = project.rows('data/game_sounds/soundlist.xml').map((row) => row[1]);
  assert.deepEqual(listed, ['call.mp3', 'tune.mp3', 'call.mp3']);
});
