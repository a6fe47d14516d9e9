#pragma once

#include <QValidator>

class QLineEdit;

namespace ktr::app {

// The DTMF key filter as a validator: "0".."9", "A".."D", "*" and "#" pass, "a".."d" become upper
// case, any other character is refused (so pasted text obeys the same rule as typed keys).
class DtmfValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// What a key typed with this text contributes to a DTMF code: the filtered character, or an
// empty string when the filter drops it.
QString filteredDtmfKey(const QString& keyText);

// Makes a text field a DTMF code field: key filter, length limit, and no edit menu on right click.
void makeDtmfCodeEdit(QLineEdit* edit, int maxLength);

} // namespace ktr::app
