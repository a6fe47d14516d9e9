#pragma once

#include <QWidget>
#include <functional>

class QPushButton;
class QTimer;

namespace ktr {
class ChannelTable;
class RadioSettings;
} // namespace ktr

namespace ktr::app {

// The bar of whole-channel operations under the channel grid: auto add (repeating on autoAddTimer
// while its button is held), clear, move up, move down and delete. The operations act on the
// editing cursor; the grid page follows them through the signals.
class ChannelListBar : public QWidget {
    Q_OBJECT

public:
    ChannelListBar(ktr::ChannelTable& table, const ktr::RadioSettings& settings,
                   QWidget* parent = nullptr);

signals:
    void autoAddStepping();                    // the selection changes to come flip nothing
    void selectRequested(int column, int row); // show the channel auto add wrote
    void cursorMoved();                        // currentRow may now name another channel
    void channelDeleted();
    void clearChannelsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveChannel(bool (*move)(ktr::ChannelTable&));
    void onDelete();
    void onAutoAddPressed();
    void onAutoAddReleased();
    void onAutoAddTick();
    void selectCursor();
    // One step of auto add; a conversion error stops the repeat and is shown.
    bool runAutoAddStep(const std::function<void()>& step);

    ktr::ChannelTable& table_;
    const ktr::RadioSettings& settings_;
    QPushButton* autoAddButton_ = nullptr;
    QTimer* autoAddTimer_ = nullptr;
};

} // namespace ktr::app
