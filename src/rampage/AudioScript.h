#pragma once
#include <string>

#include "platform/audio/scene/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The rampage scene's one sound player: every city object, the missions' dialogs and the
/// flyer ask it for their sound. When created it becomes the shared instance, adds one
/// source per clip to its object and starts the background music. Each play operation
/// restarts its source from the beginning, so a fence hit twice in a row rattles twice.
/// The clip fields name sounds of the game's sound library; they default to the city's
/// own sounds and a scene may point any of them elsewhere.
class AudioScript : public ws::Component {
    WS_COMPONENT(AudioScript)
    WS_OPERATIONS
  public:
    static inline ws::Ref<AudioScript> Instance;
    /// The shared instance, or the first one in the open scene.
    static AudioScript* instance();

    std::string DinosaurSound = "dinosaur_roar";
    std::string bgMusic = "rampage_music";
    std::string buttonClick = "button_click";
    std::string horn = "car_horn";
    std::string Failed = "level_fail";
    std::string Complete = "level_complete";
    std::string woodenclip = "wood_crack";
    std::string StreetLightsClip = "glass_shatter";
    std::string BarrelClip = "barrel_clang";
    std::string MetalFenceClip = "metal_fence_rattle";
    std::string MailBoxClip = "mailbox_clang";
    std::string BrickWallCollisionClip = "brick_wall_crumble";
    std::string Loading_Sound = "loading";
    std::string GasCylinder = "gas_cylinder_blast";
    std::string TreeClip = "tree_fall";
    std::string CarCollisonClip = "car_explosion";
    std::string HouseCollisionClip = "building_collapse_rumble";
    std::string Polesoundclip = "pole_clang";
    std::string Helpsound = "help_call_male";
    std::string SoundFemale = "help_call_female";
    /// Clips no operation plays; kept so scene content can name them.
    std::string ContainerCollisionClip;
    std::string SignBoardClip;
    std::string HydrantsClip;
    std::string TrashCollisionClip;
    std::string FenceCollisionClip;
    std::string walkClip;
    std::string runClip;

    ws::Ref<ws::AudioSource> DinsaurSoundSource;
    ws::Ref<ws::AudioSource> bgMusicAudioSource;
    ws::Ref<ws::AudioSource> buttonClickSource;
    ws::Ref<ws::AudioSource> HornClickSource;
    ws::Ref<ws::AudioSource> FailedClickSource;
    ws::Ref<ws::AudioSource> CompleteClickSource;
    ws::Ref<ws::AudioSource> WoodenClipSource;
    ws::Ref<ws::AudioSource> StreetLightSource;
    ws::Ref<ws::AudioSource> BarrelClipSource;
    ws::Ref<ws::AudioSource> MetalFenceSource;
    ws::Ref<ws::AudioSource> MailBoxSource;
    ws::Ref<ws::AudioSource> BrickWallCollisionSource;
    ws::Ref<ws::AudioSource> LoadingSoundSource;
    ws::Ref<ws::AudioSource> Gascylindersource;
    ws::Ref<ws::AudioSource> Treesoundsource;
    ws::Ref<ws::AudioSource> CarsoundSource;
    ws::Ref<ws::AudioSource> HousesoundSource;
    ws::Ref<ws::AudioSource> PoleSource;
    ws::Ref<ws::AudioSource> HelpSource;
    ws::Ref<ws::AudioSource> FemalesoundSource;

    void awake() override;
    void start() override;

    void PlayRaorSound();
    /// Plays the click source a button-click source exists for.
    void playButtonClickSound();
    void playHornClickSound();
    void playFailSound();
    void playCompleteSound();
    void playMailBoxSound();
    void playMetalFenceSound();
    void playBarrelClipSound();
    void playStreetLightsSound();
    void playwoodenclipSound();
    void playBrickWallCollisionSound();
    void playLoadingSound();
    void PlayGasCylinderSound();
    void PlayTreesound();
    void PlayCarsounds();
    void playHousesounds();
    void PlayPolesound();
    void PlayHelp();
    void PlayFemaleSound();
    /// −1 starts the background music, −2 stops it; other values do nothing.
    void playMusic(int value);

  private:
    ws::Ref<ws::AudioSource> addSource(const std::string& clip, bool loop, bool playAtStart, float volume);
    static void restart(const ws::Ref<ws::AudioSource>& source);
};
