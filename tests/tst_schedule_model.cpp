// The schedule window's table model without the window: cells typed and refused, the whole
// schedule recalculated after each edit with its row marks, every change undone and redone with
// the segments' unknown keys kept in step, blocks pasted from a spreadsheet, and US/SI units.
#include "CommonTexts.h"
#include "FixtureLoads.h"
#include "ProjectFile.h"
#include "ScheduleCells.h"
#include "ScheduleClipboard.h"
#include "ScheduleModel.h"
#include "ScheduleProjects.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <functional>

using namespace ScheduleCells;
using Project::TUnits;

namespace {

// Reads one cell through the model's data() in the given role and turns it into text, so a role
// with no data (an invalid QVariant) reads as an empty string; every check on what a cell shows
// goes through this.
QString cell(const TScheduleModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

// A flat of two private tank WCs, two private lavatories, a private shower and a dishwasher.
std::vector<int> flatCounts()
{
    // One count for each row of the fixture load table, all zero except the four named fixtures,
    // so the result is always as long as the table; when findFixture returns false for an id, that
    // fixture is skipped and its count stays zero.
    std::vector<int> counts(Design::fixtureLoadTable().size(), 0);
    for (const auto& [id, count] :
         {std::pair{"wc-private-tank", 2}, {"lavatory-private", 2}, {"shower-private", 1}, {"dishwasher-private", 1}}) {
        std::size_t row = 0;
        if (Design::findFixture(id, row))
            counts[row] = count;
    }
    return counts;
}

// The project as its file holds it: segments, header and the keys of a newer release.
QByteArray fileOf(const TScheduleModel& model) { return Project::projectJson(model.project()); }

} // namespace

// Each private slot is one test case; slots ending in _data feed the same-named slot one row at a
// time, and every case builds its own model from threeStoreys(), so no state passes between cases.
class TestScheduleModel : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every case: with the en_US default, numbers are shown with a point, e.g.
    // "25.00", and the SI row that types "7,5" checks that a comma is still accepted on input.
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("en_US"))); }

    // Every row types one text into row 0 of a column, in a US or SI project, and says whether the
    // model takes it and what the cell shows afterwards; a refused row shows row 0's value from
    // threeStoreys unchanged, e.g. a length of 30.00 ft, a load of 60 or 40 fittings.
    void typedCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("si");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("shown"); // the cell afterwards

        // clang-format off
        QTest::newRow("length in ft") << int(kLength) << "25" << false << true << "25.00";
        QTest::newRow("length in m, a comma for the point") << int(kLength) << "7,5" << true << true << "7.50";
        // "2+3.5" is summed to 5.5 and shown with two decimals; "2+" further down is refused
        // because its second term is missing.
        QTest::newRow("flow typed as a sum") << int(kTypedFlow) << "2+3.5" << false << true << "5.50";
        QTest::newRow("flow in L/s") << int(kTypedFlow) << "1.2" << true << true << "1.20";
        // An empty load is taken, not refused: a segment may lack a load, and
        // recalculatedAfterEachEdit shows how such a row is then marked.
        QTest::newRow("load cleared") << int(kFixtureUnits) << "" << false << true << "";
        // The run column accepts the English word but shows the word in the interface's own
        // language; "riser" matches no run and row 0 keeps the value it had.
        QTest::newRow("run by its English word") << int(kRun) << "Branch" << false << true << "انشعاب";
        QTest::newRow("length of zero") << int(kLength) << "0" << false << false << "30.00";
        QTest::newRow("length left empty") << int(kLength) << " " << false << false << "30.00";
        QTest::newRow("letters for a load") << int(kFixtureUnits) << "12a" << false << false << "60";
        QTest::newRow("load above the table") << int(kFixtureUnits) << "5001" << false << false << "60";
        QTest::newRow("negative fittings") << int(kFittings) << "-5" << false << false << "40";
        QTest::newRow("sum with a missing term") << int(kTypedFlow) << "2+" << false << false << "";
        QTest::newRow("a run that is neither") << int(kRun) << "riser" << false << false << "اصلی";
        // clang-format on
    }

    // setData's result, the editRefused signal and the undo stack must agree: a taken edit adds
    // exactly one step and no signal, a refused one emits editRefused once, adds no step and
    // leaves the saved file byte for byte as it was.
    void typedCells()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, si);
        QFETCH(bool, taken);
        QFETCH(QString, shown);
        TScheduleModel model;
        Project::TProject project = threeStoreys();
        project.units = si ? TUnits::SI : TUnits::US;
        model.setProject(project);
        const QByteArray before = fileOf(model);
        QSignalSpy refused(&model, &TScheduleModel::editRefused);

        QCOMPARE(model.setData(model.index(0, column), text, Qt::EditRole), taken);
        QCOMPARE(refused.count(), taken ? 0 : 1);
        QCOMPARE(model.undoStack()->count(), taken ? 1 : 0);
        if (!taken)
            QCOMPARE(fileOf(model), before);
        QCOMPARE(cell(model, 0, column), shown);
    }

    // Whatever unit the project shows, segments store feet and gpm: 3 m is kept as 3 / 0.3048 ≈
    // 9.843 ft, and 0.5 L/s as about 7.925 gpm, checked within 0.001 because the flow factor is
    // not exact.
    void typedValuesAreStoredInUSUnits()
    {
        TScheduleModel model;
        Project::TProject project = threeStoreys();
        project.units = TUnits::SI;
        model.setProject(project);
        QVERIFY(model.setData(model.index(0, kLength), QStringLiteral("3"), Qt::EditRole));
        QVERIFY(model.setData(model.index(0, kTypedFlow), QStringLiteral("0.5"), Qt::EditRole));
        QCOMPARE(model.project().schedule.segments[0].lengthFt, 3.0 / 0.3048);
        QVERIFY(qAbs(model.project().schedule.segments[0].flowGpm - 7.925) < 0.001);
        // The editor gets every digit back, so closing it unchanged is no edit.
        QVERIFY(model.setData(model.index(0, kLength), cell(model, 0, kLength, Qt::EditRole), Qt::EditRole));
        // Two steps are the two edits above; giving the editor's text back unchanged added none.
        QCOMPARE(model.undoStack()->count(), 2);
    }

    // The spy is made after setProject, so its count starts at zero and each later edit must add
    // exactly one recalculated signal; raising the source to 80 psi must raise the allowable loss
    // per 100 ft.
    void recalculatedAfterEachEdit()
    {
        TScheduleModel model;
        model.setProject(threeStoreys());
        QSignalSpy recalculated(&model, &TScheduleModel::recalculated);
        QVERIFY(model.evaluated());
        const double allowable = model.result().allowablePsiPer100ft;
        QVERIFY(!cell(model, 0, kPipe).isEmpty());

        TScheduleHeader header = model.header();
        header.sourcePsi = 80.0;
        model.setHeader(header, THeaderField::Source);
        QCOMPARE(recalculated.count(), 1);
        QVERIFY(model.result().allowablePsiPer100ft > allowable);

        // A segment with neither a load nor a flow: the others keep their pipes, its row alone is
        // red and says why.
        QVERIFY(model.setData(model.index(1, kFixtureUnits), QString(), Qt::EditRole));
        QCOMPARE(recalculated.count(), 2);
        QVERIFY(model.evaluated());
        QVERIFY(!cell(model, 0, kPipe).isEmpty());
        QVERIFY(cell(model, 1, kPipe).isEmpty());
        // A valid ForegroundRole is the red text of a row without a result; row 0, which still has
        // a pipe, must have none.
        QVERIFY(model.data(model.index(1, kName), Qt::ForegroundRole).isValid());
        QCOMPARE(cell(model, 1, kNote), CommonTexts::kNoteNoLoad.toString());
        QVERIFY(!model.data(model.index(0, kName), Qt::ForegroundRole).isValid());
    }

    // In threeStoreys the fourth segment is sized and raised for velocity; such a row gets one
    // background across its cells, name and note alike, plus a note text, but no foreground
    // colour, which is kept for rows that could not be sized.
    void rowMarks()
    {
        TScheduleModel model;
        model.setProject(threeStoreys());
        const auto& results = model.result().segments;
        QVERIFY2(results[3].sized && results[3].size.raisedForVelocity, "the fixture's branch E is raised");
        QCOMPARE(model.data(model.index(3, kName), Qt::BackgroundRole),
                 model.data(model.index(3, kNote), Qt::BackgroundRole));
        QVERIFY(model.data(model.index(3, kName), Qt::BackgroundRole).isValid());
        QVERIFY(!cell(model, 3, kNote).isEmpty());
        QVERIFY(!model.data(model.index(3, kName), Qt::ForegroundRole).isValid());
        // Computed cells are shaded and cannot be edited.
        QVERIFY(!(model.flags(model.index(0, kPipe)) & Qt::ItemIsEditable));
        QVERIFY(model.data(model.index(0, kPipe), Qt::BackgroundRole).isValid());
        // An editable input cell carries no background, so shading alone tells computed columns
        // apart.
        QVERIFY(!model.data(model.index(0, kLength), Qt::BackgroundRole).isValid());
    }

    // Each row gives one change as a callable, the row count expected right after it, and whether
    // the project is first laid out as a tree; the text helper builds a change that types into one
    // cell, copying row, column and the string literal's pointer into the closure so it outlives
    // the helper call.
    void undoAndRedo_data()
    {
        QTest::addColumn<std::function<void(TScheduleModel&)>>("change");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("tree"); // the project as the chain of nodes A to E
        const auto text = [](int row, int column, const char* typed) {
            return [=](TScheduleModel& m) {
                QVERIFY(m.setData(m.index(row, column), QString::fromUtf8(typed), Qt::EditRole));
            };
        };
        QTest::newRow("cell") << std::function<void(TScheduleModel&)>(text(1, kLength, "14")) << 4 << false;
        QTest::newRow("check box") << std::function<void(TScheduleModel&)>([](TScheduleModel& m) {
            QVERIFY(m.setData(m.index(2, kOnPath), Qt::Unchecked, Qt::CheckStateRole));
        }) << 4 << false;
        QTest::newRow("header") << std::function<void(TScheduleModel&)>([](TScheduleModel& m) {
            TScheduleHeader h = m.header();
            h.roughnessClass = 3;
            m.setHeader(h, THeaderField::RoughnessClass);
        }) << 4 << false;
        QTest::newRow("row added below the first")
            << std::function<void(TScheduleModel&)>([](TScheduleModel& m) { QCOMPARE(m.addRow(0), 1); }) << 5 << false;
        QTest::newRow("scattered rows removed") << std::function<void(TScheduleModel&)>([](TScheduleModel& m) {
            // Indices are given out of order; three of the four rows go, leaving one.
            m.removeSegmentRows({3, 0, 1});
        }) << 1 << false;
        QTest::newRow("two rows moved down")
            << std::function<void(TScheduleModel&)>([](TScheduleModel& m) { QVERIFY(m.moveSegmentRows(0, 2, 1)); }) << 4
            << false;
        QTest::newRow("row moved up") << std::function<void(TScheduleModel&)>([](TScheduleModel& m) {
            QVERIFY(m.moveSegmentRows(1, 1, -1));
        }) << 4 << false;
        QTest::newRow("rows duplicated") << std::function<void(TScheduleModel&)>([](TScheduleModel& m) {
            m.duplicateRows({1, 2});
        }) << 6 << false;
        QTest::newRow("block pasted over the end") << std::function<void(TScheduleModel&)>([](TScheduleModel& m) {
            // Row 4 lies one past the four rows, so the paste appends one row, making five, as a
            // single step.
            QVERIFY(m.pasteCells({{3, kName, "F"}, {4, kName, "G"}, {4, kFixtureUnits, "3"}}, QString()));
        }) << 5 << false;
        QTest::newRow("load from the demand helper")
            << std::function<void(TScheduleModel&)>([](TScheduleModel& m) { m.applyLoad({1}, 12.5, {}); }) << 4
            << false;
        QTest::newRow("one flat's fixtures on two rows") << std::function<void(TScheduleModel&)>([](TScheduleModel& m) {
            // Counts applied to rows 2 and 1 with a load of 0.0; segment 2 must end up holding
            // exactly flatCounts().
            m.applyLoad({2, 1}, 0.0, flatCounts());
            QCOMPARE(m.project().schedule.segments[2].fixtureCounts, flatCounts());
        }) << 4 << false;
        QTest::newRow("list made a tree") << std::function<void(TScheduleModel&)>([](TScheduleModel& m) {
            // Switching the list to a tree gives the segments nodes; the fourth segment must end
            // at node "E".
            m.setLayout(Sizing::TLayout::Tree);
            QCOMPARE(m.project().schedule.segments[3].to, std::string("E"));
        }) << 4 << false;
        QTest::newRow("static source") << std::function<void(TScheduleModel&)>([](TScheduleModel& m) {
            TScheduleHeader h = m.header();
            h.staticSourcePsi = 70.0;
            m.setHeader(h, THeaderField::StaticSource);
        }) << 4 << false;
        // Node names, elevations and outlet pressures are edited only in the tree rows, which
        // start from the chain built in undoAndRedo.
        QTest::newRow("node renamed") << std::function<void(TScheduleModel&)>(text(0, kTo, "Z")) << 4 << true;
        QTest::newRow("elevation below the source")
            << std::function<void(TScheduleModel&)>(text(3, kElevation, "-4.5")) << 4 << true;
        QTest::newRow("outlet's own need")
            << std::function<void(TScheduleModel&)>(text(2, kOutletPsi, "20")) << 4 << true;
        QTest::newRow("branch added") << std::function<void(TScheduleModel&)>([](TScheduleModel& m) {
            // addBranch(1) puts the new segment at index 2; it must start at C, where segment 1 (B
            // to C) ends, and end at F, the letter after the five nodes A to E.
            QCOMPARE(m.addBranch(1), 2);
            QCOMPARE(m.project().schedule.segments[2].from + m.project().schedule.segments[2].to, std::string("CF"));
        }) << 5 << true;
    }

    void undoAndRedo()
    {
        QFETCH(std::function<void(TScheduleModel&)>, change);
        QFETCH(int, rows);
        QFETCH(bool, tree);
        // Segment i runs from letter 'A' + i to 'B' + i, so the four segments make the chain
        // A→B→C→D→E.
        Project::TProject project = threeStoreys();
        if (tree) {
            project.schedule.layout = Sizing::TLayout::Tree;
            for (std::size_t i = 0; i < project.schedule.segments.size(); ++i) {
                project.schedule.segments[i].from = std::string(1, static_cast<char>('A' + i));
                project.schedule.segments[i].to = std::string(1, static_cast<char>('B' + i));
            }
        }
        TScheduleModel model;
        model.setProject(project);
        const QByteArray before = fileOf(model);
        change(model);
        const QByteArray after = fileOf(model);
        QVERIFY(after != before);
        QCOMPARE(model.rowCount(), rows);
        // Every change in the table, however many rows it touches, must be exactly one undo step.
        QCOMPARE(model.undoStack()->count(), 1);

        // Undo must restore the file byte for byte, the four rows and an evaluated schedule; redo
        // must then give back exactly the changed file.
        model.undoStack()->undo();
        QCOMPARE(fileOf(model), before);
        QCOMPARE(model.rowCount(), 4);
        QVERIFY(model.evaluated());
        model.undoStack()->redo();
        QCOMPARE(fileOf(model), after);
    }

    // Counted fixtures give a row its load in the schedule's column, shaded as the core's, with
    // the fixtures in its tooltip; the same text given back changes nothing, a typed load takes
    // the counts' place as one step. By hand from the table: total 2×2.2 + 2×0.7 + 1.4 + 1.4;
    // cold 2×2.2 + 2×0.5 + 1 (a dishwasher draws no cold water); hot 2×0.5 + 1 + 1.4 (a WC no hot).
    void countedFixtures_data()
    {
        QTest::addColumn<Design::TLoadColumn>("column");
        QTest::addColumn<QString>("load");
        QTest::newRow("total") << Design::TLoadColumn::Total << QStringLiteral("8.6");
        QTest::newRow("cold") << Design::TLoadColumn::Cold << QStringLiteral("6.4");
        QTest::newRow("hot") << Design::TLoadColumn::Hot << QStringLiteral("3.4");
    }

    void countedFixtures()
    {
        QFETCH(Design::TLoadColumn, column);
        QFETCH(QString, load);
        TScheduleModel model;
        model.setProject(threeStoreys());
        TScheduleHeader header = model.header();
        header.loadColumn = column;
        model.setHeader(header, THeaderField::LoadColumn);
        // A load of 0.0 with counts makes the load come from the counts, in the column the header
        // selects.
        model.applyLoad({1}, 0.0, flatCounts());
        const QModelIndex loadCell = model.index(1, kFixtureUnits);
        QCOMPARE(cell(model, 1, kFixtureUnits), load);
        QCOMPARE(cell(model, 1, kFixtureUnits, Qt::EditRole), load);
        QVERIFY(model.data(loadCell, Qt::BackgroundRole).isValid());
        QVERIFY(
            cell(model, 1, kFixtureUnits, Qt::ToolTipRole).startsWith(QStringLiteral("۲ × توالت خصوصی فلاش تانک، ")));
        const int steps = model.undoStack()->count();
        // Giving back the same load text keeps the counts and adds no step; typing 7 then drops
        // the counts and their shading in one step, and undoing that step brings the counts back.
        QVERIFY(model.setData(loadCell, load, Qt::EditRole));
        QCOMPARE(model.undoStack()->count(), steps);
        QCOMPARE(model.project().schedule.segments[1].fixtureCounts, flatCounts());

        QVERIFY(model.setData(loadCell, QStringLiteral("7"), Qt::EditRole));
        QCOMPARE(model.undoStack()->count(), steps + 1);
        QVERIFY(model.project().schedule.segments[1].fixtureCounts.empty());
        QCOMPARE(cell(model, 1, kFixtureUnits), QStringLiteral("7"));
        QVERIFY(!model.data(loadCell, Qt::BackgroundRole).isValid());
        model.undoStack()->undo();
        QCOMPARE(model.project().schedule.segments[1].fixtureCounts, flatCounts());
    }

    // otherSegmentKeys keeps, per segment, the keys this release does not know, one entry for each
    // segment; here segment 1 carries tag 2.
    void newerKeysTravelWithTheirSegment()
    {
        TScheduleModel model;
        model.setProject(threeStoreys());
        // Moving segment 1 down by one must carry its tag to index 2; the copy of it inserted at
        // index 3 gets no keys, and removing row 0 shifts the tag to index 1.
        QVERIFY(model.moveSegmentRows(1, 1, 1));
        QCOMPARE(model.project().otherSegmentKeys[2].value(QStringLiteral("tag")).toInt(), 2);
        model.duplicateRows({2});
        QVERIFY(model.project().otherSegmentKeys[3].isEmpty());
        model.removeSegmentRows({0});
        QCOMPARE(model.project().otherSegmentKeys[1].value(QStringLiteral("tag")).toInt(), 2);
        QCOMPARE(model.project().otherSegmentKeys.size(), model.project().schedule.segments.size());
    }

    // Edits to one cell in a row merge into a single undo step, and an edit to another cell starts
    // a new one, so two undos restore the original.
    void editsOfOneCellAreOneStep()
    {
        TScheduleModel model;
        model.setProject(threeStoreys());
        const QByteArray before = fileOf(model);
        QVERIFY(model.setData(model.index(0, kLength), QStringLiteral("31"), Qt::EditRole));
        QVERIFY(model.setData(model.index(0, kLength), QStringLiteral("32"), Qt::EditRole));
        QCOMPARE(model.undoStack()->count(), 1);
        QVERIFY(model.setData(model.index(1, kLength), QStringLiteral("32"), Qt::EditRole));
        QCOMPARE(model.undoStack()->count(), 2);
        model.undoStack()->undo();
        model.undoStack()->undo();
        QCOMPARE(fileOf(model), before);
        // Typed back to what it was: nothing to undo.
        model.undoStack()->clear();
        QVERIFY(model.setData(model.index(0, kLength), QStringLiteral("31"), Qt::EditRole));
        QVERIFY(model.setData(model.index(0, kLength), QStringLiteral("30"), Qt::EditRole));
        QCOMPARE(model.undoStack()->count(), 0);
    }

    // Rows split at a CRLF or LF break and cells at tabs; a trailing break adds no row, an empty
    // line between rows becomes a row of one empty cell, and quoted fields may hold tabs, breaks
    // and doubled quotes.
    void clipboardText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("spreadsheet rows with a trailing break") << "A\t12\r\nB\t3,5\r\n"
                                                                << QList<QStringList>{{"A", "12"}, {"B", "3,5"}};
        QTest::newRow("empty first cell kept") << "\t5\n" << QList<QStringList>{{"", "5"}};
        QTest::newRow("quoted tab, break and quote") << "\"a\tb\"\t\"two\nlines\"\t\"say \"\"hi\"\"\""
                                                     << QList<QStringList>{{"a\tb", "two\nlines", "say \"hi\""}};
        QTest::newRow("one value") << "7" << QList<QStringList>{{"7"}};
        QTest::newRow("empty row between") << "1\n\n2\n" << QList<QStringList>{{"1"}, {""}, {"2"}};
    }

    void clipboardText()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, rows);
        QCOMPARE(ScheduleClipboard::parseTabSeparated(text), rows);
        // Writing the rows out and parsing them again must give the same rows, so tabSeparated has
        // to quote whatever the parser would otherwise split.
        QCOMPARE(ScheduleClipboard::parseTabSeparated(ScheduleClipboard::tabSeparated(rows)), rows);
    }

    // A paste is checked in full before anything is written: one bad cell refuses the whole block,
    // emits editRefused once, adds no step and leaves the file unchanged.
    void pasteIsAllOrNothing()
    {
        TScheduleModel model;
        model.setProject(threeStoreys());
        const QByteArray before = fileOf(model);
        QSignalSpy refused(&model, &TScheduleModel::editRefused);
        // The second row's length is bad: not even the first row changes.
        QVERIFY(!model.pasteCells({{0, kName, "X"}, {1, kLength, "zero"}}, QString()));
        QCOMPARE(refused.count(), 1);
        // The message must contain "2", the bad cell's row counted from one.
        QVERIFY(refused.constFirst().constFirst().toString().contains(QLatin1String("2")));
        QCOMPARE(fileOf(model), before);
        QCOMPARE(model.undoStack()->count(), 0);
        // Cells in computed columns are skipped; two rows past the end come in at once.
        QVERIFY(model.pasteCells({{5, kName, "H"}, {5, kPipe, "2\""}, {5, kLength, "4"}}, QString()));
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(cell(model, 5, kName), QStringLiteral("H"));
        QCOMPARE(model.undoStack()->count(), 1);
    }

    // Switching to SI changes only what is shown: 30 ft is shown as 30 × 0.3048 = 9.144, rounded
    // to 9.14 m, the headers name metres and m/s, and pipe sizes gain a DN label.
    void units()
    {
        TScheduleModel model;
        model.setProject(threeStoreys());
        QVERIFY(!cell(model, 0, kPipe).contains(QLatin1String("DN")));
        const QByteArray usFile = fileOf(model);
        QCOMPARE(cell(model, 0, kLength), QStringLiteral("30.00"));
        TScheduleHeader header = model.header();
        header.units = TUnits::SI;
        model.setHeader(header, THeaderField::Units);
        QCOMPARE(cell(model, 0, kLength), QStringLiteral("9.14"));
        QVERIFY(model.headerData(kLength, Qt::Horizontal, Qt::DisplayRole).toString().contains(QLatin1String("(m)")));
        QVERIFY(model.headerData(kVelocity, Qt::Horizontal, Qt::DisplayRole).toString().contains(QLatin1String("m/s")));
        QVERIFY(cell(model, 0, kPipe).contains(QLatin1String(" DN")));
        // Only the units key differs in the file: the numbers stay in US units.
        QByteArray siFile = fileOf(model);
        // replace changes siFile in place and returns it, so the compare shows that apart from the
        // units value the SI file equals the US one.
        QCOMPARE(siFile.replace("\"SI\"", "\"US\""), usFile);
    }
};

// The test class is declared in this .cpp with Q_OBJECT, so the moc output included below is
// needed for its slots to be found and run.
QTEST_MAIN(TestScheduleModel)
#include "tst_schedule_model.moc"
