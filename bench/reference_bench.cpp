// The postal index window's figures: the search that runs through the whole
// tree without finding anything, and building the tree at start-up; the
// search box's postal indices, a keystroke against that search, and their
// index built when the box is first used.
#include "bench/BenchTable.h"

#include "base/SearchWords.h"
#include "base/TypedQuery.h"
#include "reference/PostalFinder.h"
#include "reference/PostalSearch.h"
#include "reference/PostalTree.h"

#include <QStringList>

#include <string_view>

namespace {

// No postal node holds Latin letters, so this needle is looked for in every text.
const QString kMissing = QStringLiteral("Zzq");

const PostalTree& benchTree()
{
    static const PostalTree tree = PostalTree::fromResource();
    return tree;
}

void FindTreeNode(benchmark::State& state)
{
    const PostalTree& tree = benchTree();
    PostalFinder finder(tree);
    for (auto _ : state) {
        const int node = finder.find(kMissing, QString());
        benchmark::DoNotOptimize(node);
    }
    if (findTreeNode(tree, kMissing, 0) != PostalTree::kNoNode)
        state.SkipWithError("the needle was found");
}

// The same texts searched by the standard library's substring search.
void FindTreeNodeStringView(benchmark::State& state)
{
    const PostalTree& tree = benchTree();
    const std::u16string_view needle(reinterpret_cast<const char16_t*>(kMissing.utf16()), kMissing.size());
    for (auto _ : state) {
        int found = PostalTree::kNoNode;
        for (int i = 0; i < tree.size(); ++i) {
            const QStringView text = tree.text(i);
            const std::u16string_view haystack(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
            if (haystack.find(needle) != std::u16string_view::npos) {
                found = i;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}

void BuildPostalTree(benchmark::State& state)
{
    for (auto _ : state) {
        PostalTree tree = PostalTree::fromResource();
        benchmark::DoNotOptimize(tree.size());
    }
}

// What a person types into the search box, a keystroke each: a name letter
// by letter, a typo, the other layout, an index's digits.
const QStringList& typedTexts()
{
    static const QStringList texts = [] {
        QStringList typed;
        const QString name = QStringLiteral("Октябрьский");
        for (qsizetype length = 1; length <= name.size(); ++length)
            typed << name.left(length);
        const QString digits = QStringLiteral("385200");
        for (qsizetype length = 1; length <= digits.size(); ++length)
            typed << digits.left(length);
        typed << QStringLiteral("Октябрскй") << QStringLiteral("Jrnz,hmcrbq") << QStringLiteral("novoaleksandrovka")
              << QStringLiteral("Александровка 3");
        return typed;
    }();
    return texts;
}

// Every reading of every keystroke asked of the postal indices, as the
// search box asks them.
void PostalSearchKeystroke(benchmark::State& state)
{
    const SearchWords words = SearchWords::load();
    PostalSearch search;
    std::size_t found = search.search(readTyped(QStringLiteral("0"), words).front(), 10).size();
    for (auto _ : state) {
        for (const QString& typed : typedTexts()) {
            for (const TypedQuery& reading : readTyped(typed, words))
                found += search.search(reading, 10).size();
        }
    }
    benchmark::DoNotOptimize(found);
    if (found == 0)
        state.SkipWithError("nothing was found");
}

// The window's own search of the tree, through every node.
void PostalTreeScan(benchmark::State& state)
{
    const PostalTree& tree = benchTree();
    for (auto _ : state)
        benchmark::DoNotOptimize(findTreeNode(tree, kMissing, 0));
}

// The postal indices' index built on the first keystroke.
void PostalSearchBuild(benchmark::State& state)
{
    const SearchWords words = SearchWords::load();
    const TypedQuery reading = readTyped(QStringLiteral("385200"), words).front();
    for (auto _ : state) {
        PostalSearch search;
        benchmark::DoNotOptimize(search.search(reading, 10).size());
    }
}

} // namespace

void registerReferenceBenchmarks()
{
    addBenchmark("FindTreeNode", FindTreeNode);
    addBenchmark("FindTreeNodeStringView", FindTreeNodeStringView);
    addBenchmark("BuildPostalTree", BuildPostalTree);
    BenchTiming keystrokes;
    keystrokes.itemsPerIteration = typedTexts().size();
    addBenchmark("PostalSearchKeystroke", PostalSearchKeystroke, keystrokes);
    BenchTiming scan;
    scan.itemsPerIteration = 1;
    addBenchmark("PostalTreeScan", PostalTreeScan, scan);
    BenchTiming build;
    build.iterations = 1;
    addBenchmark("PostalSearchBuild", PostalSearchBuild, build);

    BenchTable& t = BenchTable::instance();
    t.addRow({"FindTreeNode, full scan, no match vs u16string_view", "FindTreeNode", "FindTreeNodeStringView", 1.5, 0});
    t.addRow({"Building the postal tree (fromResource)", "BuildPostalTree", "", 0, 30});
    BenchRow keystroke{"Postal search: a keystroke vs the tree's full scan", "PostalSearchKeystroke", "PostalTreeScan",
                       1.0, 0};
    keystroke.unit = "us";
    keystroke.note = "a name letter by letter, an index digit by digit, a typo, the other layout, Latin, a name and "
                     "digits; every reading; against FindTreeNode through every node";
    t.addRow(keystroke);
    t.addRow({"Postal search: its index built on first use", "PostalSearchBuild", "", 0, 500});
}
