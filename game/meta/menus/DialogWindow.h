#pragma once

#include "game/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace Quorvel {

/// A plain message box: a text that shows until it is closed.
class DialogWindow final : public Behaviour {
public:
    static void Describe(Schema<DialogWindow>& schema);

    void Show(std::string msg);
    void Close();

private:
    Ref<Text> textLabel;
};

}  // namespace Quorvel
