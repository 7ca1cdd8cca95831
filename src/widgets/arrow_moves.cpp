#include "widgets/arrow_moves.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace sq {

namespace {

// The distance along the arrow and across it from a to b; ahead is <= 0 when b is not that way.
struct Offset {
    int ahead = 0;
    int aside = 0;
};

bool offset_for(int arrow_key, QPoint a, QPoint b, Offset& offset)
{
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    switch (arrow_key) {
    case Qt::Key_Right:
        offset = {dx, dy};
        return true;
    case Qt::Key_Left:
        offset = {-dx, dy};
        return true;
    case Qt::Key_Down:
        offset = {dy, dx};
        return true;
    case Qt::Key_Up:
        offset = {-dy, dx};
        return true;
    default:
        return false;
    }
}

} // namespace

int arrow_target(const QList<QRect>& places, int from, int arrow_key)
{
    if (from < 0 || from >= places.size())
        return -1;
    const QRect& start = places[from];
    const bool along_rows = arrow_key == Qt::Key_Left || arrow_key == Qt::Key_Right;
    int best = -1;
    // First those straight ahead (in the same row for Left and Right, the same column for Up
    // and Down), then those within the arrow's quarter (no further aside than ahead), then
    // the rest; within each, being aside counts three times as much as being far.
    std::pair<int, long long> best_score{3, std::numeric_limits<long long>::max()};
    for (int i = 0; i < places.size(); ++i) {
        Offset offset;
        if (i == from || !offset_for(arrow_key, start.center(), places[i].center(), offset))
            continue;
        if (offset.ahead <= 0)
            continue;
        const QRect& place = places[i];
        const bool straight = along_rows
            ? place.top() <= start.bottom() && start.top() <= place.bottom()
            : place.left() <= start.right() && start.left() <= place.right();
        const int aside = std::abs(offset.aside);
        const int kind = straight ? 0 : aside <= offset.ahead ? 1 : 2;
        const std::pair<int, long long> score{kind,
                                              static_cast<long long>(offset.ahead) + 3LL * aside};
        if (score < best_score) {
            best_score = score;
            best = i;
        }
    }
    return best;
}

QList<int> reading_order(const QList<QRect>& places)
{
    QList<int> by_top(places.size());
    std::iota(by_top.begin(), by_top.end(), 0);
    std::stable_sort(by_top.begin(), by_top.end(),
                     [&](int a, int b) { return places[a].top() < places[b].top(); });
    QList<int> order;
    for (qsizetype first = 0; first < by_top.size();) {
        const QRect& row_start = places[by_top[first]];
        qsizetype end = first + 1;
        while (end < by_top.size() && places[by_top[end]].top() <= row_start.bottom())
            ++end;
        QList<int> row = by_top.mid(first, end - first);
        std::stable_sort(row.begin(), row.end(),
                         [&](int a, int b) { return places[a].left() < places[b].left(); });
        order += row;
        first = end;
    }
    return order;
}

} // namespace sq
