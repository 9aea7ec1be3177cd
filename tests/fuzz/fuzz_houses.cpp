#include "base/HouseTable.h"
#include "tests/fuzz/FuzzLoader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return runLoader(data, size, [](const QByteArray& tsv) {
        const HouseTable table = HouseTable::fromTsv(tsv);
        // The tool tip asks for the house under the mouse, a double click on
        // a record for a house by its number.
        for (const QPoint point : {QPoint(0, 0), QPoint(-1, -1), QPoint(100, 100), QPoint(1 << 30, 1 << 30)})
            table.houseAt(point);
        for (const House& house : table.houses()) {
            if (table.find(house.street, house.number) == nullptr)
                std::abort();
            table.houseAt(house.front);
        }
    });
}
