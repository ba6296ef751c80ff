/*
 * Implements the model's helpers: button fields by number, numeric readings of the text fields,
 * slot reset, and the colour, font and matrix values the drawing code uses, each falling back to
 * defaults when a stored value is unset or out of range.
 */
#include "core/ProfileStore.h"

#include "core/Numbers.h"

#include <algorithm>

namespace core {

// Stored as 0x00BBGGRR; entry 0 is white and entry 15 black, the fallbacks for back and text
// colours.
const Palette kBuiltInPalette = {
    0xFFFFFF, 0xC0C0C0, 0x808080, 0x0000FF, 0x0000C0, 0x00FFFF, 0x00FF00, 0x008000,
    0xC0C000, 0xFF0000, 0x80C0FF, 0xFF80FF, 0xC000C0, 0x8080FF, 0x004080, 0x000000,
};

QString& Button::field(int number)
{
    // Any number other than 0 to 4 yields TextColour, including negative ones.
    switch (number) {
    case CaptionField: return Caption;
    case ToolTipField: return ToolTip;
    case LeftMacroField: return LeftMacro;
    case RightMacroField: return RightMacro;
    case BackColourField: return BackColour;
    default: return TextColour;
    }
}

// The const overload reuses the non-const mapping through const_cast, so both stay in step.
const QString& Button::field(int number) const { return const_cast<Button*>(this)->field(number); }

bool Button::isUsed() const
{
    // Colours and the double width and height do not count.
    return !Caption.isEmpty() || !ToolTip.isEmpty() || !LeftMacro.isEmpty() || !RightMacro.isEmpty() || !ImageFile.isEmpty();
}

int Profile::columns() const { return leadingInt(Columns); }
int Profile::rows() const { return leadingInt(Rows); }
int Profile::startHere() const { return leadingInt(StartHere); }
int Profile::anchorTop() const { return leadingInt(AnchorTop); }
int Profile::anchorLeft() const { return leadingInt(AnchorLeft); }

QString freeProfileName(int p) { return QStringLiteral("#%1 - free").arg(p + 1); }

Store::Store()
{
    // Slots start named "#1 - free" to "#10 - free", by 0-based index + 1.
    for (int p = 0; p < kProfileCount; ++p)
        profiles[p].Name = freeProfileName(p);
}

// StartHere, PlacementTop, PlacementLeft and the run-time fields keep their values; everything
// else returns to the defaults below.
void ClearProfile(Store& store, int p, const QString& optionsToolTip)
{
    Profile& profile = store.profiles[p];
    profile.Name = freeProfileName(p);
    profile.Columns = QStringLiteral("25");
    profile.Rows = QStringLiteral("10");
    profile.AnchorTop = QStringLiteral("0");
    profile.AnchorLeft = QStringLiteral("0");
    profile.WidthStep = 0;
    profile.HeightStep = 0;
    profile.FontSize = 0;
    profile.FontWeight = 0;
    profile.EmptyColour = 0;
    profile.GraphicsColour = 0;
    profile.SwitchTitles = {};
    profile.PlacementMode = 0;
    profile.Buttons.fill(Button{});

    Button& options = profile.Buttons[0];
    options.Caption = QStringLiteral("Opt");
    options.ToolTip = optionsToolTip;
    options.LeftMacro = QStringLiteral("{/ME.POP.OPTION}");
    options.RightMacro = QStringLiteral("{/ME.MENU.SWITCH}");
    options.BackColour = QStringLiteral("12");
    options.TextColour = QStringLiteral("0");
}

uint32_t paletteColour(const Palette& palette, int index, uint32_t fallback)
{
    return index >= 0 && index < kPaletteSize ? palette[index] : fallback;
}

uint32_t buttonBackColour(const Store& store, int p, int b)
{
    // E.g. BackColour "20" is outside 0..15, so the button is drawn white.
    return paletteColour(store.palette, leadingInt(store.profiles[p].Buttons[b].BackColour), kBuiltInPalette[0]);
}

uint32_t buttonTextColour(const Store& store, int p, int b)
{
    return paletteColour(store.palette, leadingInt(store.profiles[p].Buttons[b].TextColour), kBuiltInPalette[15]);
}

CaptionFont resolveCaptionFont(const Store& store, int p)
{
    const Settings& s = store.settings;
    const Profile& profile = store.profiles[p];
    CaptionFont font;
    font.name = s.ActiveFontName;
    font.italic = s.ActiveFontItalic;
    font.size = profile.FontSize != 0 ? profile.FontSize : s.ActiveFontSize;
    // FontWeight 0 takes the global bold; 2 means bold and any other value normal.
    font.bold = profile.FontWeight == 0 ? s.ActiveFontBold : profile.FontWeight == 2;
    return font;
}

std::array<int, 4> effectiveMatrix(const Profile& profile)
{
    const int stored[4] = {profile.columns(), profile.rows(), profile.WidthStep, profile.HeightStep};
    std::array<int, 4> out{};
    for (int i = 0; i < 4; ++i)
        out[i] = profile.MatrixOverride[i] != 0 ? profile.MatrixOverride[i] - 1 : stored[i];
    out[0] = std::clamp(out[0], 1, kMatrixColumns);
    out[1] = std::clamp(out[1], 1, kMatrixRows);
    // Steps are only bounded below; negative stored steps become 0.
    out[2] = std::max(out[2], 0);
    out[3] = std::max(out[3], 0);
    return out;
}

void activateStoredFont(Settings& settings)
{
    settings.ActiveFontName = settings.FontName;
    settings.ActiveFontSize = settings.FontSize;
    settings.ActiveFontBold = settings.FontBold;
    settings.ActiveFontItalic = settings.FontItalic;
}

}  // namespace core
