/*
 * Connects the calculator to a schedule window that is made only when first asked for. window()
 * creates the window without a parent; showWindow, openProject, offerRecovery and the demand
 * helper all reach it through that one guarded pointer. The link is a child of the calculator and
 * filters its events, so the first paint can start the recovery question, and a close of the
 * calculator can be held back. The demand dialog is created on the first request, and its applied
 * load goes back to the schedule window.
 */
#include "ScheduleLink.h"

#include "DemandDialog.h"
#include "FormSchedule.h"
#include "ScheduleAutosave.h"
#include "ScheduleRecovery.h"
#include "Unit1.h"

#include <QCloseEvent>
#include <QTimer>

TScheduleLink::TScheduleLink(TForm1* calculator)
    : QObject(calculator)
    , FCalculator(calculator)
{
    // scheduleLink() finds the link by this exact name among Form1's children, so renaming it
    // breaks that lookup.
    setObjectName(QStringLiteral("ScheduleLink"));
    FCalculator->installEventFilter(this);
}

// The schedule window has no parent, so that it is a window of its own on the taskbar; it goes
// with the calculator.
TScheduleLink::~TScheduleLink() { delete FWindow.data(); }

TFormSchedule* TScheduleLink::window()
{
    // QPointer turns null when the window is deleted, so a window destroyed elsewhere is made
    // again here instead of being used stale.
    if (FWindow.isNull()) {
        FWindow = new TFormSchedule();
        // Closing it alone leaves the program running with the calculator.
        FWindow->setAttribute(Qt::WA_QuitOnClose, false);
        connect(FWindow, &TFormSchedule::demandRequested, this, &TScheduleLink::showDemand);
    }
    return FWindow;
}

void TScheduleLink::showWindow()
{
    TFormSchedule* schedule = window();
    schedule->show();
    schedule->raise();
    schedule->activateWindow();
}

bool TScheduleLink::openProject(const QString& path)
{
    showWindow();
    // The window is made and shown before the file is opened, so openFile always has a window to
    // work in; its result is returned unchanged.
    return FWindow->openFile(path);
}

void TScheduleLink::offerRecovery()
{
    // Only the first copy in the list is offered; when the list is empty nothing is asked.
    const auto copies = TScheduleAutosave::leftBehind();
    if (copies.empty())
        return;
    const TScheduleAutosave::TLeftBehind& newest = copies.front();
    switch (askToRestore(FCalculator, newest)) {
    case TRestoreAnswer::Restore:
        showWindow();
        FWindow->restoreAutosave(newest);
        break;
    case TRestoreAnswer::ThrowAway: TScheduleAutosave::throwAway(newest.AutosavePath); break;
    case TRestoreAnswer::Later: break;
    }
}

void TScheduleLink::offerRecoveryAfterFirstPaint() { FOfferPending = true; }

bool TScheduleLink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != FCalculator)
        return false;
    if (event->type() == QEvent::Paint && FOfferPending) {
        // The flag is cleared before the call is queued, so later paints queue nothing more.
        FOfferPending = false;
        // The question waits until the calculator is on the screen and the paint is done.
        QTimer::singleShot(0, this, &TScheduleLink::offerRecovery);
    }
    // Only a visible schedule window can hold the calculator open: when its close() returns false,
    // the calculator's close event is ignored and eaten. A hidden or absent window lets the close
    // through.
    if (event->type() == QEvent::Close && !FWindow.isNull() && FWindow->isVisible() && !FWindow->close()) {
        event->ignore();
        return true;
    }
    return false;
}

void TScheduleLink::showDemand(Design::TSupply supply, Design::TLoadColumn column, const std::vector<int>& counts)
{
    // The dialog is parented to the schedule window, so it is deleted with that window, and its
    // Apply reaches that window's applyDemandLoad.
    if (FDemand == nullptr) {
        FDemand = new TDemandDialog(FWindow);
        connect(FDemand, &TDemandDialog::loadApplied, FWindow, &TFormSchedule::applyDemandLoad);
    }
    // Each request loads the supply, counts and column again, so the dialog shows the row that
    // asked last.
    FDemand->setSupply(supply);
    FDemand->setCounts(counts, column);
    FDemand->show();
    FDemand->raise();
    FDemand->activateWindow();
}

TScheduleLink* scheduleLink()
{
    return Form1 == nullptr ? nullptr : Form1->findChild<TScheduleLink*>(QStringLiteral("ScheduleLink"));
}
