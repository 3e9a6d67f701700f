#pragma once
#include <glm/glm.hpp>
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

/// One clip of a 2D blend tree: it plays alone when the two blend parameters are at
/// `position` (x, y) and mixes with the clips around it elsewhere.
struct BlendChild2D {
    glm::vec2 position{0.f};
    ClipPtr clip;
};

/// A state of an animator layer: one clip, a 1D blend tree over a float parameter
/// (idle → walk → run by speed), or a 2D blend tree over two float parameters (forward
/// speed × turn, or forward × sideways for strafing). A blend tree's clips play in step:
/// its length is the weighted length of the clips being blended.
///
/// The 2D tree weighs its clips by gradient bands: each clip's influence falls from 1 at
/// its own position to 0 at every other clip's, and the influences are scaled to sum to 1.
/// So a clip plays alone at its position, the blend changes smoothly as the parameters
/// move, and a point outside the children's hull takes the clips nearest to it.
struct AnimatorState {
    std::string name;
    ClipPtr clip;                               ///< the state's clip when it has no blend tree
    std::string blendParameter;                 ///< float parameter the blend tree follows (x of a 2D tree)
    std::string blendParameterY;                ///< second float parameter of a 2D tree
    std::vector<BlendChild> blendChildren;      ///< any order; sorted by threshold when added
    std::vector<BlendChild2D> blendChildren2D;  ///< a 2D tree's clips (at most kMaxBlendChildren2D)
    float speed = 1.f;                          ///< playback speed of the state
    std::string speedParameter;                 ///< optional float parameter multiplying `speed`
    std::optional<bool> loop;                   ///< unset: loops when the (first) clip repeats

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
    static AnimatorState blendTree2D(std::string name, std::string parameterX, std::string parameterY,
                                     std::vector<BlendChild2D> children) {
        AnimatorState s;
        s.name = std::move(name);
        s.blendParameter = std::move(parameterX);
        s.blendParameterY = std::move(parameterY);
        s.blendChildren2D = std::move(children);
        return s;
    }
};

/// Most clips a 2D blend tree takes: every clip can weigh in at once, and the weights are
/// worked out without allocating.
inline constexpr size_t kMaxBlendChildren2D = 16;

}  // namespace ws
