#include "widgets/Pagination.h"

#include "core/Numbers.h"
#include "platform/Button.h"
#include "platform/InputField.h"
#include "platform/Node.h"
#include "platform/Text.h"

#include <cstdint>

namespace gd {
namespace {

template <class T>
T* componentAt(pf::Node& from, std::string_view path)
{
    pf::Node* node = from.find(path);
    return node ? node->getComponent<T>() : nullptr;
}

} // namespace

void Pagination::init()
{
    if (initiated_)
        return;
    initiated_ = true;
    currentPage_ = 0;
    totalPages_ = 0;
    updateCurrentPage(0);
    if (auto* back = componentAt<pf::Button>(node(), "BackButton"))
        back->addListener([this] { updateCurrentPage(currentPage_ - 1); });
    if (auto* next = componentAt<pf::Button>(node(), "NextButton"))
        next->addListener([this] { updateCurrentPage(currentPage_ + 1); });
    if (auto* go = componentAt<pf::Button>(node(), "GoButton"))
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
    if (page >= 0 && page != currentPage_ && page < totalPages_) {
        currentPage_ = page;
        if (pageCallback_)
            pageCallback_(page);
    }
    updateUI();
}

void Pagination::goToTypedPage()
{
    auto* input = componentAt<pf::InputField>(node(), "PageInput");
    std::int32_t typed = 0;
    if (!input || !parseInt(input->text(), typed))
        return;
    // Typed pages count from 1; in 64 bits so that the smallest int does not wrap.
    const std::int64_t page = static_cast<std::int64_t>(typed) - 1;
    if (page >= 0 && page < totalPages_)
        updateCurrentPage(static_cast<int>(page));
    else
        updateUI();
}

void Pagination::updateUI()
{
    if (auto* back = componentAt<pf::Button>(node(), "BackButton"))
        back->setInteractable(currentPage_ >= 1);
    if (auto* next = componentAt<pf::Button>(node(), "NextButton"))
        next->setInteractable(currentPage_ + 1 < totalPages_);
    if (auto* input = componentAt<pf::InputField>(node(), "PageInput"))
        input->setText(formatInt(currentPage_ + 1));
    if (auto* label = componentAt<pf::Text>(node(), "Page/Text"))
        label->setText("/" + formatInt(totalPages_));
}

} // namespace gd
