#pragma once
// The seed every test starts from (TestMain.cpp seeds Rand with it before each test), so
// that a failure can be replayed exactly.

#include <cstdint>

namespace gd::test {

inline constexpr std::uint64_t testSeed = 20190901;

} // namespace gd::test
