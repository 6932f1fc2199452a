/*
 * Builds the report's fixtures tables. First the segments whose counted fixtures are sound are
 * picked, then the table rows that any of them counts. Those fixture columns are split into tables
 * of at most kMostFixtureColumns. Every table repeats one row per counting segment, and only the
 * last adds each segment's own load. fixturesSection paints the tables under a heading and ends
 * with a reading legend.
 */
#include "ReportFixtures.h"

#include "CommonTexts.h"
#include "FixtureLoads.h"
#include "FixtureNames.h"
#include "PdfTable.h"
#include "ReportFormat.h"
#include "ReportTexts.h"

#include <algorithm>

namespace Report {
namespace {

using namespace ReportTexts;

constexpr double kLineGapMm = 1.0;
constexpr double kBlockGapMm = 5.0;

// The segments whose loads are counted, in the schedule's order.
std::vector<std::size_t> countingSegments(const Sizing::TSchedule& schedule)
{
    std::vector<std::size_t> counting;
    for (std::size_t i = 0; i < schedule.segments.size(); ++i)
        if (Sizing::hasFixtureCounts(schedule.segments[i]) && Sizing::fixtureCountsAreSound(schedule.segments[i]))
            counting.push_back(i);
    return counting;
}

// The table's rows that any of them counts.
std::vector<std::size_t> countedFixtures(const Sizing::TSchedule& schedule, const std::vector<std::size_t>& counting)
{
    std::vector<std::size_t> counted;
    // Relies on each counting segment's fixtureCounts having an entry for every row of the load
    // table. A row is kept if any counting segment has a positive count there.
    for (std::size_t row = 0; row < Design::fixtureLoadTable().size(); ++row)
        if (std::any_of(counting.begin(), counting.end(),
                        [&](std::size_t i) { return schedule.segments[i].fixtureCounts[row] > 0; }))
            counted.push_back(row);
    return counted;
}

// One table of the fixtures in [first, last) of `counted`; the last table adds each outlet's sum.
TReportTable fixtureTable(const Sizing::TSchedule& schedule, const std::vector<std::size_t>& counting,
                          const std::vector<std::size_t>& counted, std::size_t first, std::size_t last)
{
    const bool isTree = schedule.layout == Sizing::TLayout::Tree;
    // Only the table that reaches the end of the counted rows gets the sum. For example 11 counted
    // fixtures give tables [0, 8) and [8, 11), and only the second has the sum column.
    const bool withSum = last == counted.size();
    TReportTable table;
    table.columns = {{kColumnRow.toString(), {}, false}, {CommonTexts::kColumnSegment.toString(), {}, true}};
    if (isTree)
        table.columns.push_back({kColumnNode.toString(), {}, false});
    const auto loads = Design::fixtureLoadTable();
    for (std::size_t k = first; k < last; ++k) {
        // A fixture that draws nothing in the schedule's load column is shown as "× 0" rather than
        // left out.
        const double unitsEach = Design::fixtureUnits(loads[counted[k]], schedule.loadColumn).value_or(0.0);
        table.columns.push_back({FixtureNames::fixtureTitle(counted[k]),
                                 ReportFormat::leftToRight(QStringLiteral("× ") + ReportFormat::count(unitsEach)),
                                 false});
    }
    if (withSum)
        table.columns.push_back({kColumnFixturesSum.toString(), {}, false});
    for (const std::size_t i : counting) {
        const Sizing::TSegment& segment = schedule.segments[i];
        QStringList cells{QString::number(i + 1), QString::fromStdString(segment.name)};
        if (isTree)
            cells << QString::fromStdString(segment.to);
        for (std::size_t k = first; k < last; ++k)
            cells << QString::number(segment.fixtureCounts[counted[k]]);
        double fixtureUnits = 0.0;
        if (withSum)
            cells << (Sizing::ownFixtureUnits(segment, schedule.loadColumn, fixtureUnits)
                          ? ReportFormat::count(fixtureUnits)
                          : QString());
        table.rows.push_back(cells);
    }
    return table;
}

} // namespace

std::vector<TReportTable> fixtureTables(const Project::TProject& project)
{
    const Sizing::TSchedule& schedule = project.schedule;
    const std::vector<std::size_t> counting = countingSegments(schedule);
    const std::vector<std::size_t> counted = countedFixtures(schedule, counting);
    std::vector<TReportTable> tables;
    // With no counted fixtures the loop never runs, so the result is empty and fixturesSection
    // writes nothing.
    for (std::size_t first = 0; first < counted.size(); first += kMostFixtureColumns)
        tables.push_back(
            fixtureTable(schedule, counting, counted, first, std::min(counted.size(), first + kMostFixtureColumns)));
    return tables;
}

void fixturesSection(TReportPages& pages, const TReportFonts& fonts, const Project::TProject& project)
{
    const std::vector<TReportTable> tables = fixtureTables(project);
    if (tables.empty())
        return;
    pages.makeRoom(pages.mm(2 * kBlockGapMm));
    pages.paragraph(kFixturesHeading.toString(), fonts.heading, pages.mm(2 * kLineGapMm));
    for (const TReportTable& table : tables) {
        paintTable(pages, table, fonts);
        // Each table is followed by a small gap so consecutive split tables stay apart.
        pages.advance(pages.mm(2 * kLineGapMm));
    }
    pages.paragraph(kFixturesLegend.toString().arg(FixtureNames::loadColumnName(project.schedule.loadColumn)),
                    fonts.body, pages.mm(kLineGapMm));
    pages.advance(pages.mm(kBlockGapMm));
}

} // namespace Report
