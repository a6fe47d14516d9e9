/*
 * Builds a codeplug with two bands set and puts both channel pages in a tab widget that is shown
 * and made the active window, so tests can drive them with real input events. The click, wheel and
 * key helpers aim at grid cells through their on-screen rectangles, or at whichever widget has
 * focus, and go through QTest or QApplication::sendEvent, so the pages handle them as they handle
 * a user. Switching tabs reaches the pages only through the currentChanged wiring made in the
 * constructor. MessageBoxCatcher sets a zero-delay timer when it is built, and that timer closes
 * the modal message box active when it fires.
 */
#include "EditorFixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWheelEvent>

namespace ktr::app::testing {

EditorFixture::EditorFixture() : tabs(std::make_unique<QTabWidget>()) {
    plug.settings.selectOrAddBand(BandField::band1Rx, "400-470MHz");
    plug.settings.selectOrAddBand(BandField::band2Rx, "136-174MHz");
    plug.settings.setValue(Setting::selectedBand, 1);
    // The auto-add tests see this step setting as 25 kHz steps (400.00000, then 400.02500).
    plug.settings.setValue(Setting::frequencyStep, 4);
    plug.channels.fillLinkColumn();

    // Neither page is parented here; addTab reparents both to the tab widget, which then owns
    // them.
    editPage = new ChannelEditPage(plug);
    singlePage = new SingleChannelPage(plug);
    tabs->addTab(editPage, QStringLiteral("信道编辑"));
    tabs->addTab(singlePage, QStringLiteral("信道"));

    QObject::connect(editPage, &ChannelEditPage::channelActivated, singlePage,
                     &SingleChannelPage::setChannelNumber);
    // The tab is switched before the row is set, so currentChanged has already made the single
    // page active when it receives the row.
    QObject::connect(editPage, &ChannelEditPage::openChannelPage, tabs.get(), [this](int row) {
        showTab(kSingleTab);
        singlePage->setChannelNumber(row);
    });
    // The row comes from the single page; the grid keeps its current column and the second
    // argument is ignored.
    QObject::connect(singlePage, &SingleChannelPage::editEntered, editPage,
                     [this](int row, int) { editPage->selectCell(grid().col(), row); });
    // Exactly one of the two pages is active for each tab index; showTab reaches the pages only
    // through this connection.
    QObject::connect(tabs.get(), &QTabWidget::currentChanged, tabs.get(), [this](int index) {
        singlePage->setActive(index == kSingleTab);
        editPage->setActive(index == kEditTab);
    });

    // A shown, active window lets focus, mouse clicks and key presses behave as they do for a
    // user.
    tabs->resize(900, 640);
    tabs->show();
    QApplication::setActiveWindow(tabs.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(tabs.get()));
    grid().setFocus();
}

// plug is declared before tabs, so the tab widget and its pages are destroyed before the codeplug
// they were given.
EditorFixture::~EditorFixture() = default;

void EditorFixture::makeChannel(int row, const std::string& rx) {
    plug.channels.setField(row, ChannelField::rxFrequency, rx);
    plug.channels.applyNewChannelValues(row);
}

QPoint EditorFixture::cellCentre(int column, int row) const {
    const QRect rect = grid().cellRect(column, row);
    // A non-fatal check: if the cell is out of view the test goes on, using the centre of the
    // empty rectangle.
    EXPECT_FALSE(rect.isEmpty()) << "cell " << column << "," << row << " not in view";
    return rect.center();
}

void EditorFixture::click(int column, int row) {
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cellCentre(column, row));
}

void EditorFixture::doubleClick(int column, int row) {
    const QPoint at = cellCentre(column, row);
    // A whole click comes first, then the double click, both at the cell's centre.
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, at);
}

void EditorFixture::wheel(int notches) {
    const QPoint at = cellCentre(grid().col(), grid().row());
    // One notch is 120 units of angle delta, and a negative y scrolls towards the user: wheel(2)
    // sends (0, -240).
    QWheelEvent event(at, grid().viewport()->mapToGlobal(at), {}, {0, -120 * notches}, Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid().viewport(), &event);
}

void EditorFixture::keyInGrid(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyPress(&grid(), key, modifiers);
    QTest::keyRelease(focusOrGrid(), key, modifiers);
}

void EditorFixture::type(const QString& text) {
    // The target is looked up again for each keystroke, so a character that moves the focus sends
    // the ones after it to the new widget.
    for (const QChar ch : text) {
        QTest::keyPress(focusOrGrid(), ch.toLatin1());
        QTest::keyRelease(focusOrGrid(), ch.toLatin1());
    }
}

QWidget* EditorFixture::focusOrGrid() const {
    QWidget* focus = QApplication::focusWidget();
    // With no focused widget in the application, keys go to the grid.
    return focus ? focus : &grid();
}

void EditorFixture::paint() {
    // repaint paints at once, unlike update, so a test can check right away what painting hides or
    // moves.
    grid().viewport()->repaint();
}

void EditorFixture::showTab(int index) {
    tabs->setCurrentIndex(index);
}

MessageBoxCatcher::MessageBoxCatcher() {
    // The lambda holds its own copy of the shared pointer, so the string outlives this object if
    // the timer fires later; if no message box is active when it fires, it does nothing and the
    // text stays empty.
    QTimer::singleShot(0, [text = text_] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->close();
        }
    });
}

} // namespace ktr::app::testing
