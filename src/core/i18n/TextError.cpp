/*
 * Each error fixes its English message at construction by filling the pattern through formatText,
 * while message(texts) rebuilds the same message from the catalog text of another language. A
 * detail or a list of lines is kept as nested TextErrors in a shared vector. Their text is
 * appended as one extra value, so it fills the marker after the caller's values in whichever
 * language is asked for.
 */
#include "core/i18n/TextError.h"

#include "core/i18n/UiTexts.h"
#include "core/util/TextFormat.h"

namespace ktr {
namespace {

// Values come by copy, so values_ never holds the detail; with values {"a.txt"} the detail fills
// %2.
std::vector<std::string> withDetail(std::vector<std::string> values, std::string detail) {
    values.push_back(std::move(detail));
    return values;
}

// The inner messages as they fill the marker: a list starts each one on a line of its own.
template <typename Text>
std::string joined(const std::vector<TextError>& details, bool listed, Text text) {
    std::string all;
    for (const TextError& detail : details)
        all += (listed ? "\n" : "") + text(detail);
    return all;
}

std::string englishOf(const TextError& error) {
    return error.what();
}

} // namespace

TextError::TextError(TextId id, std::string_view english, std::vector<std::string> values)
    : std::runtime_error(formatText(english, values)), id_(id), values_(std::move(values)) {}

// The base is initialised before values_, so withDetail still copies values before the move
// empties it.
TextError::TextError(TextId id, std::string_view english, std::vector<std::string> values,
                     const TextError& detail)
    : std::runtime_error(formatText(english, withDetail(values, detail.what()))), id_(id),
      values_(std::move(values)),
      details_(std::make_shared<const std::vector<TextError>>(std::vector<TextError>{detail})) {}

TextError::TextError(TextId id, std::string_view english, std::vector<std::string> values,
                     std::vector<TextError> lines)
    : std::runtime_error(formatText(english, withDetail(values, joined(lines, true, englishOf)))),
      id_(id), values_(std::move(values)),
      details_(std::make_shared<const std::vector<TextError>>(std::move(lines))), listed_(true) {}

// Inner errors are rendered through the same texts, recursively, so nested messages follow the
// window's language.
std::string TextError::message(const UiTexts& texts) const {
    if (!details_)
        return formatText(texts.text(id_), values_);
    const std::string inner =
        joined(*details_, listed_, [&](const TextError& detail) { return detail.message(texts); });
    return formatText(texts.text(id_), withDetail(values_, inner));
}

} // namespace ktr
