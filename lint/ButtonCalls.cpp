/*
 * Finds the rings in a graph of macro calls, where calls[m] lists the macros m calls. Strongly
 * connected components come from an iterative Tarjan walk, and each macro that calls itself or
 * shares a component with another macro gets its ring. The ring is the shortest way found by a
 * breadth-first search that stays inside that component. Macros outside any ring get an empty
 * list.
 */
#include "lint/ButtonCalls.h"

#include <algorithm>
#include <deque>

namespace lint {

namespace {

// Strongly connected components (Tarjan, without recursion: a chain of calls may be long).
std::vector<int> components(const std::vector<std::vector<MacroId>>& calls)
{
    const int n = static_cast<int>(calls.size());
    // index holds the visit order (-1 means unvisited). low holds the smallest index reachable
    // that is still on the stack. component is the result, and it stays -1 for macros the walk
    // never reaches.
    std::vector<int> index(n, -1), low(n, 0), component(n, -1);
    std::vector<bool> onStack(n, false);
    std::vector<int> stack;
    int counter = 0, found = 0;
    // A frame stands in for one recursive call: the macro, and the position of the next edge to
    // follow from it.
    struct Frame {
        int node;
        size_t edge;
    };
    for (int start = 0; start < n; ++start) {
        // Macros that call nothing are never a starting point. Reached as a call target, each
        // becomes a component of its own; otherwise it keeps -1, and ringsThrough skips it.
        if (index[start] >= 0 || calls[start].empty())
            continue;
        std::vector<Frame> frames{{start, 0}};
        index[start] = low[start] = counter++;
        stack.push_back(start);
        onStack[start] = true;
        while (!frames.empty()) {
            Frame& frame = frames.back();
            const int v = frame.node;
            // One edge is followed per turn. continue then handles any newly pushed frame before
            // its parent.
            if (frame.edge < calls[v].size()) {
                const int w = calls[v][frame.edge++];
                if (index[w] < 0) {
                    index[w] = low[w] = counter++;
                    stack.push_back(w);
                    onStack[w] = true;
                    frames.push_back({w, 0});
                } else if (onStack[w]) {
                    low[v] = std::min(low[v], index[w]);
                }
                continue;
            }
            // v is the root of a component, so the stack is popped down to v and every popped
            // macro gets the next component number.
            if (low[v] == index[v]) {
                int w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    onStack[w] = false;
                    component[w] = found;
                } while (w != v);
                ++found;
            }
            frames.pop_back();
            // The parent takes the child's low, as it would on the return of a recursive call. If
            // v closed its own component, its low exceeds the parent's index and changes nothing.
            if (!frames.empty())
                low[frames.back().node] = std::min(low[frames.back().node], low[v]);
        }
    }
    return component;
}

// The shortest way from `from` back to itself inside its component.
std::vector<MacroId> ringFrom(const std::vector<std::vector<MacroId>>& calls, const std::vector<int>& component, MacroId from)
{
    // previous records how each macro was first reached. The start keeps -1 and is never enqueued
    // again.
    std::vector<MacroId> previous(calls.size(), -1);
    std::deque<MacroId> queue{from};
    while (!queue.empty()) {
        const MacroId v = queue.front();
        queue.pop_front();
        for (MacroId w : calls[v]) {
            // Edges that leave the component cannot lead back to from, so they are not followed.
            if (component[w] != component[from])
                continue;
            // The first edge back to from closes the shortest way. The path is traced from v
            // through previous and reversed. For 0→1, 1→2, 2→0 from 0, the trace gives 2 then 1,
            // and the ring is [1, 2].
            if (w == from) {
                std::vector<MacroId> ring;
                for (MacroId at = v; at != from && at >= 0; at = previous[at])
                    ring.push_back(at);
                std::reverse(ring.begin(), ring.end());
                return ring;
            }
            if (previous[w] < 0 && w != from) {
                previous[w] = v;
                queue.push_back(w);
            }
        }
    }
    return {};
}

}  // namespace

std::vector<std::vector<MacroId>> ringsThrough(const std::vector<std::vector<MacroId>>& calls)
{
    // The result has one entry per macro, empty unless a ring is filled in below.
    std::vector<std::vector<MacroId>> rings(calls.size());
    const std::vector<int> component = components(calls);
    // size counts the members of each component; there are never more components than macros.
    std::vector<int> size(calls.size(), 0);
    for (int c : component)
        if (c >= 0)
            ++size[c];
    for (MacroId m = 0; m < static_cast<MacroId>(calls.size()); ++m) {
        if (component[m] < 0)
            continue;
        // A self-call takes precedence: the ring is the macro alone, even if the macro also lies
        // on a longer ring.
        const bool selfCall = std::find(calls[m].begin(), calls[m].end(), m) != calls[m].end();
        // A one-member component with no self-call has no ring.
        if (!selfCall && size[component[m]] < 2)
            continue;
        rings[m] = selfCall ? std::vector<MacroId>{} : ringFrom(calls, component, m);
        if (selfCall)
            rings[m].push_back(m);  // calls itself: the ring is the macro alone
    }
    return rings;
}

}  // namespace lint
