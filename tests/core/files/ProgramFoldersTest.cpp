/*
 * Checks where the program looks for data and keeps myini.ini. dataFolders lists the program's own
 * folder before installedDataFolder, which is share/ktr640 beside bin. configFilePath keeps the
 * file beside the program when it already exists there, or when the program is not installed and
 * its folder is writable, and otherwise uses the per-user folder; with no user folder it uses the
 * program folder. The user folders come from an XDG variable when it holds an absolute path, else
 * from HOME.
 */
#include "core/files/ProgramFolders.h"

#include "TestFiles.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace ktr {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable. name_ keeps the pointer, not a copy, so the name must
    // outlive the object; each caller here passes a string literal.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // Restores the old value or, when there was none, unsets the variable again.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class ProgramFolders : public ::testing::Test {
protected:
    TempDir root;
    const fs::path bin = root / "bin";
    // user is only a path, and nothing here creates it.
    const fs::path user = root / "home/.config/ktr640";

    void SetUp() override { fs::create_directories(bin); }
    // Creates share/ktr640 beside bin, which marks the program as installed for configFilePath.
    void install() { fs::create_directories(installedDataFolder(bin)); }
};

TEST_F(ProgramFolders, AnInstalledProgramFindsItsDataBesideBinAfterItsOwnFolder) {
    EXPECT_EQ(installedDataFolder(bin), root / "share/ktr640");
    EXPECT_EQ(dataFolders(bin), (std::vector<fs::path>{bin, root / "share/ktr640"}));
}

TEST_F(ProgramFolders, APortableWritableFolderKeepsTheConfigurationBesideTheProgram) {
    EXPECT_EQ(configFilePath(bin, user), bin / "myini.ini");
}

TEST_F(ProgramFolders, AnInstalledProgramKeepsItPerUserEvenInAWritableFolder) {
    install();
    EXPECT_EQ(configFilePath(bin, user), user / "myini.ini");
    EXPECT_FALSE(fs::exists(user)) << "created only when first written";
}

TEST_F(ProgramFolders, AnExistingFileBesideTheProgramIsAlwaysKept) {
    install();
    test::writeBytes(bin / "myini.ini", "[open]\r\n");
    EXPECT_EQ(configFilePath(bin, user), bin / "myini.ini");
}

TEST_F(ProgramFolders, APortableFolderThatCannotBeWrittenFallsBackToTheUserFolder) {
    // Root may write into any folder; a folder that is not there stands in for one then.
    const fs::path readOnly = ::geteuid() == 0 ? root / "gone" : bin;
    fs::permissions(bin, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(configFilePath(readOnly, user), user / "myini.ini");
    // Puts the owner's write bit back on bin.
    fs::permissions(bin, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(ProgramFolders, WithoutAnyHomeTheProgramFolderIsUsed) {
    install();
    EXPECT_EQ(configFilePath(bin, fs::path()), bin / "myini.ini");
}

// For each folder, with both variables set the XDG one wins. When the XDG variable is unset, empty
// or relative, it is ignored and the folder is built from HOME. The backup folder is the data
// folder plus backups.
TEST(UserFolders, FollowTheirXdgVariableThenHome) {
    const struct {
        const char* variable;
        fs::path (*folder)();
        const char* fromXdg;
        const char* fromHome;
    } cases[] = {
        {"XDG_CONFIG_HOME", userConfigFolder, "/tmp/xdg/ktr640", "/tmp/home/.config/ktr640"},
        {"XDG_DATA_HOME", userDataFolder, "/tmp/xdg/ktr640", "/tmp/home/.local/share/ktr640"},
        {"XDG_DATA_HOME", userBackupFolder, "/tmp/xdg/ktr640/backups",
         "/tmp/home/.local/share/ktr640/backups"},
    };
    for (const auto& c : cases) {
        {
            const ScopedEnv xdg(c.variable, "/tmp/xdg");
            const ScopedEnv home("HOME", "/tmp/home");
            EXPECT_EQ(c.folder(), fs::path(c.fromXdg));
        }
        // static_cast gives the list one element type, const char*, so nullptr can sit beside the
        // literals.
        for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/folder"}) {
            const ScopedEnv xdg(c.variable, unusable);
            const ScopedEnv home("HOME", "/tmp/home");
            EXPECT_EQ(c.folder(), fs::path(c.fromHome))
                << c.variable << " " << (unusable ? unusable : "unset");
        }
    }
}

} // namespace
} // namespace ktr
