#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/scenes/SceneManager.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiAnimation.h"
#include "support/HeadlessWorld.h"

/// The eight build positions with marker scenes, and one of them holding a small menu that
/// the test builds: the menu's relative moves land where the game's would.
struct MenuFixture {
    HeadlessWorld w{false};
    ws::SceneManager* scenes = nullptr;

    /// Opens position `position` built by `content`; the other positions are empty scenes.
    /// `services` adds engine services to the world before the scene opens.
    MenuFixture(int position, std::function<void(ws::Scene&)> content,
                const std::function<void(HeadlessWorld&)>& services = {}) {
        if (services) services(w);
        scenes = &w.world.addSystem(std::make_unique<ws::SceneManager>(w.world));
        static const char* names[] = {
            "StartScreen",          "MainMenu",         "ModeSelection",    "AnimalSelection",
            "EnvironmentSelection", "GamePlay_Rampage", "GamePlay_Hunting", "GamePlay_Survival"};
        for (int i = 0; i < 8; ++i)
            scenes->addToBuildList(
                names[i], i == position ? content : [](ws::Scene& s) { s.createObject("Marker"); });
        scenes->load(position);
    }
    ~MenuFixture() { ws::Time::setTimeScale(1.f); }
    ws::Scene& scene() { return *w.world.scene(); }
    /// The first component of class T, shown or hidden.
    template <class T>
    T* find() {
        auto all = scene().findAll<T>(true);
        return all.empty() ? nullptr : all.front();
    }
    /// The object named `name`, shown or hidden.
    ws::GameObject* object(std::string_view name) {
        for (const auto& o : scene().objects())
            if (o->name() == name && !o->isTemplate()) return o.get();
        return nullptr;
    }
    void frames(int n, double dt = 0.02) { w.frames(n, dt); }
    int sceneIndex() const { return scenes->activeIndex(); }
};

/// A level button as the scene content builds it: a Button and a UiAnimation that waits to be
/// played on the object, and `children` plain child objects in order (all shown), the
/// button not interactable.
inline ws::GameObject& makeLevelButton(ws::Scene& s, const std::string& name, int children, ws::GameObject* parent) {
    ws::GameObject& b = s.createObject(name, parent);
    b.addComponent<ws::Button>().interactable = false;
    auto& anim = b.addComponent<ws::UiAnimation>();
    anim.playOnEnable = false;
    anim.keys = ws::UiAnimation::pulse(1.f, 1.1f);
    for (int i = 0; i < children; ++i) s.createObject(name + "/" + std::to_string(i), &b);
    return b;
}

inline std::vector<ws::Ref<ws::GameObject>> makeLevelButtons(ws::Scene& s, const std::string& prefix, int count,
                                                             int children) {
    ws::GameObject& holder = s.createObject(prefix);
    std::vector<ws::Ref<ws::GameObject>> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(&makeLevelButton(s, prefix + std::to_string(i), children, &holder));
    return out;
}

inline ws::GameObject* childOf(const ws::Ref<ws::GameObject>& o, size_t i) {
    return &o->transform().child(i).gameObject();
}
inline bool pressable(const ws::Ref<ws::GameObject>& o) {
    return o->getComponent<ws::Button>()->interactable;
}
inline bool animating(const ws::Ref<ws::GameObject>& o) {
    return o->getComponent<ws::UiAnimation>()->isPlaying();
}

/// Switches the game's settings store to one that keeps every write in memory (as a
/// read-only save file makes it), seeded with what is saved now: any write from then on
/// shows in unsavedChanges().
struct WriteWatch {
    std::unique_ptr<ws::SettingsStore> store;
    ws::SettingsStore* previous = ws::SettingsStore::current();
    explicit WriteWatch(const std::string& dir) {
        ws::SettingsStore::Options o;
        o.readOnly = true;
        store = std::make_unique<ws::SettingsStore>(dir, o);
        ws::SettingsStore::setCurrent(store.get());
    }
    ~WriteWatch() { ws::SettingsStore::setCurrent(previous); }
    size_t writes() const { return store->unsavedChanges(); }
};
