// The effects of blows and skills. Each is placed about the spot at which the game plays it.
import { seededRandom } from '../baker/core/random.js';
import { dragonParts, dragonPose, fireBreath } from './bodies/dragon.js';
import { vanishing } from './bodies/biped_moves.js';
import { act, dust, effect, flare, glitter, once, shockwave, sparks, spray } from './kit/effect.js';
import { beam, crescent, flame, halo, hidden, light, ring, streak } from './kit/light.js';
import { cycle, flash, shown, track } from './kit/motion.js';
import { diamond, fading, flat, glow, line, oval, piece, put, rod, solid, star, times } from './kit/shapes.js';
import { hats } from './parts/hats.js';
import { species } from './parts/species.js';
import { weapons } from './parts/weapons.js';

const white = '#ffffff';
const earth = '#e8d8c0';
const upwards = { heading: 0, fan: 150 };
const rubble = (name, at, start) =>
  spray(name, hidden(piece('M-3-2L1-4 4 0 1 3-3 2z', '#a08870'), { at }), {
    ...upwards,
    count: 6,
    distance: 60,
    start,
    life: 0.5,
    sizes: [1, 0.8],
  });

function basicHit() {
  // The game plays it 70 points above the feet of whoever is hit.
  const chest = [0, 36];
  const burst = flat(star(0, 0, 20, 6, 7), '#ffd860') + flat(star(0, 0, 13, 4.5, 7), white);
  return [
    flare('glow', chest, '#ff8030', 26),
    once('burst', hidden(burst, { at: chest }), 0, 0.26, { scale: 0.5 }, { scale: 1.15, turn: 18 }),
    shockwave('ring', chest, '#fff0c0', 25, 0, 1),
    sparks('spark', chest, '#ffe090', { count: 7, distance: 38, life: 0.45 }),
  ];
}

function explosion() {
  const heart = [0, -18];
  return [
    shockwave('ring', [0, 0], '#ffd8a0', 56),
    dust('low', [0, -5], earth, { heading: 0, fan: 30, area: [34, 2], distance: 10, count: 5, sizes: [0.4, 1] }),
    dust('cloud', heart, white, { ...upwards, fan: 220, count: 7, distance: 30, life: 0.8, sizes: [0.6, 1.35] }),
    flare('glow', heart, '#ffa040', 46, 0, 0.3),
    sparks('spark', heart, '#ffd070', { ...upwards, count: 6, distance: 58 }),
  ];
}

function backdraught() {
  const behind = { heading: -80, fan: 24, during: 0.12 };
  return [
    dust('cloud', [0, -14], earth, { ...behind, distance: 62, area: [10, 3] }),
    sparks('wind', [10, -24], white, { ...behind, fan: 8, count: 5, distance: 80, area: [10, 16], sizes: [2, 1] }),
  ];
}

function bladeWave() {
  // Played 200 points ahead of the caster and 60 above the ground.
  const foe = [-80, 26];
  const edge = 'M-20-50Q62 0-20 50Q32 0-20-50z';
  const wave =
    fading(flat('M-14-44Q50 0-14 44L-52 36-22 26-70 16-26 6-78-4-26-14-62-26-22-30z', white, 0.6), [14, 0], [-72, 0]) +
    flat(edge, white);
  const cut = light(streak(110, 3.5), '#e0f8ff', { at: foe });
  return [
    once(
      'wave',
      light(wave, '#78d8ff', { at: foe }),
      0,
      0.4,
      { x: -62, scale: 0.7 },
      { x: 130, scale: 1.25 },
      'linear',
    ),
    once('echo', light(wave, '#3878ff', { at: foe }), 0.07, 0.4, { x: -62, scale: 0.5 }, { x: 110 }, 'linear'),
    flare('glow', foe, '#58b0ff', 55, 0.04),
    [48, -52].map((turn, i) =>
      once(`cut${i}`, cut, 0.04 + i * 0.06, 0.3, { turn, scale: [1.6, 0.4] }, { turn, scale: [0.3, 1.2] }),
    ),
    sparks('spark', foe, '#b0ecff', { start: 0.05, heading: 90, fan: 130, distance: 75 }),
  ];
}

function bolt(seed, width) {
  const random = seededRandom(seed);
  const corners = times(12, (i) => [
    i === 0 ? 0 : (i % 2 ? 1 : -1) * (3 + random() * 12),
    -i * 24 - (i ? random() * 12 : 0),
  ]);
  const forks = [2, 5]
    .map((i) => `M${corners[i]}l${i % 2 ? 14 : -14} 9 ${i % 2 ? -2 : 2} 12 ${i % 2 ? 9 : -9} 10`)
    .join('');
  const main = `M${corners.join('L')}`;
  return (
    line(main, white, width * 4.5, 0.16) +
    line(main, white, width * 2.4, 0.35) +
    line(main, white, width) +
    line(forks, white, width / 2.5)
  );
}

function lightning(tint, width) {
  const ground = [0, -9];
  const strike = (i) =>
    once(
      `bolt${i}`,
      light(bolt(i, width), i === 1 ? white : tint, { at: ground }),
      i * 0.06,
      0.17,
      {},
      { scale: [0.8, 1] },
    );
  return [
    times(3, strike),
    flare('glow', [0, -22], tint, 24 * width ** 0.8, 0, 0.45),
    shockwave('ring', ground, tint, 17 * width),
    sparks('spark', ground, tint, { ...upwards, distance: 20 * width }),
  ];
}

const gigaLightning = () => [
  once(
    'pillar',
    light(beam(54, 300), '#9868ff', { at: [0, -9], sharpness: 0.25 }),
    0,
    0.5,
    { scale: [1.2, 1], alpha: 0.6 },
    { scale: [0.15, 1] },
    'in',
  ),
  lightning('#c8a0ff', 4),
];

function shadowFlurry() {
  // Played 70 points above the ground, ten times in a second.
  const foe = [0, 36];
  const blade = flat('M-62 0Q20-9 46 0 20 9-62 0z', '#b060ff') + flat('M-48 0Q20-4.5 40 0 20 4.5-48 0z', '#1c0c34');
  const stab = (turn, i) => {
    const parts = {
      [`aim${i}`]: { at: [0, foe[1] + turn / 3], turn },
      [`blade${i}`]: hidden(blade, { on: `aim${i}` }),
    };
    return act(
      parts,
      ...flash(`blade${i}`, i * 0.07, 0.2, { x: -45, scale: [0.6, 1.3] }, { x: 22, scale: [1.1, 0.4] }),
    );
  };
  return [
    flare('glow', foe, '#7030d0', 40),
    [24, -28, 4, -12].map(stab),
    sparks('spark', foe, '#e0a0ff', { count: 5, heading: 90, fan: 140, during: 0.2 }),
  ];
}

function tornado() {
  const gust =
    line('M-30 0A30 8 0 1 0 12-7.3', white, 7, 0.25) +
    line('M-30 0A30 8 0 0 0 28 3', white, 2.6) +
    line('M-20-6A30 8 0 0 1 14-7', white, 1.2, 0.7);
  const life = 1.1;
  const coil = (i) =>
    act(
      {
        [`coil${i}`]: light(gust, i % 2 ? '#a0ffe0' : '#d8f4ff', {
          on: 'funnel',
          at: [0, -i * 12],
          size: 0.3 + i * 0.13,
        }),
      },
      cycle(
        life,
        (wave) => ({
          [`coil${i}`]: {
            x: (2 + i) * wave(i * 0.12, 3),
            turn: 7 * wave(i * 0.2, 4),
            scale: [1 + 0.15 * wave(i * 0.3, 5), 1],
          },
        }),
        24,
      ),
      shown(`coil${i}`, i * 0.015, life, 0.2, 0.75),
    );
  const leaf = hidden(piece('M-4 0Q0-4 4 0 0 4-4 0z', 'green', 0.4), { on: 'funnel' });
  return [
    act(
      { funnel: { at: [20, -10] } },
      track('funnel', [0, { scale: 0.4 }], [0.25, { x: 36, scale: 1 }, 'out'], [life, { x: 140, scale: 1.2 }, 'in']),
    ),
    dust('dust', [55, -12], earth, { ...upwards, during: 0.5, area: [30, 0], distance: 22 }),
    times(9, coil),
    spray('leaf', leaf, { count: 7, fan: 60, distance: 120, during: 0.5, life: 0.6, sizes: [1, 1], ease: 'linear' }),
  ];
}

/** The five colours of a blessing share their parts, and differ in the tint that the animation gives them. */
function blessing(tint) {
  // Played 50 to 70 points above the feet.
  const feet = [0, 54];
  const cross = glow(0, 0, 8, white, 0.6) + flat('M-1.5-5h3v3.5H5v3H1.5V5h-3V1.5H-5v-3h3.5z', white);
  const hoop = (i) =>
    once(
      `hoop${i}`,
      light(ring(30), white, { at: feet, size: [1, 0.26] }),
      i * 0.22,
      0.75,
      {},
      { y: -72, scale: 0.6 },
      'smooth',
    );
  const acts = [
    act({ pillar: light(beam(66, 120), white, { at: feet, sharpness: 0.3 }) }, shown('pillar', 0, 1.3, 0.3, 0.8)),
    shockwave('ring', feet, white, 52),
    times(3, hoop),
    spray('mote', light(cross, white, { at: [0, 38], sharpness: 1 }), {
      count: 10,
      fan: 10,
      distance: 62,
      area: [28, 14],
      during: 0.7,
      life: 0.7,
      ease: 'linear',
    }),
  ].flat();
  const dyed = (layer) =>
    layer.map(([time, pose, ease]) => {
      const [[name, changes]] = Object.entries(pose);
      return [
        time,
        { [name]: layer.some(([, other]) => 'alpha' in other[name]) ? { ...changes, tint } : changes },
        ease,
      ];
    });
  return acts.map(({ parts, layers }) => act(parts, ...layers.map(dyed)));
}

// The two halves of the berserk buff are played 30 points above the hero's feet.
const gatheringRage = () => [
  sparks('ray', [0, 0], white, { count: 14, distance: -70, during: 0.6, life: 0.35, sizes: [1.6, 0.6] }),
  times(3, (i) => once(`hoop${i}`, light(ring(50), white), i * 0.25, 0.4, { alpha: 0.8 }, { scale: 0.2 }, 'in')),
  act({ heat: light(halo(20), white, { size: 2.8 }) }, shown('heat', 0, 2.4, 0.5, 0.7)),
];

const burningRage = () => [
  shockwave('ring', [0, 30], '#ff9050', 62),
  spray('flame', light(flame('red', 'orange'), white, { at: [0, 22] }), {
    count: 18,
    fan: 14,
    distance: 58,
    area: [24, 6],
    during: 1.8,
    life: 0.6,
    sizes: [1.2, 0.4],
    aimed: true,
    ease: 'linear',
  }),
];

// The conjured weapons are played 45 points behind the hero and 10 below the ground, so the foe stands here.
const foeFeet = [165, -10];

/** A giant weapon rises behind the hero and comes down on the foe as the game deals the damage. */
function giantSwing(name, art, tint, restAngle) {
  const blow = 0.75;
  const pivot = [72, -32];
  return [
    once(
      `${name}Trail`,
      light(crescent(124), tint, { at: pivot, sharpness: 0.3 }),
      blow - 0.03,
      0.4,
      { turn: -52 },
      { turn: -30 },
    ),
    act(
      { [name]: hidden(art, { at: pivot, sharpness: 0.8 }) },
      track(
        name,
        [0, { turn: -10, scale: 0.3 }],
        [0.3, { turn: -30, y: -14 }, 'out'],
        [0.55, { turn: -48, y: -22 }],
        [blow, { turn: restAngle }, 'in'],
        [blow + 0.08, { turn: restAngle - 5 }, 'out'],
        [blow + 0.2, { turn: restAngle }],
      ),
      shown(name, 0, 1.6, 0.25),
    ),
    glitter(`${name}Glint`, [30, -100], tint, { distance: -55, during: 0.2, life: 0.4 }),
    dust('dust', foeFeet, earth, { ...upwards, fan: 200, start: blow, distance: 50 }),
    rubble('rock', foeFeet, blow),
    flare(`${name}Glow`, [160, -25], tint, 75, blow, 0.5),
    shockwave(`${name}Ring`, foeFeet, tint, 90, blow),
    sparks(`${name}Spark`, foeFeet, tint, { ...upwards, start: blow, distance: 95, sizes: [1.8, 0.6] }),
  ];
}

function darkSpears() {
  const shaft = rod('M0-20V-96', '#40286c', 3) + piece(diamond(0, -98, 3.5), 'purple');
  const art =
    fading(flat('M-5-30H5L2-150H-2z', '#a050ff', 0.7), [0, -40], [0, -150]) +
    shaft +
    piece('M0 6L-8-20-3-17 0-28 3-17 8-20z', 'purple', 1);
  const spear = (offset, i) => {
    const [name, lands, at] = [`spear${i}`, 0.75 + i * 0.15, [foeFeet[0] + offset, foeFeet[1]]];
    const aim = (height) => ({ x: offset * height * 0.006, y: -height, turn: offset * 0.35 });
    return [
      act(
        { [name]: hidden(art, { at }) },
        track(name, [i * 0.08, aim(130)], [lands - 0.14, aim(150)], [lands, aim(0), 'in']),
        shown(name, i * 0.08, lands + 0.7, 0.2),
      ),
      flare(`${name}Glow`, at, '#a050ff', 42, lands),
      shockwave(`${name}Ring`, at, '#d0a0ff', 36, lands),
    ];
  };
  const seal = ring(44) + line(star(0, 0, 43, 24, 8), white, 1.6);
  return [
    act({ seal: light(seal, '#b060ff', { at: foeFeet, size: [1.15, 0.3] }) }, shown('seal', 0, 2.1, 0.3)),
    [0, -26, 24, -12, 13].map(spear),
  ];
}

function reaper() {
  const cloak = '#3c3060';
  const robe = solid(
    'M-12-4C-22 10-24 30-36 50L-22 44-20 56-9 45-3 56 4 44 14 52C17 30 19 10 12-4z',
    cloak,
    line('M-8 8Q-12 28-18 44M5 10V42', '#241c40', 1),
  );
  const body =
    glow(0, 10, 46, '#40e0c0', 0.35) +
    robe +
    species.skeleton.head('#efe6cc') +
    put(hats.hood(cloak, 'teal'), -1, 0, 0, 1.06);
  const scythe = put(weapons.scythe('steel', 'teal'), 0, 0, 0, 1.35) + piece(oval(0, 0, 3.4), 'bone');
  const chest = [foeFeet[0] + 10, -45];
  const swings = [
    [0.2, 10],
    [0.72, -75],
    [0.85, 85, 'in'],
    [0.95, -30],
    [1.05, 85, 'in'],
    [1.15, -40],
    [1.27, 100, 'in'],
  ];
  const cut = (i) => {
    const way = i % 2 ? -1 : 1;
    return once(
      `reap${i}`,
      light(crescent(66), '#60ffd8', { at: [135, -52] }),
      0.82 + i * 0.1,
      0.26,
      { turn: -30 * way, scale: [1, way] },
      { turn: 25 * way, scale: [1.15, 1.15 * way] },
    );
  };
  return [
    dust('gloom', [85, -40], '#6850a0', { count: 7, distance: 42, life: 0.8 }),
    act(
      {
        reaper: { at: [92, -100], size: 1.25 },
        scythe: hidden(scythe, { on: 'reaper', at: [17, 16], sharpness: 1.3 }),
        spectre: hidden(body, { on: 'reaper', sharpness: 1.3 }),
      },
      track(
        'reaper',
        [0, { y: 45, scale: 0.5 }],
        [0.4, { y: -8 }, 'out'],
        [0.72, { x: -10, y: -14, turn: -10 }],
        [0.85, { x: 16, turn: 10 }, 'in'],
        [1.3, { x: 22, turn: 12 }],
        [1.9, { x: 30, y: -50 }, 'in'],
      ),
      track('scythe', [0], ...swings.map(([time, turn, ease]) => [time, { turn }, ease])),
      shown('spectre', 0, 1.9, 0.35),
      shown('scythe', 0, 1.9, 0.35),
    ),
    times(5, cut),
    glitter('soul', chest, '#80ffe0', { ...upwards, start: 0.85, during: 0.5, distance: 75 }),
  ];
}

/** The dragon hovers with its mouth where the game starts the flame, and is gone when the game takes it away. */
function summonedDragon() {
  const { shadow: _unused, ...body } = dragonParts({
    hide: '#d84038',
    belly: '#ffd890',
    wing: '#f88840',
    horn: '#f4e8c8',
    fire: '#ff7020',
  });
  const parts = { ...body, ground: { at: [-102, 22], size: 0.72 } };
  const flight = { lean: 22, stride: 0, squash: -0.03 };
  const breathing = (time) =>
    time > 0.9 && time < 2.1 ? { nod: 6, bite: 36 } : { nod: time > 0.5 && time < 1 ? -42 : -20, bite: 6 };
  const beat = (i) => [
    i * 0.2,
    dragonPose({
      ...flight,
      ...breathing(i * 0.2),
      flap: i % 2 ? 26 : -34,
      lift: i % 2 ? 0 : 6,
      wag: i % 2 ? 12 : -12,
    }),
  ];
  const animation2 = [times(13, beat), ...fireBreath(1, 2, 170), vanishing(parts, 2.3, 2.4)];
  return { scale: 0.3, sharpness: 0.8, views: { whole: [0, 10, 280] }, parts, animations: { animation2 } };
}

const single = (scale, view, acts) => effect(scale, view, { animation: acts });
const blessings = { red: '#ff7078', green: '#70ff88', blue: '#60b0ff', yellow: '#ffe060', purple: '#c078ff' };

export default {
  'images/effects/effect_hit_basic/skeleton': single(0.1, [0, 36, 90], basicHit()),
  'images/skill/effect_smoke/skeleton': single(0.15, [0, -30, 130], explosion()),
  'images/skill/effect_smoke_airback/skeleton': single(0.2, [-30, -25, 130], backdraught()),
  'images/skill/skill_01/skeleton': single(0.2, [-50, 26, 220], bladeWave()),
  'images/skill/skill_03/skeleton': single(0.25, [0, -90, 220], lightning('#fff0a0', 2.6)),
  'images/skill/skill_04/skeleton': effect(
    0.2,
    [0, 10, 140],
    Object.fromEntries(Object.entries(blessings).map(([name, tint]) => [name, blessing(tint)])),
  ),
  'images/skill/skill_06/skeleton': single(0.15, [-10, 36, 160], shadowFlurry()),
  'images/skill/skill_08/skeleton': single(0.25, [0, -90, 220], gigaLightning()),
  'images/skill/skill_09/skeleton': single(0.25, [100, -70, 220], tornado()),
  'images/skill/skill_evolt_charge/skeleton': single(0.15, [0, 0, 150], gatheringRage()),
  'images/skill/effect_spine/skeleton': single(0.15, [0, 0, 150], burningRage()),
  'images/skill/skill_set/skill_set': effect(0.2, [110, -100, 270], {
    skill_1_attack: giantSwing('blade', put(weapons.greatsword('blue', 'gold'), 0, 0, 0, [2.6, 3]), '#90dcff', 96),
    skill_2_attack: giantSwing('hammer', put(weapons.hammer('gold', 'red'), 0, 0, 0, 3.4), '#ffd070', 80),
    skill_3_attack: darkSpears(),
    skill_4_attack: reaper(),
  }),
  'images/skill/skill_dragon/skill_dragon': summonedDragon(),
};
