// The range's sniper: the player with view and controls, the rifle and its cameras, the
// bullet camera, and the rifle's bullets, case and impact effects.
#include <string>

#include "content/SniperRig.h"
#include "content/TestRangeScene.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "weapon/rifle/Gun.h"

namespace testrange {

ws::GameObject& addSniper(ws::Scene& s, ws::GameObject& hud) {
    // Goes through part, so a name that is not found yields the display object itself rather than
    // null.
    auto widget = [&](const char* name) -> ws::GameObject& { return part(hud, name); };
    sniperrig::HudParts parts;
    parts.aim = widget("AimMarker").getComponent<ws::Image>();
    parts.scope = widget("ScopeOverlay").getComponent<ws::Image>();
    parts.zoom = widget("ZoomSlider").getComponent<ws::Slider>();
    parts.distance = widget("DistanceText").getComponent<ws::Text>();
    parts.zone = widget("ZoneText").getComponent<ws::Text>();
    parts.healthBar = widget("HealthFrame/HealthBar").getComponent<ws::Image>();
    parts.targetButton = &widget("TargetButton");
    parts.controls = &widget("Controls");

    const sniperrig::Player rig = sniperrig::addPlayer(s, parts, kPlayerStart);
    ws::GameObject& player = *rig.player;
    // The working rifle hangs under the gun view. FirstGun below has the same offset under the
    // main camera but is only a model, kept inactive here and handed to wireGun.
    ws::GameObject& rifle = sniperrig::child(s, rig.gunView->gameObject(), "Rifle", {0.18f, -0.2f, 0.35f});
    Gun& gun = sniperrig::addRifle(s, rifle);
    ws::GameObject& firstGun = sniperrig::child(s, rig.main->gameObject(), "FirstGun", {0.18f, -0.2f, 0.35f});
    sniperrig::rifleModel(s, firstGun);
    firstGun.setActive(false);
    // The bullet run must exist first: both the bullet templates and the gun's wiring take it.
    const sniperrig::BulletRun run = sniperrig::addBulletRun(s, *rig.main);
    sniperrig::wireGun(s, gun, sniperrig::addBullets(s, run, "Bullet", 10), run, parts, rig, firstGun);
    // Fields of view in degrees, from widest to narrowest; a smaller angle magnifies more.
    gun.ZoomFOVLists = {40.f, 20.f, 10.f, 6.f, 3.f};
    gun.InfinityAmmo = true;

    // Fire, reload and zoom controls on the screen.
    ws::GameObject& controls = widget("Controls");
    struct Control {
        const char* name;
        const char* op;
        ws::Vec2 at;
        const char* label;
    };
    // Offsets are measured from the bottom right corner, where anchor {1, 1} lies. The centres of
    // FIRE and RELOAD are 140 apart across and those of FIRE and SCOPE 140 apart upwards, which
    // leaves 30 units between the 110-wide faces.
    for (const Control& c : {Control{"FireButton", "Shoot", {-120.f, -140.f}, "FIRE"},
                             Control{"ReloadButton", "Reload", {-260.f, -90.f}, "RELOAD"},
                             Control{"ZoomButton", "ZoomToggle", {-120.f, -280.f}, "SCOPE"}}) {
        ws::GameObject& b = s.createObject(c.name, &controls);
        ws::Image& face = b.addComponent<ws::Image>();
        face.place({1.f, 1.f}, c.at, {110.f, 110.f});
        face.color = {0.08f, 0.1f, 0.08f, 0.45f};  // a see-through disc: the view stays clear
        // Half of the 110 side, which makes the square a full circle; change the two together.
        face.cornerRadius = 55.f;
        // The press is sent to the player object by operation name, so c.op has to match an
        // operation the player's components answer to.
        b.addComponent<ws::Button>().bind(player, c.op);
        // The button has a rectangle of its own, which has to repeat the face's for the press area
        // to match the picture.
        b.getComponent<ws::Button>()->place({1.f, 1.f}, c.at, {110.f, 110.f});
        ws::GameObject& label = s.createObject(std::string(c.name) + " Label", &b);
        ws::Text& t = label.addComponent<ws::Text>();
        t.stretch();
        t.text = c.label;
        t.fontSize = 24.f;
        t.bold = true;
    }
    return player;
}

}  // namespace testrange
