/*
 * Drives a demo screen by subscribing to controls found by path under its own node and writing
 * what each reports into one status line. World calls start() once, which adds the listeners;
 * after that the callbacks and the per-frame update() report through show(), which keeps the text
 * and hands it to the label. Opening the prompt makes its panel the world's modal node, and its
 * buttons or the back key undo that. GalleryFadeCard stands apart and reacts only to an animation
 * message.
 */
#include "platform/WidgetGallery.h"

#include "platform/Button.h"
#include "platform/ColorPicker.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/PageView.h"
#include "platform/ParticleSystem.h"
#include "platform/ReorderList.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/World.h"

#include <array>

namespace pf {
namespace {

constexpr double kConfettiSeconds = 3;
constexpr std::string_view kForumAddress = "https://gridiron-dynasty.example/forum";

// Takes a null node so that lookup and component query chain in one expression: a missing node and
// a missing component both give nullptr, and the caller's one test covers both.
template <class T>
T* componentAt(Node* n)
{
    return n ? n->getComponent<T>() : nullptr;
}

} // namespace

Node* WidgetGallery::at(std::string_view path) const
{
    Node* n = node().find(path);
    if (!n)
        log("widget gallery: no node '" + std::string(path) + "'");
    return n;
}

void WidgetGallery::show(std::string status)
{
    // Stored before the label is looked up, so status() is right even when the layout has no
    // "Status" text.
    status_ = std::move(status);
    if (auto* t = componentAt<Text>(at("Status")))
        t->setText(status_);
}

void WidgetGallery::openPrompt()
{
    // World::find passes over inactive nodes, so "Overlay" itself must stay active; only its
    // children are switched on and off.
    Node* overlay = world().find("Overlay");
    if (!overlay)
        return;
    if (Node* blur = overlay->child("Blur"))
        blur->setActive(true);
    if (Node* prompt = overlay->child("Prompt")) {
        prompt->setActive(true);
        // From here World::acceptsInput admits just the prompt and nodes below it, and only while
        // they are active, hence the activation first.
        world().setModalNode(prompt);
    }
    show("Prompt open: only its buttons answer");
}

void WidgetGallery::closePrompt()
{
    Node* overlay = world().find("Overlay");
    if (!overlay)
        return;
    if (Node* blur = overlay->child("Blur"))
        blur->setActive(false);
    if (Node* prompt = overlay->child("Prompt"))
        prompt->setActive(false);
    // With no modal node, acceptsInput goes back to admitting any active node of this world.
    world().setModalNode(nullptr);
}

void WidgetGallery::start()
{
    show(status_);
    if (auto* b = componentAt<Button>(at("Buttons/AcceptButton")))
        b->addListener([this] { show("AcceptButton clicked (" + formatInt(++acceptClicks_) + ")"); });
    if (auto* b = componentAt<Button>(at("Buttons/CancelButton")))
        b->addListener([this] { show("CancelButton clicked"); });
    if (auto* b = componentAt<Button>(at("Actions/ThemeButton")))
        b->addListener([this] {
            Themes& themes = world().themes();
            const std::string next = themes.activeVariant(Themes::defaultTheme) == "Dark" ? "Light" : "Dark";
            themes.activate(Themes::defaultTheme, next);
            show("Theme: " + next);
        });
    if (auto* b = componentAt<Button>(at("Actions/PromptButton")))
        b->addListener([this] { openPrompt(); });
    if (auto* b = componentAt<Button>(at("Actions/ConfettiButton")))
        b->addListener([this] {
            for (ParticleSystem* p : {componentAt<ParticleSystem>(world().find("Confetti1")),
                                      componentAt<ParticleSystem>(world().find("Confetti2"))})
                if (p)
                    p->play();
            // Another click starts the count again: pressed 2 seconds in, the confetti stops 3
            // seconds after that press, not 1.
            confettiLeft_ = kConfettiSeconds;
            show("Confetti!");
        });
    if (auto* b = componentAt<Button>(at("Actions/LinkButton")))
        b->addListener([this] {
            show(world().links().open(kForumAddress) ? "Opened " + std::string(kForumAddress)
                                                      : std::string("The link did not open"));
        });
    if (auto* d = componentAt<Dropdown>(at("FormationRow/Formation")))
        d->onValueChanged().add([this, d](int i) {
            show("Formation: " + d->options()[static_cast<std::size_t>(i)]);
        });
    if (auto* f = componentAt<InputField>(at("NameRow/CoachName")))
        f->onValueChanged().add([this](const std::string& text) { show("Coach: " + text); });
    if (auto* s = componentAt<Slider>(at("TimeRow/TimeSlider"))) {
        s->onDrag().add([this](float v) { show("Time: " + formatFloat(v) + " min"); });
        s->onPointerUp().add([this, s] { show("Time set to " + formatFloat(s->value()) + " min"); });
    }
    if (auto* t = componentAt<Toggle>(at("AutoSaveRow/AutoSave")))
        t->onValueChanged().add([this](bool on) { show(on ? "Autosave on" : "Autosave off"); });
    if (auto* c = componentAt<ColorPicker>(at("ColorRow/TeamColor")))
        c->onColorChanged().add([this](const Color& color) {
            if (auto* swatch = componentAt<Image>(at("ColorRow/Swatch")))
                swatch->setColor(color);
            show("Team colour " + color.toHex().substr(0, 7));
        });
    if (auto* p = componentAt<PageView>(at("Pages")))
        p->onPageChangeEnded().add([this](int page) { show("Page " + formatInt(page + 1)); });
    if (auto* r = componentAt<ReorderList>(at("DepthChart")))
        r->onDrop().add([this](const ReorderDrop& drop) {
            // The drop counts slots from 0 and the label from 1, so toIndex 0 reads "slot 1".
            show(drop.row->name() + " moved to slot " + formatInt(drop.toIndex + 1));
        });
    if (Node* overlay = world().find("Overlay")) {
        // The listener copies `name`, a pointer to a string literal, so it stays valid after the
        // loop ends.
        for (const char* name : {"Prompt/Footer/OkButton", "Prompt/Footer/CloseButton"})
            if (auto* b = componentAt<Button>(overlay->find(name)))
                b->addListener([this, name] {
                    closePrompt();
                    show(std::string(name) == "Prompt/Footer/OkButton" ? "Prompt accepted" : "Prompt closed");
                });
    }
}

void WidgetGallery::update()
{
    if (world().input().backReleased()) {
        if (world().modalNode()) {
            closePrompt();
            show("Back key closed the prompt");
        } else {
            show("Back key");
        }
    }
    // Fails once the count is used up, so each run is stopped once: 0.01 left less a 0.016 frame
    // gives -0.006, and the next frame skips the block.
    if (confettiLeft_ > 0) {
        confettiLeft_ -= world().deltaTime();
        if (confettiLeft_ <= 0)
            for (const char* name : {"Confetti1", "Confetti2"})
                if (auto* p = componentAt<ParticleSystem>(world().find(name)))
                    p->stop();
    }
}

void GalleryFadeCard::awake()
{
    addMessageHandler("updateAnimation", [this] {
        static constexpr std::array<std::string_view, 3> lines = {
            "Fades swap their text at the midpoint", "Animation events call named methods",
            "Players of the week: QB J. Harmon"};
        // Counted before the line is picked, so the first event shows lines[1], the second
        // lines[2], and the third wraps to lines[0].
        ++swaps_;
        if (auto* t = node().getComponentInChildren<Text>())
            t->setText(std::string(lines[static_cast<std::size_t>(swaps_) % lines.size()]));
    });
}

void registerWidgetGallery(ComponentRegistry& registry)
{
    registry.add<WidgetGallery>("WidgetGallery");
    registry.add<GalleryFadeCard>("GalleryFadeCard");
}

} // namespace pf
