#pragma once
// How one playable animal is put together: where its joints sit and what it wears on them.
// Private to the playable animals' content; PlayableAnimals.cpp builds the rig from it.
#include <functional>

#include "content/clips/BrawlerClips.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Shape.h"

namespace playable {

/// Joint positions, each relative to its parent joint, in metres (see BrawlerClipParams for
/// the hierarchy; the clips' part names are the joints' names).
struct Skeleton {
    BrawlerClipParams clip;
    float legX = 0.5f;                   ///< hip joints either side of the middle
    ws::Vec3 chestAt{0.f, 1.f, 0.2f};    ///< "chest" on "spine" (the spine pivots at the hips)
    ws::Vec3 shoulder{1.2f, 0.7f, 0.f};  ///< the right shoulder on "chest" (the left mirrors it)
    ws::Vec3 neckAt{0.f, 0.8f, 0.5f};    ///< "neck" on "chest"
    ws::Vec3 headAt{0.f, 0.1f, 0.2f};    ///< "head" on "neck"
    ws::Vec3 jawAt{0.f, -0.15f, 0.1f};   ///< "jaw" on "head"
    ws::Vec3 tailAt{0.f, -0.1f, -0.5f};  ///< "tail" on "hips"
    bool tail = false;
    float radius = 0.9f;  ///< of the capsule round it
};

/// The joints of a built model, for the looks to dress.
struct Joints {
    ws::GameObject *root = nullptr, *hips = nullptr, *spine = nullptr, *chest = nullptr, *neck = nullptr,
                   *head = nullptr, *jaw = nullptr, *tail = nullptr;
    ws::GameObject *upperArm[2] = {}, *forearm[2] = {}, *hand[2] = {};  ///< [0] left, [1] right
    ws::GameObject *thigh[2] = {}, *shin[2] = {}, *foot[2] = {};
};

/// One animal: its skeleton and the shapes it puts on the joints.
struct Look {
    const char* name = "";
    Skeleton skeleton;
    std::function<void(const Joints&, const Skeleton&)> dress;
};

/// Adds `shape` to the joint's renderer.
void wear(ws::GameObject* joint, const ws::Shape& shape);
/// `color` lighter (f above 1) or darker (below 1).
ws::Vec4 tone(const ws::Vec4& color, float f);

/// The look of animal `number` (clamped to 0…4), made once.
const Look& lookOf(int number);
/// Its clips, made once and shared by every model of it.
const BrawlerClips& clipsOf(int number);

// PlayableLooks*.cpp: one maker per animal.
Look brute();
Look grizzly();
Look chomper();
Look bullhorn();
Look silverback();

}  // namespace playable
