// The rifle's rules on the range: magazine and bolt cycle, reloads, fire rate, zoom, spread
// and the bullet template index.
#include <gtest/gtest.h>

#include <set>

#include "platform/ui/Slider.h"
#include "weapon/RangeFixture.h"

namespace {

/// Keeps the fire control held (as "Fire1" does) until `shots` shots left, or `most` frames.
int holdFire(RangeFixture& r, int shots, int most) {
    Gun& gun = r.gun();
    int fired = 0;
    for (int i = 0; i < most && fired < shots; ++i) {
        // Shoot returns nothing usable here, so an accepted shot is recognised by its new
        // timefire; a refused one leaves the time as it was. Running a frame after each try gives
        // the next shot a different time and lets the bolt and cooldown go on.
        const double before = gun.timefire;
        gun.Shoot();
        if (gun.timefire != before) ++fired;
        r.frames(1);
    }
    // Can be less than asked when `most` runs out first, which callers use to prove that a rifle
    // is empty.
    return fired;
}

/// Aims at the open sky, where no shot is followed and nothing is hit.
void aimAtSky(RangeFixture& r) {
    // 50 up and 100 back along Z, away from the targets, which lie towards +Z.
    r.aimAt(r.mainCamera().transform().position() + ws::Vec3(0.f, 50.f, -100.f));
}

}  // namespace

TEST(Rifle, FullMagazineIsThirtyOneShotsThenAReloadAtOnce) {
    RangeFixture r;
    aimAtSky(r);
    // The gunState values met in these tests are 0 for ready, 1 for the cooldown after a shot, 2
    // for the bolt at work, 3 for a reload asked for and 4 for a reload running.
    Gun& gun = r.gun();
    // The rifle starts with 30 in the magazine and one in the chamber. Each shot empties the
    // chamber and the bolt refills it from Clip, so after 30 shots and the last bolt cycle Clip is
    // 0 and AmmoIn is 1.
    ASSERT_EQ(holdFire(r, 30, 4000), 30);
    ASSERT_TRUE(r.until([&] { return gun.gunState == 0 && gun.AmmoIn == 1; }, 200));
    EXPECT_EQ(gun.Clip, 0) << "the bolt took the magazine's last cartridge";
    gun.Shoot();
    EXPECT_EQ(gun.AmmoIn, 0);
    EXPECT_EQ(gun.gunState, 3) << "the 31st shot goes straight to the reload, no cooldown";
    ASSERT_TRUE(r.until([&] { return gun.gunState == 4; }, 5));
    ASSERT_TRUE(r.until([&] { return gun.gunState == 0; }, 200));
    EXPECT_EQ(gun.Clip, 30);
    EXPECT_EQ(gun.AmmoIn, 0) << "the chamber stays empty after a reload";
    EXPECT_EQ(gun.AmmoPack, 90) << "infinite ammunition takes nothing from the reserve";
    ASSERT_TRUE(r.until([&] { return gun.gunState == 2; }, 5)) << "the bolt chambers the next cartridge";
    ASSERT_TRUE(r.until([&] { return gun.AmmoIn == 1; }, 200));
    EXPECT_EQ(gun.Clip, 29);
    EXPECT_EQ(holdFire(r, 1, 5), 1);
}

TEST(Rifle, BoltActionCycleTimesAndCase) {
    RangeFixture r;
    aimAtSky(r);
    Gun& gun = r.gun();
    const double shot = ws::Time::time();
    ASSERT_EQ(holdFire(r, 1, 1), 1);
    EXPECT_EQ(gun.gunState, 1);
    ASSERT_TRUE(r.until([&] { return gun.gunState != 1; }, 200));
    // The time is taken in whole frames, so the end of the cooldown can be seen slightly late; the
    // margin allows for that.
    EXPECT_NEAR(ws::Time::time() - shot, 0.8, 0.03) << "the cooldown before the bolt";
    EXPECT_EQ(gun.gunState, 0);
    // The ready state lasts for one frame before the bolt starts, so state 0 has to be checked
    // before this frame and state 2 after it.
    r.frames(1);
    EXPECT_EQ(gun.gunState, 2) << "the ready rifle with an empty chamber works the bolt";
    EXPECT_EQ(gun.Clip, 29) << "the cartridge leaves the magazine as the bolt starts";
    ASSERT_TRUE(r.until([&] { return r.scene().find("Shell") != nullptr; }, 100)) << "the case flies out";
    EXPECT_TRUE(gun.boltout);
    ASSERT_TRUE(r.until([&] { return gun.gunState == 0; }, 100));
    EXPECT_EQ(gun.AmmoIn, 1);
    EXPECT_EQ(gun.Clip, 29);
    EXPECT_TRUE(r.until([&] { return r.scene().find("Shell") == nullptr; }, 300)) << "the case goes after 5 s";
}

TEST(Rifle, ReloadWithoutInfiniteAmmunition) {
    RangeFixture r;
    Gun& gun = r.gun();
    gun.InfinityAmmo = false;
    // Fewer than a full magazine of 30, so the reload can give just 20 and must leave the reserve
    // at 0.
    gun.AmmoPack = 20;
    gun.Reload();
    EXPECT_EQ(gun.AmmoIn, 0);
    EXPECT_EQ(gun.Clip, 0) << "what was left is thrown away";
    ASSERT_TRUE(r.until([&] { return gun.gunState == 4; }, 5));
    // Waits for the end of state 4 and reads Clip at once, before the bolt moves a cartridge to
    // the chamber and makes it 19.
    ASSERT_TRUE(r.until([&] { return gun.gunState != 4; }, 300));
    EXPECT_EQ(gun.Clip, 20);
    EXPECT_EQ(gun.AmmoPack, 0);

    // Empty the new magazine (the chamber was empty: 20 shots), then ask again: with no
    // reserve the rifle cannot fire.
    aimAtSky(r);
    // One shot more than there are cartridges is asked for, so a result of 20 shows that the rifle
    // ran dry and not that the loop stopped early.
    ASSERT_EQ(holdFire(r, 21, 5000), 20);
    r.frames(200);
    EXPECT_EQ(gun.Clip, 0);
    // Counted after 200 frames without firing. Leftovers of earlier shots may still disappear
    // during the loop, so the later check allows a lower number but no higher one.
    const size_t objects = r.scene().objectCount();
    for (int i = 0; i < 100; ++i) {
        gun.Shoot();
        r.frames(1);
        EXPECT_NE(gun.gunState, 4) << "no reload without a reserve";
    }
    EXPECT_EQ(gun.AmmoIn, 0);
    EXPECT_LE(r.scene().objectCount(), objects) << "no bullet leaves an empty rifle";
}

TEST(Rifle, ReloadOnlyWhenReady) {
    RangeFixture r;
    aimAtSky(r);
    Gun& gun = r.gun();
    ASSERT_EQ(holdFire(r, 1, 1), 1);
    gun.Reload();
    EXPECT_EQ(gun.gunState, 1) << "not during the cooldown";
    // Still 30 because the refused reload threw nothing away and the bolt has not yet taken a
    // cartridge.
    EXPECT_EQ(gun.Clip, 30);
}

TEST(Rifle, FireRateIsAStrictWait) {
    RangeFixture r;
    aimAtSky(r);
    Gun& gun = r.gun();
    gun.SemiAuto = true;
    ASSERT_EQ(holdFire(r, 1, 1), 1);
    EXPECT_EQ(gun.AmmoIn, 1) << "semi-automatic: the next cartridge is chambered at once";
    EXPECT_EQ(gun.Clip, 29);
    // Moves the last shot back so that precisely FireRate has passed. No frame runs up to the end
    // of the test, so the time stays still and the extra 0.001 below is the whole difference
    // between refusal and acceptance.
    gun.timefire = ws::Time::time() - gun.FireRate;
    const double exactly = gun.timefire;
    gun.Shoot();
    EXPECT_EQ(gun.timefire, exactly) << "exactly FireRate later is refused";
    gun.timefire = ws::Time::time() - gun.FireRate - 0.001;
    gun.Shoot();
    EXPECT_EQ(gun.timefire, ws::Time::time()) << "a little later is accepted";
}

TEST(Rifle, ScopeLevelsAndSlider) {
    RangeFixture r;
    Gun& gun = r.gun();
    ws::Slider& slider = *gun.mainSlider;
    EXPECT_FLOAT_EQ(slider.maxValue, 4.f) << "the holder sets the slider to the zoom levels";

    gun.ZoomFOVLists = {30.f, 15.f, 8.f};
    std::vector<std::pair<bool, int>> seen;
    // The first toggle goes to index 1, not 0, and the third runs past the three levels, which
    // lowers the scope and returns the index to 0. Level 0 is thus reached through the slider
    // below.
    for (int i = 0; i < 3; ++i) {
        gun.ZoomToggle();
        seen.emplace_back(gun.Zooming, gun.IndexZoom);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<bool, int>>{{true, 1}, {true, 2}, {false, 0}}));

    // The index is the whole part of the slider value, so 0.5 selects level 0, whose view angle is
    // 30.
    slider.setValue(0.5f);
    EXPECT_EQ(gun.IndexZoom, 0);
    EXPECT_TRUE(gun.Zooming) << "any value above 0 raises the scope";
    EXPECT_TRUE(gun.crossHairOwnUse->gameObject().activeSelf());
    EXPECT_FALSE(gun.simpleAim->gameObject().activeSelf());
    // With a tenth of the gap closed per frame, 0.9 to the power 30 leaves about 4% of it, so a
    // gap of 30 degrees would shrink to about 1.3, inside the margin of 2.
    r.frames(30);
    EXPECT_NEAR(r.mainCamera().fieldOfView, 30.f, 2.f) << "the view narrows a tenth of the way per frame";
    slider.setValue(0.f);
    EXPECT_FALSE(gun.Zooming);
    EXPECT_FALSE(gun.crossHairOwnUse->gameObject().activeSelf());

    // A reload lowers the scope; the slider follows on the next frame.
    slider.setValue(2.f);
    gun.Reload();
    r.frames(2);
    EXPECT_FALSE(gun.Zooming);
    EXPECT_FLOAT_EQ(slider.value(), 0.f);
}

TEST(Rifle, SliderPastTheZoomListReadsTheLastLevel) {
    RangeFixture r;
    Gun& gun = r.gun();
    gun.mainSlider->maxValue = 9.f;  // content that does not match the rifle
    gun.mainSlider->setValue(9.f);
    // The index keeps the slider's value, beyond the end of the list; the limit applies where the
    // view angle is looked up. Code that reads ZoomFOVLists by IndexZoom must keep that limit.
    EXPECT_EQ(gun.IndexZoom, 9);
    r.frames(60);
    EXPECT_NEAR(r.mainCamera().fieldOfView, gun.ZoomFOVLists.back(), 0.5f);
}

TEST(Rifle, SpreadAndOffset) {
    RangeFixture r;
    FPSController& view = r.view();
    view.rotationX = view.rotationXtemp = view.rotationY = view.rotationYtemp = 0.f;
    r.frames(100);  // looking straight down the range, over the targets
    Gun& gun = r.gun();
    gun.SemiAuto = true;
    gun.Spread = 3;
    std::set<int> offsets;
    auto shoot = [&] {
        // Resets stunY, the last shot time and the state, so every call fires at once without
        // waiting for the fire rate or the bolt. No frame runs between Shoot and the reading of
        // both directions, so they belong to the same moment.
        view.stunY = 0.f;
        gun.timefire = -1.0;
        gun.gunState = 0;
        gun.Shoot();
        const ws::Vec3 f = r.mainCamera().transform().forward(), b = gun.bullet->transform().forward();
        return std::pair{b, f};
    };
    // 40 shots with two offsets each give 80 samples for the six values from -3 to 2, enough to
    // expect both ends to turn up.
    for (int i = 0; i < 40; ++i) {
        const auto [b, f] = shoot();
        ASSERT_NEAR(f.z, 1.f, 1e-4f);
        // The view looks along +Z, so the sideways and upward thousandths show directly.
        for (float v : {b.x / b.z - f.x / f.z, b.y / b.z - f.y / f.z}) offsets.insert(int(std::lround(v * 1000.f)));
    }
    // std::set keeps its values sorted, so the first is the smallest offset seen and the last the
    // largest.
    EXPECT_EQ(*offsets.begin(), -3);
    EXPECT_EQ(*offsets.rbegin(), 2) << "whole thousandths from -Spread up to Spread - 1";

    gun.Spread = 0;
    const auto [b, f] = shoot();
    EXPECT_NEAR(glm::length(b - f), 0.f, 1e-5f) << "no spread and no offset: exactly along the view";
}

TEST(Rifle, BulletTemplateAdvancesOnEachKill) {
    Gun::temp = 0;
    std::vector<int> seen;
    // Seven steps from 0 pass the end of the range once: after 5 comes 1, and 0 does not return.
    for (int kill = 0; kill < 7; ++kill) {
        Gun::advanceTemp();
        seen.push_back(Gun::temp);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 1, 2}));
    // A negative index goes straight to 1 rather than counting up to -3.
    Gun::temp = -4;
    Gun::advanceTemp();
    EXPECT_EQ(Gun::temp, 1);
    // temp is static and outlives this test, so it is set back to 0 for those that follow.
    Gun::temp = 0;
}

TEST(Rifle, SoundsDeepenInSlowMotionDownToHalfPitch) {
    RangeFixture r;
    // 0.3 lies below the floor, so the pitch stops at 0.5, while 0.8 is above it and is taken as
    // it is.
    ws::Time::setTimeScale(0.3f);
    r.frames(1);
    EXPECT_FLOAT_EQ(r.gun().audiosource->pitch, 0.5f);
    ws::Time::setTimeScale(0.8f);
    r.frames(1);
    EXPECT_FLOAT_EQ(r.gun().audiosource->pitch, 0.8f);
    // The time scale is shared by the whole program, so setting it back to 1 also keeps later
    // tests at normal speed.
    ws::Time::setTimeScale(1.f);
    r.frames(1);
    EXPECT_FLOAT_EQ(r.gun().audiosource->pitch, 1.f);
}
