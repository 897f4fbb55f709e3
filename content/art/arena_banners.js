// The banners of the arena's rows, two rows high and shown twice as large: the ladder's two rivals facing each other,
// the hero and his mirrored double, and the keeper of each tower before its land, with the left darkened for the texts.
import { lands } from '../rigs/lands/lands.js';
import { fading, flat } from '../rigs/kit/shapes.js';
import { drawVista } from './landscapes/vista.js';

const landList = Object.values(lands);
const size = '108x47';
const height = 47;

const vista = (land) => ({ w, h }) =>
  drawVista(land.scenery, { w, h, horizon: h * 0.72, road: h * 0.9, height: h / 120 }) +
  fading(flat(`M0 0H${w * 0.55}V${h}H0z`, '#100c1c', 0.7), [0, 0], [w * 0.55, 0]);

const figure = (rig, at, extra = {}) => ({ portrait: rig, crop: 'whole', size: height * 0.85, at, ...extra });

const banner = (land, figures) => ({ size, svg: vista(landList[land - 1]), layers: figures });

export default {
  'ui/boss/pvp_%03d.jpg': {
    each: [
      banner(11, [figure('character/costume_07', [2, 1]), figure('character/costume_03', [17, 1], { flip: 'x' })]),
      banner(22, [
        figure('character/costume_05', [2, 1]),
        figure('character/costume_05', [17, 1], { flip: 'x', opacity: 0.6 }),
      ]),
    ],
  },
  'ui/boss/tower_boss.jpg': banner(13, [figure('boss/boss_13', [10, 1])]),
  'ui/boss/tower_dragon.jpg': banner(19, [figure('boss/boss_25', [10, 1])]),
  'ui/boss/tower_hero.jpg': banner(15, [figure('boss/boss_31', [10, 1])]),
};
