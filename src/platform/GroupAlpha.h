#pragma once
// A transparency for a whole subtree, as fades and the switch icons use: its
// node and everything below are drawn with their alpha multiplied by this one
// (and by any GroupAlpha above). Layout: [GroupAlpha alpha=0.5].

#include "platform/Component.h"

namespace pf {

class Node;

class GroupAlpha : public Component {
public:
    // 0 transparent to 1 opaque (the default); drawn clamped to that range.
    float alpha() const { return alpha_; }
    // Sets the subtree's alpha.
    void setAlpha(float alpha) { alpha_ = alpha; }

protected:
    void declareFields(FieldList& fields) override { fields.add("alpha", alpha_); }

private:
    float alpha_ = 1;
};

// The product of the GroupAlpha components on `node` and its ancestors, clamped to 0..1.
float groupAlphaOf(const Node& node);

} // namespace pf
