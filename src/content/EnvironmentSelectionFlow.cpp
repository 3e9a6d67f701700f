/*
 * Keeps the ground choice and gun shop screens in step with state that other classes own, by
 * reading it afresh every frame instead of being told of changes. The level buttons follow their
 * own interactable flag and marks, the views follow whether the shop panel is showing, and the
 * texts follow the settings store and the chosen rifle. Three operations, registered by name, act
 * on request: they close the level groups, return from the shop or raise the loading panel.
 * References are checked before use, so a screen with some of them unset still runs. The turntable
 * at the end is independent of all this.
 */
#include "content/EnvironmentSelectionFlow.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/EnvironmentSelection.h"
#include "frontend/LevelSelectionHunting.h"
#include "platform/core/Time.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "state/EnvironmentFlags.h"
#include "state/SettingsKeys.h"
#include "weapon/rifle/Guns_Selection.h"

WS_DEFINE_OPERATIONS(EnvironmentSelectionFlow, t.add("CloseGroups", &EnvironmentSelectionFlow::CloseGroups);
                     t.add("ShowLoading", &EnvironmentSelectionFlow::ShowLoading);
                     t.add("BackToLevels", &EnvironmentSelectionFlow::BackToLevels);)

namespace {

// Null when there are too few children, so callers can test the result instead of counting first.
ws::GameObject* childAt(ws::GameObject& o, size_t i) {
    const auto& children = o.transform().children();
    return i < children.size() ? &children[i]->gameObject() : nullptr;
}

/// Level button children the flow keeps in step (the game rules own 0, 1 and 4).
constexpr size_t kNumberChild = 2, kLockChild = 3;

const std::array<const char*, 6> kTips = {
    "Aim for the head: a clean head shot pays the most coins.",
    "Hold your breath: the scope steadies while you stay still.",
    "Animals flee at the first shot. Make it count.",
    "Bigger scopes reach further: zoom in to read an animal at 200 m.",
    "Dangerous animals charge when hurt. Keep your distance.",
    "Spend your coins on a better rifle in the gun shop.",
};

}  // namespace

// Starts the screen with the environment flags cleared, whatever an earlier scene left in them.
void EnvironmentSelectionFlow::awake() {
    EnvironmentFlags::clear();
}

void EnvironmentSelectionFlow::update() {
    keepLevelButtons();
    keepShopView();
}

// The button's interactable flag decides what is open; the lock, tint and number only mirror it,
// so changes made to them elsewhere are overwritten on the next frame.
void EnvironmentSelectionFlow::keepLevelButtons() {
    LevelSelectionHunting* c = chooser.get();
    if (c == nullptr) return;
    // The position in this list is also the index into groups, openTints, nextButtons, openCounts
    // and unlockKeys, which must keep the same ground order. Those may be shorter: each is checked
    // against its size.
    const std::array<std::vector<ws::Ref<ws::GameObject>>*, 3> all = {&c->Levels, &c->Levels1, &c->Levels2};
    for (size_t g = 0; g < all.size(); ++g) {
        bool chosen = false;
        for (const ws::Ref<ws::GameObject>& ref : *all[g]) {
            ws::GameObject* b = ref.get();
            if (b == nullptr) continue;
            const ws::Button* button = b->getComponent<ws::Button>();
            // A level object without a Button counts as locked.
            const bool open = button != nullptr && button->interactable;
            if (ws::GameObject* lock = childAt(*b, kLockChild)) lock->setActive(!open);
            if (ws::Image* face = b->getComponent<ws::Image>())
                face->color = open && g < openTints.size() ? openTints[g] : lockedTint;
            if (ws::GameObject* number = childAt(*b, kNumberChild))
                if (auto* t = number->getComponent<ws::Text>()) t->color.a = open ? 1.f : 0.45f;
            // One active mark in the group is enough. activeSelf ignores hidden parents, so a mark
            // still counts while its group is closed; that is why groupShown is tested separately
            // below.
            if (ws::GameObject* mark = childAt(*b, 0)) chosen = chosen || mark->activeSelf();
        }
        const bool groupShown = g < groups.size() && groups[g].get() != nullptr && groups[g]->activeSelf();
        if (g < nextButtons.size())
            if (ws::GameObject* next = nextButtons[g].get()) next->setActive(groupShown && chosen);
        if (g < openCounts.size() && g < unlockKeys.size())
            if (ws::Text* count = openCounts[g].get()) {
                // The store holds the highest open level counted from 0: 0 reads "1 / 45", 44
                // reads "45 / 45", and a stored 60 is held to 44.
                const int open =
                    std::clamp(ws::Settings::getInt(unlockKeys[g]), 0, env_selection::kLevelsPerGround - 1);
                count->text =
                    std::to_string(open + 1) + " / " + std::to_string(env_selection::kLevelsPerGround) + " levels open";
            }
    }
}

// Shows either the shop's view or the ground's, never both. activeInHierarchy also counts the shop
// as closed when a parent of its panel is hidden.
void EnvironmentSelectionFlow::keepShopView() {
    const bool shopShown = shopPanel.get() != nullptr && shopPanel->activeInHierarchy();
    if (ws::GameObject* m = standModels.get()) m->setActive(shopShown);
    if (ws::GameObject* v = shopView.get()) v->setActive(shopShown);
    if (ws::GameObject* v = groundView.get()) v->setActive(!shopShown);
    if (ws::GameObject* back = backToLevels.get())
        back->setActive(shopShown && ws::Settings::getInt(keys::Mode) != ModeSurvival);
    if (ws::Text* counter = rifleCounter.get()) {
        // g_no counts from 0, so the first of six rifles reads "RIFLE 1 OF 6"; without a shop the
        // total is 0.
        const int count = shop.get() != nullptr ? int(shop->Gun_Model.size()) : 0;
        counter->text = "RIFLE " + std::to_string(Guns_Selection::g_no + 1) + " OF " + std::to_string(count);
    }
}

// Only hides the groups; their next buttons go at the following update, once groupShown is false.
void EnvironmentSelectionFlow::CloseGroups() {
    for (const ws::Ref<ws::GameObject>& g : groups)
        if (ws::GameObject* o = g.get()) o->setActive(false);
}

void EnvironmentSelectionFlow::BackToLevels() {
    LevelSelectionHunting* c = chooser.get();
    // Checked before the shop is hidden, so a missing ground panel cannot leave the player with
    // neither.
    if (c == nullptr || c->EnvirponmentPanel.get() == nullptr) return;
    if (ws::GameObject* shopObject = shopPanel.get()) shopObject->setActive(false);
    c->EnvirponmentPanel->setActive(true);
    // Switches the views at once rather than at the next update.
    keepShopView();
}

void EnvironmentSelectionFlow::ShowLoading() {
    // Does nothing unless the shop is on screen, so a stray call cannot raise the panel over the
    // ground choice.
    if (shopPanel.get() == nullptr || !shopPanel->activeInHierarchy()) return;
    ws::GameObject* panel = loadingPanel.get();
    if (panel == nullptr) return;
    if (ws::Text* title = loadingTitle.get()) {
        if (ws::Settings::getInt(keys::Mode) == ModeSurvival) {
            title->text = "GET READY TO SURVIVE";
        } else {
            // The stored ground counts from 1 and the table from 0: 2 picks entry 1, and an unset
            // 0 is raised to 1 and picks entry 0.
            const int ground = std::clamp(ws::Settings::getInt(keys::ModeSelection), 1, env_selection::kGrounds);
            title->text = std::string("HEADING INTO THE ") + env_selection::grounds()[size_t(ground - 1)].name;
            if (ws::Image* picture = loadingBackdrop.get())
                picture->sprite = env_selection::grounds()[size_t(ground - 1)].picture;
        }
    }
    if (ws::Text* tip = loadingTip.get()) tip->text = std::string("TIP: ") + kTips[size_t(tipIndex_) % kTips.size()];
    // The step depends on the rifle: with g_no at 2, tip 4 is followed by (4 + 3) % 6 = 1.
    tipIndex_ = (tipIndex_ + Guns_Selection::g_no + 1) % int(kTips.size());
    panel->setActive(true);
}

// Swings the object to and fro about restYaw. Wrapping the time at a whole period keeps it small
// without a jump, and the floor of 0.1 prevents a division by zero. With period 4, swing 20 and
// restYaw 30, the yaw is 50 after 1 s and 10 after 3 s.
void TurnTable::update() {
    time_ = std::fmod(time_ + ws::Time::deltaTime(), std::max(period, 0.1f));
    const float yaw = restYaw + swing * std::sin(time_ / std::max(period, 0.1f) * 6.2831853f);
    gameObject().transform().setLocalEulerAngles({0.f, yaw, 0.f});
}
