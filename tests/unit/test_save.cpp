// The save file: loading at reset, the atomic replace of a flush, and what
// happens to a save file that exists but cannot be read or is not a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "machine_fixture.h"
#include "runtime/eeprom.h"

namespace {

namespace fs = std::filesystem;
using test_support::hang_guard;
using test_support::new_machine;
using test_support::temp_folder;

std::vector<uint8_t> pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 29 + seed);
    return v;
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The backups that a boot moved aside: "<name>.<tag>-<seconds>[-<n>].bak".
std::vector<std::string> backups(const std::string& folder, const std::string& name,
                                 const std::string& tag = "unreadable") {
    std::vector<std::string> found;
    std::string prefix = name + "." + tag + "-";
    for (const auto& e : fs::directory_iterator(folder)) {
        std::string f = e.path().filename().string();
        if (f.rfind(prefix, 0) != 0 || f.size() < prefix.size() + 5 || f.substr(f.size() - 4) != ".bak")
            continue;
        std::string stamp = f.substr(prefix.size(), f.size() - 4 - prefix.size());
        if (stamp.find_first_not_of("0123456789-") == std::string::npos && std::isdigit(stamp[0]))
            found.push_back(e.path().string());
    }
    return found;
}
std::vector<std::string> backups(const temp_folder& dir, const std::string& name,
                                 const std::string& tag = "unreadable") {
    return backups(dir.path(), name, tag);
}

size_t entries(const std::string& folder) {
    size_t n = 0;
    for (auto it = fs::directory_iterator(folder); it != fs::directory_iterator(); ++it) ++n;
    return n;
}
size_t entries(const temp_folder& dir) { return entries(dir.path()); }

// Temporary files of a flush ("<save>.tmp-XXXXXX") left in a folder.
std::vector<std::string> temporaries(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::string f = e.path().filename().string();
        if (f.find(".tmp") != std::string::npos) found.push_back(f);
    }
    return found;
}

// Whether this process can still read a file that has no read permission
// (it can when it runs with administrator rights).
bool permissions_bind(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return true;
}

// Whether a file can be created in a folder without write permission.
bool folder_permissions_bind(const std::string& dir) {
    std::string probe = dir + "/probe";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}

void boot_with(machine* m, const std::string& path, std::string* err = nullptr) {
    testing::internal::CaptureStderr();
    boot(m, path.c_str(), nullptr, 0);
    std::string out = testing::internal::GetCapturedStderr();
    if (err) *err = out;
}

std::string flush(machine* m) {
    testing::internal::CaptureStderr();
    eeprom_flush(m);
    return testing::internal::GetCapturedStderr();
}

TEST(SaveLoad, AWholeImageLoadsAndTheFileStaysAsItWas) {
    temp_folder dir;
    ASSERT_TRUE(dir.ok());
    std::string path = dir.file("nurv.sav");
    auto bytes = pattern(8192, 3);
    write_file(path, bytes);
    auto m = new_machine(0x5c);
    std::string err;
    boot_with(m.get(), path, &err);
    EXPECT_EQ(err, "");
    for (size_t i = 0; i < 8192; ++i) ASSERT_EQ(m->eeprom[i], bytes[i]) << "byte " << i;
    EXPECT_FALSE(m->ee_dirty);
    EXPECT_EQ(m->save_path, path.c_str());
    EXPECT_EQ(read_file(path), bytes);
    EXPECT_EQ(entries(dir), 1u);
}

// The program only ever writes the 8192 bytes of the image: a file of any
// other size is not its save. It is moved aside whole, the machine starts
// from an erased image, and the next flush writes a fresh save in its place.
TEST(SaveLoad, AFileOfAnyOtherSizeIsSetAsideWhole) {
    const size_t sizes[] = {0, 1, 100, 8191, 8193, 10000, 4194304};
    for (size_t size : sizes) {
        SCOPED_TRACE(size);
        temp_folder dir;
        ASSERT_TRUE(dir.ok());
        std::string path = dir.file("nurv.sav");
        auto bytes = pattern(size, 3);
        write_file(path, bytes);
        auto m = new_machine(0x5c);
        std::string err;
        boot_with(m.get(), path, &err);
        auto kept = backups(dir, "nurv.sav", "wrong-size");
        ASSERT_EQ(kept.size(), 1u) << err;
        EXPECT_EQ(err, "Save file " + path + " holds " + std::to_string(size) +
                           " bytes, not the 8192 of a save; kept it as " + kept[0] + "\n");
        for (size_t i = 0; i < 8192; ++i) ASSERT_EQ(m->eeprom[i], 0xff) << "byte " << i;
        EXPECT_FALSE(m->ee_dirty);
        EXPECT_EQ(m->save_path, path.c_str());
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(read_file(kept[0]), bytes);

        m->eeprom[7] = 0x42;
        m->ee_dirty = 1;
        EXPECT_EQ(flush(m.get()), "");
        auto saved = read_file(path);
        ASSERT_EQ(saved.size(), 8192u);
        EXPECT_EQ(saved[7], 0x42);
        EXPECT_EQ(read_file(kept[0]), bytes) << "the flush never touches the set-aside file";
        EXPECT_EQ(entries(dir), 2u);
    }
}

TEST(SaveLoad, MissingFileIsSilent) {
    temp_folder dir;
    std::string path = dir.file("nurv.sav");
    auto m = new_machine(0x33);
    std::string err;
    boot_with(m.get(), path, &err);
    EXPECT_EQ(err, "");
    for (size_t i = 0; i < 8192; ++i) ASSERT_EQ(m->eeprom[i], 0xff);
    EXPECT_FALSE(m->ee_dirty);
    EXPECT_EQ(m->save_path, path.c_str());
    EXPECT_EQ(entries(dir), 0u);
}

TEST(SaveLoad, NullPathLoadsNothingAndNeverWrites) {
    temp_folder dir;
    // Work inside the scratch folder so that a stray relative write shows.
    fs::path was = fs::current_path();
    fs::current_path(dir.path());
    auto m = new_machine(0x44);
    boot(m.get(), nullptr, nullptr, 0);
    for (size_t i = 0; i < 8192; ++i) ASSERT_EQ(m->eeprom[i], 0xff);
    m->ee_dirty = 1;
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_EQ(m->save_writes, 0u);
    EXPECT_EQ(entries(dir), 0u);
    fs::current_path(was);
}

TEST(SaveLoad, UnreadableFileIsMovedAsideNotOverwritten) {
    temp_folder dir;
    std::string path = dir.file("nurv.sav");
    auto bytes = pattern(8192, 9);
    write_file(path, bytes);
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    if (!permissions_bind(path)) GTEST_SKIP() << "file permissions do not stop this process";

    auto m = new_machine();
    std::string err;
    boot_with(m.get(), path, &err);
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_NE(err.find(std::strerror(EACCES)), std::string::npos) << err;
    for (size_t i = 0; i < 8192; ++i) ASSERT_EQ(m->eeprom[i], 0xff);
    EXPECT_EQ(m->save_path, path.c_str());
    EXPECT_FALSE(fs::exists(path));
    auto kept = backups(dir, "nurv.sav");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(err.find(kept[0]), std::string::npos) << err;

    // The run goes on with a fresh save; the player's file stays beside it.
    m->eeprom[0] = 0x12;
    m->ee_dirty = 1;
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_EQ(m->save_writes, 1u);
    EXPECT_EQ(read_file(path).size(), 8192u);
    ASSERT_EQ(::chmod(kept[0].c_str(), 0600), 0);
    EXPECT_EQ(read_file(kept[0]), bytes);
}

TEST(SaveLoad, UnreadableFileThatCannotBeMovedIsNeverWritten) {
    temp_folder dir;
    std::string path = dir.file("nurv.sav");
    auto bytes = pattern(8192, 1);
    write_file(path, bytes);
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    if (!permissions_bind(path) || !folder_permissions_bind(dir.path()))
        GTEST_SKIP() << "file permissions do not stop this process";

    auto m = new_machine();
    std::string err;
    boot_with(m.get(), path, &err);
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_EQ(m->save_path, nullptr);
    m->ee_dirty = 1;
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_TRUE(m->ee_dirty);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0700), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(read_file(path), bytes);
    EXPECT_EQ(entries(dir), 1u);
}

// A file whose reads fail: a link to this process's own memory image, whose
// first page is never mapped. Skipped where no such file exists.
bool read_fails(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char c;
    bool failed = std::fread(&c, 1, 1, f) == 0 && std::ferror(f);
    std::fclose(f);
    return failed;
}

// A linked save is set aside where the link leads; a file there that cannot
// be moved (here one in the system's process folder) keeps the run from
// writing at all, and the link itself is left alone.
TEST(SaveLoad, ReadErrorBehindALinkThatCannotBeMovedStopsSaving) {
    temp_folder dir;
    std::string path = dir.file("nurv.sav");
    ASSERT_EQ(::symlink("/proc/self/mem", path.c_str()), 0);
    if (!read_fails(path)) GTEST_SKIP() << "no file with failing reads here";

    auto m = new_machine();
    std::string err;
    boot_with(m.get(), path, &err);
    EXPECT_NE(err.find("Save read failed after 0 bytes\n"), std::string::npos) << err;
    EXPECT_NE(err.find("/proc/self/mem (linked from " + path + ")"), std::string::npos) << err;
    EXPECT_NE(err.find("will not write"), std::string::npos) << err;
    EXPECT_EQ(m->save_path, nullptr);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(entries(dir), 1u);
}

TEST(SaveLoad, ReadErrorThatCannotBeMovedAsideStopsSaving) {
    if (!read_fails("/proc/self/mem")) GTEST_SKIP() << "no file with failing reads here";
    auto m = new_machine();
    std::string err;
    boot_with(m.get(), "/proc/self/mem", &err);
    EXPECT_NE(err.find("Save read failed after 0 bytes\n"), std::string::npos) << err;
    EXPECT_NE(err.find("will not write"), std::string::npos) << err;
    EXPECT_EQ(m->save_path, nullptr);
}

TEST(SaveLoad, FolderInPlaceOfTheFile) {
    temp_folder dir;
    std::string path = dir.file("nurv.sav");
    ASSERT_TRUE(fs::create_directory(path));
    std::ofstream(path + "/inside") << "kept";
    auto m = new_machine();
    std::string err;
    boot_with(m.get(), path, &err);
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_EQ(m->save_path, nullptr);
    for (size_t i = 0; i < 8192; ++i) ASSERT_EQ(m->eeprom[i], 0xff);
    m->ee_dirty = 1;
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(fs::exists(path + "/inside"));
    EXPECT_TRUE(temporaries(dir.path()).empty());
    EXPECT_NE(err.find("(Is a directory)"), std::string::npos) << err;
}

// A pipe or a device is never opened: opening a pipe for reading would wait
// for a writer for ever. It is refused as the folder is.
TEST(SaveLoad, PipesAndDevicesAreNeverOpened) {
    temp_folder dir;
    std::string pipe = dir.file("nurv.sav");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string link = dir.file("link.sav");
    ASSERT_EQ(::symlink("/dev/null", link.c_str()), 0);
    for (const std::string& path : {pipe, link, std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        auto m = new_machine();
        std::string err;
        {
            hang_guard guard(5);
            boot_with(m.get(), path, &err);
        }
        EXPECT_EQ(err, "Save path " + path +
                           " is not a regular file (Not a regular file); this run will not write "
                           "the save\n");
        EXPECT_EQ(m->save_path, nullptr);
        for (size_t i = 0; i < 8192; ++i) ASSERT_EQ(m->eeprom[i], 0xff);
    }
    struct stat st;
    ASSERT_EQ(::lstat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(entries(dir), 2u);
}

class SaveFlush : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        path = dir.file("game.sav");
        m = new_machine();
        boot(m.get(), path.c_str(), nullptr, 0);
    }
    // Changes the image as the protocol would.
    void change(uint8_t seed) {
        auto bytes = pattern(8192, seed);
        std::memcpy(m->eeprom, bytes.data(), 8192);
        m->ee_dirty = 1;
    }
    std::vector<uint8_t> image() const { return std::vector<uint8_t>(m->eeprom, m->eeprom + 8192); }
    std::string failure(const std::string& file, int error) const {
        return "Save write: " + file + ": " + std::strerror(error) + "\n";
    }

    temp_folder dir;
    std::string path;
    test_support::machine_ptr m;
};

TEST_F(SaveFlush, NothingIsWrittenWhileTheImageIsClean) {
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_EQ(m->save_writes, 0u);
    EXPECT_EQ(entries(dir), 0u);
}

TEST_F(SaveFlush, WritesTheWholeImageAndClearsDirty) {
    change(5);
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_EQ(read_file(path), image());
    EXPECT_FALSE(m->ee_dirty);
    EXPECT_EQ(m->save_writes, 1u);
    EXPECT_EQ(flush(m.get()), "");  // clean again: no second write
    EXPECT_EQ(m->save_writes, 1u);
    change(6);
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_EQ(read_file(path), image());
    EXPECT_EQ(m->save_writes, 2u);
    EXPECT_EQ(entries(dir), 1u);  // no temporary file stays behind

    // The next reset loads what was written.
    auto expect = image();
    boot(m.get(), path.c_str(), nullptr, 0);
    EXPECT_EQ(image(), expect);
    EXPECT_EQ(m->save_writes, 0u);
}

// The new image replaces the save by a rename: the save is a new file, never
// the old one rewritten in place, so a reader never sees it half written.
TEST_F(SaveFlush, TheSaveIsReplacedNotRewritten) {
    write_file(path, pattern(8192, 1));
    std::string held = dir.file("held");
    ASSERT_EQ(::link(path.c_str(), held.c_str()), 0);  // a second name for the old file
    change(2);
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_EQ(read_file(path), image());
    EXPECT_EQ(read_file(held), pattern(8192, 1));
}

TEST_F(SaveFlush, ReplacedSaveKeepsItsPermissionsANewOneIsPrivate) {
    change(1);
    EXPECT_EQ(flush(m.get()), "");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    change(2);
    EXPECT_EQ(flush(m.get()), "");
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(read_file(path), image());
}

// No descriptor is left for the temporary file: its creation fails.
TEST_F(SaveFlush, TemporaryFileThatCannotBeCreated) {
    write_file(path, pattern(8192, 1));
    change(2);
    int probe = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(probe, 0);
    ::close(probe);
    struct rlimit was;
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &was), 0);
    testing::internal::CaptureStderr();
    struct rlimit low = was;
    low.rlim_cur = static_cast<rlim_t>(probe);  // every lower descriptor is taken
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    eeprom_flush(m.get());
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &was), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, failure(path, EMFILE));
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_EQ(m->save_writes, 0u);
    EXPECT_EQ(read_file(path), pattern(8192, 1));
    EXPECT_EQ(entries(dir), 1u);
    EXPECT_EQ(flush(m.get()), "Save write: " + path + ": written again after 1 failed attempts\n");
    EXPECT_FALSE(m->ee_dirty);
    EXPECT_EQ(m->save_writes, 1u);
    EXPECT_EQ(read_file(path), image());
}

// A write that stops part-way (as on a full disk; here the file size limit
// stops it after 4 KiB) leaves the old save and no partial temporary file.
TEST_F(SaveFlush, WriteThatStopsPartWayLeavesNothingBehind) {
    write_file(path, pattern(8192, 1));
    change(3);
    struct sigaction ignore {}, was_action {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &was_action), 0);
    struct rlimit was;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    testing::internal::CaptureStderr();
    struct rlimit low = was;
    low.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    eeprom_flush(m.get());
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &was), 0);
    std::string err = testing::internal::GetCapturedStderr();
    ::sigaction(SIGXFSZ, &was_action, nullptr);
    EXPECT_EQ(err, failure(path, EFBIG));
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_EQ(m->save_writes, 0u);
    EXPECT_EQ(read_file(path), pattern(8192, 1));
    EXPECT_TRUE(temporaries(dir.path()).empty());
    EXPECT_EQ(flush(m.get()), "Save write: " + path + ": written again after 1 failed attempts\n");
    EXPECT_EQ(read_file(path), image());
    EXPECT_EQ(m->save_writes, 1u);
}

// When the final replace fails the save file is untouched, the temporary file
// is removed, and the next flush tries again.
TEST_F(SaveFlush, ReplaceThatFails) {
    ASSERT_TRUE(fs::create_directory(path));  // a file cannot replace a folder
    change(4);
    EXPECT_EQ(flush(m.get()), failure(path, EISDIR));
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(entries(dir), 1u);
    fs::remove(path);
    change(5);
    EXPECT_EQ(flush(m.get()), "Save write: " + path + ": written again after 1 failed attempts\n");
    EXPECT_EQ(read_file(path), image());
    EXPECT_EQ(entries(dir), 1u);
    EXPECT_EQ(m->save_writes, 1u);
}

TEST_F(SaveFlush, ReadOnlyFolderFailsThenSucceeds) {
    write_file(path, pattern(8192, 1));
    change(7);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    if (!folder_permissions_bind(dir.path())) GTEST_SKIP() << "folder permissions do not stop this process";
    EXPECT_EQ(flush(m.get()), failure(path, EACCES));
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_EQ(read_file(path), pattern(8192, 1));
    ASSERT_EQ(::chmod(dir.path().c_str(), 0700), 0);
    flush(m.get());
    EXPECT_FALSE(m->ee_dirty);
    EXPECT_EQ(read_file(path), image());
    EXPECT_EQ(entries(dir), 1u);
}

TEST_F(SaveFlush, FolderMissing) {
    fs::remove(dir.path());
    change(8);
    EXPECT_EQ(flush(m.get()), failure(path, ENOENT));
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_EQ(m->save_writes, 0u);
}

// The host flushes every 60 frames: a failure that lasts is reported once,
// again only when its reason changes, and its end is reported too. A reset
// starts the reporting afresh.
TEST_F(SaveFlush, ALastingFailureIsReportedOnceAndThenOnlyChanges) {
    std::string folder = dir.file("sub");
    std::string save = folder + "/game.sav";
    boot(m.get(), save.c_str(), nullptr, 0);
    change(1);
    std::string err;
    for (int i = 0; i < 5; ++i) err += flush(m.get());
    EXPECT_EQ(err, failure(save, ENOENT));
    write_file(folder, {1});  // a file where the folder should be
    err.clear();
    for (int i = 0; i < 3; ++i) err += flush(m.get());
    EXPECT_EQ(err, failure(save, ENOTDIR));
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_EQ(m->save_failures, 8u);
    fs::remove(folder);
    fs::create_directory(folder);
    EXPECT_EQ(flush(m.get()), "Save write: " + save + ": written again after 8 failed attempts\n");
    EXPECT_EQ(read_file(save), image());
    EXPECT_EQ(m->save_writes, 1u);
    fs::remove_all(folder);
    change(2);
    EXPECT_EQ(flush(m.get()), failure(save, ENOENT));  // a new failure after a success
    boot(m.get(), save.c_str(), nullptr, 0);
    change(3);
    EXPECT_EQ(flush(m.get()), failure(save, ENOENT));  // and after a reset
}

// ---- Linked saves ----

// A save reached through a symbolic link is read where the link leads and
// written there: the new image replaces the target in the target's own
// folder, and the link stays a link.
TEST(SaveLink, TheLinkSurvivesAndItsTargetGetsTheData) {
    struct Case {
        const char* name;
        std::vector<std::string> links;  // link texts from the save path on, the last to the file
        bool exists;                     // whether the final file is there before the run
    } cases[] = {
        {"absolute", {"@/real/data.sav"}, true},
        {"relative", {"../real/data.sav"}, true},
        {"chain of two", {"hop.sav", "../real/data.sav"}, true},
        {"dangling: the target is created", {"../real/data.sav"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        temp_folder dir;
        ASSERT_TRUE(fs::create_directory(dir.file("user")));
        ASSERT_TRUE(fs::create_directory(dir.file("real")));
        std::string save = dir.file("user/nurv.sav");
        std::string target = dir.file("real/data.sav");
        // Each link lives in the user folder; "@" stands for the scratch folder.
        std::string from = save;
        std::vector<std::pair<std::string, std::string>> made;
        for (size_t i = 0; i < c.links.size(); ++i) {
            std::string text = c.links[i];
            if (text[0] == '@') text = dir.path() + text.substr(1);
            ASSERT_EQ(::symlink(text.c_str(), from.c_str()), 0);
            made.push_back({from, text});
            if (i + 1 < c.links.size()) from = dir.file("user/" + c.links[i]);
        }
        auto before = pattern(8192, 9);
        if (c.exists) write_file(target, before);

        auto m = new_machine();
        std::string err;
        boot_with(m.get(), save, &err);
        EXPECT_EQ(err, "");
        EXPECT_EQ(m->save_path, save.c_str());
        EXPECT_EQ(m->eeprom[0], c.exists ? before[0] : 0xff);
        auto after = pattern(8192, 10);
        std::memcpy(m->eeprom, after.data(), 8192);
        m->ee_dirty = 1;
        EXPECT_EQ(flush(m.get()), "");
        EXPECT_EQ(m->save_writes, 1u);
        for (const auto& [link, text] : made) {
            EXPECT_TRUE(fs::is_symlink(link)) << link;
            EXPECT_EQ(fs::read_symlink(link).string(), text) << link;
        }
        EXPECT_EQ(read_file(target), after);
        EXPECT_EQ(read_file(save), after);
        EXPECT_EQ(entries(dir.file("real")), 1u);
        EXPECT_EQ(entries(dir.file("user")), made.size());
    }
}

TEST(SaveLink, AFailedWriteNamesTheFileTheLinkLeadsTo) {
    temp_folder dir;
    std::string save = dir.file("nurv.sav");
    std::string target = dir.file("gone/data.sav");
    ASSERT_EQ(::symlink("gone/data.sav", save.c_str()), 0);
    auto m = new_machine();
    boot_with(m.get(), save);
    m->ee_dirty = 1;
    EXPECT_EQ(flush(m.get()), "Save write: " + target + ": " + std::strerror(ENOENT) + "\n");
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_TRUE(fs::is_symlink(save));
}

TEST(SaveLink, ALinkLoopIsNeverReplaced) {
    temp_folder dir;
    std::string save = dir.file("nurv.sav");
    ASSERT_EQ(::symlink("nurv.sav", save.c_str()), 0);
    auto m = new_machine();
    std::string err;
    boot_with(m.get(), save, &err);
    EXPECT_EQ(err, "Save path " + save + " cannot be examined (" + std::strerror(ELOOP) +
                       "); this run will not write the save\n");
    EXPECT_EQ(m->save_path, nullptr);
    EXPECT_TRUE(fs::is_symlink(save));
    EXPECT_EQ(entries(dir), 1u);
}

// A file behind a link that is not a save is set aside beside itself, where
// the link leads; the link stays and the fresh save goes through it.
TEST(SaveLink, AWrongSizeTargetIsSetAsideWhereItLies) {
    temp_folder dir;
    ASSERT_TRUE(fs::create_directory(dir.file("real")));
    std::string save = dir.file("nurv.sav");
    std::string target = dir.file("real/data.sav");
    ASSERT_EQ(::symlink("real/data.sav", save.c_str()), 0);
    auto bytes = pattern(100, 4);
    write_file(target, bytes);
    auto m = new_machine();
    std::string err;
    boot_with(m.get(), save, &err);
    auto kept = backups(dir.file("real"), "data.sav", "wrong-size");
    ASSERT_EQ(kept.size(), 1u) << err;
    EXPECT_EQ(err, "Save file " + target + " (linked from " + save +
                       ") holds 100 bytes, not the 8192 of a save; kept it as " + kept[0] + "\n");
    EXPECT_EQ(read_file(kept[0]), bytes);
    EXPECT_TRUE(fs::is_symlink(save));
    EXPECT_EQ(m->save_path, save.c_str());
    m->ee_dirty = 1;
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_EQ(read_file(target), std::vector<uint8_t>(m->eeprom, m->eeprom + 8192));
    EXPECT_TRUE(fs::is_symlink(save));
}

// ---- Several copies of the program at once ----

// Copies of the program that flush the same save at the same time must never
// leave it torn or empty: at every moment the file holds exactly one of the
// images written. Each child process is one copy writing its own images, and
// this process reads the save all along.
TEST(SaveConcurrency, CopiesFlushingAtOnceNeverTearTheSave) {
    temp_folder dir;
    ASSERT_TRUE(dir.ok());
    std::string path = dir.file("nurv.sav");
    write_file(path, pattern(8192, 0));
    constexpr int copies = 4;
    constexpr int flushes = 120;
    // Seeds 1..240: copy c writes seed 1 + c + copies * (i mod 60).
    auto valid = [](const std::vector<uint8_t>& data) {
        return data.size() == 8192 && data == pattern(8192, data[0]) && data[0] <= 240;
    };

    std::vector<pid_t> children;
    for (int c = 0; c < copies; ++c) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto m = new_machine();
            boot(m.get(), path.c_str(), nullptr, 0);
            for (int i = 0; i < flushes; ++i) {
                auto bytes = pattern(8192, static_cast<uint8_t>(1 + c + copies * (i % 60)));
                std::memcpy(m->eeprom, bytes.data(), 8192);
                m->ee_dirty = 1;
                eeprom_flush(m.get());
                if (m->ee_dirty) ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }

    size_t reads = 0, bad = 0;
    std::string first_bad;
    std::vector<int> status(copies, -1);
    for (;;) {
        bool any = false;
        for (int c = 0; c < copies; ++c) {
            if (status[c] != -1) continue;
            int st;
            pid_t r = ::waitpid(children[c], &st, WNOHANG);
            if (r == children[c])
                status[c] = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
            else
                any = true;
        }
        if (!any) break;
        auto data = read_file(path);
        ++reads;
        if (!valid(data)) {
            if (bad++ == 0) first_bad = "size " + std::to_string(data.size());
        }
    }
    for (int c = 0; c < copies; ++c) EXPECT_EQ(status[c], 0) << "copy " << c;
    EXPECT_EQ(bad, 0u) << "first bad read: " << first_bad << " of " << reads;
    EXPECT_GT(reads, 0u);
    EXPECT_TRUE(valid(read_file(path)));
    EXPECT_EQ(entries(dir), 1u) << "no temporary file stays behind";
}

// Copies starting at the same moment on a save that is not a save: one of
// them moves it aside, and every copy goes on with a save it can write (a copy
// that finds the file already moved by another must not give up its save).
TEST(SaveConcurrency, CopiesStartingOnAFileThatIsNotASaveAllGoOn) {
    constexpr int copies = 6;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        temp_folder dir;
        ASSERT_TRUE(dir.ok());
        std::string path = dir.file("nurv.sav");
        write_file(path, {});
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> children;
        for (int c = 0; c < copies; ++c) {
            pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(gate[1]);
                char go;
                if (::read(gate[0], &go, 1) != 0) ::_exit(3);  // wait until the gate opens
                int quiet = ::open("/dev/null", O_WRONLY);
                ::dup2(quiet, 2);
                auto m = new_machine();
                boot(m.get(), path.c_str(), nullptr, 0);
                ::_exit(m->save_path ? 0 : 1);
            }
            children.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]);  // all children start at once
        for (pid_t pid : children) {
            int st = 0;
            ASSERT_EQ(::waitpid(pid, &st, 0), pid);
            EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << "a copy gave up its save";
        }
        EXPECT_EQ(backups(dir, "nurv.sav", "wrong-size").size(), 1u);
        EXPECT_EQ(entries(dir), 1u);
    }
}

}  // namespace
