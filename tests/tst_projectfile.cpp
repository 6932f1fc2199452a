// The project file: any schedule written reads back exactly, unknown keys included; every broken
// file is refused with the key at fault named, and nothing is loaded.
#include "ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Project;

// Registering the two enums lets them serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Sizing::TLayout)
Q_DECLARE_METATYPE(Design::TLoadColumn)

namespace {

// Doubles with every bit of their mantissa in use, as typed values converted from SI units are.
double anyDouble(QRandomGenerator& random, double low, double high)
{
    // generateDouble is uniform in [0, 1), so results lie in [low, high) and carry full-length
    // fractions rather than round decimals.
    return low + (high - low) * random.generateDouble();
}

std::string anyName(QRandomGenerator& random)
{
    // Each piece tests something a JSON writer must handle. Quotes, backslashes, a tab, a newline
    // and a control character all need escaping. The right-to-left text and the zero-width
    // non-joiner are non-ASCII, and the emoji lies outside the Basic Multilingual Plane. The comma
    // and the empty piece cover separators and empty names.
    static const char* const kPieces[] = {
        "رایزر", "A-B", "\"quoted\"", "back\\slash", "tab\there", "line\nbreak", "\x01", "طبقهٔ\u200cسوم", "😀", ",", ""};
    std::string name;
    // bounded(4) gives 0 to 3 pieces, so some names are empty even without drawing the empty
    // piece.
    for (int i = 0, n = random.bounded(4); i < n; ++i)
        name += kPieces[random.bounded(int(std::size(kPieces)))];
    return name;
}

// A node of a riser diagram, up to the longest name a file may hold.
std::string anyNode(QRandomGenerator& random)
{
    // The 32-character entry is the longest node accepted; brokenFiles shows a 33-character node
    // being refused.
    static const char* const kNodes[]
        = {"", "A", "B12", "گره‌الف", "😀", "\"q\"", "abcdefghijklmnopqrstuvwxyz012345"};
    return kNodes[random.bounded(int(std::size(kNodes)))];
}

// Half the projects use the keys only version 2 has.
void useVersion2(QRandomGenerator& random, Sizing::TSchedule& s)
{
    // Each choice is a coin toss. Some values fall back to their defaults of 0.0 psi or 10 °C, so
    // the round trip covers both default and non-default values of every version-2 key.
    s.layout = random.bounded(2) == 0 ? Sizing::TLayout::List : Sizing::TLayout::Tree;
    s.staticSourcePsi = random.bounded(2) == 0 ? 0.0 : anyDouble(random, 0.0, kMostPressurePsi);
    for (Sizing::TSegment& g : s.segments) {
        g.from = anyNode(random);
        g.to = anyNode(random);
        g.elevationFt = anyDouble(random, kLeastElevationFt, kMostElevationFt);
        g.outletPsi = random.bounded(2) == 0 ? 0.0 : anyDouble(random, 0.0, kMostPressurePsi);
    }
    // The empty material is galvanized pipe, the case in which pipeMaterial shows no material key
    // being written.
    static const char* const kMaterials[] = {"", "ppr-pn20", "pex-al-pex", "pe100-pn16"};
    s.material = kMaterials[random.bounded(int(std::size(kMaterials)))];
    s.waterTemperatureC = random.bounded(2) == 0 ? 10.0 : anyDouble(random, 0.0, 100.0);
}

// A third of those count fixtures at some outlets, in any column.
void useVersion3(QRandomGenerator& random, Sizing::TSchedule& s)
{
    // Draws one of the first three column values by casting 0, 1 or 2.
    s.loadColumn = Design::TLoadColumn(random.bounded(3));
    for (Sizing::TSegment& g : s.segments) {
        // About half the segments get counts. The rest keep an empty vector, which stands for no
        // counts at all.
        if (random.bounded(2) == 0)
            continue;
        g.fixtureCounts.assign(Design::fixtureLoadTable().size(), 0);
        // One random row gets a single fixture, and the last row gets anything from 0 to
        // kMaxFixtureCount inclusive. If the random row is the last one, its 1 is overwritten.
        g.fixtureCounts[std::size_t(random.bounded(int(g.fixtureCounts.size())))] = 1;
        g.fixtureCounts.back() = random.bounded(Design::kMaxFixtureCount + 1);
    }
}

// A quarter of the projects are fed by a booster set, each number anywhere in its range.
void useBooster(QRandomGenerator& random, Sizing::TSchedule& s)
{
    // Booster projects are always made trees here, as withBooster's files are.
    s.source = Sizing::TSource::Booster;
    s.layout = Sizing::TLayout::Tree;
    Sizing::TBooster& b = s.booster;
    b.tankLevelFt = anyDouble(random, Sizing::kLeastTankLevelFt, Sizing::kMostTankLevelFt);
    b.suctionLossPsi = anyDouble(random, 0.0, Sizing::kMostBoosterPsi);
    b.setLossPsi = random.bounded(2) == 0 ? 5.0 : anyDouble(random, 0.0, Sizing::kMostBoosterPsi);
    // Lower bounds of 0.01 and 0.1 keep the design rate, the starts per hour and the efficiency
    // above zero. brokenFiles shows the reader refuses a zero for any of them.
    b.designPsiPer100ft = anyDouble(random, 0.01, Sizing::kMostDesignPsiPer100ft);
    b.differentialPsi = random.bounded(3) == 0 ? 0.0 : anyDouble(random, 0.0, Sizing::kMostBoosterPsi);
    b.preChargeBelowPsi = anyDouble(random, 0.0, Sizing::kMostBoosterPsi);
    b.startsPerHour = anyDouble(random, 0.1, Sizing::kMostStartsPerHour);
    b.efficiency = anyDouble(random, 0.01, Sizing::kMostEfficiency);
    b.altitudeM = anyDouble(random, Sizing::kLeastAltitudeM, Sizing::kMostAltitudeM);
    // Whole numbers from 0 to 100000; brokenFiles shows 100001 refused.
    b.occupants = double(random.bounded(100001));
}

bool sameBooster(const Sizing::TBooster& a, const Sizing::TBooster& b)
{
    // Exact == is used on purpose, because a round trip must give back every bit of each double,
    // not a value close to it.
    return a.tankLevelFt == b.tankLevelFt && a.suctionLossPsi == b.suctionLossPsi && a.setLossPsi == b.setLossPsi
        && a.designPsiPer100ft == b.designPsiPer100ft && a.differentialPsi == b.differentialPsi
        && a.preChargeBelowPsi == b.preChargeBelowPsi && a.startsPerHour == b.startsPerHour
        && a.efficiency == b.efficiency && a.altitudeM == b.altitudeM && a.occupants == b.occupants;
}

TProject anyProject(QRandomGenerator& random)
{
    TProject p;
    p.title = QString::fromStdString(anyName(random));
    p.units = random.bounded(2) == 0 ? TUnits::US : TUnits::SI;
    Sizing::TSchedule& s = p.schedule;
    // Classes 1 to 3 are the ones the reader accepts; brokenFiles shows class 4 refused.
    s.roughnessClass = 1 + random.bounded(3);
    s.supply = random.bounded(2) == 0 ? Design::TSupply::FlushTank : Design::TSupply::FlushValve;
    s.sourcePsi = anyDouble(random, 0.0, 200.0);
    s.meterAndDevicesPsi = anyDouble(random, 0.0, 20.0);
    s.heightFt = anyDouble(random, -100.0, 300.0);
    s.fixturePsi = random.bounded(2) == 0 ? 8.0 : anyDouble(random, 0.0, 30.0);
    // Limits spanning nine orders of magnitude each way test the writer's number formatting at
    // both extremes.
    s.mainLimitFtPerS = anyDouble(random, 1e-9, 1e9);
    s.branchLimitFtPerS = anyDouble(random, 0.1, 10.0);
    // Zero to 29 segments, so some projects write an empty segment list.
    for (int i = 0, n = random.bounded(30); i < n; ++i) {
        Sizing::TSegment g;
        g.name = anyName(random);
        g.run = random.bounded(2) == 0 ? Sizing::TRun::Main : Sizing::TRun::Branch;
        g.fixtureUnits = random.bounded(3) == 0 ? 0.0 : anyDouble(random, 0.0, Design::kMaxFixtureUnits);
        // About a third of the segments carry a typed flow; the rest have 0.
        g.flowGpm = random.bounded(3) == 0 ? anyDouble(random, 0.0, 1e4) : 0.0;
        // exp over ±690 gives lengths from about 1e-300 to 1e300, near both ends of the double
        // range, without ever reaching zero or infinity.
        g.lengthFt = std::exp(anyDouble(random, -690.0, 690.0));
        g.fittingsPercent = anyDouble(random, 0.0, 300.0);
        g.onCriticalPath = random.bounded(2) == 0;
        s.segments.push_back(g);
    }
    // The three extensions are drawn independently. useBooster runs last because it forces the
    // layout to a tree, whatever useVersion2 chose.
    if (random.bounded(2) == 0)
        useVersion2(random, s);
    if (random.bounded(3) == 0)
        useVersion3(random, s);
    if (random.bounded(4) == 0)
        useBooster(random, s);
    if (random.bounded(2) == 0)
        p.otherKeys = {{"zNewerKey", QJsonObject{{"nested", QJsonArray{1, "two", true, QJsonValue()}}}},
                       {"aCount", qint64(9007199254740993)}};
    if (!s.segments.empty() && random.bounded(2) == 0) {
        // One object per segment, but only the last gets keys and the others stay empty. The
        // writer must therefore keep them matched to segments by index.
        p.otherSegmentKeys.resize(s.segments.size());
        p.otherSegmentKeys.back() = {{"material", "galvanized"}, {"diameterMm", 32.5}};
    }
    return p;
}

bool sameSegments(const std::vector<Sizing::TSegment>& a, const std::vector<Sizing::TSegment>& b)
{
    // The four-iterator form of std::equal also returns false when the vectors differ in length.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.name == y.name && x.run == y.run && x.fixtureUnits == y.fixtureUnits && x.flowGpm == y.flowGpm
            && x.lengthFt == y.lengthFt && x.fittingsPercent == y.fittingsPercent
            && x.onCriticalPath == y.onCriticalPath && x.from == y.from && x.to == y.to
            && x.elevationFt == y.elevationFt && x.outletPsi == y.outletPsi && x.fixtureCounts == y.fixtureCounts;
    });
}

// The smallest valid version-1 file. Every spoiling helper below edits it by exact substring, so
// its spacing, such as `"lengthFt": 20` with one space, must stay as it is.
const char kGood[] = R"({"format": "keldaran-schedule", "version": 1, "roughnessClass": 2, "supply": "flushTank",
    "sourcePsi": 60, "meterAndDevicesPsi": 5, "heightFt": 40, "fixturePsi": 8,
    "segments": [{"name": "A-B", "run": "main", "fixtureUnits": 34, "lengthFt": 20}]})";

// The good file with `from` replaced by `to`, once.
QByteArray spoiled(const char* from, const QByteArray& to)
{
    QByteArray json(kGood);
    // Only the first occurrence is replaced. If `from` is not found the result is empty, and
    // brokenFiles rejects empty input with QVERIFY, so a mistyped row cannot quietly test the good
    // file.
    const qsizetype at = json.indexOf(from);
    return at < 0 ? QByteArray() : json.replace(at, qsizetype(std::strlen(from)), to);
}

// The same, in a version-2 file.
QByteArray spoiledV2(const char* from, const QByteArray& to)
{
    // An empty result stays empty, since replace finds nothing in it.
    return spoiled(from, to).replace("\"version\": 1", "\"version\": 2");
}

// The same, in a version-3 file, with `counts` as the segment's fixtures.
QByteArray withFixtures(const QByteArray& counts)
{
    // The fixtures object is inserted into the single segment, right after its length.
    return spoiled("\"lengthFt\": 20", "\"lengthFt\": 20, \"fixtures\": " + counts)
        .replace("\"version\": 1", "\"version\": 3");
}

// A version-3 tree fed by a booster set whose "booster" holds `members`.
QByteArray withBooster(const QByteArray& members)
{
    // The tree layout, the booster source and the given "booster" value are inserted after
    // fixturePsi. The unknown-source row depends on the exact text "\"booster\"," that this
    // produces.
    return spoiled("\"fixturePsi\": 8",
                   "\"fixturePsi\": 8, \"layout\": \"tree\", \"source\": \"booster\", \"booster\": " + members)
        .replace("\"version\": 1", "\"version\": 3");
}

QByteArray exampleBytes(const char* name)
{
    // KELDARAN_EXAMPLES is a string literal joined at compile time to the format string. A file
    // that cannot be opened gives empty bytes, which parseProject then refuses with a problem
    // text.
    QFile file(QStringLiteral(KELDARAN_EXAMPLES "/%1").arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The twelve-storey example as the building dialog makes it: twelve storeys of three flats, each
// flat two WCs with flush tanks, two lavatories, a shower, a bath, a kitchen sink and a washing
// machine, on the hot column in PP-R PN20 at 60 °C. The water heater in the basement is fed by
// the building's booster set: 5.5 bar at its outlet in flow, 6 bar standing, 0.5 bar lost in the
// heater and its valves.
bool twelveStoreyHot(TProject& project)
{
    using Design::kPsiPerBar;
    // Starts from a default project so nothing of the caller's object is left over.
    project = TProject();
    project.title = QStringLiteral(
        "ساختمان مسکونی دوازده‌طبقه، سه واحد در هر طبقه: لوله‌کشی آب گرم");
    project.units = TUnits::SI;
    Sizing::TSchedule& s = project.schedule;
    s.roughnessClass = 2;
    s.material = "ppr-pn20";
    s.waterTemperatureC = 60.0;
    s.loadColumn = Design::TLoadColumn::Hot;
    // kPsiPerBar turns the set's figures into psi: 5.5 bar in flow, 6 bar standing and 0.5 bar
    // lost.
    s.sourcePsi = 5.5 * kPsiPerBar;
    s.staticSourcePsi = 6.0 * kPsiPerBar;
    s.meterAndDevicesPsi = 0.5 * kPsiPerBar;
    s.fixturePsi = 8.0;
    Sizing::TBuildingSpec building;
    building.storeys = 12;
    building.flatsPerStorey = 3;
    building.flatFixtureCounts.assign(Design::fixtureLoadTable().size(), 0);
    for (const auto& [id, count] : {std::pair{"wc-private-tank", 2},
                                    {"lavatory-private", 2},
                                    {"shower-private", 1},
                                    {"bathtub-private", 1},
                                    {"kitchen-sink-private", 1},
                                    {"washer-private", 1}}) {
        // Each fixture id is looked up in the load table. An unknown id fails the whole build
        // rather than leaving its row at zero.
        std::size_t row = 0;
        if (!Design::findFixture(id, row))
            return false;
        building.flatFixtureCounts[row] = count;
    }
    // With 12 storeys this is 11 × storeyHeightFt + fixtureHeightFt.
    s.heightFt = (building.storeys - 1) * building.storeyHeightFt + building.fixtureHeightFt;
    // buildingTree fills the schedule's segments from the building description, and its success
    // becomes this function's result.
    return Sizing::buildingTree(building, s);
}

} // namespace

class TestProjectFile : public QObject {
    Q_OBJECT

private slots:
    // Random schedules with awkward names and numbers: written, read, and written again, they
    // come back member for member and byte for byte.
    void roundTrip()
    {
        // The fixed seed 16 makes every run draw the same 300 projects, so any failure can be
        // reproduced.
        QRandomGenerator random(16);
        for (int round = 0; round < 300; ++round) {
            const TProject original = anyProject(random);
            const QByteArray json = projectJson(original);
            TProject read;
            QString problem;
            // On failure, the reader's problem is printed along with the JSON that caused it.
            QVERIFY2(parseProject(json, read, problem), qPrintable(problem + u'\n' + QString::fromUtf8(json)));
            const Sizing::TSchedule& a = original.schedule;
            const Sizing::TSchedule& b = read.schedule;
            QCOMPARE(read.title, original.title);
            QCOMPARE(read.units, original.units);
            QCOMPARE(b.roughnessClass, a.roughnessClass);
            QCOMPARE(b.supply, a.supply);
            QCOMPARE(b.sourcePsi, a.sourcePsi);
            QCOMPARE(b.meterAndDevicesPsi, a.meterAndDevicesPsi);
            QCOMPARE(b.heightFt, a.heightFt);
            QCOMPARE(b.fixturePsi, a.fixturePsi);
            QCOMPARE(b.mainLimitFtPerS, a.mainLimitFtPerS);
            QCOMPARE(b.branchLimitFtPerS, a.branchLimitFtPerS);
            QCOMPARE(b.layout, a.layout);
            QCOMPARE(b.staticSourcePsi, a.staticSourcePsi);
            QCOMPARE(b.material, a.material);
            QCOMPARE(b.waterTemperatureC, a.waterTemperatureC);
            QCOMPARE(b.loadColumn, a.loadColumn);
            QCOMPARE(b.source, a.source);
            // The booster is compared only for booster-fed projects, the only ones whose booster
            // anyProject fills.
            QVERIFY(a.source == Sizing::TSource::Main || sameBooster(b.booster, a.booster));
            QVERIFY(sameSegments(b.segments, a.segments));
            // Unknown top-level and per-segment keys must come back equal, nested values and the
            // large integer included.
            QCOMPARE(read.otherKeys, original.otherKeys);
            QCOMPARE(read.otherSegmentKeys, original.otherSegmentKeys);
            // Writing the read project again must give identical bytes. The reader must therefore
            // keep everything the writer puts out, and the writer must give the same output for
            // the same project.
            QCOMPARE(projectJson(read), json);
        }
    }

    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("named");
        // 2000 opening brackets, then 2000 closing ones: well-formed brackets nested deeper than
        // the JSON parser accepts, which must be reported as a JSON problem.
        QByteArray deep = QByteArray(2000, '[') + QByteArray(2000, ']');
        const QByteArray segment = R"({"name": "A-B", "run": "main", "fixtureUnits": 34, "lengthFt": 20})";
        QByteArray segments = segment;
        // kGood's one segment becomes kMaxSegments + 1 copies, one more than allowed. The message
        // is expected to contain "10000".
        for (int i = 0; i < kMaxSegments; ++i)
            segments += ',' + segment;
        const QByteArray many = spoiled(segment.constData(), segments);
        // clang-format off
        QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "JSON";
        QTest::newRow("nested too deep") << deep << "JSON";
        QTest::newRow("a list, not an object") << QByteArray("[1, 2]") << "JSON";
        // From this row on, each row names the key the problem must mention; nested keys are named
        // by paths such as segments[0].lengthFt.
        QTest::newRow("another program's file") << spoiled("keldaran-schedule", "other") << "format";
        QTest::newRow("a newer version") << spoiled("\"version\": 1", "\"version\": 4") << "version";
        QTest::newRow("version not whole") << spoiled("\"version\": 1", "\"version\": 0.5") << "version";
        QTest::newRow("class missing") << spoiled("\"roughnessClass\": 2,", "") << "roughnessClass";
        QTest::newRow("class as text") << spoiled("\"roughnessClass\": 2", "\"roughnessClass\": \"2\"") << "roughnessClass";
        QTest::newRow("class 4") << spoiled("\"roughnessClass\": 2", "\"roughnessClass\": 4") << "roughnessClass";
        QTest::newRow("unknown supply") << spoiled("flushTank", "tank") << "supply";
        QTest::newRow("negative source") << spoiled("\"sourcePsi\": 60", "\"sourcePsi\": -1") << "sourcePsi";
        // 1e999 is beyond any double, so the JSON layer refuses it and the problem names JSON
        // rather than heightFt.
        QTest::newRow("a number beyond any double") << spoiled("\"heightFt\": 40", "\"heightFt\": 1e999") << "JSON";
        // branchLimitFtPerS and units are checked even in a version-1 file, so these two rows can
        // use spoiled.
        QTest::newRow("zero limit") << spoiled("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"branchLimitFtPerS\": 0") << "branchLimitFtPerS";
        QTest::newRow("unknown units") << spoiled("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"units\": \"metric\"") << "units";
        QTest::newRow("segments missing") << spoiled("\"segments\"", "\"parts\"") << "segments";
        QTest::newRow("segments not a list") << spoiled(R"([{"name": "A-B", "run": "main", "fixtureUnits": 34, "lengthFt": 20}])", "\"all\"") << "segments";
        QTest::newRow("a segment not an object") << spoiled("[{\"name\"", "[3, {\"name\"") << "segments[0]";
        QTest::newRow("segment without a name") << spoiled("\"name\": \"A-B\",", "") << "segments[0].name";
        QTest::newRow("unknown run") << spoiled("\"main\"", "\"riser\"") << "segments[0].run";
        QTest::newRow("zero length") << spoiled("\"lengthFt\": 20", "\"lengthFt\": 0") << "segments[0].lengthFt";
        QTest::newRow("load above the table") << spoiled("\"fixtureUnits\": 34", "\"fixtureUnits\": 5001") << "segments[0].fixtureUnits";
        QTest::newRow("path flag as text") << spoiled("\"lengthFt\": 20", "\"lengthFt\": 20, \"onCriticalPath\": \"yes\"") << "segments[0].onCriticalPath";
        QTest::newRow("more segments than allowed") << many << "10000";
        // Version-2 keys need spoiledV2 to be checked at all. In a version-1 file they are kept as
        // unknown and never checked, as versionOneOpensAsAList shows.
        QTest::newRow("unknown layout") << spoiledV2("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"layout\": \"graph\"") << "layout";
        QTest::newRow("static source above 1000 psi") << spoiledV2("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"staticSourcePsi\": 1000.5") << "staticSourcePsi";
        QTest::newRow("negative static source") << spoiledV2("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"staticSourcePsi\": -1") << "staticSourcePsi";
        QTest::newRow("elevation below -300 ft") << spoiledV2("\"lengthFt\": 20", "\"lengthFt\": 20, \"elevationFt\": -300.5") << "segments[0].elevationFt";
        QTest::newRow("elevation above 1000 ft") << spoiledV2("\"lengthFt\": 20", "\"lengthFt\": 20, \"elevationFt\": 1001") << "segments[0].elevationFt";
        QTest::newRow("outlet pressure above 1000 psi") << spoiledV2("\"lengthFt\": 20", "\"lengthFt\": 20, \"outletPsi\": 1e4") << "segments[0].outletPsi";
        QTest::newRow("negative outlet pressure") << spoiledV2("\"lengthFt\": 20", "\"lengthFt\": 20, \"outletPsi\": -0.5") << "segments[0].outletPsi";
        QTest::newRow("node name of 33 characters") << spoiledV2("\"lengthFt\": 20", "\"lengthFt\": 20, \"to\": \"" + QByteArray(33, 'N') + "\"") << "segments[0].to";
        QTest::newRow("unknown material, its key") << spoiledV2("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"material\": \"copper\"") << "material";
        // The same file as the row above; this time the message must name the rejected id, not
        // only the key.
        QTest::newRow("unknown material, its id") << spoiledV2("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"material\": \"copper\"") << "copper";
        QTest::newRow("material as a number") << spoiledV2("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"material\": 3") << "material";
        QTest::newRow("water at 120 °C") << spoiledV2("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"waterTemperatureC\": 120") << "waterTemperatureC";
        QTest::newRow("water below 0 °C") << spoiledV2("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"waterTemperatureC\": -0.5") << "waterTemperatureC";
        QTest::newRow("temperature as text") << spoiledV2("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"waterTemperatureC\": \"hot\"") << "waterTemperatureC";
        QTest::newRow("node as a number") << spoiledV2("\"lengthFt\": 20", "\"lengthFt\": 20, \"from\": 1") << "segments[0].from";
        // Fixture counts need version 3, which withFixtures sets. Problems are named down to the
        // fixture id.
        QTest::newRow("an unknown fixture") << withFixtures(R"({"shower-private": 1, "sauna": 2})") << "segments[0].fixtures.sauna";
        QTest::newRow("a negative count") << withFixtures(R"({"shower-private": -1})") << "segments[0].fixtures.shower-private";
        QTest::newRow("a count over 9999") << withFixtures(R"({"wc-private-tank": 10000})") << "segments[0].fixtures.wc-private-tank";
        QTest::newRow("a count as text") << withFixtures(R"({"wc-private-tank": "2"})") << "segments[0].fixtures.wc-private-tank";
        QTest::newRow("a fractional count") << withFixtures(R"({"lavatory-private": 1.5})") << "segments[0].fixtures.lavatory-private";
        QTest::newRow("fixtures as a list") << withFixtures("[1, 2]") << "segments[0].fixtures";
        // withFixtures("{}") is used only to get a version-3 file to hold the bad loadColumn.
        QTest::newRow("a bad column") << withFixtures("{}").replace("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"loadColumn\": \"warm\"") << "loadColumn";
        QTest::newRow("a column as a number") << withFixtures("{}").replace("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"loadColumn\": 2") << "loadColumn";
        // Only the source's value is changed and the booster object is left in place, so only the
        // source check can fail.
        QTest::newRow("unknown source") << withBooster("{}").replace("\"booster\",", "\"pump\",") << "source";
        QTest::newRow("booster not an object") << withBooster("[]") << "booster";
        QTest::newRow("tank 100.5 ft below") << withBooster(R"({"tankLevelFt": -100.5})") << "booster.tankLevelFt";
        QTest::newRow("tank 501 ft above") << withBooster(R"({"tankLevelFt": 501})") << "booster.tankLevelFt";
        QTest::newRow("negative suction loss") << withBooster(R"({"suctionLossPsi": -1})") << "booster.suctionLossPsi";
        QTest::newRow("set loss over 100") << withBooster(R"({"setLossPsi": 100.5})") << "booster.setLossPsi";
        QTest::newRow("design rate 0") << withBooster(R"({"designPsiPer100ft": 0})") << "booster.designPsiPer100ft";
        QTest::newRow("design rate over 100") << withBooster(R"({"designPsiPer100ft": 101})") << "booster.designPsiPer100ft";
        QTest::newRow("differential over 100") << withBooster(R"({"differentialPsi": 101})") << "booster.differentialPsi";
        QTest::newRow("negative pre-charge below") << withBooster(R"({"preChargeBelowPsi": -2})") << "booster.preChargeBelowPsi";
        QTest::newRow("no starts") << withBooster(R"({"startsPerHour": 0})") << "booster.startsPerHour";
        QTest::newRow("61 starts") << withBooster(R"({"startsPerHour": 61})") << "booster.startsPerHour";
        QTest::newRow("efficiency 0") << withBooster(R"({"efficiency": 0})") << "booster.efficiency";
        QTest::newRow("efficiency above 1") << withBooster(R"({"efficiency": 1.01})") << "booster.efficiency";
        QTest::newRow("altitude 5,001 m") << withBooster(R"({"altitudeM": 5001})") << "booster.altitudeM";
        QTest::newRow("altitude -501 m") << withBooster(R"({"altitudeM": -501})") << "booster.altitudeM";
        QTest::newRow("100,001 occupants") << withBooster(R"({"occupants": 100001})") << "booster.occupants";
        QTest::newRow("occupants as text") << withBooster(R"({"occupants": "64"})") << "booster.occupants";
        // clang-format on
    }
    void brokenFiles()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, named);
        // Guards against a spoiling helper that found nothing to replace.
        QVERIFY(!json.isEmpty());
        TProject project;
        // The project gets a title and three segments first. After the refusal both must be
        // untouched, so a failed parse loads nothing, not even part of the file.
        project.title = QStringLiteral("as it was");
        project.schedule.segments.resize(3);
        QString problem;
        QVERIFY(!parseProject(json, project, problem));
        QVERIFY2(problem.contains(named), qPrintable(problem));
        QCOMPARE(project.title, QStringLiteral("as it was"));
        QCOMPARE(project.schedule.segments.size(), std::size_t(3));
    }

    // A project that uses nothing of version 2 is written as version 1, for older releases to
    // open; any one version-2 key in use makes it version 2.
    void writtenVersion_data()
    {
        // use picks one change in writtenVersion's switch; version is the format number the writer
        // must then choose.
        QTest::addColumn<int>("use");
        QTest::addColumn<int>("version");
        QTest::newRow("nothing new") << 0 << 1;
        QTest::newRow("a tree") << 1 << 2;
        QTest::newRow("a static source") << 2 << 2;
        QTest::newRow("a from node") << 3 << 2;
        QTest::newRow("a to node") << 4 << 2;
        QTest::newRow("an elevation") << 5 << 2;
        QTest::newRow("an outlet's need") << 6 << 2;
        QTest::newRow("the hot column") << 7 << 3;
        QTest::newRow("fixtures counted") << 8 << 3;
        // Counts that are present but all zero count as no counts, and the file stays version 1.
        QTest::newRow("fixtures all 0") << 9 << 1;
        QTest::newRow("a count out of range") << 10 << 3;
        QTest::newRow("a booster") << 11 << 3;
        // Booster numbers changed while the project is still fed from the main do not raise the
        // version, and no "booster" key is written.
        QTest::newRow("a booster's numbers, fed from the main") << 12 << 1;
    }
    void writtenVersion()
    {
        QFETCH(int, use);
        QFETCH(int, version);
        TProject project;
        QString problem;
        // The test starts from kGood, a version-1 project, so the one change alone decides the
        // version.
        QVERIFY(parseProject(kGood, project, problem));
        Sizing::TSchedule& s = project.schedule;
        Sizing::TSegment& g = s.segments[0];
        switch (use) {
        case 1: s.layout = Sizing::TLayout::Tree; break;
        case 2: s.staticSourcePsi = 90.0; break;
        case 3: g.from = std::string("A"); break;
        case 4: g.to = std::string("B"); break;
        case 5: g.elevationFt = -3.0; break;
        case 6: g.outletPsi = 15.0; break;
        case 7: s.loadColumn = Design::TLoadColumn::Hot; break;
        // The comma operator runs two steps in one case: size the vector to the table, then put
        // two in row 3.
        case 8: g.fixtureCounts.assign(Design::fixtureLoadTable().size(), 0), g.fixtureCounts[3] = 2; break;
        case 9: g.fixtureCounts.assign(Design::fixtureLoadTable().size(), 0); break;
        case 10: g.fixtureCounts.assign(Design::fixtureLoadTable().size(), -1); break;
        case 11: s.source = Sizing::TSource::Booster; break;
        case 12: s.booster.efficiency = 0.75; break;
        default: break;
        }
        // formatVersionOf and the number written as "version" must agree.
        QCOMPARE(formatVersionOf(project), version);
        const QByteArray json = projectJson(project);
        // The check depends on the writer spelling `"version": N,` with one space and a comma
        // after it.
        QVERIFY(json.contains(QByteArray("\"version\": ") + QByteArray::number(version) + ','));
        // "layout" is written from version 2 on. "loadColumn" appears only in the hot-column case,
        // and "booster" only with a booster source.
        QCOMPARE(json.contains("\"layout\""), version >= 2);
        QCOMPARE(json.contains("\"loadColumn\""), use == 7);
        QCOMPARE(json.contains("\"booster\""), use == 11);
        TProject read;
        // Counts the reader would refuse are written as they stand, to be refused by their path.
        if (use == 10) {
            QVERIFY(!parseProject(json, read, problem));
            // Every row holds -1, and the problem must name the path of the first row's fixture
            // id.
            QVERIFY2(problem.contains("segments[0].fixtures.bathroom-group-tank"), qPrintable(problem));
            return;
        }
        QVERIFY2(parseProject(json, read, problem), qPrintable(problem));
        // Writing the read project again must match byte for byte.
        QCOMPARE(projectJson(read), json);
    }

    // The pipes' material and the water's temperature read back as written. Galvanized pipes in
    // cold water write neither key, so that such a project stays a version-1 file.
    void pipeMaterial_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("temperatureC");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("writesMaterial");
        QTest::addColumn<bool>("writesTemperature");
        // Galvanized pipe, the empty id, writes no material key. The temperature is left out only
        // in the galvanized, 10 °C case, the only row that stays version 1.
        QTest::newRow("galvanized in cold water") << "" << 10.0 << 1 << false << false;
        QTest::newRow("galvanized in hot water") << "" << 60.0 << 2 << false << true;
        QTest::newRow("PP-R PN20 in cold water") << "ppr-pn20" << 10.0 << 2 << true << true;
        QTest::newRow("PP-R PN16 at 100 °C") << "ppr-pn16" << 100.0 << 2 << true << true;
        QTest::newRow("PEX-AL-PEX at 60 °C") << "pex-al-pex" << 60.0 << 2 << true << true;
        QTest::newRow("PE100 at 0 °C") << "pe100-pn16" << 0.0 << 2 << true << true;
    }
    void pipeMaterial()
    {
        QFETCH(QString, material);
        QFETCH(double, temperatureC);
        QFETCH(int, version);
        QFETCH(bool, writesMaterial);
        QFETCH(bool, writesTemperature);
        TProject project;
        QString problem;
        QVERIFY(parseProject(kGood, project, problem));
        project.schedule.material = material.toStdString();
        project.schedule.waterTemperatureC = temperatureC;
        const QByteArray json = projectJson(project);
        QVERIFY(json.contains(QByteArray("\"version\": ") + QByteArray::number(version) + ','));
        QCOMPARE(json.contains("\"material\""), writesMaterial);
        QCOMPARE(json.contains("\"waterTemperatureC\""), writesTemperature);
        TProject read;
        QVERIFY2(parseProject(json, read, problem), qPrintable(problem));
        QCOMPARE(read.schedule.material, project.schedule.material);
        // The temperature is compared as an exact double and must come back unchanged.
        QCOMPARE(read.schedule.waterTemperatureC, temperatureC);
        QCOMPARE(projectJson(read), json);
    }

    // The example opens and saves again byte for byte, as every release before version 2 wrote
    // it; its tree twin, counting each flat's fixtures, and the booster's are version-3 files that
    // do the same.
    void examplesByteForByte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Sizing::TLayout>("layout");
        QTest::newRow("the list") << "residential-four-storey.keldaran" << Sizing::TLayout::List;
        QTest::newRow("the tree") << "residential-four-storey-tree.keldaran" << Sizing::TLayout::Tree;
        QTest::newRow("the booster") << "tehran-eight-storey-booster.keldaran" << Sizing::TLayout::Tree;
        QTest::newRow("twelve storeys, hot") << "twelve-storey-hot.keldaran" << Sizing::TLayout::Tree;
    }
    void examplesByteForByte()
    {
        QFETCH(QString, name);
        QFETCH(Sizing::TLayout, layout);
        // Reads the shipped example. Empty bytes from a missing file fail the parse below, and its
        // problem text is printed.
        const QByteArray bytes = exampleBytes(qPrintable(name));
        TProject project;
        QString problem;
        QVERIFY2(parseProject(bytes, project, problem), qPrintable(problem));
        QCOMPARE(project.schedule.layout, layout);
        // The writer must reproduce the example exactly, including the version number it was saved
        // with.
        QCOMPARE(projectJson(project), bytes);
        // Every example is sized whole; the booster's eight storeys are what a 2.5 bar main
        // cannot reach.
        Sizing::TScheduleResult result;
        // Every example must size without failing.
        QVERIFY(Sizing::evaluateSchedule(project.schedule, result));
        if (project.schedule.source == Sizing::TSource::Booster) {
            QVERIFY(result.booster.complete);
            // Feeding a booster example from the main instead must make checkSchedule report a
            // shortfall. That shows the booster is needed to reach those storeys.
            project.schedule.source = Sizing::TSource::Main;
            QCOMPARE(Sizing::checkSchedule(project.schedule).problem, Sizing::TScheduleProblem::Shortfall);
        }
    }

    // The twelve-storey example is the building buildingTree makes, written as the window saves
    // it; where they differ, the building's file is left in the temporary folder to compare. It is
    // sized whole: every pipe found, no outlet short, the flats below about 4 bar behind valves.
    void twelveStoreyIsItsBuilding()
    {
        TProject project;
        QVERIFY(twelveStoreyHot(project));
        const QByteArray made = projectJson(project);
        // When the built project differs from the example, it is written to the temporary folder
        // and the test fails, naming that path.
        if (made != exampleBytes("twelve-storey-hot.keldaran")) {
            const QString path = QDir::temp().filePath(QStringLiteral("twelve-storey-hot.keldaran"));
            QString message;
            QVERIFY2(writeProject(path, project, message), qPrintable(message));
            QFAIL(qPrintable(QStringLiteral("the example is not the building; the building is in ") + path));
        }
        // 12 storeys of 3 flats give 48 segments in all and 36 outlets, one per flat.
        QCOMPARE(project.schedule.segments.size(), std::size_t(1 + 11 + 36));
        Sizing::TScheduleResult result;
        QVERIFY(Sizing::evaluateSchedule(project.schedule, result));
        QCOMPARE(result.outlets.size(), std::size_t(36));
        for (const Sizing::TSegmentResult& segment : result.segments)
            QVERIFY(segment.sized);
        for (const Sizing::TOutletResult& outlet : result.outlets)
            QVERIFY(outlet.complete && outlet.marginPsi >= 0.0);
        // Hot water: a flat's WCs count nothing, 2×0.5 + 4×1 = 5 fixture units, and the service
        // run serves all 36 flats.
        QVERIFY(std::abs(result.segments[0].servedFixtureUnits - 36 * 5.0) < 1e-9);
        // At least one segment must need a reducer.
        QVERIFY(std::any_of(result.segments.begin(), result.segments.end(),
                            [](const Sizing::TSegmentResult& segment) { return segment.reducer; }));
    }

    // A version-1 file never held a tree: keys it could not have are kept as unknown, and it
    // opens as a list.
    void versionOneOpensAsAList()
    {
        const QByteArray json
            = spoiled("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"layout\": \"tree\", \"staticSourcePsi\": 2000");
        TProject project;
        QString problem;
        QVERIFY2(parseProject(json, project, problem), qPrintable(problem));
        QCOMPARE(project.schedule.layout, Sizing::TLayout::List);
        QCOMPARE(project.schedule.staticSourcePsi, 0.0);
        QCOMPARE(project.otherKeys.value(QLatin1String("layout")).toString(), QStringLiteral("tree"));
        project.schedule.layout = Sizing::TLayout::Tree;
        // Once the layout is a tree the file is written as version 2. "layout" appears once, from
        // the schedule, and is not repeated from the kept unknown key.
        const QByteArray asTree = projectJson(project);
        QCOMPARE(asTree.count("\"layout\""), 1);
        QVERIFY(parseProject(asTree, project, problem));
        // Re-reading the version-2 file succeeds, which it could not if the kept staticSourcePsi
        // of 2000 had been written back. The key is not left among the unknown keys either.
        QVERIFY(!project.otherKeys.contains(QLatin1String("staticSourcePsi")));
    }

    // The tree example's flats count two WCs with flush tanks, two lavatories, a shower, a kitchen
    // sink and a washing machine. By hand from table پ۱-۲-۲: total 2×2.2 + 2×0.7 + 3×1.4 = 10,
    // the load the example used to type; cold 2×2.2 + 2×0.5 + 3×1 = 8.4; hot, the WCs drawing
    // none, 2×0.5 + 3×1 = 4. Every riser serves the flats above it, the service run all eight;
    // the yard tap's typed flow adds no load. On the total column the pipes are those of the
    // typed 10s.
    void exampleLoadsByHand_data()
    {
        // Each row holds a load column and the fixture units one flat adds to it, worked out by
        // hand in the comment above.
        QTest::addColumn<Design::TLoadColumn>("column");
        QTest::addColumn<double>("flatFu");
        QTest::newRow("total") << Design::TLoadColumn::Total << 10.0;
        QTest::newRow("cold") << Design::TLoadColumn::Cold << 8.4;
        QTest::newRow("hot") << Design::TLoadColumn::Hot << 4.0;
    }
    void exampleLoadsByHand()
    {
        QFETCH(Design::TLoadColumn, column);
        QFETCH(double, flatFu);
        TProject project;
        QString problem;
        QVERIFY2(parseProject(exampleBytes("residential-four-storey-tree.keldaran"), project, problem),
                 qPrintable(problem));
        // Only the load column changes; the example's counts stay as they are.
        project.schedule.loadColumn = column;
        Sizing::TScheduleResult result;
        QVERIFY(Sizing::evaluateSchedule(project.schedule, result));
        // Served flats per segment, in the file's order: A-B, B-C, C-D, D-E, E-F, F-G, G-H, two
        // flats, then storeys 3, 2 and 1 alike, and the yard tap.
        const int flats[] = {8, 8, 8, 6, 4, 2, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 0};
        // The table must match the number of segments before it is used to index them.
        QCOMPARE(result.segments.size(), std::size(flats));
        for (std::size_t i = 0; i < std::size(flats); ++i)
            QVERIFY2(std::abs(result.segments[i].servedFixtureUnits - flats[i] * flatFu) < 1e-9,
                     qPrintable(QString::number(i)));
        if (column != Design::TLoadColumn::Total)
            return;
        // A copy in which every counted segment instead has a typed 10 fu; segments without
        // counts, such as the yard tap, keep their typed values.
        Sizing::TSchedule typed = project.schedule;
        for (Sizing::TSegment& g : typed.segments)
            if (Sizing::hasFixtureCounts(g))
                g.fixtureCounts.clear(), g.fixtureUnits = 10.0;
        Sizing::TScheduleResult typedResult;
        QVERIFY(Sizing::evaluateSchedule(typed, typedResult));
        for (std::size_t i = 0; i < result.segments.size(); ++i)
            QCOMPARE(result.segments[i].size.pipe, typedResult.segments[i].size.pipe);
    }

    // Counts land in their fixtures' rows; a version-2 file never had them, and keeps its
    // "fixtures" as an unknown key, read as nothing.
    void fixturesRead()
    {
        const QByteArray json = withFixtures(R"({"wc-private-tank": 2, "shower-private": 1, "washer-public": 0})");
        TProject project;
        QString problem;
        QVERIFY2(parseProject(json, project, problem), qPrintable(problem));
        std::vector<int> expected(Design::fixtureLoadTable().size(), 0);
        // wc-private-tank and shower-private sit in rows 3 and 12 of the load table. A zero count,
        // as for washer-public, leaves its row at zero and is kept nowhere else.
        expected[3] = 2;
        expected[12] = 1;
        QCOMPARE(project.schedule.segments[0].fixtureCounts, expected);
        // Fixtures read as known keys leave no unknown segment keys.
        QVERIFY(project.otherSegmentKeys.empty());
        // The same project object is reused, and a successful parse replaces its contents.
        QVERIFY2(parseProject(QByteArray(json).replace("\"version\": 3", "\"version\": 2"), project, problem),
                 qPrintable(problem));
        QVERIFY(project.schedule.segments[0].fixtureCounts.empty());
        // Version 2 keeps "fixtures" whole as an unknown segment key, with all three members, zero
        // included.
        QCOMPARE(project.otherSegmentKeys.at(0).value(QLatin1String("fixtures")).toObject().size(), 3);
        // With no counts in use the project falls back to version 1, whatever file it came from.
        QCOMPARE(formatVersionOf(project), 1);
    }

    // Before version 3 there was no booster: a version-2 file's "source" is kept as unknown, and
    // it opens fed from the main. Absent keys of "booster" take the set's defaults.
    void boosterKeys()
    {
        TProject project;
        QString problem;
        QVERIFY(parseProject(spoiledV2("\"fixturePsi\": 8", "\"fixturePsi\": 8, \"source\": \"booster\""), project,
                             problem));
        // A version-2 "source" is not read, so the project stays fed from the main and the key is
        // kept as unknown.
        QCOMPARE(project.schedule.source, Sizing::TSource::Main);
        QCOMPARE(project.otherKeys.value(QLatin1String("source")).toString(), QStringLiteral("booster"));
        QVERIFY2(parseProject(withBooster(R"({"altitudeM": 1190, "occupants": 64})"), project, problem),
                 qPrintable(problem));
        QCOMPARE(project.schedule.source, Sizing::TSource::Booster);
        // The expected booster is a default TBooster with only the two given keys changed.
        Sizing::TBooster expected;
        expected.altitudeM = 1190.0;
        expected.occupants = 64.0;
        QVERIFY(sameBooster(project.schedule.booster, expected));
        const QByteArray json = projectJson(project);
        QVERIFY(json.contains("\"version\": 3,") && json.contains("\"source\": \"booster\""));
        // The writer puts out setLossPsi at its default of 5 even though the file had no such key.
        QVERIFY(json.contains("\"setLossPsi\": 5"));
    }

    // The reader names the file and refuses a file too large before reading it; the writer
    // refuses what the reader would, and then leaves the file on disk as it was.
    void filesOnDisk()
    {
        QTemporaryDir dir;
        const QString big = dir.filePath(QStringLiteral("big.keldaran"));
        QFile file(big);
        // resize grows the file to one byte past the limit without writing any content. The reader
        // must refuse it by size.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kMaxFileBytes + 1));
        file.close();
        TProject project;
        QString message;
        QVERIFY(!readProject(big, project, message));
        // The message must name the file and contain "16".
        QVERIFY2(message.contains(QStringLiteral("big.keldaran")) && message.contains(QStringLiteral("16")),
                 qPrintable(message));

        const QString path = dir.filePath(QStringLiteral("kept.keldaran"));
        QVERIFY(parseProject(kGood, project, message));
        QVERIFY2(writeProject(path, project, message), qPrintable(message));
        const QByteArray written = projectJson(project);
        // A NaN length must make the writer refuse before the file is touched.
        project.schedule.segments[0].lengthFt = std::nan("");
        QVERIFY(!writeProject(path, project, message));
        QVERIFY2(message.contains(QStringLiteral("kept.keldaran")) && message.contains(QStringLiteral("lengthFt")),
                 qPrintable(message));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The file must still hold exactly the bytes of the first, successful write.
        QCOMPARE(kept.readAll(), written);
    }
};

// These tests use no widgets, so QTEST_GUILESS_MAIN runs them with only a core application.
QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
