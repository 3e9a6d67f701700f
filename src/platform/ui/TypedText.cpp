#include "platform/ui/TypedText.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ws {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0u) == 0x80u;
}

/// Length of the UTF-8 sequence starting at `i`, 1 for a malformed or cut one.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t len = 1;
    if ((lead & 0xE0u) == 0xC0u) {
        len = 2;
    } else if ((lead & 0xF0u) == 0xE0u) {
        len = 3;
    } else if ((lead & 0xF8u) == 0xF0u) {
        len = 4;
    }
    if (i + len > text.size()) return 1;
    for (std::size_t k = 1; k < len; ++k) {
        if (!isContinuation(static_cast<unsigned char>(text[i + k]))) return 1;
    }
    return len;
}

/// Length of the rich-text tag starting at `i` (the ones Text reads), 0 if there is none.
std::size_t tagLength(std::string_view text, std::size_t i) {
    if (text[i] != '<') return 0;
    const std::size_t close = text.find('>', i);
    if (close == std::string_view::npos) return 0;
    const std::string_view tag = text.substr(i + 1, close - i - 1);
    const bool known = tag.rfind("size=", 0) == 0 || tag == "/size" || tag == "b" || tag == "/b" ||
                       tag.rfind("color=", 0) == 0 || tag == "/color";
    return known ? close - i + 1 : 0;
}

}  // namespace

std::vector<std::size_t> typedCharacterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    std::size_t i = 0;
    while (i < text.size()) {
        if (const std::size_t tag = tagLength(text, i); tag > 0) {
            i += tag;
            continue;
        }
        i += sequenceLength(text, i);
        ends.push_back(i);
    }
    if (!ends.empty()) ends.back() = text.size();  // closing tags go with the last character
    return ends;
}

void TypedText::play(std::string_view text) {
    full_.assign(text);
    ends_ = typedCharacterEnds(full_);
    restart();
}

void TypedText::restart() {
    elapsed_ = 0;
    last_ = now();
    shown_ = static_cast<std::size_t>(-1);  // forces the first write
    done_ = false;
    typing_ = true;
    if (!(charactersPerSecond > 0.f) || !std::isfinite(charactersPerSecond)) {
        Log::line("TypedText: typing rate " + std::to_string(charactersPerSecond) +
                  " is not a positive number; the text is shown at once");
        finish();
        return;
    }
    show(ends_.empty() ? 0 : 1);
}

void TypedText::finish() {
    show(ends_.size());
}

void TypedText::stop() {
    typing_ = false;
}

void TypedText::onEnable() {
    // Time spent hidden does not count: the typing goes on where it was left.
    last_ = now();
}

void TypedText::update() {
    if (!typing_) return;
    const double t = now();
    elapsed_ += t - last_;
    last_ = t;
    // A hair of slack so that frame times adding up to a whole character's time in float
    // rounding (thirty frames of 1/30 s) count that character.
    const double due = elapsed_ * charactersPerSecond + 1e-6;
    const std::size_t total = ends_.size();
    show(due + 1.0 >= static_cast<double>(total) ? total : static_cast<std::size_t>(due) + 1);
}

double TypedText::now() const {
    return clock == TypingClock::RealTime ? Time::unscaledTime() : Time::time();
}

Text* TypedText::widget() const {
    if (Text* t = target.get()) return t;
    return gameObjectPtr() != nullptr ? getComponent<Text>() : nullptr;
}

void TypedText::show(std::size_t characters) {
    if (characters >= ends_.size()) {
        characters = ends_.size();
        typing_ = false;
        done_ = true;
    }
    if (characters == shown_) return;
    shown_ = characters;
    if (Text* t = widget()) t->text.assign(full_, 0, characters == 0 ? 0 : ends_[characters - 1]);
}

}  // namespace ws
