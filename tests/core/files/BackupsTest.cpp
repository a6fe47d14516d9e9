// Automatic backups: named by time and kind, opened like any channel file, the newest kept.
#include "core/files/Backups.h"

#include "core/files/ChannelFile.h"
#include "core/files/TestFiles.h"
#include "core/model/Codeplug.h"

#include <gtest/gtest.h>

namespace ktr {
namespace {

namespace fs = std::filesystem;
using F = ChannelField;
using namespace std::chrono_literals;

// A local time, so the names do not depend on the machine's time zone.
std::chrono::system_clock::time_point at(int day, int hour, int minute, int second) {
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from zero.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 4; // May
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // -1 lets mktime decide whether daylight saving applies at that wall time, so the resulting
    // names show exactly the fields set here.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class Backups : public ::testing::Test {
protected:
    // Selects one receive band and programs four channels inside it, three with aliases. This
    // gives saved files content to compare and gives radio backups aliases for their names;
    // channel 2 has none.
    Backups() {
        plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
        for (int row : {2, 5, 9, 12}) {
            plug.channels.setField(row, F::rxFrequency, "435.12500");
            plug.channels.applyNewChannelValues(row);
        }
        plug.channels.setField(5, F::alias, "CALL");
        plug.channels.setField(9, F::alias, "RPT");
        plug.channels.setField(12, F::alias, "LAST");
    }
    test::TempDir dir;
    Codeplug plug;
};

TEST_F(Backups, EachKindLeavesOneFileThatOpensAsSaved) {
    const BackupFolder folder(dir / "backups");
    // save returns the path it wrote. The name is the local time, then the kind's name, then .vkx.
    const fs::path read = folder.save(plug, BackupKind::Read, at(1, 14, 3, 22));
    const fs::path write = folder.save(plug, BackupKind::Write, at(1, 14, 5, 0));
    const fs::path exit = folder.save(plug, BackupKind::Exit, at(2, 9, 0, 0));

    EXPECT_EQ(read.filename(), "2026-05-01_14-03-22_read.vkx");
    EXPECT_EQ(write.filename(), "2026-05-01_14-05-00_write.vkx");
    EXPECT_EQ(exit.filename(), "2026-05-02_09-00-00_exit.vkx");
    // Each backup must open in a fresh codeplug and compose to the same lines as the source.
    for (const fs::path& path : {read, write, exit}) {
        Codeplug opened;
        ASSERT_NO_THROW(channelfile::open(path, opened)) << path;
        EXPECT_EQ(channelfile::compose(opened), channelfile::compose(plug)) << path;
    }

    // list orders backups newest first and splits the name's time into date and time texts.
    const std::vector<BackupFile> list = folder.list();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].kind, BackupKind::Exit) << "newest first";
    EXPECT_EQ(list[0].date, "2026-05-02");
    EXPECT_EQ(list[0].time, "09:00:00");
    EXPECT_EQ(list[1].kind, BackupKind::Write);
    EXPECT_EQ(list[2].kind, BackupKind::Read);
    EXPECT_EQ(list[2].path, read);
}

// They hold the radio's password and DTMF codes: the user's eyes only, even under umask 022.
TEST_F(Backups, TheFolderAndEveryBackupAreTheUsersAlone) {
    const BackupFolder folder(dir / "backups");
    const fs::path made = folder.save(plug, BackupKind::Read, at(1, 14, 3, 22));
    // The folder is made owner-only and each file owner read-write, whatever the process umask.
    EXPECT_EQ(fs::status(dir / "backups").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Widening an existing folder's permissions and saving again must narrow them back, so save
    // checks the folder every time, not only when creating it.
    fs::permissions(dir / "backups", fs::perms::all); // one an earlier version made
    folder.save(plug, BackupKind::Exit, at(1, 15, 0, 0));
    EXPECT_EQ(fs::status(dir / "backups").permissions(), fs::perms::owner_all);
}

TEST_F(Backups, BackupsWithinOneSecondGetASequenceAndKeepTheirOrder) {
    const BackupFolder folder(dir.path());
    const auto second = at(3, 8, 0, 0);
    folder.save(plug, BackupKind::Write, second);
    // The second save in the same second gets sequence 2 in its name.
    const fs::path exit = folder.save(plug, BackupKind::Exit, second);
    // Half a second later is still the same second, so this gets sequence 3; list puts it first,
    // ordering within a second by sequence.
    folder.save(plug, BackupKind::Read, second + 500ms);
    EXPECT_EQ(exit.filename(), "2026-05-03_08-00-00_exit-2.vkx");
    const auto list = folder.list();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].kind, BackupKind::Read);
    EXPECT_EQ(list[0].sequence, 3);
    EXPECT_EQ(list[1].kind, BackupKind::Exit);
    EXPECT_EQ(list[2].kind, BackupKind::Write);
}

// What a radio held before a write carries its first aliases in its name, in characters every
// file system takes; a name is never taken twice, even when another program made it first.
TEST_F(Backups, ARadioBeforeWriteIsNamedWithItsFirstAliases) {
    const BackupFolder folder(dir.path());
    const auto second = at(4, 10, 20, 30);
    // The slash, underscore and asterisk are dropped, leaving RPT; underscores then join the
    // aliases in the label.
    plug.channels.setField(9, F::alias, "R/P_T*");
    const fs::path radio = folder.save(plug, BackupKind::RadioBeforeWrite, second);
    EXPECT_EQ(radio.filename(), "2026-05-04_10-20-30_radio_CALL_RPT_LAST.vkx");

    // Another program's backup in the same second took the next name before this one.
    test::writeBytes(dir / "2026-05-04_10-20-30_radio-2_CALL_RPT_LAST.vkx", "");
    // With -2 already on disk from elsewhere, save moves on to -3, so it checks which names exist
    // rather than counting its own saves.
    const fs::path again = folder.save(plug, BackupKind::RadioBeforeWrite, second);
    EXPECT_EQ(again.filename(), "2026-05-04_10-20-30_radio-3_CALL_RPT_LAST.vkx");
    Codeplug opened;
    ASSERT_NO_THROW(channelfile::open(again, opened));
    EXPECT_EQ(channelfile::compose(opened), channelfile::compose(plug));

    // A codeplug with no aliases gets no label part in its name.
    Codeplug blank;
    EXPECT_EQ(folder.save(blank, BackupKind::RadioBeforeWrite, at(5, 0, 0, 0)).filename(),
              "2026-05-05_00-00-00_radio.vkx")
        << "no alias, no label";

    // A read backup name with a label is not taken as a backup, so list leaves it out. The four
    // entries are the blank radio backup, -3, the empty -2 file made above, and the first radio
    // backup.
    test::writeBytes(dir / "2026-05-01_00-00-00_read_CALL.vkx", "only radio backups have labels");
    const auto list = folder.list();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].kind, BackupKind::RadioBeforeWrite);
    EXPECT_EQ(list[0].label, "");
    EXPECT_EQ(list[1].path, again);
    EXPECT_EQ(list[1].sequence, 3);
    EXPECT_EQ(list[1].label, "CALL_RPT_LAST");
    EXPECT_EQ(list[3].path, radio);
    EXPECT_EQ(backupKindName(BackupKind::RadioBeforeWrite), "radio");
}

TEST_F(Backups, TheNewestAreKeptAndOtherFilesAreLeftAlone) {
    const BackupFolder folder(dir.path());
    test::writeBytes(dir / "mine.vkx", "not a backup");
    test::writeBytes(dir / "2026-05-01_00-00-00_other.vkx", "not a backup either");
    const auto first = at(1, 0, 0, 0);
    // kKept + 1 saves a minute apart. The last save removes only the oldest, leaving kKept backups
    // with the second-oldest last.
    for (int i = 0; i <= BackupFolder::kKept; ++i)
        folder.save(plug, BackupKind::Read, first + std::chrono::minutes(i));

    const auto list = folder.list();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(BackupFolder::kKept));
    EXPECT_FALSE(fs::exists(dir / "2026-05-01_00-00-00_read.vkx")) << "the oldest went";
    EXPECT_TRUE(fs::exists(dir / "2026-05-01_00-01-00_read.vkx"));
    EXPECT_EQ(list.back().path, dir / "2026-05-01_00-01-00_read.vkx");
    EXPECT_TRUE(fs::exists(dir / "mine.vkx"));
    // Names that do not parse as backups, including an unknown kind, are neither listed nor
    // deleted.
    EXPECT_TRUE(fs::exists(dir / "2026-05-01_00-00-00_other.vkx"));
}

TEST_F(Backups, AFolderThatCannotBeMadeIsReportedByName) {
    test::writeBytes(dir / "file", "");
    // A plain file stands where a folder would go, so the folder cannot be created.
    const BackupFolder folder(dir / "file" / "backups");
    const std::string message = test::messageOf<std::runtime_error>(
        [&] { folder.save(plug, BackupKind::Read, at(1, 0, 0, 0)); });
    EXPECT_NE(message.find((dir / "file" / "backups").string()), std::string::npos) << message;
    // list reports nothing rather than throwing when the folder is missing.
    EXPECT_TRUE(folder.list().empty());
    // A folder with an empty path also makes save throw; messageOf returns "(no exception)" when
    // nothing is thrown.
    EXPECT_NE(test::messageOf<std::runtime_error>(
                  [&] { BackupFolder({}).save(plug, BackupKind::Exit, at(1, 0, 0, 0)); }),
              "(no exception)");
}

TEST_F(Backups, ASummaryCountsTheProgrammedChannelsAndNamesTheFirstAliases) {
    const BackupFolder folder(dir.path());
    const BackupSummary summary =
        summariseBackup(folder.save(plug, BackupKind::Read, at(1, 0, 0, 0)), 2);
    EXPECT_TRUE(summary.readable);
    EXPECT_EQ(summary.programmedChannels, 4);
    EXPECT_EQ(summary.firstAliases, (std::vector<std::string>{"CALL", "RPT"}));

    test::writeBytes(dir / "2026-05-01_00-00-01_read.vkx", "garbage");
    // A file with a backup name that fails to open gives readable false instead of an exception.
    EXPECT_FALSE(summariseBackup(dir / "2026-05-01_00-00-01_read.vkx").readable);
}

} // namespace
} // namespace ktr
