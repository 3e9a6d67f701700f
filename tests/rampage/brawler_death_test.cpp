// The brawler's death: the points health hands it to the body, the controls go, and the
// level's game manager opens the failure dialog 5 s later, when there is one.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "creatures/DamageManagerPlayer.h"
#include "rampage/BrawlerFixture.h"

namespace {
/// What the death relies on of the level's manager: a shared component of that class
/// with the operation "OnFail". It counts the calls and when they came.
class GameManager : public ws::Component {
    WS_COMPONENT(GameManager)
    WS_OPERATIONS
  public:
    std::vector<double> fails;
    void OnFail() { fails.push_back(ws::World::current()->clock().time); }
};
WS_DEFINE_OPERATIONS(GameManager, t.add("OnFail", &GameManager::OnFail);)
}  // namespace

TEST(BrawlerDeath, TheLastHitHandsControlOverAndTheFailureDialogFollows) {
    for (const bool withManager : {true, false}) {
        SCOPED_TRACE(withManager ? "with a game manager" : "without one");
        BrawlerFixture f;
        GameManager* manager =
            withManager ? &f.scene->createObject("GameManager").addComponent<GameManager>() : nullptr;
        ASSERT_TRUE(f.press("Gunbtn"));
        f.frames(2);
        ASSERT_TRUE(f.weapons->Weapons[1]->activeSelf());

        auto* health = f.animal->getComponent<DamageManagerPlayer>();
        // Two blows land in one frame, the first one enough (a projectile hurts the
        // DamageManagerPlayer of what it hits).
        health->ApplyDamage(100);
        health->ApplyDamage(5);
        EXPECT_EQ(health->hp, -5);
        EXPECT_TRUE(f.character->dead);
        const double diedAt = f.world.clock().time;
        f.frames(1);
        EXPECT_EQ(f.animal->getComponent<MyThirdPersonCharacter>(), nullptr) << "gone at the end of the frame";
        EXPECT_EQ(f.animal->getComponent<MyThirdPersonUserControl>(), nullptr);
        EXPECT_TRUE(f.anim->isState("Dead"));
        EXPECT_FALSE(f.weapons->enabled());
        EXPECT_FALSE(f.weapons->Weapons[1]->activeSelf()) << "the weapon is put away";
        EXPECT_FALSE(f.controls->enabled());

        const ws::Vec3 at = f.animal->transform().position();
        f.stick({0.f, 1.f});
        f.tap("JumpBtn");
        f.frames(50);
        EXPECT_LT(glm::length(f.animal->transform().position() - at), 0.05f) << "the controls move nothing now";

        f.frames(250);  // past the 5 s
        if (manager != nullptr) {
            ASSERT_EQ(manager->fails.size(), 1u) << "one failure dialog, however many blows";
            EXPECT_NEAR(manager->fails[0] - diedAt, 5.0, 0.03);
        }
        health->ApplyDamage(10);  // the body still takes hits, harmlessly
        f.frames(5);
    }
}
