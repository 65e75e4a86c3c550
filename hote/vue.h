#pragma once

#include <QQuickView>

namespace fanalis {

// The program's only window. F11 toggles full screen and never reaches the
// scene; every other key takes the view's usual road to the scene.
class Vue : public QQuickView
{
    Q_OBJECT
public:
    using QQuickView::QQuickView;
    ~Vue() override;

protected:
    void keyPressEvent(QKeyEvent *evenement) override;
};

}
