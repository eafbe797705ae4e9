// The safe writer as the owner of a file meets it: what others see of the file
// (its group) and what a power loss would leave (the order of syncs and renames).
// The program is linked with the writer's fsync, fdatasync and rename calls
// wrapped (see CMakeLists.txt): each still goes to the system, and while a test
// records, it is also noted down.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/SafeFileWriter.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The calls noted while a test records, in order; null while none does.
std::vector<std::string>* noted = nullptr;

void noteSync(int fd) {
    if (noted != nullptr) {
        struct stat info {};
        const bool file = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
        noted->push_back(file ? "sync file" : "sync folder");
    }
}

}  // namespace

extern "C" {
int __real_fsync(int fd);
int __real_fdatasync(int fd);
int __real_rename(const char* from, const char* to);

int __wrap_fsync(int fd) {
    noteSync(fd);
    return __real_fsync(fd);
}

int __wrap_fdatasync(int fd) {
    noteSync(fd);
    return __real_fdatasync(fd);
}

int __wrap_rename(const char* from, const char* to) {
    if (noted != nullptr) {
        noted->push_back("rename");
    }
    return __real_rename(from, to);
}
}

namespace {

// A group this process may give its own file although its new files get
// another: any group for root, else one of the user's further groups. Root may
// give a group that has no entry in the system.
constexpr gid_t kAnyOtherGroup = 65532;
constexpr gid_t kNoGroup = static_cast<gid_t>(-1);

gid_t otherGroup() {
    if (::geteuid() == 0) {
        return ::getegid() == kAnyOtherGroup ? kAnyOtherGroup + 1 : kAnyOtherGroup;
    }
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(count > 0 ? count : 0));
    if (count > 0 && ::getgroups(count, groups.data()) == count) {
        for (const gid_t group : groups) {
            if (group != ::getegid()) {
                return group;
            }
        }
    }
    return kNoGroup;
}

TEST(SafeFileWriterTest, TheOwnersSaveKeepsTheFilesOtherGroup) {
    const gid_t group = otherGroup();
    if (group == kNoGroup) {
        GTEST_SKIP() << "the user belongs to one group only";
    }
    testsupport::ScratchFolder folder;
    // Without the set-group-ID bit the folder gives a new file the process's group.
    ASSERT_EQ(::chmod(folder.path().c_str(), S_IRWXU), 0);
    folder.writeFile("level.txt", "old\n");
    ASSERT_EQ(::chown("level.txt", ::geteuid(), group), 0);
    std::string problem;
    ASSERT_TRUE(SafeFileWriter::write("level.txt", "new\n", problem)) << problem;
    EXPECT_EQ(folder.readFile("level.txt"), "new\n");
    struct stat info {};
    ASSERT_EQ(::stat("level.txt", &info), 0);
    EXPECT_EQ(info.st_gid, group);
}

TEST(SafeFileWriterTest, TheNewContentsAreSyncedBeforeTheyTakeTheName) {
    testsupport::ScratchFolder folder;
    folder.writeFile("level.txt", "old\n");
    std::vector<std::string> calls;
    std::string problem;
    noted = &calls;
    const bool written = SafeFileWriter::write("level.txt", "new\n", problem);
    noted = nullptr;
    ASSERT_TRUE(written) << problem;
    EXPECT_EQ(calls, (std::vector<std::string>{"sync file", "rename", "sync folder"}));
}

}  // namespace
