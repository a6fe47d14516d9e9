/*
 * Lets any digit string as long as the maximum's digit count be typed, even one out of range, and
 * clamps it when the field is fixed up.
 */
#include "app/settings/NumberField.h"

#include <algorithm>

namespace ktr::app {

QValidator::State NumberField::validate(QString& text, int& /*pos*/) const {
    if (text.isEmpty())
        return QValidator::Intermediate;
    // With maximum 250 the limit is three digits: "999" is Intermediate, "1000" or "-5" Invalid.
    const auto maxDigits = QString::number(maximum()).size();
    if (text.size() > maxDigits ||
        !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QValidator::Invalid;
    const int number = text.toInt();
    return number >= minimum() && number <= maximum() ? QValidator::Acceptable
                                                      : QValidator::Intermediate;
}

void NumberField::fixup(QString& text) const {
    bool ok = false;
    const int number = text.toInt(&ok);
    // Text that is not a number falls back to the current value; "999" in range 0 to 250 becomes
    // "250".
    text = QString::number(ok ? std::clamp(number, minimum(), maximum()) : value());
}

} // namespace ktr::app
