/*
 * Sends animation log lines to the installed sink, or to stderr while there is none.
 */
#include "platform/anim/AnimLog.h"

#include <cstdio>

namespace ws {
namespace {
// Created on first use, so logging works even during static initialisation.
AnimLog::Sink& sink() {
    static AnimLog::Sink s;
    return s;
}
}  // namespace

void AnimLog::setSink(Sink s) { sink() = std::move(s); }

void AnimLog::line(const std::string& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace ws
