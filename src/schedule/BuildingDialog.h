#pragma once
// The new-building dialog: a typical residential building from a few numbers, in the window's
// units, and one flat's fixtures counted in the demand helper's table with their load in the
// schedule's column and their demand. It shows, as it is typed, how many rows the tree will have
// and the whole building's load and demand; OK ("ساختن") is offered only for a building the core
// makes, and otherwise the line above the buttons names the field at fault. The numbers, their
// ranges and the reading are in BuildingFields.

#include "BuildingFields.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class TFixtureCountTable;

class TBuildingDialog : public QDialog {
    Q_OBJECT

public:
    // `start`: the fields' first values (the last building made, or the core's defaults); `like`:
    // the schedule the building will join, for its load column and its system.
    TBuildingDialog(const Sizing::TBuildingSpec& start, const Sizing::TSchedule& like, Project::TUnits units,
                    QWidget* parent = nullptr);

    // The building the fields give; the last one read when OK was offered.
    [[nodiscard]] const Sizing::TBuildingSpec& building() const { return FBuilding; }

private:
    void addFields(QWidget* parent);
    void refresh();
    void markField(int field);

    Sizing::TBuildingSpec FStart;
    Sizing::TBuildingSpec FBuilding;
    Sizing::TSchedule FLike; // its header only: the column and the system
    Project::TUnits FUnits;
    std::vector<QLineEdit*> FEdits;
    TFixtureCountTable* FTable = nullptr;
    QLabel* FFlatSummary = nullptr;
    QLabel* FPreview = nullptr;
    QLabel* FProblem = nullptr;
    QPushButton* FBuild = nullptr;
};
