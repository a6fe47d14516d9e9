#pragma once

#include "link/Frame.h"
#include "link/LinkPort.h"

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
            replies_.push_back(StrToHEX(r).value());
    }
    explicit ScriptedPort(std::vector<std::vector<std::uint8_t>> replies)
        : replies_(replies.begin(), replies.end()) {}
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

} // namespace ktr
