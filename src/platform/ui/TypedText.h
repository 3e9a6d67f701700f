#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace ws {

/// Which clock a typing runs on: game time stops with a time scale of 0, real time does not.
enum class TypingClock { GameTime, RealTime };

/// Types a text widget's text in, a character at a time, at a steady rate. The count shown
/// follows the time since the start, not the number of frames, so a long frame writes
/// several characters at once and the whole text takes the same time at any frame rate.
/// A character is a whole UTF-8 sequence (never cut), and a complete rich-text tag is
/// written together with the character after it, so the widget never shows half a tag.
/// The first character appears at once; each further one after 1 / charactersPerSecond.
class TypedText : public Component {
    WS_COMPONENT(TypedText)
  public:
    float charactersPerSecond = 80.f;
    TypingClock clock = TypingClock::GameTime;
    /// The widget typed into; empty means the Text on this object.
    Ref<Text> target;

    /// Empties the widget and types `text` into it from the start (stopping any typing).
    void play(std::string_view text);
    /// Types the last text again from an empty widget.
    void restart();
    /// Shows the whole text at once.
    void finish();
    /// Stops typing and keeps what is shown.
    void stop();

    /// The whole text is shown (true at once for an empty text; false before any play).
    bool done() const { return done_; }
    /// Characters are still to come.
    bool typing() const { return typing_; }
    /// Characters shown so far and in the whole text.
    std::size_t typedCharacters() const { return shown_; }
    std::size_t totalCharacters() const { return ends_.size(); }
    /// The text being typed (all of it).
    const std::string& fullText() const { return full_; }

    void onEnable() override;
    void update() override;

  private:
    double now() const;
    Text* widget() const;
    void show(std::size_t characters);

    std::string full_;
    std::vector<std::size_t> ends_;  // byte end of each character, tags included
    std::size_t shown_ = 0;
    double elapsed_ = 0;  // seconds of the chosen clock since play, while enabled
    double last_ = 0;     // clock reading elapsed_ was last brought up to
    bool typing_ = false;
    bool done_ = false;
};

/// Byte ends of the characters of `text`: one per UTF-8 sequence (a malformed byte counts
/// as one character of its own), complete rich-text tags joined to the following
/// character, or to the last one when none follows.
std::vector<std::size_t> typedCharacterEnds(std::string_view text);

}  // namespace ws
