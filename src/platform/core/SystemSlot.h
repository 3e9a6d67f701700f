#pragma once

namespace ws {

/// Where each engine service runs in every phase of the frame, first to last. This is
/// the one place their order is written down: the world keeps its systems sorted by
/// slot, whatever order the game's set-up (or a test) adds them in, and calls every
/// phase (beginFrame, physicsStep, animate, present, sceneOpened, sceneClosing) in it.
/// Two systems of one slot run in the order they were added.
enum class SystemSlot : int {
    /// Reads the frame's events and settles keys, touches and on-screen controls, so
    /// everything after sees this frame's input.
    Input,
    /// Finishes background loads and the moves between scenes they ask for.
    Scenes,
    /// Mirrors the scene into the physics world and runs the fixed steps.
    Physics,
    /// Moves the crowd's agents on the ground that physics left.
    Navigation,
    /// Moves and turns tweened objects before animation poses what they carry.
    Tweens,
    /// Poses the animated parts; every pose of the frame is known after it.
    Animation,
    /// Moves the listener and the sources to their objects' final poses.
    Audio,
    /// Marks what the cameras see (headless too).
    Visibility,
    /// Draws the frame, last of all.
    Rendering,
};

}  // namespace ws
