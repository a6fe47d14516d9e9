#include "shell/MainPages.h"

#include <QTabWidget>

namespace ktr::app {
namespace {

template <typename Page>
Page* addPage(Codeplug& codeplug, QTabWidget& tabs, const char* objectName,
              const QString& caption) {
    auto* page = new Page(codeplug, &tabs);
    if (page->objectName().isEmpty())
        page->setObjectName(QLatin1String(objectName));
    tabs.addTab(page, caption);
    return page;
}

} // namespace

MainPages MainPages::create(Codeplug& codeplug, QTabWidget& tabs) {
    MainPages pages;
    pages.channelEdit =
        addPage<ChannelEditPage>(codeplug, tabs, "bsSkinTabSheet1", QObject::tr("信道编辑"));
    pages.functionOptions =
        addPage<FunctionOptionsPage>(codeplug, tabs, "bsSkinTabSheet2", QObject::tr("功能选项"));
    pages.dtmf = addPage<DtmfPage>(codeplug, tabs, "bsSkinTabSheet5", QStringLiteral("DTMF"));
    pages.singleChannel =
        addPage<SingleChannelPage>(codeplug, tabs, "bsSkinTabSheet10", QObject::tr("信道"));
    pages.sideKeys =
        addPage<SideKeysPage>(codeplug, tabs, "bsSkinTabSheet11", QObject::tr("侧键设定"));
    pages.band = addPage<BandPage>(codeplug, tabs, "bsSkinTabSheet3", QObject::tr("其它功能"));
    return pages;
}

void MainPages::loadAll() const {
    channelEdit->load();
    functionOptions->load();
    dtmf->load();
    // Loading the single-channel page writes its controls' values back into the channel, which
    // would re-label the current row; it loads itself whenever it is shown.
    if (singleChannel->isActive())
        singleChannel->load();
    sideKeys->load();
    band->load();
}

void MainPages::setCommMode(CommMode mode) const {
    functionOptions->setCommMode(mode);
    singleChannel->setCommMode(mode);
}

} // namespace ktr::app
