#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace ws {

/// One clip of a 1D blend tree: it plays fully when the blend parameter is at `threshold`
/// and blends with its neighbours in between.
struct BlendChild {
    float threshold = 0.f;
    ClipPtr clip;
};

/// A state of an animator layer: one clip, or a 1D blend tree over a float parameter
/// (idle → walk → run by speed). The blend tree's clips play in step: its length is the
/// weighted length of the two clips being blended.
struct AnimatorState {
    std::string name;
    ClipPtr clip;                           ///< the state's clip when it has no blend tree
    std::string blendParameter;             ///< float parameter the blend tree follows
    std::vector<BlendChild> blendChildren;  ///< any order; sorted by threshold when added
    float speed = 1.f;                      ///< playback speed of the state
    std::string speedParameter;             ///< optional float parameter multiplying `speed`
    std::optional<bool> loop;               ///< unset: loops when the (first) clip repeats

    static AnimatorState single(std::string name, ClipPtr clip) {
        AnimatorState s;
        s.name = std::move(name);
        s.clip = std::move(clip);
        return s;
    }
    static AnimatorState blendTree(std::string name, std::string parameter, std::vector<BlendChild> children) {
        AnimatorState s;
        s.name = std::move(name);
        s.blendParameter = std::move(parameter);
        s.blendChildren = std::move(children);
        return s;
    }
};

}  // namespace ws
