/*
 * Makes weighted draws by walking a running sum until it reaches a random number. Ranges and
 * indices are chosen by their share of the total, so their weights need not add up to 1, whereas
 * Probability takes its chances as they stand and may find no match.
 */
#include "services/random/random_utils.h"

namespace Mossgrove {
namespace {

template <class Range>
auto DrawFromOneOf(std::span<const Range> ranges) {
    if (ranges.empty()) throw std::invalid_argument("At least one range must be included.");
    const auto drawFrom = [](const Range& range) { return Random().Range(range.Max, range.Min); };
    if (ranges.size() == 1) return drawFrom(ranges.front());

    float sum = 0;
    for (const Range& range : ranges) sum += range.Weight;
    const float draw = Random().Value();
    float total = 0;
    // The last range is left out of the walk and takes what remains, so rounding cannot leave a
    // draw without a range. Weights 1 and 3 give the first range below 0.25 and the second from
    // there on.
    for (const Range& range : ranges.first(ranges.size() - 1)) {
        total += range.Weight / sum;
        if (draw < total) return drawFrom(range);
    }
    return drawFrom(ranges.back());
}

}  // namespace

IRandom& RandomUtils::Standard() {
    static EngineRNG standard;
    return standard;
}

float RandomUtils::Range(IRandom& rng, float max, float min) {
    return static_cast<float>(rng.NextDouble() * (max - min) + min);
}

int RandomUtils::Range(std::span<const IntRange> ranges) { return DrawFromOneOf(ranges); }

float RandomUtils::Range(std::span<const FloatRange> ranges) { return DrawFromOneOf(ranges); }

int RandomUtils::Range(IRandom* rng, std::span<const float> weights, int startIndex, int count) {
    if (startIndex < 0) throw std::out_of_range("a weighted draw cannot start before the first weight");
    const int length = static_cast<int>(weights.size());
    const int end = count < 0 ? length : std::min(startIndex + count, length);
    const auto weight = [&](int i) { return weights[static_cast<size_t>(i)]; };

    float sum = 0;
    for (int i = startIndex; i < end; ++i) {
        // The first infinite weight wins outright; in the sum, it would turn its own share into
        // NaN.
        if (weight(i) == INFINITY) return i;
        if (weight(i) > 0) sum += weight(i);
    }
    IRandom& source = rng ? *rng : Standard();
    if (sum == 0) return source.NextInt(length);

    const float draw = source.Next();
    float total = 0;
    for (int i = startIndex; i < end; ++i) {
        if (weight(i) > 0) total += weight(i) / sum;
        // Weights of 0 or less are passed over: with 1, 0, 3 a draw of 0.5 gives index 2.
        if (weight(i) > 0 && draw < total) return i;
    }
    // Rounding can leave the total just short of the draw.
    int last = end - 1;
    while (last > 0 && weight(last) <= 0) --last;
    // The sum is above 0 here, so the way back meets a positive weight before it passes
    // startIndex.
    return last;
}

int Probability::GetRandomValue(std::span<const RandomSelection> randomSelections) {
    const float draw = Random().Value();
    float sum = 0;
    for (const RandomSelection& selection : randomSelections) {
        sum += selection.probablity;
        // With chances 0.2 and 0.3, a draw of 0.4 takes the second and 0.7 takes neither.
        if (draw <= sum) return selection.GetValue();
    }
    return -1;
}

}  // namespace Mossgrove
