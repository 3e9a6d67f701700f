/*
 * Types texts into a ws::Text through ws::TypedText and checks what is shown after simulated
 * frames. The Typing fixture builds a world with both components on one object and runs a frame so
 * they start; a test then calls play() and steps time. With a valid rate, play() shows the first
 * character at once and each further one after 1/rate seconds, so after t seconds min(total, 1 +
 * floor(t * rate)) characters are expected. Time comes from the game clock or the real one, and
 * the time scale is set through ws::Time, outside the fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/TypedText.h"
#include "support/HeadlessWorld.h"

namespace {

// 80 characters: one second of typing at 80 characters per second.
const std::string kStory = "The herd moves at dusk. Track the old bull through the pines and take him clean.";

/// A Text with a TypedText beside it, started between frames like a button press would.
struct Typing {
    HeadlessWorld w;
    ws::Text* text = nullptr;
    ws::TypedText* typer = nullptr;

    explicit Typing(ws::TypingClock clock = ws::TypingClock::GameTime, float rate = 80.f) {
        auto& label = w.scene->createObject("StoryText");
        text = &label.addComponent<ws::Text>();
        typer = &label.addComponent<ws::TypedText>();
        typer->clock = clock;
        typer->charactersPerSecond = rate;
        // Runs before any play(), so this frame's time does not count towards the typing.
        w.frames(1);  // the components start
    }
};

/// Counts UTF-8 code points; fails the test on a cut or malformed sequence.
size_t codePoints(const std::string& s) {
    size_t n = 0;
    // n goes up once a character while i jumps by that character's length in bytes.
    for (size_t i = 0; i < s.size(); ++n) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 110 means two bytes, 1110 three, 11110
        // four. For ü the lead byte is 0xC3, and 0xC3 >> 5 is 6, so two. A continuation byte or
        // 0xFF gives 0.
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        EXPECT_NE(len, 0u) << "byte " << i << " of \"" << s << "\" starts no character";
        EXPECT_LE(i + std::max<size_t>(len, 1), s.size()) << "\"" << s << "\" ends inside a character";
        // Stepping at least one byte keeps the loop moving past a byte that starts no character.
        i += std::max<size_t>(len, 1);
    }
    return n;
}

// One row of the timing table. expectedCharacters is the count after all the frames, with the one
// shown by play() included.
struct TimingCase {
    const char* name;
    std::vector<double> frames;  // real seconds of each frame after the start
    ws::TypingClock clock = ws::TypingClock::GameTime;
    float timeScale = 1.f;
    size_t expectedCharacters = 0;
};

std::vector<double> repeat(int n, double dt) {
    return std::vector<double>(size_t(n), dt);
}

}  // namespace

TEST(TypedText, TypesAtItsRateWhateverTheFrameTimes) {
    // Worked out at 80 characters a second: 29 frames of 1/30 s give 77.33, so 1 + 77 = 78 show.
    // One capped frame gives 0.333 * 80 = 26.64, so 27, and three give 79.92, so all 80. At half
    // speed one real second is 0.5 s of game time, so 1 + 40 = 41.
    const TimingCase cases[] = {
        // The first character shows at once, each further one 1/80 s later.
        {"30 fps, one second", repeat(30, 1.0 / 30), ws::TypingClock::GameTime, 1.f, 80},
        {"30 fps, one frame short", repeat(29, 1.0 / 30), ws::TypingClock::GameTime, 1.f, 78},
        {"60 fps, one second", repeat(60, 1.0 / 60), ws::TypingClock::GameTime, 1.f, 80},
        {"60 fps, half a second", repeat(30, 1.0 / 60), ws::TypingClock::GameTime, 1.f, 41},
        {"uneven frames, one second", {0.001, 0.2, 0.0049, 0.05, 0.3, 0.1441, 0.3}, ws::TypingClock::GameTime, 1.f, 80},
        {"uneven frames, 0.6 s", {0.0031, 0.25, 0.0119, 0.3, 0.035}, ws::TypingClock::GameTime, 1.f, 49},
        // Game time gains at most 0.333 s in one frame, however long the frame took.
        {"one 5 s frame, game time", {5.0}, ws::TypingClock::GameTime, 1.f, 27},
        {"three 5 s frames, game time", repeat(3, 5.0), ws::TypingClock::GameTime, 1.f, 80},
        {"one 5 s frame, real time", {5.0}, ws::TypingClock::RealTime, 1.f, 80},
        {"paused game, game time", repeat(20, 0.1), ws::TypingClock::GameTime, 0.f, 1},
        {"paused game, real time", repeat(10, 0.1), ws::TypingClock::RealTime, 0.f, 80},
        {"half-speed game, one real second", repeat(60, 1.0 / 60), ws::TypingClock::GameTime, 0.5f, 41},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Typing t(c.clock);
        // Set after the fixture's first frame and put back at the end of the case, so a paused or
        // slowed case does not carry over into the next.
        ws::Time::setTimeScale(c.timeScale);
        t.typer->play(kStory);
        ASSERT_EQ(t.typer->totalCharacters(), 80u);
        EXPECT_EQ(t.text->text, "T") << "the first character shows at once";
        size_t before = t.typer->typedCharacters();
        for (double dt : c.frames) {
            t.w.world.runFrame(dt);
            const size_t now = t.typer->typedCharacters();
            EXPECT_GE(now, before) << "characters are only ever added";
            // kStory is plain ASCII, so a character count can serve as a byte length here.
            EXPECT_EQ(t.text->text, kStory.substr(0, now));
            before = now;
        }
        EXPECT_EQ(t.typer->typedCharacters(), c.expectedCharacters);
        EXPECT_EQ(t.typer->done(), c.expectedCharacters == 80u);
        EXPECT_EQ(t.typer->typing(), c.expectedCharacters != 80u);
        ws::Time::setTimeScale(1.f);
    }
}

TEST(TypedText, NeverCutsAMultiByteCharacter) {
    // Two-, three- and four-byte characters, and a stray byte that is no character at all.
    const std::string story = "Grüße, Jäger — 狩猟の森 🦌🐗! \xFF end";
    const struct {
        const char* name;
        double frame;
    } rhythms[] = {{"one character a frame", 0.02}, {"several a frame", 0.07}, {"uneven", 0.0137}};
    for (const auto& r : rhythms) {
        SCOPED_TRACE(r.name);
        Typing t(ws::TypingClock::GameTime, 50.f);
        t.typer->play(story);
        EXPECT_EQ(t.typer->totalCharacters(), 29u);
        while (!t.typer->done()) {
            t.w.frames(1, r.frame);
            const std::string& shown = t.text->text;
            ASSERT_EQ(story.compare(0, shown.size(), shown), 0);
            // codePoints fails the test on a byte that starts no character, so it is used only
            // until the stray byte appears.
            if (shown.find('\xFF') == std::string::npos) {
                EXPECT_EQ(codePoints(shown), t.typer->typedCharacters()) << '"' << shown << '"';
            }
            // Even the shortest frame needs about 41 frames for the remaining 28 characters (0.56
            // s), so 1000 is reached only if typing hangs.
            ASSERT_LT(t.w.world.clock().frameCount, 1000) << "typing never ends";
        }
        EXPECT_EQ(t.text->text, story);
    }
}

TEST(TypedText, WritesARichTextTagTogetherWithTheCharacterAfterIt) {
    Typing t(ws::TypingClock::GameTime, 50.f);  // one character per 0.02 s frame
    t.typer->play("<b>Go</b> <color=#ff0000>now</color>");
    // Starts with what play() shows before any frame has run.
    std::vector<std::string> seen{t.text->text};
    while (!t.typer->done()) {
        t.w.frames(1);
        // Only changes are recorded, so a frame that adds nothing does no harm, but one that adds
        // two characters would leave a step out.
        if (t.text->text != seen.back()) seen.push_back(t.text->text);
    }
    // Six steps for the six visible characters, the space included. The closing color tag has no
    // character after it and so comes with the last one, the w.
    const std::vector<std::string> expected{"<b>G",
                                            "<b>Go",
                                            "<b>Go</b> ",
                                            "<b>Go</b> <color=#ff0000>n",
                                            "<b>Go</b> <color=#ff0000>no",
                                            "<b>Go</b> <color=#ff0000>now</color>"};
    EXPECT_EQ(seen, expected);
}

TEST(TypedText, RestartFinishAndStopMidWay) {
    Typing t(ws::TypingClock::GameTime);
    auto& other = t.w.scene->createObject("OtherLabel").addComponent<ws::Text>();
    t.typer->target = &other;  // types into another object's widget
    t.typer->play(kStory);
    t.w.frames(30, 1.0 / 60);
    ASSERT_EQ(other.text, kStory.substr(0, 41));
    EXPECT_TRUE(t.text->text.empty()) << "the widget beside it is left alone";

    // Restarting empties the widget and takes the full second again from there.
    t.typer->restart();
    EXPECT_EQ(other.text, "T");
    // 59 frames give 78.67, so 79 characters show and the 60th frame brings the last. Time left
    // over from the first run would finish it too early.
    t.w.frames(59, 1.0 / 60);
    EXPECT_FALSE(t.typer->done());
    t.w.frames(1, 1.0 / 60);
    EXPECT_TRUE(t.typer->done());
    EXPECT_EQ(other.text, kStory);

    // Another text mid-way replaces the first from its start.
    t.typer->play("Snow");
    // Two frames bring "Sno", so the next play() interrupts a text that is still being typed.
    t.w.frames(2, 1.0 / 60);
    t.typer->play("Desert");
    EXPECT_EQ(other.text, "D");
    EXPECT_EQ(t.typer->totalCharacters(), 6u);

    // Finishing shows it all at once; later frames change nothing.
    t.typer->finish();
    EXPECT_EQ(other.text, "Desert");
    EXPECT_TRUE(t.typer->done());
    t.w.frames(5);
    EXPECT_EQ(other.text, "Desert");

    // Stopping keeps what is shown and ends the typing without being done.
    t.typer->play(kStory);
    t.w.frames(10, 1.0 / 60);
    const std::string part = other.text;
    t.typer->stop();
    // A full second would be enough to type the rest if the typer were still running.
    t.w.frames(60, 1.0 / 60);
    EXPECT_EQ(other.text, part);
    EXPECT_FALSE(t.typer->typing());
    EXPECT_FALSE(t.typer->done());
}

TEST(TypedText, HiddenTimeDoesNotCountAndBadRatesShowTheTextAtOnce) {
    Typing t;
    t.typer->play(kStory);
    t.w.frames(15, 1.0 / 60);  // 0.25 s: 21 characters
    t.typer->gameObject().setActive(false);
    // Two seconds hidden would finish the text if they counted. The two visible stretches add up
    // to 0.5 s, which gives 41 characters.
    t.w.frames(120, 1.0 / 60);
    t.typer->gameObject().setActive(true);
    EXPECT_EQ(t.typer->typedCharacters(), 21u);
    t.w.frames(15, 1.0 / 60);
    EXPECT_EQ(t.typer->typedCharacters(), 41u) << "goes on where it was left";

    // NaN needs its own case because every ordered comparison with it is false, so a check for
    // rate <= 0 would let it through.
    for (float rate : {0.f, -5.f, std::numeric_limits<float>::quiet_NaN()}) {
        // Emptied for each rate, so the message found below was logged by this play() and not by
        // an earlier one.
        ws::Log::clearCapture();
        t.typer->charactersPerSecond = rate;
        t.typer->play("Rampage");
        EXPECT_EQ(t.text->text, "Rampage");
        EXPECT_TRUE(t.typer->done());
        EXPECT_TRUE(ws::Log::contains("is not a positive number"));
    }

    // A valid rate again, so the empty text is done because it is empty and not because of a bad
    // rate.
    t.typer->charactersPerSecond = 80.f;
    t.typer->play("");
    EXPECT_TRUE(t.typer->done()) << "an empty text is done at once";
    EXPECT_EQ(t.text->text, "");
}
