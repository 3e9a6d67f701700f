/*
 * Takes hits off a health value, shows what is left on a bar and runs the death that fits the
 * object's tag. ApplyDamage() and Damage() differ in sound and reaction but meet in takeHealth(),
 * which calls Death() once nothing is left. For the player, Death() stops game time and starts two
 * coroutines that finish the work in real seconds. start() has to run before the first hit, as it
 * fills the health.
 */
#include "creatures/DamageCharacter.h"

#include "platform/anim/scene/AnimationController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "state/EnemyKillCounter.h"
#include "state/ModeDisplay.h"
#include "weapon/view/FPSController.h"

WS_DEFINE_OPERATIONS(DamageCharacter, t.add("ApplyDamage", &DamageCharacter::ApplyDamage);
                     t.add("Damage", &DamageCharacter::Damage); t.add("Death", &DamageCharacter::Death);
                     t.add("Fail", &DamageCharacter::Fail);)

void DamageCharacter::start() {
    currentHealth = TotalHealth;
}

// With either reference empty, both hit methods return before any health is taken.
bool DamageCharacter::hasParts() const {
    return HealthBar && audioSource;
}

void DamageCharacter::showBar(bool on) {
    if (ws::Transform* container = HealthBar ? HealthBar->transform().parent() : nullptr)
        container->gameObject().setActive(on);
}

// The bar is shown before Death() can run, because Death() hides it again. With TotalHealth 100, a
// hit of 40 at 30 left gives -10, which the clamp draws as an empty bar.
void DamageCharacter::takeHealth(float amount) {
    showBar(true);
    currentHealth -= amount;
    HealthBar->fillAmount = ws::clamp01(currentHealth / TotalHealth);
    if (currentHealth <= 0.f && !PlayerDied) Death();
}

void DamageCharacter::ApplyDamage(float amount) {
    if (!hasParts()) return;
    if (compareTag("Player") && !hitsound.empty()) audioSource->playOneShot(hitsound);
    takeHealth(amount);
}

void DamageCharacter::Damage(float amount) {
    if (!hasParts()) return;
    if (!hitsound.empty()) audioSource->playOneShot(hitsound);
    showBar(true);
    if (gameObject().name().find("Lion") != std::string::npos)
        if (auto* animator = getComponent<ws::AnimationController>()) animator->setTrigger("Hit");
    takeHealth(amount);
}

void DamageCharacter::Fail() {
    if (ModeDisplay* hud = ModeDisplay::current()) hud->Level_Failed();
}

void DamageCharacter::Death() {
    ws::World& world = *ws::World::current();
    showBar(false);
    if (ws::GameObject* dead = DeathObject.get()) {
        world.scene()->instantiate(*dead, transform().position(), transform().rotation());
        world.remove(gameObject());
    }
    if (compareTag("Player")) {
        if (ws::AudioSource* s = audioSource.get(); s && !deadSound.empty()) s->playOneShot(deadSound);
        Fail();
        // From here on takeHealth() no longer calls Death(), so a later hit does not fail the
        // level again.
        PlayerDied = true;
        ws::Time::setTimeScale(0.f);
        ws::log("PlayerDied");
        ws::log("camon");
        startCoroutine(Cam());
        ws::log("destroy");
        startCoroutine(Destroy());
    }
    if (compareTag("Enemy")) {
        EnemyKillCounter* objective = EnemyKillCounter::shared();
        if (objective == nullptr) return;
        objective->EnemyKilled();
        if (ws::AudioSource* s = audioSource.get(); s && !deadSound.empty()) s->playOneShot(deadSound);
    }
}

ws::Task DamageCharacter::Cam() {
    co_await ws::RealSeconds{0.0};
    // The view stays where it was when the player goes.
    if (FPSController* view = FPSController::instance())
        if (ws::Camera* cam = view->FPSCamera.get()) cam->transform().setParent(nullptr, true);
}

// Waits longer than Cam(), which has to detach the view camera before this object is removed.
ws::Task DamageCharacter::Destroy() {
    co_await ws::RealSeconds{0.012};
    ws::World::current()->remove(gameObject());
}
