#pragma once

#include <QSpinBox>

namespace ktr::app {

// A number field with up/down buttons. Any integer with no more digits than the maximum has may be
// typed, even one outside the range; leaving the field (or Enter) brings it to the nearest end.
class NumberField : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};

} // namespace ktr::app
