/*
 * Checks the setting tables against UiTexts: option list lengths against each setting's max and
 * startup, several built-in option lists, the values a new codeplug takes, and UiTexts' change
 * notice. It also checks the DTMF key filter and code check. For every Choice setting the option
 * count and the table's max must agree, except for the side keys.
 */
#include "core/i18n/UiTexts.h"
#include "core/model/DtmfCode.h"
#include "core/model/Setting.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ktr {
namespace {

using enum Setting;
using Texts = std::vector<std::string>;

// Relies on sideKeyP1 to sideKeyP5 being consecutive enumerators.
bool isSideKey(Setting s) {
    return s >= sideKeyP1 && s <= sideKeyP5;
}

// The size check comes first so the loop is known to cover every Setting. A non-Choice setting
// must have no options. A Choice with n options has max n - 1, for example autoPowerOff with 16
// options has max 15. Its startup value must index an existing option.
TEST(SettingTables, EveryChoiceHasAnOptionListThatFitsItsDomain) {
    const UiTexts texts;
    ASSERT_EQ(allSettings().size(), static_cast<std::size_t>(kSettingCount));
    for (const SettingInfo& info : allSettings()) {
        const auto entries = static_cast<int>(texts.options(info.id).size());
        if (info.kind != SettingKind::Choice) {
            EXPECT_EQ(entries, 0) << info.name;
            continue;
        }
        // The side keys keep three bits although the built-in lists are shorter.
        EXPECT_EQ(info.max, isSideKey(info.id) ? 7 : entries - 1) << info.name;
        EXPECT_LT(info.startup, entries) << info.name;
    }
}

// One-digit hours carry a leading space (" 1H") and two-digit hours none ("10H"). All strings are
// compared exactly, including the "kHZ" spelling in the step list.
TEST(SettingTables, BuiltInOptionTexts) {
    const UiTexts texts;
    const Texts apo = texts.options(autoPowerOff);
    ASSERT_EQ(apo.size(), 16u);
    EXPECT_EQ(apo[0], "禁用");
    EXPECT_EQ(apo[1], " 1H");
    EXPECT_EQ(apo[9], " 9H");
    EXPECT_EQ(apo[10], "10H");
    EXPECT_EQ(apo[15], "15H");
    EXPECT_EQ(texts.options(txTimeout),
              (Texts{"OFF", "1分钟", "2分钟", "3分钟", "4分钟", "5分钟", "6分钟", "7分钟"}));
    EXPECT_EQ(texts.options(frequencyStep),
              (Texts{"5kHz", "6.25kHZ", "10kHz", "12.5kHz", "25kHz"}));
    EXPECT_EQ(texts.options(selectedBand), (Texts{"频段2", "频段1"}));
    EXPECT_EQ(texts.options(voxLevel), (Texts{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(texts.options(voxDelay), (Texts{"1s", "2s", "3s", "4s"}));
    EXPECT_EQ(texts.options(squelchLevel).back(), "9");
    // P2's list has one more entry than the other four side keys' lists, eight against seven, yet
    // all five keep max 7.
    EXPECT_EQ(texts.options(sideKeyP2),
              (Texts{"FM", "LED", "DTFM", "监听", "扫描", "呼叫键", "现场报警", "发送1750Hz信号"}));
    for (const Setting key : {sideKeyP1, sideKeyP3, sideKeyP4, sideKeyP5})
        EXPECT_EQ(texts.options(key),
                  (Texts{"FM", "LED", "DTFM", "监听", "呼叫键", "现场报警", "发送1750Hz信号"}));
}

// The settings in the loop have no onNew value, while the others checked here carry one. The
// password's new value is a text and lives in onNewText, not onNew.
TEST(SettingTables, NewColumn) {
    for (const Setting kept : {decodeActivation, sideKeyP1, sideKeyP3, sideKeyP4, sideKeyP5})
        EXPECT_FALSE(settingInfo(kept).onNew.has_value()) << settingInfo(kept).name;
    EXPECT_EQ(settingInfo(sideKeyP2).onNew, 1);
    EXPECT_EQ(settingInfo(emergencyAlarm).onNew, 1);
    EXPECT_EQ(settingInfo(password).onNewText, "730518");
    EXPECT_EQ(settingInfo(stunCode).max, 8);
    EXPECT_EQ(settingInfo(dtmfPreCarrierTime).step, 100);
}

// Setting the off text to the text it already has sends no notice. A real value change and an
// options change each send one, giving 2. builtInValues still returns the built-in text after the
// override.
TEST(UiTexts, BuiltInTextsAndChangeNotice) {
    UiTexts texts;
    EXPECT_EQ(texts.offText(), "禁用");
    EXPECT_EQ(texts.scrambleText(), "扰频");
    for (const std::string* message :
         {&texts.errorCaption, &texts.portErrorText, &texts.linkErrorText, &texts.confirmCaption,
          &texts.confirmText})
        EXPECT_FALSE(message->empty());

    int notices = 0;
    const ScopedConnection c(texts.changed, [&] { ++notices; });
    texts.setValue(ValueText::off, "禁用");
    EXPECT_EQ(notices, 0);
    texts.setValue(ValueText::off, "OFF");
    texts.setOptions(txTimeout, {"OFF", "1min"});
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(texts.offText(), "OFF");
    EXPECT_EQ(UiTexts::builtInValues()[static_cast<int>(ValueText::off)], "禁用");
}

// filterKey upper-cases letters and keeps digits and '#'. It returns nullopt for E, space, x and
// backspace. isValidCode accepts an empty code and the fifteen-character code at max 15, but
// rejects the sixteen-character one and a lower-case letter.
TEST(DtmfCode, KeyFilterAndValidity) {
    EXPECT_EQ(dtmf::filterKey('b'), 'B');
    EXPECT_EQ(dtmf::filterKey('#'), '#');
    EXPECT_EQ(dtmf::filterKey('7'), '7');
    for (const char dropped : {'e', 'E', ' ', 'x', '\b'})
        EXPECT_EQ(dtmf::filterKey(dropped), std::nullopt) << dropped;
    EXPECT_TRUE(dtmf::isValidCode("", 8));
    EXPECT_TRUE(dtmf::isValidCode("0123456789ABCD*", 15));
    EXPECT_FALSE(dtmf::isValidCode("0123456789ABCD*#", 15));
    EXPECT_FALSE(dtmf::isValidCode("12a", 15));
}

} // namespace
} // namespace ktr
