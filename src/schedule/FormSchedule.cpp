/*
 * The schedule editor's main window. It stacks a header panel, the table beside a riser diagram in
 * a splitter, and the totals, all built on one TScheduleModel. The model's undo stack drives the
 * title's modified mark, the autosave's dirty flag and the status line's refusal text. Menu and
 * toolbar commands are QActions made by addCommand, many of them also added to the table so their
 * shortcuts reach the grid. The table and the diagram follow each other's current row. Closing
 * asks about saving, removes the autosave copy and keeps the geometry, and a dropped project file
 * is opened only after the drop has returned.
 */
#include "FormSchedule.h"

#include "BuildingTexts.h"
#include "CommonTexts.h"

#include "FontFamilies.h"
#include "ReportNotes.h"
#include "RiserView.h"
#include "ScheduleHeaderPanel.h"
#include "ScheduleModel.h"
#include "ScheduleSettings.h"
#include "ScheduleTable.h"
#include "ScheduleTexts.h"
#include "ScheduleTotals.h"
#include "ScheduleWindowKeys.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

using namespace ScheduleTexts;

// One minute between autosave attempts.
constexpr int kAutosaveIntervalMs = 60 * 1000;
// Used only when no saved geometry can be restored, and then bounded to the screen's available
// size.
constexpr QSize kFirstSize(1320, 760);
constexpr int kFontPx = 13;
// How the width beside the header is shared between the table and the riser diagram.
constexpr int kTableStretch = 3;
// A 3:2 split gives the table three fifths of the width and the diagram two fifths.
constexpr int kRiserStretch = 2;

// The suffix each kind of file is saved with, added when the name typed lacks it.
QString withSuffix(QString path, const QString& suffix)
{
    // An empty path, as a cancelled dialog returns, stays empty so callers still see the cancel.
    // The comparison ignores case, so "plan.PDF" is kept, while "plan" and "plan.txt" become
    // "plan.pdf" and "plan.txt.pdf".
    if (!path.isEmpty() && QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        path += u'.' + suffix;
    return path;
}

} // namespace

TFormSchedule::TFormSchedule(QWidget* parent)
    : QMainWindow(parent)
    , FModel(new TScheduleModel(this))
{
    setObjectName(QStringLiteral("FormSchedule"));
    setLayoutDirection(Qt::RightToLeft);
    // Drops are accepted window-wide; dragEnterEvent decides which ones.
    setAcceptDrops(true);
    // A window does not take the calculator's font; the Persian needs its faces.
    QFont font;
    font.setFamilies(segoeUiFamilies());
    font.setPixelSize(kFontPx);
    setFont(font);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    // The header, table and totals all take the same model by reference, so an edit in one shows
    // in the others.
    FHeader = new TScheduleHeaderPanel(*FModel, central);
    FTable = new TScheduleTable(*FModel, central);
    FTotals = new TScheduleTotals(*FModel, central);
    // Right to left, the table stands on the right and the diagram on the left.
    auto* split = new QSplitter(Qt::Horizontal, central);
    split->setObjectName(QStringLiteral("SplitRiser"));
    // Neither side can be dragged down to nothing.
    split->setChildrenCollapsible(false);
    FRiser = new TRiserView(*FModel, split);
    // Adding the table and then the riser fixes their indices at 0 and 1, which the stretch
    // factors and the sizes below rely on.
    split->addWidget(FTable);
    split->addWidget(FRiser);
    split->setStretchFactor(0, kTableStretch);
    split->setStretchFactor(1, kRiserStretch);
    // A drawing that comes back (a list made a tree again) gets its share of the width back.
    connect(FRiser, &TRiserView::drawingShownChanged, this, [split](bool drawn) {
        // For example, a 1000-pixel splitter gives the riser 1000·2/5 = 400 and the table 600; a
        // width of 0 before the window is shown sets nothing.
        const int total = split->width();
        if (drawn && total > 0)
            split->setSizes({total - total * kRiserStretch / (kTableStretch + kRiserStretch),
                             total * kRiserStretch / (kTableStretch + kRiserStretch)});
    });
    layout->addWidget(FHeader);
    layout->addWidget(split, 1);
    layout->addWidget(FTotals);
    setCentralWidget(central);
    FStatus = new QLabel(this);
    FStatus->setObjectName(QStringLiteral("LabelStatus"));
    statusBar()->addWidget(FStatus, 1);
    // Hidden until showRefusal finds a main supply that falls short on a tree.
    FSwitchBooster = new QPushButton(kSwitchToBooster.toString(), this);
    FSwitchBooster->setObjectName(QStringLiteral("ButtonSwitchToBooster"));
    FSwitchBooster->hide();
    statusBar()->addPermanentWidget(FSwitchBooster);
    connect(FSwitchBooster, &QPushButton::clicked, this, &TFormSchedule::switchToBooster);
    // Must come before connectRiser, which uses the PNG and SVG export actions that the menus
    // create.
    setUpMenus();
    connectRiser();

    QUndoStack* stack = FModel->undoStack();
    // When the stack returns to its clean index and no unsaved state lies outside the history, the
    // autosave copy is dropped.
    connect(stack, &QUndoStack::cleanChanged, this, [this](bool clean) {
        // Back where the file is: a copy of this state would offer nothing the file lacks.
        if (clean && !FUnsavedWithoutHistory)
            FAutosave.remove();
        updateTitle();
    });
    // Any push, undo or redo marks the state for the next autosave and refreshes the refusal on
    // the status line.
    connect(stack, &QUndoStack::indexChanged, this, [this] {
        FChangedSinceAutosave = true;
        showRefusal();
    });
    // The model's and the header's refusals and notes all go to the one status label.
    connect(FModel, &TScheduleModel::editRefused, this, &TFormSchedule::showStatus);
    connect(FModel, &TScheduleModel::told, this, &TFormSchedule::showStatus);
    connect(FHeader, &TScheduleHeaderPanel::editRefused, this, &TFormSchedule::showStatus);
    FAutosaveTimer = new QTimer(this);
    FAutosaveTimer->setInterval(kAutosaveIntervalMs);
    connect(FAutosaveTimer, &QTimer::timeout, this, &TFormSchedule::autosaveNow);
    FAutosaveTimer->start();

    // A first run, or geometry that fails to restore, falls back to the first size; without a
    // screen the unbounded size is used.
    if (!restoreGeometry(scheduleGeometry()))
        resize(screen() == nullptr ? kFirstSize : kFirstSize.boundedTo(screen()->availableSize()));
    // The autosave starts out following no file path, as for an untitled project.
    FAutosave.follow({});
    updateTitle();
}

// The undo stack is cleared as it goes, with the model, after this window's own members: what it
// says then must not reach them.
TFormSchedule::~TFormSchedule() { FModel->undoStack()->disconnect(this); }

// Modified either when state exists that the undo history cannot account for, or when the stack is
// away from its clean index.
bool TFormSchedule::isModified() const { return FUnsavedWithoutHistory || !FModel->undoStack()->isClean(); }

// The object name set here is what keepRowKeysFromFields later finds an action by.
QAction* TFormSchedule::addCommand(QMenu* menu, const char* name, QStringView text, const QKeySequence& key,
                                   void (TFormSchedule::*handler)())
{
    auto* action = new QAction(text.toString(), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, handler);
    menu->addAction(action);
    return action;
}

void TFormSchedule::setUpMenus()
{
    QMenu* file = menuBar()->addMenu(kMenuFile.toString());
    addCommand(file, "actNew", kNew, QKeySequence::New, &TFormSchedule::newCommand);
    // Ctrl+Shift+N opens the new-building dialog, beside the plain New.
    addCommand(file, "actNewBuilding", BuildingTexts::kNewBuilding, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
               &TFormSchedule::newBuildingCommand);
    addCommand(file, "actOpen", kOpen, QKeySequence::Open, &TFormSchedule::openChosen);
    FRecentMenu = file->addMenu(kRecent.toString());
    FRecentMenu->setObjectName(QStringLiteral("menuRecent"));
    connect(FRecentMenu, &QMenu::aboutToShow, this, &TFormSchedule::fillRecentMenu);
    addCommand(file, "actSave", kSave, QKeySequence::Save, &TFormSchedule::saveCommand);
    addCommand(file, "actSaveAs", kSaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
               &TFormSchedule::saveAsCommand);
    file->addSeparator();
    addCommand(file, "actExportPdf", kExportPdf, QKeySequence(Qt::CTRL | Qt::Key_E), &TFormSchedule::exportPdf);
    addCommand(file, "actExportCsv", kExportCsv, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
               &TFormSchedule::exportCsv);
    addCommand(file, "actPrint", kPrint, QKeySequence::Print, &TFormSchedule::printReport);
    addCommand(file, "actChart", kChart, QKeySequence(Qt::CTRL | Qt::Key_G), &TFormSchedule::showChart);
    // Kept so that connectRiser can enable them only while the riser has a drawing.
    FExportPng = addCommand(file, "actExportPng", kExportPng, {}, &TFormSchedule::exportPng);
    FExportSvg = addCommand(file, "actExportSvg", kExportSvg, {}, &TFormSchedule::exportSvg);
    file->addSeparator();
    // Goes through QWidget::close so that closeEvent's save question is asked.
    QAction* close = file->addAction(kClose.toString(), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);

    setUpEditMenu(menuBar()->addMenu(kMenuEdit.toString()));
    setUpRowMenu(menuBar()->addMenu(kMenuRows.toString()));
    setUpViewMenu(menuBar()->addMenu(kMenuView.toString()));
    // Runs after every menu has been built, because it looks up actAddRow, actUndo and the others
    // by name.
    keepRowKeysFromFields();
}

void TFormSchedule::setUpViewMenu(QMenu* view)
{
    QAction* shown = view->addAction(CommonTexts::kRiserDiagram.toString());
    shown->setObjectName(QStringLiteral("actShowRiser"));
    shown->setCheckable(true);
    // The riser's visibility comes from the stored setting before the toggle is connected, so this
    // first state is not written back.
    shown->setChecked(riserShown());
    FRiser->setVisible(shown->isChecked());
    connect(shown, &QAction::toggled, this, [this](bool on) {
        FRiser->setVisible(on);
        keepRiserShown(on);
    });
    QAction* fit = view->addAction(kFitRiser.toString());
    fit->setObjectName(QStringLiteral("actFitRiser"));
    fit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // Ctrl+0 fits the drawing to the view.
    connect(fit, &QAction::triggered, FRiser, &TRiserView::fitDrawing);
}

void TFormSchedule::connectRiser()
{
    // Moving the table's current row selects the same row in the diagram.
    connect(FTable->selectionModel(), &QItemSelectionModel::currentRowChanged, FRiser,
            [this](const QModelIndex& current) { FRiser->selectRow(current.row()); });
    connect(FRiser, &TRiserView::rowChosen, this, [this](int row) {
        const QModelIndex current = FTable->currentIndex();
        // A row clicked in the diagram is selected in the table, keeping the current column or
        // falling back to the first shown column.
        FTable->selectOnly(row, current.isValid() ? current.column() : FTable->shownColumns().value(0));
        FTable->scrollTo(FTable->currentIndex());
    });
    // Re-evaluated after every recalculation and once now for the initial state.
    const auto enableExports = [this] {
        FExportPng->setEnabled(FRiser->hasDrawing());
        FExportSvg->setEnabled(FRiser->hasDrawing());
    };
    connect(FModel, &TScheduleModel::recalculated, this, enableExports);
    enableExports();
}

void TFormSchedule::setUpEditMenu(QMenu* edit)
{
    // The undo and redo actions come from the stack itself, so their enabled state follows it.
    QAction* undo = FModel->undoStack()->createUndoAction(this, kUndo.toString());
    undo->setObjectName(QStringLiteral("actUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = FModel->undoStack()->createRedoAction(this, kRedo.toString());
    redo->setObjectName(QStringLiteral("actRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    // Adding the action to the table too lets its shortcut act while the grid has the focus.
    FTable->addAction(addCommand(edit, "actCopy", kCopy, QKeySequence::Copy, &TFormSchedule::copyCells));
    addCommand(edit, "actCopyTable", kCopyTable, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
               &TFormSchedule::copyTable);
    FTable->addAction(addCommand(edit, "actPaste", kPaste, QKeySequence::Paste, &TFormSchedule::pasteCells));
    // Only while the grid has the focus: Delete in a header field deletes a character there.
    QAction* clear = addCommand(edit, "actClear", kClear, QKeySequence::Delete, &TFormSchedule::clearCells);
    clear->setShortcutContext(Qt::WidgetShortcut);
    FTable->addAction(clear);
}

void TFormSchedule::setUpRowMenu(QMenu* rows)
{
    auto* bar = addToolBar(kMenuRows.toString());
    bar->setObjectName(QStringLiteral("ToolbarRows"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setMovable(false);
    struct TRowCommand {
        const char* name;
        QStringView text;
        QKeySequence key;
        void (TFormSchedule::*handler)();
    };
    // Each command is listed once and becomes a menu item, a table shortcut and a toolbar button.
    const TRowCommand commands[] = {
        {"actAddRow", kAddRow, QKeySequence(Qt::CTRL | Qt::Key_Insert), &TFormSchedule::addRow},
        {"actAddBranch", kAddBranch, QKeySequence(Qt::CTRL | Qt::Key_B), &TFormSchedule::addBranch},
        {"actRemoveRows", kRemoveRows, QKeySequence(Qt::CTRL | Qt::Key_Delete), &TFormSchedule::removeRows},
        {"actDuplicateRow", kDuplicateRow, QKeySequence(Qt::CTRL | Qt::Key_D), &TFormSchedule::duplicateRows},
        {"actMoveUp", kMoveUp, QKeySequence(Qt::ALT | Qt::Key_Up), &TFormSchedule::moveRowsUp},
        {"actMoveDown", kMoveDown, QKeySequence(Qt::ALT | Qt::Key_Down), &TFormSchedule::moveRowsDown},
        {"actDemand", kDemand, QKeySequence(Qt::CTRL | Qt::Key_U), &TFormSchedule::requestDemand},
    };
    for (const TRowCommand& command : commands) {
        QAction* action = addCommand(rows, command.name, command.text, command.key, command.handler);
        FTable->addAction(action);
        bar->addAction(action);
    }
}

void TFormSchedule::keepRowKeysFromFields()
{
    // Takes the shortcuts already set on the named action, so the keys are defined in one place.
    const auto keysOf = [this](const char* name) { return findChild<QAction*>(QLatin1String(name))->shortcuts(); };
    // New rows are wanted from a header field and a cell being typed in too; the field's own
    // editing keys (Ctrl+Delete, Ctrl+U) stay the field's. A cell's edit is not yet a step, so
    // undo there is the editor's.
    const QList<QKeySequence> adding = keysOf("actAddRow") + keysOf("actAddBranch") + keysOf("actDuplicateRow");
    // Header fields get the row-adding keys plus undo and redo; the table's editors get only the
    // row-adding keys.
    auto* fields = new TScheduleWindowKeys({adding, keysOf("actUndo"), keysOf("actRedo")}, this);
    for (QLineEdit* field : FHeader->findChildren<QLineEdit*>())
        fields->watch(field);
    FTable->setEditorKeys(new TScheduleWindowKeys({adding, {}, {}}, this));
}

void TFormSchedule::updateTitle()
{
    const QString name = FFilePath.isEmpty() ? kUntitled.toString() : QFileInfo(FFilePath).fileName();
    // The "[*]" placeholder is where Qt shows the modified mark that setWindowModified turns on.
    setWindowTitle(kWindowTitle.toString().arg(name + QStringLiteral("[*]")));
    setWindowModified(isModified());
}

void TFormSchedule::showStatus(const QString& text) { FStatus->setText(text); }

void TFormSchedule::showRefusal()
{
    const Sizing::TScheduleCheck& check = FModel->check();
    // Every problem except None and NoSegments is shown as a refusal, so an empty schedule is not
    // reported.
    const bool refused
        = check.problem != Sizing::TScheduleProblem::None && check.problem != Sizing::TScheduleProblem::NoSegments;
    const Sizing::TSchedule& schedule = FModel->project().schedule;
    QString text = refused ? kNotEvaluated.toString().arg(Report::scheduleProblemText(schedule, check)) : QString();
    // Only a shortfall on a main supply gets a remedy appended, and which text is used depends on
    // the layout.
    const bool mainShort
        = check.problem == Sizing::TScheduleProblem::Shortfall && schedule.source == Sizing::TSource::Main;
    const bool isTree = schedule.layout == Sizing::TLayout::Tree;
    if (mainShort)
        text += (isTree ? kBoosterRemedy : kBoosterRemedyTree).toString();
    FStatus->setText(text);
    // Only a tree's outlets give a booster its discharge pressure.
    FSwitchBooster->setVisible(mainShort && isTree);
}

void TFormSchedule::switchToBooster()
{
    // Changes only the source in a copy of the header and hands it back through the model, naming
    // SourceChoice as the field changed.
    TScheduleHeader header = FModel->header();
    header.source = Sizing::TSource::Booster;
    FModel->setHeader(header, THeaderField::SourceChoice);
}

void TFormSchedule::showWarning(const QString& text)
{
    // The window's title without its "[*]" placeholder; plain text so that a message is never read
    // as markup.
    QMessageBox box(QMessageBox::Warning, windowTitle().remove(QStringLiteral("[*]")), text, QMessageBox::Ok, this);
    box.setLayoutDirection(Qt::RightToLeft);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString TFormSchedule::chooseFile(TFileRole role, const QString& suggested)
{
    // When set, FChooseFile replaces every file dialog.
    if (FChooseFile)
        return FChooseFile(role, suggested);
    // Dialogs open in the current file's folder, or in Documents for an untitled project.
    const QString folder = FFilePath.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                               : QFileInfo(FFilePath).absolutePath();
    const QString start = folder + u'/' + suggested;
    switch (role) {
    case TFileRole::OpenProject:
        // Opening takes no suggested name, only the folder.
        return QFileDialog::getOpenFileName(this, kOpen.toString(), folder, kFileFilter.toString());
    case TFileRole::SaveProject:
        return withSuffix(QFileDialog::getSaveFileName(this, kSaveAs.toString(), start, kFileFilter.toString()),
                          QStringLiteral("keldaran"));
    case TFileRole::ExportPdf:
        return withSuffix(QFileDialog::getSaveFileName(this, kExportPdf.toString(), start, kPdfFilter.toString()),
                          QStringLiteral("pdf"));
    case TFileRole::ExportCsv:
        return withSuffix(QFileDialog::getSaveFileName(this, kExportCsv.toString(), start, kCsvFilter.toString()),
                          QStringLiteral("csv"));
    case TFileRole::ExportPng:
        return withSuffix(QFileDialog::getSaveFileName(this, kExportPng.toString(), start, kPngFilter.toString()),
                          QStringLiteral("png"));
    case TFileRole::ExportSvg:
        return withSuffix(QFileDialog::getSaveFileName(this, kExportSvg.toString(), start, kSvgFilter.toString()),
                          QStringLiteral("svg"));
    }
    // Reached only for a role the switch does not name.
    return {};
}

void TFormSchedule::closeEvent(QCloseEvent* event)
{
    const TAnswer answer = askToSave();
    // Cancelling keeps the window open, and the autosave copy stays.
    if (answer == TAnswer::Cancelled) {
        event->ignore();
        return;
    }
    // Changes thrown away leave with the window: it opens next time on a new project.
    FAutosave.remove();
    if (answer == TAnswer::Discarded) {
        // A discarded project is replaced by a new one with no path, so the window opens on it
        // next time.
        FModel->setProject(newProject());
        replaceProject({});
    }
    keepScheduleGeometry(saveGeometry());
    event->accept();
}

void TFormSchedule::dragEnterEvent(QDragEnterEvent* event)
{
    // Only a local file ending in ".keldaran" (any case) as the first URL is accepted.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.constFirst().isLocalFile()
        && urls.constFirst().toLocalFile().endsWith(QStringLiteral(".keldaran"), Qt::CaseInsensitive))
        event->acceptProposedAction();
}

void TFormSchedule::dropEvent(QDropEvent* event)
{
    // Reached only after dragEnterEvent has accepted, so the first URL exists and is a local
    // project file.
    const QString path = event->mimeData()->urls().constFirst().toLocalFile();
    event->acceptProposedAction();
    // After the drop has finished: the question about unsaved changes is a dialog of its own.
    QTimer::singleShot(0, this, [this, path] { openFile(path); });
}
