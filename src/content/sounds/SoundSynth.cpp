/*
 * Turns a fixed table of named recipes into finished audio clips. A lookup by name finds a recipe,
 * and cook() seeds a random generator from that name, runs the maker, levels the samples and wraps
 * them as a clip. Bulk creation runs the same step for the whole table on several threads, then
 * fills the library from the calling thread alone. The shared library is built that way on first
 * use and kept for the rest of the process.
 */
#include "content/sounds/SoundSynth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "content/sounds/SynthSounds.h"
#include "platform/base/LogSink.h"

namespace {

using ws::AudioClipPtr;
using ws::SoundLibrary;
using Maker = sounds::Samples (*)(ws::SynthRandom&);

// The name does double duty: it is the lookup key and the source of the random seed, so renaming a
// sound can also change how it comes out.
struct Recipe {
    const char* name;
    Maker make;
    bool loop;
};

// Table order is the order of clipNames() and of insertion in addAll(). Names should be unique,
// since findRecipe() stops at the first match.
constexpr Recipe kRecipes[] = {
    {"rifle_shot", sounds::rifleShot, false},
    {"bolt_open", sounds::boltOpen, false},
    {"bolt_close", sounds::boltClose, false},
    {"reload_start", sounds::reloadStart, false},
    {"reload_end", sounds::reloadEnd, false},
    {"shell_drop", sounds::shellDrop, false},
    {"impact_flesh", sounds::impactFlesh, false},
    {"impact_ground", sounds::impactGround, false},
    {"impact_wood", sounds::impactWood, false},
    {"impact_metal", sounds::impactMetal, false},
    {"explosion", sounds::explosion, false},
    {"crash_wood", sounds::crashWood, false},
    {"crash_metal", sounds::crashMetal, false},
    {"crash_brick", sounds::crashBrick, false},
    {"building_collapse", sounds::buildingCollapse, false},
    {"deer_call", sounds::deerCall, false},
    {"wolf_howl", sounds::wolfHowl, false},
    {"bear_growl", sounds::bearGrowl, false},
    {"boar_grunt", sounds::boarGrunt, false},
    {"lion_roar", sounds::lionRoar, false},
    {"elephant_trumpet", sounds::elephantTrumpet, false},
    {"gorilla_roar", sounds::gorillaRoar, false},
    {"dinosaur_roar", sounds::dinosaurRoar, false},
    {"eagle_cry", sounds::eagleCry, false},
    {"bird_chirp", sounds::birdChirp, false},
    {"dog_bark", sounds::dogBark, false},
    {"moose_call", sounds::mooseCall, false},
    {"fox_yelp", sounds::foxYelp, false},
    {"elk_bugle", sounds::elkBugle, false},
    {"bison_grunt", sounds::bisonGrunt, false},
    {"goat_bleat", sounds::goatBleat, false},
    {"leopard_growl", sounds::leopardGrowl, false},
    {"rhino_snort", sounds::rhinoSnort, false},
    {"hyena_whoop", sounds::hyenaWhoop, false},
    {"footstep_grass", sounds::footstepGrass, false},
    {"footstep_snow", sounds::footstepSnow, false},
    {"footstep_heavy", sounds::footstepHeavy, false},
    {"car_engine", sounds::carEngine, true},
    {"car_horn", sounds::carHorn, false},
    {"crowd_scream", sounds::crowdScream, false},
    {"scream_female", sounds::screamFemale, false},
    {"heartbeat", sounds::heartbeat, true},
    {"breath", sounds::breath, true},
    {"wood_crack", sounds::woodCrack, false},
    {"glass_shatter", sounds::glassShatter, false},
    {"barrel_clang", sounds::barrelClang, false},
    {"metal_fence_rattle", sounds::metalFenceRattle, false},
    {"mailbox_clang", sounds::mailboxClang, false},
    {"brick_wall_crumble", sounds::brickWallCrumble, false},
    {"gas_cylinder_blast", sounds::gasCylinderBlast, false},
    {"tree_fall", sounds::treeFall, false},
    {"car_explosion", sounds::carExplosion, false},
    {"building_collapse_rumble", sounds::buildingCollapseRumble, false},
    {"pole_clang", sounds::poleClang, false},
    {"help_call_male", sounds::helpCallMale, false},
    {"help_call_female", sounds::helpCallFemale, false},
    {"rampage_music", sounds::rampageMusic, true},
    {"menu_music", sounds::menuMusic, true},
    {"loading", sounds::loadingLoop, true},
    {"button_click", sounds::buttonClick, false},
    {"coin_chime", sounds::coinChime, false},
    {"level_complete", sounds::levelComplete, false},
    {"level_fail", sounds::levelFail, false},
};

// Returns a pointer into the static table, so it stays valid and must not be freed; null means the
// name is unknown.
const Recipe* findRecipe(const std::string& name) {
    for (const Recipe& r : kRecipes)
        if (name == r.name) return &r;
    return nullptr;
}

// The generator is local and seeded by name, so a clip does not depend on which thread cooks it or
// on what was cooked before.
AudioClipPtr cook(const Recipe& r) {
    ws::SynthRandom rng = ws::SynthRandom::fromName(r.name);
    sounds::Samples s = r.make(rng);
    // Every clip leaves with the same headroom; the mixer's volumes do the rest.
    ws::synth::normalize(s, 0.9f);
    // Runs after the levelling, so a NaN or infinity from either the maker or the normalising
    // becomes silence instead of reaching the mixer.
    for (float& x : s)
        if (!std::isfinite(x)) x = 0.0f;
    return ws::makeAudioClip(r.name, std::move(s));
}

}  // namespace

std::vector<std::string> SoundSynth::clipNames() {
    std::vector<std::string> out;
    for (const Recipe& r : kRecipes) out.emplace_back(r.name);
    return out;
}

// An unknown name gives false without a log line, unlike make().
bool SoundSynth::isLoop(const std::string& name) {
    const Recipe* r = findRecipe(name);
    return r && r->loop;
}

AudioClipPtr SoundSynth::make(const std::string& name) {
    const Recipe* r = findRecipe(name);
    if (!r) {
        ws::log("[audio] no synthesised sound called '", name, "'");
        return {};
    }
    // Nothing is cached here: each call synthesises the sound again.
    return cook(*r);
}

int SoundSynth::addAll(SoundLibrary& library) {
    constexpr std::size_t count = std::size(kRecipes);
    // Sized up front so that each thread writes to its own slot and the vector never reallocates;
    // no lock is needed.
    std::vector<AudioClipPtr> made(count);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic post-increment hands each index to one thread. A thread that finishes a short
        // sound takes the next, so long ones do not hold up the rest.
        for (std::size_t i = next++; i < count; i = next++) made[i] = cook(kRecipes[i]);
    };
    // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into 1.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: with 4 threads, 3 are started here.
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // The joins must come before the results are read, and before the locals the workers hold by
    // reference go away.
    for (std::thread& t : pool) t.join();
    int added = 0;
    for (AudioClipPtr& clip : made) added += library.add(std::move(clip)) ? 1 : 0;
    return added;
}

const SoundLibrary& SoundSynth::library() {
    // A function-local static is initialised once even if several threads arrive together; the
    // others wait until it is built.
    static const SoundLibrary made = [] {
        SoundLibrary l;
        addAll(l);
        return l;
    }();
    return made;
}
