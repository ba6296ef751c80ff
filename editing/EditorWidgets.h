#pragma once
// The two controls of the button editor that need more than their Qt class: the macro
// box, which hands drops to the editor, and the command list, whose entries can be
// dragged into the macro box as text.
#include "editing/MacroText.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <functional>

namespace editing {

class MacroTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MacroTextBox(QWidget* parent = nullptr);

    // The box's text with its line breaks as "\n" and every other character as typed
    // (no-break spaces stay).
    QString text() const;
    // Wraps at word boundaries, except when the text holds a very long run without a
    // break: laying that out word-wise takes minutes, so such a text wraps anywhere.
    void fitWrapping(const QString& text);
    void fitWrapping() { fitWrapping(text()); }

    std::function<void(const Dropped&)> onDrop;

protected:
    // A drop replaces or extends the whole text (see afterDrop); a paste inserts as usual.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

class CommandList : public QListWidget {
    Q_OBJECT
public:
    explicit CommandList(QWidget* parent = nullptr);

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
};

// What a drop or paste carries, as the macro box takes it.
Dropped droppedData(const QMimeData& data);

}  // namespace editing
