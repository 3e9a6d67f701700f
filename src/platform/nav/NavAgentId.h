#pragma once
#include "platform/base/Handle.h"

namespace ws {

/// Handle to an agent of one NavCrowd: a slot index and the generation of the agent
/// in it. It reads as invalid (NavCrowd::valid false, getters return defaults, setters
/// do nothing) once the agent is removed; a default-constructed id is never valid.
using NavAgentId = Handle<struct NavAgentTag>;

}  // namespace ws
