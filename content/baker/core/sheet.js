// Lays pictures out on one texture, and describes the result as an atlas.
import { MaxRectsPacker } from 'maxrects-packer/dist/maxrects-packer.mjs';
import { plistXml } from './xml.js';

const largestSide = 4096;
// Each picture is surrounded by a copy of its edge and a clear pixel, so filtering never picks up a neighbour.
const margin = 2;

function tryPacking(boxes, width) {
  const packer = new MaxRectsPacker(width, largestSide, 0, { smart: true, pot: false, square: false });
  packer.addArray(boxes.map((box) => ({ ...box })));
  if (packer.bins.length > 1 || packer.rects.some((rect) => rect.oversized)) return undefined;
  const extent = (end) => Math.max(1, ...packer.rects.map(end));
  return { width: extent((r) => r.x + r.width), height: extent((r) => r.y + r.height), rects: packer.rects };
}

/** Tries a few widths and keeps the layout that takes the least texture memory. */
function packTightly(boxes) {
  const area = boxes.reduce((sum, box) => sum + box.width * box.height, 0);
  const side = Math.max(Math.sqrt(area), 1, ...boxes.map((box) => box.width));
  const widths = [1, 1.15, 1.4, 2].map((factor) => Math.min(Math.ceil(side * factor), largestSide));
  const layouts = widths.map((width) => tryPacking(boxes, width)).filter(Boolean);
  if (layouts.length === 0) throw new Error(`the pictures do not fit on ${largestSide} x ${largestSide} pixels`);
  return layouts.reduce((best, layout) => (layout.width * layout.height < best.width * best.height ? layout : best));
}

/** Places `pictures` ({name, svg, width, height}, in pixels). Identical drawings share one place. */
export function layOutSheet(pictures) {
  const distinct = [...new Map(pictures.map((picture) => [picture.svg, picture])).values()];
  const boxes = distinct.map((picture, index) => {
    return { width: picture.width + 2 * margin, height: picture.height + 2 * margin, data: { index } };
  });
  const { width, height, rects } = packTightly(boxes);
  const placed = rects.map(({ x, y, data }) => ({ ...distinct[data.index], x: x + margin, y: y + margin }));
  const places = new Map(placed.map((p) => [p.svg, { x: p.x, y: p.y, width: p.width, height: p.height }]));
  const frameOf = ({ name, svg, zoom }) => [name, { ...places.get(svg), zoom }];
  return { width, height, placed, frames: new Map(pictures.map(frameOf)) };
}

export function atlasPlist(sheet, textureFileName) {
  const frames = [...sheet.frames].map(([name, { x, y, width, height, zoom }]) => {
    const size = `{${width},${height}}`;
    const frame = { frame: `{{${x},${y}},${size}}`, offset: '{0,0}', rotated: false, sourceSize: size };
    return [name, zoom > 1 ? { ...frame, zoom } : frame];
  });
  const metadata = { format: 2, size: `{${sheet.width},${sheet.height}}`, textureFileName };
  return plistXml({ frames: Object.fromEntries(frames), metadata });
}
