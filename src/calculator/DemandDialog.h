#pragma once
// The demand helper: counts of the fixtures of the regulations' table (or a typed total load),
// the column and the system, and the demand read on Hunter's curve. Modeless; "Apply" (or
// Enter) hands the demand to the calculator's flow field, Esc hides it. The arithmetic and the
// texts are in DemandForm.

#include "Demand.h"
#include "DemandForm.h"

#include <QDialog>

#include <span>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class TFixtureCountTable;
class TSupplyChoice;

class TDemandDialog : public QDialog {
    Q_OBJECT

public:
    explicit TDemandDialog(QWidget* parent = nullptr);

    [[nodiscard]] Design::TSupply supply() const;
    void setSupply(Design::TSupply supply);
    // A schedule row's fixtures to start from, one count per row of the fixture table (none
    // counted when empty), read in its schedule's column; any typed load is cleared.
    void setCounts(std::span<const int> counts, Design::TLoadColumn column);

signals:
    void flowApplied(double flowGpm);
    // The same Apply, as the load it was read from: for a schedule row, sized with its schedule's
    // system. `counts` are the fixtures counted, one per row of the table; empty when the load was
    // typed instead.
    void loadApplied(double fixtureUnits, const std::vector<int>& counts);
    void supplyChanged(Design::TSupply supply);

private:
    [[nodiscard]] Design::TLoadColumn column() const;
    [[nodiscard]] TDemandOutcome outcome() const;
    void refresh();
    void apply();

    TFixtureCountTable* FTable = nullptr;
    QRadioButton* FColumnTotal = nullptr;
    QRadioButton* FColumnCold = nullptr;
    QRadioButton* FColumnHot = nullptr;
    TSupplyChoice* FSupply = nullptr;
    QLineEdit* FDirectLoad = nullptr;
    QLabel* FSummary = nullptr;
};
