#include "app/shell/MainPages.h"

#include "app/common/ErrorDisplay.h"
#include "app/editor/ChannelEditPage.h"
#include "app/editor/SingleChannelPage.h"
#include "app/settings/BandPage.h"
#include "app/settings/DtmfPage.h"
#include "app/settings/FunctionOptionsPage.h"
#include "app/settings/SideKeysPage.h"
#include "core/model/ConversionError.h"

#include <QTabWidget>

namespace ktr::app {

template <typename Page> Page* MainPages::add(Codeplug& codeplug, const QString& caption) {
    auto* page = new Page(codeplug, tabs);
    tabs->addTab(page, caption);
    all.push_back(page);
    return page;
}

MainPages MainPages::create(Codeplug& codeplug, QTabWidget& tabs) {
    MainPages pages;
    pages.tabs = &tabs;
    // One line per page, in tab order.
    pages.channelEdit = pages.add<ChannelEditPage>(codeplug, QObject::tr("信道编辑"));
    pages.add<FunctionOptionsPage>(codeplug, QObject::tr("功能选项"));
    pages.dtmf = pages.add<DtmfPage>(codeplug, QStringLiteral("DTMF"));
    pages.singleChannel = pages.add<SingleChannelPage>(codeplug, QObject::tr("信道"));
    pages.add<SideKeysPage>(codeplug, QObject::tr("侧键设定"));
    pages.add<BandPage>(codeplug, QObject::tr("其它功能"));
    return pages;
}

void MainPages::loadAll() const {
    for (MainPage* page : all)
        page->load();
}

void MainPages::closeEditors() const {
    channelEdit->hideFrequencyEditor();
    channelEdit->hideToneList();
    channelEdit->hideAliasEditor();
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

bool MainPages::finishChannelEditing(ChannelGridOverlays::Closing closing) const {
    tabs->setCurrentIndex(kChannelEditPage);
    return runShowingError<ConversionError>(
        tabs->window(), [this, closing] { channelEdit->finishEditing(closing); });
}

} // namespace ktr::app
