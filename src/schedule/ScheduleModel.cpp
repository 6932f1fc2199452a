// The model's reading side, the changes the undo commands make, and the recalculation.
#include "ScheduleModel.h"

#include "CommonTexts.h"
#include "NumberText.h"
#include "ReportFormat.h"
#include "ReportNotes.h"
#include "RiserDrawing.h"
#include "ScheduleCells.h"
#include "ScheduleTexts.h"
#include "ScheduleUnits.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QUndoStack>

#include <algorithm>

namespace {

using namespace ScheduleCells;

// Translucent, so that they read on a light and on a dark palette alike.
const QColor kRaisedBackground(255, 176, 0, 70);
// Red tints mark a row that could not be sized or was named by the schedule check; red text goes
// with them.
const QColor kFaultBackground(255, 0, 0, 45);
const QColor kFaultText(190, 0, 0);

// No range check: callers pass rows already checked against rowCount().
std::size_t at(int row) { return static_cast<std::size_t>(row); }

} // namespace

TScheduleModel::TScheduleModel(QObject* parent)
    : QAbstractTableModel(parent)
    , FUndoStack(new QUndoStack(this))
    , FProject(newProject())
{
    // Run once here so that FResult, FCheck and FValves match the new project before any view
    // reads data().
    recalculate();
}

int TScheduleModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows, one for each segment.
    return parent.isValid() ? 0 : static_cast<int>(FProject.schedule.segments.size());
}

int TScheduleModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant TScheduleModel::data(const QModelIndex& index, int role) const
{
    // A stale index past the last row gets an empty answer rather than a read past the segments.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    const Sizing::TSegment& segment = FProject.schedule.segments[at(row)];
    switch (role) {
    case Qt::DisplayRole: return displayText(row, column);
    case Qt::EditRole:
        // A load given by counted fixtures is edited as the load cell's text rather than as a
        // plain number.
        if (column == kFixtureUnits && Sizing::hasFixtureCounts(segment))
            return loadCellText(FProject.schedule, at(row), FProject.units);
        return isEditable(column) ? segmentEditText(segment, column, FProject.units) : displayText(row, column);
    case Qt::CheckStateRole:
        // Only a list's path is checkable; a tree shows the computed mark through displayText
        // instead.
        if (column == kOnPath && !isTree())
            return segment.onCriticalPath ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        if (column == kName || column == kNote)
            return QVariant::fromValue(Qt::AlignLeading | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignCenter);
    case Qt::ForegroundRole:
        // The fault colour goes on the whole row, or on the outlet margin cell alone when that
        // outlet falls short.
        if (rowAtFault(row) || (column == kOutletMargin && outletShort(row)))
            return kFaultText;
        // A tree's path in the colour its riser diagram draws it.
        return column == kOnPath && isTree() ? QVariant(Riser::kCriticalColour) : QVariant();
    case Qt::BackgroundRole:
        if (rowAtFault(row))
            return kFaultBackground;
        // The fault background wins over the raised one; a raised size and a needed reducer share
        // the amber tint.
        if (rowRaised(row) || (column == kStaticPressure && needsReducer(row)))
            return kRaisedBackground;
        // What the core works out is shaded as the read-only part of the table, and so is a load
        // that the row's counted fixtures give.
        return isEditable(column) && !(column == kFixtureUnits && Sizing::hasFixtureCounts(segment))
            ? QVariant()
            : QVariant(QGuiApplication::palette().color(QPalette::Window));
    case Qt::ToolTipRole:
        if (column == kFixtureUnits && Sizing::hasFixtureCounts(segment)) {
            const QString note = noteOf(row);
            // The fixture list comes first, then the note on its own line when there is one.
            return note.isEmpty() ? fixtureListText(segment) : fixtureListText(segment) + u'\n' + note;
        }
        return noteOf(row);
    default: return {};
    }
}

QVariant TScheduleModel::displayText(int row, int column) const
{
    const Sizing::TSchedule& schedule = FProject.schedule;
    if (column == kFixtureUnits)
        return loadCellText(schedule, at(row), FProject.units);
    // Editable columns show the segment's input. The on-path column in a tree is not editable here
    // and falls through to the computed mark.
    if (isEditable(column) && editable(column))
        return segmentText(schedule.segments[at(row)], column, FProject.units);
    if (column == kNote)
        return noteOf(row);
    // Before a successful evaluation, the computed columns show the unevaluated text instead of
    // results.
    if (!evaluated())
        return unevaluatedText(schedule, at(row), column, FProject.units);
    const Sizing::TSegmentResult& result = FResult.segments[at(row)];
    if (column == kOnPath)
        return result.onCriticalPath ? ScheduleTexts::kOnPathMark.toString() : QString();
    return resultText(schedule, at(row), result, placeOf(row), column, FProject.units);
}

SegmentFigures::TPlace TScheduleModel::placeOf(int row) const
{
    return SegmentFigures::placeOf(FProject.schedule, FResult, at(row));
}

bool TScheduleModel::outletShort(int row) const
{
    const Sizing::TOutletResult* outlet = evaluated() ? placeOf(row).outlet : nullptr;
    // Short means a complete outlet result with a negative margin; an unevaluated schedule or a
    // row with no outlet is never short.
    return outlet != nullptr && outlet->complete && outlet->marginPsi < 0.0;
}

bool TScheduleModel::needsReducer(int row) const
{
    // A list shows no static pressures: its rows do not stand for nodes.
    return evaluated() && isTree() && FResult.segments[at(row)].needsPressureReducer;
}

// In a tree the path is worked out by the evaluation, so its column takes no edit.
bool TScheduleModel::editable(int column) const { return isEditable(column) && !(column == kOnPath && isTree()); }

bool TScheduleModel::figureAt(int row, int column, SegmentFigures::TFigure& figure) const
{
    if (row < 0 || row >= rowCount())
        return false;
    // Without results, the figure is drawn from the segment alone, with a null result.
    if (!evaluated())
        return cellFigure(FProject.schedule, at(row), nullptr, column, FProject.units, figure);
    return cellFigure(FProject.schedule, at(row), &FResult.segments[at(row)], column, FProject.units, figure,
                      placeOf(row));
}

QString TScheduleModel::noteOf(int row) const
{
    // Before evaluation only a faulted row has a note: the schedule check's problem text.
    if (!evaluated())
        return rowAtFault(row) ? Report::scheduleProblemText(FProject.schedule, FCheck) : QString();
    const QString note = resultText(FProject.schedule, at(row), FResult.segments[at(row)], {}, kNote, units());
    const QString valves = valveNote(row);
    // The note and the valve note are joined with a space only when both have text.
    if (valves.isEmpty() || note.isEmpty())
        return note + valves;
    return note + u' ' + valves;
}

QString TScheduleModel::valveNote(int row) const
{
    // Reducer valve notes exist only for an evaluated tree and a row in range.
    if (!evaluated() || !isTree() || row < 0 || row >= rowCount())
        return {};
    return ReducerValves::valveNote(FProject.schedule, FResult, FValves, at(row), units(), userDecimalSeparator());
}

bool TScheduleModel::rowAtFault(int row) const
{
    // After evaluation, a row is at fault when it was not sized.
    if (evaluated())
        return !FResult.segments[at(row)].sized;
    using P = Sizing::TScheduleProblem;
    const bool isTree = FProject.schedule.layout == Sizing::TLayout::Tree;
    // Before evaluation, only the problems tied to one segment mark a row; a shortfall counts only
    // in a tree.
    const bool segmentFault = FCheck.problem == P::BadSegment || FCheck.problem == P::NotATree
        || FCheck.problem == P::TwoSources || (isTree && FCheck.problem == P::Shortfall);
    return segmentFault && FCheck.segment == at(row);
}

bool TScheduleModel::rowRaised(int row) const
{
    // Raised is checked only on a sized row of an evaluated schedule.
    return evaluated() && FResult.segments[at(row)].sized && FResult.segments[at(row)].size.raisedForVelocity;
}

QVariant TScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    // The unit on a line of its own, and the words past the second on another, keep the
    // columns narrow enough for a tree's to fit beside the list's.
    QString title = columnTitle(section, FProject.units);
    // For example, "Flow rate per segment (gpm)" gives "Flow rate", a line break, "per segment", a
    // second line break and "(gpm)": the third word starts the second line and every later word
    // joins it. With no " (" the whole title is the name.
    const qsizetype unit = title.indexOf(QStringLiteral(" ("));
    QStringList words = title.left(unit).split(u' ');
    constexpr qsizetype kWordsOnALine = 2;
    if (words.size() > kWordsOnALine)
        words[kWordsOnALine - 1] += u'\n' + words.takeAt(kWordsOnALine);
    while (words.size() > kWordsOnALine)
        words[kWordsOnALine - 1] += u' ' + words.takeAt(kWordsOnALine);
    const QString name = words.join(u' ');
    return unit < 0 ? name : name + u'\n' + title.mid(unit + 1);
}

Qt::ItemFlags TScheduleModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags readable = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // The path column never takes text; it is checkable only in a list.
    if (index.column() == kOnPath)
        return isTree() ? readable : readable | Qt::ItemIsUserCheckable;
    return editable(index.column()) ? readable | Qt::ItemIsEditable : readable;
}

void TScheduleModel::setProject(Project::TProject project)
{
    // The reset tells every view that all rows and columns may have changed; the extras are
    // resized to the segments inside it.
    beginResetModel();
    FProject = std::move(project);
    keepExtrasInStep();
    endResetModel();
    // A new project starts with no undo history.
    FUndoStack->clear();
    // clear() keeps a clean state reset for a restored copy when it had nothing to undo; the
    // project given is the one the window now has on disk, or none yet.
    FUndoStack->setClean();
    // Column titles, the header panel and the layout follow the new project before the results are
    // worked out.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
    emit headerChanged();
    emit layoutSwitched();
    recalculate();
}

void TScheduleModel::replaceSegment(int row, const Sizing::TSegment& segment)
{
    // The row must be in range. The row is redrawn at once, and recalculate then refreshes the
    // whole table.
    FProject.schedule.segments[at(row)] = segment;
    emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
    recalculate();
}

void TScheduleModel::insertSegments(int row, const std::vector<Sizing::TSegment>& segments,
                                    const std::vector<QJsonObject>& extras)
{
    // The extras are brought to the segments' length first, so the new ones are inserted beside
    // their segments.
    keepExtrasInStep();
    auto& all = FProject.schedule.segments;
    auto& allExtras = FProject.otherSegmentKeys;
    beginInsertRows({}, row, row + static_cast<int>(segments.size()) - 1);
    all.insert(all.begin() + row, segments.begin(), segments.end());
    allExtras.insert(allExtras.begin() + row, extras.begin(), extras.end());
    // Keeps one extra per segment even when fewer extras than segments were given.
    allExtras.resize(all.size());
    endInsertRows();
    recalculate();
}

void TScheduleModel::takeSegments(int row, int count, std::vector<Sizing::TSegment>& segments,
                                  std::vector<QJsonObject>& extras)
{
    keepExtrasInStep();
    auto& all = FProject.schedule.segments;
    auto& allExtras = FProject.otherSegmentKeys;
    beginRemoveRows({}, row, row + count - 1);
    // The taken rows and their extras are copied out before the erase, so that the caller can put
    // them back.
    segments.assign(all.begin() + row, all.begin() + row + count);
    extras.assign(allExtras.begin() + row, allExtras.begin() + row + count);
    all.erase(all.begin() + row, all.begin() + row + count);
    allExtras.erase(allExtras.begin() + row, allExtras.begin() + row + count);
    endRemoveRows();
    recalculate();
}

void TScheduleModel::shiftSegments(int first, int count, int delta)
{
    keepExtrasInStep();
    // Qt names the destination as the row the block goes before, counted before the move.
    const int destination = delta < 0 ? first - 1 : first + count + 1;
    beginMoveRows({}, first, first + count - 1, {}, destination);
    // Only delta's sign is used: the block always moves by one row, swapping places with the row
    // beside it.
    const auto rotate = [first, count, delta](auto& rows) {
        const auto begin = rows.begin() + first;
        if (delta < 0)
            std::rotate(begin - 1, begin, begin + count);
        else
            std::rotate(begin, begin + count, begin + count + 1);
    };
    rotate(FProject.schedule.segments);
    rotate(FProject.otherSegmentKeys);
    endMoveRows();
    recalculate();
}

void TScheduleModel::replaceHeader(const TScheduleHeader& header)
{
    // The changes are found before applyHeader writes the header into the project.
    const bool unitsChanged = header.units != FProject.units;
    const bool layoutChanged = header.layout != FProject.schedule.layout;
    applyHeader(header, FProject);
    if (unitsChanged)
        emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
    if (layoutChanged)
        emit layoutSwitched();
    emit headerChanged();
    // Every header change is followed by a full recalculation.
    recalculate();
}

// A file may list the keys of a newer release for fewer segments than it has; from the first
// change on, every segment has its (possibly empty) set, and they travel together.
void TScheduleModel::keepExtrasInStep() { FProject.otherSegmentKeys.resize(FProject.schedule.segments.size()); }

void TScheduleModel::recalculate()
{
    // While any THold lives, the recalculation is only noted, and the last hold runs it once.
    if (FHolds > 0) {
        FRecalcPending = true;
        return;
    }
    FRecalcPending = false;
    // The old results are cleared first, so nothing from the last evaluation lingers.
    FResult = {};
    (void)Sizing::evaluateSchedule(FProject.schedule, FResult, FCheck);
    // The valve map is built only from an evaluated schedule; otherwise it stays empty.
    FValves = evaluated() ? ReducerValves::TValveMap(FProject.schedule, FResult) : ReducerValves::TValveMap();
    // Any row's results may move with one change, so the whole table is marked changed.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
    emit recalculated();
}

TScheduleModel::THold::THold(TScheduleModel& model)
    : FModel(model)
{
    // Holds nest: each one adds to the count, and only the last to end runs the pending
    // recalculation.
    ++FModel.FHolds;
}

TScheduleModel::THold::~THold()
{
    if (--FModel.FHolds == 0 && FModel.FRecalcPending)
        FModel.recalculate();
}
