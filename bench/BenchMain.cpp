// The one main of gridiron_bench; every bench/*.cpp registers its benchmarks with it.
// The whole run uses a fresh, empty data folder of its own (GRIDIRON_DATA_DIR), removed at
// the end, so no benchmark reads or writes the user's saves and preferences.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "gridiron-bench-data-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr || ::setenv("GRIDIRON_DATA_DIR", folder.c_str(), 1) != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
