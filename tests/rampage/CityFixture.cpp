/*
 * Builds a running street with physics, tweens and audio, so tests can check city objects by
 * throwing bodies at them. The constructor adds the systems first, then the ground and the sound
 * player, and ends with one frame. A test then stands a prop in the air, sends a striker at it and
 * steps frames until the effect shows.
 */
#include "rampage/CityFixture.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/scene/AudioSystem.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/tween/Tweener.h"
#include "state/Globalscript.h"

namespace {
/// A second of tone under every clip name the sound player uses by default.
ws::SoundLibrary citySounds() {
    // The names are read from the defaults of an AudioScript that joins no scene, so a default
    // changed there is followed here without an edit.
    const AudioScript names;
    ws::SoundLibrary l;
    for (const std::string* clip : {&names.DinosaurSound,
                                    &names.bgMusic,
                                    &names.buttonClick,
                                    &names.horn,
                                    &names.Failed,
                                    &names.Complete,
                                    &names.woodenclip,
                                    &names.StreetLightsClip,
                                    &names.BarrelClip,
                                    &names.MetalFenceClip,
                                    &names.MailBoxClip,
                                    &names.BrickWallCollisionClip,
                                    &names.Loading_Sound,
                                    &names.GasCylinder,
                                    &names.TreeClip,
                                    &names.CarCollisonClip,
                                    &names.HouseCollisionClip,
                                    &names.Polesoundclip,
                                    &names.Helpsound,
                                    &names.SoundFemale})
        l.add(ws::makeAudioClip(*clip, std::vector<float>(44100, 0.2f)));
    return l;
}
}  // namespace

CityFixture::CityFixture() {
    world.addSystem(std::make_unique<ws::PhysicsSystem>());
    world.addSystem(std::make_unique<ws::Tweener>());
    world.addSystem(std::make_unique<ws::AudioSystem>(ws::AudioSystemOptions{}, citySounds()));
    // The score is static and outlives the fixture, so it is zeroed here to keep one test's points
    // out of the next.
    Globalscript::Score = 0.f;

    ws::GameObject& ground = scene->createObject("Ground");
    // The box is 1 m thick and centred at -0.5, which puts its top face at y = 0.
    ground.transform().setPosition({0.f, -0.5f, 0.f});
    ground.addComponent<ws::BoxCollider>().size = {400.f, 1.f, 400.f};

    ws::GameObject& sounds = scene->createObject("Sounds");
    audio = &sounds.addComponent<AudioScript>();
    frames(1);
}

ws::GameObject& CityFixture::prop(const std::string& name, const ws::Vec3& at, bool kinematic) {
    ws::GameObject& o = scene->createObject(name);
    o.transform().setPosition(at);
    o.addComponent<ws::BoxCollider>().size = ws::Vec3(1.f);
    auto& body = o.addComponent<ws::Rigidbody>();
    body.isKinematic = kinematic;
    body.useGravity = false;
    body.mass = 1.f;
    return o;
}

ws::GameObject& CityFixture::striker(const std::string& tag, const ws::Vec3& target, float speed) {
    ws::GameObject& o = scene->createObject("Striker " + tag);
    o.setTag(tag);
    // The gap between the surfaces is 1.5 - 0.5 (half the prop) - 0.3 (the radius) = 0.7 m, about
    // 0.12 s or six frames at the default speed.
    o.transform().setPosition(target - ws::Vec3(1.5f, 0.f, 0.f));
    o.addComponent<ws::SphereCollider>().radius = 0.3f;
    auto& body = o.addComponent<ws::Rigidbody>();
    body.useGravity = false;
    body.mass = 50.f;
    // The ball rests for this frame before it gets its velocity, so a call to striker itself moves
    // the world on by 0.02 s.
    frames(1);
    body.setVelocity({speed, 0.f, 0.f});
    return o;
}

bool CityFixture::sounding(const ws::Ref<ws::AudioSource>& source) {
    return source.get() != nullptr && source->isPlaying();
}

int CityFixture::copies(const std::string& name) const {
    int n = 0;
    // The match is on the start of the name, so "Fence" also counts "Fence 2"; objects already
    // being removed are left out.
    for (const auto& o : scene->objects())
        if (!o->isTemplate() && !o->removing() && o->name().rfind(name, 0) == 0) ++n;
    return n;
}
