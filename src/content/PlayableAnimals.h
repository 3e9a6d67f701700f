#pragma once
#include <memory>

#include "platform/core/Math.h"

namespace ws {
class AnimatorController;
class GameObject;
class Scene;
}  // namespace ws

/// The five playable animals of the rampage, numbered as the animal shop numbers them:
/// 0 the brawler (a huge, heavy beast that reads as dangerous) and four other brawlers,
/// each recognisable at a glance. Looks only: the rampage scene adds the body, the
/// colliders and the controllers.
namespace playable {

inline constexpr int kAnimalCount = 5;

/// What the rampage scene hangs its body, colliders and controllers on. Every pointer is
/// set; the joints are parts of the model, so they follow its clips.
struct AnimalRig {
    ws::GameObject* root = nullptr;       ///< at the feet, facing +Z; carries the AnimationController
    ws::GameObject* head = nullptr;       ///< the joint a look-at turns (child of "neck")
    ws::GameObject* upperArmL = nullptr;  ///< left arm chain for a two-bone reach
    ws::GameObject* lowerArmL = nullptr;
    ws::GameObject* handL = nullptr;
    ws::GameObject* upperArmR = nullptr;  ///< right arm chain
    ws::GameObject* lowerArmR = nullptr;
    ws::GameObject* handR = nullptr;
    ws::GameObject* footR = nullptr;         ///< where the kick collider rides
    ws::GameObject* carryPoint = nullptr;    ///< between the hands over the head: a carried car sits here
    ws::GameObject* weaponMount = nullptr;   ///< on the right hand: the combat stance's weapon hangs here
    ws::GameObject* cameraTarget = nullptr;  ///< the orbit camera's centre (about shoulder height)
    ws::GameObject* punchPoint = nullptr;    ///< on the ground in front: the ground punch's shock point
    float height = 0.f;                      ///< standing capsule height, metres
    float radius = 0.f;                      ///< standing capsule radius, metres
    float walkSpeed = 0.f;                   ///< metres per second of the walk clip's own motion
    float runSpeed = 0.f;                    ///< of the run clip's own motion
};

/// Builds animal `number` (0…4) at `at`, facing +Z, with its AnimationController set up
/// with `controller(number)` and `applyRootMotion` off (the character moves the body).
AnimalRig buildAnimal(ws::Scene& scene, int number, const ws::Vec3& at);

/// The shown name of animal `number` ("Brute", …).
const char* animalName(int number);

/// The brawler's animation controller. Its clips carry root motion on the ground (walk,
/// run, crouch walk), none in the air or in place.
///   Parameters: floats "Forward", "Turn", "Forward Input", "Horizontal Input", "Yaw",
///   "Jump", "JumpLeg"; integers "CharacterMode", "Armed"; flags "Fire", "kick",
///   "GroundAttack", "Crouch", "OnGround"; triggers "CarPick", "CarThrow", "Dead", "Hit".
///   Layer 0 states: "Grounded" (Forward x Turn blend: idle, walk, run, turns; crouched
///   when "Crouch"), "Movement" (combat stance: "Forward Input" x "Horizontal Input"
///   strafing blend with the weapon raised), "Airborne" (by "Jump": rise, fall),
///   "KB_GroundAttack" (ground punch, while "GroundAttack"), "KB_p_MidKickFront_R" (on
///   "kick"), "CarPickUp", "CarThrow" (on the triggers), "Hit", "Dead".
///   Layer 1 (upper body) states: "empty", "car pick" (lift and hold over the head),
///   "carry", "car throw".
/// Also on layer 0: "Crouched" (the crouched idle and walk by "Forward", in and out of
/// "Grounded" by "Crouch") and "Land" (from "Airborne" on "OnGround", on to "Grounded" or
/// "Movement"). Layer 1 moves the chest and arms only and comes back to "empty" after the
/// throw; it has no way out on "Dead" (a trigger one layer takes is spent for all, and the
/// base layer must not miss the death).
/// Clip events: "footstep" (walk, run), "strike" (the kick lands), "impact" (the fists hit
/// the ground, at 31 % of the ground punch), "grab" (the hands close on the car in "car
/// pick"), "release" (the car leaves the hands in "car throw"), "down" (the body lies).
std::shared_ptr<const ws::AnimatorController> controller(int number);

}  // namespace playable
