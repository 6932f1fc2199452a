/*
 * Builds a scroll area that holds a grid: a header row from kFixtureHeaders, then one row for each
 * entry of fixtureLoadTable, with three captions, a load label and a count box named by the
 * entry's index. FCounts and FLoads keep the boxes and labels in table order, so index i in either
 * belongs to entry i of the fixture table. counts, setCounts and setColumn all rely on that
 * matching order. A change in any box is passed on as countsChanged, and setCounts turns a whole
 * update into one signal.
 */
#include "FixtureCountTable.h"

#include "DemandForm.h"
#include "DesignDialogParts.h"
#include "DesignTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

#include <array>

namespace {

using namespace DesignTexts;
using K = TDialogKind;

// The table's columns, right to left: what the fixture is, then its load and its count.
enum TFixtureColumn { kFixtureCol, kUseCol, kControlCol, kLoadCol, kCountCol };
// The smallest height the area takes; beyond it, the rows scroll.
constexpr int kTableHeightPx = 330;
// Room beside the table's widest row for the scroll area's frame.
constexpr int kTableFramePx = 4;

// clang-format off
constexpr auto kFixtureHeaders = std::to_array<TDialogCell>({
    {nullptr, kHeaderFixture, K::Header, 0, kFixtureCol},
    {nullptr, kHeaderUse,     K::Header, 0, kUseCol},
    {nullptr, kHeaderControl, K::Header, 0, kControlCol},
    {nullptr, kHeaderLoad,    K::Header, 0, kLoadCol},
    {nullptr, kHeaderCount,   K::Header, 0, kCountCol},
});
// clang-format on

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

// Under the headers one row per fixture of the regulations' table: what it is, its load in the
// chosen column, and its count.
TFixtureCountTable::TFixtureCountTable(QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("FixtureTable"));
    // Resizable, so the inner grid widens to the area's width.
    setWidgetResizable(true);
    // The minimum width set below leaves room for the widest row, so a horizontal bar is never
    // needed.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    // The grid widget has no parent until setWidget takes it.
    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    addDialogCells(grid, table, kFixtureHeaders, {});
    // Grid row 0 holds the headers, so row r holds fixture r−1. For example, grid row 1 has
    // FixtureCount0.
    int row = 1;
    for (const Design::TFixtureLoad& fixture : Design::fixtureLoadTable()) {
        const std::array texts{utf8(fixture.Fixture), utf8(fixture.Use), utf8(fixture.Control)};
        for (const int column : {kFixtureCol, kUseCol, kControlCol})
            addDialogCell(grid, table, {nullptr, texts[static_cast<std::size_t>(column)], K::Caption, row, column});
        const QByteArray index = QByteArray::number(row - 1);
        const QByteArray loadName = "FixtureLoad" + index;
        const QByteArray countName = "FixtureCount" + index;
        // The casts rely on LoadText making a QLabel and CountBox making a QSpinBox. The names'
        // byte arrays only need to live until addDialogCell has copied them into the object names.
        FLoads.push_back(
            static_cast<QLabel*>(addDialogCell(grid, table, {loadName.constData(), {}, K::LoadText, row, kLoadCol})));
        auto* count = static_cast<QSpinBox*>(
            addDialogCell(grid, table, {countName.constData(), {}, K::CountBox, row, kCountCol}));
        connect(count, &QSpinBox::valueChanged, this, &TFixtureCountTable::countsChanged);
        FCounts.push_back(count);
        ++row;
    }
    setWidget(table);
    setMinimumHeight(kTableHeightPx);
    // The width is the grid's preferred width, plus the vertical bar's width and the frame.
    setMinimumWidth(table->sizeHint().width() + verticalScrollBar()->sizeHint().width() + kTableFramePx);
    // The labels start in the Total column.
    setColumn(Design::TLoadColumn::Total);
}

std::vector<int> TFixtureCountTable::counts() const
{
    std::vector<int> counts;
    counts.reserve(FCounts.size());
    for (const QSpinBox* count : FCounts)
        counts.push_back(count->value());
    return counts;
}

bool TFixtureCountTable::setCounts(const std::vector<int>& counts)
{
    if (counts.size() != FCounts.size())
        return false;
    // Every value is checked before any box is set, so one bad value leaves all the boxes
    // unchanged.
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] < FCounts[i]->minimum() || counts[i] > FCounts[i]->maximum())
            return false;
    {
        // One notice for the whole table, not one for each box.
        const QSignalBlocker quiet(this);
        for (std::size_t i = 0; i < counts.size(); ++i)
            FCounts[i]->setValue(counts[i]);
    }
    // Emitted once even when no value actually changed.
    emit countsChanged();
    return true;
}

void TFixtureCountTable::setColumn(Design::TLoadColumn column)
{
    const auto fixtures = Design::fixtureLoadTable();
    // fixtureUnits gives entry i's load in the chosen column, and the label at the same index
    // shows it.
    for (std::size_t i = 0; i < FLoads.size(); ++i)
        FLoads[i]->setText(fixtureLoadText(Design::fixtureUnits(fixtures[i], column)));
}
