/*
 * Builds a tree widget from a flat outline of depth and text pairs, hanging each node under the
 * latest node one level shallower. A node's depth must therefore be at most one past the previous
 * node's, and the first must be 0. Every level of siblings is then sorted alphabetically.
 */
#include "reference/OutlineTree.h"

#include "base/AlphabeticOrder.h"

#include <QTreeWidget>

#include <algorithm>

void fillTree(QTreeWidget* tree, const QList<OutlineNode>& outline)
{
    tree->clear();
    // The latest item at each depth, from the root down to the last node placed.
    QList<QTreeWidgetItem*> lastAtDepth;
    for (const OutlineNode& node : outline) {
        QTreeWidgetItem* item = node.depth == 0 ? new QTreeWidgetItem(tree)
                                                : new QTreeWidgetItem(lastAtDepth[node.depth - 1]);
        item->setText(0, node.text.toString());
        lastAtDepth.resize(node.depth + 1);
        lastAtDepth[node.depth] = item;
    }
    // Siblings are listed alphabetically whatever the order of the lines.
    const auto sortChildren = [](auto&& self, QTreeWidgetItem* parent) -> void {
        QList<QTreeWidgetItem*> children = parent->takeChildren();
        // A stable sort keeps equal texts in line order.
        std::stable_sort(children.begin(), children.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
            return AlphabeticOrder::less(a->text(0), b->text(0));
        });
        parent->addChildren(children);
        for (QTreeWidgetItem* child : std::as_const(children))
            self(self, child);
    };
    sortChildren(sortChildren, tree->invisibleRootItem());
}
