/*
 * Splits an outline into lines and gives each node its count of leading tabs and blanks as its
 * depth, refusing any line that skips a level.
 */
#include "base/Outline.h"

#include "base/AppError.h"

QList<OutlineNode> parseOutline(QStringView outline)
{
    QList<OutlineNode> nodes;
    int previousDepth = -1;
    for (QStringView line : outline.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        int depth = 0;
        while (depth < line.size() && (line[depth] == QLatin1Char('\t') || line[depth] == QLatin1Char(' ')))
            ++depth;
        // previousDepth starts at -1, so the first node must be at depth 0; after a node at depth
        // 1, one at depth 3 throws.
        if (depth > previousDepth + 1)
            throw AppError(QStringLiteral("Invalid level (%1) for item \"%2\"").arg(depth).arg(line.mid(depth)));
        nodes.append({depth, line.mid(depth)});
        previousDepth = depth;
    }
    return nodes;
}
