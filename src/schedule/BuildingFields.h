#pragma once
// The new-building dialog without its widgets: one field for each number of Sizing::TBuildingSpec,
// shown and typed in the window's units (ft or m, %, whole counts), each with the range the core
// and the project file hold; the building read from the fields as a whole, with the first field
// at fault; and what the building will make, before it is made. A typed value is converted to the
// file's units once, and a field left as it was shown keeps its value exactly.

#include "ProjectFile.h"

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

enum class TBuildingQuantity { Count, Length, Percent };

struct TBuildingNumber {
    const char* Name; // the edit box's object name
    QStringView Label;
    TBuildingQuantity Quantity;
    int Sizing::TBuildingSpec::*Count;     // a count's member; nullptr for the others
    double Sizing::TBuildingSpec::*Member; // a length's or a percentage's; nullptr for a count
    double Least;                          // in the file's units
    bool LeastExcluded;
    double Most; // infinite where only the finite numbers bound it
};

// In the order the dialog shows them: the building's shape, its heights, its lengths, the fittings.
[[nodiscard]] std::span<const TBuildingNumber> buildingNumbers();

// The column's name as the demand helper's choice says it: «کل», «آب سرد» or «آب گرم».
[[nodiscard]] QString loadColumnName(Design::TLoadColumn column);

// "ft" or "m", "%"; nothing for a count.
[[nodiscard]] QString buildingUnit(const TBuildingNumber& number, Project::TUnits units);
[[nodiscard]] QString buildingNumberText(const TBuildingNumber& number, const Sizing::TBuildingSpec& building,
                                         Project::TUnits units);

// The building the fields give. `texts` holds the fields' texts in buildingNumbers()' order; a
// text equal to the one buildingNumberText showed for `start` keeps start's value. False, with the
// Persian reason and the field at fault (-1 for the counts), for a field that is not a number or
// lies outside its range, a building taller than the project file holds, or a flat that draws
// nothing in the schedule's column.
struct TBuildingReading {
    Sizing::TBuildingSpec Building;
    QString Problem;
    int Field = -1;
};
[[nodiscard]] bool readBuilding(std::span<const QString> texts, const Sizing::TBuildingSpec& start,
                                const std::vector<int>& flatCounts, Project::TUnits units, Design::TLoadColumn column,
                                TBuildingReading& reading);

// What a building makes in a schedule like `like` (its column and its system): the rows and the
// whole building's load and demand at the source.
struct TBuildingPreview {
    std::size_t Rows = 0;
    double FixtureUnits = 0.0;
    bool HasDemand = false; // false for a load beyond the demand table
    double Gpm = 0.0;
};
[[nodiscard]] bool previewBuilding(const Sizing::TBuildingSpec& building, const Sizing::TSchedule& like,
                                   TBuildingPreview& preview);
// The preview's lines, the demand as the demand helper writes it.
[[nodiscard]] QString buildingPreviewText(const TBuildingPreview& preview);

// The project a building makes: the schedule's tree from `building`, everything else of `current`
// (the budget, the pipe, the limits, the units, the load column, the source) kept; no title and
// no keys of another release. False, with `made` untouched, for a building the core refuses.
[[nodiscard]] bool buildingProject(const Project::TProject& current, const Sizing::TBuildingSpec& building,
                                   Project::TProject& made);
