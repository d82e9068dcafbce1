// The rules of the payable-title record: the defaults of a new title, the checks before
// a title is stored and what follows a store or an edit.
#include "U_Titulo_Pagar.h"

#include <DBCtrls.h>
#include <Dialogs.h>
#include <StdCtrls.h>
#include <SysUtils.h>

#include <cmath>
#include <map>

#include "Recusa.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "U_Titulo_Pagar_Nota_Entrada.h"
#include "U_Utils.h"

// Carries the payable title's record through its dataset events: the insert event fills the
// defaults, the before-post event refuses or completes the record, and the after-post and
// after-edit events adjust the detail screen. The checks put their messages and focus on the
// detail form, so detalhe must exist before a title is stored. While this pointer is set, a new
// title takes its values from the incoming note instead of the general defaults. The edit event
// remembers the favoured party, and the before-post event later compares it with the one being
// stored.
TNotaEntradaDetalheTitulo *F_Nota_Entrada_Titulo_Pagar = nullptr;

// Returns the first column of the first row. No row and a null column both come back as a null
// QVariant, so callers cannot tell the two apart.
QVariant Um(const QString &sql, TParametrosConsulta parametros) {
  auto q = NovaConsulta(sql, parametros);
  q->Open();
  return q->IsEmpty() ? QVariant() : q->Fields(0)->Value();
}

namespace {

bool Vazio(TField *f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }
}  // namespace

// The checks in this unit count on a refusal not returning: after an unreadable DOCUMENTO, for
// instance, the code would otherwise go on with enrolment 0.
void RecusaTituloPagar(const QString &Mensagem, TMsgDlgType Tipo, TWinControl *Foco) { Recusa(Mensagem, Tipo, Foco); }

// ---- what fits the table ----------------------------------------------------------------

namespace {

// The showing edit bound to the field and the caption the clerk reads beside or above it: the
// label of the edit's parent nearest to its left on the row, or just above it; the field's
// name without an edit.
std::pair<QString, TWinControl *> RotuloDoCampo(TComponent *Tela, const QString &Campo) {
  // With a null Tela the loop does not run and the field name itself is returned. A matching edit
  // without a usable label is passed over too, so the message then names the field and no control
  // gets the focus.
  for (int i = 0; Tela && i < Tela->ComponentCount(); ++i) {
    auto *e = dynamic_cast<TDBEdit *>(Tela->Components(i));
    if (!e || !e->Showing() || e->DataField().compare(Campo, Qt::CaseInsensitive) != 0) continue;
    TLabel *melhor = nullptr;
    int distancia = 0;
    for (int c = 0; c < e->Parent()->ControlCount(); ++c) {
      auto *l = dynamic_cast<TLabel *>(e->Parent()->Controls(c));
      if (!l || !l->Visible() || l->Caption().trimmed().isEmpty()) continue;
      // A label counts as being on the row when its top is within 6 pixels of the edit's and it
      // starts further left. Label at top 12, left 10 and edit at top 10, left 90: on the row, at
      // distance 80.
      const bool naLinha = std::abs(l->Top() - e->Top()) <= 6 && l->Left() < e->Left();
      const bool acima = std::abs(l->Left() - e->Left()) <= 6 && l->Top() < e->Top() && e->Top() - l->Top() <= 30;
      if (!naLinha && !acima) continue;
      const int d = naLinha ? e->Left() - l->Left() : e->Top() - l->Top();
      // Horizontal and vertical distances compete in the same measure, so a caption 16 pixels
      // above beats one 80 pixels to the left. On a tie the first one found stays.
      if (!melhor || d < distancia) melhor = l, distancia = d;
    }
    if (melhor) return {melhor->Caption().trimmed(), e};
  }
  return {Campo, nullptr};
}

}  // namespace

void ConfereTamanhos(TDataSet *DataSet, const QString &Esquema, const QString &Tabela, TComponent *Tela) {
  // the columns' limits, read once per table
  static std::map<QString, std::map<QString, std::pair<int, int>>> limites;
  // The reference creates an empty entry for a table seen for the first time. The limits then stay
  // for the life of the process, so a column widened meanwhile is noticed only after a restart; a
  // table that yields no columns is queried again on each call.
  auto &colunas = limites[Esquema + "." + Tabela];
  if (colunas.empty()) {
    // A limit of 0 means that the test does not apply: text columns have no precision and numeric
    // ones no character length. A numeric(15,2) column gives 13 integer digits. The schema and
    // table are bound in lower case, while the column names come back in upper case to match the
    // lookup below.
    auto q = NovaConsulta("SELECT UPPER(COLUMN_NAME) NOME, NVL(CHARACTER_MAXIMUM_LENGTH, 0) TAMANHO,\n"
                          "  NVL(NUMERIC_PRECISION, 0) - NVL(NUMERIC_SCALE, 0) INTEIROS FROM INFORMATION_SCHEMA.COLUMNS\n"
                          " WHERE TABLE_SCHEMA = :E AND TABLE_NAME = :T AND DATA_TYPE IN ('character varying', 'numeric')\n"
                          "   AND (CHARACTER_MAXIMUM_LENGTH IS NOT NULL OR NUMERIC_PRECISION IS NOT NULL)",
                          {{"E", Esquema.toLower()}, {"T", Tabela.toLower()}});
    q->Open();
    for (; !q->Eof(); q->Next())
      colunas[q->Fields(0)->AsString()] = {q->Fields(1)->AsInteger(), q->Fields(2)->AsInteger()};
  }
  for (int i = 0; i < DataSet->FieldCount(); ++i) {
    TField *f = DataSet->Fields(i);
    const auto c = colunas.find(f->FieldName().toUpper());
    // Fields that are not columns of the table, such as descriptions joined in for display, have
    // no limit here and are skipped.
    if (c == colunas.end() || f->IsNull()) continue;
    const auto [tamanho, inteiros] = c->second;
    const auto [rotulo, edit] = RotuloDoCampo(Tela, f->FieldName());
    if (tamanho > 0 && f->AsString().size() > tamanho)
      RecusaTituloPagar(QString("O campo \"%1\" aceita no máximo %2 caracteres; foram informados %3!")
                            .arg(rotulo)
                            .arg(tamanho)
                            .arg(f->AsString().size()),
                        mtError, edit);
    // With numeric(5,2) there are 3 integer digits, so 999.99 passes and 1000 is refused. The sign
    // does not matter.
    if (inteiros > 0 && std::abs(f->AsFloat()) >= std::pow(10.0, inteiros))
      RecusaTituloPagar(QString("O campo \"%1\" aceita no máximo %2 dígitos antes da vírgula; foi informado %3!")
                            .arg(rotulo)
                            .arg(inteiros)
                            .arg(FormatFloat("#,##0.00", f->AsFloat())),
                        mtError, edit);
  }
}

// ---- a new title -----------------------------------------------------------------------

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(TDataSet *DataSet) {
  auto f = [DataSet](const char *c) { return DataSet->FieldByName(c); };
  // The title the list's "Novo" makes takes its key when it is stored, so that one left unsaved
  // burns none; another screen's title has it at once, as that screen reads it.
  if (F_Nota_Entrada_Titulo_Pagar || utiliza_devolucao == 1)
    f("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_TITULO_PAGAR"));
  const double sessao = RetornaEmpresa();
  // The company selected in Q_Empresa wins; a closed or empty query, or a code of 0, falls back to
  // the session's company.
  double empresa = Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat() : 0;
  if (empresa == 0) empresa = sessao;
  f("CODIGO_EMPRESA")->SetAsFloat(empresa);
  f("RAZAO_SOCIAL_EMPRESA")->SetValue(RetornaCampo("KOVRA_FIS.EMPRESA", "Razao_social", "CODIGO_EMPRESA", {}, empresa));
  const QVariant local = Um("SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM KOVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                            {{"E", sessao}});
  // The collection company comes from the session company's parameters, not from the company
  // chosen above. A missing row, a null or a 0 means the session company itself.
  const double codigoLocal = local.isNull() || local.toDouble() == 0 ? sessao : local.toDouble();
  f("CODIGO_EMPRESA_LOCAL")->SetAsFloat(codigoLocal);
  f("RAZAO_SOCIAL_LOCAL")->SetValue(RetornaCampo("KOVRA_FIS.EMPRESA", "Razao_social", "CODIGO_EMPRESA", {}, codigoLocal));
  f("CODIGO_USUARIO")->SetAsInteger(RetornaCodigoUsuario());
  f("ORIGEM")->SetAsString("D");
  f("USUARIO_CRIACAO")->SetAsString(RetornaUsuario());
  f("MODALIDADE_PAGAMENTO")->SetAsString("00");
  for (const char *c : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                        "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA",
                        "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
    f(c)->SetAsFloat(0);
  // The two discount fields describe one choice: "%" on the screen goes with "P" in the record.
  // The before-post event derives the letter again from the sign, so code that changes the type
  // must change DESC_TIPO_DESCONTO.
  f("TIPO_DESCONTO")->SetAsString("P");
  f("DESC_TIPO_DESCONTO")->SetAsString("%");

  // The user's species: "DUP" first, then "TIT", then any other he may use.
  auto especies = NovaConsulta(
      "SELECT E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM KOVRA_FIN.ESPECIE_TITULO E\n"
      " WHERE EXISTS (SELECT 1 FROM KOVRA_FIN.ESPECIE_TITULO_USUARIO U\n"
      "                WHERE U.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = UPPER(TRIM(:U)))\n"
      " ORDER BY DECODE(E.CODIGO_ESPECIE, 'DUP', 0, 'TIT', 1, 2), E.SEQUENCIAL_ESPECIE_TITULO",
      {{"U", RetornaUsuario()}});
  especies->Open();
  // A user without any species still gets a new record, with key 0 and an empty code, so the
  // species has to be entered before the title can be stored.
  if (especies->IsEmpty()) {
    f("SEQUENCIAL_ESPECIE_TITULO")->SetAsFloat(0);
    f("CODIGO_ESPECIE")->SetAsString({});
  } else {
    f("SEQUENCIAL_ESPECIE_TITULO")->SetValue(especies->Fields(0)->Value());
    f("CODIGO_ESPECIE")->SetValue(especies->Fields(1)->Value());
    f("DESCRICAO_ESPECIE_TITULO")->SetValue(especies->Fields(2)->Value());
  }
  const QVariant indice = RetornaCampo("KOVRA_FIS.EMPRESA", "codigo_indice", "CODIGO_EMPRESA", {}, empresa);
  f("CODIGO_INDICE")->SetValue(indice);
  f("DESCRICAO_INDICE")->SetValue(RetornaCampo("KOVRA_FIN.INDICE", "descricao", "CODIGO_INDICE", {}, indice));
  for (const char *c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"}) f(c)->SetDisplayFormat(",0.00");

  // This block runs after the general defaults because it overwrites several of them: company,
  // origin, value and species.
  if (F_Nota_Entrada_Titulo_Pagar) {
    const TNotaEntradaTitulo nota = F_Nota_Entrada_Titulo_Pagar->NotaEntrada();
    f("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(nota.SequencialNotaEntrada);
    f("CODIGO_EMPRESA")->SetAsFloat(nota.CodigoEmpresa);
    // A note without a supplier leaves the field as it was rather than writing a null into it.
    if (!nota.CodigoFornecedor.isNull()) f("CODIGO_FORNECEDOR")->SetValue(nota.CodigoFornecedor);
    f("ORIGEM")->SetAsString("M");
    f("VALOR")->SetAsFloat(nota.ValorTotal);
    f("NUMERO_TITULO")->SetAsString(nota.NotaEntrada);
    f("NUMERO_TITULO_BANCO")->SetAsString(nota.NotaEntrada);
    auto especie = NovaConsulta(
        "SELECT E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        "  JOIN KOVRA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :C\n"
        "UNION ALL\n"
        "SELECT E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO FROM KOVRA_MAT.PARAMETRO_MATERIAIS P\n"
        "  JOIN KOVRA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_DEFAULT\n"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA",
        {{"C", nota.SequencialCategoriaEntrada}, {"EMPRESA", nota.CodigoEmpresa}});
    especie->Open();
    // The query offers the species of the note's category and the company's default one, and only
    // the first row is used. The inner joins drop a category or parameter row that names no
    // species.
    if (!especie->IsEmpty()) {
      f("SEQUENCIAL_ESPECIE_TITULO")->SetValue(especie->Fields(0)->Value());
      f("CODIGO_ESPECIE")->SetValue(especie->Fields(1)->Value());
      f("DESCRICAO_ESPECIE_TITULO")->SetValue(especie->Fields(2)->Value());
    } else {
      const QVariant s = RetornaCampo("KOVRA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", {},
                                      nota.Especie);
      // Last resort: the note's own species code. When that code is unknown too, the user's
      // species chosen above stays.
      if (!s.isNull()) f("SEQUENCIAL_ESPECIE_TITULO")->SetValue(s);
    }
    // The name is looked up from the field and not from the note, so this must follow the
    // assignment of CODIGO_FORNECEDOR.
    f("RAZAO_SOCIAL_FORNECEDOR")->SetValue(
        RetornaCampo("KOVRA_MAT.Fornecedor", "Razao_Social", "CODIGO_FORNECEDOR", {}, f("CODIGO_FORNECEDOR")->Value()));
  }
  // An empty QTime with a valid date gives midnight, so the issue date carries no time of day.
  f("DATA_EMISSAO")->SetAsDateTime(QDateTime(CurrentDate(), QTime()));
}

// ---- checks before a title is stored ---------------------------------------------------------

void TF_Titulo_Pagar::Q_TituloPagarBeforePost(TDataSet *DataSet) {
  auto f = [DataSet](const char *c) { return DataSet->FieldByName(c); };
  TF_Titulo_Pagar_Detalhe *d = detalhe;
  if (Vazio(f("MODALIDADE_PAGAMENTO"))) f("MODALIDADE_PAGAMENTO")->SetAsString("00");
  // The supplier's name stands as proof that the typed code was found: a blank name is refused
  // before anything is looked up by that code.
  if (Vazio(f("RAZAO_SOCIAL_FORNECEDOR"))) RecusaTituloPagar("Fornecedor inexistente ou inativo!", mtError, d->DBEdit2);
  ConfereFaixas(DataSet);
  ConfereTamanhos(DataSet, "KOVRA_FIN", "TITULO_PAGAR", d);
  // The key is resolved again from the code on the screen, so that the permission check further
  // down and the stored row follow the code the clerk sees, not a key left from an earlier choice.
  f("SEQUENCIAL_ESPECIE_TITULO")->SetValue(RetornaCampo("KOVRA_FIN.ESPECIE_TITULO", "sequencial_especie_titulo",
                                                        "Codigo_especie", {}, f("CODIGO_ESPECIE")->AsString()));
  // A title made by the list's "Novo" has no key yet, so chave is 0 here and the queries bound to
  // it concern no stored title. The key itself is taken further down.
  const double chave = f("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
  // Cut to 40 characters here because the length check has already run and does not see this
  // value.
  f("FAVORECIDO")->SetAsString(
      Um("SELECT KOVRA_FIN.DESCRICAO_TITULO(:T) FROM DUAL", {{"T", chave}}).toString().left(40));
  const QString origem = f("ORIGEM")->AsString();
  // For origin "C" the document holds an enrolment number. It must convert as a whole: "1234"
  // passes, while "12a" or an empty text sets ok to false.
  if (origem == "C") {
    bool ok = false;
    const qlonglong matricula = f("DOCUMENTO")->AsString().trimmed().toLongLong(&ok);
    if (!ok)
      RecusaTituloPagar("O documento \"" + f("DOCUMENTO")->AsString() + "\" não é um número de matrícula válido.", mtError,
             d->dbdtDocumento);
    const QVariant contratante = Um(
        "SELECT M.ID_PESSOA_CONTRATANTE FROM KOVRA_ACAD.MATRICULA M\n"
        "  JOIN KOVRA_ACAD.SERIE S ON M.ID_SERIE = S.ID_SERIE JOIN KOVRA_ACAD.CURSO C ON S.ID_CURSO = C.ID_CURSO\n"
        " WHERE M.ID_MATRICULA = :M AND C.CODIGO_EMPRESA = :E",
        {{"M", matricula}, {"E", f("CODIGO_EMPRESA")->AsFloat()}});
    // Null covers an enrolment that does not exist, one whose course belongs to another company
    // and one without a contracting person; all three get the same message.
    if (contratante.isNull())
      RecusaTituloPagar("A matrícula informada não pertence a mesma empresa do título!", mtError, d->dbdtDocumento);
  }
  if (d->TemRateio()) {
    const QVariant dias = Um("SELECT DIAS_VENCIMENTO_FUTURO_PAGAR FROM KOVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E",
                             {{"E", f("CODIGO_EMPRESA_LOCAL")->AsFloat()}});
    // The limit counts days from issue to due date and belongs to the collection company; null or
    // 0 means no limit. With 365, a title issued on 01/01/2024 may fall due on 31/12/2024, but not
    // on 01/01/2025, which is 366 days away.
    if (!dias.isNull() && dias.toInt() > 0 && !f("DATA_VENCIMENTO")->IsNull() && !f("DATA_EMISSAO")->IsNull() &&
        f("DATA_EMISSAO")->AsDateTime().date().daysTo(f("DATA_VENCIMENTO")->AsDateTime().date()) > dias.toInt())
      RecusaTituloPagar("Data vencimento maior que " + dias.toString() + " dias!", mtInformation);
  }
  auto fornecedor = NovaConsulta("SELECT SITUACAO, ID_ENTIDADE FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                                 {{"F", f("CODIGO_FORNECEDOR")->Value()}});
  fornecedor->Open();
  // Two separate states can block a supplier: its own situation and that of the entity it is
  // linked to. A supplier without an entity is judged by the first alone.
  if (!fornecedor->IsEmpty()) {
    if (fornecedor->Fields(0)->AsString() == "I")
      RecusaTituloPagar("ATENÇÃO: Este fornecedor está inativo !", mtError, d->DBEdit2);
    if (!fornecedor->Fields(1)->IsNull() && RetornaEntidadeAtiva(fornecedor->Fields(1)->AsFloat()) == 0)
      RecusaTituloPagar("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError,
             d->DBEdit2);
  }
  // Origin "T" needs a contract only when neither exchange-contract field is filled.
  if (origem == "T" && f("CONTRATO_CAMBIO")->AsInteger() == 0 && f("ID_CONTRATO_CAMBIO")->AsFloat() == 0) {
    if (f("ID_CONTRATO")->AsFloat() == 0) RecusaTituloPagar("É necessário informar o contrato !", mtWarning, d->DBEdit18);
    // The NVL makes a contract without a supplier fit any supplier, while one that names a
    // supplier must match the title's. The contract type must also be one of the three listed.
    const bool pertence = ExisteLinha(
        "SELECT 1 FROM KOVRA_FIN.CONTRATO C JOIN KOVRA_FIN.TIPO_CONTRATO T ON C.ID_TIPO_CONTRATO = T.ID_TIPO_CONTRATO\n"
        " WHERE C.ID_CONTRATO = :C AND T.TIPO IN ('FO', 'DP', 'CG') AND NVL(C.CODIGO_FORNECEDOR, :F) = :F",
        {{"C", f("ID_CONTRATO")->AsFloat()}, {"F", f("CODIGO_FORNECEDOR")->AsFloat()}});
    if (!pertence) RecusaTituloPagar("Este contrato não pertence a este fornecedor !", mtWarning, d->DBEdit18);
  }
  // The abatement is not free input: it is the sum of the title's occurrences that add to it, so a
  // typed amount is replaced. Complements of 100 and 50 give 150; a title without such occurrences
  // gets 0. TO_NUMBER requires those complements to be stored as numbers.
  const double abatimento =
      Um("SELECT NVL(SUM(TO_NUMBER(H.COMPLEMENTO)), 0) FROM KOVRA_FIN.HISTORICO_OCORRENCIA H\n"
         "  JOIN KOVRA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
         " WHERE H.SEQUENCIAL_TITULO_PAGAR = :T AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A'\n"
         "   AND O.TIPO_MODIFICACAO = 'A' AND O.ATUALIZA_TITULO = 1",
         {{"T", chave}})
          .toDouble();
  // Written only when it differs, which leaves an already correct field untouched.
  if (f("ABATIMENTO")->AsFloat() != abatimento) f("ABATIMENTO")->SetAsFloat(abatimento);
  const char *permitida = "SELECT 1 FROM KOVRA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :E";
  // Both the owning company and the collection company must be among those permitted to the user,
  // so the same query runs once for each, with its own message and focus.
  if (!ExisteLinha(permitida, {{"E", f("CODIGO_EMPRESA")->AsFloat()}}))
    RecusaTituloPagar("Empresa não permitida para este usuário! ", mtError, d->DBEdit20);
  if (!ExisteLinha(permitida, {{"E", f("CODIGO_EMPRESA_LOCAL")->AsFloat()}}))
    RecusaTituloPagar("Local de Cobrança não permitido para este usuário! ", mtError, d->DBEdit13);
  // Without a limit date the net value calculation ignores the discount, so an amount without a
  // date would be stored and have no effect.
  if (f("DESCONTO")->AsFloat() != 0 && f("DATA_DESCONTO")->IsNull())
    RecusaTituloPagar("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
           "verifique!",
           mtError, d->DBDateEdit4);
  if (!ExisteLinha("SELECT 1 FROM KOVRA_FIN.ESPECIE_TITULO_USUARIO WHERE ID_ESPECIE_TITULO = :S AND USUARIO = UPPER(TRIM(:U))",
                   {{"S", f("SEQUENCIAL_ESPECIE_TITULO")->Value()}, {"U", RetornaUsuario()}}))
    RecusaTituloPagar("Espécie de título não permitida para o usuário! Por favor, verifique!", mtError, d->DBEdit15);
  f("TIPO_DESCONTO")->SetAsString(f("DESC_TIPO_DESCONTO")->AsString() == "%" ? "P" : "V");
  // ValidaDataEmissao has already shown its own message, so the post is cancelled silently here.
  if (!ValidaDataEmissao()) Abort();
  // the title's dates are days
  for (const char *c : {"DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "DATA_DESCONTO"})
    if (!f(c)->IsNull()) f(c)->SetAsDateTime(QDateTime(f(c)->AsDateTime().date(), QTime()));
  // Taken after the checks that can stop a new title, so that a refused one uses up no number. The
  // one refusal still to come concerns only records in edit.
  if (f("SEQUENCIAL_TITULO_PAGAR")->IsNull())
    f("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_TITULO_PAGAR"));
  const double favorecido = f("CODIGO_FAVORECIDO")->AsFloat();
  // Without a favoured party there is no account to point to; the field is cleared so that the
  // account of an earlier one does not stay on the title.
  if (favorecido <= 0) {
    f("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
    return;
  }
  // The account links the supplier's entity to the favoured party's entity. With several accounts
  // the lowest id is taken; with none the field becomes null.
  f("ID_CONTA_CORRENTE_ENTIDADE")->SetValue(
      Um("SELECT MIN(C.ID_CONTA_CORRENTE_ENTIDADE) FROM KOVRA_FIN.CONTA_CORRENTE_ENTIDADE C\n"
         " WHERE C.ID_ENTIDADE = (SELECT ID_ENTIDADE FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F)\n"
         "   AND C.ID_ENTIDADE_FAVORECIDO = (SELECT ID_ENTIDADE FROM KOVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :FAV)",
         {{"F", f("CODIGO_FORNECEDOR")->AsFloat()}, {"FAV", favorecido}}));
  // Compares with the value kept by the after-edit event, a null counting as 0. The comparison in
  // memory comes first, so the configuration and the approval state are looked up only when the
  // favoured party really changed. The approval is read from the stored row, not from the record
  // on screen.
  if (DataSet->State() == dsEdit && favorecidoAoEditar.toDouble() != favorecido &&
      RetornaConfiguracao("APROVACAO_PAGAMENTO").toInt() == 1 &&
      ExisteLinha("SELECT 1 FROM KOVRA_FIN.TITULO_PAGAR T JOIN KOVRA_FIN.ESPECIE_TITULO E\n"
                  "    ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
                  " WHERE T.SEQUENCIAL_TITULO_PAGAR = :T AND T.SITUACAO_APROVACAO = 'A' AND E.NECESSITA_APROVACAO = 1",
                  {{"T", chave}}))
    RecusaTituloPagar("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de "
           "aprovação!",
           mtError);
}

// Values a clerk can type that no title has: stored without a word they would reach the
// bank's remittance and the books as they stand.
void TF_Titulo_Pagar::ConfereFaixas(TDataSet *DataSet) {
  auto f = [DataSet](const char *c) { return DataSet->FieldByName(c); };
  TF_Titulo_Pagar_Detalhe *d = detalhe;
  const double valor = f("VALOR")->AsFloat();
  // The value is rounded before the test, so an amount such as 0.004, which is zero in cents, is
  // refused as well.
  if (f("VALOR")->IsNull() || ArredondaCasasDecimais(2, valor) <= 0)
    RecusaTituloPagar("O campo \"Valor\" do título deve ser maior que zero!", mtError, d->DBEdit7);
  const QDate inicio(2000, 1, 1), fim(2100, 12, 31);
  // The cast fixes the tuple's last type as TWinControl pointer, so both date edits fit one list.
  // An empty date is skipped, because this loop checks only the range, which catches mistyped
  // years such as 0204; both limits are themselves valid.
  for (const auto &[campo, rotulo, edit] : {std::tuple{"DATA_VENCIMENTO_ORIGINAL", "Vencimento Original",
                                                       static_cast<TWinControl *>(d->DBDateEdit2)},
                                            {"DATA_VENCIMENTO", "Vencimento", d->DBDateEdit3}}) {
    if (f(campo)->IsNull()) continue;
    const QDate data = f(campo)->AsDateTime().date();
    if (data < inicio || data > fim)
      RecusaTituloPagar(QString("O campo \"%1\" (%2) deve estar entre %3 e %4!")
                            .arg(rotulo, data.toString("dd/MM/yyyy"), inicio.toString("dd/MM/yyyy"), fim.toString("dd/MM/yyyy")),
                        mtError, edit);
  }
  const double desconto = f("DESCONTO")->AsFloat();
  if (desconto < 0) RecusaTituloPagar("O campo \"Desconto\" não pode ser negativo!", mtError, d->ZoruzoDBCalcEdit4);
  const bool percentual = f("DESC_TIPO_DESCONTO")->AsString() == "%";
  // A percentage is limited to 100 whatever the title's value; exactly 100 passes.
  if (percentual && desconto > 100)
    RecusaTituloPagar("O campo \"Desconto\" (" + FormatFloat("#,##0.00", desconto) + "%) não pode passar de 100%!", mtError,
                      d->ZoruzoDBCalcEdit4);
  // Both amounts are compared in cents, so a tiny floating-point difference does not refuse a
  // discount equal to the value: 100.001 against 100.00 passes.
  if (!percentual && ArredondaCasasDecimais(2, desconto) > ArredondaCasasDecimais(2, valor))
    RecusaTituloPagar("O campo \"Desconto\" (" + FormatFloat("#,##0.00", desconto) + ") não pode ser maior que o "
                      "\"Valor\" do título (" + FormatFloat("#,##0.00", valor) + ")!",
                      mtError, d->ZoruzoDBCalcEdit4);
}

// A stand-alone title's issue date lies within the last n days.
bool TF_Titulo_Pagar::ValidaDataEmissao() {
  // Titles for which habilitarDataEmissao is false skip the window altogether, and their date edit
  // is left as it is.
  if (!habilitarDataEmissao(Q_TituloPagar)) return true;
  const int n = DiasEmissaoTituloAvulso();
  const QDate hoje = CurrentDate(), inicio = hoje.addDays(-n);
  const TField *emissao = Q_TituloPagar->FieldByName("DATA_EMISSAO");
  const QDate data = emissao->IsNull() ? QDate() : emissao->AsDateTime().date();
  // Both ends count: with n = 5 on 30/06, dates from 25/06 to 30/06 pass, and a future date does
  // not. An empty issue date gives an invalid QDate and is refused.
  if (data.isValid() && data >= inicio && data <= hoje) {
    // Besides answering, a successful check locks the issue date on the screen. The locking
    // happens during the post, before the row is stored.
    detalhe->DBDateEdit1->SetEnabled(false);
    detalhe->DBDateEdit1->SetColor(clBtnFace);
    return true;
  }
  Application->MessageBox("Data de Emissão não permitida!\r Informe uma data entre " + inicio.toString("dd/MM/yyyy") +
                              " e " + hoje.toString("dd/MM/yyyy"),
                          "Atenção", MB_ICONWARNING | MB_OK);
  return false;
}

// ---- after a store and after an edit ----------------------------------------------------------

void TF_Titulo_Pagar::AplicaOrigens() {
  TF_Titulo_Pagar_Detalhe *d = detalhe;
  const bool academico = d->academico;
  // A title of origin "O" keeps it: the whole group is disabled. For other origins only single
  // choices are closed. In the end a non-academic detail has "C", "O" and "A" closed, and an
  // academic one "O", "L" and "A".
  if (Q_TituloPagar->FieldByName("ORIGEM")->AsString() == "O") d->RG_Origem->SetEnabled(false);
  else {
    if (!academico) d->HabilitaOrigem("C", false);
    else d->HabilitaOrigem("O", false);
  }
  if (!academico) d->HabilitaOrigem("O", false);
  else d->HabilitaOrigem("L", false);
  d->HabilitaOrigem("A", false);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost(TDataSet *DataSet) {
  // Placed after the post because by then the title has its key and has passed the checks, even
  // when it is new.
  detalhe->GeraCustoTituloPagar();
  // With data replication on, the company can no longer be changed once the title is stored, so
  // its edit and search button are locked as soon as a company is present.
  if (RetornaConfiguracao("utiliza_replicacao_dados").toInt() == 1 && !DataSet->FieldByName("CODIGO_EMPRESA")->IsNull()) {
    detalhe->DBEdit20->SetReadOnly(true);
    detalhe->DBEdit20->SetColor(clBtnFace);
    detalhe->b_Empresa->SetEnabled(false);
  }
  AplicaOrigens();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(TDataSet *DataSet) {
  DataSet->FieldByName("VALOR_LIQUIDO")->SetDisplayFormat("##,###,##0.00");
  AplicaOrigens();
  // Kept for the before-post event, which must know who was favoured before the clerk changed
  // anything.
  favorecidoAoEditar = DataSet->FieldByName("CODIGO_FAVORECIDO")->Value();
  // The list's copy of the row may be old, so approval state and due date are read again from the
  // table when editing starts. A state outside the four listed gives a null description.
  auto gravado = NovaConsulta(
      "SELECT SITUACAO_APROVACAO, DECODE(SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado',\n"
      "  'R', 'Não Aprovado') SITUACAO, DATA_VENCIMENTO FROM KOVRA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :T",
      {{"T", DataSet->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()}});
  gravado->Open();
  if (gravado->IsEmpty()) return;
  DataSet->FieldByName("SITUACAO_APROVACAO")->SetValue(gravado->Fields(0)->Value());
  DataSet->FieldByName("SITUACAO")->SetValue(gravado->Fields(1)->Value());
  TField *vencimento = DataSet->FieldByName("DATA_VENCIMENTO");
  // Compared as text and written only on a difference, so an unchanged due date is not assigned
  // again.
  if (gravado->Fields(2)->AsString() != vencimento->AsString()) vencimento->SetValue(gravado->Fields(2)->Value());
}
