#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/ScreenWidgets.h"
#include "platform/ui/Widget.h"
#include "rampage/HorseSelection.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"
#include "support/GameFixture.h"
#include "support/PlayerInput.h"

/// The rampage street as the game opens it, with a player's hands. Opened straight (the
/// animal and mission chosen as the animal choice and the level list leave them) or walked
/// into from the main menu.
struct Street : GameFixture {
    PlayerInput hands{[this](int n) { frames(n); }};

    /// The street with animal `animal` on mission `mission`.
    explicit Street(int animal = 0, int mission = 0) {
        game->settings().set(keys::Mode, ModeRampage);
        HorseSelection::playerSelectionIndex = animal;
        GlobalScripts::CurrLevelIndex = mission;
        EXPECT_TRUE(game->openFirst("GamePlay_Rampage"));
        frames(3);
        startMission();
    }
    /// Taps the mission statement's start button, as a player does once they have read it.
    void startMission() {
        EXPECT_TRUE(hands.press("StartMission"));
        frames(2);
    }
    struct FromTheMenu {};
    /// Nothing opened yet: the test walks in.
    explicit Street(FromTheMenu) {}

    ws::GameObject& object(const std::string& name) {
        for (const auto& o : scene().objects())
            if (!o->isTemplate() && o->name() == name) return *o;
        throw std::runtime_error("no object " + name);
    }
    /// The object at a path of names from a root ("HUD/Controls/KickBtn").
    ws::GameObject& at(const std::string& path) {
        const size_t cut = path.find('/');
        ws::GameObject* root = scene().find(path.substr(0, cut));
        ws::Transform* t = root == nullptr            ? nullptr
                           : cut == std::string::npos ? &root->transform()
                                                      : root->transform().find(path.substr(cut + 1));
        if (t == nullptr) throw std::runtime_error("no object at " + path);
        return t->gameObject();
    }
    template <class T>
    T& the() {
        T* t = scene().findFirst<T>();
        if (t == nullptr) throw std::runtime_error("no shown component of the asked class");
        return *t;
    }
    /// The centre of a widget of the display, in canvas units.
    ws::Vec2 centreOf(const std::string& path) { return at(path).getComponent<ws::Widget>()->rect().center(); }
    /// Game seconds of frames (0.02 s each).
    void seconds(float s) { frames(int(s / 0.02f + 0.5f)); }
    /// The playable animals' roots, by animal number.
    ws::GameObject& animal(int k) {
        int found = 0;
        for (const auto& o : scene().objects())
            if (!o->isTemplate() && o->name().rfind("Player ", 0) == 0 && o->transform().parent() == nullptr)
                if (found++ == k) return *o;
        throw std::runtime_error("no animal " + std::to_string(k));
    }
};
