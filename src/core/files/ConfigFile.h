#pragma once

#include "model/BandRange.h"

#include <array>
#include <filesystem>
#include <string>

namespace ktr {

// The user's environment kept in myini.ini between runs.
struct AppConfig {
    int com = 1;      // selected COM port 1..4
    int commode = 13; // 12 single-head, 13 dual-head
    int skin = 1;     // 1..3
    int lang = 1;     // 1 Simplified Chinese, 2 English, 3 Traditional Chinese, 0 built-in
    std::array<BandList, kBandFieldCount> bands; // list1_rx, list1_tx, list2_rx, list2_tx
    // Device path of each of COM1..COM4 on this machine (section [serial], keys com1..com4).
    std::array<std::string, 4> portDevices = {"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2",
                                              "/dev/ttyUSB3"};
};

// Missing file, section or key gives the defaults; never throws. com, commode and skin are
// passed on as stored (the shell decides what an unknown number means); lang outside 1..3
// becomes 0. A list count is taken up to 1024 entries.
AppConfig loadConfig(const std::filesystem::path& path);
// Rewrites the keys it owns and keeps every other line of the file; the new file replaces the
// old one only when complete, and a missing folder is created first. Throws
// std::runtime_error("Unable to write to <path>") when the file cannot be written.
void storeConfig(const std::filesystem::path& path, const AppConfig& config);

} // namespace ktr
