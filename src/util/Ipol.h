#pragma once

#include <memory>

/// One key frame of an `Ipol`.
struct IpolKey {
    float time = 0;       ///< Before the track's `timeScale`.
    int dimension = 0;    ///< How many of the values mean something, 1 to 4.
    float value[4] = {};  ///< A quaternion is x, y, z, w.
};

/// A track of key frames that can be evaluated at any time. The keys ascend in time from 0.
/// A pointer to a key lasts until keys are added or deleted.
class Ipol {
public:
    enum EKind { KindStep, KindLinear, KindQuaternion, KindSmooth, KindHermite };
    enum ELoopMode { LoopClamp, LoopRepeat, LoopPingPong };

    /// Drops the keys and restores the defaults, except for `dimension`, `timeOffset` and `reversed`.
    void Destroy();
    /// Gives `target` these keys, and this kind, loop mode and time scale. Keys whose dimension is not 1 to 4
    /// are left out. False without a target.
    bool Clone(Ipol* target) const;

    /// Replaces the keys by zeroed ones, for the caller to fill.
    IpolKey* BeginKeys(int keyCount, int keyDimension);
    /// Appends a zeroed key, for the caller to fill.
    IpolKey* GetKey();
    IpolKey* AddKey1f(float keyTime, float x);
    IpolKey* AddKey2f(float keyTime, float x, float y);
    IpolKey* AddKey3f(float keyTime, float x, float y, float z);
    IpolKey* AddKey4f(float keyTime, float x, float y, float z, float w);
    /// When the first key goes, the next moves to time 0. Deleting the only key is `Destroy`.
    void DeleteKey(int index);

    /// An offset outside 0 to 1 is ignored.
    void SetTimeOffset(float offset);
    /// Evaluates the track into `value`. False only when the first key is later than 0. A track with fewer
    /// than two keys, without length or of an unknown kind leaves `value` as it is.
    bool Compute(float elapsed);
    /// Only offsets and wraps the time, into `time` and `reversed`, as for a track from `start` to `end`.
    void ComputeElapsedTime(float elapsed, float start, float end);

    float value[4] = {};  ///< The result of `Compute`, all four whatever the dimension.
    int dimension = 0;    ///< That of the keys added last.
    int capacity = 0;
    int count = 0;
    std::unique_ptr<IpolKey[]> keys;
    int kind = KindLinear;      ///< An `EKind`.
    int loopMode = LoopRepeat;  ///< An `ELoopMode`; any other value clamps.
    float timeScale = 1;        ///< Multiplies the time of every key.
    float time = 0;             ///< Where on the track the last evaluation fell.
    float timeOffset = 0;       ///< A head start, as a fraction of the track's duration.
    bool reversed = false;      ///< The last ping-pong evaluation fell on a backward leg.

private:
    IpolKey* AddKey(const IpolKey& key);
    void Reallocate(int newCapacity);
    void Interpolate();
};
