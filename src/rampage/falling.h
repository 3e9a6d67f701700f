#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ws {
class GameObject;
}

/// Keeps its object on another one every frame, turn first and then place: a loose piece
/// (a sign, a lamp head) riding on the pole that is falling over.
class falling : public ws::Component {
    WS_COMPONENT(falling)
  public:
    /// The object it rides on; without one it stays where it is.
    ws::Ref<ws::GameObject> pos;

    void update() override;
};
