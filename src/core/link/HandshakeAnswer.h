#pragma once

namespace ktr {

class ReplyText;

// What came back on the line after a handshake request, told apart by the bytes as they
// arrived (echo included), whatever cable mode is set.
enum class HandshakeAnswer {
    Nothing,           // no byte at all
    EchoOnly,          // the request came back, nothing else: a single-head cable, radio silent
    ThisRadio,         // the handshake reply alone (dual-head cable)
    ThisRadioWithEcho, // the request, then the handshake reply (single-head cable)
    Other,             // anything else: not this radio, or noise
};

HandshakeAnswer classifyHandshake(const ReplyText& reply);

} // namespace ktr
