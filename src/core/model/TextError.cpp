#include "model/TextError.h"

#include "model/UiTexts.h"
#include "util/TextFormat.h"

namespace ktr {

TextError::TextError(TextId id, std::string_view pattern, std::vector<std::string> values)
    : std::runtime_error(formatText(pattern, values)), id_(id), values_(std::move(values)) {}

TextError TextError::in(const UiTexts& texts) const {
    return TextError(id_, texts.text(id_), values_);
}

} // namespace ktr
