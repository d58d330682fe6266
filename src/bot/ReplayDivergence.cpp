/*
 * Reads two replays in step, noting the first difference in input and stopping at the first
 * difference in state.
 */
#include "bot/ReplayDivergence.h"

#include "bot/ReplayReader.h"

ReplayDivergence ReplayDivergence::Of(ReplayReader& a, ReplayReader& b) {
    ReplayDivergence divergence;
    for (;;) {
        const std::optional<ReplayFrame> first = a.Next();
        const std::optional<ReplayFrame> second = b.Next();
        if (!first || !second) break;
        const long frame = ++divergence.frames;
        const bool sameInput = first->seconds == second->seconds && first->input == second->input &&
                               first->operations == second->operations;
        // Differing input does not end the loop, because the states may part only later.
        if (!sameInput && !divergence.inputParts) divergence.inputParts = frame;
        // Frames where either side has no digest are passed over.
        if (first->state && second->state && first->state->total != second->state->total) {
            divergence.stateParts = frame;
            divergence.parts = first->state->PartsDifferingFrom(*second->state);
            break;
        }
    }
    return divergence;
}
