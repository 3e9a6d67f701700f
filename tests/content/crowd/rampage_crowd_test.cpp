// The crowd in the rampage city as the game opens it, played through the display: people
// walking their loops on the city's mesh, running and calling for help as the brawler
// walks up to them, and one kicked through the KICK button going limp, counted in the
// mission's tally and back at the start of its route ten seconds later.
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "content/CityWalkways.h"
#include "content/sprites/GameSprites.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/nav/scene/NavSystem.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Ragdoll.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/render/scene/RenderSystem.h"
#include "rampage/NavMeshMovement.h"
#include "rampage/RampageTally.h"
#include "rampage/street/StreetFixture.h"
#include "support/OffscreenRenderer.h"

namespace {

float flat(const ws::Vec3& a, const ws::Vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

std::vector<NavMeshMovement*> people(Street& s) {
    return s.scene().findAll<NavMeshMovement>();
}

/// The civilian standing nearest to `at`.
NavMeshMovement& nearest(Street& s, const ws::Vec3& at) {
    NavMeshMovement* best = nullptr;
    for (NavMeshMovement* p : people(s))
        if (best == nullptr || flat(p->transform().position(), at) < flat(best->transform().position(), at)) best = p;
    if (best == nullptr) throw std::runtime_error("no civilians");
    return *best;
}

/// Lines the game has logged that read `text`.
int logged(const std::string& text) {
    int n = 0;
    for (const std::string& line : ws::Log::captured()) n += line == text;
    return n;
}

/// Draws the frame into $WS_SCREENSHOT_DIR/<name>.png when that is set, for a look.
void keepPicture(Street& s, const std::string& name) {
    const char* dir = std::getenv("WS_SCREENSHOT_DIR");
    if (dir == nullptr) return;
    ws::gfx::Renderer* renderer = sharedOffscreenRenderer(1280, 720);
    if (renderer == nullptr) return;
    auto& drawing = s.game->world().addSystem(std::make_unique<ws::RenderSystem>(*renderer, GameSprites::library()));
    drawing.drawFrame(s.game->world().scene());
    renderer->readPixels().writePng(std::string(dir) + "/" + name + ".png");
}

/// Stands the brawler at `at` facing `towards`, still.
void standAt(Street& s, const ws::Vec3& at, const ws::Vec3& towards) {
    ws::GameObject& brute = s.animal(0);
    const ws::Vec3 d = towards - at;
    brute.transform().setPositionAndRotation(at, ws::quatFromEuler({0.f, glm::degrees(std::atan2(d.x, d.z)), 0.f}));
    if (auto* body = brute.getComponent<ws::Rigidbody>()) body->setVelocity(ws::Vec3(0.f));
}

TEST(RampageCrowd, FiftyPeopleWalkTheirLoopsOnTheCitysMesh) {
    Street s;
    const std::vector<NavMeshMovement*> crowd = people(s);
    ASSERT_EQ(crowd.size(), 50u);
    ws::NavMesh* mesh = ws::NavSystem::get()->mesh();
    ASSERT_NE(mesh, nullptr) << "the city's walkways were baked";
    for (NavMeshMovement* p : crowd) {
        EXPECT_GT(p->targertArray.size(), 5u);
        for (const auto& point : p->targertArray) {
            const ws::Vec3 at = point->transform().position();
            const auto on = mesh->nearestPoint(at, {0.5f, 1.f, 0.5f});
            ASSERT_TRUE(on.has_value()) << p->gameObject().name() << " has a route point off the walkways";
            EXPECT_LT(flat(*on, at), 0.05f);
        }
        EXPECT_TRUE(p->getComponent<ws::NavMeshAgent>()->isOnNavMesh()) << p->gameObject().name();
    }
    std::vector<ws::Vec3> from;
    for (NavMeshMovement* p : crowd) from.push_back(p->transform().position());
    s.seconds(8.f);
    int walked = 0;
    for (size_t i = 0; i < crowd.size(); ++i) walked += flat(crowd[i]->transform().position(), from[i]) > 10.f;
    EXPECT_GE(walked, 45) << "nearly all walked on (the few near the brawler's start ran off and back)";
}

TEST(RampageCrowd, TheBrawlerWalkingUpSendsThemRunningAndOneCallsForHelp) {
    Street s;
    ws::GameObject& brute = s.animal(0);
    const ws::Vec3 start = brute.transform().position();
    const std::vector<NavMeshMovement*> crowd = people(s);
    // Those near the start have run off and are calming down; the rest walk on.
    s.seconds(6.f);
    std::vector<NavMeshMovement*> calm;
    for (NavMeshMovement* p : crowd)
        if (p->increment && flat(p->transform().position(), start) > p->LookRadius + 3.f) calm.push_back(p);
    ASSERT_GE(calm.size(), 40u);
    // Down the street on the stick, pushed all the way, until someone runs.
    const ws::Vec2 stick = s.centreOf("HUD/Controls/MoveJoystick");
    s.hands.down(stick, PlayerInput::Hand::Finger);
    for (int i = 1; i <= 6; ++i) s.hands.moveTo(stick + ws::Vec2(0.f, -25.f * float(i)), PlayerInput::Hand::Finger);
    NavMeshMovement* runner = nullptr;
    for (int f = 0; f < 15 * 50 && runner == nullptr; ++f) {
        s.frames(1);
        for (NavMeshMovement* p : calm)
            if (!p->increment) runner = p;
    }
    ASSERT_NE(runner, nullptr) << "someone ran from the brawler";
    EXPECT_GT(flat(brute.transform().position(), start), 2.f) << "it walked up to them";
    EXPECT_LT(flat(brute.transform().position(), runner->transform().position()), runner->LookRadius + 0.5f)
        << "within a street's width";
    EXPECT_FLOAT_EQ(runner->getComponent<ws::NavMeshAgent>()->speed(), 5.f) << "running";
    EXPECT_TRUE(NavMeshMovement::Range);
    // One of the street calls for help (the first to run, whoever that was), and while the
    // brawler keeps after them the call comes again every few seconds.
    EXPECT_GE(logged("Help"), 1);
    const int calls = logged("Civillian_voice");
    s.seconds(runner->AIsoundDelay + 0.2f);
    s.hands.up(PlayerInput::Hand::Finger);
    EXPECT_GT(logged("Civillian_voice"), calls) << "called again";
}

TEST(RampageCrowd, AKickThroughTheKickButtonKnocksOneLimpAndItComesBackAtItsRouteStart) {
    Street s;
    s.seconds(1.f);
    NavMeshMovement& victim = nearest(s, s.animal(0).transform().position() + ws::Vec3(30.f, 0.f, 30.f));
    const std::vector<NavMeshMovement*> everyone = people(s);
    victim.PauseMovement();  // waiting at the kerb
    s.frames(5);
    const ws::Vec3 stands = victim.transform().position();
    // Along its pavement, facing it, a stride away.
    ws::Vec3 along = victim.destination->transform().position() - stands;
    along.y = 0.f;
    standAt(s, stands + glm::normalize(along) * 2.4f, stands);
    s.frames(2);
    ASSERT_TRUE(victim.gameObject().activeSelf()) << "still standing before the kick";
    const int downBefore = RampageTally::civiliansDown();
    s.hands.clickAt(s.centreOf("HUD/Controls/KickBtn"), PlayerInput::Hand::Finger);
    ASSERT_TRUE([&] {
        for (int f = 0; f < 75; ++f) {
            if (!victim.gameObject().activeSelf()) return true;
            s.frames(1);
        }
        return false;
    }()) << "the kick knocked it down";
    ws::GameObject* limp = victim.tempPedsRagdoll.get();
    ASSERT_NE(limp, nullptr);
    EXPECT_TRUE(limp->getComponent<ws::Ragdoll>()->isLimp());
    // Thrown and come down, it lies on the pavement or the street, not sunk into it.
    s.seconds(2.5f);
    for (ws::Transform* limb : {limp->transform().findDescendant("hips"), limp->transform().findDescendant("head")}) {
        ASSERT_NE(limb, nullptr);
        const ws::Vec3 at = limb->position();
        EXPECT_LT(at.y, 0.7f) << limb->gameObject().name() << " lies down";
        EXPECT_GT(at.y, city::walkwayHeight(at.x, at.z) - 0.02f) << limb->gameObject().name() << " is not sunk in";
    }
    keepPicture(s, "rampage_knocked_down");
    // Whoever else the brawler's body bowled over on the way is counted too, each once.
    auto down = [&] {
        int n = 0;
        for (NavMeshMovement* p : everyone) n += !p->gameObject().activeSelf();
        return n;
    };
    EXPECT_GE(RampageTally::civiliansDown(), downBefore + 1);
    EXPECT_EQ(RampageTally::civiliansDown(), downBefore + down()) << "counted once each";
    s.seconds(1.f);
    EXPECT_EQ(RampageTally::civiliansDown(), downBefore + down()) << "and only once";
    s.seconds(9.5f);
    ASSERT_TRUE(victim.gameObject().activeSelf()) << "back ten seconds after";
    EXPECT_LT(flat(victim.transform().position(), victim.targertArray.front()->transform().position()), 0.5f)
        << "at the start of its route";
}

}  // namespace
