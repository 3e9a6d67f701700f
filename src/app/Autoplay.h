#pragma once
#include <string>

class FrameDriver;
class HuntingHunter;
class HuntingReport;
class RampagePlayer;
class RampageReport;
struct Options;

/// --autoplay hunting or rampage. Hunting: sets the level up as the menus would (HuntingChoice), opens
/// "GamePlay_Hunting" (or --scene) and lets the built-in hunter play it to its result, then
/// prints the run's JSON line (HuntingReport). Headless with --headless; otherwise in a shown
/// window, the game's attract mode. Returns the exit code: 0 the level finished, won or lost;
/// 1 --max-frames ran out, the level was left before its result, or no window could be made;
/// 2 the scene does not exist or is no hunting level.
/// Rampage: sets the mission and the animal up as the menus would (RampageChoice), opens
/// "GamePlay_Rampage" (or --scene) and lets the built-in brawler wreck the city until the
/// mission is complete or failed, then prints the run's JSON line (RampageReport); when
/// --max-frames runs out first the line says "gave_up" and the exit code is 1. The same exit
/// codes otherwise (2: no rampage level).
int runAutoplay(const Options& options);

/// Plays the open rampage mission with `player` until its complete or failure dialog shows,
/// one frame of `frameSeconds` at a time, recording into `report` (begun by the caller).
/// False with `error` filled when the open scene is no rampage level, the level was left,
/// the game quit, or `maxFrames` ran out first (then the report holds "gave_up").
bool playRampageMission(FrameDriver& driver, RampagePlayer& player, RampageReport& report, long maxFrames,
                        double frameSeconds, std::string& error);

/// Plays the open hunting level with `hunter` until its result panel shows, one frame of
/// `frameSeconds` at a time, recording into `report` (begun by the caller). False with
/// `error` filled when `maxFrames` ran out first, the open scene is no hunting level, the
/// level was left or the game quit.
bool playHuntingLevel(FrameDriver& driver, HuntingHunter& hunter, HuntingReport& report, long maxFrames,
                      double frameSeconds, std::string& error);

/// Plays the open hunting level with `hunter` (best holding fire) until it looks through the
/// scope at a living animal with its aim settled on it (HuntingHunter::aimed()), then lets go
/// of every key and finger and stops before the frame it queued input for: the last frame
/// shown is the aimed view. False with `error` filled when `maxFrames` ran out first, the
/// open scene is no hunting level, the level ended or was left, or the game quit.
bool playUntilAimed(FrameDriver& driver, HuntingHunter& hunter, long maxFrames, double frameSeconds,
                    std::string& error);
