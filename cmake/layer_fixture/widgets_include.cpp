// A model that includes a widget.
#include <QtWidgets/QLabel>
