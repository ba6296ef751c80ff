/*
 * Sets the order of every value after the header in one template that both reading and writing
 * walk. Each call on the archive a consumes or produces one line per value, so reader and writer
 * stay alike line for line. has gates the blocks by version, and setStrict switches between fatal
 * and lenient failures. if constexpr on Archive::reading adds the repairs and defaults that only a
 * read needs.
 */
#pragma once
// The one description of the configuration file's layout after the header, block by
// block, shared by the reader and the writer. `a.has(v)` says whether a file of the
// version being read holds the block (the writer holds them all); the else branches set
// the values that replace a block an older file lacks.
#include "core/ProfileStore.h"

#include <type_traits>

namespace core {

template <class Archive, class StoreT>
void visitConfiguration(Archive& a, StoreT& store)
{
    // StoreT is Store or const Store, so a reader on a mutable store and a writer on a const one
    // both compile against the same code.
    static_assert(std::is_same_v<std::remove_const_t<StoreT>, Store>);
    auto& s = store.settings;
    auto& profiles = store.profiles;

    // Blocks 2..9: a file without them is not usable.
    a.setStrict(true);
    a.text(s.FontName);
    a.size(s.FontSize);
    a.fontFlag(s.FontBold);
    a.fontFlag(s.FontItalic);
    // The font is applied as soon as its four values are read, before the rest of the file.
    if constexpr (Archive::reading)
        activateStoredFont(s);

    for (auto& p : profiles) {
        a.text(p.Name);
        a.text(p.Columns);
        a.text(p.Rows);
        a.text(p.StartHere);
        a.text(p.AnchorTop);
        a.text(p.AnchorLeft);
    }
    if constexpr (Archive::reading)
        for (auto& p : profiles)
            p.LoadedName[0] = p.Name;

    // Files before 34 hold only the text fields, 34 holds 7 fields and 35 onward
    // kStoredButtonFields; fields past kButtonTextFields are read and dropped, and are written as
    // empty lines.
    const int fieldsPerButton = a.has(35) ? kStoredButtonFields : a.has(34) ? 7 : kButtonTextFields;
    for (auto& p : profiles)
        for (auto& b : p.Buttons)
            for (int f = 0; f < fieldsPerButton; ++f) {
                if (f < kButtonTextFields)
                    a.buttonField(b.field(f), f);
                else
                    a.ignoredButtonField();
            }

    for (int i = 0; i < 16; ++i)
        a.reserved();
    a.number(s.YellowToolTips);
    a.number(s.CloseHides);
    a.number(s.StartWindowState);

    // From block 10 on an older or damaged file keeps what the store held.
    a.setStrict(false);
    if (a.has(10.1))
        a.number(s.ToolTipAsTitle);
    if (a.has(13))
        for (auto& p : profiles)
            a.number(p.WidthStep);
    if (a.has(14))
        for (auto& p : profiles)
            for (auto& title : p.SwitchTitles)
                a.text(title);
    a.number(s.AutoSwitch);
    if (a.has(14.2))
        a.number(s.AutoHide);
    if (a.has(20))
        a.number(s.SwitchBorderless);
    if (a.has(21.12))
        a.number(s.ClipboardHistoryScan);
    if (a.has(22)) {
        a.number(s.EdgeHideOn);
        for (auto& edge : s.EdgeHideEdges)
            a.number(edge);
    }
    if (a.has(23))
        for (int i = 0; i < 2; ++i)
            a.reserved();
    if (a.has(32.1))
        a.number(s.ThreeD);
    // Whatever the file said, ThreeD ends as 1 after a read; it is still written so the line count
    // stays the same.
    if constexpr (Archive::reading)
        s.ThreeD = 1;  // the separator lines are always drawn
    if (a.has(32.6))
        for (int i = 0; i < 13; ++i)
            a.reserved();
    if (a.has(33.5)) {
        a.number(s.EdgeHideFollow);
        a.number(s.EdgeHideClick);
    }
    if (a.has(34))
        a.reserved();
    if (a.has(34.1)) {
        a.reserved();
        a.reserved();
        a.number(s.NoQuitConfirm);
    }
    if (a.has(35))
        a.reserved();
    if (a.has(36)) {
        a.number(s.AutoLoad);
        for (auto& path : s.AutoLoadPaths)
            a.text(path);
        a.number(s.AutoClickOn);
        a.number(s.AutoClickProfile);
        a.number(s.AutoClickButton);
    }
    if (a.has(42.1))
        a.number(s.FlashUnderMouse);
    if (a.has(46))
        a.number(s.Language);
    // A language number outside 0..highestLanguage falls back to 0.
    if constexpr (Archive::reading)
        if (s.Language > a.highestLanguage() || s.Language < 0)
            s.Language = 0;
    if (a.has(52)) {
        for (auto& e : s.KeyEvents)
            for (int k = 0; k < 3; ++k) {
                a.text(e.texts[k]);
                a.number(e.numbers[k]);
            }
        a.switchFlag(s.KeyEventsOn);
    }
    if (a.has(53)) {
        for (auto& e : s.WindowEvents)
            for (int k = 0; k < 6; ++k) {
                if (k < 3)
                    a.text(e.texts[k]);
                a.number(e.numbers[k]);
            }
        a.switchFlag(s.WindowEventsOn);
    }
    if (a.has(53.6))
        a.number(s.StartProfile);
    // Likewise StartProfile must name one of the kProfileCount profiles or it becomes 0.
    if constexpr (Archive::reading)
        if (s.StartProfile < 0 || s.StartProfile >= kProfileCount)
            s.StartProfile = 0;
    if (a.has(54)) {
        for (auto& e : s.OtherEvents) {
            for (auto& t : e.texts)
                a.text(t);
            for (auto& n : e.numbers)
                a.number(n);
        }
        a.switchFlag(s.OtherEventsOn);
    }
    if (a.has(56.6))
        for (auto& p : profiles) {
            a.number(p.HeightStep);
            a.number(p.FontSize);
            a.number(p.FontWeight);
            a.number(p.EmptyColour);
            a.number(p.GraphicsColour);
            for (auto& b : p.Buttons) {
                a.text(b.ImageFile);
                a.number(b.DoubleWidth);
                a.number(b.DoubleHeight);
            }
        }
    if (a.has(58.5))
        a.number(s.DdeOn);
    if (a.has(59)) {
        for (auto& name : s.DdeNames)
            a.field(name);
    } else if constexpr (Archive::reading) {
        s.DdeNames = Settings::kDefaultDdeNames;
    }
    // Entries 0 to 10 need version 70.5 and entry 11 needs 70.7, so a file between the two holds
    // only the first eleven.
    for (int i = 0; i < 12; ++i)
        if (a.has(i < 11 ? 70.5 : 70.7)) {
            // Both halves of a layout pair take the one stored value, copied only when the read
            // succeeded; the flag is unused when writing.
            [[maybe_unused]] const bool read = a.real(s.DbBrowserLayout[i][0]);
            if constexpr (Archive::reading)
                if (read)
                    s.DbBrowserLayout[i][1] = s.DbBrowserLayout[i][0];
        }
    // In the same way the first four compact-panel values need 73 and the other five need 73.5.
    for (int i = 0; i < 9; ++i)
        if (a.has(i < 4 ? 73 : 73.5))
            a.real(s.CompactPanelLayout[i]);
    if (a.has(74.1)) {
        a.number(s.FocusReturn);
    } else if constexpr (Archive::reading) {
        s.FocusReturn = 1;
    }
    if (a.has(77.4))
        for (auto& p : profiles) {
            a.placementReal(p.PlacementMode);
            a.placementReal(p.PlacementTop);
            a.placementReal(p.PlacementLeft);
        }
    if (a.has(82.6)) {
        a.number(s.FKeysOn);
    } else if constexpr (Archive::reading) {
        s.FKeysOn = 1;
    }
    if (a.has(85))
        a.number(s.TaskbarButton);
}

}  // namespace core
