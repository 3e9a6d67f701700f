// The hunting scene's animal templates: one row per species of how it looks, behaves,
// sounds and how much it takes to bring down.
#include "content/HuntingAnimals.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/AnimalModels.h"
#include "creatures/animals/AIGorilla.h"
#include "hunting/DamageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "weapon/bullet/Hit_Body.h"
#include "weapon/bullet/Hit_Head.h"

namespace {

/// How a species meets the player.
enum class Temper {
    Shy,       ///< grazes alone, flees the player
    ShyHerd,   ///< grazes in a herd behind a leader, the herd flees together
    Herd,      ///< wanders in a herd, too big to run from anyone, never attacks
    Predator,  ///< hunts the player it notices and strikes back when hurt
    Pack,      ///< a predator that hunts in a pack behind a leader
    Defender,  ///< leaves the player alone unless the player comes close (or hurts it)
};

bool aggressive(Temper t) {
    return t == Temper::Predator || t == Temper::Pack || t == Temper::Defender;
}
bool herds(Temper t) {
    return t == Temper::ShyHerd || t == Temper::Herd || t == Temper::Pack;
}

/// Health of a deer in bullet damage points; the other species are as tough as so many
/// deer. Keeping one scale lets the rifles be tuned against one number.
constexpr float kDeerHp = 100.f;

struct Species {
    const char* name;
    AnimalKind model;
    Temper temper;
    float toughness;     ///< health in deer (kDeerHp)
    int score;           ///< points for the score keeper (five times for a head shot)
    float sense;         ///< side of the square the animal notices others in, metres
    float attackDamage;  ///< health a strike takes from the player (100 at the start)
    float reach;         ///< distance kept to a hunted target, metres
    const char* voice;   ///< its call: alarmed, hurt and attacking
    const char* footstep;
};

// Senses: wary grazers notice the player about 15-20 m off, the big predators from
// 25-30 m, the defender only at close quarters. Strikes: a bear mauls a player in five
// blows, a wolf in about a dozen.
const std::array<Species, huntinganimals::kSpecies> kSpeciesTable{{
    {"Deer", AnimalKind::Deer, Temper::ShyHerd, 1.f, 10, 40.f, 0.f, 2.f, "deer_call", "footstep_grass"},
    {"Moose", AnimalKind::Moose, Temper::Shy, 2.6f, 25, 34.f, 0.f, 2.5f, "moose_call", "footstep_heavy"},
    {"Boar", AnimalKind::Boar, Temper::Predator, 1.5f, 20, 28.f, 8.f, 1.5f, "boar_grunt", "footstep_grass"},
    {"Fox", AnimalKind::Fox, Temper::Shy, 0.6f, 15, 26.f, 0.f, 1.5f, "fox_yelp", "footstep_grass"},
    {"Elk", AnimalKind::Elk, Temper::ShyHerd, 1.8f, 20, 40.f, 0.f, 2.5f, "elk_bugle", "footstep_grass"},
    {"Bison", AnimalKind::Bison, Temper::Herd, 3.2f, 30, 30.f, 0.f, 3.f, "bison_grunt", "footstep_heavy"},
    {"Goat", AnimalKind::Goat, Temper::Shy, 0.9f, 15, 36.f, 0.f, 1.5f, "goat_bleat", "footstep_grass"},
    {"Lion", AnimalKind::Lion, Temper::Predator, 2.2f, 40, 60.f, 15.f, 2.2f, "lion_roar", "footstep_grass"},
    {"Elephant", AnimalKind::Elephant, Temper::Herd, 5.f, 60, 40.f, 0.f, 4.f, "elephant_trumpet", "footstep_heavy"},
    {"Wolf", AnimalKind::Wolf, Temper::Pack, 1.2f, 25, 60.f, 8.f, 1.6f, "wolf_howl", "footstep_grass"},
    {"Leopard", AnimalKind::Leopard, Temper::Predator, 1.5f, 35, 44.f, 11.f, 1.8f, "leopard_growl", "footstep_grass"},
    {"Rhino", AnimalKind::Rhino, Temper::Defender, 4.f, 50, 22.f, 25.f, 2.8f, "rhino_snort", "footstep_heavy"},
    {"Bear", AnimalKind::Bear, Temper::Predator, 3.f, 40, 44.f, 20.f, 2.2f, "bear_growl", "footstep_heavy"},
    {"Gorilla", AnimalKind::Gorilla, Temper::Predator, 2.5f, 40, 34.f, 14.f, 1.6f, "gorilla_roar", "footstep_heavy"},
    {"Hyena", AnimalKind::Hyena, Temper::Pack, 1.3f, 25, 54.f, 7.f, 1.6f, "hyena_whoop", "footstep_grass"},
}};

/// The dead-body templates of a species: 0 on its left side (a body shot), 1 on its right
/// side, 2 dropped on the spot with its head down (a head shot).
std::array<ws::GameObject*, 3> corpses(ws::Scene& s, const Species& sp) {
    using Fall = AnimalModels::CorpseFall;
    const Fall falls[3] = {Fall::Left, Fall::Right, Fall::HeadShot};
    std::array<ws::GameObject*, 3> out{};
    for (int v = 0; v < 3; ++v) {
        const std::string name = std::string(sp.name) + " Dead " + std::to_string(v);
        ws::GameObject* t = s.findTemplate(name);
        out[size_t(v)] = t ? t : &AnimalModels::createCorpse(s, sp.model, name, falls[v]);
    }
    return out;
}

void behave(AIGorilla& ai, const Species& sp, int hp, ws::GameObject& corpse) {
    const Temper t = sp.temper;
    ai.animalNameType = sp.name;
    ai.deadObject = &corpse;
    // The clips are made for the kind's own speeds, so they play at their own pace.
    ai.walkSpeed = AnimalModels::walkSpeed(sp.model);
    ai.runSpeed = AnimalModels::runSpeed(sp.model);
    ai.walkAnimationSpeed = ai.runAnimationSpeed = 1.f;
    ai.totalGrazeAnimations = 1;
    ai.totalAttackAnimations = 1;
    // The hunting health decides when the animal dies; the behaviour's own health is kept
    // above it so that a shot's damage message never kills the animal past the kill count.
    ai.startingHealth = float(hp) + 1.f;
    ai.stoppingDistance = sp.reach;
    const float big = std::max(1.f, sp.reach / 2.f);
    ai.wanderRange = int(std::lround(16.f * big));
    ai.turnSpeed = big > 1.4f ? 300 : 600;
    ai.autoGenerateAlpha = herds(t);
    ai.isAlphaOrNot = 2;
    ai.alphaWaitForHerd = t == Temper::ShyHerd;
    const float spread = t == Temper::Pack ? 6.f : 10.f * big;
    ai.offSetHerdXMin = ai.offSetHerdZMin = -spread;
    ai.offSetHerdXMax = ai.offSetHerdZMax = spread;
    if (aggressive(t)) {
        ai.aggression = 3;
        ai.preyOrPredator = 2;
        // Size 3 hunts the player. No animal of the hunt is prey of that size: a kill by
        // another animal would take a target from the player's level.
        ai.predatorSize = 3;
        ai.attackDamage = sp.attackDamage;
        ai.attackTime = 1.f;
        ai.huntSeconds = t == Temper::Pack ? 15.f : 10.f;
    } else {
        ai.aggression = t == Temper::Herd ? 2 : 1;
        ai.preyOrPredator = 1;
        ai.preySize = ai.predatorSize = 2;
        ai.fleeRadius = 45;
        ai.extraFleeSeconds = 6.f;
        ai.chaseSeconds = 40;
    }
    ai.attackSound = ai.getHitSound = ai.fleeSound = sp.voice;
    ai.useAttackSound = ai.useHitSound = true;
    ai.playSoundOnFlee = !aggressive(t);
    ai.runSound = sp.footstep;
    ai.useRunSound = true;
    // One footfall sound per half run cycle (a cycle covers 3.5 hip heights).
    const float cycle = 3.5f * AnimalModels::hipHeight(sp.model) / ai.runSpeed;
    ai.footStepSeconds = std::clamp(cycle * 0.5f, 0.12f, 0.4f);
}

/// The rifle's hits land on the head and body zones (the parts under `from` tagged so) and
/// go to the hunting health of `animal`.
void hitZones(ws::GameObject& animal, ws::GameObject& from, DamageManager& health) {
    for (ws::Transform* t : from.transform().children()) {
        ws::GameObject& part = t->gameObject();
        AS_BulletHiter* zone = nullptr;
        if (part.tag() == "Body") {
            auto& z = part.addComponent<Hit_Body>();
            z.damageManage = &health;
            zone = &z;
        } else if (part.tag() == "Head") {
            auto& z = part.addComponent<Hit_Head>();
            z.damageManage = &health;
            zone = &z;
        }
        if (zone) {
            zone->RootObject = &animal;
            zone->Sounds = {"impact_flesh"};
        }
        hitZones(animal, part, health);
    }
}

void animal(ws::Scene& s, ws::GameObject& parent, const Species& sp) {
    const float tall = sp.model == AnimalKind::Elephant ? 8.f : 6.f;
    ws::GameObject& a = AnimalModels::create(s, sp.model, sp.name, false, {sp.sense, tall, sp.sense});
    a.transform().setParent(&parent.transform());
    a.setTag(aggressive(sp.temper) ? "Predator" : "Huntable");
    const std::array<ws::GameObject*, 3> dead = corpses(s, sp);
    const int hp = int(std::lround(kDeerHp * sp.toughness));
    behave(a.addComponent<AIGorilla>(), sp, hp, *dead[0]);
    auto& health = a.addComponent<DamageManager>();
    health.hp = hp;
    health.Score = sp.score;
    health.deadbody = {dead[0], dead[1], dead[2]};
    hitZones(a, a, health);
}
}  // namespace

namespace huntinganimals {

const char* name(int child) {
    return child >= 0 && child < kSpecies ? kSpeciesTable[size_t(child)].name : "";
}

ws::GameObject& addTemplates(ws::Scene& s) {
    ws::GameObject& targets = s.createObject("Targets");
    for (const Species& sp : kSpeciesTable) animal(s, targets, sp);
    targets.setActive(false);
    return targets;
}

}  // namespace huntinganimals
