// The command line: number values and argument rules.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "host/fatal.h"
#include "host/options.h"

namespace {

TEST(OptionNumber, OnlyWholeDecimalNumbersInRange) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        // Blanks around the number and a sign, as the standard reader takes them.
        {"0", true, 0},
        {"42", true, 42},
        {"-1", true, -1},
        {"+7", true, 7},
        {"  12", true, 12},
        {"\t\n\v\f\r 9", true, 9},
        {"12 ", true, 12},
        {"007", true, 7},
        {"-0", true, 0},
        {"000000000000000000000000000012", true, 12},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        // Nothing else: where atoi would stop early or read 0, this refuses.
        {"", false, 0},
        {" ", false, 0},
        {"abc", false, 0},
        {"10abc", false, 0},
        {"12abc", false, 0},
        {"3.9", false, 0},
        {"1 2", false, 0},
        {"0x10", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"- 1", false, 0},
        // Beyond 32 bits signed.
        {"2147483648", false, 0},
        {"4294967295", false, 0},
        {"99999999999999999999999999", false, 0},
        {"-2147483649", false, 0},
    };
    for (const Case& c : cases) {
        int32_t value = 12345;
        EXPECT_EQ(option_number(c.text, &value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
}

struct Parsed {
    options o{};
    int status;
};

Parsed parse(std::vector<const char*> args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("nurv-pc"));
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    Parsed p;
    p.o.video_end = -1;
    p.status = options_parse(&p.o, static_cast<int>(argv.size()), argv.data());
    return p;
}

TEST(OptionsParse, RomPathRules) {
    Parsed p = parse({"a.gba"});
    EXPECT_EQ(p.status, -1);
    EXPECT_STREQ(p.o.rom, "a.gba");
    EXPECT_TRUE(p.o.rom_given);

    p = parse({"b.gba", "--rom", "a.gba"});  // --rom replaces a plain path
    EXPECT_EQ(p.status, -1);
    EXPECT_STREQ(p.o.rom, "a.gba");

    EXPECT_EQ(parse({"--rom", "a.gba", "b.gba"}).status, 2);  // surplus plain argument
    EXPECT_EQ(parse({"a.gba", "b.gba"}).status, 2);
    EXPECT_EQ(parse({"-"}).status, 2);

    p = parse({});
    EXPECT_EQ(p.status, -1);
    EXPECT_EQ(p.o.rom, nullptr);
    EXPECT_FALSE(p.o.rom_given);
}

TEST(OptionsParse, ValuesAndFlags) {
    Parsed p = parse({"--save", "--mute", "--frames", "5", "--video-end", "8", "--headless",
                      "--frames", "12", "--auto-start", "0"});
    EXPECT_EQ(p.status, -1);
    EXPECT_STREQ(p.o.save, "--mute");  // a value may look like an option
    EXPECT_FALSE(p.o.mute);
    EXPECT_TRUE(p.o.headless);
    EXPECT_EQ(p.o.frames, 12);  // a later occurrence wins
    EXPECT_EQ(p.o.video_end, 8);
    EXPECT_EQ(p.o.auto_start, 0);
    EXPECT_EQ(p.o.video_start, 0);

    // The values every number option takes: 0 (no frame limit, auto-start
    // off), the video's end -1 (no end, its default), and the largest.
    p = parse({"--frames", "0", "--auto-start", "0", "--video-start", "0", "--video-end", "-1"});
    EXPECT_EQ(p.status, -1);
    EXPECT_EQ(p.o.frames, 0);
    EXPECT_EQ(p.o.video_end, -1);
    p = parse({"--frames", "2147483647", "--auto-start", "+120", "--video-start", "2147483646",
               "--video-end", "2147483647"});
    EXPECT_EQ(p.status, -1);
    EXPECT_EQ(p.o.frames, INT32_MAX);
    EXPECT_EQ(p.o.auto_start, 120);
    EXPECT_EQ(p.o.video_start, 2147483646);
    p = parse({"--video-start", "2147483647"});  // below the default end, which is none
    EXPECT_EQ(p.status, -1);

    EXPECT_EQ(parse({"--video-start"}).status, 2);  // value option without its value
    EXPECT_EQ(parse({"--HEADLESS"}).status, 2);
    EXPECT_EQ(parse({"--headless=1"}).status, 2);
}

// A number option whose value is not a whole number in its range, and a
// video range that holds no frame, end the program with status 2 and a line
// that names the option.
TEST(OptionsParse, BadNumbersAndEmptyVideoRangesAreRefused) {
    const std::string whole = "(a whole number from 0 to 2147483647)";
    struct Case {
        std::vector<const char*> args;
        std::string message;
    } cases[] = {
        {{"--frames", "-1"}, "Invalid value for --frames: \"-1\" " + whole},
        {{"--frames", "abc"}, "Invalid value for --frames: \"abc\" " + whole},
        {{"--frames", ""}, "Invalid value for --frames: \"\" " + whole},
        {{"--frames", "10abc"}, "Invalid value for --frames: \"10abc\" " + whole},
        {{"--frames", "2147483648"}, "Invalid value for --frames: \"2147483648\" " + whole},
        {{"--auto-start", "-1"}, "Invalid value for --auto-start: \"-1\" " + whole},
        {{"--auto-start", "x"}, "Invalid value for --auto-start: \"x\" " + whole},
        {{"--video-start", "-4"}, "Invalid value for --video-start: \"-4\" " + whole},
        {{"--video-end", "-2"},
         "Invalid value for --video-end: \"-2\" (a whole number from 0 to 2147483647, or -1 "
         "for no end)"},
        {{"--video-start", "50", "--video-end", "10"},
         "Invalid video range: --video-start 50 is not below --video-end 10"},
        {{"--video-end", "10", "--video-start", "10"},
         "Invalid video range: --video-start 10 is not below --video-end 10"},
        {{"--video-end", "0"}, "Invalid video range: --video-start 0 is not below --video-end 0"},
        // A later good value does not excuse an earlier bad one.
        {{"--frames", "x", "--frames", "5"}, "Invalid value for --frames: \"x\" " + whole},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        Parsed p = parse(c.args);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(p.status, 2) << c.message;
        EXPECT_EQ(err, c.message + "\n");
    }
}

// Each refusal says what is wrong: an option that needs a value and has none
// is not unknown, and a surplus plain argument is refused because a ROM was
// already given.
TEST(OptionsParse, MissingValuesAndSurplusPathsAreNamed) {
    struct Case {
        std::vector<const char*> args;
        std::string message;
    } cases[] = {
        {{"--frames"}, "Missing value for --frames (a whole number)"},
        {{"--mute", "--video-end"}, "Missing value for --video-end (a whole number)"},
        {{"--save"}, "Missing value for --save (a file)"},
        {{"--rom", "a.gba", "--screenshot"}, "Missing value for --screenshot (a file)"},
        {{"--snapshots"}, "Missing value for --snapshots (a folder)"},
        {{"--rom", "a.gba", "b.gba"}, "Unexpected argument b.gba: a ROM was already given (a.gba)"},
        {{"a.gba", "b.gba"}, "Unexpected argument b.gba: a ROM was already given (a.gba)"},
        {{"--bogus"}, "Unknown option: --bogus"},
        {{"a.gba", "-x"}, "Unknown option: -x"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        Parsed p = parse(c.args);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(p.status, 2) << c.message;
        EXPECT_EQ(err, c.message + "\n");
    }
}

TEST(OptionsParse, HelpEndsParsingAndHeadlessStopsDialogs) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(parse({"--mute", "--help", "--bogus"}).status, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(help_text) + "\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(parse({"--bogus", "--help"}).status, 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    dialogs = 1;
    EXPECT_EQ(parse({"--headless", "--bogus"}).status, 2);
    EXPECT_EQ(dialogs, 0);
    dialogs = 1;
    EXPECT_EQ(parse({"--bogus", "--headless"}).status, 2);
    EXPECT_EQ(dialogs, 1);  // the failure came before --headless
    dialogs = 0;
}

TEST(OptionsParse, HelpTextHasTwelveLines) {
    int newlines = 0;
    for (const char* c = help_text; *c; ++c) newlines += *c == '\n';
    EXPECT_EQ(newlines, 11);  // puts adds the twelfth line end
}

}  // namespace
