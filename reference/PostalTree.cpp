#include "reference/PostalTree.h"

#include "base/FileReading.h"
#include "base/Outline.h"

#include <algorithm>

namespace {
const QString kResourcePath = QStringLiteral(":/data/reference/postal-tree.txt");
} // namespace

PostalTree PostalTree::fromResource()
{
    return fromOutline(embeddedBytes(kResourcePath));
}

PostalTree PostalTree::fromOutline(const QByteArray& utf8)
{
    PostalTree tree;
    // The nodes' texts stay where the outline holds them.
    tree.m_texts = QString::fromUtf8(utf8);
    const QList<OutlineNode> outline = parseOutline(tree.m_texts);
    tree.m_nodes.reserve(std::size_t(outline.size()));

    // Each node is linked to the last node one level up: the outline places
    // every line at most one level below the line before it.
    std::vector<int> lastAtDepth;
    for (const OutlineNode& node : outline) {
        const int index = int(tree.m_nodes.size());
        const int parent = node.depth == 0 ? kNoNode : lastAtDepth[node.depth - 1];
        int row;
        if (parent == kNoNode) {
            row = int(tree.m_topLevel.size());
            tree.m_topLevel.push_back(index);
        } else {
            row = tree.m_nodes[parent].childCount++;
        }
        const int textStart = int(node.text.data() - tree.m_texts.constData());
        tree.m_nodes.push_back({textStart, int(node.text.size()), parent, node.depth, row, 0, 0});
        lastAtDepth.resize(node.depth + 1);
        lastAtDepth[node.depth] = index;
    }

    // The children lists, laid out from the counts.
    int slot = 0;
    for (Node& node : tree.m_nodes) {
        node.firstChildSlot = slot;
        slot += node.childCount;
    }
    tree.m_childSlots.resize(std::size_t(slot));
    for (int i = 0; i < int(tree.m_nodes.size()); ++i) {
        const Node& node = tree.m_nodes[i];
        if (node.parent != kNoNode)
            tree.m_childSlots[tree.m_nodes[node.parent].firstChildSlot + node.row] = i;
    }
    return tree;
}

QStringView PostalTree::text(int node) const
{
    const Node& n = m_nodes[node];
    return QStringView(m_texts).mid(n.textStart, n.textLength);
}

int PostalTree::childCount(int node) const
{
    return node == kNoNode ? int(m_topLevel.size()) : m_nodes[node].childCount;
}

int PostalTree::child(int node, int row) const
{
    if (row < 0 || row >= childCount(node))
        return kNoNode;
    return node == kNoNode ? m_topLevel[row] : m_childSlots[m_nodes[node].firstChildSlot + row];
}

int PostalTree::nodeAtPosition(qsizetype position, int first) const
{
    const auto after = std::upper_bound(m_nodes.begin() + first, m_nodes.end(), position,
                                        [](qsizetype p, const Node& n) { return p < n.textStart; });
    return int(after - m_nodes.begin()) - 1;
}

int findTreeNode(const PostalTree& tree, QStringView needle, int start)
{
    start = qMax(start, 0);
    if (needle.isEmpty() || start >= tree.size())
        return PostalTree::kNoNode;
    // One search through the texts of all the remaining nodes instead of one per
    // node; a hit that runs over the end of a node's text is no match, and the
    // search goes on from the character after it.
    const QStringView all = tree.allTexts();
    qsizetype from = tree.textPosition(start);
    while (true) {
        const qsizetype hit = all.indexOf(needle, from);
        if (hit < 0)
            return PostalTree::kNoNode;
        const int node = tree.nodeAtPosition(hit, start);
        if (hit + needle.size() <= tree.textPosition(node) + tree.text(node).size())
            return node;
        from = hit + 1;
    }
}

QString postalNodePath(const PostalTree& tree, int node)
{
    QString path = tree.text(node).toString();
    for (int p = tree.parent(node); p != PostalTree::kNoNode; p = tree.parent(p))
        path.prepend(tree.text(p).toString() + QStringLiteral(" - "));
    return path;
}
