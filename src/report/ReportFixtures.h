#pragma once
// The PDF report's fixtures: where a segment's load is counted rather than typed, the fixtures at
// its outlet, so that the reviewer can add up every load from the regulations' table پ۱-۲-۲ in
// the schedule's column.

#include "ProjectFile.h"
#include "ReportPages.h"
#include "ReportTable.h"

#include <QString>

#include <vector>

namespace Report {

// The most fixtures one table shows across an A4 page at the table's size; more are split into
// further tables beneath, each repeating the outlets.
inline constexpr std::size_t kMostFixtureColumns = 8;

// A row for each segment that counts fixtures: its row, its name and, in a tree, its outlet's
// node; then a column for each fixture counted anywhere, in the table's order, titled with the
// fixture and, as its unit, its load in the schedule's column ("× 2.2", "× 0" where it draws
// none there), each cell the count; and in the last table the outlet's load. Empty for a
// schedule that counts none.
[[nodiscard]] std::vector<TReportTable> fixtureTables(const Project::TProject& project);

// The heading, the tables and a line saying how to read them; nothing where none are counted.
void fixturesSection(TReportPages& pages, const TReportFonts& fonts, const Project::TProject& project);

} // namespace Report
