// Same seed, same run: the tool scenes and the main menu are played under fixed input and a
// hash of every object's world transform and of the game's counters is taken each frame.
// The hashes are kept in tests/app/traces/; a change that should not change behaviour
// (moving code, splitting files, a new folder graph) must leave them as they are.
// WILDSHOT_RECORD_TRACES=1 writes them anew, for a change that means to change behaviour.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "hunting/DamageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/settings/SettingsStore.h"
#include "state/GlobalScripts.h"
#include "state/Globalscript.h"
#include "state/SettingsKeys.h"
#include "support/GameFixture.h"

namespace {

constexpr int kFrames = 600;
constexpr int kFramesPerLine = 20;

struct Hash {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
    }
    void f(float v) { bytes(&v, sizeof v); }
    void i(int64_t v) { bytes(&v, sizeof v); }
    void s(const std::string& v) { bytes(v.data(), v.size()); }
};

uint64_t frameHash(GameSession& game) {
    Hash h;
    ws::Scene& scene = *game.world().scene();
    h.s(scene.name());
    h.i(int64_t(scene.objects().size()));
    for (const auto& o : scene.objects()) {
        if (o->isTemplate()) continue;
        h.s(o->name());
        h.i(o->activeInHierarchy());
        const ws::Vec3 p = o->transform().position();
        const ws::Quat q = o->transform().rotation();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) h.f(v);
    }
    h.i(GlobalScripts::HeadShots);
    h.i(GlobalScripts::BodyShots);
    h.i(DamageManager::KilledAnimal);
    h.f(Globalscript::Score);
    h.i(game.settings().get(keys::Coins));
    h.f(float(game.world().clock().time));
    return h.h;
}

/// The fixed input of a frame: a slow look around with the mouse, walking, a few clicks
/// (some on buttons, some on the view), the scope, the wheel and a reload.
void input(ws::InputState& in, int frame) {
    const float t = float(frame);
    in.pushMouseMotion({640.f + 200.f * std::sin(t * 0.02f), 360.f},
                       {std::sin(t * 0.05f) * 6.f, std::cos(t * 0.03f) * 3.f});
    if (frame == 100) in.pushKeyDown("w");
    if (frame == 220) in.pushKeyUp("w");
    for (int click : {150, 300, 450}) {
        if (frame == click) in.pushMouseButtonDown(0);
        if (frame == click + 2) in.pushMouseButtonUp(0);
    }
    if (frame == 330) in.pushMouseButtonDown(1);
    if (frame == 332) in.pushMouseButtonUp(1);
    if (frame == 360) in.pushScroll(2.f);
    if (frame == 500) in.pushKeyDown("r");
    if (frame == 501) in.pushKeyUp("r");
    // A finger on the lower left, where the movement stick sits.
    if (frame == 520) in.pushTouchDown(0, {180.f, 560.f});
    if (frame > 520 && frame < 560) in.pushTouchMove(0, {180.f, 560.f - float(frame - 520)});
    if (frame == 560) in.pushTouchUp(0, {180.f, 520.f});
}

std::string trace(const std::string& sceneName) {
    GameFixture f;
    EXPECT_TRUE(f.game->open(sceneName));
    ws::InputState& in = f.game->world().system<ws::InputSystem>()->state();
    std::ostringstream out;
    Hash line;
    for (int frame = 0; frame < kFrames; ++frame) {
        input(in, frame);
        f.game->run(1, 1.0 / 60.0);
        const uint64_t h = frameHash(*f.game);
        line.bytes(&h, sizeof h);
        if ((frame + 1) % kFramesPerLine == 0) {
            out << "frame " << frame + 1 << " " << std::hex << line.h << std::dec << "\n";
            line = Hash{};
        }
    }
    return out.str();
}

std::string tracePath(const std::string& scene) {
    return std::string(WILDSHOT_TRACE_DIR) + "/" + scene + ".trace";
}

class SameRun : public ::testing::TestWithParam<const char*> {};

TEST_P(SameRun, TheRecordedTraceIsPlayedFrameForFrame) {
    const std::string scene = GetParam();
    const std::string now = trace(scene);
    EXPECT_EQ(now, trace(scene)) << "two runs with the same seed and input differ";
    const char* record = std::getenv("WILDSHOT_RECORD_TRACES");
    if (record != nullptr && std::strcmp(record, "1") == 0) {
        std::ofstream(tracePath(scene)) << now;
        GTEST_SKIP() << "recorded " << tracePath(scene);
    }
    std::ifstream file(tracePath(scene));
    ASSERT_TRUE(file) << "no recorded trace " << tracePath(scene) << " (WILDSHOT_RECORD_TRACES=1 records it)";
    std::stringstream recorded;
    recorded << file.rdbuf();
    std::istringstream a(recorded.str()), b(now);
    for (std::string want, got; std::getline(a, want);) {
        std::getline(b, got);
        ASSERT_EQ(got, want) << scene << " plays differently from the recorded run from this stretch on";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SameRun, ::testing::Values("MainMenu", "TestRange", "TestMeadow"));

}  // namespace
