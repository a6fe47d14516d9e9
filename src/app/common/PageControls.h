#pragma once

#include "app/common/Captions.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QString>

namespace ktr::app {

// The pages create many named controls; the objectName is how the language packs and the tests
// find each one, so it is given at creation and never forgotten.
template <typename Widget> Widget* makeNamed(QWidget* parent, const char* objectName) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

inline QLabel* makeLabel(QWidget* parent, const char* objectName, const QString& text) {
    auto* label = makeNamed<QLabel>(parent, objectName);
    label->setText(text);
    return label;
}

inline QCheckBox* makeCheckBox(QWidget* parent, const char* objectName, const QString& text) {
    auto* box = makeNamed<QCheckBox>(parent, objectName);
    box->setText(text);
    return box;
}

inline QGroupBox* makeGroup(QWidget* parent, const char* objectName, const QString& title) {
    auto* group = makeNamed<QGroupBox>(parent, objectName);
    group->setTitle(title);
    return group;
}

// A two-column form on a widget: a label beside its control, or one control across both columns.
class FormGrid {
public:
    explicit FormGrid(QWidget* owner) : owner_(owner), layout_(new QGridLayout(owner)) {
        // Room beyond the natural width goes to an empty third column: a maximised window
        // leaves the fields at their natural width.
        layout_->setColumnStretch(2, 1);
    }
    void addRow(QWidget* label, QWidget* control) {
        layout_->addWidget(label, rows_, 0);
        layout_->addWidget(control, rows_++, 1);
    }
    void addWide(QWidget* control) { layout_->addWidget(control, rows_++, 0, 1, 2); }
    // A named label and, beside it, a new named control, which is returned.
    template <typename Control>
    Control* addLabelled(const char* labelName, const QString& caption, const char* controlName) {
        auto* control = makeNamed<Control>(owner_, controlName);
        addRow(makeLabel(owner_, labelName, caption), control);
        return control;
    }
    // The same, the label showing a setting's caption.
    template <typename Control>
    Control* addLabelled(const char* labelName, Setting s, const char* controlName) {
        return addLabelled<Control>(labelName, settingCaption(s), controlName);
    }
    // A named check box across both columns.
    QCheckBox* addCheckBox(const char* objectName, const QString& caption) {
        auto* box = makeCheckBox(owner_, objectName, caption);
        addWide(box);
        return box;
    }
    QCheckBox* addCheckBox(const char* objectName, Setting s) {
        return addCheckBox(objectName, settingCaption(s));
    }
    QGridLayout* layout() const { return layout_; }

private:
    QWidget* owner_;
    QGridLayout* layout_;
    int rows_ = 0;
};

} // namespace ktr::app
