#pragma once
#include <optional>
#include <string>
#include <vector>

/// One line of a QA script (see --script in the README for the steps).
struct ScriptStep {
    enum class Kind {
        Press,
        Drag,
        Key,
        Hold,
        Stick,
        HoldKey,
        Frames,
        Seconds,
        Set,
        ExpectScene,
        ExpectText,
        ExpectSaved,
        ExpectSavedText,
        PrintTexts,
        Screenshot,
        Autoplay
    };
    Kind kind = Kind::Frames;
    int line = 0;            ///< 1-based line in the file
    std::string source;      ///< the line as written, for the run's printout
    std::string text;        ///< press, key, set and expect-saved* (the key), expect-*, screenshot, autoplay's form
    std::string comparison;  ///< expect-saved: "=", "!=", "<", "<=", ">" or ">="
    /// drag (x1 y1 x2 y2), frames, seconds, set and expect-saved (the value), hold and hold-key
    /// (seconds), stick (dx dy seconds)
    std::vector<double> numbers;
};

/// Reads a script: one step a line, `#` comments and blank lines skipped. Returns nothing,
/// with `error` naming the line, when a line is no step or its values are wrong, so a
/// broken script fails before it plays anything.
std::optional<std::vector<ScriptStep>> parseScript(const std::string& text, std::string& error);
