/*
 * Keeps a page number and a page count in step with the buttons, input field and label. Clicks and
 * typed numbers go through updateCurrentPage, the one place that calls the owner back, and each
 * change ends in updateUI. The set-up resets both numbers, so it has to run before the owner
 * passes a page count; setting the callback first ensures that.
 */
#include "widgets/Pagination.h"

#include "core/Numbers.h"
#include "platform/Button.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/Text.h"

#include <cstdint>

namespace gd {

void Pagination::init()
{
    // Without this guard a second run would add the listeners again, and one click would move two
    // pages.
    if (initiated_)
        return;
    initiated_ = true;
    currentPage_ = 0;
    totalPages_ = 0;
    updateCurrentPage(0);
    if (auto* back = node().findComponent<pf::Button>("BackButton"))
        back->addListener([this] { updateCurrentPage(currentPage_ - 1); });
    if (auto* next = node().findComponent<pf::Button>("NextButton"))
        next->addListener([this] { updateCurrentPage(currentPage_ + 1); });
    if (auto* go = node().findComponent<pf::Button>("GoButton"))
        go->addListener([this] { goToTypedPage(); });
}

void Pagination::setCallback(std::function<void(int)> callback)
{
    init();
    pageCallback_ = std::move(callback);
}

void Pagination::updateTotalPages(int totalPages)
{
    totalPages_ = totalPages > 0 ? totalPages : 0;
    if (totalPages_ == 0)
        currentPage_ = 0; // nothing to show: the bar reads "1" of "/0", both buttons off
    updateUI();
}

void Pagination::updateCurrentPage(int page)
{
    // Asking for the current page calls nobody back, so an owner that resets to page 0 while
    // already there has to redraw its rows itself.
    if (page >= 0 && page != currentPage_ && page < totalPages_) {
        // Stored before the callback, so an owner that reads currentPage() inside it gets the new
        // page.
        currentPage_ = page;
        if (pageCallback_)
            pageCallback_(page);
    }
    updateUI();
}

void Pagination::goToTypedPage()
{
    auto* input = node().findComponent<pf::InputField>("PageInput");
    std::int32_t typed = 0;
    if (!input || !parseInt(input->text(), typed))
        return;
    // Typed pages count from 1; in 64 bits so that the smallest int does not wrap.
    const std::int64_t page = static_cast<std::int64_t>(typed) - 1;
    // The range check comes before the cast, so the value surely fits an int. Typing 3 asks for
    // page 2, and a number out of range is replaced by the current page.
    if (page >= 0 && page < totalPages_)
        updateCurrentPage(static_cast<int>(page));
    else
        updateUI();
}

void Pagination::updateUI()
{
    if (auto* back = node().findComponent<pf::Button>("BackButton"))
        back->setInteractable(currentPage_ >= 1);
    // With five pages the last index is 4, and 4 + 1 < 5 is false, so the button goes off there.
    if (auto* next = node().findComponent<pf::Button>("NextButton"))
        next->setInteractable(currentPage_ + 1 < totalPages_);
    if (auto* input = node().findComponent<pf::InputField>("PageInput"))
        input->setText(formatInt(currentPage_ + 1));
    if (auto* label = node().findComponent<pf::Text>("Page/Text"))
        label->setText("/" + formatInt(totalPages_));
}

} // namespace gd
