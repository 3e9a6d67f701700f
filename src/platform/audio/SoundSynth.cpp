/*
 * Turns a fixed table of recipes into finished clips. A lookup by name finds the recipe, and cook
 * seeds a generator from that name, runs the recipe's maker, evens out the level and wraps the
 * samples as a clip. Because no generator is shared between recipes, addAll can cook them on
 * several threads in whatever order they get picked up. The library is filled afterwards, on the
 * calling thread.
 */
#include "platform/audio/SoundSynth.h"

#include "platform/audio/SynthSounds.h"
#include "platform/base/LogSink.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace ws {

namespace {

using Maker = synth::Samples (*)(SynthRandom&);

struct Recipe {
    const char* name;
    Maker make;
    // Not used while cooking; callers learn it through isLoop and have to set looping on the
    // source themselves.
    bool loop;
};

constexpr Recipe kRecipes[] = {
    {"rifle_shot", synth::rifleShot, false},
    {"bolt_open", synth::boltOpen, false},
    {"bolt_close", synth::boltClose, false},
    {"reload_start", synth::reloadStart, false},
    {"reload_end", synth::reloadEnd, false},
    {"shell_drop", synth::shellDrop, false},
    {"impact_flesh", synth::impactFlesh, false},
    {"impact_ground", synth::impactGround, false},
    {"impact_wood", synth::impactWood, false},
    {"impact_metal", synth::impactMetal, false},
    {"explosion", synth::explosion, false},
    {"crash_wood", synth::crashWood, false},
    {"crash_metal", synth::crashMetal, false},
    {"crash_brick", synth::crashBrick, false},
    {"building_collapse", synth::buildingCollapse, false},
    {"deer_call", synth::deerCall, false},
    {"wolf_howl", synth::wolfHowl, false},
    {"bear_growl", synth::bearGrowl, false},
    {"boar_grunt", synth::boarGrunt, false},
    {"lion_roar", synth::lionRoar, false},
    {"elephant_trumpet", synth::elephantTrumpet, false},
    {"gorilla_roar", synth::gorillaRoar, false},
    {"dinosaur_roar", synth::dinosaurRoar, false},
    {"eagle_cry", synth::eagleCry, false},
    {"bird_chirp", synth::birdChirp, false},
    {"dog_bark", synth::dogBark, false},
    {"footstep_grass", synth::footstepGrass, false},
    {"footstep_snow", synth::footstepSnow, false},
    {"footstep_heavy", synth::footstepHeavy, false},
    {"car_engine", synth::carEngine, true},
    {"car_horn", synth::carHorn, false},
    {"crowd_scream", synth::crowdScream, false},
    {"scream_female", synth::screamFemale, false},
    {"heartbeat", synth::heartbeat, true},
    {"breath", synth::breath, true},
    {"menu_music", synth::menuMusic, true},
    {"loading", synth::loadingLoop, true},
    {"button_click", synth::buttonClick, false},
    {"coin_chime", synth::coinChime, false},
    {"level_complete", synth::levelComplete, false},
    {"level_fail", synth::levelFail, false},
};

// Linear search comparing text, not pointers. The result points into the static table, so it stays
// valid; null means no such recipe.
const Recipe* findRecipe(const std::string& name) {
    for (const Recipe& r : kRecipes)
        if (name == r.name) return &r;
    return nullptr;
}

AudioClipPtr cook(const Recipe& r) {
    SynthRandom rng = SynthRandom::fromName(r.name);
    synth::Samples s = r.make(rng);
    // Every clip leaves with the same headroom; the mixer's volumes do the rest.
    synth::normalize(s, 0.9f);
    // A NaN never wins the peak search in normalize, so the other samples are scaled as usual and
    // the bad one becomes silence here.
    for (float& x : s)
        if (!std::isfinite(x)) x = 0.0f;
    return makeAudioClip(r.name, std::move(s));
}

} // namespace

std::vector<std::string> SoundSynth::clipNames() {
    std::vector<std::string> out;
    for (const Recipe& r : kRecipes) out.emplace_back(r.name);
    return out;
}

bool SoundSynth::isLoop(const std::string& name) {
    const Recipe* r = findRecipe(name);
    // An unknown name counts as not looping.
    return r && r->loop;
}

AudioClipPtr SoundSynth::make(const std::string& name) {
    const Recipe* r = findRecipe(name);
    if (!r) {
        log("[audio] no synthesised sound called '", name, "'");
        return {};
    }
    return cook(*r);
}

int SoundSynth::addAll(SoundLibrary& library) {
    constexpr std::size_t count = std::size(kRecipes);
    // One slot per recipe, sized up front so that no thread ever resizes the vector while others
    // write to it.
    std::vector<AudioClipPtr> made(count);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic post-increment gives each index to exactly one thread, so slots need no lock.
        // Threads that finish early simply take the next recipe.
        for (std::size_t i = next++; i < count; i = next++) made[i] = cook(kRecipes[i]);
    };
    // hardware_concurrency may report 0, which becomes 1. The calling thread works too, so a
    // result of 8 starts 7 extra threads.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // The workers hold references to next and made, so they must end before the results are read
    // or this function returns.
    for (std::thread& t : pool) t.join();
    int added = 0;
    for (AudioClipPtr& clip : made) added += library.add(std::move(clip)) ? 1 : 0;
    return added;
}

} // namespace ws
