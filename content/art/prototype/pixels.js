// Pixel art for the prototype stage and its early units: pictures drawn cell by cell, which the game shows enlarged
// with hard edges.

/** A picture from rows of letters, each letter a cell in the palette's colour; a letter that it lacks is clear. */
export function grid(rows, palette) {
  return ({ w, h }) => cells(rows[0].length, rows.length, (x, y) => palette[rows[y][x]], { w, h });
}

/** A picture of `columns` x `rows` cells, each coloured by `colour(x, y)`, or clear where that gives nothing. */
export function field(columns, rows, colour) {
  return ({ w, h }) => cells(columns, rows, colour, { w, h });
}

function cells(columns, rows, colour, { w, h }) {
  const [cw, ch] = [w / columns, h / rows];
  let out = '';
  for (let y = 0; y < rows; y++) {
    for (let x = 0; x < columns; x++) {
      const fill = colour(x, y);
      // A hair wider, so that neighbours leave no seam.
      if (fill) out += `<rect x="${x * cw}" y="${y * ch}" width="${cw + 0.02}" height="${ch + 0.02}" fill="${fill}"/>`;
    }
  }
  return out;
}

/** A repeatable sequence of numbers in 0..1 for a seed. */
export function seeded(seed) {
  let state = (seed * 2654435761) >>> 0 || 1;
  return () => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state / 4294967296;
  };
}

/** A colour from hue (degrees), saturation and lightness (0..1). */
export function hsl(hue, saturation, lightness) {
  const k = (n) => (n + hue / 30) % 12;
  const a = saturation * Math.min(lightness, 1 - lightness);
  const channel = (n) => Math.round(255 * (lightness - a * Math.max(-1, Math.min(k(n) - 3, 9 - k(n), 1))));
  return `#${[0, 8, 4].map((n) => channel(n).toString(16).padStart(2, '0')).join('')}`;
}

/**
 * A creature mirrored about its middle, grown from a seed: denser towards its centre, outlined, with two eyes.
 * `columns` and `rows` are in cells.
 */
export function creature(seed, columns, rows, { hue, crowned = false }) {
  const random = seeded(seed);
  const half = Math.ceil(columns / 2);
  const body = hsl(hue, 0.6, 0.5);
  const shade = hsl(hue, 0.6, 0.32);
  const light = hsl(hue, 0.7, 0.7);
  const filled = [];
  for (let y = 0; y < rows; y++) {
    filled.push([]);
    for (let x = 0; x < half; x++) {
      const fromMiddle = (half - 1 - x) / half;
      const fromCentreY = Math.abs(y - rows * 0.55) / rows;
      const inside = random() < 0.95 - 1.3 * fromMiddle * fromMiddle - 1.6 * fromCentreY * fromCentreY;
      filled[y].push(y > 1 && y < rows - 1 && x > 0 && inside);
    }
  }
  const at = (x, y) => {
    if (y < 0 || y >= rows || x < 0 || x >= columns) return false;
    return filled[y][x < half ? x : columns - 1 - x];
  };
  const eyeY = Math.floor(rows * 0.42);
  const eyeX = half - 2 - Math.floor(random() * Math.max(1, half / 3));
  return field(columns, rows, (x, y) => {
    if (crowned && y <= 2 && (x === half - 1 || x === columns - half || ((x + y) % 3 === 0 && y === 2))) {
      return '#ffd040';
    }
    if (at(x, y)) {
      const mirrored = x < half ? x : columns - 1 - x;
      if (y === eyeY && mirrored === eyeX) return '#ffffff';
      if (y === eyeY + 1 && mirrored === eyeX) return '#201018';
      if (!at(x, y - 1)) return light;
      if (!at(x, y + 1)) return shade;
      return body;
    }
    const edge = at(x - 1, y) || at(x + 1, y) || at(x, y - 1) || at(x, y + 1);
    return edge ? '#1a1020' : undefined;
  });
}
