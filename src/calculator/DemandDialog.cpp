/*
 * Builds the demand helper from kLayout and places the fixture count table in row 2 while the rows
 * are being made, then finds the controls again by their object names. Each input change (a column
 * radio, the supply, the typed load, the counts) calls refresh. refresh writes the table's loads
 * for the chosen column and sets the summary from outcome(), which hands the counts, column,
 * supply and typed text to evaluateDemand. setCounts loads a row's state with signals blocked and
 * refreshes once at the end. apply emits the flow and the load only when the result is Ok and
 * positive.
 */
#include "DemandDialog.h"

#include "DesignDialogParts.h"
#include "DesignTexts.h"
#include "FixtureCountTable.h"
#include "PlainMessage.h"
#include "SupplyChoice.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <array>

namespace {

using namespace DesignTexts;
using K = TDialogKind;

// The window's columns: the load column's caption and its three choices, then room to spare.
enum TDialogColumn { kCaptionCol, kTotalCol, kColdCol, kHotCol, kFieldCol, kSpareCol, kColumnCount };
// The fixture table's row, which the table fills across the window.
constexpr int kTableRow = 2;

// clang-format off
constexpr auto kLayout = std::to_array<TDialogCell>({
    // object name,   text,             kind,             row,       column,      columns
    {nullptr,         kColumnLabel,     K::Caption,       0,         kCaptionCol},
    {"ColumnTotal",   kColumnTotal,     K::Radio,         0,         kTotalCol},
    {"ColumnCold",    kColumnCold,      K::Radio,         0,         kColdCol},
    {"ColumnHot",     kColumnHot,       K::Radio,         0,         kHotCol},
    {"SupplyChoice",  {},               K::SupplyChoice,  1,         kCaptionCol, kColumnCount},
    {nullptr,         kDirectLoadLabel, K::Caption,       3,         kCaptionCol, kFieldCol},
    {"DirectLoad",    {},               K::NumberField,   3,         kFieldCol},
    {"DemandSummary", {},               K::Summary,       4,         kCaptionCol, kColumnCount},
    {"ApplyAndClose", {},               K::ApplyAndClose, 5,         kCaptionCol, kColumnCount},
});
// clang-format on

} // namespace

TDemandDialog::TDemandDialog(QWidget* parent)
    : QDialog(parent)
{
    prepareDesignDialog(this, "DemandDialog", kDemandTitle.toString());
    auto* grid = new QGridLayout(this);
    // addDialogCells calls this after each row's cells. kLayout has no cell in row 2, so the count
    // table is the only thing there, and it spans every column.
    addDialogCells(grid, this, kLayout, [this, grid](int row) {
        if (row != kTableRow)
            return;
        // Made in its row's turn, so that the tab order goes through the counts before the typed load.
        FTable = new TFixtureCountTable(this);
        grid->addWidget(FTable, kTableRow, kCaptionCol, 1, kColumnCount);
    });
    // The spare column takes all the extra width, so the radio and field columns keep their
    // natural widths.
    grid->setColumnStretch(kSpareCol, 1);
    // dialogChild asserts that the name exists, so these names must match kLayout's object names.
    FColumnTotal = dialogChild<QRadioButton>(this, "ColumnTotal");
    FColumnCold = dialogChild<QRadioButton>(this, "ColumnCold");
    FColumnHot = dialogChild<QRadioButton>(this, "ColumnHot");
    // Total is the starting column. It is checked before the toggled connections exist, so no
    // refresh runs yet.
    FColumnTotal->setChecked(true);
    FSupply = dialogChild<TSupplyChoice>(this, "SupplyChoice");
    FDirectLoad = dialogChild<QLineEdit>(this, "DirectLoad");
    FSummary = dialogChild<QLabel>(this, "DemandSummary");

    // BtnApply is the button that the ApplyAndClose cell creates.
    connect(dialogChild<QPushButton>(this, "BtnApply"), &QPushButton::clicked, this, &TDemandDialog::apply);
    for (QRadioButton* button : {FColumnTotal, FColumnCold, FColumnHot})
        connect(button, &QRadioButton::toggled, this, &TDemandDialog::refresh);
    // A change of supply is passed on outward after the summary has been rewritten with it.
    connect(FSupply, &TSupplyChoice::supplyChanged, this, [this](Design::TSupply supply) {
        refresh();
        emit supplyChanged(supply);
    });
    connect(FDirectLoad, &QLineEdit::textChanged, this, &TDemandDialog::refresh);
    // FTable was set by the row callback during addDialogCells, so it is not null here.
    connect(FTable, &TFixtureCountTable::countsChanged, this, &TDemandDialog::refresh);
    // The first refresh fills the load labels and the summary before the dialog is shown.
    refresh();
}

Design::TSupply TDemandDialog::supply() const { return FSupply->supply(); }

void TDemandDialog::setSupply(Design::TSupply supply) { FSupply->setSupply(supply); }

void TDemandDialog::setCounts(std::span<const int> counts, Design::TLoadColumn column)
{
    FDirectLoad->clear();
    // A row without counts starts from none counted.
    std::vector<int> start(counts.begin(), counts.end());
    // The counts are padded with zeros or cut to the fixture table's length. For example, an empty
    // span gives all zeros, so the table never rejects the counts for their length. It still
    // rejects any value out of range and keeps its boxes as they were.
    start.resize(Design::fixtureLoadTable().size(), 0);
    {
        // Blocked, so the table's countsChanged does not refresh while the old column is still
        // checked.
        const QSignalBlocker blocker(FTable);
        (void)FTable->setCounts(start);
    }
    // The radios stay blocked until the function returns, so the check below causes no refresh of
    // its own; one refresh follows once everything is set.
    const QSignalBlocker totalBlocker(FColumnTotal);
    const QSignalBlocker coldBlocker(FColumnCold);
    const QSignalBlocker hotBlocker(FColumnHot);
    (column == Design::TLoadColumn::Cold      ? FColumnCold
         : column == Design::TLoadColumn::Hot ? FColumnHot
                                              : FColumnTotal)
        ->setChecked(true);
    refresh();
}

Design::TLoadColumn TDemandDialog::column() const
{
    // When no radio is checked, the result falls through to Total.
    if (FColumnCold->isChecked())
        return Design::TLoadColumn::Cold;
    if (FColumnHot->isChecked())
        return Design::TLoadColumn::Hot;
    return Design::TLoadColumn::Total;
}

TDemandOutcome TDemandDialog::outcome() const
{
    return evaluateDemand(FTable->counts(), column(), supply(), FDirectLoad->text());
}

void TDemandDialog::refresh()
{
    FTable->setColumn(column());
    FSummary->setText(demandSummaryText(outcome()));
}

void TDemandDialog::apply()
{
    const TDemandOutcome result = outcome();
    // A failed evaluation shows its own message. An Ok result with a flow of 0 or less shows
    // kNothingCounted instead, and nothing is emitted.
    if (!result.Ok || result.Gpm <= 0.0) {
        // No fixture counted: a flow of 0 would size nothing.
        showPlainMessage(result.Ok ? kNothingCounted.toString() : result.Message);
        return;
    }
    // flowApplied comes before loadApplied.
    emit flowApplied(result.Gpm);
    // A typed load is what was applied, whatever is counted beside it.
    std::vector<int> counts;
    // A typed load that is only spaces counts as not typed, so the counts are sent.
    if (FDirectLoad->text().trimmed().isEmpty())
        counts = FTable->counts();
    emit loadApplied(result.FixtureUnits, counts);
}
