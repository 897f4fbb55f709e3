// The armatures of the prototype stage and its early units: the knights and their copy, the princesses, the rig of the
// stage monsters, the fairy, the dragon of the knights' sixth skill and the early hero. Each is drawn facing right, in
// points with y up; the game mirrors those that face the hero.
import { art, block, bob, eyesHappy, eyesOpen, glow, head, hues, outline, still, swing } from './early/parts.js';

// The ten states' animations of a fighter, in the order that the knights and the princesses play them.
function fighterAnimations({ arm = 'arm', legs = ['leg_b', 'leg_f'], root = 'body' }) {
  const [back, front] = legs;
  const stride = (frames, angle) => ({ [back]: swing(frames, angle, -angle), [front]: swing(frames, -angle, angle) });
  const strike = (from, to, frames) => ({
    frames,
    loop: false,
    keys: { [arm]: [[0, { turn: from }], [frames * 0.4, { turn: to }], [frames, { turn: 0 }]] },
  });
  return [
    { name: 'idle', frames: 60, loop: true, keys: { torso: bob(60, 1.5) } },
    { name: 'walk', frames: 40, loop: true, keys: { ...stride(40, 20), torso: bob(40, 2) } },
    { name: 'run', frames: 24, loop: true, keys: { ...stride(24, 35), [root]: [[0, { turn: 10 }]] } },
    strike(-80, 100, 20),
    strike(-40, 140, 22),
    { ...strike(-120, 60, 24), keys: { ...strike(-120, 60, 24).keys, [root]: [[0, {}], [10, { x: 6 }], [24, {}]] } },
    { name: 'skill', frames: 40, loop: false, keys: { [arm]: [[0, {}], [16, { turn: -160 }], [40, { turn: -160 }]], [root]: bob(40, 12) } },
    { name: 'hit', frames: 14, loop: false, keys: { [root]: [[0, {}], [4, { x: -5, turn: -12 }], [14, {}]] } },
    { name: 'stun', frames: 40, loop: true, keys: { head: swing(40, -12, 12), torso: [[0, { turn: -8 }]] } },
    { name: 'die', frames: 40, loop: false, keys: { [root]: [[0, {}], [30, { turn: -90, y: -18 }], [40, { turn: -90, y: -20 }]] } },
  ].map((animation, i) => ({ name: animation.name ?? `attack_${i - 2}`, ...animation }));
}

function knight(look) {
  const { main, dark, light } = look;
  return {
    scale: 2,
    bones: [
      { name: 'bg', at: [0, 45], z: -1, picture: glow(70, 100, light) },
      { name: 'body', at: [0, 30] },
      { name: 'leg_b', parent: 'body', at: [-4, 0], picture: block(9, 30, dark), pictureAt: [0, -14], z: 1 },
      { name: 'torso', parent: 'body', at: [0, 0], picture: block(24, 36, main), pictureAt: [0, 17], z: 3 },
      { name: 'leg_f', parent: 'body', at: [5, 0], picture: block(9, 30, dark), pictureAt: [0, -14], z: 4 },
      { name: 'head', parent: 'torso', at: [0, 36], picture: head('#603020', { helmet: look.helmet }), pictureAt: [0, 11], z: 5 },
      { name: 'arm', parent: 'torso', at: [8, 30], picture: block(9, 21, light), pictureAt: [0, -9], z: 6 },
      { name: 'sword', parent: 'arm', at: [3, -6], turn: 70, picture: block(6, 30, '#d8dce8'), z: 7 },
    ],
    animations: fighterAnimations({}),
  };
}

function princess(n) {
  const { main, dark } = hues(n + 4);
  const hair = ['#f0d060', '#c04030', '#302018', '#a0c0f0'][n % 4];
  return {
    scale: 2,
    bones: [
      { name: 'body', at: [0, 26] },
      { name: 'leg_b', parent: 'body', at: [-3, 0], picture: block(6, 24, skinTone()), pictureAt: [0, -11], z: 1 },
      { name: 'leg_f', parent: 'body', at: [3, 0], picture: block(6, 24, skinTone()), pictureAt: [0, -11], z: 2 },
      { name: 'skirt', parent: 'body', at: [0, 0], picture: art(['..kkkk..', '.kddddk.', '.kmmmmk.', 'kmmmmmmk', 'kmmmmmmk', 'kddddddk', 'kkkkkkkk'], { k: outline, m: main, d: dark }, 4), pictureAt: [0, 2], z: 3 },
      { name: 'torso', parent: 'body', at: [0, 12], picture: block(18, 21, main), pictureAt: [0, 8], z: 4 },
      { name: 'head', parent: 'torso', at: [0, 20], picture: head(hair), pictureAt: [0, 11], z: 5 },
      { name: 'hair', parent: 'head', at: [-8, 4], picture: block(9, 27, hair, hair), z: 4 },
      { name: 'eyes', parent: 'head', at: [1, 9], pictures: [eyesOpen, eyesHappy], z: 6 },
      { name: 'arm', parent: 'torso', at: [6, 18], picture: block(6, 18, skinTone()), pictureAt: [0, -8], z: 7 },
      { name: 'wand', parent: 'arm', at: [2, -16], turn: 40, picture: art(['.y.', 'yYy', '.y.', '.k.', '.k.', '.k.'], { y: '#ffe060', Y: '#ffffff', k: '#6a4030' }, 3), z: 8 },
    ],
    animations: fighterAnimations({}),
  };
}

function skinTone() {
  return '#f0c8a0';
}

// The stage monsters share one rig, which the game dresses in the monster's picture.
const monsterRig = {
  bones: [
    { name: 'shadow', at: [0, -14], picture: glow(30, 8, '#000000'), z: 0 },
    { name: 'Layer1', at: [0, 0], picture: art(['.kk.', 'kmmk', 'kmmk', '.kk.'], { k: outline, m: '#606060' }, 6), z: 1 },
  ],
  animations: [
    { name: 'idle', frames: 60, loop: true, keys: { Layer1: [[0, {}], [30, { y: 1.5, sy: 1.04 }], [60, {}]] } },
    { name: 'walk', frames: 30, loop: true, keys: { Layer1: [[0, {}], [15, { y: 4, turn: 4 }], [30, {}]] } },
    { name: 'attack', frames: 40, loop: false, keys: { Layer1: [[0, {}], [16, { x: 4, sx: 0.9, sy: 1.1 }], [24, { x: -6, sx: 1.15, sy: 0.9 }], [40, {}]] } },
    { name: 'skill', frames: 40, loop: false, keys: { Layer1: [[0, {}], [20, { y: 8, sx: 1.2, sy: 1.2 }], [40, {}]] } },
    { name: 'hit', frames: 16, loop: false, keys: { Layer1: [[0, {}], [5, { x: 4, turn: 14 }], [16, {}]] } },
    { name: 'stun', frames: 40, loop: true, keys: { Layer1: swing(40, -8, 8) } },
    { name: 'die', frames: 50, loop: false, keys: { Layer1: [[0, {}], [20, { turn: 30, sy: 0.6 }], [50, { turn: 90, sx: 0, sy: 0 }]], shadow: [[0, {}], [50, { sx: 0 }]] } },
  ],
};

const fairy = {
  scale: 2,
  bones: [
    { name: 'wing_b', at: [-3, 4], picture: art(['.cc', 'cCc', 'cc.'], { c: '#a0e0ff', C: '#ffffff' }, 4), pictureAt: [-5, 2], z: 0 },
    { name: 'body', at: [0, 0], picture: art(['.yy.', 'yWWy', 'yWWy', '.yy.'], { y: '#ffe070', W: '#ffffff' }, 3), z: 1 },
    { name: 'wing_f', at: [3, 4], picture: art(['cc.', 'cCc', '.cc'], { c: '#c0f0ff', C: '#ffffff' }, 4), pictureAt: [5, 2], z: 2 },
    { name: 'halo', at: [0, 0], picture: glow(30, 30, '#fff0a0'), z: -1 },
  ],
  animations: [
    {
      name: 'flutter',
      frames: 30,
      loop: true,
      keys: { wing_b: swing(30, 0, -35), wing_f: swing(30, 0, 35), body: bob(30, 4), halo: [[0, { sx: 1, sy: 1 }], [15, { sx: 1.2, sy: 1.2 }], [30, { sx: 1, sy: 1 }]] },
    },
  ],
};

const dragonPalette = { k: outline, r: '#c03828', R: '#f06040', y: '#ffd040', w: '#ffffff' };
const dragon = {
  scale: 2,
  bones: [
    { name: 'tail', at: [-34, 0], picture: art(['kk....', 'rRkk..', '.rrRkk', '...rrk'], dragonPalette, 5), z: 0 },
    { name: 'body', at: [0, 0], picture: art(['....kkkk..', '..kkRRRRk.', 'kkrrrrRRRk', 'krrrryyrrk', '.krryyyrk.', '..kkkkkk..'], dragonPalette, 5), z: 1 },
    { name: 'head', at: [30, 8], picture: art(['.kkkk.', 'kRRwRk', 'krrrrR', '.krrkk'], dragonPalette, 5), z: 2 },
    { name: 'wing', at: [-2, 12], picture: art(['k.....k', 'Rk...kR', 'rRkkkRr', '.rrrrr.'], dragonPalette, 6), pictureAt: [0, 10], z: 3 },
  ],
  animations: [
    { name: 'glide', frames: 60, loop: true, keys: { wing: swing(60, -5, 10) } },
    { name: 'fly', frames: 30, loop: true, keys: { wing: swing(30, -30, 30), body: bob(30, 4), head: bob(30, 5), tail: swing(30, -8, 8) } },
  ],
};

// The hero of the older layout; its pictures lie on two sheets.
const earlyHero = {
  sheets: 2,
  ...knight({ ...hues(2), helmet: null }),
  animations: [
    { name: 'idle', frames: 60, loop: true, keys: { torso: bob(60, 1.5) } },
    { name: 'walk', frames: 36, loop: true, keys: { leg_b: swing(36, 20, -20), leg_f: swing(36, -20, 20) } },
    { name: 'run', frames: 24, loop: true, keys: { leg_b: swing(24, 35, -35), leg_f: swing(24, -35, 35) } },
    { name: 'attack', frames: 20, loop: false, keys: { arm: [[0, { turn: -80 }], [8, { turn: 100 }], [20, {}]] } },
  ],
};

const range = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => from + i);

export default {
  ...Object.fromEntries(
    range(1, 3).map((n) => [`images/armature/hero/knights${String(n).padStart(3, '0')}/knights${String(n).padStart(3, '0')}`,
      knight({ ...hues(n), helmet: ['#a0a8b8', '#d0a040', '#8040a0'][n - 1] })]),
  ),
  'images/armature/hero/knightscopy/knightscopy': knight({ main: '#202028', dark: '#101018', light: '#404050', helmet: '#303040' }),
  ...Object.fromEntries(
    range(0, 3).map((n) => [`images/armature/princess/princess${String(n).padStart(3, '0')}/princess${String(n).padStart(3, '0')}`, princess(n)]),
  ),
  'images/armature/mon/boss001/boss001': monsterRig,
  'images/armature/fairy/fairy01/fairy01': fairy,
  'images/armature/dragon/dragon': dragon,
  'images/armature/hero/early_hero/early_hero': earlyHero,
};
