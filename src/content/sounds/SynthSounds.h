#pragma once

// Private to the sounds folder: one recipe per synthesised sound, grouped by
// file (weapons, impacts, animals, world, music) and made from the audio
// service's synthesis blocks. SoundSynth names them.

#include "platform/audio/SynthDsp.h"

namespace sounds {

// The recipes read as sums of building blocks, so they use them by their short names.
using namespace ws::synth;
using ws::SynthRandom;

// SynthWeapons.cpp
Samples rifleShot(SynthRandom& rng);
Samples boltOpen(SynthRandom& rng);
Samples boltClose(SynthRandom& rng);
Samples reloadStart(SynthRandom& rng);
Samples reloadEnd(SynthRandom& rng);
Samples shellDrop(SynthRandom& rng);

// SynthImpacts.cpp
Samples impactFlesh(SynthRandom& rng);
Samples impactGround(SynthRandom& rng);
Samples impactWood(SynthRandom& rng);
Samples impactMetal(SynthRandom& rng);
Samples explosion(SynthRandom& rng);
Samples crashWood(SynthRandom& rng);
Samples crashMetal(SynthRandom& rng);
Samples crashBrick(SynthRandom& rng);
Samples buildingCollapse(SynthRandom& rng);

// SynthAnimals.cpp
Samples deerCall(SynthRandom& rng);
Samples wolfHowl(SynthRandom& rng);
Samples bearGrowl(SynthRandom& rng);
Samples boarGrunt(SynthRandom& rng);
Samples lionRoar(SynthRandom& rng);
Samples elephantTrumpet(SynthRandom& rng);
Samples gorillaRoar(SynthRandom& rng);
Samples dinosaurRoar(SynthRandom& rng);
Samples eagleCry(SynthRandom& rng);
Samples birdChirp(SynthRandom& rng);
Samples dogBark(SynthRandom& rng);

// SynthWildlife.cpp
Samples mooseCall(SynthRandom& rng);
Samples foxYelp(SynthRandom& rng);
Samples elkBugle(SynthRandom& rng);
Samples bisonGrunt(SynthRandom& rng);
Samples goatBleat(SynthRandom& rng);
Samples leopardGrowl(SynthRandom& rng);
Samples rhinoSnort(SynthRandom& rng);
Samples hyenaWhoop(SynthRandom& rng);

// SynthWorld.cpp
Samples footstepGrass(SynthRandom& rng);
Samples footstepSnow(SynthRandom& rng);
Samples footstepHeavy(SynthRandom& rng);
Samples carEngine(SynthRandom& rng);
Samples carHorn(SynthRandom& rng);
Samples crowdScream(SynthRandom& rng);
Samples screamFemale(SynthRandom& rng);
Samples heartbeat(SynthRandom& rng);
Samples breath(SynthRandom& rng);

// SynthCity.cpp
Samples woodCrack(SynthRandom& rng);
Samples glassShatter(SynthRandom& rng);
Samples barrelClang(SynthRandom& rng);
Samples metalFenceRattle(SynthRandom& rng);
Samples mailboxClang(SynthRandom& rng);
Samples brickWallCrumble(SynthRandom& rng);
Samples gasCylinderBlast(SynthRandom& rng);
Samples treeFall(SynthRandom& rng);
Samples carExplosion(SynthRandom& rng);
Samples buildingCollapseRumble(SynthRandom& rng);
Samples poleClang(SynthRandom& rng);
Samples helpCallMale(SynthRandom& rng);
Samples helpCallFemale(SynthRandom& rng);
Samples rampageMusic(SynthRandom& rng);

// SynthMusic.cpp
Samples menuMusic(SynthRandom& rng);
Samples loadingLoop(SynthRandom& rng);
Samples buttonClick(SynthRandom& rng);
Samples coinChime(SynthRandom& rng);
Samples levelComplete(SynthRandom& rng);
Samples levelFail(SynthRandom& rng);

}  // namespace sounds
