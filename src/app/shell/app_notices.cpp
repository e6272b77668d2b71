/*
 * Gives one process-wide notices object, made on first call.
 */
#include "app/shell/app_notices.h"

TAppNotices& TAppNotices::instance() {
    static TAppNotices notices;
    return notices;
}
