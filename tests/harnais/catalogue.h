#pragma once

#include <QJSValue>

namespace fanalis {

// The track list `pistes` of the catalogue in the resources, evaluated once
// in an engine that lives as long as the process; undefined, with a warning,
// when the catalogue does not evaluate.
QJSValue pistesDuCatalogue();

}
