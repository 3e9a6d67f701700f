#pragma once
#include <vector>

#include "platform/anim/AnimationClip.h"

/// Body plans the procedural clips know.
///
/// Part names and the rig each plan assumes (every part pivots at its joint, rest pose
/// standing level facing +Z; parts other than "body" are children of "body" unless noted):
/// - Quadruped (deer, boar, wolf, lion, elephant): "body" (torso, pivot at its centre at hip
///   height), "neck" (pivot at the shoulders, reaching forward and up), "head" (child of
///   "neck", pivot at the top of the neck), "leg_fl", "leg_fr", "leg_bl", "leg_br" (pivots at
///   shoulder and hip, hanging straight down), "tail" (pivot at the rump, reaching back).
/// - Biped (gorilla, ape, dinosaur walking on two legs): "body" (pivot at the hips), "head"
///   (pivot at the neck), "arm_l", "arm_r" (pivots at the shoulders, hanging down),
///   "leg_l", "leg_r" (pivots at the hips, hanging down).
/// - Flyer (birds, the dragon): "body", "neck", "head" (child of "neck"), "wing_l", "wing_r"
///   (pivots at the shoulders, spread along -X and +X), "tail", "leg_l", "leg_r".
/// Angles follow the game's Euler convention: positive pitch tips a forward-pointing part
/// down and swings a hanging limb back; positive roll lifts the +X side.
enum class BodyPlan { Quadruped, Biped, Flyer };

/// The procedural clips, by purpose. Their clip names are the lower-case words in brackets.
enum class CreatureClip {
    Idle,      ///< "idle": breathing, looking about (loop)
    Walk,      ///< "walk": one full stride per cycle, root motion at walk speed (loop)
    Run,       ///< "run": gallop or sprint, root motion at run speed (loop)
    Graze,     ///< "graze": head down feeding; apes forage with one hand, birds peck (loop)
    Attack,    ///< "attack": wind-up and strike, event "strike" when it lands (once)
    Hit,       ///< "hit": flinch (once)
    Death,     ///< "death": stagger and fall on the left side, then lie still (clamp forever)
    Collapse,  ///< "collapse": dropped where it stood, the other way, head down (a head shot; clamp forever)
    Jump,      ///< "jump": crouch, leap, land; flyers take off (once)
    Fly,       ///< "fly": wing beats, root motion at fly speed; flyers only (loop)
    Glide,     ///< "glide": wings held out; flyers only (loop)
};

/// Size and gait of a creature; the clips are made from these.
struct CreatureClipParams {
    float walkStride = 1.2f;   ///< metres covered by one walk cycle (each leg steps once)
    float walkSpeed = 1.5f;    ///< m/s; a walk cycle lasts walkStride / walkSpeed seconds
    float runStride = 3.f;     ///< metres per run cycle
    float runSpeed = 6.f;      ///< m/s
    float legSwingDeg = 25.f;  ///< hip swing either side of straight down at a walk; runs swing 1.6x
    float hipHeight = 0.8f;    ///< metres from the ground to the hips: sets bobs, leaps and the fall
    /// Metres from the ground to the body's pivot once it lies on its side (half the torso's
    /// width, so the flank rests on the ground); 0 takes a fixed share of the hip height.
    float sideLieHeight = 0.f;
    /// The same for a two-legged animal lying on its front (half the torso's depth).
    float frontLieHeight = 0.f;
    /// Upright bipeds: degrees the torso already leans forward (an ape on its knuckles); a
    /// fall onto the front tips it only the rest of the way.
    float hunchDeg = 0.f;
    bool fallRight = false;  ///< "death" ends on the right side instead of the left
    /// Degrees "graze" tips a four-legged animal's neck down (it nods 3 either side): enough
    /// for the mouth to reach the grass and no more (long legs and a short neck need more).
    float grazeNeckDeg = 80.f;
    float grazeHeadDeg = 25.f;  ///< and the head a further this much (it nods 4 either side)
    float wingFlapDeg = 45.f;   ///< flyers: wing beat either side of level
    float flapsPerSecond = 2.5f;
    float flySpeed = 8.f;  ///< m/s
};

/// Tuning of the rifle clips. Parts: "body" (the whole rifle), "bolt", "magazine".
struct RifleClipParams {
    float shootLength = 0.3f;    ///< seconds of the fire kick
    float kickDistance = 0.06f;  ///< metres the rifle jumps back
    float kickPitchDeg = 6.f;    ///< degrees the muzzle rises
    float boltLength = 1.f;      ///< seconds to work the bolt; the case flies out at 35 %
    float boltTravel = 0.08f;    ///< metres the bolt slides back
    float boltLiftDeg = 60.f;    ///< degrees the bolt handle turns up
    float reloadLength = 2.f;    ///< seconds to swap the magazine
    float magazineDrop = 0.15f;  ///< metres the magazine drops out
};

/// Makes the game's procedural clips with the animation service's ClipBuilder, so animals
/// visibly walk, run, graze, strike and fall and the rifle kicks, works its bolt and
/// reloads. Each call builds new clips; build once per kind of animal and share them.
class ClipLibrary {
  public:
    /// One clip, or null (logged) for a clip the plan lacks (a quadruped cannot fly).
    static ws::ClipPtr make(BodyPlan plan, CreatureClip clip, const CreatureClipParams& params = {});
    /// Every clip the plan has.
    static std::vector<ws::ClipPtr> all(BodyPlan plan, const CreatureClipParams& params = {});
    /// The rifle clips "Idle" (loop), "Shoot", "Bolt" and "Reload" (once), named as the
    /// rifle plays them.
    static std::vector<ws::ClipPtr> rifle(const RifleClipParams& params = {});
    /// The name a clip gets ("walk" for CreatureClip::Walk).
    static const char* clipName(CreatureClip clip);
};
