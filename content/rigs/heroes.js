// The hero's costumes, in the order of the tables "costume_info" and "pay_costume_info".
import { heroMoves } from './bodies/biped_moves.js';
import { personParts } from './bodies/person.js';
import { numbered } from './kit/shapes.js';

const [crimson, azure, forest, violet, night, snow, ember, frost] =
  ['#d23c48', '#3c78d8', '#4a9a48', '#7a48c8', '#3a3452', '#f2f0f8', '#ff8a2a', '#9fe0ff'];
const [chestnut, blond, raven, ginger, silver, tan] =
  ['#8a4f2a', '#f4c850', '#34304a', '#e0682c', '#dfe2f0', '#b9854a'];
const blackSteel = '#565070';

const free = {
  squire: {
    outfit: ['tabard', azure, 'gold'], hair: ['spiky', chestnut], hat: ['headband', crimson], back: ['cape', crimson],
    weapon: ['sword', 'steel', 'gold'], shield: ['kite', crimson, 'gold'],
  },
  ranger: {
    outfit: ['tunic', forest, tan], hair: ['short', blond], hat: ['cap', forest, crimson], back: ['cape', '#2f6a3c'],
    weapon: ['spear', 'steel', forest], iris: '#50b060', magic: '#c8ffb0',
  },
  footman: {
    outfit: ['tabard', crimson, snow], hair: ['short', chestnut], hat: ['kettle', 'steel', 'steel'], skin: 'tan',
    weapon: ['mace', 'steel', 'grey'], shield: ['round', tan, 'steel'],
  },
  rogue: {
    outfit: ['tunic', '#5a4a6a', tan], hair: ['short', ginger], hat: ['hood', '#5a4a6a', tan],
    back: ['rags', '#463a56'], weapon: ['dagger', 'steel', 'gold'], iris: '#e0a030', magic: '#e0c8ff',
  },
  barbarian: {
    outfit: ['fur', chestnut, 'bone'], hair: ['spiky', ginger], skin: 'tan', back: ['rags', '#8a7a6a'],
    weapon: ['battleaxe', 'steel', crimson], magic: '#ffc890',
  },
  apprentice: {
    outfit: ['robe', azure, 'gold'], hair: ['short', blond], hat: ['wizard', azure, 'gold'],
    weapon: ['staff', tan, 'blue'], shield: ['book', crimson, 'gold'],
  },
  corsair: {
    outfit: ['coat', crimson, 'gold'], hair: ['short', raven], hat: ['tricorn', night, 'gold'], skin: 'brown',
    weapon: ['scimitar', 'steel', 'gold'], iris: '#a06a30',
  },
  monk: {
    outfit: ['wrap', ember, crimson], hat: ['straw', '#e4c070', crimson], skin: 'tan', back: ['scarf', crimson],
    weapon: ['staff', 'gold', 'green'], iris: '#a06a30', magic: '#ffe8a0',
  },
  viking: {
    outfit: ['tunic', '#3a7a8a', 'bone'], hair: ['short', blond], mouth: ['beard', blond],
    hat: ['horned', 'steel', 'brown'], back: ['rags', '#8a7058'], weapon: ['axe', 'steel', 'brown'],
    shield: ['round', azure, 'bone'],
  },
  knight: {
    outfit: ['plate', crimson, 'gold'], hat: ['plumed', 'steel', crimson], back: ['cape', crimson],
    weapon: ['sword', 'steel', 'gold'], shield: ['kite', azure, 'steel'],
  },
  desertBlade: {
    outfit: ['wrap', '#f0e2c0', '#1c9c94'], hat: ['turban', '#f6eeda', 'teal'], skin: 'brown',
    mouth: ['moustache', raven], back: ['scarf', '#1c9c94'], weapon: ['scimitar', 'gold', 'teal'],
    shield: ['round', '#1c9c94', 'gold'], magic: '#ffe8a0',
  },
  ninja: {
    outfit: ['wrap', night, crimson], hair: ['spiky', silver], mouth: ['veil', night], hat: ['headband', night],
    back: ['scarf', crimson], weapon: ['katana', 'steel', 'grey'], iris: '#e04848',
  },
  druid: {
    outfit: ['robe', '#5a8a3c', tan], hair: ['short', chestnut], mouth: ['beard', chestnut],
    hat: ['antlers', '#d8b888', 'green'], back: ['rags', '#3c6a34'], weapon: ['staff', tan, 'green'], iris: '#50b060',
    magic: '#b0ff9a',
  },
  samurai: {
    outfit: ['plate', night, 'gold', '#c83840'], hat: ['kabuto', '#c83840', 'gold'],
    weapon: ['katana', 'steel', 'gold'], iris: '#a06a30', magic: '#ffd0d0',
  },
  musketeer: {
    outfit: ['coat', azure, 'gold'], hair: ['curls', chestnut], mouth: ['moustache', chestnut],
    hat: ['cavalier', '#2c54a8', snow], back: ['cape', '#2c54a8'], weapon: ['rapier', 'steel', 'gold'],
  },
  frostWarden: {
    outfit: ['plate', azure, 'blue', '#a8d8f4'], hair: ['spiky', snow], hat: ['shards', 'blue', snow],
    back: ['cape', '#dff2ff'], weapon: ['greatsword', 'blue', snow], magic: frost,
  },
  flameLancer: {
    outfit: ['plate', night, 'yellow', '#e8602c'], hat: ['plumed', '#e8602c', '#ffc838'], skin: 'dark',
    back: ['scarf', '#ffc838'], weapon: ['spear', 'orange', 'yellow'], shield: ['round', crimson, 'gold'],
    iris: '#ffa030', magic: '#ffa850',
  },
  paladin: {
    outfit: ['tabard', snow, 'gold'], hat: ['winged', 'steel', 'gold'], back: ['cape', azure],
    weapon: ['hammer', 'steel', 'gold'], shield: ['kite', snow, 'gold'], magic: '#fff0b0',
  },
  warlock: {
    outfit: ['robe', '#4a2c78', 'green'], hair: ['short', silver], hat: ['hood', '#4a2c78', 'green'], skin: 'pale',
    back: ['rags', '#34205a'], weapon: ['staff', 'bone', 'green'], shield: ['book', night, 'green'], iris: '#70f070',
    magic: '#a0ff90',
  },
  dragoon: {
    outfit: ['plate', night, 'gold', '#4868c8'], hat: ['dragon', '#4868c8', 'gold'], back: ['batWings', '#4868c8'],
    weapon: ['spear', 'steel', 'gold'],
  },
  darkKnight: {
    outfit: ['plate', '#701c2e', 'red', blackSteel], hat: ['visor', blackSteel, '#ff5050'], back: ['rags', '#8a1c34'],
    weapon: ['greatsword', 'shadow', 'red'], magic: '#ff7080',
  },
  king: {
    outfit: ['plate', violet, 'red', 'gold'], hair: ['short', silver], mouth: ['beard', silver],
    hat: ['crown', 'gold', 'red'], back: ['cape', crimson], weapon: ['greatsword', 'steel', 'gold'], magic: '#fff0b0',
  },
};

// The game gives the 2nd, 5th, 6th, 8th and 10th a woman's voice.
const paid = {
  goldenChampion: {
    outfit: ['plate', azure, 'blue', 'gold'], hat: ['plumed', 'gold', snow], skin: 'brown', back: ['cape', snow],
    weapon: ['greatsword', 'gold', 'blue'], shield: ['kite', azure, 'gold'], magic: '#ffe890',
  },
  valkyrie: {
    outfit: ['plate', azure, 'gold'], hair: ['long', blond], hat: ['winged', 'steel', 'gold'], lashes: true,
    back: ['feathers', snow], weapon: ['spear', 'gold', azure], shield: ['round', snow, 'gold'],
  },
  vampireCount: {
    outfit: ['coat', night, crimson], hair: ['short', silver], mouth: ['fangs'], skin: 'pale',
    back: ['batWings', '#a02444'], weapon: ['rapier', 'red', 'gold'], iris: '#ff3848', magic: '#ff7088',
  },
  thunderLord: {
    outfit: ['plate', night, 'yellow', '#7888b8'], hair: ['spiky', '#ffe860'], hat: ['headband', 'steel'],
    back: ['cape', azure], weapon: ['hammer', 'blue', 'yellow'], magic: '#fff890',
  },
  starWitch: {
    outfit: ['dress', violet, 'gold'], hair: ['long', '#ff9ac8'], hat: ['wizard', '#4a2c8a', 'pink'], lashes: true,
    back: ['cape', '#4a2c8a'], weapon: ['wand', 'bone', 'yellow'], iris: '#c060f0', magic: '#ffc0f0',
  },
  catDancer: {
    outfit: ['dress', crimson, 'gold'], hair: ['bob', raven], hat: ['ears', raven, '#ff9ab8'], skin: 'brown',
    lashes: true, back: ['tail', raven], weapon: ['scimitar', 'steel', 'gold'], iris: '#ffc030', magic: '#ffd890',
  },
  reaper: {
    outfit: ['robe', night, 'teal'], hair: ['short', snow], hat: ['hood', night, 'teal'], skin: 'pale',
    back: ['rags', '#28223c'], weapon: ['scythe', 'steel', 'teal'], iris: '#40f0d0', magic: '#80ffe0',
  },
  snowQueen: {
    outfit: ['dress', '#8cccf4', snow], hair: ['long', '#e4f2ff'], hat: ['shards', 'blue', 'purple'], lashes: true,
    back: ['cape', '#c8e8ff'], weapon: ['staff', 'steel', 'blue'], magic: frost,
  },
  pharaoh: {
    outfit: ['wrap', snow, 'gold'], hat: ['nemes', 'gold', '#2c54b8'], skin: 'brown', back: ['cape', '#2c54b8'],
    weapon: ['scimitar', 'gold', 'blue'], iris: '#30b0a0', magic: '#ffe890',
  },
  blossomBlade: {
    outfit: ['wrap', '#ffb8d4', crimson], hair: ['ponytail', raven], hat: ['flowers', 'pink', snow], lashes: true,
    back: ['scarf', snow], weapon: ['katana', 'pink', 'gold'], iris: '#e05890', magic: '#ffb8dc',
  },
  seaKing: {
    outfit: ['plate', azure, 'gold', '#38b8a8'], hair: ['long', '#b8f0e8'], mouth: ['beard', '#b8f0e8'],
    hat: ['crown', 'gold', 'teal'], skin: 'tan', back: ['cape', '#2468a8'], weapon: ['trident', 'gold', 'teal'],
    magic: '#90f0ff',
  },
  jester: {
    outfit: ['coat', violet, 'yellow'], hair: ['short', ginger], hat: ['jester', violet, '#38b868'],
    back: ['scarf', '#38b868'], weapon: ['hammer', 'red', 'yellow'], iris: '#50b060', magic: '#ffb0ff',
  },
  demonPrince: {
    outfit: ['plate', crimson, 'orange', blackSteel], hair: ['spiky', crimson], mouth: ['fangs'], hat: ['horns', night],
    back: ['batWings', crimson], weapon: ['greatsword', 'orange', night], iris: '#ffb020', magic: '#ff9050',
  },
  archmage: {
    outfit: ['robe', snow, 'purple'], hair: ['long', silver], mouth: ['beard', silver], hat: ['wizard', snow, 'purple'],
    back: ['cape', violet], weapon: ['staff', 'gold', 'purple'], shield: ['book', violet, 'gold'], magic: '#dcb0ff',
  },
  dragonEmperor: {
    outfit: ['plate', night, 'gold', '#c83038'], hat: ['dragon', '#c83038', 'gold'], skin: 'tan',
    back: ['batWings', ember], weapon: ['battleaxe', 'gold', 'red'], iris: '#ffb020', magic: '#ffb060',
  },
  seraph: {
    outfit: ['plate', snow, 'blue', 'gold'], hair: ['spiky', '#fff0b0'], hat: ['halo', '#ffe880'],
    back: ['feathers', '#fff6d8'], weapon: ['greatsword', 'yellow', 'gold'], magic: '#fff8c8',
  },
};

function hero(costume) {
  const parts = personParts(costume);
  const views = { face: [0, -46, 52], whole: [2, -40, 92] };
  // The hub and the costume preview show the hero half as large again as a battle does.
  return { scale: 0.15, sharpness: 1.2, views, parts, animations: heroMoves(parts) };
}

const wardrobe = (prefix, costumes) =>
  Object.values(costumes).map((costume, i) => [`character/${numbered(prefix, i + 1)}/skeleton`, hero(costume)]);

export default Object.fromEntries([...wardrobe('costume_', free), ...wardrobe('pay_costume_', paid)]);
