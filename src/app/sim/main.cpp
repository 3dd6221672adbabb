#include <cstdio>

int main()
{
    std::puts("gridiron-sim: the headless Gridiron Dynasty tool (nothing to run yet)");
    return 0;
}
