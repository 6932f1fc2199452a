// The schedule window through its real widgets: text refused where it was typed, blocks pasted
// from a spreadsheet and copied back, a list made a tree and typed on by keyboard, a tree's
// refusals, the keys following a new row, the title's mark following the file, the question
// before unsaved changes are replaced or closed, a file that cannot be read, and the minute's
// copy restored after a crash. Every prompt is answered by a named button; a prompt that never
// comes fails the test.
#include "BoosterFigures.h"
#include "BoosterTexts.h"
#include "CommonTexts.h"
#include "FormSchedule.h"
#include "FrictionPlot.h"
#include "KeyboardInput.h"
#include "NomogramLookup.h"
#include "NumberText.h"
#include "ProjectFile.h"
#include "PromptAnswers.h"
#include "ReportNotes.h"
#include "ScheduleAutosave.h"
#include "ScheduleCells.h"
#include "ScheduleChartDialog.h"
#include "ScheduleHeaderFields.h"
#include "ScheduleModel.h"
#include "ScheduleProjects.h"
#include "ScheduleTable.h"
#include "ScheduleTexts.h"
#include "ScheduleUnits.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QWindow>

#include <qcustomplot.h>

#include <algorithm>
#include <memory>

namespace {

// A missing or unreadable file gives an empty array, so comparisons on it still run.
QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString cell(const TScheduleModel& model, int row, int column)
{
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

// The four-iterator std::equal also fails when the two row counts differ; rows are compared
// pairwise by sameSegment.
bool sameSegments(const Sizing::TSchedule& a, const Sizing::TSchedule& b)
{
    return std::equal(a.segments.begin(), a.segments.end(), b.segments.begin(), b.segments.end(),
                      &ScheduleCells::sameSegment);
}

// The error message is dropped; only success counts here.
bool writeProjectFile(const QString& path, const Project::TProject& project)
{
    QString message;
    return Project::writeProject(path, project, message);
}

} // namespace

// init and cleanup run around each test function and each data row, so every test starts from the
// three-storey project, freshly opened and unedited.
class TestScheduleWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode keeps the autosave folder out of the user's own locations; en_US fixes the
        // decimal point that shown texts are compared with.
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    void init()
    {
        QVERIFY(FFolder.isValid());
        // No copy left by an earlier test may be offered to this one.
        QDir(TScheduleAutosave::folder()).removeRecursively();
        FPath = FFolder.filePath(QStringLiteral("three.keldaran"));
        FOtherPath = FFolder.filePath(QStringLiteral("other.keldaran"));
        QVERIFY(writeProjectFile(FPath, threeStoreys()));
        Project::TProject other = threeStoreys();
        // The second file differs only in its title, which is how the open tests tell which
        // project came in.
        other.title = QStringLiteral("other");
        QVERIFY(writeProjectFile(FOtherPath, other));
        FWindow = std::make_unique<TFormSchedule>();
        // Any file dialog the window would show answers with the second file instead.
        FWindow->setFileChooser([this](TFormSchedule::TFileRole, const QString&) { return FOtherPath; });
        FWindow->show();
        // The window is shown and exposed before the file opens, so focus and key presses can
        // reach its widgets.
        QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
        QVERIFY(FWindow->openFile(FPath));
    }

    void cleanup()
    {
        // The window goes before the folder is emptied, so any copy it leaves is removed too.
        FWindow.reset();
        QDir(TScheduleAutosave::folder()).removeRecursively();
    }

    // The chart opens beside the table with a line for every size of the schedule's pipe: the
    // class's nomogram, or the material's own chart once a material is chosen.
    void chartOpens_data()
    {
        // sizes: how many lines the chart must name, counted from the same tables the window draws
        // from.
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("sizes");
        QTest::newRow("galvanized class 2")
            << QString() << int(Nomogram::tablesForClass(threeStoreys().schedule.roughnessClass)->PipeSizes.size());
        QTest::newRow("PP-R PN20") << "ppr-pn20" << int(Hydraulics::findMaterial("ppr-pn20")->sizes.size());
    }

    void chartOpens()
    {
        QFETCH(QString, material);
        QFETCH(int, sizes);
        Project::TProject project = threeStoreys();
        project.schedule.material = material.toStdString();
        FWindow->model().setProject(project);
        QVERIFY(FWindow->model().evaluated());
        // The chart is opened through the window's action, and the dialog is found by its object
        // name.
        FWindow->findChild<QAction*>(QStringLiteral("actChart"))->trigger();
        auto* chart = FWindow->findChild<TScheduleChartDialog*>(QStringLiteral("ScheduleChart"));
        QVERIFY(chart != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QVERIFY(chart->plot() != nullptr && chart->plot()->isVisible());
        QStringList names;
        if (material.isEmpty())
            for (const TPipeSize& size : Nomogram::tablesForClass(project.schedule.roughnessClass)->PipeSizes)
                names << QString::fromStdString(size.Name);
        else
            for (const Hydraulics::TPipeSize& size : Hydraulics::findMaterial(project.schedule.material)->sizes)
                names << QString::fromStdString(size.name);
        // Counts text items whose text is exactly a size name; marked records whether any label
        // contains A-B.
        int named = 0;
        bool marked = false;
        for (int i = 0; i < chart->plot()->itemCount(); ++i)
            if (auto* text = qobject_cast<QCPItemText*>(chart->plot()->item(i))) {
                named += names.contains(text->text()) ? 1 : 0;
                marked = marked || text->text().contains(QStringLiteral("A-B"));
            }
        // Exactly one label per size, so a missing or doubled line fails.
        QCOMPARE(named, sizes);
        QVERIFY(marked);
        chart->close();
    }

    void refusedInPlace()
    {
        using namespace ScheduleCells;
        TScheduleModel& model = FWindow->model();
        auto* grid = FWindow->findChild<QTableView*>(QStringLiteral("GridSegments"));
        auto* status = FWindow->findChild<QLabel*>(QStringLiteral("LabelStatus"));
        QVERIFY(giveFocus(grid));
        grid->setCurrentIndex(model.index(1, kLength));
        // "1x" is not a number. The cell keeps its old value, the current cell stays put, and the
        // status line names the column by the first word of its title.
        type(QStringLiteral("1x"));
        press(Qt::Key_Return);
        QCOMPARE(cell(model, 1, kLength), QStringLiteral("12.00"));
        QCOMPARE(grid->currentIndex(), model.index(1, kLength));
        QVERIFY(status->text().contains(columnTitle(kLength, Project::TUnits::US).section(u' ', 0, 0)));
        // Taken, the next edit clears the line and Enter goes down.
        type(QStringLiteral("2,5"));
        press(Qt::Key_Return);
        QCOMPARE(cell(model, 1, kLength), QStringLiteral("2.50"));
        QCOMPARE(grid->currentIndex(), model.index(2, kLength));
        QVERIFY(status->text().isEmpty());

        auto* source = FWindow->findChild<QLineEdit*>(QStringLiteral("EditSource"));
        QVERIFY(giveFocus(source));
        press(Qt::Key_A, Qt::ControlModifier);
        // A negative source pressure is refused: the field shows what it had, and the header keeps
        // 60.
        type(QStringLiteral("-3"));
        press(Qt::Key_Return);
        QCOMPARE(source->text(), QStringLiteral("60"));
        QCOMPARE(model.header().sourcePsi, 60.0);
        QVERIFY(!status->text().isEmpty());
        // Only the accepted length edit is on the stack; neither refusal adds a step.
        QCOMPARE(model.undoStack()->count(), 1);
    }

    // The hot column is chosen for hot water: a computed pipe is offered the hot water's
    // temperature with it, as one step; galvanized, whose nomograms are for cold water, is not.
    void hotColumnOffersHotWater_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<double>("temperatureC");
        // Without a hot-water choice the temperature stays at the header's default.
        const double cold = TScheduleHeader{}.waterTemperatureC;
        // An empty list of answers: no question is expected for galvanized.
        QTest::newRow("galvanized") << QString() << QList<QMessageBox::StandardButton>{} << cold;
        QTest::newRow("PP-R, taken") << QStringLiteral("ppr-pn20") << QList{QMessageBox::Yes} << kHotWaterC;
        QTest::newRow("PP-R, declined") << QStringLiteral("ppr-pn20") << QList{QMessageBox::No} << cold;
    }

    void hotColumnOffersHotWater()
    {
        QFETCH(QString, material);
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(double, temperatureC);
        TScheduleModel& model = FWindow->model();
        TScheduleHeader header = model.header();
        // The material is set straight on the model. before is taken after that, so the undo below
        // checks only what the box did.
        header.material = material.toStdString();
        model.setHeader(header, THeaderField::Material);
        const TScheduleHeader before = model.header();
        auto* box = FWindow->findChild<QComboBox*>(QStringLiteral("ComboLoadColumn"));
        QVERIFY(box != nullptr);
        {
            // Scoped so the prompt answers are settled before the checks that follow.
            TPromptAnswers prompts(answers);
            QVERIFY(giveFocus(box));
            // Two Down presses move the box two entries, to the hot column.
            press(Qt::Key_Down);
            press(Qt::Key_Down);
            QVERIFY(prompts.allGiven());
        }
        QCOMPARE(model.header().loadColumn, Design::TLoadColumn::Hot);
        QCOMPARE(model.header().waterTemperatureC, temperatureC);
        // One undo returns the load column and the temperature together, and the box goes back to
        // its first entry.
        model.undoStack()->undo();
        QCOMPARE(model.header(), before);
        QCOMPARE(box->currentIndex(), 0);
    }

    // The pipe box's one choice makes the pipes PP-R, named as its table names them in either
    // system; the water's temperature then counts, typed, refused or set by "hot water", and both
    // come back from the file.
    void pipesOfAMaterial()
    {
        using namespace ScheduleCells;
        TScheduleModel& model = FWindow->model();
        auto* box = FWindow->findChild<QComboBox*>(QStringLiteral("ComboMaterial"));
        auto* temperature = FWindow->findChild<QLineEdit*>(QStringLiteral("EditWaterTemperature"));
        auto* hotWater = FWindow->findChild<QCheckBox*>(QStringLiteral("CheckHotWater"));
        auto* status = FWindow->findChild<QLabel*>(QStringLiteral("LabelStatus"));
        const QString classTwo = box->currentText();
        QVERIFY(cell(model, 0, kPipe).contains(u'"'));
        // Without a material, pipes are named in inches, and the temperature and hot-water fields
        // are disabled.
        QVERIFY(!temperature->isEnabled() && !hotWater->isEnabled());

        QVERIFY(giveFocus(box));
        press(Qt::Key_Down); // class 3
        press(Qt::Key_Down); // past the line, the first material
        // Choosing the material is a single undo step.
        QCOMPARE(model.header().material, std::string("ppr-pn20"));
        QCOMPARE(model.undoStack()->count(), 1);
        // A size name such as 25×2.3, with one decimal, optionally wrapped in Unicode's
        // left-to-right isolate and its closing pop.
        const QRegularExpression sizeName(QStringLiteral("^\\x{2066}?\\d+×\\d+\\.\\d\\x{2069}?$"));
        QStringList pipesUS;
        for (int row = 0; row < model.rowCount(); ++row)
            pipesUS << cell(model, row, kPipe);
        for (const QString& pipe : pipesUS)
            QVERIFY2(sizeName.match(pipe).hasMatch(), qPrintable(pipe));
        // In SI the material's names must stay the same as in US, row by row.
        QTest::mouseClick(FWindow->findChild<QRadioButton*>(QStringLiteral("UnitsSI")), Qt::LeftButton);
        QCOMPARE(model.units(), Project::TUnits::SI);
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(cell(model, row, kPipe), pipesUS[row]);
        // Two undos take back the unit switch, then the material, so the box and the inch names
        // return. One redo restores only the material, which enables the temperature field again.
        model.undoStack()->undo();
        model.undoStack()->undo();
        QCOMPARE(box->currentText(), classTwo);
        QVERIFY(cell(model, 0, kPipe).contains(u'"'));
        model.undoStack()->redo();
        QVERIFY(temperature->isEnabled());

        QVERIFY(giveFocus(temperature));
        press(Qt::Key_A, Qt::ControlModifier);
        // 120 is refused: the field shows the 10 it had, and the status message includes 100.
        type(QStringLiteral("120"));
        press(Qt::Key_Return);
        QCOMPARE(temperature->text(), QStringLiteral("10"));
        QCOMPARE(model.header().waterTemperatureC, 10.0);
        QVERIFY(status->text().contains(QStringLiteral("100")));
        QVERIFY(giveFocus(hotWater));
        // Checking hot water sets the header to kHotWaterC, which the field shows as 60.
        press(Qt::Key_Space);
        QCOMPARE(model.header().waterTemperatureC, kHotWaterC);
        QCOMPARE(temperature->text(), QStringLiteral("60"));
        QVERIFY(giveFocus(temperature));
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("45"));
        // A typed temperature other than the hot water's clears the check box.
        press(Qt::Key_Return);
        QCOMPARE(model.header().waterTemperatureC, 45.0);
        QVERIFY(!hotWater->isChecked());

        const QString path = FFolder.filePath(QStringLiteral("plastic.keldaran"));
        QVERIFY(FWindow->saveTo(path));
        // The saved text is checked literally, key and spacing included.
        QVERIFY(fileText(path).contains("\"material\": \"ppr-pn20\""));
        // A second window on the stack reads the file back; both the material and the temperature
        // must survive.
        TFormSchedule reopened;
        QVERIFY(reopened.openFile(path));
        QCOMPARE(reopened.model().header().material, std::string("ppr-pn20"));
        QCOMPARE(reopened.model().header().waterTemperatureC, 45.0);
        QCOMPARE(reopened.findChild<QComboBox*>(QStringLiteral("ComboMaterial"))->currentText(), box->currentText());
    }

    void pastedFromASpreadsheet()
    {
        using namespace ScheduleCells;
        TScheduleModel& model = FWindow->model();
        auto* grid = FWindow->findChild<QTableView*>(QStringLiteral("GridSegments"));
        const auto trigger
            = [this](const char* name) { FWindow->findChild<QAction*>(QString::fromLatin1(name))->trigger(); };
        // Over the last row and one more, a heading row first, a comma for a decimal point.
        grid->setCurrentIndex(model.index(3, kName));
        // There are four rows, so three lines pasted at row 3 read the first as a heading,
        // overwrite row 3 and append one: five rows, with "5,5" read as 5.5 and "main" as the main
        // run.
        QGuiApplication::clipboard()->setText(QStringLiteral("%1\t%2\t%3\nX\tbranch\t5,5\nY\tmain\t3\n")
                                                  .arg(columnTitle(kName, Project::TUnits::US),
                                                       columnTitle(kRun, Project::TUnits::US),
                                                       columnTitle(kFixtureUnits, Project::TUnits::US)));
        trigger("actPaste");
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(cell(model, 3, kName), QStringLiteral("X"));
        QCOMPARE(model.project().schedule.segments[3].fixtureUnits, 5.5);
        QCOMPARE(model.project().schedule.segments[4].run, Sizing::TRun::Main);
        // The whole paste is one undo step.
        QCOMPARE(model.undoStack()->count(), 1);

        // One value into every cell chosen.
        grid->selectionModel()->select(QItemSelection(model.index(0, kFittings), model.index(2, kFittings)),
                                       QItemSelectionModel::ClearAndSelect);
        // A single value pasted over a three-cell selection fills each cell.
        QGuiApplication::clipboard()->setText(QStringLiteral("15\n"));
        trigger("actPaste");
        for (int row = 0; row < 3; ++row)
            QCOMPARE(model.project().schedule.segments[static_cast<std::size_t>(row)].fittingsPercent, 15.0);

        // The whole table copied, emptied and pasted back is the same schedule; copied under a
        // decimal comma, its cells of numbers still have ".".
        const Sizing::TSchedule copied = model.project().schedule;
        // Copied under a German locale; the guard puts en_US back even if a check fails, for the
        // tests after this one.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); });
        trigger("actCopyTable");
        const QString copy = QGuiApplication::clipboard()->text();
        // Numbers in the copy must keep a point and two decimals, and no cell may hold a decimal
        // comma.
        QVERIFY(copy.contains(QRegularExpression(QStringLiteral("\\t\\d+\\.\\d\\d\\t"))));
        QVERIFY2(!copy.contains(QRegularExpression(QStringLiteral("\\t\\d+,\\d+\\t"))), qPrintable(copy));
        grid->selectAll();
        // Removing every selected row empties the table before the copy is pasted back.
        trigger("actRemoveRows");
        QCOMPARE(model.rowCount(), 0);
        trigger("actPaste");
        QVERIFY(sameSegments(model.project().schedule, copied));
    }

    // Tried as a new user would: a row copied, a row inserted and the copy pasted, the list made
    // a tree, branches added by keyboard with Ctrl+B, then everything undone.
    void triedAsANewUser()
    {
        using namespace ScheduleCells;
        TScheduleModel& model = FWindow->model();
        const Project::TProject start = model.project();
        auto* grid = FWindow->findChild<TScheduleTable*>(QStringLiteral("GridSegments"));
        auto* status = FWindow->findChild<QLabel*>(QStringLiteral("LabelStatus"));
        QVERIFY(giveFocus(grid));
        QHeaderView* rows = grid->verticalHeader();
        // A click on the vertical header near the top of row 0 selects that whole row, so Ctrl+C
        // copies a row rather than a cell.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                          QPoint(rows->width() / 2, rows->sectionViewportPosition(0) + 2));
        press(Qt::Key_C, Qt::ControlModifier);
        grid->setCurrentIndex(model.index(1, kName));
        // Inserted after the current row 1, so the new row is row 2.
        press(Qt::Key_Insert, Qt::ControlModifier);
        // The new row alone is chosen; its missing load is its own note, the others keep pipes.
        QCOMPARE(grid->currentIndex(), model.index(2, kName));
        QCOMPARE(grid->chosenRows(), QList<int>{2});
        QCOMPARE(cell(model, 2, kNote), CommonTexts::kNoteNoLoad.toString());
        for (int row : {0, 1, 3, 4})
            QVERIFY2(!cell(model, row, kPipe).isEmpty(), qPrintable(QString::number(row)));
        // The paste goes over the chosen new row: row 2 becomes row 0's copy, and row 1 stays as
        // it was.
        press(Qt::Key_V, Qt::ControlModifier);
        const auto& segments = model.project().schedule.segments;
        QVERIFY(ScheduleCells::sameSegment(segments[1], start.schedule.segments[1]));
        QVERIFY(ScheduleCells::sameSegment(segments[2], start.schedule.segments[0]));

        // The switch to a tree chains the rows through named nodes; with five rows, the last runs
        // from E to F.
        FWindow->findChild<QRadioButton*>(QStringLiteral("LayoutTree"))->click();
        QVERIFY(status->text().startsWith(ScheduleTexts::kTreeLoads.toString()));
        QCOMPARE(QString::fromStdString(segments[4].from + segments[4].to), QStringLiteral("EF"));
        QVERIFY(!grid->isColumnHidden(kFrom) && !grid->isColumnHidden(kOutletMargin));
        // A tree offers no on-path tick; the critical chain label walks every node instead.
        QVERIFY(!(model.flags(model.index(0, kOnPath)) & Qt::ItemIsUserCheckable));
        const QString chain = FWindow->findChild<QLabel*>(QStringLiteral("TotalCriticalOutlet"))->text();
        QVERIFY2(chain.contains(QStringLiteral("A → B → C → D → E → F")), qPrintable(chain));

        // A branch off the last node, and one off B's child C, each loaded as it comes.
        for (const auto& [row, load] : {std::pair{4, "8"}, std::pair{1, "6"}}) {
            // Row 4 comes first: its branch lands at row 5, so row 1 still names the same segment.
            // The other order would shift row 4 to row 5 before its turn.
            grid->setCurrentIndex(model.index(row, kFixtureUnits));
            // Ctrl+B adds a row just after, starting at that row's end node, and chooses it alone.
            press(Qt::Key_B, Qt::ControlModifier);
            QCOMPARE(grid->chosenRows(), QList<int>{row + 1});
            QCOMPARE(segments[static_cast<std::size_t>(row + 1)].from, segments[static_cast<std::size_t>(row)].to);
            grid->setCurrentIndex(model.index(row + 1, kFixtureUnits));
            type(QString::fromLatin1(load));
            press(Qt::Key_Return);
        }
        // The branch off row 1 now sits at row 2 and runs from C to a new node H.
        QCOMPARE(QString::fromStdString(segments[2].from + segments[2].to), QStringLiteral("CH"));
        // The root segment serves every load in the tree, 60+40+60+20+80+8+6 = 274; the leaf
        // branch serves only its own 6.
        QCOMPARE(model.result().segments[0].servedFixtureUnits, 60.0 + 40.0 + 60.0 + 20.0 + 80.0 + 8.0 + 6.0);
        QCOMPARE(model.result().segments[2].servedFixtureUnits, 6.0);

        QUndoStack* stack = model.undoStack();
        // Ctrl+Z until the stack is empty must also take back the layout switch, leaving the list
        // as it started.
        while (stack->canUndo())
            press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(model.project().schedule.layout == Sizing::TLayout::List);
        QVERIFY(sameSegments(model.project().schedule, start.schedule));
    }

    // A command that adds rows, from a header field, hands the keys to the new row's name; a
    // tree's new pipe starts at its node's height (0 at the source) and runs to a new node, an
    // empty tree's first from A to B.
    void newRowTakesTheKeys_data()
    {
        // "", or the eight-storey tree, or an empty one; "editing": the keys in a cell's editor
        QTest::addColumn<QString>("tree");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");       // with Ctrl; 0: paste from the menu, Ctrl+V being the field's
        QTest::addColumn<QString>("nodes"); // the new row's from, to and elevation in ft
        const int insert = Qt::Key_Insert;
        // A list row has no nodes: empty from and to around a 0 elevation give two spaces, then 0.
        QTest::newRow("Ctrl+Insert") << "" << 1 << insert << "  0";
        QTest::newRow("Ctrl+Insert while a cell is typed in") << "editing" << 1 << insert << "  0";
        QTest::newRow("Ctrl+D") << "" << 1 << int(Qt::Key_D) << "  0";
        QTest::newRow("paste past the end") << "" << 3 << 0 << "  0";
        // row -1 leaves no current cell, so the new row is row 0.
        QTest::newRow("an empty tree's first row") << "empty" << -1 << insert << "A B 0";
        QTest::newRow("Ctrl+Insert beside the source's pipe") << "eight" << 0 << insert << "R0 A 0";
        QTest::newRow("Ctrl+Insert beside a riser") << "eight" << 2 << insert << "R1 A 10";
        QTest::newRow("Ctrl+B off a riser") << "eight" << 2 << int(Qt::Key_B) << "R2 A 20";
    }

    void newRowTakesTheKeys()
    {
        using namespace ScheduleCells;
        QFETCH(QString, tree);
        QFETCH(int, row);
        QFETCH(int, key);
        QFETCH(QString, nodes);
        TScheduleModel& model = FWindow->model();
        // For the empty tree the layout is switched only when fileNew succeeds; with nothing
        // edited, it asks no question.
        if (tree == QLatin1String("eight"))
            model.setProject(eightStoreyTree());
        else if (tree == QLatin1String("empty") && FWindow->fileNew())
            FWindow->findChild<QRadioButton*>(QStringLiteral("LayoutTree"))->click();
        auto* grid = FWindow->findChild<TScheduleTable*>(QStringLiteral("GridSegments"));
        grid->setCurrentIndex(model.index(row, kFixtureUnits));
        // Two clipboard lines, so the paste at the last row adds a row past the end.
        QGuiApplication::clipboard()->setText(QStringLiteral("9\n7\n"));
        auto* source = FWindow->findChild<QLineEdit*>(QStringLiteral("EditSource"));
        const QString shown = source->text();
        // Focus starts in the source field, except in the editing case, where typing 5 opens a
        // cell editor in the grid.
        QVERIFY(giveFocus(tree == QLatin1String("editing") ? static_cast<QWidget*>(grid) : source));
        if (tree == QLatin1String("editing"))
            type(QStringLiteral("5"));
        if (key == 0)
            FWindow->findChild<QAction*>(QStringLiteral("actPaste"))->trigger();
        else
            press(key, Qt::ControlModifier);
        const int added = row + 1;
        // Wherever the keys were, they must end in the grid on the new row's name, with that row
        // alone chosen.
        QCOMPARE(QApplication::focusWidget(), grid);
        if (tree == QLatin1String("editing")) // the edit is taken first
            QCOMPARE(model.project().schedule.segments[1].fixtureUnits, 5.0);
        QCOMPARE(grid->currentIndex(), model.index(added, kName));
        QCOMPARE(grid->chosenRows(), QList<int>{added});
        const Sizing::TSegment& segment = model.project().schedule.segments[static_cast<std::size_t>(added)];
        QCOMPARE(QStringLiteral("%1 %2 %3")
                     .arg(QString::fromStdString(segment.from), QString::fromStdString(segment.to))
                     .arg(segment.elevationFt),
                 nodes);
        // The typed name goes to the new cell, not to the header field, whose text stays as it was
        // shown.
        type(QStringLiteral("A"));
        press(Qt::Key_Return);
        QCOMPARE(cell(model, added, kName), QStringLiteral("A"));
        QCOMPARE(source->text(), shown);
    }

    // The title's mark is set by an edit and goes when undo, pressed in the field just edited,
    // comes back to what was opened, saved or newly made, also after a copy restored from a crash.
    void titleMarkFollowsTheFile_data()
    {
        // start: where the unmarked title comes from.
        QTest::addColumn<QString>("start");
        QTest::newRow("opened") << "open";
        QTest::newRow("saved after an edit") << "save";
        QTest::newRow("new") << "new";
        QTest::newRow("a restored copy, then new") << "restored";
    }

    void titleMarkFollowsTheFile()
    {
        QFETCH(QString, start);
        TScheduleModel& model = FWindow->model();
        // Reads the title from the platform window, where the mark shows as "*".
        const auto marked = [this] { return FWindow->windowHandle()->title().contains(u'*'); };
        // An edit first, so each start has an unsaved change to deal with.
        QVERIFY(model.setData(model.index(0, ScheduleCells::kLength), QStringLiteral("33"), Qt::EditRole));
        if (start == QLatin1String("save")) {
            QVERIFY(FWindow->saveTo(FOtherPath));
        } else if (start == QLatin1String("restored")) {
            // The assignment destroys the old window without closing it, which leaves its copy
            // behind for the new window to restore.
            QVERIFY(FWindow->autosaveNow());
            FWindow = std::make_unique<TFormSchedule>();
            QVERIFY(FWindow->restoreAutosave(TScheduleAutosave::leftBehind().front()));
            FWindow->show();
        }
        if (start != QLatin1String("save")) {
            // Open and new both ask about the unsaved edit; Discard lets them go ahead.
            TPromptAnswers answers({QMessageBox::Discard});
            QVERIFY(start == QLatin1String("open") ? FWindow->openFile(FPath) : FWindow->fileNew());
            QVERIFY(answers.allGiven());
        }
        QVERIFY(!marked());
        auto* source = FWindow->findChild<QLineEdit*>(QStringLiteral("EditSource"));
        QVERIFY(giveFocus(source));
        press(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("70"));
        press(Qt::Key_Return);
        QVERIFY(marked());
        // Ctrl+Z, pressed in the source field, undoes the typed 70 and brings back the unmarked
        // title; Ctrl+Y brings 70 back.
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!marked());
        press(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(FWindow->model().header().sourcePsi, 70.0);
    }

    // A tree the core refuses is named on the status line and in the totals; every typed value
    // stays, and one undo mends it.
    // A main that falls short offers a booster set in the status line; one click feeds the tree
    // from it: the booster's fields appear, the main's pressures take no edit, the totals bar
    // shows the duty. Its fields take the window's units and the file's ranges, and undo goes
    // back, step by step, to the project as it was.
    void boosterOneClickAway()
    {
        // The second file is overwritten with the eight-storey tree; the window is unedited, so
        // opening it asks nothing.
        QVERIFY(writeProjectFile(FOtherPath, eightStoreyTree()));
        QVERIFY(FWindow->openFile(FOtherPath));
        TScheduleModel& model = FWindow->model();
        // This tree's main falls short, so the booster remedy ends the status line and only the
        // switch button shows.
        QCOMPARE(model.check().problem, Sizing::TScheduleProblem::Shortfall);
        auto* status = FWindow->findChild<QLabel*>(QStringLiteral("LabelStatus"));
        auto* button = FWindow->findChild<QPushButton*>(QStringLiteral("ButtonSwitchToBooster"));
        auto* panel = FWindow->findChild<QWidget*>(QStringLiteral("PanelBooster"));
        auto* source = FWindow->findChild<QLineEdit*>(QStringLiteral("EditSource"));
        auto* duty = FWindow->findChild<QLabel*>(QStringLiteral("TotalBooster"));
        QVERIFY(status->text().endsWith(ScheduleTexts::kBoosterRemedy.toString()));
        QVERIFY(button->isVisible() && !panel->isVisible() && !duty->isVisible());
        const QByteArray before = Project::projectJson(model.project());

        // One click makes the source a booster, and the schedule still evaluates: the booster
        // panel and the duty show, and the source field takes no edit.
        button->click();
        QCOMPARE(model.project().schedule.source, Sizing::TSource::Booster);
        QVERIFY(model.evaluated());
        QVERIFY(!button->isVisible() && panel->isVisible() && duty->isVisible());
        QVERIFY(source->isReadOnly());
        QCOMPARE(source->toolTip(), ScheduleTexts::kSourceNotRead.toString());
        QCOMPARE(duty->text(),
                 BoosterFigures::dutyLine(model.result().booster, Project::TUnits::US, userDecimalSeparator()));

        FWindow->findChild<QRadioButton*>(QStringLiteral("UnitsSI"))->click();
        auto* level = FWindow->findChild<QLineEdit*>(QStringLiteral("EditTankLevel"));
        // A project on the main keeps no booster in its file: the fields start at the defaults.
        QCOMPARE(level->text(), QStringLiteral("0"));
        // "-2" m is -2 / 0.3048 ≈ -6.56 ft. "-40" is refused, so the model still holds that value,
        // compared within 1e-9 because of the conversion.
        for (const auto& [typed, expectedFt] :
             {std::pair{QStringLiteral("-2"), -2.0 / 0.3048}, std::pair{QStringLiteral("-40"), -2.0 / 0.3048}}) {
            QVERIFY(giveFocus(level));
            press(Qt::Key_A, Qt::ControlModifier);
            type(typed);
            press(Qt::Key_Return);
            QVERIFY(qAbs(model.project().schedule.booster.tankLevelFt - expectedFt) < 1e-9);
        }
        // The refusal names the tank level on the status line, and the field shows -2 again.
        QVERIFY(status->text().contains(BoosterTexts::kTankLevel.toString()));
        QCOMPARE(level->text(), QStringLiteral("-2"));
        QCOMPARE(duty->text(),
                 BoosterFigures::dutyLine(model.result().booster, Project::TUnits::SI, userDecimalSeparator()));

        // Undoing every step, the unit and booster switches included, must give back the exact
        // JSON the file opened with.
        while (model.undoStack()->canUndo())
            model.undoStack()->undo();
        QCOMPARE(Project::projectJson(model.project()), before);
        QVERIFY(!panel->isVisible() && !source->isReadOnly() && button->isVisible());
    }

    void treeRefused_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("problem");
        const int notATree = static_cast<int>(Sizing::TScheduleProblem::NotATree);
        // Row 2's end is set to B, a node another row already feeds.
        QTest::newRow("a node fed twice") << 2 << int(ScheduleCells::kTo) << "B" << notATree;
        // Row 0 starting from D closes a loop.
        QTest::newRow("a loop") << 0 << int(ScheduleCells::kFrom) << "D" << notATree;
        // Row 2 starting from a node that no row feeds makes a second source.
        QTest::newRow("two sources") << 2 << int(ScheduleCells::kFrom) << "X"
                                     << static_cast<int>(Sizing::TScheduleProblem::TwoSources);
    }

    void treeRefused()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, problem);
        TScheduleModel& model = FWindow->model();
        auto* grid = FWindow->findChild<QTableView*>(QStringLiteral("GridSegments"));
        // The layout switch is its own undo step, taken before the edit.
        FWindow->findChild<QRadioButton*>(QStringLiteral("LayoutTree"))->click();
        QVERIFY(model.evaluated());
        const Sizing::TSchedule before = model.project().schedule;
        QVERIFY(giveFocus(grid));
        grid->setCurrentIndex(model.index(row, column));
        type(typed);
        press(Qt::Key_Return);

        // The message must name the row that check() blames, and it must appear both on the status
        // line and in the totals.
        QCOMPARE(static_cast<int>(model.check().problem), problem);
        const QString why = Report::scheduleProblemText(model.project().schedule, model.check());
        QVERIFY(why.contains(QString::fromStdString(before.segments[model.check().segment].name)));
        QCOMPARE(FWindow->findChild<QLabel*>(QStringLiteral("LabelStatus"))->text(),
                 ScheduleTexts::kNotEvaluated.toString().arg(why));
        QVERIFY(FWindow->findChild<QLabel*>(QStringLiteral("TotalProblem"))->text().contains(why));
        // Only the edited row may differ, and it keeps the typed text even though the tree is
        // refused.
        for (std::size_t other = 0; other < before.segments.size(); ++other)
            if (other != static_cast<std::size_t>(row))
                QVERIFY(ScheduleCells::sameSegment(model.project().schedule.segments[other], before.segments[other]));
        QCOMPARE(cell(model, row, column), typed);
        // One Ctrl+Z takes back that edit alone, and the tree evaluates again.
        press(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(model.evaluated());
    }

    void askBeforeReplacing_data()
    {
        QTest::addColumn<QString>("action");
        // saved: whether the opened file changes on disk; replaced: whether the action goes
        // through.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("replaced");

        QTest::newRow("close, save") << "close" << int(QMessageBox::Save) << true << true;
        QTest::newRow("close, discard") << "close" << int(QMessageBox::Discard) << false << true;
        QTest::newRow("close, cancel") << "close" << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("new, save") << "new" << int(QMessageBox::Save) << true << true;
        QTest::newRow("new, cancel") << "new" << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("open, discard") << "open" << int(QMessageBox::Discard) << false << true;
        QTest::newRow("open, cancel") << "open" << int(QMessageBox::Cancel) << false << false;
    }

    void askBeforeReplacing()
    {
        QFETCH(QString, action);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        QFETCH(bool, replaced);
        const QByteArray onDisk = fileText(FPath);
        TScheduleModel& model = FWindow->model();
        // An edit and an autosave, so both an unsaved change and a copy are at stake.
        QVERIFY(model.setData(model.index(0, ScheduleCells::kLength), QStringLiteral("33"), Qt::EditRole));
        QVERIFY(FWindow->isWindowModified());
        QVERIFY(FWindow->autosaveNow());
        const QString copy = FWindow->autosavePath();
        QVERIFY(QFile::exists(copy));

        // One answer per row; allGiven proves the question was asked.
        TPromptAnswers answers({static_cast<QMessageBox::StandardButton>(answer)});
        bool done = false;
        if (action == QLatin1String("close"))
            done = FWindow->close();
        else if (action == QLatin1String("new"))
            done = FWindow->fileNew();
        else
            done = FWindow->openFile(FOtherPath);
        QVERIFY(answers.allGiven());
        QCOMPARE(done, replaced);
        // Save writes to the opened file itself, so only Save changes its bytes.
        QCOMPARE(fileText(FPath) != onDisk, saved);
        // Only a close that goes through hides the window.
        QCOMPARE(FWindow->isVisible(), action != QLatin1String("close") || !replaced);
        // The copy goes with the changes, saved or thrown away; cancelled, they are still there.
        QCOMPARE(QFile::exists(copy), !replaced);
        QCOMPARE(FWindow->isWindowModified(), !replaced);
        // Once opened, the second file's title shows; once new, no rows are left.
        if (action == QLatin1String("open") && replaced)
            QCOMPARE(model.project().title, QStringLiteral("other"));
        if (action == QLatin1String("new") && replaced)
            QCOMPARE(model.rowCount(), 0);
    }

    void unreadableFileChangesNothing()
    {
        const QString broken = FFolder.filePath(QStringLiteral("broken.keldaran"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text stops before its closing brace, so it cannot be read as a project.
        file.write("{\"format\": \"keldaran-schedule\", \"version\": 1, \"roughnessClass\": 7");
        file.close();
        TScheduleModel& model = FWindow->model();
        QVERIFY(model.setData(model.index(1, ScheduleCells::kName), QStringLiteral("edited"), Qt::EditRole));
        const QByteArray before = Project::projectJson(model.project());
        const QString title = FWindow->windowTitle();

        // Thrown away for the file that was to come, which then cannot be read.
        TPromptAnswers answers({QMessageBox::Discard, QMessageBox::Ok});
        // Discard answers the question about the unsaved edit, and Ok answers the error message,
        // whose text names the file.
        QVERIFY(!FWindow->openFile(broken));
        QVERIFY(answers.allGiven());
        QVERIFY(answers.texts().last().contains(QLatin1String("broken.keldaran")));
        // The failed read leaves the project, the title, the modified mark and the edit's undo
        // step as they were.
        QCOMPARE(Project::projectJson(model.project()), before);
        QCOMPARE(FWindow->windowTitle(), title);
        QVERIFY(FWindow->isWindowModified());
        QCOMPARE(model.undoStack()->count(), 1);
    }

    void restoredAfterACrash()
    {
        TScheduleModel& model = FWindow->model();
        // An edit not saved to the file; the copy must carry it while the file on disk stays
        // unchanged.
        QVERIFY(model.setData(model.index(2, ScheduleCells::kFixtureUnits), QStringLiteral("24"), Qt::EditRole));
        const QByteArray onDisk = fileText(FPath);
        const QByteArray edited = Project::projectJson(model.project());
        // The first call writes a copy; a second call, with nothing changed since, writes nothing
        // and returns false.
        QVERIFY(FWindow->autosaveNow());
        QVERIFY2(!FWindow->autosaveNow(), "nothing changed since the last copy");
        QCOMPARE(fileText(FPath), onDisk);
        QVERIFY(FWindow->isWindowModified());
        // A copy whose program runs is not left behind.
        QVERIFY(TScheduleAutosave::leftBehind().empty());

        // The window goes as in a crash: no close, no question.
        FWindow.reset();
        // Once the window is gone unclosed, its copy counts as left behind: exactly one copy,
        // pointing at the opened file and holding the edited project.
        const auto copies = TScheduleAutosave::leftBehind();
        QCOMPARE(copies.size(), std::size_t(1));
        // Paths are compared as absolute, so two forms of the same path still match.
        QCOMPARE(QFileInfo(copies.front().DocumentPath).absoluteFilePath(), QFileInfo(FPath).absoluteFilePath());
        QCOMPARE(Project::projectJson(copies.front().Project), edited);

        FWindow = std::make_unique<TFormSchedule>();
        FWindow->show();
        // Once restored, the window takes the file's name and stays modified, since the file lacks
        // the edit.
        QVERIFY(FWindow->restoreAutosave(copies.front()));
        QCOMPARE(Project::projectJson(FWindow->model().project()), edited);
        QVERIFY(FWindow->isWindowModified());
        QVERIFY(FWindow->windowTitle().startsWith(QLatin1String("three.keldaran")));
        // save writes to the original file, with the same bytes that projectJson gives, and
        // removes the copy.
        QVERIFY(FWindow->save());
        QCOMPARE(fileText(FPath), edited);
        QVERIFY(!QFile::exists(copies.front().AutosavePath));
        QVERIFY(TScheduleAutosave::leftBehind().empty());
    }

    void copyOlderThanItsFileIsNotOffered()
    {
        TScheduleModel& model = FWindow->model();
        QVERIFY(model.setData(model.index(0, ScheduleCells::kName), QStringLiteral("X"), Qt::EditRole));
        QVERIFY(FWindow->autosaveNow());
        const QString copy = FWindow->autosavePath();
        FWindow.reset();
        // The project was saved again after the copy, by another program.
        QFile document(FPath);
        QVERIFY(document.open(QIODevice::ReadWrite));
        // The file is given a time a minute from now, so it reads as saved after the copy;
        // setFileTime needs the file open.
        QVERIFY(document.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        document.close();
        // Such a copy is not offered, and after the scan it is gone from the disk too.
        QVERIFY(TScheduleAutosave::leftBehind().empty());
        QVERIFY(!QFile::exists(copy));
    }

private:
    QTemporaryDir FFolder;
    QString FPath;
    QString FOtherPath;
    // Held by unique_ptr so that a test can destroy the window without closing it, as a crash
    // would.
    std::unique_ptr<TFormSchedule> FWindow;
};

QTEST_MAIN(TestScheduleWindow)
#include "tst_schedule_window.moc"
