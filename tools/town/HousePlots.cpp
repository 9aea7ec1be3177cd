#include "HousePlots.h"

#include "BmpFile.h"
#include "IndexedCanvas.h"
#include "MapPainter.h"
#include "base/TownModel.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Lengths in metres, that is map pixels (MetresPerMapPixel).
constexpr double PlotFront = 24;      // the front a plot is cut to, about
constexpr double ShortestFront = 12;  // a front shorter than this has no house
constexpr int PlotDepth = 40;         // no plot reaches deeper into its block
constexpr int ShallowestPlot = 10;    // nor is any shallower
constexpr double WidestHouse = 28;    // a wider plot holds two houses side by side
constexpr int DeepHouse = 36;         // a plot this deep may hold a second house behind
// Every this many plots along a side, a deep one holds a house behind.
constexpr int HouseBehindEvery = 11;
// The block's edge lies within this many pixels beyond the corridor's edge
// (the corridor's pixels are those whose centres lie within its half width).
constexpr int EdgeSearch = 3;
// The samples this near a front's ends do not limit its plots' depth.
constexpr int CornerMargin = 3;
// Gaps in a front this short (a pixel where a block's edge wavers) do not end it.
constexpr int GapBridged = 3;

struct Vec {
    double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
Vec toVec(ModelPoint p) { return {double(p.x), double(p.y)}; }
ModelPoint rounded(Vec v) { return {int(std::lround(v.x)), int(std::lround(v.y))}; }

// A plot before it is numbered: its front from f0 to f1 on the corridor's
// edge, reaching depth metres along the normal into its block.
struct Plot {
    int street = 0;
    bool left = false;
    double along = 0;  // the front's middle, in metres from the street's start
    Vec f0, f1, normal;
    int depth = 0;

    double width() const { return std::hypot(f1.x - f0.x, f1.y - f0.y); }
    std::vector<ModelPoint> outline(double from, double to, double nearDepth, double farDepth) const
    {
        const Vec a = f0 + (f1 - f0) * from, b = f0 + (f1 - f0) * to;
        return {rounded(a + normal * nearDepth), rounded(b + normal * nearDepth), rounded(b + normal * farDepth),
                rounded(a + normal * farDepth)};
    }
};

// The blocks of the town and the parts of them the plots made so far hold.
class Blocks {
public:
    explicit Blocks(const TownModel& model)
        : m_ground(paintBlocks(model)), m_held(MapWidth, MapHeight, 0)
    {
    }

    // How deep the free block behind a point of a corridor's edge is: from the
    // edge along the normal up to the first pixel that is no block or is held
    // already, looked at as far as twice the deepest plot; 0 where no block
    // begins within EdgeSearch of the edge.
    int depthBehind(Vec edge, Vec normal) const
    {
        int k = 0;
        while (k < EdgeSearch && !free(edge + normal * (k + 0.5)))
            ++k;
        if (k == EdgeSearch)
            return 0;
        while (k < 2 * PlotDepth && free(edge + normal * (k + 0.5)))
            ++k;
        return k;
    }

    void hold(const std::vector<ModelPoint>& outline) { m_held.fillPolygon(outline, 1); }

    // The depth, up to `depth`, to which the plot stays on its block and off
    // the plots made before it: its rectangle's pixels (their centres) that
    // are no block or are held already cut it short. Pixels within a pixel of
    // its front or of its sides are passed over, where edges meet; so are
    // pixels off the block along the first `openStart` and the last `openEnd`
    // metres of the front, at the ends of a front where a crossing street's
    // edge runs aslant.
    int fittingDepth(const Plot& plot, int depth, double openStart, double openEnd) const
    {
        const double width = plot.width();
        const Vec u = (plot.f1 - plot.f0) * (1.0 / width);
        const Vec corners[] = {plot.f0, plot.f1, plot.f1 + plot.normal * depth, plot.f0 + plot.normal * depth};
        double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
        for (const Vec& c : corners) {
            left = std::min(left, c.x);
            right = std::max(right, c.x);
            top = std::min(top, c.y);
            bottom = std::max(bottom, c.y);
        }
        int fitting = depth;
        for (int y = std::max(0, int(top)); y <= std::min(MapHeight - 1, int(bottom)); ++y) {
            for (int x = std::max(0, int(left)); x <= std::min(MapWidth - 1, int(right)); ++x) {
                const Vec c = Vec{x + 0.5, y + 0.5} - plot.f0;
                const double s = c.x * u.x + c.y * u.y, d = c.x * plot.normal.x + c.y * plot.normal.y;
                if (s < 1 || s >= width - 1 || d < 1 || d >= fitting)
                    continue;
                const bool held = m_held.at(x, y) != 0;
                const bool open = s < openStart || s >= width - openEnd;
                if (held || (m_ground.at(x, y) != MapColour::Orange && !open))
                    fitting = int(d);
            }
        }
        return fitting;
    }

private:
    bool free(Vec p) const
    {
        const int x = int(std::floor(p.x)), y = int(std::floor(p.y));
        if (x < 0 || y < 0 || x >= MapWidth || y >= MapHeight)
            return false;
        return m_ground.at(x, y) == MapColour::Orange && m_held.at(x, y) == 0;
    }

    IndexedCanvas m_ground;
    IndexedCanvas m_held;
};

// The plots along one side of one piece of a street's centre line, from a to
// b, the piece beginning `along` metres from the street's start.
std::vector<Plot> divideSide(int street, bool left, ModelPoint from, ModelPoint to, int width, double along,
                             const Blocks& blocks)
{
    const Vec a = toVec(from), b = toVec(to);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    std::vector<Plot> plots;
    if (length < ShortestFront)
        return plots;
    const Vec u = (b - a) * (1.0 / length);
    // Looking along the street, left is (u.y, -u.x) on a map whose y runs down.
    const Vec normal = left ? Vec{u.y, -u.x} : Vec{-u.y, u.x};
    const double halfWidth = width / 2.0;

    const int samples = int(length);
    std::vector<int> depth(static_cast<std::size_t>(samples));
    for (int k = 0; k < samples; ++k)
        depth[std::size_t(k)] = blocks.depthBehind(a + u * (k + 0.5) + normal * halfWidth, normal);

    int k = 0;
    while (k < samples) {
        if (depth[std::size_t(k)] == 0) {
            ++k;
            continue;
        }
        // A front: samples with a block behind them, short gaps bridged.
        const int start = k;
        int end = k;
        while (k < samples) {
            if (depth[std::size_t(k)] > 0) {
                end = ++k;
                continue;
            }
            int gap = k;
            while (gap < samples && depth[std::size_t(gap)] == 0 && gap - k < GapBridged)
                ++gap;
            if (gap < samples && depth[std::size_t(gap)] > 0)
                k = gap;
            else
                break;
        }
        const double front = end - start;
        if (front < ShortestFront)
            continue;
        const int count = std::max(1, int(std::lround(front / PlotFront)));
        for (int j = 0; j < count; ++j) {
            const double ta = start + front * j / count, tb = start + front * (j + 1) / count;
            // At a front's ends the depth is looked for along the crossing
            // street's edge, where a wavering pixel cuts it short.
            int available = 2 * PlotDepth;
            const int first = std::max(int(std::floor(ta)), start + CornerMargin);
            const int last = std::min(int(std::ceil(tb)), end - CornerMargin);
            for (int s = first; s < last; ++s) {
                if (depth[std::size_t(s)] > 0)
                    available = std::min(available, depth[std::size_t(s)]);
            }
            Plot plot;
            plot.street = street;
            plot.left = left;
            plot.along = along + (ta + tb) / 2;
            plot.f0 = a + u * ta + normal * halfWidth;
            plot.f1 = a + u * tb + normal * halfWidth;
            plot.normal = normal;
            plot.depth = blocks.fittingDepth(plot, std::min(PlotDepth, available / 2), start + CornerMargin - ta,
                                             tb - (end - CornerMargin));
            if (plot.depth >= ShallowestPlot)
                plots.push_back(plot);
        }
    }
    return plots;
}

// The streets in the order in which they take their plots: the widest first,
// at equal widths the lower number.
std::vector<int> streetsInOrder(const TownModel& model)
{
    std::map<int, int> widest;
    for (const TownItem* item : model.layer(TownLayer::Street))
        if (item->streetId > 0)
            widest[item->streetId] = std::max(widest[item->streetId], item->width);
    std::vector<int> streets;
    for (const auto& [street, width] : widest)
        streets.push_back(street);
    std::stable_sort(streets.begin(), streets.end(), [&](int a, int b) { return widest[a] > widest[b]; });
    return streets;
}

// Numbers one side of a street, its plots in order from the start.
void numberSide(const std::vector<Plot>& side, std::vector<HousePlot>& houses)
{
    for (std::size_t k = 0; k < side.size(); ++k) {
        const Plot& plot = side[k];
        const QString number = QString::number(plot.left ? 2 * k + 1 : 2 * k + 2);
        const ModelPoint front = rounded((plot.f0 + plot.f1) * 0.5);
        if (plot.width() > WidestHouse) {
            const ModelPoint second = rounded(plot.f0 + (plot.f1 - plot.f0) * 0.75);
            houses.push_back({plot.street, number, rounded(plot.f0 + (plot.f1 - plot.f0) * 0.25),
                              plot.outline(0, 0.5, 0, plot.depth)});
            houses.push_back({plot.street, number + QStringLiteral("а"), second, plot.outline(0.5, 1, 0, plot.depth)});
        } else if (plot.depth >= DeepHouse && k % HouseBehindEvery == HouseBehindEvery / 2) {
            const double middle = plot.depth / 2.0;
            houses.push_back({plot.street, number + QStringLiteral("/1"), front, plot.outline(0, 1, 0, middle)});
            houses.push_back({plot.street, number + QStringLiteral("/2"), front, plot.outline(0, 1, middle, plot.depth)});
        } else {
            houses.push_back({plot.street, number, front, plot.outline(0, 1, 0, plot.depth)});
        }
    }
}

}  // namespace

std::vector<HousePlot> divideIntoPlots(const TownModel& model)
{
    Blocks blocks(model);
    std::map<int, std::vector<Plot>> plotsOf;
    for (const int street : streetsInOrder(model)) {
        const StreetLine line = streetLine(model, street);
        double along = 0;
        for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
            for (const bool left : {true, false}) {
                const std::vector<Plot> side =
                    divideSide(street, left, line.points[i], line.points[i + 1], line.widths[i], along, blocks);
                for (const Plot& plot : side)
                    blocks.hold(plot.outline(0, 1, 0, plot.depth));
                plotsOf[street].insert(plotsOf[street].end(), side.begin(), side.end());
            }
            along += std::hypot(line.points[i + 1].x - line.points[i].x, line.points[i + 1].y - line.points[i].y);
        }
    }
    std::vector<HousePlot> houses;
    for (auto& [street, plots] : plotsOf) {
        std::stable_sort(plots.begin(), plots.end(), [](const Plot& a, const Plot& b) { return a.along < b.along; });
        for (const bool left : {true, false}) {
            std::vector<Plot> side;
            std::copy_if(plots.begin(), plots.end(), std::back_inserter(side),
                         [&](const Plot& p) { return p.left == left; });
            numberSide(side, houses);
        }
    }
    return houses;
}

QByteArray houseTableText(const std::vector<HousePlot>& houses)
{
    QString text = QStringLiteral(
        "# The houses of Тальвинск, one row a house. Written by talv-town-houses (tools/town) from the\n"
        "# town model in data/town: change the model, not this file, and write it again with\n"
        "#   ninja -C build town_houses\n"
        "# street: the street's number in data/streets/catalogue.tsv. number: the house's number as an\n"
        "# address writes it, odd on the left and even on the right looking from the street's start\n"
        "# (the end nearer to the town's centre); a letter or a fraction where a plot holds two houses.\n"
        "# front_x, front_y: the map point where the plot meets its street. outline: the plot's corners,\n"
        "# x,y in map pixels (one pixel is one metre), the corners on the street first.\n"
        "street\tnumber\tfront_x\tfront_y\toutline\n");
    for (const HousePlot& house : houses) {
        QStringList corners;
        for (const ModelPoint& p : house.outline)
            corners << QStringLiteral("%1,%2").arg(p.x).arg(p.y);
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(house.street)
                    .arg(house.number)
                    .arg(house.front.x)
                    .arg(house.front.y)
                    .arg(corners.join(QLatin1Char(' ')));
    }
    return text.toUtf8();
}
