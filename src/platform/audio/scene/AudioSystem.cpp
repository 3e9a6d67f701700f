/*
 * Carries component state to the AudioEngine, linking the two by source id. beginFrame() advances
 * the engine, and present() later pushes the listener pose, then each AudioSource through apply(),
 * then the component-less sounds in pointSources_. AudioSource also calls apply() between frames,
 * so it compares with what was applied before and can be repeated freely. Slow motion reaches the
 * engine as a lower pitch, and a stopped clock as a pause.
 */
#include "platform/audio/scene/AudioSystem.h"

#include <algorithm>

#include "platform/audio/scene/AudioListener.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ws {

AudioSystem::AudioSystem(AudioSystemOptions options, SoundLibrary sounds) : library_(std::move(sounds)) {
    if (options.openDevice && !engine_.openDevice()) log("audio: no sound device, the game runs silent");
}

AudioSystem::~AudioSystem() {
    // Members are destroyed in reverse order, library_ before engine_, so without this call the
    // device could still be open while the clip library goes away.
    engine_.closeDevice();
}

AudioSystem* AudioSystem::get() {
    World* w = World::current();
    return w ? w->system<AudioSystem>() : nullptr;
}

AudioClipPtr AudioSystem::clip(const std::string& name) {
    AudioClipPtr c = library_.find(name);
    // insert() reports true only for a new name, which limits the log to one line per name. The
    // lookup above still runs each time, so a clip added later is found.
    if (!c && warned_.insert(name).second) log("audio: no clip called \"", name, "\"");
    return c;
}

void AudioSystem::setPitchFloor(float pitch) {
    pitchFloor_ = std::clamp(pitch, 0.01f, 1.f);
}

float AudioSystem::timeScale() const {
    const World* w = World::current();
    return w ? w->clock().timeScale : 1.f;
}

// Gives the pitch after time scale and floor, with 0 meaning "hold the source". With a floor of
// 0.25, pitch 1 at scale 0.1 gives 0.25 instead of 0.1, and pitch 2 at scale 0.5 gives 1. Pitch
// 0.2 at scale 0.5 stays at 0.2, as its own pitch is the lower limit.
float AudioSystem::heardPitch(float pitch, bool ignoreTimeScale) const {
    pitch = std::clamp(pitch, 0.f, 4.f);
    if (ignoreTimeScale) return pitch;
    const float scale = timeScale();
    if (scale <= 0.f) return 0.f;
    // A source pitched below the floor on purpose keeps its own pitch.
    return std::clamp(pitch * scale, std::min(pitch, pitchFloor_), 4.f);
}

AudioSourceId AudioSystem::playClipAtPoint(const std::string& clipName, const Vec3& position, float volume) {
    AudioClipPtr c = clip(clipName);
    if (!c) return {};
    const AudioSourceId id = engine_.playAtPoint(std::move(c), position, volume);
    if (id) {
        pointSources_.push_back(id);
        // Applied at once rather than at the next present(), so a sound begun in slow motion does
        // not start at normal pitch. One begun at time scale 0 starts paused, and
        // applyPointSources() releases it.
        const float p = heardPitch(1.f, false);
        if (p > 0.f)
            engine_.setPitch(id, p);
        else
            engine_.pause(id);
    }
    return id;
}

bool AudioSystem::attach(AudioSource& source) {
    if (source.handle_.id && engine_.exists(source.handle_.id)) return true;
    source.handle_.id = engine_.createSource();
    // A new engine source holds no clip, so forgetting the applied name makes the next apply()
    // hand the clip over.
    source.handle_.appliedClip.clear();
    // The id is kept beside the reference so that present() can free the engine source after the
    // component is gone.
    sources_.push_back({Ref<AudioSource>(&source), source.handle_.id});
    return bool(source.handle_.id);
}

void AudioSystem::detach(AudioSource& source) {
    if (!source.handle_.id) return;
    engine_.destroySource(source.handle_.id);
    std::erase_if(sources_, [&](const Entry& e) { return e.id == source.handle_.id; });
    source.handle_ = {};
}

void AudioSystem::apply(AudioSource& s) {
    AudioSource::Handle& h = s.handle_;
    if (!h.id) return;
    if (h.appliedClip != s.clip) {
        // An unknown name gives the engine an empty clip, and the name is still noted below, so
        // the lookup is not repeated until the field changes.
        engine_.setClip(h.id, s.clip.empty() ? AudioClipPtr{} : clip(s.clip));
        h.appliedClip = s.clip;
    }
    const float heard = heardPitch(s.pitch, s.ignoreTimeScale);
    AudioSourceSettings settings;
    settings.volume = s.mute ? 0.f : std::clamp(s.volume, 0.f, 1.f);
    // A held source is sent its own pitch instead of 0; the pause below does the holding.
    settings.pitch = heard > 0.f ? heard : std::clamp(s.pitch, 0.f, 4.f);
    settings.loop = s.loop;
    settings.spatial = s.spatial;
    settings.position = s.transform().position();
    settings.minDistance = s.minDistance;
    settings.maxDistance = s.maxDistance;
    settings.rolloff = s.rolloff;
    engine_.setSettings(h.id, settings);

    // A time scale of 0 holds the source where it is; it goes on when time does.
    const bool hold = heard <= 0.f;
    // Asked only as the hold begins and before the pause below, so later frames of the same hold
    // do not overwrite the answer.
    if (hold && !h.timePaused) h.playingWhenHeld = engine_.isPlaying(h.id);
    h.timePaused = hold;
    // Either reason is enough to pause, so time starting again does not lift a pause made by the
    // game, nor the other way round.
    const bool paused = h.userPaused || h.timePaused;
    if (paused != engine_.isPaused(h.id)) {
        if (paused)
            engine_.pause(h.id);
        else
            engine_.unpause(h.id);
    }
}

void AudioSystem::listenerOn(AudioListener& listener) {
    // Removing it first avoids a duplicate and moves a listener that comes on again to the back,
    // the place applyListener() reads.
    listenerOff(listener);
    listeners_.push_back(Ref<AudioListener>(&listener));
}

void AudioSystem::listenerOff(AudioListener& listener) {
    std::erase_if(listeners_, [&](const Ref<AudioListener>& r) { return r.get() == nullptr || r.get() == &listener; });
}

void AudioSystem::applyListener() {
    while (!listeners_.empty() && !listeners_.back()) listeners_.pop_back();
    if (listeners_.empty()) return;
    const Transform& t = listeners_.back()->transform();
    engine_.setListener({t.position(), t.forward(), t.up()});
}

void AudioSystem::applyPointSources() {
    // Finished sounds have freed their engine sources by themselves, so their ids are dropped
    // before the rest are updated.
    std::erase_if(pointSources_, [&](AudioSourceId id) { return !engine_.exists(id); });
    const float p = heardPitch(1.f, false);
    for (AudioSourceId id : pointSources_) {
        if (p > 0.f) {
            engine_.setPitch(id, p);
            engine_.unpause(id);
        } else {
            engine_.pause(id);
        }
    }
}

void AudioSystem::beginFrame(World& world) {
    // Real time is used because the time scale already acts through pitch and pause; scaled time
    // would count it twice.
    engine_.update(world.clock().unscaledDeltaTime);
}

void AudioSystem::present(World&) {
    applyListener();
    // The index moves on only when nothing was erased, since erasing shifts the next entry into
    // the current place.
    for (size_t i = 0; i < sources_.size();) {
        AudioSource* s = sources_[i].component.get();
        if (s == nullptr) {  // removed without its hooks: free the engine source
            engine_.destroySource(sources_[i].id);
            sources_.erase(sources_.begin() + long(i));
            continue;
        }
        apply(*s);
        ++i;
    }
    applyPointSources();
}

// Component sources are left alone here; they go through detach() or the dead-reference check in
// present().
void AudioSystem::sceneClosing(World&, Scene&) {
    // Sounds placed in the world belong to the scene that played them.
    for (AudioSourceId id : pointSources_) engine_.destroySource(id);
    pointSources_.clear();
}

}  // namespace ws
