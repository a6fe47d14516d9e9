/*
 * Simulates a faulty line in front of the virtual radio. answer may refuse a block request as
 * busy; otherwise the radio answers and shape may delay, drop, double, corrupt or trail the reply
 * with noise. Faults queued by address fire once each, ahead of random ones, which come from a
 * seeded generator and are counted in made_ by kind.
 */
#include "sim/LineFaults.h"

#include "core/link/Commands.h"
#include "sim/VirtualRadio.h"

#include <algorithm>
#include <numeric>

namespace ktr::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kNoiseGapMs = 60; // noise comes at most this long after its reply
constexpr std::size_t kMostNoiseBytes = 3;
constexpr std::size_t kAckSize = 3;
constexpr std::size_t kDataOverhead = 5; // 57 L AH AL, checksum

// The address of a read request or write command; -1 for any other frame.
int blockAddress(std::span<const std::uint8_t> frame) {
    // Five bytes are needed so that answer can read the length at index 4. The address is
    // big-endian, so bytes 12 34 give 0x1234.
    if (frame.size() < 5 || (frame[0] != link::kReadCommand && frame[0] != link::kDataCommand))
        return -1;
    return frame[2] << 8 | frame[3];
}

} // namespace

FaultRates FaultRates::spread(double total, int lateByMs) {
    const double each = total / kFaultKinds;
    // Every rate gets the same share, total / kFaultKinds, and lateByMs is passed through
    // unchanged.
    return {each, each, each, each, each, each, lateByMs};
}

double FaultRates::rate(FaultKind kind) const {
    switch (kind) {
    case FaultKind::Late:
        return late;
    case FaultKind::Lost:
        return lost;
    case FaultKind::Doubled:
        return doubled;
    case FaultKind::Corrupted:
        return corrupted;
    case FaultKind::Noise:
        return noise;
    case FaultKind::Busy:
        return busy;
    }
    return 0;
}

bool FaultRates::any() const {
    return late > 0 || lost > 0 || doubled > 0 || corrupted > 0 || noise > 0 || busy > 0;
}

LineFaults::LineFaults(FaultRates rates, std::uint32_t seed) : rates_(rates), random_(seed) {}

void LineFaults::lateAt(int address) {
    lateAt_.push_back(address);
}

void LineFaults::busyAt(int address) {
    busyAt_.push_back(address);
}

int LineFaults::madeInAll() const {
    return std::accumulate(made_.begin(), made_.end(), 0);
}

bool LineFaults::chance(double probability) {
    // 32 random bits as a fraction: the same on every platform for the same seed.
    return static_cast<double>(random_()) / 4294967296.0 < probability;
}

std::optional<FaultKind> LineFaults::draw(std::size_t n, std::initializer_list<FaultKind> kinds) {
    double total = 0;
    for (const FaultKind kind : kinds)
        total += rates_.rate(kind);
    // Rates are per thousand bytes. For a 21-byte reply with rates totalling 2, the chance of a
    // fault is 21 * 2 / 1000 = 0.042.
    if (total <= 0 || !chance(static_cast<double>(n) * total / 1000.0))
        return std::nullopt;
    // A second draw picks the kind in proportion to its rate. The last kind catches a pick that
    // rounding leaves at or above zero.
    double pick = static_cast<double>(random_()) / 4294967296.0 * total;
    for (const FaultKind kind : kinds) {
        pick -= rates_.rate(kind);
        if (pick < 0)
            return kind;
    }
    return *(kinds.end() - 1);
}

bool LineFaults::takeFixed(std::vector<int>& addresses, int address) {
    const auto at = std::find(addresses.begin(), addresses.end(), address);
    // Each queued address fires once, because the match is erased. The -1 that blockAddress gives
    // for other frames never matches.
    if (address < 0 || at == addresses.end())
        return false;
    addresses.erase(at);
    return true;
}

std::vector<AnswerPiece> LineFaults::answer(std::span<const std::uint8_t> frame,
                                            VirtualRadio& radio) {
    const int address = blockAddress(frame);
    if (address >= 0 && radio.inSession()) {
        // Busy is decided before the radio acts: it does not serve the frame.
        const std::size_t expected =
            frame[0] == link::kReadCommand ? kDataOverhead + frame[4] : kAckSize;
        bool busy = takeFixed(busyAt_, address);
        if (!busy && draw(expected, {FaultKind::Busy})) {
            busy = true;
            ++made_[static_cast<std::size_t>(FaultKind::Busy)];
        }
        if (busy)
            return {{0, {link::kBusyCommand, 0x00, link::kBusyCommand}}};
    }
    return shape(radio.answer(frame), address);
}

std::vector<AnswerPiece> LineFaults::shape(Bytes reply, int address) {
    if (reply.empty())
        return {};
    // A queued late answer bypasses the random draw and is not counted in made_.
    if (takeFixed(lateAt_, address))
        return {{rates_.lateByMs, std::move(reply)}};
    const auto fault = draw(reply.size(), {FaultKind::Late, FaultKind::Lost, FaultKind::Doubled,
                                           FaultKind::Corrupted, FaultKind::Noise});
    if (!fault)
        return {{0, std::move(reply)}};
    ++made_[static_cast<std::size_t>(*fault)];
    switch (*fault) {
    case FaultKind::Late:
        return {{rates_.lateByMs, std::move(reply)}};
    case FaultKind::Lost:
        return {};
    case FaultKind::Doubled:
        return {{0, reply}, {0, reply}};
    case FaultKind::Corrupted: {
        const std::size_t at = random_() % reply.size();
        // XOR with a value from 1 to 255 is never zero, so the chosen byte always changes.
        reply[at] ^= static_cast<std::uint8_t>(1 + random_() % 255);
        return {{0, std::move(reply)}};
    }
    case FaultKind::Noise: {
        Bytes noise(1 + random_() % kMostNoiseBytes);
        for (std::uint8_t& byte : noise)
            byte = static_cast<std::uint8_t>(random_());
        // One to three random bytes follow the reply after a gap of 1 to 60 ms.
        const int gap = 1 + static_cast<int>(random_() % kNoiseGapMs);
        return {{0, std::move(reply)}, {gap, std::move(noise)}};
    }
    case FaultKind::Busy:
        // Busy is not among the kinds drawn in shape; only answer produces it.
        break;
    }
    return {{0, std::move(reply)}};
}

} // namespace ktr::sim
