#pragma once
#include "platform/base/Handle.h"

namespace ws {

/// Names one audio source of an AudioEngine. A default id is empty; an id
/// whose source was destroyed (or finished, for fire-and-forget sources)
/// stops matching because the slot's generation moves on.
using AudioSourceId = Handle<struct AudioSourceTag>;

}  // namespace ws
