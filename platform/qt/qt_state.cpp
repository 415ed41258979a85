#include "platform/qt/qt_state.h"

QtBackendState& QtState() {
    static QtBackendState state;
    return state;
}

void FreeDoomedWidgets() {
    QtBackendState& state = QtState();
    if (state.reportDepth > 0) {
        return;
    }
    // Deleting may run handlers that doom more widgets; take the list first.
    std::vector<QPointer<QWidget>> doomed;
    doomed.swap(state.doomedWidgets);
    for (QPointer<QWidget>& widget : doomed) {
        delete widget.data();
    }
}
