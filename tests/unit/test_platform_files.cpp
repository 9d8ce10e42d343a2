// The file services under the save, ROM and bindings files: opening only
// regular files for reading, and following links to the file they lead to.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "machine_fixture.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;
using test_support::hang_guard;
using test_support::temp_folder;

// Builds each kind of path in a fresh folder. Only a regular file, named directly or through a
// link, may come back as an open stream with its size. Every other path must give null, with errno
// set to either a system code or platform_not_regular.
TEST(PlatformFiles, OnlyRegularFilesAreOpenedForReading) {
    temp_folder dir;
    ASSERT_TRUE(dir.ok());
    std::ofstream(dir.file("file"), std::ios::binary) << "12345";
    ASSERT_TRUE(fs::create_directory(dir.file("folder")));
    // Opening a FIFO for reading with no writer can block, so the pipe cases check that the open
    // refuses it instead of waiting for a writer.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("pipe", dir.file("to-pipe").c_str()), 0);
    ASSERT_EQ(::symlink("folder", dir.file("to-folder").c_str()), 0);
    ASSERT_EQ(::symlink("file", dir.file("to-file").c_str()), 0);
    // The link target is never created, so following it must report ENOENT, the same as a missing
    // name.
    ASSERT_EQ(::symlink("absent", dir.file("dangling").c_str()), 0);
    struct Case {
        std::string path;
        int error;  // 0: opened
    } cases[] = {
        {dir.file("file"), 0},
        {dir.file("to-file"), 0},
        {dir.file("folder"), EISDIR},
        {dir.file("to-folder"), EISDIR},
        {dir.file("pipe"), platform_not_regular},
        {dir.file("to-pipe"), platform_not_regular},
        {"/dev/null", platform_not_regular},
        {dir.file("absent"), ENOENT},
        {dir.file("dangling"), ENOENT},
        {dir.file("file/below"), ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        long long size = -1;
        // errno is cleared so that a code left over from an earlier case cannot pass for this
        // case's result.
        errno = 0;
        FILE* f;
        {
            // The guard's scope holds only the open call, so reading the stream later is outside
            // it.
            hang_guard guard(5);
            f = platform_open_regular(c.path.c_str(), &size);
        }
        if (c.error == 0) {
            ASSERT_NE(f, nullptr) << std::strerror(errno);
            // The size comes back through the out parameter: five bytes were written to the file
            // above.
            EXPECT_EQ(size, 5);
            char text[8] = {};
            EXPECT_EQ(std::fread(text, 1, sizeof text, f), 5u);  // a blocking stream again
            EXPECT_STREQ(text, "12345");
            std::fclose(f);
        } else {
            EXPECT_EQ(f, nullptr);
            EXPECT_EQ(errno, c.error) << platform_error_text(errno);
        }
    }
    // platform_not_regular has its own text, while system codes get the same text as strerror.
    EXPECT_STREQ(platform_error_text(platform_not_regular), "Not a regular file");
    EXPECT_STREQ(platform_error_text(EISDIR), std::strerror(EISDIR));
}

// Links are followed as the system follows them: a relative link from the
// folder that holds it, its text joined without simplifying "..".
TEST(PlatformFiles, LinksLeadToTheirFile) {
    temp_folder dir;
    ASSERT_TRUE(dir.ok());
    ASSERT_TRUE(fs::create_directories(dir.file("a/b")));
    // The expected path keeps "b/.." as written: the link text is joined to a/, the folder holding
    // the link.
    ASSERT_EQ(::symlink("b/../c.sav", dir.file("a/rel").c_str()), 0);
    // chain leads to rel, which leads on to c.sav, so resolution must follow more than one link.
    ASSERT_EQ(::symlink("rel", dir.file("a/chain").c_str()), 0);
    ASSERT_EQ(::symlink(dir.file("a/b/abs.sav").c_str(), dir.file("a/abs").c_str()), 0);
    // loop1 and loop2 name each other, so resolution can never reach a file and must stop with
    // ELOOP.
    ASSERT_EQ(::symlink("loop2", dir.file("a/loop1").c_str()), 0);
    ASSERT_EQ(::symlink("loop1", dir.file("a/loop2").c_str()), 0);
    struct Case {
        std::string path;
        std::string expected;  // "" = fails with ELOOP
    } cases[] = {
        {dir.file("a/plain.sav"), dir.file("a/plain.sav")},
        {dir.file("a/rel"), dir.file("a/b/../c.sav")},
        {dir.file("a/chain"), dir.file("a/b/../c.sav")},
        {dir.file("a/abs"), dir.file("a/b/abs.sav")},
        {"relative-name", "relative-name"},
        {dir.file("a/loop1"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        char out[4096];
        errno = 0;
        // plain.sav and relative-name are not links and do not exist, yet both must come back
        // unchanged.
        bool ok = platform_resolve_links(c.path.c_str(), out, sizeof out);
        if (c.expected.empty()) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(errno, ELOOP);
        } else {
            ASSERT_TRUE(ok) << std::strerror(errno);
            EXPECT_EQ(std::string(out), c.expected);
        }
    }
    // Eight bytes cannot hold the absolute target of abs, so resolution must return false with
    // ENAMETOOLONG.
    char small[8];
    errno = 0;
    EXPECT_FALSE(platform_resolve_links(dir.file("a/abs").c_str(), small, sizeof small));
    EXPECT_EQ(errno, ENAMETOOLONG);
}

}  // namespace
