// What the gun shop tells about each rifle: a name, a line, and bars worked out from the
// same figures the hunting ground arms the rifle with.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/EnvironmentSelection.h"
#include "content/HuntingRifles.h"

namespace env_selection {

namespace {
struct Name {
    const char* name;
    const char* tagline;
};
const std::array<Name, 6> kNames = {{
    {"RANGER .308", "The trusted bolt-action every hunter starts with."},
    {"GREY WOLF .300", "Long stainless barrel, laminate thumbhole stock."},
    {"BUFFALO .458", "Big-bore stopping power for dangerous game."},
    {"SCOUT 7.62", "Self-loading, light and quick, with a big magazine."},
    {"MARKSMAN .338", "Steady on its bipod, a wide-range scope."},
    {"LONG SHOT .50", "The strongest scope of the shop for the furthest shots."},
}};
/// The best figures of the shop: the full length of each bar.
constexpr float kMostDamage = 200.f, kFastestCooldown = 0.3f, kMostMagnification = 16.f, kMostRounds = 10.f;
}  // namespace

RifleCard rifleCard(int rifle) {
    const auto& all = hunting_scene::rifles();
    RifleCard c;
    if (rifle < 0 || rifle >= int(all.size())) return c;
    const hunting_scene::RifleSpec& r = all[size_t(rifle)];
    c.name = size_t(rifle) < kNames.size() ? kNames[size_t(rifle)].name : "RIFLE " + std::to_string(rifle + 1);
    c.tagline = size_t(rifle) < kNames.size() ? kNames[size_t(rifle)].tagline : "";
    c.damage = std::clamp(float(r.damage) / kMostDamage, 0.f, 1.f);
    c.damageText = std::to_string(r.damage);
    const float perMinute = 60.f / std::max(r.cooldown, 0.05f);
    c.fireRate = std::clamp(kFastestCooldown / std::max(r.cooldown, 0.05f), 0.f, 1.f);
    c.fireRateText = std::to_string(int(std::lround(perMinute))) + " / min";
    // Magnification against the open view's 40-degree field.
    const float narrowest = r.zoom.empty() ? 40.f : *std::min_element(r.zoom.begin(), r.zoom.end());
    const float magnification = 40.f / std::max(narrowest, 0.5f);
    c.zoom = std::clamp(magnification / kMostMagnification, 0.f, 1.f);
    c.zoomText = std::to_string(int(std::lround(magnification))) + "\u00D7";
    c.clip = std::clamp(float(r.clipSize) / kMostRounds, 0.f, 1.f);
    c.clipText = std::to_string(r.clipSize) + " rounds";
    return c;
}

}  // namespace env_selection
