// A type of the folder that its qmldir does not list.
import QtQuick 2.4

Item { }
