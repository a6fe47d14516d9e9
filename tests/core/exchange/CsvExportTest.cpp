/*
 * Tests exportCsv, which writes every programmed channel in a common comma-separated column
 * layout, together with planImport and applyImport, which read such text back into a codeplug.
 * planImport returns a plan holding the placement, the rows it skipped with a reason, and the rows
 * whose alias it renamed. applyImport then writes the plan into the target, so these tests check
 * both the exported lines and the codeplug that a round trip gives.
 */
#include "core/exchange/CsvExport.h"

#include "core/exchange/CodeplugDiff.h"
#include "core/exchange/CsvImport.h"
#include "core/exchange/EveryValueCodeplug.h"
#include "core/files/ChannelFile.h"
#include "core/i18n/LanguagePack.h"
#include "core/i18n/PackTexts.h"
#include "core/model/Codeplug.h"
#include "core/model/ToneTable.h"

#include <gtest/gtest.h>
#include <set>

namespace ktr::exchange {
namespace {

using F = ChannelField;

struct Channel {
    int row;
    // Frequencies and tone texts as the grid holds them; an empty tone text means off.
    std::string_view rx, tx, rxTone, txTone;
};

// A codeplug in band 400-470 MHz whose channels use every tone kind.
void fill(Codeplug& plug) {
    plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    const Channel channels[] = {
        {1, "438.50000", "438.50000", "", ""},           // both off
        {2, "438.52500", "433.52500", "", "67.0"},       // transmit CTCSS only
        {3, "438.55000", "443.55000", "100.0", "100.0"}, // equal CTCSS
        {4, "438.57500", "438.57500", "D023N", "D023N"}, // equal DCS
        {5, "438.60000", "438.60000", "D754I", "D754N"}, // one code, two polarities
        {6, "438.00625", "446.00625", "D754I", "D754I"},
        {7, "439.00000", "439.00000", "67.0", "254.1"},   // Tone->Tone
        {8, "439.01250", "439.01250", "D025I", "254.1"},  // Tone->DTCS
        {9, "439.02500", "439.02500", "67.0", "D025N"},   // DTCS->Tone
        {10, "439.03750", "439.03750", "", "D025I"},      // DTCS->
        {11, "439.05000", "439.05000", "67.0", ""},       // ->Tone
        {12, "439.06250", "439.06250", "D065N", ""},      // ->DTCS
        {13, "439.07500", "439.07500", "D065I", "D071N"}, // DTCS->DTCS
        {128, "469.99375", "400.00000", "", ""},
    };
    for (const Channel& c : channels) {
        plug.channels.setField(c.row, F::rxFrequency, std::string(c.rx));
        plug.channels.applyNewChannelValues(c.row);
        plug.channels.setField(c.row, F::txFrequency, std::string(c.tx));
        for (const auto& [tone, index, text] : {std::tuple{F::rxTone, F::rxToneIndex, c.rxTone},
                                                std::tuple{F::txTone, F::txToneIndex, c.txTone}}) {
            // Every text must parse, because value() is called on the result. The off text lets an
            // empty tone become the list's off entry.
            const auto code = tones::fromText(text, plug.texts.offText()).value();
            const int position = tones::positionOf(code).value();
            // The tone text and its index are both written from the same list position, so the two
            // fields agree.
            plug.channels.setField(c.row, tone, tones::entryText(position, plug.texts.offText()));
            plug.channels.setField(c.row, index, std::to_string(position));
        }
    }
    // Rows 2 to 6 each vary one column from the defaults: power 1.0W, NFM mode, skip "S", and two
    // names.
    plug.channels.setField(2, F::txPower, plug.texts.lowPowerText());
    plug.channels.setField(3, F::bandwidth, plug.texts.narrowText());
    plug.channels.setField(4, F::scanAdd, plug.texts.offText());
    plug.channels.setField(5, F::alias, "RPT 1");
    plug.channels.setField(6, F::alias, "中继台");
}

TEST(CsvExport, WritesEveryProgrammedChannelInTheCommonColumns) {
    Codeplug plug;
    fill(plug);
    const std::string text = exportCsv(plug);
    EXPECT_TRUE(text.starts_with(
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
        "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"))
        << text;
    // Unused tone columns still carry 88.5 and 023. Duplex and Offset come from the transmit
    // frequency: row 2 sends 5 MHz lower, giving "-" and 5.000000. DtcsPolarity lists the transmit
    // polarity first, so row 5, receiving D754I and sending D754N, gives "NR". Rows on a 5 kHz
    // multiple show TStep 5.00, while 438.00625 and 439.0125 show 6.25.
    for (const std::string_view line : {
             "1,,438.500000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n",
             "2,,438.525000,-,5.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,1.0W,,,,,\r\n",
             "3,,438.550000,+,5.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,NFM,5.00,,5.0W,,,,,"
             "\r\n",
             "4,,438.575000,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,S,5.0W,,,,,\r\n",
             "5,RPT "
             "1,438.600000,,0.000000,DTCS,88.5,88.5,754,NR,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n",
             "6,中继台,438.006250,+,8.000000,DTCS,88.5,88.5,754,RR,023,Tone->Tone,FM,6.25,,5.0W,,,,"
             ",\r\n",
             "8,,439.012500,,0.000000,Cross,254.1,88.5,023,NR,025,Tone->DTCS,FM,6.25,,5.0W,,,,,"
             "\r\n",
             "128,,469.993750,-,69.993750,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,5.0W,,,,,\r\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // Each line ends in "\r\n", so counting '\n' counts lines: the header plus rows 1 to 13 and
    // 128.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 15); // header and 14 channels
}

TEST(CsvExport, ImportIntoEmptyChannelsGivesThemBack) {
    Codeplug source;
    fill(source);
    Codeplug target;
    target.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    // The target has the band but no channels, so each row goes back to its own location and none
    // is skipped.
    const ImportPlan plan = planImport(exportCsv(source), target, {});
    EXPECT_EQ(plan.placement, Placement::byLocation);
    EXPECT_TRUE(plan.skipped.empty());
    ASSERT_EQ(plan.renamed.size(), 1u) << "中继台 is nothing the radio can store";
    EXPECT_EQ(plan.renamed[0].alias, "");
    applyImport(plan, target);
    // Every row is compared, so the empty rows must stay empty too.
    for (int row = 1; row <= ChannelTable::kChannels; ++row) {
        ChannelRecord expected = source.channels.record(row);
        if (row == 6)
            expected[F::alias] = "";
        if (!expected[F::alias].empty()) // new channels show the alias they get
            expected[F::showAlias] = source.texts.onText();
        EXPECT_EQ(target.channels.record(row), expected) << row;
    }
}

// Export, then import onto the codeplug exported: nothing changes, for codeplugs that together
// use every value of every field. The channel whose transmit frequency was erased is the one
// row the import cannot take, and it stays as it was.
TEST(CsvExport, ImportOntoTheCodeplugExportedChangesNothingForEveryValueOfEveryField) {
    std::set<std::string> rxTones, txTones;
    for (int variant = 0; variant < testing::kEveryValueCodeplugs; ++variant) {
        SCOPED_TRACE(variant);
        Codeplug source;
        testing::fillEveryValue(source, variant);
        const std::string saved = channelfile::encode(source);
        Codeplug target;
        channelfile::decode(saved, "base.vkx", target);
        const ImportPlan plan = planImport(exportCsv(source), target, {});
        ASSERT_FALSE(plan.refusal);
        EXPECT_TRUE(plan.renamed.empty());
        // Exactly one row per variant is left out, the one without a transmit frequency, which the
        // export writes as duplex "off".
        ASSERT_EQ(plan.skipped.size(), 1u);
        EXPECT_EQ(plan.skipped[0].problem.reason, SkipReason::duplexOff);
        applyImport(plan, target);
        for (const Difference& d : compareCodeplugs(source, target))
            ADD_FAILURE() << formatDifference(d);
        EXPECT_EQ(channelfile::encode(target), saved);
        for (int row = 1; row <= ChannelTable::kChannels; ++row) {
            // Gathers the tone indexes used across all variants to prove that together they cover
            // the whole list.
            rxTones.insert(source.channels.field(row, F::rxToneIndex));
            txTones.insert(source.channels.field(row, F::txToneIndex));
        }
    }
    EXPECT_EQ(rxTones.size(), tones::kListSize + 1u) << "every entry, and empty channels";
    EXPECT_EQ(txTones.size(), tones::kListSize + 1u);
}

TEST(CsvExport, ReadsValueTextsOfAnyLanguageAndTheImportWritesTheCurrentOne) {
    Codeplug source;
    fill(source);
    // An English text inside an otherwise Chinese-text codeplug; the export must still read it as
    // low power.
    source.channels.setField(2, F::txPower, "Low"); // a file saved in English, opened here
    Codeplug english;
    english.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    applyPackToCodeplug(LanguagePack::parse("34=OFF\n35=ON\n36=High\n37=Low\n74=Wide\n75=Narrow\n"),
                        english);
    // The English codeplug receives the values in its own pack texts, whatever language the source
    // used.
    applyImport(planImport(exportCsv(source), english, {}), english);
    EXPECT_EQ(english.channels.field(2, F::txPower), "Low");
    EXPECT_EQ(english.channels.field(3, F::bandwidth), "Narrow");
    EXPECT_EQ(english.channels.field(1, F::rxTone), "OFF");
    EXPECT_EQ(english.channels.field(4, F::scanAdd), "OFF");
}

TEST(CsvExport, AChannelWithoutATransmitFrequencyIsWrittenAsDuplexOff) {
    Codeplug plug;
    fill(plug);
    plug.channels.setField(1, F::txFrequency, "");
    const std::string text = exportCsv(plug);
    // The empty transmit frequency gives Duplex "off" and a zero offset, and planImport skips that
    // row with the duplexOff reason.
    EXPECT_NE(text.find("1,,438.500000,off,0.000000,"), std::string::npos);
    const ImportPlan plan = planImport(text, plug, {});
    ASSERT_EQ(plan.skipped.size(), 1u);
    EXPECT_EQ(plan.skipped[0].problem.reason, SkipReason::duplexOff);
}

} // namespace
} // namespace ktr::exchange
