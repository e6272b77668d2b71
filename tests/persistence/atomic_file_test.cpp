/*
 * Tests for WriteFileAtomically, RemoveStaleTemporaryFiles and KeepDamagedFile, each run in a
 * fresh TSettingsFolder that already holds a Data subfolder. WriteFileAtomically returns an empty
 * string on success and a message otherwise. It must replace the whole content, keep the old
 * permission bits, follow symbolic links to the real file, and leave no ".tmp-" file behind.
 * KeepDamagedFile moves a file aside under ".damaged" or a numbered ".damaged-N" name and returns
 * the new path, or an empty path when nothing was moved.
 */
#include "persistence/atomic_file.h"
#include "settings_test_folder.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace calvora {
namespace {

// The second save must carry over the 0600 mode set in between rather than give the replacement a
// mode of its own.
TEST(AtomicFile, ReplacesTheWholeFileAndKeepsItsPermissions) {
    testing::TSettingsFolder folder;
    const std::filesystem::path target = folder.Path / "file.xml";
    ASSERT_EQ(WriteFileAtomically(target, "first"), "");
    EXPECT_EQ(testing::TSettingsFolder::ReadText(target), "first");
    std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write);
    ASSERT_EQ(WriteFileAtomically(target, "second"), "");
    EXPECT_EQ(testing::TSettingsFolder::ReadText(target), "second");
    struct stat status {};
    ASSERT_EQ(stat(target.c_str(), &status), 0);
    // Masking with 0777 drops the file-type bits from st_mode and leaves only the permission bits
    // to compare.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path),
                            std::filesystem::directory_iterator()),
              2); // the file and the Data folder
}

TEST(AtomicFile, FailureLeavesTheTargetAlone) {
    testing::TSettingsFolder folder;
    // The parent folder does not exist, so the save cannot even start, and the message must name
    // the missing part of the path.
    const std::filesystem::path target = folder.Path / "missing" / "file.xml";
    const std::string problem = WriteFileAtomically(target, "text");
    EXPECT_NE(problem.find("missing"), std::string::npos) << problem;
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST(AtomicFile, StaleTemporaryFilesAreRemoved) {
    testing::TSettingsFolder folder;
    const std::filesystem::path target = folder.Path / "Calvora.xml";
    const std::filesystem::path stale = folder.Path / "Calvora.xml.tmp-abc123";
    const std::filesystem::path fresh = folder.Path / "Calvora.xml.tmp-def456";
    // This one is as old as the stale one, but its suffix has a different shape, so the remover
    // must leave it even though it is old.
    const std::filesystem::path other = folder.Path / "Calvora.xml.tmp-kept-as-is";
    for (const auto& file : {stale, fresh, other}) {
        // The temporary stream closes at the end of the statement, so each file exists with
        // content before its time is changed.
        std::ofstream(file) << "partial";
    }
    // Five minutes back ages two of the files, so stale and fresh differ only in age and stale and
    // other differ only in suffix.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    std::filesystem::last_write_time(stale, old);
    std::filesystem::last_write_time(other, old);
    RemoveStaleTemporaryFiles(target);
    EXPECT_FALSE(std::filesystem::exists(stale));
    // A young one may belong to a save under way in another process.
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_TRUE(std::filesystem::exists(other));
}

TEST(AtomicFile, DamagedFilesAreNumbered) {
    testing::TSettingsFolder folder;
    const std::filesystem::path file = folder.Path / "Calvora.xml";
    std::ofstream(file) << "one";
    // The first copy takes the bare ".damaged" name and the second takes "-2"; no "-1" name is
    // used.
    EXPECT_EQ(KeepDamagedFile(file), folder.Path / "Calvora.xml.damaged");
    std::ofstream(file) << "two";
    EXPECT_EQ(KeepDamagedFile(file), folder.Path / "Calvora.xml.damaged-2");
    EXPECT_EQ(testing::TSettingsFolder::ReadText(folder.Path / "Calvora.xml.damaged"), "one");
    EXPECT_EQ(KeepDamagedFile(file), std::filesystem::path()); // nothing left to move
}

// A saved file reached through a symbolic link: the file behind it gets the new
// text and the link stays a link.
TEST(AtomicFile, SavingThroughALinkWritesItsTarget) {
    testing::TSettingsFolder folder;
    const std::filesystem::path elsewhere = folder.Path / "Data" / "real.xml";
    std::ofstream(elsewhere) << "old";
    const std::filesystem::path link = folder.Path / "Calvora.xml";
    // The target is relative, so it must be resolved against the link's own folder rather than the
    // working directory.
    std::filesystem::create_symlink("Data/real.xml", link); // relative to the link's folder
    ASSERT_EQ(WriteFileAtomically(link, "new"), "");
    // The replacement lands on the real file; the link itself is not swapped for a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(testing::TSettingsFolder::ReadText(elsewhere), "new");
    // A chain of links is followed to its end too.
    const std::filesystem::path second = folder.Path / "second.xml";
    // Here second points to link, which points to Data/real.xml, so two hops must be followed.
    std::filesystem::create_symlink(link, second);
    ASSERT_EQ(WriteFileAtomically(second, "newer"), "");
    EXPECT_TRUE(std::filesystem::is_symlink(second));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(testing::TSettingsFolder::ReadText(elsewhere), "newer");
}

// What may not be replaced is refused with a message and left exactly as it was.
TEST(AtomicFile, RefusedTargetsStayAsTheyWere) {
    testing::TSettingsFolder folder;
    const std::filesystem::path base = folder.Path;
    struct Case {
        const char* Name;
        std::function<std::filesystem::path()> Make;
        const char* Problem;
    } const cases[] = {
        {"read-only file",
         [&] {
             const auto file = base / "readonly.xml";
             std::ofstream(file) << "kept";
             // No write bit for anyone, so the save must refuse the file rather than replace it
             // through a rename.
             std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::group_read);
             return file;
         },
         "is read-only"},
        {"link to a read-only file",
         [&] {
             const auto file = base / "readonly2.xml";
             std::ofstream(file) << "kept";
             std::filesystem::permissions(file, std::filesystem::perms::owner_read);
             // The read-only check applies to the file behind the link, not to the link's own
             // permissions.
             std::filesystem::create_symlink(file, base / "link-to-readonly.xml");
             return base / "link-to-readonly.xml";
         },
         "is read-only"},
        {"folder",
         [&] {
             std::filesystem::create_directory(base / "folder.xml");
             return base / "folder.xml";
         },
         "is not a regular file"},
        {"link to /dev/null",
         [&] {
             // The message names the resolved target, /dev/null, not the link that leads to it.
             std::filesystem::create_symlink("/dev/null", base / "null.xml");
             return base / "null.xml";
         },
         "/dev/null is not a regular file"},
        {"link loop",
         [&] {
             // The link points at itself, so resolving it can never end.
             std::filesystem::create_symlink(base / "loop.xml", base / "loop.xml");
             return base / "loop.xml";
         },
         "too many symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::filesystem::path target = c.Make();
        // symlink_status reports a link as a link, so a target that is a link must still be one
        // after the refused save.
        const auto before = std::filesystem::symlink_status(target).type();
        const std::string problem = WriteFileAtomically(target, "replaced");
        EXPECT_NE(problem.find(c.Problem), std::string::npos) << problem;
        EXPECT_EQ(std::filesystem::symlink_status(target).type(), before);
        // The error_code overload keeps the self-looping link from throwing here.
        std::error_code error;
        // Only the read-only cases have a regular file behind the target, so only they have
        // content to compare.
        if (std::filesystem::is_regular_file(target, error)) {
            EXPECT_EQ(testing::TSettingsFolder::ReadText(target), "kept");
        }
    }
    // Nothing was left behind by the refused saves.
    for (const auto& entry : std::filesystem::directory_iterator(base)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << entry.path();
    }
}

// With every name for a damaged copy taken, the damaged file stays where it is
// and none of the copies is replaced.
TEST(AtomicFile, DamagedFileStaysWhenEveryNameIsTaken) {
    testing::TSettingsFolder folder;
    const std::filesystem::path file = folder.Path / "Calvora.xml";
    // This fills ".damaged" and then ".damaged-2" through ".damaged-N" for every number up to
    // kMostDamagedCopies, each holding its own number as text.
    for (int number = 1; number <= kMostDamagedCopies; ++number) {
        std::filesystem::path aside = file;
        aside += number == 1 ? ".damaged" : ".damaged-" + std::to_string(number);
        std::ofstream(aside) << number;
    }
    std::ofstream(file) << "damaged original";
    // With no free name, an empty path is returned and the original stays in place.
    EXPECT_EQ(KeepDamagedFile(file), std::filesystem::path());
    EXPECT_EQ(testing::TSettingsFolder::ReadText(file), "damaged original");
    // The copy named -999 still holds "999", so no existing copy was overwritten.
    EXPECT_EQ(testing::TSettingsFolder::ReadText(folder.Path / "Calvora.xml.damaged-999"), "999");
    // One name freed: that one is taken, and only that one.
    std::filesystem::remove(folder.Path / "Calvora.xml.damaged-500");
    EXPECT_EQ(KeepDamagedFile(file), folder.Path / "Calvora.xml.damaged-500");
    // Its neighbour -501 still holds its own text, so only the freed name was used.
    EXPECT_EQ(testing::TSettingsFolder::ReadText(folder.Path / "Calvora.xml.damaged-501"), "501");
}

} // namespace
} // namespace calvora
