#pragma once

#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <string>

namespace ktr::app {

// A line edit for a channel field that filters typed characters and reports the events the
// channel rules hang on: Enter, every key release, and the focus arriving or leaving because
// the user moved it (not because another window or a popup took it for a moment).
class ChannelFieldEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit ChannelFieldEdit(QWidget* parent = nullptr);

signals:
    void enterPressed();
    void keyReleased();
    void focusEntered();
    void focusLeft();

protected:
    // Whether a typed character may reach the text (Backspace and Enter never get here).
    virtual bool acceptsChar(char32_t ch) const = 0;
    // A key was released, or an input method committed text: the end of one keystroke.
    virtual void keystrokeDone();

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Frequency in MHz: digits, Backspace, and one point once three characters are typed.
// The whole of a frequency text ("400.12500") always shows: where the font set on the edit is
// too wide for it (a narrow in-cell editor, a substitute for Arial, a skin's border), the edit
// shows the text in a smaller size of that font instead of scrolling its first digits away.
class FrequencyEdit : public ChannelFieldEdit {
    Q_OBJECT

public:
    explicit FrequencyEdit(QWidget* parent = nullptr);

protected:
    bool acceptsChar(char32_t ch) const override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitFont();
    int textRoom() const;

    QFont wantedFont_;
    bool fitting_ = false;
};

// Channel alias: at most six characters of the alias set. Every keystroke upper-cases the
// letters and puts the caret at the end, before keyReleased() is raised.
class AliasEdit : public ChannelFieldEdit {
    Q_OBJECT

public:
    explicit AliasEdit(QWidget* parent = nullptr);

protected:
    bool acceptsChar(char32_t ch) const override;
    void keystrokeDone() override;
};

// The alias as the editors store it: letters a to z upper-cased, nothing else changed.
QString upperCaseAlias(const QString& text);
// The first character of a typed text, as a code point (0 for an empty text).
char32_t firstCodePoint(const QString& text);

// Refills a list with new texts, keeping the selected position and raising no change.
void refillList(QComboBox& list, const QStringList& items);
// The 266 entries of the tone list, entry 0 being offText.
QStringList toneListTexts(const std::string& offText);

// Makes a drop-down list open as a list of its maxVisibleItems rows with a scroll bar. Styles
// that open a list without typing like a menu (Fusion among them) ignore that count and make
// a long list as tall as the screen.
void keepVisibleItemCount(QComboBox& list);

// The grid's tone chooser: a list without typing that reports losing the focus.
class ToneListBox : public QComboBox {
    Q_OBJECT

public:
    explicit ToneListBox(QWidget* parent = nullptr);

    // From the keyboard: takes the focus and opens the list; arrows choose, Enter stores (the
    // change rule, as a click would), Escape closes it unchanged. keyboardChoiceDone follows.
    void openByKeys();
    void hidePopup() override;

signals:
    void focusLost();
    void keyboardChoiceDone();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool openedByKeys_ = false;
};

} // namespace ktr::app
