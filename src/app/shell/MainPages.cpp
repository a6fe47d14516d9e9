/*
 * Builds and drives the main window's tab pages. create makes the channel edit page at once and
 * gives the other five tabs empty widgets named after their pages. buildRest later swaps each of
 * those for its real page through put, keeping the caption and the current tab. Each page built is
 * appended to all, in tab order. loadAll, setCommMode and activate walk all, so they reach only
 * the pages built so far. The dtmf and singleChannel pointers stay null until buildRest has run.
 */
#include "app/shell/MainPages.h"

#include "app/common/ErrorDisplay.h"
#include "app/editor/ChannelEditPage.h"
#include "app/editor/SingleChannelPage.h"
#include "app/settings/BandPage.h"
#include "app/settings/DtmfPage.h"
#include "app/settings/FunctionOptionsPage.h"
#include "app/settings/SideKeysPage.h"
#include "core/model/ConversionError.h"

#include <QSignalBlocker>
#include <QTabWidget>

namespace ktr::app {

namespace {

// A page not built yet: its tab, under the name its page takes, so that a language pack
// reaches the caption before the page exists.
QWidget* standIn(const char* pageName) {
    auto* widget = new QWidget;
    widget->setObjectName(QLatin1String(pageName));
    return widget;
}

} // namespace

template <typename Page> Page* MainPages::put(Codeplug& codeplug, int index) {
    auto* page = new Page(codeplug, tabs);
    QWidget* placeholder = tabs->widget(index);
    const QString caption = tabs->tabText(index);
    tabs->removeTab(index);
    tabs->insertTab(index, page, caption);
    delete placeholder;
    all.push_back(page);
    return page;
}

MainPages MainPages::create(Codeplug& codeplug, QTabWidget& tabs) {
    MainPages pages;
    pages.tabs = &tabs;
    pages.channelEdit = new ChannelEditPage(codeplug, &tabs);
    tabs.addTab(pages.channelEdit, QObject::tr("信道编辑"));
    pages.all.push_back(pages.channelEdit);
    // One line per page, in tab order.
    tabs.addTab(standIn("functionOptionsPage"), QObject::tr("功能选项"));
    tabs.addTab(standIn("dtmfPage"), QStringLiteral("DTMF"));
    tabs.addTab(standIn("singleChannelPage"), QObject::tr("信道"));
    tabs.addTab(standIn("sideKeysPage"), QObject::tr("侧键设定"));
    tabs.addTab(standIn("bandsPage"), QObject::tr("其它功能"));
    return pages;
}

std::vector<MainPage*> MainPages::buildRest(Codeplug& codeplug) {
    // A second call builds nothing, and its empty result tells the caller there is nothing new to
    // wire.
    if (complete())
        return {};
    // The swaps are no change of page for anyone listening; the tab shown stays shown.
    const QSignalBlocker quiet(tabs);
    const int current = tabs->currentIndex();
    put<FunctionOptionsPage>(codeplug, kFunctionOptionsPage);
    dtmf = put<DtmfPage>(codeplug, kDtmfPage);
    singleChannel = put<SingleChannelPage>(codeplug, kSingleChannelPage);
    put<SideKeysPage>(codeplug, kSideKeysPage);
    put<BandPage>(codeplug, kBandPage);
    tabs->setCurrentIndex(current);
    // all[0] is the channel page from create, so the rest are exactly the five pages just built.
    return {all.begin() + 1, all.end()};
}

void MainPages::loadAll() const {
    for (MainPage* page : all)
        page->load();
}

// The DTMF call list editor exists only after buildRest, hence the null check in
// hideCallListEditor.
void MainPages::closeEditors() const {
    channelEdit->hideFrequencyEditor();
    channelEdit->hideToneList();
    channelEdit->hideAliasEditor();
    hideCallListEditor();
}

void MainPages::hideCallListEditor() const {
    if (dtmf)
        dtmf->hideCallListEditor();
}

void MainPages::setCommMode(CommMode mode) const {
    for (MainPage* page : all)
        page->setCommMode(mode);
}

void MainPages::activate(int index) const {
    for (std::size_t i = 0; i < all.size(); ++i)
        if (static_cast<int>(i) != index)
            all[i]->setActive(false);
    if (index >= 0 && static_cast<std::size_t>(index) < all.size())
        all[static_cast<std::size_t>(index)]->setActive(true);
}

// The channel page is brought to the front before its row is completed. A ConversionError thrown
// by finishEditing is caught and shown over the window, and the result is false.
bool MainPages::finishChannelEditing(ChannelGridOverlays::Closing closing) const {
    tabs->setCurrentIndex(kChannelEditPage);
    return runShowingError<ConversionError>(
        tabs->window(), [this, closing] { channelEdit->finishEditing(closing); });
}

} // namespace ktr::app
