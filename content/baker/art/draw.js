// Turns one picture's entry into SVG: picks its recipe, and stacks the layers that go with it.
import { checkKeys, isMap, resolveLike } from '../core/source.js';
import { recipes } from './recipes.js';

const placementKeys = ['size', 'at', 'rotate', 'flip', 'opacity', 'layers'];

function parseSize(size) {
  const sides = Array.isArray(size) ? size : String(size).split('x').map(Number);
  if (sides.length > 2 || !sides.every((side) => side > 0)) throw new Error('"size" should be like 24 or 60x22');
  return [sides[0], sides[1] ?? sides[0]];
}

function drawRecipe(entry, w, h) {
  const name = Object.keys(entry).find((key) => Object.hasOwn(recipes, key));
  if (!name) {
    checkKeys(entry, [...placementKeys, ...Object.keys(recipes)]);
    if (!entry.layers) throw new Error('needs a recipe or layers');
    return '';
  }
  const { options = {}, draw } = recipes[name];
  checkKeys(entry, [name, ...Object.keys(options), ...placementKeys]);
  return draw(entry[name], { ...options, ...entry, w, h });
}

/** Draws an entry centred in the box of its parent, moved by `at` (y up, as in the game). */
function drawLayer(declared, [parentWidth, parentHeight], lookUp, depth) {
  if (!isMap(declared)) throw new Error('a layer should be a recipe such as { icon: broadsword }');
  // How finely to draw is a matter for the whole picture, not for one that it borrows as a layer.
  const { zoom, ...entry } = resolveLike(declared, lookUp, depth);
  const { at: [x, y] = [0, 0], rotate = 0, flip, opacity = 1, layers = [] } = entry;
  const [w, h] = entry.size === undefined ? [parentWidth, parentHeight] : parseSize(entry.size);
  const body = drawRecipe(entry, w, h) + layers.map((layer) => drawLayer(layer, [w, h], lookUp, depth + 1)).join('');
  const transform =
    `translate(${parentWidth / 2 + x} ${parentHeight / 2 - y}) rotate(${rotate}) ` +
    `scale(${flip === 'x' ? -1 : 1} ${flip === 'y' ? -1 : 1}) translate(${-w / 2} ${-h / 2})`;
  return `<g transform="${transform}" opacity="${opacity}">${body}</g>`;
}

/** {width, height, body} of an entry, in points. `lookUp` finds the entry that `like` names. */
export function drawPicture(entry, lookUp = () => undefined) {
  const [width, height] = parseSize(resolveLike(entry, lookUp).size);
  const body = drawLayer(entry, [width, height], lookUp, 0);
  if (/[ "(,](NaN|undefined)[ "),]/.test(body)) throw new Error('the drawing holds NaN or undefined');
  return { width, height, body };
}
