/*
 * Stores the text of a sent CT-e or MDF-e in that document's own row. The two entry points differ
 * only in their update statement; Guarda binds it, runs it and rethrows nothing but an abort.
 */
#include "U_eDoc_CopiaTX2.h"

#include "DBTables.h"
#include "SysUtils.h"

namespace {

void Guarda(const char *sql, double id, const QStringList &texto) {
  try {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(sql);
    q.ParamByName("tx2")->SetAsMemo(texto.join("\r\n"));
    q.ParamByName("id")->SetAsFloat(id);
    q.ExecSQL();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
  }
}

}  // namespace

void GuardaTX2CTe(double IdCte, const QStringList &Texto) {
  Guarda("update kovra_fis.cte set arquivo_tx2 = :tx2 where id_cte = :id", IdCte, Texto);
}

void GuardaTX2MDFe(double IdMdfe, const QStringList &Texto) {
  Guarda("update kovra_fis.mdfe set arquivo_tx2 = :tx2 where id_mdfe = :id", IdMdfe, Texto);
}
