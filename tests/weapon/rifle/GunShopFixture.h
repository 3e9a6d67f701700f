/*
 * Builds a headless game whose fifth scene is a gun shop wired by hand, and lets tests press its
 * buttons and read back what it shows. The constructor sets the static choices and stored settings
 * first, then adds the input and scene systems, registers a builder for each scene, loads the shop
 * and runs one frame. Presses go through the simulated player, which advances the same world, and
 * the readers look only at what is active in the open scene.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/scenes/SceneManager.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/EnvironmentFlags.h"
#include "support/HeadlessWorld.h"
#include "support/PlayerInput.h"
#include "weapon/rifle/Guns_Selection.h"

/// The eight scenes in build order: "EnvironmentSelection" (position 4) holds a gun shop with
/// six rifles and its buttons, the loading panel and the environment panel; the others are
/// markers. Opened on the shop, in the mode and hunting ground given, rifle 0 on show.
struct GunShopFixture {
    static constexpr int kRifles = 6;

    HeadlessWorld w{false};
    ws::SceneManager* scenes = nullptr;
    // Declared after the world because its callback steps that world whenever the simulated player
    // needs frames to pass.
    PlayerInput hands{[this](int n) { w.frames(n); }};

    // The flags and settings are written before the scene loads, so the shop finds them from its
    // first frame. A ground outside 1 to 3 leaves the environment flags cleared but is still
    // stored as "ModeSelection": ground 0 gives no chosen flag and a stored 0.
    explicit GunShopFixture(int mode = 1, int ground = 1, int coins = 0) {
        Guns_Selection::g_no = 0;
        EnvironmentFlags::clear();
        if (ground >= 1 && ground <= 3) EnvironmentFlags::choose(ground);
        ws::Settings::setInt("Mode", mode);
        ws::Settings::setInt("ModeSelection", ground);
        ws::Settings::setInt("Coins", coins);
        w.world.addSystem(std::make_unique<ws::InputSystem>(ws::InputSystem::Events::Injected));
        // The world owns the manager; the fixture keeps a plain pointer that is valid as long as
        // the world is.
        scenes = &w.world.addSystem(std::make_unique<ws::SceneManager>(w.world));
        // Array order is the build position, counted from 0, so moving a name changes which scene
        // a load by position would open.
        const char* names[] = {"StartScreen",          "MainMenu",         "ModeSelection",    "AnimalSelection",
                               "EnvironmentSelection", "GamePlay_Rampage", "GamePlay_Hunting", "GamePlay_Survival"};
        for (const char* name : names) {
            if (std::string(name) == "EnvironmentSelection")
                scenes->addToBuildList(name, buildShop);
            else
                scenes->addToBuildList(name, [](ws::Scene& s) { s.createObject("Marker"); });
        }
        scenes->load("EnvironmentSelection");
        w.frames(1);
    }
    // These statics outlive the world, so a rifle or ground picked in one test would otherwise
    // carry over to the next.
    ~GunShopFixture() {
        Guns_Selection::g_no = 0;
        EnvironmentFlags::clear();
    }

    ws::Scene& scene() { return *w.world.scene(); }
    ws::GameObject& object(const std::string& path) {
        ws::GameObject* o = scene().find(path);
        if (o == nullptr) throw std::runtime_error("no shown object " + path);
        return *o;
    }
    // Takes a null from find as "not shown", the same reading object() gives it in its error text.
    bool shown(const std::string& path) { return scene().find(path) != nullptr; }
    Guns_Selection& shop() { return *scene().findAll<Guns_Selection>(true).at(0); }
    /// Rifles whose model shows, and whose details panel shows.
    std::vector<int> modelsShown() { return shownOf(shop().Gun_Model); }
    std::vector<int> panelsShown() { return shownOf(shop().Gun_Specification); }
    /// What the shop shows for the rifle on show: "owned" or "locked <price label>".
    std::string displayState() {
        // The widgets must agree with each other: "owned" also needs an empty price label, and
        // "locked" needs Buy and the lock without Select. Any other mix, such as Buy and Select
        // together, gives "mixed", so a half-updated shop fails a comparison.
        Guns_Selection& s = shop();
        const bool buy = s.GunsBuy->activeInHierarchy(), select = s.Selectbtn->activeInHierarchy(),
                   lock = s.LockImage->activeInHierarchy();
        if (!buy && select && !lock && s.CashRequired->text.empty()) return "owned";
        if (buy && !select && lock) return "locked " + s.CashRequired->text;
        return "mixed";
    }
    /// Presses a shown button as a player would; fails the test when it is not there.
    void press(const std::string& name) {
        if (!hands.press(name)) throw std::runtime_error("no pressable button " + name);
    }

  private:
    // Returns indices in ascending order, skipping empty references. Activity is judged through
    // the parents, so a model switched on under a hidden "Rifles" object is not listed; two
    // entries mean two rifles show at once.
    static std::vector<int> shownOf(const std::vector<ws::Ref<ws::GameObject>>& list) {
        std::vector<int> out;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] && list[i]->activeInHierarchy()) out.push_back(int(i));
        return out;
    }

    static ws::Button& button(ws::Scene& s, ws::GameObject& parent, const std::string& name, float x, float y,
                              ws::GameObject& target, const std::string& op) {
        ws::GameObject& o = s.createObject(name, &parent);
        auto& b = o.addComponent<ws::Button>();
        b.place({0.f, 0.f}, {x, y}, {120.f, 50.f});
        // The operation is bound by name, so the string must match one the target has registered.
        b.bind(target, op);
        return b;
    }
    static ws::Text& text(ws::Scene& s, ws::GameObject& parent, const std::string& name, float x, float y) {
        auto& t = s.createObject(name, &parent).addComponent<ws::Text>();
        t.place({0.f, 0.f}, {x, y}, {200.f, 40.f});
        return t;
    }

    static void buildShop(ws::Scene& s) {
        ws::GameObject& canvas = s.createObject("Canvas");
        canvas.addComponent<ws::Canvas>();
        ws::GameObject& panel = s.createObject("GunShop", &canvas);
        panel.addComponent<ws::Widget>().stretch();
        auto& shop = panel.addComponent<Guns_Selection>();
        shop._RenderMode = canvas.getComponent<ws::Canvas>();

        ws::GameObject& overlay = s.createObject("LoadingGuns", &panel);
        overlay.setActive(false);
        shop.LoadingGuns = &overlay;
        ws::GameObject& display = s.createObject("Rifles", &panel);
        // The models hang under this hidden parent, so one shows only when both it and the parent
        // are active. The details panels hang under the shop panel and do not depend on it.
        display.setActive(false);
        shop.GunsPrefebs = &display;
        for (int i = 0; i < kRifles; ++i) {
            ws::GameObject& model = s.createObject("Model" + std::to_string(i), &display);
            model.setActive(false);
            shop.Gun_Model.push_back(&model);
            ws::GameObject& details = s.createObject("Details" + std::to_string(i), &panel);
            details.setActive(false);
            shop.Gun_Specification.push_back(&details);
        }
        // Buttons are 120 wide and placed 160 apart, which leaves 40 between neighbours so that a
        // press lands on one button only.
        shop.GunsBuy = &button(s, panel, "Buy", 100, 600, panel, "buy_Guns").gameObject();
        shop.Selectbtn = &button(s, panel, "Select", 260, 600, panel, "onSelect").gameObject();
        button(s, panel, "Next", 420, 600, panel, "NextModleBtn");
        button(s, panel, "Previous", 580, 600, panel, "PreviousModleBtn");
        button(s, panel, "Start", 740, 600, panel, "Start_Game");
        button(s, panel, "Main", 900, 600, panel, "SelectButton");
        button(s, panel, "Show", 1060, 600, panel, "Guns_Selected");
        for (int i = 0; i < kRifles; ++i) {
            auto& pick = button(s, panel, "Pick" + std::to_string(i), 100 + 160 * float(i), 680, panel, "Select_Gun");
            // The last binding is the one button() has just made; its argument tells Select_Gun
            // which rifle was picked, so "Pick3" passes 3.
            pick.onClick.back().arg = i;
        }
        shop.PurchasedText = &s.createObject("Purchased", &panel);
        shop.PurchasedText->setActive(false);
        shop.LowCashText = &s.createObject("LowCash", &panel);
        shop.LowCashText->setActive(false);
        // Lock, Buy and Select are all left active here, so displayState() would read "mixed"
        // until the shop sets them for the rifle on show.
        shop.LockImage = &s.createObject("Lock", &panel);
        shop.cash = &text(s, panel, "Cash", 200, 50);
        shop.CashRequired = &text(s, panel, "Price", 200, 100);

        // Parented to the canvas, not the shop panel, so hiding the shop does not hide it; the
        // environment panel below is placed the same way.
        ws::GameObject& loading = s.createObject("Loading", &canvas);
        shop.loadingBar = &s.createObject("Bar", &loading).addComponent<ws::Slider>();
        shop.loadingText = &text(s, loading, "Percent", 640, 400);
        // Content shows this panel with the play buttons; it takes no presses either way.

        ws::GameObject& environments = s.createObject("EnvironmentPanel", &canvas);
        environments.setActive(false);
        shop.EnvironmentChoice = &environments;
    }
};
