#pragma once
// The in-memory model of everything the user configures: ten profiles of 250 buttons,
// the sixteen-colour palette and the global settings.
#include <QString>
#include <array>
#include <cstdint>

namespace core {

constexpr int kProfileCount = 10;
constexpr int kButtonCount = 250;
constexpr int kMatrixColumns = 25;
constexpr int kMatrixRows = 10;
constexpr int kPaletteSize = 16;
constexpr int kButtonTextFields = 6;  // fields 0..5 of the data files
constexpr int kStoredButtonFields = 12;  // fields 6..11 are written empty and never kept

inline int buttonIndex(int row, int column) { return row * kMatrixColumns + column; }

struct Button {
    enum Field { CaptionField = 0, ToolTipField, LeftMacroField, RightMacroField, BackColourField, TextColourField };

    QString Caption;
    QString ToolTip;
    QString LeftMacro;   // line breaks held as CR LF
    QString RightMacro;  // line breaks held as CR LF
    QString BackColour = QStringLiteral("0");   // decimal palette index
    QString TextColour = QStringLiteral("15");  // decimal palette index
    QString ImageFile;   // picture in Profiles/Images; "" = none
    int16_t DoubleWidth = 0;
    int16_t DoubleHeight = 0;

    // Button field 0..5 by number; the macro run picks field (mouse button + 1).
    QString& field(int number);
    const QString& field(int number) const;
    // True when the button carries anything a user put there.
    bool isUsed() const;
};

struct Profile {
    QString Name;
    QString Columns = QStringLiteral("25");
    QString Rows = QStringLiteral("10");
    QString StartHere = QStringLiteral("0");
    QString AnchorTop = QStringLiteral("0");
    QString AnchorLeft = QStringLiteral("0");
    int16_t WidthStep = 0;
    int16_t HeightStep = 0;
    int16_t FontSize = 0;    // 0 = global font size
    int16_t FontWeight = 0;  // 0 = global bold, 1 = normal, 2 = bold
    int16_t EmptyColour = 0;
    int16_t GraphicsColour = 0;
    std::array<QString, 3> SwitchTitles;
    double PlacementMode = 0;
    double PlacementTop = 0;
    double PlacementLeft = 0;
    std::array<Button, kButtonCount> Buttons;

    // Run-time fields, never saved.
    std::array<int16_t, 4> MatrixOverride{};  // columns, rows, width step, height step as value + 1; 0 = none
    std::array<int, 2> LastPosition{};        // top, left in twips; both < 1 = none yet
    std::array<QString, 2> LoadedName;        // name from the configuration file, from the auto-load

    int columns() const;  // numeric texts: value of their leading number
    int rows() const;
    int startHere() const;
    int anchorTop() const;
    int anchorLeft() const;
};

// Event memories kept in the configuration file; the field numbers are the ones the
// event tables give (text 0 profile name, text 1 button caption, number 0 on flag, ...).
template <int Numbers>
struct EventMemory {
    std::array<QString, 3> texts;
    std::array<int16_t, Numbers> numbers{};
};
using KeyEvent = EventMemory<3>;     // texts: ProfileName, ButtonCaption, KeyLabel; numbers: MemoryOn, ModifierSet, KeyCode
using WindowEvent = EventMemory<6>;  // texts: ProfileName, ButtonCaption, TitleText; numbers: MemoryOn, JokerMode, IgnoreCase, TopBackMode, OpenCloseOnly, StateCondition
using OtherEvent = EventMemory<2>;   // texts: ProfileName, ButtonCaption, EventParameter; numbers: MemoryOn, EventKind

struct Settings {
    QString FontName = QStringLiteral("Sans Serif");
    int16_t FontSize = 8;
    bool FontBold = false;
    bool FontItalic = false;
    // The font captions are drawn with; copied from the stored font at load.
    QString ActiveFontName = QStringLiteral("Sans Serif");
    int16_t ActiveFontSize = 8;
    bool ActiveFontBold = false;
    bool ActiveFontItalic = false;

    int16_t YellowToolTips = 0;
    int16_t CloseHides = 0;
    int16_t StartWindowState = 0;  // 0 shown, 1 minimised, 2 hidden in the tray
    int16_t ToolTipAsTitle = 0;
    int16_t AutoSwitch = 0;
    int16_t AutoHide = 0;
    int16_t SwitchBorderless = 0;
    int16_t ClipboardHistoryScan = 0;
    int16_t EdgeHideOn = 0;
    std::array<int16_t, 8> EdgeHideEdges{};
    int16_t EdgeHideFollow = 0;
    int16_t EdgeHideClick = 0;
    int16_t ThreeD = 1;
    int16_t NoQuitConfirm = 0;
    int16_t FocusReturn = 1;
    int16_t AutoLoad = 0;
    std::array<QString, kProfileCount> AutoLoadPaths;
    int16_t AutoClickOn = 0;
    int16_t AutoClickProfile = 0;  // index + 1, 0 = none
    int16_t AutoClickButton = 0;   // index + 1, 0 = none
    int16_t FlashUnderMouse = 1;
    int16_t Language = 0;
    int16_t StartProfile = 0;
    int16_t DdeOn = 0;
    inline static const std::array<QString, 3> kDefaultDdeNames{QStringLiteral("TP_DDE"), QStringLiteral("Tippomatic|TP_DDE"),
                                                                 QStringLiteral("DDE_Send")};
    std::array<QString, 3> DdeNames = kDefaultDdeNames;
    int16_t FKeysOn = 1;
    int16_t TaskbarButton = 0;
    std::array<KeyEvent, 20> KeyEvents;
    bool KeyEventsOn = false;
    std::array<WindowEvent, 10> WindowEvents;
    bool WindowEventsOn = false;
    std::array<OtherEvent, 10> OtherEvents;
    bool OtherEventsOn = false;
    std::array<std::array<double, 2>, 12> DbBrowserLayout{};  // second value: working copy of the first
    std::array<double, 9> CompactPanelLayout{};
};

using Palette = std::array<uint32_t, kPaletteSize>;  // 0x00BBGGRR
extern const Palette kBuiltInPalette;

struct Store {
    std::array<Profile, kProfileCount> profiles;
    Palette palette = kBuiltInPalette;
    Settings settings;

    Store();
};

// The name of slot p (0-based) while it holds no profile: "#1 - free" ... "#10 - free".
QString freeProfileName(int p);

// Resets slot p and makes button 0 the options button. The tool tip of that button is
// the caller's language text 273.
void ClearProfile(Store& store, int p, const QString& optionsToolTip);

// Drawing colours (0x00BBGGRR). Out-of-range indices fall back to white/black.
uint32_t paletteColour(const Palette& palette, int index, uint32_t fallback);
uint32_t buttonBackColour(const Store& store, int p, int b);
uint32_t buttonTextColour(const Store& store, int p, int b);

struct CaptionFont {
    QString name;
    int size = 0;
    bool bold = false;
    bool italic = false;
};
// The caption font of profile p: its own size and weight where set, else the active font.
CaptionFont resolveCaptionFont(const Store& store, int p);

// Columns, rows, width step and height step as shown: a temporary override wins over
// the stored value (columns 1..25, rows 1..10, steps at least 0).
std::array<int, 4> effectiveMatrix(const Profile& profile);

// Copies the stored font into the active font.
void activateStoredFont(Settings& settings);

}  // namespace core
