/*
 * Tests the postal directory tree. PostalTree::fromOutline reads a tab-indented outline into a
 * flat array of nodes in outline order, and parent, child, row, depth and text answer by node
 * number. PostalTreeModel shows that array as an item model, postalNodePath joins a node's
 * ancestors into one line, and findTreeNode and PostalFinder search the node texts. Each test
 * builds its own tree and finder, so finder state carries only across the presses of one data row.
 * The last two tests load the tree embedded in the program and check every node of it.
 */
#include "base/AppError.h"
#include "base/AlphabeticOrder.h"
#include "reference/PostalFinder.h"
#include "reference/PostalTree.h"
#include "reference/PostalTreeModel.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QtTest>

namespace {
// Display positions in comments.
const QByteArray kFixture =
    "АЛТАЙСКИЙ КРАЙ\n"                // 0
    "\tАЛЕЙСК - 658130\n"             // 1
    "\tАЛЕЙСКИЙ РАЙОН\n"              // 2
    "\t\tБОРОВСКОЕ - 658115\n"        // 3
    "\t\tПРИАЛТАЙСКИЙ - 658121\n"     // 4
    "МОСКВА - 101000\n"               // 5
    "\tЗЕЛЕНОГРАД - 124365\n"         // 6
    "\tКОММУНАРКА РАЙОН\n"            // 7
    "\t\tКОММУНАРКА - 108801\n"       // 8
    "ТВЕРСКАЯ ОБЛАСТЬ\n"              // 9
    "\tБЕЖЕЦКИЙ РАЙОН\n"              // 10
    "\t\tБЕЖЕЦК - 171980\n"           // 11
    "\t\tАЛТАЙСКОЕ - 171983\n";       // 12
} // namespace

// The postal tree as loaded from its outline, the item model over it, and the
// search of "Найти" / "Наити далее" with LastFoundIndex and the path text.
class TestPostalTree : public QObject {
    Q_OBJECT

private slots:
    void outlineGivesParentsRowsAndChildren()
    {
        // Node numbers equal the display positions of kFixture. The top level holds 0, 5 and 9,
        // and node 12 is the second child (row 1) of node 10, at depth 2. Asking for a row past
        // the last child, as child(5, 2), gives kNoNode.
        const PostalTree tree = PostalTree::fromOutline(kFixture);
        QCOMPARE(tree.size(), 13);
        QCOMPARE(tree.childCount(PostalTree::kNoNode), 3);
        QCOMPARE(tree.child(PostalTree::kNoNode, 2), 9);
        QCOMPARE(tree.parent(3), 2);
        QCOMPARE(tree.parent(2), 0);
        QCOMPARE(tree.parent(5), PostalTree::kNoNode);
        QCOMPARE(tree.row(12), 1);
        QCOMPARE(tree.depth(12), 2);
        QCOMPARE(tree.childCount(5), 2);
        QCOMPARE(tree.child(5, 1), 7);
        QCOMPARE(tree.child(5, 2), PostalTree::kNoNode);
        QCOMPARE(tree.text(7).toString(), QStringLiteral("КОММУНАРКА РАЙОН"));
    }

    void outlineAcceptsCarriageReturnsAndEmptyLines()
    {
        // The \r before each \n does not reach the text, and the empty line makes no node. The
        // blank line also does not break Б's link to its parent А.
        const PostalTree tree = PostalTree::fromOutline("А - 100000\r\n\r\n\tБ - 200000\r\n");
        QCOMPARE(tree.size(), 2);
        QCOMPARE(tree.text(1).toString(), QStringLiteral("Б - 200000"));
        QCOMPARE(tree.parent(1), 0);
    }

    void outlineSkippingALevelIsAnError()
    {
        // Each tab is one level, and a line may go only one level deeper than the line before. Two
        // tabs under a top-level line, or an indented first line, have no parent to hang on, so
        // both throw AppError.
        QVERIFY_THROWS_EXCEPTION(AppError, PostalTree::fromOutline("А\n\t\tБ\n"));
        QVERIFY_THROWS_EXCEPTION(AppError, PostalTree::fromOutline("\tА\n"));
    }

    void pathJoinsAncestors()
    {
        const PostalTree tree = PostalTree::fromOutline(kFixture);
        // Texts run from the top ancestor down to the node, joined by " - ". An ancestor keeps its
        // index in its text, as МОСКВА - 101000 shows for node 6.
        QCOMPARE(postalNodePath(tree, 3), QStringLiteral("АЛТАЙСКИЙ КРАЙ - АЛЕЙСКИЙ РАЙОН - БОРОВСКОЕ - 658115"));
        QCOMPARE(postalNodePath(tree, 6), QStringLiteral("МОСКВА - 101000 - ЗЕЛЕНОГРАД - 124365"));
    }

    void modelPassesTheModelTester()
    {
        const PostalTree tree = PostalTree::fromOutline(kFixture);
        PostalTreeModel model(tree);
        // The tester checks the model's structure for as long as it lives and reports any breach
        // as a QtTest failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 3);
        // indexOfNode maps a node number to its model index, so the rows under node 2 are its
        // children 3 and 4.
        QCOMPARE(model.rowCount(model.indexOfNode(2)), 2);
    }

    // Presses on a fresh search state: "F" is "Найти", "N" is "Наити далее".
    void search_data()
    {
        QTest::addColumn<QString>("nameField");
        QTest::addColumn<QString>("indexField");
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QList<int>>("found");   // per press, -1 for no match
        QTest::addColumn<int>("lastFound");
        QTest::addColumn<QString>("path");

        // A fresh finder has LastFoundIndex 0 and an empty path. A press that finds nothing
        // returns -1 and changes neither. Matching is case-sensitive, so small letters miss the
        // capitals of the outline.
        QTest::newRow("small letters find nothing") << "алтай" << "" << "F" << QList<int>{-1} << 0 << "";
        // The fragment may lie anywhere in a text: 5813 sits inside 658130 of node 1.
        QTest::newRow("index fragment anywhere") << "" << "5813" << "F" << QList<int>{1} << 1
                                                 << "АЛТАЙСКИЙ КРАЙ - АЛЕЙСК - 658130";
        QTest::newRow("index field used when name field is empty") << "" << "108801" << "F" << QList<int>{8} << 8
                                                                   << "МОСКВА - 101000 - КОММУНАРКА РАЙОН - КОММУНАРКА - 108801";
        // A non-empty name field is searched alone, and 658130 is ignored. БЕЖЕЦК first matches
        // node 10, БЕЖЕЦКИЙ РАЙОН, before node 11.
        QTest::newRow("name field wins over index field") << "БЕЖЕЦК" << "658130" << "F" << QList<int>{10} << 10
                                                          << "ТВЕРСКАЯ ОБЛАСТЬ - БЕЖЕЦКИЙ РАЙОН";
        // Three blanks make the name field non-empty, so the index field is not used, and no
        // fixture text holds three blanks in a row.
        QTest::newRow("blank name field is searched as blanks") << "   " << "658130" << "F" << QList<int>{-1} << 0 << "";
        QTest::newRow("both fields empty find nothing") << "" << "" << "FN" << QList<int>{-1, -1} << 0 << "";
        // Find starts at position 0. A top-level match moves LastFoundIndex but not the path, so
        // the path stays empty.
        QTest::newRow("find examines position 0 and leaves the path") << "АЛТАЙ" << "" << "F" << QList<int>{0} << 0 << "";
        // Next starts one past LastFoundIndex, which is 0 here. Nodes 1 to 3 miss АЛТАЙ, and node
        // 4, ПРИАЛТАЙСКИЙ, holds it inside its text.
        QTest::newRow("next before any search starts at 1") << "АЛТАЙ" << "" << "N" << QList<int>{4} << 4
                                                             << "АЛТАЙСКИЙ КРАЙ - АЛЕЙСКИЙ РАЙОН - ПРИАЛТАЙСКИЙ - 658121";
        QTest::newRow("next never examines position 0") << "КРАЙ" << "" << "N" << QList<int>{-1} << 0 << "";
        QTest::newRow("match after match") << "АЛТАЙ" << "" << "FNN" << QList<int>{0, 4, 12} << 12
                                           << "ТВЕРСКАЯ ОБЛАСТЬ - БЕЖЕЦКИЙ РАЙОН - АЛТАЙСКОЕ - 171983";
        // No node after 12 holds АЛТАЙ, so the fourth press gives -1, and LastFoundIndex and the
        // path keep the last match.
        QTest::newRow("no wrap-around after the last match") << "АЛТАЙ" << "" << "FNNN" << QList<int>{0, 4, 12, -1} << 12
                                                              << "ТВЕРСКАЯ ОБЛАСТЬ - БЕЖЕЦКИЙ РАЙОН - АЛТАЙСКОЕ - 171983";
        // The final F finds node 0 again. Being top-level, it sets LastFoundIndex to 0 but leaves
        // the path of node 12.
        QTest::newRow("find starts again from the top") << "АЛТАЙ" << "" << "FNNNF" << QList<int>{0, 4, 12, -1, 0} << 0
                                                        << "ТВЕРСКАЯ ОБЛАСТЬ - БЕЖЕЦКИЙ РАЙОН - АЛТАЙСКОЕ - 171983";
        // КОММУНАРКА lies in nodes 7 and 8. The second F returns to node 7, which is below the top
        // level, so it sets the path again.
        QTest::newRow("find after next returns to the first match") << "КОММУНАРКА" << "" << "FNF"
                                                                 << QList<int>{7, 8, 7} << 7
                                                                 << "МОСКВА - 101000 - КОММУНАРКА РАЙОН";
    }

    void search()
    {
        QFETCH(QString, nameField);
        QFETCH(QString, indexField);
        QFETCH(QString, presses);
        QFETCH(QList<int>, found);
        QFETCH(int, lastFound);
        QFETCH(QString, path);

        // A fresh tree and finder per data row keep LastFoundIndex and the path from leaking
        // between rows.
        const PostalTree tree = PostalTree::fromOutline(kFixture);
        PostalFinder finder(tree);
        QList<int> results;
        // Each press appends its return value, -1 for no match, so found is compared press by
        // press.
        for (QChar press : presses)
            results.append(press == QLatin1Char('F') ? finder.find(nameField, indexField)
                                                     : finder.findNext(nameField, indexField));
        QCOMPARE(results, found);
        QCOMPARE(finder.lastFoundIndex(), lastFound);
        QCOMPARE(finder.pathText(), path);
    }

    // The texts of all nodes lie in one buffer, the outline they were read
    // from; a match must lie inside one node's text, never across two or in
    // the line breaks and indentation between them.
    void matchNeverRunsAcrossTwoNodes()
    {
        const PostalTree fixture = PostalTree::fromOutline(kFixture);
        QCOMPARE(fixture.text(4).toString() + fixture.text(5).toString(),
                 QStringLiteral("ПРИАЛТАЙСКИЙ - 658121МОСКВА - 101000"));
        // Each string below crosses from the end of node 4 into node 5, or into the line break
        // between them, and must give kNoNode.
        QCOMPARE(findTreeNode(fixture, QStringLiteral("121МОСКВА"), 0), PostalTree::kNoNode);
        QCOMPARE(findTreeNode(fixture, QStringLiteral("1М"), 0), PostalTree::kNoNode);
        QCOMPARE(findTreeNode(fixture, QStringLiteral("121\nМОСКВА"), 0), PostalTree::kNoNode);

        // The blank before "В" indents its line: the first " В" of the buffer
        // belongs to no node, and the search goes on to the node that holds one.
        const PostalTree indented = PostalTree::fromOutline("А Б\n В\nХ В\n");
        QCOMPARE(indented.text(1).toString(), QStringLiteral("В"));
        QCOMPARE(findTreeNode(indented, QStringLiteral(" В"), 0), 2);

        // The third line is a lone tab. Unlike the empty line of
        // outlineAcceptsCarriageReturnsAndEmptyLines, it still makes a node, one with empty text,
        // so there are four nodes.
        const PostalTree tree = PostalTree::fromOutline("АБ\nВГ\n\t\n\tБВ\n");
        QCOMPARE(tree.size(), 4);
        QCOMPARE(tree.text(2).toString(), QString());
        // Б\nВ spans nodes 0 and 1, and \t exists only as indentation.
        QCOMPARE(findTreeNode(tree, QStringLiteral("Б\nВ"), 0), PostalTree::kNoNode);
        QCOMPARE(findTreeNode(tree, QStringLiteral("\t"), 0), PostalTree::kNoNode);
        QCOMPARE(findTreeNode(tree, QStringLiteral("БВ"), 0), 3);
        QCOMPARE(findTreeNode(tree, QStringLiteral("Г"), 0), 1);
        // The third argument is the first node examined. Starting at 2 passes node 1, the only Г.
        QCOMPARE(findTreeNode(tree, QStringLiteral("Г"), 2), PostalTree::kNoNode);
        // Joined, nodes 1 to 3 read ВГБВ, and ГБ would lie across them.
        QCOMPARE(findTreeNode(tree, QStringLiteral("ГБ"), 0), PostalTree::kNoNode);
    }

    void topLevelMatchLeavesPathAfterDeeperOne()
    {
        const PostalTree tree = PostalTree::fromOutline(kFixture);
        PostalFinder finder(tree);
        QCOMPARE(finder.find(QStringLiteral("ЗЕЛЕНОГРАД"), {}), 6);
        // Node 9 is top-level, so it moves LastFoundIndex but keeps the path set by node 6.
        QCOMPARE(finder.find(QStringLiteral("ТВЕРСКАЯ"), {}), 9);
        QCOMPARE(finder.lastFoundIndex(), 9);
        QCOMPARE(finder.pathText(), QStringLiteral("МОСКВА - 101000 - ЗЕЛЕНОГРАД - 124365"));
    }

    // A new text searched with "Наити далее" starts after the previous match,
    // whatever that match was for.
    void changedTextContinuesAfterPreviousMatch()
    {
        const PostalTree tree = PostalTree::fromOutline(kFixture);
        PostalFinder finder(tree);
        QCOMPARE(finder.find(QStringLiteral("КОММУНАРКА"), {}), 7);
        // Next goes on after node 7, whatever text found it. АЛТАЙ at nodes 0 and 4 lies before
        // it, so 12 is found. МОСКВА, only at node 5, then lies behind, and the failure keeps
        // LastFoundIndex at 12.
        QCOMPARE(finder.findNext(QStringLiteral("АЛТАЙ"), {}), 12);
        QCOMPARE(finder.findNext(QStringLiteral("МОСКВА"), {}), -1);
        QCOMPARE(finder.lastFoundIndex(), 12);
    }

    // The tree embedded in the program: model links agree with the flat
    // array for every node.
    void embeddedTreeModelIsConsistent()
    {
        const PostalTree tree = PostalTree::fromResource();
        PostalTreeModel model(tree);
        QVERIFY(tree.size() > 30000);
        for (int node = 0; node < tree.size(); ++node) {
            const QModelIndex index = model.indexOfNode(node);
            const int parent = tree.parent(node);
            // For a top-level node, parent is kNoNode, so nodeOf must give kNoNode for the invalid
            // root index as well.
            QCOMPARE(PostalTreeModel::nodeOf(index.parent()), parent);
            // Rebuilding the index from its row under the parent's index must land on the same
            // node, so index() and parent() agree.
            QCOMPARE(PostalTreeModel::nodeOf(model.index(index.row(), 0, model.indexOfNode(parent))), node);
            if (node > 0 && tree.depth(node) > tree.depth(node - 1))
                QCOMPARE(parent, node - 1); // a subtree follows its node at once
        }
    }

    // The embedded tree keeps the directory's rules: capitals, indexed leaves
    // written "NAME - INDEX", groups below the top without an index, siblings
    // in alphabetical order, at most three levels below the top.
    void embeddedTreeKeepsItsRules()
    {
        const PostalTree tree = PostalTree::fromResource();
        // The pattern matches a text that ends in " - " and six digits and starts with a
        // non-blank.
        const QRegularExpression indexed(QStringLiteral("^\\S.* - \\d{6}$"));
        int topLevel = 0;
        for (int node = 0; node < tree.size(); ++node) {
            const QString text = tree.text(node).toString();
            QVERIFY2(text == text.toUpper(), qPrintable(text));
            QVERIFY(tree.depth(node) <= 3);
            const bool leaf = tree.childCount(node) == 0;
            const bool hasIndex = indexed.match(text).hasMatch();
            // Top-level nodes with children are not checked for an index: in the fixture, МОСКВА -
            // 101000 has one and АЛТАЙСКИЙ КРАЙ has none.
            if (leaf)
                QVERIFY2(hasIndex, qPrintable(text));
            else if (tree.depth(node) > 0)
                QVERIFY2(!hasIndex, qPrintable(text));
            // Each sibling after the first must come after its left neighbour under
            // AlphabeticOrder::less.
            if (tree.row(node) > 0) {
                const int previous = tree.child(tree.parent(node), tree.row(node) - 1);
                QVERIFY2(AlphabeticOrder::less(tree.text(previous), tree.text(node)),
                         qPrintable(tree.text(previous).toString() + QStringLiteral(" / ") + text));
            }
            if (tree.depth(node) == 0)
                ++topLevel;
        }
        QVERIFY(topLevel > 80);
    }
};

QTEST_MAIN(TestPostalTree)
#include "tst_postal_tree.moc"
