/*
 * Turns the profile store into one JSON object holding settings, palette and profiles. storeToJson
 * writes every profile slot, each profile lists only the buttons whose isUsed() holds, and each
 * button carries its index with the row and column derived from it. Plain containers go through
 * the generic toArray and event lists through eventsToJson, whose objects hold the texts and
 * numbers of each event.
 */
#include "core/StoreJson.h"

#include "core/ProfileStore.h"

#include <QJsonArray>

namespace core {

namespace {

// decay_t strips the loop variable's const reference so a QString element is recognised; the
// branch is chosen at compile time, so strings never reach the numeric cast and every other
// element becomes a JSON number.
template <class Container>
QJsonArray toArray(const Container& values)
{
    QJsonArray out;
    for (const auto& v : values) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
            out.append(v);
        else
            out.append(static_cast<double>(v));
    }
    return out;
}

// Each event becomes an object of its texts and numbers arrays, in the container's order; an empty
// list gives an empty array.
template <class Event>
QJsonArray eventsToJson(const Event& events)
{
    QJsonArray out;
    for (const auto& e : events)
        out.append(QJsonObject{{QStringLiteral("texts"), toArray(e.texts)}, {QStringLiteral("numbers"), toArray(e.numbers)}});
    return out;
}

QJsonObject settingsToJson(const Settings& s)
{
    // Each element of DbBrowserLayout is itself walked by toArray, so the field comes out as an
    // array of arrays.
    QJsonArray db;
    for (const auto& pair : s.DbBrowserLayout)
        db.append(toArray(pair));
    // Keys repeat the Settings field names, so renaming a field there changes the JSON unless its
    // key here is kept.
    return {
        {QStringLiteral("FontName"), s.FontName},
        {QStringLiteral("FontSize"), s.FontSize},
        {QStringLiteral("FontBold"), s.FontBold},
        {QStringLiteral("FontItalic"), s.FontItalic},
        {QStringLiteral("YellowToolTips"), s.YellowToolTips},
        {QStringLiteral("CloseHides"), s.CloseHides},
        {QStringLiteral("StartWindowState"), s.StartWindowState},
        {QStringLiteral("ToolTipAsTitle"), s.ToolTipAsTitle},
        {QStringLiteral("AutoSwitch"), s.AutoSwitch},
        {QStringLiteral("AutoHide"), s.AutoHide},
        {QStringLiteral("SwitchBorderless"), s.SwitchBorderless},
        {QStringLiteral("ClipboardHistoryScan"), s.ClipboardHistoryScan},
        {QStringLiteral("EdgeHideOn"), s.EdgeHideOn},
        {QStringLiteral("EdgeHideEdges"), toArray(s.EdgeHideEdges)},
        {QStringLiteral("EdgeHideFollow"), s.EdgeHideFollow},
        {QStringLiteral("EdgeHideClick"), s.EdgeHideClick},
        {QStringLiteral("ThreeD"), s.ThreeD},
        {QStringLiteral("NoQuitConfirm"), s.NoQuitConfirm},
        {QStringLiteral("FocusReturn"), s.FocusReturn},
        {QStringLiteral("AutoLoad"), s.AutoLoad},
        {QStringLiteral("AutoLoadPaths"), toArray(s.AutoLoadPaths)},
        {QStringLiteral("AutoClickOn"), s.AutoClickOn},
        {QStringLiteral("AutoClickProfile"), s.AutoClickProfile},
        {QStringLiteral("AutoClickButton"), s.AutoClickButton},
        {QStringLiteral("FlashUnderMouse"), s.FlashUnderMouse},
        {QStringLiteral("Language"), s.Language},
        {QStringLiteral("StartProfile"), s.StartProfile},
        {QStringLiteral("DdeOn"), s.DdeOn},
        {QStringLiteral("DdeNames"), toArray(s.DdeNames)},
        {QStringLiteral("FKeysOn"), s.FKeysOn},
        {QStringLiteral("TaskbarButton"), s.TaskbarButton},
        {QStringLiteral("KeyEvents"), eventsToJson(s.KeyEvents)},
        {QStringLiteral("KeyEventsOn"), s.KeyEventsOn},
        {QStringLiteral("WindowEvents"), eventsToJson(s.WindowEvents)},
        {QStringLiteral("WindowEventsOn"), s.WindowEventsOn},
        {QStringLiteral("OtherEvents"), eventsToJson(s.OtherEvents)},
        {QStringLiteral("OtherEventsOn"), s.OtherEventsOn},
        {QStringLiteral("DbBrowserLayout"), db},
        {QStringLiteral("CompactPanelLayout"), toArray(s.CompactPanelLayout)},
    };
}

QJsonObject buttonToJson(const Button& b, int index)
{
    // Row and column are computed from the index: if kMatrixColumns were 10, index 23 would give
    // row 2, column 3.
    return {
        {QStringLiteral("index"), index},
        {QStringLiteral("row"), index / kMatrixColumns},
        {QStringLiteral("column"), index % kMatrixColumns},
        {QStringLiteral("Caption"), b.Caption},
        {QStringLiteral("ToolTip"), b.ToolTip},
        {QStringLiteral("LeftMacro"), b.LeftMacro},
        {QStringLiteral("RightMacro"), b.RightMacro},
        {QStringLiteral("BackColour"), b.BackColour},
        {QStringLiteral("TextColour"), b.TextColour},
        {QStringLiteral("ImageFile"), b.ImageFile},
        {QStringLiteral("DoubleWidth"), b.DoubleWidth},
        {QStringLiteral("DoubleHeight"), b.DoubleHeight},
    };
}

QJsonObject profileToJson(const Profile& p, int slot)
{
    QJsonArray buttons;
    // Unused buttons are left out, so array positions differ from button indices; the index field
    // keeps the real slot.
    for (int b = 0; b < kButtonCount; ++b)
        if (p.Buttons[b].isUsed())
            buttons.append(buttonToJson(p.Buttons[b], b));
    return {
        {QStringLiteral("slot"), slot},
        {QStringLiteral("Name"), p.Name},
        {QStringLiteral("Columns"), p.Columns},
        {QStringLiteral("Rows"), p.Rows},
        {QStringLiteral("StartHere"), p.StartHere},
        {QStringLiteral("AnchorTop"), p.AnchorTop},
        {QStringLiteral("AnchorLeft"), p.AnchorLeft},
        {QStringLiteral("WidthStep"), p.WidthStep},
        {QStringLiteral("HeightStep"), p.HeightStep},
        {QStringLiteral("FontSize"), p.FontSize},
        {QStringLiteral("FontWeight"), p.FontWeight},
        {QStringLiteral("EmptyColour"), p.EmptyColour},
        {QStringLiteral("GraphicsColour"), p.GraphicsColour},
        {QStringLiteral("SwitchTitles"), toArray(p.SwitchTitles)},
        {QStringLiteral("PlacementMode"), p.PlacementMode},
        {QStringLiteral("PlacementTop"), p.PlacementTop},
        {QStringLiteral("PlacementLeft"), p.PlacementLeft},
        {QStringLiteral("buttons"), buttons},
    };
}

}  // namespace

QJsonObject storeToJson(const Store& store)
{
    QJsonArray palette;
    // Each colour becomes "0x" plus at least six hex digits: arg pads, toUpper uppercases digits
    // and prefix, replace restores the lowercase "0x"; 0xff00 becomes "0x00FF00".
    for (uint32_t colour : store.palette)
        palette.append(QStringLiteral("0x%1").arg(colour, 6, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x")));
    QJsonArray profiles;
    // Every slot is written, with no used-check like the one buttons get.
    for (int p = 0; p < kProfileCount; ++p)
        profiles.append(profileToJson(store.profiles[p], p));
    return {
        {QStringLiteral("settings"), settingsToJson(store.settings)},
        {QStringLiteral("palette"), palette},
        {QStringLiteral("profiles"), profiles},
    };
}

}  // namespace core
