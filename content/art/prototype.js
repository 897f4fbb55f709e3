// The prototype stage: its four scrolling layers of pixel art and its ground, its top bar, bars, skill buttons and
// timing bar, and the pictures of its early units: monsters, bosses, swords and drops.
import { creature, field, grid, hsl, seeded } from './prototype/pixels.js';

// One land for each ten stages of a hundred, and the boss's.
const lands = [
  { wall: '#6a5a80', mortar: '#3c3050', sky: ['#141030', '#3a2a60'], ground: '#5a8a3a', soil: '#5a3e2a' },
  { wall: '#5a7a50', mortar: '#2e4028', sky: ['#0c2018', '#2a5040'], ground: '#3a7a30', soil: '#4a3020' },
  { wall: '#8a7050', mortar: '#4a3824', sky: ['#301808', '#a06030'], ground: '#c8a060', soil: '#8a6238' },
  { wall: '#7a8aa0', mortar: '#404a60', sky: ['#101830', '#5070a0'], ground: '#e8f0f8', soil: '#8898b0' },
  { wall: '#5a6a40', mortar: '#2a3420', sky: ['#102010', '#405a30'], ground: '#4a6a30', soil: '#3a3020' },
  { wall: '#8a4a3a', mortar: '#40201a', sky: ['#200808', '#803020'], ground: '#4a3a3a', soil: '#2a1a1a' },
  { wall: '#3a3a5a', mortar: '#1a1a30', sky: ['#04040c', '#20204a'], ground: '#3a4a6a', soil: '#202a40' },
  { wall: '#9a9aa8', mortar: '#50505e', sky: ['#202030', '#6a6a90'], ground: '#7a7a88', soil: '#4a4a58' },
  { wall: '#4a3a5a', mortar: '#20182a', sky: ['#0a0410', '#3a1a4a'], ground: '#5a3a6a', soil: '#2a1a34' },
  { wall: '#c8b078', mortar: '#806838', sky: ['#506090', '#c0d0f0'], ground: '#e0d090', soil: '#a08850' },
];
const bossLand = { wall: '#602030', mortar: '#300c18', sky: ['#180408', '#601828'], ground: '#503038', soil: '#301820' };

const mix = ([r1, g1, b1], [r2, g2, b2], t) =>
  `#${[r1 + (r2 - r1) * t, g1 + (g2 - g1) * t, b1 + (b2 - b1) * t]
    .map((v) => Math.round(v).toString(16).padStart(2, '0'))
    .join('')}`;
const rgb = (hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));

/** A column of the far wall: bricks at its foot and the night sky above, which the rows above it cover. */
function wallColumn(land, seed) {
  const random = seeded(seed);
  const stars = new Set(Array.from({ length: 6 }, () => Math.floor(random() * 12 * 50)));
  return {
    size: '12x64',
    svg: field(12, 64, (x, y) => {
      if (y >= 52) {
        const row = y - 52;
        const offset = Math.floor(row / 3) % 2 ? 3 : 0;
        return row % 3 === 2 || (x + offset) % 6 === 5 ? land.mortar : land.wall;
      }
      if (stars.has(y * 12 + x)) return '#f0e8c0';
      return mix(rgb(land.sky[0]), rgb(land.sky[1]), y / 52);
    }),
  };
}

function pillar(land) {
  return {
    size: '24x64',
    svg: field(24, 64, (x, y) => {
      if (x < 4 || x > 19) return y < 6 || y > 57 ? land.mortar : undefined;
      if (y < 6 || y > 57) return land.mortar;
      return x === 5 || x === 18 ? land.mortar : x < 12 ? land.wall : mix(rgb(land.wall), [0, 0, 0], 0.3);
    }),
  };
}

/** A piece of ground that repeats along the road: grass over soil with stones. */
function groundTile(land, seed) {
  const random = seeded(seed);
  const stones = new Set(Array.from({ length: 14 }, () => Math.floor(random() * 16 * 30) + 64));
  return {
    size: '128x270',
    svg: field(16, 34, (x, y) => {
      if (y === 0) return mix(rgb(land.ground), [255, 255, 255], 0.25);
      if (y < 3) return (x + y) % 5 === 0 ? mix(rgb(land.ground), [0, 0, 0], 0.25) : land.ground;
      if (stones.has(y * 16 + x)) return mix(rgb(land.soil), [255, 255, 255], 0.2);
      return y % 7 === 3 && x % 4 === 1 ? mix(rgb(land.soil), [0, 0, 0], 0.2) : land.soil;
    }),
  };
}

const lantern = grid(
  ['..kk..', '.kyyk.', 'kyooyk', 'kyooyk', 'kyooyk', '.kyyk.', '..kk..', '..kk..'],
  { k: '#2a2030', y: '#ffd060', o: '#fff0b0' },
);
const window = grid(
  ['...kkkk...', '..kbbbbk..', '.kbbccbbk.', 'kbbcccbbbk', 'kbbccbbcbk', 'kkkkkkkkkk', 'kbbbbkbbbk', 'kbcbbkbcbk',
    'kbbbbkbbbk', 'kbbbbkbbbk', 'kkkkkkkkkk', '..........'],
  { k: '#201830', b: '#304080', c: '#80b0ff' },
);
const bushes = grid(
  ['..gg....gg..', '.gGGg..gGGg.', 'gGGGGggGGGGg', 'gGgGGGGGgGGg', 'gggggggggggg', 'dddddddddddd'],
  { g: '#2a6a30', G: '#4aa048', d: '#203818' },
);

const gemColours = ['#ff4050', '#40c0ff', '#60e060', '#ffd040', '#c070ff'];
const gem = (colour) =>
  grid(['..kk..', '.kcwk.', 'kcccck', 'kcccck', '.kcck.', '..kk..'], { k: '#201020', c: colour, w: '#ffffff' });
const key = (colour) =>
  grid(['.kk...', 'kcck..', 'kcck..', '.kckkk', '..kcck', '..k.ck'], { k: '#201010', c: colour });
const coin = grid(
  ['...kkkk...', '..kyyyyk..', '.kyYYYYyk.', 'kyYYyyYYyk', 'kyYyYYyYyk', 'kyYyYYyYyk', 'kyYYyyYYyk', '.kyYYYYyk.',
    '..kyyyyk..', '...kkkk...'],
  { k: '#604010', y: '#e0a020', Y: '#ffe070' },
);
const diamond = grid(
  ['..kkkkkk..', '.kwccccck.', 'kwccccccck', 'kcccccccck', '.kcccccck.', '..kcccck..', '...kcck...',
    '....kk....'],
  { k: '#104060', c: '#50d0ff', w: '#e0ffff' },
);

// One picture for each of the eight skills that the buttons cast.
const skillGlyphs = [
  ['......ww', '.....wW.', '....wW..', 'k..wW...', '.kwW....', '..k.....', '.k.k....', 'k.......'],
  ['...rr...', '..rYYr..', '.rYyyYr.', '.rYyyYr.', '..rYYr..', '.o....o.', 'o..oo..o', '...oo...'],
  ['....yy..', '...yy...', '..yy....', '.yyyyy..', '...yy...', '..yy....', '.yy.....', 'yy......'],
  ['...ww...', '...ww...', '...ww...', '...ww...', '.kkkkkk.', '...kk...', '..y..y..', '.y....y.'],
  ['w.w.w.w.', '.w.w.w.w', 'w.w.w.w.', '........', 'w.w.w.w.', '.w.w.w.w', 'w.w.w.w.', '........'],
  ['..yyyy..', '.yy..yy.', 'yy.yy..y', '..yy....', '.yyyyy..', '...yy...', '..yy....', '.yy.....'],
  ['..bbbb..', '.b....b.', 'b..bb..b', 'b.b..b.b', 'b.b.b..b', 'b..bb.b.', '.b....b.', '..bbbb..'],
  ['kkkkkk..', 'kwwwwk..', 'kkkkkk..', '..kk....', '..kk....', '..kk..y.', '..kk.y.y', '..kk..y.'],
];
const skillButton = (rows, n) => ({
  size: '32x32',
  svg: field(10, 10, (x, y) => {
    if (x === 0 || y === 0 || x === 9 || y === 9) return '#1a1428';
    const c = rows[y - 1][x - 1];
    const colours = { w: '#f0f0ff', W: '#a0a0c0', k: '#504060', r: '#e04020', Y: '#ffe070', y: '#ffd040', o: '#ff8030', b: '#60c0ff' };
    return colours[c] ?? hsl(220 + 18 * n, 0.35, 0.22 + 0.02 * ((x + y) % 2));
  }),
});

/** Where the marker pays what, from the bar's middle: its colours follow the multipliers. */
const timingBands = [
  [-302, '#404858'], [148, '#d0b030'], [192, '#e07020'], [204, '#ff3030'], [212, '#e07020'], [224, '#d0b030'], [268, '#404858'],
];
const timingBar = {
  size: '600x16',
  svg: field(150, 4, (x, y) => {
    const from = x * 4 - 300;
    if (y === 0 || y === 3) return '#101018';
    return [...timingBands].reverse().find(([start]) => from >= start)[1];
  }),
};
const marker = grid(['kkkkk', 'kwwwk', 'kwwwk', '.kwk.', '.kwk.', '..k..'], { k: '#101018', w: '#ffffff' });

const sword = (n) => {
  const blade = hsl(200 + 16 * n, 0.15 + 0.05 * n, 0.78);
  const hilt = hsl(30 + 33 * n, 0.7, 0.45);
  return {
    size: '8x32',
    svg: field(4, 16, (x, y) => {
      if (y < 11) return x === 0 || x === 3 ? undefined : x === 1 ? blade : mix(rgb(blade), [0, 0, 0], 0.3);
      if (y === 11) return hilt;
      return x === 1 || x === 2 ? '#3a2418' : undefined;
    }),
  };
};

const range = (from, to) => Array.from({ length: to - from + 1 }, (_, i) => from + i);

export default {
  atlas: 'zv_prototype',
  'images/Stage_extra_%02d.png': { from: 0, each: lands.map((land, i) => wallColumn(land, i + 1)) },
  'images/Stage_extra_boss.png': wallColumn(bossLand, 99),
  'images/game_bg_light_02.png': { size: '6x8', svg: lantern },
  'images/game_window_01.png': { size: '10x12', svg: window },
  'images/game_bg_object_%02d.png': { from: 0, each: lands.map(pillar) },
  'images/game_bg_object_boss.png': pillar(bossLand),
  'images/game_bg4_01.png': { size: '12x6', svg: bushes },
  'images/game_tile_%02d.png': { from: 0, each: lands.map((land, i) => groundTile(land, i + 1)) },
  'images/game_tile_boss.png': groundTile(bossLand, 99),
  'images/bar_hp.png': { gauge: 'red', size: '60x6' },
  'images/bar_mp.png': { gauge: 'blue', size: '60x6' },
  'images/bar_boss.png': { gauge: 'purple', size: '140x10' },

  'ui_main_Stagebg.png': { board: 'navy', size: '90x20', radius: 6 },
  'ui_main_bar_long.png': { board: 'well', size: '130x28', radius: 10 },
  'ui_main_bar_short.png': { board: 'well', size: '90x28', radius: 10 },
  'ui_main_gold_blink.png': { shape: 'sparkle', size: 8, color: 'white' },
  'game_pause.png': { button: 'slate', size: '28x28', text: 'II' },
  'quest_gem_%02d.png': { each: gemColours.map((colour) => ({ size: '6x6', svg: gem(colour) })) },
  'key_silver.png': { size: '6x6', svg: key('#d0d8e0') },
  'key_gold.png': { size: '6x6', svg: key('#ffc830') },
  'key_red.png': { size: '6x6', svg: key('#ff4040') },
  'ui_game_hp_bg.png': { board: 'well', size: '300x24', radius: 6 },
  'ui_game_mp_bg.png': { board: 'well', size: '300x24', radius: 6 },
  'ui_game_hp.png': { gauge: 'red', size: '292x16' },
  'ui_game_mp.png': { gauge: 'blue', size: '292x16' },
  'ui_game_btn_%02d.png': { from: 0, each: skillGlyphs.map(skillButton) },
  'ui_game_selectbar.png': timingBar,
  'ui_game_select.png': { size: '10x12', svg: marker },
  'textbox.png': { board: 'dusk', size: '170x80', radius: 10 },
  'ui_main_gold.png': { size: '12x12', svg: coin },
  'ui_main_dia.png': { size: '12x10', svg: diamond },
  'weapon_%03d.png': { each: range(1, 10).map(sword) },
  'game_mon_%03d.png': {
    each: range(1, 102).map((n) => ({ size: '40x40', svg: creature(n, 12, 12, { hue: (n * 137.5) % 360 }) })),
  },
  'boss_%03d.png': {
    each: range(1, 35).map((n) => ({
      size: '56x56',
      svg: creature(1000 + n, 16, 16, { hue: (n * 97.3) % 360, crowned: true }),
    })),
  },
};
