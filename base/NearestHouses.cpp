#include "base/NearestHouses.h"

#include "base/HouseTable.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

// The whole number a house number begins with: 34 of "34", "34/1", "34а";
// -1 where it begins with none.
int leadingNumber(const QString& number)
{
    int value = -1;
    for (const QChar c : number) {
        if (!c.isDigit())
            break;
        value = std::max(value, 0) * 10 + c.digitValue();
        if (value > 1'000'000)
            return value;
    }
    return value;
}

} // namespace

std::vector<const House*> nearestHouses(const HouseTable& houses, int street, const QString& number, int most)
{
    const int wanted = leadingNumber(number);
    std::vector<const House*> found;
    if (wanted < 0 || most <= 0)
        return found;
    for (const House& house : houses.houses()) {
        if (house.street == street && leadingNumber(house.number) >= 0)
            found.push_back(&house);
    }
    // The other side of the street is further for a person than the
    // neighbour two numbers on.
    const auto farness = [wanted](const House* house) {
        const int value = leadingNumber(house->number);
        return std::make_tuple(value % 2 != wanted % 2, std::abs(value - wanted), value, house->number);
    };
    const auto byNumber = [](const House* a, const House* b) {
        return std::make_pair(leadingNumber(a->number), a->number) < std::make_pair(leadingNumber(b->number), b->number);
    };
    const std::size_t kept = std::min(found.size(), std::size_t(most));
    std::partial_sort(found.begin(), found.begin() + std::ptrdiff_t(kept), found.end(),
                      [&](const House* a, const House* b) { return farness(a) < farness(b); });
    found.resize(kept);
    std::sort(found.begin(), found.end(), byNumber);
    return found;
}
