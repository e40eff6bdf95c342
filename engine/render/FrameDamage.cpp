#include "engine/render/FrameDamage.h"

#include <algorithm>

namespace engine {
namespace {

// Rectangles this close are drawn as one: a redraw of a few pixels more costs less than a
// second pass over every command.
constexpr int JOIN_GAP = 16;
// Beyond this many separate rectangles one box around them all is cheaper to redraw.
constexpr std::size_t MAX_RECTANGLES = 24;

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool Near(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w + JOIN_GAP && b.x <= a.x + a.w + JOIN_GAP && a.y <= b.y + b.h + JOIN_GAP &&
           b.y <= a.y + a.h + JOIN_GAP;
}

// The edit script of Myers' O((N+M)D) difference algorithm over before[from..] and after[from..]
// (both cut to `beforeEnd` and `afterEnd`): calls deleted(i) and inserted(j) for the commands
// outside the longest common subsequence. False when more than maxEdits edits are needed.
template <typename Deleted, typename Inserted>
bool Diff(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b, int from, int aEnd, int bEnd,
          int maxEdits, Deleted deleted, Inserted inserted) {
    const int n = aEnd - from, m = bEnd - from;
    const int limit = std::min(n + m, maxEdits);
    const int offset = limit + 1;
    std::vector<int> v(2 * offset + 1, 0);
    std::vector<std::vector<int>> trace;
    auto same = [&](int x, int y) { return a[from + x].SameDrawing(b[from + y]); };
    int found = -1;
    for (int d = 0; d <= limit && found < 0; ++d) {
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                                   : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && same(x, y)) {
                ++x;
                ++y;
            }
            v[offset + k] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0)
        return false;
    int x = n, y = m;
    for (int d = found; d > 0; --d) {
        const std::vector<int>& w = trace[d];
        int k = x - y;
        bool down = k == -d || (k != d && w[offset + k - 1] < w[offset + k + 1]);
        int prevK = down ? k + 1 : k - 1;
        int prevX = w[offset + prevK];
        int prevY = prevX - prevK;
        while (x > prevX && y > prevY) {
            --x;
            --y;
        }
        if (down)
            inserted(from + prevY);
        else
            deleted(from + prevX);
        x = prevX;
        y = prevY;
    }
    return true;
}

// Diff over whole lists; the common beginning and end need no search: most frames differ in a few
// commands.
template <typename Deleted, typename Inserted>
bool DiffCommands(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& after, int maxEdits,
                  Deleted deleted, Inserted inserted) {
    int aEnd = int(before.size()), bEnd = int(after.size());
    int from = 0;
    while (from < aEnd && from < bEnd && before[from].SameDrawing(after[from]))
        ++from;
    while (aEnd > from && bEnd > from && before[aEnd - 1].SameDrawing(after[bEnd - 1])) {
        --aEnd;
        --bEnd;
    }
    return Diff(before, after, from, aEnd, bEnd, maxEdits, deleted, inserted);
}

} // namespace

void AddDamage(std::vector<SDL_Rect>& damage, SDL_Rect rect, const SDL_Rect& target) {
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&rect, &target, &clipped))
        return;
    // Joining two may bring the union near a third, so keep joining until nothing is near.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < damage.size(); ++i) {
            if (Near(damage[i], clipped)) {
                clipped = Union(clipped, damage[i]);
                damage.erase(damage.begin() + std::ptrdiff_t(i));
                joined = true;
                break;
            }
        }
    }
    damage.push_back(clipped);
    if (damage.size() > MAX_RECTANGLES) {
        SDL_Rect all = damage.front();
        for (const SDL_Rect& r : damage)
            all = Union(all, r);
        damage.assign(1, all);
    }
}

std::vector<SDL_Rect> FrameDamage(const std::vector<DrawCommand>& before,
                                  const std::vector<DrawCommand>& after, const SDL_Rect& target,
                                  int maxEdits) {
    std::vector<SDL_Rect> damage;
    bool small = DiffCommands(
        before, after, maxEdits, [&](int i) { AddDamage(damage, before[i].bounds, target); },
        [&](int j) { AddDamage(damage, after[j].bounds, target); });
    if (!small)
        damage.assign(1, target);
    return damage;
}

std::vector<bool> ChangedCommands(const std::vector<DrawCommand>& before,
                                  const std::vector<DrawCommand>& after, int maxEdits) {
    std::vector<bool> changed(after.size(), false);
    if (!DiffCommands(
            before, after, maxEdits, [](int) {}, [&](int j) { changed[std::size_t(j)] = true; }))
        changed.assign(after.size(), true);
    return changed;
}

} // namespace engine
