/*
 * Parses an indented outline into a flat list of depth and text pairs, one per non-empty line. It
 * then builds a tree widget from such a list, nesting each item under the latest one a level up
 * and sorting every level of siblings alphabetically.
 */
#include "reference/Outline.h"

#include "base/AlphabeticOrder.h"
#include "base/AppError.h"
#include "base/FileReading.h"

#include <QTreeWidget>

QList<OutlineNode> parseOutline(const QString& text)
{
    QList<OutlineNode> nodes;
    int previousDepth = -1;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Only a line that is empty once its carriage return is dropped gets skipped. A line of
        // blanks alone becomes an empty node at their depth.
        if (line.isEmpty())
            continue;
        int depth = 0;
        // Each leading tab or space counts as one level.
        while (depth < line.size() && (line[depth] == QLatin1Char('\t') || line[depth] == QLatin1Char(' ')))
            ++depth;
        // The first line must be at level 0, and each later line at most one level deeper: "A"
        // then "\t\tB" gives 2 > 0 + 1 and fails.
        if (depth > previousDepth + 1)
            throw AppError(QStringLiteral("Invalid level (%1) for item \"%2\"").arg(depth).arg(line.mid(depth)));
        nodes.append({depth, line.mid(depth).toString()});
        previousDepth = depth;
    }
    return nodes;
}

QList<OutlineNode> readOutlineFile(const QString& path)
{
    return parseOutline(QString::fromUtf8(readFileBytes(path)));
}

void fillTree(QTreeWidget* tree, const QList<OutlineNode>& outline)
{
    tree->clear();
    QList<QTreeWidgetItem*> lastAtDepth;
    for (const OutlineNode& node : outline) {
        QTreeWidgetItem* item = node.depth == 0 ? new QTreeWidgetItem(tree)
                                                : new QTreeWidgetItem(lastAtDepth[node.depth - 1]);
        item->setText(0, node.text);
        // Keeps the chain of latest items from the root down to this node; depths 0, 1, 2, 1 leave
        // three entries, then two.
        lastAtDepth.resize(node.depth + 1);
        lastAtDepth[node.depth] = item;
    }
    // Siblings are listed alphabetically whatever the order of the lines.
    const auto sortChildren = [](auto&& self, QTreeWidgetItem* parent) -> void {
        QList<QTreeWidgetItem*> children = parent->takeChildren();
        // A stable sort keeps siblings of equal text in line order.
        std::stable_sort(children.begin(), children.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
            return AlphabeticOrder::less(a->text(0), b->text(0));
        });
        parent->addChildren(children);
        for (QTreeWidgetItem* child : std::as_const(children))
            self(self, child);
    };
    sortChildren(sortChildren, tree->invisibleRootItem());
}
