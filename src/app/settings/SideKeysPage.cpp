/*
 * Builds one labelled pick list per programmable key, each bound to the key's sideKey setting,
 * with the radio picture on the right showing where the keys sit. The lists are placed top to
 * bottom by key number but chained in a different tab order.
 */
#include "app/settings/SideKeysPage.h"

#include "app/common/PageControls.h"
#include "app/common/TabChain.h"
#include "app/settings/RadioPicture.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <algorithm>
#include <array>

namespace ktr::app {
namespace {

struct KeyRow {
    int key;
    const char* label;
    const char* list;
};

// Top to bottom on the page.
constexpr std::array kKeyRows = {
    KeyRow{1, "sideKeyP1Label", "sideKeyP1List"}, KeyRow{2, "sideKeyP2Label", "sideKeyP2List"},
    KeyRow{3, "sideKeyP3Label", "sideKeyP3List"}, KeyRow{4, "sideKeyP4Label", "sideKeyP4List"},
    KeyRow{5, "sideKeyP5Label", "sideKeyP5List"},
};

// Keys in tab order.
constexpr std::array kTabOrder = {1, 3, 4, 5, 2};

} // namespace

SideKeysPage::SideKeysPage(Codeplug& codeplug, QWidget* parent)
    : MainPage(parent), bindings_(codeplug) {
    setObjectName(QStringLiteral("sideKeysPage"));

    auto* group = makeGroup(this, "sideKeysGroup", QStringLiteral("键设定"));
    FormGrid form(group);
    // Indexed by key number minus one, so the tab order can look up a list by key.
    std::array<QWidget*, kKeyRows.size()> lists{}; // by key number
    for (const KeyRow& row : kKeyRows) {
        auto* label = makeLabel(group, row.label, settingCaption(sideKey(row.key)));
        auto* list = makeNamed<QComboBox>(group, row.list);
        bindings_.bindChoice(list, sideKey(row.key));
        form.addRow(label, list);
        lists[static_cast<std::size_t>(row.key - 1)] = list;
    }
    // An empty stretching row below the last key keeps the rows at the top of the group.
    form.layout()->setRowStretch(form.layout()->rowCount(), 1);
    std::array<QWidget*, kTabOrder.size()> tabOrder{};
    // With {1, 3, 4, 5, 2} the chain is lists[0], lists[2], lists[3], lists[4], lists[1]: P1, P3,
    // P4, P5, then P2.
    std::transform(kTabOrder.begin(), kTabOrder.end(), tabOrder.begin(),
                   [&lists](int key) { return lists[static_cast<std::size_t>(key - 1)]; });
    setTabChain(tabOrder);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(group, 1);
    // The picture gets no stretch and sits at the top; the group takes any extra width.
    layout->addWidget(makeNamed<RadioPicture>(this, "radioPicture"), 0, Qt::AlignTop);
}

void SideKeysPage::load() {
    bindings_.load();
}

} // namespace ktr::app
