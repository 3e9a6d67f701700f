#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/graphics/Material.h"

namespace ws {
class GameObject;
}

/// Repaints a car when a scene event calls `ChangeCarMaterial` (a burnt look after a blast).
class changeMaterial : public ws::Component {
    WS_COMPONENT(changeMaterial)
    WS_OPERATIONS
  public:
    /// The object whose mesh renderer is repainted.
    ws::Ref<ws::GameObject> car;
    /// The material it gets.
    ws::Material changemesh;

    /// Nothing when `car` is missing or draws no mesh.
    void ChangeCarMaterial();
};
