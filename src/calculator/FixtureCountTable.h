#pragma once
// The fixtures of the regulations' table پ۱-۲-۲ with a count box beside each, as the demand helper
// and the building dialog count one outlet's fixtures: what each fixture is, its load in the
// column chosen (a dash where it draws no water) and how many there are. A scroll area of its own,
// since the table is taller than either window wants to be; Tab goes from count to count, and the
// area follows, never stopping on the area itself.

#include "FixtureLoads.h"

#include <QScrollArea>

#include <vector>

class QLabel;
class QSpinBox;

class TFixtureCountTable : public QScrollArea {
    Q_OBJECT

public:
    // Its count boxes are FixtureCount0, FixtureCount1…, one per row of the table, in its order.
    explicit TFixtureCountTable(QWidget* parent = nullptr);

    // One count per row of the fixture table.
    [[nodiscard]] std::vector<int> counts() const;
    // Counts of another length, or out of a box's range, leave the boxes as they were: false.
    bool setCounts(const std::vector<int>& counts);
    void setColumn(Design::TLoadColumn column);

signals:
    void countsChanged();

private:
    std::vector<QSpinBox*> FCounts;
    std::vector<QLabel*> FLoads;
};
