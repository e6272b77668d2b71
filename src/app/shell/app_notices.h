#pragma once

#include <QObject>

// Changes made by a preference dialog that windows already open follow at once.
class TAppNotices : public QObject {
    Q_OBJECT

public:
    static TAppNotices& instance();

signals:
    // The settings store's assumed start date was set again (a calculator's status bar
    // shows it).
    void assumedStartDateChanged();

private:
    TAppNotices() = default;
};
