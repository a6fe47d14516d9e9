/*
 * A test port that plays back a fixed script: each writeFrame() logs the frame as hex in sent and
 * moves the next scripted reply into pending_, and the following wait() hands it to deliver() and
 * empties it. A second wait() without a new frame delivers nothing, and once the script is used up
 * later frames get no reply.
 */
#pragma once

#include "core/link/Frame.h"
#include "core/link/LinkPort.h"

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ktr {

// Answers each frame with the next scripted reply (none once the script is used up).
class ScriptedPort : public LinkPort {
public:
    explicit ScriptedPort(std::initializer_list<std::string_view> replies) {
        for (const std::string_view r : replies)
            replies_.push_back(hexToBytes(r).value());
    }
    explicit ScriptedPort(std::vector<std::vector<std::uint8_t>> replies)
        : replies_(replies.begin(), replies.end()) {}
    bool setOpen(bool open) override {
        open_ = open;
        return true;
    }
    bool isOpen() const override { return open_; }
    void writeFrame(std::span<const std::uint8_t> frame) override {
        sent.push_back(bytesToHex(frame));
        if (!replies_.empty()) {
            pending_ = std::move(replies_.front());
            replies_.pop_front();
        }
    }
    // The timeout is ignored; the pending reply is delivered at once.
    void wait(int) override {
        deliver(pending_);
        pending_.clear();
    }

    std::vector<std::string> sent;

private:
    std::deque<std::vector<std::uint8_t>> replies_;
    std::vector<std::uint8_t> pending_;
    bool open_ = false;
};

} // namespace ktr
