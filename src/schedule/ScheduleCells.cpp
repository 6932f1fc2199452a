/*
 * Turns each column of the schedule table into text and back. The reading helpers trim, parse,
 * range-check and convert typed text into a copy of a segment, and readCell stores that copy only
 * when every check passes. The showing functions get a figure from SegmentFigures, from an
 * evaluated result or from what the segment gives alone, and write it with the user's decimal
 * mark. Values stay in US units in the segment and are converted only when typed text is read and
 * when a cell is shown. Node naming, node elevation lookup and a field-by-field comparison of
 * segments support the tree layout and the edits.
 */
#include "ScheduleCells.h"

#include "CommonTexts.h"
#include "Demand.h"
#include "FixtureLoads.h"
#include "FixtureNames.h"
#include "NumberInput.h"
#include "NumberText.h"
#include "ReportFormat.h"
#include "ReportNotes.h"
#include "ScheduleTexts.h"
#include "ScheduleUnits.h"
#include "TextTrim.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ScheduleCells {
namespace {

using namespace CommonTexts;
using namespace ScheduleTexts;
using Project::TUnits;
using TFigureColumn = SegmentFigures::TColumn;

// A count as a Persian line writes it: ۰ to ۹.
QString persianDigits(QString text)
{
    // Each ASCII digit keeps its offset from '0' above U+06F0: '3' becomes U+06F3, so "12" becomes
    // ۱۲. Any other character is left as it is.
    for (QChar& c : text)
        if (c >= u'0' && c <= u'9')
            c = QChar(u'\u06F0' + (c.unicode() - u'0'));
    return text;
}

// The US heading is cut before its first " (", so a heading such as "Length (ft)" gives "Length".
// A heading without a unit comes back whole.
QString name(int column) { return columnTitle(column, TUnits::US).section(QLatin1String(" ("), 0, 0); }

// Fills the reason with the column's name and returns false, so callers can write `return
// refuse(...)` or end a chain with `||`.
bool refuse(QStringView why, int column, QString& problem)
{
    problem = why.toString().arg(name(column));
    return false;
}

bool outOfRange(int column, double least, double most, QString& problem)
{
    // The bounds are formatted as given; callers pass them already converted to the user's units.
    problem = kOutOfRange.toString().arg(name(column), formatGeneral(least), formatGeneral(most));
    return false;
}

// An empty cell of a load, a typed flow, a fittings allowance, an elevation or a need is a
// deliberate 0.
bool readNumber(const QString& text, int column, double& value, QString& problem)
{
    const QString trimmed = trimmedOfBlanksAndControls(text);
    // An empty length is handed to the parser instead, and a length has to be typed.
    if (trimmed.isEmpty() && column != kLength) {
        value = 0.0;
        return true;
    }
    QString rewritten;
    // A typed flow goes through parseFlowText, which also takes sums; every other column accepts
    // either decimal mark.
    const bool read
        = column == kTypedFlow ? parseFlowText(trimmed, value, rewritten) : parseNumberEitherMark(trimmed, value);
    return read || refuse(kNotANumber, column, problem);
}

bool readRun(const QString& text, Sizing::TRun& run)
{
    const QString word = trimmedOfBlanksAndControls(text);
    // Takes the localized word exactly, or the English word in any case. For anything else it
    // returns false and leaves run untouched.
    if (word == kRunMain || word.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0)
        run = Sizing::TRun::Main;
    else if (word == kRunBranch || word.compare(QLatin1String("branch"), Qt::CaseInsensitive) == 0)
        run = Sizing::TRun::Branch;
    else
        return false;
    return true;
}

bool readYesNo(const QString& text, bool& yes)
{
    // The text is lowered and then matched against both lists. The empty view among the false
    // words makes a blank cell mean no.
    const QString word = trimmedOfBlanksAndControls(text).toLower();
    for (QStringView truth : {kYes, QStringView(u"1"), QStringView(u"true"), QStringView(u"yes"), QStringView(u"✓")})
        if (word == truth) {
            yes = true;
            return true;
        }
    for (QStringView falsehood : {kNo, QStringView(u"0"), QStringView(u"false"), QStringView(u"no"), QStringView()})
        if (word == falsehood) {
            yes = false;
            return true;
        }
    return false;
}

// The typed number in the file's units, within the column's range.
bool readQuantity(const QString& text, int column, TUnits units, double& value, QString& problem)
{
    // The number is read first, in the user's units; only an elevation may be negative, for a node
    // below the source.
    double typed = 0.0;
    if (!readNumber(text, column, typed, problem))
        return false;
    if (typed < 0.0 && column != kElevation)
        return refuse(kNegative, column, problem);
    // Lengths become feet, a typed flow gpm and an outlet need psi; a load and a fittings percent
    // have no unit and pass unchanged.
    if (column == kLength || column == kElevation)
        typed = ScheduleUnits::lengthFt(typed, units);
    else if (column == kTypedFlow)
        typed = ScheduleUnits::flowGpm(typed, units);
    else if (column == kOutletPsi)
        typed = ScheduleUnits::pressurePsi(typed, units);
    // A huge value can overflow on its way to US units, and a tiny length can vanish.
    if (!std::isfinite(typed))
        return refuse(kNotANumber, column, problem);
    if (column == kLength && typed <= 0.0)
        return refuse(kNotPositive, column, problem);
    // A load needs no conversion, so it is compared with the cap directly.
    if (column == kFixtureUnits && typed > Design::kMaxFixtureUnits) {
        problem = kLoadTooLarge.toString().arg(name(column)).arg(Design::kMaxFixtureUnits);
        return false;
    }
    // The limits are kept in feet; the message converts them back, so the reason quotes numbers in
    // the units the user typed.
    if (column == kElevation && (typed < Project::kLeastElevationFt || typed > Project::kMostElevationFt))
        return outOfRange(column, ScheduleUnits::lengthIn(Project::kLeastElevationFt, units),
                          ScheduleUnits::lengthIn(Project::kMostElevationFt, units), problem);
    if (column == kOutletPsi && typed > Project::kMostPressurePsi)
        return outOfRange(column, 0.0, ScheduleUnits::pressureIn(Project::kMostPressurePsi, units), problem);
    value = typed;
    return true;
}

bool readNode(const QString& text, int column, std::string& node, QString& problem)
{
    // The limit counts the QString's UTF-16 units, not the bytes of the UTF-8 std::string stored.
    // An empty name is accepted.
    const QString trimmed = trimmedOfBlanksAndControls(text);
    if (trimmed.size() > Project::kMaxNodeNameCharacters) {
        problem = kNodeTooLong.toString().arg(name(column)).arg(Project::kMaxNodeNameCharacters);
        return false;
    }
    node = trimmed.toStdString();
    return true;
}

// "Flow (gpm)".
QString titled(QStringView word, const QString& unit) { return word.toString() + QStringLiteral(" (") + unit + u')'; }

// Maps a grid column to its SegmentFigures column. The word columns and kOutletPsi return false,
// so segmentText shows them through segmentEditText.
bool figureColumn(int column, TFigureColumn& figure)
{
    switch (column) {
    case kFixtureUnits: figure = TFigureColumn::TypedLoad; return true;
    case kTypedFlow: figure = TFigureColumn::TypedFlow; return true;
    case kLength: figure = TFigureColumn::Length; return true;
    case kFittings: figure = TFigureColumn::Fittings; return true;
    case kFlow: figure = TFigureColumn::Flow; return true;
    case kEquivalentLength: figure = TFigureColumn::EquivalentLength; return true;
    case kPipe: figure = TFigureColumn::Pipe; return true;
    case kVelocity: figure = TFigureColumn::Velocity; return true;
    case kLossPer100: figure = TFigureColumn::LossPer100; return true;
    case kSegmentLoss: figure = TFigureColumn::SegmentLoss; return true;
    case kCumulativeLoss: figure = TFigureColumn::CumulativeLoss; return true;
    case kServedLoad: figure = TFigureColumn::ServedLoad; return true;
    case kElevation: figure = TFigureColumn::Elevation; return true;
    case kStaticPressure: figure = TFigureColumn::StaticPressure; return true;
    case kOutletPressure: figure = TFigureColumn::OutletPressure; return true;
    case kOutletMargin: figure = TFigureColumn::OutletMargin; return true;
    default: return false;
    }
}

// What the window shows of a figure: with the user's decimal mark; a pipe kept left to right, or
// a right-to-left cell shows 1 1/2" as 1/2" 1.
QString shown(const SegmentFigures::TFigure& figure)
{
    const QString text = SegmentFigures::written(figure, userDecimalSeparator());
    // Only a non-empty text figure (the pipe) is wrapped left to right; numbers are returned as
    // written.
    return figure.isText && !text.isEmpty() ? leftToRight(text) : text;
}

} // namespace

// The typed flow's heading is a template that takes the unit; other headings with a unit go
// through titled. Word columns have no unit, and an unknown column gives an empty string.
QString columnTitle(int column, TUnits units)
{
    using namespace ScheduleUnits;
    switch (column) {
    case kName: return kColumnSegment.toString();
    case kRun: return kColumnRun.toString();
    case kFixtureUnits: return kColumnFixtureUnits.toString();
    case kTypedFlow: return kColumnTypedFlow.toString().arg(flowUnit(units));
    case kLength: return titled(kColumnLength, lengthUnit(units));
    case kFittings: return titled(kColumnFittings, QStringLiteral("%"));
    case kOnPath: return kColumnOnPath.toString();
    case kFlow: return titled(kColumnFlow, flowUnit(units));
    case kEquivalentLength: return titled(kColumnEquivalentLength, lengthUnit(units));
    case kPipe: return kColumnPipe.toString();
    case kVelocity: return titled(kColumnVelocity, velocityUnit(units));
    case kLossPer100: return titled(kColumnLoss, lossUnit(units));
    case kSegmentLoss: return titled(kColumnSegmentLoss, pressureUnit(units));
    case kCumulativeLoss: return titled(kColumnCumulative, pressureUnit(units));
    case kNote: return kColumnNote.toString();
    case kFrom: return kColumnFrom.toString();
    case kTo: return kColumnTo.toString();
    case kServedLoad: return kColumnServedLoad.toString();
    case kElevation: return titled(kColumnElevation, lengthUnit(units));
    case kOutletPsi: return titled(kColumnOutletNeed, pressureUnit(units));
    case kStaticPressure: return titled(kColumnStaticPressure, pressureUnit(units));
    case kOutletPressure: return titled(kColumnOutletPressure, pressureUnit(units));
    case kOutletMargin: return titled(kColumnOutletMargin, pressureUnit(units));
    default: return {};
    }
}

bool cellFigure(const Sizing::TSchedule& schedule, std::size_t index, const Sizing::TSegmentResult* result, int column,
                TUnits units, SegmentFigures::TFigure& figure, const SegmentFigures::TPlace& place)
{
    // Flow is only a starting value; figureColumn overwrites it or the function returns.
    TFigureColumn figureOf = TFigureColumn::Flow;
    if (index >= schedule.segments.size() || !figureColumn(column, figureOf))
        return false;
    const Sizing::TSegment& segment = schedule.segments[index];
    // Counted fixtures: the load cell shows, and a copy takes, their load in the schedule's column.
    if (column == kFixtureUnits && Sizing::hasFixtureCounts(segment))
        figureOf = TFigureColumn::Load;
    SegmentFigures::TPlace counted = place;
    // The caller's place is copied, but the load column always comes from the schedule, so every
    // cell reads counted fixtures in the same column.
    counted.loadColumn = schedule.loadColumn;
    Sizing::TSegmentResult unevaluated;
    // With no result the function accepts editable columns, flow only when segmentFlowGpm can work
    // it out, and equivalent length only when it is finite. A velocity cell, for example, returns
    // false, so an unevaluated grid leaves it empty.
    if (result == nullptr) {
        // Only what the segment gives on its own: its flow and its equivalent length.
        const bool own = isEditable(column)
            || (column == kFlow
                && Sizing::segmentFlowGpm(segment, schedule.supply, schedule.loadColumn, unevaluated.flowGpm))
            || (column == kEquivalentLength && std::isfinite(Sizing::equivalentLengthFt(segment)));
        if (!own)
            return false;
        // Every other member of this stand-alone result keeps its default; only the columns
        // accepted above read from it.
        unevaluated.equivalentLengthFt = Sizing::equivalentLengthFt(segment);
        result = &unevaluated;
    }
    figure = SegmentFigures::figure(segment, *result, figureOf, units, counted);
    // The grid shows no loss for a segment without a pipe; the reports write what the sums count.
    if (figure.withoutPipe)
        figure.empty = SegmentFigures::TEmpty::NotSized;
    return true;
}

// Editable numeric columns (load, typed flow, length, fittings, elevation) go through the figures
// with an empty result. The on-path column shows nothing, and the rest use the editor's text.
QString segmentText(const Sizing::TSegment& segment, int column, TUnits units)
{
    TFigureColumn figureOf = TFigureColumn::Flow;
    if (isEditable(column) && figureColumn(column, figureOf))
        return shown(SegmentFigures::figure(segment, {}, figureOf, units));
    return column == kOnPath ? QString() : segmentEditText(segment, column, units);
}

QString segmentEditText(const Sizing::TSegment& segment, int column, TUnits units)
{
    switch (column) {
    case kName: return QString::fromStdString(segment.name);
    case kRun: return (segment.run == Sizing::TRun::Main ? kRunMain : kRunBranch).toString();
    // A zero load, typed flow or outlet need gives an empty text, which readNumber reads back as
    // 0, so an unchanged editor round-trips.
    case kFixtureUnits: return segment.fixtureUnits == 0.0 ? QString() : formatGeneral(segment.fixtureUnits);
    case kTypedFlow:
        return segment.flowGpm == 0.0 ? QString() : formatGeneral(ScheduleUnits::flowIn(segment.flowGpm, units));
    // Length, fittings and elevation are always written, 0 included.
    case kLength: return formatGeneral(ScheduleUnits::lengthIn(segment.lengthFt, units));
    case kFittings: return formatGeneral(segment.fittingsPercent);
    case kOnPath: return onPathWord(segment.onCriticalPath);
    case kFrom: return QString::fromStdString(segment.from);
    case kTo: return QString::fromStdString(segment.to);
    case kElevation: return formatGeneral(ScheduleUnits::lengthIn(segment.elevationFt, units));
    case kOutletPsi:
        return segment.outletPsi == 0.0 ? QString()
                                        : formatGeneral(ScheduleUnits::pressureIn(segment.outletPsi, units));
    default: return {};
    }
}

QString nodeLetters(int index)
{
    constexpr int kLetters = 26;
    QString name;
    // Bijective base 26. Index 0 gives n=1 and "A", 25 gives "Z", and 26 gives n=27, so
    // (27-1)%26=0 adds 'A', then n=26/26=1 adds another 'A': "AA". Index 27 gives "AB". An index
    // below 0 gives an empty name.
    for (int n = index + 1; n > 0; n = (n - 1) / kLetters)
        name.prepend(QChar(u'A' + (n - 1) % kLetters));
    return name;
}

QString nextFreeNode(const Sizing::TSchedule& schedule)
{
    QSet<QString> used;
    // Both ends of every segment count as used. An empty schedule gives "A".
    for (const Sizing::TSegment& segment : schedule.segments)
        used << QString::fromStdString(segment.from) << QString::fromStdString(segment.to);
    // The set is finite, so the scan always finds a free name.
    for (int index = 0;; ++index)
        if (!used.contains(nodeLetters(index)))
            return nodeLetters(index);
}

double nodeElevationFt(const Sizing::TSchedule& schedule, const std::string& node)
{
    // When several segments end at the node, the first in schedule order gives the height.
    const auto feeding = std::find_if(schedule.segments.begin(), schedule.segments.end(),
                                      [&node](const Sizing::TSegment& segment) { return segment.to == node; });
    return feeding == schedule.segments.end() ? 0.0 : feeding->elevationFt;
}

QString onPathWord(bool onPath) { return (onPath ? kYes : kNo).toString(); }

QString resultText(const Sizing::TSchedule& schedule, std::size_t index, const Sizing::TSegmentResult& result,
                   const SegmentFigures::TPlace& place, int column, TUnits units)
{
    // The note column is written by the report code and not by a figure.
    if (column == kNote)
        return Report::segmentNote(schedule, index, result, units, userDecimalSeparator());
    SegmentFigures::TFigure figure;
    if (!cellFigure(schedule, index, &result, column, units, figure, place))
        return {};
    // A node over 4 bar is marked where its pressure is shown; the note says what to do.
    if (column == kStaticPressure && place.layout == Sizing::TLayout::Tree && result.needsPressureReducer)
        return kReducerMark.toString() + u' ' + shown(figure);
    return shown(figure);
}

QString unevaluatedText(const Sizing::TSchedule& schedule, std::size_t index, int column, TUnits units)
{
    SegmentFigures::TFigure figure;
    // Editable columns give an empty string here, because their text comes from segmentText.
    // Computed columns show only the segment's own flow or equivalent length.
    return !isEditable(column) && cellFigure(schedule, index, nullptr, column, units, figure) ? shown(figure)
                                                                                              : QString();
}

QString loadCellText(const Sizing::TSchedule& schedule, std::size_t index, TUnits units)
{
    // An index outside the schedule gives an empty string.
    if (index >= schedule.segments.size())
        return {};
    const Sizing::TSegment& segment = schedule.segments[index];
    SegmentFigures::TFigure figure;
    // A row without counted fixtures, or one whose figure cannot be worked out, shows its typed
    // load.
    if (!Sizing::hasFixtureCounts(segment) || !cellFigure(schedule, index, nullptr, kFixtureUnits, units, figure))
        return segmentText(segment, kFixtureUnits, units);
    return shown(figure);
}

QString fixtureListText(const Sizing::TSegment& segment)
{
    const auto table = Design::fixtureLoadTable();
    // The counts must line up with the load table row for row; a row with a different number of
    // counts gives an empty list.
    if (!Sizing::hasFixtureCounts(segment) || segment.fixtureCounts.size() != table.size())
        return {};
    QStringList items;
    for (std::size_t row = 0; row < table.size(); ++row) {
        // Fixtures with a count of 0 are left out of the list.
        if (segment.fixtureCounts[row] == 0)
            continue;
        items << persianDigits(QString::number(segment.fixtureCounts[row])) + QStringLiteral(" × ")
                + FixtureNames::fixtureTitle(row);
    }
    return items.join(QStringLiteral("، "));
}

bool sameSegment(const Sizing::TSegment& a, const Sizing::TSegment& b)
{
    // Every stored field is compared with ==. Doubles are compared exactly, so a NaN field never
    // matches itself.
    return a.name == b.name && a.run == b.run && a.fixtureUnits == b.fixtureUnits && a.fixtureCounts == b.fixtureCounts
        && a.flowGpm == b.flowGpm && a.lengthFt == b.lengthFt && a.fittingsPercent == b.fittingsPercent
        && a.onCriticalPath == b.onCriticalPath && a.from == b.from && a.to == b.to && a.elevationFt == b.elevationFt
        && a.outletPsi == b.outletPsi;
}

bool readCell(const QString& text, int column, TUnits units, Sizing::TSegment& segment, QString& problem)
{
    // The function works on a copy, so a refusal leaves the caller's segment untouched.
    Sizing::TSegment read = segment;
    switch (column) {
    // A name is trimmed but never refused.
    case kName: read.name = trimmedOfBlanksAndControls(text).toStdString(); break;
    case kRun:
        if (!readRun(text, read.run))
            return refuse(kNotARun, column, problem);
        break;
    case kOnPath:
        if (!readYesNo(text, read.onCriticalPath))
            return refuse(kNotYesNo, column, problem);
        break;
    case kFixtureUnits:
        if (!readQuantity(text, column, units, read.fixtureUnits, problem))
            return false;
        // A typed load replaces the counted fixtures: once the counts are cleared, the row is no
        // longer one that counts fixtures.
        read.fixtureCounts.clear();
        break;
    case kTypedFlow:
        if (!readQuantity(text, column, units, read.flowGpm, problem))
            return false;
        break;
    case kLength:
        if (!readQuantity(text, column, units, read.lengthFt, problem))
            return false;
        break;
    case kFittings:
        if (!readQuantity(text, column, units, read.fittingsPercent, problem))
            return false;
        break;
    case kFrom:
        if (!readNode(text, column, read.from, problem))
            return false;
        break;
    case kTo:
        if (!readNode(text, column, read.to, problem))
            return false;
        break;
    case kElevation:
        if (!readQuantity(text, column, units, read.elevationFt, problem))
            return false;
        break;
    case kOutletPsi:
        if (!readQuantity(text, column, units, read.outletPsi, problem))
            return false;
        break;
    // A non-editable column returns false and leaves problem unchanged.
    default: return false;
    }
    segment = read;
    return true;
}

} // namespace ScheduleCells
