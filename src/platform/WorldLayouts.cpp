// World: building layouts, scene loads and copies of node subtrees. Every
// build happens off-tree first, so a bad layout leaves nothing behind.

#include "platform/World.h"

#include "platform/Log.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace pf {
namespace {

// Returns false after logging "file:line: message", so a build step can report and give up in one
// statement.
bool fail(const Layout& layout, int line, const std::string& message)
{
    log(layout.file + ":" + formatInt(line) + ": " + message);
    return false;
}

// The first node reference of `c` that names no fitting node, as "<Type>.<key>: <why>";
// "" when all fit. Runs on the whole built tree, so a path may name any node of it.
std::string nodeRefProblem(Component& c, FieldList& fields)
{
    for (const Field& f : fields.all()) {
        std::string why;
        if (auto* ref = std::get_if<NodeRef*>(&f.target))
            why = (*ref)->problem(c.node());
        else if (auto* refs = std::get_if<NodeRefList*>(&f.target))
            why = (*refs)->problem(c.node());
        // The first misfit ends the search, so a component with two bad references reports the
        // earlier declared one.
        if (!why.empty())
            return c.typeName() + "." + std::string(f.key) + ": " + why;
    }
    return "";
}

} // namespace

// The path handed to the reader is the resolved one of the asset, so messages about the layout
// point at the file that was read.
bool World::readLayoutAsset(std::string_view name, Layout& out)
{
    const std::string asset = "layouts/" + std::string(name) + ".layout";
    std::string text;
    if (!assets_.readText(asset, text))
        return false;
    return readLayout(text, assets_.pathOf(asset).string(), out);
}

// Turns the flat, depth-marked node list back into a tree, parents before children. Everything
// grows in the local `built`, and `out` is assigned at the very end, so an early return frees the
// half-made tree and leaves `out` as it was. The caller must already have put this layout's own
// name on `chain`.
bool World::build(const Layout& layout, Built& out, std::vector<std::string>& chain)
{
    Built built;
    std::vector<Node*> ancestors; // ancestors[d] is the open node at depth d
    for (const LayoutNode& entry : layout.nodes) {
        std::unique_ptr<Node> node = makeNode(entry.name);
        node->active_ = entry.active;
        node->position_ = entry.position;
        node->scale_ = entry.scale;
        node->hints_ = entry.hints;

        for (const LayoutComponent& cs : entry.components) {
            const ComponentFactory* factory = registry_.factory(cs.type);
            if (!factory)
                return fail(layout, entry.line, "unknown component type '" + cs.type + "'");
            std::unique_ptr<Component> c = (*factory)();
            if (!c)
                return fail(layout, entry.line, "component type '" + cs.type + "' made nothing");
            c->node_ = node.get();
            c->type_ = cs.type;
            // A copy of the factory stays with the component so that copyDetached can make another
            // of the same type later.
            c->maker_ = *factory;
            FieldList fields;
            c->declareFields(fields);
            for (const LayoutSetting& s : cs.settings) {
                const Field* f = fields.find(s.key);
                if (!f)
                    return fail(layout, entry.line, cs.type + " has no setting '" + s.key + "'");
                // The value is written through the field's target straight into the new component.
                // Node references are not resolved yet, as the nodes they name may come later in
                // the list.
                if (!setFieldFromText(f->target, s.value))
                    return fail(layout, entry.line,
                                "bad value '" + s.value + "' for " + cs.type + "." + s.key);
            }
            // Ownership goes to the node two lines down, while this raw pointer stays good as long
            // as the node keeps the component. `components` and `origins` must grow in step,
            // because the reference check below pairs them by index.
            built.components.push_back(c.get());
            built.origins.push_back({layout.file + ":" + formatInt(entry.line), {}});
            node->components_.push_back(std::move(c));
        }

        // Parts are hung under the node now, so their roots come before the children written below
        // this node in the layout, which are adopted on later turns of the outer loop.
        for (const std::string& include : entry.include) {
            // With A including B and B including A, the chain is A, B when A turns up again, and
            // the message reads "include cycle: A > B > A". The same part may still be included
            // twice side by side, since its name is popped after its build.
            if (std::find(chain.begin(), chain.end(), include) != chain.end()) {
                std::string path;
                for (const std::string& name : chain)
                    path += name + " > ";
                return fail(layout, entry.line, "include cycle: " + path + include);
            }
            Layout part;
            if (!readLayoutAsset(include, part))
                return fail(layout, entry.line, "cannot include the layout '" + include + "'");
            Built inner;
            chain.push_back(include);
            const bool ok = build(part, inner, chain);
            chain.pop_back();
            // The inner build has logged its own failure by now, so the log runs from the faulty
            // line outwards through the including layouts.
            if (!ok)
                return fail(layout, entry.line, "in the layout '" + include + "' included here");
            for (auto& root : inner.roots)
                node->adopt(std::move(root));
            built.components.insert(built.components.end(), inner.components.begin(), inner.components.end());
            const std::string site =
                layout.file + ":" + formatInt(entry.line) + ": in the layout '" + include + "' included here";
            // Every enclosing build appends its own site here, which gives the innermost-first
            // order that Origin promises.
            for (Origin& origin : inner.origins) {
                origin.includedAt.push_back(site);
                built.origins.push_back(std::move(origin));
            }
        }

        // Taken before the node is moved to its owner, since `node` is empty afterwards but the
        // depth list still needs the address.
        Node* raw = node.get();
        const std::size_t depth = static_cast<std::size_t>(entry.depth);
        // Cutting the list to `depth` closes the finished branches and leaves the parent last. For
        // depths 0, 1, 2, 1 the fourth node finds three open nodes, cuts them to the root and
        // becomes the root's second child.
        ancestors.resize(depth); // the reader guarantees depth <= previous depth + 1
        if (depth == 0)
            built.roots.push_back(std::move(node));
        else
            ancestors.back()->adopt(std::move(node));
        ancestors.push_back(raw);
    }
    // References are checked once the whole tree stands, since they may point down or
    // across: the outermost build checks every component, those of its parts included.
    if (chain.size() == 1) {
        for (std::size_t i = 0; i < built.components.size(); ++i) {
            Component& c = *built.components[i];
            FieldList fields;
            c.declareFields(fields);
            if (const std::string why = nodeRefProblem(c, fields); !why.empty()) {
                const Origin& origin = built.origins[i];
                log(origin.line + ": " + why);
                for (const std::string& site : origin.includedAt)
                    log(site);
                return false;
            }
        }
    }
    out = std::move(built);
    return true;
}

// Copies the node's own components before going down into the children, so `out.components` keeps
// parents ahead of children for the later awake order. Nothing is attached to the live tree here.
std::unique_ptr<Node> World::copyDetached(Node& source, Built& out)
{
    std::unique_ptr<Node> node = makeNode(source.name_);
    node->active_ = source.active_;
    node->position_ = source.position_;
    node->scale_ = source.scale_;
    node->hints_ = source.hints_;
    for (const auto& original : source.components_) {
        // Without a factory there is no way to make a second instance, so such a component is left
        // out of the copy.
        if (!original->maker_)
            continue;
        std::unique_ptr<Component> c = original->maker_();
        if (!c)
            continue;
        c->node_ = node.get();
        c->type_ = original->type_;
        c->maker_ = original->maker_;
        FieldList from;
        FieldList to;
        original->declareFields(from);
        c->declareFields(to);
        // Fields are paired by position, not by key, so declareFields must declare the same fields
        // in the same order on both instances. The smaller count keeps the loop inside both lists
        // should they differ.
        const std::size_t n = std::min(from.all().size(), to.all().size());
        for (std::size_t i = 0; i < n; ++i)
            copyField(from.all()[i].target, to.all()[i].target);
        out.components.push_back(c.get());
        node->components_.push_back(std::move(c));
    }
    for (const auto& child : source.children_)
        node->adopt(copyDetached(*child, out));
    return node;
}

// Hands the finished roots to `parent` or the scene root, then registers the components in
// creation order. Both lists of `built` are emptied on the way.
void World::attachBuilt(Built& built, Node* parent)
{
    Node* target = parent ? parent : sceneRoot_.get();
    for (auto& root : built.roots) {
        Node& r = *root;
        target->adopt(std::move(root));
        // A parent that is already destroyed passes that state on, so the new subtree does not
        // count as alive beneath it.
        if (target->destroyed_)
            markDestroyed(r);
    }
    built.roots.clear();
    // Every node is in place before the first awake, so awake() can look around.
    for (Component* c : built.components)
        registerComponent(*c);
    built.components.clear();
}

// The chain starts with the layout's own name, so including itself is refused at once, and its
// length of one marks the outermost build, which checks the node references.
bool World::buildLayout(std::string_view name, Node* parent)
{
    Layout layout;
    Built built;
    std::vector<std::string> chain{std::string(name)};
    if (!readLayoutAsset(name, layout) || !build(layout, built, chain))
        return false;
    attachBuilt(built, parent);
    return true;
}

// Here `file` opens the chain as plain text, and include names are compared with it exactly as
// given.
bool World::buildLayoutText(std::string_view text, std::string_view file, Node* parent)
{
    Layout layout;
    Built built;
    std::vector<std::string> chain{std::string(file)};
    if (!readLayout(text, file, layout) || !build(layout, built, chain))
        return false;
    attachBuilt(built, parent);
    return true;
}

// The copy is complete before it is attached, so `parent` may lie inside `source` without the copy
// running into itself.
Node* World::copy(Node& source, Node* parent)
{
    if (source.destroyed_ || source.container_ || source.world_ != this)
        return nullptr;
    if (parent && parent->world_ != this)
        return nullptr;
    Built built;
    built.roots.push_back(copyDetached(source, built));
    // Fetched before attachBuilt moves the owner and clears the list; the node itself stays at the
    // same address.
    Node* made = built.roots.front().get();
    attachBuilt(built, parent);
    return made;
}

// The new scene is built here but stays off-tree until applySceneLoad. A failed request returns
// before the pending fields are touched, so an earlier good request still stands, while a
// successful one replaces it and frees its unused tree.
bool World::loadScene(std::string_view name)
{
    Layout layout;
    auto built = std::make_unique<Built>();
    std::vector<std::string> chain{std::string(name)};
    if (!readLayoutAsset(name, layout) || !build(layout, *built, chain))
        return false;
    pendingScene_ = std::string(name);
    pendingBuilt_ = std::move(built);
    return true;
}

void World::applySceneLoad()
{
    if (!pendingScene_)
        return;
    // Take the request first: a load asked for from here on waits for the next frame.
    const std::string newScene = std::move(*pendingScene_);
    pendingScene_.reset();
    std::unique_ptr<Built> built = std::move(pendingBuilt_);

    // sceneRoots() returns its own list, so detaching roots does not disturb this loop.
    for (Node* root : sceneRoots())
        destroy(*root);
    freeDestroyed(); // the old scene says goodbye before the new one wakes

    // The old name is saved for the listeners, and the new one is set before attaching, so
    // components that wake during the attach already read the new scene's name.
    const std::string oldScene = sceneName_;
    sceneName_ = newScene;
    attachBuilt(*built, nullptr);
    fireSceneChanged(oldScene, newScene);
}

} // namespace pf
