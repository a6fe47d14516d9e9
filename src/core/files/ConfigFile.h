#pragma once

#include "core/model/BandRange.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ktr {

// Where the main window was: its client area's position and size, and whether it filled the
// screen (section [window]).
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The user's environment kept in myini.ini between runs.
struct AppConfig {
    int com = 1;         // selected COM port 1..4
    int commode = 13;    // 12 single-head, 13 dual-head
    int skin = 1;        // 1..3
    int lang = 1;        // 1 Simplified Chinese, 2 English, 3 Traditional Chinese, 0 built-in
    bool fast = false;   // the fast link ([open] fast=1; the key is written once it was set)
    bool verify = false; // verify after writing ([open] verify=1; written once it was set)
    // Keep the radio's programming before a write ([open] keepradio=0 or 1); nullopt until
    // the user chose, and the fast link's setting stands for it.
    std::optional<bool> keepRadio;
    // The folder a file dialog was last answered in ([open] lastfolder; written once it was
    // set, and only when code page 936 can hold it).
    std::string lastFolder;
    std::array<BandList, kBandFieldCount> bands; // list1_rx, list1_tx, list2_rx, list2_tx
    // Device path of each of COM1..COM4 on this machine (section [serial], keys com1..com4).
    std::array<std::string, 4> portDevices = {"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB2",
                                              "/dev/ttyUSB3"};
    // The main window's place; nullopt until the window was first closed (or when the section
    // is incomplete), and the window then opens centred at its smallest size.
    std::optional<WindowPlace> window;
    friend bool operator==(const AppConfig&, const AppConfig&) = default;
};

// Missing file, section or key gives the defaults. com, commode and skin are passed on as
// stored (the shell decides what an unknown number means); lang outside 1..3 becomes 0. A
// list count is taken up to 1024 entries. Throws TextError naming the path when the
// file exists but cannot be read, is not a regular file or is larger than any configuration
// (4 MB). Takes time in proportion to the file's size.
AppConfig loadConfig(const std::filesystem::path& path);
// What loadConfig makes of a file's bytes; never throws.
AppConfig parseConfig(std::string_view bytes);
// Rewrites the keys it owns and keeps every other byte of the file; the new file replaces the
// old one only when complete; a missing folder is created first. Loading the stored file gives
// the same configuration. Throws TextError ("Unable to write to <path>") when the file
// cannot be written, or the existing one cannot be read to keep what it holds.
void storeConfig(const std::filesystem::path& path, const AppConfig& config);
// The bytes storeConfig writes over a file that holds existing (empty for a new file). Throws
// cp936::EncodingError for a text without a code page 936 form.
std::string composeConfig(std::string_view existing, const AppConfig& config);

} // namespace ktr
