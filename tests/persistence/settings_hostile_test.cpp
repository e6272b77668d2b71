#include "persistence/app_info_xml.h"
#include "persistence/atomic_file.h"
#include "persistence/guarded_read.h"
#include "settings_test_folder.h"
#include "utf16_bytes.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sys/stat.h>
#include <unistd.h>

// The settings store given settings files that are damaged, hostile or out of
// reach. It must start every time, with the defaults where it has to, never
// hang, never lose a file it could not read, and never save a file it could not
// read back.

namespace calvora {
namespace {

constexpr TDateTime k31January2011 = 40574;

class SettingsHostileTest : public ::testing::Test {
protected:
    std::unique_ptr<TAppInfoXML> Open(const std::filesystem::path& folder) {
        TAppInfoEnvironment environment;
        environment.AppFolder = folder;
        environment.Regional = TRegionalSettings::UnitedStates();
        environment.Owner = &Owner;
        environment.Today = k31January2011;
        return std::make_unique<TAppInfoXML>(environment);
    }
    std::unique_ptr<TAppInfoXML> Open() { return Open(Folder.Path); }

    // The names in the settings folder, to see that nothing was added or moved.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder.Path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static bool WellFormed(const std::string& text) {
        pugi::xml_document xml;
        return static_cast<bool>(xml.load_string(text.c_str()));
    }

    testing::TSettingsFolder Folder;
    TFixedSystemOwner Owner{"Ada Lovelace", "Analytical Engines"};
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string Nested(std::size_t levels) {
    std::string text = "<Calvora>";
    for (std::size_t i = 0; i < levels; ++i)
        text += "<a>";
    for (std::size_t i = 0; i < levels; ++i)
        text += "</a>";
    return text + "</Calvora>";
}

// Something named Calvora.xml that cannot be read is not damaged: it is told,
// the defaults are used in memory and it is left exactly as it was, also after
// writes that would otherwise save the file.
TEST_F(SettingsHostileTest, SettingsOutOfReachAreLeftAlone) {
    const std::filesystem::path file = Folder.SettingsFile();
    struct Case {
        const char* Name;
        std::function<void()> Make;
        const char* Told;
        bool NeedsUser; // the administrator reads anything
    } const cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(file); }, "it is a folder", false},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "it is a named pipe",
         false},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file); },
         "it is a device", false},
        {"a file of mode 000",
         [&] {
             Folder.WriteFile("<Calvora><RunTimes>7</RunTimes></Calvora>");
             ASSERT_EQ(::chmod(file.c_str(), 0), 0);
         },
         "Permission denied", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.NeedsUser && ::geteuid() == 0)
            continue;
        c.Make();
        const auto type = std::filesystem::symlink_status(file).type();
        const std::vector<std::string> before = Names();
        {
            auto settings = Open();
            EXPECT_TRUE(Contains(settings->LoadProblem(), c.Told)) << settings->LoadProblem();
            EXPECT_TRUE(Contains(settings->LoadProblem(), "left as it is"))
                << settings->LoadProblem();
            EXPECT_EQ(settings->Fields().PYRText, 5);
            EXPECT_EQ(settings->Fields().UserName, "Ada Lovelace");
            settings->WriteString("Account", "AccountCity", "Zurich");
            EXPECT_EQ(settings->ReadString("Account", "AccountCity", ""), "Zurich");
            EXPECT_TRUE(Contains(settings->SaveProblem(), "could not be read"))
                << settings->SaveProblem();
            settings->WriteRunTimesAtExit();
        }
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), type);
        EXPECT_EQ(Names(), before);
        std::error_code error;
        std::filesystem::remove_all(file, error);
    }
}

// Damaged files, however large or deep, are kept aside at once and replaced by
// the defaults.
TEST_F(SettingsHostileTest, DamagedFilesAreKeptAsideAtOnce) {
    struct Case {
        const char* Name;
        std::string Bytes;
        const char* Told;
    } const cases[] = {
        // 210 KB that once took 43 s and 1.8 GB and were saved as 900 MB.
        {"30,000 nested elements", Nested(30000), "nest deeper than 32 levels"},
        {"100,000 nested elements", Nested(100000), "nest deeper than 32 levels"},
        {"larger than 1 MiB",
         "<Calvora><UserName>" + std::string(1 << 20, 'x') + "</UserName></Calvora>",
         "larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Folder.WriteFile(c.Bytes);
        auto settings = Open();
        EXPECT_TRUE(Contains(settings->LoadProblem(), c.Told)) << settings->LoadProblem();
        const std::filesystem::path aside = Folder.Path / "Calvora.xml.damaged";
        EXPECT_EQ(testing::TSettingsFolder::ReadText(aside), c.Bytes);
        EXPECT_EQ(settings->Fields().UserName, "Ada Lovelace");
        EXPECT_EQ(settings->SaveProblem(), "");
        // The new file holds the defaults and is small.
        const std::string text = Folder.FileText();
        EXPECT_TRUE(WellFormed(text));
        EXPECT_LT(text.size(), 4096u);
        std::filesystem::remove(aside);
    }
}

// With every name for a damaged copy taken, the damaged file is kept in place
// and never overwritten by a save.
TEST_F(SettingsHostileTest, DamagedOriginalIsNeverOverwritten) {
    for (int number = 1; number <= kMostDamagedCopies; ++number) {
        const std::string name =
            "Calvora.xml" +
            (number == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(number));
        std::ofstream(Folder.Path / name) << number;
    }
    const std::string damaged = "<Calvora><UserName>Ad";
    Folder.WriteFile(damaged);
    {
        auto settings = Open();
        EXPECT_TRUE(Contains(settings->LoadProblem(), "could not be moved aside"))
            << settings->LoadProblem();
        settings->WriteString("Account", "AccountCity", "Zurich");
        EXPECT_NE(settings->SaveProblem(), "");
        settings->WriteRunTimesAtExit();
    }
    EXPECT_EQ(Folder.FileText(), damaged);
    EXPECT_EQ(testing::TSettingsFolder::ReadText(Folder.Path / "Calvora.xml.damaged"), "1");
}

// One stray byte does not turn a UTF-8 file into windows-1252: "Jürgen" stays
// "Jürgen" (not "JÃ¼rgen"), and only the stray byte is read as windows-1252.
TEST_F(SettingsHostileTest, OneInvalidByteDoesNotReencodeTheFile) {
    Folder.WriteFile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<Calvora MajorVersion=\"2\" MinorVersion=\"0\"><RunTimes>3</RunTimes>"
                     "<CommonProperties><UserName>Jürgen</UserName>"
                     "<Organization>Caf\xE9</Organization></CommonProperties></Calvora>");
    {
        auto settings = Open();
        EXPECT_EQ(settings->LoadProblem(), "");
        EXPECT_EQ(settings->Fields().UserName, "Jürgen");
        EXPECT_EQ(settings->Fields().Organization, "Café");
        settings->WriteString("Account", "AccountCity", "Zürich");
    }
    const std::string text = Folder.FileText();
    EXPECT_TRUE(Contains(text, "<UserName>Jürgen</UserName>")) << text;
    EXPECT_FALSE(Contains(text, "JÃ")) << text;
    EXPECT_EQ(Open()->Fields().UserName, "Jürgen");
}

// Characters XML 1.0 cannot hold never reach the file, whether written by the
// program or found in a file (raw or as references); the file stays readable.
TEST_F(SettingsHostileTest, ControlCharactersAreDropped) {
    Folder.WriteFile("<Calvora MajorVersion=\"2\" MinorVersion=\"0\"><RunTimes>3</RunTimes>"
                     "<CommonProperties><UserName>Ad&#1;a</UserName>"
                     "<Organization>Eng\x02ines</Organization></CommonProperties></Calvora>");
    {
        auto settings = Open();
        EXPECT_EQ(settings->LoadProblem(), "");
        EXPECT_EQ(settings->Fields().UserName, "Ada");
        EXPECT_EQ(settings->Fields().Organization, "Engines");
        settings->WriteString("Account", "AccountCity", "ro\x01\x0bot");
        EXPECT_EQ(settings->ReadString("Account", "AccountCity", ""), "root");
        EXPECT_EQ(settings->SaveProblem(), "");
    }
    const std::string text = Folder.FileText();
    EXPECT_TRUE(WellFormed(text)) << text;
    EXPECT_FALSE(Contains(text, "&#")) << text;
    auto reopened = Open();
    EXPECT_EQ(reopened->LoadProblem(), "");
    EXPECT_EQ(reopened->Fields().AccountCity, "root");
    EXPECT_EQ(reopened->Fields().UserName, "Ada");
}

// UTF-16 as some editors save it, with or without a byte order mark.
TEST_F(SettingsHostileTest, Utf16FilesAreRead) {
    const std::u16string text =
        u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
        u"<Calvora MajorVersion=\"2\" MinorVersion=\"0\"><RunTimes>9</RunTimes>"
        u"<CommonProperties><UserName>Jürgen</UserName></CommonProperties>"
        u"</Calvora>";
    for (const bool bigEndian : {false, true}) {
        for (const bool mark : {false, true}) {
            SCOPED_TRACE(std::string(bigEndian ? "big" : "little") + (mark ? " with" : " without") +
                         " byte order mark");
            Folder.WriteFile(Utf16(text, bigEndian, mark));
            auto settings = Open();
            EXPECT_EQ(settings->LoadProblem(), "");
            EXPECT_EQ(settings->RunTimes(), 9);
            EXPECT_EQ(settings->Fields().UserName, "Jürgen");
        }
    }
}

TEST_F(SettingsHostileTest, RunCounterStopsAtTheLargestInteger) {
    Folder.WriteFile("<Calvora MajorVersion=\"2\" MinorVersion=\"0\">"
                     "<RunTimes>2147483646</RunTimes></Calvora>");
    Open()->WriteRunTimesAtExit();
    EXPECT_EQ(Open()->RunTimes(), INT32_MAX);
    Open()->WriteRunTimesAtExit();
    EXPECT_EQ(Open()->RunTimes(), INT32_MAX);
    EXPECT_TRUE(Contains(Folder.FileText(), "<RunTimes>2147483647</RunTimes>"));
}

// A settings folder that is a file (CALVORA_HOME naming one): told, defaults in
// memory, and nothing written anywhere, neither beside it nor elsewhere.
TEST_F(SettingsHostileTest, SettingsFolderThatIsAFileSavesNothing) {
    const std::filesystem::path file = Folder.Path / "profile";
    std::ofstream(file) << "not a folder";
    const std::vector<std::string> before = Names();
    {
        auto settings = Open(file / "");
        EXPECT_TRUE(Contains(settings->LoadProblem(), "\"" + file.string() + "\" is not a folder"))
            << settings->LoadProblem();
        EXPECT_EQ(settings->Fields().UserName, "Ada Lovelace");
        settings->WriteRunTimesAtExit();
        // This is what makes an installer's run fail.
        EXPECT_TRUE(Contains(settings->SaveProblem(), "is not a folder"))
            << settings->SaveProblem();
    }
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(testing::TSettingsFolder::ReadText(file), "not a folder");
}

TEST_F(SettingsHostileTest, SettingsFolderThatCannotBeWrittenFailsTheSave) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the administrator writes into any folder";
    ASSERT_EQ(::chmod(Folder.Path.c_str(), 0555), 0);
    auto settings = Open();
    settings->WriteRunTimesAtExit();
    EXPECT_TRUE(Contains(settings->SaveProblem(), "Permission denied")) << settings->SaveProblem();
    ASSERT_EQ(::chmod(Folder.Path.c_str(), 0755), 0);
    EXPECT_FALSE(std::filesystem::exists(Folder.SettingsFile()));
}

// A settings file kept elsewhere through a link is read there and saved there.
TEST_F(SettingsHostileTest, LinkedSettingsFileIsSavedThroughTheLink) {
    const std::filesystem::path real = Folder.Path / "Data" / "mine.xml";
    std::ofstream(real) << "<Calvora MajorVersion=\"2\" MinorVersion=\"0\"><RunTimes>2</RunTimes>"
                           "<CommonProperties><UserName>Grace</UserName></CommonProperties>"
                           "</Calvora>";
    std::filesystem::create_symlink(real, Folder.SettingsFile());
    {
        auto settings = Open();
        EXPECT_EQ(settings->Fields().UserName, "Grace");
        settings->WriteString("Account", "AccountCity", "Arlington");
        EXPECT_EQ(settings->SaveProblem(), "");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(Folder.SettingsFile()));
    EXPECT_TRUE(Contains(testing::TSettingsFolder::ReadText(real), "Arlington"));
}

// A save that would be larger than the reader takes (1 MiB) is not made: the
// next start would otherwise find the file damaged and lose every setting.
TEST_F(SettingsHostileTest, SaveBeyondTheReadLimitIsRefused) {
    auto settings = Open();
    const std::string before = Folder.FileText();
    settings->WriteString("Account", "AccountCity", std::string(kSettingsFileLimit, 'x'));
    EXPECT_TRUE(Contains(settings->SaveProblem(), "larger than 1 MiB")) << settings->SaveProblem();
    EXPECT_EQ(Folder.FileText(), before);
    EXPECT_EQ(Open()->LoadProblem(), "");
}

// A settings file the user made read-only is read, and not replaced.
TEST_F(SettingsHostileTest, ReadOnlySettingsFileIsNotReplaced) {
    const std::string kept = "<Calvora MajorVersion=\"2\" MinorVersion=\"0\"><RunTimes>2</RunTimes>"
                             "</Calvora>";
    Folder.WriteFile(kept);
    std::filesystem::permissions(Folder.SettingsFile(), std::filesystem::perms::owner_read);
    auto settings = Open();
    EXPECT_EQ(settings->LoadProblem(), "");
    EXPECT_EQ(settings->RunTimes(), 2);
    settings->WriteString("Account", "AccountCity", "Arlington");
    EXPECT_TRUE(Contains(settings->SaveProblem(), "is read-only")) << settings->SaveProblem();
    EXPECT_EQ(Folder.FileText(), kept);
}

} // namespace
} // namespace calvora
