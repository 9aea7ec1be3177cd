#include "base/AddressReader.h"
#include "base/HouseTable.h"
#include "base/StreetCatalogue.h"
#include "tests/fuzz/FuzzLoader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Whatever a user typed into a record's address, against the town's streets.
    static const StreetCatalogue catalogue = StreetCatalogue::load();
    static const HouseTable houses = HouseTable::fromTsv("street\tnumber\tfront_x\tfront_y\toutline\n"
                                                         "2\t38\t0\t0\t0,0 1,0 1,1\n"
                                                         "2\t38а\t0\t0\t0,0 1,0 1,1\n"
                                                         "38\t5/2\t0\t0\t0,0 1,0 1,1\n");
    static const AddressReader reader(catalogue, houses);
    return runLoader(data, size, [](const QByteArray& utf8) {
        const AddressReading reading = reader.read(QString::fromUtf8(utf8));
        // What it found, it says.
        const bool consistent = reading.found == AddressFound::House   ? reading.street && reading.house
                                : reading.found == AddressFound::Street ? reading.street && !reading.house
                                                                        : !reading.street && !reading.house;
        // The street it found is the one its parts name, and a house has the
        // number read.
        const bool sameStreet = reading.street == reading.parts.street;
        const bool sameNumber = !reading.house || reading.house->number == reading.parts.number;
        if (!consistent || !sameStreet || !sameNumber)
            std::abort();
    });
}
