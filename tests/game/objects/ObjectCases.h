#pragma once

#include "game/Namespaces.h"
#include "tests/support/TestLevel.h"

namespace Quorvel {

/// A small level, what happens in it and what must be seen then.
///
/// Besides `objects`, the level has "Other" (a SimThing) and "Lamp" (inactive). The bonuses "Blessing" (2 seconds),
/// "Boon" (5 seconds) and "Curse" (endless), the task "Chore" and the template "Gem" (a SimThing, tagged so) exist.
///
/// Steps are parted by semicolons. They are `set OBJECT STATE`, `wait SECONDS`, `order OBJECT`, `add RESOURCE COUNT`,
/// `move OBJECT X`, `on OBJECT`, `off OBJECT`, `destroy OBJECT`, `begin BONUS`, `end BONUS`,
/// `pick TAG` (what is so tagged is taken away), `own NAME AMOUNT` (in the profile), `mode MODE`, `pause`, `resume`,
/// and checks of the
/// form `state It = B`; `Observe` has the list of what can be checked.
struct ObjectCase {
    std::string rule;
    std::string objects;  // the elements of a list, in flow style
    std::string steps;
};

class ObjectLevel : public TestLevel {
public:
    explicit ObjectLevel(std::string_view objects, std::string_view resources = "{}", std::string_view goals = "",
                         ContentFiles files = {});

    void Play(const std::string& steps);

private:
    void Do(const std::string& verb, const std::string& subject, const std::string& value);
    std::string Observe(const std::string& what, const std::string& subject) const;
};

void PlayAll(std::initializer_list<ObjectCase> cases, std::string_view goals = "");

/// A trigger area at x, as an element of an object list.
std::string Area(std::string_view name, int x, std::string_view more);

/// A body that touches areas. It stands at -5.
std::string Body(std::string_view more, std::string_view name = "Unit");

}  // namespace Quorvel
