/*
 * Connects the five Edit actions to operations on the codeplug's channel table, enabled only while
 * the channel edit tab is current. Each command first opens an EditHistory::Hold, then calls
 * prepare. prepare finishes the edit in progress and turns the grid's selection into a first row
 * and a count. A count of zero stops the command. Copy and cut put two forms on the clipboard: the
 * kMimeType payload and visible text. Paste reads back only the payload. Insert may ask first when
 * programmed channels would fall off the end.
 */
#include "app/shell/ChannelRowCommands.h"

#include "app/common/ErrorDisplay.h"
#include "app/common/QtText.h"
#include "app/editor/ChannelEditPage.h"
#include "app/shell/MainPages.h"
#include "app/shell/ProceedQuestion.h"
#include "app/widgets/TextGrid.h"
#include "core/model/ChannelRows.h"
#include "core/model/Codeplug.h"
#include "core/model/EditHistory.h"
#include "core/util/TextFormat.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QTabWidget>
#include <algorithm>

namespace ktr::app {
namespace {

// Far more than 128 channels take: anything larger is no copy of ours.
constexpr qsizetype kMaxPayloadBytes = 1024 * 1024;

// Joins row numbers with ", ", so {5, 7} gives "5, 7" and an empty vector gives an empty string.
std::string channelList(const std::vector<int>& rows) {
    std::string list;
    for (const int row : rows)
        list += (list.empty() ? "" : ", ") + std::to_string(row);
    return list;
}

} // namespace

// followPage is called once with the current tab, so the actions start in the right state before
// any tab change is reported.
ChannelRowCommands::ChannelRowCommands(Codeplug& codeplug, EditHistory& history,
                                       const MainPages& pages, Actions actions, QWidget& window)
    : codeplug_(codeplug), history_(history), pages_(pages), actions_(actions), window_(window) {
    QObject::connect(actions_.copy, &QAction::triggered, &window_, [this] { copy(); });
    QObject::connect(actions_.cut, &QAction::triggered, &window_, [this] { cut(); });
    QObject::connect(actions_.paste, &QAction::triggered, &window_, [this] { paste(); });
    QObject::connect(actions_.insert, &QAction::triggered, &window_, [this] { insertRows(); });
    QObject::connect(actions_.remove, &QAction::triggered, &window_, [this] { deleteRows(); });
    QObject::connect(pages_.tabs, &QTabWidget::currentChanged, &window_,
                     [this](int index) { followPage(index); });
    followPage(pages_.tabs->currentIndex());
}

// All five actions share one enabled state: on exactly while the channel edit tab is the current
// one.
void ChannelRowCommands::followPage(int index) {
    for (QAction* action :
         {actions_.copy, actions_.cut, actions_.paste, actions_.insert, actions_.remove})
        action->setEnabled(index == kChannelEditPage);
}

// When finishChannelEditing fails, the result is a count of zero. Otherwise the selection is
// clamped to rows 1..kChannels. A selection with top 0 and bottom 3 gives first 1 and count 3. An
// empty QRect (top 0, bottom -1) gives first 1 and last -1, so max(-1, 0) yields count 0.
ChannelRowCommands::Rows ChannelRowCommands::prepare() const {
    if (!pages_.finishChannelEditing(ChannelGridOverlays::Closing::All))
        return {0, 0};
    const QRect block = pages_.channelEdit->grid()->selection();
    const int first = std::max(block.top(), 1);
    const int last = std::min(block.bottom(), ChannelTable::kChannels);
    return {first, std::max(last - first + 1, 0)};
}

// last is inclusive, so first 4 with count 3 covers rows 4 to 6. QClipboard takes ownership of the
// QMimeData created here. The payload and the visible text are built from the same row range.
void ChannelRowCommands::putOnClipboard(Rows rows) const {
    const int last = rows.first + rows.count - 1;
    auto* data = new QMimeData;
    const std::string payload =
        channel_rows::toPayload(channel_rows::copy(codeplug_, rows.first, last));
    data->setData(kMimeType, QByteArray::fromStdString(payload));
    data->setText(toQString(channel_rows::visibleText(codeplug_, rows.first, last)));
    QApplication::clipboard()->setMimeData(data);
}

void ChannelRowCommands::copy() {
    EditHistory::Hold hold(history_); // completing the row is part of this action
    if (const Rows rows = prepare(); rows.count > 0)
        putOnClipboard(rows);
}

// The rows are copied first and then cleared, not deleted, so the rows below stay where they are.
// clearRows takes the inclusive last row.
void ChannelRowCommands::cut() {
    EditHistory::Hold hold(history_);
    const Rows rows = prepare();
    if (rows.count == 0)
        return;
    putOnClipboard(rows);
    channel_rows::clearRows(codeplug_.channels, rows.first, rows.first + rows.count - 1);
}

// Each of these cases returns silently: no clipboard data, data without kMimeType, more than
// kMaxPayloadBytes, or a payload fromPayload rejects. The size is checked before parsing. Only the
// first selected row matters, since the paste starts at rows.first. A refusal reported by
// channel_rows::paste is shown as an error.
void ChannelRowCommands::paste() {
    EditHistory::Hold hold(history_);
    const Rows rows = prepare();
    if (rows.count == 0)
        return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kMimeType))
        return;
    const QByteArray bytes = data->data(kMimeType);
    if (bytes.size() > kMaxPayloadBytes)
        return;
    const auto copied = channel_rows::fromPayload(std::string_view(bytes.data(), bytes.size()));
    if (!copied)
        return;
    const auto outcome = channel_rows::paste(codeplug_, rows.first, *copied);
    if (const auto refusal = channel_rows::refusalMessage(outcome))
        showError(&window_, *refusal);
}

// programmedBeyond lists the programmed channels that inserting count rows would push past the
// table's end. When there are none, the insert goes ahead without asking. Rows 120 and 125 would
// read "120, 125" in the question.
bool ChannelRowCommands::askToInsert(Rows rows) const {
    const std::vector<int> lost = channel_rows::programmedBeyond(codeplug_.channels, rows.count);
    if (lost.empty())
        return true;
    const UiTexts& texts = codeplug_.texts;
    return askToProceed(&window_, {QMessageBox::Question, QApplication::applicationName(),
                                   toQString(formatText(texts.text(TextId::insertDropsQuestion),
                                                        {channelList(lost)})),
                                   toQString(texts.text(TextId::insertAnywayButton)),
                                   toQString(texts.text(TextId::cancelButton)), "insertRowQuestion",
                                   "insertAnywayButton", "cancelInsertButton"});
}

// count empty rows go in at first, but only after any needed question was accepted.
void ChannelRowCommands::insertRows() {
    EditHistory::Hold hold(history_);
    const Rows rows = prepare();
    if (rows.count == 0 || !askToInsert(rows))
        return;
    channel_rows::insertRows(codeplug_.channels, rows.first, rows.count);
}

// Removes count rows starting at first; unlike cut, nothing goes to the clipboard.
void ChannelRowCommands::deleteRows() {
    EditHistory::Hold hold(history_);
    const Rows rows = prepare();
    if (rows.count > 0)
        channel_rows::deleteRows(codeplug_.channels, rows.first, rows.count);
}

} // namespace ktr::app
