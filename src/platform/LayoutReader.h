#pragma once
// Layout files (assets/layouts/<Scene>.layout): a tree of named nodes with
// their components and settings, one node per line. LAYOUTS.md has examples.
//
//   # Main menu
//   Canvas
//     Title [Text text="Gridiron Dynasty" color=#FFFFFF]
//     "Play Button" position=0,-120,0 [Image color=#1E3A8AFF] [Button]
//     Rows
//     Row active=false          # a row template, copied by the screen
//       Name [Text]
//
// Grammar, per line:
//   line         := indent name { node-setting | component } [ comment ]
//   indent       := 2 spaces per level (no tabs); one level deeper than the line above at most
//   name         := token                      (not empty, no '/')
//   node-setting := active=true | active=false | position=X,Y,Z | scale=X,Y,Z
//                 | size=W,H | stack=none|vertical|horizontal | spacing=N | padding=N
//                 | fit=true|false | ignoreLayout=true|false
//                 | anchor=X0,Y0,X1,Y1                               (see Rect.h)
//                 | include=LAYOUT{|LAYOUT}  (builds each layouts/LAYOUT.layout under the
//                                            node, in order)
//   component    := '[' type { key=value } ']'
//   type, key    := token; key=value is one token (no blanks around '=')
//   token        := characters other than blanks, '[' and ']', in which a quoted part
//                   "..." may hold anything; inside quotes \" \\ and \n are escapes
//   comment      := '#' at the start of a token, to the end of the line; a '#' inside
//                   a token is kept (color=#00000080)
// Blank and comment-only lines are skipped; "\n", "\r\n" and "\r" end lines and a
// leading byte-order mark is ignored. A setting key appears once per component.
// Component types and their keys are checked when the layout is built (World),
// with the same "<file>:<line>: <message>" report as syntax errors here.

#include "platform/Rect.h"
#include "platform/Vec3.h"

#include <string>
#include <string_view>
#include <vector>

namespace pf {

// One key=value of a component (its line is the node's line).
struct LayoutSetting {
    std::string key;
    std::string value;
};

// One [Type key=value ...] group.
struct LayoutComponent {
    std::string type;
    std::vector<LayoutSetting> settings;
};

// One node line; depth 0 is a root of the layout.
struct LayoutNode {
    int line = 0;
    int depth = 0;
    std::string name;
    bool active = true;
    Vec3 position;
    Vec3 scale{1, 1, 1};
    LayoutHints hints;
    std::vector<LayoutComponent> components;
    std::vector<std::string> include; // the layouts built under this node first, in order
};

// A whole layout: its nodes in file order (each node's subtree follows it).
struct Layout {
    std::string file;
    std::vector<LayoutNode> nodes;
};

// Reads layout text; `file` names it in messages. On a syntax error logs
// "<file>:<line>: <message>" and returns false with `out` unchanged.
bool readLayout(std::string_view text, std::string_view file, Layout& out);

} // namespace pf
