#pragma once

#include "engine/utils/singleton/SceneSingleton.h"

namespace Vorlune::Utils {

/// The base of a manager that survives scene switches.
template <class T>
class ApplicationSingleton : public SceneSingleton<T> {
protected:
    void HandleCreated() override {
        SceneSingleton<T>::HandleCreated();
        if (this->IsInstance()) {
            World::KeepAcrossScenes(this->Owner());
        }
    }
};

}  // namespace Vorlune::Utils
