// Still armatures: content/armatures/*.yaml -> a description of one bone with one picture, and its atlas.
import path from 'node:path';
import { drawPicture } from './art/draw.js';
import { checkKeys } from './core/source.js';

function description(name, frame) {
  const display = { name: frame, displayType: 0, skin_data: [{ x: 0, y: 0, cX: 1, cY: 1, kX: 0, kY: 0 }] };
  const bone = { name: 'body', x: 0, y: 0, z: 0, cX: 1, cY: 1, kX: 0, kY: 0, dI: 0, display_data: [display] };
  const still = { name: 'still', dr: 1, lp: false, mov_bone_data: [{ name: 'body', frame_data: [{ fi: 0, dI: 0 }] }] };
  return {
    armature_data: [{ name, bone_data: [bone] }],
    animation_data: [{ name, mov_data: [still] }],
    config_file_path: [`${name}0.plist`],
    config_png_path: [`${name}0.png`],
  };
}

export function bakeArmatures(stage) {
  for (const [stem, { entry, source }] of stage.entries('armatures')) {
    source.within(stem, () => {
      checkKeys(entry, ['picture']);
      const name = path.basename(stem);
      const frame = `armature_${name}.png`;
      stage.writeAtlas(`${stem}0`, [stage.picture({ name: frame, ...drawPicture(entry.picture) })]);
      stage.write(`${stem}.ExportJson`, JSON.stringify(description(name, frame)));
    });
  }
}
