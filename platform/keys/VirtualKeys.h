#pragma once
// Virtual-key codes: the program's key vocabulary in files, commands and events.
namespace platform::vk {

constexpr int Back = 8, Tab = 9, Clear = 12, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19, Capital = 20,
              Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
              Select = 41, Print = 42, Execute = 43, Snapshot = 44, Insert = 45, Delete = 46, Help = 47, LWin = 91, RWin = 92,
              Apps = 93, Sleep = 95, Numpad0 = 96, Multiply = 106, Add = 107, Separator = 108, Subtract = 109,
              Decimal = 110, Divide = 111, F1 = 112, F24 = 135, NumLock = 144, Scroll = 145, LShift = 160, RShift = 161,
              LControl = 162, RControl = 163, LMenu = 164, RMenu = 165, BrowserBack = 166, BrowserForward = 167,
              BrowserRefresh = 168, BrowserStop = 169, BrowserSearch = 170, BrowserFavorites = 171, BrowserHome = 172,
              VolumeMute = 173, VolumeDown = 174, VolumeUp = 175, MediaNext = 176, MediaPrev = 177, MediaStop = 178,
              MediaPlayPause = 179, LaunchMail = 180, LaunchMediaSelect = 181, LaunchApp1 = 182, LaunchApp2 = 183,
              Oem1 = 0xBA, OemPlus = 0xBB, OemComma = 0xBC, OemMinus = 0xBD, OemPeriod = 0xBE, Oem2 = 0xBF, Oem3 = 0xC0,
              Oem4 = 0xDB, Oem5 = 0xDC, Oem6 = 0xDD, Oem7 = 0xDE, Oem102 = 0xE2;

}  // namespace platform::vk
