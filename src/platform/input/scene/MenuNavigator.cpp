#include "platform/input/scene/MenuNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEvents.h"

namespace ws {
namespace {

bool onKeyCanvas(const GameObject& o) {
    for (const Transform* t = &o.transform(); t != nullptr; t = t->parent())
        if (const Canvas* c = t->gameObject().getComponent<Canvas>(); c != nullptr && !c->keyNavigation) return false;
    return true;
}

/// Two buttons sit on one row when their centres are closer in height than half the
/// lower one.
bool sameRow(const ScreenButton& a, const ScreenButton& b) {
    const float h = std::min(a.rect.size().y, b.rect.size().y);
    return std::abs(a.rect.center().y - b.rect.center().y) < h * 0.5f;
}

void readingOrder(std::vector<ScreenButton>& buttons) {
    std::stable_sort(buttons.begin(), buttons.end(), [](const ScreenButton& a, const ScreenButton& b) {
        return a.rect.center().y < b.rect.center().y;
    });
    for (size_t row = 0; row < buttons.size();) {
        size_t end = row + 1;
        while (end < buttons.size() && sameRow(buttons[row], buttons[end])) ++end;
        std::stable_sort(
            buttons.begin() + long(row), buttons.begin() + long(end),
            [](const ScreenButton& a, const ScreenButton& b) { return a.rect.center().x < b.rect.center().x; });
        row = end;
    }
}

long indexOf(const std::vector<ScreenButton>& buttons, const GameObject* o) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].object.get() == o) return long(i);
    return -1;
}

/// The nearest button from `from` in direction `dir` (canvas units, y down): ahead of it
/// (its centre at least half a button further that way, so a neighbour on the same row
/// is never "below") and, of those, the one with the least distance ahead plus twice the
/// distance aside, so a button straight ahead beats a closer one off to the side.
long nearest(const std::vector<ScreenButton>& buttons, long from, const Vec2& dir) {
    const ScreenButton& start = buttons[size_t(from)];
    const Vec2 origin = start.rect.center();
    const auto along = [&](const Rect& r) { return std::abs(r.size().x * dir.x) + std::abs(r.size().y * dir.y); };
    long best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (long(i) == from) continue;
        const Vec2 d = buttons[i].rect.center() - origin;
        const float ahead = d.x * dir.x + d.y * dir.y;
        if (ahead < std::max(std::min(along(start.rect), along(buttons[i].rect)) * 0.5f, 1.f)) continue;
        const float aside = std::abs(d.x * dir.y - d.y * dir.x);
        const float score = ahead + 2.f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = long(i);
        }
    }
    return best;
}

}  // namespace

std::vector<ScreenButton> MenuNavigator::targets(Scene& scene) {
    std::vector<ScreenButton> out;
    for (ScreenButton& b : screen_widgets::buttons(scene))
        if (b.interactable && !b.covered && b.object && onKeyCanvas(*b.object)) out.push_back(std::move(b));
    readingOrder(out);
    return out;
}

void MenuNavigator::update(Scene* scene, const InputState& input) {
    if (scene == nullptr) {
        clear();
        return;
    }
    for (const Touch& t : input.touches())
        if (t.began) shown_ = false;

    std::vector<ScreenButton> buttons = targets(*scene);
    long at = indexOf(buttons, focus_.get());
    if (buttons.empty()) {
        setFocus(nullptr);
        return;
    }

    const bool tab = input.wasKeyPressed("tab");
    const bool backwards = input.isKeyHeld("left shift") || input.isKeyHeld("right shift");
    Vec2 dir{0.f};
    if (input.wasKeyPressed("left")) dir = {-1.f, 0.f};
    if (input.wasKeyPressed("right")) dir = {1.f, 0.f};
    if (input.wasKeyPressed("up")) dir = {0.f, -1.f};
    if (input.wasKeyPressed("down")) dir = {0.f, 1.f};
    const bool moves = tab || dir.x != 0.f || dir.y != 0.f;
    const bool activate =
        input.wasKeyPressed("return") || input.wasKeyPressed("keypad enter") || input.wasKeyPressed("space");

    if (input.wasKeyPressed("escape")) {
        // The top-most way back, should a screen show more than one.
        GameObject* back = nullptr;
        for (const ScreenButton& b : screen_widgets::buttons(*scene))
            if (const Button* button = b.object ? b.object->getComponent<Button>() : nullptr;
                button != nullptr && button->isBack && indexOf(buttons, b.object.get()) >= 0)
                back = b.object.get();
        if (back != nullptr) {
            UiEvents::tap(*back);
            buttons = targets(*scene);
            at = indexOf(buttons, focus_.get());
        }
    } else if ((moves || activate) && (!shown_ || at < 0)) {
        // The first key only shows where the focus is.
        shown_ = true;
        if (at < 0) at = tab && backwards ? long(buttons.size()) - 1 : 0;
    } else if (tab) {
        const long n = long(buttons.size());
        at = (at + (backwards ? n - 1 : 1)) % n;
    } else if (moves) {
        if (const long next = nearest(buttons, at, dir); next >= 0) at = next;
    } else if (activate) {
        GameObject* pressed = buttons[size_t(at)].object.get();
        UiEvents::tap(*pressed);
        // The press may have opened a dialog over it or closed its panel.
        buttons = targets(*scene);
        at = indexOf(buttons, pressed);
    }
    // The focused button went away or under a dialog: the focus goes to what is left.
    if (at < 0) at = buttons.empty() ? -1 : 0;
    setFocus(at < 0 ? nullptr : buttons[size_t(at)].object.get());
}

void MenuNavigator::setFocus(GameObject* object) {
    if (GameObject* old = focus_.get(); old != nullptr && old != object)
        if (Button* b = old->getComponent<Button>()) b->setFocused(false);
    focus_ = Ref<GameObject>(object);
    if (object != nullptr)
        if (Button* b = object->getComponent<Button>()) b->setFocused(shown_);
}

GameObject* MenuNavigator::focused() const {
    return shown_ ? focus_.get() : nullptr;
}

void MenuNavigator::clear() {
    setFocus(nullptr);
    shown_ = false;
}

}  // namespace ws
