/*
 * Keeps the shared entity row, its address and its e-mails in step with the register row that
 * stands on it, and removes the entity once nothing points at it. Values flow from the dataset's
 * current row into upserts keyed by ID_ENTIDADE, so the same calls serve a new row and a changed
 * one. That id must therefore be filled before any of the writers run, which
 * NormalizaEntidadeComEndereco does ahead of GravaEntidadeComEndereco. Blank text is turned into
 * NULL on the way, and the SQL decides per column whether NULL clears the stored value or keeps
 * it.
 */
#include "Entidade.h"

#include "Campos.h"
#include "U_KOVRA.h"

#include <DBTables.h>

// A conflict on ID_ENTIDADE turns the insert into an update. ATIVA is set to 1 only on insert, so
// saving again does not reactivate an entity switched off elsewhere. Trade name, phone and e-mail
// go through COALESCE: a register that lacks them, or leaves them blank, keeps what is stored. The
// other columns are overwritten, so an emptied district is emptied here too.
void GravaEntidade(TDataSet *Linha, double Codigo) {
  // FindField lets registers with different columns share this writer. A missing column and a
  // blank one both become NULL, the value COALESCE tests for; an empty string would overwrite the
  // stored phone or e-mail.
  const auto texto = [Linha](const char *campo) {
    TField *f = Linha->FindField(campo);
    const QString valor = f ? f->AsString().trimmed() : QString();
    return valor.isEmpty() ? QVariant() : QVariant(valor);
  };
  auto q = NovaConsulta(
      "INSERT INTO KOVRA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, RAZAO_SOCIAL, FANTASIA, CPF_CNPJ, RG_INSCRICAO, UF,\n"
      "  CIDADE, ENDERECO, NUMERO, BAIRRO, CEP, TELEFONE, E_MAIL, TIPO_PESSOA, ATIVA)\n"
      "VALUES (:ID, :CODIGO, :RAZAO, :FANTASIA, :CGC, :IE, :UF, :CIDADE, :ENDERECO, :NUMERO, :BAIRRO, :CEP, :TELEFONE,\n"
      "  :E_MAIL, :PESSOA, 1)\n"
      "ON CONFLICT (ID_ENTIDADE) DO UPDATE SET CODIGO_ENTIDADE = EXCLUDED.CODIGO_ENTIDADE,\n"
      "  RAZAO_SOCIAL = EXCLUDED.RAZAO_SOCIAL, FANTASIA = COALESCE(EXCLUDED.FANTASIA, ENTIDADE.FANTASIA),\n"
      "  CPF_CNPJ = EXCLUDED.CPF_CNPJ, RG_INSCRICAO = EXCLUDED.RG_INSCRICAO, UF = EXCLUDED.UF, CIDADE = EXCLUDED.CIDADE,\n"
      "  ENDERECO = EXCLUDED.ENDERECO, NUMERO = EXCLUDED.NUMERO, BAIRRO = EXCLUDED.BAIRRO, CEP = EXCLUDED.CEP,\n"
      "  TELEFONE = COALESCE(EXCLUDED.TELEFONE, ENTIDADE.TELEFONE), E_MAIL = COALESCE(EXCLUDED.E_MAIL, ENTIDADE.E_MAIL),\n"
      "  TIPO_PESSOA = EXCLUDED.TIPO_PESSOA",
      {{"ID", Linha->FieldByName("ID_ENTIDADE")->AsFloat()},
       {"CODIGO", Codigo},
       {"RAZAO", texto("RAZAO_SOCIAL")},
       {"FANTASIA", texto(Linha->FindField("NOME_FANTAZIA") ? "NOME_FANTAZIA" : "NOME_FANTASIA")},
       {"CGC", texto("CGC")},
       {"IE", texto("INSCRICAO_ESTADUAL")},
       {"UF", texto("UF")},
       {"CIDADE", texto("CIDADE")},
       {"ENDERECO", texto("ENDERECO")},
       {"NUMERO", texto("NUMERO")},
       {"BAIRRO", texto("BAIRRO")},
       {"CEP", texto("CEP")},
       {"TELEFONE", texto("TELEFONE")},
       {"E_MAIL", texto("E_MAIL")},
       {"PESSOA", texto("TIPO_PESSOA")}});
  q->ExecSQL();
}

void GravaEmailsEntidade(TDataSet *Linha, std::initializer_list<const char *> Tipos) {
  TField *campo = Linha->FieldByName("E_MAIL");
  // Both sides are trimmed and lower-cased, so a change of case or outer spaces alone is no change
  // of address and deletes nothing.
  const QString email = campo->AsString().trimmed().toLower();
  // The delete below relies on OldValue still differing from the current value; once the two are
  // equal, the former address can no longer be told and stays.
  const QString antigo = campo->OldValue().toString().trimmed().toLower();
  const double entidade = Linha->FieldByName("ID_ENTIDADE")->AsFloat();
  for (const char *tipo : Tipos) {
    // the address changed or emptied goes; another address of the kind typed elsewhere stays
    if (!antigo.isEmpty() && antigo != email)
      ExecutaComando("DELETE FROM KOVRA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID AND TIPO_MAIL = :TIPO"
                     " AND LOWER(EMAIL) = :EMAIL",
                     {{"ID", entidade}, {"TIPO", tipo}, {"EMAIL", antigo}});
    // An emptied address has already had its old row deleted above, and there is nothing to
    // insert.
    if (email.isEmpty()) continue;
    // The NOT EXISTS test makes a repeated save harmless: the same address under the same kind is
    // not added twice.
    ExecutaComando("INSERT INTO KOVRA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)\n"
                   "SELECT NEXTVAL('KOVRA_VEN.SQ_ENTIDADE_EMAIL'), :ID, :TIPO, :EMAIL\n"
                   " WHERE NOT EXISTS (SELECT 1 FROM KOVRA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID AND TIPO_MAIL = :TIPO"
                   " AND LOWER(EMAIL) = :EMAIL)",
                   {{"ID", entidade}, {"TIPO", tipo}, {"EMAIL", email}});
  }
}

// One address row per entity, upserted on ID_ENTIDADE. The city code and the phone keep their
// stored values when the new ones are NULL, that is when the CEP finds no city or the phone is
// blank or absent. The remaining columns follow the row, blanks included. Except for TELEFONE, the
// row must have the columns read here.
void GravaEnderecoEntidade(TDataSet *Linha) {
  const QString cep = Linha->FieldByName("CEP")->AsString().trimmed();
  // the city's code is the CEP's (the register takes only a CEP whose city has one)
  auto cidade = AbreConsulta("SELECT CI.CODIGO_MUNICIPIO_IBGE FROM KOVRA_FIN.CEP CE\n"
                             "  JOIN KOVRA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE WHERE CE.CEP = :CEP",
                             {{"CEP", cep}});
  const auto texto = [Linha](const char *campo) {
    const QString valor = Linha->FieldByName(campo)->AsString().trimmed();
    return valor.isEmpty() ? QVariant() : QVariant(valor);
  };
  // the complement, which the register does not edit, stays
  ExecutaComando(
      "INSERT INTO KOVRA_VEN.ENTIDADE_ENDERECO (ID_ENTIDADE, LOGRADOURO, NUMERO_ENDERECO, BAIRRO, CODIGO_MUNICIPIO,\n"
      "  MUNICIPIO, CEP, INSCRICAO_ESTADUAL, FONE)\n"
      "VALUES (:ID, :ENDERECO, :NUMERO, :BAIRRO, :MUNICIPIO, :CIDADE, :CEP, NULLIF(KOVRA.SO_NUMERO(:IE), ''),\n"
      "  NULLIF(SUBSTR(KOVRA.SO_NUMERO(:TELEFONE), 1, 14), ''))\n"
      "ON CONFLICT (ID_ENTIDADE) DO UPDATE SET LOGRADOURO = EXCLUDED.LOGRADOURO,\n"
      "  NUMERO_ENDERECO = EXCLUDED.NUMERO_ENDERECO, BAIRRO = EXCLUDED.BAIRRO,\n"
      "  CODIGO_MUNICIPIO = COALESCE(EXCLUDED.CODIGO_MUNICIPIO, ENTIDADE_ENDERECO.CODIGO_MUNICIPIO),\n"
      "  MUNICIPIO = EXCLUDED.MUNICIPIO, CEP = EXCLUDED.CEP, INSCRICAO_ESTADUAL = EXCLUDED.INSCRICAO_ESTADUAL,\n"
      "  FONE = COALESCE(EXCLUDED.FONE, ENTIDADE_ENDERECO.FONE)",
      {{"ID", Linha->FieldByName("ID_ENTIDADE")->AsFloat()},
       {"ENDERECO", texto("ENDERECO")},
       {"NUMERO", texto("NUMERO")},
       {"BAIRRO", texto("BAIRRO")},
       {"MUNICIPIO", cidade->IsEmpty() ? QVariant() : QVariant(cidade->FieldByName("CODIGO_MUNICIPIO_IBGE")->AsFloat())},
       {"CIDADE", texto("CIDADE")},
       {"CEP", texto("CEP")},
       {"IE", Linha->FieldByName("INSCRICAO_ESTADUAL")->AsString()},
       // a carrier's register keeps no phone: the one written stays
       {"TELEFONE", Linha->FindField("TELEFONE") ? Linha->FindField("TELEFONE")->AsString() : QString()}});
}

// The row that stood on the entity must be deleted before this call: a supplier's own ID_ENTIDADE
// is one of the columns tested and would keep the entity. Reading the columns from the catalog
// means a new table with such a column is covered without a change here. The patterns are lower
// case because PostgreSQL stores unquoted names that way.
void ExcluiEntidadeSemUso(double Entidade) {
  // every column of a table that names an entity by its id (an id_entidade of its own kind),
  // but the entity's own address
  auto colunas = AbreConsulta(
      "SELECT C.TABLE_SCHEMA || '.' || C.TABLE_NAME TABELA, C.COLUMN_NAME COLUNA FROM INFORMATION_SCHEMA.COLUMNS C\n"
      "  JOIN INFORMATION_SCHEMA.TABLES T ON T.TABLE_SCHEMA = C.TABLE_SCHEMA AND T.TABLE_NAME = C.TABLE_NAME\n"
      " WHERE T.TABLE_TYPE = 'BASE TABLE' AND C.TABLE_SCHEMA LIKE 'kovra%' AND C.COLUMN_NAME LIKE '%id_entidade%'\n"
      "   AND C.TABLE_NAME NOT IN ('entidade', 'entidade_endereco', 'entidade_email')");
  // Collects one condition per column found, for instance AND NOT EXISTS (SELECT 1 FROM
  // kovra_mat.fornecedor X WHERE X.id_entidade = E.ID_ENTIDADE). Both deletes append it, so both
  // must call ENTIDADE by the alias E.
  QString livre;
  // Table and column names cannot be bound as parameters, so they are put into the text, taken
  // from the catalog.
  for (; !colunas->Eof(); colunas->Next())
    livre += QString("\n   AND NOT EXISTS (SELECT 1 FROM %1 X WHERE X.%2 = E.ID_ENTIDADE)")
                 .arg(colunas->FieldByName("TABELA")->AsString(), colunas->FieldByName("COLUNA")->AsString());
  // its e-mails go with it
  ExecutaComando("DELETE FROM KOVRA_VEN.ENTIDADE_EMAIL M WHERE M.ID_ENTIDADE = :ID AND EXISTS (SELECT 1 FROM"
                 " KOVRA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = M.ID_ENTIDADE" + livre + ")",
                 {{"ID", Entidade}});
  // Has to come after the e-mails: their delete looks for the entity row, and would match nothing
  // if that row were already gone.
  ExecutaComando("DELETE FROM KOVRA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :ID" + livre, {{"ID", Entidade}});
}

double CodigoEntidade(TDataSet *Linha) {
  auto entidade = AbreConsulta("SELECT CODIGO_ENTIDADE FROM KOVRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID",
                               {{"ID", Linha->FieldByName("ID_ENTIDADE")->AsFloat()}});
  // An entity already written but without a code is given one as well, while an existing code is
  // kept.
  return entidade->IsEmpty() || entidade->FieldByName("CODIGO_ENTIDADE")->IsNull()
             ? ProximoCodigoEntidade()
             : entidade->FieldByName("CODIGO_ENTIDADE")->AsFloat();
}

double NovaEntidade() {
  // COALESCE makes the first id 1 in an empty table. The id counts as taken only once the entity
  // row is written.
  return AbreConsulta("SELECT COALESCE(MAX(ID_ENTIDADE), 0) + 1 ID FROM KOVRA_VEN.ENTIDADE")->FieldByName("ID")->AsFloat();
}

// Entities and customers share one range of codes, so the larger maximum counts: with entities up
// to 120 and customers up to 135, the next code is 136.
double ProximoCodigoEntidade() {
  return AbreConsulta("SELECT GREATEST((SELECT COALESCE(MAX(CODIGO_ENTIDADE), 0) FROM KOVRA_VEN.ENTIDADE),\n"
                      "  (SELECT COALESCE(MAX(CODIGO_CLIENTE), 0) FROM KOVRA_FIN.CLIENTE)) + 1 CODIGO")
      ->FieldByName("CODIGO")
      ->AsFloat();
}

void NormalizaEntidadeComEndereco(TDataSet *Linha) {
  NormalizaEndereco(Linha);
  // Only a row without an entity gets a new id, so an edited one stays on its own. The id must be
  // set before the row is written, since the register stores it and the entity writers look it up.
  if (Linha->FieldByName("ID_ENTIDADE")->IsNull()) Linha->FieldByName("ID_ENTIDADE")->SetAsFloat(NovaEntidade());
}

void GravaEntidadeComEndereco(TDataSet *Linha) {
  // CodigoEntidade runs before the upsert, so it sees the entity as stored: an existing code comes
  // back unchanged, and only a new or codeless entity takes the next one.
  GravaEntidade(Linha, CodigoEntidade(Linha));
  GravaEnderecoEntidade(Linha);
}
