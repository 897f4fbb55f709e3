// The shows that go with a draw, a spin of the wheel and the work of the forge. Each is timed to its popup.
import { drawIcon } from '../baker/art/icons.js';
import { fittedText } from '../baker/art/svg.js';
import { act, dust, effect, flare, glitter, once, shockwave, sparks, spray } from './kit/effect.js';
import { beam, flame, halo, hidden, light, rays, ring } from './kit/light.js';
import { cycle, later, sampled, shown, stretch, track } from './kit/motion.js';
import { both, box, darker, flat, gem, glow, ink, lighter, line, oval, piece, polar, put } from './kit/shapes.js';
import { shine, solid, times } from './kit/shapes.js';
import { weapons } from './parts/weapons.js';

const white = '#ffffff';
const gold = '#ffd870';
const centre = [0, 0];

const sunburst = (tint, at, size = 1) => light(rays(110), tint, { at, size, sharpness: 0.35 });

const finale = (at, tint, start) => [
  once('sunburst', sunburst(tint, at), start, 0.45, { scale: 0.3 }, { turn: 30, scale: 1.2 }),
  flare('blaze', at, tint, 105, start, 0.45),
  shockwave('blast', at, white, 100, start, 1),
  glitter('shower', at, tint, { count: 12, start, distance: 100, life: 0.45, sizes: [1.6, 0.7] }),
];

// The draw

const drawIntro = [
  sparks('ray', centre, gold, { count: 16, distance: -140, during: 0.45, life: 0.4, sizes: [2, 0.8] }),
  times(2, (i) =>
    once(`hoop${i}`, light(ring(36), gold, { size: 3 }), i * 0.25, 0.5, { alpha: 0.7 }, { scale: 0.1 }, 'in'),
  ),
  finale(centre, gold, 0.85),
];

const chestLooks = {
  red: ['#d03840', 'gold', 'red'],
  blue: ['#3878d8', 'steel', 'blue'],
  green: ['#48a048', 'bone', 'green'],
  gold: ['#f0b030', 'yellow', 'red'],
  silver: ['#b0bcd8', 'steel', 'blue'],
  stone: ['#787090', 'purple', 'teal'],
};

function chestPictures([wood, metal, jewel]) {
  const straps = (top, bottom) =>
    both(
      piece(box(-27, (top + bottom) / 2, 9, bottom - top), metal) +
        flat(oval(-27, top + 8, 1.3) + oval(-27, bottom - 8, 1.3), darker(metal, 0.6)),
    );
  const planks = (...heights) => line(heights.map((y) => `M-42 ${y}H42`).join(''), darker(wood, 0.45), 0.9);
  return {
    base:
      solid(box(0, -18, 80, 36, 3), wood, planks(-23, -12), 3) +
      straps(-36, 0) +
      piece(box(0, -34, 84, 6, 2), metal) +
      solid('M-9-37H9V-24L0-17-9-24z', metal) +
      gem(0, -27.5, 4, jewel),
    shut:
      solid('M-40 0C-42-22-34-29-24-29H24C34-29 42-22 40 0z', wood, planks(-10, -20) + shine(-8, -23, 11, 2.2, 0), 3) +
      straps(-29, 0) +
      piece(box(0, -2, 84, 5, 2), metal),
    open:
      solid('M-38 0L-43-34Q0-46 43-34L38 0z', metal) +
      piece('M-33-1L-37-30Q0-40 37-30L33-1z', darker(wood, 0.5)) +
      glow(0, -8, 30, gold, 0.9),
  };
}

function chests() {
  const looks = Object.entries(chestLooks).map(([name, look]) => [name, chestPictures(look)]);
  const pictures = (side) => Object.fromEntries(looks.map(([name, art]) => [name, art[side]]));
  const mouth = [0, -24];
  const opens = 1.65;
  const parts = {
    sun: sunburst(gold, mouth, 1.15),
    chest: { at: [0, 14] },
    openLid: { on: 'chest', at: [0, -36], pictures: pictures('open'), show: 'gold', alpha: 0 },
    shaft: light(beam(74, 130), '#fff0b0', { on: 'chest', at: [0, -34], sharpness: 0.3 }),
    base: { on: 'chest', pictures: pictures('base'), show: 'gold' },
    lid: { on: 'chest', at: [0, -36], pictures: pictures('shut'), show: 'gold' },
    leak: light(halo(20), gold, { on: 'chest', at: [0, -37], size: [3.2, 0.8] }),
  };
  const painted = (show) => [[0, { openLid: { show }, base: { show }, lid: { show } }]];
  const rattle = (i) => [0.62 + i * 0.07, { turn: (i % 2 ? 1 : -1) * (2 + i * 0.6), y: -(i % 2) * i * 0.5 }];
  const lit = { openLid: { alpha: 1 }, lid: { alpha: 0 }, shaft: { alpha: 0.9 }, sun: { alpha: 0.6 } };
  const opening = (show) => [
    act(
      parts,
      painted(show),
      track(
        'chest',
        [0, { y: -270, scale: stretch(0.2) }],
        [0.28, { scale: stretch(0.2) }, 'in'],
        [0.36, { scale: stretch(-0.25) }, 'out'],
        [0.52],
        ...times(12, rattle),
        [opens - 0.08, { scale: stretch(-0.25) }],
        [opens + 0.06, { y: -10, scale: stretch(0.2) }, 'out'],
        [1.95],
      ),
      track('leak', [0.6], [opens, { alpha: 1 }, 'in'], [1.9]),
      [
        [0, {}],
        [opens, lit, 'step'],
      ],
    ),
    dust('dust', [0, 10], '#e8d8c0', { start: 0.28, fan: 190, distance: 22, area: [44, 0], life: 0.5 }),
    flare('blaze', mouth, gold, 120, opens, 0.3),
  ];
  const standingOpen = (show) => [
    act(
      parts,
      painted(show),
      [[0, lit]],
      track('sun', [0], [3, { turn: 60 }, 'linear']),
      cycle(3, (wave) => ({ chest: { scale: stretch(0.015 * wave(0, 2)) } })),
    ),
    glitter('mote', mouth, gold, {
      count: 10,
      fan: 60,
      area: [28, 0],
      distance: 95,
      during: 2.1,
      life: 0.9,
      ease: 'linear',
    }),
  ];
  const scenes = looks.flatMap(([name]) => [
    [`open_${name}`, opening(name)],
    [`idle_${name}`, standingOpen(name)],
  ]);
  return effect(0.3, [0, -40, 200], Object.fromEntries(scenes));
}

// The wheel

// What the popup pays for sectors 1 to 8.
const prizes = [
  ['cut-diamond', 'blue', '100'],
  ['round-potion', 'gold', 'VIP x4'],
  ['round-potion', 'green', 'EXP x2'],
  ['scroll-unfurled', 'bone', '200'],
  ['powder', 'blue', '200'],
  ['rune-stone', 'orange', '50'],
  ['open-treasure-chest', 'gold', 'JACKPOT'],
  ['metal-bar', 'teal', '100'],
];

function wheel() {
  const [radius, sector, jackpot] = [82, 360 / prizes.length, 6];
  const wedge = `M0 0L${polar(radius, -sector / 2)}A${radius} ${radius} 0 0 1 ${polar(radius, sector / 2)}z`;
  const slice = ([icon, color, words], i) => {
    const field = flat(wedge, i === jackpot ? 'wine' : i % 2 ? 'plum' : 'navy') + line(wedge, 'gold', 1.2);
    return put(
      field + put(drawIcon(icon, 26, 26, color), -13, -65) + put(fittedText(words, 42, 9.5, 'white'), -21, -77),
      0,
      0,
      i * sector,
    );
  };
  const bulbs = (first) => times(8, (i) => polar(radius + 4.5, (2 * i + first) * 22.5));
  const lamps = (first) =>
    light(
      bulbs(first)
        .map(([x, y]) => glow(x, y, 7, '#fff0a0') + flat(oval(x, y, 2.2), white))
        .join(''),
      white,
    );
  const rim =
    line(oval(0, 0, radius + 4.5), ink, 12) +
    line(oval(0, 0, radius + 4.5), 'gold', 9.6) +
    line(oval(0, 0, radius + 4.5), 'amber', 6.4);
  const parts = {
    disc: { art: prizes.map(slice).join('') },
    rim: {
      art:
        rim +
        [...bulbs(0), ...bulbs(1)].map(([x, y]) => piece(oval(x, y, 2.2), 'bone', 0.4)).join('') +
        solid(oval(0, 0, 13), 'gold') +
        gem(0, 0, 6, 'red'),
    },
    evenLamps: lamps(0),
    oddLamps: lamps(1),
    prize: light(flat(wedge, white, 0.35) + line(wedge, white, 2.5), gold),
    pointer: {
      at: [0, -radius - 10],
      art: solid('M-7 0A7 7 0 1 1 7 0L0 16z', 'red') + piece(oval(0, -1, 2.4), 'gold'),
    },
  };
  const chase = (duration, beat) =>
    times(Math.round(duration / beat) + 1, (i) => [
      i * beat,
      { evenLamps: { alpha: 1 - (i % 2) }, oddLamps: { alpha: i % 2 } },
      'step',
    ]);
  const stopping = (i) => {
    // Sets off at the speed of the free spin, and rests a second before the popup pays.
    const [duration, turns] = [9.8, 7 * 360 - i * sector];
    const angle = (share) => turns * (1 - (1 - share) ** 2.8);
    const passes = times(
      Math.round(turns / sector),
      (n) => duration * (1 - (1 - ((n + 0.5) * sector) / turns) ** (1 / 2.8)),
    );
    const flicks = passes.flatMap((time) => [[time - 0.02], [time, { turn: -22 }], [time + 0.03]]);
    const won = times(8, (n) => [duration + n * 0.15, { alpha: n % 2 }]);
    return [
      sampled(duration, (share) => ({ disc: { turn: angle(share) } }), 70),
      track('pointer', ...flicks),
      chase(10.8, 0.2),
      track('prize', ...won),
    ];
  };
  const animations = {
    idle: [chase(1, 0.5)],
    idle_rolling: [
      track('disc', [0], [0.5, { turn: 360 }, 'linear']),
      cycle(0.5, (wave) => ({ pointer: { turn: -14 + 8 * wave(0, 4) } }), 16),
      chase(0.5, 0.125),
    ],
    ...Object.fromEntries(prizes.map((_, i) => [`gacha_${i + 1}`, stopping(i)])),
  };
  return { scale: 0.26, views: { whole: [0, -4, 200] }, parts, animations };
}

// The forge

/** Gems that circle ever faster and closer until they meet after `duration`. */
function converging(colors, at, radius, duration, turns) {
  const orbit = (color, i) => {
    const place = (share) => {
      const [x, y] = polar(radius * (1 - share ** 3), 360 * (i / colors.length + turns * share ** 2));
      return { [`gem${i}`]: { x, y } };
    };
    return act(
      { [`gem${i}`]: hidden(glow(0, 0, 22, color, 0.8) + gem(0, 0, 9, color), { at }) },
      sampled(duration, place, turns * 24),
      shown(`gem${i}`, 0, duration + 0.1),
    );
  };
  return colors.map(orbit);
}

function seal(at, tint, duration, size) {
  const square = line('M0-62L62 0 0 62-62 0z', white, 1.2);
  const art =
    ring(72, 1.6) +
    ring(62, 1) +
    square +
    put(square, 0, 0, 45) +
    times(24, (i) => put(line('M0-65v-4', white, 1.4), 0, 0, i * 15)).join('');
  return act(
    { plane: { at, size }, seal: light(art, tint, { on: 'plane' }) },
    track('seal', [0, { scale: 0.6 }], [0.25, { turn: 10 }, 'out'], [duration, { turn: -110 * duration }, 'in']),
    shown('seal', 0, duration, 0.2),
  );
}

const composing = [
  seal(centre, '#b888ff', 1.4, 1.15),
  converging(['red', 'blue', 'green', 'gold'], centre, 72, 1, 2),
  finale(centre, '#e0c0ff', 1),
];

function stoneCrafting() {
  const [heart, forms] = [[0, -78], 3.7];
  const pot =
    solid('M-38-30C-56 6-30 22 0 22S56 6 38-30z', '#585070', shine(-24, -8, 9, 3, 60), 4) +
    solid(box(0, -31, 88, 10, 5), '#787090') +
    gem(0, -4, 7, 'teal');
  const feet = both(solid('M-32 10L-38 32H-26L-18 16z', '#484060'));
  const brew = glow(0, -38, 44, '#50f0d0', 0.6) + piece(oval(0, -36, 38, 6), 'teal');
  const stone = solid(
    'M0-26L19-10 14 16 0 26-14 16-19-10z',
    'purple',
    flat('M0-26L-19-10 0-4z', white, 0.6) + flat('M0-4L19-10 14 16 0 26z', '#5020a0', 0.35),
  );
  return [
    seal([0, 30], '#60f0d8', 4.8, [1.4, 0.35]),
    act(
      { pot: { art: feet + brew + pot } },
      cycle(4.8, (wave) => ({ pot: { turn: 1.5 * wave(0, 8), scale: stretch(0.025 * wave(0, 12)) } }), 48),
    ),
    spray('fire', hidden(flame(), { at: [0, 28] }), {
      count: 26,
      fan: 20,
      distance: 16,
      area: [22, 0],
      during: 4.2,
      life: 0.6,
      sizes: [1, 0.5],
      aimed: true,
    }),
    spray('bubble', light(ring(5, 1), '#90ffe8', { at: [0, -38] }), {
      count: 18,
      fan: 30,
      distance: 60,
      area: [28, 0],
      during: 3.2,
      life: 0.9,
      sizes: [0.5, 1.2],
      ease: 'linear',
    }),
    converging(['red', 'blue', 'green', 'gold', 'purple'], heart, 84, forms, 5),
    sparks('ray', heart, '#b0fff0', { count: 12, distance: -110, start: 2.4, during: 1, sizes: [1.8, 0.6] }),
    finale(heart, '#b0fff0', forms),
    act(
      { stone: hidden(glow(0, 0, 50, 'pink', 0.7) + stone, { at: heart }) },
      later(
        forms,
        track(
          'stone',
          [0, { scale: 0.2, alpha: 1 }],
          [0.2, { scale: 1.3, alpha: 1 }, 'out'],
          [0.5, { y: -6, alpha: 1 }],
        ),
      ),
    ),
  ];
}

function upgrading() {
  const [struck, blows] = [
    [0, -8],
    [0.3, 0.7, 1.1],
  ];
  const anvil = solid(
    'M-58 0H42V13Q22 15 20 30L34 44V52H-32V44L-18 30Q-20 19-32 18-50 14-58 0z',
    '#787c98',
    flat('M-60 0H44V4H-60z', lighter('#787c98', 0.5)),
    3,
  );
  const blade = glow(0, 0, 34, 'orange', 0.5) + put(weapons.sword('orange', 'gold'), -30, -3, 90, [1.5, 2]);
  const swings = blows.flatMap((time) => [
    [time - 0.12, { turn: 62 }, 'out'],
    [time, {}, 'in'],
  ]);
  const jolts = blows.flatMap((time) => [[time], [time + 0.04, { y: 3 }, 'out'], [time + 0.18]]);
  return [
    act({ anvil: { art: anvil + blade } }, track('anvil', ...jolts)),
    act(
      { hammer: { at: [58, -24], turn: -90, art: put(weapons.hammer('steel', 'gold'), 0, 0, 0, 2) } },
      track('hammer', [0, { turn: 30 }], ...swings, [1.45, { turn: 40 }, 'out']),
    ),
    blows.map((start, i) => [
      flare(`glow${i}`, struck, '#ffb050', 52, start, 0.25),
      sparks(`spark${i}_`, struck, gold, { start, fan: 170, distance: 85, life: 0.35 }),
    ]),
    finale(struck, gold, 1.1),
  ];
}

export default {
  'ui/spine/gacha_effect/effect_01': effect(0.3, [0, 0, 270], { idle: drawIntro }),
  'ui/spine/gacha/box': chests(),
  'ui/spine/roulette/gacha': wheel(),
  'ui/spine/compose/compound': effect(0.4, [0, 0, 220], { compound: composing }),
  'ui/spine/craft/stone_compound': effect(0.4, [0, -55, 240], { compound: stoneCrafting() }),
  'ui/spine/upgrade/upgrade': effect(0.4, [0, -15, 200], { upgrade: upgrading() }),
};
