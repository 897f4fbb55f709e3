// A rig comes out in the engine's units and conventions, and a faulty one is refused.
import assert from 'node:assert/strict';
import test from 'node:test';
import { Project } from './support.mjs';

const square = '<path d="M10-20h8v4h-8z" fill="#f00"/>';

function sources({ parts, animations = {} }) {
  const rig = {
    scale: 0.5,
    parts: { hand: { on: 'arm', art: square }, arm: { at: [4, -6], turn: 30 }, ...parts },
    animations,
  };
  return { 'package.json': '{ "type": "module" }', 'rigs/a.js': `export default { toy: ${JSON.stringify(rig)} };` };
}

test('bones, pictures and keys are converted, and pictures are cut to what they cover', async () => {
  const wave = [
    [
      [0, {}],
      [1, { arm: { turn: 720 }, hand: { y: -5, alpha: 0 } }, 'in'],
    ],
  ];
  const project = await Project.baked(sources({ animations: { wave, rest: [[[1, {}]]] } }));
  const { bones, skins, animations } = JSON.parse(project.text('toy.json'));

  assert.deepEqual(
    bones.map(({ name }) => name),
    ['root', 'arm', 'hand'],
  );
  assert.deepEqual([bones[1].x, bones[1].y, bones[1].rotation], [8, 12, -30]);
  const { path, x, y } = skins.default.hand.hand;
  assert.deepEqual([x, y], [28, 36]);
  const region = new RegExp(`${path}\\n.*\\n  xy: (\\d+), (\\d+)\\n  size: 26, 14`).exec(project.text('toy.atlas'));
  assert.deepEqual(project.picture('toy.png').at(Number(region[1]) + 1, Number(region[2]) + 1), [255, 0, 0, 255]);

  const angles = animations.wave.bones.arm.rotate.map(({ angle }) => angle);
  assert.equal(angles.at(-1), -720);
  assert.ok(
    angles.slice(1).every((angle, i) => Math.abs(angle - angles[i]) < 180),
    'no turn is taken the short way',
  );
  assert.deepEqual(animations.wave.bones.hand.translate.at(-1), { time: 1, x: 0, y: 10 });
  assert.deepEqual(animations.rest.slots.hand.color, [{ time: 0, color: 'ffffffff' }]);
});

const moving = (pose, ease = 'linear') => ({ animations: { move: [[[1, pose, ease]]] } });

for (const [rig, reason] of [
  [{ parts: { arm: { on: 'hand' } } }, /hangs on itself/],
  [{ parts: { arm: { tunr: 3 } } }, /unknown key "tunr"/],
  [{ parts: { arm: { art: '<g/>' } } }, /draws nothing/],
  [moving({ leg: { x: 1 } }), /unknown part "leg"/],
  [moving({ hand: { x: 'far' } }), /not a number/],
  [moving({ hand: { show: 'fist' } }), /unknown picture of hand "fist"/],
  [moving({ hand: { x: 1 } }, 'bouncy'), /unknown ease/],
]) {
  test(`refuses: ${reason.source}`, async () => {
    await assert.rejects(new Project(sources(rig)).bake(), ({ message }) => {
      assert.match(message, /content\/rigs\/a.js/);
      assert.match(message, reason);
      return true;
    });
  });
}
