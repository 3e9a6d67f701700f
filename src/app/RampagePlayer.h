#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/RampageHands.h"
#include "app/RampageRoute.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ws {
class Scene;
class Widget;
}  // namespace ws
class MyThirdPersonCharacter;

/// The built-in brawler: plays an open rampage mission like a player, through the input
/// system only. It presses the statement's SMASH IT (and RESUME on a pause), then wrecks the
/// city from object to object: it picks the next thing worth wrecking (score per second of
/// its time: the walk there and the work), walks there along the streets with its left thumb
/// on the move stick, drags the camera area so the view comes round to the way it walks,
/// holds SPRINT down long straight stretches, and brings the thing down the way it gives
/// way — fences, lights, trees, walls, crates and barrels by running into them (and
/// kicking), cars and buildings by ground punches from a spot square to a side the street
/// reaches (the shock of a punch wrecks them), a car the punches leave whole by LIFT CAR and
/// THROW — then moves on, never back to what it has wrecked. What it cannot reach it gives up.
/// Its score comes from many objects, never from rubbing one.
///
/// It reads the scene (where things stand, what is wrecked, the score, which panels and
/// buttons show, where the camera looks) and never writes to it: no transform, flag or call
/// into the animal, the city or the display. It can take over a mission at any moment: call
/// think() before every frame.
class RampagePlayer {
  public:
    struct Style {
        /// Chooses between equally good next targets.
        uint64_t seed = 1;
    };

    explicit RampagePlayer(const Style& style);
    RampagePlayer() : RampagePlayer(Style{}) {}

    /// Looks, decides and queues this frame's input. `realSeconds` is the length of the
    /// frame about to run.
    void think(double realSeconds);
    /// Lets go of the stick and the buttons (the run is over).
    void letGo() { hands_.releaseAll(); }

    /// City objects it went for and wrecked, and those it gave up on.
    int wrecked() const { return wrecked_; }
    int givenUp() const { return givenUp_; }

  private:
    /// What brings a city object down.
    enum class Blow {
        Body,  ///< run into it (the body's colliders), kick it
        Punch  ///< ground-punch beside it (the shock's colliders)
    };
    struct Target {
        ws::Ref<ws::GameObject> object;
        Blow blow = Blow::Body;
        float worth = 0.f;
        ws::Vec3 placedAt{0.f};
        ws::Quat placedTurn{1.f, 0.f, 0.f, 0.f};
        bool finished = false;  ///< wrecked, or given up
    };
    enum class Phase { Choose, Approach, Strike };

    void play(ws::Scene& scene, double dt);
    /// Sets out for `t`: where to stand (a body blow: the thing itself; a punch: square to
    /// its nearest side, `punchAhead` metres out) and the way there.
    void begin(Target& t, const ws::Vec3& at, float punchAhead, bool streets);
    /// Plans the way to the spot afresh and starts measuring headway.
    void setOff(const ws::Vec3& at, const Target& t, bool streets);
    /// Moves the punching spot along the side (something stands before it); false when
    /// there is no other spot to try.
    bool detour(const ws::Vec3& at, const Target& t, bool streets);
    void gather(ws::Scene& scene);
    bool wreckedNow(const Target& t) const;
    Target* choose(const ws::Vec3& at);
    void finish(Target& t, bool wrecked);
    /// Steers the stick towards `point` (flat), at `speed` of full deflection.
    void steerTowards(ws::Scene& scene, const ws::Vec3& from, const ws::Vec3& point, float speed);
    /// Drags the camera-drag area so the orbit camera comes round to look along `way`; true
    /// when it looks along it closely enough to sprint that way.
    bool aimView(ws::Scene& scene, const ws::Vec3& way);
    /// Taps or holds a shown on-screen control called `name`; false when none shows.
    bool pressControl(ws::Scene& scene, const char* name, int frames = 1);
    bool tapButton(ws::Scene& scene, const char* name);
    /// The display's control called `name` (under "HUD") while it shows; null otherwise.
    const ws::Widget* shownControl(ws::Scene& scene, const char* name);

    Style style_;
    std::map<std::string, ws::Ref<ws::GameObject>> controls_;
    const ws::Scene* controlsOf_ = nullptr;
    RampageHands hands_;
    RampageRoute route_;
    std::vector<Target> targets_;
    bool gathered_ = false;
    double gatheredAt_ = -1.0;
    int current_ = -1;
    Phase phase_ = Phase::Choose;
    double clock_ = 0.0;        ///< real seconds played
    double phaseSince_ = 0.0;   ///< when the phase began
    double targetSince_ = 0.0;  ///< when the object was chosen
    double lastTap_ = -1.0;
    /// Progress while walking: where the animal stood, and when, at the last check.
    ws::Vec3 checkAt_{0.f};
    double checkTime_ = 0.0;
    int stuck_ = 0;
    double dodgeUntil_ = -1.0;
    float dodgeSide_ = 1.f;
    float scoreAtStrike_ = 0.f;
    int punches_ = 0;
    /// A car lifted (and thrown), and since when.
    bool lifting_ = false, thrown_ = false;
    double liftSince_ = 0.0;
    /// Where the beast stands to punch, and the point of the side it punches.
    ws::Vec3 spot_{0.f}, face_{0.f};
    /// The side's outward normal, the spots tried along it, and the headway on the way there.
    ws::Vec3 out_{0.f};
    int detours_ = 0;
    float bestLeft_ = 0.f;
    double headwayAt_ = 0.0;
    int wrecked_ = 0, givenUp_ = 0;
    uint64_t dice_ = 1;
};
