/*
 * Tests LanguagePack, which maps numeric ids to texts. parse reads "id=text" lines, drops lines it
 * cannot use and limits each text by characters. load looks for "<name>.lang" in a directory
 * whatever the case, returns an empty optional when there is none and throws when the file is not
 * a regular file or is too large. The last tests check the shipped packs under KTR640_LANG_DIR.
 */
#include "core/i18n/LanguagePack.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace ktr {
namespace {

TEST(LanguagePack, ParsesIdTextLinesAndIgnoresTheRest) {
    // Ids run from 1 to kMaxId. One past the top is dropped just as id 0 is.
    const int tooHigh = LanguagePack::kMaxId + 1;
    // The lines cover a comment, a CRLF ending (the "\r" is stripped), a leading space in the
    // text, ids out of range, an id that is not a number and a line with no '='. The last line
    // shows that only the first '=' splits the id from its text.
    const auto pack = LanguagePack::parse("# comment\n"
                                          "34=OFF\r\n"
                                          "48= min\n"
                                          "0=zero\n" +
                                          std::to_string(tooHigh) +
                                          "=too high\n"
                                          "x=not an id\n"
                                          "35\n"
                                          "36=a=b\n");
    EXPECT_EQ(pack.text(34), "OFF");
    EXPECT_EQ(pack.text(48), " min") << "the text keeps its leading space";
    EXPECT_EQ(pack.text(36), "a=b");
    EXPECT_FALSE(pack.text(0));
    EXPECT_FALSE(pack.text(tooHigh));
    EXPECT_FALSE(pack.text(35));
}

// Each 频 takes 3 bytes in UTF-8. From 300 of them the cut keeps 253 characters, which is 759
// bytes, so no character is split.
TEST(LanguagePack, CutsTextsAt253CharactersNotBytes) {
    std::string chinese;
    for (int i = 0; i < 300; ++i)
        chinese += "频";
    const auto pack = LanguagePack::parse("1=" + chinese + "\n");
    EXPECT_EQ(pack.text(1)->size(), 253u * 3u);
}

TEST(LanguagePack, FindsPackWithoutRegardToCaseAndReportsMissingOnes) {
    const auto dir = std::filesystem::temp_directory_path() / "ktr640-langpack-test";
    std::filesystem::create_directories(dir);
    // Both the name and the extension differ in case from the request, and the file is still
    // found.
    std::ofstream(dir / "English.LANG") << "34=OFF\n";
    // On a case-sensitive file system both files exist. The check at 211 shows that the spelling
    // matching the request exactly wins.
    std::ofstream(dir / "Chinese.lang") << "34=exact\n";
    std::ofstream(dir / "CHINESE.lang") << "34=other case\n";

    const auto pack = LanguagePack::load(dir, "english");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->text(34), "OFF");
    EXPECT_EQ(LanguagePack::load(dir, "Chinese")->text(34), "exact");
    // A missing pack, or a missing directory, gives an empty optional and no exception.
    EXPECT_FALSE(LanguagePack::load(dir, "Taiwan"));
    EXPECT_FALSE(LanguagePack::load(dir / "missing", "english"));
    std::filesystem::remove_all(dir);
}

// A fifo would block the program for ever, a huge file would eat its memory.
TEST(LanguagePack, APackThatIsNoRegularFileOrFarTooLargeIsRefused) {
    const auto dir = std::filesystem::temp_directory_path() / "ktr640-langpack-refused";
    std::filesystem::create_directories(dir);
    // Each of the three names is refused for a different reason: a fifo, a directory, and a file
    // of 2 << 20 bytes (2 MiB), which is over the 1024 KB limit.
    ASSERT_EQ(::mkfifo((dir / "english.lang").c_str(), 0600), 0);
    std::filesystem::create_directories(dir / "Taiwan.lang");
    std::ofstream(dir / "Chinese.lang") << "34=OFF\n" << std::string(2 << 20, '#');

    const std::pair<const char*, std::string> cases[] = {
        {"english", "english.lang: it is not a regular file"},
        {"Taiwan", "Taiwan.lang: it is not a regular file"},
        {"Chinese", "Chinese.lang: it is larger than 1024 KB"},
    };
    for (const auto& [name, why] : cases) {
        std::string message;
        try {
            LanguagePack::load(dir, name);
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        // The message is "Cannot read " followed by the full path and the reason after a colon.
        EXPECT_EQ(message, "Cannot read " + (dir / why).string()) << name;
    }
    std::filesystem::remove_all(dir);
}

// Each of these ids must be present and non-empty in all three shipped packs, or the codeplug
// would be left without that text.
TEST(LanguagePack, ShippedPacksGiveEveryTextTheCodeplugTakes) {
    // Value and message texts, option list entries, channel grid headers.
    const int ids[] = {34,  35, 36, 37,  58,  59,  60,  62,  64,  74,  75,  78,  79,
                       48,  88, 89, 104, 105, 118, 119, 120, 134, 135, 136, 137, 138,
                       139, 25, 26, 27,  28,  29,  30,  31,  73,  101, 102};
    for (const char* name : {"Chinese", "english", "Taiwan"}) {
        const auto pack = LanguagePack::load(KTR640_LANG_DIR, name);
        ASSERT_TRUE(pack) << name;
        for (int id : ids)
            EXPECT_TRUE(pack->text(id) && !pack->text(id)->empty()) << name << " id " << id;
    }
}

// The Traditional Chinese interface calls a channel 信道, as its tabs and headers do; no text
// says 頻道 instead.
TEST(LanguagePack, TheTraditionalPackNamesAChannelOneWay) {
    const auto pack = LanguagePack::load(KTR640_LANG_DIR, "Taiwan");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->text(25), "信道");
    // Every id the parser accepts is scanned, so no text in the pack may use the other word for a
    // channel.
    for (int id = 1; id <= LanguagePack::kMaxId; ++id)
        if (const auto text = pack->text(id)) {
            EXPECT_EQ(text->find("頻道"), std::string::npos) << id << ": " << *text;
        }
}

} // namespace
} // namespace ktr
