/*
 * Gives each channel field, looked up by its enum value as an index into one table, a name and a
 * place in the visible or hidden store of the channel grid. placeOf and fieldName are both plain
 * lookups into that table.
 */
#include "model/ChannelRecord.h"

namespace ktr {
namespace {

struct FieldEntry {
    std::string_view name;
    FieldPlace place;
};

// Entries must stay in ChannelField's order, because the enum value is the array index. The
// visible columns 1..10 and hidden columns 1..7 given here are where ChannelTable reads and writes
// each field.
constexpr FieldEntry kFields[kChannelFieldCount] = {
    {"rxFrequency", {ChannelStore::Visible, 1}},    {"rxTone", {ChannelStore::Visible, 2}},
    {"txFrequency", {ChannelStore::Visible, 3}},    {"txTone", {ChannelStore::Visible, 4}},
    {"txPower", {ChannelStore::Visible, 5}},        {"bandwidth", {ChannelStore::Visible, 6}},
    {"scanAdd", {ChannelStore::Visible, 7}},        {"dtmf", {ChannelStore::Visible, 8}},
    {"pttId", {ChannelStore::Visible, 9}},          {"alias", {ChannelStore::Visible, 10}},
    {"tailElimination", {ChannelStore::Hidden, 1}}, {"vox", {ChannelStore::Hidden, 2}},
    {"busyLock", {ChannelStore::Hidden, 3}},        {"rxToneIndex", {ChannelStore::Hidden, 4}},
    {"txToneIndex", {ChannelStore::Hidden, 5}},     {"voiceMode", {ChannelStore::Hidden, 6}},
    {"showAlias", {ChannelStore::Hidden, 7}},
};

} // namespace

FieldPlace placeOf(ChannelField f) {
    return kFields[static_cast<int>(f)].place;
}

std::string_view fieldName(ChannelField f) {
    return kFields[static_cast<int>(f)].name;
}

} // namespace ktr
