// The shapes that effects are made of. They are white, so that a part's tint gives them their colour.
import { fading, flat, glow, line, oval, polar, puffs, put, star, times } from './shapes.js';

const white = '#ffffff';

export const halo = (radius) => glow(0, 0, radius, white);
export const twinkle = (radius) =>
  glow(0, 0, radius * 0.8, white, 0.6) + flat(star(0, 0, radius, radius * 0.2, 4), white);

export const ring = (radius, width = 2) =>
  line(oval(0, 0, radius), white, width * 3, 0.2) + line(oval(0, 0, radius), white, width);

/** A spark that flies upwards. */
export const streak = (length, width = 1.4) =>
  flat(
    `M0 ${-length / 2}Q${width * 2} ${-length / 4} 0 ${length / 2}Q${-width * 2} ${-length / 4} 0 ${-length / 2}z`,
    white,
  );

/** The trail of a blade that swung clockwise about the origin, from straight up to below straight ahead. */
export function crescent(radius) {
  const sweep = (inner) => `M-.35-.94A1 1 0 0 1 .72 .7C${inner} .1 ${inner - 0.15}-.8-.35-.94z`;
  return fading(
    put(flat(sweep(0.55), white, 0.25) + flat(sweep(0.95), white, 0.85), 0, 0, 0, radius),
    [radius * 0.6, -radius * 0.2],
    [-radius * 0.3, -radius],
  );
}

export function rays(radius, count = 12) {
  const ray = (i) => {
    const reach = radius * (i % 2 ? 0.7 : 1);
    return put(
      fading(flat(`M0 0L${polar(reach, -70 / count)}L${polar(reach, 70 / count)}z`, white), [0, 0], [0, -reach]),
      0,
      0,
      (360 * i) / count,
    );
  };
  return times(count, ray).join('');
}

/** A column of light that stands on the origin. */
export function beam(width, height) {
  const column = (share) =>
    flat(
      `M${-width * share} 0V${-height}H${width * share}V0Q0 ${width * share * 0.6} ${-width * share} 0z`,
      white,
      0.22,
    );
  return fading([0.5, 0.42, 0.33, 0.22, 0.1].map(column).join(''), [0, -height * 0.15], [0, -height]);
}

export function cloud(radius) {
  const outline = puffs([0, 0, 0.72], [-0.55, 0.2, 0.48], [0.55, 0.18, 0.5], [0.15, -0.45, 0.52], [-0.35, -0.3, 0.45]);
  return put(flat(outline, '#b8b4c8') + put(flat(outline, white), 0.03, -0.1, 0, 0.88), 0, 0, 0, radius);
}

export const flameOutline = 'M0 8C-9 8-10-2-5-8-5-4-3-4-3-5-4-11-1-15 2-18 2-11 9-8 8 1 8 5 5 8 0 8z';

/** A flame in its own colours, about 16 x 26. */
export const flame = (outer = 'orange', inner = 'yellow') =>
  flat(flameOutline, outer) + put(flat(flameOutline, inner), 0, 3, 0, 0.55);

/** A hidden part that adds its light to the picture. Soft light needs few pixels. */
export const light = (art, tint, more = {}) => ({ art, tint, alpha: 0, additive: true, sharpness: 0.6, ...more });

/** A hidden part that covers the picture. */
export const hidden = (art, more = {}) => ({ art, alpha: 0, ...more });
