import QtQuick 2.5
import "qrc:/x"
Item { function f() { var s = `x`; } property int a: { let b = 2; return b } }
