#pragma once

#include <functional>

#include <QAbstractListModel>

namespace games_host {

/// A fixed number of rows whose one role, `row`, is a map worked out on demand. Unlike a list
/// property, it changes without its views losing their delegates or scroll position.
class BoardRows : public QAbstractListModel {
public:
    BoardRows(int count, std::function<QVariantMap(int)> describe)
        : describe_(std::move(describe)) {
        rows_.resize(count);
    }

    int rowCount(const QModelIndex&) const override { return static_cast<int>(rows_.size()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }
    QVariant data(const QModelIndex& at, int) const override { return rows_.value(at.row()); }

    /// Works every row out again and announces those that differ.
    void refresh() {
        for (int row = 0; row < rows_.size(); ++row) {
            if (QVariantMap fresh = describe_(row); fresh != rows_[row]) {
                rows_[row] = std::move(fresh);
                emit dataChanged(index(row), index(row));
            }
        }
    }

private:
    std::function<QVariantMap(int)> describe_;
    QList<QVariantMap> rows_;
};

}  // namespace games_host
