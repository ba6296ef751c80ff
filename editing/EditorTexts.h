#pragma once
// Language text numbers that more than one part of the button editor shows.
namespace editing::texts {

constexpr int kEditorTitle = 19;
constexpr int kRecCaption = 100;
constexpr int kRecToolTip = 123;
constexpr int kRecordingTitle = 382;
constexpr int kStopRecording = 387;

}  // namespace editing::texts
