#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace ktr::cli {

// The bar of a progress count as a terminal shows it: "label [#######.....] 57/148".
std::string progressBar(std::string_view label, int count, int maximum);

// Shows a transfer's progress count: a bar redrawn in place on a terminal, a line at every
// quarter in a log, or a line "progress COUNT MAXIMUM" at every step for a program reading it.
class ProgressReport {
public:
    enum class Style { Bar, Quarters, Lines };

    ProgressReport(std::ostream& out, std::string label, int maximum, Style style);

    void update(int count);
    // Ends the bar's line (a terminal needs it before the next message).
    void finish();

private:
    std::ostream& out_;
    std::string label_;
    int maximum_;
    Style style_;
    int shownPercent_ = -1;
    bool drawn_ = false;
};

// Several counts at once, one line each: on a terminal every line is redrawn in place, in a
// log each count gets its own quarter lines.
class ProgressLines {
public:
    ProgressLines(std::ostream& out, std::vector<std::string> labels, int maximum, bool terminal);

    void update(std::size_t line, int count);

private:
    void redraw();

    std::ostream& out_;
    std::vector<std::string> labels_;
    std::vector<int> counts_;
    std::vector<ProgressReport> logs_; // without a terminal
    int maximum_;
    bool terminal_;
    bool drawn_ = false;
};

} // namespace ktr::cli
