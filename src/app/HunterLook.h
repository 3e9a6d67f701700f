#pragma once
#include "platform/core/Math.h"

namespace ws {
class GameObject;
}
class FPSController;
class HunterHands;

/// A direction of the view in degrees: yaw to the right of +Z, pitch up.
struct ViewAngles {
    float yaw = 0.f, pitch = 0.f;

    static ViewAngles of(const ws::Vec3& direction);
};

/// An angle in degrees brought into -180 … 180.
float wrapDegrees(float degrees);

/// The hunter's hand on the view. It turns the view towards where the hunter wants to look,
/// no faster than asked, by mouse motion or by a finger dragged on the touch look area,
/// whichever of the scene's controls takes the look (and the other one when the view does
/// not follow). The view controller reads a look a frame late and smooths it in over several
/// frames, so the hand keeps the turn asked for and not yet shown, and asks only for the rest.
class HunterLook {
  public:
    explicit HunterLook(HunterHands& hands) : hands_(hands) {}

    /// First each frame: takes in what the frame just run did with the last requests. `hold`
    /// asks for no turn this frame (the look sensitivity may change before it is applied).
    void beginFrame(const ws::GameObject& player, const FPSController& view, bool hold);
    /// Where the view points now (the kick taken out); only while the view shows.
    void see(const ViewAngles& facing);
    const ViewAngles& facing() const { return facing_; }
    /// The turn asked for that the view has not shown yet.
    ViewAngles pending() const { return {gap_.yaw + inFlight_.yaw, gap_.pitch + inFlight_.pitch}; }
    /// Asks for a share of the turn towards `want`, at most `rate` degrees a second over the
    /// `dt` seconds of the frame to come; `rate` 0 keeps the view still.
    void turnTowards(const FPSController& view, const ViewAngles& want, float rate, double dt);
    /// A steady turn to the side at `yawRate` degrees a second (positive: right), the pitch
    /// brought to `pitch` on the way: the search.
    void sweep(const FPSController& view, float yawRate, float pitch, double dt);

  private:
    enum class Hand { Unknown, Mouse, Touch };
    void chooseHand(const ws::GameObject& player);
    void calibrateMouse();

    HunterHands& hands_;
    Hand hand_ = Hand::Unknown;
    ws::Vec4 touchArea_{0.f};  ///< the touch look area (x, y, width, height in window pixels)
    float touchSensitivity_ = 0.05f;
    bool hold_ = false;
    /// Asked for but not yet shown: the gap the view still smooths in, the request it reads
    /// in the coming frame, and the one it took in the frame just run.
    ViewAngles gap_, inFlight_, previous_, applied_;
    ViewAngles facing_, lastFacing_;
    bool haveFacing_ = false;
    /// Turn asked for and turn seen since the hand was last checked (degrees).
    float asked_ = 0.f, seen_ = 0.f;
    /// What "Mouse X" and "Mouse Y" read per pixel of motion (y grows downwards on screen).
    ws::Vec2 mouseScale_{0.1f, -0.1f};
    ws::Vec2 lastMotion_{0.f};
};
