// Draws a rig as SVG in one pose, for portraits and contact sheets.
import { choose } from '../core/source.js';
import { lineage } from './skeleton.js';
import { channels, tracksOf, valueAt } from './tracks.js';

function tinted(art, [red, green, blue]) {
  if (red + green + blue > 760) return art;
  const [r, g, b] = [red, green, blue].map((value) => (value / 255).toFixed(2));
  const id = `tint${r}${g}${b}`.replaceAll('.', '');
  const matrix = `<feColorMatrix values="${r} 0 0 0 0 0 ${g} 0 0 0 0 0 ${b} 0 0 0 0 0 1 0"/>`;
  return `<filter id="${id}" color-interpolation-filters="sRGB">${matrix}</filter><g filter="url(#${id})">${art}</g>`;
}

/** The rig around its origin at `time` of an animation, or at rest. `show` fills the slot that the game would fill. */
export function drawPose({ parts, animations, mirrored }, { animation, time = 0, show } = {}) {
  const tracks = animation ? tracksOf(parts, choose(animations, animation, 'animation')) : [];
  const value = (name, channel) => {
    const track = tracks.find((each) => each.part === name && each.channel === channel);
    return track ? valueAt(track.keys, time) : channels[channel].value({}, parts[name]);
  };
  const placement = (name) => {
    const { at = [0, 0], turn = 0, size } = parts[name];
    const sizes = `scale(${channels.scale.value({ scale: size })}) scale(${value(name, 'scale')})`;
    return `translate(${at}) translate(${value(name, 'translate')}) rotate(${turn + value(name, 'rotate')[0]}) ${sizes}`;
  };
  const filled = Object.keys(parts).find((name) => parts[name].pictures?.[show]);
  if (show && !filled) throw new Error(`the rig has no picture "${show}"`);
  const drawn = Object.entries(parts).map(([name, part]) => {
    const art = part.art ?? part.pictures?.[name === filled ? show : value(name, 'attachment')[0]];
    const colour = value(name, 'color');
    if (!art || colour[3] < 1) return '';
    const look = `opacity="${colour[3] / 255}"${part.additive ? ' style="mix-blend-mode:screen"' : ''}`;
    return `<g transform="${lineage(parts, name).map(placement).join(' ')}" ${look}>${tinted(art, colour)}</g>`;
  });
  return `<g transform="scale(${mirrored ? -1 : 1} 1)">${drawn.join('')}</g>`;
}

/** A w x h picture that holds the square view [centre x, centre y, side] of a pose. */
export function drawView(rig, [x, y, side], { w, h }, pose) {
  const zoom = Math.min(w, h) / side;
  const place = `translate(${w / 2} ${h / 2}) scale(${zoom}) translate(${rig.mirrored ? x : -x} ${-y})`;
  return `<svg width="${w}" height="${h}"><g transform="${place}">${drawPose(rig, pose)}</g></svg>`;
}
