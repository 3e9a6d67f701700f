/*
 * Couples the built-in brawler to a report for one fixed mission. setUp() comes first; after that
 * beforeFrame() and afterFrame() enclose each frame, so the player acts before it and the report
 * judges it afterwards. Once the report has finished, the player stops thinking and lets go.
 */
#include "app/RampageSequence.h"

#include <cstdio>

#include "rampage/Manager.h"
#include "rampage/MissionTable.h"
#include "rampage/RampageTally.h"

namespace {

const char* kRampageScene = "GamePlay_Rampage";
// describe() indexes the target table with this mission without clamping it, so it must stay a
// valid index.
const RampageChoice kMission{0, 0};

RampagePlayer::Style seeded(uint64_t seed) {
    RampagePlayer::Style style;
    style.seed = seed;
    return style;
}

}  // namespace

bool RampageSequence::plays(const std::string& scene) {
    return scene == kRampageScene;
}

RampageSequence::RampageSequence(uint64_t seed) : player_(seeded(seed)) {}

void RampageSequence::setUp(ws::World& world) {
    kMission.apply();
    report_.begin(world);
}

void RampageSequence::beforeFrame(double realSeconds) {
    if (!report_.finished()) player_.think(realSeconds);
}

void RampageSequence::afterFrame(ws::World& world, double frameSeconds) {
    if (report_.afterFrame(world, frameSeconds)) player_.letGo();
}

std::string RampageSequence::describe() const {
    // The report's own score stays 0 until it finishes, so the live counter stands in until then.
    const int score = report_.finished() ? report_.score() : Manager::currentscore;
    char line[200];
    std::snprintf(line, sizeof line, "mission index %d, animal %d, score %d of %d, %d objects hit, %s",
                  kMission.mission, kMission.animal, score, mission_table::kTargets[size_t(kMission.mission)],
                  RampageTally::objectsHit(),
                  report_.finished() ? (report_.complete() ? "complete" : "failed") : "still playing");
    return line;
}
