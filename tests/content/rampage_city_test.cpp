// The rampage city as the level opens: every prop dressed by its kind with its rule, its
// body still (kinematic), its score from the tuning table, and the city worth far
// more than the last mission's target, spread over many objects; its sounds and the
// objects the level's manager looks up.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/RampageScene.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/AudioScript.h"
#include "rampage/Barrel.h"
#include "rampage/Building.h"
#include "rampage/Cars.h"
#include "rampage/CityProps.h"
#include "rampage/HorseSelection.h"
#include "rampage/Manager.h"
#include "rampage/MissionTable.h"
#include "rampage/wallHited.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"
#include "support/GameFixture.h"

namespace {

using rampage_scene::CityKind;

/// The rampage scene as a level opens it: the brute on mission 1.
struct City : GameFixture {
    // Mode, selection and level index are set before the scene opens, and the two statics are set
    // anew for each City, so nothing left by an earlier test decides what opens. A failed open is
    // only an EXPECT because gtest's fatal assertions return from the function and cannot stand in
    // a constructor.
    City() {
        game->settings().set(keys::Mode, ModeRampage);
        HorseSelection::playerSelectionIndex = 0;
        GlobalScripts::CurrLevelIndex = 0;
        EXPECT_TRUE(game->openFirst("GamePlay_Rampage"));
        frames(3);
    }
    // Looks under the object "City" alone. A missing group throws with its name, which gtest
    // reports as a failure of the running test, so callers can use the reference without a check.
    ws::Transform& group(const char* name) {
        ws::Transform* t = scene().find("City")->transform().find(name);
        if (t == nullptr) throw std::runtime_error(name);
        return *t;
    }
    // The first T in the scene, or an exception that ends the test, so no caller has to test for
    // null.
    template <class T>
    T& the() {
        T* t = scene().findFirst<T>();
        if (t == nullptr) throw std::runtime_error("missing component");
        return *t;
    }
    // A frame is 0.02 s; the added half rounds to the nearest frame, so 1.4 s gives 70 frames even
    // if the float division lands just under 70.
    void seconds(float s) { frames(int(s / 0.02f + 0.5f)); }
};

// Finds the table row whose root, followed by a space, begins the name. The space keeps a root
// from matching a longer word: "Car 3" belongs to root "Car", "Cart 3" would not. Null when no row
// fits.
const CityKind* kindOf(const std::string& name) {
    for (const CityKind& k : rampage_scene::kCityKinds)
        if (name.rfind(std::string(k.root) + " ", 0) == 0) return &k;
    return nullptr;
}

/// What one scoring contact of the object adds, read off its own component; -1 without one.
float scoreOn(const ws::GameObject& o) {
    if (auto* c = o.getComponent<Building>()) return c->Score;
    if (auto* c = o.getComponent<Cars>()) return c->score;
    if (auto* c = o.getComponent<Barrel>()) return c->score;
    if (auto* c = o.getComponent<Tree>()) return c->score;
    if (auto* c = o.getComponent<wallHited>()) return c->Score;
    if (auto* c = o.getComponent<WoodFence>()) return c->score;
    if (auto* c = o.getComponent<MetalFence>()) return c->score;
    if (auto* c = o.getComponent<StreetLightpole>()) return c->score;
    if (auto* c = o.getComponent<Box>()) return c->score;
    // These rules have no score read from them, so the table must give their kinds 0. That is kept
    // apart from the -1 below, which means the prop carries none of the rules.
    if (o.getComponent<Electricitypole>() || o.getComponent<GasPipeline>() || o.getComponent<Busstop>() ||
        o.getComponent<Embralla>())
        return 0.f;
    return -1.f;
}

TEST(CityDressing, EveryPropCarriesItsRuleAndScoreAndStandsStillUntilStruck) {
    City s;
    std::map<std::string, int> count;
    float total = 0.f;
    std::map<std::string, float> byKind;
    for (const char* group : {"City Props", "City Buildings", "City Cars"}) {
        for (ws::Transform* item : s.group(group).children()) {
            ws::GameObject& o = item->gameObject();
            if (o.name() == "Fountain") continue;  // part of the square
            SCOPED_TRACE(o.name());
            const CityKind* kind = kindOf(o.name());
            ASSERT_NE(kind, nullptr) << "a prop of no kind";
            const float score = scoreOn(o);
            EXPECT_FLOAT_EQ(score, kind->score) << "its rule scores as the table says";
            auto* body = o.getComponent<ws::Rigidbody>();
            ASSERT_NE(body, nullptr);
            EXPECT_FLOAT_EQ(body->mass, kind->mass);
            EXPECT_TRUE(body->isKinematic) << "nothing moves (nor costs) before it is struck";
            // Only the root "Car" goes on the car layer; props of every other root share the prop
            // layer.
            EXPECT_EQ(o.layer(),
                      std::string(kind->root) == "Car" ? rampage_scene::kCarLayer : rampage_scene::kPropLayer);
            // Presence is counted by root but worth is summed by kind, so roots that share a kind
            // are weighed together in the last check.
            ++count[kind->root];
            total += score;
            byKind[kind->kind] += score;
        }
    }
    // Indexing the map gives 0 for a root never met, so a kind absent from the city fails here
    // instead of being passed over.
    for (const CityKind& k : rampage_scene::kCityKinds) EXPECT_GT(count[k.root], 0) << k.root << " in the city";
    const float last = float(mission_table::kTargets.back());
    // With a last target of 1000, the city must be worth over 2000 while each kind stays under
    // 1000, so the target can be met without striking everything, yet never by striking one kind
    // alone.
    EXPECT_GT(total, 2.f * last) << "the city, each object struck once, is worth well over the last target";
    for (const auto& [kind, worth] : byKind)
        EXPECT_LT(worth, last) << kind << ": no single kind reaches the last target alone";
}

TEST(CityDressing, TheCitysSoundsPlayTheRampageMusicAndTheManagerFindsItsFireAndSound) {
    City s;
    AudioScript& audio = s.the<AudioScript>();
    EXPECT_EQ(AudioScript::instance(), &audio);
    ASSERT_NE(audio.bgMusicAudioSource.get(), nullptr);
    EXPECT_EQ(audio.bgMusicAudioSource->clip, "rampage_music");
    EXPECT_TRUE(audio.bgMusicAudioSource->isPlaying());
    EXPECT_EQ(audio.gameObject().getComponents<ws::AudioSource>().size(), 20u) << "one source per clip";

    Manager& manager = s.the<Manager>();
    ASSERT_NE(manager.FireParticles.get(), nullptr) << "the first child of the object tagged fire";
    EXPECT_FALSE(manager.FireParticles->activeSelf());
    manager.fireon();
    EXPECT_TRUE(manager.FireParticles->activeInHierarchy());
    manager.fireoff();
    EXPECT_FALSE(manager.FireParticles->activeInHierarchy());
    ASSERT_NE(manager.sound.get(), nullptr);
    manager.soundonanimal();
    // Seventy frames pass before the check, so it holds for a sound that starts a little late, but
    // the sound must still be playing at this point.
    s.seconds(1.4f);
    EXPECT_TRUE(manager.sound->activeInHierarchy());
    EXPECT_TRUE(manager.sound->getComponent<ws::AudioSource>()->isPlaying()) << "heard as it is shown";
}

}  // namespace
