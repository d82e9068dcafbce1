#include "ProcedimentoExportado.h"

#include "Modules.h"

void *ProcedimentoExportado(const QString &Nome) {
  void *modulo = HInstance();
  void *procedimento = Nome.isEmpty() || !modulo ? nullptr : GetProcAddress(modulo, Nome);
  if (!procedimento) throw ErroCarregandoDll("erro tratado");
  return procedimento;
}
