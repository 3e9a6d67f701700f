// The hunting scene's animal templates.
#include "content/HuntingAnimals.h"

#include <array>

#include "content/AnimalModels.h"
#include "creatures/animals/AIGorilla.h"
#include "hunting/DamageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {
enum class Temper { Shy, Herd, Predator };

struct Species {
    const char* name;
    AnimalKind model;
    Temper temper;
};

const std::array<Species, huntinganimals::kSpecies> kSpeciesTable{{
    {"Deer", AnimalKind::Deer, Temper::Herd},
    {"Moose", AnimalKind::Deer, Temper::Shy},
    {"Boar", AnimalKind::Boar, Temper::Predator},
    {"Fox", AnimalKind::Dog, Temper::Shy},
    {"Elk", AnimalKind::Deer, Temper::Herd},
    {"Bison", AnimalKind::Boar, Temper::Herd},
    {"Goat", AnimalKind::Deer, Temper::Shy},
    {"Lion", AnimalKind::Lion, Temper::Predator},
    {"Elephant", AnimalKind::Elephant, Temper::Herd},
    {"Wolf", AnimalKind::Wolf, Temper::Predator},
    {"Leopard", AnimalKind::Lion, Temper::Predator},
    {"Rhino", AnimalKind::Boar, Temper::Shy},
    {"Bear", AnimalKind::Bear, Temper::Predator},
    {"Gorilla", AnimalKind::Gorilla, Temper::Predator},
    {"Hyena", AnimalKind::Dog, Temper::Predator},
}};

ws::GameObject& corpse(ws::Scene& s, const Species& sp) {
    const std::string name = std::string(sp.name) + " Corpse";
    if (ws::GameObject* t = s.findTemplate(name)) return *t;
    return AnimalModels::createCorpse(s, sp.model, name);
}

void animal(ws::Scene& s, ws::GameObject& parent, const Species& sp) {
    ws::GameObject& a = AnimalModels::create(s, sp.model, sp.name, false, {16.f, 5.f, 16.f});
    a.transform().setParent(&parent.transform());
    a.setTag(sp.temper == Temper::Predator ? "Predator" : "Huntable");
    AIGorilla& ai = a.addComponent<AIGorilla>();
    ai.animalNameType = sp.name;
    ai.deadObject = &corpse(s, sp);
    ai.autoGenerateAlpha = sp.temper == Temper::Herd;
    ai.isAlphaOrNot = 2;
    ai.totalGrazeAnimations = 1;
    ai.totalAttackAnimations = 1;
    ai.walkSpeed = 2.f;
    ai.runSpeed = sp.temper == Temper::Predator ? 7.f : 8.f;
    ai.preyOrPredator = sp.temper == Temper::Predator ? 2 : 1;
    ai.aggression = sp.temper == Temper::Predator ? 3 : 1;
    ai.predatorSize = ai.preySize = sp.temper == Temper::Predator ? 3 : 2;
    ai.attackDamage = 5;
    ai.walkAnimationSpeed = ai.walkSpeed / AnimalModels::walkSpeed(sp.model);
    ai.runAnimationSpeed = ai.runSpeed / AnimalModels::runSpeed(sp.model);
    auto& health = a.addComponent<DamageManager>();
    ws::GameObject& dead = corpse(s, sp);
    health.deadbody = {&dead, &dead, &dead};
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
