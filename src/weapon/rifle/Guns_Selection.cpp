#include "weapon/rifle/Guns_Selection.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/scenes/SceneManager.h"
#include "platform/settings/SettingsStore.h"
#include "state/EnvironmentFlags.h"
#include "state/SceneLoadBar.h"

WS_DEFINE_OPERATIONS(Guns_Selection, t.add("Guns_Selected", &Guns_Selection::Guns_Selected);
                     t.add("Select_Gun", &Guns_Selection::Select_Gun);
                     t.add("NextModleBtn", &Guns_Selection::NextModleBtn);
                     t.add("PreviousModleBtn", &Guns_Selection::PreviousModleBtn);
                     t.add("buy_Guns", &Guns_Selection::buy_Guns); t.add("Start_Game", &Guns_Selection::Start_Game);
                     t.add("onSelect", &Guns_Selection::onSelect); t.add("SelectButton", &Guns_Selection::SelectButton);
                     t.add("textoff", &Guns_Selection::textoff); t.add("backButton", &Guns_Selection::backButton);)

namespace {

void show(const ws::Ref<ws::GameObject>& object, bool shown) {
    if (ws::GameObject* o = object.get()) o->setActive(shown);
}

/// Price labels by rifle. Rifles 6 … 9 have labels for browsing but are not for sale.
constexpr std::array<const char*, 10> kPriceLabels = {"",        "$2000", "$4000", "$6000", "$8000",
                                                      "$10,000", "$4500", "$1500", "$5000", "$6000"};
constexpr std::array<int, 6> kPrices = {0, 2000, 4000, 6000, 8000, 10000};

/// Six rifles when the scene links no models (the prices and keys are made for six).
constexpr int kDefaultRifles = Guns_Selection::kRiflesForSale + 1;

/// The loading text the shop's bar writes ("<size=35>50%</size>" when half full).
const char* const kLoadingFormat = "<size=35>{0}%</size>";

}  // namespace

std::string Guns_Selection::priceLabel(int rifle) {
    return rifle >= 0 && rifle < int(kPriceLabels.size()) ? kPriceLabels[size_t(rifle)] : "";
}

int Guns_Selection::price(int rifle) {
    return rifle >= 1 && rifle <= kRiflesForSale ? kPrices[size_t(rifle)] : 0;
}

std::string Guns_Selection::ownedKey(int rifle) {
    return rifle >= 1 && rifle <= kRiflesForSale ? "Gun" + std::to_string(rifle) : "";
}

bool Guns_Selection::owned(int rifle) {
    if (rifle == 0) return true;
    const std::string key = ownedKey(rifle);
    return !key.empty() && ws::Settings::getInt(key) != 0;
}

int Guns_Selection::modelCount() const {
    const int linked = int(std::max(Gun_Model.size(), Gun_Specification.size()));
    return linked > 0 ? linked : kDefaultRifles;
}

void Guns_Selection::showRifle(int rifle, bool shown) {
    if (rifle >= 0 && rifle < int(Gun_Model.size())) show(Gun_Model[size_t(rifle)], shown);
    if (rifle >= 0 && rifle < int(Gun_Specification.size())) show(Gun_Specification[size_t(rifle)], shown);
}

void Guns_Selection::applyOwnedState() {
    show(GunsBuy, false);
    show(Selectbtn, true);
    show(LockImage, false);
    if (ws::Text* label = CashRequired.get()) label->text.clear();
}

void Guns_Selection::applyLockedState(int rifle) {
    show(GunsBuy, true);
    show(Selectbtn, false);
    show(LockImage, true);
    if (ws::Text* label = CashRequired.get()) label->text = priceLabel(rifle);
}

void Guns_Selection::applyDisplayState(int rifle) {
    if (owned(rifle))
        applyOwnedState();
    else
        applyLockedState(rifle);
}

void Guns_Selection::start() {
    show(LoadingGuns, true);
    if (ws::Text* label = cash.get()) label->text = std::to_string(ws::Settings::getInt("Coins"));
    const int count = modelCount();
    if (g_no < 0 || g_no >= count) g_no = 0;  // a rifle this shop has no model for
    for (int i = 0; i < count; ++i) showRifle(i, i == g_no);
    applyDisplayState(g_no);
}

void Guns_Selection::update() {
    if (ws::Text* label = cash.get()) label->text = std::to_string(ws::Settings::getInt("Coins"));
}

void Guns_Selection::Guns_Selected() {
    show(GunsPrefebs, true);
    applyDisplayState(g_no);
}

void Guns_Selection::Select_Gun(int rifle) {
    if (rifle < 0 || rifle >= modelCount()) {
        ws::log("Guns_Selection: no rifle ", rifle, " in this shop");
        return;
    }
    for (int i = 0; i < modelCount(); ++i) showRifle(i, false);
    g_no = rifle;
    applyDisplayState(rifle);
    showRifle(rifle, true);
}

// The steps change the rifle on the press itself, computed from the rifle on show at that
// moment: a delayed step read a stale index, and two presses in one frame walked past the
// ends of the list.
void Guns_Selection::NextModleBtn() {
    show(PurchasedText, false);
    const int last = modelCount() - 1;
    const int from = std::clamp(g_no, 0, last);
    const int to = from >= last ? 0 : from + 1;
    for (int i = 0; i <= last; ++i) showRifle(i, false);
    g_no = to;
    showRifle(to, true);
    applyDisplayState(to);
}

void Guns_Selection::PreviousModleBtn() {
    show(PurchasedText, false);
    const int last = modelCount() - 1;
    const int from = std::clamp(g_no, 0, last);
    const int to = from <= 0 ? last : from - 1;
    for (int i = 0; i <= last; ++i) showRifle(i, false);
    g_no = to;
    showRifle(to, true);
    applyDisplayState(to);
}

void Guns_Selection::buy_Guns() {
    const int rifle = g_no;
    if (rifle >= 1 && rifle <= kRiflesForSale && owned(rifle)) {
        // A second tap before the buy button hid itself: the rifle is the player's already.
        applyOwnedState();
        return;
    }
    const int coins = ws::Settings::getInt("Coins");
    if (rifle >= 1 && rifle <= kRiflesForSale && coins >= price(rifle)) {
        const int left = coins - price(rifle);
        ws::Settings::setInt("Coins", left);
        ws::Settings::setInt(ownedKey(rifle), 1);
        if (ws::Text* label = cash.get()) label->text = "$ " + std::to_string(left);
        applyOwnedState();
        show(PurchasedText, true);
    } else {
        show(LowCashText, true);
    }
    invoke("textoff", 3.0);
}

void Guns_Selection::Start_Game() {
    loadGameplay("GamePlay_Hunting");
}

void Guns_Selection::onSelect() {
    loadGameplay(ws::Settings::getInt("Mode") == 2 ? "GamePlay_Survival" : "GamePlay_Hunting");
}

void Guns_Selection::loadGameplay(const std::string& sceneName) {
    if (sceneName == "GamePlay_Hunting") {
        const int ground = ws::Settings::getInt("ModeSelection");
        if (!EnvironmentFlags::anyChosen() || ground < 1 || ground > 3) {
            // A hunting level without a ground has no level index and a clock that never
            // fails it: send the player to choose one instead.
            gameObject().setActive(false);
            show(EnvironmentChoice, true);
            ws::log("No hunting ground chosen: choose one first");
            return;
        }
    }
    SceneLoadBar::begin({sceneName, loadingBar, loadingText, kLoadingFormat, LoadBarNumber::WholePercent, ""});
}

void Guns_Selection::SelectButton() {
    if (ws::SceneManager* scenes = ws::SceneManager::get()) scenes->load(2);
}

void Guns_Selection::textoff() {
    show(PurchasedText, false);
    show(LowCashText, false);
}

void Guns_Selection::backButton() {}
