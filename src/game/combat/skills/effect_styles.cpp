// How each skill of the heroes, the bosses and the raid bosses flies and lands.
#include "game/combat/skills/enemy_skills.h"
#include "game/combat/skills/hero_skills.h"

// clang-format off
namespace {

using enum Flight::Path;

constexpr const char* kFireball = "skill_02.png";
constexpr const char* kShard = "skill_ice.png";
constexpr const char* kBox = "skill1.jpg";
constexpr const char* kBlade = "skill_dark.png";

constexpr const char* kBolt = "images/skill/skill_03/skeleton";
constexpr const char* kGreatBolt = "images/skill/skill_08/skeleton";
constexpr const char* kFireTrail = "images/effects/skill_02/particle_skill_02.plist";
constexpr const char* kDarkTrail = "particle/monster/mon_skill_dark_01.plist";
constexpr const char* kStunSound = "sounds/skill/skill_stun.mp3";

constexpr Color kBlood{150, 0, 0};
constexpr Color kBlue{0, 0, 255};

constexpr effects::Burst trail(const char* file, Color color = kWhite) {
    return {.file = file, .scale = 0.2f, .color = color};
}

// Stands at the carrier's landing x and looks the same for both directions. The heroes' smoke
// keeps the default `kTopZ`, while the enemies' styles pass 0.
constexpr ImpactClip smoke(float scale, float y, int z = kTopZ) {
    return {.clip = {.skeleton = effects::kSmoke, .scale = scale, .z = z}, .y = y, .mirrors = false};
}

// Callers pass a negative `ahead`, which puts the clip on the caster's side of the carrier: -60 is
// 60 to the left when facing right, and 60 to the right when facing left.
constexpr ImpactClip backDraught(float ahead, float scale = 0.2f) {
    return {.clip = {.skeleton = "images/skill/effect_smoke_airback/skeleton", .scale = scale}, .ahead = ahead};
}

/// An unseen box that darts at the target from just before the caster.
constexpr EffectStyle lunge(const Impact& impact, bool slowsTime = true) {
    // The box lands between 10 short of the aim and 10 beyond it, and starts 100 further back. On
    // a `Lunge` the delay is added to the move, so a delay of 0.2 seconds makes it last 0.5.
    return {.carrier = {.frame = kFireball, .scale = 2},
            .landing = {.ahead = -10, .scatter = 20, .rise = -10},
            .launch = {.behind = 100, .rise = -10, .riseInHeights = 0.5f},
            .flight = {.path = Lunge, .seconds = 0.3f},
            .impact = impact,
            .coolTime = 5,
            .slowsTime = slowsTime};
}

/// An unseen box that drops steeply from high above.
constexpr EffectStyle drop(const Carrier& carrier, float ahead, const Impact& impact, float coolTime) {
    // Without `fromSky` the 800 counts from the landing point, so the slope is the same in a
    // window of any height. `Fall`, the default path, holds the box back for the delay first.
    return {.carrier = carrier,
            .landing = {.ahead = ahead, .rise = -30},
            .launch = {.behind = 350, .rise = 800},
            .flight = {.seconds = 0.25f},
            .impact = impact,
            .coolTime = coolTime};
}

constexpr EffectStyle stunningSwing(Flight::Path path, const char* sound) {
    // A swing has no use for a launch point, so `launch` is left out. The height of 0 replaces the
    // default half picture and puts the pivot exactly 40 above the aim.
    return {.carrier = {.frame = kBlade, .mirrors = true},
            .landing = {.ahead = -10, .rise = 40, .riseInHeights = 0},
            .flight = {.path = path},
            .impact = {.second = backDraught(-10), .sounds = {sound, kStunSound}},
            .stun = 5,
            .coolTime = 15};
}

// The shakes of a volley pile up, since none of them stops the one before; the `Shake` default
// would.
constexpr Shake kEnemyShake{.strength = 3, .recentres = false};

/// One of a volley that slants down from above the window.
constexpr EffectStyle rain(Carrier carrier, int scatter, float smokeScale, float fadeSeconds = 0) {
    carrier.seen = true;
    carrier.z = kTopZ;
    return {.carrier = carrier,
            .landing = {.ahead = -50, .scatter = scatter, .rise = 70},
            .launch = {.behind = 200, .scatter = 200, .rise = 350, .fromSky = true},
            .flight = {.fadeSeconds = fadeSeconds},
            .impact = {.first = smoke(smokeScale, 230, 0), .shake = kEnemyShake},
            .coolTime = 8};
}

}  // namespace

namespace hero_styles {

// `alwaysRightward` turns off the mirroring of the landing offset, but not of the launch: with an
// aim of 500, an offset of -10 lands at 490 for both directions, while the box still comes from
// the caster's side.
const EffectStyle kSlash{
    .carrier = {.frame = kFireball, .scale = 4},
    .landing = {.ahead = -10, .scatter = 20, .rise = -10, .alwaysRightward = true},
    .launch = {.behind = 100, .rise = -10, .riseInHeights = 0.5f},
    .flight = {.path = Lunge, .seconds = 0.3f},
    .impact = {.first = {{.clip = {.skeleton = "images/skill/skill_01/skeleton", .scale = 0.2f},
                          .ahead = 100, .y = 290}},
               .second = backDraught(-60)},
    .coolTime = 5};

const EffectStyle kMeteor{
    .carrier = {.frame = kFireball, .scale = 5, .seen = true, .trail = trail(kFireTrail)},
    .landing = {.ahead = -50, .scatter = 150, .rise = 70},
    .launch = {.behind = 200, .scatter = 200, .rise = 350, .fromSky = true},
    .impact = {.first = smoke(0.15f, 230)},
    .coolTime = 8};

// The clip counts from the box, not from the aim: facing right with an aim of 400, the box lands
// at 370 and the bolt strikes at 390.
const EffectStyle kLightning = drop(
    {.frame = kBox, .scale = 1.75f, .rotation = -25}, -30,
    {.first = {{.clip = {.skeleton = kBolt, .scale = 0.25f}, .ahead = 20}}, .shake = {{.strength = 3}}}, 8);

// The heal does not call `launch` and overrides `collison`, so the defaults for flight, impact and
// slow motion go unused and no frame is needed.
const EffectStyle kHeal{.coolTime = 6};

const EffectStyle kStunBlade = stunningSwing(Clockwise, "sounds/skill_05.mp3");

const EffectStyle kFlurry = lunge(
    {.first = {{.clip = {.skeleton = "images/skill/skill_06/skeleton", .scale = 0.15f}, .y = 300}},
     .vibration = 0.05f, .shake = {{.seconds = 0.4f, .strength = 3}}});

// Shared by the copy and Berserk. The plain `Impact` has no clips, so `playImpact` does not
// overwrite the skeletons that those skills store in `takeEffect`. Their linger comes from the
// skill's own value.
const EffectStyle kDrop = drop({.frame = kBox, .scale = 1.75f, .rotation = -25}, -30, {}, 0);

// The left side gets its own tilt, -30 instead of -25, because `makeCarrier` does not mirror a
// rotation.
const EffectStyle kGigaLightning = drop(
    {.frame = kBox, .scale = 2, .rotation = -25, .leftwardRotation = -30}, -40,
    {.first = {{.clip = {.skeleton = kGreatBolt, .scale = 0.25f}, .ahead = 20}}}, 8);

const EffectStyle kStorm = lunge(
    {.first = {{.clip = {.skeleton = "images/skill/skill_09/skeleton", .scale = 0.25f}, .ahead = -40}},
     .second = backDraught(-120), .linger = 5});

const EffectStyle kStunHammer = stunningSwing(Swing, "sounds/skill_11_sturn_hammer.mp3");

// Lands up to 75 to either side of the aim, and the shard takes 0.1 seconds to fade after the
// impact.
const EffectStyle kIceRain{
    .carrier = {.frame = kShard, .scale = 3, .seen = true, .mirrors = true, .z = kTopZ, .sampling = Sampling::Nearest},
    .landing = {.ahead = -75, .scatter = 150},
    .launch = {.behind = 100, .scatter = 100, .rise = 100, .fromSky = true},
    .flight = {.seconds = 0.25f, .fadeSeconds = 0.1f},
    .impact = {.first = smoke(0.15f, 220), .shake = {{.seconds = 0.4f, .strength = 3}}},
    .coolTime = 15};

const EffectStyle kDarkSpear{
    .carrier = {.frame = "skill_spear.png", .scale = 1.5f, .rotation = 90},
    .landing = {.riseInHeights = 0},
    .launch = {.rise = 800, .fromSky = true},
    .flight = {.path = Plunge},
    .impact = {.first = smoke(0.15f, 220), .vibration = 0.7f, .linger = 2},
    .coolTime = 8};

const EffectStyle kGrimReaper = lunge({.sounds = {"sounds/boom.mp3"}});

// Sound, vibration and shake have to be switched off one by one, since a plain `Impact` has all
// three.
const EffectStyle kFireWall = lunge({.sounds = {}, .vibration = 0, .shake = std::nullopt}, /*slowsTime=*/false);

// Both points are raised by a full picture height, so the box starts 60 plus one height above
// where it lands.
const EffectStyle kDragon{
    .carrier = {.frame = kFireball, .scale = 5},
    .landing = {.ahead = -10, .scatter = 20, .riseInHeights = 1},
    .launch = {.behind = 120, .rise = 60, .riseInHeights = 1},
    .flight = {.path = Lunge, .seconds = 0.3f},
    .impact = {.sounds = {"sounds/boom.mp3"}, .shake = {{.recentres = false}}},
    .coolTime = 5};

}  // namespace hero_styles

namespace monster_styles {

const EffectStyle kPoisonRain = rain(
    {.frame = kFireball, .scale = 5, .color = {0, 255, 0}, .trail = trail("particle/monster/mon_skill_tree_01.plist")},
    100, 0.15f);

const EffectStyle kIceRain = rain(
    {.frame = kShard, .scale = 5, .mirrors = true, .trail = trail("particle/monster/mon_skill_water_01.plist")},
    100, 0.15f, 0.2f);

const EffectStyle kFireRain = rain(
    {.frame = kFireball, .scale = 5, .trail = trail(kFireTrail, kBlue)}, 150, 0.15f, 0.2f);

// `rain` would not do here, as it makes the carrier visible; this one shows just the tinted bolt.
const EffectStyle kLightning{
    .carrier = {.frame = kFireball, .scale = 5},
    .landing = {.ahead = -25, .scatter = 50, .rise = 70},
    .launch = {.behind = 200, .scatter = 200, .rise = 350, .fromSky = true},
    .flight = {.seconds = 0.25f},
    .impact = {.first = {{.clip = {.skeleton = kBolt, .scale = 0.25f, .color = {255, 150, 0}, .z = 0},
                          .ahead = -20, .mirrors = false}},
               .shake = kEnemyShake},
    .coolTime = 8};

const EffectStyle kBloodRain = rain(
    {.frame = kShard, .scale = 5, .mirrors = true, .color = kBlood, .trail = trail(kDarkTrail)}, 150, 0.15f, 0.2f);

}  // namespace monster_styles

namespace raid_styles {

const EffectStyle kComet{
    .carrier = {.frame = kFireball, .scale = 8, .seen = true, .z = kTopZ, .trail = trail(kFireTrail, kBlue)},
    .landing = {.scatter = 50, .rise = 70},
    .launch = {.rise = 350, .fromSky = true},
    .impact = {.first = smoke(0.3f, 230, 0), .shake = kEnemyShake},
    .coolTime = 8};

const EffectStyle kBloodShards = rain(
    {.frame = kShard, .scale = 4, .mirrors = true, .color = kBlood, .trail = trail(kDarkTrail)}, 150, 0.2f);

const EffectStyle kIceShards = rain(
    {.frame = kShard, .scale = 5, .mirrors = true, .trail = trail(kDarkTrail)}, 150, 0.2f);

// The negative `behind` starts the box beyond its landing point, so it slants back towards the
// caster: facing right with an aim of 400, it starts at 450 and lands at 425.
const EffectStyle kThunder{
    .carrier = {.frame = kBox, .scale = 2, .rotation = -30, .z = kTopZ, .trail = trail(kDarkTrail)},
    .landing = {.ahead = 25, .rise = -30},
    .launch = {.behind = -25, .rise = 800},
    .impact = {.first = {{.clip = {.skeleton = kGreatBolt, .scale = 0.4f}, .ahead = 20}},
               .shake = {{.recentres = false}}},
    .coolTime = 8};

// Keeps the default half height, so the pivot lies 30 plus half the unscaled picture above the
// aim.
const EffectStyle kCleave{
    .carrier = {.frame = kBlade, .scale = 2, .mirrors = true},
    .landing = {.ahead = -10, .rise = 30},
    .flight = {.path = Swing},
    .impact = {.first = smoke(0.2f, 230, 0), .second = backDraught(-10, 0.3f),
               .sounds = {"sounds/skill_05.mp3", kStunSound}, .shake = kEnemyShake},
    .stun = 5,
    .coolTime = 15};

}  // namespace raid_styles
// clang-format on
