/*
 * Checks loadConfig and storeConfig on the INI-style settings file. loadConfig reads the [open],
 * list, [serial] and [window] sections into an AppConfig. It matches section and key names without
 * regard to case and falls back to a default for each value it cannot use. storeConfig rewrites
 * only its own keys inside an existing file and appends missing keys to their section, leaving
 * comments, unknown sections, unknown keys and line ends as they were. Text values are UTF-8 in
 * memory and code page 936 in the file, and both functions refuse a target that is not a regular
 * file or is too large.
 */
#include "core/files/ConfigFile.h"

#include "TestFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace ktr {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Each test gets its own TempDir; file names myini.ini inside it and does not exist until a test
// writes it.
class ConfigFile : public ::testing::Test {
protected:
    TempDir dir;
    const fs::path file = dir / "myini.ini";

    // Writes contents to file unchanged and loads them back, so a test can state the raw bytes
    // loadConfig sees.
    AppConfig loadFrom(std::string_view contents) {
        test::writeBytes(file, contents);
        return loadConfig(file);
    }
};

// With no file every value takes its default, and each of the four band lists is empty. A store
// into a missing file writes the sections in a fixed order, with a blank CRLF line between them,
// listnow=-1 style selections and the four default port devices under [serial].
TEST_F(ConfigFile, NoFileGivesDefaultsAndStoreWritesEverySection) {
    const AppConfig config = loadConfig(file);
    EXPECT_EQ(config.com, 1);
    EXPECT_EQ(config.commode, 13);
    EXPECT_EQ(config.skin, 1);
    EXPECT_EQ(config.lang, 1);
    for (const BandList& list : config.bands)
        EXPECT_EQ(list, BandList{});

    storeConfig(file, config);
    EXPECT_EQ(test::readBytes(file), "[open]\r\ncom=1\r\ncommode=13\r\nskin=1\r\nlang=1\r\n"
                                     "\r\n[list1_rx]\r\nlistnow=-1\r\nlistcount=0\r\n"
                                     "\r\n[list1_tx]\r\nlist2now=-1\r\nlist2count=0\r\n"
                                     "\r\n[list2_rx]\r\nlist3now=-1\r\nlist3count=0\r\n"
                                     "\r\n[list2_tx]\r\nlist4now=-1\r\nlist4count=0\r\n"
                                     "\r\n[serial]\r\ncom1=/dev/ttyUSB0\r\ncom2=/dev/ttyUSB1\r\n"
                                     "com3=/dev/ttyUSB2\r\ncom4=/dev/ttyUSB3\r\n");
}

// An integer may be surrounded by spaces and carry a sign in decimal; hex needs digits after 0x
// and takes no sign. An empty value, trailing letters or a number past int's range all leave com
// at its default of 1.
TEST_F(ConfigFile, IntegersAreDecimalOrHexAndAnythingElseGivesTheDefault) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"2", 2},  {"0x2", 2}, {"0X1f", 31}, {" 3 ", 3}, {"-4", -4},  {"+4", 4},
        {"0x", 1}, {"", 1},    {"2a", 1},    {"0xg", 1}, {"0x-2", 1}, {"99999999999", 1},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(loadFrom("[open]\ncom=" + text + "\n").com, expected) << text;
}

// lang=0x2 shows the hex rule applies here too; 7 is outside the packs and reads as 0, and an
// out-of-range 9 set in memory is written as 0.
TEST_F(ConfigFile, LanguageOutsideTheThreePacksIsBuiltInAndStoredAsZero) {
    EXPECT_EQ(loadFrom("[open]\r\nlang=0x2\r\n").lang, 2);
    AppConfig config = loadFrom("[open]\r\nlang=7\r\n");
    EXPECT_EQ(config.lang, 0);
    config.lang = 9;
    storeConfig(file, config);
    EXPECT_NE(test::readBytes(file).find("lang=0\r\n"), std::string::npos);
}

// list1_rx asks for two entries but gives only combo0, and combo1 comes back as "400-470MHz".
// list2now=5 points past the two entries and reads as -1. list2_rx is found through upper- and
// mixed-case names and selects entry 0 without a now key. A negative count gives an empty list.
TEST_F(ConfigFile, ListEntriesFollowTheCount) {
    const AppConfig config = loadFrom("[list1_rx]\r\nlistcount=2\r\ncombo0=136-174MHz\r\n"
                                      "listnow=1\r\n"
                                      "[list1_tx]\r\nlist2count=2\r\ncom2bo0=\r\ncom2bo1=x\r\n"
                                      "list2now=5\r\n"
                                      "[LIST2_RX]\r\nLIST3COUNT=1\r\nCom3Bo0=350-390MHz\r\n"
                                      "[list2_tx]\r\nlist4count=-3\r\nlist4now=0\r\n");
    EXPECT_EQ(config.bands[0], (BandList{{"136-174MHz", "400-470MHz"}, 1}));
    EXPECT_EQ(config.bands[1], (BandList{{"", "x"}, -1}));
    EXPECT_EQ(config.bands[2], (BandList{{"350-390MHz"}, 0})); // names without regard to case
    EXPECT_EQ(config.bands[3], BandList{});
    // A damaged count neither hangs nor fills memory.
    EXPECT_EQ(loadFrom("[list1_rx]\nlistcount=2000000000\n").bands[0].items.size(), 1024u);
}

// The stored text keeps the comment and [mine] as they were. It writes com in lower case over COM
// while keeping extra, and it appends commode, skin and lang at the end of [OPEN]. listcount and
// listnow change, while combo3 and combo4 stay because store does not remove keys.
TEST_F(ConfigFile, StoreKeepsWhatItDoesNotWrite) {
    AppConfig config = loadFrom("; kept comment\r\n"
                                "[mine]\r\nfoo=bar\r\n\r\n"
                                "[OPEN]\r\nCOM=3\r\nextra=1\r\n\r\n"
                                "[list1_rx]\r\nlistcount=5\r\ncombo0=a\r\ncombo1=b\r\ncombo2=c\r\n"
                                "combo3=d\r\ncombo4=e\r\nlistnow=4\r\n");
    EXPECT_EQ(config.com, 3);
    config.com = 2;
    config.bands[0].items.resize(3);
    config.bands[0].selected = 2;
    storeConfig(file, config);

    EXPECT_TRUE(test::readBytes(file).starts_with(
        "; kept comment\r\n"
        "[mine]\r\nfoo=bar\r\n\r\n"
        "[OPEN]\r\ncom=2\r\nextra=1\r\ncommode=13\r\nskin=1\r\nlang=1\r\n\r\n"
        "[list1_rx]\r\nlistcount=3\r\ncombo0=a\r\ncombo1=b\r\ncombo2=c\r\n"
        "combo3=d\r\ncombo4=e\r\nlistnow=2\r\n"))
        << test::readBytes(file);
    // The leftover entries stay in the file and are not read back.
    EXPECT_EQ(loadConfig(file).bands[0], (BandList{{"a", "b", "c"}, 2}));
}

// combo1 holds 3000 bytes and is cut to 2047 on load. On store, combo0 goes back in code page 936
// and keeps the file's bare LF line end.
TEST_F(ConfigFile, TextsAreCodePage936AndReadUpTo2047Bytes) {
    const std::string gbk = "\xC6\xB5\xB6\xCE"; // "频段"
    AppConfig config = loadFrom("[list1_rx]\nlistcount=2\ncombo0=" + gbk +
                                "\ncombo1=" + std::string(3000, '9') + "\n");
    EXPECT_EQ(config.bands[0].items[0], "频段");
    EXPECT_EQ(config.bands[0].items[1], std::string(2047, '9'));
    storeConfig(file, config);
    EXPECT_NE(test::readBytes(file).find("combo0=" + gbk + "\n"), std::string::npos);
}

// The device set in memory to /dev/ttyACM0 comes back, along with the other three, after store and
// reload.
TEST_F(ConfigFile, PortDevicesSurviveARun) {
    AppConfig config = loadFrom("[serial]\r\ncom2=/dev/ttyS1\r\ncom3=\r\n");
    EXPECT_EQ(config.portDevices[0], "/dev/ttyUSB0");
    EXPECT_EQ(config.portDevices[1], "/dev/ttyS1");
    EXPECT_EQ(config.portDevices[2], "/dev/ttyUSB2"); // an empty path means the default
    config.portDevices[3] = "/dev/ttyACM0";
    storeConfig(file, config);
    const AppConfig reloaded = loadConfig(file);
    EXPECT_EQ(reloaded.portDevices, config.portDevices);
}

// For each of fast and verify, a file stored from defaults lacks the key, and setting it writes
// key=1 right after lang=1. Clearing it later writes key=0 instead of removing it, and a value of
// 2 reads as off.
TEST_F(ConfigFile, TheFastLinkAndVerifyAreWrittenOnceTheyWereOn) {
    const std::pair<std::string, bool AppConfig::*> switches[] = {{"fast", &AppConfig::fast},
                                                                  {"verify", &AppConfig::verify}};
    for (const auto& [key, member] : switches) {
        SCOPED_TRACE(key);
        fs::remove(file);
        storeConfig(file, AppConfig{});
        const std::string without = test::readBytes(file);
        EXPECT_EQ(without.find(key), std::string::npos)
            << "a file that never had it stays as it was";
        EXPECT_FALSE(loadConfig(file).*member);

        AppConfig config;
        config.*member = true;
        storeConfig(file, config);
        EXPECT_NE(test::readBytes(file).find("lang=1\r\n" + key + "=1\r\n"), std::string::npos);
        EXPECT_TRUE(loadConfig(file).*member);
        config.*member = false;
        storeConfig(file, config);
        EXPECT_NE(test::readBytes(file).find(key + "=0\r\n"), std::string::npos);
        EXPECT_FALSE(loadConfig(file).*member);
        EXPECT_FALSE(loadFrom("[open]\r\n" + key + "=2\r\n").*member) << "only 1 turns it on";
    }
}

// Unset until the user ticks or clears the box (the fast link's setting stands for it).
TEST_F(ConfigFile, KeepingTheRadioIsWrittenOnceTheUserChose) {
    // A default AppConfig leaves keepradio out and reads back as std::nullopt. Both choices are
    // written as 1 or 0, and 2 reads back as unset.
    storeConfig(file, AppConfig{});
    EXPECT_EQ(test::readBytes(file).find("keepradio"), std::string::npos);
    EXPECT_EQ(loadConfig(file).keepRadio, std::nullopt);
    for (const bool keep : {true, false}) {
        AppConfig config;
        config.keepRadio = keep;
        storeConfig(file, config);
        EXPECT_NE(test::readBytes(file).find(keep ? "keepradio=1\r\n" : "keepradio=0\r\n"),
                  std::string::npos);
        EXPECT_EQ(loadConfig(file).keepRadio, keep);
    }
    EXPECT_EQ(loadFrom("[open]\r\nkeepradio=2\r\n").keepRadio, std::nullopt);
}

// The last folder a file dialog was answered in: kept as GBK text once there was one; a
// folder the file cannot hold as it is leaves the stored one, and the rest of the file, alone.
TEST_F(ConfigFile, TheLastFolderIsKeptWhenTheFileCanHoldIt) {
    storeConfig(file, AppConfig{});
    EXPECT_EQ(test::readBytes(file).find("lastfolder"), std::string::npos);

    AppConfig config;
    // The folder is stored as code page 936 bytes and reads back as the same UTF-8 text.
    config.lastFolder = "/home/李/信道";
    storeConfig(file, config);
    EXPECT_NE(test::readBytes(file).find("lastfolder=/home/\xc0\xee/\xd0\xc5\xb5\xc0\r\n"),
              std::string::npos);
    EXPECT_EQ(loadConfig(file).lastFolder, config.lastFolder);

    // A line break would start a new key, here lang=2, and the trailing space and the character
    // outside code page 936 cannot be written as they are either. The reload must give the folder
    // stored before and lang 1.
    for (const char* unstorable :
         {"/home/a\nlang=2", "/tmp/trailing ", "/home/radio\xf0\x9f\x93\xbb"}) {
        SCOPED_TRACE(unstorable);
        AppConfig other = config;
        other.lastFolder = unstorable;
        storeConfig(file, other);
        const AppConfig reloaded = loadConfig(file);
        EXPECT_EQ(reloaded.lastFolder, config.lastFolder);
        EXPECT_EQ(reloaded.lang, 1);
    }
}

// A window place is given only when x, y, width and height are all present, and a height of 0 is
// refused too. Negative x, a mixed-case section and maximised=1 are taken as they are.
TEST_F(ConfigFile, TheWindowPlaceNeedsAllFourNumbers) {
    EXPECT_EQ(loadFrom("[open]\r\ncom=2\r\n").window, std::nullopt) << "not yet stored";
    EXPECT_EQ(loadFrom("[window]\r\nx=5\r\ny=6\r\nwidth=900\r\n").window, std::nullopt);
    EXPECT_EQ(loadFrom("[window]\r\nx=5\r\ny=6\r\nwidth=900\r\nheight=0\r\n").window, std::nullopt);
    EXPECT_EQ(
        loadFrom("[Window]\r\nX=-5\r\ny=6\r\nwidth=900\r\nheight=700\r\nmaximised=1\r\n").window,
        (WindowPlace{-5, 6, 900, 700, true}));
}

// storeConfig creates config/ktr640 under the temp folder before writing.
TEST_F(ConfigFile, StoreCreatesAMissingFolder) {
    const fs::path perUser = dir / "config" / "ktr640" / "myini.ini";
    storeConfig(perUser, AppConfig{});
    EXPECT_EQ(loadConfig(perUser).commode, 13);
}

// Store rewrites its own keys only: a file that already holds what it stores comes back byte
// for byte, whatever its line ends, stray carriage returns or missing last line end.
TEST_F(ConfigFile, StoringWhatWasLoadedKeepsEveryByte) {
    // The bytes mix LF and CRLF ends, a doubled CR before LF, a blank line, a lone CR before "x",
    // a value holding a CR and no final line end. Each value already equals what store would
    // write, so nothing changes.
    const std::string contents = "; made by hand\r\r\n"
                                 "[open]\ncom=2\r\ncommode=12\nskin=3\r\nlang=2\n"
                                 "[list1_rx]\nlistnow=0\r\nlistcount=1\ncombo0=400-470MHz\r\n"
                                 "[list1_tx]\r\nlist2now=-1\nlist2count=0\n\n"
                                 "[list2_rx]\nlist3now=-1\nlist3count=0\r\n\r"
                                 "x\r\n[list2_tx]\nlist4now=-1\nlist4count=0\n"
                                 "[serial]\ncom1=/dev/ttyUSB0\ncom2=/dev/ttyUSB1\n"
                                 "com3=/dev/a\rb\ncom4=/dev/ttyUSB3";
    const AppConfig config = loadFrom(contents);
    // A CR not followed by LF stays inside the value.
    EXPECT_EQ(config.portDevices[2], "/dev/a\rb");
    storeConfig(file, config);
    EXPECT_EQ(test::readBytes(file), contents);
}

// A line "[]" followed by two carriage returns once read as a key line and, stored with one
// of them lost, as a section header the next time.
TEST_F(ConfigFile, AReloadOfAStoredFileGivesTheSameConfiguration) {
    // Each case is loaded, stored and loaded again, and the two AppConfig values must compare
    // equal. In the second case combo1 is 2048 bytes, so loading cuts the final c and leaves a
    // value ending in a space. The others hold "[]" before CR CR LF, a repeated [open] with a raw
    // \xFF byte, and CR alone as a line end.
    const std::string cases[] = {
        "[list1_rx]\r\nlistcount=5\r\n[]\r\r\nlistnow=4\r\n",
        "[list1_rx]\nlistcount=2\ncombo0=a\r\r\ncombo1=" + std::string(2046, 'b') + " c\n",
        "[open]\r\ncom=3\r\n[open]\r\nskin=2\r\n[list1_tx]\nlist2count=1\ncom2bo0=\xFF\n",
        "[serial]\rcom1=/dev/x\r\n[open]\r\nlang=2\r",
    };
    for (const std::string& contents : cases) {
        SCOPED_TRACE(contents);
        const AppConfig loaded = loadFrom(contents);
        storeConfig(file, loaded);
        EXPECT_EQ(loadConfig(file), loaded) << test::readBytes(file);
    }
    // The stored text keeps the CR CR LF after "[]" byte for byte.
    const AppConfig example = loadFrom(cases[0]);
    storeConfig(file, example);
    EXPECT_NE(test::readBytes(file).find("\r\n[]\r\r\nlistnow=4\r\n"), std::string::npos);
}

TEST_F(ConfigFile, WhatIsNoRegularFileOrFarTooLargeIsRefusedAndLeftAsItIs) {
    // A FIFO at the path is refused by both load and store, and it is still a FIFO afterwards, so
    // store neither replaced nor removed it.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(test::messageOf<std::runtime_error>([&] { loadConfig(file); }),
              "Cannot read " + file.string() + ": it is not a regular file");
    EXPECT_EQ(test::messageOf<std::runtime_error>([&] { storeConfig(file, AppConfig{}); }),
              "Unable to write to " + file.string());
    EXPECT_TRUE(fs::is_fifo(file));

    fs::remove(file);
    // 13 header bytes plus 5 << 20, that is 5,242,880 semicolons, put the file past the 4096 KB
    // limit. Store refuses as well, and the size is unchanged.
    test::writeBytes(file, "[open]\ncom=2\n" + std::string(5 << 20, ';'));
    EXPECT_EQ(test::messageOf<std::runtime_error>([&] { loadConfig(file); }),
              "Cannot read " + file.string() + ": it is larger than 4096 KB");
    EXPECT_EQ(test::messageOf<std::runtime_error>([&] { storeConfig(file, AppConfig{}); }),
              "Unable to write to " + file.string());
    EXPECT_EQ(fs::file_size(file), 13u + (5u << 20));
}

TEST_F(ConfigFile, StoreThatCannotWriteSaysWhere) {
    // The two targets that cannot be written are a path below a regular file and the temp folder
    // itself. Unlike channelfile::save, the message carries only the path.
    test::writeBytes(dir / "plain-file", "");
    for (const fs::path& target : {dir / "plain-file" / "myini.ini", dir.path()}) {
        EXPECT_EQ(test::messageOf<std::runtime_error>([&] { storeConfig(target, AppConfig{}); }),
                  "Unable to write to " + target.string());
    }
}

} // namespace
} // namespace ktr
