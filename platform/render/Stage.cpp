/*
 * Gathers what a camera sees, sorts it and draws it from back to front. A drawable that gives no
 * order is left out of the pass, and one that belongs to a group is set aside and drawn right
 * after that group. The lists are kept between passes to be refilled, so one pass must end before
 * the next begins.
 */
#include "platform/render/Stage.h"

#include "platform/core/Faults.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

std::vector<Camera*> Stage::Cameras() {
    std::vector<Camera*> cameras;
    Get()._cameras.ForEach([&](Camera& camera) { cameras.push_back(&camera); });
    // False sorts before true, so a camera with a texture comes first even at depth 5 against -5.
    std::ranges::stable_sort(cameras, {},
                             [](Camera* camera) { return std::pair(!camera->TargetTexture(), camera->Depth()); });
    return cameras;
}

const SortingGroup* Stage::GroupOf(const SceneObject* object) {
    const auto& groups = Get()._groups;
    for (; object && !groups.empty(); object = object->Parent().Get()) {
        if (const auto found = groups.find(object); found != groups.end()) {
            return found->second;
        }
    }
    return nullptr;
}

void Stage::Draw(DrawList& list, const Camera* camera, Share share) {
    _ungrouped.clear();
    _members.clear();
    _drawables.ForEach([&](Drawable& drawable) {
        // Members are reached only through their group's own entry: if the group gives no order,
        // they are not drawn either.
        if (const std::optional<DrawOrder> order = drawable.OrderIn(camera)) {
            (order->group ? _members[order->group] : _ungrouped).push_back({*order, &drawable});
        }
    });
    Sort(_ungrouped);
    std::span<const Entry> entries = _ungrouped;
    if (share != Share::All) {
        const std::optional<SortingLayer> still = camera ? camera->StillUpTo() : std::nullopt;
        // A group with members ends the still part even if it draws still itself, since its
        // members would be drawn along with it. Without still layers, the first drawable that is
        // not a mask ends it.
        const auto front = std::ranges::find_if(_ungrouped, [&](const Entry& entry) {
            return !entry.drawable->MasksOnly() && (!still || entry.order.layer > *still ||
                                                    !entry.drawable->DrawsStill() || _members.contains(entry.drawable));
        });
        _share.clear();
        // From mask, ground, road, hero, where the hero is the first not still, the back gets
        // ground and road, the front mask and hero.
        std::ranges::copy_if(_ungrouped.begin(), front, std::back_inserter(_share), [&](const Entry& entry) {
            return entry.drawable->MasksOnly() == (share == Share::Front);
        });
        if (share == Share::Front) {
            _share.insert(_share.end(), front, _ungrouped.end());
        }
        entries = _share;
    }
    DrawInOrder(list, entries);
}

void Stage::Sort(std::vector<Entry>& entries) {
    std::ranges::stable_sort(entries, [](const Entry& first, const Entry& second) {
        const DrawOrder& a = first.order;
        const DrawOrder& b = second.order;
        // The greater z is drawn first; full ties keep the order in which they were gathered.
        return a.layer != b.layer ? a.layer < b.layer : a.order != b.order ? a.order < b.order : a.z > b.z;
    });
}

void Stage::DrawInOrder(DrawList& list, std::span<const Entry> entries) {
    for (const Entry& entry : entries) {
        try {
            entry.drawable->Draw(list);
        } catch (...) {
            // A drawable that throws loses only its own picture: its members and the rest are
            // still drawn.
            ReportCaughtFault(dynamic_cast<const Object*>(entry.drawable));
        }
        if (auto members = _members.find(entry.drawable); members != _members.end()) {
            Sort(members->second);
            DrawInOrder(list, members->second);
        }
    }
}

}  // namespace Platform
