// Per-frame cost of animating a crowd of animals: each iteration updates 1,000 players,
// so the reported time is the cost of one frame for 1,000 animals.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/clips/ClipLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"

namespace {
using namespace ws;

constexpr int kAnimals = 1000;
constexpr float kFrame = 1.f / 60.f;

std::vector<ClipPlayer> makePlayers() {
    const std::vector<ClipPtr> clips = ClipLibrary::all(BodyPlan::Quadruped);
    std::vector<ClipPlayer> players(kAnimals);
    for (int i = 0; i < kAnimals; ++i) {
        for (const ClipPtr& c : clips) players[static_cast<size_t>(i)].addClip(c);
        players[static_cast<size_t>(i)].play(i % 3 == 0 ? "graze" : "walk");
        // Spread the animals over their cycles.
        players[static_cast<size_t>(i)].update(0.037f * static_cast<float>(i % 50));
    }
    return players;
}

/// Every animal walks, runs or grazes; each frame a twentieth of them is in a cross-fade.
void BM_ClipPlayers(benchmark::State& state) {
    std::vector<ClipPlayer> players = makePlayers();
    const char* gaits[3] = {"walk", "run", "graze"};
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kAnimals; ++i) {
            ClipPlayer& p = players[static_cast<size_t>(i)];
            // Each animal starts a fade every 120 frames, at a frame set by its index, so 8 or 9
            // of them do so per frame. Adding `frame / 120` moves it on one gait each time: animal
            // 5 fades to graze at frame 115 and to walk at frame 235.
            if ((i + frame) % 120 == 0) p.crossFade(gaits[(i + frame / 120) % 3], 0.3f);
            // Using the pose this way stops the compiler from treating the update's result as
            // unused and dropping work.
            benchmark::DoNotOptimize(p.update(kFrame).at(0));
        }
        ++frame;
    }
    // One item is one animal for one frame, so the item rate reads as animal updates, not frames.
    state.SetItemsProcessed(state.iterations() * kAnimals);
}
BENCHMARK(BM_ClipPlayers)->Unit(benchmark::kMicrosecond);

/// Unseen animals: their clips hold still.
void BM_ClipPlayersOffScreen(benchmark::State& state) {
    std::vector<ClipPlayer> players = makePlayers();
    for (auto _ : state)
        for (ClipPlayer& p : players) benchmark::DoNotOptimize(p.update(kFrame, false).size());
    state.SetItemsProcessed(state.iterations() * kAnimals);
}
BENCHMARK(BM_ClipPlayersOffScreen)->Unit(benchmark::kMicrosecond);

std::shared_ptr<AnimatorController> brawler() {
    CreatureClipParams p;
    auto c = std::make_shared<AnimatorController>("brawler");
    c->addFloat("Forward");
    c->addFloat("Turn");
    c->addBool("OnGround", true);
    c->addTrigger("Attack");
    c->addTrigger("Dead");
    const int base = c->addLayer("Base Layer");
    c->addState(base, AnimatorState::blendTree("Grounded", "Forward",
                                               {{0.f, ClipLibrary::make(BodyPlan::Biped, CreatureClip::Idle, p)},
                                                {0.5f, ClipLibrary::make(BodyPlan::Biped, CreatureClip::Walk, p)},
                                                {1.f, ClipLibrary::make(BodyPlan::Biped, CreatureClip::Run, p)}}));
    c->addState(base, AnimatorState::single("Airborne", ClipLibrary::make(BodyPlan::Biped, CreatureClip::Jump, p)));
    c->addState(base, AnimatorState::single("Attack", ClipLibrary::make(BodyPlan::Biped, CreatureClip::Attack, p)));
    c->addState(base, AnimatorState::single("Dead", ClipLibrary::make(BodyPlan::Biped, CreatureClip::Death, p)));
    // Reused for the four transitions between named states, so a field not set again carries over:
    // the 0.1 s duration holds for all of them.
    AnimatorTransition t;
    t.to = "Airborne";
    t.conditions = {AnimatorCondition::isFalse("OnGround")};
    t.duration = 0.1f;
    c->addTransition(base, "Grounded", t);
    t.to = "Grounded";
    t.conditions = {AnimatorCondition::isTrue("OnGround")};
    c->addTransition(base, "Airborne", t);
    t.to = "Attack";
    t.conditions = {AnimatorCondition::trigger("Attack")};
    c->addTransition(base, "Grounded", t);
    t.to = "Grounded";
    // Cleared so that the exit time alone ends the attack; otherwise leaving the state would still
    // need the Attack trigger.
    t.conditions = {};
    t.hasExitTime = true;
    t.exitTime = 0.9f;
    c->addTransition(base, "Attack", t);
    // A separate object, so the exit time and duration set on `t` do not carry over to dying.
    AnimatorTransition dead;
    dead.to = "Dead";
    dead.conditions = {AnimatorCondition::trigger("Dead")};
    c->addAnyStateTransition(base, dead);
    return c;
}

/// Parameter-driven animals: damped speed into a blend tree, occasional attacks and jumps.
void BM_Animators(benchmark::State& state) {
    const std::shared_ptr<const AnimatorController> controller = brawler();
    std::vector<Animator> animators;
    animators.reserve(kAnimals);
    for (int i = 0; i < kAnimals; ++i) animators.emplace_back(controller);
    // Ids are looked up once, outside the timed loop, to keep name lookups out of the measured
    // frame.
    const int forward = controller->parameterId("Forward");
    const int onGround = controller->parameterId("OnGround");
    const int attack = controller->parameterId("Attack");
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kAnimals; ++i) {
            Animator& a = animators[static_cast<size_t>(i)];
            // The targets 0, 0.5 and 1 are the blend tree's idle, walk and run points. They change
            // every 60 frames, animal 1 going from 0.5 to 1 to 0, and the 0.1 damping makes the
            // tree blend in between.
            a.setFloat(forward, static_cast<float>((i + frame / 60) % 3) * 0.5f, 0.1f, kFrame);
            // Off the ground for 30 of every 240 frames, half a second in four, staggered by index
            // so that about an eighth of the animals are airborne in any frame.
            a.setBool(onGround, (i + frame) % 240 >= 30);
            if ((i + frame) % 180 == 0) a.setTrigger(attack);
            benchmark::DoNotOptimize(a.update(kFrame).at(0));
            benchmark::DoNotOptimize(a.rootMotion().deltaPosition);
        }
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * kAnimals);
}
BENCHMARK(BM_Animators)->Unit(benchmark::kMicrosecond);

}  // namespace

// The BENCHMARK lines register their functions during static initialisation, so a new benchmark
// needs no entry here.
BENCHMARK_MAIN();
