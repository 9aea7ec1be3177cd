#include "map/MapDescription.h"
#include "map/MapKeys.h"

#include <QtTest>

Q_DECLARE_METATYPE(MapKeyCommand)

// The map's keys, without a window: each key from an origin, in either view, to
// the command and the origin it gives, with the drag's limits at the edges of the
// town's map (3684 x 2698) under the 800 x 519 map control that shows 798 x 519.
class TestMapKeys : public QObject {
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("detail");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<MapKeyCommand>("command");
        QTest::addColumn<QPoint>("moved");

        const auto move = MapKeyCommand::Move;
        const QPoint start(1500, 1500);
        QTest::newRow("right") << int(Qt::Key_Right) << false << true << start << move << QPoint(1600, 1500);
        QTest::newRow("left") << int(Qt::Key_Left) << false << true << start << move << QPoint(1400, 1500);
        QTest::newRow("up") << int(Qt::Key_Up) << false << true << start << move << QPoint(1500, 1400);
        QTest::newRow("down") << int(Qt::Key_Down) << false << true << start << move << QPoint(1500, 1600);
        // Shift: a whole view, so that the next view adjoins this one.
        QTest::newRow("shift right") << int(Qt::Key_Right) << true << true << start << move << QPoint(2298, 1500);
        QTest::newRow("shift left") << int(Qt::Key_Left) << true << true << start << move << QPoint(702, 1500);
        QTest::newRow("shift up") << int(Qt::Key_Up) << true << true << start << move << QPoint(1500, 981);
        QTest::newRow("shift down") << int(Qt::Key_Down) << true << true << start << move << QPoint(1500, 2019);
        QTest::newRow("home") << int(Qt::Key_Home) << false << true << start << move << QPoint(2, 1500);
        QTest::newRow("end") << int(Qt::Key_End) << false << true << start << move << QPoint(2884, 1500);
        // The drag's limits: 2 at the left and the top, W - w and H - h beyond.
        QTest::newRow("left stops at 2") << int(Qt::Key_Left) << false << true << QPoint(50, 700) << move
                                         << QPoint(2, 700);
        QTest::newRow("up stops at 2") << int(Qt::Key_Up) << false << true << QPoint(700, 60) << move
                                       << QPoint(700, 2);
        QTest::newRow("right stops at W - w") << int(Qt::Key_Right) << false << true << QPoint(2850, 700) << move
                                              << QPoint(2884, 700);
        QTest::newRow("down stops at H - h") << int(Qt::Key_Down) << false << true << QPoint(700, 2150) << move
                                             << QPoint(700, 2179);
        QTest::newRow("shift left from the middle") << int(Qt::Key_Left) << true << true << QPoint(500, 700)
                                                    << move << QPoint(2, 700);
        // A view the plan put outside the drag's limits comes back inside them.
        QTest::newRow("from the plan's corner") << int(Qt::Key_Right) << false << true << QPoint(1, 1) << move
                                                << QPoint(101, 2);
        QTest::newRow("street beyond W - w") << int(Qt::Key_Down) << false << true << QPoint(2884, 1349) << move
                                             << QPoint(2884, 1449);
        // In the whole-map view the moves do nothing; "+" and "-" work in both.
        QTest::newRow("whole map: right") << int(Qt::Key_Right) << false << false << start << MapKeyCommand::None
                                          << QPoint();
        QTest::newRow("whole map: home") << int(Qt::Key_Home) << false << false << start << MapKeyCommand::None
                                         << QPoint();
        QTest::newRow("plus") << int(Qt::Key_Plus) << false << false << start << MapKeyCommand::ZoomIn << start;
        QTest::newRow("plus in detail") << int(Qt::Key_Plus) << false << true << QPoint(10, 10)
                                        << MapKeyCommand::ZoomIn << QPoint(10, 10);
        QTest::newRow("minus") << int(Qt::Key_Minus) << false << true << start << MapKeyCommand::ZoomOut << start;
        QTest::newRow("another key") << int(Qt::Key_A) << false << true << start << MapKeyCommand::None << QPoint();
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(bool, detail);
        QFETCH(QPoint, origin);
        QFETCH(MapKeyCommand, command);
        QFETCH(QPoint, moved);
        const MapKeyView view{detail, origin, QSize(798, 519), QSize(800, 519), QSize(3684, 2698)};
        const MapKeyEffect effect = mapKeyEffect(key, shift ? Qt::ShiftModifier : Qt::NoModifier, view);
        QCOMPARE(effect.command, command);
        if (command != MapKeyCommand::None)
            QCOMPARE(effect.origin, moved);
        QCOMPARE(isMapKey(key), key != Qt::Key_A);
    }

    // The reduced layout's smaller control keeps its own limits.
    void limitsFollowTheControl()
    {
        const MapKeyView view{true, QPoint(3000, 2200), QSize(614, 400), QSize(616, 400), QSize(3684, 2698)};
        QCOMPARE(mapKeyEffect(Qt::Key_End, Qt::NoModifier, view).origin, QPoint(3068, 2200));
        QCOMPARE(mapKeyEffect(Qt::Key_Down, Qt::NoModifier, view).origin, QPoint(3000, 2298));
    }

    void description()
    {
        QCOMPARE(mapDescription(false, QPoint(1500, 1500)), QStringLiteral("вся карта"));
        QCOMPARE(mapDescription(true, QPoint(1500, 1500)), QStringLiteral("фрагмент карты от точки 1500, 1500"));
        QCOMPARE(mapDescription(true, QPoint(2, 2179)), QStringLiteral("фрагмент карты от точки 2, 2179"));
    }
};

QTEST_GUILESS_MAIN(TestMapKeys)
#include "tst_map_keys.moc"
