#pragma once
// Print procedures called by a configured name: the module looks the name up among its
// own exports and calls what it finds. The caller trims the name when its screen does;
// any other exception raised by the procedure passes on unchanged.
#include "SysUtils.h"

#include <QString>

// A procedure that could not be called by its configured name; the calling screen catches
// it alone and shows its own message. Its text is always "erro tratado".
class ErroCarregandoDll : public Exception {
public:
  using Exception::Exception;
};

// The module's own export of exactly that name; ErroCarregandoDll("erro tratado") when the
// name is empty, the module's handle is not available or the module exports no procedure
// of that name.
void *ProcedimentoExportado(const QString &Nome);

// Calls the export of that name with the arguments, as the procedure of that kind takes
// them (a form by reference is the address of the form variable).
template <class... Args>
void ChamaProcedimentoExportado(const QString &Nome, Args... args) {
  reinterpret_cast<void (*)(Args...)>(ProcedimentoExportado(Nome))(args...);
}
