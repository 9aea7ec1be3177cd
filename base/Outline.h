#pragma once

#include <QList>
#include <QStringView>

// The outline form of the trees that come with the program (the postal index
// tree, the enterprise categories) and of the enterprise names the hidden
// button reads back: one node a line in display order, every leading tab or
// blank putting the node one level deeper than the top. A line ended by "\r\n"
// reads as one ended by "\n", and empty lines are skipped; a line of nothing
// but tabs and blanks is a node with an empty text.

// One line of an outline: the node's level (0 at the top) and its text, a view
// into the outline it was read from.
struct OutlineNode {
    int depth;
    QStringView text;
};

// Reads an outline; the texts of the nodes are views into it, valid as long as
// it is. A line more than one level deeper than the line before it cannot be
// placed in a tree: AppError naming its level and its text.
QList<OutlineNode> parseOutline(QStringView outline);
