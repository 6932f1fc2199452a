// A schedule built from nothing by keyboard alone, in the program as main() starts it: the
// budget typed, ten rows added (one of them filled from the demand helper), every pipe seen,
// SI chosen, undone and redone, saved; then the program killed, its copy restored at the next
// start, and the PDF exported. Each step is a test of its own, in order, on the same windows;
// every prompt is answered by a named button.
#include "Demand.h"
#include "FixtureLoads.h"
#include "FormSchedule.h"
#include "KeyboardInput.h"
#include "ProjectFile.h"
#include "PromptAnswers.h"
#include "ScheduleAutosave.h"
#include "ScheduleCells.h"
#include "ScheduleLink.h"
#include "ScheduleModel.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace ScheduleCells;

namespace {

// Rows typed in, and rows checked for a pipe once the schedule is evaluated.
constexpr int kRows = 10;
// Zero-based, so this is the row named S5; the loop leaves its load untyped and the demand helper
// supplies it.
constexpr int kDemandRow = 4;
// Typed into the helper's first count; the row must store it as its first count and show this
// times the first table entry's load.
constexpr int kToiletsCounted = 4;

// Display text, as the grid shows it, so a comparison also checks the number's format ("12.00",
// not "12").
QString cell(const TScheduleModel& model, int row, int column)
{
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

} // namespace

class TestScheduleWalkthrough : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode moves the standard locations, and with them the autosave folder, away from the
        // user's own; emptying that folder leaves no copy to be offered. The en_US locale fixes
        // the decimal point that later comparisons expect.
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QDir(TScheduleAutosave::folder()).removeRecursively();
        QVERIFY(FFolder.isValid());
        QVERIFY(openWindows());
        // Opened from the calculator, as a user would: Ctrl+T.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // The shortcut is pressed on the active calculator; the link must hold a window
        // afterwards, or no later slot would have one to drive.
        press(Qt::Key_T, Qt::ControlModifier);
        QVERIFY(scheduleLink()->hasWindow());
        // Slots run in the order declared and share FWindow and FGrid, so both are set before the
        // first step.
        startSchedule();
    }

    void cleanupTestCase()
    {
        closeWindows();
        // Emptying the folder again keeps the copy left by the kill-and-restore step from reaching
        // the next run.
        QDir(TScheduleAutosave::folder()).removeRecursively();
    }

    void typeTheBudget()
    {
        // Parallel arrays: each field, found by object name, gets the value at the same index.
        const char* fields[] = {"EditSource", "EditMeter", "EditHeight", "EditFixture"};
        const char* values[] = {"60", "5", "30", "8"};
        for (int i = 0; i < 4; ++i) {
            auto* field = FWindow->findChild<QLineEdit*>(QString::fromLatin1(fields[i]));
            QVERIFY(field != nullptr);
            QVERIFY(giveFocus(field));
            // Ctrl+A selects the field's text so the typed value replaces it rather than adding to
            // it; Return commits it to the header.
            press(Qt::Key_A, Qt::ControlModifier);
            type(QString::fromLatin1(values[i]));
            press(Qt::Key_Return);
        }
        const TScheduleHeader header = model().header();
        QCOMPARE(header.sourcePsi, 60.0);
        QCOMPARE(header.meterAndDevicesPsi, 5.0);
        QCOMPARE(header.heightFt, 30.0);
        QCOMPARE(header.fixturePsi, 8.0);
    }

    void addTenRowsOneFromTheDemandHelper()
    {
        QVERIFY(giveFocus(FGrid));
        for (int row = 0; row < kRows; ++row) {
            // Ctrl+Insert adds a row and makes it current; the row check shows each new row lands
            // at the end.
            press(Qt::Key_Insert, Qt::ControlModifier);
            QCOMPARE(FGrid->currentIndex().row(), row);
            type(QStringLiteral("S%1").arg(row + 1));
            press(Qt::Key_Tab);
            press(Qt::Key_Tab);
            // The demand row gets no load here; the helper fills it below.
            if (row != kDemandRow)
                type(QStringLiteral("20"));
            press(Qt::Key_Tab);
            press(Qt::Key_Tab);
            // Length in feet, later shown as "12.00" in US units and as 12 × 0.3048 = 3.6576, so
            // "3.66", in SI.
            type(QStringLiteral("12"));
            // Return on the last typed cell brings the current cell back to the name column, ready
            // for the next Ctrl+Insert.
            press(Qt::Key_Return);
            QCOMPARE(FGrid->currentIndex().column(), int(kName));
        }
        QCOMPARE(model().rowCount(), kRows);

        FGrid->setCurrentIndex(model().index(kDemandRow, kName));
        // Ctrl+U on the current row opens the demand dialog as a child of the window, found by
        // object name.
        press(Qt::Key_U, Qt::ControlModifier);
        auto* demand = FWindow->findChild<QDialog*>(QStringLiteral("DemandDialog"));
        QVERIFY(demand != nullptr && demand->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(demand));
        QVERIFY(giveFocus(demand->findChild<QSpinBox*>(QStringLiteral("FixtureCount0"))));
        press(Qt::Key_A, Qt::ControlModifier);
        type(QString::number(kToiletsCounted));
        // Return applies the count, then Escape closes the dialog; it must be hidden after both.
        press(Qt::Key_Return);
        press(Qt::Key_Escape);
        QVERIFY(!demand->isVisible());
        // The row keeps the count, and shows the load it gives.
        const auto first = Design::fixtureUnits(Design::fixtureLoadTable()[0], Design::TLoadColumn::Total);
        const Sizing::TSegment& counted = model().project().schedule.segments[kDemandRow];
        QVERIFY(!counted.fixtureCounts.empty());
        QCOMPARE(counted.fixtureCounts.front(), kToiletsCounted);
        // The expected load is the count times the first table entry's Total, compared as
        // QString::number of the product, so with no fixed decimals.
        QCOMPARE(model().data(model().index(kDemandRow, kFixtureUnits), Qt::DisplayRole).toString(),
                 QString::number(kToiletsCounted * first.value()));
        // The helper leaves the typed name as it was.
        QCOMPARE(model().project().schedule.segments[kDemandRow].name, std::string("S5"));
    }

    void seeEveryPipe()
    {
        // Every row has a load now, so the whole schedule must evaluate and each row show a pipe;
        // a failure names the row.
        QVERIFY(model().evaluated());
        for (int row = 0; row < kRows; ++row)
            QVERIFY2(!cell(model(), row, kPipe).isEmpty(), qPrintable(QString::number(row)));
        QVERIFY(FWindow->findChild<QWidget*>(QStringLiteral("PanelTotals"))->isVisible());
    }

    void switchToSI()
    {
        auto* si = FWindow->findChild<QRadioButton*>(QStringLiteral("UnitsSI"));
        QVERIFY(giveFocus(si));
        // Space toggles the focused radio button, which switches the model's units.
        press(Qt::Key_Space);
        QCOMPARE(model().units(), Project::TUnits::SI);
        QCOMPARE(cell(model(), 0, kLength), QStringLiteral("3.66"));
        QVERIFY(cell(model(), 0, kPipe).contains(QLatin1String("DN")));
    }

    void undoAndRedo()
    {
        QVERIFY(giveFocus(FGrid));
        // The unit switch is one undo step: undone, lengths return to the typed feet; redone, to
        // SI.
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model().units(), Project::TUnits::US);
        QCOMPARE(cell(model(), 0, kLength), QStringLiteral("12.00"));
        press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(model().units(), Project::TUnits::SI);
    }

    void save()
    {
        const QString path = FFolder.filePath(QStringLiteral("walkthrough.keldaran"));
        // The chooser is replaced so that Ctrl+S shows no dialog and writes into the temporary
        // folder.
        FWindow->setFileChooser([path](TFormSchedule::TFileRole, const QString&) { return path; });
        QVERIFY(giveFocus(FGrid));
        press(Qt::Key_S, Qt::ControlModifier);
        Project::TProject saved;
        QString message;
        // The file read back must give the same JSON as the model; saving clears the modified mark
        // and titles the window by the file's name.
        QVERIFY2(Project::readProject(path, saved, message), qPrintable(message));
        QCOMPARE(Project::projectJson(saved), Project::projectJson(model().project()));
        QVERIFY(!FWindow->isWindowModified());
        QVERIFY(FWindow->windowTitle().startsWith(QLatin1String("walkthrough.keldaran")));
    }

    void killTheProgramAndRestore()
    {
        QVERIFY(giveFocus(FGrid));
        // Typing on the current cell starts an edit there; this change after the save is what the
        // autosave must carry.
        FGrid->setCurrentIndex(model().index(0, kLength));
        type(QStringLiteral("4"));
        press(Qt::Key_Return);
        // The copy is written now rather than on its timer, and its JSON is captured before the
        // windows go.
        QVERIFY(FWindow->autosaveNow());
        const QByteArray edited = Project::projectJson(model().project());
        // Gone without a close: no question, no save, the minute's copy left on the disk.
        closeWindows();
        QVERIFY(openWindows());
        // One Yes answers the offer to restore; allGiven proves the offer was made.
        TPromptAnswers answers({QMessageBox::Yes});
        scheduleLink()->offerRecovery();
        QVERIFY(answers.allGiven());
        startSchedule();
        QCOMPARE(Project::projectJson(model().project()), edited);
        // The restored project differs from the saved file, so it comes back marked as modified.
        QVERIFY(FWindow->isWindowModified());
    }

    void exportThePdf()
    {
        const QString path = FFolder.filePath(QStringLiteral("walkthrough.pdf"));
        FWindow->setFileChooser([path](TFormSchedule::TFileRole role, const QString&) {
            // Any other request for a file gets an empty path.
            return role == TFormSchedule::TFileRole::ExportPdf ? path : QString();
        });
        QVERIFY(giveFocus(FGrid));
        press(Qt::Key_E, Qt::ControlModifier);
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file starts with the five bytes %PDF-.
        QVERIFY(pdf.read(5) == "%PDF-");
        // Closing the calculator ends the program, after the question about the unsaved edit.
        TPromptAnswers answers({QMessageBox::Discard});
        // The restored edit was never saved, so closing asks about it; Discard lets the close go
        // through.
        QVERIFY(Form1->close());
        QVERIFY(answers.allGiven());
    }

    void projectDroppedOnTheCalculator()
    {
        // A fresh start; the project written by the save step is what gets dropped.
        closeWindows();
        QVERIFY(openWindows());
        const QString path = FFolder.filePath(QStringLiteral("walkthrough.keldaran"));
        QMimeData files;
        // Both a URL and plain text are offered, so the field could take the path as text.
        files.setUrls({QUrl::fromLocalFile(path)});
        files.setText(path);
        // Over the flow field, which takes dropped text: the project goes past it to the window.
        auto* flow = formChild<QLineEdit>("EditFlow");
        const QPoint at = flow->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(flow, &enter);
        // The field must accept the drag. Yet the drop, sent to the calculator at the same point,
        // must leave the field empty and open the project in the schedule window.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(flow->mapTo(Form1, at), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form1, &drop);
        // Lets any queued handling of the drop run before the checks.
        QCoreApplication::processEvents();
        QVERIFY(flow->text().isEmpty());
        QVERIFY(scheduleLink()->hasWindow() && scheduleLink()->window()->isVisible());
        QVERIFY(scheduleLink()->window()->windowTitle().startsWith(QLatin1String("walkthrough.keldaran")));
    }

private:
    // Valid only after startSchedule has set FWindow.
    TScheduleModel& model() { return FWindow->model(); }

    void startSchedule()
    {
        // showWindow makes sure the link holds a window, so window() can be read right after it.
        scheduleLink()->showWindow();
        FWindow = scheduleLink()->window();
        FWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FWindow));
        FGrid = FWindow->findChild<QTableView*>(QStringLiteral("GridSegments"));
        QVERIFY(FGrid != nullptr);
    }

    // One temporary folder for the whole run: later slots read the files that earlier ones wrote.
    QTemporaryDir FFolder;
    TFormSchedule* FWindow = nullptr;
    QTableView* FGrid = nullptr;
};

QTEST_MAIN(TestScheduleWalkthrough)
#include "tst_schedule_walkthrough.moc"
