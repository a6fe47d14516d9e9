#pragma once

#include "sim/AnswerPiece.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace ktr::sim {

class VirtualRadio;

// The kinds of fault a line or a radio makes, in the order of FaultRates.
enum class FaultKind { Late, Lost, Doubled, Corrupted, Noise, Busy };
inline constexpr std::size_t kFaultKinds = 6;

// How often each fault happens: faults per 1000 bytes the radio sends (a reply of n bytes
// meets a fault of a kind with n times its rate in 1000).
struct FaultRates {
    double late = 0;      // the reply leaves lateByMs after it was due
    double lost = 0;      // the reply never arrives, though the radio acted on the frame
    double doubled = 0;   // the reply is sent twice, back to back
    double corrupted = 0; // one byte of the reply is changed
    double noise = 0;     // a few stray bytes follow the reply, up to 60 ms after it
    double busy = 0;      // a read or write is answered busy instead of being served
    int lateByMs = 150;

    // Every kind at total / 6, so that all together make total faults per 1000 bytes.
    static FaultRates spread(double total, int lateByMs = 150);
    double rate(FaultKind kind) const;
    bool any() const;
};

// Faults on the line between the program and the radio, drawn from a seeded generator so a
// run can be repeated, and fixed ones at given addresses. A reply meets at most one fault.
// Used by ktr640-sim on its pseudo-terminal and by the virtual clock port in the tests.
class LineFaults {
public:
    LineFaults(FaultRates rates, std::uint32_t seed);

    // The first reply to a read or write at address leaves lateByMs late; the first such
    // request at address is answered busy.
    void lateAt(int address);
    void busyAt(int address);

    // A frame from the program reaches the radio: what the radio's side puts on the line,
    // each piece with its delay after the answer would be due. The radio acts on the frame
    // unless the fault is a busy reply.
    std::vector<AnswerPiece> answer(std::span<const std::uint8_t> frame, VirtualRadio& radio);

    // How many faults of a kind were made so far.
    int made(FaultKind kind) const { return made_[static_cast<std::size_t>(kind)]; }
    int madeInAll() const;

private:
    std::vector<AnswerPiece> shape(std::vector<std::uint8_t> reply, int address);
    bool chance(double probability);
    // A fault for a reply of n bytes among the kinds given; nullopt: none.
    std::optional<FaultKind> draw(std::size_t n, std::initializer_list<FaultKind> kinds);
    bool takeFixed(std::vector<int>& addresses, int address);

    FaultRates rates_;
    std::mt19937 random_;
    std::vector<int> lateAt_;
    std::vector<int> busyAt_;
    std::array<int, kFaultKinds> made_{};
};

} // namespace ktr::sim
