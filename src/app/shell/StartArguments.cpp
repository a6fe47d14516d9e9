/*
 * Parses ktr640's command line into a StartArguments in one pass, left to right. The first help,
 * version or usage error ends the parse at once, and its result replaces whatever was gathered so
 * far. Qt's own options are only checked and skipped, so QApplication can still read them.
 * Anything not taken as an option becomes the single channel file.
 */
#include "app/shell/StartArguments.h"

#include <algorithm>
#include <array>

namespace ktr::app {
namespace {

using Action = StartArguments::Action;

// One entry per known Qt option; takesValue says whether the next separate argument belongs to it.
struct QtOption {
    std::string_view name;
    bool takesValue;
};

// Qt's standard options (QGuiApplication, QApplication and the X11 platform), for example
// "-session" when a desktop session restores the program.
constexpr std::array kQtOptions{
    QtOption{"-platform", true},
    QtOption{"-platformpluginpath", true},
    QtOption{"-platformtheme", true},
    QtOption{"-plugin", true},
    QtOption{"-qwindowgeometry", true},
    QtOption{"-qwindowicon", true},
    QtOption{"-qwindowtitle", true},
    QtOption{"-session", true},
    QtOption{"-display", true},
    QtOption{"-geometry", true},
    QtOption{"-name", true},
    QtOption{"-title", true},
    QtOption{"-style", true},
    QtOption{"-stylesheet", true},
    QtOption{"-reverse", false},
    QtOption{"-widgetcount", false},
};

// Qt takes "--platform" for "-platform" too.
const QtOption* qtOption(std::string_view arg) {
    // Example: "--style=fusion" becomes "-style=fusion" and is looked up as "-style"; "-reverse"
    // has no '=', so the whole argument is the name.
    if (arg.starts_with("--"))
        arg.remove_prefix(1);
    const std::string_view name = arg.substr(0, arg.find('='));
    const auto found = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                    [name](const QtOption& o) { return o.name == name; });
    return found == kQtOptions.end() ? nullptr : &*found;
}

StartArguments usageError(std::string error) {
    return {Action::UsageError, {}, std::move(error)};
}

} // namespace

StartArguments parseStartArguments(std::span<const std::string_view> args) {
    StartArguments result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-", anything after "--" and any argument not starting with '-' are file names.
        const bool isOption = !optionsEnded && arg.size() > 1 && arg.front() == '-';
        if (!isOption) {
            // A second file name or an empty argument is a usage error.
            if (!result.file.empty() || arg.empty())
                return usageError(arg.empty() ? "empty file name"
                                              : "more than one file: " + std::string(arg));
            result.file = arg;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            return {Action::Help, {}, {}};
        } else if (arg == "--version") {
            return {Action::Version, {}, {}};
        } else if (const QtOption* qt = qtOption(arg)) {
            const bool valueAttached = arg.find('=') != std::string_view::npos;
            // Example: "-style fusion" steps i past "fusion" so it is not taken as a file;
            // "-style" as the last argument has no value and is an error. Options that take no
            // value need nothing more.
            if (qt->takesValue && !valueAttached && ++i >= args.size())
                return usageError(std::string(arg) + " needs a value");
        } else {
            return usageError("unknown option " + std::string(arg));
        }
    }
    return result;
}

std::string_view startUsage() {
    return "Usage: ktr640 [FILE.vkx]\n"
           "       ktr640 --help | --version\n"
           "Starts the KTR640 Programmer; with a channel file, opens it as File > Open does.\n"
           "  -h, --help     print this help and exit\n"
           "  --version      print the version and exit\n"
           "  --             what follows is a file name, even if it starts with '-'\n"
           "Qt's standard options (-platform NAME, -style NAME, -reverse, -session ID, ...)\n"
           "are passed on to Qt. Exit status: 2 for a usage error.\n";
}

std::string startVersion() {
    return "ktr640 " KTR640_VERSION "\n";
}

} // namespace ktr::app
