// The schedule window's new building: the dialog's numbers made into a riser tree, in a new
// project that keeps the header, after the question about unsaved changes that New asks.
#include "FormSchedule.h"

#include "BuildingDialog.h"
#include "BuildingTexts.h"
#include "ScheduleModel.h"
#include "ScheduleTable.h"

#include <QUndoStack>

void TFormSchedule::newBuildingCommand()
{
    TBuildingDialog dialog(FLastBuilding, FModel->project().schedule, FModel->units(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kept even if the question below is cancelled: the user comes back to the same building.
    FLastBuilding = dialog.building();
    newBuilding(FLastBuilding);
}

bool TFormSchedule::newBuilding(const Sizing::TBuildingSpec& building)
{
    // Made before anything is asked or replaced: a building the core refuses changes nothing.
    Project::TProject project;
    if (!buildingProject(FModel->project(), building, project)) {
        showWarning(BuildingTexts::kNotBuilt.toString());
        return false;
    }
    if (askToSave() == TAnswer::Cancelled)
        return false;
    FModel->setProject(std::move(project));
    replaceProject({});
    // Made from typed numbers, it is work that no file holds yet: closing asks, and the minute's copy keeps it.
    FModel->undoStack()->resetClean();
    FUnsavedWithoutHistory = true;
    FChangedSinceAutosave = true;
    updateTitle();
    focusFirstCell();
    return true;
}

// The first cell of the first row that the user types in, as a click would choose it.
void TFormSchedule::focusFirstCell()
{
    if (FModel->rowCount() == 0)
        return;
    for (const int column : FTable->shownColumns())
        if (FModel->editable(column)) {
            FTable->selectOnly(0, column);
            FTable->scrollTo(FTable->currentIndex());
            break;
        }
    activateWindow();
    FTable->setFocus(Qt::OtherFocusReason);
}
