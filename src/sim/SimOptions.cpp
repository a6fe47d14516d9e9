/*
 * Turns the simulator's command-line words into SimArguments, stopping at the first problem with
 * an error text, and builds the two texts it prints: the serving line and the usage. Values are
 * checked by small parsers for whole numbers in a range, memory addresses in decimal or 0x form,
 * and fault rates; each returns nullopt on any leftover character or out-of-range value. Fault
 * rates are gathered separately while reading: --faults sets a total and each kind option sets its
 * own rate. They are merged only after every argument is read, so the order of these options does
 * not matter.
 */
#include "sim/SimOptions.h"

#include <charconv>

namespace ktr::sim {

namespace {

// A whole decimal number in [low, high]; nullopt otherwise.
std::optional<int> number(std::string_view text, int low, int high) {
    int value = 0;
    // from_chars reads an optional minus sign but no plus and no spaces; "12a" fails because end
    // stops before the "a", and "-5" is refused by the range check unless low allows it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

// An address of the memory image, decimal or 0x hexadecimal.
std::optional<int> address(std::string_view text) {
    // Only a 0x or 0X prefix selects base 16, so 0xC80 and 3200 give the same address, while 0C80
    // without the prefix fails at "C" in base 10.
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex)
        text.remove_prefix(2);
    int value = 0;
    // from_chars in base 16 takes no prefix of its own, which is why the prefix is removed first;
    // "0x" alone leaves an empty text and is refused.
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, hex ? 16 : 10);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0 ||
        value > 0xFFF)
        return std::nullopt;
    return value;
}

// A rate of faults per 1000 bytes, 0 to 1000.
std::optional<double> rate(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Fractions are accepted: 2.5 passes, while 1000.5 and -1 are refused.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < 0 ||
        value > 1000)
        return std::nullopt;
    return value;
}

// The rate each fault option sets; nullptr for other options.
double* rateOf(std::string_view option, FaultRates& rates) {
    // Returning a pointer into the rates lets a single branch of the parser handle all six kind
    // options.
    if (option == "--late")
        return &rates.late;
    if (option == "--lost")
        return &rates.lost;
    if (option == "--doubled")
        return &rates.doubled;
    if (option == "--corrupted")
        return &rates.corrupted;
    if (option == "--noise")
        return &rates.noise;
    if (option == "--busy")
        return &rates.busy;
    return nullptr;
}

} // namespace

SimArguments parseSimArguments(std::span<const std::string_view> args) {
    SimArguments result;
    SimOptions options;
    // --faults gives every kind its share; a kind given by itself keeps its own rate.
    std::optional<double> allKinds;
    FaultRates single;
    // Each kind in single stays at -1 until its option is seen, a value the rate parser never
    // yields, so a kind set explicitly to 0 still overrides --faults.
    constexpr double kUnset = -1;
    single.late = single.lost = single.doubled = single.corrupted = single.noise = single.busy =
        kUnset;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Takes the next word as the option's value and advances i past it; an empty next word
        // counts as missing, so --link "" is an error.
        const auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                result.error = std::string(arg) + " needs a value";
                return false;
            }
            into = std::string(args[++i]);
            return true;
        };
        // The value read by parse; nullopt, the error said, when it is missing or refused.
        const auto parsed = [&](const auto& parse, std::string_view needs) {
            std::string text;
            // taken has the parser's own optional type, so one helper serves the int and double
            // parsers; it stays nullopt when value fails, leaving that error text in place.
            decltype(parse(std::string_view())) taken;
            if (value(text) && !(taken = parse(text)))
                result.error = std::string(arg) + " needs " + std::string(needs);
            return taken;
        };
        // Builds a parser with its range bound in, ready to pass to parsed.
        const auto integer = [](int low, int high) {
            return [=](std::string_view text) { return number(text, low, high); };
        };
        // Words after --help are never looked at, not even bad ones.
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
        } else if (arg == "--corrupt-at" || arg == "--late-at" || arg == "--busy-at") {
            // --corrupt-at keeps only the last address given, while --late-at and --busy-at
            // collect every address, in order.
            const auto at = parsed(address, "an address, 0 to 0xFFF");
            if (!at)
                return result;
            if (arg == "--corrupt-at")
                options.corruptAt = at;
            else
                (arg == "--late-at" ? options.lateAt : options.busyAt).push_back(*at);
        } else if (double* const into = rateOf(arg, single); into || arg == "--faults") {
            // into points at one kind in single for a kind option and is null for --faults, whose
            // value goes to allKinds; when an option is repeated, the last value wins.
            const auto r = parsed(rate, "faults per 1000 bytes, 0 to 1000");
            if (!r)
                return result;
            (into ? *into : allKinds.emplace()) = *r;
        } else if (arg == "--late-by") {
            const auto ms = parsed(integer(1, 10'000), "milliseconds, 1 to 10000");
            if (!ms)
                return result;
            // Kept in single and handed to spread after the loop, so it applies whether or not
            // --faults is given.
            single.lateByMs = *ms;
        } else if (arg == "--seed") {
            const auto n = parsed(integer(0, 2'000'000'000), "a number, 0 to 2000000000");
            if (!n)
                return result;
            // The range stops at 2,000,000,000, which fits uint32_t, so the cast never wraps.
            options.seed = static_cast<std::uint32_t>(*n);
        } else if (arg == "--baud") {
            const auto n = parsed(integer(1, 4'000'000), "a speed in baud, 1 to 4000000");
            if (!n)
                return result;
            options.baud = *n;
        } else if (arg == "--latency") {
            const auto ms = parsed(integer(0, 10'000), "milliseconds, 0 to 10000");
            if (!ms)
                return result;
            options.latencyMs = *ms;
        } else {
            result.error = "unknown argument " + std::string(arg);
            return result;
        }
    }
    // For example, --faults 12 --lost 0 spreads 12 at 2 per kind, then the loop below sets lost to
    // 0, leaving 10 faults per 1000 bytes in all.
    options.faults = FaultRates::spread(allKinds.value_or(0), single.lateByMs);
    // Member pointers let one loop lay each kind given by itself over its share; comparing with
    // kUnset is exact because -1 is only ever assigned, never computed.
    for (double FaultRates::*kind : {&FaultRates::late, &FaultRates::lost, &FaultRates::doubled,
                                     &FaultRates::corrupted, &FaultRates::noise, &FaultRates::busy})
        if (single.*kind != kUnset)
            options.faults.*kind = single.*kind;
    result.options = std::move(options);
    return result;
}

// Device /dev/pts/3 with link radio gives "virtual radio on /dev/pts/3, linked as radio"; an empty
// link adds nothing.
std::string servingLine(std::string_view device, std::string_view link) {
    std::string line = "virtual radio on " + std::string(device);
    if (!link.empty())
        line += ", linked as " + std::string(link);
    return line;
}

// The list names every option parseSimArguments accepts except --help, -h and -v, so an option
// added to the parser needs its line here too.
std::string_view simUsage() {
    return "Usage: ktr640-sim [--link PATH] [--image FILE] [--single-head] [--baud N]\n"
           "                 [--latency MS] [--silent] [--corrupt-at ADDRESS] [--verbose]\n"
           "                 [--faults RATE] [--late RATE] [--lost RATE] [--doubled RATE]\n"
           "                 [--corrupted RATE] [--noise RATE] [--busy RATE] [--late-by MS]\n"
           "                 [--late-at ADDRESS] [--busy-at ADDRESS] [--seed N]\n"
           "Serves a virtual KTR640 on a pseudo-terminal and prints its device path\n"
           "(on standard error also what it serves, for a person).\n"
           "  --link PATH     also make PATH a symbolic link to that device (a file, or a\n"
           "                  link to anything but a pseudo-terminal, is never replaced)\n"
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
           "  --verbose       log every frame on stderr\n"
           "Faults on the line, each RATE in faults per 1000 bytes the radio sends (a reply\n"
           "meets at most one), drawn from the seed:\n"
           "  --faults RATE   all six kinds below together, each a sixth of RATE (a kind\n"
           "                  given by itself keeps its own rate)\n"
           "  --late RATE     a reply leaves --late-by milliseconds after it was due\n"
           "  --lost RATE     a reply never arrives (the radio did act on the frame)\n"
           "  --doubled RATE  a reply is sent twice, back to back\n"
           "  --corrupted RATE\n"
           "                  one byte of a reply is changed\n"
           "  --noise RATE    up to three stray bytes follow a reply, within 60 ms\n"
           "  --busy RATE     a read or write is answered busy (09 00 09) and not served\n"
           "  --late-by MS    how late a late reply is (150 when not given)\n"
           "  --late-at ADDRESS\n"
           "                  the first reply to a read or write at ADDRESS comes late\n"
           "  --busy-at ADDRESS\n"
           "                  the first read or write at ADDRESS is answered busy\n"
           "                  (both may be given more than once)\n"
           "  --seed N        the faults drawn (1 when not given): the same seed gives the\n"
           "                  same faults for the same frames\n";
}

} // namespace ktr::sim
