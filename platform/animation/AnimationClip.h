#pragma once

#include <memory>
#include <vector>

#include "platform/animation/Curve.h"
#include "platform/content/ClassInfo.h"
#include "platform/core/Math.h"

namespace Platform {

/// One thing that an animation can change, and the value that it rests at.
class Channel {
public:
    enum class Kind { Position, Offset, Rotation, Scale, Active, Enabled, Field };

    /// Remembers the present value as the one to rest at.
    Channel(Ref<Object> target, Kind kind, std::string_view field);

    bool Is(const Ref<Object>& target, Kind kind, std::string_view field) const;

    void Set(Kind kind, Vec4 numbers) const;
    void Set(const void* value) const;
    void Rest() const;

    uint64_t drivenInPose = 0;

private:
    Ref<Object> _target;
    Kind _kind;
    BoundField _field;
    Vec4 _restNumbers;
    std::shared_ptr<void> _restValue;
};

/// What a state of an animator shows: for each "Object/property", one value or keys by time.
///
/// A property is `at`, `offset` (from the authored place), `rotation`, `scale`, `active`, or a declared field as
/// "field" or "Class.field". Numbers, vectors and colours are blended; anything else changes at its key.
class AnimationClip {
public:
    void Read(const Node& node, Reader& reader);
    void CopyFrom(const AnimationClip& original, const Copier& copier);

    /// The time of the last key.
    float Length() const { return _length; }

    /// Finds each track's channel among the animator's, and adds those that are new.
    void Bind(std::vector<Channel>& channels);

    /// Leaves alone the channels that are already driven in this pose.
    void Apply(float time, Ease ease, std::vector<Channel>& channels, uint64_t pose) const;

private:
    struct Keys {
        KeyTimes times;
        std::vector<Vec4> numbers;
        std::vector<BoxedValue> values;  // of a field that cannot be blended
    };

    struct Track {
        Ref<Object> target;
        Channel::Kind kind;
        std::string_view field;
        std::shared_ptr<const Keys> keys;
        size_t channel = 0;
    };

    static Track ReadTrack(const Node& path, const Node& written, Reader& reader);

    std::vector<Track> _tracks;
    float _length = 0;
};

}  // namespace Platform
