#pragma once
// A window's header without a widget of its own, which includes one further down.
#include <QtWidgets/QWidget>
