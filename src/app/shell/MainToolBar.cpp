#include "shell/MainToolBar.h"

#include "shell/MainMenus.h"

#include <QAction>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace ktr::app {
namespace {

QToolButton* addButton(QToolBar& bar, const char* objectName, QAction* command) {
    auto* button = new QToolButton(&bar);
    button->setObjectName(QLatin1String(objectName));
    button->setAutoRaise(true);
    if (command)
        QObject::connect(button, &QToolButton::clicked, command, &QAction::trigger);
    bar.addWidget(button);
    return button;
}

QToolButton* addIconButton(QToolBar& bar, const char* objectName, QAction* command,
                           QStyle::StandardPixmap icon, const QString& tip) {
    QToolButton* button = addButton(bar, objectName, command);
    button->setIcon(bar.style()->standardIcon(icon));
    button->setToolTip(tip);
    return button;
}

QToolButton* addTextButton(QToolBar& bar, const char* objectName, QAction* command,
                           const QString& text) {
    QToolButton* button = addButton(bar, objectName, command);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

MainToolBar MainToolBar::build(QToolBar& bar, const MainMenus& menus) {
    bar.setObjectName(QStringLiteral("bsSkinToolBar1"));
    bar.setMovable(false);
    bar.setFloatable(false);
    bar.setIconSize(QSize(24, 24));

    MainToolBar t;
    t.newFile = addIconButton(bar, "bsSkinSpeedButton1", menus.newFile, QStyle::SP_FileIcon,
                              QObject::tr("新建"));
    t.open = addIconButton(bar, "bsSkinSpeedButton2", menus.open, QStyle::SP_DialogOpenButton,
                           QObject::tr("打开"));
    t.save = addIconButton(bar, "bsSkinSpeedButton3", menus.save, QStyle::SP_DialogSaveButton,
                           QObject::tr("保存"));
    bar.addSeparator();
    t.read = addTextButton(bar, "bsSkinSpeedButton4", menus.read, QObject::tr("读频"));
    t.write = addTextButton(bar, "bsSkinSpeedButton5", menus.write, QObject::tr("写频"));

    auto* spacer = new QWidget(&bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar.addWidget(spacer);
    t.toTray = addIconButton(bar, "MinimizeToTray", nullptr, QStyle::SP_TitleBarMinButton,
                             QObject::tr("最小化到托盘"));
    return t;
}

} // namespace ktr::app
