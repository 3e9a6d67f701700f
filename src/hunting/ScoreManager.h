#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

/// The hunting score keeper a scene may hold: every hunted animal that dies reports its
/// points and the distance of the shot that felled it; the keeper adds them up and draws
/// the total into its text, when it has one. A scene without a keeper keeps no score.
class ScoreManager : public ws::Component {
    WS_COMPONENT(ScoreManager)
  public:
    /// Where the total is drawn; optional.
    ws::Ref<ws::Text> scoreText;
    /// Points so far.
    int total = 0;
    /// Metres of the last reported kill, and the farthest one.
    float lastDistance = 0.f;
    float longestDistance = 0.f;

    /// A kill worth `points`, shot from `distance` metres.
    void AddScore(int points, float distance);

    void start() override;

  private:
    void draw();
};
