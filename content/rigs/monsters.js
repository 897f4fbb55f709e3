// The wave monsters: one skeleton a land, whose slot "mon_01" holds its six kinds in five ranks each.
import { mix } from '../baker/art/palette.js';
import { monsterMoves } from './bodies/biped_moves.js';
import { hordeParts, monsterTrunk } from './bodies/monster.js';
import { numbered } from './kit/shapes.js';
import { lands } from './lands/lands.js';

/** Shifts a hide's hue by mixing in its own channels in another order, which keeps it as bright as it was. */
const tinged = (order, share) => (hide) => mix(hide, hide.replace(/#(..)(..)(..)/, order), share);

const ranks = ({ cloth, trim }) => [
  { hide: (hide) => hide, size: 1 },
  { hide: tinged('#$2$3$1', 0.3), size: 0.94, hat: ['headband', cloth] },
  { hide: tinged('#$3$1$2', 0.3), size: 1, hat: ['kettle', 'grey', cloth] },
  { hide: tinged('#$2$3$1', 0.8), size: 1.04, hat: ['horned', 'grey', cloth], armoured: true },
  { hide: tinged('#$3$1$2', 0.8), size: 1.08, hat: ['crown', 'gold', trim], armoured: true },
];

function horde(land) {
  const { cloth, trim } = land;
  const trunks = ranks(land).flatMap((rank) =>
    land.folk.split(' ').map((kind) => monsterTrunk(kind, { ...rank, cloth, trim })),
  );
  const parts = hordeParts(Object.fromEntries(trunks.map((art, i) => [numbered('mon_', i + 1), art])), land);
  const { skill_attack: _unused, ...animations } = monsterMoves(parts);
  return { scale: 0.2, mirrored: true, views: { face: [0, -44, 56], whole: [0, -38, 86] }, parts, animations };
}

export default Object.fromEntries(
  Object.values(lands).map((land, i) => [`monster/${numbered('monster_', i + 1)}/skeleton`, horde(land)]),
);
