// The opening of a transfer against replies that are almost right: only the exact handshake
// reply opens programming, and only an acknowledge confirms the mode.
#include "ScriptedPort.h"
#include "core/link/Frame.h"
#include "core/link/LinkTransfer.h"
#include "core/model/Codeplug.h"

#include <gtest/gtest.h>

namespace ktr {
namespace {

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
    const std::string bandRequest = bytesToHex(buildFrame(kBandRequest).value());
    const Case cases[] = {
        // The band limits then go unanswered: asked a second time once the line has settled.
        {"a reply with one extra byte does not match; the next attempt may succeed",
         {"060676656C64616E1400", "060676656C64616E14", "060006"},
         {kHello, kHello, kConfirm, bandRequest, bandRequest, kEnd},
         LinkFailure::Reason::NoAnswer},
        {"the reply's checksum is part of the compared text",
         {"060676656C64616E", "060676656C64616E15", "", "", "", ""},
         {kHello, kHello, kHello, kHello, kHello, kHello, kEnd},
         LinkFailure::Reason::NoAnswer},
        {"a mode confirm answered by neither acknowledge nor busy",
         {"060676656C64616E14", "090009", "150015"},
         {kHello, kConfirm, kConfirm, kEnd},
         LinkFailure::Reason::Refused},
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
