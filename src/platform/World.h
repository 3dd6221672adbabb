#pragma once
// The scene tree and its frame loop: the roots of the current scene, the roots
// kept across scene loads, scene loads from layout files, copies of node
// subtrees, the clock and input. One World per game (or per test); components
// reach it through node().world(). Main thread only.
//
// One tick():
//   1. sample the clock, latch input;
//   2. start every pending component whose node is active in the hierarchy,
//      in creation order (components made while starting start in the same pass);
//   3. update every started component whose node is active in the hierarchy;
//   4. end of frame: apply a requested scene load (destroy the scene roots,
//      free them, build the new scene, fire scene-changed), then free every
//      node destroyed during the frame (onDestroy first), and clear input.

#include "platform/Assets.h"
#include "platform/Clock.h"
#include "platform/ComponentRegistry.h"
#include "platform/ExternalLinks.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/LayoutReader.h"
#include "platform/Node.h"
#include "platform/Themes.h"
#include "platform/VectorArt.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// Called after a scene load with the old and the new scene name.
using SceneChangedListener = std::function<void(const std::string& oldScene, const std::string& newScene)>;

class World {
public:
    // A world reading layouts from `assets` ("layouts/<Scene>.layout"), with the
    // platform's controls registered (Controls.h), the colour themes of
    // "themes/themes.txt" when the assets have that file, and a system clock.
    explicit World(Assets assets = Assets());
    // Destroys every node, calling onDestroy on every component.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Component types by name; register the game's types here before loading layouts.
    ComponentRegistry& registry() { return registry_; }
    // Where layouts are read from.
    const Assets& assets() const { return assets_; }
    // The back key and friends for the current frame.
    Input& input() { return input_; }
    // The colour themes that Text and Image labels follow.
    Themes& themes() { return themes_; }
    // Same, read-only.
    const Themes& themes() const { return themes_; }
    // The pictures drawn from shapes ("art/vectors.txt" when the assets have it), which an
    // Image's sprite may name. Read on first use and shared by every world of the process
    // that reads the same file, so tests making many worlds read it once.
    const VectorArt& vectors() const;
    // Opening addresses in the browser (recorded only unless launching is turned on).
    ExternalLinks& links() { return links_; }

    // --- Input focus ---
    // Sets the node whose subtree alone takes input (the open prompt panel); nullptr
    // lifts it. While set, clicks, choices, typing and drags on controls outside it are
    // refused. It lifts itself when that node is destroyed.
    void setModalNode(Node* node) { modal_ = Handle<Node>(node); }
    // The node that holds the input focus, or nullptr when every control takes input.
    Node* modalNode() const { return modal_.get(); }
    // True when a control on `node` may take user input now: the node is active in the
    // hierarchy and lies in the modal node's subtree when one is set.
    bool acceptsInput(const Node& node) const;

    // --- Nodes ---
    // Makes a node as the last child of `parent`, or as a scene root when nullptr.
    Node& createNode(std::string name, Node* parent = nullptr);
    // Detaches `node` now (it is no longer found) and frees it at the end of the
    // frame; its components get onDestroy then. Destroying twice is harmless.
    void destroy(Node& node);
    // Keeps `node` across scene loads: it becomes the last kept root (a child is
    // moved up to the root level first, keeping its local transform).
    void keepAcrossScenes(Node& node);
    // The first node named `name` that is active in the hierarchy, depth first through
    // the scene roots and then the kept roots; "A/B" walks from a root through active
    // children. nullptr when none.
    Node* find(std::string_view nameOrPath) const;
    // The roots of the current scene, in order.
    std::vector<Node*> sceneRoots() const;
    // The roots kept across scene loads, in order.
    std::vector<Node*> keptRoots() const;
    // Copies `source` with its subtree, names, active flags, transforms and components
    // (with the current values of their fields, not their listeners) as the last child of
    // `parent` (nullptr: a scene root). The copies are awake on return and start in the
    // next start pass. nullptr for a destroyed source.
    Node* copy(Node& source, Node* parent);

    // --- Layouts and scenes ---
    // Checks and builds "layouts/<name>.layout" now, and makes it the scene at the end of
    // this frame. False, logging file and line, when it is missing or bad; then nothing
    // changes. A later request in the same frame replaces an earlier one.
    bool loadScene(std::string_view name);
    // The name of the current scene; "" before the first load.
    const std::string& sceneName() const { return sceneName_; }
    // True while a loadScene waits for the end of the frame.
    bool sceneLoadPending() const { return pendingScene_.has_value(); }
    // Builds "layouts/<name>.layout" at once under `parent` (nullptr: as scene roots);
    // false, logging file and line, and building nothing when it is missing or bad.
    // A node line's include=PART builds "layouts/<PART>.layout" under that node (LAYOUTS.md).
    bool buildLayout(std::string_view name, Node* parent);
    // Same from text; `file` names it in messages.
    bool buildLayoutText(std::string_view text, std::string_view file, Node* parent);
    // Subscribes to scene changes; returns an id for removal. Listeners run in subscription order.
    int addSceneChangedListener(SceneChangedListener listener);
    // Unsubscribes; a listener removed during the event is not called afterwards.
    void removeSceneChangedListener(int id);

    // --- Frame loop ---
    // Runs one frame (see the top of this file).
    void tick();
    // Replaces the clock (nullptr: back to the system clock); the world does not own it.
    void setClock(Clock* clock);
    // The clock in use, safe to read from worker threads.
    const Clock& clock() const { return *clock_; }
    // Seconds since the clock started, sampled at the start of this frame.
    double time() const { return time_; }
    // Seconds since the previous frame began (the first frame: since construction or setClock).
    double deltaTime() const { return delta_; }
    // Whole seconds since 1970 (UTC), read now.
    std::int64_t secondsSince1970() const { return clock_->secondsSince1970(); }
    // Frames begun so far.
    std::uint64_t frameCount() const { return frames_; }

private:
    friend class Node;

    // Where a built component was written: "File.layout:12", then, innermost first, the
    // lines of the layouts that included its part ("Screen.layout:3: in the layout 'Part'
    // included here").
    struct Origin {
        std::string line;
        std::vector<std::string> includedAt;
    };
    // A subtree built but not yet attached; its components are not awake.
    struct Built {
        std::vector<std::unique_ptr<Node>> roots;
        std::vector<Component*> components; // creation order
        std::vector<Origin> origins;        // one per component of a layout build
    };

    std::unique_ptr<Node> makeNode(std::string name);
    bool readLayoutAsset(std::string_view name, Layout& out);
    // `chain` holds the layouts being built, outermost first, to refuse include cycles.
    // The node references of every component, the included parts' too, are checked by the
    // outermost build, once the whole tree stands: a part's node may name its siblings.
    bool build(const Layout& layout, Built& out, std::vector<std::string>& chain);
    std::unique_ptr<Node> copyDetached(Node& source, Built& out);
    void attachBuilt(Built& built, Node* parent);
    void registerComponent(Component& c);
    void markDestroyed(Node& node);
    void applySceneLoad();
    void freeDestroyed();
    void notifyDestroy(Node& node);
    void startPending();
    void updateStarted();
    void fireSceneChanged(const std::string& oldScene, const std::string& newScene);

    Assets assets_;
    ComponentRegistry registry_;
    Input input_;
    Themes themes_;
    mutable std::shared_ptr<const VectorArt> vectors_;
    ExternalLinks links_;
    Handle<Node> modal_;
    SystemClock systemClock_;
    Clock* clock_ = &systemClock_;
    double time_ = 0;
    double previousSample_ = 0;
    double delta_ = 0;
    std::uint64_t frames_ = 0;

    std::unique_ptr<Node> sceneRoot_;
    std::unique_ptr<Node> keptRoot_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<Component*> live_;     // awake components, creation order
    std::vector<Component*> toStart_;  // awake but not started, creation order

    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    std::unique_ptr<Built> pendingBuilt_;
    std::vector<std::pair<int, SceneChangedListener>> sceneListeners_;
    int nextListenerId_ = 1;
};

} // namespace pf
