// The opening of a transfer against replies that are almost right: only the exact handshake
// reply opens programming, and only an acknowledge confirms the mode.
#include "link/Frame.h"
#include "link/LinkTransfer.h"
#include "model/Codeplug.h"

#include <deque>
#include <gtest/gtest.h>

namespace ktr {
namespace {

// Answers each frame with the next scripted reply (none once the script is used up).
class ScriptedPort : public LinkPort {
public:
    explicit ScriptedPort(std::initializer_list<std::string_view> replies) {
        for (const std::string_view r : replies)
            replies_.push_back(StrToHEX(r).value());
    }
    bool setPortOpen(bool open) override {
        open_ = open;
        return true;
    }
    bool isPortOpen() const override { return open_; }
    void output(std::span<const std::uint8_t> frame) override {
        sent.push_back(HexToStr(frame));
        if (!replies_.empty()) {
            pending_ = std::move(replies_.front());
            replies_.pop_front();
        }
    }
    void sysDelay(int) override {
        deliver(pending_);
        pending_.clear();
    }

    std::vector<std::string> sent;

private:
    std::deque<std::vector<std::uint8_t>> replies_;
    std::vector<std::uint8_t> pending_;
    bool open_ = false;
};

constexpr std::string_view kHello = "02054B4F76617367";
constexpr std::string_view kConfirm = "060006";
constexpr std::string_view kEnd = "64016F0A";
constexpr std::string_view kBandRequest = "52030CC010"; // without checksum

struct Case {
    const char* name;
    std::initializer_list<std::string_view> replies;
    std::vector<std::string_view> sent;
    LinkFailure::Reason reason;
};

TEST(Handshake, OnlyTheExactRepliesOpenProgramming) {
    const std::string bandRequest = HexToStr(buildFrame(kBandRequest).value());
    const Case cases[] = {
        {"a reply with one extra byte does not match; the next attempt may succeed",
         {"060676656C64616E1400", "060676656C64616E14", "060006"},
         {kHello, kHello, kConfirm, bandRequest, kEnd},
         LinkFailure::Reason::BlockFailed},
        {"the reply's checksum is part of the compared text",
         {"060676656C64616E", "060676656C64616E15", "", "", "", ""},
         {kHello, kHello, kHello, kHello, kHello, kHello, kEnd},
         LinkFailure::Reason::NoHandshake},
        {"a mode confirm answered by neither acknowledge nor busy",
         {"060676656C64616E14", "090009", "150015"},
         {kHello, kConfirm, kConfirm, kEnd},
         LinkFailure::Reason::ModeNotConfirmed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPort port(c.replies);
        Codeplug plug;
        LinkTransfer transfer(port, plug, CommMode::DualHead);
        EXPECT_FALSE(transfer.run(TransferDirection::Read));
        EXPECT_EQ(port.sent, std::vector<std::string>(c.sent.begin(), c.sent.end()));
        EXPECT_EQ(transfer.failure().reason, c.reason);
    }
}

} // namespace
} // namespace ktr
