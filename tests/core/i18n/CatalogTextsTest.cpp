/*
 * Checks the table that catalogTexts() returns and how its texts reach the interface. Ids must
 * rise strictly inside the catalog range, and each has a non-empty built-in form. Every shipped
 * pack must give every catalog id. The Chinese pack must match the built-in forms, except for the
 * few ids whose built-in form is English. A Codeplug starts with the built-in texts, and
 * applyPackToCodeplug replaces only the ids a pack gives. formatText fills each numbered marker
 * from its argument list in a single pass.
 */
#include "core/i18n/LanguagePack.h"
#include "core/i18n/PackTexts.h"
#include "core/i18n/TextCatalog.h"
#include "core/model/Codeplug.h"
#include "core/util/TextFormat.h"

#include <gtest/gtest.h>
#include <set>

namespace ktr {
namespace {

// Their built-in form is the standard English wording; the Chinese pack translates them.
const std::set<TextId> kStandardWording = {TextId::notFloatValue, TextId::notIntegerValue,
                                           TextId::unableToWriteTo};

TEST(CatalogTexts, IdsAreUniqueAscendingAndInsideTheCatalogRange) {
    // Starting one below kFirstCatalogId means EXPECT_GT also checks the first id against the
    // range's lower end. Strict growth proves the ids unique and sorted without a second pass.
    int previous = kFirstCatalogId - 1;
    for (const CatalogText& t : catalogTexts()) {
        const int id = static_cast<int>(t.id);
        EXPECT_GT(id, previous);
        EXPECT_LE(id, kLastCatalogId);
        EXPECT_FALSE(t.builtIn.empty()) << id;
        previous = id;
    }
}

TEST(CatalogTexts, EveryShippedPackGivesEveryCatalogTextAndChineseIsTheBuiltIn) {
    for (const char* name : {"Chinese", "english", "Taiwan"}) {
        SCOPED_TRACE(name);
        const auto pack = LanguagePack::load(KTR640_LANG_DIR, name);
        ASSERT_TRUE(pack);
        for (const CatalogText& t : catalogTexts()) {
            const auto text = pack->text(static_cast<int>(t.id));
            ASSERT_TRUE(text) << static_cast<int>(t.id);
            EXPECT_FALSE(text->empty()) << static_cast<int>(t.id);
            // The ids in kStandardWording are left out here, because the Chinese pack translates
            // them and so differs from their English built-in form.
            if (std::string_view(name) == "Chinese" && !kStandardWording.contains(t.id)) {
                EXPECT_EQ(*text, t.builtIn) << static_cast<int>(t.id);
            }
        }
    }
}

TEST(CatalogTexts, UiTextsStartBuiltInAndFollowAPack) {
    Codeplug plug;
    EXPECT_EQ(plug.texts.text(TextId::notIntegerValue), "'%1' is not a valid integer value");
    // Pack id 148 is the text the codeplug reads as TextId::notIntegerValue, so parsing this one
    // line replaces that text.
    applyPackToCodeplug(LanguagePack::parse("148=整数 %1\n"), plug);
    EXPECT_EQ(plug.texts.text(TextId::notIntegerValue), "整数 %1");
    // This pack lacks id 148, so the text replaced above has to survive a second pack.
    applyPackToCodeplug(LanguagePack::parse("1=About\n"), plug);
    EXPECT_EQ(plug.texts.text(TextId::notIntegerValue), "整数 %1") << "a missing ID keeps the text";
}

TEST(TextFormat, FillsNumberedMarkersOnce) {
    struct Case {
        std::string_view pattern;
        std::string expected;
    };
    // The arguments are "x%2" and "y". The "%2" brought in by the first argument is never expanded
    // again ("%1%1" gives "x%2x%2"). "%3" has no argument and a lone "%" is no marker, so both
    // stay as they are.
    const Case cases[] = {
        {"'%1' is not a valid integer value", "'x%2' is not a valid integer value"},
        {"%2 of %1", "y of x%2"},
        {"100% %3 %", "100% %3 %"},
        {"%1%1", "x%2x%2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatText(c.pattern, {"x%2", "y"}), c.expected) << c.pattern;
}

} // namespace
} // namespace ktr
