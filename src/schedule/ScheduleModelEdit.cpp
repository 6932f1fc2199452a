// The model's editing side: every change becomes a command on the undo stack.
#include "ScheduleModel.h"

#include "CommonTexts.h"
#include "Demand.h"
#include "ScheduleCells.h"
#include "ScheduleCommands.h"
#include "ScheduleTexts.h"
#include "ScheduleUnits.h"

#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using namespace ScheduleCells;
using namespace ScheduleTexts;

// The first segment of a new project: a main on the critical path, 10 ft long, or 3 m in SI.
constexpr double kFirstLengthFt = 10.0;
constexpr double kFirstLengthM = 3.0;

// Turns a row the caller has already checked to be non-negative into an index into the segment
// vector.
std::size_t at(int row) { return static_cast<std::size_t>(row); }

// Sorted, without repeats, inside the table.
QList<int> cleanRows(QList<int> rows, int rowCount)
{
    // Sorting comes first because std::unique drops only adjacent repeats; e.g. {3, 1, 3, -1} with
    // 4 rows sorts to {-1, 1, 3, 3}, loses the second 3, and then loses -1, leaving {1, 3}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([rowCount](int row) { return row < 0 || row >= rowCount; });
    return rows;
}

} // namespace

bool TScheduleModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Invalid indexes, rows past the end and computed columns (editable false) are refused before
    // any segment is read.
    if (!index.isValid() || index.row() >= rowCount() || !editable(index.column()))
        return false;
    QString text = value.toString();
    // The critical path check box arrives as a check state; it becomes the word that column reads,
    // so that it goes through the same readCell as typed text, while any other role besides
    // EditRole is refused.
    if (role == Qt::CheckStateRole && index.column() == kOnPath)
        text = onPathWord(value.toInt() == Qt::Checked);
    else if (role != Qt::EditRole)
        return false;
    const Sizing::TSegment& before = FProject.schedule.segments[at(index.row())];
    // A copy of the row, so that readCell changes only the fields of its column and the project
    // stays as it was until a command is pushed.
    Sizing::TSegment after = before;
    // The text the cell showed, given back unchanged, changes nothing: a value shown in SI must
    // not drift through its rounded display, nor counted fixtures turn into their sum.
    if (showsAlready(index.row(), before, index.column(), text))
        return true;
    QString problem;
    // On failure readCell fills problem with the reason; the views hear it through editRefused and
    // the project is left unchanged.
    if (!readCell(text, index.column(), FProject.units, after, problem)) {
        emit editRefused(problem);
        return false;
    }
    // A text that reads back to the segment already held pushes nothing, but still counts as taken
    // (true), so the editor closes normally.
    if (!sameSegment(before, after))
        FUndoStack->push(new TSegmentCommand(*this, index.row(), index.column(), before, after, kUndoCell.toString()));
    return true;
}

void TScheduleModel::setHeader(const TScheduleHeader& header, THeaderField field)
{
    // Whole headers are compared, so setting a field to its present value pushes nothing.
    const TScheduleHeader before = headerOf(FProject);
    if (header == before)
        return;
    // The field chooses only the undo text; any field not named here gets the general header text.
    const QStringView words = field == THeaderField::Units ? kUndoUnits
        : field == THeaderField::SourceChoice              ? kUndoSource
        : field == THeaderField::LoadColumn                ? kUndoLoadColumn
                                                           : kUndoHeader;
    const QString text = words.toString();
    FUndoStack->push(new THeaderCommand(*this, before, header, field, text));
}

Sizing::TSegment TScheduleModel::newSegmentBelow(int row) const
{
    Sizing::TSegment segment;
    // Row -1 (the top) or a row past the end falls through to the first-segment defaults; from the
    // row above only run, length, fittings and critical path are copied, so name, load, nodes and
    // elevation start empty.
    if (row >= 0 && row < rowCount()) {
        // Like the row above: a schedule is mostly typed run after run of similar segments.
        const Sizing::TSegment& above = FProject.schedule.segments[at(row)];
        segment.run = above.run;
        segment.lengthFt = above.lengthFt;
        segment.fittingsPercent = above.fittingsPercent;
        segment.onCriticalPath = above.onCriticalPath;
        return segment;
    }
    // Lengths are held in feet; in SI the 3 m default is converted, about 9.84 ft, rather than the
    // 10 ft used otherwise.
    segment.lengthFt = FProject.units == Project::TUnits::SI
        ? ScheduleUnits::lengthFt(kFirstLengthM, Project::TUnits::SI)
        : kFirstLengthFt;
    return segment;
}

int TScheduleModel::addRow(int row)
{
    // Row -1 gives 0, the top; a row past the end clamps to rowCount, an append.
    const int newRow = std::clamp(row + 1, 0, rowCount());
    // The limit is checked before anything is built, so a full table refuses with the limit in the
    // message.
    if (rowCount() >= Project::kMaxSegments) {
        emit editRefused(kPasteTooMany.toString().arg(Project::kMaxSegments));
        return -1;
    }
    Sizing::TSegment segment = newSegmentBelow(row);
    const Sizing::TSchedule& schedule = FProject.schedule;
    if (isTree() && rowCount() == 0) {
        // A tree's first pipe leaves the source, at height 0 by definition, and like every new
        // pipe starts at the height of the node it leaves.
        segment.from = nodeLetters(0).toStdString();
        segment.to = nodeLetters(1).toStdString();
    } else if (isTree()) {
        // A sibling (of the first row, at the top), so that the tree stays whole while its row is
        // filled in; it starts at its node's height, not below it.
        segment.from = schedule.segments[at(std::clamp(row, 0, rowCount() - 1))].from;
        segment.to = nextFreeNode(schedule).toStdString();
        segment.elevationFt = nodeElevationFt(schedule, segment.from);
    }
    // The insertion happens when the stack runs the command; newRow is returned so the caller can
    // move to it.
    FUndoStack->push(new TInsertCommand(*this, newRow, {segment}, kUndoAdd.toString()));
    return newRow;
}

int TScheduleModel::addBranch(int row)
{
    if (!isTree()) {
        emit editRefused(kBranchOnlyInTree.toString());
        return -1;
    }
    // A branch needs a parent row that exists and has a `to` node to leave from.
    if (row < 0 || row >= rowCount() || FProject.schedule.segments[at(row)].to.empty()) {
        emit editRefused(kBranchNeedsNode.toString());
        return -1;
    }
    if (rowCount() >= Project::kMaxSegments) {
        emit editRefused(kPasteTooMany.toString().arg(Project::kMaxSegments));
        return -1;
    }
    Sizing::TSegment branch = newSegmentBelow(row);
    branch.from = FProject.schedule.segments[at(row)].to;
    branch.to = nextFreeNode(FProject.schedule).toStdString();
    // e.g. from "B" to a next free node "D" gives the name "B-D".
    branch.name = branch.from + '-' + branch.to;
    branch.elevationFt = nodeElevationFt(FProject.schedule, branch.from);
    // The branch goes directly below its parent row.
    FUndoStack->push(new TInsertCommand(*this, row + 1, {branch}, kUndoBranch.toString()));
    return row + 1;
}

void TScheduleModel::setLayout(Sizing::TLayout layout)
{
    const TScheduleHeader before = headerOf(FProject);
    if (before.layout == layout)
        return;
    TScheduleHeader after = before;
    after.layout = layout;
    // The header change and any node naming become child commands of one batch, so a single undo
    // reverses both.
    auto* batch = new TBatchCommand(*this, kUndoLayout.toString());
    new THeaderCommand(*this, before, after, THeaderField::Layout, {}, batch);
    const auto& segments = FProject.schedule.segments;
    const bool named = std::any_of(segments.begin(), segments.end(),
                                   [](const Sizing::TSegment& s) { return !s.from.empty() || !s.to.empty(); });
    // Nodes are named only when switching to a tree with at least one segment and no segment has a
    // node yet; e.g. three rows become A-B, B-C, C-D.
    const bool nameNodes = layout == Sizing::TLayout::Tree && !named && !segments.empty();
    for (std::size_t row = 0; nameNodes && row < segments.size(); ++row) {
        Sizing::TSegment chained = segments[row];
        chained.from = nodeLetters(static_cast<int>(row)).toStdString();
        chained.to = nodeLetters(static_cast<int>(row) + 1).toStdString();
        // Column -1 marks a change of the whole segment rather than one cell.
        new TSegmentCommand(*this, static_cast<int>(row), -1, segments[row], chained, {}, batch);
    }
    FUndoStack->push(batch);
    if (layout != Sizing::TLayout::Tree)
        return;
    QString text = kTreeLoads.toString();
    if (nameNodes)
        text += kTreeNodesNamed.toString().arg(nodeLetters(0), nodeLetters(static_cast<int>(segments.size())));
    emit told(text);
}

void TScheduleModel::duplicateRows(const QList<int>& rows)
{
    // Copies go in as one block after the last chosen row, in their order; e.g. rows 1 and 4 give
    // copies at 5 and 6.
    const QList<int> chosen = cleanRows(rows, rowCount());
    if (chosen.isEmpty())
        return;
    // Every copy counts against the limit, so a duplicate that would pass it adds nothing.
    if (rowCount() + chosen.size() > Project::kMaxSegments) {
        emit editRefused(kPasteTooMany.toString().arg(Project::kMaxSegments));
        return;
    }
    std::vector<Sizing::TSegment> copies;
    for (int row : chosen)
        copies.push_back(FProject.schedule.segments[at(row)]);
    FUndoStack->push(new TInsertCommand(*this, chosen.back() + 1, std::move(copies), kDuplicateRow.toString()));
}

void TScheduleModel::removeSegmentRows(const QList<int>& rows)
{
    const QList<int> chosen = cleanRows(rows, rowCount());
    if (chosen.isEmpty())
        return;
    // Runs of adjacent rows, the lowest first, so that each run's row numbers still hold when
    // it is removed and, in reverse, when it comes back.
    std::vector<std::pair<int, int>> runs;
    // Walking from the highest row down, a row just below the current run's first row extends it
    // downward; e.g. {1, 2, 5} gives (5,1) and then (2,1), which becomes (1,2), so runs are pushed
    // highest first.
    for (auto row = chosen.crbegin(); row != chosen.crend(); ++row) {
        if (!runs.empty() && runs.back().first == *row + 1) {
            --runs.back().first;
            ++runs.back().second;
        } else {
            runs.emplace_back(*row, 1);
        }
    }
    auto* batch = new TBatchCommand(*this, kUndoRemove.toString());
    for (const auto& [first, count] : runs)
        new TRemoveCommand(*this, first, count, batch);
    FUndoStack->push(batch);
}

bool TScheduleModel::moveSegmentRows(int first, int count, int delta)
{
    // Refused for an empty block, a step other than one, or a block that would leave the table;
    // e.g. with 5 rows, rows 3 and 4 (first 3, count 2) moving down give 3+2-1+1 = 5, past the
    // last row 4.
    if (count <= 0 || first < 0 || (delta != -1 && delta != 1) || first + delta < 0
        || first + count - 1 + delta >= rowCount())
        return false;
    FUndoStack->push(new TMoveCommand(*this, first, count, delta, kUndoMove.toString()));
    return true;
}

bool TScheduleModel::pasteCells(const std::vector<TCellText>& cells, const QString& undoText)
{
    // The highest row the paste reaches, or the table's last row; reaching row kMaxSegments or
    // beyond refuses the whole paste.
    int lastRow = rowCount() - 1;
    for (const TCellText& cell : cells)
        lastRow = std::max(lastRow, cell.row);
    if (lastRow >= Project::kMaxSegments) {
        emit editRefused(kPasteTooMany.toString().arg(Project::kMaxSegments));
        return false;
    }
    // Every row the paste touches, as it will be; rows past the end start like the last row.
    std::map<int, Sizing::TSegment> changed;
    // First pass only reads: every touched row gets a working copy, and a failure returns before
    // any command exists, so the project is unchanged.
    for (const TCellText& cell : cells) {
        if (cell.row < 0 || !editable(cell.column))
            continue;
        auto found = changed.find(cell.row);
        if (found == changed.end()) {
            const Sizing::TSegment start
                = cell.row < rowCount() ? FProject.schedule.segments[at(cell.row)] : newSegmentBelow(rowCount() - 1);
            found = changed.emplace(cell.row, start).first;
        }
        Sizing::TSegment& segment = found->second;
        // The comparison is against the working copy as earlier cells of the same row have left
        // it.
        if (showsAlready(cell.row, segment, cell.column, cell.text))
            continue;
        QString problem;
        if (!readCell(cell.text, cell.column, FProject.units, segment, problem)) {
            // The row number in the message counts from 1.
            emit editRefused(kPasteRefused.toString().arg(cell.row + 1).arg(problem));
            return false;
        }
    }
    auto* batch = new TBatchCommand(*this, undoText);
    std::vector<Sizing::TSegment> appended;
    // std::map visits rows in ascending order, so the appended rows collect in order.
    for (const auto& [row, segment] : changed) {
        if (row >= rowCount())
            appended.push_back(segment);
        else if (!sameSegment(segment, FProject.schedule.segments[at(row)]))
            new TSegmentCommand(*this, row, -1, FProject.schedule.segments[at(row)], segment, {}, batch);
    }
    // Rows past the end come in as one block, also those the paste left between.
    const int firstNew = rowCount();
    // Gaps are filled in place: e.g. with 5 rows, a paste on rows 5 and 7 collects [5, 7], and row
    // 6 goes in at offset 1, giving [5, 6, 7]; a gap row copies the old last row.
    for (int row = firstNew; row <= lastRow; ++row)
        if (changed.find(row) == changed.end())
            appended.insert(appended.begin() + (row - firstNew), newSegmentBelow(firstNew - 1));
    if (!appended.empty())
        new TInsertCommand(*this, firstNew, std::move(appended), {}, batch);
    // A paste that changes nothing pushes nothing and still succeeds.
    if (batch->childCount() == 0) {
        delete batch;
        return true;
    }
    FUndoStack->push(batch);
    return true;
}

bool TScheduleModel::showsAlready(int row, const Sizing::TSegment& segment, int column, const QString& text) const
{
    if (text == segmentText(segment, column, FProject.units)
        || text == segmentEditText(segment, column, FProject.units))
        return true;
    // A row with fixture counts shows a load made from them; giving that text back must not turn
    // the counts into their sum, but only while the copy still equals the stored row, so a row
    // changed by earlier cells or a new row is not compared with the stored load.
    const bool counted = column == kFixtureUnits && Sizing::hasFixtureCounts(segment) && row < rowCount()
        && sameSegment(segment, FProject.schedule.segments[at(row)]);
    return counted && text == loadCellText(FProject.schedule, at(row), FProject.units);
}

void TScheduleModel::applyLoad(const QList<int>& rows, double fixtureUnits, const std::vector<int>& counts)
{
    // isfinite also stops NaN, which would pass both range tests.
    if (!std::isfinite(fixtureUnits) || fixtureUnits < 0.0 || fixtureUnits > Design::kMaxFixtureUnits) {
        emit editRefused(kLoadTooLarge.toString().arg(CommonTexts::kColumnFixtureUnits).arg(Design::kMaxFixtureUnits));
        return;
    }
    Sizing::TSegment counted;
    // The counts are checked on an otherwise empty segment, so only they decide.
    counted.fixtureCounts = counts;
    if (!Sizing::fixtureCountsAreSound(counted)) {
        emit editRefused(kCountsRefused.toString().arg(Design::kMaxFixtureCount));
        return;
    }
    // Counts given are the load; a load typed in the helper replaces any counts.
    const bool byCounts = Sizing::hasFixtureCounts(counted);
    auto* batch = new TBatchCommand(*this, kUndoLoad.toString());
    for (const int row : cleanRows(rows, rowCount())) {
        const Sizing::TSegment& before = FProject.schedule.segments[at(row)];
        Sizing::TSegment after = before;
        // Exactly one of the typed load and the counts is left, and the typed flow is cleared.
        after.fixtureUnits = byCounts ? 0.0 : fixtureUnits;
        after.fixtureCounts = byCounts ? counts : std::vector<int>();
        after.flowGpm = 0.0;
        if (!sameSegment(before, after))
            new TSegmentCommand(*this, row, -1, before, after, {}, batch);
    }
    // Rows that already held this load push nothing.
    if (batch->childCount() == 0) {
        delete batch;
        return;
    }
    FUndoStack->push(batch);
}
