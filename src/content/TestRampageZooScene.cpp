// The zoo of the rampage's playable animals, for looking at them side by side mid-move.
#include "content/TestRampageZooScene.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/PlayableAnimals.h"
#include "content/StreetProps.h"
#include "content/UiKit.h"
#include "content/WorldCaptions.h"
#include "platform/anim/scene/AnimationController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {
using ws::Vec3;

/// Puts every animal through the moves of the parade, one every kSecondsPerStep, by the
/// parameters the character writes (and by playing the attack states directly).
class MoveParade : public ws::Component {
    WS_COMPONENT(MoveParade)
  public:
    // Neither pointer is owned, and buildTestRampageZoo() fills both in. If either is null the
    // animal still goes through its moves, just without a car.
    ws::GameObject* carryPoint = nullptr;
    ws::GameObject* car = nullptr;

    void update() override {
        // Time is added before the controller is looked up, so the clock runs on even in a frame
        // that returns early.
        elapsed_ += ws::Time::deltaTime();
        // At 20 s, 20 / 3 gives step 6, the car pick. The remainder starts the parade over after
        // 18 steps, which is 54 s.
        const int step = int(elapsed_ / rampage_zoo::kSecondsPerStep) % rampage_zoo::kSteps;
        auto* a = getComponent<ws::AnimationController>();
        if (a == nullptr) return;
        // begin() runs once per step and not every frame, or the triggers would be set and the
        // attack states restarted over and over.
        if (step != shown_) {
            shown_ = step;
            begin(*a, step);
        }
        // The car rides in the hands from the grab to the release.
        const float into =
            elapsed_ - rampage_zoo::kSecondsPerStep * float(int(elapsed_ / rampage_zoo::kSecondsPerStep));
        // Counted from the start of a round, the car is held from 18.8 s, which is 0.8 s into the
        // pick-up, to 24.55 s, which is 0.55 s into the throw. The two limits follow the clips, so
        // they need another look if a clip or kSecondsPerStep changes.
        const bool held = (step == 6 && into > 0.8f) || step == 7 || (step == 8 && into < 0.55f);
        if (car != nullptr && carryPoint != nullptr) {
            // Attaching happens once. The car stays a child of the carry point after the throw,
            // and later rounds merely show and hide it.
            if (held && !carried_) {
                car->transform().setParent(&carryPoint->transform(), false);
                car->transform().setLocalPosition({0.f, 0.f, 0.f});
                car->transform().setLocalEulerAngles({0.f, 90.f, 0.f});
                carried_ = true;
            }
            // Outside the hold the car is hidden, from the first update on.
            car->setActive(held);
        }
    }

  private:
    void begin(ws::AnimationController& a, int step) {
        // The round before ended in the death move, so both layers are put back by name instead of
        // waiting for a transition out of it.
        if (step == 0) {
            a.play("Grounded");
            a.play("empty", 1);
        }
        // Everything a step may have left behind is cleared first, so each case below sets just
        // what differs from standing idle. A new case that writes another parameter needs its
        // reset here.
        a.setFloat("Forward", 0.f);
        a.setFloat("Turn", 0.f);
        a.setFloat("Forward Input", 0.f);
        a.setFloat("Horizontal Input", 0.f);
        a.setInteger("CharacterMode", 0);
        a.setBool("Crouch", false);
        a.setBool("OnGround", true);
        switch (step) {
            case 1:
                a.setFloat("Forward", 0.5f);
                break;
            case 2:
                a.setFloat("Forward", 1.f);
                break;
            case 3:
                a.setFloat("Turn", 1.f);
                break;
            case 4:
                // The attacks are entered as states directly, with no parameter involved.
                a.play("KB_p_MidKickFront_R");
                break;
            case 5:
                a.play("KB_GroundAttack");
                break;
            case 6:
                a.setTrigger("CarPick");
                break;
            case 7:
                // The same value as the plain walk of step 1; it becomes the carrying walk because
                // step 6 has set CarPick before it.
                a.setFloat("Forward", 0.5f);
                break;
            case 8:
                a.setTrigger("CarThrow");
                break;
            case 9:
                a.setInteger("CharacterMode", 1);
                break;
            case 10:
                // Set again although step 9 did so, because the reset above has just put the mode
                // back to 0.
                a.setInteger("CharacterMode", 1);
                a.setFloat("Forward Input", 0.5f);
                break;
            case 11:
                a.setBool("OnGround", false);
                // The sign tells rising from falling: 8 here, -8 in the next step, both off the
                // ground.
                a.setFloat("Jump", 8.f);
                break;
            case 12:
                a.setBool("OnGround", false);
                a.setFloat("Jump", -8.f);
                break;
            case 14:
                a.setBool("Crouch", true);
                break;
            case 15:
                a.setBool("Crouch", true);
                a.setFloat("Forward", 0.5f);
                break;
            case 16:
                a.setTrigger("Hit");
                break;
            case 17:
                a.setTrigger("Dead");
                break;
            // Steps 0 and 13 come here on purpose. Idle is the reset itself, and landing is the
            // reset turning OnGround back to true after the fall.
            default:
                break;
        }
    }

    float elapsed_ = 0.f;
    // No step has this number, so the first update counts as a change and begins step 0.
    int shown_ = -1;
    bool carried_ = false;
};

}  // namespace

void buildTestRampageZoo(ws::Scene& s) {
    // Starts from default settings, so nothing set by a scene built earlier shows in this one.
    ws::RenderSettings::current() = ws::RenderSettings{};
    street::makeBlock(s, {0.f, 0.f, -47.f}, 90.f);

    // From the pavement on one side, looking across the street at the line-up, the fronts
    // of the other side behind them.
    ws::GameObject& eye = s.createObject("Main Camera");
    eye.setTag("MainCamera");
    // Yaw -90 looks along -x. The animals stand at x -1, which makes the distance 12.8 m, the
    // divisor used by the gap formula below.
    eye.transform().setPosition({11.8f, 3.3f, 0.f});
    eye.transform().setEulerAngles({3.f, -90.f, 0.f});
    ws::Camera& cam = eye.addComponent<ws::Camera>();
    cam.fieldOfView = 62.f;
    cam.farClip = 400.f;
    cam.nearClip = 0.1f;
    // A close-up for a look at one animal: WILDSHOT_ZOO_VIEW=x,y,z,pitch,yaw,fov.
    if (const char* v = std::getenv("WILDSHOT_ZOO_VIEW")) {
        float x, y, z, p, yw, fov;
        // All six numbers must be read; with fewer the default view stays, and the unset variables
        // are never used.
        if (std::sscanf(v, "%f,%f,%f,%f,%f,%f", &x, &y, &z, &p, &yw, &fov) == 6) {
            eye.transform().setPosition({x, y, z});
            eye.transform().setEulerAngles({p, yw, 0.f});
            cam.fieldOfView = fov;
        }
    }

    ws::GameObject& ui = uikit::canvas(s, "Animal Captions");
    auto& captions = ui.addComponent<WorldCaptions>();
    captions.camera = &cam;
    captions.size = {200.f, 30.f};
    for (int n = 0; n < playable::kAnimalCount; ++n) {
        // Taking 2 away centres five animals: number 0 stands at z -8.5, number 1 at -4, number 2
        // at 0.5 and number 4 at 9.5.
        const float z = (float(n) - 2.f) * 4.5f + 0.5f;  // animal 0 on the left; they face left
        playable::AnimalRig rig = playable::buildAnimal(s, n, {-1.f, 0.f, z});
        // Facing the camera, turned a little to show their profile.
        rig.root->transform().setEulerAngles({0.f, 110.f, 0.f});
        // Keeps the animals left out of a close-up going through their moves with the rest.
        rig.root->getComponent<ws::AnimationController>()->animateOffscreen = true;
        auto& parade = rig.root->addComponent<MoveParade>();
        parade.carryPoint = rig.carryPoint;
        // Each animal has a car of its own, made 20 m below the street so that it is out of sight
        // until the parade takes charge of it.
        parade.car = &street::makeCar(s, {-1.f, -20.f, z}, 0.f, n);
        const std::string words = std::to_string(n) + "  " + playable::animalName(n);
        ws::Text& caption = uikit::label(s, ui, "Animal Caption " + std::to_string(n), words, {0.f, 0.f}, {0.f, 0.f},
                                         {200.f, 30.f}, 24.f);
        caption.bold = true;
        captions.captions.push_back({&caption, {-1.f, -0.35f, z}});
    }
    // The props behind them on the far lanes and pavement, each where the camera sees it
    // through a gap of the line-up.
    auto gap = [](float z, float x) { return z * (11.8f - x) / 12.8f; };
    // The formula runs a line from the camera through a point at x -1 and on to the prop's own x.
    // Here -6.75 lies between animals 0 and 1, and -6.75 * 17.8 / 12.8 puts the wall at z -9.39.
    // It assumes the default camera at x 11.8, z 0, so moving that camera means changing the
    // formula as well.
    street::makeWall(s, {-6.f, 0.f, gap(-6.75f, -6.f)}, 90.f, 2.6f);
    street::makeCar(s, {-5.f, 0.f, gap(-2.25f, -5.f)}, 0.f, 1);
    street::makeDummy(s, {-4.f, 0.f, gap(2.25f, -4.f)}, 90.f);
    street::makeLampPole(s, {-7.8f, 0.15f, gap(6.75f, -7.8f)}, 90.f);
}
