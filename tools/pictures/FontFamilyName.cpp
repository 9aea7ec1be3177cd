/*
 * Rewrites a TrueType or OpenType file so that the family records of its naming table carry a
 * given name. withFamilyName checks that the name is printable ASCII and finds the "name" entry in
 * the table directory. It hands that table to renamedTable, which rebuilds the records and the
 * string storage with the family texts replaced. The rebuilt table is appended after the file on a
 * four-byte boundary, and the directory entry's checksum, offset and length are rewritten to point
 * at it. Every structural check that fails goes through unreadable, which throws AppError.
 */
#include "FontFamilyName.h"

#include "base/AppError.h"

#include <QtEndian>

namespace {

// The naming records that hold a family name.
constexpr quint16 kFamilyId = 1;
constexpr quint16 kTypographicFamilyId = 16;
constexpr quint16 kWwsFamilyId = 21;

// The OpenType layouts: the sfnt header is 12 bytes, a directory record 16 (tag, checksum, offset,
// length), the naming header 6 (format, count, storage offset) and a name record 12 (platform,
// encoding, language, nameID, length, offset).
constexpr int kOffsetTableSize = 12;
constexpr int kTableRecordSize = 16;
constexpr int kNameHeaderSize = 6;
constexpr int kNameRecordSize = 12;

// No bounds check here: callers check sizes before reading, and at + 2 (or at + 4 for read32) must
// lie within bytes.
quint16 read16(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

quint32 read32(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// Writes in place and never grows the array, so bytes must already reach at + 2 (at + 4 for
// write32).
void write16(QByteArray& bytes, qsizetype at, quint16 value)
{
    qToBigEndian(value, bytes.data() + at);
}

void write32(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToBigEndian(value, bytes.data() + at);
}

// Being noreturn lets withFamilyName end on a call to it without returning a value.
[[noreturn]] void unreadable(const char* why)
{
    throw AppError(QStringLiteral("The font file has no readable naming table: %1").arg(QLatin1String(why)));
}

// The name as a record of the platform stores it: UTF-16 big-endian for
// Unicode and Windows, single bytes (ASCII is the same in Mac Roman) for Mac.
QByteArray encodedName(quint16 platform, const QString& name)
{
    // Platform 1 is Macintosh; toLatin1 is exact here because withFamilyName admits only 0x20 to
    // 0x7E.
    if (platform == 1)
        return name.toLatin1();
    // Two bytes per character, high byte first: "Ab" becomes 00 41 00 62; ASCII has no surrogate
    // pairs.
    QByteArray bytes(name.size() * 2, '\0');
    for (qsizetype i = 0; i < name.size(); ++i)
        write16(bytes, i * 2, name.at(i).unicode());
    return bytes;
}

// The naming table with every family record replaced by the name.
QByteArray renamedTable(const QByteArray& table, const QString& family)
{
    // Only format 0 is accepted, so a format 1 table with language-tag records is rejected.
    if (table.size() < kNameHeaderSize || read16(table, 0) != 0)
        unreadable("not a format 0 table");
    const int count = read16(table, 2);
    const int storage = read16(table, 4);
    // The strings must start after the last record: with 10 records, storage must be at least 6 +
    // 120 = 126.
    if (storage < kNameHeaderSize + count * kNameRecordSize || storage > table.size())
        unreadable("records past the table");
    QByteArray result = table.left(kNameHeaderSize + count * kNameRecordSize);
    // The strings now follow the records directly, so any gap before the old storage is dropped.
    write16(result, 4, quint16(result.size()));
    QByteArray strings;
    for (int i = 0; i < count; ++i) {
        const int record = kNameHeaderSize + i * kNameRecordSize;
        const quint16 platform = read16(table, record);
        const quint16 nameId = read16(table, record + 6);
        const int length = read16(table, record + 8);
        const int offset = read16(table, record + 10);
        if (storage + offset + length > table.size())
            unreadable("a name past the table");
        const bool familyRecord = nameId == kFamilyId || nameId == kTypographicFamilyId || nameId == kWwsFamilyId;
        // Platforms 0 (Unicode), 1 (Macintosh) and 3 (Windows) get the new name; records of other
        // platforms keep their original bytes.
        const QByteArray text = familyRecord && (platform == 0 || platform == 1 || platform == 3)
                                    ? encodedName(platform, family)
                                    : table.mid(storage + offset, length);
        // Record offsets and lengths are 16-bit, so the whole string storage must stay within
        // 65535 bytes.
        if (strings.size() + text.size() > 0xFFFF)
            unreadable("names too long");
        write16(result, record + 8, quint16(text.size()));
        // Each record gets its own copy at the running end of the storage: a first text of 10
        // bytes sits at 0, the next at 10.
        write16(result, record + 10, quint16(strings.size()));
        strings += text;
    }
    return result + strings;
}

// The checksum is the sum of big-endian 32-bit words, wrapping modulo 2^32, over the table
// zero-padded to a multiple of four.
quint32 tableChecksum(const QByteArray& table)
{
    QByteArray padded = table;
    // Pads to a multiple of four: 12 bytes gain 0, 13 bytes gain 3.
    padded.append((4 - padded.size() % 4) % 4, '\0');
    quint32 sum = 0;
    for (qsizetype at = 0; at < padded.size(); at += 4)
        sum += read32(padded, at);
    return sum;
}

} // namespace

QByteArray withFamilyName(const QByteArray& fontFile, const QString& family)
{
    // This rejects control characters, DEL and anything outside ASCII.
    for (const QChar c : family)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            throw AppError(QStringLiteral("The family name \"%1\" is not ASCII").arg(family));
    if (fontFile.size() < kOffsetTableSize)
        unreadable("too short");
    const int tables = read16(fontFile, 4);
    if (fontFile.size() < kOffsetTableSize + tables * kTableRecordSize)
        unreadable("table records past the end");
    for (int i = 0; i < tables; ++i) {
        const int record = kOffsetTableSize + i * kTableRecordSize;
        if (fontFile.mid(record, 4) != "name")
            continue;
        const quint32 offset = read32(fontFile, record + 8);
        const quint32 length = read32(fontFile, record + 12);
        // The sum is taken in qsizetype so that two 32-bit values near their limit cannot wrap.
        if (qsizetype(offset) + qsizetype(length) > fontFile.size())
            unreadable("the table past the end");
        // The new table goes at the end, on a four-byte boundary; the old one
        // stays where it was, unreferenced, so no other table moves.
        const QByteArray table = renamedTable(fontFile.mid(offset, length), family);
        QByteArray result = fontFile;
        // The new table must start on a four-byte boundary, so the copy is padded before its size
        // becomes the new offset.
        result.append((4 - result.size() % 4) % 4, '\0');
        write32(result, record + 4, tableChecksum(table));
        write32(result, record + 8, quint32(result.size()));
        write32(result, record + 12, quint32(table.size()));
        result += table;
        // The trailing padding leaves the file length a multiple of four.
        result.append((4 - result.size() % 4) % 4, '\0');
        return result;
    }
    // Reached only when no directory entry is tagged "name"; when one is, the first match returns
    // above.
    unreadable("no table \"name\"");
}
