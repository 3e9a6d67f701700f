/*
 * Casts one ray per frame from the view camera in the hunting and survival modes and turns what it
 * strikes into feedback: marker colour and pulse, zone and distance labels and, in hunting, model
 * outlines. update() drives the private helpers and leaves its findings in public fields. A ray
 * that strikes nothing changes none of this, so the last feedback stands until the next hit.
 */
#include "weapon/rifle/camRAy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/scene/AnimationController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Physics.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/settings/SettingsStore.h"
#include "state/SettingsKeys.h"
#include "state/SharedInstance.h"
#include "weapon/bullet/AS_BulletHiter.h"

namespace {
/// The whole model of a target: everything under the topmost parent of the part seen.
ws::GameObject& modelOf(ws::GameObject& anyPart) {
    return anyPart.transform().root().gameObject();
}

/// Switches the outline of the renderers of `o` and everything under it, hidden parts too,
/// walking the tree in place: the aiming ray does this every frame, so it gathers no lists.
bool switchOutlines(ws::GameObject& o, bool on) {
    bool any = false;
    for (const auto& c : o.components()) {
        if (c->removing()) continue;
        if (auto* r = ws::componentCast<ws::MeshRenderer>(c.get())) {
            r->outline = on;
            any = true;
        }
    }
    // The recursive call stands left of || so that it runs even once `any` is true; the other way
    // round, the remaining children would be skipped.
    for (ws::Transform* child : o.transform().children()) any = switchOutlines(child->gameObject(), on) || any;
    return any;
}
}  // namespace

bool camRAy::setOutline(ws::GameObject& model, bool on) {
    return switchOutlines(model, on);
}

void camRAy::clearTargetOutlines(ws::Scene& scene) {
    // A target's head and body share one model: switch each model off once.
    cleared_.clear();
    for (const char* tag : {"Head", "Body"}) {
        for (ws::GameObject* o : scene.findAllWithTag(tag)) {
            ws::GameObject* model = &modelOf(*o);
            if (std::find(cleared_.begin(), cleared_.end(), model) != cleared_.end()) continue;
            cleared_.push_back(model);
            setOutline(*model, false);
        }
    }
    cleared_.clear();  // its capacity stays; no pointer outlives the frame
}

camRAy* camRAy::instance() {
    return sharedInstance(_instance);
}

void camRAy::FirstDetected(ws::GameObject& b, AS_BulletHiter& zone, const ws::Vec3& point) {
    ws::log("camRAy First Detected");
    AS_ActionPreset::FirstDetected(b, zone, point);
}

void camRAy::marker(const ws::Vec4& color, bool pulse) {
    ws::Image* aim = simpleAim.get();
    if (aim == nullptr) return;
    aim->color = color;
    if (auto* pulser = aim->getComponent<ws::AnimationController>()) pulser->setEnabled(pulse);
}

void camRAy::label(const char* zone, float metres) {
    if (ws::Text* t = BodyDetectiontext.get()) {
        t->gameObject().setActive(true);
        t->text = zone;
    }
    if (ws::Text* t = showDistance.get()) {
        t->gameObject().setActive(true);
        // Rounds to the nearest metre, halves away from zero: 87.5 reads "88M".
        t->text = std::to_string(std::lround(metres)) + "M";
    }
}

void camRAy::hideLabels() {
    if (ws::Text* t = BodyDetectiontext.get()) t->gameObject().setActive(false);
    if (ws::Text* t = showDistance.get()) t->gameObject().setActive(false);
}

void camRAy::update() {
    const int mode = ws::Settings::getInt(keys::Mode);
    if (mode != ModeHunting && mode != ModeSurvival) return;
    const bool hunting = mode == ModeHunting;
    const ws::Vec3 eye = transform().position();
    ws::RayHit hit;
    // The unsigned cast keeps the bits of the negative constant, giving the mask 0xD3FFFFEB, whose
    // clear bits are the layers left out.
    if (!ws::Physics::raycast(eye, transform().forward(), hit, 2000.f, uint32_t(ignoreWalkThru))) return;
    ws::Collider& c = *hit.collider;
    const bool head = c.compareTag("Head"), body = c.compareTag("Body");

    AS_BulletHiter* zone = c.getComponent<AS_BulletHiter>();
    // Assigned even when null, so striking scenery clears the zone of an earlier frame.
    bullet = zone;
    if (zone != nullptr) {
        marker(kOnTarget, true);
        // setOutline comes last in the condition because it acts: it must run only for a tagged
        // zone in hunting, and rayOk is set only if the model had a renderer to outline.
        if (hunting && (head || body) && setOutline(modelOf(c.gameObject()), true)) rayOk = true;
    }
    // Distance runs to the origin of the rigidbody, or of the collider's object if it has none,
    // not to the point where the ray struck.
    const ws::GameObject& struck = hit.rigidbody ? hit.rigidbody->gameObject() : c.gameObject();
    const float metres = glm::length(struck.transform().position() - eye);
    if (head) {
        dist = metres;
        label("HEAD", dist);
    } else if (body) {
        label("BODY", metres);
    } else {
        // Runs after the zone check above, so a zone with neither tag still ends the frame with a
        // red, still marker and no labels.
        hideLabels();
        if (hunting) clearTargetOutlines(*gameObject().scene());
        marker(kOffTarget, false);
    }
}
