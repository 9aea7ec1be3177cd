#include "directory/PhoneNumbers.h"

#include "directory/SqliteStatement.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

bool joinsDigits(char c)
{
    return c == ' ' || c == '-' || c == '(' || c == ')' || c == '.' || c == '+' || c == '\t';
}

// The digits as a key whose order is the order of the digits as text: a
// digit d is the half-byte d + 1 from the top down, and 0 ends the number, so
// that a number sorts before the longer ones it begins.
std::uint64_t keyOf(QByteArrayView digits)
{
    std::uint64_t key = 0;
    const int kept = std::min<int>(int(digits.size()), PhoneNumbers::kKeptDigits);
    for (int i = 0; i < kept; ++i)
        key |= std::uint64_t(digits[i] - '0' + 1) << (4 * (PhoneNumbers::kKeptDigits - 1 - i));
    return key;
}

// The half-bytes of a key in the other order: the last digits of a number,
// latest first.
std::uint64_t reversedHalfBytes(std::uint64_t key)
{
    key = ((key & 0x0F0F0F0F0F0F0F0Full) << 4) | ((key >> 4) & 0x0F0F0F0F0F0F0F0Full);
    return __builtin_bswap64(key);
}

QByteArray reversed(QByteArrayView digits)
{
    QByteArray out(digits.data(), digits.size());
    std::reverse(out.begin(), out.end());
    return out;
}

} // namespace

std::vector<QByteArray> PhoneNumbers::numbersOf(QByteArrayView tel)
{
    std::vector<QByteArray> numbers;
    QByteArray number;
    for (const char c : tel) {
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (!joinsDigits(c) && !number.isEmpty()) {
            numbers.push_back(number);
            number.clear();
        }
    }
    if (!number.isEmpty())
        numbers.push_back(number);
    return numbers;
}

void PhoneNumbers::load(sqlite3* db)
{
    m_forward.clear();
    m_backward.clear();
    SqliteStatement select(db, QStringLiteral("select id, tel from main.records where tel is not null"));
    // A large directory has a million numbers: each is read into its keys
    // digit by digit, without a text made of it.
    while (select.step()) {
        const qint64 rowId = select.int64At(0);
        int count = 0;
        std::uint64_t forward = 0;
        // The last digits, the latest in the lowest half-byte.
        std::uint64_t last = 0;
        const auto keep = [&] {
            if (count > 0) {
                m_forward.push_back({forward, rowId});
                m_backward.push_back({reversedHalfBytes(last), rowId});
            }
            count = 0;
            forward = 0;
            last = 0;
        };
        for (const char c : select.utf8At(1)) {
            if (c >= '0' && c <= '9') {
                const std::uint64_t digit = std::uint64_t(c - '0' + 1);
                if (count < kKeptDigits)
                    forward |= digit << (4 * (kKeptDigits - 1 - count));
                last = (last << 4) | digit;
                ++count;
            } else if (!joinsDigits(c)) {
                keep();
            }
        }
        keep();
    }
    sortByKey(m_forward);
    sortByKey(m_backward);
}

void PhoneNumbers::sortByKey(std::vector<Entry>& entries)
{
    // By the keys' sixteen-bit parts from the lowest up, each pass keeping
    // the order of the one before (so the row ids stay ascending within a
    // key); a part that every key shares is passed over, as the low ones of
    // short numbers are.
    std::vector<Entry> sorted(entries.size());
    for (int shift = 0; shift < 64; shift += 16) {
        std::vector<std::size_t> starts(std::size_t(1) << 16, 0);
        for (const Entry& entry : entries)
            ++starts[std::size_t((entry.key >> shift) & 0xFFFF)];
        if (entries.empty() || starts[std::size_t((entries.front().key >> shift) & 0xFFFF)] == entries.size())
            continue;
        std::size_t at = 0;
        for (std::size_t& start : starts)
            at += std::exchange(start, at);
        for (const Entry& entry : entries)
            sorted[starts[std::size_t((entry.key >> shift) & 0xFFFF)]++] = entry;
        entries.swap(sorted);
    }
}

std::vector<qint64> PhoneNumbers::inRange(const std::vector<Entry>& entries, QByteArrayView digits, bool whole,
                                          int most)
{
    std::vector<qint64> ids;
    if (digits.isEmpty() || most <= 0)
        return ids;
    const std::uint64_t low = keyOf(digits);
    const int kept = std::min<int>(int(digits.size()), kKeptDigits);
    const int free = 4 * (kKeptDigits - kept);
    const std::uint64_t high = whole || free == 0 ? low : low | ((std::uint64_t(1) << free) - 1);
    auto it = std::lower_bound(entries.begin(), entries.end(), Entry{low, std::numeric_limits<qint64>::min()});
    for (; it != entries.end() && it->key <= high && int(ids.size()) < most; ++it) {
        if (std::find(ids.begin(), ids.end(), it->rowId) == ids.end())
            ids.push_back(it->rowId);
    }
    return ids;
}

std::vector<qint64> PhoneNumbers::exactly(QByteArrayView digits, int most) const
{
    return inRange(m_forward, digits, true, most);
}

std::vector<qint64> PhoneNumbers::beginningWith(QByteArrayView digits, int most) const
{
    return inRange(m_forward, digits, false, most);
}

std::vector<qint64> PhoneNumbers::endingWith(QByteArrayView digits, int most) const
{
    const QByteArrayView last = digits.size() > kKeptDigits ? digits.last(kKeptDigits) : digits;
    return inRange(m_backward, reversed(last), false, most);
}
