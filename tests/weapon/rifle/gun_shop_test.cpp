/*
 * Drives the rifle shop through its buttons and checks both what the player sees and what is
 * stored. Tests build a GunShopFixture, act through press or by calling the shop directly, then
 * read the panels, labels and scene. The rifle on show is the static Guns_Selection::g_no, while
 * coins and ownership sit in ws::Settings under "Coins" and "Gun" plus the rifle's number. Labels
 * and timed changes move on with the frames, so the frames run between an action and its check are
 * part of the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "state/SceneLoadBar.h"
#include "weapon/rifle/GunShopFixture.h"

namespace {

using Rifles = std::vector<int>;

/// Steps the shop to `rifle` with the forward button, as a player browses.
void browseTo(GunShopFixture& f, int rifle) {
    while (Guns_Selection::g_no != rifle) f.press("Next");
}

/// Frames of 0.02 s until the open scene changes; the game seconds that took.
double secondsUntilSceneChanges(GunShopFixture& f, double limit = 10.0) {
    // The starting name is copied before any frame runs, because the loop ends when the active
    // name differs from it.
    const std::string from = f.scenes->activeName();
    double elapsed = 0;
    // The limit keeps a load that never finishes from hanging the test. The result is then about
    // 10 s, and the caller's checks on the name or the time fail instead.
    while (f.scenes->activeName() == from && elapsed < limit) {
        f.w.frames(1);
        elapsed += 0.02;
    }
    return elapsed;
}

}  // namespace

TEST(GunShop, OpensOnTheChosenRifleWithItsStateAndTheCoinCount) {
    GunShopFixture f(1, 1, 4321);
    EXPECT_TRUE(f.shown("Canvas/GunShop/LoadingGuns"));
    EXPECT_EQ(f.shop().cash->text, "4321");
    // Braces make a list holding the single rifle 0, not an empty list of size 0. The check thus
    // says that exactly one panel is shown and which one it is.
    EXPECT_EQ(f.panelsShown(), Rifles{0});
    EXPECT_EQ(f.displayState(), "owned");
    f.press("Show");
    EXPECT_TRUE(f.shown("Canvas/GunShop/Rifles"));
    EXPECT_EQ(f.modelsShown(), Rifles{0});
    ws::Settings::setInt("Coins", 777);  // coins paid elsewhere show on the next frame
    f.w.frames(1);
    EXPECT_EQ(f.shop().cash->text, "777");
}

// One purchase attempt. coinsAfter equals coins when the purchase is refused, otherwise coins less
// the price: 6500 with rifle 3 at 6000 leaves 500.
struct BuyCase {
    int coins;
    int rifle;
    bool bought;
    int coinsAfter;
};

TEST(GunShop, BuysARifleOnlyWhenTheCoinsSufficeAndChargesItsPrice) {
    // Rifles 1 and 5 are tried with exactly their price and with one coin less, so 2000 buys and
    // 1999 does not. This pins the comparison as "at least the price".
    for (const BuyCase& c : {BuyCase{2000, 1, true, 0}, BuyCase{1999, 1, false, 1999}, BuyCase{6500, 3, true, 500},
                             BuyCase{10000, 5, true, 0}, BuyCase{9999, 5, false, 9999}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, rifle " + std::to_string(c.rifle));
        GunShopFixture f(1, 1, c.coins);
        f.press("Show");
        browseTo(f, c.rifle);
        // Checked before buying, so the "owned" state further down can come from nothing but the
        // purchase.
        EXPECT_EQ(f.displayState(), "locked " + Guns_Selection::priceLabel(c.rifle));
        f.press("Buy");
        EXPECT_EQ(ws::Settings::getInt("Coins"), c.coinsAfter);
        EXPECT_EQ(ws::Settings::getInt("Gun" + std::to_string(c.rifle)), c.bought ? 1 : 0);
        EXPECT_EQ(f.shown("Canvas/GunShop/Purchased"), c.bought);
        EXPECT_EQ(f.shown("Canvas/GunShop/LowCash"), !c.bought);
        EXPECT_EQ(f.displayState(), c.bought ? "owned" : "locked " + Guns_Selection::priceLabel(c.rifle));
        EXPECT_EQ(f.shop().cash->text, std::to_string(c.coinsAfter));
        // 151 frames of 0.02 s make 3.02 s, just past the 3 s the message stays.
        f.w.frames(151);  // the message goes 3 s later
        EXPECT_FALSE(f.shown("Canvas/GunShop/Purchased"));
        EXPECT_FALSE(f.shown("Canvas/GunShop/LowCash"));
    }
}

TEST(GunShop, TheCoinLabelReadsWithItsSignRightAfterAPurchase) {
    GunShopFixture f(1, 1, 2500);
    Guns_Selection::g_no = 1;
    // Called directly, with no frame run afterwards, because the text written by the purchase
    // lasts until the next frame. That frame writes the plain number over it, so "$ 500" becomes
    // "500".
    f.shop().buy_Guns();
    EXPECT_EQ(f.shop().cash->text, "$ 500");
    f.w.frames(1);
    EXPECT_EQ(f.shop().cash->text, "500");
}

TEST(GunShop, ABoughtRifleShowsOwnedFromEveryViewAndTheOthersStayForSale) {
    GunShopFixture f(1, 1, 7000);
    f.press("Show");
    browseTo(f, 3);
    f.press("Buy");
    EXPECT_EQ(ws::Settings::getInt("Gun3"), 1);
    // The coins left after rifle 3 are 1000, and no other rifle's flag may change along with Gun3.
    for (const char* other : {"Gun1", "Gun2", "Gun4", "Gun5"}) EXPECT_EQ(ws::Settings::getInt(other), 0) << other;

    f.press("Next");
    EXPECT_EQ(f.displayState(), "locked $8000");
    f.press("Previous");
    EXPECT_EQ(f.displayState(), "owned") << "stepping back to it";
    f.press("Pick1");
    EXPECT_EQ(f.displayState(), "locked $2000");
    f.press("Pick3");
    EXPECT_EQ(f.displayState(), "owned") << "choosing it";
    EXPECT_EQ(f.panelsShown(), Rifles{3});
    EXPECT_EQ(f.modelsShown(), Rifles{3});
    f.press("Show");
    EXPECT_EQ(f.displayState(), "owned") << "opening the display on it";
    // browseTo steps forward only, so going from 3 to 2 takes five presses through 4, 5, 0 and 1.
    // One more press then returns to 3, which completes the round.
    browseTo(f, 2);
    EXPECT_EQ(f.displayState(), "locked $4000");
    browseTo(f, 3);
    EXPECT_EQ(f.displayState(), "owned") << "going round the whole list";
}

// A second tap on buy in the frame before the button hides must not charge again.
TEST(GunShop, BuyingAnOwnedRifleChargesNothing) {
    GunShopFixture f(1, 1, 5000);
    Guns_Selection::g_no = 1;
    f.shop().buy_Guns();
    f.shop().buy_Guns();
    // Two calls but one charge: 5000 less 2000 is 3000. A second charge would leave 1000.
    EXPECT_EQ(ws::Settings::getInt("Coins"), 3000);
    EXPECT_EQ(ws::Settings::getInt("Gun1"), 1);
    EXPECT_EQ(f.displayState(), "owned");
}

TEST(GunShop, RiflesNotForSaleShowTheLowCashMessageAndChargeNothing) {
    // Rifle 0 has neither label nor price, while 6 and 9 have a label but a price of 0. With 50000
    // coins the low-cash message cannot come from a lack of money, so it is the zero price that
    // refuses the sale.
    for (int rifle : {0, 6, 9}) {
        SCOPED_TRACE(rifle);
        GunShopFixture f(1, 1, 50000);
        Guns_Selection::g_no = rifle;
        f.shop().buy_Guns();
        EXPECT_EQ(ws::Settings::getInt("Coins"), 50000);
        EXPECT_TRUE(f.shown("Canvas/GunShop/LowCash"));
    }
    struct Label {
        int rifle;
        const char* label;
        int price;
    };
    // The label and the price are separate answers. Rifles 6 to 9 still give a label although
    // their price is 0, so a label alone does not mean that a rifle can be bought. Numbers outside
    // the list, such as 10 and -1, give an empty label and 0.
    for (const Label& l :
         {Label{0, "", 0}, Label{1, "$2000", 2000}, Label{2, "$4000", 4000}, Label{3, "$6000", 6000},
          Label{4, "$8000", 8000}, Label{5, "$10,000", 10000}, Label{6, "$4500", 0}, Label{7, "$1500", 0},
          Label{8, "$5000", 0}, Label{9, "$6000", 0}, Label{10, "", 0}, Label{-1, "", 0}}) {
        EXPECT_EQ(Guns_Selection::priceLabel(l.rifle), l.label) << l.rifle;
        EXPECT_EQ(Guns_Selection::price(l.rifle), l.price) << l.rifle;
    }
}

// A starting rifle, a button, how often it is pressed, and the rifle expected on show. In the
// one-frame test below, button holds the name of a shop method instead of a button.
struct StepCase {
    int from;
    const char* button;
    int presses;
    int to;
};

// The steps wrap both ways over the six rifles: back from the first lands on the last.
TEST(GunShop, StepsWrapRoundTheListAndShowOnlyTheRifleOnShow) {
    // The cases with three presses cross the wrap in the middle: 4 goes to 5, 0, 1 and, backwards,
    // 1 goes to 0, 5, 4.
    for (const StepCase& c :
         {StepCase{5, "Next", 1, 0}, StepCase{0, "Previous", 1, 5}, StepCase{2, "Next", 1, 3},
          StepCase{2, "Previous", 1, 1}, StepCase{4, "Next", 3, 1}, StepCase{1, "Previous", 3, 4}}) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
        GunShopFixture f(1, 1, 0);
        f.press("Show");
        f.press("Pick" + std::to_string(c.from));
        // Switched on by hand, since nothing is bought here and the last check needs a message for
        // the step to hide.
        f.shop().PurchasedText->setActive(true);
        for (int i = 0; i < c.presses; ++i) f.press(c.button);
        EXPECT_EQ(Guns_Selection::g_no, c.to);
        EXPECT_EQ(f.modelsShown(), Rifles{c.to});
        EXPECT_EQ(f.panelsShown(), Rifles{c.to});
        EXPECT_EQ(f.displayState(), c.to == 0 ? "owned" : "locked " + Guns_Selection::priceLabel(c.to));
        EXPECT_FALSE(f.shown("Canvas/GunShop/Purchased")) << "a step hides the purchase message";
    }
}

// Two presses that land in one frame step twice and never leave the list.
TEST(GunShop, TwoStepsInOneFrameStayInsideTheList) {
    // Both kinds of crossing are covered: 4 plus two steps passes 5 and lands on 0, and 0 less two
    // steps passes 5 and lands on 4.
    for (const StepCase& c : {StepCase{4, "NextModleBtn", 2, 0}, StepCase{5, "NextModleBtn", 2, 1},
                              StepCase{1, "PreviousModleBtn", 2, 5}, StepCase{0, "PreviousModleBtn", 2, 4}}) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
        GunShopFixture f(1, 1, 0);
        f.press("Show");
        f.press("Pick" + std::to_string(c.from));
        // call is used without running frames in between, so both steps reach the shop before it
        // updates. The frames come afterwards and let the models and panels settle on the final
        // rifle.
        for (int i = 0; i < c.presses; ++i) f.shop().call(c.button);
        f.w.frames(2);
        EXPECT_EQ(Guns_Selection::g_no, c.to);
        EXPECT_EQ(f.modelsShown(), Rifles{c.to});
        EXPECT_EQ(f.panelsShown(), Rifles{c.to});
    }
}

TEST(GunShop, ChoosingARifleOutsideTheShopIsRefused) {
    GunShopFixture f(1, 1, 0);
    // Starting from rifle 2 rather than the first shows that a refused choice keeps the current
    // rifle and does not fall back to 0.
    f.press("Pick2");
    f.shop().call("Select_Gun", 6);
    f.shop().call("Select_Gun", -1);
    EXPECT_EQ(Guns_Selection::g_no, 2);
    EXPECT_EQ(f.panelsShown(), Rifles{2});
    EXPECT_TRUE(ws::Log::contains("Guns_Selection: no rifle 6 in this shop"));
}

struct PlayCase {
    int mode;
    const char* button;
    const char* scene;
};

// Play loads the mode's gameplay scene behind the bar: 7 s, however fast the scene is built.
TEST(GunShop, PlayLoadsTheModesSceneBehindASevenSecondBar) {
    // Select follows the mode, with 0 loading the same scene as 1. Start loads the hunting scene
    // even in mode 2.
    for (const PlayCase& c : {PlayCase{2, "Select", "GamePlay_Survival"}, PlayCase{1, "Select", "GamePlay_Hunting"},
                              PlayCase{0, "Select", "GamePlay_Hunting"}, PlayCase{2, "Start", "GamePlay_Hunting"}}) {
        SCOPED_TRACE(std::string(c.button) + " in mode " + std::to_string(c.mode));
        GunShopFixture f(c.mode, 2, 0);
        f.press(c.button);
        const double seconds = secondsUntilSceneChanges(f);
        EXPECT_EQ(f.scenes->activeName(), c.scene);
        // The count starts after press has returned, so up to two frames of 0.02 s may be missing
        // from the 7 s.
        EXPECT_GE(seconds, 7.0 - 0.04) << "the press frame counts too";
        EXPECT_LE(seconds, 7.2);
    }
}

TEST(GunShop, TheLoadingTextShowsTheBarAsAPercentage) {
    GunShopFixture f(2, 0, 0);
    f.press("Select");  // this frame runs the one-frame wait
    // 175 frames of 0.02 s are 3.5 s, half of the 7 s bar, hence the value 0.5 and the text 50%.
    f.w.frames(175);    // 3.5 s of filling
    EXPECT_NEAR(f.shop().loadingBar->value(), 0.5f, 1e-3f);
    EXPECT_EQ(f.shop().loadingText->text, "<size=35>50%</size>");
    EXPECT_EQ(f.scenes->activeName(), "EnvironmentSelection");
}

// A ground counts when it was chosen on this visit and the stored number is valid, so each case
// breaks at least one of these conditions.
struct GroundCase {
    bool chosenThisVisit;
    int storedGround;
    const char* button;
};

// A hunting level needs a ground: without one the shop sends the player to choose it.
TEST(GunShop, HuntingWithoutAGroundOpensTheEnvironmentChoiceInsteadOfLoading) {
    // A stored 1 or 2 is refused without this visit's choice, and 0 and 4 are refused even with
    // it.
    for (const GroundCase& c : {GroundCase{false, 1, "Select"}, GroundCase{true, 0, "Select"},
                                GroundCase{true, 4, "Select"}, GroundCase{false, 2, "Start"}}) {
        SCOPED_TRACE(std::string(c.button) + " ground " + std::to_string(c.storedGround));
        GunShopFixture f(1, 1, 0);
        // This has to follow the fixture's construction, which leaves the choice made: the cases
        // with chosenThisVisit rely on that and clear nothing.
        if (!c.chosenThisVisit) EnvironmentFlags::clear();
        ws::Settings::setInt("ModeSelection", c.storedGround);
        // Emptying the captured log here ties the message found below to this press, not to the
        // setup.
        ws::Log::clearCapture();
        f.press(c.button);
        EXPECT_FALSE(f.shown("Canvas/GunShop"));
        EXPECT_TRUE(f.shown("Canvas/EnvironmentPanel"));
        EXPECT_TRUE(ws::Log::contains("No hunting ground chosen: choose one first"));
        EXPECT_FALSE(SceneLoadBar::running());
        // 450 frames are 9 s, longer than the 7 s bar, so a load started unnoticed would have
        // changed the scene by now.
        f.w.frames(450);
        EXPECT_EQ(f.scenes->activeName(), "EnvironmentSelection");
    }
}

TEST(GunShop, SurvivalNeedsNoGroundAndMainLeadsToTheModeChoice) {
    {
        // The inner block destroys this fixture before the next one is built, so two shops never
        // exist at once.
        GunShopFixture f(2, 0, 0);
        f.press("Select");
        secondsUntilSceneChanges(f);
        EXPECT_EQ(f.scenes->activeName(), "GamePlay_Survival");
    }
    GunShopFixture f(1, 1, 0);
    f.press("Main");
    EXPECT_EQ(f.scenes->activeIndex(), 2);
}
