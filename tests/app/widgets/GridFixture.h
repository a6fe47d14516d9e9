#pragma once

#include "app/widgets/TextGrid.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages for the Qt types the tests compare.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << c.name(QColor::HexArgb).toStdString();
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << '(' << p.x() << ',' << p.y() << ')';
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << '(' << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}

namespace ktr::test {

// A shown grid of 6 columns and 10 rows with one fixed row and column, cells 60 x 20 pixels.
class GridFixture : public ::testing::Test {
protected:
    void SetUp() override {
        grid.setColCount(6);
        grid.setRowCount(10);
        grid.setFixedCols(1);
        grid.setFixedRows(1);
        grid.setDefaultColWidth(60);
        grid.setDefaultRowHeight(20);
        grid.resize(420, 240);
        grid.show();
        QCoreApplication::processEvents();
    }

    void click(int c, int r, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, mods, grid.cellRect(c, r).center());
    }
    void key(int k, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(&grid, static_cast<Qt::Key>(k), mods);
    }

    TextGrid grid;
};

} // namespace ktr::test
