#pragma once
// The help pages the program opens. Each is a file of the home's manual/ folder whose
// name is a language text, so every language has its own page; the pages ship in data/.
#include <QString>

namespace core::manual {

// Language texts naming a page of manual/, by topic.
constexpr int kReadme = 2;             // also the readme beside the program (ME.README)
constexpr int kCommandReference = 3;   // every command with its description (the editor reads it)
constexpr int kIndex = 4;
constexpr int kSwap = 74;
constexpr int kProfileSettings = 456;
constexpr int kPreferences = 457;
constexpr int kEditor = 458;
constexpr int kExplorer = 460;
constexpr int kEvents = 461;
constexpr int kEdgeHide = 462;
constexpr int kMacros = 463;
constexpr int kAutoSwitch = 464;
constexpr int kRecorder = 466;
constexpr int kDataFiles = 467;
constexpr int kControlIds = 493;
constexpr int kProfileCenter = 543;
constexpr int kFunctionKeys = 581;

// Every page the program can open.
inline constexpr int kPages[] = {kReadme,     kCommandReference, kIndex,      kSwap,      kProfileSettings, kPreferences,
                                 kEditor,     kExplorer,         kEvents,     kEdgeHide,  kMacros,          kAutoSwitch,
                                 kRecorder,   kDataFiles,        kControlIds, kProfileCenter, kFunctionKeys};

// The picture the control ID table shows, by its fixed name.
inline const QString kPicture = QStringLiteral("seeme.gif");

// The folder below the home, with the separator: "manual/" + a page's name is its path.
inline const QString kFolder = QStringLiteral("manual/");

}  // namespace core::manual
