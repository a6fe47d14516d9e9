/*
 * Sorts the bytes that came back for a handshake request by comparing them with the sent frame and
 * the expected reply.
 */
#include "core/link/HandshakeAnswer.h"

#include "core/link/Commands.h"
#include "core/link/ReplyText.h"

namespace ktr {

HandshakeAnswer classifyHandshake(const ReplyText& reply) {
    const std::string& received = reply.received();
    const std::string& sent = reply.sentFrame();
    if (received.empty())
        return HandshakeAnswer::Nothing;
    if (received == link::kHandshakeReply)
        return HandshakeAnswer::ThisRadio;
    // An overflowed reply is never split into an echo and a rest; it falls through to Other.
    if (!reply.overflowed() && received.starts_with(sent)) {
        const std::string_view rest = std::string_view(received).substr(sent.size());
        if (rest.empty())
            return HandshakeAnswer::EchoOnly;
        if (rest == link::kHandshakeReply)
            return HandshakeAnswer::ThisRadioWithEcho;
    }
    return HandshakeAnswer::Other;
}

} // namespace ktr
