#pragma once

#include "base/Outline.h"

class QTreeWidget;

// Replaces the whole tree with the outline, siblings in alphabetical order.
void fillTree(QTreeWidget* tree, const QList<OutlineNode>& outline);
