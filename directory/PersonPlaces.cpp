/*
 * Looks up directory records whose name or phone begins with the typed folded text. The text is
 * escaped for LIKE, and at most `most` rows are asked of the store. Each row becomes a Person
 * place titled with its name and phone, at its address, with its folded name and phone as its
 * words.
 */
#include "directory/PersonPlaces.h"

#include "base/LetterCase.h"
#include "base/AppError.h"
#include "directory/TableStore.h"

#include <QSqlError>
#include <QSqlQuery>

PersonPlaces::PersonPlaces(std::function<TableStore&()> store) : m_store(std::move(store)) {}

std::vector<PlaceMatch> PersonPlaces::placesMatching(const QString& folded, int most) const
{
    std::vector<PlaceMatch> places;
    // Empty text or no room returns nothing without querying.
    if (folded.isEmpty() || most <= 0)
        return places;
    // The store's like() ignores case and reads ё as е, as the search does;
    // every character typed stands for itself, "%" and "_" as well.
    QString literal = folded;
    // The backslash is escaped first; otherwise the backslashes added before % and _ would be
    // doubled. "a_b" becomes "a\_b".
    literal.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    DirectoryStatement select;
    select.sql = QStringLiteral("select fio, tel, adr from prdata where fio like ? || '%' escape '\\' "
                                "or tel like ? || '%' escape '\\' limit ?");
    select.values = {literal, literal, most};
    QSqlQuery rows = m_store().select(select);
    while (rows.next()) {
        const QString name = rows.value(0).toString().trimmed();
        const QString phone = rows.value(1).toString().trimmed();
        const QString address = rows.value(2).toString().trimmed();
        // The title is the name, the phone, or "name, phone" when both are present.
        QString title = name;
        if (!phone.isEmpty())
            title += (title.isEmpty() ? QString() : QStringLiteral(", ")) + phone;
        places.push_back({PlaceKind::Person, title, address, {foldedForSearch(name), phone}, name});
    }
    // An error found after the loop throws, and any rows already read are dropped.
    if (rows.lastError().isValid())
        throw AppError(TableStore::messageOf(rows.lastError()));
    return places;
}
