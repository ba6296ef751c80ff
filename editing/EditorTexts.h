#pragma once
// Language text numbers that more than one part of the button editor shows.
namespace editing::texts {

constexpr int kEditorTitle = 19;
constexpr int kRecCaption = 100;
constexpr int kRecToolTip = 123;
constexpr int kRecordableText = 380;     // the action field while the macro is empty
constexpr int kNotRecordableText = 381;  // ... and while it is not
constexpr int kRecordingTitle = 382;
constexpr int kStopRecording = 387;

}  // namespace editing::texts
