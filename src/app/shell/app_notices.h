#pragma once

#include <QObject>

// Changes made by a preference dialog that windows already open follow at once; one per
// run, in its context.
class TAppNotices : public QObject {
    Q_OBJECT

public:
    TAppNotices() = default;

signals:
    // The settings store's assumed start date was set again (a calculator's status bar
    // shows it).
    void assumedStartDateChanged();
};
