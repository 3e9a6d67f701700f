/*
 * Turns a body plan and a clip kind into a finished animation clip. The plan selects one of three
 * procedural builders, which gets the kind and the parameters and may answer with null. Nothing is
 * cached here, so asking twice builds twice.
 */
#include "content/clips/ClipLibrary.h"

#include "content/clips/ProceduralClips.h"
#include "platform/base/LogSink.h"

using ws::ClipPtr;

const char* ClipLibrary::clipName(CreatureClip clip) {
    switch (clip) {
        case CreatureClip::Idle:
            return "idle";
        case CreatureClip::Walk:
            return "walk";
        case CreatureClip::Run:
            return "run";
        case CreatureClip::Graze:
            return "graze";
        case CreatureClip::Attack:
            return "attack";
        case CreatureClip::Hit:
            return "hit";
        case CreatureClip::Death:
            return "death";
        case CreatureClip::Collapse:
            return "collapse";
        case CreatureClip::Jump:
            return "jump";
        case CreatureClip::Fly:
            return "fly";
        case CreatureClip::Glide:
            return "glide";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new one is not handled.
    return "";
}

ClipPtr ClipLibrary::make(BodyPlan plan, CreatureClip clip, const CreatureClipParams& params) {
    ClipPtr out;
    switch (plan) {
        case BodyPlan::Quadruped:
            out = procedural::quadruped(clip, params);
            break;
        case BodyPlan::Biped:
            out = procedural::biped(clip, params);
            break;
        case BodyPlan::Flyer:
            out = procedural::flyer(clip, params);
            break;
    }
    // The null is logged but still returned, so the caller has to check for it.
    if (!out) ws::log("Clip library: this body plan has no '", clipName(clip), "' clip");
    return out;
}

std::vector<ClipPtr> ClipLibrary::all(BodyPlan plan, const CreatureClipParams& params) {
    std::vector<CreatureClip> kinds = {CreatureClip::Idle,  CreatureClip::Walk,   CreatureClip::Run,
                                       CreatureClip::Graze, CreatureClip::Attack, CreatureClip::Hit,
                                       CreatureClip::Death, CreatureClip::Jump};
    // Only flyers get these two. The loop below stores whatever make returns, so a kind the plan
    // lacks would leave a null in the list.
    if (plan == BodyPlan::Flyer) {
        kinds.push_back(CreatureClip::Fly);
        kinds.push_back(CreatureClip::Glide);
    }
    std::vector<ClipPtr> clips;
    for (CreatureClip k : kinds) clips.push_back(make(plan, k, params));
    return clips;
}
