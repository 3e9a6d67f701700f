#pragma once
#include <string>
#include <vector>

namespace ws {

/// When the game asks for a full-screen advertisement.
enum class AdOccasion { LevelSelection, Pause, Result, Exit };

/// The advertising service. This build shows no advertisements and makes no network
/// calls: it records and logs each request and returns at once, so the game never waits.
class AdService {
  public:
    void showInterstitial(AdOccasion occasion);
    void openMoreGames();
    void openRateUs();
    void showBanner();
    void hideBanner();
    bool bannerVisible() const { return banner_; }
    /// Every request in the order made, e.g. "interstitial:pause", "more-games".
    const std::vector<std::string>& requests() const { return requests_; }
    void clear() { requests_.clear(); }

    /// The process-wide service.
    static AdService& get();
    static const char* name(AdOccasion occasion);

  private:
    void record(std::string request);
    std::vector<std::string> requests_;
    bool banner_ = true;
};

}  // namespace ws
