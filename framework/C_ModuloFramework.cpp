/*
 * Answers questions the base forms ask about a record and about the session, the latter through
 * short-lived queries on "Data_Base". A logo that cannot be read becomes a null image, while a
 * failing permission query raises to the caller.
 */
#include "C_ModuloFramework.h"

#include <memory>

namespace {
bool logAuditoriaAtivo = false;
}

TsiLangDispatcher *DespachanteIdiomaModulo() { return nullptr; }

bool VerificaRegistroAlterado(TQuery *Query) {
  if (!Query || !Query->Active() || Query->IsEmpty()) return false;
  for (int i = 0; i < Query->FieldCount(); ++i) {
    TField *field = Query->Fields(i);
    if (field->IsBlob()) {
      if (field->Modified()) return true;
    } else if (Query->State() == dsEdit) {
      // Compares texts, so retyping the old value is no change; blobs rely on Modified instead.
      if (field->Value().toString() != field->OldValue().toString()) return true;
    } else if (Query->State() == dsInsert) {
      // A new record has no old values to compare, so one filled field, even by a default, counts
      // as a change.
      if (!field->IsNull()) return true;
    }
  }
  return false;
}

QImage RetornaLogotipoEmpresa() {
  try {
    TQuery query;
    query.SetDatabaseName("Data_Base");
    query.SQL()->Add("SELECT LOGOTIPO FROM KOVRA_FIS.EMPRESA");
    query.SQL()->Add(" WHERE CODIGO_EMPRESA = KOVRA.PKG_KOVRA.GET_EMPRESA");
    query.Open();
    if (query.IsEmpty() || query.Fields(0)->IsNull()) return {};
    return QImage::fromData(query.Fields(0)->AsBytes());
  } catch (const std::exception &) {
    return {};
  }
}

bool VerificaPermissao(const QString &Acao, const QString &Form) {
  TQuery query;
  query.SetDatabaseName("Data_Base");
  query.SQL()->Add("SELECT KOVRA.PKG_KOVRA.VERIFICA_PERMISSAO(:ACAO, :FORM) PERMITE FROM DUAL");
  query.ParamByName("ACAO")->SetAsString(Acao);
  query.ParamByName("FORM")->SetAsString(Form);
  query.Open();
  return query.Fields(0)->AsFloat() == 1;
}

void AtivaLogAuditoriaModulo() { logAuditoriaAtivo = true; }
