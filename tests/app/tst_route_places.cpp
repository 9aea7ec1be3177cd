// The places a route starts or ends at, as the route window's fields name them:
// addresses, streets, landmarks, organisations and subscribers, looked up in the
// program's own tables (the catalogue, the houses, the landmarks, bussines.db
// as the build writes it) and a small phone directory.

#include "base/AddressReader.h"
#include "base/HouseAddress.h"
#include "base/HouseTable.h"
#include "base/LandmarkTable.h"
#include "base/SearchSource.h"
#include "base/StreetCatalogue.h"
#include "base/StreetSearch.h"
#include "base/TownSearch.h"
#include "base/TownTables.h"
#include "directory/PersonSearch.h"
#include "map/LandmarkPlaces.h"
#include "map/LandmarkSearch.h"
#include "reference/OrganisationSearch.h"
#include "route/PlaceFinder.h"
#include "tests/directory/DirectoryFixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestRoutePlaces : public QObject {
    Q_OBJECT

    TownTables m_town;
    const StreetCatalogue& m_streets = m_town.catalogue();
    const HouseTable& m_houses = m_town.houses();
    const LandmarkTable& m_landmarks = m_town.landmarks();
    const AddressReader* m_reader = &m_town.addresses();
    std::vector<LandmarkHouse> m_landmarkHouses;
    QTemporaryDir m_folder;
    std::unique_ptr<TownSearch> m_search;
    std::unique_ptr<PlaceFinder> m_finder;

    const PlaceFinder& finder() { return *m_finder; }

private slots:
    void initTestCase()
    {
        m_landmarkHouses = landmarkHouses(m_landmarks, m_houses, m_streets);
        const QString directory = m_folder.filePath(QStringLiteral("prdata.db"));
        DirectoryFixture::writeDirectory(directory, {
            {QStringLiteral("42160"), QStringLiteral("Абрамов В.И."), QStringLiteral("Куйбышева 35 кв 4"), {}},
            {QStringLiteral("42161"), QStringLiteral("Абрамов П.С."), QStringLiteral("ул. Ленина, 38"), {}},
            {QStringLiteral("40000"), QStringLiteral("Ёлкин А.А."), QStringLiteral("ул. Неизвестная 5"), {}},
            {QStringLiteral("40001"), QStringLiteral("Строев Д.Д."), QStringLiteral("пер. Почтовый"), {}},
            // A subscriber listed under an organisation's name, elsewhere.
            {QStringLiteral("21462"), QStringLiteral("Архив"), QStringLiteral("Буденовское шоссе 2"), {}},
            // Names that hold the like() wildcards.
            {QStringLiteral("40002"), QStringLiteral("Скидки 100% ООО"), QStringLiteral("ул. Ленина, 38"), {}},
            {QStringLiteral("40003"), QStringLiteral("Бюро_переводов"), QStringLiteral("ул. Ленина, 38"), {}},
        });
        // The sources as the navigator gives them to the route window.
        m_search = std::make_unique<TownSearch>([this, directory] {
            std::vector<std::unique_ptr<SearchSource>> sources;
            sources.push_back(std::make_unique<StreetSearch>(m_town));
            sources.push_back(std::make_unique<LandmarkSearch>(m_town));
            sources.push_back(
                std::make_unique<OrganisationSearch>(QStringLiteral(TALV_APPDATA_DIR "/bussines.db"), &m_town));
            sources.push_back(std::make_unique<PersonSearch>(directory, DirectoryIndex::Progress(), &m_town));
            return sources;
        });
        m_finder = std::make_unique<PlaceFinder>(*m_reader, m_streets, *m_search);
    }

    // What each kind of name leads to: the address the route arrives at, or
    // the message the field shows.
    void resolve_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<QString>("message");
        const QString none;
        QTest::newRow("address") << "ул. Ленина, 38" << "ул. Ленина, 38" << none;
        QTest::newRow("address, folded") << "  ЛЕНИНА 38  " << "ул. Ленина, 38" << none;
        QTest::newRow("address, number first, flat") << "38, Ленина, кв. 5" << "ул. Ленина, 38" << none;
        QTest::newRow("organisation before a subscriber so named") << "Архив" << "ул. Ленина, 38" << none;
        QTest::newRow("organisation, folded") << "налоговая инспекция" << "" << none;
        QTest::newRow("landmark and organisation") << "Военкомат" << "" << none;
        QTest::newRow("person") << "Абрамов В.И." << "ул. Куйбышева, 35" << none;
        QTest::newRow("person, folded") << "абрамов в.и." << "ул. Куйбышева, 35" << none;
        QTest::newRow("phone") << "42161" << "ул. Ленина, 38" << none;
        QTest::newRow("one person begins so") << "Строе" << "пер. Почтовый" << none;
        QTest::newRow("street without number") << "ул. Ленина" << "ул. Ленина" << none;
        // Two landmarks are called so; the list tells them apart.
        QTest::newRow("two landmarks") << "Памятник" << none
                                       << "«Памятник» называет несколько мест: выберите одно из списка";
        QTest::newRow("several persons") << "Абрамов" << none
                                         << "«Абрамов» называет несколько мест: выберите одно из списка";
        QTest::newRow("person at an unknown street") << "Ёлкин А.А." << none
                                                     << "Адрес не найден: ул. Неизвестная 5 (Ёлкин А.А., 40000)";
        // A number the street lacks: its nearest houses, on the number's side
        // of the street first.
        QTest::newRow("no such house, beyond the last")
            << "Ленина 999" << none << "Дома 999 на ул. Ленина нет; ближайшие: 101, 103, 105, 107";
        QTest::newRow("no such house, its halves stand")
            << "ул. Ленина, 34" << none << "Дома 34 на ул. Ленина нет; ближайшие: 32, 34/1, 34/2, 36";
        QTest::newRow("no such house, a letter") << "Ленина 38б" << none
                                                 << "Дома 38б на ул. Ленина нет; ближайшие: 34/1, 36, 38, 40";
        // A typo the search mends: the house it reads.
        QTest::newRow("misspelt street") << "Ленна 5" << "ул. Ленина, 5" << none;
        QTest::newRow("wrong layout") << "Ktybyf 38" << "ул. Ленина, 38" << none;
        QTest::newRow("Latin letters") << "Lenina 38" << "ул. Ленина, 38" << none;
        QTest::newRow("misspelt street, number first, flat")
            << "д. 5, ул. Ленна, кв. 3" << none
            << "Адрес не найден: д. 5, ул. Ленна, кв. 3; ближайшая улица — ул. Ленина";
        QTest::newRow("misspelt street of three words")
            << "50 лет Октбря 15" << none
            << "Адрес не найден: 50 лет Октбря 15; ближайшая улица — пер. 50 лет Октября";
        QTest::newRow("nothing near") << "Абвгд" << none << "Адрес не найден: Абвгд";
        QTest::newRow("empty") << "   " << none << "Укажите адрес, место, организацию или абонента";
    }
    void resolve()
    {
        QFETCH(QString, typed);
        QFETCH(QString, arrival);
        QFETCH(QString, message);
        const PlaceEnd end = finder().resolve(typed);
        QCOMPARE(end.message, message);
        QCOMPARE(end.found, message.isEmpty());
        if (!end.found)
            return;
        if (!arrival.isEmpty())
            QCOMPARE(end.arrival, arrival);
        // The end stands on its street: a house's front or the street's anchor.
        const AddressReading reading = m_reader->read(end.arrival);
        QVERIFY2(reading.street && reading.street->street == end.street, qPrintable(end.arrival));
        QCOMPARE(end.point, reading.house ? reading.house->front : reading.street->anchor);
    }

    // A landmark is reached at a house beside it: the house's front lies near
    // the landmark's hot spot, for every landmark.
    void everyLandmarkLeadsToAHouseBesideIt()
    {
        QCOMPARE(m_landmarkHouses.size(), m_landmarks.landmarks().size());
        for (std::size_t i = 0; i < m_landmarks.landmarks().size(); ++i) {
            const Landmark& landmark = m_landmarks.landmarks()[i];
            const LandmarkHouse& house = m_landmarkHouses[i];
            const PlaceEnd end = finder().resolve(PlaceMatch{PlaceKind::Landmark, house.caption, house.address, {}});
            QVERIFY2(end.found, qPrintable(landmark.caption + QStringLiteral(": ") + end.message));
            const QPoint middle((landmark.firstColumn + landmark.lastColumn) / 2,
                                (landmark.firstRow + landmark.lastRow) / 2);
            QVERIFY2((end.point - middle).manhattanLength() < 250,
                     qPrintable(QStringLiteral("%1 at %2, its house %3 at %4,%5")
                                    .arg(landmark.caption, landmark.code, end.arrival)
                                    .arg(end.point.x())
                                    .arg(end.point.y())));
        }
    }

    // The completion list offers every kind, with its kind and an address as
    // the map writes it.
    void completions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("street") << "лен" << "ул. Ленина (улица)";
        QTest::newRow("house") << "Ленина 38" << "ул. Ленина, 38 (адрес)";
        // The list folds what was typed before the reader reads it: Latin
        // capitals that look Cyrillic read the same folded.
        QTest::newRow("house, number first, Latin capitals") << "38 ЛEHИHA" << "ул. Ленина, 38 (адрес)";
        QTest::newRow("landmark") << "больн" << "Больница (достопримечательность, "
                                                + finder().resolve(QStringLiteral("Больница")).arrival + ")";
        QTest::newRow("organisation") << "арх" << "Архив (организация, ул. Ленина, 38)";
        QTest::newRow("person by phone") << "4216" << "Абрамов В.И., 42160 (абонент, ул. Куйбышева, 35)";
        QTest::newRow("person, ё") << "елкин" << "Ёлкин А.А., 40000 (абонент, ул. Неизвестная 5)";
        QTest::newRow("a number the street lacks") << "Ленина 34" << "ул. Ленина, 34/2 (адрес)";
        QTest::newRow("a number the street lacks, its neighbour") << "Ленина 34" << "ул. Ленина, 36 (адрес)";
    }
    void completions()
    {
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QStringList lines;
        for (const PlaceMatch& place : finder().completions(typed, 20))
            lines.append(placeMatchLine(place));
        QVERIFY2(lines.contains(line), qPrintable(lines.join(QStringLiteral(" | "))));
    }

    // A "%" or "_" typed is no wildcard: it parts words as any punctuation
    // does, and stands for itself in a name that holds it.
    void typedCharactersMatchThemselves_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("persons");
        QTest::newRow("underscore") << "_бр" << QStringList();
        QTest::newRow("percent") << "%" << QStringList();
        QTest::newRow("percent inside a word") << "аб%ов" << QStringList();
        QTest::newRow("underscore inside a word") << "абр_мов" << QStringList();
        QTest::newRow("backslash") << "\\" << QStringList();
        QTest::newRow("percent in a name") << "скидки 100%" << QStringList{"Скидки 100% ООО, 40002"};
        QTest::newRow("underscore in a name") << "бюро_" << QStringList{"Бюро_переводов, 40003"};
    }
    void typedCharactersMatchThemselves()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, persons);
        QStringList found;
        for (const PlaceMatch& place : finder().completions(typed, 20)) {
            if (place.kind == PlaceKind::Person)
                found.append(place.title);
        }
        QCOMPARE(found, persons);
    }

    void completionsStopAtTheLimit()
    {
        QCOMPARE(int(finder().completions(QStringLiteral("у"), 5).size()), 5);
        QVERIFY(finder().completions(QString(), 5).empty());
    }
};

QTEST_GUILESS_MAIN(TestRoutePlaces)
#include "tst_route_places.moc"
