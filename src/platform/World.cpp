// World: node bookkeeping and the frame loop. Layout building, scene loads and
// copies are in WorldLayouts.cpp.

#include "platform/World.h"

#include "platform/Controls.h"

#include <algorithm>
#include <mutex>

#include <tsl/ordered_map.h>

namespace pf {

World::World(Assets assets) : assets_(std::move(assets))
{
    sceneRoot_ = makeNode("<scene>");
    // The container mark makes destroy() and keepAcrossScenes() refuse this root, which has to
    // last as long as the world.
    sceneRoot_->container_ = true;
    keptRoot_ = makeNode("<kept>");
    keptRoot_->container_ = true;
    registerControls(registry_);
    if (assets_.exists("themes/themes.txt"))
        themes_.loadAsset(assets_, "themes/themes.txt");
    // Sampled here so that the first tick's delta runs from construction, not from the clock's own
    // start.
    previousSample_ = clock_->secondsSinceStart();
    time_ = previousSample_;
}

// Loads the art on first use and keeps it. Worlds whose asset resolves to the same path share one
// copy through a static map, which holds it until the program ends, so later edits to the file are
// not picked up. A missing or bad file is remembered too, as an empty set, and is not tried again.
const VectorArt& World::vectors() const
{
    if (vectors_)
        return *vectors_;
    static std::mutex mutex;
    static tsl::ordered_map<std::string, std::shared_ptr<const VectorArt>> read;
    const std::string asset = "art/vectors.txt";
    // Normalised so that different spellings of one path, such as "a/./b" and "a/b", meet in the
    // same map entry.
    const std::string path = assets_.pathOf(asset).lexically_normal().string();
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = read.find(path); it != read.end()) {
        vectors_ = it->second;
        return *vectors_;
    }
    auto art = std::make_shared<VectorArt>();
    if (assets_.exists(asset))
        art->loadAsset(assets_, asset); // a bad file is logged and leaves no pictures
    vectors_ = art;
    read.insert({path, vectors_});
    return *vectors_;
}

World::~World()
{
    pendingBuilt_.reset();
    pendingScene_.reset();
    // onDestroy may make nodes of its own; a few rounds catch those, anything
    // stranger is freed below without callbacks.
    for (int round = 0; round < 4; ++round) {
        // sceneRoots() returns its own list, so destroy() can take nodes out of the tree while
        // this loop runs.
        for (Node* n : sceneRoots())
            destroy(*n);
        for (Node* n : keptRoots())
            destroy(*n);
        freeDestroyed();
        if (!sceneRoot_->childCount() && !keptRoot_->childCount())
            break;
    }
}

std::unique_ptr<Node> World::makeNode(std::string name)
{
    return std::unique_ptr<Node>(new Node(*this, std::move(name)));
}

Node& World::createNode(std::string name, Node* parent)
{
    Node* target = parent ? parent : sceneRoot_.get();
    std::unique_ptr<Node> made = makeNode(std::move(name));
    Node& node = *made;
    // A destroyed parent has already been marked with its subtree, so a child added later must be
    // marked here.
    if (target->destroyed_)
        markDestroyed(node); // goes with its parent at the end of the frame
    target->adopt(std::move(made));
    return node;
}

// Flags the whole subtree but frees nothing: the memory stays until freeDestroyed(), so the
// frame's loops can still read dead_ through pointers they hold.
void World::markDestroyed(Node& node)
{
    node.destroyed_ = true;
    node.life_.reset();
    for (auto& c : node.components_) {
        c->dead_ = true;
        c->life_.reset();
    }
    for (auto& child : node.children_)
        markDestroyed(*child);
}

void World::destroy(Node& node)
{
    // Makes a repeated call harmless, as well as one on a descendant of a destroyed node, since
    // marking covers the subtree.
    if (node.destroyed_ || node.container_ || node.world_ != this || !node.parent_)
        return;
    markDestroyed(node);
    graveyard_.push_back(node.parent_->release(&node));
}

void World::keepAcrossScenes(Node& node)
{
    if (node.destroyed_ || node.container_ || !node.parent_ || node.persistent())
        return;
    keptRoot_->adopt(node.parent_->release(&node));
}

namespace {

// Searches depth first, testing a child before what lies below it, and everything under one child
// before the next sibling. With children A (holding an X) and X, the X inside A wins. An inactive
// node hides its whole subtree.
Node* findActiveBelow(Node& node, std::string_view name)
{
    for (int i = 0; i < node.childCount(); ++i) {
        Node* c = node.childAt(i);
        if (!c->activeSelf())
            continue;
        if (c->name() == name)
            return c;
        if (Node* deeper = findActiveBelow(*c, name))
            return deeper;
    }
    return nullptr;
}

// Commits to the first active child that matches each step and does not go back: if two siblings
// are called A and only the second holds B, "A/B" gives nullptr.
Node* walkActive(Node* at, std::string_view path)
{
    while (at && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        Node* next = nullptr;
        for (int i = 0; i < at->childCount() && !next; ++i) {
            Node* c = at->childAt(i);
            if (c->activeSelf() && c->name() == step)
                next = c;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

} // namespace

Node* World::find(std::string_view nameOrPath) const
{
    Node* containers[] = {sceneRoot_.get(), keptRoot_.get()};
    // The slash is just dropped, so "/Overlay" is still a bare name and matches at any depth, not
    // only at a root.
    if (!nameOrPath.empty() && nameOrPath.front() == '/')
        nameOrPath.remove_prefix(1);
    if (nameOrPath.empty())
        return nullptr;
    std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (Node* c : containers)
            if (Node* found = findActiveBelow(*c, nameOrPath))
                return found;
        return nullptr;
    }
    // A path: it starts at a root, and every step must be active.
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    if (rest.empty())
        return nullptr;
    for (Node* c : containers) {
        for (int i = 0; i < c->childCount(); ++i) {
            Node* root = c->childAt(i);
            if (!root->activeSelf() || root->name() != first)
                continue;
            // Roots may share a name, so a failed walk moves on to the next one.
            if (Node* found = walkActive(root, rest))
                return found;
        }
    }
    return nullptr;
}

bool World::acceptsInput(const Node& node) const
{
    if (node.world_ != this || !node.activeInHierarchy())
        return false;
    const Node* modal = modal_.get();
    if (!modal)
        return true;
    for (const Node* n = &node; n; n = n->parent_)
        if (n == modal)
            return true;
    return false;
}

std::vector<Node*> World::sceneRoots() const
{
    std::vector<Node*> out;
    for (int i = 0; i < sceneRoot_->childCount(); ++i)
        out.push_back(sceneRoot_->childAt(i));
    return out;
}

std::vector<Node*> World::keptRoots() const
{
    std::vector<Node*> out;
    for (int i = 0; i < keptRoot_->childCount(); ++i)
        out.push_back(keptRoot_->childAt(i));
    return out;
}

void World::registerComponent(Component& c)
{
    // Set before awake() because notifyDestroy() calls onDestroy only on components that carry it.
    c.awoken_ = true;
    live_.push_back(&c);
    if (!c.dead_)
        toStart_.push_back(&c);
    c.awake();
}

int World::addSceneChangedListener(SceneChangedListener listener)
{
    const int id = nextListenerId_++;
    sceneListeners_.emplace_back(id, std::move(listener));
    return id;
}

void World::removeSceneChangedListener(int id)
{
    std::erase_if(sceneListeners_, [id](const auto& entry) { return entry.first == id; });
}

void World::fireSceneChanged(const std::string& oldScene, const std::string& newScene)
{
    // Works from a snapshot of ids, since a listener may add or remove entries and so invalidate
    // iterators. Listeners added during the call wait for the next change.
    std::vector<int> ids;
    for (const auto& entry : sceneListeners_)
        ids.push_back(entry.first);
    for (int id : ids) {
        auto it = std::find_if(sceneListeners_.begin(), sceneListeners_.end(),
                               [id](const auto& entry) { return entry.first == id; });
        if (it == sceneListeners_.end())
            continue; // removed by an earlier listener
        SceneChangedListener listener = it->second; // survives its own removal
        if (listener)
            listener(oldScene, newScene);
    }
}

void World::setClock(Clock* clock)
{
    clock_ = clock ? clock : &systemClock_;
    // Sampled again because two clocks need not agree: going from a reading of 500 to one of 800
    // would otherwise make the next delta 300 seconds.
    previousSample_ = clock_->secondsSinceStart();
    time_ = previousSample_;
}

void World::tick()
{
    ++frames_;
    const double now = clock_->secondsSinceStart();
    // A clock that steps back gives 0 rather than a negative delta: from 10.0 to 9.9 yields 0, and
    // the next frame measures from 9.9.
    delta_ = std::max(0.0, now - previousSample_);
    previousSample_ = now;
    time_ = now;

    input_.beginFrame();
    // Starting comes before updating, so a component gets its first update in the frame it starts.
    // Freeing comes after both loops, which hold raw component pointers.
    startPending();
    updateStarted();
    applySceneLoad();
    freeDestroyed();
    input_.endFrame();
}

void World::startPending()
{
    std::vector<Component*> waiting;
    // By index: a start() may add components, which start in this same pass.
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        Component* c = toStart_[i];
        if (c->dead_ || c->started_)
            continue;
        if (!c->node_->activeInHierarchy()) {
            // Components on inactive nodes stay queued and are tried again each tick until their
            // node is active.
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        c->start();
    }
    toStart_ = std::move(waiting);
}

void World::updateStarted()
{
    // By index: updates may add components (they are not started, so skipped);
    // nothing is removed from live_ before the end of the frame.
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (c->started_ && !c->dead_ && c->node_->activeInHierarchy())
            c->update();
    }
}

void World::notifyDestroy(Node& node)
{
    // By index: onDestroy may add components or children to the dying node.
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
        Component& c = *node.components_[i];
        if (c.awoken_)
            c.onDestroy();
    }
    for (std::size_t i = 0; i < node.children_.size(); ++i)
        notifyDestroy(*node.children_[i]);
}

void World::freeDestroyed()
{
    // Loops because onDestroy may destroy further nodes, which land in the emptied graveyard_ and
    // form the next batch.
    while (!graveyard_.empty()) {
        std::vector<std::unique_ptr<Node>> batch = std::move(graveyard_);
        graveyard_.clear();
        for (auto& node : batch)
            notifyDestroy(*node);
        auto dead = [](const Component* c) { return c->dead_; };
        // Both lists hold raw pointers, so dead entries must leave before batch.clear() frees the
        // components.
        std::erase_if(live_, dead);
        std::erase_if(toStart_, dead);
        batch.clear();
    }
}

} // namespace pf
