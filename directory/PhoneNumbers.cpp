#include "directory/PhoneNumbers.h"

#include "directory/SqliteStatement.h"

#include <algorithm>
#include <limits>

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
    while (select.step()) {
        const qint64 rowId = select.int64At(0);
        for (const QByteArray& number : numbersOf(select.utf8At(1))) {
            m_forward.push_back({keyOf(number), rowId});
            const QByteArray last = number.size() > kKeptDigits ? number.right(kKeptDigits) : number;
            m_backward.push_back({keyOf(reversed(last)), rowId});
        }
    }
    std::sort(m_forward.begin(), m_forward.end());
    std::sort(m_backward.begin(), m_backward.end());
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
