#pragma once
// The base of every screen component (the scene's object under "Canvas"): the set-up all
// screens share, run once, in this order, when the screen starts:
//
//   1. Helper::init (the registry, the data path, the prompt container moved under the
//      overlay);
//   2. the screen's prompts registered once: registerPrompts(), then "Help" (accept:
//      close, no cancel) when the screen has a help key or a "Header" > "HelpButton";
//      a screen whose "Help" does something else registers it itself in registerPrompts
//      (the first registration of a name stays);
//   3. the back button (backButtonPath, "Header" > "BackButton") gets the navigator's
//      back action, and "Header" > "HelpButton", when there is one, opens "Help" with the
//      empty message (the layout's own help text);
//   4. setupScreen(), the screen's own set-up;
//   5. on the first visit of its help key (GameInfo::checkHelpScreen false), "Help" opens.
//
// A screen:
//
//   class RosterScreen : public Screen {
//   public:
//       RosterScreen() { helpKey = "Roster2"; }
//   protected:
//       void registerPrompts() override { addPrompt("Info", {}, [this] { closePrompts(); }); }
//       void setupScreen() override { ...find its controls, fill its lists... }
//   };
//
// Lists show their "NotFound" through updateNotFound (widgets/NotFound.h). Main thread.

#include "core/Helper.h"

#include <string>
#include <string_view>

namespace gd {

// Makes a click on the Button at `path` below `owner`'s node load the scene `scene` through
// the navigator (the scene's exact name; a scene without a layout is refused there, logged,
// and the screen stays). The button's earlier listeners are dropped first, so a panel that
// is redrawn keeps one action per button. False, logged, when there is no such button.
bool bindSceneButton(Helper& owner, std::string_view path, std::string scene);
// Makes a click on the Button at `path` below `owner`'s node run the navigator's back
// action; false when there is no such button.
bool bindBackButton(Helper& owner, std::string_view path);

class Screen : public Helper {
public:
    // The key of the help shown on the first visit ("" for a screen without help). Set it
    // in the derived constructor.
    std::string helpKey;
    // The back button's path from the screen's node; the hub's lies deeper.
    std::string backButtonPath = "Header/BackButton";

    // Runs steps 1 to 4 above once (a later call does nothing), for an owner that needs
    // the screen ready before it starts. start() calls it, then step 5.
    void setUpScreen();
    // True once setUpScreen ran.
    bool screenSetUp() const { return screenSetUp_; }
    // Opens "Help" with the empty message, as the help button does.
    void openHelp();

protected:
    // Registers the screen's prompts (Helper::addPrompt); called once, after Helper::init.
    virtual void registerPrompts() {}
    // The screen's own set-up; called once, after the prompts and buttons are wired.
    virtual void setupScreen() {}
    // The shared set-up and the first-visit help. A screen with more to do when it starts
    // puts it in setupScreen rather than overriding this.
    void start() override;

private:
    bool screenSetUp_ = false;
};

} // namespace gd
