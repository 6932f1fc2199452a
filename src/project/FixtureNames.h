#pragma once
// The fixture table's rows and columns as every view names them: the schedule window's header
// and tooltips, and the PDF's title block and fixtures table.

#include "FixtureLoads.h"

#include <QString>

#include <cstddef>

namespace FixtureNames {

// Row `row` of the fixture table: its name and use, and its control where another row shares
// both, as the two private WCs do ("توالت خصوصی فلاش تانک").
[[nodiscard]] QString fixtureTitle(std::size_t row);

// The column the counted fixtures are read in: «کل», «سرد» or «گرم».
[[nodiscard]] QString loadColumnName(Design::TLoadColumn column);

} // namespace FixtureNames
