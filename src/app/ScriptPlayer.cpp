/*
 * Replays a script against the running game, one step at a time, and turns the outcome into an
 * exit code. runScript() parses the text, creates the driver, opens the first scene and hands over
 * to playScript(), which feeds the steps to a single Player and stops at the first failure. The
 * steps share one game, so each starts from the state the previous one left. Player acts through
 * its PlayerHands, looks at the scene and the settings for its checks, and gives autoplay steps to
 * the built-in players.
 */
#include "app/ScriptPlayer.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/Autoplay.h"
#include "app/FrameDriver.h"
#include "app/HuntingHunter.h"
#include "app/HuntingReport.h"
#include "app/Json.h"
#include "app/Options.h"
#include "app/PlayerHands.h"
#include "app/RampagePlayer.h"
#include "app/RampageReport.h"
#include "app/ScriptSteps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenWidgets.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/Widget.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;  // scripts replay exactly
/// The most frames an autoplay step may take: an hour of play, far beyond any level's clock.
constexpr long kAutoplayFrames = 216000;

/// What a player would call a button: letters, digits and single spaces, any case
/// ("× EXIT" and "exit" are the same button).
std::string plain(const std::string& s) {
    std::string out;
    for (const char c : s) {
        // The cast is needed because isalnum() is undefined for negative char values, and the 0x80
        // limit drops the bytes of non-ASCII characters. Separators collapse into one space and
        // other punctuation vanishes without leaving one: "NEXT_LEVEL - 2" becomes "next level 2"
        // and "DON'T" becomes "dont".
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80)
            out += char(std::tolower(u));
        else if ((c == ' ' || c == '_' || c == '-') && !out.empty() && out.back() != ' ')
            out += ' ';
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Carries out steps on one driver. The step's kind decides what its text and numbers mean, so each
// case relies on the parser having supplied as many numbers as it indexes.
class Player {
  public:
    explicit Player(FrameDriver& driver) : driver_(driver), hands_(driver, kFrame) {}

    /// Runs one step; an empty text when it passed, else why it failed.
    std::string run(const ScriptStep& s) {
        using K = ScriptStep::Kind;
        switch (s.kind) {
            case K::Press:
                return press(s.text);
            case K::Drag: {
                // The four numbers are the start x and y, then the end x and y, in canvas units
                // that toScreen() converts for the hands.
                const ws::Vec2 a = ws::screen_widgets::toScreen({float(s.numbers[0]), float(s.numbers[1])});
                const ws::Vec2 b = ws::screen_widgets::toScreen({float(s.numbers[2]), float(s.numbers[3])});
                hands_.drag(a, b);
                return "";
            }
            case K::Key:
                hands_.key(s.text);
                return "";
            case K::Hold:
                // A hold is a stick push of zero length, so both share one path. For a stick the
                // first two numbers are the push and the third is the time.
                return hold(s.text, {0.f, 0.f}, s.numbers[0]);
            case K::Stick:
                return hold(s.text, {float(s.numbers[0]), float(s.numbers[1])}, s.numbers[2]);
            case K::HoldKey:
                hands_.keyDown(s.text);
                if (std::string why = seconds(s.numbers[0]); !why.empty()) return why;
                hands_.keyUp(s.text);
                // One more frame runs after the release, so the game has a frame with the key up
                // before the next step begins.
                hands_.frame();
                return "";
            case K::Frames:
                // The count is cut to a whole number, so 2.9 runs 2 frames, and zero or less runs
                // none.
                for (int i = 0; i < int(s.numbers[0]); ++i) hands_.frame();
                return "";
            case K::Seconds:
                return seconds(s.numbers[0]);
            case K::Set:
                if (!driver_.game().settings().set(s.text, int32_t(s.numbers[0])))
                    return "the value could not be saved";
                return "";
            case K::ExpectScene:
                if (scene().name() == s.text) return "";
                return "the open scene is \"" + scene().name() + "\"";
            case K::ExpectText: {
                std::string seen;
                for (const ws::ScreenText& t : ws::screen_widgets::texts(scene())) {
                    // Part of a text is enough here, and case matters. The texts that did not
                    // match are gathered for the failure message.
                    if (t.text.find(s.text) != std::string::npos) return "";
                    seen += (seen.empty() ? "" : ", ") + jsonString(t.text);
                }
                return "no text on screen contains it; the texts are: " + (seen.empty() ? "(none)" : seen);
            }
            case K::ExpectSaved:
                return expectSaved(s);
            case K::ExpectSavedText: {
                const std::string want = std::to_string(driver_.game().settings().get(s.text));
                std::string seen;
                for (const ws::ScreenText& t : ws::screen_widgets::texts(scene())) {
                    // The whole text must equal the number. A partial match would let a saved 5
                    // pass on a text reading "15".
                    if (t.text == want) return "";
                    seen += (seen.empty() ? "" : ", ") + jsonString(t.text);
                }
                return "no text on screen reads " + want + " (the saved \"" + s.text +
                       "\"); the texts are: " + (seen.empty() ? "(none)" : seen);
            }
            case K::PrintTexts:
                for (const ws::ScreenText& t : ws::screen_widgets::texts(scene()))
                    std::printf("%s\n", jsonString(t.text).c_str());
                return "";
            case K::Screenshot: {
                std::string error;
                return driver_.screenshot(s.text, error) ? "" : error;
            }
            case K::Autoplay:
                // Without a text the step plays the level to its end; with one it stops at a
                // settled aim, and the numbers may give a distance range.
                return s.text.empty() ? autoplay() : autoplayUntilAimed(s.numbers);
        }
        return "";
    }

  private:
    // Looked up on each call instead of being kept, since the open scene can change between steps.
    // A scene must be open when this is called.
    ws::Scene& scene() { return *driver_.game().world().scene(); }

    std::string expectSaved(const ScriptStep& s) {
        // The script's number loses its fraction before the comparison, so 2.9 is compared as 2.
        const long long saved = driver_.game().settings().get(s.text), want = (long long)s.numbers[0];
        const std::string& c = s.comparison;
        // The last branch takes whatever is not one of the five operators tested before it, so a
        // new operator needs its own case here or it will act as ">=".
        const bool holds = c == "="    ? saved == want
                           : c == "!=" ? saved != want
                           : c == "<"  ? saved < want
                           : c == "<=" ? saved <= want
                           : c == ">"  ? saved > want
                                       : saved >= want;
        if (holds) return "";
        return "the saved \"" + s.text + "\" is " + std::to_string(saved);
    }

    // Finds the button by object name or label, both reduced by plain(), and clicks its centre. It
    // insists on exactly one match that is interactable and uncovered, and each way of failing has
    // its own message so that a script's writer can tell them apart.
    std::string press(const std::string& text) {
        const std::string want = plain(text);
        std::vector<ws::ScreenButton> matches;
        std::string shown;
        for (ws::ScreenButton& b : ws::screen_widgets::buttons(scene())) {
            shown += (shown.empty() ? "" : ", ") + jsonString(b.label.empty() ? b.name : b.label);
            // The button is moved out of the list, so its label has to be added to the message
            // before this. A button whose name and label both match is still taken once.
            if (plain(b.name) == want || plain(b.label) == want) matches.push_back(std::move(b));
        }
        if (matches.empty()) {
            // Nothing on screen matched, so the scene's own objects are searched to tell a hidden
            // button from a misspelt name. Templates are passed over.
            for (const auto& o : scene().objects())
                if (o->getComponent<ws::Button>() != nullptr && !o->isTemplate() && plain(o->name()) == want)
                    return "the button \"" + o->name() + "\" is hidden";
            return "no button called \"" + text +
                   "\" on screen; the buttons are: " + (shown.empty() ? "(none)" : shown);
        }
        // Guessing between equal matches would make the script depend on list order, so the step
        // fails and gives the object names, which can differ where the labels are the same.
        if (matches.size() > 1) {
            std::string names;
            for (const ws::ScreenButton& b : matches) names += (names.empty() ? "" : ", ") + jsonString(b.name);
            return std::to_string(matches.size()) + " buttons match: " + names;
        }
        const ws::ScreenButton& b = matches.front();
        if (!b.interactable) return "the button \"" + b.name + "\" is locked (not pressable now)";
        if (b.covered) {
            // Asks what a touch at the button's centre would land on, the same point the click
            // below uses.
            const ws::GameObject* over = ws::UiEvents::hit(scene(), b.rect.center());
            return "the button \"" + b.name + "\" is covered by \"" + (over ? over->name() : std::string("?")) + "\"";
        }
        hands_.click(ws::screen_widgets::toScreen(b.rect.center()));
        return "";
    }

    /// A finger on the shown control (an on-screen stick or button, or any widget) whose
    /// object is called `name`: down at its centre, pushed `by` canvas units over a few
    /// frames, held there `holdSeconds` of game time, lifted.
    std::string hold(const std::string& name, const ws::Vec2& by, double holdSeconds) {
        const ws::Widget* control = nullptr;
        for (const auto& o : scene().objects())
            if (!o->isTemplate() && o->activeInHierarchy() && o->name() == name)
                if (const auto* w = o->getComponent<ws::Widget>()) control = w;
        if (control == nullptr) return "no shown control called \"" + name + "\"";
        // Taken once before the touch, so a control that moves under the finger does not shift the
        // path.
        const ws::Vec2 centre = control->rect().center();
        hands_.fingerDown(ws::screen_widgets::toScreen(centre));
        constexpr int kSteps = 4;
        // The push is spread evenly: one of 80 units goes to 20, 40, 60 and then 80. With no push,
        // all four moves stay at the centre.
        for (int i = 1; i <= kSteps; ++i)
            hands_.fingerMove(ws::screen_widgets::toScreen(centre + by * (float(i) / float(kSteps))));
        if (std::string why = seconds(holdSeconds); !why.empty()) return why;
        hands_.fingerUp(ws::screen_widgets::toScreen(centre + by));
        return "";
    }

    /// The built-in hunter takes the open hunting level over and plays it to its result, or
    /// the built-in brawler the open rampage mission; the run's JSON line is printed.
    std::string autoplay() {
        // Rampage is asked about first; the hunting check then decides between playing and the
        // failure message.
        if (RampageReport::outcome(scene()) != RampageReport::Outcome::NoLevel) return autoplayRampage();
        if (HuntingHunter::outcome(scene()) == HuntingHunter::Outcome::NoLevel)
            return "there is no autoplay player for \"" + scene().name() +
                   "\": the built-in players play hunting levels and rampage missions";
        HuntingHunter hunter;
        HuntingReport report;
        report.begin(driver_.game().world());
        std::string error;
        // A run that fails returns its error here, so the JSON line is printed just for runs that
        // came to their end.
        if (!playHuntingLevel(driver_, hunter, report, kAutoplayFrames, kFrame, error)) return error;
        std::printf("%s\n", report.json().c_str());
        return "";
    }

    std::string autoplayRampage() {
        RampagePlayer player;
        RampageReport report;
        report.begin(driver_.game().world());
        std::string error;
        // Every blow logs a line; the run's JSON line says what matters.
        const bool echo = ws::LogSink::echo();
        ws::Log::setEcho(false);
        const bool done = playRampageMission(driver_, player, report, kAutoplayFrames, kFrame, error);
        // Put back before the result is looked at, so a failed run also leaves the log echo as it
        // was found.
        ws::Log::setEcho(echo);
        if (!done) return error;
        std::printf("%s\n", report.json().c_str());
        return "";
    }

    /// The built-in hunter takes the open level over until it looks through the scope at a
    /// living animal with its aim settled, holding fire; the script goes on from that view.
    std::string autoplayUntilAimed(const std::vector<double>& range) {
        // This form needs a hunting level, so an open rampage mission fails here although
        // autoplay() would play it.
        if (HuntingHunter::outcome(scene()) == HuntingHunter::Outcome::NoLevel)
            return "there is no autoplay player for \"" + scene().name() +
                   "\": the built-in player plays hunting levels";
        HuntingHunter::Style style;
        style.holdFire = true;
        style.alwaysScope = true;
        // Zoomed in as a player looks an animal over: its body a good part of the lens, not a speck.
        style.zonePixels = 60.f;
        // The range applies when exactly two numbers came with the step, nearest first; otherwise
        // the style's own limits stand.
        if (range.size() == 2) {
            style.nearest = float(range[0]);
            style.farthest = float(range[1]);
        }
        HuntingHunter hunter(style);
        std::string error;
        if (!playUntilAimed(driver_, hunter, kAutoplayFrames, kFrame, error)) return error;
        const ws::GameObject* animal = hunter.aimedAnimal();
        // Prints a line such as {"aimed":"Deer","range_m":85.0}. With no animal to name, the name
        // is left empty.
        std::printf("{\"aimed\":%s,\"range_m\":%.1f}\n", jsonString(animal ? animal->name() : "").c_str(),
                    double(hunter.aimedRange()));
        return "";
    }

    // Runs frames until the game's clock, not the frame count, has moved on by the wanted time.
    // Slowed game time therefore takes more frames, and stopped time ends in the message below.
    std::string seconds(double wanted) {
        const double start = driver_.game().world().clock().time;
        // Time that stands still (a pause, a result panel, the objective screen) must not
        // hang the run: give up after four times the frames the wait should take.
        const long cap = std::lround(wanted / kFrame) * 4 + 600;
        // A wait of 2 s should take 120 frames, so the limit is 120 * 4 + 600 = 1080. The fixed
        // 600 gives very short waits room as well.
        for (long i = 0; i < cap; ++i) {
            // Tested before the frame is run, so a wait of zero passes without one. The small
            // tolerance absorbs rounding: added steps of 1/60 s can end a hair under the wanted
            // time and would otherwise cost an extra frame.
            if (driver_.game().world().clock().time - start >= wanted - 1e-6) return "";
            hands_.frame();
        }
        char buf[160];
        std::snprintf(buf, sizeof buf, "game time stood still: %.3f of %.3f s went by in %ld frames",
                      driver_.game().world().clock().time - start, wanted, cap);
        return buf;
    }

    // Held by reference, so the driver must outlive the player.
    FrameDriver& driver_;
    PlayerHands hands_;
};

}  // namespace

// Returns 2 when the script cannot be read or parsed or the scene does not open, 1 when no driver
// could be created, and otherwise what playScript() returns.
int runScript(const Options& o) {
    std::ifstream file(o.script);
    if (!file) {
        std::fprintf(stderr, "wildshot: cannot read the script \"%s\"\n", o.script.c_str());
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    // The whole script is parsed before the driver is created, so a mistake in its last line is
    // reported without starting the game.
    const auto steps = parseScript(text.str(), error);
    if (!steps) {
        std::fprintf(stderr, "wildshot: script %s, %s\n", o.script.c_str(), error.c_str());
        return 2;
    }
    std::unique_ptr<FrameDriver> driver = FrameDriver::create(o);
    if (!driver) return 1;
    if (!driver->game().openFirst(o.scene)) return 2;
    driver->frame(kFrame);  // the first scene builds and starts
    return playScript(*driver, *steps, o.script);
}

// Returns 0 when all steps passed or the game quit, and 1 at the first failing step; the steps
// after that are not run.
int playScript(FrameDriver& driver, const std::vector<ScriptStep>& steps, const std::string& scriptName) {
    Player player(driver);
    for (const ScriptStep& step : steps) {
        std::printf("step %d: %s\n", step.line, step.source.c_str());
        // Standard output may be buffered while errors are not. Flushing keeps the step's line
        // ahead of its failure message, and shows which step was running if the game hangs or
        // crashes.
        std::fflush(stdout);
        if (const std::string why = player.run(step); !why.empty()) {
            std::fprintf(stderr, "wildshot: script %s, line %d (%s) failed: %s\n", scriptName.c_str(), step.line,
                         step.source.c_str(), why.c_str());
            return 1;
        }
        // Checked after the step, so the step that causes the quit must itself pass. Quitting
        // counts as success even when steps remain.
        if (driver.game().world().quitRequested()) {
            std::printf("the game quit\n");
            return 0;
        }
    }
    std::printf("script passed: %zu steps\n", steps.size());
    return 0;
}
