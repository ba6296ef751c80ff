#pragma once
// Where the button editor opens and how its parts follow its size. Distances are the
// program's twips (15 per pixel); results are pixels.
#include <QMargins>
#include <QRect>
#include <QSize>

namespace editing {

constexpr int kTwipsPerPixel = 15;
constexpr int pixels(int twips) { return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel; }

// The smallest editor: 7000 x 5980 twips.
constexpr QSize kMinimumEditorSize{pixels(7000), pixels(5980)};
// The editor's width beside its left column (the command list and the margins).
constexpr int kBesideLeftColumn = pixels(3480);
// The size of a first opening: room for every label in a desktop font.
constexpr QSize kDefaultEditorSize{pixels(8400), pixels(6600)};

// Where the button editor (and the profile settings) open: the window's frame, that is
// its inner rectangle grown by `frame`, centred horizontally, 300 twips above the panel's
// frame, else 300 twips below it, kept on the screen. The result is the inner rectangle;
// a geometry remembered from an earlier opening (non-empty) wins as it is.
QRect editorPlacement(const QRect& screen, const QRect& panel, const QSize& inner, const QRect& remembered,
                      const QMargins& frame = {});

// The parts whose size or place follows the editor's size.
struct EditorLayout {
    int leftWidth = 0;        // the macro box's column
    int macroBoxHeight = 0;
    int commandListHeight = 0;
    int toggleRowY = 0;       // encryption, exit mark, single step, text-end mark, list size, info mode
    int richRowY = 0;         // "Rich", the recorder box, key-to-command
    int descriptionY = 0;
    int mainButtonsY = 0;     // OK, Cancel, Apply
};
// client: the editor's inner size; longList: the list-size toggle.
EditorLayout editorLayout(const QSize& client, bool longList);

}  // namespace editing
