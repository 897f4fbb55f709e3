// The dragon, about 105 points tall and facing right.
import { flame, halo, hidden, light } from '../kit/light.js';
import { cycle, flash, later, shown, stretch } from '../kit/motion.js';
import { darker, flat, ink, lighter, line, oval, piece, puffs, put, rod, shine, solid, times } from '../kit/shapes.js';
import { groundShadow, wings } from '../parts/clothes.js';
import { dizzyStars } from './biped.js';
import { circlingStars, longestMonsterState, monsterBlow, vanishing } from './biped_moves.js';

const breathPuffs = 7;
const fang = (x, y, direction) => piece(`M${x} ${y}l1.8 ${4.4 * direction} 1.8 ${-4.4 * direction}z`, '#fffaf0', 0.5);
const spikes = (color, ...places) =>
  places.map(([x, y, turn]) => put(piece('M-4 2L0-9 4 2z', color), x, y, turn)).join('');

// What sets one dragon apart from another, drawn facing right. Each kind is an outline about its own origin.
const hornShapes = {
  swept: (horn) => solid('M0 0C-8-3-15-10-18-21-10-15-3-12 6-7z', horn),
  curled: (horn) => rod('M2-2C-8-3-13-12-8-18S3-17 0-11C-2-8-5-10-4-13', horn, 3),
  antlers: (horn) => rod('M0 0L-7-13-13-15M-4-7L-2-15M-7-13L-6-21', horn, 1.7),
  single: (horn) => solid('M0 0L-2-21 6-3z', horn),
  crest: (horn) =>
    solid('M4-2C-2-14-14-20-22-18-16-12-12-4-2 2z', horn, line('M-14-14L-3-2M-8-17L0-3', darker(horn), 0.6)),
  crown: (horn) => spikes(horn, [-2, -2, -30], [5, -4, -8], [-9, 0, -52]),
};
const ridgeShapes = {
  spikes: 'M-4 2L0-9 4 2z',
  plates: 'M-5 2C-6-5-2-11 0-11S6-5 5 2z',
  crystals: 'M-2.5 2L-3.5-5 0-12 3.5-5 2.5 2z',
  leaves: 'M0 2C-6-3-5-11 0-14 5-11 6-3 0 2z',
  caps: 'M-7 1C-7-7 7-7 7 1Q0-1-7 1z',
  fins: 'M-5 2C-5-6-1-12 4-12 2-8 3-3 5 2z',
};
const tailTips = {
  none: () => '',
  spade: (color) => piece('M0 3L-7-4-1-13 4-5z', color),
  club: (color) => solid(puffs([0, -3, 5], [-3, 1, 3.5]), color, '', 1.2),
  leaf: (color) => solid('M0 2C-9-1-12-10-8-17-2-13 3-6 0 2z', color, line('M0 1L-7-14', darker(color), 0.6), 1),
  flame: (color) => put(flame(color, lighter(color, 0.7)), -1, -6, -30, 0.6),
  fin: (color) => solid('M2 2C-4-4-12-6-16-2-12-10-4-14 4-6z', color, '', 1),
};
const runeCracks = 'M-18-14L-14-8-17-2-12 3M-8-30L-5-24-8-18M-20 6L-15 10';
// Each mark is drawn over the hide of the back and flank, outside the belly's plates.
const markings = {
  none: () => '',
  spots: (hide) =>
    flat(puffs([-17, -10, 2.4], [-11, -3, 1.8], [-19, 3, 2], [-7, -22, 1.6], [-13, 10, 1.5]), darker(hide, 0.22)),
  stripes: (hide) =>
    line('M-20-17Q-14-13-11-6M-23-4Q-16-1-12 6M-9-33Q-4-28-2-22M-21 9Q-16 11-12 15', darker(hide, 0.3), 1.8),
  // Cracks that glow in the colour of the dragon's fire.
  runes: (hide, glow) => line(runeCracks, glow, 1.2) + line(runeCracks, lighter(glow, 0.6), 0.5),
};

/** One of `ridgeShapes`, or flames, at each of the places [x, y, turn]. */
function ridge(kind, color, ...places) {
  const flames = put(flame(color, lighter(color, 0.7)), 0, -5, 0, 0.42);
  const one = kind === 'flames' ? flames : piece(ridgeShapes[kind], color);
  return places.map(([x, y, turn]) => put(one, x, y, turn)).join('');
}

function head({ hide, horn, fire, horns = 'swept', whiskers, mane }) {
  const hornArt = hornShapes[horns](horn);
  const scales = flat(puffs([-7, -4, 1.6], [-3, 1, 1.3], [-9, 2, 1.2]), darker(hide));
  const maneArt = mane
    ? solid('M-10-14C-22-12-24 2-16 12-15 4-12-2-8-4z', mane, line('M-17-6L-13 2', darker(mane), 0.7))
    : '';
  const whiskerArt = whiskers ? rod('M29 1C36 4 39 0 45 5M27 3C31 9 35 10 38 16', whiskers, 0.9) : '';
  const farHorn = horns === 'single' || horns === 'crest' ? '' : put(hornArt, 6, -12, 22, 0.85);
  const nearHorn = horns === 'single' ? put(hornArt, 18, -11, 20, 0.8) : put(hornArt, -5, -9);
  return (
    maneArt +
    farHorn +
    spikes(horn, [-13, -2, -85], [-10, 6, -120]) +
    fang(14, 4, 1) +
    fang(21, 4, 1) +
    fang(27, 3, 1) +
    solid(
      'M-14-2C-14-20 10-21 16-10Q24-10 28-12C35-11 35 3 29 4L4 6Q-14 14-14-2z',
      hide,
      shine(-2, -13, 5) + scales,
      2,
    ) +
    nearHorn +
    flat(oval(28.5, -6.5, 1.3, 1.8), ink) +
    piece('M2-10L13-6Q11-1 7-1.5T2-10z', lighter(fire, 0.4)) +
    flat(oval(8, -5, 1, 2.6), ink) +
    line('M0-12L14-6.5', ink, 2) +
    whiskerArt
  );
}

function leg(color) {
  const claws = times(3, (i) => piece(`M${4 + i * 3.4} 21l2-4.4 2.6 4.4z`, 'bone', 0.5)).join('');
  return solid('M-10-2C-10-15 11-15 11-1Q11 7 5 12 13 13 13 21H-7Q-9 14-5 10-10 6-10-2z', color, '', 2) + claws;
}

/**
 * A dragon's parts. Beside its five colours a look may choose its `horns`, the `back` of its ridge, its `tip`, the
 * `marks` on its hide and the `wings` it flies with, and add `whiskers` or a `mane` in a colour of their own.
 */
export function dragonParts(look) {
  const { hide, belly, wing, horn, fire } = look;
  const { back = 'spikes', tip = 'none', marks = 'none', wings: wingKind = 'bat' } = look;
  const wingArt = wings[wingKind];
  const plates =
    flat('M12-46C2-30 6-16 0 14H30V-46z', belly) + line('M8-32H24M6-23H26M5-14H28M4-5H28M2 4H24', darker(belly), 0.8);
  const trunk = 'M2-44H19C17-30 25-20 24-4 23 14-24 18-25-2-25-18-4-22 2-44z';
  const tail = 'M4-10C-12-4-24-4-30-22-38 2-18 14 6 9z';
  const fireArt = put(flame([lighter(fire, 0.3), fire], lighter(fire, 0.8)), 0, 0, -90, 1.3);
  return {
    ground: {},
    shadow: { on: 'ground', art: groundShadow(32) },
    aura: light(halo(64), fire, { on: 'body', at: [0, -20], sharpness: 0.15 }),
    body: { on: 'ground', at: [-4, -26] },
    farWing: { on: 'body', at: [0, -26], turn: 62, art: put(wingArt(darker(wing, 0.3)), 0, 0, 0, 1.5) },
    tail: {
      on: 'body',
      at: [-20, 2],
      art: ridge(back, horn, [-18, -7, 25], [-8, -7, 0]) + put(tailTips[tip](horn), -32, -20, -20) + solid(tail, hide),
    },
    farLeg: { on: 'body', at: [12, 5], art: leg(darker(hide, 0.25)) },
    trunk: {
      on: 'body',
      art:
        ridge(back, horn, [-1, -34, -65], [-8, -24, -48], [-18, -15, -50]) +
        solid(trunk, hide, markings[marks](hide, fire) + plates, 2.5),
    },
    nearLeg: { on: 'body', at: [-10, 5], art: leg(hide) },
    nearWing: { on: 'body', at: [-7, -20], turn: 24, art: put(wingArt(wing), 0, 0, 0, 1.65) },
    claw: {
      on: 'body',
      at: [10, -20],
      art: fang(13, 9, 1) + fang(17, 8, 1) + solid('M-4-2Q0-7 5-1L8 4Q21 1 21 9L5 11Q-2 8-4-2z', hide),
    },
    jaw: {
      on: 'head',
      at: [2, 4],
      art: fang(15, 2, -1) + fang(21, 1, -1) + solid('M-8-2L27 0Q27 8 14 8T-8-2z', belly),
    },
    head: { on: 'body', at: [11, -50], art: head(look) },
    ...Object.fromEntries(times(breathPuffs, (i) => [`fire${i}`, hidden(fireArt, { on: 'head', at: [30, 6] })])),
    ...dizzyStars('head', [4, -30]),
  };
}

export function dragonPose({
  x = 0,
  lift = 0,
  squash = 0,
  lean = 0,
  nod = 0,
  bite = 0,
  flap = 0,
  wag = 0,
  stride = 0,
}) {
  return {
    ground: { x },
    body: { y: squash * 26 - lift, turn: lean, scale: stretch(-squash) },
    head: { turn: nod },
    jaw: { turn: bite },
    nearWing: { turn: flap },
    farWing: { turn: flap * 0.7 },
    tail: { turn: wag },
    claw: { turn: -flap },
    farLeg: { turn: -stride - lean },
    nearLeg: { turn: stride - lean },
  };
}

/** A stream of fire from the mouth, `reach` points long. */
export function fireBreath(start, end, reach) {
  const gap = 0.055;
  const puff = (i) => {
    const spread = 9 * Math.sin(i * 2.4);
    return flash(
      `fire${i % breathPuffs}`,
      start + i * gap,
      0.36,
      { scale: 0.4 },
      { x: reach, y: spread, turn: spread, scale: 1.7 },
      'linear',
    );
  };
  return times(Math.round((end - start) / gap), puff).flat();
}

export function dragonMoves(parts) {
  const poses = (...keys) => keys.map(([time, numbers = {}, ease]) => [time, dragonPose(numbers), ease]);
  const looping = (duration, numbers) => cycle(duration, (wave) => dragonPose(numbers(wave)));
  const breathing = (duration) =>
    looping(duration, (w) => ({ squash: 0.025 * w(), nod: 3 * w(), flap: 12 * w(), wag: -9 * w() }));
  const stomping = (duration) =>
    looping(duration, (w) => ({
      stride: 28 * w(),
      lift: 2 - 2 * w(0.25, 2),
      lean: 6,
      nod: 3 * w(0.1, 2) - 4,
      flap: 20 * w(0.2),
      wag: 12 * w(0.3),
    }));
  const reared = { x: -6, squash: -0.08, lean: -14, nod: -22, bite: 12, flap: 26, wag: -16 };
  const spitting = { x: 10, squash: 0.06, lean: 14, nod: 10, bite: 34, flap: -24, wag: 18 };
  const roaring = (flap) => ({ ...reared, lift: 20 - flap / 8, nod: -34, bite: 38, flap });
  const flinch = { x: -7, lean: -12, nod: -18, bite: 24, flap: 30, wag: 20 };
  const slumped = { squash: 0.25, lean: 42, nod: 8, bite: 14, flap: -50, wag: -40 };
  const settle = (from) => later(from, breathing(longestMonsterState - from));
  return {
    idle: [breathing(2)],
    walk: [stomping(1.2)],
    run: [stomping(0.6)],
    attack: [
      poses([0], [0.3, reared], [monsterBlow - 0.1, spitting, 'in'], [0.8, spitting], [1]),
      ...fireBreath(0.36, 0.74, 62),
      settle(1),
    ],
    skill_attack: [
      poses(
        [0],
        [0.2, { squash: 0.14 }],
        ...times(6, (i) => [0.45 + i * 0.22, roaring(i % 2 ? 30 : -36)]),
        [1.8, { squash: 0.1 }, 'in'],
        [2],
      ),
      ...fireBreath(0.5, 1.4, 70),
      shown('aura', 0.3, 1.8, 0.2, 0.7),
    ],
    hit: [poses([0], [0.07, flinch, 'out'], [0.4]), settle(0.4)],
    sturn: [
      looping(2, (w) => ({ lean: 8 + 5 * w(), nod: 16 + 9 * w(0.15), bite: 16, flap: -30, squash: 0.06 })),
      ...circlingStars(2, 19),
    ],
    die: [poses([0], [0.2, { ...reared, bite: 36 }, 'out'], [0.55, slumped, 'in']), vanishing(parts, 0.6, 0.95)],
  };
}
