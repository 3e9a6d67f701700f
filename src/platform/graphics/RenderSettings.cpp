/*
 * Holds the process's single settings object, built on first use.
 */
#include "platform/graphics/RenderSettings.h"

namespace ws {

RenderSettings& RenderSettings::current() {
    static RenderSettings settings;
    return settings;
}

}  // namespace ws
