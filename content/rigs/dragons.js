// The dragons of Varesh, one at the end of each map's road and each the keeper of its princess. The first twenty are
// wild and face left; the last two carry a rider, and are built facing right like a hero, whom the game mirrors.
import { dragonMoves, dragonParts, dragonPose } from './bodies/dragon.js';
import { personParts } from './bodies/person.js';
import { blink, later, stretched, track } from './kit/motion.js';
import { numbered } from './kit/shapes.js';

const wild = [
  // Greenwood Meadow
  { hide: '#6cc04a', belly: '#f4f0b0', wing: '#b8e880', horn: '#f4e8c8', fire: '#ffd040', back: 'leaves', tip: 'leaf',
    marks: 'spots' },
  // Whispering Forest
  { hide: '#3c7a44', belly: '#d8e0a0', wing: '#6aa048', horn: '#9a6a40', fire: '#c0ff60', horns: 'antlers',
    mane: '#5a8a30', wings: 'feather' },
  // Gloom Marsh
  { hide: '#6a8a5a', belly: '#c8c890', wing: '#4c6848', horn: '#d8d0a0', fire: '#90e040', horns: 'curled', back: 'fins',
    tip: 'fin', marks: 'spots' },
  // Sunscorch Desert
  { hide: '#e0b060', belly: '#fff0c8', wing: '#f0d090', horn: '#8c5a30', fire: '#ff9020', horns: 'single',
    back: 'plates', tip: 'club', marks: 'stripes' },
  // Frostpeak Pass
  { hide: '#a8d8f8', belly: '#f4fcff', wing: '#e8f6ff', horn: '#e0f8ff', fire: '#70d8ff', horns: 'crown',
    back: 'crystals', tip: 'spade', wings: 'feather' },
  // Ember Crater
  { hide: '#5a3034', belly: '#ffa040', wing: '#8a3028', horn: '#2c2028', fire: '#ff6020', back: 'flames', tip: 'flame',
    marks: 'runes' },
  // Toadstool Hollow
  { hide: '#9a58c0', belly: '#f0d0f8', wing: '#c890e0', horn: '#ff6878', fire: '#ff90f0', horns: 'curled', back: 'caps',
    marks: 'spots' },
  // Coral Coast
  { hide: '#f07868', belly: '#ffe0c8', wing: '#40b8c0', horn: '#40b8c0', fire: '#80f0ff', horns: 'crest', back: 'fins',
    tip: 'fin', whiskers: '#ffe0c8' },
  // Haunted Graveyard
  { hide: '#d8d0c0', belly: '#8c8478', wing: '#686078', horn: '#f8f4e8', fire: '#80ffa0', marks: 'stripes',
    tip: 'spade' },
  // Crystal Caverns
  { hide: '#60c0d8', belly: '#e0fcff', wing: '#a0e8ff', horn: '#f070e0', fire: '#a0ffff', horns: 'crown',
    back: 'crystals', marks: 'runes' },
  // Amber Woods
  { hide: '#e09028', belly: '#ffe8a0', wing: '#c86820', horn: '#703c20', fire: '#ffc040', horns: 'curled',
    back: 'plates', tip: 'club', wings: 'feather' },
  // Forgotten Ruins
  { hide: '#8a8070', belly: '#c8bca0', wing: '#6a6458', horn: '#5a8a50', fire: '#ffd870', horns: 'single',
    back: 'plates', marks: 'runes', mane: '#5a8a50' },
  // Red Canyon
  { hide: '#c85030', belly: '#f8c890', wing: '#e88848', horn: '#4a2c20', fire: '#ff7020', horns: 'crown',
    marks: 'stripes', tip: 'spade' },
  // Serpent Jungle
  { hide: '#2c9c70', belly: '#e8f0a0', wing: '#60c080', horn: '#f0a030', fire: '#d0ff40', horns: 'crest', back: 'fins',
    tip: 'leaf', marks: 'stripes', whiskers: '#f0a030', mane: '#f08030' },
  // Aurora Tundra
  { hide: '#5868c8', belly: '#e0f0ff', wing: '#70e0b0', horn: '#f0f8ff', fire: '#80ffd0', horns: 'crest',
    wings: 'feather', marks: 'runes', whiskers: '#c0f0ff' },
  // Blossom Vale
  { hide: '#f0a0c0', belly: '#fff0f4', wing: '#ffd0e0', horn: '#fff8f0', fire: '#ff80b0', horns: 'antlers',
    back: 'leaves', tip: 'leaf', mane: '#ffffff' },
  // Iron Citadel
  { hide: '#7880a0', belly: '#b8c0d0', wing: '#50586c', horn: '#d8dce8', fire: '#ff9050', horns: 'crown',
    back: 'plates', tip: 'club', marks: 'stripes' },
  // Moonlit Moor
  { hide: '#3a4a80', belly: '#d0d8f0', wing: '#5a6aa0', horn: '#e8ecff', fire: '#c0d0ff', horns: 'crest',
    wings: 'feather', tip: 'spade', marks: 'spots' },
  // Ashen Wastes
  { hide: '#484048', belly: '#a09090', wing: '#30282c', horn: '#1c181c', fire: '#ff8040', horns: 'curled',
    marks: 'runes', tip: 'flame' },
  // Sky Sanctuary
  { hide: '#eef0f8', belly: '#c0d8ff', wing: '#fff4c8', horn: '#f0c040', fire: '#fff060', wings: 'feather',
    back: 'fins', marks: 'runes', whiskers: '#f0c040' },
];

const mounts = [
  // Demon Realm: the queen of the pit on her crimson drake.
  {
    dragon: { hide: '#a02838', belly: '#f8c090', wing: '#581828', horn: '#2c1c28', fire: '#ff5030', horns: 'curled',
      back: 'flames', tip: 'spade', marks: 'runes' },
    rider: { outfit: ['dress', '#581828', 'gold'], hair: ['long', '#c83858'], hat: ['horns', '#2c1c28'], lashes: true,
      skin: 'pale', weapon: ['trident', 'gold', 'red'], iris: '#ff4060', magic: '#ff6070' },
  },
  // Starfall Rift: the knight of the stars on his midnight drake.
  {
    dragon: { hide: '#283060', belly: '#c8d0f8', wing: '#8090e0', horn: '#f0e8a0', fire: '#a0c0ff', horns: 'crown',
      back: 'crystals', wings: 'feather', marks: 'spots', whiskers: '#f0e8a0' },
    rider: { outfit: ['plate', '#3858a8', 'gold', 'gold'], hat: ['winged', 'gold', 'blue'], back: ['cape', '#283060'],
      weapon: ['spear', 'gold', 'blue'], shield: ['kite', 'gold', 'blue'], iris: '#80c8ff', magic: '#a0e0ff' },
  },
];

const views = { face: [12, -78, 70], whole: [-8, -56, 132] };
const figure = (parts, animations, more) => ({ scale: 0.2, views, parts, animations, ...more });

/** The parts of a person, renamed after the rider and seated at `saddle` of the dragon's body. */
function seated(person, saddle) {
  const { shadow, aura, circle, slash, thrust, star0, star1, star2, ...parts } = personParts(person);
  const renamed = (name) => `rider${name[0].toUpperCase()}${name.slice(1)}`;
  const seat = {
    ground: { on: 'body', at: saddle, size: 0.8 },
    // Astride: the legs reach forward round the dragon's flanks.
    farLeg: { turn: -64 },
    nearLeg: { turn: -72 },
  };
  return Object.fromEntries(
    Object.entries(parts).map(([name, part]) => {
      const on = part.on && part.on in parts ? renamed(part.on) : part.on;
      return [renamed(name), { ...part, ...(on && { on }), ...seat[name] }];
    }),
  );
}

function mounted({ dragon, rider }) {
  const all = Object.entries(dragonParts(dragon));
  const split = all.findIndex(([name]) => name === 'nearWing') + 1;
  // The rider sits on the shoulders, over the near wing and behind the neck.
  const [behind, before] = [all.slice(0, split), all.slice(split)].map(Object.fromEntries);
  const parts = { ...behind, ...seated(rider, [-13, -24]), ...before };
  return figure(parts, riderMoves(parts));
}

/** The rider's weapon arm, swinging from `raised` degrees back to rest while the dragon strikes. */
const lunge = (start, raised, strike, end) =>
  track('riderSwordArm', [start], [start + 0.2, { turn: raised }], [strike, { turn: 40 }, 'in'], [end]);

/**
 * A rider's dragon moves as a hero does, by the names of a hero's animations. The game plays its attacks twice as
 * fast as the dragon's own, so they are stretched to land their blow when the game deals it.
 */
function riderMoves(parts) {
  const own = dragonMoves(parts);
  const poses = (...keys) => keys.map(([time, numbers = {}, ease]) => [time, dragonPose(numbers), ease]);
  const blinking = blink(1.9).map(([time, change]) => [time, { riderEyes: change.eyes }]);
  const bite = { x: 12, squash: 0.05, lean: 12, nod: 14, bite: 30, flap: -10 };
  const swipe = { x: 8, lean: 10, nod: -6, flap: 40, wag: -10 };
  const lash = { x: -4, lean: -8, nod: -10, wag: 40, flap: 20 };
  const strikes = {
    attack1: [...own.attack, lunge(0, -60, 0.45, 1)],
    attack2: [poses([0], [0.3, { x: -4, lean: -8 }], [0.45, bite, 'in'], [0.75, bite], [1]), lunge(0, -90, 0.45, 1)],
    attack3: [
      poses([0], [0.25, { flap: -20, lean: -4 }], [0.45, swipe, 'in'], [0.8, swipe], [1]),
      lunge(0.1, -40, 0.5, 1),
    ],
    attack4: [poses([0], [0.25, { wag: -20 }], [0.45, lash, 'in'], [0.8, lash], [1]), lunge(0, -70, 0.45, 1)],
  };
  const raisedHigh = track('riderSwordArm', [0], [0.3, { turn: -120 }], [1.6, { turn: -120 }], [2]);
  const casts = {
    skill_attack_01: own.skill_attack,
    skill_attack_02: [...own.skill_attack, raisedHigh],
    skill_attack_03: [...stretched(1.2, own.skill_attack), lunge(0.2, -100, 0.8, 2.4)],
  };
  const played = (factor, named) =>
    Object.fromEntries(Object.entries(named).map(([name, layers]) => [name, stretched(factor, layers)]));
  return {
    idle: [...own.idle, blinking],
    walk: own.walk,
    run: own.run,
    ...played(2.2, strikes),
    ...played(2, casts),
    hit: own.hit,
    sturn: own.sturn,
    // The game loops a falling hero's animation: the dragon and its rider stay gone once they have vanished.
    die: [...own.die, track('shadow', [0], [3])],
  };
}

const wildDragon = (look) => {
  const parts = dragonParts(look);
  return figure(parts, dragonMoves(parts), { mirrored: true });
};

export default Object.fromEntries(
  [...wild.map(wildDragon), ...mounts.map(mounted)].map((rig, i) => [
    `dragon/${numbered('dragon_', i + 1)}/skeleton`,
    rig,
  ]),
);
