/*
 * Reads animation tracks from content and plays them onto scene objects and behaviours. Read
 * builds the tracks, each with a target, a property and its keys. Bind then gives each track an
 * index into a list of channels, which several clips can share, and a new channel stores the value
 * its property has at that moment. Apply writes the values for a given time through the channels,
 * so Bind must come before it, and Rest puts the stored value back.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/content/MemberPath.h"
#include "platform/content/Values.h"

namespace Platform {
namespace {

using Kind = Channel::Kind;

constexpr std::pair<std::string_view, Kind> objectProperties[] = {{"at", Kind::Position},
                                                                  {"offset", Kind::Offset},
                                                                  {"rotation", Kind::Rotation},
                                                                  {"scale", Kind::Scale},
                                                                  {"active", Kind::Active}};

/// An offset moves the same thing as a position.
Kind ChannelKind(Kind kind) {
    return kind == Kind::Offset ? Kind::Position : kind;
}

Vec4 ReadNumbers(Kind kind, const Node& node, Reader& reader) {
    if (kind == Kind::Active || kind == Kind::Enabled) {
        return Vec4(node.Bool());
    }
    // Parts that the reader leaves untouched keep this start value, which is 1 for a scale and 0
    // for the rest.
    Vec3 numbers(kind == Kind::Scale);
    // A single number for a rotation is the angle about z, so `rotation: 90` becomes (0, 0, 90).
    kind == Kind::Rotation&& node.IsScalar() ? reader.Read(numbers.z, node) : reader.Read(numbers, node);
    return {numbers, 0};
}

}  // namespace

// The kind is folded before it is stored, so a position track and an offset track on one object
// share a channel and its rest value.
Channel::Channel(Ref<Object> target, Kind kind, std::string_view field) : _target(target), _kind(ChannelKind(kind)) {
    Ref<SceneObject> object = target.As<SceneObject>();
    // A channel without a target is still made, which keeps the indices held by tracks valid.
    // Setting or resting it does nothing.
    if (!target) {
        return;
    }
    switch (_kind) {
        case Kind::Position:
        case Kind::Offset: _restNumbers = Vec4(object->LocalPosition(), 0); break;
        case Kind::Rotation: _restNumbers = Vec4(ToEuler(object->LocalRotation()), 0); break;
        case Kind::Scale: _restNumbers = Vec4(object->LocalScale(), 0); break;
        case Kind::Active: _restNumbers = Vec4(object->ActiveSelf()); break;
        case Kind::Enabled: _restNumbers = Vec4(target.As<Behaviour>()->Enabled()); break;
        case Kind::Field:
            _field = FindField(*target, field);
            // A field of whatever type is kept as a boxed copy, and Rest goes by whether this box
            // exists.
            _restValue = NewBoxed(*_field.info->type);
            _field.info->type->copy(_restValue.get(), _field.Address(), Copier());
            break;
    }
}

bool Channel::Is(const Ref<Object>& target, Kind kind, std::string_view field) const {
    // The name matters only for a channel with a field. For the other kinds, target and kind
    // settle it.
    return _target == target && _kind == ChannelKind(kind) && (!_field || _field.info->name == field);
}

void Channel::Set(Kind kind, Vec4 numbers) const {
    if (!_target) {
        return;
    }
    auto object = [this]() -> SceneObject& { return static_cast<SceneObject&>(*_target); };
    auto behaviour = [this]() -> Behaviour& { return static_cast<Behaviour&>(*_target); };
    switch (kind) {
        case Kind::Position: return object().SetLocalPosition(numbers);
        // The offset is added to the rest position and not to the current one, so it does not pile
        // up over frames: at rest (2, 0, 0), an offset of (0, 1, 0) gives (2, 1, 0). The kind must
        // come from the caller, since _kind no longer tells the two apart.
        case Kind::Offset: return object().SetLocalPosition(_restNumbers + numbers);
        case Kind::Rotation: return object().SetLocalRotation(FromEuler(numbers));
        case Kind::Scale: return object().SetLocalScale(numbers);
        case Kind::Active: return object().SetActive(numbers.x != 0);
        case Kind::Enabled: return behaviour().SetEnabled(numbers.x != 0);
        case Kind::Field:
            // Only as many floats as the type has are copied, so a type with three takes 12 of the
            // 16 bytes. A type may have at most four.
            std::memcpy(_field.Address(), glm::value_ptr(numbers), _field.info->type->floats * sizeof(float));
            return behaviour().HandleFieldsAnimated();
    }
}

// Takes a whole value and does not blend. It must point to a value of the field's own type, and
// the channel must be one for a field.
void Channel::Set(const void* value) const {
    if (_target) {
        _field.info->type->copy(_field.Address(), value, Copier());
        static_cast<Behaviour&>(*_target).HandleFieldsAnimated();
    }
}

void Channel::Rest() const {
    _restValue ? Set(_restValue.get()) : Set(_kind, _restNumbers);
}

void AnimationClip::Read(const Node& node, Reader& reader) {
    for (const Node::Entry& entry : node.Entries()) {
        reader.Attempt([&] {
            // The track is added only once it has been read to the end, so a failed one leaves
            // neither a partial track nor a changed length.
            _tracks.push_back(ReadTrack(*entry.key, *entry.value, reader));
            // The clip is as long as its longest track: tracks that end at 1 and 2.5 give 2.5.
            _length = std::max(_length, _tracks.back().keys->times.End());
        });
    }
}

AnimationClip::Track AnimationClip::ReadTrack(const Node& path, const Node& written, Reader& reader) {
    // The last slash parts object from property: "Body/Arm/rotation" is "rotation" on "Body/Arm".
    // Without a slash, npos + 1 wraps to 0, so the whole text is the property and the object is
    // ".".
    size_t slash = path.Text().rfind('/');
    std::string property = path.Text().substr(slash + 1);
    SceneObject& object = reader.ReadObject(
        *Node::Scalar(path.GetSource(), slash == std::string::npos ? "." : path.Text().substr(0, slash)));

    Track track{&object};
    const ValueType* type = nullptr;
    // The object's own properties are looked up first, so they win over a field with the same
    // name.
    if (auto known = std::ranges::find(objectProperties, property, &std::pair<std::string_view, Kind>::first);
        known != std::end(objectProperties)) {
        track.kind = known->second;
    } else {
        MemberPath member(property);
        track.target = member.OwnerOfField(object);
        if (!track.target) {
            path.Fail(fmt::format("'{}' has no field {}", object.Name(), property));
        }
        const FieldInfo& field = *FindField(*track.target, member.Member()).info;
        track.field = field.name;
        track.kind = field.name == "enabled" ? Kind::Enabled : Kind::Field;
        // The type stays null for "enabled", as for the object's own properties, and this sends
        // their keys through ReadNumbers.
        type = track.kind == Kind::Field ? field.type : nullptr;
    }

    auto keys = std::make_shared<Keys>();
    keys->times.Read(written, reader, [&](const Node& value) {
        if (!type) {
            keys->numbers.push_back(ReadNumbers(track.kind, value, reader));
            return;
        }
        BoxedValue boxed = NewBoxed(*type);
        type->read(boxed.get(), value, reader);
        // Values made of floats go into `numbers`, where they can be blended, and others are boxed
        // in `values`. The choice depends on the type alone, so one track fills only one of the
        // lists, and Apply relies on that.
        if (type->floats > 0) {
            std::memcpy(&keys->numbers.emplace_back().x, boxed.get(), type->floats * sizeof(float));
        } else {
            keys->values.push_back(std::move(boxed));
        }
    });
    track.keys = std::move(keys);
    return track;
}

void AnimationClip::CopyFrom(const AnimationClip& original, const Copier& copier) {
    *this = original;
    for (Track& track : _tracks) {
        // The assignment above shares the keys between the copies, so only the targets need to be
        // led to the new objects. Channel indices are copied as they stand, so the copy needs a
        // Bind of its own.
        track.target = copier.Redirect(track.target);
    }
}

void AnimationClip::Bind(std::vector<Channel>& channels) {
    for (Track& track : _tracks) {
        auto isOwn = [&track](const Channel& channel) { return channel.Is(track.target, track.kind, track.field); };
        // If nothing matches, the index equals the size of the list, which is where the new
        // channel lands: with three channels it is 3. An index stays good when the vector grows
        // and moves its channels, as a pointer would not.
        track.channel = std::ranges::find_if(channels, isOwn) - channels.begin();
        if (track.channel == channels.size()) {
            channels.emplace_back(track.target, track.kind, track.field);
        }
    }
}

void AnimationClip::Apply(float time, Ease ease, std::vector<Channel>& channels, uint64_t pose) const {
    for (const Track& track : _tracks) {
        Channel& channel = channels[track.channel];
        // The first track to reach a channel in a pose drives it, and later ones are skipped.
        // Clips must therefore be applied with the most important first, and a new pose needs a
        // number that differs from the last.
        if (std::exchange(channel.drivenInPose, pose) == pose) {
            continue;
        }
        const Keys& keys = *track.keys;
        auto [key, share] = keys.times.At(time, ease);
        if (keys.numbers.empty()) {
            // Boxed values can't be blended, so the one at the current key holds until the next
            // key.
            channel.Set(keys.values[key].get());
        } else if (share == 0 || track.kind == Kind::Active || track.kind == Kind::Enabled) {
            channel.Set(track.kind, keys.numbers[key]);
        } else {
            // A blend reads the following key, which is why a share of 0 is handled above without
            // touching it. Between keys of 0 and 10, a share of 0.25 gives 2.5.
            channel.Set(track.kind, Lerp(keys.numbers[key], keys.numbers[key + 1], share));
        }
    }
}

}  // namespace Platform
