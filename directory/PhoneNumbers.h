#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <vector>

struct sqlite3;

// The phone numbers of the directory by their digits, so that a number is
// found by its beginning and by its end whatever way it was written
// ("42160", "4-21-60", "8 (86137) 4-21-60"): each number of a record is kept
// twice, by its digits and by its digits reversed, in sorted lists, where a
// beginning is a range. They are made when a search first asks, from the
// search index's records (a directory's phones are nearly all different, and
// a full-text index of them would take longer to build than the rest of it),
// and made again when the index changes.
class PhoneNumbers {
public:
    // The numbers of a phone field, as digits: the digits of a number joined
    // over the blanks, dashes, brackets, dots and plus it is written with; a
    // comma, a semicolon, a slash or a letter ends a number ("42160, 42161").
    static std::vector<QByteArray> numbersOf(QByteArrayView tel);

    // The numbers of every record of main.records on the index's connection.
    // Throws AppError with the store's message.
    void load(sqlite3* db);

    // The row ids of the records with a number that is these digits, begins
    // with them, or ends with them; ordered by the number, then the row id;
    // at most `most`, each record once.
    std::vector<qint64> exactly(QByteArrayView digits, int most) const;
    std::vector<qint64> beginningWith(QByteArrayView digits, int most) const;
    std::vector<qint64> endingWith(QByteArrayView digits, int most) const;

    // The digits a number is kept by; a longer one by its first (reversed: its
    // last) this many.
    static constexpr int kKeptDigits = 16;

private:
    struct Entry {
        std::uint64_t key;
        qint64 rowId;
        bool operator<(const Entry& other) const
        {
            return key != other.key ? key < other.key : rowId < other.rowId;
        }
    };
    // Sorted by key, then row id, the row ids being ascending already.
    static void sortByKey(std::vector<Entry>& entries);
    static std::vector<qint64> inRange(const std::vector<Entry>& entries, QByteArrayView digits, bool whole, int most);

    std::vector<Entry> m_forward;
    std::vector<Entry> m_backward;
};
