/*
 * Builds the band page from kGroups: two groups, each holding a receive and a transmit combo box,
 * stored in lists_ by BandField value. Picking an entry stores the choice with selectBand and then
 * redraws that list from the model's bandList. The model's bandChanged signal redraws a single
 * list through showBand, and load redraws all four. Each redraw replaces items only when they
 * differ and moves the selection with signals blocked, so a redraw never triggers selectBand
 * again.
 */
#include "app/settings/BandPage.h"

#include "app/common/PageControls.h"
#include "app/common/QtText.h"
#include "app/settings/ComboItems.h"
#include "core/model/Codeplug.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ktr::app {
namespace {

struct BandRow {
    BandField field;
    const char* label;
    const char* caption;
    const char* list;
};

struct BandGroup {
    const char* name;
    const char* title;
    std::array<BandRow, 2> rows;
};

constexpr std::array kGroups = {
    BandGroup{"band1Group",
              "频段1",
              {BandRow{BandField::band1Rx, "band1RxLabel", "接收范围", "band1RxList"},
               BandRow{BandField::band1Tx, "band1TxLabel", "发射范围", "band1TxList"}}},
    BandGroup{"band2Group",
              "频段2",
              {BandRow{BandField::band2Rx, "band2RxLabel", "接收范围", "band2RxList"},
               BandRow{BandField::band2Tx, "band2TxLabel", "发射范围", "band2TxList"}}},
};

// The BandField value is used directly as the index into lists_.
constexpr std::size_t slot(BandField field) {
    return static_cast<std::size_t>(field);
}

// setItems leaves the list alone when it already holds these texts. The index is set only when it
// differs, and under a QSignalBlocker, so currentIndexChanged cannot call selectBand again.
void showList(QComboBox* list, const BandList& band) {
    setItems(list, toQStringList(band.items));
    if (list->currentIndex() == band.selected)
        return;
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(band.selected);
}

} // namespace

BandPage::BandPage(Codeplug& codeplug, QWidget* parent)
    : MainPage(parent), settings_(codeplug.settings),
      bandChanged_(codeplug.settings.bandChanged, [this](BandField f) { showBand(f); }) {
    setObjectName(QStringLiteral("bandsPage"));

    auto* outer = makeGroup(this, "bandsGroup", QStringLiteral("频段"));
    auto* outerLayout = new QVBoxLayout(outer);
    for (const BandGroup& band : kGroups) {
        auto* group = makeGroup(outer, band.name, QString::fromUtf8(band.title));
        FormGrid form(group);
        for (const BandRow& row : band.rows) {
            auto* label = makeLabel(group, row.label, QString::fromUtf8(row.caption));
            auto* list = makeNamed<QComboBox>(group, row.list);
            list->setEditable(false); // ranges are only picked, never typed
            list->setMinimumContentsLength(12);
            lists_[slot(row.field)] = list;
            // The field is copied into the lambda, so each list's handler stores the choice for
            // its own band.
            const BandField field = row.field;
            connect(list, &QComboBox::currentIndexChanged, list,
                    [&settings = settings_, list, field](int index) {
                        settings.selectBand(field, index);
                        // Redrawing right after the store makes the list show whatever items and
                        // selection the model holds once the pick is applied.
                        showList(list, settings.bandList(field));
                    });
            form.addRow(label, list);
        }
        outerLayout->addWidget(group);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(outer, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();
    // This runs only after every list exists, because showBand indexes lists_ and dereferences the
    // entry it finds.
    load();
}

void BandPage::load() {
    for (const BandGroup& band : kGroups)
        for (const BandRow& row : band.rows)
            showBand(row.field);
}

void BandPage::showBand(BandField field) {
    showList(lists_[slot(field)], settings_.bandList(field));
}

} // namespace ktr::app
