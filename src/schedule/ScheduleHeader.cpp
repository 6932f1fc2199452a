/*
 * Copies a project's title, units and schedule settings, everything but its segments, into a
 * TScheduleHeader and back, and builds a new project from the header's defaults. The booster
 * comparison walks a table of pointers to its double members. The static_assert ties the table's
 * length to the struct's size, so a member added to the core's struct fails the build until it is
 * listed.
 */
#include "ScheduleHeader.h"

#include <array>

namespace {

using B = Sizing::TBooster;
// Only double members fit this array, because its element type is deduced as a pointer to a double
// member of TBooster.
constexpr std::array kBoosterMembers{
    &B::tankLevelFt,       &B::suctionLossPsi, &B::setLossPsi, &B::designPsiPer100ft, &B::differentialPsi,
    &B::preChargeBelowPsi, &B::startsPerHour,  &B::efficiency, &B::altitudeM,         &B::occupants};
// A member the core adds must be compared too.
static_assert(sizeof(Sizing::TBooster) == kBoosterMembers.size() * sizeof(double));

} // namespace

bool THeaderBooster::operator==(const THeaderBooster& other) const
{
    for (const auto member : kBoosterMembers)
        if (this->*member != other.*member)
            return false;
    return true;
}

TScheduleHeader headerOf(const Project::TProject& project)
{
    const Sizing::TSchedule& s = project.schedule;
    // Aggregate initialization is positional, so this order must follow TScheduleHeader's field
    // order.
    return {project.title,        s.roughnessClass,    s.supply,     s.sourcePsi,
            s.meterAndDevicesPsi, s.heightFt,          s.fixturePsi, s.mainLimitFtPerS,
            s.branchLimitFtPerS,  project.units,       s.layout,     s.staticSourcePsi,
            s.material,           s.waterTemperatureC, s.source,     THeaderBooster{s.booster},
            s.loadColumn};
}

void applyHeader(const TScheduleHeader& header, Project::TProject& project)
{
    Sizing::TSchedule& s = project.schedule;
    project.title = header.title;
    s.roughnessClass = header.roughnessClass;
    s.supply = header.supply;
    s.sourcePsi = header.sourcePsi;
    s.meterAndDevicesPsi = header.meterAndDevicesPsi;
    s.heightFt = header.heightFt;
    s.fixturePsi = header.fixturePsi;
    s.mainLimitFtPerS = header.mainLimitFtPerS;
    s.branchLimitFtPerS = header.branchLimitFtPerS;
    project.units = header.units;
    s.layout = header.layout;
    s.staticSourcePsi = header.staticSourcePsi;
    s.material = header.material;
    s.waterTemperatureC = header.waterTemperatureC;
    s.source = header.source;
    // The header's booster is sliced back to its Sizing::TBooster base.
    s.booster = header.booster;
    s.loadColumn = header.loadColumn;
}

Project::TProject newProject()
{
    Project::TProject project;
    // Settings come from the header's member defaults; the segments stay as a default-constructed
    // project has them.
    applyHeader(TScheduleHeader{}, project);
    return project;
}
