#include "shell/flex_grid.h"

#include "support/text_entry.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A page holding a channel-list-sized grid, placed away from the page's corner so that
// coordinates in the page and in the grid differ.
struct GridPage
{
    QWidget page;
    CFlexGrid *grid = new CFlexGrid(&page);

    GridPage()
    {
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(17, 23, 5, 5);
        layout->addWidget(grid);
        page.resize(500, 300);
        grid->SetRows(257);
        grid->SetCols(10);
        for (int c = 0; c < 10; ++c) {
            grid->SetColAlignment(c, 4);
            grid->SetColWidth(c, c == 0 ? 520 : 1000);
        }
        grid->SetTextMatrix(0, 0, "Num");
        grid->SetTextMatrix(0, 1, "Rx freq (MHz)");
        for (int r = 1; r < 257; ++r)
            grid->SetTextMatrix(r, 0, QString::asprintf("%03d", r));
        page.show();
        QApplication::setActiveWindow(&page);
        QApplication::processEvents();
    }

    void press(QWidget *target, QPoint at) { text_entry::clickAt(target, at); }
    void clickCell(int row, int col)
    {
        press(grid->viewport(), grid->visualRect(grid->model()->index(row - 1, col - 1)).center());
    }
    // How many pixels inside cell (row, col), as the grid draws it now, have the selection colour.
    int selectionPixels(int row, int col)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, col - 1)).adjusted(2, 2, -2, -2);
        const QImage image = grid->viewport()->grab(cell).toImage();
        const QRgb fill = grid->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (fill & 0xFFFFFF);
        return n;
    }
    // The flex cell under a point of the page, found by the view itself.
    std::pair<int, int> cellAt(QPoint inPage)
    {
        const QModelIndex index = grid->indexAt(grid->viewport()->mapFrom(&page, inPage));
        return {index.row() + 1, index.column() + 1};
    }
};

TEST(FlexGrid, FixedRowAndColumnHoldHeadersAndLabels)
{
    GridPage p;
    EXPECT_EQ(p.grid->GetRows(), 257);
    EXPECT_EQ(p.grid->GetCols(), 10);
    EXPECT_EQ(p.grid->GetTextMatrix(0, 0), "Num");
    EXPECT_EQ(p.grid->GetTextMatrix(0, 1), "Rx freq (MHz)");
    EXPECT_EQ(p.grid->GetTextMatrix(256, 0), "256");
    EXPECT_EQ(p.grid->horizontalHeader()->model()->headerData(0, Qt::Horizontal).toString(), "Rx freq (MHz)");
    EXPECT_EQ(p.grid->GetTextMatrix(0, 2), "");  // not a section number

    // The current cell is never a fixed one.
    p.grid->SetRow(0);
    p.grid->SetCol(0);
    EXPECT_EQ(p.grid->GetRow(), 1);
    EXPECT_EQ(p.grid->GetCol(), 1);

    p.grid->SetTextMatrix(5, 3, "Digit");
    p.grid->SetRow(5);
    p.grid->SetCol(3);
    EXPECT_EQ(p.grid->GetText(), "Digit");
    p.grid->SetText("Analog");
    EXPECT_EQ(p.grid->GetTextMatrix(5, 3), "Analog");
}

TEST(FlexGrid, ClickMakesTheCellCurrentBeforeMouseDown)
{
    GridPage p;
    std::vector<std::pair<int, int>> left, entered;
    int downRow = 0, downCol = 0, downButton = 0, mouseCol = -2;
    QObject::connect(p.grid, &CFlexGrid::LeaveCell, [&] { left.push_back({p.grid->GetRow(), p.grid->GetCol()}); });
    QObject::connect(p.grid, &CFlexGrid::EnterCell, [&] { entered.push_back({p.grid->GetRow(), p.grid->GetCol()}); });
    QObject::connect(p.grid, &CFlexGrid::MouseDown, [&](int button, int, int, int) {
        downButton = button;
        downRow = p.grid->GetRow();
        downCol = p.grid->GetCol();
        mouseCol = p.grid->GetMouseCol();
    });

    p.clickCell(3, 2);
    EXPECT_EQ(downButton, 1);
    EXPECT_EQ(std::make_pair(downRow, downCol), std::make_pair(3, 2));
    EXPECT_EQ(mouseCol, 2);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], std::make_pair(1, 1));  // LeaveCell still names the old cell
    EXPECT_EQ(entered.back(), std::make_pair(3, 2));

    // A click on a row label selects the row; the current cell moves to its first column.
    const QRect label(0, p.grid->rowViewportPosition(6), p.grid->verticalHeader()->width(), p.grid->rowHeight(6));
    p.press(p.grid->verticalHeader()->viewport(), label.center());
    EXPECT_EQ(mouseCol, 0);
    EXPECT_EQ(std::make_pair(downRow, downCol), std::make_pair(7, 1));
    EXPECT_TRUE(p.grid->selectionModel()->isRowSelected(6, QModelIndex()));
}

TEST(FlexGrid, EditorRectangleCoversTheCellAfterScrolling)
{
    GridPage p;
    int scrolls = 0;
    QObject::connect(p.grid, &CFlexGrid::Scroll, [&] { ++scrolls; });
    p.grid->SetTopRow(100);
    EXPECT_GT(scrolls, 0);
    EXPECT_EQ(p.grid->GetTopRow(), 100);

    p.clickCell(103, 3);
    ASSERT_EQ(p.grid->GetRow(), 103);
    const QRect editor = p.grid->currentCellRectIn(&p.page);
    EXPECT_EQ(p.cellAt(editor.topLeft() + QPoint(1, 1)), std::make_pair(103, 3));
    EXPECT_EQ(p.cellAt(editor.bottomRight() - QPoint(1, 1)), std::make_pair(103, 3));
    const QRect visual = p.grid->visualRect(p.grid->model()->index(102, 2));
    EXPECT_TRUE(editor.contains(QRect(p.grid->viewport()->mapTo(&p.page, visual.topLeft()), visual.size())));

    // The twips geometry says the same, at the grid's scale.
    const int tx = p.grid->twipsPerPixelX();
    const int ty = p.grid->twipsPerPixelY();
    const QRect inGrid = p.grid->cellRect(103, 3);
    EXPECT_EQ(p.grid->GetCellLeft() / tx, inGrid.x());
    EXPECT_EQ(p.grid->GetCellTop() / ty, inGrid.y());
    EXPECT_EQ(p.grid->GetColPos(3) / tx, inGrid.x());
    EXPECT_EQ(p.grid->GetRowPos(103) / ty, inGrid.y());
    EXPECT_EQ(p.grid->GetColWidth(3), 1000 / tx * tx);

    // Scrolled sideways, the same cell moves left with the columns.
    p.grid->horizontalScrollBar()->setValue(40);
    const QRect moved = p.grid->currentCellRectIn(&p.page);
    EXPECT_EQ(moved.x(), editor.x() - 40);
    EXPECT_EQ(p.cellAt(moved.center()), std::make_pair(103, 3));
}

TEST(FlexGrid, ColourZeroIsTheDefaultAndColoursStayWithTheCell)
{
    GridPage p;
    const FlexColor shade = qRgb(236, 233, 219);
    p.grid->SetRow(4);
    p.grid->SetCol(5);
    p.grid->SetCellBackColor(shade);
    p.grid->SetCellForeColor(qRgb(255, 0, 0));
    p.grid->SetCol(7);
    EXPECT_EQ(p.grid->GetCellBackColor(), 0u);

    p.grid->SetCol(5);
    EXPECT_EQ(p.grid->GetCellBackColor(), shade);
    const QTableWidgetItem *cell = p.grid->item(3, 4);
    EXPECT_EQ(cell->background().color().rgb(), shade);
    EXPECT_EQ(cell->foreground().color().rgb(), qRgb(255, 0, 0));

    p.grid->SetCellBackColor(0);
    p.grid->SetCellForeColor(0);
    EXPECT_EQ(p.grid->GetCellBackColor(), 0u);
    EXPECT_FALSE(cell->data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(cell->data(Qt::ForegroundRole).isValid());

    p.grid->SetCellForeColor(qRgb(0, 0, 0));  // black is a colour, not the default
    EXPECT_EQ(p.grid->GetCellForeColor(), qRgb(0, 0, 0));
}

// The current cell keeps its own colours under every HighLight; the selection fill is for the
// other cells of a selected row, shown always (1), with the focus (2) or never (0).
TEST(FlexGrid, SelectionFillFollowsHighLightAndSparesTheCurrentCell)
{
    GridPage p;
    QLineEdit elsewhere(&p.page);
    elsewhere.show();
    p.grid->setFocus();
    p.grid->SetHighLight(0);
    p.clickCell(3, 2);
    p.grid->SetCellForeColor(qRgb(255, 0, 0));
    EXPECT_EQ(p.selectionPixels(3, 2), 0);
    // Moved on by a key, as Enter in an editor does.
    p.grid->postKey(Qt::Key_Right);
    QApplication::processEvents();
    ASSERT_EQ(p.grid->GetCol(), 3);
    EXPECT_TRUE(p.grid->selectionModel()->isSelected(p.grid->currentIndex()));
    EXPECT_EQ(p.selectionPixels(3, 3), 0);

    // A click on the row label selects the row: filled around the current cell with HighLight 2.
    p.grid->SetHighLight(2);
    const QRect label(0, p.grid->rowViewportPosition(6), p.grid->verticalHeader()->width(), p.grid->rowHeight(6));
    p.press(p.grid->verticalHeader()->viewport(), label.center());
    ASSERT_TRUE(p.grid->hasFocus());
    EXPECT_EQ(p.selectionPixels(7, 1), 0);
    EXPECT_GT(p.selectionPixels(7, 2), 0);
    EXPECT_GT(p.selectionPixels(7, 3), 0);

    elsewhere.setFocus();
    ASSERT_FALSE(p.grid->hasFocus());
    EXPECT_EQ(p.selectionPixels(7, 2), 0);
    p.grid->SetHighLight(1);
    EXPECT_GT(p.selectionPixels(7, 2), 0);
    p.grid->SetHighLight(0);
    EXPECT_EQ(p.selectionPixels(7, 2), 0);
}

// The fixed corner cell carries the first column's header and is drawn as the headers are, not
// greyed out like a disabled button.
TEST(FlexGrid, CornerLooksLikeTheHeaders)
{
    GridPage p;
    const auto darkest = [](const QImage &image) {
        int dark = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark = std::min(dark, qGray(image.pixel(x, y)));
        return dark;
    };
    auto *corner = p.grid->findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(corner, nullptr);
    QHeaderView *header = p.grid->horizontalHeader();
    const QImage cornerImage = corner->grab().toImage();
    const QImage headerImage = header->viewport()->grab(QRect(header->sectionViewportPosition(0), 0,
                                                              header->sectionSize(0), header->height()))
                                   .toImage();
    EXPECT_NEAR(darkest(cornerImage), darkest(headerImage), 24);
    EXPECT_EQ(cornerImage.pixel(cornerImage.width() / 2, 2), headerImage.pixel(headerImage.width() / 2, 2));
}

TEST(FlexGrid, PostedKeysMoveTheCurrentCell)
{
    GridPage p;
    p.grid->setFocus();
    p.grid->SetRow(2);
    p.grid->SetCol(9);
    p.grid->postKey(Qt::Key_Home);
    p.grid->postKey(Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(p.grid->GetRow(), 3);
    EXPECT_EQ(p.grid->GetCol(), 1);
    p.grid->postKey(Qt::Key_End);
    p.grid->postKey(Qt::Key_A);  // typing never moves the cell
    QApplication::processEvents();
    EXPECT_EQ(p.grid->GetCol(), 9);
    EXPECT_EQ(p.grid->GetRow(), 3);
}

} // namespace
