#pragma once
// Shared pieces of the platform tests: the test layouts and a component that
// writes its lifecycle into a journal.

#include "platform/Assets.h"
#include "platform/Component.h"
#include "platform/Node.h"
#include "platform/World.h"

#include <functional>
#include <string>
#include <vector>

namespace pf::test {

using Journal = std::vector<std::string>;

// The layouts under tests/data/layouts.
inline Assets testAssets()
{
    return Assets(GRIDIRON_TEST_DATA);
}

// Notes "awake:<label>", "start:<label>" and "destroy:<label>" (label defaults
// to the node name) and counts its updates.
class Recorder : public Component {
public:
    explicit Recorder(Journal* journal = nullptr) : journal_(journal) {}

    std::string label;
    int updates = 0;
    std::function<void(Recorder&)> onUpdate; // runs inside each update

protected:
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void update() override
    {
        ++updates;
        if (onUpdate)
            onUpdate(*this);
    }
    void onDestroy() override { note("destroy"); }
    void declareFields(FieldList& fields) override { fields.add("label", label); }

private:
    void note(const char* what)
    {
        if (journal_)
            journal_->push_back(std::string(what) + ":" + (label.empty() ? node().name() : label));
    }

    Journal* journal_;
};

// Registers "Recorder" so that layouts make recorders writing to `journal`.
inline void registerRecorder(World& world, Journal& journal)
{
    world.registry().add("Recorder", [&journal] { return std::unique_ptr<Component>(std::make_unique<Recorder>(&journal)); });
}

// The entries of `journal` that begin with `prefix`.
inline Journal entriesStartingWith(const Journal& journal, const std::string& prefix)
{
    Journal out;
    for (const std::string& e : journal)
        if (e.rfind(prefix, 0) == 0)
            out.push_back(e);
    return out;
}

} // namespace pf::test
