#pragma once

/// How a blow of the animal throws a struck civilian.
enum class ForceDirection {
    Forward = 0,
    Up_Farward = 1,
    Up = 2,
};
