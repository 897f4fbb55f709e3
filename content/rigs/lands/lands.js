// The lands of the world, in the order of the maps: who lives in each, what they wear, and how the country looks.
// `folk` are a land's six kinds of monster; `scenery` is drawn by content/art/landscapes.js.
export const lands = {
  greenwoodMeadow: {
    folk: 'goblin slime mushroom boar rat wolf', weapon: ['club', 'bone'],
    cloth: '#b07c48', trim: '#e0c080', gear: '#7a5034',
    scenery: {
      sky: ['#58a8f8', '#e4f8ff'], far: '#8cb4e4', near: '#6cc080', ground: '#9cd860',
      ridge: 'peaks', plants: 'oak cottage oak bush', leaves: '#4cb050',
    },
  },
  whisperingForest: {
    folk: 'treant wolf owl goblin mushroom beetle', weapon: ['spear', 'bone', 'green'],
    cloth: '#4c8848', trim: '#c8b068', gear: '#6a4830',
    scenery: {
      sky: ['#48a8a8', '#e8fcc0'], far: '#78bca0', near: '#48987c', ground: '#70b858',
      ridge: 'hills', plants: 'pine pine oak', leaves: '#2c8860',
    },
  },
  gloomMarsh: {
    folk: 'frog zombie slime wraith lizard skeleton', weapon: ['bone'],
    cloth: '#6a7048', trim: '#a8b070', gear: '#4c4858',
    scenery: {
      sky: ['#587080', '#d0e0a0'], far: '#88a890', near: '#5c8870', ground: '#7c9858',
      ridge: 'hills', plants: 'snag bush toadstool snag', leaves: '#6c9048',
    },
  },
  sunscorchDesert: {
    folk: 'mummy cactus lizard beetle skeleton mimic', weapon: ['scimitar', 'steel', 'gold'],
    cloth: '#e0c890', trim: '#38a8a0', gear: '#a87840',
    scenery: {
      sky: ['#68b8e8', '#fff0c0'], far: '#f0c088', near: '#e8b068', ground: '#fcdc90',
      ridge: 'pyramids', plants: 'cactus rock palm', leaves: '#68b058',
    },
  },
  frostpeakPass: {
    folk: 'yeti wolf crystal owl golem slime', weapon: ['axe', 'blue', 'steel'],
    cloth: '#5888c8', trim: '#f0f4ff', gear: '#68708c',
    scenery: {
      sky: ['#7098e0', '#f0f8ff'], far: '#a0b8e8', near: '#b8d0f4', ground: '#f0f8ff',
      ridge: 'peaks', plants: 'pine pine rock', leaves: '#78b0c0',
    },
  },
  emberCrater: {
    folk: 'flame imp golem lizard bat cyclops', weapon: ['mace', 'grey', 'orange'],
    cloth: '#983430', trim: '#ffb040', gear: '#483844',
    scenery: {
      sky: ['#682840', '#ffa050'], far: '#b85048', near: '#803840', ground: '#906058',
      ridge: 'volcanoes', plants: 'rock snag crystal', leaves: '#ff9038',
    },
  },
  toadstoolHollow: {
    folk: 'mushroom frog beetle slime rat treant', weapon: ['club', 'pink'],
    cloth: '#9858a8', trim: '#f0d890', gear: '#6a4850',
    scenery: {
      sky: ['#7060c0', '#ffd0e0'], far: '#b090d8', near: '#8878c0', ground: '#78b890',
      ridge: 'hills', plants: 'toadstool toadstool bush', leaves: '#f86880',
    },
  },
  coralCoast: {
    folk: 'fishman frog slime skeleton mimic lizard', weapon: ['trident', 'steel', 'teal'],
    cloth: '#3890b0', trim: '#f8e8c0', gear: '#c87058',
    scenery: {
      sky: ['#40b0f8', '#e8ffff'], far: '#88c8e0', near: '#38b8e0', ground: '#fce8b0',
      ridge: 'mesas', plants: 'palm palm rock', leaves: '#48c068',
    },
  },
  hauntedGraveyard: {
    folk: 'skeleton zombie wraith pumpkin bat mummy', weapon: ['scythe', 'grey', 'green'],
    cloth: '#585078', trim: '#a0e0b0', gear: '#444058',
    scenery: {
      sky: ['#303068', '#98a8d0'], far: '#6870a8', near: '#505890', ground: '#688088',
      ridge: 'towers', plants: 'grave snag grave', leaves: '#607888', stars: true,
    },
  },
  crystalCaverns: {
    folk: 'crystal golem bat beetle eye mimic', weapon: ['hammer', 'purple', 'teal'],
    cloth: '#5858b0', trim: '#90f0f0', gear: '#585070',
    scenery: {
      sky: ['#282060', '#68a8d8'], far: '#5868b8', near: '#484898', ground: '#7878b8',
      ridge: 'spires', plants: 'crystal crystal rock', leaves: '#78f0f0', stars: true,
    },
  },
  amberWoods: {
    folk: 'pumpkin treant boar owl goblin wolf', weapon: ['axe', 'steel', 'brown'],
    cloth: '#c06830', trim: '#f8d070', gear: '#6a4030',
    scenery: {
      sky: ['#e89868', '#fff0c0'], far: '#e0a888', near: '#d08850', ground: '#d0b058',
      ridge: 'hills', plants: 'oak oak cottage bush', leaves: '#f08830',
    },
  },
  forgottenRuins: {
    folk: 'minotaur golem mummy mimic eye skeleton', weapon: ['sword', 'gold', 'brown'],
    cloth: '#a89878', trim: '#50b0a0', gear: '#887048',
    scenery: {
      sky: ['#78b0d0', '#fff4d8'], far: '#b0c0c0', near: '#88b090', ground: '#c0c890',
      ridge: 'mesas', plants: 'column bush column oak', leaves: '#68a860',
    },
  },
  redCanyon: {
    folk: 'orc boar cactus cyclops lizard goblin', weapon: ['battleaxe', 'grey', 'red'],
    cloth: '#a84830', trim: '#e8d0a0', gear: '#604038',
    scenery: {
      sky: ['#f08868', '#ffe8a8'], far: '#e08868', near: '#c86848', ground: '#e8a068',
      ridge: 'mesas', plants: 'rock cactus rock', leaves: '#78a050',
    },
  },
  serpentJungle: {
    folk: 'lizard frog beetle treant mushroom owl', weapon: ['spear', 'green', 'red'],
    cloth: '#38905c', trim: '#f8c840', gear: '#805830',
    scenery: {
      sky: ['#38b8a0', '#f0ffb8'], far: '#70c098', near: '#389868', ground: '#68c050',
      ridge: 'pyramids', plants: 'palm bush palm oak', leaves: '#28a050',
    },
  },
  auroraTundra: {
    folk: 'wolf yeti wraith crystal minotaur owl', weapon: ['spear', 'blue', 'bone'],
    cloth: '#487890', trim: '#c8fff0', gear: '#787890',
    scenery: {
      sky: ['#203068', '#68e8c0'], far: '#5888b8', near: '#78a8d0', ground: '#c8e8f8',
      ridge: 'peaks', plants: 'pine crystal rock', leaves: '#88d8e0', stars: true,
    },
  },
  blossomVale: {
    folk: 'boar imp frog owl rat cyclops', weapon: ['katana', 'steel', 'red'],
    cloth: '#d86888', trim: '#fff0f0', gear: '#584058',
    scenery: {
      sky: ['#90b8f8', '#ffe8f0'], far: '#c0b0e8', near: '#a0d098', ground: '#b0e080',
      ridge: 'volcanoes', plants: 'oak oak cottage', leaves: '#ffa8cc',
    },
  },
  ironCitadel: {
    folk: 'orc cyclops golem minotaur goblin mimic', weapon: ['sword', 'steel', 'red'],
    cloth: '#8c3840', trim: '#d8b060', gear: '#8088a0',
    scenery: {
      sky: ['#687098', '#f0d0b0'], far: '#9090b0', near: '#707090', ground: '#a8a0a8',
      ridge: 'towers', plants: 'column rock pine', leaves: '#587868',
    },
  },
  moonlitMoor: {
    folk: 'wolf bat wraith pumpkin owl zombie', weapon: ['dagger', 'steel', 'purple'],
    cloth: '#484888', trim: '#d0d8ff', gear: '#504860',
    scenery: {
      sky: ['#282868', '#a898e8'], far: '#6860b0', near: '#585098', ground: '#7080b0',
      ridge: 'hills', plants: 'snag bush pine', leaves: '#5868a8', stars: true,
    },
  },
  ashenWastes: {
    folk: 'rat skeleton flame zombie orc eye', weapon: ['mace', 'grey', 'bone'],
    cloth: '#686068', trim: '#f08848', gear: '#484048',
    scenery: {
      sky: ['#686070', '#e8b898'], far: '#988888', near: '#787078', ground: '#a89c98',
      ridge: 'volcanoes', plants: 'snag rock grave', leaves: '#887878',
    },
  },
  skySanctuary: {
    folk: 'owl crystal golem eye slime minotaur', weapon: ['spear', 'gold', 'blue'],
    cloth: '#f0ecf8', trim: '#f0c040', gear: '#d0a040',
    scenery: {
      sky: ['#68a0ff', '#fff8d8'], far: '#d0d0f8', near: '#f8f4ff', ground: '#f8ecc8',
      ridge: 'towers', plants: 'column bush column', leaves: '#ffe090',
    },
  },
  demonRealm: {
    folk: 'imp flame minotaur bat eye cyclops', weapon: ['trident', 'red', 'orange'],
    cloth: '#701c38', trim: '#ff8040', gear: '#403048',
    scenery: {
      sky: ['#481038', '#f85848'], far: '#a03050', near: '#702848', ground: '#884858',
      ridge: 'spires', plants: 'snag crystal rock', leaves: '#ff5868', stars: true,
    },
  },
  starfallRift: {
    folk: 'eye crystal wraith beetle slime fishman', weapon: ['wand', 'steel', 'yellow'],
    cloth: '#3848a0', trim: '#f8e080', gear: '#504880',
    scenery: {
      sky: ['#181860', '#e880d0'], far: '#7858c0', near: '#5040a0', ground: '#7868c0',
      ridge: 'spires', plants: 'crystal rock toadstool', leaves: '#ffd878', stars: true,
    },
  },
  throneOfTheVoid: {
    folk: 'wraith skeleton imp eye golem orc', weapon: ['greatsword', 'shadow', 'purple'],
    cloth: '#38205c', trim: '#d070ff', gear: '#38304c',
    scenery: {
      sky: ['#180830', '#a048d8'], far: '#583090', near: '#402470', ground: '#604888',
      ridge: 'towers', plants: 'column crystal grave', leaves: '#d880ff', stars: true,
    },
  },
};

/** The icon on the banner of each land of the campaign. */
export const charges = (
  'oak pine-tree frog cactus snowflake-1 volcano mushroom-gills trident tombstone crystal-cluster maple-leaf ' +
  'ancient-columns desert-skull snake wolf-head lotus-flower castle moon ' +
  'burning-skull angel-wings daemon-skull falling-star'
).split(' ');
