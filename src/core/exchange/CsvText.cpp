/*
 * Splits CSV text into records and formats records back. Parser walks the text once, keeping a
 * position and a line counter. records skips empty lines and comment lines, record collects fields
 * up to a line end, and quotedField reads one quoted field across commas and line ends.
 * formatRecord quotes only the fields that need it.
 */
#include "core/exchange/CsvText.h"

namespace ktr::csv {
namespace {

// Reads records character by character; `at` is the position in the text.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::vector<Record> records() {
        std::vector<Record> result;
        while (at_ < text_.size()) {
            if (atLineEnd()) { // nothing on this line
                skipLineEnd();
                continue;
            }
            // "#" makes a comment only as a record's first character; after spaces or in a later
            // field it is data.
            if (text_[at_] == '#') { // a comment
                while (at_ < text_.size() && !atLineEnd())
                    ++at_;
                continue;
            }
            result.push_back(record());
        }
        return result;
    }

private:
    Record record() {
        Record r;
        r.line = line_;
        for (;;) {
            std::string field;
            // Only a quote as the field's first character opens a quoted field. Text after the
            // closing quote is appended as read, so "ab"c gives abc.
            if (at_ < text_.size() && text_[at_] == '"')
                r.closed = quotedField(field) && r.closed;
            while (at_ < text_.size() && text_[at_] != ',' && !atLineEnd())
                field += text_[at_++]; // unquoted, or what follows a closing quote
            r.fields.push_back(std::move(field));
            // A comma at the very end of a line leaves one more, empty field, so a,b, has three
            // fields.
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            skipLineEnd();
            return r;
        }
    }

    // From the opening quote to past the closing one; false when the text ends first.
    bool quotedField(std::string& field) {
        ++at_;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    field += '"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                return true;
            }
            if (atLineEnd()) {
                // Any line end inside quotes is stored as a single LF. line_ still advances, so
                // later records report the line they really start on.
                field += '\n';
                skipLineEnd();
                continue;
            }
            field += c;
            ++at_;
        }
        return false;
    }

    // Needs at_ inside the text; every caller checks that first.
    bool atLineEnd() const { return text_[at_] == '\r' || text_[at_] == '\n'; }

    void skipLineEnd() {
        if (at_ >= text_.size())
            return;
        // CR LF is one line end, while LF followed by CR counts as two.
        if (text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n')
            ++at_;
        ++at_;
        ++line_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

bool needsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos ||
           (!field.empty() && (field.front() == ' ' || field.back() == ' '));
}

} // namespace

std::vector<Record> parse(std::string_view text) {
    return Parser(text).records();
}

std::string formatRecord(std::span<const std::string> fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        const std::string& field = fields[i];
        if (!needsQuotes(field)) {
            line += field;
            continue;
        }
        line += '"';
        for (const char c : field) {
            if (c == '"')
                line += '"';
            // Each quote is doubled, so say "hi" is written as "say ""hi""".
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

} // namespace ktr::csv
