#pragma once

#include "services/game.h"

namespace Mossgrove {

/// A source of random numbers for weighted choices.
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual float Next() = 0;
    virtual double NextDouble() = 0;
    virtual int NextInt(int size) = 0;
    virtual int NextInt(int low, int high) = 0;
};

/// A range of whole numbers and how likely it is among others. It yields `Max`, but never a `Min` that
/// differs.
struct IntRange {
    int Min = 0, Max = 0;
    float Weight = 0;
    DATA_FIELDS(IntRange, (), Min, Max, Weight)
};

/// A range of numbers and how likely it is among others.
struct FloatRange {
    float Min = 0, Max = 0, Weight = 0;
    DATA_FIELDS(FloatRange, (), Min, Max, Weight)
};

/// A value and how likely it is among others: `DataProbability<Ref<HazardData>>`. As a source it always
/// yields its weight.
template <class T>
struct DataProbability : IRandom {
    T data{};
    int Weight = 0;
    DATA_FIELDS(DataProbability, (), data, Weight)

    DataProbability() = default;
    DataProbability(T data, int weight) : data(std::move(data)), Weight(weight) {}

    float Next() override { return static_cast<float>(Weight); }
    double NextDouble() override { return Weight; }
    int NextInt(int /*size*/) override { return Weight; }
    int NextInt(int /*low*/, int /*high*/) override { return Weight; }
};

namespace RandomUtils {

/// The game's random stream, kept just short of every upper bound.
class EngineRNG : public IRandom {
public:
    float Next() override { return Random().Value() * 0.9999f; }
    double NextDouble() override { return static_cast<double>(Random().Value()) * 0.9999999; }
    int NextInt(int size) override { return static_cast<int>(NextDouble() * size); }
    int NextInt(int low, int high) override { return low + NextInt(high - low); }
};

IRandom& Standard();

float Range(IRandom& rng, float max, float min);
/// Chooses a range by weight, then a value in it. Throws a std::invalid_argument when there are no ranges.
int Range(std::span<const IntRange> ranges);
float Range(std::span<const FloatRange> ranges);
/// An index chosen by weight, among `count` weights from `startIndex` on (all of them when it is negative).
/// Without a source it draws from Standard.
int Range(IRandom* rng, std::span<const float> weights, int startIndex = 0, int count = -1);

}  // namespace RandomUtils

/// Draws from spans of numbers whose chances are given outright, not as shares of a total.
struct Probability {
    struct RandomSelection {
        int minValue = 0, maxValue = 0;
        float probablity = 0;
        DATA_FIELDS(RandomSelection, (), minValue, maxValue, probablity)

        /// Both bounds are included.
        int GetValue() const { return Random().Range(minValue, maxValue + 1); }
    };

    /// -1 when the draw falls beyond the sum of the chances.
    static int GetRandomValue(std::span<const RandomSelection> randomSelections);
};

}  // namespace Mossgrove
