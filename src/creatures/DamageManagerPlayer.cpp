/*
 * Counts whole points down on each hit, redraws the bar and, at zero or below, takes the object
 * out of play. With an effect set, Dead() spawns it and removes or hides the object itself.
 * Without one it calls a death operation by name on a controller of the same object, trying the
 * second controller only if the first is absent.
 */
#include "creatures/DamageManagerPlayer.h"

#include "platform/audio/scene/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

WS_DEFINE_OPERATIONS(DamageManagerPlayer, t.add("ApplyDamage", &DamageManagerPlayer::ApplyDamage);
                     t.add("Dead", &DamageManagerPlayer::Dead);)

namespace {
/// Runs the death operation of the character controller on `o` (the playable animals'
/// controllers are reached by name, so health does not depend on them).
bool handDeathTo(ws::GameObject& o, std::string_view controller, std::string_view op) {
    for (const auto& c : o.components())
        if (!c->removing() && c->className() == controller) {
            c->call(op);
            return true;
        }
    return false;
}
}  // namespace

void DamageManagerPlayer::drawBar() {
    // The cast keeps the fraction: 30 of 100 gives 0.3, where integer division would give 0. An HP
    // of 0 draws an empty bar.
    if (ws::Image* bar = HealthBar.get()) bar->fillAmount = HP != 0 ? float(hp) / float(HP) : 0.f;
}

void DamageManagerPlayer::start() {
    hp = HP;
    drawBar();
}

void DamageManagerPlayer::onEnable() {
    // An object without the player tag gets full points each time it is enabled, for example after
    // Dead() hid it; the player keeps what was left.
    if (!compareTag("Player")) hp = HP;
    drawBar();
}

void DamageManagerPlayer::ApplyDamage(int amount) {
    if (hp < 0) return;
    if (!HitSound.empty())
        if (ws::AudioSystem* audio = ws::AudioSystem::get())
            audio->playClipAtPoint(HitSound[size_t(ws::Random::range(0, int(HitSound.size())))],
                                   transform().position());
    hp -= amount;
    if (hp <= 0) Dead();
    drawBar();
}

void DamageManagerPlayer::Dead() {
    ws::World& world = *ws::World::current();
    if (ws::GameObject* fx = Effect.get()) {
        const ws::Quat rotation =
            UseRotationOf == EffectRotations::Self ? transform().rotation() : fx->transform().rotation();
        world.scene()->instantiate(*fx, transform().position(), rotation);
        if (CanDestroy)
            world.remove(gameObject());
        else
            gameObject().setActive(false);
        return;
    }
    if (!handDeathTo(gameObject(), "MyThirdPersonCharacter", "die"))
        handDeathTo(gameObject(), "DragonController", "Die");
}
