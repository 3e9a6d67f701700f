/*
 * Takes damage until hp runs out, then carries out the death. A hit with a kind calls Dead at once
 * with that kind as variant; a hit without one leaves it to the next update, which picks a variant
 * at random. Dead may run more than once for one animal, so isDead guards the kill count and
 * scored_ the points.
 */
#include "hunting/DamageManager.h"

#include "hunting/GamePlay_UI_Handler.h"
#include "hunting/ScoreManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "weapon/rifle/Gun.h"

WS_DEFINE_OPERATIONS(DamageManager, t.add("Dead", &DamageManager::Dead); t.add("AfterDead", &DamageManager::AfterDead);)

void DamageManager::start() {
    isDead = false;
}

void DamageManager::ApplyDamage(int damage, ws::Vec3, float distance) {
    // Later hits on a dead animal change nothing, so distancedamage keeps the killing shot's
    // distance for the score.
    if (hp < 1) return;
    // hp may go below zero: 40 less 60 leaves -20, which is why the death tests use <= 0.
    hp -= damage;
    distancedamage = distance;
}

void DamageManager::ApplyDamage(int damage, ws::Vec3 push, float distance, int hitKind) {
    ApplyDamage(damage, push, distance);
    if (hp <= 0) Dead(hitKind);
}

void DamageManager::update() {
    if (hp > 0) return;
    Dead(ws::Random::range(0, int(deadbody.size())));
    ws::log("Dead chal gya");
}

void DamageManager::Dead(int variant) {
    GamePlay_UI_Handler* hud = GamePlay_UI_Handler::instance();
    if (!isDead) {
        // Must precede Complete_level, which compares this count with the target: with a target of
        // 3, the third kill has to read 3, not 2.
        ++KilledAnimal;
        ws::log("animal killed ", KilledAnimal);
        if (hud) hud->Complete_level();
        ws::log("slideroff called");
        if (hud) hud->Sliderrofff();
        isDead = true;
    }
    // A variant outside the list or an empty entry skips the replacement, and the animal stays
    // active.
    if (variant >= 0 && variant < int(deadbody.size()) && deadbody[size_t(variant)]) {
        ws::World& world = *ws::World::current();
        ws::GameObject& body =
            world.scene()->instantiate(*deadbody[size_t(variant)], transform().position(), transform().rotation());
        CopyTransformsRecurse(transform(), body);
        world.remove(body, 5.0);
        Gun::advanceTemp();
        world.remove(gameObject(), 1.0);
        // Hides the animal at once, as its removal above is delayed; AfterDead still uses this
        // object.
        gameObject().setActive(false);
    }
    AfterDead(variant);
}

void DamageManager::AfterDead(int variant) {
    // An animal with no dead body for its variant stays in the scene and dies again next
    // frame; its points still count once.
    if (scored_) return;
    // Set even when no score keeper is found, so the first death's variant settles the points: a
    // Score of 10 gives 50 for variant 2, else 10.
    scored_ = true;
    ws::Scene* scene = gameObject().scene();
    if (ScoreManager* keeper = scene ? scene->findFirst<ScoreManager>() : nullptr)
        keeper->AddScore(variant == 2 ? Score * 5 : Score, distancedamage);
}

// Walks the target's children and looks each up by name in the source; one without a namesake is
// skipped together with everything below it.
void DamageManager::CopyTransformsRecurse(const ws::Transform& source, ws::GameObject& target) {
    target.transform().setPosition(source.position());
    target.transform().setRotation(source.rotation());
    for (ws::Transform* child : target.transform().children())
        if (const ws::Transform* twin = source.find(child->gameObject().name()))
            CopyTransformsRecurse(*twin, child->gameObject());
}
