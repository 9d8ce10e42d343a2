// Host files: the bindings file, the save backup, the scripts and the hashes
// of the review outputs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/bindings.h"
#include "host/desktop.h"
#include "host/review.h"
#include "host/stats.h"
#include "machine_fixture.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;
using test_support::hang_guard;

// Each test gets its own fresh folder under /tmp, removed with everything in it at teardown, so
// files, pipes, links and devices made by one test never reach another. path() joins a bare name
// onto that folder, and write() and read() move whole files as raw bytes.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the six X characters in place, so the pattern has to be a writable
        // array rather than a string literal.
        char pattern[] = "/tmp/nurv-host-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    // remove_all deletes links themselves rather than what they point at, so the symlink tests
    // leave nothing behind outside the folder.
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    void write(const std::string& p, const std::string& text) const {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before the code under test opens it. Binary mode keeps CR, NUL and
        // byte-order-mark bytes exactly as the test wrote them.
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string read(const std::string& p) const {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

// ---- Bindings file ----

using BindingsFile = TempDir;

// Compares only what the loader may change: both tables byte for byte, plus the dead zone. A
// rejected file must leave all three exactly as they were before the load.
bool same(const bindings& a, const bindings& b) {
    return std::memcmp(a.keys, b.keys, sizeof a.keys) == 0 &&
           std::memcmp(a.buttons, b.buttons, sizeof a.buttons) == 0 && a.deadzone == b.deadzone;
}

TEST_F(BindingsFile, DefaultsFollowTheButtonOrder) {
    bindings b;
    bindings_default(&b);
    // SDL's scancode and button numbers of the default table.
    const uint32_t keys[10] = {27, 29, 42, 40, 79, 80, 82, 81, 22, 4};
    const uint32_t buttons[10] = {0, 1, 4, 6, 14, 13, 11, 12, 10, 9};
    // Entry i of each table belongs to actions[i], and gtest prints that name when an entry
    // differs.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(b.keys[i], keys[i]) << actions[i];
        EXPECT_EQ(b.buttons[i], buttons[i]) << actions[i];
    }
    EXPECT_EQ(b.deadzone, 12000);
    // These names and their order are the ones a file uses after "key." and "pad.", and the ones
    // listed in the unknown-action message.
    const char* names[10] = {"a", "b", "select", "start", "right", "left", "up", "down", "r", "l"};
    for (int i = 0; i < 10; ++i) EXPECT_STREQ(actions[i], names[i]);
}

TEST_F(BindingsFile, WrittenFileLoadsBackToTheSameRecord) {
    bindings b;
    bindings_default(&b);
    b.deadzone = 30000;
    b.keys[3] = SDL_SCANCODE_SPACE;
    b.buttons[9] = SDL_CONTROLLER_BUTTON_Y;
    ASSERT_TRUE(bindings_write(&b, path("b.ini").c_str()));
    std::string text = read(path("b.ini"));
    // Pins the written file at 23 lines, so an added or dropped line is caught here and in the
    // rename test below.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 23);
    EXPECT_NE(text.find("deadzone=30000\n"), std::string::npos);
    // Keys and buttons are written by name, not by number, and the edited entries show up under
    // their action names.
    EXPECT_NE(text.find("key.start=Space\n"), std::string::npos);
    EXPECT_NE(text.find("pad.l=y\n"), std::string::npos);

    bindings loaded;
    // The record starts from the defaults, so same() can only pass if every changed field was
    // actually read back from the file.
    bindings_default(&loaded);
    ASSERT_TRUE(bindings_load(&loaded, path("b.ini").c_str()));
    EXPECT_TRUE(same(loaded, b));
}

// The loader trims blanks and tabs around the name, the '=' and the value, and accepts a CR before
// the newline. An empty deadzone value reads as 0, and the range is 0 to 30000 inclusive. Names
// are case-sensitive, and when a setting appears twice the last line wins.
TEST_F(BindingsFile, LineRules) {
    struct Case {
        const char* name;
        const char* text;
        bool accepted;
        int32_t deadzone;  // when accepted
    } cases[] = {
        {"empty file", "", true, 12000},
        {"comments only", "# x\n#\n\n", true, 12000},
        {"top of range", "deadzone=30000\n", true, 30000},
        {"above range", "deadzone=30001\n", false, 0},
        {"negative", "deadzone=-1\n", false, 0},
        {"empty value reads 0", "deadzone=\n", true, 0},
        {"blank before number", "deadzone= 5\n", true, 5},
        {"blank after number", "deadzone=5 \n", true, 5},
        {"blanks around =", "deadzone \t= \t6\n", true, 6},
        {"indented entry", "  deadzone=9\n", true, 9},
        {"indented comment", "  # key.a=Nope\n\t# x\ndeadzone=4\n", true, 4},
        {"blank line of blanks", " \t \ndeadzone=8\n", true, 8},
        {"blank inside a number", "deadzone=1 2\n", false, 0},
        {"beyond 32 bits", "deadzone=99999999999999999999\n", false, 0},
        {"CRLF line end", "deadzone=7\r\n", true, 7},
        {"blank before =", "deadzone =7\n", true, 7},
        {"blank inside the key", "dead zone=7\n", false, 0},
        {"upper-case prefix", "KEY.a=X\n", false, 0},
        {"upper-case action", "key.A=X\n", false, 0},
        {"unknown action", "key.jump=X\n", false, 0},
        {"unknown key name", "key.a=NotAKey\n", false, 0},
        {"unknown button", "pad.a=trigger\n", false, 0},
        {"no =", "deadzone\n", false, 0},
        {"later line wins", "deadzone=1\ndeadzone=2\n", true, 2},
        {"no final newline", "deadzone=3", true, 3},
    };
    for (const Case& c : cases) {
        // The same path is rewritten for every case, so each load sees only that case's text.
        write(path("b.ini"), c.text);
        bindings b;
        bindings_default(&b);
        bindings before = b;
        bool ok = bindings_load(&b, path("b.ini").c_str());
        EXPECT_EQ(ok, c.accepted) << c.name;
        if (ok) {
            EXPECT_EQ(b.deadzone, c.deadzone) << c.name;
        } else {
            // Because the record starts from the defaults, the rejected cases carry no dead zone;
            // only the unchanged record is checked.
            EXPECT_TRUE(same(b, before)) << c.name << ": a rejected file changes nothing";
        }
    }
}

TEST_F(BindingsFile, RejectionIsAllOrNothingAndCountsEveryLine) {
    write(path("b.ini"), "# one\n\nkey.a=Space\ndeadzone=5\nkey.b=Nope\n");
    bindings b;
    bindings_default(&b);
    bindings before = b;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(bindings_load(&b, path("b.ini").c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Bindings line 5: no key named \"Nope\"\n"
              "Invalid binding at line 5; file rejected\n");
    EXPECT_TRUE(same(b, before));

    // A missing file and a write into a missing folder both just return false.
    EXPECT_FALSE(bindings_load(&b, path("absent.ini").c_str()));
    EXPECT_FALSE(bindings_write(&b, path("no/such/folder.ini").c_str()));
}

// A rejected line is named with the reason it was rejected.
TEST_F(BindingsFile, ARejectedLineSaysWhy) {
    // Every unknown-action message ends with this list of valid names in table order.
    const std::string actions_list = " (a, b, select, start, right, left, up, down, r or l)";
    struct Case {
        const char* text;
        std::string why;
    } cases[] = {
        {"key.a\n", "no '=' between a name and a value"},
        {"deadzone=ten\n", "deadzone \"ten\" is not a whole number"},
        {"deadzone=5 5\n", "deadzone \"5 5\" is not a whole number"},
        {"deadzone=30001\n", "deadzone \"30001\" is outside 0 to 30000"},
        {"deadzone=-1\n", "deadzone \"-1\" is outside 0 to 30000"},
        {"deadzone=99999999999999999999\n",
         "deadzone \"99999999999999999999\" is outside 0 to 30000"},
        {"KEY.a=X\n", "unknown setting \"KEY.a\" (deadzone, key.ACTION or pad.ACTION)"},
        {"speed=2\n", "unknown setting \"speed\" (deadzone, key.ACTION or pad.ACTION)"},
        {"key.jump=X\n", "unknown action \"jump\"" + actions_list},
        {"pad.A=a\n", "unknown action \"A\"" + actions_list},
        {"key.a=NotAKey\n", "no key named \"NotAKey\""},
        {"key.a=\n", "no key named \"\""},
        {"pad.a=trigger\n", "no controller button named \"trigger\""},
        {"key.a=Space Bar Of Quite Some Length Beyond Forty Chars\n",
         "no key named \"Space Bar Of Quite Some Length Beyond Fo...\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write(path("b.ini"), std::string("# first\n") + c.text);
        bindings b;
        bindings_default(&b);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(bindings_load(&b, path("b.ini").c_str()));
        // The output is exactly two lines: the reason, then the verdict.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Bindings line 2: " + c.why + "\nInvalid binding at line 2; file rejected\n");
    }
}

// Lines are read whole however long they are (a long comment can never turn
// into a binding), a UTF-8 byte-order mark may open the file, and a NUL byte
// (which would hide the rest of its line) rejects the file.
TEST_F(BindingsFile, WholeLinesByteOrderMarkAndNul) {
    // The three bytes of a UTF-8 byte-order mark. It is allowed only as the very first bytes of
    // the file.
    const std::string bom = "\xEF\xBB\xBF";
    const std::string nul(1, '\0');
    // A '#' plus 254 x's fills 255 bytes, so a reader that split long lines into fixed chunks
    // would treat "key.a=Space" as a new binding. The expected key_a stays X, which shows the
    // whole line stays one comment.
    const std::string long_comment = std::string("#").append(254, 'x') + "key.a=Space";
    struct Case {
        const char* name;
        std::string text;
        unsigned rejected_at;  // 0: accepted
        int32_t deadzone;      // when accepted
        uint32_t key_a;        // when accepted
    } cases[] = {
        {"comment past 255 bytes stays a comment", long_comment + "\n", 0, 12000, SDL_SCANCODE_X},
        {"long comment, then an entry", std::string("#").append(300, 'x') + "\ndeadzone=1\n", 0, 1,
         SDL_SCANCODE_X},
        {"long entry read whole", std::string("deadzone=").append(400, '0') + "25\n", 0, 25,
         SDL_SCANCODE_X},
        {"long bad line counts once", std::string("#").append(600, 'x') + "\nkey.a=Nope\n", 2, 0, 0},
        {"long key name", std::string("key.a=").append(300, 'S') + "\n", 1, 0, 0},
        {"mark before an entry", bom + "deadzone=7\nkey.a=Space\n", 0, 7, SDL_SCANCODE_SPACE},
        {"mark before a comment", bom + "# c\ndeadzone=8\n", 0, 8, SDL_SCANCODE_X},
        {"mark alone", bom, 0, 12000, SDL_SCANCODE_X},
        {"mark on a later line", "deadzone=1\n" + bom + "deadzone=2\n", 2, 0, 0},
        {"two marks", bom + bom + "deadzone=2\n", 1, 0, 0},
        {"NUL inside a value", "key.a=Space" + nul + "junk\n", 1, 0, 0},
        {"NUL in a comment", "# a\n# b\n# c" + nul + "\n", 3, 0, 0},
        {"NUL alone on a line", "deadzone=3\n" + nul + "\n", 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(path("b.ini"), c.text);
        bindings b;
        bindings_default(&b);
        bindings before = b;
        testing::internal::CaptureStderr();
        bool ok = bindings_load(&b, path("b.ini").c_str());
        std::string err = testing::internal::GetCapturedStderr();
        if (c.rejected_at == 0) {
            EXPECT_TRUE(ok) << err;
            EXPECT_EQ(err, "");
            EXPECT_EQ(b.deadzone, c.deadzone);
            EXPECT_EQ(b.keys[0], c.key_a);
        } else {
            EXPECT_FALSE(ok);
            std::string expected =
                "Invalid binding at line " + std::to_string(c.rejected_at) + "; file rejected\n";
            const std::string line = "Bindings line " + std::to_string(c.rejected_at);
            // A NUL gets its own message with no colon, in place of the reason line.
            if (c.text.find(nul) != std::string::npos) {
                EXPECT_EQ(err, line + " holds a NUL byte\n" + expected);
            } else {
                // One line with the reason (ARejectedLineSaysWhy), then the verdict.
                EXPECT_EQ(err.rfind(line + ": ", 0), 0u) << err;
                // The only newline before the verdict must be the one that ends the reason, so the
                // reason fills exactly one line. With a reason of length r, err has r + 1 +
                // expected.size() bytes and its first newline is at r.
                EXPECT_EQ(err.find('\n'), err.size() - expected.size() - 1) << err;
                EXPECT_EQ(err.substr(err.size() - expected.size()), expected);
            }
            EXPECT_TRUE(same(b, before));
        }
    }
}

// Neither a folder nor a pipe is opened as a bindings file: a pipe would wait
// for a writer for ever.
TEST_F(BindingsFile, FoldersAndPipesAreNotRead) {
    // Opening a named pipe for reading blocks until some writer opens it, so reading it would
    // stall the test. The guard is held only around the load.
    ASSERT_EQ(::mkfifo(path("pipe.ini").c_str(), 0600), 0);
    fs::create_directory(path("folder.ini"));
    for (const char* name : {"pipe.ini", "folder.ini"}) {
        SCOPED_TRACE(name);
        bindings b;
        bindings_default(&b);
        testing::internal::CaptureStderr();
        bool ok = true;
        {
            hang_guard guard(5);
            ok = bindings_load(&b, path(name).c_str());
        }
        EXPECT_FALSE(ok);
        // Unlike a bad line, a folder or a pipe is refused without printing anything.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

// The file is written whole to a temporary file and moved into place: the
// old file is replaced, never rewritten in place; a write that fails part-way
// leaves the old file and nothing else; a link keeps pointing at the new file.
TEST_F(BindingsFile, WrittenThroughATemporaryFileAndARename) {
    bindings b;
    bindings_default(&b);
    b.deadzone = 77;
    write(path("b.ini"), "deadzone=1\n");
    // "held" is a second hard link to the same file. If the file were rewritten in place, "held"
    // would show the new text too; because it keeps the old text, the write must have made a new
    // file and renamed it over the name.
    ASSERT_EQ(::link(path("b.ini").c_str(), path("held").c_str()), 0);
    ASSERT_TRUE(bindings_write(&b, path("b.ini").c_str()));
    EXPECT_EQ(read(path("held")), "deadzone=1\n");
    std::string written = read(path("b.ini"));
    EXPECT_NE(written.find("\ndeadzone=77\n"), std::string::npos) << written;
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 23);

    // Stopped after 100 bytes by the file size limit, as a full disk would.
    fs::remove(path("held"));
    b.deadzone = 78;
    // Ignoring SIGXFSZ makes a write past RLIMIT_FSIZE fail with EFBIG instead of killing the test
    // process.
    struct sigaction ignore {}, was_action {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &was_action), 0);
    struct rlimit was;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    struct rlimit low = was;
    // The 23-line file is larger than 100 bytes, so the write must fail part-way through.
    low.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    // errno is cleared so that the check below sees only what this call set.
    errno = 0;
    bool ok = bindings_write(&b, path("b.ini").c_str());
    // errno is saved before setrlimit and sigaction get a chance to overwrite it.
    int error = errno;
    // The limit is restored before any EXPECT runs, so later output and later tests are not cut at
    // 100 bytes.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &was), 0);
    ::sigaction(SIGXFSZ, &was_action, nullptr);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(read(path("b.ini")), written);
    // After the failed write, the folder holds one entry: the old b.ini. The partial temporary
    // file must have been removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    fs::create_directory(path("real"));
    // The link's relative target is resolved from the link's own folder and does not exist yet.
    // The write has to go through the link, create real/target.ini, and leave the link in place.
    ASSERT_EQ(::symlink("real/target.ini", path("linked.ini").c_str()), 0);
    ASSERT_TRUE(bindings_write(&b, path("linked.ini").c_str()));
    EXPECT_TRUE(fs::is_symlink(path("linked.ini")));
    EXPECT_NE(read(path("real/target.ini")).find("\ndeadzone=78\n"), std::string::npos);
    // Only the target file is left in "real": any temporary file there was renamed onto the
    // target, not left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(path("real")), fs::directory_iterator()), 1);

    errno = 0;
    EXPECT_FALSE(bindings_write(&b, path("no/such/b.ini").c_str()));
    // The failed write into a missing folder reports ENOENT through errno.
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(BindingsFile, KeyboardMask) {
    bindings b;
    bindings_default(&b);
    // The keyboard array is indexed by scancode, and a nonzero entry counts as held. A null
    // controller means only the keyboard is read.
    uint8_t keyboard[SDL_NUM_SCANCODES] = {};
    EXPECT_EQ(bindings_keys(&b, nullptr, keyboard), 0u);
    keyboard[SDL_SCANCODE_X] = 1;       // a
    keyboard[SDL_SCANCODE_RETURN] = 1;  // start
    keyboard[SDL_SCANCODE_A] = 1;       // l
    keyboard[SDL_SCANCODE_Q] = 1;       // not bound
    // With the default table, X, Return and A are the keys of actions 0, 3 and 9. That gives 0x001
    // | 0x008 | 0x200 = 0x209, and the unbound Q adds nothing.
    EXPECT_EQ(bindings_keys(&b, nullptr, keyboard), 0x209u);
}

// ---- Save backup ----

using SaveBackup = TempDir;

TEST_F(SaveBackup, MissingSaveCountsAsDone) {
    // A save that does not exist counts as backed up, and nothing is created.
    EXPECT_TRUE(desktop_backup(path("nurv.sav").c_str()));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SaveBackup, MovesTheSaveUnderAUniqueName) {
    write(path("nurv.sav"), "old image");
    ASSERT_TRUE(desktop_backup(path("nurv.sav").c_str()));
    EXPECT_FALSE(fs::exists(path("nurv.sav")));
    int found = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        unsigned long long seconds;
        unsigned ticks;
        char tail[8] = {};
        // sscanf returns 3 only when both numbers and a tail parse. The tail is read into an
        // 8-byte buffer with at most 7 characters, and it must be exactly ".bak".
        ASSERT_EQ(std::sscanf(name.c_str(), "nurv.sav.reset-%llu-%u%7s", &seconds, &ticks, tail),
                  3)
            << name;
        EXPECT_STREQ(tail, ".bak");
        EXPECT_EQ(read(e.path().string()), "old image");
        ++found;
    }
    EXPECT_EQ(found, 1);
}

// Only the name of a backup made in `folder` from `name`, or "" when there is
// not exactly one.
std::string only_backup(const fs::path& folder, const std::string& name) {
    // Matches by prefix: rfind with position 0 tests whether f starts with name + ".reset-".
    std::string found;
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::string f = e.path().filename().string();
        if (f.rfind(name + ".reset-", 0) == 0) {
            found = e.path().string();
            ++n;
        }
    }
    // Returns the full path, or "" when there is no match or more than one.
    return n == 1 ? found : "";
}

// A linked save is backed up beside the file the link leads to; the link
// stays, so the fresh save goes where the old one was. A dangling link counts
// as no save.
TEST_F(SaveBackup, ALinkedSaveIsBackedUpWhereTheLinkLeads) {
    fs::create_directory(path("real"));
    write(path("real/data.sav"), "old image");
    // The link target is relative, so it resolves to the "real" folder next to the link.
    ASSERT_EQ(::symlink("real/data.sav", path("nurv.sav").c_str()), 0);
    ASSERT_TRUE(desktop_backup(path("nurv.sav").c_str()));
    EXPECT_TRUE(fs::is_symlink(path("nurv.sav")));
    // The file the link leads to is renamed inside "real". The link remains, now dangling, so a
    // new save written through it lands where the old one was.
    EXPECT_FALSE(fs::exists(path("real/data.sav")));
    std::string backup = only_backup(path("real"), "data.sav");
    ASSERT_NE(backup, "");
    EXPECT_EQ(read(backup), "old image");
    // A dangling link is treated like a missing save: success, with nothing moved.
    EXPECT_TRUE(desktop_backup(path("nurv.sav").c_str()));  // now dangling: nothing to do
    EXPECT_TRUE(fs::is_symlink(path("nurv.sav")));
}

// The backup only moves a save file: a folder, a pipe or a device in its
// place is not a save, and is neither opened (an open of a pipe would wait for
// a writer for ever) nor moved.
TEST_F(SaveBackup, OnlyAFileIsMovedNeverAPipeAFolderOrADevice) {
    ASSERT_EQ(::mkfifo(path("pipe.sav").c_str(), 0600), 0);
    fs::create_directory(path("folder.sav"));
    struct Case {
        std::string name;
        int error;
    };
    // A pipe reports the platform's own not-regular code through errno, while a folder reports
    // EISDIR.
    std::vector<Case> cases = {{"pipe.sav", platform_not_regular}, {"folder.sav", EISDIR}};
    // Creating a character device with mknod needs root, so that case is only added when running
    // as root.
    if (::geteuid() == 0) {
        // A device of our own, with the null device's numbers.
        ASSERT_EQ(::mknod(path("device.sav").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
        cases.push_back({"device.sav", platform_not_regular});
    }
    // A link leading to a pipe is refused like the pipe itself, so the check applies to what the
    // link leads to.
    ASSERT_EQ(::symlink("pipe.sav", path("link.sav").c_str()), 0);
    cases.push_back({"link.sav", platform_not_regular});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool ok = true;
        errno = 0;
        {
            hang_guard guard(5);
            ok = desktop_backup(path(c.name.c_str()).c_str());
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(errno, c.error);
        // symlink_status does not follow links, so this checks that the entry itself, link or not,
        // is still in place.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path(c.name.c_str()))));
        EXPECT_EQ(only_backup(dir, c.name), "");
    }
    EXPECT_TRUE(fs::is_fifo(path("pipe.sav")));
    // One entry per case and nothing else: no backup and no stray file was made for any of them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()),
              static_cast<long>(cases.size()));
}

TEST_F(SaveBackup, FailuresLeaveTheSaveAndSayWhy) {
    write(path("file"), "x");
    errno = 0;
    // A path that passes through a regular file as if it were a folder fails with ENOTDIR.
    EXPECT_FALSE(desktop_backup(path("file/nurv.sav").c_str()));
    EXPECT_EQ(errno, ENOTDIR);

    // A save path so long that its backup name would be cut is refused.
    const std::string part(70, 'd');
    std::string deep = dir.string();
    // Folders of 70-character names are created one level at a time, since create_directory needs
    // the parent to exist. The loop stops when one more level would reach 4070 bytes: starting
    // from the 21-byte temp folder, 56 levels give 4068 bytes, so the save path is 4077 bytes.
    while (deep.size() + part.size() + 1 < 4070) {
        deep += "/" + part;
        std::error_code e;
        fs::create_directory(deep, e);
        ASSERT_FALSE(e) << e.message();
    }
    std::string save = deep + "/nurv.sav";
    write(save, "keep");
    ASSERT_EQ(read(save), "keep");
    errno = 0;
    // The save itself can be written and read, but its backup name, the save path plus ".reset-",
    // two numbers and ".bak", would be too long. The backup is refused with ENAMETOOLONG and the
    // save is not moved.
    EXPECT_FALSE(desktop_backup(save.c_str()));
    EXPECT_EQ(errno, ENAMETOOLONG);
    EXPECT_EQ(read(save), "keep");
}

// ---- Scripts ----

FILE* text_file(const std::string& text) {
    // The tmpfile is rewound so the reader starts at its first byte. The caller closes it, and
    // closing a tmpfile also deletes it.
    FILE* f = tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

// Each case: the script, whether it is accepted (with its event count) or
// the line and text of its first fault.
struct script_case {
    std::string text;
    bool ok;
    // The event or entry count when the script is accepted, or the fault's line number when it is
    // rejected.
    uint32_t count_or_line;
    const char* what;
};

TEST(Scripts, InputScriptFieldsAndLimits) {
    auto s = std::make_unique<input_script>();
    std::string full;
    for (int i = 0; i < 8192; ++i) full += "1 2 1\n";
    // Numbers are separated by any whitespace, masks are hexadecimal with or without 0x, and a
    // leading '+' is accepted. The fault line is the line of the offending token: in "0 10 1 2",
    // the 2 starts a second event that the file ends before completing.
    const script_case cases[] = {
        {"", true, 0, ""},
        {"\n  \n", true, 0, ""},
        {"0 10 3ff\n", true, 1, ""},
        {"0\n10\n0x3FF", true, 1, ""},  // line breaks carry no meaning
        {"0 1 0x3ff 1\n2 0x10\n", true, 2, ""},
        {"+0 +10 +1\n", true, 1, ""},
        {"0 4294967295 1\n", true, 1, ""},  // the largest frame
        {full, true, 8192, ""},
        {"0 10 400\n", false, 1, "key mask 400 is above 3ff"},
        {"5 5 1\n", false, 1, "first frame 5 is not below end frame 5"},
        {"1 2 1\n\n6 5 1\n", false, 3, "first frame 6 is not below end frame 5"},
        {"0 10\n", false, 1, "key mask missing at the end of the file"},
        {"0 10 g\n", false, 1, "key mask is not a number"},
        {"0 10 1 2\n", false, 1, "end frame missing at the end of the file"},
        {"0 ten 1\n", false, 1, "end frame is not a number"},
        {"# comment\n", false, 1, "first frame is not a number"},
        {"1 2 1\n10 -1 1\n", false, 2, "end frame is negative"},
        {"-1 10 1\n", false, 1, "first frame is negative"},
        {"0 10\n-1\n", false, 2, "key mask is negative"},
        {"0 10 1000000001\n", false, 1, "key mask is too large"},
        {"0 99999999999 1\n", false, 1, "end frame is too large"},
        {full + "1 2 1\n", false, 8193, "more than 8192 events"},
        // A UTF-8 byte-order mark may open the file, as editors save it;
        // anywhere else, or cut short, it is no number.
        {"\xEF\xBB\xBF" "0 10 3ff\n", true, 1, ""},
        {"\xEF\xBB\xBF", true, 0, ""},
        {"0 10 1\n\xEF\xBB\xBF" "1 2 1\n", false, 2, "first frame is not a number"},
        {"\xEF\xBB" "5 10 1\n", false, 1, "first frame is not a number"},
        {"\xEF" "5 10 1\n", false, 1, "first frame is not a number"},
    };
    for (const script_case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        FILE* f = text_file(c.text);
        script_fault fault{};
        bool ok = input_script_read(s.get(), f, &fault);
        std::fclose(f);
        EXPECT_EQ(ok, c.ok);
        if (ok) {
            // The same script object is reused, so each expected count also shows that every read
            // starts from an empty script.
            EXPECT_EQ(s->count, c.count_or_line);
        } else {
            EXPECT_EQ(fault.line, c.count_or_line);
            EXPECT_STREQ(fault.what, c.what);
        }
    }
    FILE* f = text_file("0 4294967295 0x3ff\n");
    ASSERT_TRUE(input_script_read(s.get(), f));
    std::fclose(f);
    // The largest end frame, 4294967295, and the top mask, 0x3ff, are stored unchanged.
    EXPECT_EQ(s->events[0].end, 0xffffffffu);
    EXPECT_EQ(s->events[0].mask, 0x3ffu);
}

TEST(Scripts, InputMaskHoldsFromFirstToBeforeEnd) {
    auto s = std::make_unique<input_script>();
    // The masks are hexadecimal and overlapping events are OR-ed. At frame 100: 8 | 1 = 9. At 101
    // the first event has ended, since its end frame is exclusive, leaving 1. At 105: 1 | 0x201 =
    // 0x201. At 200 the last event ends, giving 0.
    FILE* f = text_file("100 101 8\n90 110 1\n105 200 201\n");
    ASSERT_TRUE(input_script_read(s.get(), f));
    std::fclose(f);
    EXPECT_EQ(input_script_mask(s.get(), 89), 0u);
    EXPECT_EQ(input_script_mask(s.get(), 90), 1u);
    EXPECT_EQ(input_script_mask(s.get(), 100), 9u);
    EXPECT_EQ(input_script_mask(s.get(), 101), 1u);
    EXPECT_EQ(input_script_mask(s.get(), 105), 0x201u);
    EXPECT_EQ(input_script_mask(s.get(), 110), 0x201u);
    EXPECT_EQ(input_script_mask(s.get(), 200), 0u);
}

TEST(Scripts, MenuScriptWordsFramesAndLimits) {
    auto s = std::make_unique<menu_script>();
    std::string full;
    for (int i = 0; i < 256; ++i) full += std::to_string(i) + " down\n";
    // An entry is a frame followed by one of nine case-sensitive words, separated by any
    // whitespace. A script may hold 256 entries, and frames must fit in 32 bits: 4294967296 is
    // rejected. A long unknown word is cut short in the message and ends with "...".
    const script_case cases[] = {
        {"", true, 0, ""},
        {"0 pause 0 resume 1 fullscreen 2 screenshot\n3 up 4 down 5 accept 6 cancel 7 quit\n",
         true, 9, ""},
        {"\n5\ndown\n", true, 1, ""},  // line breaks carry no meaning
        {full, true, 256, ""},
        {full + "256 down\n", false, 257, "more than 256 entries"},
        {"10 pause\n20 jump\n", false, 2, "unknown action \"jump\""},
        {"10 Pause\n", false, 1, "unknown action \"Pause\""},  // words are case-sensitive
        {std::string("1 ").append(40, 'w') + "\n", false, 1,
         "unknown action \"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwww...\""},
        {"10 pause\n-5 down\n", false, 2, "frame is negative"},
        {"pause 10\n", false, 1, "frame is not a number"},
        {"4294967296 quit\n", false, 1, "frame is too large"},
        {"10 pause\n20\n", false, 2, "frame 20 has no action"},
        {"\xEF\xBB\xBF" "0 pause\n1 quit\n", true, 2, ""},
        {"\xEF\xBB\xBF" "\xEF\xBB\xBF" "0 quit\n", false, 1, "frame is not a number"},
        {"\xEF" "0 quit\n", false, 1, "frame is not a number"},
    };
    for (const script_case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        FILE* f = text_file(c.text);
        script_fault fault{};
        bool ok = menu_script_read(s.get(), f, &fault);
        std::fclose(f);
        EXPECT_EQ(ok, c.ok);
        if (ok) {
            EXPECT_EQ(s->count, c.count_or_line);
        } else {
            EXPECT_EQ(fault.line, c.count_or_line);
            EXPECT_STREQ(fault.what, c.what);
        }
    }

    // Entries are taken one at a time, in file order, once due.
    FILE* f = text_file("10 pause 5 down\n5 quit\n");
    ASSERT_TRUE(menu_script_read(s.get(), f));
    std::fclose(f);
    ASSERT_EQ(s->count, 3u);
    // At frame 9 the first entry is not yet due, so nothing is returned, even though later entries
    // are due. Each later call returns one entry, in file order.
    EXPECT_EQ(menu_script_take(s.get(), 9), nullptr);
    EXPECT_STREQ(menu_script_take(s.get(), 10)->word, "pause");
    EXPECT_STREQ(menu_script_take(s.get(), 10)->word, "down");
    EXPECT_STREQ(menu_script_take(s.get(), 10)->word, "quit");
    EXPECT_EQ(menu_script_take(s.get(), 1000), nullptr);
}

// ---- Hashes, CRC and layout ----

struct free_deleter {
    // The machine comes from calloc, so it must be released with free, not delete.
    void operator()(machine* m) const { std::free(m); }
};
using machine_ptr = std::unique_ptr<machine, free_deleter>;

machine_ptr zeroed_machine() { return machine_ptr(static_cast<machine*>(std::calloc(1, sizeof(machine)))); }

TEST(Hashes, FrameHashTakesWholePixels) {
    // Every byte of these pixels is 0xFF, so the pixel-wise and byte-wise hashes can be told
    // apart.
    std::unique_ptr<uint32_t[]> white(new uint32_t[38400]);
    std::fill_n(white.get(), 38400, 0xFFFFFFFFu);
    // Independent model: 38,400 steps of the pixel-wise rule, in 64-bit then cut.
    uint64_t h = 0x811C9DC5u;
    // The FNV-1a step applied per 32-bit pixel: XOR the whole pixel in, multiply by the FNV prime,
    // and keep the low 32 bits. Computing in 64 bits and masking gives the same result as 32-bit
    // wraparound.
    for (int i = 0; i < 38400; ++i) h = ((h ^ 0xFFFFFFFFu) * 16777619u) & 0xFFFFFFFFu;
    EXPECT_EQ(frame_hash(white.get()), static_cast<uint32_t>(h));
    // The byte-wise form of the same bytes differs.
    uint64_t bytes = 0x811C9DC5u;
    for (int i = 0; i < 38400 * 4; ++i) bytes = ((bytes ^ 0xFFu) * 16777619u) & 0xFFFFFFFFu;
    EXPECT_NE(frame_hash(white.get()), static_cast<uint32_t>(bytes));
}

TEST(Hashes, StateHashCoversMemoriesRegistersAndStatusOnly) {
    machine_ptr m = zeroed_machine();
    // Every byte of the zeroed machine is 0, which gives a known baseline.
    const uint32_t base = state_hash(m.get());
    // Empty memories and registers: all zero bytes, by the byte-wise rule.
    uint64_t h = 0x811C9DC5u;
    // XOR with a zero byte changes nothing, so over all-zero memory each step is just the
    // multiply. The sum, 396356 bytes, is the total length the hash is expected to cover.
    for (size_t i = 0; i < 262144 + 32768 + 1024 + 1024 + 98304 + 1024 + 68; ++i)
        h = (h * 16777619u) & 0xFFFFFFFFu;
    EXPECT_EQ(base, static_cast<uint32_t>(h));

    // The changes include the last byte of iwram and of vram, which shows the hash reaches the end
    // of those regions.
    uint8_t* changes[] = {&m->ewram[7], &m->iwram[32767], &m->io[0x130], &m->palette[1],
                          &m->vram[98303], &m->oam[512]};
    for (uint8_t* p : changes) {
        *p = 1;
        EXPECT_NE(state_hash(m.get()), base);
        *p = 0;
    }
    m->regs[15] = 4;
    EXPECT_NE(state_hash(m.get()), base);
    m->regs[15] = 0;
    m->cpsr = 0x1f;
    EXPECT_NE(state_hash(m.get()), base);
    m->cpsr = 0;
    // Not covered: the cartridge, the save image, banked registers, counters.
    m->rom[0] = 1;
    m->eeprom[0] = 1;
    m->spsr = 1;
    m->banked_sp[0x12] = 1;
    m->cycles = 99;
    m->framebuffer[0] = 1;
    EXPECT_EQ(state_hash(m.get()), base);
}

TEST(Layout, ScaledAndCentred) {
    struct Case {
        int w, h;
        bool integer;
        desktop_rect r;
    } cases[] = {
        {960, 640, true, {0, 0, 960, 640}},     {960, 640, false, {0, 0, 960, 640}},
        {1000, 640, true, {20, 0, 960, 640}},   {1000, 640, false, {20, 0, 960, 640}},
        {1000, 700, false, {0, 17, 1000, 666}}, {1000, 700, true, {20, 30, 960, 640}},
        {200, 100, true, {25, 0, 150, 100}},    {200, 100, false, {25, 0, 150, 100}},
    };
    for (const Case& c : cases) {
        desktop_rect r = desktop_layout(c.w, c.h, c.integer);
        EXPECT_EQ(r.x, c.r.x) << c.w << "x" << c.h << " " << c.integer;
        EXPECT_EQ(r.y, c.r.y) << c.w << "x" << c.h << " " << c.integer;
        EXPECT_EQ(r.w, c.r.w) << c.w << "x" << c.h << " " << c.integer;
        EXPECT_EQ(r.h, c.r.h) << c.w << "x" << c.h << " " << c.integer;
    }
}

// ---- Statistics line ----

TEST(Statistics, KeysInOrderAndNumberForms) {
    machine_ptr m = zeroed_machine();
    m->frames = 7;
    m->regs[15] = 0x080001d4;
    m->instructions = 10;
    m->compiled_steps = 4;
    m->fallback_steps = 6;
    m->audio_hash = 0xcbf29ce484222325ull;
    m->stopped = 1;
    // The four values appear in the output as elapsed_seconds, cpu_seconds, audio_max_queue_ms and
    // audio_backpressure_seconds, and the final argument, 3, is the underrun count.
    run_times t{1.5, 0.25, 12.3456, 0.0};
    char line[1024];
    stats_format(line, sizeof line, m.get(), 0xabc, t, 3);
    // The output is one JSON object ending in a newline, with its keys in a fixed order. pc and
    // the state hash are printed as 8 zero-padded hex digits and the audio hash as 16. Seconds get
    // six decimals and the queue time three, so 12.3456 prints as 12.346. Fields left at calloc's
    // zero print as 0, and stopped prints as true.
    EXPECT_STREQ(line,
                 "{\"frames\":7,\"pc\":\"080001d4\",\"instructions\":10,\"compiled_steps\":4,"
                 "\"fallback_steps\":6,\"unknown_targets\":0,\"unsupported\":0,"
                 "\"functions_compiled\":0,\"state_hash\":\"00000abc\",\"cycles\":0,"
                 "\"audio_samples\":0,\"audio_hash\":\"cbf29ce484222325\",\"save_writes\":0,"
                 "\"elapsed_seconds\":1.500000,\"cpu_seconds\":0.250000,\"audio_underruns\":3,"
                 "\"audio_max_queue_ms\":12.346,\"audio_backpressure_seconds\":0.000000,"
                 "\"stopped\":true}\n");
}

}  // namespace
