// The profile settings' fields: filling them, the arrows and colour pickers, the sample,
// the enabled states, and the actions on the profile (clear, copy, export, import), OK
// and Cancel.
#include "editing/profiles/frmOptProfiles.h"

#include "core/ConfigFile.h"
#include "core/HelpText.h"
#include "core/ProfileFile.h"
#include "core/Session.h"
#include "editing/EditorGeometry.h"
#include "editing/frmColor.h"
#include "editing/profiles/ProfileOperations.h"
#include "editing/profiles/ProfileTexts.h"
#include "engine/MacroEngine.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

namespace editing {

namespace texts = profiles::texts;

namespace {

// The arrows and refreshStates keep columns and rows within 1 and the matrix size from core, so a
// label never shows 0 or more than the matrix holds.
constexpr int kMaxColumns = core::kMatrixColumns;
constexpr int kMaxRows = core::kMatrixRows;

// Copies the widget's palette, changes the one role and sets the palette back, so every other role
// of the widget stays as it was.
void setColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

// Maps any stored colour number onto a real palette entry: -3 becomes 0 and kPaletteSize + 5
// becomes kPaletteSize - 1. Every colour read in this file goes through it, so a bad value in the
// profile never indexes outside the palette.
int paletteIndex(int value) { return std::clamp(value, 0, core::kPaletteSize - 1); }

}  // namespace

// Clamps the run's slot number into 0..kProfileCount-1 and returns a reference into the store.
// Changes made through it take effect at once; only OK writes them to the file, and Cancel reads
// the file back over them.
core::Profile& frmOptProfiles::profile() const
{
    return session_.store.profiles[std::clamp(session_.run.currentProfile, 0, core::kProfileCount - 1)];
}

void frmOptProfiles::FillFields()
{
    // filling_ stays raised only while the texts below are being set from the profile.
    filling_ = true;
    const core::Profile& p = profile();
    name_->setText(p.Name);
    // Columns and rows are shown clamped. The profile itself changes only in step and in ok.
    values_[Columns]->setText(QString::number(std::clamp(p.columns(), 1, kMaxColumns)));
    values_[Rows]->setText(QString::number(std::clamp(p.rows(), 1, kMaxRows)));
    // Width and height are stored as zero-based steps and shown one-based. Step 0 shows "1" and
    // step 4 shows "5"; a negative step also shows "1".
    values_[Width]->setText(QString::number(std::max<int>(p.WidthStep, 0) + 1));
    values_[Height]->setText(QString::number(std::max<int>(p.HeightStep, 0) + 1));
    // A size of 0 or less means the active font's size and is shown with the "default" text.
    values_[FontSize]->setText(p.FontSize <= 0 ? session_.text(texts::kDefault) : QString::number(p.FontSize));
    // The weight is held in weight_ and not in the profile until OK; a stored value outside 0..2
    // is clamped.
    weight_ = std::clamp<int>(p.FontWeight, 0, 2);
    values_[FontWeight]->setText(valueText(FontWeight));
    for (int k = 0; k < 3; ++k)
        switchTitles_[k]->setText(p.SwitchTitles[k]);
    filling_ = false;
    // Must come after the labels are set, because refreshStates enables the column, row, width and
    // height arrows from the label texts.
    showColours();
    refreshStates();
}

// Size, weight and the colours are derived from the profile or from weight_. The other rows return
// their label, which holds their current value.
QString frmOptProfiles::valueText(Row row) const
{
    const core::Profile& p = profile();
    switch (row) {
    case FontSize: return p.FontSize <= 0 ? session_.text(texts::kDefault) : QString::number(p.FontSize);
    // 0 shows the "default" text, 1 the "off" text and 2 the "on" text.
    case FontWeight: return session_.text(weight_ == 0 ? texts::kDefault : weight_ == 1 ? texts::kOff : texts::kOn);
    // Palette entries are shown one-based: index 0 shows "1".
    case EmptyColour: return QString::number(paletteIndex(p.EmptyColour) + 1);
    case GraphicsColour: return QString::number(paletteIndex(p.GraphicsColour) + 1);
    default: return values_[row]->text();
    }
}

void frmOptProfiles::showColours()
{
    const core::Profile& p = profile();
    values_[EmptyColour]->setText(valueText(EmptyColour));
    values_[GraphicsColour]->setText(valueText(GraphicsColour));
    const QColor empty = colourOfPaletteEntry(session_.store.palette[paletteIndex(p.EmptyColour)]);
    const QColor graphics = colourOfPaletteEntry(session_.store.palette[paletteIndex(p.GraphicsColour)]);
    setColour(*emptySample_, QPalette::Window, empty);
    setColour(*graphicsSample_, QPalette::Window, graphics);
    // The frame around the sample takes the graphics colour and the sample takes the empty colour,
    // with the last palette entry as its text colour.
    setColour(*sampleFrame_, QPalette::Window, graphics);
    setColour(*sample_, QPalette::Window, empty);
    setColour(*sample_, QPalette::WindowText, colourOfPaletteEntry(session_.store.palette[core::kPaletteSize - 1]));
    refreshSample();
}

void frmOptProfiles::refreshSample()
{
    const core::Profile& p = profile();
    const core::Settings& s = session_.store.settings;
    const int widthStep = std::max<int>(p.WidthStep, 0);
    const int heightStep = std::max<int>(p.HeightStep, 0);
    // Each step adds 60 to a base of 375 by 255 before pixels() converts the value. Width step 2
    // with height step 0 asks for 495 by 255. Steps above kLargestSampleStep are sized as that
    // step, so step 12 is sized like step 9.
    sample_->resize(editing::pixels(60 * std::min(widthStep, kLargestSampleStep) + 375),
                    editing::pixels(60 * std::min(heightStep, kLargestSampleStep) + 255));
    QFont font(s.ActiveFontName);
    font.setItalic(s.ActiveFontItalic);
    // The profile's size wins; otherwise the active font's size is used. If neither is positive,
    // the font keeps the size QFont gives it.
    const int size = p.FontSize > 0 ? p.FontSize : s.ActiveFontSize;
    if (size > 0)
        font.setPointSize(size);
    // Weight 0 keeps the active font's bold setting, 1 turns bold off and 2 turns it on.
    font.setBold(weight_ == 0 ? s.ActiveFontBold : weight_ == 2);
    sample_->setFont(font);
    sample_->setText(sampleText_->text());
    // The marker tells that the sample stopped growing while the steps went on.
    marker_->setVisible(widthStep > kLargestSampleStep || heightStep > kLargestSampleStep);
}

void frmOptProfiles::refreshStates()
{
    const core::Profile& p = profile();
    const int columns = values_[Columns]->text().toInt();
    const int rows = values_[Rows]->text().toInt();
    // Column and row arrows are judged from the labels, which step keeps in range.
    minus_[Columns]->setEnabled(columns > 1);
    plus_[Columns]->setEnabled(columns < kMaxColumns);
    minus_[Rows]->setEnabled(rows > 1);
    plus_[Rows]->setEnabled(rows < kMaxRows);
    minus_[Width]->setEnabled(values_[Width]->text().toInt() > 1);
    plus_[Width]->setEnabled(true);
    minus_[Height]->setEnabled(values_[Height]->text().toInt() > 1);
    plus_[Height]->setEnabled(true);
    // The size can go down only while it is above the default, and 0 stands for the default.
    minus_[FontSize]->setEnabled(p.FontSize > 0);
    plus_[FontSize]->setEnabled(p.FontSize < profiles::kLargestFontSize);
    minus_[FontWeight]->setEnabled(weight_ > 0);
    plus_[FontWeight]->setEnabled(weight_ < 2);
    minus_[EmptyColour]->setEnabled(paletteIndex(p.EmptyColour) > 0);
    plus_[EmptyColour]->setEnabled(paletteIndex(p.EmptyColour) < core::kPaletteSize - 1);
    minus_[GraphicsColour]->setEnabled(paletteIndex(p.GraphicsColour) > 0);
    plus_[GraphicsColour]->setEnabled(paletteIndex(p.GraphicsColour) < core::kPaletteSize - 1);
    // The relative choice matters only when the position is saved.
    relative_->setEnabled(savePosition_->isChecked());
    const bool named = !name_->text().isEmpty();
    // An empty name disables OK and Export; ok and exportProfile refuse it as well.
    ok_->setEnabled(named);
    export_->setEnabled(named);
}

void frmOptProfiles::step(Row row, bool up)
{
    core::Profile& p = profile();
    const int delta = up ? 1 : -1;
    switch (row) {
    case Columns: {
        // The label moves by one within 1..maximum and is written to the profile at once as text.
        // With a label of "8" at a maximum of 8, "+" leaves it at 8.
        const int columns = std::clamp(values_[Columns]->text().toInt() + delta, 1, kMaxColumns);
        values_[Columns]->setText(QString::number(columns));
        p.Columns = QString::number(columns);
        break;
    }
    case Rows: {
        const int rows = std::clamp(values_[Rows]->text().toInt() + delta, 1, kMaxRows);
        values_[Rows]->setText(QString::number(rows));
        p.Rows = QString::number(rows);
        break;
    }
    case Width:
    case Height: {
        // The label cannot fall below 1. The stored step is the label minus 1, capped at 32767 so
        // that it fits int16_t.
        const int label = std::max(values_[row]->text().toInt() + delta, 1);
        values_[row]->setText(QString::number(label));
        (row == Width ? p.WidthStep : p.HeightStep) = static_cast<int16_t>(std::min(label - 1, 32767));
        break;
    }
    case FontSize:
        p.FontSize = static_cast<int16_t>(profiles::fontSizeStep(p.FontSize, up));
        values_[FontSize]->setText(valueText(FontSize));
        break;
    case FontWeight:
        // Only weight_ changes here; ok stores it in the profile.
        weight_ = profiles::fontWeightStep(weight_, up);
        values_[FontWeight]->setText(valueText(FontWeight));
        break;
    case EmptyColour:
        // Only the profile changes here. showColours below rewrites the label and the samples.
        p.EmptyColour = static_cast<int16_t>(std::clamp(paletteIndex(p.EmptyColour) + delta, 0, core::kPaletteSize - 1));
        break;
    case GraphicsColour:
        p.GraphicsColour =
            static_cast<int16_t>(std::clamp(paletteIndex(p.GraphicsColour) + delta, 0, core::kPaletteSize - 1));
        break;
    // RowCount is not a row, so the refreshes are skipped.
    case RowCount: return;
    }
    showColours();
    refreshStates();
}

void frmOptProfiles::pickColourFor(bool graphics)
{
    // Without a chooser, or when the chooser is left without a choice (-1) or gives an index
    // outside the palette, nothing changes. A valid index goes into the store at once.
    const int picked = chooseColour ? chooseColour() : -1;
    if (picked < 0 || picked >= core::kPaletteSize)
        return;
    (graphics ? profile().GraphicsColour : profile().EmptyColour) = static_cast<int16_t>(picked);
    showColours();
    refreshStates();
}

void frmOptProfiles::clearProfile()
{
    // panelAway is called with true before the clear and with false after it, each time only if
    // the host set it.
    if (host_.panelAway)
        host_.panelAway(true);
    core::ClearProfile(session_.store, std::clamp(session_.run.currentProfile, 0, core::kProfileCount - 1),
                       session_.text(texts::kOptionsToolTip));
    if (host_.panelAway)
        host_.panelAway(false);
    // The fields are refilled from the cleared profile before the matrix is rebuilt.
    FillFields();
    if (host_.MakeMatrix)
        host_.MakeMatrix();
}

void frmOptProfiles::copyProfile()
{
    // The dialog gets the name box's current text as its "To :" text. The fields and the matrix
    // are refreshed afterwards whether or not anything was copied.
    if (copyDialog)
        copyDialog(name_->text());
    FillFields();
    if (host_.MakeMatrix)
        host_.MakeMatrix();
}

void frmOptProfiles::exportProfile()
{
    // Exports under the name in the box, which may differ from the stored name, since the name is
    // stored only by OK.
    if (name_->text().isEmpty()) {
        engine_.beep();
        return;
    }
    core::ExportProfile(session_, name_->text(), std::clamp(session_.run.currentProfile, 0, core::kProfileCount - 1));
}

void frmOptProfiles::importProfile()
{
    const auto answer = session_.notifier().ask(core::Notifier::Icon::Warning, texts::overwriteTitle(session_),
                                                texts::overwriteText(session_, name_->text()),
                                                core::Notifier::Buttons::YesNo);
    // Only Yes goes on. An empty path, whether from no chooser or a cancelled choice, stops before
    // anything is read.
    if (answer != core::Notifier::Answer::Yes)
        return;
    const QString path = chooseProfileFile ? chooseProfileFile() : QString();
    if (path.isEmpty())
        return;
    core::ImportProfile(session_, path, std::clamp(session_.run.currentProfile, 0, core::kProfileCount - 1));
    FillFields();
    if (host_.MakeMatrix)
        host_.MakeMatrix();
}

void frmOptProfiles::showHelp(bool autoSwitch)
{
    // The viewer opens only when ShowHelpText returns a page.
    if (const std::optional<QString> page =
            core::ShowHelpText(session_, autoSwitch ? texts::kAutoSwitchHelp : texts::kSettingsHelp))
        engine_.ui().showViewer(*page, QImage(), 0);
}

void frmOptProfiles::ok()
{
    // finished_ makes a second OK after finish do nothing.
    if (finished_ || name_->text().isEmpty())
        return;
    core::Profile& p = profile();
    // MatrixOverride is emptied, and the name, columns and rows are taken from the boxes.
    p.MatrixOverride = {};
    p.Name = name_->text();
    p.Columns = values_[Columns]->text();
    p.Rows = values_[Rows]->text();
    if (savePosition_->isChecked() && host_.panelGeometry) {
        const QRect panel = host_.panelGeometry();
        const QRect screen = panelScreen(panel);
        // The panel rectangle is made relative to its screen's top-left and converted to twips,
        // together with the screen size and this dialog's frame size. savedPosition derives the
        // anchors and the placement from these.
        const QRect panelTwips(QPoint(panel.topLeft() - screen.topLeft()) * editing::kTwipsPerPixel,
                               panel.size() * editing::kTwipsPerPixel);
        const profiles::SavedPosition saved = profiles::savedPosition(
            screen.size() * editing::kTwipsPerPixel, panelTwips, frameGeometry().size() * editing::kTwipsPerPixel);
        p.AnchorTop = saved.anchorTop;
        p.AnchorLeft = saved.anchorLeft;
        p.PlacementMode = relative_->isChecked() ? 1 : 0;
        // The placement is written only in relative mode; otherwise the profile keeps its earlier
        // placement values.
        if (relative_->isChecked()) {
            p.PlacementTop = saved.placementTop;
            p.PlacementLeft = saved.placementLeft;
        }
    }
    p.FontWeight = static_cast<int16_t>(weight_);
    // The file is written only after every value is in the profile. Then the menus, the panel
    // message and the matrix follow, and finish restores the engine flags before accept closes the
    // dialog.
    core::WriteConfiguration(session_);
    if (host_.refreshMenus)
        host_.refreshMenus();
    if (host_.compactPanelMessage)
        host_.compactPanelMessage(3);
    if (host_.MakeMatrix)
        host_.MakeMatrix();
    finish();
    accept();
}

void frmOptProfiles::cancel()
{
    if (finished_)
        return;
    // Reading the configuration back drops every change that step, pickColourFor and the profile
    // actions made in the store since the last write. The matrix is then rebuilt from the restored
    // profile.
    core::ReadConfiguration(session_, true);
    if (host_.MakeMatrix)
        host_.MakeMatrix();
    finish();
    QDialog::reject();
}

void frmOptProfiles::reject()
{
    // Esc and the close box are Cancel.
    if (finished_)
        QDialog::reject();
    else
        cancel();
}

void frmOptProfiles::finish()
{
    // Puts back the engine flags saved in oldDialogOpen_ and oldMenuBlock_, and marks the dialog
    // finished so that ok and cancel return at once.
    finished_ = true;
    engine_.state().dialogOpen = oldDialogOpen_;
    engine_.state().panelMenuBlock = oldMenuBlock_;
}

}  // namespace editing
