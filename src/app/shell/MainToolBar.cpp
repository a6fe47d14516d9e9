/*
 * Fills the window's tool bar with buttons that run the same actions as their menu items.
 * makeButton creates an auto-raised button and connects its click to the action's trigger. Icon
 * buttons add a standard style icon and a tool tip that ToolTipAsName copies into the accessible
 * name. Text buttons show text only. build lays the buttons out and keeps the tool bar item of the
 * tray button.
 */
#include "app/shell/MainToolBar.h"

#include "app/shell/MainMenus.h"

#include <QAction>
#include <QEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace ktr::app {
namespace {

QToolButton* makeButton(QToolBar& bar, const char* objectName, QAction* command) {
    auto* button = new QToolButton(&bar);
    button->setObjectName(QLatin1String(objectName));
    button->setAutoRaise(true);
    // A null command, as for the tray button, leaves the click unconnected; the window connects
    // that button itself.
    if (command)
        QObject::connect(button, &QToolButton::clicked, command, &QAction::trigger);
    return button;
}

// A screen reader names an icon-only button by its tool tip, in whatever language it has now.
class ToolTipAsName : public QObject {
public:
    // Parented to the button, so the filter is deleted along with it.
    explicit ToolTipAsName(QWidget& button) : QObject(&button) { button.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTipChange)
            if (auto* button = qobject_cast<QWidget*>(watched))
                button->setAccessibleName(button->toolTip());
        // Returning false lets the tool tip change still reach the button.
        return false;
    }
};

QToolButton* makeIconButton(QToolBar& bar, const char* objectName, QAction* command,
                            QStyle::StandardPixmap icon, const QString& tip) {
    QToolButton* button = makeButton(bar, objectName, command);
    button->setIcon(bar.style()->standardIcon(icon));
    // The filter is installed before setToolTip, so the first tip already becomes the accessible
    // name, and every later one set by a language change follows it.
    new ToolTipAsName(*button);
    button->setToolTip(tip);
    return button;
}

QToolButton* makeTextButton(QToolBar& bar, const char* objectName, QAction* command,
                            const QString& text) {
    QToolButton* button = makeButton(bar, objectName, command);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

MainToolBar MainToolBar::build(QToolBar& bar, const MainMenus& menus) {
    bar.setObjectName(QStringLiteral("toolBar"));
    bar.setMovable(false);
    bar.setFloatable(false);
    bar.setIconSize(QSize(24, 24));

    MainToolBar t;
    t.newFile =
        makeIconButton(bar, "newButton", menus.newFile, QStyle::SP_FileIcon, QObject::tr("新建"));
    t.open = makeIconButton(bar, "openButton", menus.open, QStyle::SP_DialogOpenButton,
                            QObject::tr("打开"));
    t.save = makeIconButton(bar, "saveButton", menus.save, QStyle::SP_DialogSaveButton,
                            QObject::tr("保存"));
    t.read = makeTextButton(bar, "readButton", menus.read, QObject::tr("读频"));
    t.write = makeTextButton(bar, "writeButton", menus.write, QObject::tr("写频"));
    t.toTray = makeIconButton(bar, "toTrayButton", nullptr, QStyle::SP_TitleBarMinButton,
                              QObject::tr("最小化到托盘"));

    // The expanding spacer takes up all the spare width, which pushes the tray button to the far
    // end of the bar.
    auto* spacer = new QWidget(&bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    for (QToolButton* button : {t.newFile, t.open, t.save})
        bar.addWidget(button);
    bar.addSeparator();
    bar.addWidget(t.read);
    bar.addWidget(t.write);
    bar.addWidget(spacer);
    // A widget placed in a tool bar is shown or hidden through the action that addWidget returns,
    // so it is kept for the window to hide the button when no tray is available.
    t.toTrayItem = bar.addWidget(t.toTray);
    return t;
}

} // namespace ktr::app
