// The world runs its systems in the order of their slots, whatever order they were added in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessWorld.h"

namespace {

using Log = std::vector<std::string>;

/// Writes "phase name" into the shared log at every phase.
class Recorder : public ws::System {
  public:
    Recorder(ws::SystemSlot slot, std::string name, Log& log) : slot_(slot), name_(std::move(name)), log_(&log) {}
    ws::SystemSlot slot() const override { return slot_; }
    void beginFrame(ws::World&) override { note("beginFrame"); }
    void physicsStep(ws::World&, float) override { note("physicsStep"); }
    void animate(ws::World&, float) override { note("animate"); }
    void present(ws::World&) override { note("present"); }
    void sceneOpened(ws::World&, ws::Scene&) override { note("sceneOpened"); }
    void sceneClosing(ws::World&, ws::Scene&) override { note("sceneClosing"); }

  private:
    void note(const char* phase) { log_->push_back(std::string(phase) + " " + name_); }
    ws::SystemSlot slot_;
    std::string name_;
    Log* log_;
};

/// The names a phase called, in call order.
std::vector<std::string> callsOf(const Log& log, const std::string& phase) {
    std::vector<std::string> names;
    for (const std::string& line : log)
        if (line.rfind(phase + " ", 0) == 0) names.push_back(line.substr(phase.size() + 1));
    return names;
}

}  // namespace

TEST(SystemOrder, EveryPhaseRunsTheSystemsInSlotOrderWhateverTheyWereAddedIn) {
    Log log;  // outlives the world, whose closing scene still calls the recorders
    HeadlessWorld w(false);
    using S = ws::SystemSlot;
    // Scrambled on purpose; two share the physics slot and keep the order they came in.
    const std::vector<std::pair<S, std::string>> added{
        {S::Rendering, "render"},      {S::Physics, "physics-1"}, {S::Animation, "animation"}, {S::Input, "input"},
        {S::Visibility, "visibility"}, {S::Audio, "audio"},       {S::Physics, "physics-2"},   {S::Scenes, "scenes"},
        {S::Tweens, "tweens"},         {S::Navigation, "nav"},
    };
    for (const auto& [slot, name] : added) w.world.addSystem(std::make_unique<Recorder>(slot, name, log));

    w.world.openScene(w.world.makeScene("First", 0));
    w.world.runFrame(0.02);
    w.world.openScene(w.world.makeScene("Second", 1));

    const std::vector<std::string> declared{"input",  "scenes",    "physics-1", "physics-2",  "nav",
                                            "tweens", "animation", "audio",     "visibility", "render"};
    for (const char* phase : {"sceneOpened", "beginFrame", "physicsStep", "animate", "present", "sceneClosing"}) {
        std::vector<std::string> expected = declared;
        if (std::string(phase) == "sceneOpened") expected.insert(expected.end(), declared.begin(), declared.end());
        EXPECT_EQ(callsOf(log, phase), expected) << phase;
    }
}
