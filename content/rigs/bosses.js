// The bosses of every hundredth stage, then those of the weekly and guild battles. Numbers 31 to 43 are fallen
// heroes, which the game mirrors itself; the first three, the raids' lone bosses, tower over the others.
import { heroMoves, monsterBlow, monsterMoves } from './bodies/biped_moves.js';
import { dragonMoves, dragonParts } from './bodies/dragon.js';
import { bossParts } from './bodies/monster.js';
import { personParts } from './bodies/person.js';
import { numbered } from './kit/shapes.js';

const [crimson, night, violet, blackSteel] = ['#b82c40', '#3a3452', '#6a3cb0', '#565070'];
const crown = ['crown', 'gold', 'red'];
const kRaidBossSize = 1.6;

function figure(parts, animations, more) {
  return { scale: 0.2, views: { face: [2, -74, 76], whole: [0, -60, 144] }, parts, animations, ...more };
}

function brute(kind, magic, description) {
  const parts = bossParts({ kind, magic, ...description });
  return figure(parts, monsterMoves(parts, { reach: 26 }), { mirrored: true, sharpness: 1.5 });
}

function dragon(hide, belly, wing, horn, fire) {
  const parts = dragonParts({ hide, belly, wing, horn, fire });
  return figure(parts, dragonMoves(parts), { mirrored: true, views: { face: [12, -78, 70], whole: [-8, -56, 132] } });
}

function fallenHero(person, size = 1.28) {
  const parts = personParts({ skin: 'pale', ...person }, { size, bulk: 1.15 });
  return figure(parts, heroMoves(parts, { reach: 28, blow: monsterBlow }), { sharpness: 1.4 });
}

const bosses = {
  goblinKing: brute('goblin', '#ffe080', {
    outfit: ['tunic', crimson, 'gold', 'gold'], hat: crown, back: ['cape', violet], weapon: ['club', 'gold'],
  }),
  elderTreant: brute('treant', '#b0ff80', {
    outfit: ['fur', '#4c9040', 'green', '#58a844'], hat: ['antlers', '#9a6a40', 'green'], back: ['rags', '#3c7838'],
    weapon: ['staff', 'brown', 'green'],
  }),
  bogLord: brute('frog', '#a0ffc0', {
    outfit: ['robe', '#486858', 'gold', 'brown'], hat: ['straw', '#90b050', 'pink'],
    weapon: ['trident', 'bone', 'green'],
  }),
  mummyPharaoh: brute('mummy', '#ffe080', {
    outfit: ['wrap', '#e4d4a8', 'blue', 'gold'], hat: ['nemes', 'gold', '#2c54b8'], back: ['rags', '#c8b888'],
    weapon: ['scimitar', 'gold', 'blue'],
  }),
  yetiChief: brute('yeti', '#b0e8ff', {
    outfit: ['fur', '#5888c8', 'blue', 'blue'], hat: ['shards', 'blue', 'white'], weapon: ['club', 'blue'],
  }),
  magmaGolem: brute('golem', '#ff9040', {
    hide: '#6a5058', outfit: ['plate', '#e05820', 'orange', '#6a5058'], hat: ['shards', 'orange', 'yellow'],
    weapon: ['hammer', '#6a5058', 'orange'],
  }),
  sporeTyrant: brute('mushroom', '#f0a0ff', {
    hide: '#a048d0', outfit: ['robe', '#684080', 'pink', 'pink'], back: ['rags', '#486848'],
    weapon: ['staff', 'bone', 'pink'],
  }),
  tideBaron: brute('fishman', '#90e8ff', {
    outfit: ['coat', '#28508c', 'gold', 'gold'], hat: ['tricorn', night, 'gold'], back: ['thickTail', '#4c9ce0'],
    weapon: ['trident', 'gold', 'teal'],
  }),
  lich: brute('skeleton', '#80ffc0', {
    outfit: ['robe', '#402868', 'teal', 'bone'], hat: ['crown', 'grey', 'teal'], back: ['rags', '#2c1c48'],
    weapon: ['staff', 'bone', 'teal'], shield: ['book', night, 'teal'],
  }),
  scarabKing: brute('beetle', '#90ffe0', {
    hide: '#28a098', outfit: ['plate', '#2c54b8', 'blue', 'gold'], back: ['shell', '#28a098'],
    weapon: ['battleaxe', 'gold', 'teal'],
  }),
  pumpkinLord: brute('pumpkin', '#ffb040', {
    outfit: ['coat', night, 'orange', 'green'], hat: ['wizard', night, 'orange'], back: ['rags', violet],
    weapon: ['scythe', 'steel', 'orange'],
  }),
  minotaur: brute('minotaur', '#ffb090', {
    outfit: ['fur', crimson, 'gold', 'gold'], back: ['tail', '#8c5a40'], weapon: ['battleaxe', 'steel', 'gold'],
  }),
  orcWarlord: brute('orc', '#ff9080', {
    outfit: ['plate', crimson, 'bone', blackSteel], hat: ['horned', blackSteel, 'red'], back: ['rags', crimson],
    weapon: ['axe', 'grey', 'red'], shield: ['round', crimson, 'grey'],
  }),
  serpentChief: brute('lizard', '#c0ff70', {
    outfit: ['fur', '#e0a030', 'teal', 'gold'], back: ['thickTail', '#48b090'], weapon: ['spear', 'gold', 'red'],
    shield: ['round', '#2c8860', 'gold'],
  }),
  stormOwl: brute('owl', '#fff890', {
    hide: '#8898c8', outfit: ['tabard', '#3858a8', 'yellow', 'steel'], back: ['feathers', '#b8c4e8'],
    weapon: ['spear', 'yellow', 'blue'],
  }),
  boarShogun: brute('boar', '#ffb0c8', {
    outfit: ['plate', night, 'gold', crimson], hat: ['kabuto', crimson, 'gold'], weapon: ['katana', 'steel', 'gold'],
  }),
  ironCyclops: brute('cyclops', '#d0e0ff', {
    outfit: ['plate', night, 'red', 'steel'], back: ['cape', night], weapon: ['mace', 'steel', 'grey'],
    shield: ['kite', 'grey', 'steel'],
  }),
  werewolf: brute('wolf', '#c0c8ff', {
    hide: '#686890', outfit: ['fur', '#484078', 'steel'], back: ['bushyTail', '#686890'],
    weapon: ['scimitar', 'steel', 'purple'],
  }),
  plagueRat: brute('rat', '#b8f060', {
    outfit: ['robe', '#586038', 'yellow', 'brown'], hat: ['tiara', 'gold', 'green'], back: ['tail', '#e0a0a8'],
    weapon: ['staff', 'brown', 'green'],
  }),
  goldDragon: dragon('#f0b838', '#fff8e0', '#fff0b8', '#ffffff', '#ffd040'),
  archdemon: brute('imp', '#ff7050', {
    outfit: ['plate', crimson, 'orange', night], hat: ['horns', night], back: ['batWings', '#8c2038'],
    weapon: ['trident', 'orange', 'red'],
  }),
  frostDragon: dragon('#78b8f0', '#eaf8ff', '#b0e0ff', '#f4faff', '#58c8ff'),
  crystalDragon: dragon('#a880e8', '#ffe0f8', '#f0a8e8', '#a0f8f0', '#f070e0'),
  nightBat: brute('bat', '#ff80b0', {
    outfit: ['coat', night, 'red', 'red'], back: ['batWings', violet], weapon: ['rapier', 'red', 'gold'],
  }),
  redDragon: dragon('#d84038', '#ffd890', '#f88840', '#f4e8c8', '#ff7020'),
  jadeDragon: dragon('#48b070', '#f0f0b0', '#98d860', '#f4e8c8', '#78e040'),
  allSeeingEye: brute('eye', '#ff90f0', {
    outfit: ['robe', '#482070', 'gold', 'gold'], back: ['batWings', '#783898'], weapon: ['staff', 'gold', 'red'],
  }),
  flameLord: brute('flame', '#ffa040', {
    outfit: ['plate', '#e05820', 'yellow', night], back: ['rags', '#f07828'],
    weapon: ['greatsword', 'orange', 'yellow'],
  }),
  wraithKing: brute('wraith', '#80ffe8', {
    outfit: ['robe', '#484078', 'teal', 'steel'], hat: ['crown', 'steel', 'teal'], back: ['rags', '#302858'],
    weapon: ['scythe', 'teal', 'purple'],
  }),
  voidDragon: dragon('#483870', '#b090e0', '#9040c8', '#e0c0ff', '#b050ff'),
  fallenKnight: fallenHero({
    outfit: ['plate', night, 'teal', blackSteel], hat: ['visor', blackSteel, '#50ffd8'], back: ['rags', '#286868'],
    weapon: ['greatsword', 'teal', 'grey'], shield: ['kite', night, 'teal'], magic: '#80ffe0',
  }, kRaidBossSize),
  bloodRonin: fallenHero({
    outfit: ['plate', crimson, 'red', night], hat: ['kabuto', night, 'red'], mouth: ['veil', crimson],
    back: ['scarf', crimson], weapon: ['katana', 'red', 'gold'], iris: '#ff3040', magic: '#ff6070',
  }, kRaidBossSize),
  frostEmpress: fallenHero({
    outfit: ['robe', '#3858a8', 'blue'], hair: ['long', '#a8d8ff'], hat: ['shards', 'steel', 'blue'], lashes: true,
    back: ['feathers', '#b8e4ff'], weapon: ['scythe', 'blue', 'white'], magic: '#a0e0ff',
  }, kRaidBossSize),
  darkSeraph: fallenHero({
    outfit: ['plate', violet, 'gold', blackSteel], hair: ['long', '#e8e4f8'], hat: ['halo', '#c070ff'],
    back: ['feathers', '#484068'], weapon: ['spear', 'purple', 'gold'], iris: '#c070ff', magic: '#d0a0ff',
  }),
  voidEmperor: fallenHero({
    outfit: ['plate', night, 'purple', 'gold'], hat: ['visor', 'gold', '#d060ff'], back: ['batWings', violet],
    weapon: ['greatsword', 'purple', 'gold'], magic: '#e090ff',
  }),
  // The five weekly bosses, one for each day of the rotation, in the order of their names.
  stormKnight: fallenHero({
    outfit: ['plate', '#3858a8', 'yellow', 'steel'], hat: ['plumed', 'steel', 'yellow'], back: ['cape', '#28508c'],
    weapon: ['greatsword', 'yellow', 'steel'], shield: ['kite', '#3858a8', 'yellow'], iris: '#fff060',
    magic: '#fff890',
  }),
  thornWitch: fallenHero({
    outfit: ['robe', '#3c7838', 'green', 'brown'], hair: ['long', '#5a8a30'], hat: ['wizard', '#2c5828', 'green'],
    lashes: true, back: ['rags', '#2c5828'], weapon: ['staff', 'brown', 'green'], iris: '#90ff60', magic: '#b0ff80',
  }),
  ironWarden: fallenHero({
    outfit: ['plate', blackSteel, 'grey', 'steel'], hat: ['visor', 'steel', '#ff9040'], back: ['cape', '#404048'],
    weapon: ['mace', 'steel', 'grey'], shield: ['kite', 'grey', 'steel'], magic: '#d0e0ff',
  }),
  emberDuke: fallenHero({
    outfit: ['coat', crimson, 'gold', 'orange'], hair: ['spiky', '#ff8040'], hat: ['crown', 'gold', 'orange'],
    back: ['cape', '#e05820'], weapon: ['rapier', 'orange', 'gold'], iris: '#ff8030', magic: '#ffa040',
  }),
  voidHerald: fallenHero({
    outfit: ['coat', night, 'purple', blackSteel], hat: ['hood', '#2c1c48', 'purple'], mouth: ['veil', night],
    back: ['batWings', '#483870'], weapon: ['staff', 'purple', 'gold'], shield: ['book', night, 'purple'],
    iris: '#c070ff', magic: '#b050ff',
  }),
  // The three guild bosses.
  ironMarshal: fallenHero({
    outfit: ['plate', blackSteel, 'red', 'steel'], hat: ['horned', blackSteel, 'red'], back: ['cape', crimson],
    weapon: ['battleaxe', 'steel', 'red'], shield: ['round', blackSteel, 'red'], magic: '#ff9080',
  }),
  stormJarl: fallenHero({
    outfit: ['fur', '#5888c8', 'blue', 'steel'], hair: ['long', '#e8e4f8'], hat: ['plumed', 'steel', 'blue'],
    back: ['cape', '#3858a8'], weapon: ['axe', 'steel', 'blue'], iris: '#80c8ff', magic: '#a0e0ff',
  }),
  plagueDoctor: fallenHero({
    outfit: ['coat', '#586038', 'green', 'brown'], hat: ['wizard', '#3a3a28', 'green'], mouth: ['veil', '#3a3a28'],
    back: ['rags', '#486848'], weapon: ['staff', 'bone', 'green'], shield: ['book', '#586038', 'green'],
    magic: '#b8f060',
  }),
};

export default Object.fromEntries(
  Object.values(bosses).map((rig, i) => [`boss/${numbered('boss_', i + 1)}/skeleton`, rig]),
);
