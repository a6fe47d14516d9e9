/*
 * Lays out the first 59 lines of a channel file as a constexpr table, one LineLayout per line in
 * file order, so entry i describes line i + 1. Four small helpers build the entries and fill the
 * members a form does not use with fixed placeholders. settingsLayout hands the table out as a
 * span. The reader and the writer both walk it by index, so reordering rows changes where each
 * value is read and written.
 */
#include "core/files/ChannelFileLayout.h"

#include "core/files/ChannelFile.h"

#include <array>

namespace ktr::channelfile {
namespace {

using enum Setting;
using F = LineForm;

// The header's key is the header text itself, though the writer emits kHeader directly;
// autoPowerOff and band1Rx are mere filler here.
constexpr LineLayout header() {
    return {F::Header, kHeader, autoPowerOff, BandField::band1Rx};
}
constexpr LineLayout blank() {
    return {F::Blank, {}, autoPowerOff, BandField::band1Rx};
}
// Only the band is used, but the setting must still name a real Setting: the reader looks up
// settingInfo for every line that is not Header or Blank before it switches on the form.
constexpr LineLayout range(std::string_view key, BandField band) {
    return {F::Range, key, autoPowerOff, band};
}
constexpr LineLayout line(F form, std::string_view key, Setting setting) {
    return {form, key, setting, BandField::band1Rx};
}

// The keys are for the human reader; Open finds every value by its line and position.
constexpr std::array kLayout = {
    header(),
    blank(),
    blank(),
    range("BAND_Rx", BandField::band1Rx),
    range("BAND_Tx", BandField::band1Tx),
    range("BAND_Rx1", BandField::band2Rx),
    range("BAND_Tx1", BandField::band2Tx),
    line(F::Option, "APO", autoPowerOff),
    line(F::Option, "scankind", scanMode),
    line(F::Option, "step", frequencyStep),
    line(F::Option, "VFO/MR", vfoMrMode),
    line(F::Option, "MR freq./MR CH", mrDisplayMode),
    line(F::Option, "Squelch", squelchLevel),
    line(F::Option, "TOT", txTimeout),
    line(F::Option, "Monitor", squelchMode),
    line(F::Flag, "Exp Freq.", expandedFrequency),
    line(F::Option, "Band", selectedBand),
    line(F::Flag, "Beep", keyBeep),
    line(F::Flag, "Key Lock", keyLock),
    line(F::Flag, "Save", batterySave),
    line(F::Flag, "EMG", emergencyAlarm),
    line(F::Flag, "FM Enable", fmRadio),
    line(F::Option, "VoxSQL", voxLevel),
    line(F::Option, "VoxDelay", voxDelay),
    line(F::Flag, "VoxRX", voxInhibitOnRx),
    blank(),
    line(F::Number, "Digit Time", dtmfDigitTime),
    line(F::Number, "Digit Space", dtmfDigitSpace),
    line(F::Number, "First Digit", dtmfFirstDigitDelay),
    line(F::Number, "Pretime", dtmfPreCarrierTime),
    line(F::Number, "*&#Delay", dtmfStarHashTime),
    line(F::Flag, "ACK Decode", dtmfAckDecode),
    line(F::Flag, "DTMF Side", dtmfSideTone),
    line(F::Flag, "Display PTT ID", pttIdDisplay),
    line(F::Option, "PTT ID", pttIdMode),
    line(F::Text, "BOT", pttIdBeginCode),
    line(F::Text, "EOT", pttIdEndCode),
    line(F::Text, "Call0", callList0),
    line(F::Text, "Call1", callList1),
    line(F::Text, "Call2", callList2),
    line(F::Text, "Call3", callList3),
    line(F::Text, "Call4", callList4),
    line(F::Text, "Call5", callList5),
    line(F::Text, "Call6", callList6),
    line(F::Text, "Call7", callList7),
    line(F::Text, "Call8", callList8),
    line(F::Text, "Call9", callList9),
    line(F::Option, "Group", dtmfGroupCode),
    line(F::Text, "Private", dtmfLocalId),
    line(F::Number, "Auto Reset", dtmfAutoResetTime),
    line(F::Flag, "Auto ACK", dtmfAutoAck),
    line(F::Flag, "DTMF Beep", dtmfDecodeBeep),
    line(F::Flag, "Strip", dtmfWithTone),
    line(F::Flag, "Stun", stunEnabled),
    line(F::Text, "Stun Code", stunCode),
    line(F::Option, "Stun Type", stunType),
    line(F::Option, "Key Assignment", sideKeyP2),
    blank(),
    blank(),
};
// Fifty-nine entries: a row added or removed without moving kFirstChannelLine stops the build
// instead of shifting every channel line.
static_assert(kLayout.size() == kFirstChannelLine - 1);

} // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const LineLayout> settingsLayout() {
    return kLayout;
}

} // namespace ktr::channelfile
