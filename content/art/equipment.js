// The equipment panel. An empty place on a board shows, faintly, what belongs there.
const place = (icon, size, at, color = 'grey') => ({
  board: 'dusk',
  edge: 'line',
  edgeWidth: 0.6,
  size,
  at,
  layers: [{ icon, color, size: size * 0.62, opacity: 0.3 }],
});
const board = (layers) => ({ board: 'well', edge: 'line', size: '236x96', layers });

const parts = [
  ['broadsword', 'visored-helm', 'chest-armor', 'gauntlet', 'boots', 'templar-shield'],
  ['pauldrons', 'greaves', 'belt-armor', 'diamond-ring', 'drop-earrings', 'gem-pendant'],
];
const columns = [-90.5, -54, -17, 19, 55, 92];
const rows = [15, -21];

const sockets = [
  ['linden-leaf', 'green', [-87, -4.5]],
  ['drop', 'blue', [-48.5, 7.5]],
  ['flame', 'red', [-9.5, 7.5]],
  ['sun', 'yellow', [28.5, 7.5]],
  ['moon', 'purple', [82.5, -20]],
];
const chain = {
  svg: `<path d="M31 52.5L69.5 40.5H146.5C180 40.5 165 68 200.5 68" fill="none" stroke="#b8934a" stroke-width="2"
        stroke-dasharray="4 2" stroke-linecap="round"/>`,
  opacity: 0.6,
};

const twoWaySwitch = (width, x) => ({
  board: 'well',
  size: '68x19',
  radius: 5,
  layers: [{ button: 'amber', size: `${width}x17`, at: [x, 0] }],
});

export default {
  'equip_mounting_bg.png': board(
    parts.flatMap((icons, row) => icons.map((icon, column) => place(icon, 32, [columns[column], rows[row]]))),
  ),
  'stone_mounting_bg.png': board([chain, ...sockets.map(([icon, color, at]) => place(icon, 36, at, color))]),
  'equip_btn_1.png': twoWaySwitch(32, -17),
  'equip_btn_2.png': twoWaySwitch(35, 15.5),
};
