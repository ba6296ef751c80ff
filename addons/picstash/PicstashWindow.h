#pragma once
// The image memory's window: the ten slots as thumbnails; store the clipboard picture in
// a slot, put a slot on the clipboard, delete one, or open a file into one.
#include "common/AddOnEnvironment.h"
#include "picstash/PictureSlots.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace picstash {

class PicstashWindow : public QWidget {
    Q_OBJECT
public:
    PicstashWindow(QString home, addons::Language language, QWidget* parent = nullptr);

    // Reads every slot again (the window is shown first; the pictures follow).
    void reloadSlots();

private:
    int currentSlot() const;  // 1..10
    void loadSlot(int slot);
    void storeClipboard();
    void toClipboard();
    void openFile();
    void deleteSlot();
    void store(int slot, const QImage& image);
    void updateButtons();
    void say(const QString& text);

    QString home_;
    addons::Language language_;
    Picture pictures_[kSlotCount];
    QListWidget* slots_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* store_ = nullptr;
    QPushButton* toClipboard_ = nullptr;
    QPushButton* delete_ = nullptr;
};

}  // namespace picstash
