/*
 * Turns the fixture load table's rows and load columns into the Persian names every view shows. A
 * row is titled by its fixture and use, and its control is added only when another row has the
 * same fixture and use.
 */
#include "FixtureNames.h"

#include "CommonTexts.h"

#include <algorithm>
#include <string_view>

namespace FixtureNames {
namespace {

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

QString fixtureTitle(std::size_t row)
{
    const auto table = Design::fixtureLoadTable();
    if (row >= table.size())
        return {};
    const Design::TFixtureLoad& fixture = table[row];
    const auto alike = [&fixture](const Design::TFixtureLoad& other) {
        return other.Fixture == fixture.Fixture && other.Use == fixture.Use;
    };
    QString title = utf8(fixture.Fixture) + u' ' + utf8(fixture.Use);
    // The count includes this row itself, so more than one means another row shares its fixture
    // and use.
    if (std::count_if(table.begin(), table.end(), alike) > 1)
        title += u' ' + utf8(fixture.Control);
    return title;
}

QString loadColumnName(Design::TLoadColumn column)
{
    using namespace CommonTexts;
    switch (column) {
    case Design::TLoadColumn::Cold: return kLoadColumnCold.toString();
    case Design::TLoadColumn::Hot: return kLoadColumnHot.toString();
    // Total breaks out to the shared fallback, so any value outside the three enumerators is also
    // named «کل».
    case Design::TLoadColumn::Total: break;
    }
    return kLoadColumnTotal.toString();
}

} // namespace FixtureNames
