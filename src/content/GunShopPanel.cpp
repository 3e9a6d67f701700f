// The gun shop over its rifle stand: the rifle's card with its bars, the price and the
// ways to buy, play and step; the coins; the shop's slim loading strip; and the modal
// loading panel on the way into play.
#include <string>

#include "content/EnvironmentSelection.h"
#include "content/EnvironmentSelectionFlow.h"
#include "content/HuntingRifles.h"
#include "content/UiKit.h"
#include "frontend/OnEnableModesGuns.h"
#include "frontend/fillerguns.h"
#include "frontend/loadinSound.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAnimation.h"
#include "weapon/rifle/Guns_Selection.h"

namespace env_selection {

namespace {

using ws::Vec2;
using ws::Vec4;

const Vec4 kGood{0.3f, 0.75f, 0.32f, 1.f};
const Vec4 kGold{1.f, 0.8f, 0.3f, 1.f};

using uikit::image;

using uikit::label;

/// A pill: a dark rounded strip with a thin rim.
ws::Image& pill(ws::Scene& s, ws::GameObject& parent, const std::string& name, const Vec2& anchor, const Vec2& at,
                const Vec2& size, const Vec4& color = uikit::kPanel) {
    ws::Image& rim = image(s, parent, name, {1.f, 1.f, 1.f, 0.16f}, size.y / 2.f);
    rim.place(anchor, at, size);
    ws::Image& body = image(s, rim.gameObject(), name + " Body", color, size.y / 2.f - 2.f);
    body.stretch(2.f);
    return rim;
}

/// One row of a rifle's card: the figure's name, its bar and its value.
void statRow(ws::Scene& s, ws::GameObject& card, const std::string& name, float fill, const std::string& value,
             float y) {
    ws::Text& what = label(s, card, name, name, {0.f, 0.f}, {110.f, y}, {180.f, 30.f}, 21.f, uikit::kMuted);
    what.align = ws::TextAlign::Left;
    what.bold = true;
    ws::Image& back = image(s, card, name + " Bar", {0.f, 0.f, 0.f, 0.55f}, 7.f);
    back.anchorMin = back.anchorMax = {0.f, 0.f};
    back.offsetMin = {22.f, y + 21.f};
    back.offsetMax = {262.f, y + 35.f};
    ws::Image& bar = image(s, back.gameObject(), name + " Fill", uikit::kPrimary, 7.f);
    bar.anchorMin = {0.f, 0.f};
    bar.anchorMax = {std::max(fill, 0.05f), 1.f};
    bar.offsetMin = bar.offsetMax = {0.f, 0.f};
    ws::Text& number = label(s, card, name + " Value", value, {0.f, 0.f}, {334.f, y + 18.f}, {140.f, 30.f}, 22.f);
    number.align = ws::TextAlign::Right;
    number.bold = true;
}

/// The card of rifle `i`: its name, its line and its four bars.
ws::GameObject& details(ws::Scene& s, ws::GameObject& card, int i) {
    const RifleCard c = rifleCard(i);
    ws::GameObject& panel = s.createObject("Details " + std::to_string(i), &card);
    panel.addComponent<ws::Image>().stretch();
    panel.getComponent<ws::Image>()->color = {0.f, 0.f, 0.f, 0.f};
    ws::Text& name = label(s, panel, "Name", c.name, {0.5f, 0.f}, {0.f, 46.f}, {380.f, 48.f}, 36.f, uikit::kAccent);
    name.bold = true;
    ws::Text& line =
        label(s, panel, "Tagline", c.tagline, {0.5f, 0.f}, {0.f, 100.f}, {370.f, 54.f}, 19.f, uikit::kMuted);
    line.wrap = true;
    statRow(s, panel, "DAMAGE", c.damage, c.damageText, 158.f);
    statRow(s, panel, "FIRE RATE", c.fireRate, c.fireRateText, 222.f);
    statRow(s, panel, "ZOOM", c.zoom, c.zoomText, 286.f);
    statRow(s, panel, "CLIP", c.clip, c.clipText, 350.f);
    panel.setActive(false);
    return panel;
}

/// A toast over the rifle: shown by the shop, hidden again 3 s later.
ws::GameObject& message(ws::Scene& s, ws::GameObject& parent, const std::string& name, const std::string& text,
                        const Vec4& color) {
    ws::Image& p = pill(s, parent, name, {0.5f, 0.5f}, {-215.f, 170.f}, {460.f, 62.f}, color);
    label(s, p.gameObject(), name + " Label", text, {0.5f, 0.5f}, {0.f, -1.f}, {440.f, 50.f}, 26.f).bold = true;
    auto& pop = p.gameObject().addComponent<ws::UiAnimation>();
    pop.keys = ws::UiAnimation::popIn(0.25f);
    pop.wrap = ws::UiAnimationWrap::Once;
    p.gameObject().setActive(false);
    return p.gameObject();
}

/// The modal panel of the way into play: title, the 7 s bar, its percentage and a tip.
ws::GameObject& loadingPanel(ws::Scene& s, ws::GameObject& ui, Guns_Selection& shop, EnvironmentSelectionFlow& flow,
                             ws::AudioSource& music) {
    ws::GameObject& panel = uikit::panel(s, ui, "Loading Panel", {0.f, 0.f, 0.f, 1.f});
    panel.setActive(false);
    panel.getComponent<ws::Image>()->raycastTarget = true;  // nothing behind it can be pressed
    flow.loadingBackdrop = uikit::backdrop(s, panel, "Loading Backdrop").getComponent<ws::Image>();
    ws::GameObject& box = uikit::card(s, panel, "Loading Card", {0.5f, 0.5f}, {0.f, 0.f}, {820.f, 330.f});
    ws::Text& title =
        label(s, box, "Loading Title", "HEADING OUT", {0.5f, 0.f}, {0.f, 60.f}, {760.f, 60.f}, 44.f, uikit::kAccent);
    title.bold = true;
    ws::GameObject& barObject = s.createObject("Loading Bar", &box);
    auto& bar = barObject.addComponent<ws::Slider>();
    bar.place({0.5f, 0.f}, {0.f, 142.f}, {700.f, 30.f});
    bar.fillColor = uikit::kPrimary;
    bar.backColor = {0.f, 0.f, 0.f, 0.6f};
    ws::Text& percent =
        label(s, box, "Loading Percent", "<size=35>0%</size>", {0.5f, 0.f}, {0.f, 196.f}, {300.f, 50.f}, 30.f);
    percent.bold = true;
    ws::Text& tip = label(s, box, "Loading Tip", "", {0.5f, 0.f}, {0.f, 268.f}, {760.f, 60.f}, 22.f, uikit::kMuted);
    shop.loadingBar = &bar;
    shop.loadingText = &percent;
    flow.loadingPanel = &panel;
    flow.loadingTitle = &title;
    flow.loadingTip = &tip;
    // The loading sound plays instead of the music while the panel shows.
    auto& sound = panel.addComponent<ws::AudioSource>();
    sound.clip = "loading";
    sound.loop = true;
    sound.playOnAwake = false;
    sound.ignoreTimeScale = true;
    auto& swap = panel.addComponent<loadinSound>();
    swap.GameMusic = &music;
    swap.LoadingSound = &sound;
    return panel;
}

}  // namespace

ws::GameObject& addGunShopPanel(ws::Scene& s, ws::GameObject& ui, EnvironmentSelectionFlow& flow,
                                ws::AudioSource& music) {
    ws::GameObject& panel = s.createObject("GunSelectionPanel", &ui);
    panel.addComponent<ws::Image>().stretch();
    panel.getComponent<ws::Image>()->color = {0.f, 0.f, 0.f, 0.f};
    panel.setActive(false);  // the chooser or the survival switch shows it
    Guns_Selection& shop = panel.addComponent<Guns_Selection>();
    shop._RenderMode = ui.getComponent<ws::Canvas>();
    flow.shop = &shop;
    flow.shopPanel = &panel;

    // A darker band at the top and bottom so the captions read over the porch.
    ws::Image& top = image(s, panel, "Top Shade", {0.f, 0.f, 0.f, 0.35f}, 0.f);
    top.anchorMin = {0.f, 0.f};
    top.anchorMax = {1.f, 0.f};
    top.offsetMin = {0.f, 0.f};
    top.offsetMax = {0.f, 112.f};

    ws::Text& title =
        label(s, panel, "Title", "CHOOSE YOUR RIFLE", {0.5f, 0.f}, {0.f, 58.f}, {700.f, 70.f}, 50.f, uikit::kAccent);
    title.bold = true;
    ws::GameObject& back = uikit::button(s, panel, "Back", "\u25C0 MODES", {0.f, 0.f}, {125.f, 58.f}, {210.f, 66.f},
                                         panel, "SelectButton");
    back.getComponent<ws::Button>()->isBack = true;

    // In hunting the first way back is to the level group.
    ws::GameObject& levels = uikit::button(s, panel, "Back To Levels", "\u25C0 LEVELS", {0.f, 1.f}, {125.f, -118.f},
                                           {210.f, 66.f}, flow.gameObject(), "BackToLevels");
    levels.getComponent<ws::Button>()->isBack = true;
    levels.setActive(false);
    flow.backToLevels = &levels;

    // The coins.
    ws::Image& purse = pill(s, panel, "Coins", {1.f, 0.f}, {-140.f, 58.f}, {230.f, 62.f});
    ws::Image& coin = image(s, purse.gameObject(), "Coin Icon", uikit::kWhite, 0.f);
    coin.sprite = "coin";
    coin.place({0.f, 0.5f}, {34.f, 0.f}, {44.f, 44.f});
    ws::Text& cash = label(s, purse.gameObject(), "Cash", "0", {0.f, 0.5f}, {144.f, -1.f}, {150.f, 44.f}, 32.f, kGold);
    cash.bold = true;
    cash.align = ws::TextAlign::Left;
    shop.cash = &cash;

    // The rifle display: the arrows either side of the stand, the counter under it.
    ws::GameObject& display = s.createObject("GunsPrefebs", &panel);
    display.addComponent<ws::Image>().stretch();
    display.getComponent<ws::Image>()->color = {0.f, 0.f, 0.f, 0.f};
    shop.GunsPrefebs = &display;
    uikit::button(s, display, "Previous", "\u25C0", {0.5f, 0.5f}, {-560.f, 10.f}, {86.f, 110.f}, panel,
                  "PreviousModleBtn");
    uikit::button(s, display, "Next", "\u25B6", {0.5f, 0.5f}, {130.f, 10.f}, {86.f, 110.f}, panel, "NextModleBtn");
    ws::Image& counterPill = pill(s, display, "Counter", {0.5f, 0.5f}, {-215.f, 250.f}, {220.f, 44.f});
    ws::Text& counter = label(s, counterPill.gameObject(), "Counter Label", "RIFLE 1 OF 6", {0.5f, 0.5f}, {0.f, -1.f},
                              {200.f, 36.f}, 20.f, uikit::kMuted);
    counter.bold = true;
    flow.rifleCounter = &counter;

    ws::Image& lock = pill(s, panel, "LockImage", {0.5f, 0.5f}, {-215.f, -200.f}, {230.f, 64.f});
    ws::Image& padlock = image(s, lock.gameObject(), "Padlock", uikit::kWhite, 0.f);
    padlock.sprite = "padlock";
    padlock.place({0.f, 0.5f}, {36.f, -2.f}, {44.f, 44.f});
    label(s, lock.gameObject(), "Locked", "LOCKED", {0.5f, 0.5f}, {28.f, -1.f}, {150.f, 44.f}, 28.f).bold = true;
    lock.gameObject().setActive(false);
    shop.LockImage = &lock.gameObject();

    // The rifle's card on the right, one details panel per rifle.
    ws::GameObject& card = uikit::card(s, panel, "Rifle Card", {0.5f, 0.5f}, {400.f, -20.f}, {420.f, 420.f});
    for (int i = 0; i < int(hunting_scene::rifles().size()); ++i)
        shop.Gun_Specification.push_back(&details(s, card, i));

    // Buy (locked rifles) and play (owned ones) share the spot under the card.
    ws::GameObject& buy =
        uikit::button(s, panel, "GunsBuy", "BUY", {0.5f, 0.5f}, {400.f, 270.f}, {420.f, 92.f}, panel, "buy_Guns");
    ws::Text& buyLabel = *buy.transform().children()[1]->gameObject().getComponent<ws::Text>();
    buyLabel.align = ws::TextAlign::Left;
    buyLabel.offsetMin.x = 40.f;
    ws::Image& price = image(s, buy, "Price Coin", uikit::kWhite, 0.f);
    price.sprite = "coin";
    price.place({0.5f, 0.5f}, {-8.f, -4.f}, {40.f, 40.f});
    ws::Text& cost = label(s, buy, "CashRequired", "", {1.f, 0.5f}, {-100.f, -4.f}, {170.f, 50.f}, 36.f, kGold);
    cost.bold = true;
    cost.align = ws::TextAlign::Right;
    shop.CashRequired = &cost;
    shop.GunsBuy = &buy;
    buy.setActive(false);
    ws::GameObject& play = uikit::button(s, panel, "Selectbtn", "PLAY \u25B6", {0.5f, 0.5f}, {400.f, 270.f},
                                         {420.f, 92.f}, panel, "onSelect", uikit::kPrimary);
    play.getComponent<ws::Button>()->bind(flow.gameObject(), "ShowLoading");
    auto& breathe = play.addComponent<ws::UiAnimation>();
    breathe.keys = ws::UiAnimation::pulse(1.4f, 1.04f);
    shop.Selectbtn = &play;
    play.setActive(false);

    shop.PurchasedText = &message(s, panel, "PurchasedText", "\u2713 RIFLE BOUGHT!", {0.12f, 0.42f, 0.16f, 0.95f});
    shop.LowCashText = &message(s, panel, "LowCashText", "NOT ENOUGH COINS", {0.55f, 0.12f, 0.1f, 0.95f});

    // The shop's slim strip at the foot of the screen: it fills while the rifles get
    // ready and takes no presses.
    ws::Image& strip = pill(s, panel, "LoadingGuns", {0.f, 1.f}, {200.f, -30.f}, {340.f, 36.f});
    ws::GameObject& stripBar = s.createObject("Filler Bar", &strip.gameObject());
    auto& fill = stripBar.addComponent<ws::Slider>();
    fill.place({0.f, 0.5f}, {120.f, 0.f}, {200.f, 10.f});
    fill.fillColor = uikit::kPrimary;
    fill.backColor = {0.f, 0.f, 0.f, 0.6f};
    ws::Text& stripText = label(s, strip.gameObject(), "Filler Text", "0 %", {1.f, 0.5f}, {-50.f, -1.f}, {80.f, 30.f},
                                18.f, uikit::kMuted);
    stripText.align = ws::TextAlign::Right;
    auto& filler = strip.gameObject().addComponent<fillerguns>();
    filler.GunsPanel = &panel;
    filler.LoadingSlider = &fill;
    filler.PercenText = &stripText;
    auto& ad = strip.gameObject().addComponent<OnEnableModesGuns>();
    ad.isInterstitial = false;  // no advertisement breaks into the shop while the player browses
    ad.setEnabled(false);
    shop.LoadingGuns = &strip.gameObject();

    loadingPanel(s, ui, shop, flow, music);
    return panel;
}

}  // namespace env_selection
