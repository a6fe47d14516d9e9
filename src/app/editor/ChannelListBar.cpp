/*
 * Builds a row of buttons whose operations act on the table's current row, and reports the outcome
 * through signals. Auto add does one step on press; a timer then fires after 1000 ms, and every
 * 200 ms after that, adding the next channel until the button is released or an error occurs.
 * Moves and auto-add steps run under runShowingError, so a ConversionError is shown instead of
 * escaping, and cursorMoved is emitted only after a step that completed.
 */
#include "app/editor/ChannelListBar.h"

#include "app/common/ErrorDisplay.h"
#include "core/model/ChannelListOps.h"
#include "core/model/ChannelTable.h"
#include "core/model/ConversionError.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace ktr::app {
namespace {

constexpr int kFirstTickMs = 1000;
constexpr int kNextTickMs = 200;

} // namespace

ChannelListBar::ChannelListBar(ktr::ChannelTable& table, const ktr::RadioSettings& settings,
                               QWidget* parent)
    : QWidget(parent), table_(table), settings_(settings) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    // Each button is created, named and added to the layout in call order, which is the order they
    // appear in the bar.
    const auto addButton = [&](const char* objectName, const QString& text) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(objectName));
        layout->addWidget(button);
        return button;
    };
    autoAddButton_ = addButton("autoAddButton", QStringLiteral("自动添加"));
    QPushButton* clear = addButton("clearChannelsButton", QStringLiteral("清除信道"));
    QPushButton* up = addButton("moveUpButton", QStringLiteral("信道上移"));
    QPushButton* down = addButton("moveDownButton", QStringLiteral("信道下移"));
    QPushButton* remove = addButton("deleteChannelButton", QStringLiteral("删除信道"));
    layout->addStretch();

    autoAddTimer_ = new QTimer(this);
    autoAddTimer_->setObjectName(QStringLiteral("autoAddTimer"));

    // Auto add runs while the button is held, whichever mouse button holds it: the left button
    // (and the space bar) arrive through pressed() and released(), the others through the filter.
    connect(autoAddButton_, &QPushButton::pressed, this, &ChannelListBar::onAutoAddPressed);
    connect(autoAddButton_, &QPushButton::released, this, &ChannelListBar::onAutoAddReleased);
    // The filter catches presses with buttons other than the left one, which QPushButton does not
    // turn into pressed and released.
    autoAddButton_->installEventFilter(this);
    connect(autoAddTimer_, &QTimer::timeout, this, &ChannelListBar::onAutoAddTick);
    connect(clear, &QPushButton::clicked, this, &ChannelListBar::clearChannelsRequested);
    connect(up, &QPushButton::clicked, this, [this] { moveChannel(ktr::channel_ops::moveUp); });
    connect(down, &QPushButton::clicked, this, [this] { moveChannel(ktr::channel_ops::moveDown); });
    connect(remove, &QPushButton::clicked, this, &ChannelListBar::onDelete);
}

bool ChannelListBar::eventFilter(QObject* watched, QEvent* event) {
    // A disabled button's events pass straight through.
    if (watched == autoAddButton_ && autoAddButton_->isEnabled()) {
        const QEvent::Type type = event->type();
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        const bool release = type == QEvent::MouseButtonRelease;
        // Left-button events go on to QPushButton, whose pressed and released signals do the work;
        // any other button's events are consumed here and never reach the button.
        if ((press || release) && static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
            // A double click counts as a press, so a fast second press also starts the repeat.
            press ? onAutoAddPressed() : onAutoAddReleased();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChannelListBar::moveChannel(bool (*move)(ktr::ChannelTable&)) {
    // The move's bool result is not used: cursorMoved depends only on the move finishing without
    // an error.
    if (runShowingError<ktr::ConversionError>(this, [this, move] { move(table_); }))
        emit cursorMoved();
}

void ChannelListBar::onDelete() {
    // Deletion is not wrapped in the error display, and channelDeleted is emitted after every
    // call.
    ktr::channel_ops::deleteChannel(table_);
    emit channelDeleted();
}

void ChannelListBar::selectCursor() {
    emit selectRequested(table_.currentColumn(), table_.currentRow());
}

bool ChannelListBar::runAutoAddStep(const std::function<void()>& step) {
    // A held button must not repeat the error every 200 ms.
    return runShowingError<ktr::ConversionError>(this, step, [this] { autoAddTimer_->stop(); });
}

void ChannelListBar::onAutoAddPressed() {
    // Emitted before the step, so listeners are ready before the selection changes that the step
    // brings.
    emit autoAddStepping();
    // The timer starts before the first step; if that step fails, runAutoAddStep stops it again.
    autoAddTimer_->start(kFirstTickMs);
    using ktr::channel_ops::AutoAddResult;
    const bool done = runAutoAddStep([this] {
        const AutoAddResult result = ktr::channel_ops::autoAddPress(table_, settings_);
        // Only a Filled or Added result moves the grid's selection; other results leave it where
        // it is.
        if (result == AutoAddResult::Filled || result == AutoAddResult::Added)
            selectCursor();
    });
    if (done)
        emit cursorMoved();
}

void ChannelListBar::onAutoAddReleased() {
    autoAddTimer_->stop();
}

void ChannelListBar::onAutoAddTick() {
    emit autoAddStepping();
    // After the first tick, ticks come at the shorter interval.
    autoAddTimer_->setInterval(kNextTickMs);
    // Past the last channel, a tick does nothing.
    if (table_.currentRow() >= ktr::ChannelTable::kChannels)
        return; // the timer runs on until the button is released
    const bool done = runAutoAddStep([this] {
        if (ktr::channel_ops::addNextChannel(table_, settings_))
            selectCursor();
    });
    if (done)
        emit cursorMoved();
}

} // namespace ktr::app
