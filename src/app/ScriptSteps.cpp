/*
 * Turns script text into a list of typed steps and plays none of them. parseScript cuts the text
 * into lines, splits each into its first word and the rest, and finds the word in kKinds;
 * readValues then checks the rest by the step's kind and stores it in text, comparison and
 * numbers. Errors travel back as text, with an empty string meaning success, and the first one
 * ends the parse. A new step needs an enum value, a row in kKinds, a case in readValues and a
 * mention in the unknown-step message.
 */
#include "app/ScriptSteps.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// Strips '\r' too, because getline removes only '\n' and a file with CRLF endings would otherwise
// leave it on the last value.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    // For a blank string a is npos, and substr(npos) would throw.
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// Accepts a word only when strtod consumes all of it, so "12px" fails at the 'p'. On failure `out`
// keeps its old value.
bool number(const std::string& word, double& out) {
    if (word.empty()) return false;
    // strtod sets errno on a range error but never clears it, so a leftover ERANGE would reject a
    // good number.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // strtod also reads "inf" and "nan"; isfinite refuses them, so the callers' range checks never
    // meet a NaN, which would pass both `< 0` and `> 600` as false.
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Both bounds are inclusive, and "1.5" fails because strtoll stops at the point. Unlike number,
// this writes `out` even when it returns false, so use the value only after true.
bool wholeNumber(const std::string& word, long long min, long long max, long long& out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtoll(word.c_str(), &end, 10);
    return *end == '\0' && errno != ERANGE && out >= min && out <= max;
}

struct Kind {
    const char* name;
    ScriptStep::Kind kind;
};
constexpr Kind kKinds[] = {
    {"press", ScriptStep::Kind::Press},
    {"drag", ScriptStep::Kind::Drag},
    {"key", ScriptStep::Kind::Key},
    {"hold", ScriptStep::Kind::Hold},
    {"stick", ScriptStep::Kind::Stick},
    {"hold-key", ScriptStep::Kind::HoldKey},
    {"frames", ScriptStep::Kind::Frames},
    {"seconds", ScriptStep::Kind::Seconds},
    {"set", ScriptStep::Kind::Set},
    {"expect-scene", ScriptStep::Kind::ExpectScene},
    {"expect-text", ScriptStep::Kind::ExpectText},
    {"expect-saved", ScriptStep::Kind::ExpectSaved},
    {"expect-saved-text", ScriptStep::Kind::ExpectSavedText},
    {"print-texts", ScriptStep::Kind::PrintTexts},
    {"screenshot", ScriptStep::Kind::Screenshot},
    {"autoplay", ScriptStep::Kind::Autoplay},
};

/// Fills the step's values from the rest of its line; an error text when they are wrong.
std::string readValues(ScriptStep& step, const std::string& rest) {
    // Splitting into words drops the spacing between them; the cases that need the text exactly as
    // typed use `rest` instead.
    std::istringstream in(rest);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    using K = ScriptStep::Kind;
    switch (step.kind) {
        case K::Press:
        case K::ExpectScene:
        case K::ExpectText:
        case K::Screenshot:
            if (rest.empty()) return "needs a text";
            step.text = rest;
            return "";
        case K::Key:
            if (rest.empty()) return "needs a key name (\"escape\", \"w\", \"left shift\")";
            step.text = rest;
            return "";
        case K::Hold:
        case K::HoldKey: {
            // The name may have spaces ("left shift"); the seconds come last.
            const size_t cut = rest.find_last_of(" \t");
            double t = 0;
            // "left shift 2.5" is cut at its last blank into "left shift" and 2.5. With no blank
            // at all the npos test must come first, since substr(npos) would throw.
            if (cut == std::string::npos || !number(trim(rest.substr(cut)), t) || t < 0 || t > 600)
                return step.kind == K::Hold ? "needs a control's name and the game seconds to hold it (0 to 600)"
                                            : "needs a key name and the game seconds to hold it (0 to 600)";
            step.text = trim(rest.substr(0, cut));
            if (step.text.empty()) return "needs a name before the seconds";
            step.numbers.push_back(t);
            return "";
        }
        case K::Stick: {
            // Three numbers and at least one word of name; this also keeps `words.size() - 3`
            // below from wrapping round.
            if (words.size() < 4) return "needs a stick's name, DX DY (canvas units, y down) and the game seconds";
            std::vector<double> v(3);
            // The numbers are the last three words, so the name may have several: "left pad 40 -20
            // 1.5" reads words 2 to 4 as 40, -20 and 1.5, and words 0 and 1 become "left pad".
            for (size_t i = 0; i < 3; ++i)
                if (!number(words[words.size() - 3 + i], v[i]))
                    return "\"" + words[words.size() - 3 + i] + "\" is not a number";
            if (v[2] < 0 || v[2] > 600) return "holds for 0 to 600 game seconds";
            std::string name;
            for (size_t i = 0; i + 3 < words.size(); ++i) name += (name.empty() ? "" : " ") + words[i];
            step.text = name;
            step.numbers = v;
            return "";
        }
        case K::Drag:
            if (words.size() != 4) return "needs four numbers: X1 Y1 X2 Y2 (canvas units, 1280 x 720, y down)";
            // A bad word leaves the earlier numbers in the step, which does no harm because
            // parseScript drops the whole step on an error.
            for (const std::string& w : words) {
                double v = 0;
                if (!number(w, v)) return "\"" + w + "\" is not a number";
                step.numbers.push_back(v);
            }
            return "";
        case K::Frames: {
            long long n = 0;
            // The size test runs first so that words[0] exists. Zero frames is accepted.
            if (words.size() != 1 || !wholeNumber(words[0], 0, 10000000, n)) return "needs a whole number of frames";
            step.numbers.push_back(double(n));
            return "";
        }
        case K::Seconds: {
            double s = 0;
            if (words.size() != 1 || !number(words[0], s) || s < 0 || s > 36000)
                return "needs a number of game seconds (0 to 36000)";
            step.numbers.push_back(s);
            return "";
        }
        case K::Set: {
            long long v = 0;
            if (words.size() != 2) return "needs a key and a whole number";
            // A double holds each 32-bit whole number exactly, so storing the value in `numbers`
            // loses nothing.
            if (!wholeNumber(words[1], INT32_MIN, INT32_MAX, v))
                return "\"" + words[1] + "\" is not a 32-bit whole number";
            step.text = words[0];
            step.numbers.push_back(double(v));
            return "";
        }
        case K::ExpectSaved: {
            long long v = 0;
            static const char* const kComparisons[] = {"=", "!=", "<", "<=", ">", ">="};
            if (words.size() != 3) return "needs a key, a comparison (= != < <= > >=) and a whole number";
            bool known = false;
            // Compares the whole word with each entry, so "==" is refused although it starts with
            // "=".
            for (const char* c : kComparisons) known = known || words[1] == c;
            if (!known) return "\"" + words[1] + "\" is no comparison (= != < <= > >=)";
            if (!wholeNumber(words[2], INT32_MIN, INT32_MAX, v))
                return "\"" + words[2] + "\" is not a 32-bit whole number";
            step.text = words[0];
            step.comparison = words[1];
            step.numbers.push_back(double(v));
            return "";
        }
        case K::ExpectSavedText:
            if (words.size() != 1) return "needs one key";
            step.text = words[0];
            return "";
        case K::PrintTexts:
            if (!words.empty()) return "takes no values";
            return "";
        case K::Autoplay:
            // Alone: to the level's result; "until-aimed": until the scope is on an animal.
            // "until-aimed NEAR FAR": only at an animal that many metres away.
            if (words.empty()) return "";
            // Two words are refused as well: "until-aimed 50" has a NEAR but no FAR.
            if ((words.size() != 1 && words.size() != 3) || words[0] != "until-aimed")
                return "takes nothing (play to the result) or \"until-aimed\" (until the scope is on an animal), "
                       "optionally with the range in metres: until-aimed NEAR FAR";
            step.text = words[0];
            if (words.size() == 3) {
                double nearest = 0, farthest = 0;
                // Equal ranges pass. "until-aimed 50 120" stores {50, 120}, while the form without
                // a range leaves `numbers` empty.
                if (!number(words[1], nearest) || !number(words[2], farthest) || nearest < 0 || farthest < nearest)
                    return "until-aimed NEAR FAR needs two ranges in metres, NEAR no more than FAR";
                step.numbers = {nearest, farthest};
            }
            return "";
    }
    return "";
}

}  // namespace

// All or nothing: one bad line discards the steps already read. A text with only comments and
// blank lines gives an empty list, not nullopt.
std::optional<std::vector<ScriptStep>> parseScript(const std::string& text, std::string& error) {
    std::vector<ScriptStep> steps;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank lines and comments are skipped, so the number matches the file.
        ++lineNo;
        const std::string line = trim(raw);
        // Only a '#' at the start of the line makes a comment; in "press #1" it stays part of the
        // value.
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find_first_of(" \t");
        const std::string word = line.substr(0, space);
        // A word alone on its line has no blank to cut at, so it gets an empty rest; readValues
        // decides whether its kind allows that.
        const std::string rest = space == std::string::npos ? "" : trim(line.substr(space));
        ScriptStep step;
        step.line = lineNo;
        step.source = line;
        bool known = false;
        for (const Kind& k : kKinds)
            if (word == k.name) {
                step.kind = k.kind;
                known = true;
            }
        if (!known) {
            error = "line " + std::to_string(lineNo) + ": \"" + word +
                    "\" is no step (press, drag, key, hold, stick, hold-key, frames, seconds, set, expect-scene, "
                    "expect-text, expect-saved, "
                    "expect-saved-text, print-texts, screenshot, autoplay, autoplay until-aimed [NEAR FAR])";
            return std::nullopt;
        }
        if (const std::string why = readValues(step, rest); !why.empty()) {
            error = "line " + std::to_string(lineNo) + ": " + word + " " + why;
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}
