/*
 * Builds TextError's English what() text and recomposes its message in another language from the
 * stored ID and values.
 */
#include "model/TextError.h"

#include "model/UiTexts.h"
#include "util/TextFormat.h"

namespace ktr {
namespace {

// Appends a nested error's text as the last value, so a pattern with one more placeholder than
// values shows it.
std::vector<std::string> withDetail(std::vector<std::string> values, std::string detail) {
    values.push_back(std::move(detail));
    return values;
}

} // namespace

TextError::TextError(TextId id, std::string_view english, std::vector<std::string> values)
    : std::runtime_error(formatText(english, values)), id_(id), values_(std::move(values)) {}

TextError::TextError(TextId id, std::string_view english, std::vector<std::string> values,
                     const TextError& detail)
    : std::runtime_error(formatText(english, withDetail(values, detail.what()))), id_(id),
      values_(std::move(values)), detail_(std::make_shared<TextError>(detail)) {}

// Recurses through the detail chain, translating each level.
std::string TextError::message(const UiTexts& texts) const {
    if (!detail_)
        return formatText(texts.text(id_), values_);
    return formatText(texts.text(id_), withDetail(values_, detail_->message(texts)));
}

} // namespace ktr
