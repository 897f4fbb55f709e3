// Dresses the two-legged figure as a person: every costume is one description read here.
import { darker } from '../kit/shapes.js';
import { backs, outfits } from '../parts/clothes.js';
import { eyePictures, face, hairstyles, mouths, skins } from '../parts/faces.js';
import { hats } from '../parts/hats.js';
import { shields, weapons } from '../parts/weapons.js';
import { bipedParts } from './biped.js';

/** Draws `[name, ...colours]` from a catalogue of parts. */
export function drawn(catalogue, [name, ...colours] = ['none']) {
  if (!(name in catalogue)) throw new Error(`unknown part "${name}" (known: ${Object.keys(catalogue).join(', ')})`);
  return typeof catalogue[name] === 'function' ? catalogue[name](...colours) : catalogue[name];
}

/** The colours of the limbs that go with an outfit. */
export function limbsFor(outfit, { cloth, metal, skin }) {
  if (outfit === 'plate' || outfit === 'tabard') {
    return { sleeve: darker(metal, 0.15), shoulder: metal, gloves: metal, trousers: darker(cloth), boots: metal };
  }
  const bare = outfit === 'fur' || outfit === 'dress' || outfit === 'ribs';
  return { sleeve: bare ? skin : cloth, gloves: skin, trousers: bare ? skin : darker(cloth, 0.5), boots: '#74482c' };
}

export function personParts(person, build = {}) {
  const {
    outfit: [outfit, cloth, trim, metal = 'steel'],
    iris = '#4a90e0',
    lashes,
    magic = '#bfe4ff',
  } = person;
  const colours = { cloth, trim, metal, skin: skins[person.skin ?? 'fair'] };
  const hair = drawn(hairstyles, person.hair);
  const look = {
    ...limbsFor(outfit, colours),
    magic,
    head: face(colours.skin) + drawn(mouths, person.mouth ?? ['smile']) + (hair.front ?? ''),
    hair: hair.back,
    eyes: eyePictures(iris, { lashes }),
    hat: drawn(hats, person.hat),
    back: drawn(backs, person.back),
    weapon: drawn(weapons, person.weapon),
    shield: drawn(shields, person.shield),
  };
  return bipedParts(look, { trunk: { art: drawn(outfits, [outfit, colours]) }, ...build });
}
