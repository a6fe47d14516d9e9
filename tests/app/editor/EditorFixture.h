#pragma once

#include "app/editor/ChannelEditPage.h"
#include "app/editor/SingleChannelPage.h"
#include "app/widgets/TextGrid.h"
#include "core/model/Codeplug.h"

#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace ktr::app::testing {

// The two channel pages in a tab widget, wired the way the main window wires them, with the
// 400-470 MHz band selected and ">>" in the link column.
class EditorFixture : public ::testing::Test {
protected:
    EditorFixture();
    ~EditorFixture() override;

    static constexpr int kEditTab = 0;
    static constexpr int kSingleTab = 1;

    TextGrid& grid() const { return *editPage->grid(); }
    template <typename T> T* find(const char* objectName) const {
        T* widget = tabs->findChild<T*>(QString::fromLatin1(objectName));
        EXPECT_NE(widget, nullptr) << objectName;
        return widget;
    }

    // A complete channel with the new-channel values.
    void makeChannel(int row, const std::string& rx);
    std::string field(int row, ChannelField f) const { return plug.channels.field(row, f); }
    std::string cell(int column, int row) const {
        return plug.channels.cell(ChannelStore::Visible, column, row);
    }

    QPoint cellCentre(int column, int row) const;
    void click(int column, int row);
    void doubleClick(int column, int row);
    void wheel(int notches); // positive: towards the user (down)
    // A key pressed in the grid; its release goes wherever the focus went meanwhile.
    void keyInGrid(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Characters typed wherever the focus is, as the user types them.
    void type(const QString& text);
    QWidget* focusOrGrid() const;
    void paint(); // the grid's cells are painted now

    void showTab(int index);

    Codeplug plug;
    std::unique_ptr<QTabWidget> tabs;
    ChannelEditPage* editPage = nullptr;
    SingleChannelPage* singlePage = nullptr;
};

// Closes the next message box as soon as it shows and keeps its text.
class MessageBoxCatcher {
public:
    MessageBoxCatcher();
    QString text() const { return *text_; }

private:
    std::shared_ptr<QString> text_ = std::make_shared<QString>();
};

} // namespace ktr::app::testing
