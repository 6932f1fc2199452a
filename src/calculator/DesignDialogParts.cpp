/*
 * Turns TDialogCell rows into Qt controls. createCell picks a factory for each kind, addDialogCell
 * names the control and places it in the grid at its row, column and span, and addDialogCells goes
 * through the rows from 0 up to the highest row in the table. In each row it makes that row's
 * cells in table order and then calls fillRow. prepareDesignDialog sets up the window itself. The
 * helpers later find the named controls again through dialogChild.
 */
#include "DesignDialogParts.h"

#include "DesignTexts.h"
#include "FixtureLoads.h"
#include "SupplyChoice.h"
#include "Unit1Layout.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace {

using K = TDialogKind;

// The pixel size that layoutFont is given for every helper window.
constexpr int kDialogFontPx = 13;
constexpr int kNumberFieldWidthPx = 110;
constexpr int kCountWidthPx = 70;
constexpr int kSummaryMarginPx = 6;

QWidget* createCaption(const TDialogCell& cell, QWidget* parent, bool bold)
{
    auto* label = new QLabel(cell.Text.toString(), parent);
    if (bold) {
        // The bold is set on a copy of the label's font and then applied, so only this Header
        // label becomes bold.
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QWidget* createNumberField(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFixedWidth(kNumberFieldWidthPx);
    return edit;
}

QWidget* createUnitBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // Unit symbols are Latin and read left to right.
    box->setLayoutDirection(Qt::LeftToRight);
    return box;
}

QWidget* createCountBox(QWidget* parent)
{
    auto* count = new QSpinBox(parent);
    // The lower bound of 0 keeps counts from going negative. FixtureCountTable checks a value
    // against this range before setting it, because QSpinBox would clamp it silently.
    count->setRange(0, Design::kMaxFixtureCount);
    // Latin digits under any locale, as every number of the program.
    count->setLocale(QLocale::c());
    count->setAlignment(Qt::AlignCenter);
    count->setFixedWidth(kCountWidthPx);
    return count;
}

QWidget* createLoadText(QWidget* parent)
{
    auto* load = new QLabel(parent);
    // It stays empty until the helper writes a number into it.
    load->setAlignment(Qt::AlignCenter);
    return load;
}

// Selectable, so that a user can copy the arithmetic.
QWidget* createSummary(QWidget* parent)
{
    auto* summary = new QLabel(parent);
    // Plain text, so any markup in the arithmetic is shown as it is written and not rendered.
    summary->setTextFormat(Qt::PlainText);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // AlignLeading puts the text at the right edge under the dialog's right-to-left direction.
    summary->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    summary->setWordWrap(true);
    summary->setFrameShape(QFrame::StyledPanel);
    summary->setMargin(kSummaryMarginPx);
    return summary;
}

// "Apply" is the default button, so Enter in any field applies; the helper connects it.
QWidget* createApplyAndClose(QWidget* parent)
{
    auto* buttons = new QWidget(parent);
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto* applyButton = new QPushButton(DesignTexts::kApply.toString(), buttons);
    // The demand dialog connects its apply through this object name.
    applyButton->setObjectName(QStringLiteral("BtnApply"));
    applyButton->setDefault(true);
    auto* closeButton = new QPushButton(DesignTexts::kClose.toString(), buttons);
    closeButton->setObjectName(QStringLiteral("BtnClose"));
    // Enter applies even while "Close" has the focus.
    closeButton->setAutoDefault(false);
    // Close is wired only when the parent's window is a QDialog; reject on a modeless dialog hides
    // it. For any other window the button does nothing.
    if (auto* dialog = qobject_cast<QDialog*>(parent->window()))
        QObject::connect(closeButton, &QPushButton::clicked, dialog, &QDialog::reject);
    // The stretch comes first, so both buttons sit at the row's trailing end.
    row->addStretch();
    row->addWidget(applyButton);
    row->addWidget(closeButton);
    return buttons;
}

QWidget* createCell(const TDialogCell& cell, QWidget* parent)
{
    switch (cell.Kind) {
    case K::Caption: return createCaption(cell, parent, false);
    case K::Header: return createCaption(cell, parent, true);
    case K::Radio: return new QRadioButton(cell.Text.toString(), parent);
    case K::NumberField: return createNumberField(parent);
    case K::UnitBox: return createUnitBox(parent);
    case K::CountBox: return createCountBox(parent);
    case K::LoadText: return createLoadText(parent);
    case K::SupplyChoice: return new TSupplyChoice(parent);
    case K::Summary: return createSummary(parent);
    case K::ApplyAndClose: return createApplyAndClose(parent);
    }
    // Reached only for a value outside the enumerators.
    return nullptr;
}

} // namespace

void prepareDesignDialog(QDialog* dialog, const char* name, const QString& title)
{
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(title);
    // The children inherit right to left, except where a cell overrides it, as the unit box does.
    dialog->setLayoutDirection(Qt::RightToLeft);
    // A window does not take its owner's font; the Persian needs the calculator's faces.
    dialog->setFont(layoutFont(TFontFace::SegoeUI, kDialogFontPx));
    dialog->setModal(false);
}

QWidget* addDialogCell(QGridLayout* grid, QWidget* parent, const TDialogCell& cell)
{
    QWidget* control = createCell(cell, parent);
    // A cell without a name stays unnamed, so dialogChild can never find it.
    if (cell.Name != nullptr)
        control->setObjectName(QString::fromLatin1(cell.Name));
    // Each control is one row high and Columns wide, 1 unless the cell says otherwise.
    grid->addWidget(control, cell.Row, cell.Column, 1, cell.Columns);
    return control;
}

void addDialogCells(QGridLayout* grid, QWidget* parent, std::span<const TDialogCell> cells,
                    const std::function<void(int row)>& fillRow)
{
    // First pass: the highest row used. For kLayout, rows 0, 1, 3, 4 and 5 give a lastRow of 5.
    int lastRow = 0;
    for (const TDialogCell& cell : cells)
        lastRow = std::max(lastRow, cell.Row);
    // Every row up to lastRow is visited, even one with no cells. This is how fillRow(2) runs for
    // the demand dialog's count table.
    for (int row = 0; row <= lastRow; ++row) {
        for (const TDialogCell& cell : cells)
            if (cell.Row == row)
                addDialogCell(grid, parent, cell);
        // An empty function, as FixtureCountTable passes, is skipped.
        if (fillRow)
            fillRow(row);
    }
}
