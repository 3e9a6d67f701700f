#pragma once
#include "platform/anim/AnimationClip.h"

/// Proportions and gait of a brawler (a playable animal standing on two legs), in metres.
///
/// The rig its clips move (every joint pivots where it bends; rest pose standing straight,
/// facing +Z, limbs hanging down; angles follow the game's Euler convention: positive pitch
/// swings a hanging limb back, positive roll swings it towards +X):
/// "hips" (child of the model's root at hip height) carries "spine" and the legs
/// "thigh_l" → "shin_l" → "foot_l" (and "_r"; the shin pivots at the knee, the foot at the
/// ankle); "spine" carries "chest"; "chest" carries "neck" → "head" → "jaw" and the arms
/// "upperarm_l" → "forearm_l" → "hand_l" (and "_r"); "tail" hangs from "hips" when there is one.
struct BrawlerClipParams {
    float thigh = 0.85f;      ///< hip to knee
    float shin = 0.85f;       ///< knee to ankle
    float ankle = 0.25f;      ///< ankle above the ground (hip height = thigh + shin + ankle)
    float upperArm = 1.1f;    ///< shoulder to elbow
    float forearm = 1.f;      ///< elbow to wrist
    float walkSpeed = 2.2f;   ///< m/s of the walk's own motion
    float runSpeed = 7.f;     ///< m/s of the run's
    float walkStride = 2.6f;  ///< metres per walk cycle (each foot steps once)
    float runStride = 5.2f;   ///< metres per run cycle
    float lieHeight = 0.6f;   ///< hips above the ground once "death" has it lying on its front
    float hipHeight() const { return thigh + shin + ankle; }
};

/// Every clip of a brawler, built once per kind and shared. Names in brackets.
struct BrawlerClips {
    ws::ClipPtr idle;           ///< "idle": breathing, looking about (loop)
    ws::ClipPtr walk;           ///< "walk": root motion at walk speed (loop)
    ws::ClipPtr run;            ///< "run": root motion at run speed (loop)
    ws::ClipPtr turnLeft;       ///< "turn left": stepping round on the spot, no root motion (loop)
    ws::ClipPtr turnRight;      ///< "turn right"
    ws::ClipPtr jumpRise;       ///< "jump rise": legs tucked, arms up (loop)
    ws::ClipPtr fall;           ///< "fall": arms out, legs reaching for the ground (loop)
    ws::ClipPtr land;           ///< "land": the knees take the weight and it stands (once)
    ws::ClipPtr crouchIdle;     ///< "crouch idle" (loop)
    ws::ClipPtr crouchWalk;     ///< "crouch walk": root motion at half walk speed (loop)
    ws::ClipPtr kick;           ///< "kick": a front kick of the right leg, event "strike" (once)
    ws::ClipPtr groundPunch;    ///< "ground punch": both fists into the ground at 31 %, event "impact" (once)
    ws::ClipPtr carPickBody;    ///< "car pick up": squat and stand, the whole body (once)
    ws::ClipPtr carPick;        ///< "car pick": arms down, grab (event "grab"), lift over the head, hold (once)
    ws::ClipPtr carry;          ///< "carry": the arms holding over the head (loop)
    ws::ClipPtr carThrowBody;   ///< "car throw body": wind back and step into the throw (once)
    ws::ClipPtr carThrow;       ///< "car throw": arms heave forward, event "release", and drop (once)
    ws::ClipPtr combatIdle;     ///< "combat idle": the stance with the right hand raised (loop)
    ws::ClipPtr strafeForward;  ///< "strafe forward" … "strafe right": stance steps with root motion (loop)
    ws::ClipPtr strafeBack;
    ws::ClipPtr strafeLeft;
    ws::ClipPtr strafeRight;
    ws::ClipPtr hit;    ///< "hit": flinch (once)
    ws::ClipPtr death;  ///< "death": knees give, it falls onto its front and lies still (clamp forever)
    ws::ClipPtr empty;  ///< "empty": moves nothing (an idle upper-body layer)

    /// Every clip, in the order above.
    std::vector<ws::ClipPtr> all() const;
    static BrawlerClips make(const BrawlerClipParams& params);
    /// Speed of the strafing clips' own motion for a walk speed.
    static float strafeSpeed(float walkSpeed) { return 0.6f * walkSpeed; }
    static float crouchSpeed(float walkSpeed) { return 0.5f * walkSpeed; }
};
