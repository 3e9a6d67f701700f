/*
 * Runs the opener against a small shell script that records its arguments, so no browser is
 * needed. An opener is built from the list of allowed addresses and a program path, then called
 * with an address. The tests compare its return value with what the script recorded or the log
 * says.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/scenes/DesktopUrlOpener.h"

namespace fs = std::filesystem;

namespace {
/// A stand-in for the desktop's opener that writes down how many arguments it got and the first.
struct FakeOpener {
    // The process id keeps parallel runs apart. dir must stay declared before program and record,
    // whose initialisers use it.
    fs::path dir = fs::temp_directory_path() / ("wildshot-opener-" + std::to_string(::getpid()));
    fs::path program = dir / "opener", record = dir / "record";
    FakeOpener() {
        fs::create_directories(dir);
        // The script writes a temporary file and renames it, so the reader cannot pick up a
        // half-written record.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > \"" << record.string()
                               << ".tmp\"\nmv \"" << record.string() << ".tmp\" \"" << record.string() << "\"\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    ~FakeOpener() { fs::remove_all(dir); }
    std::string waitForRecord() const {
        // The program runs in its own process, so poll for up to 500 x 10 ms = 5 s. On a timeout
        // the result is an empty string.
        for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};
}  // namespace

TEST(DesktopUrlOpener, StartsTheOpenerWithTheAddressAsItsOnlyArgumentAndNoShell) {
    FakeOpener fake;
    // Shell characters in an address would run commands if it went through a shell.
    const std::string page = "https://wildshot.example/privacy policy;touch pwned";
    ws::DesktopUrlOpener open({page}, fake.program.string());
    ASSERT_TRUE(open(page));
    EXPECT_EQ(fake.waitForRecord(), "1\n" + page + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST(DesktopUrlOpener, RefusesAddressesThatAreNotTheGamesOwnAndAMissingProgram) {
    ws::Log::setEcho(false);
    ws::Log::clearCapture();
    FakeOpener fake;
    ws::DesktopUrlOpener open({"https://wildshot.example/privacy-policy"}, fake.program.string());
    EXPECT_FALSE(open("https://elsewhere.example/"));
    EXPECT_FALSE(open("--help"));
    // Gives a wrongly started script time to leave its record.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fs::exists(fake.record)) << "nothing was started";
    EXPECT_TRUE(ws::Log::contains("not one of the game's own pages"));

    ws::DesktopUrlOpener missing({"https://wildshot.example/privacy-policy"}, "/nonexistent/opener");
    EXPECT_FALSE(missing("https://wildshot.example/privacy-policy"));
    EXPECT_TRUE(ws::Log::contains("could not start /nonexistent/opener"));
}
