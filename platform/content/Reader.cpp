/*
 * Turns content nodes into the values of declared fields. ReadFields matches the keys of a node
 * with the fields of a class, and ReadField calls the reading function of the field's type, which
 * is handed this reader. A ContentError in one field is caught by Attempt and kept, so the fields
 * after it are still read. Checks and finishers wait in a queue until Finish, which has to be the
 * last call, since it runs them and throws what was gathered.
 */
#include "platform/content/Reader.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "platform/content/ContentLibrary.h"
#include "platform/content/ObjectTree.h"
#include "platform/content/Symbols.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

std::string ListFields(void* object, const ClassInfo& info) {
    std::string list;
    info.ForEachField(object,
                      [&list](BoundField field) { list.append(list.empty() ? "" : ", ").append(field.info->name); });
    return list.empty() ? "none" : list;
}

}  // namespace

void Reader::Read(bool& value, const Node& node) {
    value = node.Bool();
}

void Reader::Read(int& value, const Node& node) {
    value = node.Int();
}

void Reader::Read(float& value, const Node& node) {
    value = node.Float();
}

void Reader::Read(std::string& value, const Node& node) {
    value = node.Text();
}

void Reader::Read(Vec2& value, const Node& node) {
    ReadNumbers(&value.x, 2, 2, PlaceOr(node));
}

void Reader::Read(Vec3& value, const Node& node) {
    // Two numbers are accepted too; ReadNumbers then writes x and y only, and z keeps what it held
    // before.
    ReadNumbers(&value.x, 2, 3, PlaceOr(node));
}

void Reader::Read(Vec4& value, const Node& node) {
    ReadNumbers(&value.x, 4, 4, node);
}

void Reader::Read(Vec2Int& value, const Node& node) {
    if (!node.IsList() || node.Items().size() != 2) {
        node.Expected("a list of 2 whole numbers");
    }
    value = {node.Items()[0]->Int(), node.Items()[1]->Int()};
}

void Reader::Read(Quat& value, const Node& node) {
    Vec3 degrees;
    node.IsScalar() ? Read(degrees.z, node) : ReadNumbers(&degrees.x, 3, 3, node);
    value = FromEuler(degrees);
}

void Reader::Read(Color& value, const Node& node) {
    // A scalar goes to Color::FromHex and not to ReadNumbers, so a single number does not fill all
    // channels as it does for a vector.
    if (node.IsList()) {
        // With three numbers the fourth channel stays at this 1: [1, 0.5, 0] gives an alpha of 1.
        Vec4 channels(1);
        ReadNumbers(&channels.x, 3, 4, node);
        value = {channels.x, channels.y, channels.z, channels.w};
    } else if (std::optional<Color> color = node.IsScalar() ? Color::FromHex(node.Text()) : std::nullopt) {
        value = *color;
    } else {
        node.Expected("a colour such as FFC82E");
    }
}

void Reader::Read(Rect& value, const Node& node) {
    Vec4 edges;
    ReadNumbers(&edges.x, 4, 4, node);
    // [0, 1, 4, 3] becomes the corners (0, 1) and (4, 3).
    value = {{edges.x, edges.y}, {edges.z, edges.w}};
}

// `numbers` must have room for `most` floats in a row. A scalar is written to all of them, while a
// list writes one per item and leaves the rest untouched.
void Reader::ReadNumbers(float* numbers, size_t fewest, size_t most, const Node& node) {
    if (node.IsScalar()) {
        std::fill_n(numbers, most, node.Float());
        return;
    }
    // The length has to be checked before the copy below, which writes as many floats as there are
    // items.
    if (!node.IsList() || node.Items().size() < fewest || node.Items().size() > most) {
        node.Expected(fewest == most ? fmt::format("a list of {} numbers", most)
                                     : fmt::format("a list of {} or {} numbers", fewest, most));
    }
    std::ranges::transform(node.Items(), numbers, &Node::Float);
}

const Node& Reader::PlaceOr(const Node& node) const {
    // A first letter marks the name of a place; `-1.5` or `3` goes on as a number. Index 0 of an
    // empty text is the terminating null character, which is no letter.
    if (!node.IsScalar() || !std::isalpha(static_cast<unsigned char>(node.Text()[0]))) {
        return node;
    }
    const Node* place = _tree ? _tree->FindPlace(node.Text()) : nullptr;
    if (!place) {
        node.Expected("numbers or the name of a place");
    }
    return *place;
}

int Reader::ReadEnum(const EnumNames& names, const Node& node) {
    std::optional<int> value = node.IsScalar() ? names.ValueOf(node.Text()) : std::nullopt;
    if (!value) {
        node.Expected("one of " + names.List());
    }
    return *value;
}

SceneObject& Reader::ReadObject(const Node& node) {
    if (node.IsMap()) {
        return _library.ReadTemplate(node);
    }
    // A name needs a tree to search and an object to start from, so MoveTo must have been called
    // before a name is read.
    if (!_tree || !node.IsScalar()) {
        node.Expected(_tree ? "the name of an object or {use: Template}" : "{use: Template}");
    }
    return _tree->FindObject(node, *_object);
}

Behaviour& Reader::ReadBehaviour(const Node& node, const std::type_info& type, bool (*fits)(const Object&)) {
    SceneObject& object = ReadObject(node);
    std::string_view label = node.IsScalar() ? LabelOf(node.Text()) : "";
    for (const auto& behaviour : object.Behaviours()) {
        // A label can only come from a scalar, and ReadObject rejects a scalar when there is no
        // tree, so `_tree` is not null wherever the label is looked at.
        if (fits(*behaviour) && (label.empty() || _tree->HasLabel(*behaviour, label))) {
            return *behaviour;
        }
    }
    node.Fail(fmt::format("'{}' has no {}{}", object.Name(), ShortTypeName(type), label));
}

Asset& Reader::ReadAsset(const Node& node, const AssetType& type) {
    Asset& asset = _library.ReadAsset(node, type);
    // The event needs a behaviour to name as the taker; an asset read while none is being filled
    // raises nothing.
    if (_filling) {
        _library.AssetTaken.Raise(asset, *_filling);
    }
    return asset;
}

void Reader::ReadFields(void* object, const ClassInfo& info, const Node& node, const Node* key) {
    std::vector<const FieldInfo*> given;
    auto read = [&](BoundField field, const Node& value) {
        // A nothing value counts as left out: the field keeps its default, and a required field is
        // still reported below.
        if (!value.IsNothing()) {
            // Noted before the attempt, so a required field whose value is wrong yields that one
            // mistake and not a second one about a missing value.
            given.push_back(field.info);
            Attempt([&] { ReadField(field, value); });
        }
    };

    if (key) {
        read(info.FindField(object, info.keyField), *key);
    }
    if (!node.IsMap() && !info.shorthandField.empty()) {
        read(info.FindField(object, info.shorthandField), node);
    } else {
        for (const Node::Entry& entry : node.Entries()) {
            if (BoundField field = info.FindField(object, entry.key->Text())) {
                read(field, *entry.value);
            } else {
                Attempt([&] { entry.key->Expected(fmt::format("one of the keys ({})", ListFields(object, info))); });
            }
        }
    }

    info.ForEachField(object, [&](BoundField field) {
        if (field.info->required && std::ranges::find(given, field.info) == given.end()) {
            Attempt([&] { node.Fail(fmt::format("expected a value for '{}'", field.info->name)); });
        }
    });
    // Queued after the fields were read, so their checks run before the finishers. `object` and
    // `info` are held by address and must stay where they are until Finish; the node is kept alive
    // by its shared pointer.
    Afterwards([object, &info, kept = node.shared_from_this()] { info.RunFinishers(object, *kept); });
}

void Reader::ReadField(BoundField field, const Node& node) {
    // If this throws, the names are not gathered and the check is not queued, so a check sees only
    // a field that was read.
    field.info->type->read(field.Address(), node, *this);
    if (Symbols* symbols = _library.GatheredSymbols()) {
        if (!field.info->declares.empty()) {
            symbols->Declare(field.info->declares, node);
        }
        if (!field.info->names.empty()) {
            symbols->Use(field.info->names, node);
        }
    }
    if (field.info->check) {
        Afterwards([field, kept = node.shared_from_this()] { field.info->check(field.object, *kept); });
    }
}

void Reader::Attempt(const std::function<void()>& step) {
    // Only ContentError is gathered; any other exception passes through and ends the reading.
    try {
        step();
    } catch (const ContentError& error) {
        for (const std::string& mistake : error.Mistakes()) {
            // The same mistake can be met more than once, and its text is then listed a single
            // time.
            if (std::ranges::find(_mistakes, mistake) == _mistakes.end()) {
                _mistakes.push_back(mistake);
            }
        }
    }
}

void Reader::Afterwards(std::function<void()> step) {
    _afterwards.push_back(std::move(step));
}

void Reader::Finish() {
    // The steps rely on filled fields, so they are skipped after any mistake in reading. Each runs
    // in its own Attempt, so one failure does not hide the next. A step must not call Afterwards,
    // as growing the vector would break this loop.
    if (_mistakes.empty()) {
        for (const auto& step : _afterwards) {
            Attempt(step);
        }
    }
    if (!_mistakes.empty()) {
        throw ContentError(std::move(_mistakes));
    }
}

}  // namespace Platform
