// The two-legged figure that heroes, monsters and bosses share, about 65 points tall and facing right.
import { crescent, halo, light, hidden, ring, streak } from '../kit/light.js';
import { put, times } from '../kit/shapes.js';
import { arm, groundShadow, hand, leg } from '../parts/clothes.js';
import { dizzyStar } from '../parts/faces.js';

export const dizzyStars = (on, at) => Object.fromEntries(times(3, (i) => [`star${i}`, hidden(dizzyStar, { on, at })]));

/**
 * The parts, back to front. `look` holds the colours of the limbs and the markup of the rest; `trunk` is the torso's
 * picture or pictures. `size` enlarges the whole figure, and `bulk` its body against its head.
 */
export function bipedParts(look, { trunk, trunkName = 'trunk', size = 1, bulk = 1 }) {
  const { sleeve, shoulder, gloves, trousers, boots, magic = '#ffffff' } = look;
  const art = (markup) => markup || undefined;
  const legArt = leg(trousers, boots);
  return {
    ground: { size },
    shadow: { on: 'ground', art: groundShadow(17 * bulk) },
    aura: light(halo(44), magic, { on: 'hips', at: [0, -16], sharpness: 0.2 }),
    circle: light(ring(26), magic, { on: 'ground', size: [1, 0.25] }),
    figure: { on: 'ground', size: bulk },
    hips: { on: 'figure', at: [0, -14] },
    torso: { on: 'hips' },
    back: { on: 'torso', at: [-2, -16], art: art(look.back) },
    hair: { on: 'head', art: art(look.hair) },
    farLeg: { on: 'hips', at: [4.5, 0], art: legArt },
    nearLeg: { on: 'hips', at: [-4.5, 0], art: legArt },
    swordArm: { on: 'torso', at: [8, -14], turn: -55, art: arm(sleeve, shoulder) },
    weapon: { on: 'swordArm', at: [0, 11.5], turn: 86, art: look.weapon + hand(gloves) },
    [trunkName]: { on: 'torso', ...trunk },
    head: { on: 'torso', at: [0, -16.5], size: 1 / bulk, art: art(look.head) },
    eyes: { on: 'head', ...(look.eyes && { pictures: look.eyes, show: 'open' }) },
    hat: { on: 'head', art: art(look.hat) },
    shieldArm: { on: 'torso', at: [-8.5, -13.5], turn: 18, art: arm(sleeve, shoulder) + put(hand(gloves), 0, 10.5) },
    shield: { on: 'shieldArm', at: [0, 9], turn: -18, art: art(look.shield) },
    slash: light(crescent(52), magic, { on: 'figure', at: [10, -30] }),
    thrust: light(put(streak(70, 3.5), 0, 0, 90), magic, { on: 'figure', at: [48, -26] }),
    ...dizzyStars('head', [0, -38]),
  };
}
