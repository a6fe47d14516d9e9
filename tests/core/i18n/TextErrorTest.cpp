#include "core/i18n/TextError.h"

#include "core/i18n/UiTexts.h"
#include "core/model/ConversionError.h"

#include <gtest/gtest.h>

namespace ktr {
namespace {

// what() is the English message; message() follows the texts, the detail of a message as well
// as the message around it, and an inserted value is never read as a marker.
TEST(TextError, EnglishForTheToolAndTheInterfaceLanguageForTheWindow) {
    const ConversionError placed = ConversionError::notInteger("x%2").at("a.vkx", 8);
    EXPECT_EQ(std::string(placed.what()), "Line 8 of a.vkx: 'x%2' is not a valid integer value");
    EXPECT_EQ(placed.id(), TextId::fileLineError);

    UiTexts texts;
    EXPECT_EQ(placed.message(texts), "a.vkx 第 8 行：'x%2' is not a valid integer value")
        << "the standard wording is the built-in form";
    texts.setText(TextId::fileLineError, "%2, line %1: %3");
    texts.setText(TextId::notIntegerValue, "<%1> is no integer");
    EXPECT_EQ(placed.message(texts), "a.vkx, line 8: <x%2> is no integer");

    const TextError plain(TextId::notChannelFile, "%1 is not a KTR640 channel file", {"b.vkx"});
    EXPECT_EQ(plain.message(UiTexts()), "b.vkx 不是 KTR640 信道文件");
}

} // namespace
} // namespace ktr
