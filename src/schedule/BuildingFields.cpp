/*
 * Reads and checks the new-building fields without any widgets. kNumbers holds one entry per
 * number, giving its edit box's name, its label, its kind, the member of Sizing::TBuildingSpec it
 * fills, and its least and most value in the file's units. shown and buildingNumberText write a
 * stored value in the window's units. readBuilding passes each text through readNumber in table
 * order, stops at the first field at fault, then checks the building as a whole with checkWhole
 * and finally with Sizing::buildingTree itself. previewBuilding and buildingProject run the same
 * buildingTree, into a scratch schedule or into a copy of the current project.
 */
#include "BuildingFields.h"

#include "BuildingTexts.h"
#include "DesignTexts.h"
#include "NumberInput.h"
#include "NumberText.h"
#include "ScheduleUnits.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

using namespace BuildingTexts;
using B = Sizing::TBuildingSpec;
using Q = TBuildingQuantity;

// An infinite Most makes rangeProblem give the zero-only messages (kNotPositive or kNegative);
// every such entry in kNumbers has a Least of 0.0, so those messages match the check.
constexpr double kUnbounded = std::numeric_limits<double>::infinity();
constexpr int kLengthDecimals = 3; // a millimetre in metres
constexpr int kPercentDecimals = 2;
constexpr int kLoadDecimals = 2;
constexpr int kFlowDecimals = 2;

// The core's ranges (Sizing.h), and the project file's for what the core leaves open: every node
// of the tree within the file's elevations, every length above 0 and every allowance 0 or more.
// clang-format off
constexpr std::array<TBuildingNumber, 10> kNumbers{{
    {"EditStoreys", kStoreys, Q::Count, &B::storeys, nullptr, 1.0, false, double(Sizing::kMostBuildingStoreys)},
    {"EditFlatsPerStorey", kFlatsPerStorey, Q::Count, &B::flatsPerStorey, nullptr,
     1.0, false, double(Sizing::kMostFlatsPerStorey)},
    {"EditStoreyHeight", kStoreyHeight, Q::Length, nullptr, &B::storeyHeightFt, 0.0, true, Project::kMostElevationFt},
    {"EditFirstStorey", kFirstStorey, Q::Length, nullptr, &B::firstStoreyFt,
     Project::kLeastElevationFt, false, Project::kMostElevationFt},
    {"EditFixtureHeight", kFixtureHeight, Q::Length, nullptr, &B::fixtureHeightFt,
     0.0, false, Project::kMostElevationFt},
    {"EditServiceLength", kServiceLength, Q::Length, nullptr, &B::serviceLengthFt, 0.0, true, kUnbounded},
    {"EditBranchLength", kBranchLength, Q::Length, nullptr, &B::branchLengthFt, 0.0, true, kUnbounded},
    {"EditServiceFittings", kServiceFittings, Q::Percent, nullptr, &B::serviceFittingsPercent,
     0.0, false, kUnbounded},
    {"EditRiserFittings", kRiserFittings, Q::Percent, nullptr, &B::riserFittingsPercent, 0.0, false, kUnbounded},
    {"EditBranchFittings", kBranchFittings, Q::Percent, nullptr, &B::branchFittingsPercent, 0.0, false, kUnbounded},
}};
// clang-format on
constexpr int kStoreyHeightField = 2;

// Only lengths are stored in other units than they are shown: the ...Ft members are converted to
// the window's units, while counts and percentages pass through as they are.
double shownValue(const TBuildingNumber& number, double stored, Project::TUnits units)
{
    return number.Quantity == Q::Length ? ScheduleUnits::lengthIn(stored, units) : stored;
}

// readNumber compares a field's text against this same string to decide whether it was edited, so
// the edit's first text and that comparison must both come from here. Counts are cast to int,
// lengths get up to three decimals and percentages up to two.
QString shown(const TBuildingNumber& number, double stored, Project::TUnits units)
{
    switch (number.Quantity) {
    case Q::Count: return QString::number(static_cast<int>(stored));
    case Q::Length: return formatUpTo(shownValue(number, stored, units), kLengthDecimals);
    case Q::Percent: break;
    }
    return formatUpTo(stored, kPercentDecimals);
}

// Counts always name both ends of their range. For the others an unbounded Most picks a zero-only
// message, and a bounded one picks kAboveUpTo or kNotBetween by LeastExcluded. For example, the
// storey height (Least 0 excluded, Most kMostElevationFt) gets kAboveUpTo with 0 and the most
// elevation in the window's units.
QString rangeProblem(const TBuildingNumber& number, Project::TUnits units)
{
    const QString label = number.Label.toString();
    const QString least = shown(number, number.Least, units);
    if (number.Quantity == Q::Count)
        return kNotWhole.toString().arg(label, least, shown(number, number.Most, units));
    if (std::isinf(number.Most))
        return (number.LeastExcluded ? kNotPositive : kNegative).toString().arg(label);
    return (number.LeastExcluded ? kAboveUpTo : kNotBetween)
        .toString()
        .arg(label, least, shown(number, number.Most, units));
}

// The field's value in the file's units, from its text, or the start's when the text is as shown.
bool readNumber(const QString& text, const TBuildingNumber& number, Project::TUnits units, B& building,
                QString& problem)
{
    // Exactly one of Count and Member is set; a count's int is widened to double so that one check
    // below serves every kind.
    const double start = number.Count != nullptr ? building.*number.Count : building.*number.Member;
    double stored = start;
    // A text left as shown keeps the exact stored value; otherwise a length shown in metres to
    // three decimals would be converted back to feet slightly changed.
    if (text != shown(number, start, units)) {
        double typed = 0.0;
        // Text that does not parse, or that parses to an infinite or NaN value, is reported as not
        // a number, before any range check.
        if (!parseNumberEitherMark(text, typed) || !std::isfinite(typed)) {
            problem = kNotANumber.toString().arg(number.Label);
            return false;
        }
        // A typed length is converted to the file's units here and only here; counts and
        // percentages are stored as typed.
        stored = number.Quantity == Q::Length ? ScheduleUnits::lengthFt(typed, units) : typed;
    }
    // Written negated so that a NaN counts as below the least. For example, a storey height of 0
    // with LeastExcluded gives !(0 > 0), which is true, so it is refused.
    const bool belowLeast = number.LeastExcluded ? !(stored > number.Least) : !(stored >= number.Least);
    // A count must be whole: 2.5 storeys fails because 2.5 != floor(2.5).
    const bool whole = number.Quantity != Q::Count || stored == std::floor(stored);
    if (!std::isfinite(stored) || belowLeast || stored > number.Most || !whole) {
        problem = rangeProblem(number, units);
        return false;
    }
    // The member is written only after every check has passed, so a refused field leaves the
    // building's value from the start.
    if (number.Count != nullptr)
        building.*number.Count = static_cast<int>(stored);
    else
        building.*number.Member = stored;
    return true;
}

// Wrapped left to right so that the number and its unit keep their order inside the Persian
// sentence.
QString lengthWithUnit(double lengthFt, Project::TUnits units)
{
    return DesignTexts::leftToRight(formatUpTo(ScheduleUnits::lengthIn(lengthFt, units), kLengthDecimals) + u' '
                                    + ScheduleUnits::lengthUnit(units));
}

// What no single field's range says: the highest fixture within the file's elevations (the
// lowest node is the first storey's floor or the source, each within them already), and a flat
// that draws water in the column.
bool checkWhole(const B& building, Project::TUnits units, Design::TLoadColumn column, TBuildingReading& reading)
{
    // The highest fixture's height: for example, a first storey at 0 ft, 5 storeys 10 ft apart and
    // fixtures 4 ft up give 0 + 4·10 + 4 = 44 ft.
    const double topFt
        = building.firstStoreyFt + (building.storeys - 1) * building.storeyHeightFt + building.fixtureHeightFt;
    // Negated so that a NaN height fails too.
    if (!(topFt <= Project::kMostElevationFt)) {
        // The height is blamed on the storey height field, so kStoreyHeightField must stay that
        // entry's index in kNumbers.
        reading.Field = kStoreyHeightField;
        reading.Problem = kTooTall.toString().arg(kNumbers[kStoreyHeightField].Label, lengthWithUnit(topFt, units),
                                                  lengthWithUnit(Project::kMostElevationFt, units));
        return false;
    }
    double flatFu = 0.0;
    // A flat with no load, or one whose total fails, is a fault of the fixture table rather than
    // of any field, hence Field −1.
    if (!Design::totalFixtureUnits(building.flatFixtureCounts, column, flatFu) || !(flatFu > 0.0)) {
        reading.Field = -1;
        reading.Problem = kNoFlatLoad.toString().arg(loadColumnName(column));
        return false;
    }
    return true;
}

} // namespace

// The span's order is both the dialog's row order and the index that reading.Field reports.
std::span<const TBuildingNumber> buildingNumbers() { return kNumbers; }

// Total, and any value the switch does not name, falls through to the total column's name.
QString loadColumnName(Design::TLoadColumn column)
{
    switch (column) {
    case Design::TLoadColumn::Cold: return DesignTexts::kColumnCold.toString();
    case Design::TLoadColumn::Hot: return DesignTexts::kColumnHot.toString();
    case Design::TLoadColumn::Total: break;
    }
    return DesignTexts::kColumnTotal.toString();
}

// A count has no unit, so it gets an empty string.
QString buildingUnit(const TBuildingNumber& number, Project::TUnits units)
{
    switch (number.Quantity) {
    case Q::Length: return ScheduleUnits::lengthUnit(units);
    case Q::Percent: return QStringLiteral("%");
    case Q::Count: break;
    }
    return {};
}

// Goes through the same shown() that readNumber compares against, which is what lets an unedited
// field keep its exact value.
QString buildingNumberText(const TBuildingNumber& number, const B& building, Project::TUnits units)
{
    return shown(number, number.Count != nullptr ? building.*number.Count : building.*number.Member, units);
}

bool readBuilding(std::span<const QString> texts, const B& start, const std::vector<int>& flatCounts,
                  Project::TUnits units, Design::TLoadColumn column, TBuildingReading& reading)
{
    // The start's values are the fallback for unedited fields; the fixture counts always come from
    // the table.
    B building = start;
    building.flatFixtureCounts = flatCounts;
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        // A text missing from `texts` is read as an empty string.
        const QString text = i < texts.size() ? texts[i] : QString();
        // Stops at the first field at fault, so the reported Field is the earliest in dialog
        // order.
        if (!readNumber(text, kNumbers[i], units, building, reading.Problem)) {
            reading.Field = static_cast<int>(i);
            return false;
        }
    }
    if (!checkWhole(building, units, column, reading))
        return false;
    // The core's own word last: a building it refuses is never offered.
    Sizing::TSchedule scratch;
    // The scratch tree is only a test and is then dropped; a refusal here has no single field to
    // blame.
    if (!Sizing::buildingTree(building, scratch)) {
        reading.Field = -1;
        reading.Problem = kNotBuilt.toString();
        return false;
    }
    // reading.Building is written only on success.
    reading.Building = std::move(building);
    reading.Problem.clear();
    reading.Field = -1;
    return true;
}

bool previewBuilding(const B& building, const Sizing::TSchedule& like, TBuildingPreview& preview)
{
    // Only the header's load column and supply are taken from `like`; the segments come from
    // buildingTree alone.
    Sizing::TSchedule made;
    made.loadColumn = like.loadColumn;
    made.supply = like.supply;
    if (!Sizing::buildingTree(building, made))
        return false;
    TBuildingPreview result;
    // The number of rows is the number of segments the tree makes.
    result.Rows = made.segments.size();
    for (const Sizing::TSegment& segment : made.segments) {
        double ownFu = 0.0;
        // The building's load is the sum of each segment's own fixture units; if any one of them
        // fails, the whole preview fails.
        if (!Sizing::ownFixtureUnits(segment, made.loadColumn, ownFu))
            return false;
        result.FixtureUnits += ownFu;
    }
    // HasDemand is false where demandGpm gives no flow, and the text then shows the load against
    // the table's largest.
    result.HasDemand = Design::demandGpm(result.FixtureUnits, made.supply, result.Gpm);
    // `preview` is assigned only at the end, so a failure leaves the caller's preview untouched.
    preview = result;
    return true;
}

QString buildingPreviewText(const TBuildingPreview& preview)
{
    using namespace DesignTexts;
    const QString load = formatUpTo(preview.FixtureUnits, kLoadDecimals);
    QString text = kRowsMade.toString().arg(preview.Rows) + u'\n';
    // Without a demand, the second line shows the load and the table's limit instead of a flow.
    if (!preview.HasDemand)
        return text + kLoadAboveTable.toString().arg(load, formatUpTo(Design::kMaxFixtureUnits, kLoadDecimals));
    // The flow appears in gpm and in L/s, both with two fixed decimals, wrapped left to right
    // inside the Persian line.
    const QString gpm = formatFixed(preview.Gpm, kFlowDecimals) + QStringLiteral(" gpm");
    const QString litres = formatFixed(Design::flowLitresPerSecond(preview.Gpm), kFlowDecimals);
    return text
        + QStringLiteral("%1: %2 %3%4%5")
              .arg(kWholeBuilding, load, kFixtureUnits, kReadingArrow,
                   leftToRight(gpm + QStringLiteral(" = ") + litres + QStringLiteral(" L/s")));
}

// Starts from a default project and copies only the units and the schedule, so nothing else of
// `current` is carried over.
bool buildingProject(const Project::TProject& current, const B& building, Project::TProject& made)
{
    Project::TProject project;
    project.units = current.units;
    project.schedule = current.schedule;
    if (!Sizing::buildingTree(building, project.schedule))
        return false;
    // `made` is replaced only when buildingTree accepts the building.
    made = std::move(project);
    return true;
}
