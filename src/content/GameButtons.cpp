#include "content/GameButtons.h"

#include "platform/input/InputState.h"

void defineGameButtons(ws::InputState& input) {
    input.defineButton("Sprint", {{"left shift"}, {}});
    input.defineButton("Crouch", {{"c", "left ctrl"}, {}});
    input.defineButton("kick", {{"f"}, {0}});
    input.defineButton("GroundPunch", {{"g"}, {1}});
    input.defineButton("Fire", {{"f"}, {0}});
    input.defineButton("Up", {{"e"}, {}});
    input.defineButton("Down", {{"q"}, {}});
    // The rampage display's buttons: lift and throw a car, the weapon, the camera's view.
    input.defineButton("CarPick", {{"r"}, {}});
    input.defineButton("CarThrow", {{"t"}, {}});
    input.defineButton("Weapon", {{"x"}, {}});
    input.defineButton("CameraView", {{"v"}, {}});
}
