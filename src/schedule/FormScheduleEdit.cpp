// The schedule window's rows and clipboard, and the demand helper asked for one row.
#include "FormSchedule.h"

#include "ReportFormat.h"
#include "ScheduleCells.h"
#include "ScheduleClipboard.h"
#include "ScheduleModel.h"
#include "ScheduleTable.h"
#include "ScheduleTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSet>

#include <algorithm>

namespace {

using namespace ScheduleCells;
using namespace ScheduleTexts;

// The columns a Delete empties; a length and the choices have no empty value.
bool clearable(int column)
{
    // clearCells drops every other column from the chosen cells. A Delete over a mixed selection
    // therefore empties only these four columns and leaves the rest untouched.
    return column == kName || column == kFixtureUnits || column == kTypedFlow || column == kFittings;
}

// A row of the clipboard that names columns, as a copy with headers begins.
bool isHeaderRow(const QStringList& cells)
{
    // Titles are gathered in both unit systems. A copy with headers made under US units is still
    // recognised after the project is switched to SI, and the other way round.
    QSet<QString> titles;
    for (int column = 0; column < kColumnCount; ++column)
        titles << columnTitle(column, Project::TUnits::US) << columnTitle(column, Project::TUnits::SI);
    // Empty cells are skipped, but at least one cell must name a column. A first row with only
    // empty cells counts as data, and a single unknown word makes the whole row data.
    bool named = false;
    for (const QString& cell : cells) {
        if (cell.isEmpty())
            continue;
        if (!titles.contains(cell))
            return false;
        named = true;
    }
    return named;
}

// A number is copied from its figure with ".", so that any spreadsheet reads it; words as shown.
QString copiedText(const TScheduleModel& model, const QModelIndex& index)
{
    const int column = index.column();
    // In a schedule that is not a tree this column is a check box. Its copy is the word for the
    // check state, not the display text.
    if (column == kOnPath && !model.isTree())
        return onPathWord(index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
    SegmentFigures::TFigure figure;
    // A cell that has a figure is written with the plain mark whatever mark the grid shows. Any
    // other cell falls back to its shown text, passed through withoutIsolates.
    if (model.figureAt(index.row(), column, figure))
        return SegmentFigures::written(figure, ReportFormat::kPlainDecimalMark);
    return ScheduleClipboard::withoutIsolates(index.data(Qt::DisplayRole).toString());
}

// The cells of the rows and columns given, under a row of the columns' titles.
QString blockText(const TScheduleModel& model, const QList<int>& rows, const QList<int>& columns,
                  const QSet<QPair<int, int>>* chosen)
{
    QList<QStringList> block;
    QStringList titles;
    // The titles row is always first, and pasteCells drops it again through isHeaderRow.
    for (int column : columns)
        titles << columnTitle(column, model.units());
    block << titles;
    for (int row : rows) {
        QStringList cells;
        for (int column : columns)
            cells << (chosen == nullptr || chosen->contains({row, column}) ? copiedText(model, model.index(row, column))
                                                                           : QString());
        block << cells;
    }
    return ScheduleClipboard::tabSeparated(block);
}

QList<int> sortedUnique(QList<int> values)
{
    // std::unique removes only adjacent repeats, so the sort must come first: {4,2,4} becomes
    // {2,4}.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace

void TFormSchedule::takeKeysToTable()
{
    // A header field left this way finishes its edit now, as a step before the rows'.
    FTable->setFocus(Qt::OtherFocusReason);
}

void TFormSchedule::showNewRow(int row)
{
    FTable->setFocus(Qt::OtherFocusReason);
    FTable->selectOnly(row, kName);
    FTable->scrollTo(FTable->currentIndex());
}

void TFormSchedule::addRow()
{
    takeKeysToTable();
    const QModelIndex current = FTable->currentIndex();
    // With no current cell the new row goes below the last row.
    const int below = current.isValid() ? current.row() : FModel->rowCount() - 1;
    const int row = FModel->addRow(below);
    // A negative row means the model added nothing, so the selection stays where it was.
    if (row >= 0)
        showNewRow(row);
}

void TFormSchedule::addBranch()
{
    takeKeysToTable();
    const QModelIndex current = FTable->currentIndex();
    const int row = FModel->addBranch(current.isValid() ? current.row() : -1);
    if (row >= 0)
        showNewRow(row);
}

void TFormSchedule::removeRows()
{
    const QList<int> rows = FTable->chosenRows();
    if (rows.isEmpty())
        return;
    // The column is kept at zero or more, so the selection after the removal always lands on a
    // real column.
    const int column = std::max(FTable->currentIndex().column(), 0);
    FModel->removeSegmentRows(rows);
    // The row that took the first removed row's place is chosen, or the new last row. For example,
    // removing rows 5 and 6 of seven leaves five rows, and row 4 is chosen.
    FTable->selectOnly(std::min(rows.front(), FModel->rowCount() - 1), column);
}

void TFormSchedule::duplicateRows()
{
    takeKeysToTable();
    const QList<int> rows = FTable->chosenRows();
    if (rows.isEmpty())
        return;
    const int before = FModel->rowCount();
    FModel->duplicateRows(rows);
    // Growth of the row count is the sign that copies were made. The keys then go to the row just
    // after the last chosen one.
    if (FModel->rowCount() > before)
        showNewRow(rows.back() + 1);
}

void TFormSchedule::moveRowsUp() { moveRows(-1); }
void TFormSchedule::moveRowsDown() { moveRows(1); }

// A block of adjacent rows moves; the selection and the cursor go with it.
void TFormSchedule::moveRows(int delta)
{
    const QList<int> rows = FTable->chosenRows();
    // Only a gapless block moves. Rows 3, 4 and 5 span 3 and count 3, but rows 3 and 5 span 3 and
    // count only 2, so nothing happens.
    if (rows.isEmpty() || rows.back() - rows.front() + 1 != rows.size())
        return;
    FModel->moveSegmentRows(rows.front(), static_cast<int>(rows.size()), delta);
}

void TFormSchedule::copyCells()
{
    QModelIndexList chosen = FTable->chosenCells();
    if (chosen.isEmpty() && FTable->currentIndex().isValid())
        chosen << FTable->currentIndex();
    if (chosen.isEmpty())
        return;
    QList<int> rows;
    QList<int> columns;
    QSet<QPair<int, int>> cells;
    for (const QModelIndex& index : chosen) {
        rows << index.row();
        columns << index.column();
        cells.insert({index.row(), index.column()});
    }
    // The sorted rows and columns set the rectangle, and the cell set marks which of its cells
    // carry text.
    QGuiApplication::clipboard()->setText(blockText(*FModel, sortedUnique(rows), sortedUnique(columns), &cells));
}

void TFormSchedule::copyTable()
{
    QList<int> rows;
    QList<int> columns;
    for (int row = 0; row < FModel->rowCount(); ++row)
        rows << row;
    // Only the shown columns are copied, every cell filled.
    QGuiApplication::clipboard()->setText(blockText(*FModel, rows, FTable->shownColumns(), nullptr));
}

void TFormSchedule::pasteCells()
{
    takeKeysToTable();
    QList<QStringList> block = ScheduleClipboard::parseTabSeparated(QGuiApplication::clipboard()->text());
    // An empty clipboard, or one holding only a titles row, ends here with the status message.
    if (!block.isEmpty() && isHeaderRow(block.constFirst()))
        block.removeFirst();
    if (block.isEmpty()) {
        showStatus(kPasteEmpty.toString());
        return;
    }
    const QModelIndexList selected = FTable->chosenCells();
    std::vector<TScheduleModel::TCellText> cells;
    // One value fills every cell chosen.
    if (block.size() == 1 && block.constFirst().size() == 1 && selected.size() > 1) {
        for (const QModelIndex& index : selected)
            cells.push_back({index.row(), index.column(), block.constFirst().constFirst()});
    } else {
        // The block's top-left is the current cell, moved up and left to cover every chosen cell.
        // With no current cell it starts at one past the last row and column 0.
        int top = FTable->currentIndex().isValid() ? FTable->currentIndex().row() : FModel->rowCount();
        int left = FTable->currentIndex().isValid() ? FTable->currentIndex().column() : 0;
        for (const QModelIndex& index : selected) {
            top = std::min(top, index.row());
            left = std::min(left, index.column());
        }
        // A block copied from the grid holds the columns it showed: it goes back into those.
        const QList<int> shown = FTable->shownColumns();
        // A left column that is not shown gives -1, so pasting starts at the first shown column.
        // For example, with shown columns {0,2,3} and left at 2, a three-cell row fills 2 and 3,
        // and the third value is dropped.
        const qsizetype first = std::max<qsizetype>(shown.indexOf(left), 0);
        for (qsizetype r = 0; r < block.size(); ++r)
            for (qsizetype c = 0; c < block[r].size() && first + c < shown.size(); ++c)
                cells.push_back({top + static_cast<int>(r), shown[first + c], block[r][c]});
    }
    const int before = FModel->rowCount();
    if (!FModel->pasteCells(cells, kUndoPaste.toString()))
        return;
    // The count is the block's rows, not its cells.
    showStatus(kPasted.toString().arg(block.size()));
    if (FModel->rowCount() > before)
        showNewRow(before);
}

void TFormSchedule::clearCells()
{
    std::vector<TScheduleModel::TCellText> cells;
    // Every clearable chosen cell gets empty text, in one undo step.
    for (const QModelIndex& index : FTable->chosenCells())
        if (clearable(index.column()))
            cells.push_back({index.row(), index.column(), {}});
    if (!cells.empty())
        FModel->pasteCells(cells, kUndoClear.toString());
}

void TFormSchedule::requestDemand()
{
    const QModelIndex current = FTable->currentIndex();
    if (!current.isValid()) {
        showStatus(kNoRowChosen.toString());
        return;
    }
    // Several rows chosen get the same fixtures: a typical flat changed everywhere at once.
    FDemandRows.clear();
    // Persistent indexes follow their rows through inserts, moves and removals while the helper is
    // open. Only the current row's counts are sent as the starting point.
    for (const int row : FTable->chosenRows())
        FDemandRows << QPersistentModelIndex(FModel->index(row, kFixtureUnits));
    const Sizing::TSchedule& schedule = FModel->project().schedule;
    emit demandRequested(schedule.supply, schedule.loadColumn,
                         schedule.segments[static_cast<std::size_t>(current.row())].fixtureCounts);
}

void TFormSchedule::applyDemandLoad(double fixtureUnits, const std::vector<int>& counts)
{
    QList<int> rows;
    // Rows removed in the meantime have invalid indexes and are skipped. If none are left, only
    // the status tells the user.
    for (const QPersistentModelIndex& index : std::as_const(FDemandRows))
        if (index.isValid())
            rows << index.row();
    if (rows.isEmpty()) {
        showStatus(kRowGone.toString());
        return;
    }
    FModel->applyLoad(rows, fixtureUnits, counts);
}
