// The princesses, the guide and the other speakers: one skeleton whose slots the game fills with a whole figure.
// Their eyes and mouth are parts of their own, shared by all, so that every one of them can blink and talk.
import { drawn } from './bodies/person.js';
import { blink, cycle, stretch, track } from './kit/motion.js';
import {
  both,
  darker,
  flat,
  gem,
  lighter,
  line,
  numbered,
  oval,
  piece,
  put,
  rod,
  solid,
  times,
  within,
} from './kit/shapes.js';
import { eyePictures, face, hairstyles, mouths, skins } from './parts/faces.js';
import { hats } from './parts/hats.js';
import { weapons } from './parts/weapons.js';

// A figure is drawn at the size of a hero's head and enlarged; this is where its chin is.
const chin = -92;
const enlargement = 2.55;
const lace = '#fff8f0';

function gown(cloth, trim) {
  const skirt = 'M-6-71H8C19-62 21-30 23-3Q1 3-21-3C-19-30-17-62-6-71z';
  const petticoat = piece('M2-70C7-50 11-25 12 2H-9C-7-25-3-50 2-70z', lighter(cloth, 0.7), 0.4);
  const folds = line('M-8-60Q-14-35-14-6M11-60Q17-35 17-6', darker(cloth, 0.25), 0.6);
  const hem = line('M-22-6Q1 0 24-6', trim, 2.4) + times(7, (i) => flat(oval(-17 + i * 6, -1, 3.2), lace)).join('');
  const bodice = solid(
    'M-8-88Q1-83 10-88L8-70 1-66-6-70z',
    cloth,
    line('M-8-87Q1-82 10-87', lace, 2) + line('M-1-80l5 3-5 3 5 3', trim, 0.6),
    1,
  );
  return solid(skirt, cloth, petticoat + folds + hem) + bodice + line('M-6-70L1-66.5 8-70', trim, 1.6);
}

function arms(skin, cloth, held) {
  const folded = rod('M-10-85Q-14-74-9-70L-1-66', skin, 3.2) + piece(oval(-0.5, -66, 2.4), skin);
  const raised =
    rod('M12-85Q14-75 17-75L21-81', skin, 3.2) + put(held, 21, -81, 8, 0.62) + piece(oval(21, -81.5, 2.4), skin);
  return (
    (held ? folded + raised : both(folded, 1)) +
    both(solid(oval(-10, -85.5, 4.6, 4.2), lighter(cloth, 0.25), '', 0.8), 1)
  );
}

function speaker({ gown: [cloth, trim], hair: style, hat, skin: tone = 'fair', holds, head: own, above }) {
  const skin = skins[tone];
  const hair = drawn(hairstyles, style);
  const neck = piece('M-2-94H4V-90L10-88V-82H-8V-88L-2-90z', skin) + line('M-3-90Q1-86 5-90', 'gold', 0.6);
  const body = neck + gown(cloth, trim) + gem(1, -86, 1.3, trim) + arms(skin, cloth, holds && drawn(weapons, holds));
  const head = own ? own(skin) : face(skin) + hair.front + drawn(hats, hat);
  const figure = put(hair.back ?? '', -1, chin) + body + put(head, -1, chin);
  // A figure that is only ever seen from a height up is cut there.
  const seen = above === undefined ? figure : within(`M-60-200H60V${above}H-60z`, figure);
  return put(seen, 0, 0, 0, enlargement);
}

// A head whose top is no higher than its wrap, which sits low on the brow, flat and wide.
const flatSkull = 'M-15.5-14C-15.5-19.5-9-21.5 0-21.5S16-19.5 16-13C16-5 11 0 2 0S-15.5-5-15.5-14z';
const wrapped = (cloth, trim) => (skin) =>
  face(skin, flatSkull) +
  solid(
    'M-18.5-9C-20-17-15-22.5 0.5-22.5S21-17 19-9Q15-14 8-15.8 0.5-16.6-7-15.8Q-14-14-18.5-9z',
    cloth,
    line('M-17-12Q-4-20.5 12-21.5M-14-19.5Q-3-18 6-16.4M6-16.4Q13-18.5 18-18', darker(cloth)),
  ) +
  gem(1, -18.6, 2.6, trim) +
  rod('M18.5-11Q21.5-6 20.5-1', trim, 1.1) +
  gem(20.5, -0.5, 1.5, trim);

const tiara = (stone, metal = 'gold') => ['tiara', metal, stone];
const princess = (cloth, trim, hair, hat, skin) => ({ gown: [cloth, trim], hair, hat, skin });

const princesses = [
  princess('#f890b8', 'gold', ['long', '#f8d060'], tiara('red')),
  princess('#58b060', 'gold', ['braid', '#9a5830'], ['flowers', 'white', 'yellow']),
  princess('#8878d0', 'teal', ['bob', '#48b0a0'], tiara('purple', 'steel')),
  princess('#f0c048', 'teal', ['ponytail', '#38304c'], ['moon', 'gold', 'teal'], 'brown'),
  princess('#a8dcff', 'white', ['long', '#eef4ff'], ['shards', 'blue', 'white']),
  princess('#e04840', 'gold', ['pigtails', '#ff8838'], tiara('orange'), 'tan'),
  princess('#c868c8', 'white', ['buns', '#ffa8c8'], ['bow', 'red', 'white']),
  princess('#38b8c8', 'pink', ['curls', '#ff8878'], tiara('teal', 'bone'), 'tan'),
  princess('#504878', 'purple', ['long', '#d8d0f0'], ['bow', 'shadow', 'purple'], 'pale'),
  princess('#b098f8', 'blue', ['pigtails', '#88d8f8'], ['shards', 'purple', 'pink']),
  princess('#e88030', 'yellow', ['curls', '#a04828'], ['flowers', 'orange', 'red']),
  princess('#f4ecd8', 'gold', ['braid', '#483828'], tiara('green'), 'dark'),
  princess('#c85838', 'teal', ['ponytail', '#683020'], ['headband', '#38a8a0'], 'brown'),
  princess('#30a070', 'yellow', ['bob', '#303848'], ['flowers', 'red', 'yellow'], 'dark'),
  princess('#68d0c0', 'white', ['braid', '#f0e8c8'], ['antlers', '#f0e4d0', 'teal']),
  princess('#ffc0d8', 'red', ['buns', '#403050'], ['flowers', 'pink', 'white']),
  princess('#8894b8', 'red', ['ponytail', '#e8c068'], tiara('blue', 'steel')),
  princess('#4858b0', 'steel', ['long', '#6870c8'], ['moon', 'steel', 'blue'], 'pale'),
  princess('#988890', 'orange', ['bob', '#e0d8d8'], ['ears', '#e0d8d8', '#ffa8b8'], 'tan'),
  princess('#fff8e8', 'gold', ['curls', '#ffe490'], ['halo', '#ffe880']),
  princess('#982848', 'gold', ['long', '#c83858'], ['horns', '#48384c'], 'pale'),
  princess('#6848c8', 'gold', ['curls', '#f0e8ff'], ['crown', 'gold', 'purple'], 'brown'),
];

const guide = {
  gown: ['#4888e0', 'gold'],
  hair: ['pigtails', '#ffc868'],
  hat: tiara('blue'),
  holds: ['wand', 'bone', 'yellow'],
};
const sage = {
  gown: ['#6858a8', 'gold'],
  hair: ['long', '#e4e4f0'],
  hat: ['wizard', '#6858a8', 'gold'],
  holds: ['staff', 'brown', 'blue'],
};
// Pim in her low wrap, whole in the dialogues, with her staff.
const merchant = {
  gown: ['#883898', 'gold'],
  hair: ['long', '#483060'],
  head: wrapped('#b058c0', 'gold'),
  skin: 'tan',
  holds: ['staff', 'gold', 'pink'],
};
// Behind her stall only her head shows, beneath the counters of the top bar, and her staff would stand out beside it.
// She is cut low on her gown, where the stall hides her, so that nothing of her comes down to its buttons or to
// the hub's menu.
const atTheStall = { ...merchant, holds: undefined, above: -39 };

const named = (prefix, looks) => looks.map((look, i) => [numbered(prefix, i + 1), speaker(look)]);
const figures = Object.fromEntries([
  ...named('princess_', princesses),
  ...named('npc_', [guide, sage, atTheStall]),
  ['npc_03_whole', speaker(merchant)],
]);

const lips = '#8a3038';
const mouthPictures = {
  smile: mouths.smile,
  open: piece('M2.2-5.4H6.8Q6.4-2 4.5-2T2.2-5.4z', lips, 0.3) + flat(oval(4.5, -2.9, 1.4, 0.8), '#ff8898'),
  round: piece(oval(4.5, -4, 1.4, 1.8), lips, 0.3),
  frown: line('M2.6-3.6Q4.5-5.4 6.4-3.6', lips, 0.9),
};

const swaying = (duration, hop = 0) =>
  cycle(
    duration,
    (wave) => ({ figure: { turn: 0.6 * wave(), y: -hop * Math.abs(wave(0, 2)), scale: stretch(0.007 * wave(0, 2)) } }),
    16,
  );
const held = (part, show) => track(part, [0, { show }]);
const chatter = track(
  'mouth',
  ...times(12, (i) => [i * 0.13, { show: ['open', 'smile', 'round', 'open', 'smile', 'smile'][i % 6] }]),
);
const onFace = { on: 'figure', at: [-enlargement, chin * enlargement], size: enlargement, sharpness: 4 };

export default {
  'character/princess/skeleton': {
    scale: 0.4,
    // Twenty-five tall figures share one sheet, so they get fewer pixels than the rest of the pack.
    sharpness: 0.66,
    views: { face: [8, -274, 124], whole: [8, -180, 380] },
    parts: {
      // The dialogues stand her close to the left edge of the screen.
      figure: { at: [10, 0] },
      tutorial: { on: 'figure', pictures: figures },
      mon_01: { on: 'figure', pictures: figures },
      eyes: { ...onFace, pictures: eyePictures('#8868d8', { lashes: true }), show: 'open' },
      mouth: { ...onFace, pictures: mouthPictures, show: 'smile' },
    },
    animations: {
      idle: [swaying(3.2), blink(2.2)],
      tutorial: [swaying(2.6), chatter, blink(1.9)],
      happy: [swaying(1.8, 4), held('eyes', 'glad'), held('mouth', 'open')],
      sad: [swaying(4), held('eyes', 'shut'), held('mouth', 'frown')],
      surprised: [
        track('figure', [0], [0.12, { y: -9, scale: stretch(0.02) }, 'out'], [0.35, {}, 'in'], [2.4]),
        held('mouth', 'round'),
        blink(1.2),
      ],
    },
  },
};
