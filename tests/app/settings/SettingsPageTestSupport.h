#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLatin1String>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace ktr::app::test {

// Controls are found as a language pack or a user script would find them: by objectName.
template <typename Widget> Widget& find(const QWidget& root, const char* objectName) {
    auto* widget = root.findChild<Widget*>(QLatin1String(objectName));
    if (!widget)
        throw std::runtime_error(std::string("no control named ") + objectName);
    return *widget;
}

// Shows the page as its own window and makes it active, so keys and focus behave as on screen.
inline void showActive(QWidget& page) {
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
}

// Picks an entry of a pick-only list with the keyboard, as a user can.
inline void choose(QComboBox& box, int index) {
    QTest::keyClick(&box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(&box, Qt::Key_Down);
}

// Clicks a check box on its indicator, where a user would.
inline void click(QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect indicator =
        box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    QTest::mouseClick(&box, Qt::LeftButton, {}, indicator.center());
}

inline QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.itemText(i));
    return items;
}

} // namespace ktr::app::test
