// The backdrops of the battles and of the hub, and the floating island on which the hero waits.
import { fading, flat, glow, line, oval, put, solid } from '../rigs/kit/shapes.js';
import { lands } from '../rigs/lands/lands.js';
import { plants } from './landscapes/scenery.js';
import { cloudOutline, drawVista } from './landscapes/vista.js';

// Shown 2.2 times as large from y 155 up, so the fighters' feet at y 230 fall on the road.
const battlefield = (scenery) => ({
  size: '496x168',
  svg: ({ w, h }) => drawVista(scenery, { w, h, horizon: h - 50, road: h - 34, height: 1 }),
});

// The hub looks down on the land from the sky, and its lower part lies behind the panels.
const panorama = ({ scenery }) => ({
  size: '280x560',
  svg: ({ w, h }) =>
    drawVista(scenery, { w, h, horizon: 350, height: 2.3, sun: [190, 150] }) +
    fading(flat(`M0 360H${w}V${h}H0z`, '#14121d'), [0, 500], [0, 360]),
});

// The duels' grounds stand still, shown 2.2 times as large from y 90 up, so the fighters' feet at y 260 fall on the
// road. They are taller than the roads, for the field first shows at half its size.
const arena = (scenery) => ({
  size: '496x256',
  svg: ({ w, h }) => drawVista(scenery, { w, h, horizon: h - 92, road: h - 78, height: 1 }),
});

// The raids' grounds stand still too, shown three times as large from y 40 up, so the fighters' feet at y 260 fall on
// the road; the field first shows at 0.4 of its size, so they reach past the screen's edges even then.
const raidGround = (scenery) => ({
  size: '496x280',
  svg: ({ w, h }) => drawVista(scenery, { w, h, horizon: h - 88, road: h - 73, height: 1 }),
});

const bossLair = {
  sky: ['#380c28', '#ff7048'],
  far: '#902840',
  near: '#602040',
  ground: '#886068',
  ridge: 'towers',
  plants: 'snag column grave crystal',
  leaves: '#ff6050',
  stars: true,
};

// Where the dragon of each map of the campaign waits: a keep at dusk.
const dragonKeep = {
  sky: ['#2c1c40', '#f0a060'],
  far: '#5c4468',
  near: '#3c3050',
  ground: '#8c7868',
  ridge: 'towers',
  plants: 'column rock column snag',
  leaves: '#b08848',
  stars: true,
};

// The hero tower's field: a hall of old champions under a clear morning sky.
const heroesHall = {
  sky: ['#3c70c0', '#ffe8b0'],
  far: '#8898c0',
  near: '#6a78a8',
  ground: '#b0a080',
  ridge: 'towers',
  plants: 'column oak column cottage',
  leaves: '#78b850',
};

// Shown twice as large, with the hero's feet 37 points above its centre.
function island() {
  const rock = 'M-40 0Q-38 11-29 15L-25 27-17 23-10 39-4 35 2 50 10 32 16 35 22 20 29 21Q38 11 40 0z';
  const facets =
    flat('M-40 0L-25 27-17 23-10 39-4 35 2 50-3 22-14 0z', '#382850', 0.35) +
    line('M-30 14L-18 17M4 20L20 15M-6 28L8 27', '#504060', 0.6);
  const turf = 'M-42 0C-42-10 42-10 42 0Q41 7 35 6 31 12 25 8 19 13 12 9 5 15-2 10-10 14-16 9-23 12-28 7-40 9-42 0z';
  const dais =
    flat(oval(0, 0.8, 23, 4.8), '#686080') +
    flat(oval(0, -0.4, 23, 4.6), '#d0c8dc') +
    line(oval(0, -0.4, 19, 3.4), '#e8b850', 0.6);
  const colours = { leaf: '#48a050', stone: '#a8a0b8' };
  const decoration =
    put(plants.bush(colours), -32, -1, 0, 0.6) +
    put(plants.crystal({ leaf: '#70e0ff' }), 32, 1, 0, 0.5) +
    put(plants.rock(colours), 25, 5, 0, 0.3);
  const lodes = glow(4, 27, 8, '#70e0ff', 0.6) + put(plants.crystal({ leaf: '#70e0ff' }), 4, 24, 170, 0.35);
  return put(solid(rock, '#98786c', facets) + lodes + solid(turf, '#80c858') + dais + decoration, 46, 13);
}

const battlefields = Object.values(lands).map((land) => battlefield(land.scenery));
const campaignMaps = 22;

export default {
  'bg/bg_1%02d.jpg': { each: battlefields },
  'bg/bg_0%02d.jpg': { each: battlefields.slice(0, campaignMaps) },
  'bg/bg_boss.jpg': battlefield(bossLair),
  'bg/bg_castle.jpg': battlefield(dragonKeep),
  'bg/bg_hero.jpg': battlefield(heroesHall),
  'bg/bg_pvp.jpg': arena(lands.forgottenRuins.scenery),
  'bg/bg_pvp_infinity.jpg': arena(lands.ironCitadel.scenery),
  // The player meets his own reflection among the glassy crystals.
  'bg/bg_pvp_mirror.jpg': arena(lands.crystalCaverns.scenery),
  // The fallen knight under falling stars, the blood ronin on the embers, the frost empress on the tundra.
  'bg/bg_raid_01.jpg': raidGround(lands.starfallRift.scenery),
  'bg/bg_raid_02.jpg': raidGround(lands.emberCrater.scenery),
  'bg/bg_raid_03.jpg': raidGround(lands.auroraTundra.scenery),
  'ui/main/main_bg_varesh.jpg': panorama(lands.greenwoodMeadow),
  'ui/main/main_bg_devildom.jpg': panorama(lands.emberCrater),
  'ui/main/main_bg_revelation.jpg': panorama(lands.auroraTundra),
  'ui/main/main_bg_anotherworld.jpg': panorama(lands.starfallRift),
  'ui/main/main_bg_apostle.jpg': panorama(lands.throneOfTheVoid),
  'ui/main/main_bg.jpg': panorama(lands.skySanctuary),
  'ui/main/main_board.png': { size: '92x100', svg: island() },
  'ui/main/main_cloud.png': { size: '70x26', svg: put(flat(cloudOutline, '#ffffff', 0.35), 33, 23, 0, 1.45) },
};
