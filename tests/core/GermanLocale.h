#pragma once

#include <locale>
#include <stdexcept>

namespace gd::test {

// Sets a German global locale (',' decimal point, '.' group separator) for one test and
// restores the previous one afterwards. active() is false when the machine lacks the
// locale; the test then skips.
class GermanLocale {
public:
    GermanLocale() : previous_(std::locale())
    {
        try {
            std::locale::global(std::locale("de_DE.UTF-8"));
            active_ = true;
        } catch (const std::runtime_error&) {
            active_ = false;
        }
    }

    ~GermanLocale()
    {
        if (active_) {
            std::locale::global(previous_);
        }
    }

    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    bool active() const { return active_; }

private:
    std::locale previous_;
    bool active_ = false;
};

} // namespace gd::test

// Skips the test when the German locale is missing (CI needs de_DE.UTF-8 generated).
#define GD_REQUIRE_GERMAN_LOCALE(guard)                                                     \
    if (!(guard).active()) {                                                                \
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";                            \
    }
