// What an animal notices when something enters or leaves its trigger volume: the
// player, predators, prey, and the animals it forms a herd with.
#include "creatures/animals/AIGorilla.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/scene/Collider.h"

// The tests run one after another, not as alternatives, so a single contact can set off several
// reactions, and what one handler changes is already seen by the tests below it. `b` is null for
// objects without this behaviour, so each use of it is guarded.
void AIGorilla::onTriggerEnter(ws::Collider& collider) {
    ws::GameObject& o = collider.gameObject();
    // A contact with its own object must not make the animal its own threat or herd mate.
    if (&o == &gameObject()) return;
    AIGorilla* b = other(&o);
    const bool player = o.compareTag(playerTagName);

    if (player && aggression == 1 && !isExhausted) noticePlayerShy(o);
    // Sizes must be equal, not merely larger: a predatorSize of 3 does not frighten an animal
    // whose preySize is 2.
    if (b && o.compareTag(predatorTagName) && preyOrPredator == 1 && b->predatorSize == preySize && aggression == 1 &&
        !isExhausted)
        noticePredator(o, *b);
    // Prey that is already being pursued is passed over, so a second hunter does not pick the same
    // target.
    if (b && o.compareTag(preyTagName) && aggression == 3 && !huntMode && b->preySize == predatorSize &&
        !b->currentlyBeingPursued && !isCoolingDown)
        noticePrey(o, *b);
    if (player && aggression == 3 && predatorSize == 3) noticePlayerAggressive(o);
    if (b && !inHerd && !leader() && b->isAlpha == 1 && b->animalNameType == animalNameType && !b->herdFull)
        joinHerd(*b);
    // Membership takes two steps: the follower's joinHerd points it at the leader, then the
    // leader's own contact adds it to the list. The frame test keeps these apart, so an animal
    // that joined in frame 120 is accepted from frame 121 on. `markInPack` prevents a second
    // entry.
    if (b && b->animalToFollow.get() == &gameObject() && !b->markInPack && b->isAlpha != 1 && leader() &&
        herdList.count() <= maxPackSize && !herdFull && b->joinedAt_ < ws::Time::frameCount())
        acceptMember(o, *b);
}

void AIGorilla::onTriggerExit(ws::Collider& collider) {
    ws::GameObject& o = collider.gameObject();
    const AIGorilla* b = other(&o);
    const bool playerLeft = o.compareTag(playerTagName) && aggression == 1;
    const bool predatorLeft = b && o.compareTag(predatorTagName) && aggression == 1 && b->predatorSize == preySize;
    // Startle clears `threatIsOutOfTigger` again when a new threat is noticed.
    if (playerLeft || predatorLeft) startFleeTimer = threatIsOutOfTigger = true;
}

void AIGorilla::startle(ws::GameObject& threat, bool) {
    // The freeze length is drawn anew for each scare, between the two limits.
    freezeSecondsTotal = ws::Random::range(freezeSecondsMin, freezeSecondsMax);
    isFrozen = true;
    fleeTimer = extraFleeSeconds;
    threatIsOutOfTigger = false;
    fleeTarget = &threat;
    calculateFlee = true;
    fleeLegSent_ = false;
}

void AIGorilla::noticePlayerShy(ws::GameObject& playerObject) {
    startle(playerObject, true);
    if (preyOrPredator == 1 && inHerd && !leader())
        if (AIGorilla* l = leaderBehaviour()) {
            // The leader is sent fleeing directly, without startle, so it does not freeze first.
            l->fleeTarget = &playerObject;
            l->isFleeing = l->calculateFlee = l->distantFlee = true;
        }
    if (playSoundOnFlee) playSound(fleeSound);
    if (preyOrPredator == 1 && leader())
        for (int i = 0; i < herdList.count(); ++i)
            if (AIGorilla* m = other(herdList.at(i)); m && !m->isExhausted) m->isFleeing = true;
}

void AIGorilla::noticePredator(ws::GameObject& predatorObject, AIGorilla& predator) {
    // A predator in a herd is fled as its herd: from its leader, or from itself when its
    // leader has gone.
    ws::GameObject* threat = &predatorObject;
    if (predator.inHerd && predator.animalToFollow) threat = predator.animalToFollow.get();
    startle(*threat, false);
    if (preyOrPredator == 1 && inHerd && !leader())
        if (AIGorilla* l = leaderBehaviour()) {
            l->fleeTarget = &predatorObject;
            l->isFleeing = l->calculateFlee = l->distantFlee = true;
        }
}

void AIGorilla::noticePrey(ws::GameObject& preyObject, AIGorilla&) {
    currentAnimal = &preyObject;
    beginHunt();
}

void AIGorilla::noticePlayerAggressive(ws::GameObject& playerObject) {
    // The player is remembered even during the cooldown; only the hunt itself is held back.
    currentAnimal = &playerObject;
    if (!isCoolingDown) beginHunt();
}

void AIGorilla::joinHerd(AIGorilla& leaderAnimal) {
    if (leaderAnimal.herdList.count() <= leaderAnimal.maxPackSize) {
        animalToFollow = &leaderAnimal.gameObject();
        inHerd = true;
        joinedAt_ = ws::Time::frameCount();
    }
    // `packCreated` lets the suffix be added once: "Bear" becomes "Bear (Alpha)" however many
    // animals join later.
    if (!leaderAnimal.packCreated) {
        ws::GameObject& o = leaderAnimal.gameObject();
        o.setName(o.name() + " (Alpha)");
        leaderAnimal.packCreated = true;
    }
}

void AIGorilla::acceptMember(ws::GameObject& memberObject, AIGorilla& member) {
    member.markInPack = true;
    hasPack = true;
    herdList.add(memberObject);
}
