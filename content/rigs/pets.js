// The pets, in the order of the table "pet": small round flyers, about 30 points across, that spit a shot.
import { flame, halo, light, ring } from './kit/light.js';
import { blink, cycle, flash, stretch, track } from './kit/motion.js';
import { both, darker, flat, glow, ink, lighter, line, numbered, oval, piece, puffs, put } from './kit/shapes.js';
import { rod, shine, solid, star } from './kit/shapes.js';
import { wings } from './parts/clothes.js';
import { blush, eyePictures } from './parts/faces.js';

/** Seconds into the attack at which the game fires the shot. */
const shot = 0.33;
const elementLight = ['#ffa050', '#a0f080', '#80d8ff', '#c890ff', '#fff0a0'];
const cream = '#fff6e4';

const round = oval(0, 0, 15, 13.5);
const ball = (color, markings = '', outline = round) => solid(outline, color, markings + shine(-5, -8.5, 3.6), 1.8);
const bib = (color) => flat(oval(4, 10, 11, 7.5), color);
const ears = (color, inner) => both(solid('M-13-5L-15-21-3-12z', color, flat('M-11.5-9L-13-17-7-12z', inner)));
const horns = (color) => both(solid('M-10-9Q-14-15-10-21-8-15-4-12z', color));
const beak = piece('M1 3Q4 0.5 8.5 3.4L4 6.6z', 'orange', 0.55);
const smile = line('M1.4 4q1.3 2 2.6 0 1.3 2 2.6 0', ink, 0.8);
const fangs = flat('M1.4 4.4l1 2.6 1-2.2zM4.8 4.8l1 2.2 1-2.6z', '#ffffff') + line('M1 4Q4 5.6 7.2 4', ink, 0.8);
const feet = (color) => piece(oval(-4, 13.5, 3.2, 2.2) + oval(6, 13.5, 3.2, 2.2), color);
const leaf = (color) => piece('M0 0C-3-9-12-11-18-9-15-1-7 3 0 0z', color) + line('M0 0L-13-7', darker(color), 0.6);
const fin = (color) => solid('M2 0C-4-2-7-10-14-10Q-9 0-14 9C-7 9-4 3 2 3z', color);
const feathers = (color) => put(wings.feather(color), 0, 0, 0, 0.6);
const leather = (color) => put(wings.bat(color), 0, 0, 0, 0.6);
const gauze = piece(oval(-8, -6, 9, 5), '#dff4ff');
const fireTail = put(
  piece('M0 8C-9 8-10-2-5-8L-3-5Q-3-14 2-18C2-11 9-8 8 1Q8 8 0 8z', 'orange') + flame(),
  -7,
  -3,
  -55,
  0.85,
);
const arrowTail = (color) => rod('M0 0Q-11 5-11-6', color, 1.8) + piece('M-15-5L-11-13-7-5z', color);

const pets = {
  emberFox: {
    body: ears('#f88838', '#58303c') + feet('#58303c') + ball('#f88838', bib(cream)) + smile,
    tail: fireTail,
  },
  sproutling: {
    body:
      rod('M0-12V-17', '#58a040', 1.6) +
      put(both(leaf('#78d050')), 0, -16, 0, 0.65) +
      ball('#b8e878', bib(cream)) +
      smile,
    wing: leaf('#58b048'),
  },
  bubbleFish: {
    body:
      piece('M-8-10Q-4-23 8-12z', '#ffc860') +
      ball('#48b8f0', bib('#dff8ff')) +
      piece(oval(4.5, 5, 1.8), '#ff90a0', 0.5),
    tail: fin('#ffc860'),
    wing: put(leaf('#ffc860'), 0, 4, -30, 0.7),
  },
  duskBat: {
    body: ears('#8060c0', '#f8a0c8') + ball('#8060c0', bib('#b8a0e8')) + fangs,
    wing: leather('#6848a8'),
    iris: '#ff6888',
  },
  sunChick: {
    body: piece('M-2-12Q-7-21 0-18 3-24 4-12z', '#ffd838') + feet('orange') + ball('#ffe048') + beak,
    wing: feathers('#fff0a0'),
  },
  fireDrake: {
    body: horns('bone') + feet('#d83838') + ball('#e84840', bib('#ffd890')) + fangs,
    wing: leather('#ff9848'),
    tail: arrowTail('#e84840'),
    iris: '#ffc030',
  },
  honeyBee: {
    body:
      both(rod('M-3-12Q-4-18-8-19', '#48384c', 0.8) + piece(oval(-8, -19, 1.8), 'gold'), 2) +
      ball('#ffc838', line('M-6-14Q-12 0-6 14M-13-10Q-17 0-13 10', '#48384c', 3.2)) +
      smile,
    wing: gauze,
    tail: piece('M0-4L-9 0 0 3z', '#48384c'),
  },
  penguin: {
    body: feet('orange') + ball('#3c5488', flat(puffs([-1, -1, 7.5], [9, -1, 7], [4, 7, 9.5]), '#ffffff')) + beak,
    wing: put(leaf('#3c5488'), 0, 4, -25, 0.85),
  },
  littleGhost: {
    body:
      glow(0, 0, 24, '#b090ff', 0.4) +
      ball('#e8e0ff', '', 'M-14 0C-14-19 15-19 15 0V13L10 10 5 15 0 11-6 15-10 11-18 13Q-14 7-14 0z') +
      piece(oval(4, 5, 1.8, 2.2), '#683858', 0.4),
    iris: '#a060f0',
  },
  cloudLamb: {
    body:
      feet('#886858') +
      solid(puffs([-9, -6, 8], [0, -9, 8], [9, -6, 8], [-10, 4, 8], [0, 6, 9], [10, 4, 8]), '#fffcf4') +
      piece(oval(4, 1, 10.5, 8), '#ffdcc0', 0.5) +
      piece(oval(-9, -5, 4), 'gold') +
      line('M-9-5q2 0 1 2', ink, 0.6) +
      smile,
    wing: feathers('#fff4c8'),
  },
  phoenix: {
    body: put(fireTail, 5, -12, 50, 0.7) + ball('#ff6840', bib('#ffd860')) + beak,
    wing: feathers('#ffb038'),
    tail: fireTail + put(fireTail, 0, 2, -40, 0.8),
    iris: '#ffd040',
  },
  forestOwl: {
    body:
      ears('#8a6a40', '#68a848') +
      feet('gold') +
      ball('#a07c4c', flat(puffs([-1, -1, 6.2], [9, -1, 6.2]), cream) + bib('#d8c090')) +
      beak,
    wing: feathers('#68a848'),
    iris: '#f0a020',
  },
  skyWhale: {
    body:
      rod('M0-13V-18M0-17Q-3-23-7-19M0-17Q3-23 7-19', '#c8f4ff', 1.4) +
      ball('#5888e8', flat('M-18 6Q0 3 18 6V16H-18z', '#e4f4ff'), oval(0, 0, 17, 13)) +
      smile,
    tail: put(fin('#5888e8'), -2, -2, 25),
    wing: put(leaf('#4870d0'), 2, 8, -40, 0.6),
  },
  shadowCat: {
    body:
      ears('#504870', '#d890e8') +
      feet('#504870') +
      ball('#504870', flat('M2-12a3.4 3.4 0 1 0 5 4 3 3 0 0 1-5-4z', 'yellow')) +
      line('M1.4 4q1.3 2 2.6 0 1.3 2 2.6 0M-6 4l-6-1M-6 6l-5 2M14 4l6-1', '#d8d0f0', 0.6),
    tail: rod('M0 0C-13 4-6-10-13-13', '#504870', 2.6),
    iris: '#ffe040',
  },
  starSprite: {
    body: glow(0, 0, 26, '#ffe880', 0.5) + ball('#ffe060', '', star(2, -1, 20, 12.5)) + smile,
    wing: gauze,
  },
  imp: {
    body: horns('#48384c') + feet('#48384c') + ball('#e85888', bib(lighter('#e85888'))) + fangs,
    wing: leather('#683868'),
    tail: arrowTail('#683868'),
    iris: '#ffc030',
  },
};

function hovering(duration, lean) {
  const pose = (wave) => ({
    body: { y: 3 * wave(), turn: lean + 3 * wave(0.2), scale: stretch(0.04 * wave(0.3)) },
    nearWing: { turn: 28 * wave(0, 2) },
    farWing: { turn: -28 * wave(0, 2) },
    tail: { turn: 14 * wave(0.3) },
  });
  return cycle(duration, pose, 16);
}

const spit = (x, turn, squash, flap) => ({
  body: { x, turn, scale: stretch(squash) },
  nearWing: { turn: flap },
  farWing: { turn: -flap },
  tail: { turn: flap / 2 },
});

const animations = {
  idle: [hovering(2.4, 0), blink(1.5)],
  run: [hovering(1.6, 10)],
  attack: [
    [
      [0, {}],
      [0.24, spit(-6, -22, 0.14, 35)],
      [shot, spit(9, 8, -0.16, -35), 'in'],
      [0.55, spit(-2, -5, 0.05, 25)],
      [0.78, spit(0, 2, 0, -20)],
      [1, {}],
    ],
    track('eyes', [0.05, { show: 'shut' }], [shot, { show: 'fierce' }], [0.6, { show: 'glad' }], [0.9]),
    track('charge', [0.05, { scale: 0.3 }], [shot, { alpha: 1 }], [0.5, { scale: 1.5 }]),
    ...flash('burst', shot, 0.3, { scale: 0.3 }, { x: 8, scale: [0.9, 1.5] }),
  ],
};

function pet({ body, wing, tail, iris = '#6a4a3a' }, index) {
  const magic = elementLight[index % elementLight.length];
  const parts = {
    figure: { size: 0.78 },
    farWing: { on: 'body', at: [8, -3], art: wing && put(wing, 0, 0, 0, [-0.85, 0.85]) },
    tail: { on: 'body', at: [-12, 5], art: tail },
    nearWing: { on: 'body', at: [-10, -1], art: wing },
    body: { on: 'figure', art: body + put(blush(4, 0), 0.5, 3.5, 0, 0.9) },
    eyes: { on: 'body', pictures: eyePictures(iris, { y: -1, apart: 5 }), show: 'open' },
    charge: light(halo(13), magic, { on: 'body', at: [15, 0] }),
    burst: light(ring(9, 1.5), magic, { on: 'body', at: [17, 0] }),
  };
  return { scale: 0.15, views: { face: [0, -2, 38], whole: [-1, -2, 50] }, parts, animations };
}

export default Object.fromEntries(
  Object.values(pets).map((look, i) => [`pet/${numbered('pet_', i + 1)}/skeleton`, pet(look, i)]),
);
