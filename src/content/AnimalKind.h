#pragma once

/// The animal models the scenes are built from.
enum class AnimalKind { Deer, Wolf, Bear, Boar, Lion, Elephant, Gorilla, Dinosaur, Dog };
