// The banners of the boss hub's rows, shown twice as large across a whole row: each boss before its own land, on the
// right of the names and left of the button. The stage banners are one row high, the weekly, guild and raid banners
// two.
import { lands } from '../rigs/lands/lands.js';
import { fading, flat } from '../rigs/kit/shapes.js';
import { drawVista } from './landscapes/vista.js';

// The stage bosses fight in the lands of the road, in order; the relay boss, the weekly and guild bosses and the raids in
// lands of their own choosing. Each banner shows the figure that its table gives the boss.
const landList = Object.values(lands);
const relayBoss = 21;
const weeklyLands = [3, 7, 12, 17, 21];
const raidLands = [9, 20, 22];
const guildLands = [5, 14, 19];

/** The figure of each boss of a table whose bosses take `rowsEach` rows, one for each difficulty. */
const figuresOf = (table, rowsEach = 1) =>
  Array.from({ length: table.rowCount / rowsEach }, (_, i) => Number(table.cell(i * rowsEach + 1, 'figure')));
const weeklyDifficulties = 10;
const guildDifficulties = 10;

const pad = (n) => String(n).padStart(2, '0');

// The sky and the far hills, with the road at the foot, and the left darkened for the texts.
const vista = (land) => ({ w, h }) =>
  drawVista(land.scenery, { w, h, horizon: h * 0.72, road: h * 0.9, height: h / 120 }) +
  fading(flat(`M0 0H${w * 0.55}V${h}H0z`, '#100c1c', 0.7), [0, 0], [w * 0.55, 0]);

const banner = (land, figure, { size, crop, at }) => ({
  size,
  svg: vista(land),
  layers: [{ portrait: `boss/boss_${pad(figure)}`, crop, size: size.split('x')[1] * 0.95, at }],
});

const oneHigh = { size: '108x23.5', crop: 'face', at: [12, 0] };
const twoHigh = { size: '108x47', crop: 'whole', at: [8, 1] };

export default (tables) => {
  return {
    'ui/boss/boss_%03d.jpg': {
      each: [
        ...figuresOf(tables.get('boss_stage')).map((figure, i) => banner(landList[i], figure, oneHigh)),
        banner(landList[relayBoss - 1], relayBoss, oneHigh),
      ],
    },
    'ui/boss/week_%03d.jpg': {
      each: figuresOf(tables.get('boss_week'), weeklyDifficulties).map((figure, i) =>
        banner(landList[weeklyLands[i] - 1], figure, twoHigh),
      ),
    },
    'ui/boss/guild_%03d.jpg': {
      each: figuresOf(tables.get('boss_guild'), guildDifficulties).map((figure, i) =>
        banner(landList[guildLands[i] - 1], figure, twoHigh),
      ),
    },
    'ui/boss/raid_%03d.jpg': {
      each: figuresOf(tables.get('raid_list')).map((figure, i) => banner(landList[raidLands[i] - 1], figure, twoHigh)),
    },
  };
};
