#pragma once

#include <iosfwd>
#include <string>

namespace ktr::cli {

// Shows a transfer's progress count: a bar redrawn in place on a terminal, otherwise a line
// at every quarter so that logs stay short.
class ProgressReport {
public:
    ProgressReport(std::ostream& out, std::string label, int maximum, bool terminal);

    void update(int count);
    // Ends the bar's line (a terminal needs it before the next message).
    void finish();

private:
    std::ostream& out_;
    std::string label_;
    int maximum_;
    bool terminal_;
    int shownPercent_ = -1;
    bool drawn_ = false;
};

} // namespace ktr::cli
