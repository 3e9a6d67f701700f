#pragma once
#include <cstdint>
#include <string>

#include "app/HunterHands.h"
#include "app/HunterLook.h"
#include "app/HunterSight.h"
#include "platform/core/Math.h"

namespace ws {
class Scene;
}
class Gun;
class FPSController;

/// The built-in hunter: plays an open hunting level like a player, through the input system
/// only. It presses the objective's OK (and RESUME on a pause), turns the view with the mouse
/// (or a finger on the touch look area) looking for animals, picks one it sees, turns onto it
/// at a limited rate, zooms with the scope button until the zone it aims at looks big enough,
/// holds its breath through the scope, and taps FIRE once it has watched the animal for its
/// reaction time and the crosshair sits on the zone — the head when near, the body otherwise,
/// led for the animal's motion and raised for the bullet's drop.
///
/// It reads the scene (cameras, the animals' poses and tags, the rifle's and the view's
/// settings, which panels show) and never writes to it: no transform, view angle, counter or
/// call into the rifle, damage or display code. It sees only what the view shows (HunterSight).
/// It can take over a level at any moment: call think() before every frame.
class HuntingHunter {
  public:
    struct Style {
        /// Fastest turn of the view the hunter asks for, degrees per real second.
        float turnRate = 90.f;
        /// Turn while searching, degrees per real second.
        float searchRate = 60.f;
        /// Real seconds an animal must be in sight before the first shot at it.
        double reaction = 0.3;
        /// Aims for the head nearer than this (metres), for the body farther.
        float headRange = 40.f;
        /// The zone must look at least this many pixels across before a shot; the hunter
        /// zooms in until it does (or the scope can go no further).
        float zonePixels = 10.f;
        /// Never shoots (the level runs out of time): for tests of the failure.
        bool holdFire = false;
        /// Aims through the scope even where the zone looks big enough without it.
        bool alwaysScope = false;
        /// Takes on only animals whose zone lies this many metres away (a script's chosen range).
        float nearest = 0.f, farthest = 1e9f;
        /// Chooses the first sweep direction.
        uint64_t seed = 1;
    };

    /// What the open scene's panels say about the level.
    enum class Outcome {
        NoLevel,  ///< no hunting level is open (no hunting display, no player with a rifle)
        Playing,
        Success,
        Failed,
    };

    explicit HuntingHunter(const Style& style);
    HuntingHunter() : HuntingHunter(Style{}) {}

    /// Looks, decides and queues this frame's input. `realSeconds` is the length of the
    /// frame about to run.
    void think(double realSeconds);
    /// The outcome as the open scene shows it now.
    static Outcome outcome(ws::Scene& scene);
    /// Lets go of every key and finger (the run is over).
    void letGo() { hands_.releaseAll(); }

    /// The last think() found the view through the scope, at the level the hunter wants, on a
    /// zone of a living animal in sight, watched for its reaction time and come to rest: the
    /// moment it would take the shot (it takes it unless it holds fire).
    bool aimed() const { return aimed_; }
    /// Metres from the eye to the zone aimed at, while aimed().
    float aimedRange() const { return aimedRange_; }
    /// The animal aimed at, while aimed() (null otherwise).
    const ws::GameObject* aimedAnimal() const { return aimed_ ? target_.get() : nullptr; }

    int shotsFired() const { return shots_; }
    /// Shots whose bullet the bullet camera followed (slow motion).
    int followedShots() const { return followed_; }

  private:
    void play(ws::Scene& scene, double dt);
    /// True when the look sensitivity may change in the coming frame: the scope changed in
    /// the last frame, or a press on the scope lands in the coming one. The view applies a
    /// look a frame after it reads it, with the sensitivity of that frame.
    bool scopeChanging(const Gun& gun);
    void zoomTo(ws::Scene& scene, const Gun& gun, int level);
    bool tapButton(ws::Scene& scene, const char* name);
    Quarry* chooseTarget(const ws::Vec3& eye, const ViewAngles& facing);
    bool inRange(const Quarry& q) const;

    Style style_;
    HunterHands hands_;
    HunterLook look_;
    HunterSight sight_;
    double clock_ = 0.0;  ///< real seconds the hunter has played
    double lastTap_ = -1.0;
    int framesSinceZoomTap_ = 100;
    bool zoomPressed_ = false, zoomLanding_ = false;
    int lastScope_ = -2;
    ws::Ref<ws::GameObject> target_;
    float sweep_ = 1.f;  ///< +1 turns right while searching, -1 left
    /// The hunter's health as last seen, and until when a hit keeps it turning round fast.
    float lastHealth_ = 1e30f;
    double hurtUntil_ = -1.0;
    bool followingSeen_ = false;
    int shots_ = 0;
    int followed_ = 0;
    bool aimed_ = false;
    float aimedRange_ = 0.f;
};
