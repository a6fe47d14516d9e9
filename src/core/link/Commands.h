#pragma once

#include <cstdint>
#include <string_view>

namespace ktr::link {

// Command bytes (byte 0 of a frame).
inline constexpr std::uint8_t kHandshakeCommand = 0x02;
inline constexpr std::uint8_t kAckCommand = 0x06;
inline constexpr std::uint8_t kBusyCommand = 0x09;
inline constexpr std::uint8_t kReadCommand = 0x52;
inline constexpr std::uint8_t kDataCommand = 0x57; // data reply, and write command
inline constexpr std::uint8_t kEndCommand = 0x64;

// Composed frames (checksum appended by buildFrame) and the fixed replies they are compared
// with (checksum included).
inline constexpr std::string_view kHandshakeRequest = "02054B4F766173";   // 02 05 "KOvas"
inline constexpr std::string_view kHandshakeReply = "060676656C64616E14"; // 06 06 "veldan" 14
inline constexpr std::string_view kModeConfirm = "0600";
inline constexpr std::string_view kAcknowledge = "060006";
inline constexpr std::string_view kBusy = "090009";
inline constexpr std::string_view kEnd = "64016F";

// Waits in milliseconds.
inline constexpr int kPortReopenWaitMs = 150;
inline constexpr int kHandshakeWaitMs = 70; // handshake, mode confirm and end command
inline constexpr int kBlockWaitMs = 80;     // every read request and write command

inline constexpr int kHandshakeAttempts = 6;
inline constexpr int kRetries = 2; // attempts for a channel record and a read call-list block

} // namespace ktr::link
