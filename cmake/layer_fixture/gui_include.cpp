// A model that includes a Qt Gui class.
#include <QtGui/QColor>
