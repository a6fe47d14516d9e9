// Load and store of a large myini.ini: four full band lists and tens of thousands of lines
// the program does not own, about 1.25 MB. Both take time in proportion to the file's size.
//
//   config_bench
#include "core/files/ConfigFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The program's sections after the lines it does not own: every key is looked up past them.
std::string largeConfig() {
    std::string text;
    for (int i = 0; text.size() < 1'160'000; ++i)
        text += "[notes" + std::to_string(i % 100) + "]\r\nline" + std::to_string(i) + "=kept\r\n";
    text += "[open]\r\ncom=1\r\ncommode=13\r\nskin=1\r\nlang=1\r\n";
    const char* lists[][3] = {{"list1_rx", "listcount", "combo"},
                              {"list1_tx", "list2count", "com2bo"},
                              {"list2_rx", "list3count", "com3bo"},
                              {"list2_tx", "list4count", "com4bo"}};
    for (const auto& [section, count, prefix] : lists) {
        text += std::string("[") + section + "]\r\n" + count + "=1024\r\n";
        for (int i = 0; i < 1024; ++i)
            text += prefix + std::to_string(i) + "=400-470MHz\r\n";
    }
    return text;
}

template <typename F> double secondsOf(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main() {
    const auto path = std::filesystem::temp_directory_path() / "ktr640-config-bench.ini";
    const std::string text = largeConfig();
    std::ofstream(path, std::ios::binary) << text;

    ktr::AppConfig config;
    const double load = secondsOf([&] { config = ktr::loadConfig(path); });
    const double store = secondsOf([&] { ktr::storeConfig(path, config); });
    std::printf("myini.ini of %zu bytes, %zu band entries: load %.3f s, store %.3f s\n",
                text.size(),
                config.bands[0].items.size() + config.bands[1].items.size() +
                    config.bands[2].items.size() + config.bands[3].items.size(),
                load, store);
    std::filesystem::remove(path);
    return 0;
}
