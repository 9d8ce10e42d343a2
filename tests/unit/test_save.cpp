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
#include <grp.h>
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

// A file longer than the image is not a save: it is moved aside whole, the
// machine starts from an erased image, and the next flush writes a fresh save
// in its place.
TEST(SaveLoad, ALongerFileIsSetAsideWhole) {
    const size_t sizes[] = {8193, 10000, 4194304};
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

// A shorter file (other tools write 512 bytes) fills the image from its start
// and the rest stays erased; the file is left as it is until the first flush,
// which keeps its bytes aside under a name of its own before the whole image
// replaces it. An empty file holds nothing: it is simply a new save.
TEST(SaveLoad, AShorterFileFillsTheStartOfTheImageAndIsKeptAtTheFirstWrite) {
    const size_t sizes[] = {0, 1, 100, 512, 8191};
    for (size_t size : sizes) {
        SCOPED_TRACE(size);
        temp_folder dir;
        ASSERT_TRUE(dir.ok());
        std::string path = dir.file("nurv.sav");
        auto bytes = pattern(size, 11);
        write_file(path, bytes);
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
        auto m = new_machine(0x5c);
        std::string err;
        boot_with(m.get(), path, &err);
        EXPECT_EQ(err, "");
        for (size_t i = 0; i < 8192; ++i)
            ASSERT_EQ(m->eeprom[i], i < size ? bytes[i] : 0xff) << "byte " << i;
        EXPECT_FALSE(m->ee_dirty);
        EXPECT_EQ(m->save_path, path.c_str());
        EXPECT_EQ(read_file(path), bytes) << "loading changes nothing";
        EXPECT_EQ(entries(dir), 1u);

        m->eeprom[8000] = 0x42;
        m->ee_dirty = 1;
        err = flush(m.get());
        auto saved = read_file(path);
        ASSERT_EQ(saved.size(), 8192u);
        EXPECT_EQ(saved, std::vector<uint8_t>(m->eeprom, m->eeprom + 8192));
        struct stat st;
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u) << "the save keeps its permissions";
        auto kept = backups(dir, "nurv.sav", "short");
        if (size == 0) {
            EXPECT_EQ(err, "");
            EXPECT_TRUE(kept.empty());
            EXPECT_EQ(entries(dir), 1u);
            continue;
        }
        ASSERT_EQ(kept.size(), 1u) << err;
        EXPECT_EQ(err, "Save file " + path + " held " + std::to_string(size) +
                           " bytes, fewer than the 8192 of a save; kept it as " + kept[0] + "\n");
        EXPECT_EQ(read_file(kept[0]), bytes);
        EXPECT_EQ(entries(dir), 2u);

        // Only once: later flushes replace the whole image as usual.
        m->eeprom[8001] = 0x43;
        m->ee_dirty = 1;
        EXPECT_EQ(flush(m.get()), "");
        EXPECT_EQ(read_file(path)[8001], 0x43);
        EXPECT_EQ(entries(dir), 2u);
        // The next start loads the whole image.
        boot_with(m.get(), path, &err);
        EXPECT_EQ(err, "");
        EXPECT_EQ(m->eeprom[8001], 0x43);
        EXPECT_EQ(m->save_short, 0u);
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
    // Starts the run again on a save file holding `bytes`.
    void start_with(const std::vector<uint8_t>& bytes) {
        write_file(path, bytes);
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
    start_with(pattern(8192, 1));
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
    start_with(pattern(8192, 1));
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
    start_with(pattern(8192, 1));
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
    start_with(pattern(8192, 1));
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
    auto bytes = pattern(8193, 4);
    write_file(target, bytes);
    auto m = new_machine();
    std::string err;
    boot_with(m.get(), save, &err);
    auto kept = backups(dir.file("real"), "data.sav", "wrong-size");
    ASSERT_EQ(kept.size(), 1u) << err;
    EXPECT_EQ(err, "Save file " + target + " (linked from " + save +
                       ") holds 8193 bytes, not the 8192 of a save; kept it as " + kept[0] + "\n");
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
// images written. Nor does one copy silently discard another's progress: a
// copy that finds another's save in place keeps it aside before it writes, so
// every copy's last image survives. Each child process is one copy writing its
// own images, and this process reads the save all along.
TEST(SaveConcurrency, CopiesFlushingAtOnceNeverTearTheSaveNorDiscardEachOther) {
    temp_folder dir;
    ASSERT_TRUE(dir.ok());
    std::string path = dir.file("nurv.sav");
    write_file(path, pattern(8192, 0));
    constexpr int copies = 4;
    constexpr int flushes = 60;
    // Seeds 1..240: copy c writes seed 1 + c + copies * i; seed 0 is the start.
    auto valid = [](const std::vector<uint8_t>& data) {
        return data.size() == 8192 && data == pattern(8192, data[0]) && data[0] <= 240;
    };

    std::vector<pid_t> children;
    for (int c = 0; c < copies; ++c) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 2);
            auto m = new_machine();
            boot(m.get(), path.c_str(), nullptr, 0);
            for (int i = 0; i < flushes; ++i) {
                auto bytes = pattern(8192, static_cast<uint8_t>(1 + c + copies * i));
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
    EXPECT_TRUE(temporaries(dir.path()).empty()) << "no temporary file stays behind";

    // Every file is the save or a kept one, each a whole image, and the last
    // image of every copy is among them.
    std::vector<bool> last_found(copies, false);
    size_t kept = backups(dir, "nurv.sav", "changed").size();
    EXPECT_EQ(entries(dir), 1 + kept);
    for (const auto& e : fs::directory_iterator(dir.path())) {
        auto data = read_file(e.path().string());
        EXPECT_TRUE(valid(data)) << e.path();
        for (int c = 0; c < copies; ++c)
            if (data.size() == 8192 && data[0] == 1 + c + copies * (flushes - 1))
                last_found[c] = true;
    }
    for (int c = 0; c < copies; ++c) EXPECT_TRUE(last_found[c]) << "copy " << c << " lost its save";
}

// Copies take turns through a lock on the save's folder; a copy that holds it
// and never lets go (stopped in the middle of a flush) does not stall the
// others for ever: their flush goes on without it.
// Another process holding the save folder's lock (a copy in the middle of a
// flush) until release() or the end of the object.
class folder_lock_holder {
public:
    explicit folder_lock_holder(const std::string& path) {
        if (::pipe(ready_) != 0 || ::pipe(release_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            char c = platform_lock_folder(path.c_str(), 0) >= 0 ? 'y' : 'n';
            if (::write(ready_[1], &c, 1) != 1) ::_exit(2);
            if (::read(release_[0], &c, 1) < 0) ::_exit(2);
            ::_exit(0);
        }
        char c = 0;
        holding_ = pid_ > 0 && ::read(ready_[0], &c, 1) == 1 && c == 'y';
    }
    folder_lock_holder(const folder_lock_holder&) = delete;
    folder_lock_holder& operator=(const folder_lock_holder&) = delete;
    ~folder_lock_holder() { release(); }

    bool holding() const { return holding_; }

    // Lets the other process end; true once it has.
    bool release() {
        if (pid_ <= 0) return false;
        bool ok = ::write(release_[1], "x", 1) == 1;
        int st = 0;
        ok = ::waitpid(pid_, &st, 0) == pid_ && ok;
        pid_ = 0;
        for (int fd : {ready_[0], ready_[1], release_[0], release_[1]}) ::close(fd);
        return ok;
    }

private:
    int ready_[2] = {-1, -1}, release_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool holding_ = false;
};

TEST(SaveConcurrency, ACopyHoldingTheLockDoesNotStallTheOthers) {
    temp_folder dir;
    ASSERT_TRUE(dir.ok());
    std::string path = dir.file("nurv.sav");
    folder_lock_holder holder(path);
    ASSERT_TRUE(holder.holding());
    auto m = new_machine();
    boot_with(m.get(), path);
    m->eeprom[0] = 0x31;
    m->ee_dirty = 1;
    std::string err;
    {
        hang_guard guard(20);
        err = flush(m.get());
    }
    ASSERT_TRUE(holder.release());
    EXPECT_EQ(err, "");
    EXPECT_FALSE(m->ee_dirty);
    EXPECT_EQ(read_file(path)[0], 0x31);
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
        write_file(path, pattern(8193, 1));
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

// ---- A save changed under the run ----

// Before each replace the flush checks that the file at the save path is the
// one this run loaded or last wrote (same file, size and time). Whatever else
// is there was put there during the run: it is kept aside with a message
// naming the kept file, and then the image is written.
TEST(SaveChanged, AFileChangedDuringTheRunIsKeptAsideBeforeTheWrite) {
    struct Case {
        const char* name;
        bool loaded;  // whether the run started on a save file
        // What happens at the save path after the run's first flush.
        void (*meanwhile)(const std::string& path, const std::string& folder);
        size_t foreign_size;  // the size of what is there then
    } cases[] = {
        {"another file moved in", true,
         [](const std::string& path, const std::string& folder) {
             write_file(folder + "/copy", pattern(5000, 77));
             ASSERT_EQ(::rename((folder + "/copy").c_str(), path.c_str()), 0);
         },
         5000},
        {"rewritten in place, same size", true,
         [](const std::string& path, const std::string&) {
             std::FILE* f = std::fopen(path.c_str(), "r+b");
             ASSERT_NE(f, nullptr);
             auto bytes = pattern(8192, 77);
             ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
             std::fclose(f);
             // A time of its own, whatever the clock's grain.
             struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
             ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
         },
         8192},
        {"the run's file removed and another put there", false,
         [](const std::string& path, const std::string&) {
             ASSERT_EQ(::unlink(path.c_str()), 0);
             write_file(path, pattern(300, 77));
         },
         300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        temp_folder dir;
        ASSERT_TRUE(dir.ok());
        std::string path = dir.file("nurv.sav");
        if (c.loaded) write_file(path, pattern(8192, 5));
        auto m = new_machine();
        std::string err;
        boot_with(m.get(), path, &err);
        ASSERT_EQ(err, "");
        m->eeprom[0] = 6;
        m->ee_dirty = 1;
        EXPECT_EQ(flush(m.get()), "");
        c.meanwhile(path, dir.path());
        auto foreign = read_file(path);
        EXPECT_EQ(foreign.size(), c.foreign_size);

        m->eeprom[0] = 7;
        m->ee_dirty = 1;
        err = flush(m.get());
        auto kept = backups(dir, "nurv.sav", "changed");
        ASSERT_EQ(kept.size(), 1u) << err;
        EXPECT_EQ(err, "Save file " + path +
                           " was changed during this run by another program (or another copy of "
                           "this one); kept it as " + kept[0] + "\n");
        EXPECT_EQ(read_file(kept[0]), foreign);
        EXPECT_EQ(read_file(path), std::vector<uint8_t>(m->eeprom, m->eeprom + 8192));
        EXPECT_FALSE(m->ee_dirty);

        // The run's own file is replaced as usual from then on.
        m->eeprom[0] = 8;
        m->ee_dirty = 1;
        EXPECT_EQ(flush(m.get()), "");
        EXPECT_EQ(read_file(path)[0], 8);
        EXPECT_EQ(entries(dir), 2u);
    }
}

// A save file that was not there at the start and appears before the run's
// first write is not the run's either.
TEST(SaveChanged, AFilePutWhereThereWasNoneIsKept) {
    temp_folder dir;
    ASSERT_TRUE(dir.ok());
    std::string path = dir.file("nurv.sav");
    auto m = new_machine();
    boot_with(m.get(), path);
    write_file(path, pattern(8192, 9));
    m->ee_dirty = 1;
    std::string err = flush(m.get());
    auto kept = backups(dir, "nurv.sav", "changed");
    ASSERT_EQ(kept.size(), 1u) << err;
    EXPECT_EQ(err, "Save file " + path +
                       " was put there during this run by another program (or another copy of "
                       "this one); kept it as " + kept[0] + "\n");
    EXPECT_EQ(read_file(kept[0]), pattern(8192, 9));
    EXPECT_EQ(read_file(path).size(), 8192u);
}

// Two copies of the program on one save, taking turns: each write keeps the
// other's save, so neither copy's progress is lost.
TEST(SaveChanged, TwoCopiesOnOneSaveKeepEachOthersProgress) {
    temp_folder dir;
    ASSERT_TRUE(dir.ok());
    std::string path = dir.file("nurv.sav");
    write_file(path, pattern(8192, 0));
    auto a = new_machine();
    auto b = new_machine();
    boot_with(a.get(), path);
    boot_with(b.get(), path);
    auto play = [&](machine* m, uint8_t seed) {
        auto bytes = pattern(8192, seed);
        std::memcpy(m->eeprom, bytes.data(), 8192);
        m->ee_dirty = 1;
        return flush(m);
    };
    EXPECT_EQ(play(a.get(), 1), "");
    EXPECT_NE(play(b.get(), 2), "");  // keeps a's 1
    EXPECT_NE(play(a.get(), 3), "");  // keeps b's 2
    EXPECT_NE(play(b.get(), 4), "");  // keeps a's 3
    std::vector<uint8_t> found;
    for (const auto& kept : backups(dir, "nurv.sav", "changed")) found.push_back(read_file(kept)[0]);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(read_file(path), pattern(8192, 4));
    EXPECT_EQ(entries(dir), 4u);
}

// A linked save is checked and kept where the link leads; the link stays.
TEST(SaveChanged, ALinkedSaveIsKeptWhereItLies) {
    temp_folder dir;
    ASSERT_TRUE(fs::create_directory(dir.file("real")));
    std::string save = dir.file("nurv.sav");
    std::string target = dir.file("real/data.sav");
    ASSERT_EQ(::symlink("real/data.sav", save.c_str()), 0);
    auto m = new_machine();
    boot_with(m.get(), save);
    m->ee_dirty = 1;
    EXPECT_EQ(flush(m.get()), "");
    write_file(dir.file("real/other"), pattern(100, 3));
    ASSERT_EQ(::rename(dir.file("real/other").c_str(), target.c_str()), 0);
    m->ee_dirty = 1;
    std::string err = flush(m.get());
    auto kept = backups(dir.file("real"), "data.sav", "changed");
    ASSERT_EQ(kept.size(), 1u) << err;
    EXPECT_EQ(err, "Save file " + target + " (linked from " + save +
                       ") was changed during this run by another program (or another copy of "
                       "this one); kept it as " + kept[0] + "\n");
    EXPECT_EQ(read_file(kept[0]), pattern(100, 3));
    EXPECT_TRUE(fs::is_symlink(save));
    EXPECT_EQ(read_file(target).size(), 8192u);
}

// ---- A save the player made read-only ----

// A save without write permission for its owner is left as it is, whoever
// runs the program: the flush says so once and the run goes on; once the
// file is writable again the next flush writes it. (A mode check, not a
// permission failure, so it holds for the administrator too.)
TEST(SaveReadOnly, ASaveWithoutWritePermissionIsLeftAsItIs) {
    const mode_t modes[] = {0444, 0400, 0466, 0000};
    for (mode_t mode : modes) {
        SCOPED_TRACE(mode);
        temp_folder dir;
        ASSERT_TRUE(dir.ok());
        std::string path = dir.file("nurv.sav");
        write_file(path, pattern(8192, 5));
        auto m = new_machine();
        boot_with(m.get(), path);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        m->eeprom[0] = 0x99;
        m->ee_dirty = 1;
        EXPECT_EQ(flush(m.get()),
                  "Save write: " + path +
                      ": the file is read-only; this run leaves it as it is and saves nothing "
                      "until it is writable again\n");
        EXPECT_EQ(flush(m.get()), "") << "said once";
        EXPECT_TRUE(m->ee_dirty);
        EXPECT_EQ(m->save_writes, 0u);
        EXPECT_EQ(m->save_error, platform_read_only);
        struct stat st;
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode);
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
        EXPECT_EQ(read_file(path), pattern(8192, 5));
        EXPECT_EQ(entries(dir), 1u);

        EXPECT_EQ(flush(m.get()),
                  "Save write: " + path + ": written again after 2 failed attempts\n");
        EXPECT_FALSE(m->ee_dirty);
        EXPECT_EQ(read_file(path)[0], 0x99);
    }
}

// ---- Owner and group ----

// The replaced save keeps the owner and group of the file it replaces: a run
// as the administrator never leaves the player a save it cannot read.
TEST(SaveOwner, TheAdministratorKeepsThePlayersOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give files away";
    temp_folder dir;
    ASSERT_TRUE(dir.ok());
    std::string path = dir.file("nurv.sav");
    write_file(path, pattern(8192, 5));
    ASSERT_EQ(::chown(path.c_str(), 12345, 23456), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    auto m = new_machine();
    boot_with(m.get(), path);
    m->ee_dirty = 1;
    EXPECT_EQ(flush(m.get()), "");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 23456u);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(read_file(path), std::vector<uint8_t>(m->eeprom, m->eeprom + 8192));
}

// An ordinary user who replaces a save of another owner (in a folder the user
// may write) cannot give the new file away; the save is written anyway and
// keeps its permission bits. Run as a child that drops to another user.
TEST(SaveOwner, AnOrdinaryUserKeepsTheModeWhenTheOwnerCannotBeKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the administrator to set the scene";
    temp_folder dir;
    ASSERT_TRUE(dir.ok());
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    std::string path = dir.file("nurv.sav");
    write_file(path, pattern(8192, 5));
    ASSERT_EQ(::chown(path.c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(23456, 23456, 23456) != 0 ||
            ::setresuid(12345, 12345, 12345) != 0)
            ::_exit(3);
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 2);
        auto m = new_machine();
        boot(m.get(), path.c_str(), nullptr, 0);
        m->eeprom[0] = 0x77;
        m->ee_dirty = 1;
        eeprom_flush(m.get());
        ::_exit(m->ee_dirty ? 1 : 0);
    }
    int st = 0;
    ASSERT_EQ(::waitpid(pid, &st, 0), pid);
    ASSERT_TRUE(WIFEXITED(st));
    ASSERT_EQ(WEXITSTATUS(st), 0) << "the flush failed";
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 12345u);
    EXPECT_EQ(info.st_mode & 0777, 0664u);
    EXPECT_EQ(read_file(path)[0], 0x77);
}

// ---- Temporary files left by killed copies ----

// Start-up removes the temporary files of the save's own pattern that a copy
// killed during a flush left beside it: regular files named exactly
// "<save>.tmp-XXXXXX", never anything else, never through a link.
TEST(SaveTemporaries, StartUpRemovesOnlyItsOwnLeftovers) {
    temp_folder dir;
    ASSERT_TRUE(dir.ok());
    std::string path = dir.file("nurv.sav");
    write_file(path, pattern(8192, 1));
    write_file(dir.file("outside"), {1, 2, 3});
    struct Entry {
        std::string name;
        char kind;  // 'f' file, 'd' folder, 'l' link to "outside"
        bool removed;
    } made[] = {
        {"nurv.sav.tmp-a1B2c3", 'f', true},
        {"nurv.sav.tmp-XXXXXX", 'f', true},
        {"nurv.sav.tmp-000000", 'f', true},
        {"nurv.sav.tmp-a1B2c", 'f', false},
        {"nurv.sav.tmp-a1B2c34", 'f', false},
        {"nurv.sav.tmp-a1B2c_", 'f', false},
        {"nurv.sav.tmp", 'f', false},
        {"nurv.sav.tmp-a1B2c3.bak", 'f', false},
        {"other.sav.tmp-a1B2c3", 'f', false},
        {"xnurv.sav.tmp-a1B2c3", 'f', false},
        {"nurv.sav.tmp-L1nk00", 'l', false},
        {"nurv.sav.tmp-D1r000", 'd', false},
    };
    for (const Entry& e : made) {
        std::string p = dir.file(e.name);
        if (e.kind == 'f') {
            write_file(p, {7});
        } else if (e.kind == 'd') {
            ASSERT_TRUE(fs::create_directory(p));
        } else {
            ASSERT_EQ(::symlink("outside", p.c_str()), 0);
        }
    }
    testing::internal::CaptureStderr();
    save_remove_stale_temporaries(path.c_str());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Save: removed 3 temporary files left beside " + path +
                       " by an interrupted save\n");
    for (const Entry& e : made)
        EXPECT_EQ(fs::exists(fs::symlink_status(dir.file(e.name))), !e.removed) << e.name;
    EXPECT_EQ(read_file(dir.file("outside")), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(read_file(path), pattern(8192, 1));

    // A linked save: its leftovers lie where the link leads.
    ASSERT_TRUE(fs::create_directory(dir.file("real")));
    write_file(dir.file("real/data.sav.tmp-Zz9Zz9"), {7});
    ASSERT_EQ(::symlink("real/data.sav", dir.file("linked.sav").c_str()), 0);
    testing::internal::CaptureStderr();
    save_remove_stale_temporaries(dir.file("linked.sav").c_str());
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(dir.file("real/data.sav.tmp-Zz9Zz9")));
}

// A flush holds the folder lock for as long as its temporary file exists: a
// copy starting meanwhile leaves that file alone, however old it looks.
TEST(SaveTemporaries, AFlushUnderWayIsLeftAlone) {
    temp_folder dir;
    ASSERT_TRUE(dir.ok());
    std::string path = dir.file("nurv.sav");
    std::string temporary = dir.file("nurv.sav.tmp-Abc123");
    write_file(temporary, {7});
    struct timespec old_times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, temporary.c_str(), old_times, 0), 0);
    // The flushing copy: another process holding the lock.
    folder_lock_holder holder(path);
    ASSERT_TRUE(holder.holding());
    testing::internal::CaptureStderr();
    save_remove_stale_temporaries(path.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fs::exists(temporary));
    ASSERT_TRUE(holder.release());
    // The copy is done (or was killed): now the file is a leftover.
    testing::internal::CaptureStderr();
    save_remove_stale_temporaries(path.c_str());
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(temporary));
}

}  // namespace
