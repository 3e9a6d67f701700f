#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// How a loading text writes the bar's value in place of "{0}".
enum class LoadBarNumber {
    WholePercent,  ///< the bar value × 100 with no decimals: 0.5 -> "50"
    Percent,       ///< a whole-number percentage with its sign: 0.5 -> "50 %"
};

/// What a background load behind a progress bar loads, fills and writes.
struct SceneLoadBarSetup {
    std::string sceneName;           ///< the scene to load, by its name in the build list
    ws::Ref<ws::Slider> bar;         ///< raised each frame; may be empty (the fill is counted anyway)
    ws::Ref<ws::Text> text;          ///< written each frame; may be empty
    std::string textFormat = "{0}";  ///< every "{0}" becomes the number, e.g. "<size=35>{0}%</size>"
    LoadBarNumber number = LoadBarNumber::WholePercent;
    std::string progressLogPrefix;  ///< when not empty, logged with the load's progress as it starts ("Pro :0")
};

/// A scene loaded in the background behind a bar that shows time, not work: the bar fills
/// in kFillSeconds of game time however fast the scene builds, and the scene replaces the
/// open one only once the bar is full. Waits one frame (so the caller's loading panel is
/// drawn), starts the load with activation held, then each frame raises the bar by the
/// frame's game time / kFillSeconds, writes the text, and allows activation once the load
/// stands ready (progress 0.9) and the bar reads exactly its maximum.
///
/// The sequence runs on a holder object of its own in the open scene, so a menu that hides
/// the panel which asked for the load cannot cut it off; it ends with that scene.
class SceneLoadBar : public ws::Component {
    WS_COMPONENT(SceneLoadBar)
  public:
    /// Game seconds an empty bar takes to fill.
    static constexpr float kFillSeconds = 7.f;

    /// Starts a load in the open scene. While one runs there, a second request (a double
    /// tap) starts nothing and returns the running one. Empty when no scene is open.
    static ws::Ref<SceneLoadBar> begin(SceneLoadBarSetup setup);
    /// The load running in the open scene, or empty.
    static ws::Ref<SceneLoadBar> running();

    /// The loading text for a bar value: textFormat with "{0}" replaced.
    static std::string progressText(const std::string& textFormat, LoadBarNumber number, float value);

    const SceneLoadBarSetup& setup() const { return setup_; }
    /// The background load, from one frame after begin; nullptr before (or after a failed start).
    const ws::AsyncLoad* load() const { return load_.get(); }
    /// The bar's value as this sequence counts it (the slider's, while there is one).
    float fill() const { return fill_; }
    bool activationAllowed() const { return load_ && load_->allowSceneActivation; }

  private:
    ws::Task run();
    ws::Task fillAndLoad();

    SceneLoadBarSetup setup_;
    std::shared_ptr<ws::AsyncLoad> load_;
    float fill_ = 0.f;
    bool finished_ = false;
};
