/*
 * Checks that retranslating the channel table after a language change rewrites only the fields
 * whose text is one of that field's own value texts. apply loads a whole pack into the Codeplug's
 * texts and then calls retranslateChannels. fill seeds two channels in Chinese. in builds the
 * expected record by swapping any Chinese value text for the same ValueText of another pack. One
 * test walks Chinese to English to Taiwan and back. The other plants texts in fields whose value
 * sets do not contain them.
 */
#include "core/model/Codeplug.h"

#include <gtest/gtest.h>

namespace ktr {
namespace {

using F = ChannelField;

// One pack's value texts indexed by ValueText, so values[v] means the same thing in every pack.
struct Language {
    std::array<std::string, kValueTextCount> values;
};

// The value texts each pack supplies, in ValueText order.
const Language kChinese{{"禁用", "启用", "高功率", "低功率", "宽带", "窄带", "压扩", "扰频"}};
// Comparisons are exact, so the English case ("OFF", "ON") and the lower-case "scrambler" must
// come back as written here.
const Language kEnglish{{"OFF", "ON", "High", "Low", "Wide", "Narrow", "Comp", "scrambler"}};
const Language kTaiwan{{"禁用", "啟用", "高功率", "低功率", "寬帶", "窄帶", "壓擴", "擾頻"}};

// Every value text is set first and the table is retranslated once afterwards.
void apply(Codeplug& plug, const Language& language) {
    for (int v = 0; v < kValueTextCount; ++v)
        plug.texts.setValue(static_cast<ValueText>(v), language.values[v]);
    plug.channels.retranslateChannels();
}

// Two channels that between them hold every value text in every field that can hold one.
void fill(ChannelTable& table) {
    // Record a holds the off text in rxTone, a CTCSS tone in txTone and the English word OFF as
    // its alias.
    ChannelRecord a;
    a.fields = {"435.00000", "禁用", "435.00000", "67.0", "高功率", "宽带", "启用", "禁用", "启用",
                "OFF",       "启用", "禁用",      "启用", "0",      "2",    "压扩", "启用"};
    ChannelRecord b;
    // Record b reverses a's tone fields (a DCS code received, off sent) and has an empty alias.
    b.fields = {"436.00000", "D023N", "436.50000", "禁用", "低功率", "窄带", "禁用", "启用", "禁用",
                "",          "禁用",  "启用",      "禁用", "53",     "0",    "扰频", "禁用"};
    table.setRecord(1, a);
    table.setRecord(2, b);
}

// Every field, the alias included, that equals a Chinese value text gets the text with the same
// index from l. The break allows one replacement per field. Texts that are not Chinese value
// texts, such as a's alias "OFF" or "67.0", stay as they are.
ChannelRecord in(const Language& l, const ChannelRecord& chinese) {
    ChannelRecord r = chinese;
    for (auto& text : r.fields)
        for (int v = 0; v < kValueTextCount; ++v)
            if (text == kChinese.values[v]) {
                text = l.values[v];
                break;
            }
    return r;
}

// a and b are snapshots of the Chinese records. The final pass back to Chinese must reproduce them
// exactly, so no pass may lose a text or translate one twice.
TEST(Retranslation, RoundTripThroughAllThreeLanguages) {
    Codeplug plug;
    fill(plug.channels);
    const ChannelRecord a = plug.channels.record(1);
    const ChannelRecord b = plug.channels.record(2);

    apply(plug, kEnglish);
    EXPECT_EQ(plug.channels.record(1), in(kEnglish, a));
    EXPECT_EQ(plug.channels.record(2), in(kEnglish, b));
    EXPECT_EQ(plug.channels.field(1, F::rxTone), "OFF");
    EXPECT_EQ(plug.channels.field(1, F::txPower), "High");
    EXPECT_EQ(plug.channels.field(2, F::voiceMode), "scrambler");
    EXPECT_EQ(plug.channels.field(1, F::showAlias), "ON");
    // A tone number is not a value text and passes through every pack unchanged.
    EXPECT_EQ(plug.channels.field(1, F::txTone), "67.0");
    // An alias is never a value text, whatever it reads.
    EXPECT_EQ(plug.channels.field(1, F::alias), "OFF");

    // This pass starts from English texts, so retranslation must work from whichever pack is in
    // force, not only from Chinese.
    apply(plug, kTaiwan);
    EXPECT_EQ(plug.channels.record(1), in(kTaiwan, a));
    EXPECT_EQ(plug.channels.record(2), in(kTaiwan, b));
    EXPECT_EQ(plug.channels.field(1, F::tailElimination), "啟用");

    apply(plug, kChinese);
    EXPECT_EQ(plug.channels.record(1), a);
    EXPECT_EQ(plug.channels.record(2), b);
}

// Each field holds a value text belonging to some other field, or an English text under the
// Chinese pack. Every expectation below equals the stored text, so nothing may be replaced.
TEST(Retranslation, ReplacesOnlyTextsOfTheFieldsOwnValues) {
    Codeplug plug;
    ChannelRecord r;
    r.fields = {"435.00000", "ON", "435.00000", "Wide", "启用", "OFF", "High", "Comp", "Narrow",
                "ABC",       "",   "Low",       "ON",   "0",    "0",   "ON",   "Wide"};
    plug.channels.setRecord(1, r);
    apply(plug, kChinese);
    const ChannelRecord after = plug.channels.record(1);
    EXPECT_EQ(after[F::rxTone], "ON"); // a tone field knows only "off"
    EXPECT_EQ(after[F::txTone], "Wide");
    EXPECT_EQ(after[F::txPower], "启用");
    EXPECT_EQ(after[F::bandwidth], "OFF");
    EXPECT_EQ(after[F::scanAdd], "High");
    EXPECT_EQ(after[F::dtmf], "Comp");
    EXPECT_EQ(after[F::vox], "Low");
    EXPECT_EQ(after[F::busyLock], "启用");
    EXPECT_EQ(after[F::voiceMode], "ON");
    EXPECT_EQ(after[F::showAlias], "Wide");
    EXPECT_EQ(after[F::tailElimination], "");
}

} // namespace
} // namespace ktr
