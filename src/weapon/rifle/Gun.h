#pragma once
#include <string>
#include <vector>

#include "platform/audio/scene/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "weapon/bulletcam/bulletRayHit.h"

namespace ws {
class Animation;
}
class FPSController;
class TimeManager;

/// The sniper rifle: fires bullets from the centre of the view (with spread and aim
/// offset), kicks the view, works its bolt and throws the case, counts the chambered
/// cartridge, the magazine and the reserve, reloads, zooms through its scope levels from
/// the zoom slider, sways with the player, and decides at each shot whether the bullet
/// camera follows the bullet (the aim marker is green). It also runs the bullet camera's
/// start, its timed sequence and its camera switching.
///
/// Fields set by scene content are marked "editor" in the docs of the game; references
/// that may be empty are tested and skipped.
class Gun : public bulletRayHit {
    WS_COMPONENT(Gun)
    WS_OPERATIONS
  public:
    /// Bullet templates; each shot copies the one at index `temp` (at least six).
    std::vector<ws::Ref<ws::GameObject>> Bullets;
    /// Control the bullet camera shows once its target is confirmed.
    ws::Ref<ws::GameObject> targetButton;
    /// The rifle works only while set.
    bool Active = true;
    /// Spent-case template (may be empty).
    ws::Ref<ws::GameObject> Shell;
    /// Where the case appears; its right-hand axis is the throw direction (may be empty).
    ws::Ref<ws::GameObject> ShellSpawn;
    /// The player's view camera: bullets start at its centre, zoom changes its field of view.
    ws::Ref<ws::Camera> NormalCamera;
    /// Shortest time between two shots, seconds.
    float FireRate = 0.2f;
    /// Upward view kick per shot, degrees.
    float KickPower = 10.f;
    /// Field of view of each zoom level, degrees.
    std::vector<float> ZoomFOVLists;
    int IndexZoom = 0;
    /// Aim correction added to every shot, in thousandths.
    ws::Vec2 Offset{0.f};
    /// Wait after a bolt-action shot before the bolt is worked, seconds.
    float CooldownTime = 0.8f;
    /// Point of the bolt clip (normalized time) at which the case flies out.
    float BoltTime = 0.35f;
    bool HideGunWhileZooming = true;
    /// Sound clip names (may be empty).
    std::string SoundGunFire, SoundBoltEnd, SoundBoltStart, SoundReloadStart, SoundReloadEnd;
    /// Look sensitivity without the scope.
    float MouseSensitive = 1.f;
    /// The scope is up.
    bool Zooming = false;
    /// The next cartridge is chambered at once (else a bolt action).
    bool SemiAuto = false;
    /// Reloads do not take from the reserve.
    bool InfinityAmmo = true;
    int BulletNum = 1;
    /// Half-width of the random spread, thousandths.
    int Spread = 0;
    /// Cartridges in the magazine, not counting the chambered one.
    int Clip = 30;
    int ClipSize = 30;
    /// Cartridge in the chamber: 1 or 0.
    int AmmoIn = 1;
    /// Reserve cartridges.
    int AmmoPack = 90;
    /// Look sensitivity with the scope (recomputed each frame while zoomed).
    float MouseSensitiveZoom = 0.5f;
    /// The case of the current bolt cycle has been thrown.
    bool boltout = false;
    /// Game time of the last shot (fire-rate test).
    double timefire = 0;
    /// 0 ready, 1 cooldown, 2 bolt, 3 reload requested, 4 reloading.
    int gunState = 0;
    /// Plays the rifle's sounds (its own, when it has one).
    ws::Ref<ws::AudioSource> audiosource;
    /// Field of view without the scope.
    float fovTemp = 60.f;
    /// Game time of the last shot (cooldown test).
    double cooldowntime = 0;
    /// Rest pose of the rifle model.
    ws::Quat rotationTemp{1.f, 0.f, 0.f, 0.f};
    ws::Vec3 positionTemp{0.f};
    std::string IdlePose = "Idle", ShootPose = "Shoot", ReloadPose = "Reload", BoltPose = "Bolt";
    /// The first-person view controller (found when first active).
    ws::Ref<FPSController> FPSmotor;
    /// Scope overlay, shown while zoomed.
    ws::Ref<ws::Image> crossHairOwnUse;
    /// Aim marker shown without the scope; the aiming ray colours it.
    ws::Ref<ws::Image> simpleAim;
    /// Zoom slider, whole values 0 .. zoom levels - 1.
    ws::Ref<ws::Slider> mainSlider;
    /// The bullet camera.
    ws::Ref<ws::Camera> followCam;
    /// The camera that draws the rifle model over the view.
    ws::Ref<ws::Camera> gunCam;
    /// The bullet of the last shot (empty once it is gone).
    ws::Ref<ws::GameObject> bullet;
    /// Rifle model shown while the bullet camera runs.
    ws::Ref<ws::GameObject> firstGun;
    /// Parts hidden while the bullet camera runs.
    std::vector<ws::Ref<ws::GameObject>> gunHideParts;
    /// The slow-motion controller.
    ws::Ref<TimeManager> time;
    /// Vantage point the bullet camera travels to at the start of a run.
    ws::Ref<ws::GameObject> followCamEndPosition;
    /// The bullet camera's starting orientation.
    ws::Ref<ws::GameObject> followInitialPosition;
    /// Asks the bullet camera to let go of the bullet.
    static inline bool camDetachChk = false;
    /// Muzzle glow played when a followed bullet leaves (may be empty).
    ws::Ref<ws::ParticleSystem> fireGlow;
    /// Index of the bullet template in `Bullets`; kept for the run of the application.
    static inline int temp = 0;
    /// The "Behind" child of a followed bullet.
    ws::Ref<ws::GameObject> behind;

    static inline ws::Ref<Gun> _instance;
    /// The first rifle of the open scene, looked up on first use and kept.
    static Gun* instance();
    /// A target died: the next shots use the next bullet template (1..5, then 1 again).
    static void advanceTemp();

    // --- operations (fire, reload and zoom controls) ---------------------------------
    void Shoot();
    void Reload();
    void Zoom();
    void ZoomToggle();
    void ZoomDelta(int plus);
    /// Reads the zoom slider (bound to its value-changed notice).
    void sliderValue();
    void OffsetAdjust(float x, float y);
    void SetActive(bool on);
    /// The bullets of the last shot start to fly.
    void bulletOn();
    /// Puts the bullet camera back under the view camera.
    void CamReset();

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

  private:
    ws::Animation* animation() const;
    void stepState(ws::Animation& anim);
    void startReload(ws::Animation& anim);
    void refill();
    void throwShell();
    void playSound(const std::string& clip);
    void fireBullet(ws::GameObject& original);
    void startFollow();
    ws::Task GunParts();
    bool bulletLive() const;
    void launchPending();
    ws::Vec3 moverVelocity() const;
    /// Bullets copied by the last shot that have not started to fly.
    std::vector<ws::Ref<ws::GameObject>> waiting_;
};
