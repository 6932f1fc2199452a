#include "BuildingDialog.h"

#include "BuildingTexts.h"
#include "DemandForm.h"
#include "DesignDialogParts.h"
#include "FixtureCountTable.h"
#include "ScheduleTexts.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace BuildingTexts;
using K = TDialogKind;

// The fields' grid: a label, the field and its unit on each row; under them the two summaries.
enum TFieldColumn { kLabelCol, kEditCol, kUnitCol, kFieldColumns };
// The fixtures beside the fields, their caption above them.
enum TSideRow { kCaptionRow, kTableRow };

// The wrong field's text, in the colour the window gives a velocity over its limit.
constexpr QColor kFaultColour(0xC0, 0x00, 0x00);

} // namespace

TBuildingDialog::TBuildingDialog(const Sizing::TBuildingSpec& start, const Sizing::TSchedule& like,
                                 Project::TUnits units, QWidget* parent)
    : QDialog(parent)
    , FStart(start)
    , FBuilding(start)
    , FUnits(units)
{
    setObjectName(QStringLiteral("BuildingDialog"));
    setWindowTitle(kDialogTitle.toString());
    setLayoutDirection(Qt::RightToLeft);
    // A window does not take its owner's font; the Persian needs the window's faces.
    if (parent != nullptr)
        setFont(parent->window()->font());
    FLike.loadColumn = like.loadColumn;
    FLike.supply = like.supply;
    if (FStart.flatFixtureCounts.size() != Design::fixtureLoadTable().size())
        FStart.flatFixtureCounts.assign(Design::fixtureLoadTable().size(), 0);

    auto* layout = new QVBoxLayout(this);
    auto* sides = new QHBoxLayout;
    auto* fields = new QWidget(this);
    addFields(fields);
    sides->addWidget(fields, 0, Qt::AlignTop);
    auto* side = new QGridLayout;
    const QString caption = kFlatFixtures.toString().arg(loadColumnName(FLike.loadColumn));
    addDialogCell(side, this, {"FixtureCaption", caption, K::Header, kCaptionRow, 0});
    FTable = new TFixtureCountTable(this);
    FTable->setColumn(FLike.loadColumn);
    FTable->setCounts(FStart.flatFixtureCounts);
    side->addWidget(FTable, kTableRow, 0);
    side->setRowStretch(kTableRow, 1);
    sides->addLayout(side, 1);
    layout->addLayout(sides, 1);

    FProblem = new QLabel(this);
    FProblem->setObjectName(QStringLiteral("BuildingProblem"));
    FProblem->setWordWrap(true);
    QPalette fault = FProblem->palette();
    fault.setColor(QPalette::WindowText, kFaultColour);
    FProblem->setPalette(fault);
    layout->addWidget(FProblem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FBuild = buttons->button(QDialogButtonBox::Ok);
    FBuild->setObjectName(QStringLiteral("BtnBuild"));
    FBuild->setText(kBuild.toString());
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    cancel->setText(ScheduleTexts::kButtonCancel.toString());
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FTable, &TFixtureCountTable::countsChanged, this, &TBuildingDialog::refresh);

    FEdits.front()->setFocus();
    FEdits.front()->selectAll();
    refresh();
}

// One row for each number, in the order of the core's building, then the flat's and the
// building's summaries.
void TBuildingDialog::addFields(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto numbers = buildingNumbers();
    int row = 0;
    for (const TBuildingNumber& number : numbers) {
        addDialogCell(grid, parent, {nullptr, number.Label, K::Caption, row, kLabelCol});
        auto* edit
            = static_cast<QLineEdit*>(addDialogCell(grid, parent, {number.Name, {}, K::NumberField, row, kEditCol}));
        edit->setText(buildingNumberText(number, FStart, FUnits));
        if (number.Member == &Sizing::TBuildingSpec::firstStoreyFt)
            edit->setToolTip(kFirstStoreyHint.toString());
        auto* unit = static_cast<QLabel*>(addDialogCell(grid, parent, {nullptr, {}, K::Caption, row, kUnitCol}));
        unit->setText(buildingUnit(number, FUnits));
        connect(edit, &QLineEdit::textChanged, this, &TBuildingDialog::refresh);
        FEdits.push_back(edit);
        ++row;
    }
    FFlatSummary = static_cast<QLabel*>(
        addDialogCell(grid, parent, {"FlatSummary", {}, K::Summary, row++, kLabelCol, kFieldColumns}));
    FPreview = static_cast<QLabel*>(
        addDialogCell(grid, parent, {"BuildingPreview", {}, K::Summary, row, kLabelCol, kFieldColumns}));
    // Their lines whole, so that the column is as tall as they are: a wrapped label's height is only
    // guessed by the layout beside the fixtures' table, and its last line was cut off.
    for (QLabel* summary : {FFlatSummary, FPreview})
        summary->setWordWrap(false);
}

void TBuildingDialog::refresh()
{
    const std::vector<int> counts = FTable->counts();
    const TDemandOutcome flat = evaluateDemand(counts, FLike.loadColumn, FLike.supply, {});
    FFlatSummary->setText(kOneFlat.toString() + QStringLiteral(":\n") + demandSummaryText(flat));
    std::vector<QString> texts;
    texts.reserve(FEdits.size());
    for (const QLineEdit* edit : FEdits)
        texts.push_back(edit->text());
    TBuildingReading reading;
    TBuildingPreview preview;
    const bool sound = readBuilding(texts, FStart, counts, FUnits, FLike.loadColumn, reading)
        && previewBuilding(reading.Building, FLike, preview);
    if (sound)
        FBuilding = reading.Building;
    FPreview->setText(sound ? buildingPreviewText(preview) : QString());
    FProblem->setText(sound ? QString() : reading.Problem);
    markField(sound ? -1 : reading.Field);
    FBuild->setEnabled(sound);
}

void TBuildingDialog::markField(int field)
{
    for (std::size_t i = 0; i < FEdits.size(); ++i) {
        QPalette palette;
        if (static_cast<int>(i) == field)
            palette.setColor(QPalette::Text, kFaultColour);
        FEdits[i]->setPalette(palette);
    }
}
