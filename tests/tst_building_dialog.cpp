// The schedule window's new building through its real dialog: a 12-storey building of three flats
// a storey typed in US and in SI units, the question about unsaved work before it replaces the
// project (and Cancel there keeping everything), the tree the window then holds with the focus on
// its first cell, the dialog's values remembered for the next building, and the fields it refuses.
#include "BuildingDialog.h"
#include "BuildingTexts.h"
#include "FormSchedule.h"
#include "KeyboardInput.h"
#include "ProjectFile.h"
#include "PromptAnswers.h"
#include "ScheduleAutosave.h"
#include "ScheduleCells.h"
#include "ScheduleModel.h"
#include "ScheduleProjects.h"
#include "ScheduleTable.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr double kTolerance = 1e-9;

std::size_t fixtureRow(const char* id)
{
    std::size_t row = 0;
    if (!Design::findFixture(id, row))
        qFatal("no fixture %s", id);
    return row;
}

// One flat as an engineer counts it: two WCs with flush tanks, two lavatories, a shower, a
// kitchen sink and a washing machine.
std::vector<int> flatCounts()
{
    std::vector<int> counts(Design::fixtureLoadTable().size(), 0);
    counts[fixtureRow("wc-private-tank")] = 2;
    counts[fixtureRow("lavatory-private")] = 2;
    counts[fixtureRow("shower-private")] = 1;
    counts[fixtureRow("kitchen-sink-private")] = 1;
    counts[fixtureRow("washer-private")] = 1;
    return counts;
}

template <typename T> T* child(const QWidget* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    if (found == nullptr)
        qFatal("no control %s", qPrintable(name));
    return found;
}

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void countInto(const QWidget* dialog, const std::vector<int>& counts)
{
    for (std::size_t row = 0; row < counts.size(); ++row) {
        auto* box = child<QSpinBox>(dialog, QStringLiteral("FixtureCount%1").arg(row));
        box->selectAll();
        QTest::keyClicks(box, QString::number(counts[row]));
    }
}

// Works the new-building dialog once it is the active modal window; a dialog that never comes
// leaves `worked` false.
class TDialogHand {
public:
    explicit TDialogHand(std::function<void(TBuildingDialog&)> work)
        : FWork(std::move(work))
    {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<TBuildingDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible())
                return;
            FTimer.stop();
            FWork(*dialog);
            FWorked = true;
        });
        FTimer.start();
    }
    [[nodiscard]] bool worked() const { return FWorked; }

private:
    std::function<void(TBuildingDialog&)> FWork;
    bool FWorked = false;
    QTimer FTimer;
};

} // namespace

class TestBuildingDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    void init()
    {
        QDir(TScheduleAutosave::folder()).removeRecursively();
        FWindow = std::make_unique<TFormSchedule>();
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
    }

    void cleanup()
    {
        FWindow.reset();
        QDir(TScheduleAutosave::folder()).removeRecursively();
    }

    // Typed with the storey height in the window's units and the fixture height left as shown:
    // the tree's top flat stands exactly where the numbers put it.
    void buildingMade_data()
    {
        QTest::addColumn<bool>("si");
        QTest::addColumn<QString>("storeyHeight");
        QTest::addColumn<double>("storeyHeightFt");
        QTest::addColumn<int>("answer");
        QTest::newRow("US, unsaved work discarded") << false << "10" << 10.0 << int(QMessageBox::Discard);
        QTest::newRow("SI, unsaved work discarded") << true << "3,1" << 3.1 / 0.3048 << int(QMessageBox::Discard);
        QTest::newRow("US, cancelled at the question") << false << "10" << 10.0 << int(QMessageBox::Cancel);
    }
    void buildingMade()
    {
        QFETCH(bool, si);
        QFETCH(QString, storeyHeight);
        QFETCH(double, storeyHeightFt);
        QFETCH(int, answer);
        TScheduleModel& model = FWindow->model();
        Project::TProject start = threeStoreys();
        start.units = si ? Project::TUnits::SI : Project::TUnits::US;
        // Enough for the twelfth storey's flats, 113.3 ft up.
        start.schedule.sourcePsi = 90.0;
        model.setProject(start);
        QVERIFY(model.setData(model.index(0, ScheduleCells::kName), QStringLiteral("edited"), Qt::EditRole));
        const QByteArray unsaved = Project::projectJson(model.project());

        QString rowsShown;
        // By keyboard from the field the dialog opens on, each Tab to the next field and then down
        // the fixtures' counts, and Enter.
        TDialogHand hand([&](TBuildingDialog& dialog) {
            auto* storeys = child<QLineEdit>(&dialog, QStringLiteral("EditStoreys"));
            if (!QTest::qWaitFor([storeys] { return QApplication::focusWidget() == storeys; }))
                return;
            for (const QString& typed : {QStringLiteral("12"), QStringLiteral("3"), storeyHeight}) {
                type(typed);
                press(Qt::Key_Tab);
            }
            // The rest of the fields as shown, to the first count.
            for (std::size_t field = 3; field < buildingNumbers().size(); ++field)
                press(Qt::Key_Tab);
            for (const int count : flatCounts()) {
                type(QString::number(count));
                press(Qt::Key_Tab);
            }
            rowsShown = child<QLabel>(&dialog, QStringLiteral("BuildingPreview"))->text();
            press(Qt::Key_Return);
        });
        TPromptAnswers answers({static_cast<QMessageBox::StandardButton>(answer)});
        FWindow->findChild<QAction*>(QStringLiteral("actNewBuilding"))->trigger();
        QVERIFY(hand.worked());
        QVERIFY(answers.allGiven());
        // The service run, eleven risers (storey 1 stands at the source) and 36 flats.
        QVERIFY2(rowsShown.startsWith(BuildingTexts::kRowsMade.toString().arg(48)), qPrintable(rowsShown));
        if (answer == QMessageBox::Cancel) {
            QCOMPARE(Project::projectJson(model.project()), unsaved);
            return;
        }
        QCOMPARE(model.rowCount(), 48);
        QVERIFY(model.isTree() && FWindow->filePath().isEmpty() && model.project().title.isEmpty());
        QCOMPARE(model.project().schedule.sourcePsi, start.schedule.sourcePsi);
        QCOMPARE(model.units(), start.units);
        const Sizing::TSegment& top = model.project().schedule.segments.back();
        QCOMPARE(QString::fromStdString(top.name), QStringLiteral("طبقهٔ 12، واحد 3"));
        QCOMPARE(top.fixtureCounts, flatCounts());
        QVERIFY(std::abs(top.elevationFt - (11 * storeyHeightFt + 3.3)) < kTolerance);
        // Sized as after any edit, and work of its own until it is saved.
        QVERIFY(model.evaluated());
        QVERIFY(FWindow->isWindowModified());
        auto* grid = child<TScheduleTable>(FWindow.get(), QStringLiteral("GridSegments"));
        // The window comes back to the front as the dialog closes; the focus is the window's own choice.
        FWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        QCOMPARE(grid->currentIndex(), model.index(0, ScheduleCells::kName));
    }

    // The next building starts from the last one's numbers and counts, in the window's units now.
    void rememberedWithinSession()
    {
        Sizing::TBuildingSpec last;
        TDialogHand first([&](TBuildingDialog& dialog) {
            typeInto(child<QLineEdit>(&dialog, QStringLiteral("EditStoreys")), QStringLiteral("7"));
            typeInto(child<QLineEdit>(&dialog, QStringLiteral("EditServiceLength")), QStringLiteral("80"));
            countInto(&dialog, flatCounts());
            dialog.accept();
        });
        // Its shortcut, from the table.
        QVERIFY(giveFocus(child<TScheduleTable>(FWindow.get(), QStringLiteral("GridSegments"))));
        press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(first.worked());
        QCOMPARE(FWindow->model().rowCount(), 1 + 6 + 7 * 2);
        FWindow->findChild<QRadioButton*>(QStringLiteral("UnitsSI"))->click();

        QString storeys, service;
        std::vector<int> counts;
        TDialogHand second([&](TBuildingDialog& dialog) {
            storeys = child<QLineEdit>(&dialog, QStringLiteral("EditStoreys"))->text();
            service = child<QLineEdit>(&dialog, QStringLiteral("EditServiceLength"))->text();
            for (std::size_t row = 0; row < Design::fixtureLoadTable().size(); ++row)
                counts.push_back(child<QSpinBox>(&dialog, QStringLiteral("FixtureCount%1").arg(row))->value());
            dialog.reject();
        });
        FWindow->findChild<QAction*>(QStringLiteral("actNewBuilding"))->trigger();
        QVERIFY(second.worked());
        QCOMPARE(storeys, QStringLiteral("7"));
        QCOMPARE(service, QStringLiteral("24.384"));
        QCOMPARE(counts, flatCounts());
    }

    // Each field's range, and the building as a whole: OK is not offered and the line names the
    // field, until the field is mended.
    void refusedFields_data()
    {
        using namespace BuildingTexts;
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("mended");
        const auto named = [](QStringView text, QStringView label) { return text.toString().arg(label); };
        QTest::newRow("no storey") << "EditStoreys"
                                   << "0"
                                   << kNotWhole.toString().arg(kStoreys, QStringLiteral("1"), QStringLiteral("100"))
                                   << "4";
        QTest::newRow("half a storey") << "EditStoreys"
                                       << "2.5"
                                       << kNotWhole.toString().arg(kStoreys, QStringLiteral("1"), QStringLiteral("100"))
                                       << "4";
        QTest::newRow("21 flats") << "EditFlatsPerStorey"
                                  << "21"
                                  << kNotWhole.toString().arg(kFlatsPerStorey, QStringLiteral("1"),
                                                              QStringLiteral("20"))
                                  << "2";
        QTest::newRow("not a number") << "EditStoreyHeight"
                                      << "3x" << named(kNotANumber, kStoreyHeight) << "10.5";
        QTest::newRow("flat storeys") << "EditStoreyHeight"
                                      << "0"
                                      << kAboveUpTo.toString().arg(kStoreyHeight, QStringLiteral("0"),
                                                                   QStringLiteral("1000"))
                                      << "10.5";
        QTest::newRow("first storey below the file's depth")
            << "EditFirstStorey"
            << "-301" << kNotBetween.toString().arg(kFirstStorey, QStringLiteral("-300"), QStringLiteral("1000"))
            << "-12";
        QTest::newRow("fixture below its floor")
            << "EditFixtureHeight"
            << "-1" << kNotBetween.toString().arg(kFixtureHeight, QStringLiteral("0"), QStringLiteral("1000")) << "0";
        QTest::newRow("no service run") << "EditServiceLength"
                                        << "0" << named(kNotPositive, kServiceLength) << "50";
        QTest::newRow("negative fittings") << "EditRiserFittings"
                                           << "-5" << named(kNegative, kRiserFittings) << "0";
        // 99 storeys of 10.5 ft and the fixture 3.3 ft above the top floor: 1,042.8 ft.
        QTest::newRow("taller than the file holds")
            << "EditStoreys"
            << "100"
            << kTooTall.toString().arg(kStoreyHeight, QStringLiteral("\u20661042.8 ft\u2069"),
                                       QStringLiteral("\u20661000 ft\u2069"))
            << "95";
    }
    void refusedFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        QFETCH(QString, mended);
        Sizing::TBuildingSpec start;
        start.flatFixtureCounts = flatCounts();
        TBuildingDialog dialog(start, FWindow->model().project().schedule, Project::TUnits::US, FWindow.get());
        auto* build = child<QPushButton>(&dialog, QStringLiteral("BtnBuild"));
        auto* line = child<QLabel>(&dialog, QStringLiteral("BuildingProblem"));
        QVERIFY(build->isEnabled());
        typeInto(child<QLineEdit>(&dialog, field), typed);
        QVERIFY(!build->isEnabled());
        QCOMPARE(line->text(), problem);
        typeInto(child<QLineEdit>(&dialog, field), mended);
        QVERIFY(build->isEnabled());
        QVERIFY(line->text().isEmpty());
    }

    // A building the core refuses, handed to the window directly, is said so and replaces nothing.
    void refusedBuildingChangesNothing()
    {
        TScheduleModel& model = FWindow->model();
        model.setProject(threeStoreys());
        const QByteArray before = Project::projectJson(model.project());
        Sizing::TBuildingSpec building;
        building.flatFixtureCounts = flatCounts();
        building.storeys = 0;
        TPromptAnswers answers({QMessageBox::Ok});
        QVERIFY(!FWindow->newBuilding(building));
        QVERIFY(answers.allGiven());
        QCOMPARE(answers.texts(), QStringList{BuildingTexts::kNotBuilt.toString()});
        QCOMPARE(Project::projectJson(model.project()), before);
    }

    // A flat must draw water in the schedule's column: WCs alone draw none of the hot.
    void flatWithoutLoad()
    {
        Sizing::TSchedule hot = FWindow->model().project().schedule;
        hot.loadColumn = Design::TLoadColumn::Hot;
        std::vector<int> wcs(Design::fixtureLoadTable().size(), 0);
        wcs[fixtureRow("wc-private-tank")] = 2;
        Sizing::TBuildingSpec start;
        TBuildingDialog dialog(start, hot, Project::TUnits::US, FWindow.get());
        auto* build = child<QPushButton>(&dialog, QStringLiteral("BtnBuild"));
        QVERIFY(!build->isEnabled());
        countInto(&dialog, wcs);
        QVERIFY(!build->isEnabled());
        QCOMPARE(child<QLabel>(&dialog, QStringLiteral("BuildingProblem"))->text(),
                 BuildingTexts::kNoFlatLoad.toString().arg(loadColumnName(Design::TLoadColumn::Hot)));
        child<QSpinBox>(&dialog, QStringLiteral("FixtureCount%1").arg(fixtureRow("shower-private")))->setValue(1);
        QVERIFY(build->isEnabled());
    }

private:
    std::unique_ptr<TFormSchedule> FWindow;
};

QTEST_MAIN(TestBuildingDialog)
#include "tst_building_dialog.moc"
