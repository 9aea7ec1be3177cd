// The houses: every address of the sample phone directory read with the
// address reader, and every house looked up by its street and number and at
// two points of the map (inside its plot, and at its front on the street's
// edge), as a double click on a record and the tool tip over the map do; and
// reading the houses at start-up.
#include "bench/BenchTable.h"

#include "base/AddressReader.h"
#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"

#include <QPoint>
#include <QString>

#include <sqlite3.h>

#include <vector>

namespace {

struct HouseLookups {
    StreetCatalogue catalogue = StreetCatalogue::load();
    HouseTable houses = HouseTable::load();
    AddressReader reader{catalogue, houses};
    std::vector<QString> addresses;
    std::vector<QPoint> points;

    long lookups() const { return long(addresses.size() + houses.houses().size() + points.size()); }
};

std::vector<QString> sampleAddresses()
{
    std::vector<QString> addresses;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(TALV_BENCH_APPDATA "/prdata.db", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "select adr from prdata", -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW)
                addresses.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return addresses;
}

const HouseLookups& lookups()
{
    static const HouseLookups data = [] {
        HouseLookups d;
        d.addresses = sampleAddresses();
        for (const House& house : d.houses.houses()) {
            QPoint middle;
            for (const QPoint& corner : house.outline)
                middle += corner;
            d.points.push_back(middle / double(house.outline.size()));
            d.points.push_back(house.front);
        }
        return d;
    }();
    return data;
}

void HouseLookupsAll(benchmark::State& state)
{
    const HouseLookups& data = lookups();
    if (data.addresses.empty()) {
        state.SkipWithError("no sample directory");
        return;
    }
    for (auto _ : state) {
        for (const QString& address : data.addresses)
            benchmark::DoNotOptimize(data.reader.read(address));
        for (const House& house : data.houses.houses())
            benchmark::DoNotOptimize(data.houses.find(house.street, house.number));
        for (const QPoint& point : data.points)
            benchmark::DoNotOptimize(data.houses.houseAt(point));
    }
}

// What start-up adds for them: reading the houses with their two lookups'
// tables, and the reader's table of street names.
void HouseTableLoad(benchmark::State& state)
{
    const StreetCatalogue catalogue = StreetCatalogue::load();
    for (auto _ : state) {
        const HouseTable houses = HouseTable::load();
        const AddressReader reader(catalogue, houses);
        benchmark::DoNotOptimize(&reader);
    }
}

} // namespace

void registerHousesBenchmarks()
{
    BenchTiming timing;
    timing.itemsPerIteration = lookups().lookups();
    addBenchmark("HouseLookups", HouseLookupsAll, timing);
    addBenchmark("HouseTableLoad", HouseTableLoad);

    BenchRow row{"Houses: 3,000 sample addresses read, every house by number and at two points, a lookup",
                 "HouseLookups", "", 0, 10};
    row.unit = "us";
    BenchTable::instance().addRow(row);
    BenchTable::instance().addRow({"Houses and the address reader built on first use", "HouseTableLoad", "", 0, 10});
}
