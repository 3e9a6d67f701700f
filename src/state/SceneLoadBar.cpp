#include "state/SceneLoadBar.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "state/NumberText.h"

ws::Ref<SceneLoadBar> SceneLoadBar::running() {
    ws::World* world = ws::World::current();
    ws::Scene* scene = world ? world->scene() : nullptr;
    if (scene == nullptr) return {};
    for (SceneLoadBar* bar : scene->findAll<SceneLoadBar>(true))
        if (!bar->removing() && !bar->finished_) return ws::Ref<SceneLoadBar>(bar);
    return {};
}

ws::Ref<SceneLoadBar> SceneLoadBar::begin(SceneLoadBarSetup setup) {
    if (ws::Ref<SceneLoadBar> busy = running()) return busy;
    ws::World* world = ws::World::current();
    ws::Scene* scene = world ? world->scene() : nullptr;
    if (scene == nullptr) {
        ws::log("Background load of \"", setup.sceneName, "\" asked with no open scene");
        return {};
    }
    SceneLoadBar& loader = scene->createObject("SceneLoadBar").addComponent<SceneLoadBar>();
    loader.setup_ = std::move(setup);
    if (loader.setup_.bar) loader.fill_ = loader.setup_.bar->value();
    loader.startCoroutine(loader.run());
    return ws::Ref<SceneLoadBar>(&loader);
}

std::string SceneLoadBar::progressText(const std::string& textFormat, LoadBarNumber number, float value) {
    const std::string shown =
        number == LoadBarNumber::Percent ? number_text::p0(value) : number_text::f0(double(value) * 100.0);
    std::string out = textFormat;
    static const std::string kSlot = "{0}";
    for (size_t at = out.find(kSlot); at != std::string::npos; at = out.find(kSlot, at + shown.size()))
        out.replace(at, kSlot.size(), shown);
    return out;
}

ws::Task SceneLoadBar::run() {
    co_await fillAndLoad();
    // Only a load that could not start ends here (a switch ends the scene first): the
    // holder goes, and a new tap may try again.
    finished_ = true;
    ws::World::current()->remove(gameObject());
}

ws::Task SceneLoadBar::fillAndLoad() {
    // One frame first, so the loading panel the caller just showed is drawn before the work.
    co_await ws::Frames{1};
    ws::SceneManager* scenes = ws::SceneManager::get();
    if (scenes == nullptr) {
        ws::log("Background load of \"", setup_.sceneName, "\" asked with no scene manager");
        co_return;
    }
    load_ = scenes->loadAsync(setup_.sceneName);
    if (load_->failed) co_return;  // not in the build list: logged, and the open scene stays
    load_->allowSceneActivation = false;
    if (!setup_.progressLogPrefix.empty()) ws::log(setup_.progressLogPrefix, number_text::plain(load_->progress));

    // An empty bar fills in kFillSeconds whatever range the slider spans (the menus use 0 .. 1).
    const float empty = setup_.bar ? setup_.bar->minValue : 0.f;
    const float full = setup_.bar ? setup_.bar->maxValue : 1.f;
    const float perSecond = (full - empty) / kFillSeconds;
    while (!load_->isDone && !load_->failed) {
        // The bar shows time, not work: it needs its seconds of game time to fill, and the
        // scene may only replace this one once it reads full, however fast it was built.
        if (ws::Slider* bar = setup_.bar.get()) {
            bar->setValue(bar->value() + ws::Time::deltaTime() * perSecond);
            fill_ = bar->value();
        } else {
            fill_ = std::min(full, fill_ + ws::Time::deltaTime() * perSecond);
        }
        const float shown = full > empty ? (fill_ - empty) / (full - empty) : 1.f;
        if (ws::Text* text = setup_.text.get()) text->text = progressText(setup_.textFormat, setup_.number, shown);
        if (load_->progress >= 0.9f && fill_ == full) load_->allowSceneActivation = true;
        co_await ws::Frames{1};
    }
}
