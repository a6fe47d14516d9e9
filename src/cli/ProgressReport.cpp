#include "ProgressReport.h"

#include <algorithm>
#include <ostream>

namespace ktr::cli {

namespace {

constexpr int kBarWidth = 40;

} // namespace

ProgressReport::ProgressReport(std::ostream& out, std::string label, int maximum, bool terminal)
    : out_(out), label_(std::move(label)), maximum_(std::max(1, maximum)), terminal_(terminal) {}

void ProgressReport::update(int count) {
    count = std::clamp(count, 0, maximum_);
    const int percent = count * 100 / maximum_;
    if (terminal_) {
        const int filled = count * kBarWidth / maximum_;
        out_ << '\r' << label_ << " [" << std::string(static_cast<std::size_t>(filled), '#')
             << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << count
             << '/' << maximum_ << std::flush;
        drawn_ = true;
        return;
    }
    const int quarter = percent / 25 * 25;
    if (quarter == shownPercent_)
        return;
    shownPercent_ = quarter;
    out_ << label_ << ": " << quarter << "% (" << count << '/' << maximum_ << ")\n" << std::flush;
}

void ProgressReport::finish() {
    if (terminal_ && drawn_)
        out_ << '\n' << std::flush;
    drawn_ = false;
}

} // namespace ktr::cli
