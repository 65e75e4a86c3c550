/*
 * Switches the window between full screen and windowed on F11.
 */
#include "vue.h"

#include <QKeyEvent>

namespace fanalis {

Vue::~Vue() = default;

void Vue::keyPressEvent(QKeyEvent *evenement)
{
    if (evenement->key() == Qt::Key_F11) {
        // From any state but full screen, maximized included, F11 goes to full screen.
        setVisibility(visibility() == QWindow::FullScreen ? QWindow::Windowed
                                                          : QWindow::FullScreen);
        evenement->accept();
        return;
    }
    QQuickView::keyPressEvent(evenement);
}

}
