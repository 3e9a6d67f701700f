#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundLibrary.h"

/// Makes the game's sounds procedurally at start-up: nothing is shipped or
/// downloaded. The same name gives the same samples on every machine. The game's
/// set-up hands library() to the world's audio service.
///
/// Clip names:
/// - rifle: "rifle_shot", "bolt_open", "bolt_close", "reload_start", "reload_end", "shell_drop"
/// - hits and destruction: "impact_flesh", "impact_ground", "impact_wood", "impact_metal", "explosion",
///   "crash_wood", "crash_metal", "crash_brick", "building_collapse"
/// - animals: "deer_call", "wolf_howl", "bear_growl", "boar_grunt", "lion_roar", "elephant_trumpet",
///   "gorilla_roar", "dinosaur_roar", "eagle_cry", "bird_chirp", "dog_bark", "moose_call", "fox_yelp",
///   "elk_bugle", "bison_grunt", "goat_bleat", "leopard_growl", "rhino_snort", "hyena_whoop"
/// - world: "footstep_grass", "footstep_snow", "footstep_heavy", "car_engine" (loop), "car_horn",
///   "crowd_scream", "scream_female", "heartbeat" (loop), "breath" (loop)
/// - rampage city: "wood_crack", "glass_shatter", "barrel_clang", "metal_fence_rattle", "mailbox_clang",
///   "brick_wall_crumble", "gas_cylinder_blast", "tree_fall", "car_explosion", "building_collapse_rumble",
///   "pole_clang", "help_call_male", "help_call_female", "rampage_music" (loop)
/// - front end: "menu_music" (loop), "loading" (loop), "button_click", "coin_chime", "level_complete",
///   "level_fail"
class SoundSynth {
  public:
    /// Every clip name, in a fixed order.
    static std::vector<std::string> clipNames();
    /// True for clips made to loop without a seam (play them with loop set).
    static bool isLoop(const std::string& name);
    /// Makes one clip; an unknown name logs and returns an empty handle.
    static ws::AudioClipPtr make(const std::string& name);
    /// Makes every clip into `library`; returns how many were added.
    /// Takes a few hundred milliseconds; the work is spread over threads.
    static int addAll(ws::SoundLibrary& library);
    /// Every clip, made on the first call and then shared: the clips are immutable, so
    /// every world of the process (tests open many) hears the same ones.
    static const ws::SoundLibrary& library();
};
