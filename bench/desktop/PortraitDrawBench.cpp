// How long the window takes to draw a screen full of portraits: a roster list shows dozens
// of faces at 48 units and a card a few at 140, and the frame must stay well under 16 ms.
// Draws the scene with the desktop drawer into an ImGui frame without a window (no pixels
// are rasterized: this is the game's share of the frame) and reports the vertices made.
#include "app/game/desktop/SceneDrawer.h"
#include "core/GameManager.h"
#include "core/Rand.h"
#include "league/Avatar.h"
#include "platform/LayoutPass.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "season/HeadlessGame.h"
#include "widgets/Portrait.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>

namespace {

// `small` portraits of 48 in rows of eight and `large` of 140 below them, each a random face.
void buildPortraits(gd::HeadlessGame& game, int small, int large)
{
    std::string layout = "Canvas stack=vertical spacing=4\n";
    for (int row = 0; row * 8 < small; ++row) {
        layout += "  Row" + std::to_string(row) + " size=0,48 stack=horizontal spacing=4\n";
        for (int i = row * 8; i < small && i < row * 8 + 8; ++i)
            layout += "    P" + std::to_string(i) + " size=48,48 include=Portrait\n";
    }
    layout += "  Cards size=0,140 stack=horizontal spacing=4\n";
    for (int i = 0; i < large; ++i)
        layout += "    L" + std::to_string(i) + " size=140,140 include=Portrait\n";
    pf::World& world = game.world();
    world.buildLayoutText(layout, "Bench.layout", nullptr);
    gd::Rand::seed(7);
    gd::Avatar face;
    for (pf::Node* root : world.sceneRoots())
        for (int r = 0; r < root->childCount(); ++r)
            for (int i = 0; i < root->childAt(r)->childCount(); ++i) {
                face.random(game.gm(), i % 3 == 0);
                gd::updatePortrait(game.gm(), *root->childAt(r)->childAt(i), face);
                gd::updatePortraitColors(*root->childAt(r)->childAt(i), "#0B6E4F", "#F2C14E");
            }
    pf::layOut(world, 480, 800);
}

void DrawPortraits(benchmark::State& state)
{
    gd::HeadlessGame game;
    if (!game.ready()) {
        state.SkipWithError("the game did not start");
        return;
    }
    buildPortraits(game, static_cast<int>(state.range(0)), 3);

    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(480, 800);
    io.IniFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset; // as the window's renderer does
    ImFont* font = io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    {
        pf::SceneDrawer drawer(nullptr, game.world().assets().directory(), font, font);
        int vertices = 0;
        for (auto _ : state) {
            io.DeltaTime = 1.0f / 60;
            ImGui::NewFrame();
            drawer.draw(game.world());
            ImGui::Render();
            vertices = ImGui::GetDrawData()->TotalVtxCount;
        }
        state.counters["vertices"] = vertices;
    }
    ImGui::DestroyContext();
}
BENCHMARK(DrawPortraits)->Arg(24)->Arg(64)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
