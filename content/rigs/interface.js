// The small moving things of the menus: marks, badges, glints and the campaign's flags.
import { drawIcon } from '../baker/art/icons.js';
import { fittedText } from '../baker/art/svg.js';
import { act, effect, flare, glitter, once, shockwave } from './kit/effect.js';
import { light, ring, twinkle } from './kit/light.js';
import { cycle, sampled, stretch, track } from './kit/motion.js';
import { box, darker, flat, line, numbered, oval, piece, put, rod, solid, times } from './kit/shapes.js';
import { charges, lands } from './lands/lands.js';

const gold = '#ffe080';

// Every row of every list owns one of these, so it has few parts.
const levelUp = [
  flare('glow', [0, 0], gold, 34, 0, 0.6),
  shockwave('ring', [0, 0], gold, 27, 0, 1),
  glitter('star', [0, 0], '#fff4c0', { count: 5, distance: 30, life: 0.9 }),
];

function autoMode() {
  const comet =
    times(8, (i) =>
      put(line('M0-16A16 16 0 0 0-4.1-15.450', '#ffffff', 2.6 - i * 0.25, 1 - i / 8), 0, 0, -i * 15),
    ).join('') + put(twinkle(6), 0, -16);
  const orbit = (turn, i) =>
    act(
      { [`comet${i}`]: { art: comet, tint: '#90f0ff', additive: true, turn } },
      track(`comet${i}`, [0], [1.2, { turn: 360 }, 'linear']),
    );
  return [0, 180].map(orbit);
}

function touchMark() {
  const finger =
    'M-2.2 1.5a2.2 2.2 0 0 1 4.4 0V8Q5 6.5 6 9 9 8 9.6 10.5 13 10 13 14 13 20 10 23H0L-7 14Q-5 10.5-2.2 14z';
  const hand =
    solid(finger, '#fff8f0', line('M2.2 8v4M6 9v3.5M9.6 10.5v3', '#a898a8', 0.6), 1) +
    piece(box(5, 24, 12.5, 4), 'blue');
  const ripple = (i) =>
    once(`ripple${i}`, light(ring(17, 1.8), gold, { sharpness: 1 }), 0.3 + i * 0.15, 0.55, { scale: 0.25 }, {});
  return [
    act(
      { spot: { art: line(oval(0, 0, 9), '#120e1a', 3, 0.5) + line(oval(0, 0, 9), gold, 1.6) } },
      track('spot', [0], [0.3, { scale: 0.75 }, 'in'], [0.6, {}, 'out']),
    ),
    times(2, ripple),
    act(
      { hand: { art: hand, turn: -25 } },
      track(
        'hand',
        [0, { x: 5, y: 7 }],
        [0.3, { x: 0, scale: 0.9 }, 'in'],
        [0.45, { x: 0, scale: 0.9 }],
        [1, { x: 5, y: 7 }],
      ),
    ),
  ];
}

function badges() {
  const badge = (word, color, width) =>
    solid(`${box(0, 0, width, 10.5, 4)}M-2.5 5H2.5L0 8.5z`, color, '', 0.8) +
    put(fittedText(word, width - 4, 7.5, 'white', 0.6), 2 - width / 2, -3.9);
  const pictures = {
    free: badge('FREE', '#38a848', 25),
    hot: badge('HOT', '#e83840', 22),
    event: badge('EVENT', '#e88820', 29),
  };
  const hop = track(
    'icon',
    [0],
    [0.12, { y: 1, scale: stretch(-0.15) }],
    [0.35, { y: -4, scale: stretch(0.1) }, 'out'],
    [0.55, { y: 1, scale: stretch(-0.12) }, 'in'],
    [0.7],
    [1.2],
  );
  const rock = cycle(1.4, (wave) => ({ icon: { turn: 8 * wave(), scale: 1.05 + 0.07 * wave(0, 2) } }), 16);
  return {
    scale: 0.2,
    sharpness: 1.3,
    views: { whole: [0, 0, 40] },
    parts: { icon: { pictures } },
    animations: { basic_01: [hop], basic_03: [rock] },
  };
}

/** A banner for each map of the campaign, in the colours of its land. */
function flags() {
  const cloth = 'M-14 0H14V44L0 36-14 44z';
  const banner = (charge, i) => {
    const { cloth: field, trim } = Object.values(lands)[i];
    const art =
      solid(cloth, field, line(cloth, trim, 4) + flat('M-14 0H14V4H-14z', darker(field))) +
      put(drawIcon(charge, 21, 21, trim, 0.7), -10.5, 8);
    return [numbered('flag', i + 1, 3), art];
  };
  const pictures = Object.fromEntries(charges.map(banner));
  const waving = sampled(
    2,
    (share) => ({
      cloth: { turn: 2.5 * Math.sin(2 * Math.PI * share), scale: [0.96 + 0.04 * Math.cos(4 * Math.PI * share), 1] },
    }),
    16,
  );
  const parts = {
    pole: { art: rod('M0 4V-62', '#8f5c34', 2.2) + piece('M0-73L3.4-66 0-61-3.4-66z', 'gold') },
    cloth: { at: [0, -56], pictures, show: 'flag001' },
    bar: { at: [0, -56], art: rod('M-16 0H16', 'gold', 1.8) + piece(oval(-17, 0, 2) + oval(17, 0, 2), 'gold') },
  };
  const animations = Object.fromEntries(
    Object.keys(pictures).map((show) => [show, [waving, track('cloth', [0, { show }])]]),
  );
  return { scale: 0.2, views: { whole: [0, -34, 84] }, parts, animations };
}

export default {
  'ui/spine/level_up/effect_02': effect(0.2, [0, 0, 80], { idle: levelUp }),
  'ui/spine/auto/effect_03': effect(0.2, [0, 0, 50], { idle: autoMode() }),
  'ui/spine/mark/btn_mark': effect(0.3, [0, 5, 70], { idle: touchMark() }),
  'ui/spine/ani_icon/ani_icon': badges(),
  'ui/spine/flag/flag': flags(),
};
