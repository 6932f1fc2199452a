// The schedule window's files: new, open, save, the recent projects, the question about unsaved
// changes, and the minute's copy that a crash leaves for the next start.
#include "FormSchedule.h"

#include "ProjectFile.h"
#include "ScheduleHeader.h"
#include "ScheduleModel.h"
#include "ScheduleSettings.h"
#include "ScheduleTexts.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>

namespace {
using namespace ScheduleTexts;
} // namespace

// Returns Saved at once when nothing is modified, so callers go on without a question. Otherwise a
// right-to-left box names the file, or the untitled word when there is no path. Save gives Saved
// only if save() succeeds, so a failed or abandoned save counts as Cancelled and the caller stops.
// Discard gives Discarded, and Cancel, Escape or any other close gives Cancelled.
TFormSchedule::TAnswer TFormSchedule::askToSave()
{
    if (!isModified())
        return TAnswer::Saved;
    const QString name = FFilePath.isEmpty() ? kUntitled.toString() : QFileInfo(FFilePath).fileName();
    QMessageBox box(QMessageBox::Warning, kCaptionSchedule.toString(), kAskSave.toString().arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("AskSave"));
    box.setInformativeText(kAskSaveDetail.toString());
    box.setLayoutDirection(Qt::RightToLeft);
    box.button(QMessageBox::Save)->setText(kButtonSave.toString());
    box.button(QMessageBox::Discard)->setText(kButtonDiscard.toString());
    box.button(QMessageBox::Cancel)->setText(kButtonCancel.toString());
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Save))
        return save() ? TAnswer::Saved : TAnswer::Cancelled;
    if (box.clickedButton() == box.button(QMessageBox::Discard))
        return TAnswer::Discarded;
    return TAnswer::Cancelled;
}

// Bookkeeping shared by every path that hands the model a new project; callers set the model
// first, so the refusal and the title describe the new project. An empty path means untitled: it
// resets the flags and the demand rows, but nothing enters the recent list.
void TFormSchedule::replaceProject(const QString& path)
{
    FFilePath = path;
    FUnsavedWithoutHistory = false;
    FChangedSinceAutosave = false;
    FDemandRows.clear();
    FAutosave.follow(path);
    if (!path.isEmpty())
        rememberRecentFile(path);
    // Why the project opened cannot be evaluated, or nothing; a main that falls short is offered a booster.
    showRefusal();
    updateTitle();
}

bool TFormSchedule::fileNew()
{
    if (askToSave() == TAnswer::Cancelled)
        return false;
    FModel->setProject(newProject());
    replaceProject({});
    return true;
}

// The && stops a cancelled question from loading anything, and a failed load keeps the current
// project.
bool TFormSchedule::openFile(const QString& path) { return askToSave() != TAnswer::Cancelled && loadProject(path); }

bool TFormSchedule::loadProject(const QString& path)
{
    // Read whole before anything is replaced: a file that cannot be read changes nothing here.
    Project::TProject project;
    QString message;
    if (!Project::readProject(path, project, message)) {
        showWarning(message);
        return false;
    }
    FModel->setProject(std::move(project));
    replaceProject(QFileInfo(path).absoluteFilePath());
    return true;
}

// Both the model and the autosave are switched to the left-behind copy; copy.DocumentPath may be
// empty for a project that was never saved.
bool TFormSchedule::restoreAutosave(const TScheduleAutosave::TLeftBehind& copy)
{
    if (askToSave() == TAnswer::Cancelled)
        return false;
    FModel->setProject(copy.Project);
    replaceProject(copy.DocumentPath);
    // replaceProject has just pointed the autosave at the document path; adopt then gives it the
    // copy's own file as well.
    FAutosave.adopt(copy.AutosavePath, copy.DocumentPath);
    // Restored, it still differs from its file (or has none) until it is saved.
    FModel->undoStack()->resetClean();
    // resetClean leaves the undo stack unclean with nothing to undo, and this flag marks the same
    // for the window; the title is updated again because replaceProject updated it before the flag
    // was set.
    FUnsavedWithoutHistory = true;
    updateTitle();
    return true;
}

// An untitled project always goes through the file dialog.
bool TFormSchedule::save() { return FFilePath.isEmpty() ? saveAs() : saveTo(FFilePath); }

bool TFormSchedule::saveAs()
{
    const QString suggested
        = FFilePath.isEmpty() ? FModel->project().title + QStringLiteral(".keldaran") : QFileInfo(FFilePath).fileName();
    const QString path = chooseFile(TFileRole::SaveProject, suggested);
    // A cancelled dialog gives an empty path and false, which askToSave turns into Cancelled.
    return !path.isEmpty() && saveTo(path);
}

bool TFormSchedule::saveTo(const QString& path)
{
    QString message;
    // On failure nothing below runs: the autosave copy stays and the stack stays unclean.
    if (!Project::writeProject(path, FModel->project(), message)) {
        showWarning(message);
        return false;
    }
    FAutosave.remove();
    FModel->undoStack()->setClean();
    replaceProject(QFileInfo(path).absoluteFilePath());
    showStatus(kSaved.toString());
    return true;
}

// Writes only when there are changes that the last copy lacks, and returns true only when a copy
// was written.
bool TFormSchedule::autosaveNow()
{
    if (!isModified() || !FChangedSinceAutosave)
        return false;
    QString message;
    if (!FAutosave.write(FModel->project(), message)) {
        // On failure FChangedSinceAutosave stays set, so the next call tries again.
        showStatus(message);
        return false;
    }
    FChangedSinceAutosave = false;
    return true;
}

void TFormSchedule::newCommand() { fileNew(); }
void TFormSchedule::saveCommand() { save(); }
void TFormSchedule::saveAsCommand() { saveAs(); }

void TFormSchedule::openChosen()
{
    // The question first, then the dialog: the user decides about this project before looking for the next.
    if (askToSave() == TAnswer::Cancelled)
        return;
    const QString path = chooseFile(TFileRole::OpenProject, {});
    // An empty path means the dialog was cancelled; the current project stays, even after a
    // Discard answer.
    if (!path.isEmpty())
        loadProject(path);
}

// Rebuilt from the stored list each time it is filled. Each action shows the file name, keeps the
// full path as its tooltip, and captures the path by value.
void TFormSchedule::fillRecentMenu()
{
    FRecentMenu->clear();
    for (const QString& path : recentFiles()) {
        QAction* action = FRecentMenu->addAction(QFileInfo(path).fileName(), this, [this, path] { openRecent(path); });
        action->setToolTip(path);
    }
    FRecentMenu->setEnabled(!FRecentMenu->isEmpty());
}

void TFormSchedule::openRecent(const QString& path)
{
    // A missing file is dropped from the list, but openFile still runs, so readProject's message
    // tells the user why it failed.
    if (!QFileInfo::exists(path))
        forgetRecentFile(path);
    openFile(path);
}
