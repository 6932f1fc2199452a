/*
 * Builds the schedule header's form on one grid and keeps it in two-way step with the
 * TScheduleModel. Most widgets answer a finished edit or a user's choice by copying the model's
 * header, changing one member and handing it back through setHeader, named by the THeaderField it
 * touched; the layout switch calls setLayout instead. The model's headerChanged signal runs
 * showHeader, which redraws every widget with the boxes' and buttons' signals blocked, so showing
 * a value never comes back as an edit. Number and temperature fields remember the text they last
 * showed: unchanged text does nothing, and refused text is put back and reported through
 * editRefused.
 */
#include "ScheduleHeaderPanel.h"

#include "BoosterTexts.h"
#include "CommonTexts.h"
#include "ScheduleBoosterPanel.h"
#include "ScheduleModel.h"
#include "ScheduleTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

using namespace CommonTexts;
using namespace ScheduleTexts;

// Three fields to a row: label, value and unit each.
constexpr int kFieldsPerRow = 3;
// Each field takes three grid columns (label, value, unit). With three fields to a row, the fields
// fill columns 0 to 8, and column 9 is left over to stretch.
constexpr int kColumnsPerField = 3;
// Rows 0 and 1 hold the title, units, material, supply and layout; the header numbers start on the
// row below them.
constexpr int kFirstNumberRow = 2;
// One fixed width for every number edit and for the temperature edit, so the columns line up.
constexpr int kNumberWidthPx = 80;

// The new label is parented to the panel, which owns and deletes it.
QLabel* label(QStringView text, QWidget* parent) { return new QLabel(text.toString(), parent); }

} // namespace

TScheduleHeaderPanel::TScheduleHeaderPanel(TScheduleModel& model, QWidget* parent)
    : QWidget(parent)
    , FModel(model)
{
    setObjectName(QStringLiteral("PanelHeader"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    FTitle = new QLineEdit(this);
    FTitle->setObjectName(QStringLiteral("EditTitle"));
    grid->addWidget(label(kTitleLabel, this), 0, 0);
    // The title spans 2 * 3 - 1 = 5 columns, 1 through 5, leaving the third field's slot, column 6
    // on, to the units row.
    grid->addWidget(FTitle, 0, 1, 1, 2 * kColumnsPerField - 1);
    auto* unitsRow = new QHBoxLayout;
    FUnitsUS = new QRadioButton(kUnitsUS.toString(), this);
    FUnitsSI = new QRadioButton(kUnitsSI.toString(), this);
    FUnitsUS->setObjectName(QStringLiteral("UnitsUS"));
    FUnitsSI->setObjectName(QStringLiteral("UnitsSI"));
    // The group makes the two radio buttons exclusive: checking one unchecks the other.
    auto* unitsGroup = new QButtonGroup(this);
    unitsGroup->addButton(FUnitsUS);
    unitsGroup->addButton(FUnitsSI);
    unitsRow->addWidget(label(kUnitsLabel, this));
    unitsRow->addWidget(FUnitsUS);
    unitsRow->addWidget(FUnitsSI);
    unitsRow->addStretch();
    // The units row sits in the third field's slot of row 0 and spans its three columns.
    grid->addLayout(unitsRow, 0, 2 * kColumnsPerField, 1, kColumnsPerField);

    // Creates FMaterial and its handler; it must run before FMaterial is placed on the grid below.
    addMaterialBox();
    FSupply = new QComboBox(this);
    FSupply->setObjectName(QStringLiteral("ComboSupply"));
    // The item data holds the enum as an int, which the activated handler reads back and
    // showHeader finds with findData.
    FSupply->addItem(kSupplyFlushTank.toString(), static_cast<int>(Design::TSupply::FlushTank));
    FSupply->addItem(kSupplyFlushValve.toString(), static_cast<int>(Design::TSupply::FlushValve));
    grid->addWidget(label(kMaterialLabel, this), 1, 0);
    grid->addWidget(FMaterial, 1, 1, 1, 2);
    grid->addWidget(label(kSupplyLabel.toString() + u':', this), 1, kColumnsPerField);
    grid->addWidget(FSupply, 1, kColumnsPerField + 1, 1, 2);
    // The layout switch takes row 1's third field slot, at column 6.
    addLayoutSwitch(grid, 1, 2 * kColumnsPerField);

    const auto numbers = headerNumbers();
    FNumbers.reserve(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int place = static_cast<int>(i);
        // The place counts left to right, three to a row. For example, place 4 goes to row 2 + 4 /
        // 3 = 3, column (4 % 3) * 3 = 3, the second slot of the second number row.
        addNumberField(numbers[i], grid, kFirstNumberRow + place / kFieldsPerRow,
                       (place % kFieldsPerRow) * kColumnsPerField);
    }
    // The water's temperature takes the place after the last number, as one more field.
    const int after = static_cast<int>(numbers.size());
    // The same place arithmetic continues past the numbers. With, say, seven numbers, the
    // temperature takes place 7 (row 4, column 3), the source place 8 (row 4, column 6) and the
    // load column place 9 (row 5, column 0).
    addTemperatureField(grid, kFirstNumberRow + after / kFieldsPerRow, (after % kFieldsPerRow) * kColumnsPerField);
    addSourceChoice(grid, kFirstNumberRow + (after + 1) / kFieldsPerRow,
                    ((after + 1) % kFieldsPerRow) * kColumnsPerField);
    addLoadColumnChoice(grid, kFirstNumberRow + (after + 2) / kFieldsPerRow,
                        ((after + 2) % kFieldsPerRow) * kColumnsPerField);
    // The booster panel works on the same model; its refusals leave through this panel's own
    // editRefused signal.
    auto* booster = new TScheduleBoosterPanel(FModel, this);
    connect(booster, &TScheduleBoosterPanel::editRefused, this, &TScheduleHeaderPanel::editRefused);
    // Added at rowCount(), below every row used so far, and spanning 3 * 3 + 1 = 10 columns, so it
    // reaches the stretching column.
    grid->addWidget(booster, grid->rowCount(), 0, 1, kFieldsPerRow * kColumnsPerField + 1);
    // Column 9 takes all spare width, so the fields stay packed to the left.
    grid->setColumnStretch(kFieldsPerRow * kColumnsPerField, 1);

    connect(FTitle, &QLineEdit::editingFinished, this, &TScheduleHeaderPanel::titleEdited);
    // activated fires only on the user's choice, not on setCurrentIndex, so showHeader's own
    // settings never reach this handler.
    connect(FSupply, &QComboBox::activated, this, [this] {
        TScheduleHeader header = FModel.header();
        header.supply = static_cast<Design::TSupply>(FSupply->currentData().toInt());
        FModel.setHeader(header, THeaderField::Supply);
    });
    // toggled fires for both buttons on a switch; testing on keeps only the newly checked one, so
    // one switch makes one change.
    connect(FUnitsUS, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            unitsChosen(Project::TUnits::US);
    });
    connect(FUnitsSI, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            unitsChosen(Project::TUnits::SI);
    });
    // Every header change, whether made here, by the booster panel or by an undo or redo, redraws
    // the whole panel.
    connect(&FModel, &TScheduleModel::headerChanged, this, &TScheduleHeaderPanel::showHeader);
    // The unit boxes were already given the defaults for the model's units in addNumberField.
    // Recording that system here keeps the first showHeader from counting as a units switch.
    FBoxesFor = FModel.units();
    showHeader();
}

// One box for what the pipes are, so that a class is never offered for a pipe that has none: the
// galvanized classes, a line, then the computed materials.
void TScheduleHeaderPanel::addMaterialBox()
{
    FMaterial = new QComboBox(this);
    FMaterial->setObjectName(QStringLiteral("ComboMaterial"));
    // Each item's data is its index into pipeChoices(), so the list must keep the same order when
    // the box is built and when its handler reads it.
    const std::vector<TPipeChoice>& choices = pipeChoices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // A separator goes only where a nonzero class is followed by a zero one. For example,
        // classes 1, 2, 0, 0 get one line between the second and third items.
        if (i > 0 && choices[i].RoughnessClass == 0 && choices[i - 1].RoughnessClass != 0)
            FMaterial->insertSeparator(FMaterial->count());
        // The data is i, not the item's row, because a separator takes a row of its own and shifts
        // the later items by one.
        FMaterial->addItem(choices[i].Name, static_cast<int>(i));
    }
    connect(FMaterial, &QComboBox::activated, this, [this] {
        const int choice = FMaterial->currentData().toInt();
        TScheduleHeader header = FModel.header();
        // applyPipeChoice writes the chosen pipe into the header copy, which then goes to the
        // model as one Material change.
        applyPipeChoice(pipeChoices()[static_cast<std::size_t>(choice)], header);
        FModel.setHeader(header, THeaderField::Material);
    });
}

void TScheduleHeaderPanel::addTemperatureField(QGridLayout* grid, int row, int column)
{
    FTemperature = new QLineEdit(this);
    FTemperature->setObjectName(QStringLiteral("EditWaterTemperature"));
    FTemperature->setFixedWidth(kNumberWidthPx);
    FTemperature->setAlignment(Qt::AlignCenter);
    FHotWater = new QCheckBox(kHotWater.toString(), this);
    FHotWater->setObjectName(QStringLiteral("CheckHotWater"));
    FHotWater->setToolTip(
        kHotWaterTip.toString().arg(leftToRight(temperatureText(kHotWaterC) + u' ' + kTemperatureUnit.toString())));
    auto* unitAndHot = new QHBoxLayout;
    unitAndHot->addWidget(label(kTemperatureUnit, this));
    unitAndHot->addWidget(FHotWater);
    unitAndHot->addStretch();
    grid->addWidget(label(kTemperatureLabel, this), row, column);
    grid->addWidget(FTemperature, row, column + 1);
    grid->addLayout(unitAndHot, row, column + 2);
    // editingFinished also fires when the field merely loses focus; temperatureEdited tells that
    // case apart by comparing with FTemperatureShown.
    connect(FTemperature, &QLineEdit::editingFinished, this, &TScheduleHeaderPanel::temperatureEdited);
    // Cleared, hot water goes back to the cold water every project starts with.
    connect(FHotWater, &QCheckBox::clicked, this, [this](bool hot) {
        TScheduleHeader header = FModel.header();
        header.waterTemperatureC = hot ? kHotWaterC : TScheduleHeader{}.waterTemperatureC;
        FModel.setHeader(header, THeaderField::WaterTemperature);
        // Redraws the temperature and the check box at once, from whatever the model now holds.
        showTemperature();
    });
}

void TScheduleHeaderPanel::addLayoutSwitch(QGridLayout* grid, int row, int column)
{
    auto* layoutRow = new QHBoxLayout;
    FLayoutList = new QRadioButton(kLayoutList.toString(), this);
    FLayoutTree = new QRadioButton(kLayoutTree.toString(), this);
    FLayoutList->setObjectName(QStringLiteral("LayoutList"));
    FLayoutTree->setObjectName(QStringLiteral("LayoutTree"));
    auto* group = new QButtonGroup(this);
    group->addButton(FLayoutList);
    group->addButton(FLayoutTree);
    layoutRow->addWidget(label(kLayoutLabel, this));
    layoutRow->addWidget(FLayoutList);
    layoutRow->addWidget(FLayoutTree);
    layoutRow->addStretch();
    // The switch takes the third field slot of the row it is given.
    grid->addLayout(layoutRow, row, column, 1, kColumnsPerField);
    // The layout goes to the model through setLayout, not through a header copy. As with the units
    // buttons, only the newly checked button acts.
    connect(FLayoutList, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FModel.setLayout(Sizing::TLayout::List);
    });
    connect(FLayoutTree, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FModel.setLayout(Sizing::TLayout::Tree);
    });
}

void TScheduleHeaderPanel::addSourceChoice(QGridLayout* grid, int row, int column)
{
    FSource = new QComboBox(this);
    FSource->setObjectName(QStringLiteral("ComboSource"));
    // The item data holds the source enum as an int, which the handler and showHeader read back.
    FSource->addItem(BoosterTexts::kSourceMain.toString(), static_cast<int>(Sizing::TSource::Main));
    FSource->addItem(BoosterTexts::kSourceBooster.toString(), static_cast<int>(Sizing::TSource::Booster));
    grid->addWidget(label(BoosterTexts::kSourceLabel.toString() + u':', this), row, column);
    grid->addWidget(FSource, row, column + 1, 1, 2);
    connect(FSource, &QComboBox::activated, this, [this] {
        TScheduleHeader header = FModel.header();
        // Choosing a booster here makes showHeader mark the main's pressure fields read-only on
        // the next redraw.
        header.source = static_cast<Sizing::TSource>(FSource->currentData().toInt());
        FModel.setHeader(header, THeaderField::SourceChoice);
    });
}

void TScheduleHeaderPanel::addLoadColumnChoice(QGridLayout* grid, int row, int column)
{
    FLoadColumn = new QComboBox(this);
    FLoadColumn->setObjectName(QStringLiteral("ComboLoadColumn"));
    // Three columns, each stored as its enum's int for the handler and for showHeader's findData.
    FLoadColumn->addItem(kLoadColumnTotal.toString(), static_cast<int>(Design::TLoadColumn::Total));
    FLoadColumn->addItem(kLoadColumnCold.toString(), static_cast<int>(Design::TLoadColumn::Cold));
    FLoadColumn->addItem(kLoadColumnHot.toString(), static_cast<int>(Design::TLoadColumn::Hot));
    FLoadColumn->setToolTip(kLoadColumnTip.toString());
    grid->addWidget(label(kLoadColumnLabel.toString() + u':', this), row, column);
    grid->addWidget(FLoadColumn, row, column + 1, 1, 2);
    connect(FLoadColumn, &QComboBox::activated, this,
            [this] { loadColumnChosen(static_cast<Design::TLoadColumn>(FLoadColumn->currentData().toInt())); });
}

void TScheduleHeaderPanel::loadColumnChosen(Design::TLoadColumn column)
{
    TScheduleHeader header = FModel.header();
    // Choosing the column already set makes no change: no question and no undo step.
    if (header.loadColumn == column)
        return;
    header.loadColumn = column;
    // The question is asked only when all three hold: the choice is the hot column, the sizing
    // reads the temperature, and the temperature is not already the hot water's.
    if (column == Design::TLoadColumn::Hot && sizesForTemperature(header) && header.waterTemperatureC != kHotWaterC) {
        // The window title, without Qt's "[*]" modified placeholder, names the question box.
        QMessageBox box(QMessageBox::Question, window()->windowTitle().remove(QStringLiteral("[*]")),
                        kOfferHotWater.toString().arg(
                            leftToRight(temperatureText(kHotWaterC) + u' ' + kTemperatureUnit.toString())),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("AskHotWater"));
        box.button(QMessageBox::Yes)->setText(kButtonSetHotWater.toString());
        box.button(QMessageBox::No)->setText(kButtonKeepTemperature.toString());
        // Pressing Enter takes the hot water's temperature.
        box.setDefaultButton(QMessageBox::Yes);
        // The column and the temperature are one step: an undo takes both back.
        if (box.exec() == QMessageBox::Yes)
            header.waterTemperatureC = kHotWaterC;
    }
    // Whatever the answer, the new column goes to the model in one call named LoadColumn, with the
    // temperature too when Yes was chosen.
    FModel.setHeader(header, THeaderField::LoadColumn);
}

void TScheduleHeaderPanel::showSourceFields(bool booster)
{
    // Only the Source and StaticSource fields change. They turn read-only with a tooltip while a
    // booster feeds the system, and editable with no tooltip otherwise.
    for (TNumberField& field : FNumbers) {
        if (field.Number->Field != THeaderField::Source && field.Number->Field != THeaderField::StaticSource)
            continue;
        field.Edit->setReadOnly(booster);
        field.Edit->setToolTip(booster ? kSourceNotRead.toString() : QString());
    }
}

void TScheduleHeaderPanel::addNumberField(const THeaderNumber& number, QGridLayout* grid, int row, int column)
{
    TNumberField field;
    field.Number = &number;
    field.Edit = new QLineEdit(this);
    // The number's name, read as Latin-1, names the edit, and its unit box with "Unit" added.
    field.Edit->setObjectName(QString::fromLatin1(number.Name));
    field.Edit->setFixedWidth(kNumberWidthPx);
    field.Edit->setAlignment(Qt::AlignCenter);
    // A value that may be negative gets a hint as its placeholder, shown while the field is empty.
    if (number.MayBeNegative)
        field.Edit->setPlaceholderText(kHeightHint.toString());
    grid->addWidget(label(number.Label, this), row, column);
    grid->addWidget(field.Edit, row, column + 1);
    // A velocity gets a plain label rather than a unit box; showNumber fills it with the project's
    // unit.
    if (number.Quantity == THeaderQuantity::Velocity) {
        field.UnitLabel = new QLabel(this);
        grid->addWidget(field.UnitLabel, row, column + 2);
    } else {
        field.Unit = new QComboBox(this);
        field.Unit->setObjectName(QString::fromLatin1(number.Name) + QStringLiteral("Unit"));
        field.Unit->addItems(headerUnitNames(number.Quantity, FModel.units()));
        // The box starts on the default unit for the model's current system.
        field.Unit->setCurrentIndex(defaultHeaderUnit(number.Quantity, FModel.units()));
        grid->addWidget(field.Unit, row, column + 2);
    }
    // The field is copied into FNumbers. The handlers below capture its index, not a reference, so
    // they still find it after a later push_back moves the vector.
    FNumbers.push_back(field);
    const std::size_t index = FNumbers.size() - 1;
    connect(field.Edit, &QLineEdit::editingFinished, this, [this, index] { numberEdited(FNumbers[index]); });
    if (field.Unit != nullptr)
        connect(field.Unit, &QComboBox::currentIndexChanged, this, [this, index] { showNumber(FNumbers[index]); });
}

void TScheduleHeaderPanel::showHeader()
{
    const TScheduleHeader header = FModel.header();
    // The text is set only when it differs, so an unchanged title is not rewritten on every header
    // change.
    if (FTitle->text() != header.title)
        FTitle->setText(header.title);
    {
        // The blockers last to the closing brace, covering every setCurrentIndex and setChecked
        // inside.
        const QSignalBlocker materialBlocker(FMaterial);
        const QSignalBlocker supplyBlocker(FSupply);
        const QSignalBlocker sourceBlocker(FSource);
        const QSignalBlocker columnBlocker(FLoadColumn);
        FLoadColumn->setCurrentIndex(FLoadColumn->findData(static_cast<int>(header.loadColumn)));
        FSource->setCurrentIndex(FSource->findData(static_cast<int>(header.source)));
        // pipeChoiceOf gives the header's pipe as the same index the items carry as data.
        FMaterial->setCurrentIndex(FMaterial->findData(pipeChoiceOf(header)));
        FSupply->setCurrentIndex(FSupply->findData(static_cast<int>(header.supply)));
        const QSignalBlocker usBlocker(FUnitsUS);
        const QSignalBlocker siBlocker(FUnitsSI);
        (header.units == Project::TUnits::SI ? FUnitsSI : FUnitsUS)->setChecked(true);
        const QSignalBlocker listBlocker(FLayoutList);
        const QSignalBlocker treeBlocker(FLayoutTree);
        (header.layout == Sizing::TLayout::Tree ? FLayoutTree : FLayoutList)->setChecked(true);
    }
    // Only a switch of units resets the unit boxes to the new system's defaults; otherwise each
    // box keeps the unit the user picked.
    const bool unitsChanged = header.units != FBoxesFor;
    FBoxesFor = header.units;
    for (TNumberField& field : FNumbers) {
        if (unitsChanged && field.Unit != nullptr) {
            // Blocked so the box's own currentIndexChanged does not call showNumber as well;
            // showNumber runs just below anyway.
            const QSignalBlocker blocker(field.Unit);
            field.Unit->setCurrentIndex(defaultHeaderUnit(field.Number->Quantity, header.units));
        }
        showNumber(field);
    }
    // The main's pressure fields are marked read-only only while the header's source is the
    // booster.
    showSourceFields(header.source == Sizing::TSource::Booster);
    showTemperature();
}

void TScheduleHeaderPanel::showTemperature()
{
    const TScheduleHeader header = FModel.header();
    // The shown text is kept, so that temperatureEdited can tell a real edit from a loss of focus.
    FTemperatureShown = temperatureText(header.waterTemperatureC);
    FTemperature->setText(FTemperatureShown);
    FHotWater->setChecked(header.waterTemperatureC == kHotWaterC);
    // When the sizing does not read the temperature, the edit and the check box are both disabled,
    // and the edit's tooltip says why.
    const bool used = sizesForTemperature(header);
    FTemperature->setEnabled(used);
    FHotWater->setEnabled(used);
    const QString why = used ? QString() : kTemperatureOnlyComputed.toString();
    FTemperature->setToolTip(why);
}

void TScheduleHeaderPanel::temperatureEdited()
{
    // Text unchanged since the last showing means no edit, so no model change and no undo step.
    if (FTemperature->text() == FTemperatureShown)
        return;
    TScheduleHeader header = FModel.header();
    QString problem;
    // On success, readTemperature writes into the header copy. On failure the shown text comes
    // back and the problem is reported.
    if (!readTemperature(FTemperature->text(), header.waterTemperatureC, problem)) {
        FTemperature->setText(FTemperatureShown);
        emit editRefused(problem);
        return;
    }
    FModel.setHeader(header, THeaderField::WaterTemperature);
    // Redraws from the model, so the field shows the stored value in its own format, not the text
    // as typed.
    showTemperature();
}

void TScheduleHeaderPanel::showNumber(TNumberField& field)
{
    const Project::TUnits units = FModel.units();
    // A velocity field has no box and passes unit 0.
    const int unit = field.Unit != nullptr ? field.Unit->currentIndex() : 0;
    // The header's value for this field is formatted in the unit the box shows, and that text is
    // kept to detect the next edit.
    field.Shown = headerNumberText(*field.Number, headerValue(FModel.header(), field.Number->Field), unit, units);
    field.Edit->setText(field.Shown);
    if (field.UnitLabel != nullptr)
        field.UnitLabel->setText(headerUnitNames(field.Number->Quantity, units).constFirst());
}

void TScheduleHeaderPanel::numberEdited(TNumberField& field)
{
    if (field.Edit->text() == field.Shown)
        return;
    const int unit = field.Unit != nullptr ? field.Unit->currentIndex() : 0;
    double usValue = 0.0;
    QString problem;
    // readHeaderNumber converts the typed text, read in the box's unit, into usValue. On failure
    // the old text comes back and the reason is emitted.
    if (!readHeaderNumber(field.Edit->text(), *field.Number, unit, FModel.units(), usValue, problem)) {
        field.Edit->setText(field.Shown);
        emit editRefused(problem);
        return;
    }
    TScheduleHeader header = FModel.header();
    setHeaderValue(header, field.Number->Field, usValue);
    FModel.setHeader(header, field.Number->Field);
    // The model may have had nothing to change; the field shows its value either way.
    showNumber(field);
}

void TScheduleHeaderPanel::titleEdited()
{
    TScheduleHeader header = FModel.header();
    // Compares with the model, not with the last shown text; an unchanged title makes no undo
    // step.
    if (FTitle->text() == header.title)
        return;
    header.title = FTitle->text();
    FModel.setHeader(header, THeaderField::Title);
}

void TScheduleHeaderPanel::unitsChosen(Project::TUnits units)
{
    TScheduleHeader header = FModel.header();
    // Only the units change here. The model's headerChanged then runs showHeader, which resets the
    // unit boxes for the new system.
    header.units = units;
    FModel.setHeader(header, THeaderField::Units);
}
