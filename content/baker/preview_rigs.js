// The command that draws a contact sheet of rigs: each at rest, or a strip of poses for each animation.
import fs from 'node:fs';
import { parseArgs } from 'node:util';
import { contentDirectory, runCommand } from './core/command.js';
import { contactSheet, matcher } from './core/contact_sheet.js';
import { Stage } from './core/stage.js';
import { readRigs } from './rigs.js';
import { drawPose } from './rigs/pose.js';
import { durationOf } from './rigs/tracks.js';

/** The pictures of a slot that the game fills, or just one empty choice. */
function choicesOf(rig) {
  const open = Object.values(rig.parts).find((part) => part.pictures && !part.show);
  return open ? Object.keys(open.pictures) : [undefined];
}

function posesOf(rig, { play, poses, until }) {
  if (play === undefined) return choicesOf(rig).map((show) => ({ show }));
  return Object.keys(rig.animations)
    .filter(matcher(play.split(',')))
    .flatMap((animation) => {
      const step = Math.min(durationOf(rig.animations[animation]), Number(until)) / poses;
      const show = choicesOf(rig)[0];
      return Array.from({ length: Number(poses) }, (_, i) => ({ animation, time: step * (i + 0.5), show }));
    });
}

await runCommand(async () => {
  const text = (fallback) => ({ type: 'string', default: fallback });
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: { out: text('rigs.png'), zoom: text('2'), play: text(), poses: text('8'), until: text('99'), box: text() },
  });
  const stage = new Stage(contentDirectory);
  const rigs = await readRigs(stage);
  const names = Object.keys(rigs).filter(matcher(positionals));
  const pictures = names.flatMap((name) => {
    const [x, y, width, height = width] = values.box?.split(',').map(Number) ?? rigs[name].views.whole;
    return posesOf(rigs[name], values).map((pose) => {
      const body = `<g transform="translate(${width / 2 - x} ${height / 2 - y})">${drawPose(rigs[name], pose)}</g>`;
      const caption = pose.animation
        ? `${pose.animation} ${pose.time.toFixed(2)}`
        : (pose.show ?? name.split('/').at(-2));
      return { ...stage.picture({ name, width, height, body, pixelsPerPoint: Number(values.zoom) }), caption };
    });
  });
  console.log(names.join(' ') || 'Nothing matches.');
  fs.writeFileSync(values.out, contactSheet(stage, pictures));
});
