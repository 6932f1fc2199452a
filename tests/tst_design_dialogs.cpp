// The two design helpers driven through their real widgets from the calculator's buttons: counts
// and loads typed, systems and units chosen, Enter or "Apply" pressed, and the calculator's
// fields read back; a bad field names itself and changes nothing.
#include "BudgetDialog.h"
#include "DemandDialog.h"
#include "DesignTexts.h"
#include "FixtureLoads.h"
#include "ModalMessages.h"
#include "Unit1.h"
#include "Win11Button.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

#include <vector>

namespace {

using namespace DesignTexts;

// Clicks the calculator's named button as a user would, then takes the first helper of the
// requested type among the main form's children. A helper that exists but stays hidden also counts
// as a failure, and qFatal ends the whole run at once rather than failing one row. A second click
// while the helper is open must hand back the same object, which oneOfEachEscAndSystemInStep
// relies on.
template <typename TDialog> TDialog* openHelper(const char* button)
{
    QTest::mouseClick(formChild<TWin11Button>(button), Qt::LeftButton);
    auto* dialog = Form1->findChild<TDialog*>();
    if (dialog == nullptr || !dialog->isVisible())
        qFatal("%s opened no helper", button);
    return dialog;
}

// Finds a control by object name anywhere under the dialog, since findChild searches recursively
// by default. A misspelt or renamed control stops the run and names the control, instead of
// letting the calling test dereference null.
template <typename T> T* child(const QWidget* dialog, const QString& name)
{
    T* found = dialog->findChild<T*>(name);
    if (found == nullptr)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Replaces the process-wide default locale, so every QLocale built afterwards reads and writes
// numbers in that language's style. The de_DE rows rely on this when they expect "28,71" and
// "12,77" with a decimal comma.
void setLocaleFor(const QString& name) { QLocale::setDefault(QLocale(name)); }

// The street main of 50 psi, 30 ft up, 200 ft of run and half again for fittings: 8.00 psi/100ft.
const QStringList kStreetTexts{"50", "5", "30", "", "200", "50"};
// One unit choice per budget field, in budgetFields() order, given as combo-box indexes; -1 leaves
// the combo alone. With kStreetTexts the result is 8.00 psi/100ft. Start from 50 psi, less 5 psi
// for the meter, less 12.99 psi for 30 ft of rise, less the 8 psi fixture prefill that the empty
// text keeps. That leaves 24.01 psi over 200 ft plus 50 %, which is 300 ft.
const QList<int> kStreetUnits{0, 0, 1, -1, 1, -1};

// Fills the budget's fields; an empty text keeps the prefill, a unit of -1 the default.
void fillBudget(TBudgetDialog* dialog, const QStringList& texts, const QList<int>& units)
{
    // budgetFields() gives each field a Name. That Name is the line edit's object name, and with
    // "Unit" appended it is the combo's. texts and units are indexed without a check, so each must
    // hold at least kBudgetFieldCount entries.
    const auto fields = budgetFields();
    for (int i = 0; i < kBudgetFieldCount; ++i) {
        const QString name = QString::fromLatin1(fields[static_cast<std::size_t>(i)].Name);
        // The unit is picked before any typing. A negative index leaves the combo on whatever unit
        // the dialog opened with.
        if (units[i] >= 0)
            child<QComboBox>(dialog, name + QStringLiteral("Unit"))->setCurrentIndex(units[i]);
        if (!texts[i].isEmpty()) {
            auto* field = child<QLineEdit>(dialog, name);
            // Clearing first makes the typed text replace the prefill instead of being added to
            // it. keyClicks then sends real key events, so the dialog reacts as it would to a
            // user's typing. A text of a single space is not empty and does get typed, which
            // budgetRefused uses for the meter row.
            field->clear();
            QTest::keyClicks(field, texts[i]);
        }
    }
}

} // namespace

// Each test function gets freshly opened windows from init(). cleanup() closes them and puts the
// locale back to en_US, so no dialog, typed text or locale carries over from one row to the next.
class TestDesignDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setLocaleFor(QStringLiteral("en_US")); }
    // When the windows cannot be opened, QVERIFY here fails the current test function before its
    // body runs.
    void init() { QVERIFY(openWindows()); }
    void cleanup()
    {
        closeWindows();
        // The locale is restored after the windows close, so a de_DE row cannot hand its locale to
        // the next test.
        setLocaleFor(QStringLiteral("en_US"));
    }

    void demandApplied_data()
    {
        // clang-format off
        QTest::addColumn<QString>("locale");
        // Each row holds the locale and the fixture rows whose spin boxes all receive the same
        // count. It also names the load-column and supply radio buttons by object name. Last come
        // the text typed into DirectLoad, left empty to rely on the counts, and the exact text
        // expected in the calculator's EditFlow.
        QTest::addColumn<QList<int>>("countedRows");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("supply");
        QTest::addColumn<QString>("directLoad");
        QTest::addColumn<QString>("flow");
        // A private flat: flush-tank toilet, basin, bath, kitchen sink, dishwasher; 7.1 fu in all.
        const QList<int> flat { 3, 8, 10, 15, 20 };
        // Twelve flats at 7.1 fu each give 12 × 7.1 = 85.2 fu on the total column, which flush
        // tanks turn into 39.56 gpm.
        QTest::newRow("12 flats, total, flush tanks: 85.2 fu") << "en_US" << flat << 12 << "ColumnTotal"
                                                               << "SupplyFlushTank"
                                                               << ""
                                                               << "39.56";
        // The same five rows on the hot column give 46.8 fu, or 3.9 fu a flat, and 28.20 gpm.
        QTest::newRow("12 flats, hot only: 46.8 fu") << "en_US" << flat << 12 << "ColumnHot"
                                                     << "SupplyFlushTank"
                                                     << ""
                                                     << "28.20";
        // A single count on row 0, read from the cold column with a flush-valve supply.
        QTest::newRow("one public flush-valve toilet: 10 fu") << "en_US" << QList<int> { 0 } << 1 << "ColumnCold"
                                                              << "SupplyFlushValve"
                                                              << ""
                                                              << "27.00";
        // All five rows get counts of 3, yet the text typed into DirectLoad decides the flow. The
        // expected 49.44 therefore does not depend on the counts.
        QTest::newRow("typed total with a comma wins over counts") << "en_US" << flat << 3 << "ColumnTotal"
                                                                   << "SupplyFlushValve"
                                                                   << "48,6"
                                                                   << "49.44";
        // No spin box is touched, so the load comes only from the typed text. The flow comes back
        // formatted for de_DE, with a decimal comma.
        QTest::newRow("de: written with the user's comma") << "de_DE" << QList<int> {} << 0 << "ColumnTotal"
                                                           << "SupplyFlushTank"
                                                           << "48.6"
                                                           << "28,71";
        // clang-format on
    }
    // The steps follow a user's order: choose the column and the supply, type the counts, type the
    // direct load, then press Return in that field to apply.
    void demandApplied()
    {
        QFETCH(QString, locale);
        QFETCH(QList<int>, countedRows);
        QFETCH(int, count);
        QFETCH(QString, column);
        QFETCH(QString, supply);
        QFETCH(QString, directLoad);
        QFETCH(QString, flow);
        setLocaleFor(locale);
        auto* dialog = openHelper<TDemandDialog>("BtnDemand");
        QTest::mouseClick(child<QRadioButton>(dialog, column), Qt::LeftButton);
        QTest::mouseClick(child<QRadioButton>(dialog, supply), Qt::LeftButton);
        for (const int row : countedRows) {
            auto* spin = child<QSpinBox>(dialog, QStringLiteral("FixtureCount%1").arg(row));
            // selectAll makes the typed digits replace the spin box's current value. The
            // comparison after each box confirms the box took the count, so a later flow mismatch
            // cannot come from typing.
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(count));
            QCOMPARE(spin->value(), count);
        }
        auto* direct = child<QLineEdit>(dialog, QStringLiteral("DirectLoad"));
        QTest::keyClicks(direct, directLoad);
        // The collector is created just before the keystroke so that any message the Return raises
        // is caught. An empty list then means the load was accepted without complaint.
        TModalMessages messages;
        QTest::keyClick(direct, Qt::Key_Return);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(formChild<QLineEdit>("EditFlow")->text(), flow);
        // The summary must end with the reading arrow followed by the same flow text plus " gpm",
        // wrapped by leftToRight. This ties what the helper shows to what it wrote into the
        // calculator.
        QVERIFY(child<QLabel>(dialog, QStringLiteral("DemandSummary"))
                    ->text()
                    .endsWith(kReadingArrow.toString() + leftToRight(flow + QStringLiteral(" gpm"))));
        // Applying with Return leaves the helper open.
        QVERIFY(dialog->isVisible());
    }

    // For a schedule row the helper starts from the row's fixtures in its schedule's column, and
    // Apply gives back the counts; a total load typed instead gives no counts.
    void demandForARow()
    {
        auto* dialog = openHelper<TDemandDialog>("BtnDemand");
        // One count per row of the fixture load table, all zero except row 3. This is the shape
        // that setCounts takes and loadApplied gives back.
        std::vector<int> counts(Design::fixtureLoadTable().size(), 0);
        counts[3] = 2;
        // setCounts fills the spin boxes and also selects the column's radio button, as the two
        // checks after it confirm.
        dialog->setCounts(counts, Design::TLoadColumn::Hot);
        QCOMPARE(child<QSpinBox>(dialog, QStringLiteral("FixtureCount3"))->value(), 2);
        QVERIFY(child<QRadioButton>(dialog, QStringLiteral("ColumnHot"))->isChecked());
        std::vector<int> applied;
        double appliedUnits = -1.0;
        // The lambda captures the locals by reference and stays connected for the rest of the
        // test. Each Apply below overwrites what the previous one stored.
        connect(dialog, &TDemandDialog::loadApplied, this, [&](double units, const std::vector<int>& given) {
            appliedUnits = units;
            applied = given;
        });
        // counts is changed along with the spin box so that it stays the vector the next Apply is
        // expected to return.
        counts[8] = 1; // a private lavatory, which draws hot water: a WC alone would draw none
        child<QSpinBox>(dialog, QStringLiteral("FixtureCount8"))->setValue(1);
        QTest::mouseClick(child<QWidget>(dialog, QStringLiteral("BtnApply")), Qt::LeftButton);
        QCOMPARE(applied, counts);
        // On the hot column only the lavatory adds load here, for 0.5 fu in all.
        QCOMPARE(appliedUnits, 0.5);
        QTest::keyClicks(child<QLineEdit>(dialog, QStringLiteral("DirectLoad")), QStringLiteral("5"));
        QTest::mouseClick(child<QWidget>(dialog, QStringLiteral("BtnApply")), Qt::LeftButton);
        // Once DirectLoad holds text, Apply reports that load with an empty count vector, even
        // though the spin boxes still hold their counts.
        QVERIFY(applied.empty());
        QCOMPARE(appliedUnits, 5.0);
        // An empty vector resets every spin box to zero and clears DirectLoad as well.
        dialog->setCounts({}, Design::TLoadColumn::Total);
        QVERIFY(child<QLineEdit>(dialog, QStringLiteral("DirectLoad"))->text().isEmpty());
        QCOMPARE(child<QSpinBox>(dialog, QStringLiteral("FixtureCount3"))->value(), 0);
    }

    void demandRefused_data()
    {
        // clang-format off
        QTest::addColumn<QString>("directLoad");
        QTest::addColumn<QString>("message");
        // The expected messages are the DesignTexts templates filled with the total load's label,
        // so each row compares against exactly what the helper shows.
        const QString bad = kBadField.toString().arg(kTotalLoad);
        // Group separators are refused even in en_US, where "1,000.5" is a well-formed grouped
        // number.
        QTest::newRow("grouped") << "1,000.5" << bad;
        QTest::newRow("NaN") << "nan" << bad;
        QTest::newRow("infinite") << "inf" << bad;
        QTest::newRow("negative") << "-3" << kNegativeField.toString().arg(kTotalLoad);
        // 5001 is one above the table's top of 5000. The message names both numbers, the typed
        // text first.
        QTest::newRow("above the table") << "5001"
                                         << kLoadAboveTable.toString().arg(
                                                QStringLiteral("5001"), QStringLiteral("5000"));
        // With DirectLoad empty and every count still zero, there is nothing to size from.
        QTest::newRow("nothing counted") << "" << kNothingCounted.toString();
        // clang-format on
    }
    void demandRefused()
    {
        QFETCH(QString, directLoad);
        QFETCH(QString, message);
        // A flow is set before the helper opens and must still read "7" after the refusal. This
        // shows that a refused Apply writes nothing into the calculator.
        formChild<QLineEdit>("EditFlow")->setText(QStringLiteral("7"));
        auto* dialog = openHelper<TDemandDialog>("BtnDemand");
        QTest::keyClicks(child<QLineEdit>(dialog, QStringLiteral("DirectLoad")), directLoad);
        TModalMessages messages;
        QTest::mouseClick(child<QWidget>(dialog, QStringLiteral("BtnApply")), Qt::LeftButton);
        // Exactly one message is expected, equal to the expected text.
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(formChild<QLineEdit>("EditFlow")->text(), QStringLiteral("7"));
    }

    void budgetApplied_data()
    {
        // clang-format off
        QTest::addColumn<QString>("locale");
        // Each row holds the supply radio button and the six texts and unit indexes for
        // fillBudget. It also holds the text expected in EditPressure and the full readout of the
        // psitofoot label.
        QTest::addColumn<QString>("supply");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("units");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("readout");
        QTest::newRow("street main in psi and ft") << "en_US"
                                                   << "SupplyFlushTank" << kStreetTexts << kStreetUnits << "8.00"
                                                   << QStringLiteral("8.00 psi/100ft ⇒ 18.45 ft/100ft");
        // 12 m of head less 8 psi, over 30 m and a quarter more.
        QTest::newRow("roof tank 12 m above, in bar and m")
            << "en_US"
            << "SupplyFlushTank" << QStringList { "0", "0", "-12", "", "30", "25" }
            << QList<int> { -1, -1, -1, -1, -1, -1 } << "7.35" << QStringLiteral("7.35 psi/100ft ⇒ 16.95 ft/100ft");
        // The result is 12.77 psi/100ft, assuming the default units are bar and m. Start from 4
        // bar, about 58.02 psi. Take away 0.5 bar (7.25 psi), 6 m of rise (8.53 psi) and the flush
        // valve's 15 psi prefill. That leaves about 27.24 psi over 50 m plus 30 %, which is 65 m
        // or 213.3 ft.
        QTest::newRow("de: 4 bar, flush valve at 15 psi")
            << "de_DE"
            << "SupplyFlushValve" << QStringList { "4", "0,5", "6", "", "50", "30" }
            << QList<int> { -1, -1, -1, -1, -1, -1 } << "12,77" << QStringLiteral("12,77 psi/100ft ⇒ 29,45 ft/100ft");
        // clang-format on
    }
    void budgetApplied()
    {
        QFETCH(QString, locale);
        QFETCH(QString, supply);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, units);
        QFETCH(QString, pressure);
        QFETCH(QString, readout);
        setLocaleFor(locale);
        auto* dialog = openHelper<TBudgetDialog>("BtnBudget");
        QTest::mouseClick(child<QRadioButton>(dialog, supply), Qt::LeftButton);
        fillBudget(dialog, texts, units);
        TModalMessages messages;
        // Pressing Enter in the last field applies the values, as Return does in the demand
        // helper.
        QTest::keyClick(child<QLineEdit>(dialog, QStringLiteral("BudgetFittings")), Qt::Key_Enter);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(formChild<QLineEdit>("EditPressure")->text(), pressure);
        // psitofoot shows the applied gradient beside its equivalent head, about 2.31 ft per psi;
        // for example, 8.00 psi/100ft ⇒ 18.45 ft/100ft.
        QCOMPARE(formChild<QLabel>("psitofoot")->text(), readout);
        // These rows stay within the chart's range, so the summary carries no chart note.
        QVERIFY(!child<QLabel>(dialog, QStringLiteral("BudgetSummary"))->text().contains(kChartRangeNote));
    }

    void budgetRefused_data()
    {
        // clang-format off
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const auto fields = budgetFields();
        // named fills a message template with the label of the field at that index in
        // budgetFields().
        const auto named = [&fields](QStringView message, int field) {
            return message.toString().arg(fields[static_cast<std::size_t>(field)].Label);
        };
        // Each row replaces one field of the street main's values, chosen by index, and leaves the
        // other fields valid.
        QTest::newRow("letters for the length") << 4 << "abc" << named(kBadField, 4);
        QTest::newRow("grouped source") << 0 << "1,000.5" << named(kBadField, 0);
        QTest::newRow("infinite source") << 0 << "inf" << named(kBadField, 0);
        // A single space is typed rather than skipped, and a blank meter loss is refused rather
        // than read as zero.
        QTest::newRow("meter left empty") << 1 << " " << named(kBadField, 1);
        QTest::newRow("negative fixture pressure") << 3 << "-2" << named(kNegativeField, 3);
        // A zero length gets the not-positive message, while a negative pressure gets the negative
        // one.
        QTest::newRow("no length") << 4 << "0" << named(kNotPositiveField, 4);
        // 20 - 5 - 12.99 - 8 psi.
        QTest::newRow("source 20 psi falls short")
            << 0 << "20" << kShortfall.toString().arg(leftToRight(QStringLiteral("5.99 psi")));
        // clang-format on
    }
    void budgetRefused()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The pressure and the readout are captured before the helper opens; after the refusal
        // both must be unchanged.
        formChild<QLineEdit>("EditPressure")->setText(QStringLiteral("3"));
        const QString readout = formChild<QLabel>("psitofoot")->text();
        auto* dialog = openHelper<TBudgetDialog>("BtnBudget");
        // Copying kStreetTexts and changing one entry keeps every other field valid, so the
        // message can only concern the changed field.
        QStringList texts = kStreetTexts;
        texts[field] = text;
        fillBudget(dialog, texts, kStreetUnits);
        TModalMessages messages;
        QTest::mouseClick(child<QWidget>(dialog, QStringLiteral("BtnApply")), Qt::LeftButton);
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(formChild<QLineEdit>("EditPressure")->text(), QStringLiteral("3"));
        QCOMPARE(formChild<QLabel>("psitofoot")->text(), readout);
    }

    // Off the chart's horizontal axis the loss is still shown and applied, with a note.
    void lossOffTheChart()
    {
        auto* dialog = openHelper<TBudgetDialog>("BtnBudget");
        // The values are a 500 psi source with no meter loss, no rise and no fixture pressure,
        // over 10 ft with no fittings. That gives 500 / 10 × 100 = 5000 psi/100ft.
        fillBudget(dialog, {"500", "0", "0", "0", "10", "0"}, {0, 0, 1, -1, 1, -1});
        // The summary already ends with the note before Apply is pressed, so it is refreshed while
        // the fields are typed.
        QVERIFY(child<QLabel>(dialog, QStringLiteral("BudgetSummary"))->text().endsWith(kChartRangeNote));
        QTest::mouseClick(child<QWidget>(dialog, QStringLiteral("BtnApply")), Qt::LeftButton);
        QCOMPARE(formChild<QLineEdit>("EditPressure")->text(), QStringLiteral("5000"));
    }

    void oneOfEachEscAndSystemInStep()
    {
        auto* demand = openHelper<TDemandDialog>("BtnDemand");
        // A second click on the same button returns the same helper, and only one such helper
        // exists under the main form.
        QCOMPARE(openHelper<TDemandDialog>("BtnDemand"), demand);
        QCOMPARE(Form1->findChildren<TDemandDialog*>().size(), 1);
        // Escape hides the helper without deleting it, so reopening brings back the same object.
        QTest::keyClick(demand, Qt::Key_Escape);
        QVERIFY(!demand->isVisible());
        QCOMPARE(openHelper<TDemandDialog>("BtnDemand"), demand);

        auto* budget = openHelper<TBudgetDialog>("BtnBudget");
        auto* fixture = child<QLineEdit>(budget, QStringLiteral("BudgetFixture"));
        // With flush tanks the fixture field holds a prefill of 8. Choosing flush valves in the
        // demand helper changes it to 15 and also moves the budget helper's supply. The two
        // helpers therefore keep one system choice between them.
        QCOMPARE(fixture->text(), QStringLiteral("8"));
        QTest::mouseClick(child<QRadioButton>(demand, QStringLiteral("SupplyFlushValve")), Qt::LeftButton);
        QCOMPARE(fixture->text(), QStringLiteral("15"));
        QCOMPARE(budget->supply(), Design::TSupply::FlushValve);
        // A pressure the user typed stays when the system changes.
        fixture->clear();
        // After the user types 12, switching back to flush tanks in the budget helper moves the
        // demand helper's supply but keeps the typed 12.
        QTest::keyClicks(fixture, QStringLiteral("12"));
        QTest::mouseClick(child<QRadioButton>(budget, QStringLiteral("SupplyFlushTank")), Qt::LeftButton);
        QCOMPARE(demand->supply(), Design::TSupply::FlushTank);
        QCOMPARE(fixture->text(), QStringLiteral("12"));
    }
};

// QTEST_MAIN builds a full application object, which the widgets under test need.
QTEST_MAIN(TestDesignDialogs)
#include "tst_design_dialogs.moc"
