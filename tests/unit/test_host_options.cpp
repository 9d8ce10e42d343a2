// The command line: number values and argument rules.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "host/fatal.h"
#include "host/options.h"

namespace {

TEST(OptionNumber, ReadsLikeAtoiForOrdinaryValues) {
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        {"0", 0},           {"42", 42},         {"-1", -1},       {"+7", 7},
        {"  12", 12},       {"\t\n\v\f\r 9", 9}, {"12abc", 12},   {"3.9", 3},
        {"", 0},            {"abc", 0},         {"-", 0},         {"+-1", 0},
        {"- 1", 0},         {"0x10", 0},        {"007", 7},       {"1 2", 1},
        {"2147483647", 2147483647},             {"-2147483648", INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(option_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(OptionNumber, OutOfRangeSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(option_number("2147483648"), INT32_MAX);
    EXPECT_EQ(option_number("4294967295"), INT32_MAX);
    EXPECT_EQ(option_number("99999999999999999999999999"), INT32_MAX);
    EXPECT_EQ(option_number("-2147483649"), INT32_MIN);
    EXPECT_EQ(option_number("-99999999999999999999999999"), INT32_MIN);
    EXPECT_EQ(option_number("000000000000000000000000000012"), 12);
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
    Parsed p = parse({"--save", "--mute", "--frames", "-5", "--video-end", "8", "--headless",
                      "--frames", "12", "--auto-start", "x"});
    EXPECT_EQ(p.status, -1);
    EXPECT_STREQ(p.o.save, "--mute");  // a value may look like an option
    EXPECT_FALSE(p.o.mute);
    EXPECT_TRUE(p.o.headless);
    EXPECT_EQ(p.o.frames, 12);  // a later occurrence wins
    EXPECT_EQ(p.o.video_end, 8);
    EXPECT_EQ(p.o.auto_start, 0);
    EXPECT_EQ(p.o.video_start, 0);

    EXPECT_EQ(parse({"--video-start"}).status, 2);  // value option without its value
    EXPECT_EQ(parse({"--HEADLESS"}).status, 2);
    EXPECT_EQ(parse({"--headless=1"}).status, 2);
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
