// Armatures: content/armatures/*.yaml -> a description of one bone with one picture, and its atlas; a burst that
// swells and vanishes is its one animation. content/armatures/*.js -> rigged armatures: bones with pictures, and
// animations keyed by frame (60 a second), for the early units.
import path from 'node:path';
import { drawPicture } from './art/draw.js';
import { checkKeys } from './core/source.js';

const bone0 = { x: 0, y: 0, z: 0, cX: 1, cY: 1, kX: 0, kY: 0 };

function description(name, bones, animations, sheets) {
  return {
    armature_data: [{ name, bone_data: bones }],
    animation_data: [{ name, mov_data: animations }],
    config_file_path: sheets.map((sheet) => `${sheet}.plist`),
    config_png_path: sheets.map((sheet) => `${sheet}.png`),
  };
}

function still(name, frame) {
  const display = { name: frame, displayType: 0 };
  const bone = { ...bone0, name: 'body', dI: 0, display_data: [display] };
  // It swells, then shrinks to nothing, for the game leaves it where it played.
  const frames = [{ fi: 0, cX: 0.4, cY: 0.4 }, { fi: 6, cX: 1.15, cY: 1.15 }, { fi: 18, cX: 0, cY: 0 }];
  const burst = { name: 'burst', dr: 18, lp: false, mov_bone_data: [{ name: 'body', frame_data: frames }] };
  return description(name, [bone], [burst], [`${name}0`]);
}

/** A picture drawn `scale` times as large: a drawing in points keeps its own size as its view. */
function enlarged(entry, scale) {
  if (scale === 1) return entry;
  const [width, height] = entry.size.split('x').map(Number);
  const view = typeof entry.svg === 'string' ? { view: entry.size } : {};
  return { ...entry, ...view, size: `${width * scale}x${height * scale}` };
}

function keyOf([frame, pose], scale) {
  const key = { fi: frame, x: (pose.x ?? 0) * scale, y: (pose.y ?? 0) * scale, kX: pose.turn ?? 0, cX: pose.sx ?? 1, cY: pose.sy ?? 1 };
  if (pose.show !== undefined) key.dI = pose.show;
  return key;
}

/** The bones of a rig, where a picture that hangs off its joint becomes a bone of its own under it. */
function bonesOf(name, rig, picture) {
  const bones = [];
  const s = rig.scale ?? 1;
  for (const bone of rig.bones) {
    checkKeys(bone, ['name', 'parent', 'at', 'turn', 'z', 'picture', 'pictures', 'pictureAt']);
    const [x, y] = (bone.at ?? [0, 0]).map((v) => v * s);
    const joint = { ...bone0, name: bone.name, x, y, kX: bone.turn ?? 0, z: bone.z ?? 0, dI: -1, display_data: [] };
    if (bone.parent) joint.parent = bone.parent;
    const pictures = bone.pictures ?? (bone.picture ? [bone.picture] : []);
    const displays = pictures.map((entry, i) => ({ name: picture(`${bone.name}_${i}`, enlarged(entry, s)), displayType: 0 }));
    if (bone.pictureAt) {
      const [dx, dy] = bone.pictureAt.map((v) => v * s);
      bones.push(joint, { ...bone0, name: `${bone.name}_art`, parent: bone.name, x: dx, y: dy, z: joint.z, dI: 0, display_data: displays });
    } else {
      bones.push({ ...joint, dI: displays.length ? 0 : -1, display_data: displays });
    }
  }
  return bones;
}

function bakeRig(stage, stem, rig) {
  checkKeys(rig, ['bones', 'animations', 'sheets', 'scale']);
  const name = path.basename(stem);
  const sheets = Array.from({ length: rig.sheets ?? 1 }, () => []);
  let count = 0;
  const picture = (part, entry) => {
    const frame = `${name}_${part}.png`;
    sheets[count++ % sheets.length].push(stage.picture({ name: frame, ...drawPicture(entry) }));
    return frame;
  };
  const bones = bonesOf(name, rig, picture);
  const animations = rig.animations.map((animation) => ({
    name: animation.name,
    dr: animation.frames,
    lp: animation.loop,
    mov_bone_data: Object.entries(animation.keys).map(([bone, keys]) => ({
      name: bone,
      frame_data: keys.map((key) => keyOf(key, rig.scale ?? 1)),
    })),
  }));
  const stems = sheets.map((_, i) => `${stem}${i}`);
  sheets.forEach((pictures, i) => stage.writeAtlas(stems[i], pictures));
  stage.write(`${stem}.ExportJson`, JSON.stringify(description(name, bones, animations, stems.map((s) => path.basename(s)))));
}

export async function bakeArmatures(stage) {
  for (const [stem, { entry, source }] of stage.entries('armatures')) {
    source.within(stem, () => {
      checkKeys(entry, ['picture']);
      const name = path.basename(stem);
      const frame = `armature_${name}.png`;
      stage.writeAtlas(`${stem}0`, [stage.picture({ name: frame, ...drawPicture(entry.picture) })]);
      stage.write(`${stem}.ExportJson`, JSON.stringify(still(name, frame)));
    });
  }
  for (const source of stage.sources('armatures', /\.js$/)) {
    const rigs = await source.load();
    for (const [stem, rig] of Object.entries(rigs)) source.within(stem, () => bakeRig(stage, stem, rig));
  }
}
