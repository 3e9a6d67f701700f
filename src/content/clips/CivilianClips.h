#pragma once
#include "platform/anim/AnimationClip.h"

/// The city's people. Their rig (every part pivots where it bends; rest pose standing
/// straight, facing +Z, limbs hanging down): "hips" (at hip height under the model's root)
/// carries "spine" and the legs "thigh_l" → "shin_l" (and "_r"); "spine" carries "head" and
/// the arms "arm_l" → "forearm_l" (and "_r"). The same limbs a ragdoll takes over.
/// No clip moves the root: the navigation agent carries the body.
struct CivilianClips {
    ws::ClipPtr idle;  ///< "idle": standing, weight shifting, looking about (loop)
    ws::ClipPtr walk;  ///< "walk": a stroll for 3 m/s of the agent (loop)
    ws::ClipPtr flee;  ///< "flee": a sprint with the arms flung up over the head (loop)
    ws::ClipPtr help;  ///< "help": standing, both arms waving over the head (loop)
};

/// Built once and shared by every civilian.
const CivilianClips& civilianClips();
