#pragma once

/// How a struck civilian is thrown.
enum class ForceDirection { Forward = 0, Up_Farward = 1, Up = 2 };
