#pragma once

#include <vector>

#include "platform/input/Touch.h"

namespace ws {

/// Keeps the fingers between frames and settles each one's phase and delta
/// once per frame. Used by InputState; events arrive between beginFrame()
/// and finishFrame().
class TouchTracker {
  public:
    /// Forgets fingers that ended last frame and remembers where the rest are.
    void beginFrame();
    /// A finger touched down. A down for a finger that is already down counts as a move.
    void down(int id, glm::vec2 position, bool fromMouse = false);
    void move(int id, glm::vec2 position);
    void up(int id, glm::vec2 position);
    void cancel(int id);
    void cancelAll();
    /// Sets phases and deltas for this frame.
    void finishFrame();

    /// This frame's fingers, in the order they touched down.
    const std::vector<Touch>& touches() const { return touches_; }
    /// Null when `id` is not down (nor ended) this frame.
    const Touch* find(int id) const;
    /// True while some finger that is not the mouse is down.
    bool hasRealTouch() const;
    /// True while `id` is down and not yet lifted.
    bool isDown(int id) const;

  private:
    struct Record {
        Touch touch;
        glm::vec2 previous{0.0f};
        bool ended = false;
        bool cancelled = false;
    };
    Record* findRecord(int id);

    std::vector<Record> records_;
    std::vector<Touch> touches_;
};

}  // namespace ws
