// The texts of the map's tool tips: streets named with their kind, landmark
// captions over hot spots in the full-scale view, and the map point under a
// point of the whole-map picture.

#include "base/FileReading.h"
#include "base/TsvTable.h"
#include "map/AndStretch.h"
#include "base/LandmarkTable.h"
#include "map/MapBitmap.h"
#include "base/HouseTable.h"
#include "map/MapToolTip.h"
#include "base/StreetAtPoint.h"
#include "base/StreetCatalogue.h"
#include "map/StreetLabels.h"
#include "base/TownModel.h"
#include "map/WholeMapPoint.h"

#include <QtTest>

#include <optional>

namespace {

// Size of the whole town map in pixels, 3684 wide and 2698 high; the street lookup, the whole-map
// point mapping and the test bitmap all use it.
constexpr QSize kMapSize(3684, 2698);

} // namespace

class TestMapToolTip : public QObject {
    Q_OBJECT

private:
    // These five tables are loaded once in initTestCase and then only read; toolTips gathers them
    // into a MapToolTipTables for each call.
    StreetCatalogue m_catalogue;
    StreetLabelTable m_labels;
    LandmarkTable m_landmarks;
    HouseTable m_houses;
    StreetAtPoint m_streets;

    // Searches the landmark table by code. A missing code yields a "no landmark" text, not an
    // empty string, so an expected caption can never match a point that has no tool tip.
    QString captionOf(const QString& code) const
    {
        for (const Landmark& landmark : m_landmarks.landmarks())
            if (landmark.code == code)
                return landmark.caption;
        return QStringLiteral("no landmark %1").arg(code);
    }

private slots:
    // Qt Test runs this once before any test slot, so every data function and test sees the loaded
    // tables.
    void initTestCase()
    {
        m_catalogue = StreetCatalogue::load();
        m_labels = StreetLabelTable::load();
        m_landmarks = LandmarkTable::load();
        m_houses = HouseTable::load();
        // The street lookup is built for the map's size, the same one the tool tips and whole-map
        // points use.
        m_streets = StreetAtPoint::load(kMapSize);
    }

    // A kind is reported only when a known kind word, possibly letter-spaced, is followed by a
    // space and a name. A kind word on its own, one run into the name, a word that merely begins
    // like one, and the empty string all give an empty kind.
    void labelKind_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        QTest::newRow("street, letter-spaced") << " ул. Л е н и н а " << "ул.";
        QTest::newRow("lane, not spaced") << "пер. 50 лет Октября" << "пер.";
        QTest::newRow("avenue") << " просп. С т р о и т е л е й " << "просп.";
        QTest::newRow("industrial zone") << "Восточная пром. зона" << "";
        QTest::newRow("highway") << "Б у д е н о в с к о е   ш о с с е" << "";
        QTest::newRow("second piece of a split label") << "и ч н ы й" << "";
        QTest::newRow("kind word alone") << " ул." << "";
        QTest::newRow("kind word run into the name") << "пер.Школьный" << "";
        QTest::newRow("word beginning like a kind") << "улица" << "";
        QTest::newRow("empty") << "" << "";
    }
    void labelKind()
    {
        QFETCH(QString, text);
        // The leading :: picks the free function, because this slot's own name hides it inside the
        // class.
        QTEST(::labelKind(text), "kind");
    }

    // Street 17 takes its kind from the label nearest the given point, so the same number reads as
    // an avenue near one place and as a lane near another. Number 0, and a number past the
    // catalogue's last street, give an empty caption.
    void streetCaption_data()
    {
        QTest::addColumn<int>("street");
        QTest::addColumn<QPoint>("near");
        QTest::addColumn<QString>("caption");
        QTest::newRow("street") << 2 << QPoint(1300, 1793) << "ул. Ленина";
        QTest::newRow("lane with a number") << 15 << QPoint(1950, 1300) << "пер. 50 лет Октября";
        QTest::newRow("street with a number") << 46 << QPoint(440, 1900) << "ул. 81 морской бригады";
        QTest::newRow("highway") << 82 << QPoint(865, 700) << "Буденовское шоссе";
        QTest::newRow("industrial zone") << 83 << QPoint(3200, 1014) << "Восточная промзона";
        QTest::newRow("avenue part of Строителей") << 17 << QPoint(1500, 700) << "просп. Строителей";
        QTest::newRow("lane part of Строителей") << 17 << QPoint(1600, 1900) << "пер. Строителей";
        QTest::newRow("Строителей near its avenue labels") << 17 << QPoint(1520, 900) << "просп. Строителей";
        QTest::newRow("Строителей near its lane labels") << 17 << QPoint(1555, 1300) << "пер. Строителей";
        QTest::newRow("no street") << 0 << QPoint(1300, 1793) << "";
        QTest::newRow("number beyond the catalogue") << 84 << QPoint(1300, 1793) << "";
    }
    void streetCaption()
    {
        QFETCH(int, street);
        QFETCH(QPoint, near);
        // As in labelKind, :: reaches the free function that this slot's name hides.
        QTEST(::streetCaption(street, near, m_catalogue, m_labels), "caption");
    }

    // Every street the lookup can name has a caption that ends with its name.
    void everyNumberedStreetHasACaption()
    {
        const TownModel town = parseTownModel(embeddedBytes(QStringLiteral(":/data/town/streets.txt")),
                                              QStringLiteral("streets.txt"));
        for (const TownItem* item : town.layer(TownLayer::Street)) {
            // Items with street number 0 carry no numbered street, matching the "no street" row
            // that gives an empty caption.
            if (item->streetId == 0)
                continue;
            // The polyline's first point serves as the "near" point, so a street that changes kind
            // is judged by its label closest to where it starts.
            const QPoint first(item->points.front().x, item->points.front().y);
            const QString caption = ::streetCaption(item->streetId, first, m_catalogue, m_labels);
            QVERIFY2(!caption.isEmpty(), qPrintable(item->where));
            const StreetRow* row = nullptr;
            // Keeps the last catalogue row with this number; if there is none, row stays null and
            // the check below fails with the item's location.
            for (const StreetRow& r : m_catalogue.rows())
                if (r.street == item->streetId)
                    row = &r;
            QVERIFY2(row && caption.endsWith(row->name), qPrintable(item->where + QStringLiteral(": ") + caption));
        }
    }

    void toolTips_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("fullScale");
        QTest::addColumn<QString>("text");
        // Street names, empty blocks and points beyond the map give the same text in both views.
        // House addresses and hot-spot captions appear only at full scale, so those rows are
        // listed separately.
        for (const bool fullScale : {false, true}) {
            const char* view = fullScale ? "full scale" : "whole map";
            QTest::addRow("%s: street", view) << QPoint(1300, 1793) << fullScale << "ул. Ленина";
            QTest::addRow("%s: lane", view) << QPoint(1950, 1300) << fullScale << "пер. 50 лет Октября";
            QTest::addRow("%s: highway", view) << QPoint(865, 700) << fullScale << "Буденовское шоссе";
            QTest::addRow("%s: inside a block, behind the plots", view) << QPoint(1250, 1700) << fullScale << "";
            QTest::addRow("%s: beyond the map", view) << QPoint(3684, 1014) << fullScale << "";
        }
        // A house's plot: its address at full scale, nothing in the whole map.
        QTest::newRow("full scale: a house") << QPoint(1688, 1787) << true << "ул. Ленина, 38";
        QTest::newRow("full scale: a house with a letter") << QPoint(2731, 704) << true << "ул. Красная, 116а";
        QTest::newRow("full scale: the house behind") << QPoint(1152, 1075) << true << "ул. Советская, 11/2";
        QTest::newRow("whole map: a house") << QPoint(1688, 1787) << false << "";
        // The corner rows bound hot spot 04 as the inclusive square x 1870..1913, y 1456..1499.
        // One pixel past an edge gives the house behind it or no text.
        const QString culture = captionOf(QStringLiteral("04"));
        QTest::newRow("hot spot's top-left corner") << QPoint(1870, 1456) << true << culture;
        QTest::newRow("hot spot's top-right corner") << QPoint(1913, 1456) << true << culture;
        QTest::newRow("hot spot's bottom-left corner") << QPoint(1870, 1499) << true << culture;
        QTest::newRow("hot spot's bottom-right corner") << QPoint(1913, 1499) << true << culture;
        // Left of it stands a house: no longer the landmark, the house.
        QTest::newRow("left of the hot spot") << QPoint(1869, 1470) << true << "пер. Чкалова, 10";
        QTest::newRow("above the hot spot") << QPoint(1890, 1455) << true << "";
        QTest::newRow("right of the hot spot") << QPoint(1914, 1470) << true << "";
        QTest::newRow("below the hot spot") << QPoint(1890, 1500) << true << "";
        QTest::newRow("hot spot in the whole-map view") << QPoint(1890, 1470) << false << "";
        // Where two hot spots overlap, both captions are joined by a newline in the order shown:
        // 07 first, then 31.
        QTest::newRow("two hot spots") << QPoint(1930, 1880) << true
                                       << captionOf(QStringLiteral("07")) + "\n" + captionOf(QStringLiteral("31"));
    }
    void toolTips()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, fullScale);
        const MapToolTipTables tables{m_streets, m_catalogue, m_labels, m_landmarks, m_houses};
        QTEST(mapToolTipAt(point, fullScale, tables), "text");
    }

    void wholeMapPoint_data()
    {
        // Each picture pixel maps to the middle of the map span merged into it. For example,
        // column 400 of 800 covers map columns 400*3684/800 = 1842 up to about 1846.6, and the
        // expected 1844 lies in its middle. The 616 x 400 picture is the reduced layout.
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("mapPoint");
        const QSize control(800, 519), reduced(616, 400);
        QTest::newRow("top-left") << control << QPoint(0, 0) << QPoint(2, 2);
        QTest::newRow("top-right") << control << QPoint(799, 0) << QPoint(3681, 2);
        QTest::newRow("bottom-left") << control << QPoint(0, 518) << QPoint(2, 2695);
        QTest::newRow("bottom-right") << control << QPoint(799, 518) << QPoint(3681, 2695);
        QTest::newRow("middle") << control << QPoint(400, 259) << QPoint(1844, 1349);
        QTest::newRow("77 %: top-left") << reduced << QPoint(0, 0) << QPoint(2, 3);
        QTest::newRow("77 %: bottom-right") << reduced << QPoint(615, 399) << QPoint(3681, 2694);
        QTest::newRow("77 %: middle") << reduced << QPoint(308, 200) << QPoint(1844, 1352);
    }
    // The map pixel stands in the middle of the spans the reduction merges into
    // the picture pixel: a lone black pixel there comes out black exactly at
    // that picture pixel.
    void wholeMapPoint()
    {
        QFETCH(QSize, picture);
        QFETCH(QPoint, point);
        // A point inside the picture must map to a map point; only points outside it give none.
        const std::optional<QPoint> mapPoint = wholeMapPointAt(point, picture, kMapSize);
        QVERIFY(mapPoint);
        QTEST(*mapPoint, "mapPoint");
        // An all-white map (index 255) with one black pixel at the mapped point is reduced to the
        // picture's size. The black must land exactly on the starting picture pixel, which checks
        // the mapping against reducedCopy itself.
        MapBitmap map(kMapSize.width(), kMapSize.height(), MapBitmap::townPalette(), 255);
        map.set(mapPoint->x(), mapPoint->y(), 0);
        const MapBitmap reduced = reducedCopy(map, picture);
        QCOMPARE(reduced.at(point.x(), point.y()), std::uint8_t(0));
    }

    // The 800 x 519 picture spans columns 0..799 and rows 0..518. Each row lies one pixel past an
    // edge and must give no map point.
    void outsideThePictureNoMapPoint_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::newRow("left") << QPoint(-1, 10);
        QTest::newRow("above") << QPoint(10, -1);
        QTest::newRow("right") << QPoint(800, 10);
        QTest::newRow("below") << QPoint(10, 519);
    }
    void outsideThePictureNoMapPoint()
    {
        QFETCH(QPoint, point);
        QVERIFY(!wholeMapPointAt(point, QSize(800, 519), kMapSize));
    }
};

QTEST_MAIN(TestMapToolTip)
#include "tst_map_tool_tip.moc"
