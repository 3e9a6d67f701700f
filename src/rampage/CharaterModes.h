#pragma once

/// The brawler's two stances, decided afresh every physics step by its input component.
enum class CharaterModes {
    Adventure = 0,  ///< free movement relative to the camera
    Combat = 1,     ///< strafing stance facing the camera's heading, weapon raised
};
