// The campaign's map, a tile for each land, and the flags of its stages.
import { lighter, put, times } from '../rigs/kit/shapes.js';
import { charges, lands } from '../rigs/lands/lands.js';
import { curveThrough, drawBridge, drawGround, drawRiver, drawRoad, drawScenery, tile } from './campaign/land.js';

const stagesPerLand = 20;
/** The first and last land of each page. */
const pages = [[1, 12], [13, 16], [17, 20], [21, 21], [22, 22]];

const titleOf = (key) => key[0].toUpperCase() + key.slice(1).replace(/[A-Z]/g, ' $&');

/** A land in the space of its page, whose lower edge is y 0; y runs down. */
function landAt(map, number, first) {
  const [key, { scenery }] = Object.entries(lands)[number - 1];
  const rows = times(stagesPerLand, (i) => (number - 1) * stagesPerLand + i + 1);
  const stages = rows.map((row) => [map.cell(row, 'x'), -map.cell(row, 'y')]);
  return { number, name: titleOf(key), scenery, stages, top: -(number - first + 1) * tile.h };
}

/** Each tile also draws its neighbours' ground and the whole road, so that it meets them without a seam. */
function tilesOf(map, [first, last]) {
  const page = times(last - first + 1, (i) => landAt(map, first + i, first));
  const stages = page.flatMap((land) => land.stages);
  const road = curveThrough([[stages[0][0] - 12, 12], ...stages]);
  return page.map((land, i) => {
    const near = page.slice(Math.max(i - 1, 0), i + 2).reverse();
    const borders = near.filter((other) => other !== page.at(-1));
    const stretch = road.filter(([, y]) => Math.abs(y - land.top - tile.h / 2) < tile.h);
    const art =
      `<rect y="${land.top}" width="${tile.w}" height="20" fill="${land.scenery.near}"/>` +
      near.map(drawGround).join('') +
      borders.map(drawRiver).join('') +
      drawRoad(road) +
      borders.map((other) => drawBridge(road, other)).join('') +
      drawScenery(land, stretch);
    return { size: `${tile.w}x${tile.h}`, svg: put(art, 0, -land.top) };
  });
}

const flagOf = (charge, i) => {
  const { cloth } = Object.values(lands)[i];
  const emblem = { icon: charge, size: 8, color: 'bone', outline: 0.3, at: [0, 0.5] };
  return { size: 13, zoom: 1.25, layers: [{ shape: 'shield', size: '11x12.5', color: [lighter(cloth), cloth] }, emblem] };
};

export default (tables) => ({
  'ui/varesh/map_%03d.jpg': { each: pages.flatMap((page) => tilesOf(tables.get('varesh_map'), page)) },
  'varesh_flag_%03d.png': {
    from: 0,
    each: [{ shape: 'star', size: 12, color: 'yellow', zoom: 1.25 }, ...charges.map(flagOf)],
  },
});
