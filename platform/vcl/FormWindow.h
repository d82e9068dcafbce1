#pragma once
// A form reached from its window across the module boundary.
#include <QWidget>

class TForm;

// The form whose window this is, whichever module made it: forms cross the boundary by
// reference, host and modules built on one declaration of them (TControl::FromWidget sees
// only the caller's own controls). nullptr for a window that is no form, or none.
TForm *FormOfAnyModule(const QWidget *Window);
