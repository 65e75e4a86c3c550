// Keys as the program writes them, for the check of the key tool.
import QtQuick 2.4

Item {
    property string a: Langue.t("A {n}", { n: 1 })
    property string b: Langue.p("1 B",
                                "BS", 2)
    property var table: [{ nom: /*cle*/ "C" }, { nom: "NOT A KEY" }]
    property string d: t('NEW')
}
