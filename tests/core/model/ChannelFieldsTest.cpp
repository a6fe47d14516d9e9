// The channel-field table holds together: one field per column, tones paired with their
// indexes, defaults and toggles among a field's own values, bit fields that do not overlap.
#include "core/model/ChannelFields.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace ktr {
namespace {

// True when v is among the field's listed values.
bool isValueOf(const ChannelFieldInfo& info, ValueText v) {
    return std::find(info.values.begin(), info.values.end(), v) != info.values.end();
}

TEST(ChannelFields, EveryColumnHoldsOneFieldAndTonesPairWithTheirIndexes) {
    // insert reports false on a repeated (store, column) pair, which catches two fields sharing
    // one column; fieldAt must then lead back to the same field.
    std::set<std::pair<ChannelStore, int>> places;
    for (const ChannelFieldInfo& info : allChannelFields()) {
        SCOPED_TRACE(info.name);
        EXPECT_TRUE(places.insert({info.place.store, info.place.column}).second);
        EXPECT_EQ(fieldAt(info.place), info.id);
        const bool paired =
            info.kind == ChannelFieldKind::Tone || info.kind == ChannelFieldKind::ToneIndex;
        // Exactly the tone and tone-index kinds have a partner; the partner points back and uses
        // the same record byte.
        ASSERT_EQ(info.partner.has_value(), paired);
        if (paired) {
            EXPECT_EQ(channelFieldInfo(*info.partner).partner, info.id);
            EXPECT_EQ(channelFieldInfo(*info.partner).record.byte, info.record.byte);
        }
    }
    // Grid columns 1 to 10 each hold a field, and 0 and 11 lie outside the grid.
    for (int column = 1; column <= 10; ++column)
        EXPECT_TRUE(fieldAtGridColumn(column).has_value()) << column;
    EXPECT_FALSE(fieldAtGridColumn(0).has_value());
    EXPECT_FALSE(fieldAtGridColumn(11).has_value());
    for (int column = 1; column <= 7; ++column)
        EXPECT_TRUE(fieldAt({ChannelStore::Hidden, column}).has_value()) << column;
}

TEST(ChannelFields, ChoicesKeepToTheirOwnValuesAndBits) {
    // Byte 14 bit 5 is always set and the low nibble of byte 15 holds the shift direction.
    std::uint16_t used = 0x0020 << 8 | 0x000F;
    for (const ChannelFieldInfo& info : allChannelFields()) {
        SCOPED_TRACE(info.name);
        if (info.kind != ChannelFieldKind::Choice)
            continue;
        if (info.onNew.from == NewChannelValue::From::Value) {
            EXPECT_TRUE(isValueOf(info, info.onNew.value));
        }
        if (info.readOther) {
            EXPECT_TRUE(isValueOf(info, *info.readOther));
        }
        if (info.toggle) {
            EXPECT_TRUE(isValueOf(info, info.toggle->first));
            EXPECT_TRUE(isValueOf(info, info.toggle->second));
        }
        const RecordSlot& slot = info.record;
        ASSERT_TRUE(slot.byte == 14 || slot.byte == 15);
        // A slot's bits are width ones shifted to bit, then 8 more for byte 14. For example, width
        // 2 at bit 3 of byte 15 gives 0x18.
        const auto bits = static_cast<std::uint16_t>(((1 << slot.width) - 1)
                                                     << slot.bit << (slot.byte == 14 ? 8 : 0));
        EXPECT_EQ(used & bits, 0) << "overlaps another field";
        used |= bits;
        // Each value of a field must have a bit code in its slot.
        for (const ValueText v : info.values)
            EXPECT_TRUE(std::any_of(slot.codes.begin(), slot.codes.end(),
                                    [v](const BitCode& c) { return c.value == v; }));
    }
}

} // namespace
} // namespace ktr
