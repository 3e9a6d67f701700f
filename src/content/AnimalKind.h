#pragma once

/// The animal models the scenes are built from. New kinds go at the end: scenes and saved
/// tables may hold a kind by its number.
enum class AnimalKind {
    Deer,
    Wolf,
    Bear,
    Boar,
    Lion,
    Elephant,
    Gorilla,
    Dinosaur,
    Dog,
    Moose,
    Fox,
    Elk,
    Bison,
    Goat,
    Leopard,
    Rhino,
    Hyena,
};

/// Every kind, in order (for tools and tests that show or check them all).
inline constexpr AnimalKind kAnimalKinds[] = {
    AnimalKind::Deer,     AnimalKind::Wolf,    AnimalKind::Bear,     AnimalKind::Boar, AnimalKind::Lion,
    AnimalKind::Elephant, AnimalKind::Gorilla, AnimalKind::Dinosaur, AnimalKind::Dog,  AnimalKind::Moose,
    AnimalKind::Fox,      AnimalKind::Elk,     AnimalKind::Bison,    AnimalKind::Goat, AnimalKind::Leopard,
    AnimalKind::Rhino,    AnimalKind::Hyena,
};
