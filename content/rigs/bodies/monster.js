// Dresses the two-legged figure as a monster.
import { darker, put } from '../kit/shapes.js';
import { backs, outfits } from '../parts/clothes.js';
import { hats } from '../parts/hats.js';
import { species } from '../parts/species.js';
import { shields, weapons } from '../parts/weapons.js';
import { bipedParts } from './biped.js';
import { drawn, limbsFor } from './person.js';

const neck = [0, -16.5];
const shoulderBlades = [-2, -16];

function hatted({ head, brow: [y, size] = [-2.5, 1] }, hide, hat) {
  return head(hide) + put(drawn(hats, hat), 0, y, 0, size);
}

/** A monster's head, torso and tail as one picture, since the game swaps one slot to choose a wave's monster. */
export function monsterTrunk(name, { hide, hat, cloth, trim, armoured, size }) {
  const kind = drawn(species, [name]);
  const skin = hide(kind.hide);
  const outfit = armoured ? 'plate' : (kind.outfit ?? 'tunic');
  const metal = kind.outfit === 'plate' ? skin : 'grey';
  const back = kind.back ? backs[kind.back](kind.back === 'rags' ? darker(cloth) : darker(skin, 0.15)) : '';
  const cape = armoured && !kind.back ? backs.rags(cloth) : '';
  const torso = kind.blob ? '' : outfits[outfit]({ cloth, trim, metal, skin });
  const head = hatted(kind, skin, hat);
  return put(back + cape, ...shoulderBlades) + torso + put(head, ...neck, 0, kind.blob ? 1 : size);
}

/** A land's monsters share their limbs, in that land's gear. */
export function hordeParts(trunks, { cloth, gear, weapon }) {
  const limbs = { sleeve: darker(cloth, 0.2), gloves: gear, trousers: darker(cloth, 0.5), boots: gear };
  const look = { ...limbs, weapon: put(drawn(weapons, weapon), 0, 0, 0, 0.85), magic: '#ffb8a0' };
  return bipedParts(look, { trunk: { pictures: trunks }, trunkName: 'mon_01' });
}

/** A boss is a monster grown broad and tall, with a head of its own to move. */
export function bossParts(boss) {
  const kind = drawn(species, [boss.kind]);
  const [outfit, cloth, trim, metal = 'grey'] = boss.outfit;
  const colours = { cloth, trim, metal, skin: boss.hide ?? kind.hide };
  const head = hatted(kind, colours.skin, boss.hat);
  const look = {
    ...limbsFor(outfit, colours),
    shoulder: metal,
    magic: boss.magic,
    head: kind.blob ? put(head, 0, -12, 0, 0.95) : head,
    back: drawn(backs, boss.back),
    weapon: drawn(weapons, boss.weapon),
    shield: drawn(shields, boss.shield),
  };
  return bipedParts(look, { trunk: { art: outfits[outfit](colours) }, size: 1.28, bulk: 1.3 });
}
