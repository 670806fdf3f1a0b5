/*
 * Looks up copies by the identity slot of their original and raises an event for assets that are
 * taken.
 */
#include "platform/content/Copier.h"

#include "platform/content/ContentLibrary.h"

namespace Platform {

Object* Copier::CopyOf(Identity original) const {
    // A dead original counts as unpaired, whatever its slot holds.
    auto copy = original.IsAlive() ? _copies.find(original.slot) : _copies.end();
    return copy == _copies.end() ? nullptr : copy->second;
}

void Copier::Take(const Asset& asset) const {
    if (_filling && ContentLibrary::Exists()) {
        ContentLibrary::Get().AssetTaken.Raise(asset, *_filling);
    }
}

}  // namespace Platform
