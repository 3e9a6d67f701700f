#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace ws {
class Camera;
class GameObject;
class Image;
class Scene;
class Slider;
class Text;
}  // namespace ws
class Gun;

/// The pieces every sniper of the game is made of, shared by the range and the hunting
/// ground: the player with its view, rifle holder, desktop controls and health; the view
/// and rifle cameras; rifle models; the bullet camera with its vantage points; the bullets,
/// the spent case and the impact dust; and the wiring of a rifle to all of them.
namespace sniperrig {

/// The widgets of a heads-up display the sniper works with.
struct HudParts {
    ws::Image* aim = nullptr;        ///< the aim marker
    ws::Image* scope = nullptr;      ///< the scope overlay
    ws::Slider* zoom = nullptr;      ///< the zoom slider
    ws::Text* distance = nullptr;    ///< distance to what the aim is on
    ws::Text* zone = nullptr;        ///< "HEAD" / "BODY"
    ws::Image* healthBar = nullptr;  ///< the player's health bar
    ws::GameObject* targetButton = nullptr;
    ws::GameObject* controls = nullptr;  ///< hidden while the bullet camera runs
};

/// What the player frame holds once made.
struct Player {
    ws::GameObject* player = nullptr;
    ws::GameObject* eyes = nullptr;
    ws::Camera* main = nullptr;
    ws::Camera* gunView = nullptr;
};

/// The bullet camera and what the rifles share: its vantage points, the impact dust and
/// the spent case.
struct BulletRun {
    ws::Camera* trailing = nullptr;
    ws::GameObject* start = nullptr;
    ws::GameObject* vantage = nullptr;
    ws::GameObject* dust = nullptr;
    ws::GameObject* shell = nullptr;
};

/// How a rifle model looks: its stock, barrel, scope and colours. The parts the rifle
/// clips move are always "body", "bolt" and "magazine".
struct RifleLook {
    ws::Vec4 stock{0.36f, 0.22f, 0.12f, 1.f};
    ws::Vec4 metal{0.22f, 0.23f, 0.25f, 1.f};
    ws::Vec4 scope{0.08f, 0.08f, 0.09f, 1.f};
    /// Stock: length and height (metres); a thumbhole stock has a cut-out and a cheek rest.
    float stockLength = 0.32f;
    float stockHeight = 0.09f;
    bool thumbhole = false;
    /// Barrel: length, diameter; a muzzle brake at its end.
    float barrelLength = 0.62f;
    float barrelDiameter = 0.022f;
    bool muzzleBrake = false;
    /// Scope tube: length and diameter; big objective bell at the front.
    float scopeLength = 0.3f;
    float scopeDiameter = 0.05f;
    bool bigObjective = false;
    /// How far forward of the receiver the scope sits: a scout rifle's scope rides over the
    /// barrel.
    float scopeForward = 0.f;
    /// A bipod folded under the fore-end.
    bool bipod = false;
    /// A tactical stock: a vertical pistol grip and a rail along the top.
    bool pistolGrip = false;
    /// A heavy barrel: thick from the receiver to half its length.
    bool heavyBarrel = false;
    /// A front sight ramp at the muzzle, for quick shots without the scope.
    bool ironSights = false;
    /// A thick black rubber recoil pad instead of the stock's own butt plate.
    bool recoilPad = false;
};

/// An empty child of `parent` at `at` (local).
ws::GameObject& child(ws::Scene& s, ws::GameObject& parent, const char* name, const ws::Vec3& at);
/// A camera on a new child of `parent`.
ws::Camera& camera(ws::Scene& s, ws::GameObject& parent, const char* name, const ws::Vec3& at, float depth);

/// The player named "Player" (tag "Player") standing at `feet`, turned `yaw` degrees: capsule,
/// view controller, rifle holder, desktop controls, voice and health; "Eyes" at eye height
/// with "Main Camera" (tag "MainCamera", the aiming ray wired to `hud`) and under it the
/// "Gun Camera" that draws the rifle models.
Player addPlayer(ws::Scene& s, const HudParts& hud, const ws::Vec3& feet, float yaw = 0.f);
/// The rifle model's parts under `rifle`.
void rifleModel(ws::Scene& s, ws::GameObject& rifle, const RifleLook& look = {});
/// A rifle in play: the model, its clips and sound, its Gun, and its case and muzzle points.
Gun& addRifle(ws::Scene& s, ws::GameObject& rifle, const RifleLook& look = {});
/// The bullet camera under the main camera with its vantage points, the impact dust and
/// the spent case.
BulletRun addBulletRun(ws::Scene& s, ws::Camera& main);
/// The six bullet templates a rifle fires ("<prefix>0" … "<prefix>5"), each doing `damage`.
std::vector<ws::GameObject*> addBullets(ws::Scene& s, const BulletRun& run, const std::string& prefix, int damage);
/// Hooks `gun` up to its `bullets`, the bullet camera of `run`, the widgets of `hud`, the
/// scene's slow motion and the model shown while the bullet camera runs (`firstGun`).
void wireGun(ws::Scene& s, Gun& gun, const std::vector<ws::GameObject*>& bullets, const BulletRun& run,
             const HudParts& hud, const Player& player, ws::GameObject& firstGun);

}  // namespace sniperrig
