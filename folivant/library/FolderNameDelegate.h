#pragma once

#include <QStyledItemDelegate>

// Draws a folder of the tree as the style does, with its name in the name's own direction: a
// Latin name in an Arabic window loses its end, not its beginning, where the row is too narrow.
class FolderNameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
};
