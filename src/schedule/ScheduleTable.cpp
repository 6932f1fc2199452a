/*
 * Puts the schedule on a spreadsheet-like grid: the delegate gives the run column a combo box and
 * registers other line editors with the window's key watcher, and the table fits columns to fixed
 * widths widened by their headings, hides tree columns in a list, and moves the cursor itself. A
 * refusal from the model is caught by editRefused setting FRefused during commitData; closeEditor
 * then reads and clears it, so a refused cell keeps the cursor. FTabStartColumn remembers where a
 * run of Tabs began so that Enter returns to that column one row down; any other cursor change
 * forgets it, with FMovingAcross guarding the table's own Tab moves.
 */
#include "ScheduleTable.h"

#include "CommonTexts.h"
#include "ScheduleCells.h"
#include "ScheduleModel.h"
#include "ScheduleTexts.h"
#include "ScheduleWindowKeys.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace {

using namespace ScheduleCells;

// clang-format off
constexpr std::array<int, kColumnCount> kColumnWidthsPx{
    140, 45, 45, 55, 60, 60, 70, 60, 55, 60, 60, 60, 60, 70, 80, 55, 65, 65, 70, 70, 70, 60, 240};
// clang-format on
constexpr int kHeaderPaddingPx = 14;
// The longest pipe a cell shows: a nominal size with its DN beside it.
const QString kWidestPipe = QStringLiteral("2 1/2\" DN65");

} // namespace

QWidget* TScheduleDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    // Every other column gets the default editor; only a QLineEdit is watched, and only once keys
    // have been set.
    if (index.column() != kRun) {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor); line != nullptr && FEditorKeys != nullptr)
            FEditorKeys->watch(line);
        return editor;
    }
    // The combo box offers just the two run words; the model's readCell decides what each means.
    auto* runs = new QComboBox(parent);
    runs->addItems({CommonTexts::kRunMain.toString(), CommonTexts::kRunBranch.toString()});
    return runs;
}

void TScheduleDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* runs = qobject_cast<QComboBox*>(editor); runs != nullptr && index.column() == kRun)
        runs->setCurrentText(index.data(Qt::EditRole).toString());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void TScheduleDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The chosen word goes to the model as edit text, like a typed one.
    if (auto* runs = qobject_cast<QComboBox*>(editor); runs != nullptr && index.column() == kRun)
        model->setData(index, runs->currentText(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}

TScheduleTable::TScheduleTable(TScheduleModel& model, QWidget* parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("GridSegments"));
    setModel(&model);
    FDelegate = new TScheduleDelegate(this);
    setItemDelegate(FDelegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key press starts an edit, so typing on a cell replaces it as in a spreadsheet.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    fitColumns();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // setData emits editRefused while commitData runs, so the flag is set before closeEditor reads
    // it.
    connect(&model, &TScheduleModel::editRefused, this, [this] { FRefused = true; });
    // Headings can change, for example with the units, so the widths are fitted again.
    connect(&model, &QAbstractItemModel::headerDataChanged, this, &TScheduleTable::fitColumns);
    connect(&model, &TScheduleModel::layoutSwitched, this, &TScheduleTable::showLayoutColumns);
    // Qt's own row selection looks for the first column at the viewport's far edge, where a
    // right-to-left header has none, and selects nothing: a click on a row's number does it here.
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, &TScheduleTable::selectWholeRow);
    showLayoutColumns();
}

void TScheduleTable::selectWholeRow(int row)
{
    const QModelIndex first = model()->index(row, 0);
    if (!first.isValid())
        return;
    // Ctrl adds the row to the selection; otherwise the row replaces it.
    const bool adding = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    selectionModel()->select(QItemSelection(first, model()->index(row, kColumnCount - 1)),
                             adding ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
    // The name column becomes current without undoing the selection just made.
    selectionModel()->setCurrentIndex(model()->index(row, kName), QItemSelectionModel::NoUpdate);
}

void TScheduleTable::showLayoutColumns()
{
    const bool tree = static_cast<const TScheduleModel*>(model())->isTree();
    for (int column = 0; column < kColumnCount; ++column)
        setColumnHidden(column, isTreeColumn(column) && !tree);
}

QList<int> TScheduleTable::shownColumns() const
{
    QList<int> columns;
    for (int column = 0; column < kColumnCount; ++column)
        if (!isColumnHidden(column))
            columns << column;
    return columns;
}

// Each column at least as wide as its heading's longest line, whatever the font and the units.
void TScheduleTable::fitColumns()
{
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    for (int column = 0; column < kColumnCount; ++column) {
        int widthPx = kColumnWidthsPx[static_cast<std::size_t>(column)];
        const QString title = model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        for (const QString& line : title.split(QLatin1Char('\n')))
            widthPx = std::max(widthPx, metrics.horizontalAdvance(line) + kHeaderPaddingPx);
        // The pipe column also fits the widest pipe text, measured in the cells' font rather than
        // the header's.
        if (column == kPipe)
            widthPx = std::max(widthPx, fontMetrics().horizontalAdvance(kWidestPipe) + kHeaderPaddingPx);
        setColumnWidth(column, widthPx);
    }
}

QList<int> TScheduleTable::chosenRows() const
{
    QList<int> rows;
    // One index per selected cell, so a row with three selected cells appears three times until
    // sort and unique.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows << index.row();
    if (rows.isEmpty() && currentIndex().isValid())
        rows << currentIndex().row();
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TScheduleTable::moveToCell(int row, int column)
{
    const QModelIndex target = model()->index(row, column);
    // An invalid target, such as a row past the end, leaves the cursor where it is.
    if (target.isValid())
        setCurrentIndex(target);
}

void TScheduleTable::selectOnly(int row, int column)
{
    const QModelIndex target = model()->index(row, column);
    if (target.isValid())
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
}

// Across the columns shown: a hidden one is not a stop.
void TScheduleTable::moveBy(int rows, int columns)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    const int row = std::clamp(current.row() + rows, 0, model()->rowCount() - 1);
    const QList<int> shown = shownColumns();
    // A hidden current column gives -1 and counts as the first shown; e.g. shown {0, 1, 3},
    // current 1 and one step right give column 3, skipping 2, and at the last column the cursor
    // stays.
    const qsizetype place = std::max<qsizetype>(shown.indexOf(current.column()), 0);
    moveToCell(row, shown[std::clamp<qsizetype>(place + columns, 0, shown.size() - 1)]);
}

void TScheduleTable::moveAcross(int columns)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    if (FTabStartColumn < 0)
        FTabStartColumn = current.column();
    // Keeps currentChanged from forgetting the start column during this move.
    FMovingAcross = true;
    moveBy(0, columns);
    FMovingAcross = false;
}

void TScheduleTable::moveDown()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // e.g. Tabs from column 0 to 3 and then Enter go to column 0 of the next row; the start is
    // forgotten afterwards.
    const int column = FTabStartColumn >= 0 ? FTabStartColumn : current.column();
    FTabStartColumn = -1;
    moveToCell(std::min(current.row() + 1, model()->rowCount() - 1), column);
}

void TScheduleTable::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (!FMovingAcross)
        FTabStartColumn = -1;
    QTableView::currentChanged(current, previous);
}

void TScheduleTable::keyPressEvent(QKeyEvent* event)
{
    // Enter on the keypad carries KeypadModifier, so it still counts as a plain key.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    // While an editor is open, keys go to it, and closeEditor's hint does the moving.
    if (state() != EditingState && plain) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: moveDown(); return;
        case Qt::Key_Tab: moveAcross(1); return;
        default: break;
        }
    }
    // Backtab arrives with Shift held, so it is checked apart from the plain keys.
    if (state() != EditingState && event->key() == Qt::Key_Backtab) {
        moveAcross(-1);
        return;
    }
    QTableView::keyPressEvent(event);
}

void TScheduleTable::commitData(QWidget* editor)
{
    // Cleared first, so that only a refusal from this commit keeps the cursor.
    FRefused = false;
    QTableView::commitData(editor);
}

void TScheduleTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The editor closes in any case; the cursor moves only after an edit that was taken, and
    // without opening the next cell's editor, as a spreadsheet does.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const bool refused = std::exchange(FRefused, false);
    if (refused)
        return;
    switch (hint) {
    // Qt's delegate closes with SubmitModelCache on Enter and EditNextItem or EditPreviousItem on
    // Tab or Shift+Tab, so these match the keys handled outside an edit.
    case QAbstractItemDelegate::SubmitModelCache: moveDown(); break;
    case QAbstractItemDelegate::EditNextItem: moveAcross(1); break;
    case QAbstractItemDelegate::EditPreviousItem: moveAcross(-1); break;
    default: break;
    }
}
