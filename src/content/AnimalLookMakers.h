#pragma once
// The looks of the kinds, one maker each, in the files of their group. Private to the
// animal content; AnimalLook::of picks the maker.
#include "content/AnimalLook.h"

namespace looks {

// AnimalLooks.cpp: the first kinds.
AnimalLook deer();
AnimalLook wolf();
AnimalLook bear();
AnimalLook boar();
AnimalLook lion();
AnimalLook elephant();
AnimalLook dog();
AnimalLook gorilla();
AnimalLook dinosaur();

// AnimalLooksHoofed.cpp: the grazers with antlers and horns.
AnimalLook moose();
AnimalLook elk();
AnimalLook bison();
AnimalLook goat();
AnimalLook rhino();

// AnimalLooksHunters.cpp: the fox, the spotted cat and the spotted scavenger.
AnimalLook fox();
AnimalLook leopard();
AnimalLook hyena();

}  // namespace looks
