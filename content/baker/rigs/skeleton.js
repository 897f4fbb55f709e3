// A rig as the engine's skeleton file. Rigs are in points, y down and clockwise; the file has y up and anticlockwise.
import { checkKeys, choose } from '../core/source.js';
import { channels, eased, eases, restKey, tracksOf } from './tracks.js';

const rigKeys = ['origin', 'scale', 'mirrored', 'sharpness', 'views', 'parts', 'animations'];
const partKeys = ['on', 'at', 'turn', 'size', 'art', 'pictures', 'show', 'additive', 'tint', 'alpha', 'sharpness'];
// Players turn a bone the short way round, so a long turn is cut into steps.
const longestTurn = 170;
const turnStep = 30;

const round = (number) => Math.round(number * 1000) / 1000;
const mapValues = (map, change) => Object.fromEntries(Object.entries(map).map(([k, v]) => [k, change(v, k)]));

function hex(rgba) {
  return rgba
    .map((value) =>
      Math.round(Math.min(Math.max(value, 0), 255))
        .toString(16)
        .padStart(2, '0'),
    )
    .join('');
}

/** What a part can show, by attachment name. */
export function picturesOf(part, name) {
  return part.art ? { [name]: part.art } : (part.pictures ?? {});
}

/** The names of the parts that lead from the root to `name`. */
export function lineage(parts, name, below = []) {
  if (below.includes(name)) throw new Error(`${name} hangs on itself`);
  const { on } = choose(parts, name, 'part');
  return on ? lineage(parts, on, [name, ...below]) : [name, ...below];
}

function bones({ parts, scale, mirrored }) {
  const parentsFirst = new Set(Object.keys(parts).flatMap((name) => lineage(parts, name)));
  const bone = (name) => {
    const { on = 'root', at: [x, y] = [0, 0], turn = 0, size } = parts[name];
    const [scaleX, scaleY] = channels.scale.value({ scale: size });
    return { name, parent: on, x: round(x / scale), y: round(-y / scale), rotation: round(-turn), scaleX, scaleY };
  };
  return [{ name: 'root', scaleX: mirrored ? -1 : 1 }, ...[...parentsFirst].map(bone)];
}

function slot([name, part]) {
  const color = hex(channels.color.value({}, part));
  return {
    name,
    bone: name,
    color,
    attachment: part.art ? name : part.show,
    blend: part.additive ? 'additive' : undefined,
  };
}

function withShortTurns(keys) {
  return keys.flatMap((key, index) => {
    const from = keys[index - 1];
    const turn = from ? key.value[0] - from.value[0] : 0;
    if (Math.abs(turn) <= longestTurn || key.ease === 'step') return [key];
    const steps = Math.ceil(Math.abs(turn) / turnStep);
    return Array.from({ length: steps }, (_, i) => (i + 1) / steps).map((share) => ({
      time: from.time + (key.time - from.time) * share,
      value: [from.value[0] + turn * eased(key.ease, share)],
      ease: 'linear',
    }));
  });
}

function withoutRepeats(keys) {
  const same = (key, other) => String(key.value) === String(other?.value);
  return keys.filter((key, i) => !same(key, keys[i - 1]) || !same(key, keys[i + 1]));
}

const keyFields = {
  translate: ([x, y], scale) => ({ x: round(x / scale), y: round(-y / scale) }),
  rotate: ([turn]) => ({ angle: round(-turn) }),
  scale: ([x, y]) => ({ x: round(x), y: round(y) }),
  color: (rgba) => ({ color: hex(rgba) }),
  attachment: ([name]) => ({ name }),
};

function timeline({ channel, keys: written }, scale) {
  const keys = withoutRepeats(channel === 'rotate' ? withShortTurns(written) : written);
  return keys.map(({ time, value }, i) => {
    const curve = channel !== 'attachment' && keys[i + 1] ? eases[keys[i + 1].ease] : undefined;
    return { time: Number(time.toFixed(4)), ...keyFields[channel](value, scale), curve };
  });
}

/** A new animation starts from the pose that the last one left, so each keys all that any of them moves. */
function animations({ parts, scale, animations: written }) {
  const tracks = mapValues(written, (layers) => tracksOf(parts, layers));
  const resting = Object.values(tracks)
    .flat()
    .map(({ part, channel }) => {
      return { part, channel, keys: [restKey(parts, part, channel)] };
    });
  return mapValues(tracks, (own) => {
    const animation = { bones: {}, slots: {} };
    const byChannel = new Map([...resting, ...own].map((track) => [`${track.part} ${track.channel}`, track]));
    for (const track of byChannel.values()) {
      const group = ['color', 'attachment'].includes(track.channel) ? animation.slots : animation.bones;
      (group[track.part] ??= {})[track.channel] = timeline(track, scale);
    }
    return animation;
  });
}

/** `regionOf(part, art)` gives a picture's {path, left, top, width, height}: its name in the atlas and its box. */
export function skeletonData(rig, regionOf) {
  checkKeys(rig, rigKeys);
  for (const part of Object.values(rig.parts)) checkKeys(part, partKeys);
  const drawn = Object.entries(rig.parts).filter(([, part]) => part.art || part.pictures);
  const attachment = (part, art) => {
    const { path, left, top, width, height } = regionOf(part, art);
    const box = { x: left + width / 2, y: -top - height / 2, width, height };
    return { path, ...mapValues(box, (points) => round(points / rig.scale)) };
  };
  const skin = mapValues(Object.fromEntries(drawn), (part, name) => {
    return mapValues(picturesOf(part, name), (art) => attachment(part, art));
  });
  return { bones: bones(rig), slots: drawn.map(slot), skins: { default: skin }, animations: animations(rig) };
}
