// The save file: loading at reset, the atomic replace of a flush, and what
// happens to a save file that exists but cannot be read.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "machine_fixture.h"
#include "runtime/eeprom.h"

namespace {

namespace fs = std::filesystem;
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

// The backups that a boot moved aside, by their name pattern.
std::vector<std::string> backups(const temp_folder& dir, const std::string& name) {
    std::vector<std::string> found;
    std::string prefix = name + ".unreadable-";
    for (const auto& e : fs::directory_iterator(dir.path())) {
        std::string f = e.path().filename().string();
        if (f.rfind(prefix, 0) == 0 && f.size() > 4 && f.substr(f.size() - 4) == ".bak")
            found.push_back(e.path().string());
    }
    return found;
}

size_t entries(const temp_folder& dir) {
    size_t n = 0;
    for (auto it = fs::directory_iterator(dir.path()); it != fs::directory_iterator(); ++it) ++n;
    return n;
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

TEST(SaveLoad, FileSizes) {
    struct {
        const char* name;
        size_t size;
    } cases[] = {{"empty", 0}, {"100 bytes", 100}, {"exact", 8192}, {"10,000 bytes", 10000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        temp_folder dir;
        ASSERT_TRUE(dir.ok());
        std::string path = dir.file("nurv.sav");
        auto bytes = pattern(c.size, 3);
        write_file(path, bytes);
        auto m = new_machine(0x5c);
        std::string err;
        boot_with(m.get(), path, &err);
        EXPECT_EQ(err, "");
        size_t loaded = std::min<size_t>(c.size, 8192);
        for (size_t i = 0; i < 8192; ++i)
            ASSERT_EQ(m->eeprom[i], i < loaded ? bytes[i] : 0xff) << "byte " << i;
        EXPECT_FALSE(m->ee_dirty);
        EXPECT_EQ(m->save_path, path.c_str());
        EXPECT_EQ(read_file(path), bytes);  // loading never changes the file
        EXPECT_EQ(entries(dir), 1u);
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

TEST(SaveLoad, ReadErrorReportsAndMovesTheFileAside) {
    temp_folder dir;
    std::string path = dir.file("nurv.sav");
    ASSERT_EQ(::symlink("/proc/self/mem", path.c_str()), 0);
    if (!read_fails(path)) GTEST_SKIP() << "no file with failing reads here";

    auto m = new_machine();
    std::string err;
    boot_with(m.get(), path, &err);
    EXPECT_NE(err.find("Save read failed after 0 bytes\n"), std::string::npos) << err;
    EXPECT_NE(err.find(path), std::string::npos) << err;
    for (size_t i = 0; i < 8192; ++i) ASSERT_EQ(m->eeprom[i], 0xff);
    EXPECT_EQ(m->save_path, path.c_str());
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    auto kept = backups(dir, "nurv.sav");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(fs::is_symlink(kept[0]));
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
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

class SaveFlush : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        path = dir.file("game.sav");
        tmp = path + ".tmp";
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

    temp_folder dir;
    std::string path, tmp;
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
    EXPECT_FALSE(fs::exists(tmp));
    EXPECT_EQ(flush(m.get()), "");  // clean again: no second write
    EXPECT_EQ(m->save_writes, 1u);
    change(6);
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_EQ(read_file(path), image());
    EXPECT_EQ(m->save_writes, 2u);
    EXPECT_EQ(entries(dir), 1u);

    // The next reset loads what was written.
    auto expect = image();
    boot(m.get(), path.c_str(), nullptr, 0);
    EXPECT_EQ(image(), expect);
    EXPECT_EQ(m->save_writes, 0u);
}

TEST_F(SaveFlush, TemporaryFileThatCannotBeCreated) {
    write_file(path, pattern(8192, 1));
    change(2);
    ASSERT_TRUE(fs::create_directory(tmp));
    std::string err = flush(m.get());
    EXPECT_EQ(err.rfind("Save write: ", 0), 0u) << err;
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_EQ(m->save_writes, 0u);
    EXPECT_EQ(read_file(path), pattern(8192, 1));
    fs::remove(tmp);
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_FALSE(m->ee_dirty);
    EXPECT_EQ(m->save_writes, 1u);
    EXPECT_EQ(read_file(path), image());
}

TEST_F(SaveFlush, WriteThatRunsOutOfSpace) {
    write_file(path, pattern(8192, 1));
    change(3);
    ASSERT_EQ(::symlink("/dev/full", tmp.c_str()), 0);
    std::string err = flush(m.get());
    EXPECT_EQ(err, std::string("Save write: ") + std::strerror(ENOSPC) + "\n");
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_EQ(m->save_writes, 0u);
    EXPECT_EQ(read_file(path), pattern(8192, 1));
    fs::remove(tmp);
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_EQ(read_file(path), image());
    EXPECT_EQ(m->save_writes, 1u);
}

// When the final replace fails the new image waits in P.tmp, the save file
// itself is untouched, and the next flush tries again.
TEST_F(SaveFlush, ReplaceThatFails) {
    ASSERT_TRUE(fs::create_directory(path));  // a file cannot replace a folder
    change(4);
    std::string err = flush(m.get());
    EXPECT_EQ(err.rfind("Save write: ", 0), 0u) << err;
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_EQ(read_file(tmp), image());
    EXPECT_TRUE(fs::is_directory(path));
    fs::remove(path);
    change(5);
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_EQ(read_file(path), image());
    EXPECT_FALSE(fs::exists(tmp));
    EXPECT_EQ(m->save_writes, 1u);
}

TEST_F(SaveFlush, ReadOnlyFolderFailsThenSucceeds) {
    write_file(path, pattern(8192, 1));
    change(7);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    if (!folder_permissions_bind(dir.path())) GTEST_SKIP() << "folder permissions do not stop this process";
    std::string err = flush(m.get());
    EXPECT_EQ(err, std::string("Save write: ") + std::strerror(EACCES) + "\n");
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_EQ(read_file(path), pattern(8192, 1));
    ASSERT_EQ(::chmod(dir.path().c_str(), 0700), 0);
    EXPECT_EQ(flush(m.get()), "");
    EXPECT_FALSE(m->ee_dirty);
    EXPECT_EQ(read_file(path), image());
}

TEST_F(SaveFlush, FolderMissing) {
    fs::remove(dir.path());
    change(8);
    std::string err = flush(m.get());
    EXPECT_EQ(err, std::string("Save write: ") + std::strerror(ENOENT) + "\n");
    EXPECT_TRUE(m->ee_dirty);
    EXPECT_EQ(m->save_writes, 0u);
}

}  // namespace
