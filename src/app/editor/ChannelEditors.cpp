#include "app/editor/ChannelEditors.h"

#include "app/common/FocusFrameStyle.h"
#include "core/model/ChannelInput.h"
#include "core/model/ToneTable.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <utility>

namespace ktr::app {
namespace {

namespace input = ktr::channel_input;

bool isEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The user moved the focus, as opposed to another window or a popup taking it for a moment.
bool isUserMove(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

// The program's style, opening a drop-down list as a list of its maxVisibleItems rows. A widget
// style sheet does the same, but the first one in the program costs more time than the whole
// page it sits on.
class ScrollingListStyle : public FocusFrameStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return FocusFrameStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

char32_t firstCodePoint(const QString& text) {
    const std::u32string chars = text.toStdU32String();
    return chars.empty() ? 0 : chars.front();
}

QString upperCaseAlias(const QString& text) {
    return QString::fromStdString(input::upperCaseAlias(text.toStdString()));
}

void refillList(QComboBox& list, const QStringList& items) {
    const QSignalBlocker blocker(&list);
    const int index = list.currentIndex();
    list.clear();
    list.addItems(items);
    list.setCurrentIndex(index < list.count() ? index : -1);
}

QStringList toneListTexts(const std::string& offText) {
    QStringList texts;
    texts.reserve(tones::kListSize);
    for (int i = 0; i < tones::kListSize; ++i)
        texts.append(QString::fromStdString(tones::entryText(i, offText)));
    return texts;
}

ChannelFieldEdit::ChannelFieldEdit(QWidget* parent) : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void ChannelFieldEdit::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    // Text may arrive only by typing, through the character filter.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    const char32_t ch = firstCodePoint(event->text());
    // Backspace and Delete keep their editing meaning whatever text the platform gives them.
    const bool typed =
        ch != 0 && event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete;
    if (typed && !acceptsChar(ch)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ChannelFieldEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    keystrokeDone();
}

void ChannelFieldEdit::keystrokeDone() {
    emit keyReleased();
}

void ChannelFieldEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed in an input method passes the same filter as typed text.
    const std::u32string committed = event->commitString().toStdU32String();
    if (!std::all_of(committed.begin(), committed.end(),
                     [this](char32_t ch) { return acceptsChar(ch); })) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
    if (!committed.empty())
        keystrokeDone();
}

void ChannelFieldEdit::mouseReleaseEvent(QMouseEvent* event) {
    // No pasting of the selection with the middle button: text arrives through the filter.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ChannelFieldEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (isUserMove(event))
        emit focusEntered();
}

void ChannelFieldEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isUserMove(event))
        emit focusLeft();
}

FrequencyEdit::FrequencyEdit(QWidget* parent) : ChannelFieldEdit(parent), wantedFont_(font()) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool FrequencyEdit::acceptsChar(char32_t ch) const {
    return input::acceptsFrequencyChar(text().toStdU32String(), ch);
}

void FrequencyEdit::changeEvent(QEvent* event) {
    ChannelFieldEdit::changeEvent(event);
    if (fitting_)
        return;
    if (event->type() == QEvent::FontChange) {
        wantedFont_ = font();
        fitFont();
    } else if (event->type() == QEvent::StyleChange) {
        fitFont(); // a skin's border and padding take room
    }
}

void FrequencyEdit::resizeEvent(QResizeEvent* event) {
    ChannelFieldEdit::resizeEvent(event);
    fitFont();
}

void FrequencyEdit::showEvent(QShowEvent* event) {
    fitFont(); // a style sheet reaches the edit when it is first shown
    ChannelFieldEdit::showEvent(event);
}

int FrequencyEdit::textRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    // QLineEdit keeps 2 pixels free on either side of its text, and one more for the caret.
    constexpr int kLineEditMargins = 2 * 2 + 1;
    return contents.width() - kLineEditMargins;
}

void FrequencyEdit::fitFont() {
    // Eight digits and a point, each digit as wide as the widest one.
    const auto widestFrequency = [](const QFontMetrics& metrics) {
        int digit = 0;
        for (char c = '0'; c <= '9'; ++c)
            digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
        return 8 * digit + metrics.horizontalAdvance(QLatin1Char('.'));
    };
    constexpr int kSmallestPixels = 8;
    const int room = textRoom();
    QFont fitted = wantedFont_;
    int pixels = QFontInfo(wantedFont_).pixelSize();
    fitted.setPixelSize(pixels);
    while (pixels > kSmallestPixels && widestFrequency(QFontMetrics(fitted)) > room)
        fitted.setPixelSize(--pixels);
    if (fitted == font())
        return;
    fitting_ = true;
    setFont(fitted);
    fitting_ = false;
}

AliasEdit::AliasEdit(QWidget* parent) : ChannelFieldEdit(parent) {
    setMaxLength(input::kAliasLength);
}

bool AliasEdit::acceptsChar(char32_t ch) const {
    return input::isAliasChar(ch);
}

void AliasEdit::keystrokeDone() {
    const QString upper = upperCaseAlias(text());
    if (upper != text())
        setText(upper);
    setCursorPosition(static_cast<int>(upper.size()));
    ChannelFieldEdit::keystrokeDone();
}

void keepVisibleItemCount(QComboBox& list) {
    // One style for every such list, gone with the program.
    static QPointer<ScrollingListStyle> style;
    if (!style) {
        style = new ScrollingListStyle;
        style->setParent(QCoreApplication::instance());
    }
    list.setStyle(style);
}

ToneListBox::ToneListBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    keepVisibleItemCount(*this);
}

void ToneListBox::openByKeys() {
    openedByKeys_ = true;
    setFocus(Qt::OtherFocusReason);
    showPopup();
}

void ToneListBox::hidePopup() {
    QComboBox::hidePopup();
    if (std::exchange(openedByKeys_, false))
        emit keyboardChoiceDone();
}

void ToneListBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // The focus going into the list's own popup is no leaving.
    if (isUserMove(event) && !view()->isVisible())
        emit focusLost();
}

} // namespace ktr::app
