// The enterprises of bussines.db, as the build writes it, at the town's
// houses: every "Адрес:" line of every description names a house the map knows.

#include "ReferenceFixtures.h"

#include "base/AddressReader.h"
#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"

#include <QtTest>

// Reads the shipped bussines.db in place, not a copy.
class TestEnterpriseAddresses : public QObject {
    Q_OBJECT

private slots:
    void everyAddressNamesAHouse()
    {
        const StreetCatalogue catalogue = StreetCatalogue::load();
        const HouseTable houses = HouseTable::load();
        const AddressReader reader(catalogue, houses);
        const QString table = QStringLiteral(TALV_APPDATA_DIR "/bussines.db");
        const QStringList names = ReferenceFixtures::queryColumn(table, QStringLiteral("SELECT name FROM bussines ORDER BY rowid"));
        const QStringList infos = ReferenceFixtures::queryColumn(table, QStringLiteral("SELECT Info FROM bussines ORDER BY rowid"));
        QVERIFY(!names.isEmpty());
        QCOMPARE(infos.size(), names.size());
        const QString label = QStringLiteral("Адрес:");
        for (qsizetype i = 0; i < names.size(); ++i) {
            int addresses = 0;
            for (const QString& line : infos[i].split(QLatin1Char('\n'))) {
                if (!line.startsWith(label))
                    continue;
                ++addresses;
                // The text after the label, leading blank included, goes to the reader unchanged.
                const AddressReading reading = reader.read(line.mid(label.size()));
                QVERIFY2(reading.found == AddressFound::House, qPrintable(names[i] + QStringLiteral(": ") + line));
            }
            QVERIFY2(addresses == 1, qPrintable(names[i] + QStringLiteral(": %1 address lines").arg(addresses)));
        }
    }
};

QTEST_GUILESS_MAIN(TestEnterpriseAddresses)
#include "tst_enterprise_addresses.moc"
