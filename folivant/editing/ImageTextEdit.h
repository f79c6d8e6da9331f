#pragma once

#include <QString>
#include <QTextEdit>

// A text editor into whose document a picture file can be inserted, scaled to 80 % of the
// widget's width.
class ImageTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit ImageTextEdit(QWidget* parent = nullptr);

    // A file that cannot be read as a picture inserts nothing.
    void InsertImageFile(const QString& path);
};
