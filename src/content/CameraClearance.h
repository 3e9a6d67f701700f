#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace ws {
struct Bounds;
}

/// Keeps the rampage's main camera out of the city's buildings. The orbit and chase cameras
/// place the camera at their own distance from the animal's shoulders, blind to the walls: in
/// a street that puts the screen inside a building whenever the animal walks along a block or
/// the view is dragged round towards one. After they have placed it each frame, this looks
/// from their centre to the camera and, when a big solid thing lies between, draws the camera
/// in along the same line (so it still looks at the animal) to just in front of it. Drawn in
/// at once, it eases back out when the way clears, so the view never pops. Small things
/// (fences, lights, cars, people, the animal) are left out: the camera would twitch at every
/// lamp post. On the main camera, after the orbit and chase cameras.
class CameraClearance : public ws::Component {
    WS_COMPONENT(CameraClearance)
  public:
    /// The layers whose big colliders block the view.
    uint32_t layers = 0;
    /// Radius of the probe: the camera's near plane stays clear of a wall, not just its eye.
    float probeRadius = 0.4f;
    /// Metres kept between the probe and the wall it met.
    float margin = 0.25f;
    /// The camera is never drawn nearer its centre than this.
    float minDistance = 1.5f;
    /// Rate (per second) at which a drawn-in camera goes back out.
    float easeOut = 3.f;
    /// A collider blocks the view when its box is at least this tall and this wide.
    float solidHeight = 3.f;
    float solidWidth = 3.f;

    /// Whether a collider's world box is one the camera keeps out of.
    bool blocksView(const ws::Bounds& box) const;
    /// The camera's distance from its centre this frame, drawn in or not; negative while it
    /// has no centre.
    float distance() const { return shown_; }
    /// Whether it is drawn in this frame.
    bool drawnIn() const { return drawnIn_; }

    void lateUpdate() override;

  private:
    float shown_ = -1.f;
    bool drawnIn_ = false;
};
