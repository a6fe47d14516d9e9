#include "editor/SingleChannelPage.h"

#include "common/ErrorDisplay.h"
#include "common/QtText.h"
#include "editor/ChannelEditors.h"
#include "model/Codeplug.h"
#include "model/ToneTable.h"
#include "util/ConversionError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace ktr::app {
namespace {

using F = ktr::ChannelField;
using V = ktr::ValueText;

constexpr int kRxColumn = 1;
constexpr int kTxColumn = 3;
constexpr int kAliasColumn = 10;

QLabel* makeLabel(const char* objectName, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

template <typename W> W* named(W* widget, const char* objectName) {
    widget->setObjectName(QString::fromLatin1(objectName));
    return widget;
}

// Raises a counter for the lifetime of the guard.
auto counting(int& counter) {
    ++counter;
    return qScopeGuard([&counter] { --counter; });
}

// Changes an edit's text only when it differs, so the caret of the edit being typed in stays.
void showText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text)
        edit->setText(text);
}

} // namespace

SingleChannelPage::SingleChannelPage(ktr::Codeplug& codeplug, QWidget* parent)
    : MainPage(parent), table_(codeplug.channels), texts_(codeplug.texts) {
    setObjectName(QStringLiteral("bsSkinTabSheet10"));
    buildControls();
    rebuildLists();
    connectControls();
    cellsChanged_ =
        ktr::ScopedConnection(table_.cellChanged, [this](ktr::ChannelStore, int, int row) {
            if (writing_ == 0 && active_ && row == table_.currentRow())
                scheduleReload();
        });
    textsChanged_ = ktr::ScopedConnection(texts_.changed, [this] { rebuildLists(); });
    showChannel();
}

SingleChannelPage::~SingleChannelPage() = default;

void SingleChannelPage::buildControls() {
    auto* group = named(new QGroupBox(QStringLiteral("单信道"), this), "bsSkinNotebook3");
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(group);
    outer->addStretch();
    auto* grid = new QGridLayout(group);

    channelNumber_ = named(new QSpinBox(group), "bsSkinSpinEdit20");
    channelNumber_->setRange(1, ktr::ChannelTable::kChannels);
    channelNumber_->setSingleStep(1);
    channelNumber_->setValue(1);
    rxEdit_ = named(new FrequencyEdit(group), "bsSkinEdit11");
    txEdit_ = named(new FrequencyEdit(group), "bsSkinEdit13");
    aliasEdit_ = named(new AliasEdit(group), "bsSkinEdit8");

    auto* decode = named(new QComboBox(group), "bsSkinComboBox19");
    auto* encode = named(new QComboBox(group), "bsSkinComboBox23");
    for (QComboBox* tones : {decode, encode})
        keepVisibleItemCount(*tones); // 266 entries: a scrolling list, not a screen-high one
    auto* power = named(new QComboBox(group), "bsSkinComboBox24");
    auto* bandwidth = named(new QComboBox(group), "bsSkinComboBox31");
    auto* voice = named(new QComboBox(group), "bsSkinComboBox32");
    toneLists_ = {{decode, F::rxTone, F::rxToneIndex}, {encode, F::txTone, F::txToneIndex}};
    valueLists_ = {
        {power, F::txPower, {V::lowPower, V::highPower}, 1, 0},
        {bandwidth, F::bandwidth, {V::narrow, V::wide}, 1, 0},
        {voice, F::voiceMode, {V::off, V::compand, V::scramble}, 0, -1},
    };

    const struct {
        const char* label;
        QString text;
        QWidget* control;
    } rows[] = {
        {"bsSkinStdLabel49", QStringLiteral("信道"), channelNumber_},
        {"bsSkinStdLabel50", QStringLiteral("接收频率[MHz]"), rxEdit_},
        {"bsSkinStdLabel51", QStringLiteral("发射频率[MHz]"), txEdit_},
        {"bsSkinStdLabel13", QStringLiteral("信道别名"), aliasEdit_},
        {"bsSkinStdLabel52", QStringLiteral("CTC/DCS解码"), decode},
        {"bsSkinStdLabel53", QStringLiteral("CTC/DCS编码"), encode},
        {"bsSkinStdLabel54", QStringLiteral("发射功率"), power},
        {"bsSkinStdLabel55", QStringLiteral("宽/窄带"), bandwidth},
        {"bsSkinStdLabel56", QStringLiteral("语音模式"), voice},
    };
    int line = 0;
    for (const auto& row : rows) {
        grid->addWidget(makeLabel(row.label, row.text, group), line, 0);
        grid->addWidget(row.control, line++, 1);
    }

    const struct {
        const char* name;
        QString text;
        F field;
        bool guardedByTail;
        bool tickedWhenEmpty;
    } boxes[] = {
        {"bsSkinCheckRadioBox7", QStringLiteral("繁忙锁定"), F::busyLock, false, false},
        {"bsSkinCheckRadioBox2", QStringLiteral("扫描添加"), F::scanAdd, false, true},
        {"bsSkinCheckRadioBox3", QStringLiteral("尾音消除"), F::tailElimination, true, true},
        {"bsSkinCheckRadioBox5", QStringLiteral("DTMF"), F::dtmf, false, false},
        {"bsSkinCheckRadioBox23", QStringLiteral("显示别名"), F::showAlias, false, false},
        {"bsSkinCheckRadioBox15", QStringLiteral("PTT ID"), F::pttId, false, false},
        {"bsSkinCheckRadioBox4", QStringLiteral("VOX"), F::vox, true, false},
    };
    int boxLine = 0;
    for (const auto& b : boxes) {
        auto* box = named(new QCheckBox(b.text, group), b.name);
        grid->addWidget(box, boxLine++, 2);
        switches_.push_back({box, b.field, b.guardedByTail, b.tickedWhenEmpty});
        if (b.field == F::vox)
            voxBox_ = box;
    }
}

void SingleChannelPage::connectControls() {
    connect(channelNumber_, &QSpinBox::valueChanged, this,
            &SingleChannelPage::onChannelNumberChanged);

    const struct {
        ChannelFieldEdit* edit;
        int column;
        F field;
    } edits[] = {{rxEdit_, kRxColumn, F::rxFrequency},
                 {txEdit_, kTxColumn, F::txFrequency},
                 {aliasEdit_, kAliasColumn, F::alias}};
    for (const auto& e : edits) {
        connect(e.edit, &ChannelFieldEdit::focusEntered, this,
                [this, column = e.column] { enterEdit(column); });
        connect(e.edit, &ChannelFieldEdit::keyReleased, this,
                [this, edit = e.edit, field = e.field] { storeField(field, edit->text()); });
    }
    for (FrequencyEdit* edit : {rxEdit_, txEdit_}) {
        connect(edit, &ChannelFieldEdit::enterPressed, this, &SingleChannelPage::completeAndLoad);
        connect(edit, &ChannelFieldEdit::focusLeft, this, &SingleChannelPage::completeAndLoad);
    }

    for (const ToneList& t : toneLists_)
        connect(t.list, &QComboBox::currentIndexChanged, this, [this, &t] { applyToneRule(t); });
    for (const ValueList& v : valueLists_)
        connect(v.list, &QComboBox::currentIndexChanged, this, [this, &v] { applyValueRule(v); });
    for (const SwitchBox& s : switches_)
        connect(s.box, &QCheckBox::clicked, this, [this, &s] { applySwitchRule(s); });
}

void SingleChannelPage::rebuildLists() {
    const QStringList tones = toneListTexts(texts_.offText());
    for (const ToneList& t : toneLists_)
        refillList(*t.list, tones);
    for (const ValueList& v : valueLists_) {
        QStringList items;
        for (const V value : v.values)
            items.append(toQString(texts_.value(value)));
        refillList(*v.list, items);
    }
}

bool SingleChannelPage::channelEmpty() const {
    return table_.isEmpty(table_.currentRow());
}

void SingleChannelPage::load() {
    if (active_)
        showChannel();
}

void SingleChannelPage::showChannel() {
    reloadPending_ = false;
    const auto writing = counting(writing_);
    const int row = table_.currentRow();
    if (table_.isEmpty(row))
        loadEmpty();
    else
        loadChannel(row);
}

void SingleChannelPage::loadChannel(int row) {
    showText(rxEdit_, toQString(table_.field(row, F::rxFrequency)));
    txEdit_->setEnabled(true);
    showText(txEdit_, toQString(table_.field(row, F::txFrequency)));
    aliasEdit_->setEnabled(true);
    showText(aliasEdit_, toQString(table_.field(row, F::alias)));

    for (const ToneList& t : toneLists_)
        t.list->setEnabled(true);
    for (const ValueList& v : valueLists_)
        v.list->setEnabled(true);
    for (const SwitchBox& s : switches_)
        s.box->setEnabled(s.box != voxBox_ || commMode_ != ktr::CommMode::SingleHead);

    // Lists run their rules when their shown entry changes, so a moved list writes back.
    for (const ToneList& t : toneLists_)
        selectToneIndex(t, table_.field(row, t.index));
    for (const ValueList& v : valueLists_) {
        const std::string& text = table_.field(row, v.field);
        const auto found = std::find_if(v.values.begin(), v.values.end(),
                                        [&](V value) { return texts_.value(value) == text; });
        const int index =
            found != v.values.end() ? static_cast<int>(found - v.values.begin()) : v.fallbackIndex;
        if (index >= 0)
            v.list->setCurrentIndex(index);
    }
    for (const SwitchBox& s : switches_)
        setSwitch(s, table_.field(row, s.field) != texts_.offText());
}

void SingleChannelPage::loadEmpty() {
    rxEdit_->clear();
    txEdit_->clear();
    txEdit_->setEnabled(false);
    aliasEdit_->clear();
    aliasEdit_->setEnabled(false);
    for (const ToneList& t : toneLists_) {
        t.list->setEnabled(false);
        t.list->setCurrentIndex(0);
    }
    for (const ValueList& v : valueLists_) {
        v.list->setEnabled(false);
        v.list->setCurrentIndex(v.indexWhenEmpty);
    }
    for (const SwitchBox& s : switches_) {
        s.box->setEnabled(false);
        setSwitch(s, s.tickedWhenEmpty);
    }
}

void SingleChannelPage::selectToneIndex(const ToneList& t, const std::string& indexText) {
    // An index that is not a list position (a file edited by hand) leaves the list as it is.
    bool ok = false;
    const int index = toQString(indexText).toInt(&ok);
    if (ok && index >= 0 && index < t.list->count())
        t.list->setCurrentIndex(index);
}

void SingleChannelPage::setSwitch(const SwitchBox& s, bool ticked) {
    {
        const QSignalBlocker blocker(s.box);
        s.box->setChecked(ticked);
    }
    applySwitchRule(s); // a check box's rule runs on every set
}

void SingleChannelPage::applySwitchRule(const SwitchBox& s) {
    const int row = table_.currentRow();
    const bool applies =
        s.guardedByTail ? !table_.field(row, F::tailElimination).empty() : !table_.isEmpty(row);
    if (!applies)
        return;
    const auto writing = counting(writing_);
    table_.setField(row, s.field, s.box->isChecked() ? texts_.onText() : texts_.offText());
}

void SingleChannelPage::applyToneRule(const ToneList& t) {
    if (!active_ || channelEmpty())
        return;
    if (!t.list->isEnabled()) {
        t.list->setCurrentIndex(0);
        return;
    }
    const int index = t.list->currentIndex();
    if (index < 0)
        return;
    const auto writing = counting(writing_);
    const int row = table_.currentRow();
    table_.setField(row, t.index, std::to_string(index));
    table_.setField(row, t.tone, tones::entryText(index, texts_.offText()));
}

void SingleChannelPage::applyValueRule(const ValueList& v) {
    const int index = v.list->currentIndex();
    if (!active_ || channelEmpty() || index < 0)
        return;
    const auto writing = counting(writing_);
    table_.setField(table_.currentRow(), v.field,
                    texts_.value(v.values[static_cast<std::size_t>(index)]));
}

void SingleChannelPage::setChannelNumber(int n) {
    {
        const QSignalBlocker blocker(channelNumber_);
        channelNumber_->setValue(n);
    }
    onChannelNumberChanged(channelNumber_->value()); // a number field's rule runs on every set
}

void SingleChannelPage::onChannelNumberChanged(int value) {
    if (active_) {
        const int leaving = table_.currentRow();
        const auto complete = [this, leaving] {
            const auto writing = counting(writing_);
            if (!table_.field(leaving, F::rxTone).empty()) {
                for (const int column : {kRxColumn, kTxColumn})
                    if (!table_.cell(ktr::ChannelStore::Visible, column, leaving).empty())
                        table_.sendcell(column, leaving);
            } else {
                table_.sendallcell();
                showChannel();
            }
        };
        // The channel being left keeps its text and stays the one shown.
        const auto stayOnLeaving = [this, leaving] {
            const QSignalBlocker blocker(channelNumber_);
            channelNumber_->setValue(leaving);
        };
        if (!runShowingError<ktr::ConversionError>(this, complete, stayOnLeaving))
            return;
    }
    if (value != table_.currentRow()) {
        table_.setCurrentRow(value);
        if (active_)
            showChannel();
    }
}

void SingleChannelPage::setActive(bool active) {
    active_ = active;
    if (!active)
        return;
    const int row = table_.currentRow();
    // A receive frequency typed in the grid and not yet completed: complete it now, so the
    // page shows a whole channel with its tone indexes.
    if (table_.isNewChannel(row))
        completeRow();
    {
        const QSignalBlocker blocker(channelNumber_);
        channelNumber_->setValue(row);
    }
    showChannel();
}

void SingleChannelPage::setCommMode(ktr::CommMode mode) {
    commMode_ = mode;
    if (mode == ktr::CommMode::SingleHead) {
        const auto vox = std::find_if(switches_.begin(), switches_.end(),
                                      [this](const SwitchBox& s) { return s.box == voxBox_; });
        setSwitch(*vox, false);
        voxBox_->setEnabled(false);
        const auto writing = counting(writing_);
        table_.switchOffAllVox();
    } else if (!rxEdit_->text().isEmpty()) {
        voxBox_->setEnabled(true);
    }
}

void SingleChannelPage::enterEdit(int column) {
    const int row = channelNumber_->value();
    {
        const auto writing = counting(writing_);
        table_.setCurrentRow(row);
        emit editEntered(row, column);
    }
    table_.setCurrentRow(row);
    table_.setCurrentColumn(column);
}

void SingleChannelPage::storeField(F field, const QString& text) {
    const auto writing = counting(writing_);
    table_.setField(table_.currentRow(), field, text.toStdString());
}

void SingleChannelPage::completeRow() {
    runShowingError<ktr::ConversionError>(this, [this] {
        const auto writing = counting(writing_);
        table_.sendallcell();
    });
}

void SingleChannelPage::completeAndLoad() {
    // The error box takes the focus; that must not complete the row a second time.
    if (completing_)
        return;
    completing_ = true;
    const auto done = qScopeGuard([this] { completing_ = false; });
    completeRow();
    showChannel();
}

void SingleChannelPage::scheduleReload() {
    // Changes made elsewhere (a read, a retranslation, the grid) arrive cell by cell: reload
    // once they are all in.
    if (reloadPending_)
        return;
    reloadPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (reloadPending_ && active_)
            showChannel();
        reloadPending_ = false;
    });
}

} // namespace ktr::app
