#include "SimOptions.h"

#include <charconv>

namespace ktr::sim {

namespace {

// A whole decimal number in [low, high]; nullopt otherwise.
std::optional<int> number(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// An address of the memory image, decimal or 0x hexadecimal.
std::optional<int> address(std::string_view text) {
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex)
        text.remove_prefix(2);
    int value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, hex ? 16 : 10);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0 ||
        value > 0xFFF)
        return std::nullopt;
    return value;
}

} // namespace

SimArguments parseSimArguments(std::span<const std::string_view> args) {
    SimArguments result;
    SimOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                result.error = std::string(arg) + " needs a value";
                return false;
            }
            into = std::string(args[++i]);
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            result.help = true;
            return result;
        }
        if (arg == "--single-head") {
            options.singleHead = true;
        } else if (arg == "--verbose" || arg == "-v") {
            options.verbose = true;
        } else if (arg == "--silent") {
            options.silent = true;
        } else if (arg == "--link") {
            if (!value(options.linkPath))
                return result;
        } else if (arg == "--image") {
            if (!value(options.imagePath))
                return result;
        } else if (arg == "--corrupt-at") {
            std::string text;
            if (!value(text))
                return result;
            options.corruptAt = address(text);
            if (!options.corruptAt) {
                result.error = "--corrupt-at needs an address, 0 to 0xFFF";
                return result;
            }
        } else if (arg == "--baud" || arg == "--latency") {
            std::string text;
            if (!value(text))
                return result;
            const bool baud = arg == "--baud";
            const auto n = baud ? number(text, 1, 4'000'000) : number(text, 0, 10'000);
            if (!n) {
                result.error = std::string(arg) + (baud ? " needs a speed in baud, 1 to 4000000"
                                                        : " needs milliseconds, 0 to 10000");
                return result;
            }
            (baud ? options.baud : options.latencyMs) = *n;
        } else {
            result.error = "unknown argument " + std::string(arg);
            return result;
        }
    }
    result.options = std::move(options);
    return result;
}

std::string servingLine(std::string_view device, std::string_view link) {
    std::string line = "virtual radio on " + std::string(device);
    if (!link.empty())
        line += ", linked as " + std::string(link);
    return line;
}

std::string_view simUsage() {
    return "Usage: ktr640-sim [--link PATH] [--image FILE] [--single-head] [--baud N]\n"
           "                 [--latency MS] [--silent] [--corrupt-at ADDRESS] [--verbose]\n"
           "Serves a virtual KTR640 on a pseudo-terminal and prints its device path\n"
           "(on standard error also what it serves, for a person).\n"
           "  --link PATH     also make PATH a symbolic link to that device\n"
           "  --image FILE    keep the radio's memory in FILE (4096 bytes), saved after\n"
           "                  every transfer and on exit\n"
           "  --single-head   behave like a single-head cable: echo every byte\n"
           "  --baud N        take the time a line at N baud takes: 10 bit times per byte,\n"
           "                  in both directions (9600 for the radio's own speed)\n"
           "  --latency MS    start each answer MS milliseconds after its request arrived\n"
           "  --silent        answer nothing, like a radio that is switched off (a\n"
           "                  single-head cable still echoes)\n"
           "  --corrupt-at ADDRESS\n"
           "                  store the byte at ADDRESS (0x0C80 or 3200) with one bit\n"
           "                  wrong whenever a write covers it, and still acknowledge\n"
           "  --verbose       log every frame on stderr\n";
}

} // namespace ktr::sim
