/*
 * Tests applyPackToCodeplug. Besides the message texts and option lists, it rewrites the value
 * texts (ON/OFF, power, bandwidth, voice mode) already stored in channel records into the new
 * language. Frequencies, tones, indexes and aliases stay untouched. A pack's value texts are
 * refused when they would make channel values impossible to tell apart. Texts the channel file
 * cannot hold are refused too, with the affected option list rebuilt as though the pack never gave
 * them.
 */
#include "core/i18n/PackTexts.h"

#include "core/files/ChannelFile.h"
#include "core/files/TestFiles.h"
#include "core/i18n/LanguagePack.h"
#include "core/model/Codeplug.h"

#include <gtest/gtest.h>

namespace ktr {
namespace {

// A missing shipped pack counts as a failed expectation, not a fatal one. The empty LanguagePack
// returned in its place lets the test run on.
LanguagePack shipped(const char* name) {
    auto pack = LanguagePack::load(KTR640_LANG_DIR, name);
    EXPECT_TRUE(pack) << name;
    return pack.value_or(LanguagePack{});
}

// A complete channel with every switch and value text of the current language.
void fillChannel(Codeplug& cp, int row) {
    auto& ch = cp.channels;
    ch.setField(row, ChannelField::rxFrequency, "435.12500");
    // Setting the current row and column before completeCurrentRow lets it fill the fields set
    // nowhere else. The test below checks txTone, scanAdd, dtmf, tailElimination and vox on this
    // row, although this function never sets them.
    ch.setCurrentRow(row);
    ch.setCurrentColumn(1);
    ch.completeCurrentRow();
    ch.setField(row, ChannelField::rxTone, "67.0");
    ch.setField(row, ChannelField::rxToneIndex, "2");
    ch.setField(row, ChannelField::txPower, cp.texts.lowPowerText());
    ch.setField(row, ChannelField::bandwidth, cp.texts.narrowText());
    ch.setField(row, ChannelField::alias, "CH-1");
    ch.setField(row, ChannelField::voiceMode, cp.texts.scrambleText());
    ch.setField(row, ChannelField::showAlias, cp.texts.onText());
}

TEST(PackTexts, SwitchingLanguagesConvertsValueTextsAndKeepsEverythingElse) {
    Codeplug cp;
    cp.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    fillChannel(cp, 7);
    cp.settings.setValue(Setting::txTimeout, 3);
    // This is the record in the built-in (Chinese) texts. It is compared again at the end, after
    // the steps come back to Chinese.
    const ChannelRecord chinese = cp.channels.record(7);

    struct Step {
        const char* pack;
        const char* off;
        const char* on;
        const char* low;
        const char* narrow;
        const char* scramble;
        const char* tot3;
    };
    // The steps run in a chain. Each pack converts the texts the previous pack left, not the
    // built-in ones, so a text one language cannot recognise from another would show up here.
    const Step steps[] = {
        {"english", "OFF", "ON", "Low", "Narrow", "scrambler", "3 min"},
        {"Taiwan", "禁用", "啟用", "低功率", "窄帶", "擾頻", "3分鐘"},
        {"Chinese", "禁用", "启用", "低功率", "窄带", "扰频", "3分钟"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.pack);
        applyPackToCodeplug(shipped(step.pack), cp);
        const auto rec = cp.channels.record(7);
        EXPECT_EQ(rec[ChannelField::txTone], step.off);
        EXPECT_EQ(rec[ChannelField::scanAdd], step.on);
        EXPECT_EQ(rec[ChannelField::dtmf], step.off);
        EXPECT_EQ(rec[ChannelField::tailElimination], step.on);
        EXPECT_EQ(rec[ChannelField::vox], step.off);
        EXPECT_EQ(rec[ChannelField::showAlias], step.on);
        EXPECT_EQ(rec[ChannelField::txPower], step.low);
        EXPECT_EQ(rec[ChannelField::bandwidth], step.narrow);
        EXPECT_EQ(rec[ChannelField::voiceMode], step.scramble);
        // Only value texts change. These fields must match the starting record after every step.
        for (auto f : {ChannelField::rxFrequency, ChannelField::txFrequency, ChannelField::rxTone,
                       ChannelField::rxToneIndex, ChannelField::txToneIndex, ChannelField::alias})
            EXPECT_EQ(rec[f], chinese[f]) << fieldName(f);
        // The setting keeps its index 3, and only the text of that entry follows the language.
        EXPECT_EQ(cp.settings.value(Setting::txTimeout), 3);
        EXPECT_EQ(cp.texts.options(Setting::txTimeout).at(3), step.tot3);
        EXPECT_EQ(cp.texts.options(Setting::txTimeout).at(0), step.off);
        EXPECT_EQ(cp.texts.options(Setting::autoPowerOff).at(0), step.off);
        // The conversion must not turn the empty row after the channel into a channel.
        EXPECT_TRUE(cp.channels.isEmpty(8));
    }
    // Going round through English and Taiwan and back to Chinese gives back the starting record
    // exactly.
    EXPECT_EQ(cp.channels.record(7), chinese);
}

TEST(PackTexts, EverySideKeyListHasEightEntriesAfterAnyPack) {
    for (const char* name : {"Chinese", "english", "Taiwan"}) {
        Codeplug cp;
        applyPackToCodeplug(shipped(name), cp);
        // Side keys P1 to P5 each keep eight entries, and entries 2 and 3 keep the same text in
        // every pack.
        for (int key = 1; key <= 5; ++key) {
            const auto& list = cp.texts.options(sideKey(key));
            ASSERT_EQ(list.size(), 8u) << name << " P" << key;
            EXPECT_EQ(list[2], "DTMF");
            EXPECT_EQ(list[3], "SCAN");
        }
    }
}

TEST(PackTexts, MessageTextsAndHeadersComeFromThePack) {
    Codeplug cp;
    applyPackToCodeplug(shipped("english"), cp);
    EXPECT_EQ(cp.texts.errorCaption, "Error");
    // Row 0 of the visible grid holds the headers. The trailing space in "RX Freq " comes from the
    // pack and is kept.
    EXPECT_EQ(cp.channels.cell(ChannelStore::Visible, 1, 0), "RX Freq ");
    EXPECT_EQ(cp.channels.cell(ChannelStore::Visible, 8, 0), "DTMF");
    // The list holds Band 2 before Band 1, matching the order of the setting's values.
    EXPECT_EQ(cp.texts.options(Setting::selectedBand),
              (std::vector<std::string>{"Band 2", "Band 1"}));
    EXPECT_EQ(cp.texts.options(Setting::squelchMode).at(0), "CTC/DCS");
}

TEST(PackTexts, AnIdMissingFromThePackLeavesItsTextsAsTheyAre) {
    Codeplug cp;
    const auto before = cp.texts.options(Setting::pttIdMode);
    const auto caption = cp.texts.errorCaption;
    // Only id 35 is given, so only the on text changes and the off text stays the built-in "禁用".
    applyPackToCodeplug(LanguagePack::parse("35=ON\n"), cp);
    EXPECT_EQ(cp.texts.onText(), "ON");
    EXPECT_EQ(cp.texts.offText(), "禁用");
    EXPECT_EQ(cp.texts.options(Setting::pttIdMode), before);
    EXPECT_EQ(cp.texts.errorCaption, caption);
    // Without the pack's texts the side key lists stay the same as P2's list, and P1 still has
    // eight entries.
    for (int key = 1; key <= 5; ++key)
        EXPECT_EQ(cp.texts.options(sideKey(key)), cp.texts.options(Setting::sideKeyP2)) << key;
    EXPECT_EQ(cp.texts.options(Setting::sideKeyP1).size(), 8u);
}

// Channels are read by comparing texts: an empty value text, or two values of one field with
// the same text, would make channels unreadable.
TEST(PackTexts, ValueTextsThatCannotBeToldApartAreNotTaken) {
    // Each pack leaves a value text empty, or makes it the same as another value text. "35=禁用"
    // copies the built-in off text, and "78=扰频" copies the built-in scramble text.
    for (const char* contents :
         {"34=\n35=ON\n", "35=禁用\n", "36=Low\n37=Low\n", "78=扰频\n", "74=X\n75=X\n"}) {
        SCOPED_TRACE(contents);
        Codeplug cp;
        fillChannel(cp, 1);
        const auto channel = cp.channels.record(1);
        applyPackToCodeplug(LanguagePack::parse(contents), cp);
        // The whole table of value texts stays built-in, including texts that were fine on their
        // own, such as "35=ON" in the first case. A pack's value texts are therefore taken or
        // refused as a set.
        for (int v = 0; v < kValueTextCount; ++v)
            EXPECT_EQ(cp.texts.value(static_cast<ValueText>(v)),
                      UiTexts::builtInValues()[static_cast<std::size_t>(v)]);
        EXPECT_EQ(cp.channels.record(1), channel);
        // The option lists keep the built-in off text as well, so lists and channel values stay in
        // step.
        EXPECT_EQ(cp.texts.options(Setting::txTimeout).front(), "禁用");
    }
}

// Every text that reaches the channel file needs a code page 936 form, or every Save fails;
// a value text holding the field separator would shift the fields of every channel line.
TEST(PackTexts, TextsTheChannelFileCannotHoldAreNotTaken) {
    // Each case gives one text the channel file cannot hold. Either it has no code page 936 form
    // (Hangul), or, in the last case, it holds the field separator.
    struct Case {
        const char* contents;
        ValueText value; // keeps its built-in text
        Setting list;    // rebuilt as if the pack did not give the texts
        int selected;    // the entry written to the file
    };
    // The last two cases pair a refused value text with txTimeout only as a list that has to stay
    // as built.
    const Case cases[] = {
        {"48=분\n", ValueText::off, Setting::txTimeout, 3},
        {"34=끄기\n", ValueText::off, Setting::autoPowerOff, 0},
        {"89=대역 2\n88=대역 1\n", ValueText::off, Setting::selectedBand, 1},
        {"105=CTC/DCS 또는 DTMF\n", ValueText::on, Setting::squelchMode, 3},
        {"119=송신 끝\n", ValueText::highPower, Setting::pttIdMode, 1},
        {"135=스턴\n", ValueText::wide, Setting::stunType, 1},
        {"137=알람\n", ValueText::compand, Setting::sideKeyP2, 5},
        {"35=켜기\n", ValueText::on, Setting::txTimeout, 0},
        {"79=A | B\n", ValueText::scramble, Setting::txTimeout, 0},
    };
    const test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        // This is the reference: the lists a codeplug gets from a pack that gives none of these
        // ids.
        Codeplug withoutTexts; // a pack that gives none of these texts
        applyPackToCodeplug(LanguagePack::parse(""), withoutTexts);
        Codeplug cp;
        fillChannel(cp, 1);
        // Selecting the entry makes the save below actually write the text in question.
        cp.settings.setValue(c.list, c.selected);
        applyPackToCodeplug(LanguagePack::parse(c.contents), cp);
        EXPECT_EQ(cp.texts.value(c.value),
                  UiTexts::builtInValues()[static_cast<std::size_t>(c.value)]);
        EXPECT_EQ(cp.texts.options(c.list), withoutTexts.texts.options(c.list));
        // Save succeeds only because the refused text never reached the codeplug.
        EXPECT_NO_THROW(channelfile::save(dir / "saved.vkx", cp));
    }
}

} // namespace
} // namespace ktr
