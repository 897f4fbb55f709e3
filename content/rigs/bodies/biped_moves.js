// The animations of the two-legged figure. Their lengths and the moments of their blows follow the combat code.
import { blink, cycle, flash, later, shown, stretch, stretched, track } from '../kit/motion.js';
import { times } from '../kit/shapes.js';

/** Seconds into an attack animation at which the game deals the damage. */
export const heroBlow = 0.35;
export const monsterBlow = 0.55;
/** A monster's attack and flinch loop until its state ends, which is at most this long. */
export const longestMonsterState = 2.2;

/** A pose from a few numbers: `x` is the lunge, `lift` the jump, `lean` and the limbs are degrees clockwise. */
function pose({
  x = 0,
  lift = 0,
  squash = 0,
  crouch = 0,
  lean = 0,
  nod = 0,
  arm = 0,
  wrist = 0,
  guard = 0,
  stride = 0,
  cape = 0,
  spin = 0,
}) {
  return {
    ground: { x },
    figure: { y: -lift, scale: stretch(-squash) },
    hips: { y: crouch + Math.abs(stride) * 0.05, turn: spin },
    torso: { turn: lean },
    head: { turn: nod },
    hair: { turn: cape * 0.2 },
    back: { turn: cape - lean * 0.5 },
    swordArm: { turn: arm },
    weapon: { turn: wrist },
    shieldArm: { turn: guard },
    shield: { turn: -guard * 0.7 },
    farLeg: { turn: -stride },
    nearLeg: { turn: stride },
  };
}

const poses = (...keys) => keys.map(([time, numbers = {}, ease]) => [time, pose(numbers), ease]);
const looping = (duration, numbers, steps) => cycle(duration, (wave) => pose(numbers(wave)), steps);
const eyes = (show, from, to) => track('eyes', [from, { show }], [to]);
const slash = (at, turn = 0, scale = [1, 1]) =>
  flash(
    'slash',
    at - 0.07,
    0.34,
    { turn: turn - 35 * Math.sign(scale[1]), scale },
    { turn: turn + 22 * Math.sign(scale[1]), scale: scale.map((side) => side * 1.12) },
  );

function breathing(duration) {
  const breath = (wave) => {
    // Starting from rest lets a breath follow any other move without a jump.
    const after = (lag) => wave(lag) + Math.sin(2 * Math.PI * lag);
    const limbs = { arm: 5 * after(0.1), wrist: 3 * after(0.2), guard: -5 * after(0.1), cape: 5 * after(0.25) };
    return { squash: 0.03 * wave(), lean: 1.5 * wave(), nod: 2 * after(0.12), ...limbs };
  };
  return looping(duration, breath, 8);
}

function gait(duration, effort) {
  return looping(
    duration,
    (wave) => ({
      stride: 48 * effort * wave(),
      lift: 2.6 * effort * (1 - wave(-0.25, 2)) + 0.3,
      squash: 0.04 * effort * wave(-0.25, 2),
      lean: 11 * effort + 2 * wave(0, 2),
      nod: -7 * effort + 3 * wave(0.15, 2),
      arm: 22 * effort * wave(),
      wrist: -12 * effort * wave(0.1) - 10 * effort,
      guard: -36 * effort * wave() + 8,
      cape: 34 * effort + 9 * wave(0.3, 2),
    }),
    16,
  );
}

export function circlingStars(duration, radius = 15) {
  const orbit = (i) => (wave) => ({
    [`star${i}`]: {
      x: radius * wave(i / 3),
      y: 4 * wave(i / 3 + 0.25),
      scale: 1 + 0.25 * wave(i / 3 + 0.25),
      alpha: 1,
    },
  });
  return times(3, (i) => cycle(duration, orbit(i)));
}

const raised = { x: -4, squash: 0.08, lean: -14, nod: 6, arm: -115, wrist: 25, guard: -25, stride: 14, cape: -6 };
const struck = { squash: 0.07, lean: 22, nod: -12, arm: 0, wrist: 58, guard: 55, stride: 40, cape: 50 };
const flinch = { x: -7, squash: -0.06, lean: -20, nod: -12, arm: -35, wrist: -15, guard: 50, stride: 18, cape: -14 };
const aloft = { lean: -7, nod: -9, arm: -80, wrist: 68, guard: 50, stride: 14, cape: 28 };
const gathered = { squash: 0.16, lean: 12, nod: 8, arm: 30, wrist: 10, guard: -35, stride: 20 };

/** The fighters stand 120 points apart, so every blow is a lunge of `reach`. */
function blows(reach) {
  const home = (time) => [
    [time - 0.2, { x: reach * 0.3, lift: 6, lean: -5, arm: -10, wrist: 15, stride: -12, cape: -12 }],
    [time - 0.08, { squash: 0.08 }, 'in'],
    [time],
  ];
  const hit = { ...struck, x: reach };
  const low = { x: reach * 0.5, squash: 0.15, lean: 24, arm: 55, wrist: 70, guard: 30, stride: 42, cape: 45 };
  const high = {
    x: reach,
    lift: 16,
    squash: -0.12,
    lean: -14,
    nod: -8,
    arm: -105,
    wrist: 35,
    guard: 50,
    stride: 20,
    cape: -10,
  };
  const drawn = { x: -8, squash: 0.1, lean: -12, arm: 70, wrist: 5, guard: -45, stride: 20 };
  const lunge = { x: reach + 2, squash: 0.1, lean: 24, nod: -18, arm: -55, wrist: 96, guard: 75, stride: 58, cape: 65 };
  const tumble = { ...raised, x: reach * 0.55, lift: 34, spin: 190, squash: 0.1, stride: -20, cape: 30 };
  return {
    attack1: [
      poses(
        [0],
        [0.19, raised, 'out'],
        [heroBlow, hit, 'in'],
        [0.55, { ...hit, wrist: 66, cape: 15 }, 'out'],
        ...home(0.98),
      ),
      ...slash(heroBlow),
    ],
    attack2: [
      poses([0], [0.21, low], [heroBlow + 0.04, high, 'out'], [0.58, { ...high, lift: 19 }], ...home(0.98)),
      ...slash(heroBlow, -10, [0.95, -0.95]),
    ],
    attack3: [
      poses([0], [0.2, drawn, 'out'], [heroBlow, lunge, 'in'], [0.56, { ...lunge, cape: 25 }], ...home(0.98)),
      ...flash('thrust', 0.29, 0.35, { x: -25, scale: [0.7, 1.4] }, { x: 14, scale: [1.2, 0.5] }),
    ],
    attack4: [
      poses(
        [0],
        [0.08, gathered],
        [0.23, tumble, 'linear'],
        [heroBlow + 0.02, { ...hit, spin: 360, squash: 0.18 }, 'linear'],
        [0.371, { ...hit, squash: 0.18 }, 'step'],
        [0.58, hit, 'out'],
        ...home(0.98),
      ),
      ...slash(heroBlow, 0, [1.15, 1.15]),
      ...flash('circle', heroBlow, 0.5, { x: 25, scale: 0.3 }, { x: 25, scale: 1.6 }),
    ],
  };
}

const casting = (from, to) => [
  shown('aura', from, to, 0.2, 0.8),
  ...flash('circle', from, 0.6, { scale: 0.4 }, { scale: 1.7 }),
];
const pointing = { x: 8, squash: 0.05, lean: 14, nod: -10, arm: -45, wrist: 85, guard: 60, stride: 34, cape: 55 };

const casts = {
  skill_attack_01: [
    poses(
      [0],
      [0.2, gathered],
      [0.45, { ...aloft, lift: 17, squash: -0.1 }, 'out'],
      [0.7, { ...aloft, squash: 0.1 }, 'in'],
      [0.85, aloft],
      [1.2, { ...aloft, cape: 12 }],
      [1.5],
    ),
    ...casting(0.25, 1.4),
    eyes('glad', 0.3, 1.3),
  ],
  skill_attack_02: [
    poses(
      [0],
      [0.3, { ...raised, lift: 8 }, 'out'],
      [0.5, pointing, 'in'],
      [0.8, { ...pointing, cape: 35 }],
      [1.1, pointing],
      [1.5],
    ),
    ...casting(0.1, 1.3),
    ...slash(0.5),
    eyes('fierce', 0, 1.3),
  ],
  skill_attack_03: [
    poses(
      [0],
      [0.15, gathered],
      [0.45, { ...raised, lift: 32, squash: -0.1, cape: -15 }, 'out'],
      [0.62, { ...struck, x: 10, squash: 0.2 }, 'in'],
      [1.1, { ...struck, x: 10, cape: 10 }, 'out'],
      [1.5],
    ),
    ...casting(0.6, 1.4),
    ...slash(0.62),
    eyes('fierce', 0, 1.3),
  ],
};

const fallen = { x: -16, crouch: 4, spin: -82, nod: 4, arm: 35, wrist: 50, guard: -20, stride: 8, cape: -30 };
const falling = poses(
  [0],
  [0.1, flinch, 'out'],
  [0.3, { ...flinch, x: -12, lift: 14, spin: -45 }, 'out'],
  [0.5, fallen, 'in'],
  [0.6, { ...fallen, lift: 3, stride: 25 }, 'out'],
  [0.72, fallen, 'in'],
);
const flinching = [poses([0], [0.07, flinch, 'out'], [0.26, { squash: 0.05, lean: 4 }], [0.4]), eyes('hurt', 0, 0.3)];

const stunned = [
  looping(2, (wave) => ({
    squash: 0.05,
    lean: 8 * wave(),
    nod: 10 * wave(0.15) + 6,
    arm: 35,
    wrist: 40 + 8 * wave(0.2),
    stride: 10,
  })),
  ...circlingStars(2),
  eyes('hurt', 0, 2),
];

/** Leaves out of the animations what this figure does not have, such as eyes of its own. */
function fitted(parts, animations) {
  const possible = (layer) => !('eyes' in layer[0][1]) || parts.eyes.pictures;
  return Object.fromEntries(Object.entries(animations).map(([name, layers]) => [name, layers.filter(possible)]));
}

/** A layer that fades the whole figure away. */
export function vanishing(parts, from, to) {
  const seen = Object.keys(parts).filter(
    (name) => (parts[name].art || parts[name].pictures) && parts[name].alpha !== 0,
  );
  return [
    [from, {}],
    [to, Object.fromEntries(seen.map((name) => [name, { alpha: 0 }]))],
  ];
}

/** The moves of a hero. A rival boss has them too, but strikes as late as a monster does. */
export function heroMoves(parts, { reach = 46, blow = heroBlow } = {}) {
  const attacks = Object.entries(blows(reach)).map(([name, layers]) => [
    name,
    stretched(blow / heroBlow, [...layers, eyes('fierce', 0, 0.9)]),
  ]);
  return fitted(parts, {
    idle: [breathing(2.4), blink(1.7)],
    walk: [gait(1.2, 0.55)],
    run: [gait(0.9, 1)],
    ...Object.fromEntries(attacks),
    ...casts,
    hit: blow === heroBlow ? flinching : [...flinching, later(0.4, breathing(1.8))],
    sturn: stunned,
    // The game loops a hero's death, so he has to lie still for longer than it shows him.
    die: [falling, track('eyes', [0, { show: 'hurt' }], [0.7, { show: 'shut' }], [6, { show: 'shut' }])],
  });
}

export function monsterMoves(parts, { reach = 50 } = {}) {
  const hit = { ...struck, x: reach };
  const leap = { ...raised, x: reach * 0.55, lift: 13, squash: -0.1, cape: 25 };
  const roar = (shake) => ({ ...aloft, squash: -0.08, lean: -10 + shake, nod: -14 - shake, guard: 100 });
  const settle = (from) => later(from, breathing(longestMonsterState - from));
  return fitted(parts, {
    idle: [breathing(2)],
    walk: [gait(1.2, 0.55)],
    run: [gait(0.8, 0.9)],
    attack: [
      poses(
        [0],
        [0.3, { ...raised, x: -7, squash: 0.14 }],
        [0.45, leap, 'linear'],
        [monsterBlow, { ...hit, squash: 0.14 }, 'linear'],
        [0.7, hit],
        [0.85, { x: reach * 0.4, lift: 6, lean: -6 }],
        [1, {}, 'in'],
      ),
      ...slash(monsterBlow, 0, [0.9, 0.9]),
      settle(1),
    ],
    skill_attack: [
      poses(
        [0],
        [0.25, gathered],
        [0.45, roar(0), 'out'],
        ...times(6, (i) => [0.55 + i * 0.1, roar(i % 2 ? 3 : -3)]),
        [1.3, pointing, 'in'],
        [1.6, pointing],
        [2],
      ),
      ...casting(0.3, 1.8),
    ],
    hit: [...flinching, settle(0.4)],
    sturn: stunned,
    die: [falling, vanishing(parts, 0.6, 0.95)],
  });
}
