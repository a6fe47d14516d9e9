/*
 * Wraps the DTMF key filter for Qt text fields: characters above 0x7f are refused before
 * dtmf::filterKey sees them, and each accepted character is replaced by the filter's result. The
 * validator, the single-key helper and the field setup all go through filtered.
 */
#include "app/settings/DtmfInput.h"

#include "core/model/DtmfCode.h"

#include <QLineEdit>

namespace ktr::app {
namespace {

std::optional<QChar> filtered(QChar c) {
    if (c.unicode() > 0x7f)
        return std::nullopt;
    const auto key = dtmf::filterKey(static_cast<char>(c.unicode()));
    if (!key)
        return std::nullopt;
    return QChar(QLatin1Char(*key));
}

} // namespace

QValidator::State DtmfValidator::validate(QString& input, int& /*pos*/) const {
    // A single refused character makes the whole input Invalid, so a paste containing one is
    // rejected entirely. Otherwise each character is rewritten in place to the filter's output.
    for (QChar& c : input) {
        const auto key = filtered(c);
        if (!key)
            return Invalid;
        c = *key;
    }
    return Acceptable;
}

QString filteredDtmfKey(const QString& keyText) {
    // Only a key text of exactly one character can pass; an empty or longer text gives an empty
    // string.
    if (keyText.size() != 1)
        return {};
    const auto key = filtered(keyText.front());
    return key ? QString(*key) : QString();
}

void makeDtmfCodeEdit(QLineEdit* edit, int maxLength) {
    edit->setValidator(new DtmfValidator(edit));
    edit->setMaxLength(maxLength);
    edit->setContextMenuPolicy(Qt::PreventContextMenu);
}

} // namespace ktr::app
