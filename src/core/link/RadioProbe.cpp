/*
 * Tests a cable by opening the port, sending the handshake up to a fixed number of times and
 * grading each answer into a finding, keeping the most telling one. probeText then turns the
 * result into a sentence for the user. The reply buffer gathers every byte the port delivers while
 * the receiver scope lives, echo included, and classifyHandshake reads it after each exchange.
 */
#include "core/link/RadioProbe.h"

#include "core/i18n/UiTexts.h"
#include "core/link/Commands.h"
#include "core/link/HandshakeAnswer.h"
#include "core/link/LinkPort.h"
#include "core/link/LinkTexts.h"
#include "core/link/ReplyText.h"
#include "core/util/TextFormat.h"

namespace ktr {
namespace {

using Finding = ProbeResult::Finding;

Finding findingOf(HandshakeAnswer answer) {
    switch (answer) {
    case HandshakeAnswer::Nothing:
        return Finding::NoBytes;
    case HandshakeAnswer::EchoOnly:
        return Finding::EchoOnly;
    case HandshakeAnswer::ThisRadio:
    case HandshakeAnswer::ThisRadioWithEcho:
        return Finding::ThisRadio;
    case HandshakeAnswer::Other:
        break;
    }
    // Other, and any value the switch does not list, counts as an answer from something that is
    // not this radio.
    return Finding::NotThisRadio;
}

} // namespace

ProbeResult probeRadio(LinkPort& port) {
    ProbeResult result;
    if (!port.setOpen(true)) {
        result.finding = Finding::PortError;
        result.port = port.openError();
        return result;
    }
    port.wait(link::kPortReopenWaitMs); // as a transfer gives a cable after opening
    // The bytes as they come, echo included: the test tells the cables apart itself.
    ReplyText reply(CommMode::DualHead);
    const ReceiverScope scope(port, [&reply](std::span<const std::uint8_t> b) { reply.append(b); });
    for (int attempt = 0; attempt < link::kHandshakeAttempts && !result.ok(); ++attempt) {
        exchange(port, reply, link::kHandshakeRequest, link::kHandshakeWaitMs, true);
        const HandshakeAnswer answer = classifyHandshake(reply);
        // What tells most about the line wins: this radio, then any answer, then an echo.
        const Finding finding = findingOf(answer);
        // Findings rank by their order in the enum, so a later attempt of equal rank replaces the
        // earlier reply. The loop stops as soon as this radio answers.
        if (finding >= result.finding) {
            result.finding = finding;
            result.echo = answer == HandshakeAnswer::ThisRadioWithEcho;
            // The received text is kept only for a foreign answer, the one finding whose sentence
            // shows it.
            result.reply = finding == Finding::NotThisRadio ? reply.received() : std::string();
        }
    }
    // The end command goes out only after this radio answered.
    if (result.ok())
        exchange(port, reply, link::kEnd, link::kHandshakeWaitMs, true);
    port.setOpen(false);
    return result;
}

std::string probeText(const ProbeResult& result, const std::string& device, CommMode mode,
                      const UiTexts& texts) {
    const auto onDevice = [&](TextId id) { return formatText(texts.text(id), {device}); };
    switch (result.finding) {
    case Finding::PortError:
        return portErrorText(result.port, texts);
    case Finding::NoBytes:
        return onDevice(TextId::probeNoBytes);
    case Finding::EchoOnly:
        return onDevice(TextId::probeEchoOnly);
    case Finding::NotThisRadio:
        return formatText(texts.text(TextId::probeNotThisRadio), {device, spacedHex(result.reply)});
    case Finding::ThisRadio:
        break;
    }
    const std::string answers = onDevice(TextId::probeThisRadio);
    const bool singleHead = mode == CommMode::SingleHead;
    // An echo is expected exactly in single-head mode. Any other pairing adds a hint, for example
    // an echo in dual-head mode.
    if (result.echo == singleHead)
        return answers;
    return formatText(texts.text(TextId::linkFailureAt),
                      {answers, texts.text(result.echo ? TextId::linkEchoInDualHead
                                                       : TextId::linkNoEchoInSingleHead)});
}

} // namespace ktr
