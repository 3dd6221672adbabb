#pragma once
// The page bar under the paged lists: "BackButton", "NextButton", a "PageInput" field with
// its "GoButton", and the label "Page" > "Text" showing "/" and the page count. It keeps
// a 0-based current page and a page count and tells its owner about a page change through
// one callback; the owner draws that page's rows.
//
//   Pages size=0,44 stack=horizontal spacing=8 [Pagination]
//     BackButton size=64,0 [RoundedImage theme=Button] [Button]
//       Text [Text text=Back theme=ButtonText align=center]
//     PageInput size=56,0 [InputField]
//     Page size=48,0
//       Text [Text text=/0 theme=Label]
//     GoButton size=48,0 [RoundedImage theme=Button] [Button]
//       Text [Text text=Go theme=ButtonText align=center]
//     NextButton size=64,0 [RoundedImage theme=Button] [Button]
//       Text [Text text=Next theme=ButtonText align=center]
//
// Owners call updateTotalPages after a change of their data, then updateCurrentPage(0).
// The buttons are wired by the first of start() and setCallback(). Main thread.

#include "platform/Component.h"

#include <functional>

namespace gd {

class Pagination : public pf::Component {
public:
    // Runs the set-up when it has not run yet, then makes `callback` the one told of page
    // changes (replacing an earlier one; an empty function removes it).
    void setCallback(std::function<void(int page)> callback);
    // Stores the page count and redraws; the current page stays, except that with no pages
    // (0 or less) the bar goes back to page 0 ("1" of "/0") without a callback.
    void updateTotalPages(int totalPages);
    // Asks for page `page` (0-based): a page that exists and is not the current one becomes
    // current and the callback gets it; any other page only redraws, which also puts the
    // current page back into the input field.
    void updateCurrentPage(int page);

    // The current page, 0-based.
    int currentPage() const { return currentPage_; }
    // The page count.
    int totalPages() const { return totalPages_; }

protected:
    void start() override { init(); }

private:
    void init();
    void updateUI();
    // "GoButton": the typed page number, from 1, as a whole number with optional blanks and
    // sign; text that is no whole number changes nothing and stays.
    void goToTypedPage();

    bool initiated_ = false;
    int currentPage_ = 0;
    int totalPages_ = 0;
    std::function<void(int)> pageCallback_;
};

} // namespace gd
