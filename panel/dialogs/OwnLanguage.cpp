/*
 * Walks a window, its child widgets and its actions, and replaces each caption with core::ownText
 * in the chosen language. For each text, translate stores two properties named "ownEnglish.<slot>"
 * and "ownShown.<slot>", so a later pass can recover the English source; when the current text no
 * longer equals the stored shown text, the current text is taken as the new English caption.
 */
#include "panel/dialogs/OwnLanguage.h"

#include "core/OwnTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QWidget>

namespace panel {

namespace {

// One text of a control: the English caption is kept in a property beside the text shown.
template <typename Set>
void translate(QObject* object, const QByteArray& slot, const QString& current, bool german, Set set)
{
    // An empty caption is left alone and gets no properties.
    if (current.isEmpty())
        return;
    const QByteArray englishKey = "ownEnglish." + slot, shownKey = "ownShown." + slot;
    const QVariant kept = object->property(englishKey.constData());
    // Example: a button translated to German keeps its English caption in ownEnglish.text and the
    // German one in ownShown.text; on a later English pass the current text equals the shown one,
    // so the kept English is looked up and comes back.
    const QString english = kept.isValid() && object->property(shownKey.constData()).toString() == current
                                ? kept.toString()
                                : current;
    const QString text = core::ownText(english, german);
    // A caption the table leaves unchanged and that was never translated gets no properties, so
    // untouched controls carry none.
    if (text == current && !kept.isValid())
        return;
    object->setProperty(englishKey.constData(), english);
    object->setProperty(shownKey.constData(), text);
    // The setter runs only on a real change, so an unchanged caption is not written again.
    if (text != current)
        set(text);
}

bool isRichText(const QLabel* label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

void translateWidget(QWidget* widget, bool german)
{
    translate(widget, "toolTip", widget->toolTip(), german, [widget](const QString& t) { widget->setToolTip(t); });
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Rich-text labels are skipped, so their markup is never looked up as a caption.
        if (!isRichText(label))
            translate(label, "text", label->text(), german, [label](const QString& t) { label->setText(t); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        translate(button, "text", button->text(), german, [button](const QString& t) { button->setText(t); });
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        translate(group, "title", group->title(), german, [group](const QString& t) { group->setTitle(t); });
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        // Each tab has its own slot ("tab0", "tab1", …), so every tab keeps its own English
        // caption.
        for (int i = 0; i < tabs->count(); ++i)
            translate(tabs, "tab" + QByteArray::number(i), tabs->tabText(i), german,
                      [tabs, i](const QString& t) { tabs->setTabText(i, t); });
    }
}

void translateAction(QAction* action, bool german)
{
    if (action->isSeparator())
        return;
    translate(action, "text", action->text(), german, [action](const QString& t) { action->setText(t); });
}

}  // namespace

void applyOwnTexts(QWidget* root, bool german)
{
    if (!root)
        return;
    // Only a top-level window gets its title translated; a child widget's windowTitle is left
    // alone.
    if (root->isWindow())
        translate(root, "windowTitle", root->windowTitle(), german, [root](const QString& t) { root->setWindowTitle(t); });
    translateWidget(root, german);
    for (QWidget* widget : root->findChildren<QWidget*>())
        translateWidget(widget, german);
    for (QAction* action : root->findChildren<QAction*>())
        translateAction(action, german);
    // root->actions() also lists actions added to the window without being its children; an action
    // found by both loops is visited twice, and the second visit finds its shown text unchanged
    // and does not set it again.
    for (QAction* action : root->actions())
        translateAction(action, german);
}

void applyOwnTexts(QWidget* root, const core::Session& session) { applyOwnTexts(root, core::germanChosen(session)); }

}  // namespace panel
