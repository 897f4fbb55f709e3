// The banners of the boss hub's rows, shown twice as large across a whole row: each boss before its own land, on the
// right of the names and left of the button. The stage banners are one row high, the weekly and raid banners two.
import { lands } from '../rigs/lands/lands.js';
import { fading, flat } from '../rigs/kit/shapes.js';
import { drawVista } from './landscapes/vista.js';

// The stage bosses fight in the lands of the road, in order; the relay boss, the weekly bosses and the raids in
// lands of their own choosing.
const landList = Object.values(lands);
const stageBosses = 20;
const relayBoss = 21;
const weeklyBosses = [36, 37, 38, 39, 40];
const weeklyLands = [3, 7, 12, 17, 21];
const raidBosses = [31, 32, 33];
const raidLands = [9, 20, 22];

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

export default {
  'ui/boss/boss_%03d.jpg': {
    each: [
      ...landList.slice(0, stageBosses).map((land, i) => banner(land, i + 1, oneHigh)),
      banner(landList[relayBoss - 1], relayBoss, oneHigh),
    ],
  },
  'ui/boss/week_%03d.jpg': {
    each: weeklyBosses.map((figure, i) => banner(landList[weeklyLands[i] - 1], figure, twoHigh)),
  },
  'ui/boss/raid_%03d.jpg': {
    each: raidBosses.map((figure, i) => banner(landList[raidLands[i] - 1], figure, twoHigh)),
  },
};
