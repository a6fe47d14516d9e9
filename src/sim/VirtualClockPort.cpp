#include "VirtualClockPort.h"

#include "VirtualRadio.h"
#include "link/Frame.h"

#include <algorithm>
#include <utility>

namespace ktr::sim {

std::string VirtualClockPort::SentFrame::hex() const {
    return HexToStr(bytes);
}

VirtualClockPort::VirtualClockPort(VirtualRadio& radio) : radio_(radio) {}

bool VirtualClockPort::setPortOpen(bool open) {
    if (open)
        ++openRequests_;
    open_ = open && !openFails_;
    if (!open_)
        pending_.clear();
    return open_ == open;
}

void VirtualClockPort::output(std::span<const std::uint8_t> frame) {
    if (!open_)
        return;
    sent_.push_back({{frame.begin(), frame.end()}, nowMs_});
    const auto answer = radio_.receive(frame);
    pending_.insert(pending_.end(), answer.begin(), answer.end());
    if (onOutput_)
        onOutput_(sent_.back());
}

std::size_t VirtualClockPort::chunkSize(std::size_t available) const {
    return chunk_ == 0 ? std::max<std::size_t>(available, 1) : chunk_;
}

void VirtualClockPort::sysDelay(int ms) {
    nowMs_ += std::max(ms, 0);
    const std::vector<std::uint8_t> arrived = std::exchange(pending_, {});
    const std::size_t chunk = chunkSize(arrived.size());
    for (std::size_t at = 0; at < arrived.size(); at += chunk)
        deliver(std::span(arrived).subspan(at, std::min(chunk, arrived.size() - at)));
}

void VirtualClockPort::waitForReply(int ms, const std::function<bool()>& complete) {
    const std::vector<std::uint8_t> arrived = std::exchange(pending_, {});
    const std::size_t chunk = chunkSize(arrived.size());
    for (std::size_t at = 0; at < arrived.size();) {
        const std::size_t n = std::min(chunk, arrived.size() - at);
        deliver(std::span(arrived).subspan(at, n));
        at += n;
        if (complete()) {
            pending_.insert(pending_.begin(), arrived.begin() + static_cast<std::ptrdiff_t>(at),
                            arrived.end());
            nowMs_ += std::clamp(replyDelayMs_, 0, std::max(ms, 0));
            return;
        }
    }
    nowMs_ += std::max(ms, 0);
}

} // namespace ktr::sim
