#include "persistence/atomic_file.h"
#include "persistence/guarded_read.h"
#include "settings_test_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calvora {
namespace {

// What each kind of thing a file name can stand for gives. Nothing here may
// block (a pipe without a writer) or run on (a device without an end).
TEST(GuardedRead, OnlyRegularFilesWithinTheLimitAreRead) {
    testing::TSettingsFolder folder;
    const std::filesystem::path base = folder.Path;
    constexpr std::size_t kLimit = 1000;
    struct Case {
        const char* Name;
        std::function<void(const std::filesystem::path&)> Make;
        TReadRefusal Refusal;
        std::string Problem;
        std::size_t Bytes;
    } const cases[] = {
        {"ordinary file", [](const auto& p) { std::ofstream(p) << "<Calvora/>"; },
         TReadRefusal::None, "", 10},
        {"empty file", [](const auto& p) { std::ofstream(p).flush(); }, TReadRefusal::None, "", 0},
        {"exactly the limit", [](const auto& p) { std::ofstream(p) << std::string(kLimit, 'x'); },
         TReadRefusal::None, "", kLimit},
        {"one byte beyond the limit",
         [](const auto& p) { std::ofstream(p) << std::string(kLimit + 1, 'x'); },
         TReadRefusal::TooLarge, "it is larger than 1000 bytes", 0},
        {"missing", [](const auto&) {}, TReadRefusal::Missing, "there is no such file", 0},
        {"folder", [](const auto& p) { std::filesystem::create_directory(p); },
         TReadRefusal::NotAFile, "it is a folder, not a file", 0},
        {"named pipe", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         TReadRefusal::NotAFile, "it is a named pipe, not a file", 0},
        {"link to /dev/zero",
         [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); },
         TReadRefusal::NotAFile, "it is a device, not a file", 0},
        {"link to a file",
         [&base](const auto& p) {
             std::ofstream(base / "target") << "abc";
             std::filesystem::create_symlink(base / "target", p);
         },
         TReadRefusal::None, "", 3},
        {"link that leads to itself", [](const auto& p) { std::filesystem::create_symlink(p, p); },
         TReadRefusal::NotAFile, "a loop of symbolic links", 0},
        {"a file taken for a folder",
         [&base](const auto&) { std::ofstream(base / "plain") << "abc"; }, TReadRefusal::Missing,
         "a part of its path is not a folder", 0},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::path file = base / ("case" + std::to_string(++number));
        if (std::string(c.Name) == "a file taken for a folder")
            file = base / "plain" / "Calvora.xml";
        c.Make(file);
        const TGuardedRead read = ReadFileGuarded(file, kLimit);
        EXPECT_EQ(read.Refusal, c.Refusal);
        EXPECT_EQ(static_cast<bool>(read), c.Refusal == TReadRefusal::None);
        EXPECT_NE(read.Problem.find(c.Problem), std::string::npos) << read.Problem;
        EXPECT_EQ(read.Bytes.size(), c.Bytes);
    }
}

// Root reads a file whatever its mode says, so there is nothing to refuse then.
TEST(GuardedRead, UnreadableFileIsReportedAsSuch) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the administrator can read a file of mode 000";
    testing::TSettingsFolder folder;
    const std::filesystem::path file = folder.Path / "locked.xml";
    std::ofstream(file) << "<Calvora/>";
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    const TGuardedRead read = ReadFileGuarded(file, kSettingsFileLimit);
    EXPECT_EQ(read.Refusal, TReadRefusal::Unreadable);
    EXPECT_NE(read.Problem.find("Permission denied"), std::string::npos) << read.Problem;
}

TEST(GuardedRead, LimitsAreNamedInMiB) {
    EXPECT_EQ(SizeLimitText(kSettingsFileLimit), "1 MiB");
    EXPECT_EQ(SizeLimitText(kDataFileLimit), "64 MiB");
    EXPECT_EQ(SizeLimitText(1000), "1000 bytes");
    // A sparse file of 100 MB is refused by its size, without reading it.
    testing::TSettingsFolder folder;
    const std::filesystem::path big = folder.Path / "big.bam";
    std::ofstream(big).flush();
    ASSERT_EQ(::truncate(big.c_str(), 100'000'000), 0);
    const TGuardedRead read = ReadFileGuarded(big, kDataFileLimit);
    EXPECT_EQ(read.Refusal, TReadRefusal::TooLarge);
    EXPECT_NE(read.Problem.find("64 MiB"), std::string::npos) << read.Problem;
    std::string bytes;
    EXPECT_FALSE(ReadWholeFile(big, bytes));
}

} // namespace
} // namespace calvora
