/*
 * Turns the chosen level index into a spawn count and a time limit, then fills the scene with
 * animals. awake settles the numbers; start collects the spawn and player spots and then runs the
 * spawn calls. Each call claims one free spot through takeFreeSpot and copies the templates named
 * by composition there. RandomPostions and isallocated run in parallel, one entry per spot, and
 * must be rebuilt together.
 */
#include "hunting/LevelsContoller.h"

#include <algorithm>
#include <array>

#include "hunting/Timer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/settings/SettingsStore.h"
#include "state/HuntingLevel.h"
#include "state/SettingsKeys.h"
#include "state/SharedInstance.h"

// The operations are registered under text names, so renaming a method in C++ leaves its
// registered name unchanged.
WS_DEFINE_OPERATIONS(LevelsContoller, t.add("EnemyGenerator", &LevelsContoller::EnemyGenerator);
                     t.add("Target_Instantiater", &LevelsContoller::Target_Instantiater);
                     t.add("AssignedTarget_RandomPostion", &LevelsContoller::AssignedTarget_RandomPostion);
                     t.add("AssignedPlayer_RandomPostion", &LevelsContoller::AssignedPlayer_RandomPostion);)

namespace {
constexpr int kLevels = 45;
constexpr int kSingleKindLevels = 15;  // levels 0 … 14 hunt the template of their own number

/// Levels 15 … 44: the templates of one spawn call (-1 ends a shorter group).
constexpr std::array<std::array<int, 3>, kLevels - kSingleKindLevels> kMixedLevels{{
    {0, 1, -1},  {1, 2, -1},  {5, 8, -1},  {7, 14, -1},  {10, 11, -1}, {12, 9, -1}, {13, 14, -1}, {11, 1, -1},
    {11, 2, -1}, {5, 10, -1}, {6, 1, -1},  {12, 13, -1}, {3, 7, -1},   {6, 1, -1},  {7, 10, -1},  {8, 13, -1},
    {6, 13, -1}, {1, 2, -1},  {12, 9, -1}, {2, 14, -1},  {1, 14, -1},  {3, 6, -1},  {0, 7, -1},   {12, 14, -1},
    {3, 10, -1}, {0, 3, 11},  {14, 0, 1},  {8, 9, 13},   {14, 12, 3},  {1, 6, 11},
}};
}  // namespace

LevelsContoller* LevelsContoller::instance() {
    return sharedInstance(_instance);
}

// Levels 0 to 14 return their own number; later ones read the table at level - 15. Level 15 reads
// row 0 and gives {0, 1}; level 40 reads row 25 and gives {0, 3, 11}. The range test comes first
// because it also guards the table index.
std::vector<int> LevelsContoller::composition(int level) {
    if (level < 0 || level >= kLevels) return {};
    if (level < kSingleKindLevels) return {level};
    std::vector<int> out;
    for (int child : kMixedLevels[size_t(level - kSingleKindLevels)])
        if (child >= 0) out.push_back(child);
    return out;
}

int LevelsContoller::level() const {
    return hunting_level::of(currenlevel, currenlevel1, currenlevel2);
}

void LevelsContoller::awake() {
    // No environment chosen: the scene's values stand.
    if (!hunting_level::take(currenlevel, currenlevel1, currenlevel2)) return;
    const int l = level();
    // A level beyond the end of either list keeps the value already set for it, so the two lists
    // may differ in length.
    if (l >= 0 && l < int(TargetCount.size())) Total_TargetCount = TargetCount[size_t(l)];
    // The timer's own awake registers timemanager and resets the time to its starting value, so it
    // has to run before this one for the level's limit to last.
    if (Timer* timer = Timer::timemanager.get(); timer && l >= 0 && l < int(TimeCount.size()))
        timer->time = TimeCount[size_t(l)];
}

// The spots must be gathered before spawning: with isallocated still empty, takeFreeSpot would
// return -1 for each call and nothing would appear.
void LevelsContoller::start() {
    AssignedTarget_RandomPostion(0);
    AssignedPlayer_RandomPostion(0);
    Target_Instantiater();
}

// Rebuilds the spot list from the root's children and marks every spot free, so calling it again
// also forgets which spots were taken. The argument is ignored. Without a root both lists end up
// empty.
void LevelsContoller::AssignedTarget_RandomPostion(int) {
    RandomPostions.clear();
    if (ws::GameObject* root = Targets_Root.get())
        for (ws::Transform* spot : root->transform().children()) RandomPostions.emplace_back(&spot->gameObject());
    isallocated.assign(RandomPostions.size(), 0);
}

void LevelsContoller::AssignedPlayer_RandomPostion(int) {
    PlayerPostions.clear();
    if (ws::GameObject* root = Player_Root.get())
        for (ws::Transform* spot : root->transform().children()) PlayerPostions.emplace_back(&spot->gameObject());
}

void LevelsContoller::Target_Instantiater() {
    for (int i = 0; i < Total_TargetCount; ++i) EnemyGenerator();
}

// Claims a spot by setting its flag and returns its index into RandomPostions. An empty list also
// counts as fully taken, so no random index is drawn from it.
int LevelsContoller::takeFreeSpot() {
    // A level that asks for more groups than there are spots would search for ever: the
    // groups that find no spot are left out, and the content mistake is named once.
    if (std::find(isallocated.begin(), isallocated.end(), 0) == isallocated.end()) {
        ws::log("LevelsContoller: every spawn spot is taken; the level asks for more groups than there are spots");
        return -1;
    }
    // The check above guarantees a free spot, so the search can end. With spots 1 and 2 of four
    // taken, a draw of 1 moves on to 3; if 3 were taken too, the scan would run off the end and
    // draw again.
    for (;;) {
        // A random spot, or the first free one after it; past the last, draw again.
        for (size_t p = size_t(ws::Random::range(0, int(isallocated.size()))); p < isallocated.size(); ++p)
            if (isallocated[p] == 0) {
                isallocated[p] = 1;
                return int(p);
            }
    }
}

void LevelsContoller::EnemyGenerator() {
    const int p = takeFreeSpot();
    if (p < 0) return;
    const int l = level();
    ws::GameObject* spot = RandomPostions[size_t(p)].get();
    ws::GameObject* templates = TargetsObject.get();
    if (l < 0 || spot == nullptr || templates == nullptr) return;
    // The whole group is copied to the same spot with the same rotation; only the template
    // differs.
    for (int child : composition(l)) {
        // A missing template is logged and skipped, while the rest of the group still spawns.
        if (child >= int(templates->transform().childCount())) {
            ws::log("LevelsContoller: TargetsObject has no template ", child, " for level ", l);
            continue;
        }
        const ws::GameObject& original = templates->transform().child(size_t(child)).gameObject();
        gameObject().scene()->instantiate(original, spot->transform().position(), spot->transform().rotation());
    }
}

// Needs the start spots gathered by start. If PlayerPosNo is outside the list, the player is
// remembered but neither moved nor activated. If the spot's object is gone, the player is
// activated where it stands. Activation comes last, after the player is in place.
void LevelsContoller::ActiveMainPlayer(ws::GameObject& player) {
    MainPlayer = ws::Ref<ws::GameObject>(&player);
    if (PlayerPosNo < 0 || PlayerPosNo >= int(PlayerPostions.size())) return;
    if (ws::GameObject* at = PlayerPostions[size_t(PlayerPosNo)].get()) {
        player.transform().setPosition(at->transform().position());
        player.transform().setRotation(at->transform().rotation());
    }
    player.setActive(true);
}
