/*
 * Parses the town model's text format into items of layers and joins the pieces of one street into
 * a single centre line. A line that starts at column 0 opens an item ("layer numbers: points"),
 * and a line that starts with whitespace adds points to the open item. finish checks and stores
 * each item before the next one opens and at the end of the file. Errors throw AppError prefixed
 * with "file:line".
 */
#include "base/TownModel.h"

#include "base/AppError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace {

struct LayerSyntax {
    const char* word;
    TownLayer layer;
    int parameters;  // number of whole numbers before the colon
};

// Looked up by the exact first word. For example, "street 12 6: 0,0 10,0" gives street 12 with
// width 6, and the single number of river, railway and mark becomes the width.
constexpr LayerSyntax Syntax[] = {
    {"district", TownLayer::District, 0}, {"park", TownLayer::Park, 0},
    {"water", TownLayer::Water, 0},       {"river", TownLayer::River, 1},
    {"square", TownLayer::Square, 0},     {"street", TownLayer::Street, 2},
    {"railway", TownLayer::Railway, 1},   {"building", TownLayer::Building, 0},
    {"mark", TownLayer::Mark, 1},
};

// Areas need three points to enclose anything, a mark is one point, and every other layer is a
// line of at least two.
int minimumPoints(TownLayer layer)
{
    switch (layer) {
    case TownLayer::District:
    case TownLayer::Park:
    case TownLayer::Water:
    case TownLayer::Square:
    case TownLayer::Building:
        return 3;
    case TownLayer::Mark:
        return 1;
    default:
        return 2;
    }
}

[[noreturn]] void fail(const QString& where, const QString& what)
{
    throw AppError(QStringLiteral("%1: %2").arg(where, what));
}

void readPoints(const QString& text, const QString& where, std::vector<ModelPoint>& points)
{
    // Each token must be exactly "x,y" with no space around the comma, so "3, 4" fails on the
    // token "3,".
    static const QRegularExpression point(QStringLiteral("^(-?\\d+),(-?\\d+)$"));
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = point.match(token);
        if (!m.hasMatch())
            fail(where, QStringLiteral("\"%1\" is not a point x,y").arg(token));
        points.push_back({m.captured(1).toInt(), m.captured(2).toInt()});
    }
}

TownItem startItem(const QString& head, const QString& where)
{
    const QStringList words = head.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        fail(where, QStringLiteral("missing layer name"));
    for (const LayerSyntax& syntax : Syntax) {
        if (words[0] != QLatin1String(syntax.word))
            continue;
        // The count must match exactly: "street 12:" is rejected for missing the width.
        if (words.size() != syntax.parameters + 1)
            fail(where, QStringLiteral("%1 takes %2 numbers before the colon")
                            .arg(words[0]).arg(syntax.parameters));
        std::vector<int> numbers;
        for (int i = 1; i < words.size(); ++i) {
            bool ok = false;
            numbers.push_back(words[i].toInt(&ok));
            // Negative numbers are refused, so street numbers and widths are never below 0.
            if (!ok || numbers.back() < 0)
                fail(where, QStringLiteral("\"%1\" is not a whole number").arg(words[i]));
        }
        TownItem item;
        item.layer = syntax.layer;
        item.where = where;
        if (syntax.layer == TownLayer::Street) {
            item.streetId = numbers[0];
            item.width = numbers[1];
        } else if (!numbers.empty()) {
            item.width = numbers[0];
        }
        return item;
    }
    // fail never returns, so the function needs no return after it.
    fail(where, QStringLiteral("unknown layer \"%1\"").arg(words[0]));
}

void finish(TownModel& model, TownItem& item, bool& open)
{
    // This does nothing when no item is open, which makes the calls before the first head and at
    // the end of the file harmless.
    if (!open)
        return;
    if (int(item.points.size()) < minimumPoints(item.layer))
        fail(item.where, QStringLiteral("too few points"));
    model.items.push_back(std::move(item));
    // The moved-from item is reset so the next item starts with no points.
    item = TownItem();
    open = false;
}

}  // namespace

// The pointers point into items, so they stay valid only while the model's items are not changed.
std::vector<const TownItem*> TownModel::layer(TownLayer which) const
{
    std::vector<const TownItem*> result;
    for (const TownItem& item : items)
        if (item.layer == which)
            result.push_back(&item);
    return result;
}

namespace {

void appendItems(TownModel& model, const QByteArray& utf8, const QString& name)
{
    QTextStream in(utf8);
    in.setEncoding(QStringConverter::Utf8);
    TownItem item;
    bool open = false;
    // Blank and comment lines are counted too, so messages name the file's real line.
    for (int lineNumber = 1; !in.atEnd(); ++lineNumber) {
        QString line = in.readLine();
        // A '#' anywhere cuts off the rest of the line, even in the middle of the points.
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        if (line.trimmed().isEmpty())
            continue;
        const QString where = QStringLiteral("%1:%2").arg(name).arg(lineNumber);
        // Indentation alone decides that a line continues the open item.
        if (line.front().isSpace()) {
            if (!open)
                fail(where, QStringLiteral("continuation line without an item"));
            readPoints(line, where, item.points);
            continue;
        }
        // The previous item is checked and stored before the next head replaces it.
        finish(model, item, open);
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            fail(where, QStringLiteral("missing ':' after the layer"));
        item = startItem(line.left(colon), where);
        open = true;
        readPoints(line.mid(colon + 1), where, item.points);
    }
    // Stores the file's last item, which no following head closes.
    finish(model, item, open);
}

}  // namespace

TownModel readTownModel(const QStringList& files)
{
    TownModel model;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw AppError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        // Items are appended in file order, and messages name only the file, not its folder.
        appendItems(model, file.readAll(), QFileInfo(path).fileName());
    }
    return model;
}

TownModel parseTownModel(const QByteArray& utf8, const QString& name)
{
    TownModel model;
    appendItems(model, utf8, name);
    return model;
}

namespace {

bool samePoint(ModelPoint a, ModelPoint b)
{
    return a.x == b.x && a.y == b.y;
}

// The calculation uses long long so the squares of int coordinates cannot overflow.
long long squaredDistance(ModelPoint a, ModelPoint b)
{
    const long long dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

void reverse(StreetLine& line)
{
    std::reverse(line.points.begin(), line.points.end());
    // widths[i] belongs to the segment from point i to point i + 1, so reversing both vectors
    // keeps each width with its segment.
    std::reverse(line.widths.begin(), line.widths.end());
}

// Joins an item onto one end of the line where one of its ends meets it.
bool join(StreetLine& line, const TownItem& item)
{
    // Street items have at least two points, so size() - 1 is at least one width.
    StreetLine piece{item.points, std::vector<int>(item.points.size() - 1, item.width)};
    // The second turn tries the reversed piece, covering all four pairings of ends. For example,
    // with line A→B and piece C→B, the reversed piece B→C appends C.
    for (int turn = 0; turn < 2; ++turn) {
        if (samePoint(line.points.back(), piece.points.front())) {
            // The piece's first point equals the line's last point, so it is skipped to avoid a
            // zero-length segment.
            line.points.insert(line.points.end(), piece.points.begin() + 1, piece.points.end());
            line.widths.insert(line.widths.end(), piece.widths.begin(), piece.widths.end());
            return true;
        }
        if (samePoint(piece.points.back(), line.points.front())) {
            line.points.insert(line.points.begin(), piece.points.begin(), piece.points.end() - 1);
            line.widths.insert(line.widths.begin(), piece.widths.begin(), piece.widths.end());
            return true;
        }
        // Only the local copy is reversed; the item itself is left unchanged.
        reverse(piece);
    }
    return false;
}

}  // namespace

StreetLine streetLine(const TownModel& model, int street)
{
    std::vector<const TownItem*> items;
    for (const TownItem& item : model.items)
        if (item.layer == TownLayer::Street && item.streetId == street)
            items.push_back(&item);
    StreetLine line;
    // An unknown street number gives a line with no points and no widths.
    if (items.empty())
        return line;
    line.points = items.front()->points;
    line.widths.assign(line.points.size() - 1, items.front()->width);
    items.erase(items.begin());
    // Each pass takes the first remaining item that joins either end. A piece that meets the line
    // only at an inner point, such as a branch, never joins and makes this fail.
    while (!items.empty()) {
        const auto joined = std::find_if(items.begin(), items.end(),
                                         [&](const TownItem* item) { return join(line, *item); });
        if (joined == items.end())
            fail(items.front()->where, QStringLiteral("street %1 does not join its other pieces").arg(street));
        items.erase(joined);
    }
    // The line is turned so its front is the end nearer TownCentre; at equal distances, the joined
    // order stays.
    if (squaredDistance(line.points.back(), TownCentre) < squaredDistance(line.points.front(), TownCentre))
        reverse(line);
    return line;
}
