#include "app/settings/BandPage.h"
#include "app/settings/DtmfPage.h"
#include "app/settings/FunctionOptionsPage.h"
#include "app/settings/SettingsPageTestSupport.h"
#include "app/settings/SideKeysPage.h"
#include "core/model/Codeplug.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

namespace ktr::app {
namespace {

std::vector<std::unique_ptr<QWidget>> settingsPages(Codeplug& codeplug) {
    std::vector<std::unique_ptr<QWidget>> pages;
    pages.push_back(std::make_unique<FunctionOptionsPage>(codeplug));
    pages.push_back(std::make_unique<DtmfPage>(codeplug));
    pages.push_back(std::make_unique<SideKeysPage>(codeplug));
    pages.push_back(std::make_unique<BandPage>(codeplug));
    return pages;
}

// The pages share a fixed 798 x 596 window with a menu bar, a tool bar, the page tabs and a status
// bar, which leave them about 798 x 470 pixels.
TEST(SettingsPagesFit, EveryPageFitsTheMainWindowsPageArea) {
    Codeplug codeplug;
    const auto pages = settingsPages(codeplug);
    for (const auto& page : pages) {
        const QSize needed = page->minimumSizeHint();
        EXPECT_LE(needed.width(), 798) << page->objectName().toStdString();
        EXPECT_LE(needed.height(), 470) << page->objectName().toStdString();
    }
}

// A maximised window leaves every field at the width it has in the standard window.
TEST(SettingsPagesFit, FieldsKeepTheirWidthInAMaximisedWindow) {
    Codeplug codeplug;
    const auto pages = settingsPages(codeplug);
    for (const auto& page : pages) {
        const auto fieldWidths = [&page](QSize size) {
            page->resize(size);
            page->show();
            QApplication::processEvents();
            std::vector<int> widths;
            for (QWidget* field : page->findChildren<QWidget*>())
                if (qobject_cast<QComboBox*>(field) || qobject_cast<QLineEdit*>(field))
                    widths.push_back(field->width());
            return widths;
        };
        const std::vector<int> standard = fieldWidths(QSize(798, 470));
        EXPECT_EQ(fieldWidths(QSize(1900, 1000)), standard) << page->objectName().toStdString();
        page->hide();
    }
}

} // namespace
} // namespace ktr::app
