/*
 * Gives each sound its own audio source on one object and replays that source on request. awake()
 * publishes the shared instance and builds the sources from the clip fields; the play methods then
 * hand their source to restart(), so they depend on awake() having run. Different sounds can
 * overlap because they do not share a source, while repeating a sound cuts off its own earlier
 * playback. Music goes another way: playMusic() takes a code and starts or stops its source
 * without restart().
 */
#include "rampage/AudioScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/SharedInstance.h"

// Pairs each operation's name with its method. The strings repeat the methods' exact spelling,
// uneven capitals included, so renaming a method means deciding whether its string may change too.
WS_DEFINE_OPERATIONS(AudioScript, t.add("PlayRaorSound", &AudioScript::PlayRaorSound);
                     t.add("playButtonClickSound", &AudioScript::playButtonClickSound);
                     t.add("playHornClickSound", &AudioScript::playHornClickSound);
                     t.add("playFailSound", &AudioScript::playFailSound);
                     t.add("playCompleteSound", &AudioScript::playCompleteSound);
                     t.add("playMailBoxSound", &AudioScript::playMailBoxSound);
                     t.add("playMetalFenceSound", &AudioScript::playMetalFenceSound);
                     t.add("playBarrelClipSound", &AudioScript::playBarrelClipSound);
                     t.add("playStreetLightsSound", &AudioScript::playStreetLightsSound);
                     t.add("playwoodenclipSound", &AudioScript::playwoodenclipSound);
                     t.add("playBrickWallCollisionSound", &AudioScript::playBrickWallCollisionSound);
                     t.add("playLoadingSound", &AudioScript::playLoadingSound);
                     t.add("PlayGasCylinderSound", &AudioScript::PlayGasCylinderSound);
                     t.add("PlayTreesound", &AudioScript::PlayTreesound);
                     t.add("PlayCarsounds", &AudioScript::PlayCarsounds);
                     t.add("playHousesounds", &AudioScript::playHousesounds);
                     t.add("PlayPolesound", &AudioScript::PlayPolesound); t.add("PlayHelp", &AudioScript::PlayHelp);
                     t.add("PlayFemaleSound", &AudioScript::PlayFemaleSound);
                     t.add("playMusic", &AudioScript::playMusic);)

AudioScript* AudioScript::instance() {
    return sharedInstance(Instance);
}

// Adds a new source on every call without looking for an existing one, so it is meant to run once
// per sound. The returned Ref is how the play methods find the source later.
ws::Ref<ws::AudioSource> AudioScript::addSource(const std::string& clip, bool loop, bool playAtStart, float volume) {
    ws::AudioSource& s = gameObject().addComponent<ws::AudioSource>();
    s.clip = clip;
    s.loop = loop;
    s.playOnAwake = playAtStart;
    // Kept as the scene sets it; the audio service caps what it hears at full volume.
    s.volume = volume;
    return ws::Ref<ws::AudioSource>(&s);
}

// The clip fields are read only here in this class, so a scene's own choices must be in place
// before this runs. If a second AudioScript awakes, it takes over as Instance.
void AudioScript::awake() {
    Instance = ws::Ref<AudioScript>(this);
    DinsaurSoundSource = addSource(DinosaurSound, false, false, 2.f);
    // The only source that both loops and is set to play at the start; at 0.2 it has the lowest
    // volume of the set, leaving room for the effects.
    bgMusicAudioSource = addSource(bgMusic, true, true, 0.2f);
    buttonClickSource = addSource(buttonClick, false, false, 1.f);
    HornClickSource = addSource(horn, false, false, 1.f);
    FailedClickSource = addSource(Failed, false, false, 1.f);
    CompleteClickSource = addSource(Complete, false, false, 1.f);
    WoodenClipSource = addSource(woodenclip, false, false, 1.f);
    StreetLightSource = addSource(StreetLightsClip, false, false, 1.f);
    BarrelClipSource = addSource(BarrelClip, false, false, 1.f);
    MetalFenceSource = addSource(MetalFenceClip, false, false, 3.f);
    MailBoxSource = addSource(MailBoxClip, false, false, 1.f);
    BrickWallCollisionSource = addSource(BrickWallCollisionClip, false, false, 3.f);
    // Loops too, but waits for playLoadingSound(). Once begun it repeats until this source is
    // stopped; playMusic(-2) does not reach it.
    LoadingSoundSource = addSource(Loading_Sound, true, false, 1.f);
    Gascylindersource = addSource(GasCylinder, false, false, 4.f);
    Treesoundsource = addSource(TreeClip, false, false, 2.f);
    CarsoundSource = addSource(CarCollisonClip, false, false, 3.f);
    HousesoundSource = addSource(HouseCollisionClip, false, false, 5.f);
    PoleSource = addSource(Polesoundclip, false, false, 3.f);
    HelpSource = addSource(Helpsound, false, false, 3.f);
    FemalesoundSource = addSource(SoundFemale, false, false, 3.f);
}

void AudioScript::start() {
    playMusic(-1);
}

// Shared by all the effect methods. A null source, as before awake() or after the source is gone,
// is skipped silently, so callers need no check.
void AudioScript::restart(const ws::Ref<ws::AudioSource>& source) {
    ws::AudioSource* s = source.get();
    // An empty clip is a scene without that sound: nothing to play.
    if (s == nullptr || s->clip.empty()) return;
    // Stopping first makes play() begin from the start: a second hit half a second into a clip is
    // heard from its beginning instead of carrying on.
    s->stop();
    s->play();
}

void AudioScript::PlayRaorSound() {
    restart(DinsaurSoundSource);
}
void AudioScript::playButtonClickSound() {
    restart(buttonClickSource);
}
void AudioScript::playHornClickSound() {
    restart(HornClickSource);
}
void AudioScript::playFailSound() {
    restart(FailedClickSource);
}
void AudioScript::playCompleteSound() {
    restart(CompleteClickSource);
}
void AudioScript::playMailBoxSound() {
    restart(MailBoxSource);
}
void AudioScript::playMetalFenceSound() {
    restart(MetalFenceSource);
}
void AudioScript::playBarrelClipSound() {
    restart(BarrelClipSource);
}
void AudioScript::playStreetLightsSound() {
    restart(StreetLightSource);
}
void AudioScript::playwoodenclipSound() {
    restart(WoodenClipSource);
}
void AudioScript::playBrickWallCollisionSound() {
    restart(BrickWallCollisionSource);
}
void AudioScript::playLoadingSound() {
    restart(LoadingSoundSource);
}
void AudioScript::PlayGasCylinderSound() {
    restart(Gascylindersource);
}
void AudioScript::PlayTreesound() {
    restart(Treesoundsource);
}
void AudioScript::PlayCarsounds() {
    restart(CarsoundSource);
}
void AudioScript::playHousesounds() {
    restart(HousesoundSource);
}
void AudioScript::PlayPolesound() {
    restart(PoleSource);
}
// Uses a different source from PlayFemaleSound(), so a male and a female call can sound together.
void AudioScript::PlayHelp() {
    restart(HelpSource);
}
void AudioScript::PlayFemaleSound() {
    restart(FemalesoundSource);
    // Logged even when restart() found nothing to play, so the line does not prove that a sound
    // was heard.
    ws::Log::line("Play");
}

void AudioScript::playMusic(int value) {
    ws::AudioSource* music = bgMusicAudioSource.get();
    if (music == nullptr) return;
    // An empty clip only blocks starting; stopping below needs no clip. Unlike restart(), nothing
    // is stopped before play().
    if (value == -1 && !music->clip.empty()) music->play();
    if (value == -2) music->stop();
}
