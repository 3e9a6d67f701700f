#pragma once

namespace ws {
class Scene;
}  // namespace ws

/// The rampage city for looking at: the whole city of city::makeCity, and beside it (300 m
/// south, on a ground of its own) the city's props and buildings lined up and captioned —
/// each building kind with its rubble, the car with its burnt wreck, and every small prop.
/// The environment variable WILDSHOT_CITY_VIEW picks the camera: "lineup" (the default, the
/// props), "buildings" (the buildings and rubble), "city" (high over the city), "street" (at
/// a player's height in the city), or x,y,z,pitch,yaw,fov. In front of the line-up the city's
/// effects go off half a second in: "effects" looks at all of them, "fx-gas", "fx-car" and
/// "fx-building" at one each, "fx-wrecks" at twenty burning wrecks (with WILDSHOT_CITY_FX=wrecks;
/// the variables are told in TestCityScene.cpp). Not in the build list.
void buildTestCity(ws::Scene& scene);
