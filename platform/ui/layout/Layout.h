#pragma once

#include "platform/ui/layout/Box.h"

namespace Platform {

/// Places the boxes of its object's active children, and gives its own box the size that holds them.
class Layout : public Behaviour, public BoxContent {
public:
    static void Describe(Schema<Layout>& schema);

    virtual void Arrange(const Rect& rect) = 0;

    void HandleFieldsAnimated() override { Box::Invalidate(Owner()); }

protected:
    std::vector<Box*> Members() const;

    /// Where something of this size goes in `room`.
    Rect Aligned(Vec2 size, const Rect& room) const;

    Insets _padding;
    Anchor _align = Anchor::Center;

private:
    void HandleCreated() override;
};

}  // namespace Platform
