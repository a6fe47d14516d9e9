/*
 * Draws progress counts on a stream in one of three forms: a bar redrawn in place on one terminal
 * line, a line at each quarter for a log, or a "progress COUNT MAXIMUM" line at every step.
 * progressBar builds the bar text that both ProgressReport and ProgressLines print. ProgressLines
 * keeps one count per label. On a terminal it redraws all bars together using ANSI cursor moves;
 * otherwise it passes each count to its own Quarters-style ProgressReport.
 */
#include "cli/ProgressReport.h"

#include <algorithm>
#include <ostream>

namespace ktr::cli {

namespace {

constexpr int kBarWidth = 40;

} // namespace

std::string progressBar(std::string_view label, int count, int maximum) {
    // A maximum of at least 1 keeps the division from dividing by zero. Clamping count then keeps
    // filled within 0..kBarWidth; for example, count 57 of 148 gives 57*40/148 = 15 '#' and 25
    // '.'.
    maximum = std::max(1, maximum);
    count = std::clamp(count, 0, maximum);
    const int filled = count * kBarWidth / maximum;
    return std::string(label) + " [" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(kBarWidth - filled), '.') + "] " +
           std::to_string(count) + '/' + std::to_string(maximum);
}

ProgressReport::ProgressReport(std::ostream& out, std::string label, int maximum, Style style)
    : out_(out), label_(std::move(label)), maximum_(std::max(1, maximum)), style_(style) {}

void ProgressReport::update(int count) {
    count = std::clamp(count, 0, maximum_);
    switch (style_) {
    case Style::Bar:
        // The '\r' returns to the start of the line, so each bar overwrites the one before. drawn_
        // tells finish that a line is still open.
        out_ << '\r' << progressBar(label_, count, maximum_) << std::flush;
        drawn_ = true;
        return;
    case Style::Lines:
        out_ << "progress " << count << ' ' << maximum_ << '\n' << std::flush;
        return;
    case Style::Quarters:
        break;
    }
    // The integer steps round down to a quarter: 57 of 148 gives 5700/148 = 38, then 38/25 = 1,
    // then 1*25 = 25. Because shownPercent_ starts at -1, the first update always prints, even at
    // 0%.
    const int quarter = count * 100 / maximum_ / 25 * 25;
    if (quarter == shownPercent_)
        return;
    shownPercent_ = quarter;
    out_ << label_ << ": " << quarter << "% (" << count << '/' << maximum_ << ")\n" << std::flush;
}

void ProgressReport::finish() {
    // Only the Bar style leaves a line without its newline. Clearing drawn_ makes a second finish
    // print nothing.
    if (drawn_)
        out_ << '\n' << std::flush;
    drawn_ = false;
}

ProgressLines::ProgressLines(std::ostream& out, std::vector<std::string> labels, int maximum,
                             bool terminal)
    : out_(out), labels_(std::move(labels)), counts_(labels_.size(), 0),
      maximum_(std::max(1, maximum)), terminal_(terminal) {
    // On a terminal, logs_ stays empty, and update never indexes it because it takes the redraw
    // branch.
    if (terminal_)
        return;
    for (const std::string& label : labels_)
        logs_.emplace_back(out_, label, maximum_, ProgressReport::Style::Quarters);
}

void ProgressLines::update(std::size_t line, int count) {
    // A line index past the labels is ignored.
    if (line >= counts_.size())
        return;
    // The count is stored unclamped; progressBar clamps it when the bar is drawn.
    counts_[line] = count;
    if (terminal_)
        redraw();
    else
        logs_[line].update(count);
}

void ProgressLines::redraw() {
    // Back to the first line, then every line again, each cleared to its end.
    if (drawn_)
        out_ << "\x1b[" << labels_.size() << 'A';
    // Every label is padded to the longest one so that all bars start in the same column.
    std::size_t width = 0;
    for (const std::string& label : labels_)
        width = std::max(width, label.size());
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const std::string label = labels_[i] + std::string(width - labels_[i].size(), ' ');
        // ESC [ K clears the rest of the line, removing leftover characters from a longer earlier
        // bar.
        out_ << '\r' << progressBar(label, counts_[i], maximum_) << "\x1b[K\n";
    }
    out_ << std::flush;
    drawn_ = true;
}

} // namespace ktr::cli
