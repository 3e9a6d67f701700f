/*
 * Tests panels that act when they are switched on or off. While a loadingads panel shows, it fills
 * its bar in game time and keeps the banner hidden; a full bar hides the panel, and the hiding
 * itself, whatever caused it, asks for the interstitial and brings the banner back. The
 * PanelAnimationAfterWait panels count real time instead, so stopped game time does not hold them
 * up. The remaining tests cover components that switch other objects or ask for an advertisement
 * as soon as they are enabled. AdService is one shared object that records requests, so tests that
 * compare its list clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "frontend/OnEnableModesGuns.h"
#include "frontend/OnEnablePause.h"
#include "frontend/OnOff.h"
#include "frontend/SetLoadingOn.h"
#include "frontend/loadingads.h"
#include "frontend/onEnableFail.h"
#include "frontend/onEnableSuccess.h"
#include "frontend/onenablePlayers.h"
#include "frontend/setloadingonLevels.h"
#include "frontend/setloadingonMissions.h"
#include "frontend/setloadingonexit.h"
#include "platform/ads/AdService.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

/// A loading panel with its bar, text, a banner holder and an animation to switch on; the
/// panel starts hidden so the test decides when it shows.
struct LoadingPanel {
    // The bar and the text sit inside the panel, but the animation and the banner holder do not,
    // since both have to come on at the moment the panel goes away.
    MenuFixture f{2, [](ws::Scene& s) {
                      auto& panel = s.createObject("Loading");
                      panel.setActive(false);
                      auto& c = panel.addComponent<loadingads>();
                      c.LoadingBar = &s.createObject("Bar", &panel).addComponent<ws::Slider>();
                      c.Loadingpercent = &s.createObject("Percent", &panel).addComponent<ws::Text>();
                      auto& anim = s.createObject("Done").addComponent<ws::UiAnimation>();
                      anim.setEnabled(false);
                      c.anim = &anim;
                      c.Banner = &s.createObject("Banner");
                  }};
    loadingads* c = nullptr;
    LoadingPanel() {
        // Requests recorded by an earlier test would otherwise be counted here. The frame below
        // runs while the panel is still hidden, so the bar does not move yet.
        ws::AdService::get().clear();
        f.frames(1);
        c = f.object("Loading")->getComponent<loadingads>();
    }
    ~LoadingPanel() { ws::AdService::get().clear(); }
    // The value is set before the panel is switched on, so its first frame already fills from
    // startValue.
    void show(float startValue) {
        c->LoadingBar->setValue(startValue);
        c->gameObject().setActive(true);
    }
    const std::vector<std::string>& ads() const { return ws::AdService::get().requests(); }
    // rfind with position 0 can match only at the very start, which makes it a prefix test. Other
    // kinds of request are left out, so that tests compare interstitials alone.
    std::vector<std::string> interstitials() const {
        std::vector<std::string> out;
        for (const auto& r : ads())
            if (r.rfind("interstitial:", 0) == 0) out.push_back(r);
        return out;
    }
};

struct StepCase {
    double step;
    bool completes;
};
class LoadingBarStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(LoadingBarStep, ABarAt099CompletesOnAStepOf007OrMore) {
    LoadingPanel p;
    p.c->LvlSelection = true;
    p.show(0.99f);
    // A full bar takes seven seconds, so one frame adds step / 7. From 0.99 a step of 0.06 reaches
    // about 0.9986 and the panel stays, 0.07 adds 0.01 and just reaches 1, and 0.1 goes past it.
    p.f.frames(1, GetParam().step);
    EXPECT_EQ(!p.c->gameObject().activeSelf(), GetParam().completes) << GetParam().step;
    EXPECT_EQ(p.c->anim->enabled(), GetParam().completes);
    if (GetParam().completes) {
        EXPECT_EQ(p.c->LoadingBar->value(), 0.f) << "a panel shown again starts empty";
        EXPECT_EQ(p.interstitials(), std::vector<std::string>{"interstitial:level-selection"});
    } else {
        EXPECT_TRUE(p.interstitials().empty());
    }
}
INSTANTIATE_TEST_SUITE_P(Steps, LoadingBarStep,
                         ::testing::Values(StepCase{0.06, false}, StepCase{0.07, true}, StepCase{0.1, true}));

TEST(LoadingBar, FillsInSevenSecondsShowingAWholePercentage) {
    LoadingPanel p;
    p.show(0.f);
    // A default frame is 0.02 s, so 175 frames fill 3.5 / 7 = 0.5 of the bar. The second 175 bring
    // the total to 7 s, where the panel closes by itself.
    p.f.frames(175);  // 3.5 s
    EXPECT_NEAR(p.c->LoadingBar->value(), 0.5f, 1e-4);
    EXPECT_EQ(p.c->Loadingpercent->text, "50 %");
    EXPECT_FALSE(p.c->Banner->activeSelf()) << "no banner over the loading panel";
    p.f.frames(175);
    EXPECT_FALSE(p.c->gameObject().activeSelf());
    EXPECT_TRUE(p.c->Banner->activeSelf());
}

TEST(LoadingBar, StandsStillWhileGameTimeIsStopped) {
    LoadingPanel p;
    p.show(0.25f);
    ws::Time::setTimeScale(0.f);
    // 600 frames would be 12 s of running game time, more than enough to fill the bar from 0.25,
    // so an unchanged value shows that it follows the time scale.
    p.f.frames(600);
    EXPECT_EQ(p.c->LoadingBar->value(), 0.25f);
    EXPECT_TRUE(p.c->gameObject().activeSelf());
}

TEST(LoadingBar, HiddenBeforeItIsFullStillAsksForItsAdvertisementAndBringsBackTheBanner) {
    LoadingPanel p;
    p.c->Pause = true;
    p.show(0.f);
    // Ten frames fill about 0.03 of the bar, so the request checked below cannot come from
    // completion; it hangs on the panel being hidden.
    p.f.frames(10);
    EXPECT_FALSE(p.c->Banner->activeSelf());
    p.c->gameObject().setActive(false);
    EXPECT_EQ(p.interstitials(), std::vector<std::string>{"interstitial:pause"});
    EXPECT_TRUE(p.c->Banner->activeSelf());
    EXPECT_TRUE(ws::AdService::get().bannerVisible());
}

// The flags are filled in field order by the cases below. Several may be set at once, but one
// request at most is made: MM wins over Exit and the result roles, Exit over Fail, and Success
// over Pause. For example, Exit, Fail and Pause together give "interstitial:exit".
struct RoleCase {
    const char* name;
    bool mm, lvl, exit, fail, success, pause;
    const char* ad;  // nullptr: none
};
class LoadingBarRole : public ::testing::TestWithParam<RoleCase> {};

TEST_P(LoadingBarRole, OnlyTheFirstRoleSetAsksForItsAdvertisement) {
    const RoleCase r = GetParam();
    LoadingPanel p;
    p.c->MM = r.mm;
    p.c->LvlSelection = r.lvl;
    p.c->Exit = r.exit;
    p.c->Fail = r.fail;
    p.c->Success = r.success;
    p.c->Pause = r.pause;
    p.show(0.f);
    p.c->gameObject().setActive(false);
    const std::vector<std::string> expected = r.ad ? std::vector<std::string>{r.ad} : std::vector<std::string>{};
    EXPECT_EQ(p.interstitials(), expected);
}
INSTANTIATE_TEST_SUITE_P(
    Roles, LoadingBarRole,
    ::testing::Values(RoleCase{"MainMenuOverAll", true, false, true, true, true, true, "interstitial:level-selection"},
                      RoleCase{"LevelSelection", false, true, false, false, false, true,
                               "interstitial:level-selection"},
                      RoleCase{"ExitOverResult", false, false, true, true, false, true, "interstitial:exit"},
                      RoleCase{"SuccessOverPause", false, false, false, false, true, true, "interstitial:result"},
                      RoleCase{"PauseAlone", false, false, false, false, false, true, "interstitial:pause"},
                      RoleCase{"NoRole", false, false, false, false, false, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the panels that switch on their animation after a real-time wait ----------------------

struct WaitCase {
    const char* name;
    // Adds one of the four components and returns it as the shared base, so that a single test
    // body can set LoadingPanel on each of them.
    std::function<PanelAnimationAfterWait&(ws::GameObject&)> add;
    double wait;
};
class RealTimeWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RealTimeWait, TheAnimationComesOnAfterItsWaitEvenWithGameTimeStopped) {
    // Declared before the fixture because the scene builder captures it by reference, so it has to
    // outlive f.
    const WaitCase w = GetParam();
    MenuFixture f{2, [&w](ws::Scene& s) {
                      auto& panel = s.createObject("Panel");
                      panel.setActive(false);
                      panel.addComponent<ws::UiAnimation>().keys = ws::UiAnimation::popIn(0.3f);
                      w.add(panel).LoadingPanel = &s.createObject("Inner");
                      s.find("Inner")->setActive(false);
                  }};
    f.frames(1);
    ws::GameObject* panel = f.object("Panel");
    auto* anim = panel->getComponent<ws::UiAnimation>();
    ws::Time::setTimeScale(0.f);
    panel->setActive(true);
    EXPECT_TRUE(f.object("Inner")->activeSelf()) << "its loading panel shows at once";
    // The wait is bracketed by five frames on either side at 50 frames a second: for 8 s the
    // animation must still be off after 395 frames (7.9 s) and on after 405 (8.1 s). A wait of 0
    // skips this block, so the animation must be on as soon as setActive returns, with no frame
    // run in between.
    if (w.wait > 0) {
        EXPECT_FALSE(anim->enabled()) << "not before the wait";
        f.frames(int(w.wait * 50) - 5);
        EXPECT_FALSE(anim->enabled()) << "still waiting";
        f.frames(10);
    }
    EXPECT_TRUE(anim->enabled());
    EXPECT_TRUE(anim->isPlaying());
}
INSTANTIATE_TEST_SUITE_P(
    Panels, RealTimeWait,
    ::testing::Values(
        WaitCase{"SetLoadingOn",
                 [](ws::GameObject& o) -> PanelAnimationAfterWait& { return o.addComponent<SetLoadingOn>(); }, 8.0},
        WaitCase{"setloadingonexit",
                 [](ws::GameObject& o) -> PanelAnimationAfterWait& { return o.addComponent<setloadingonexit>(); }, 7.0},
        WaitCase{"setloadingonMissions",
                 [](ws::GameObject& o) -> PanelAnimationAfterWait& { return o.addComponent<setloadingonMissions>(); },
                 0.0},
        WaitCase{"setloadingonLevels",
                 [](ws::GameObject& o) -> PanelAnimationAfterWait& { return o.addComponent<setloadingonLevels>(); },
                 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- panel toggles ---------------------------------------------------------------------------

struct ModeCase {
    int mode;
    bool gunPanel;
};
class ModeOrRiflePanel : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeOrRiflePanel, SurvivalStartsOnTheRiflePanelEveryOtherModeOnTheModePanel) {
    MenuFixture f{4, [](ws::Scene& s) {
                      auto& host = s.createObject("Selection");
                      // The host stays hidden during the build, so its component acts after the
                      // test has stored Mode. The mode panel starts shown and the gun panel
                      // hidden, which means that mode 2 has to swap both.
                      host.setActive(false);
                      auto& c = host.addComponent<OnOff>();
                      c.ModeSelection = &s.createObject("ModePanel");
                      c.GunSelection = &s.createObject("GunPanel");
                      c.GunSelection->setActive(false);
                  }};
    ws::Settings::setInt("Mode", GetParam().mode);
    f.object("Selection")->setActive(true);
    EXPECT_EQ(f.object("GunPanel")->activeSelf(), GetParam().gunPanel) << GetParam().mode;
    EXPECT_EQ(f.object("ModePanel")->activeSelf(), !GetParam().gunPanel) << GetParam().mode;
}
INSTANTIATE_TEST_SUITE_P(Modes, ModeOrRiflePanel,
                         ::testing::Values(ModeCase{0, false}, ModeCase{1, false}, ModeCase{2, true},
                                           ModeCase{5, false}));

TEST(AdvertisementTriggers, AskOnEveryShowingOnlyWhenSet) {
    MenuFixture f{2, [](ws::Scene& s) {
                      for (bool on : {true, false}) {
                          auto& a = s.createObject(on ? "GunsOn" : "GunsOff");
                          a.setActive(false);
                          a.addComponent<OnEnableModesGuns>().isInterstitial = on;
                          auto& b = s.createObject(on ? "PauseOn" : "PauseOff");
                          b.setActive(false);
                          b.addComponent<OnEnablePause>().isInterstitial = on;
                      }
                  }};
    // Cleared after the scene is built, so the list holds just what the showings below ask for.
    ws::AdService::get().clear();
    for (int shows = 0; shows < 2; ++shows)
        for (const char* n : {"GunsOn", "GunsOff", "PauseOn", "PauseOff"}) {
            f.object(n)->setActive(true);
            f.object(n)->setActive(false);
        }
    // Two rounds over the two components with the flag set give four requests, in the order of
    // showing; the two without it add none.
    EXPECT_EQ(ws::AdService::get().requests(),
              (std::vector<std::string>{"interstitial:level-selection", "interstitial:pause",
                                        "interstitial:level-selection", "interstitial:pause"}));
    ws::AdService::get().clear();
}

TEST(ResultDialogs, ComingUpAnimateThePanelAndShowTheirHoldersAndButtons) {
    MenuFixture f{2, [](ws::Scene& s) {
                      auto makeAnimated = [&s](const char* n) -> ws::GameObject& {
                          auto& o = s.createObject(n);
                          o.addComponent<ws::UiAnimation>().setEnabled(false);
                          return o;
                      };
                      auto hidden = [&s](const char* n) -> ws::GameObject* {
                          auto& o = s.createObject(n);
                          o.setActive(false);
                          return &o;
                      };
                      auto& fail = *hidden("Fail");
                      auto& fc = fail.addComponent<onEnableFail>();
                      fc.PanelAnimator = &makeAnimated("FailPanel");
                      fc.ADS = hidden("FailAds");
                      // The third entry is empty and has to be skipped. Despite the field's name,
                      // the objects in it are shown when the dialog comes up.
                      fc.ItemstoDisable = {hidden("Restart"), hidden("Home"), {}};
                      auto& success = *hidden("Success");
                      auto& sc = success.addComponent<onEnableSuccess>();
                      sc.PanelAnimator = &makeAnimated("SuccessPanel");
                      sc.ADS1 = hidden("SuccessAds");
                      sc.bigbanner = hidden("BigBanner");
                      hidden("Players")->addComponent<onenablePlayers>().LoadingAds = hidden("ShopLoading");
                  }};
    f.frames(1);
    auto shown = [&f](const char* n) { return f.object(n)->activeSelf(); };
    auto animated = [&f](const char* n) { return f.object(n)->getComponent<ws::UiAnimation>()->enabled(); };
    // No frame runs after this, so everything has to happen within setActive. The Success panel,
    // still without its animation, shows that one dialog does not set off the other.
    f.object("Fail")->setActive(true);
    EXPECT_TRUE(animated("FailPanel"));
    EXPECT_TRUE(shown("FailAds") && shown("Restart") && shown("Home"));
    EXPECT_FALSE(animated("SuccessPanel"));
    f.object("Success")->setActive(true);
    EXPECT_TRUE(animated("SuccessPanel"));
    EXPECT_TRUE(shown("SuccessAds") && shown("BigBanner"));
    EXPECT_FALSE(shown("ShopLoading"));
    f.object("Players")->setActive(true);
    EXPECT_TRUE(shown("ShopLoading"));
}
}  // namespace

namespace {
TEST(LoadingBar, APanelThatClosesWithItsSceneStillAsksForItsAdvertisement) {
    LoadingPanel p;
    p.c->MM = true;
    p.show(0.3f);
    p.f.frames(5);
    // Loading another scene takes the panel down with its bar about a third full, and the request
    // has to be made during that teardown. p.c points into the old scene, so from here on only the
    // fixture and the advertising service are used.
    p.f.scenes->load(1);
    EXPECT_EQ(p.interstitials(), std::vector<std::string>{"interstitial:level-selection"});
    EXPECT_TRUE(ws::AdService::get().bannerVisible());
    p.f.frames(2);
}
}  // namespace
