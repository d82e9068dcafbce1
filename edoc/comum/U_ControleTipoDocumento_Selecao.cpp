// The selection checks, the retained ICMS-ST write-backs and the look-ups that both
// e-document managers make alike.
#include "DBTables.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"

#include <memory>

namespace {

// Guards document operations by walking the rows of the caller's query and handing a message to
// RecusaEdoc when they do not qualify; a selection that qualifies simply lets the function return.
// The selection checks move the cursor of that shared query, so a caller should not count on its
// current row being kept. The look-ups instead build their own query, bind the parameters, open it
// and reduce the result to a plain value. RestauraControleICMSSTRetido reads the very rows that
// ExcluiControleICMSSTRetido deletes, so the restore has to run before the delete.
const QString SelecioneNota = "Atenção! Selecione uma nota para prosseguir! ";

// Refuses a selection with documents neither authorised nor cancelled (their numbers between
// Antes and Depois), then an empty one.
void RecusaForaDeAutorizadasECanceladas(TQuery *Selecao, const QString &Antes, const QString &Depois,
                                        const QString &Vazia) {
  const QString numeros = DocumentosNaoAutorizadosNemCancelados(Selecao);
  if (!numeros.isEmpty()) RecusaEdoc(Antes + numeros + Depois);
  if (Selecao->IsEmpty()) RecusaEdoc(Vazia);
}

}  // namespace

// The rule itself sits in the helper, and only the wording is chosen here. The numbers are joined
// between the two text pieces, so the space ending the first and the one opening the second must
// stay.
void VerificaSelecaoExportaXmlNFe(TQuery *Selecao) {
  RecusaForaDeAutorizadasECanceladas(Selecao, "A(s) nota(s) ",
                                     " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de"
                                     " notas fiscais Autorizadas ou Canceladas! ",
                                     SelecioneNota);
}

void VerificaSelecaoReenviarEmailNFe(TQuery *Selecao) {
  RecusaForaDeAutorizadasECanceladas(Selecao, "Para a(s) nota(s) ",
                                     " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail"
                                     " de notas fiscais Autorizadas ou Canceladas! ",
                                     SelecioneNota);
}

void VerificaSelecaoReenviarEmailNFSe(TQuery *Selecao) {
  RecusaForaDeAutorizadasECanceladas(Selecao, "Para a(s) NFSe(s) ",
                                     " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail"
                                     " de NFSes Autorizadas ou Canceladas! ",
                                     "Atenção! Selecione uma NFS-e para prosseguir! ");
}

// Gives one entry per row in id order, so the list is stable between calls. Duplicates are kept, a
// blank address stays as an empty entry, and an entity without 'FA' rows yields an empty list.
QStringList EmailsFaturamentoEntidade(double IdEntidade) {
  auto q = NovaConsulta(
      "select email from kovra_ven.entidade_email where tipo_mail = 'FA' and id_entidade = :id_entidade"
      " order by id_entidade_email");
  q->ParamByName("id_entidade")->SetAsFloat(IdEntidade);
  q->Open();
  QStringList emails;
  for (; !q->Eof(); q->Next()) emails << q->FieldByName("email")->AsString().trimmed();
  return emails;
}

// Each entry is one key=value pair with the value inserted as received. Numero goes into both the
// subject and the body, while the two copy fields are sent present but empty.
QStringList CamposEmailNFSe(const QString &Email, const QString &Handle, const QString &Cnpj, const QString &Cidade,
                            const QString &Numero) {
  return {"EmailTomador=" + Email,
          "Handle=" + Handle,
          "CNPJ=" + Cnpj,
          "NomeCidade=" + Cidade,
          "EmailCCo=",
          "EmailCC=",
          "Assunto=Envio de Nota de Serviço Eletronica - " + Numero,
          "Texto=Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: " + Numero};
}

// Counts the whole selection first and decides afterwards. Two notes in D and A give notas 2,
// digitacao 1 and canceladas 0, so they are refused; two in D pass, and so does a single C.
void VerificaSelecaoObservacoesNFe(TQuery *Selecao) {
  int notas = 0, digitacao = 0, canceladas = 0;
  for (Selecao->First(); !Selecao->Eof(); Selecao->Next()) {
    ++notas;
    const QString s = Selecao->FieldByName("situacao")->AsString();
    // The comparison adds 1 when true and 0 when false.
    digitacao += s == "D";
    canceladas += s == "C";
  }
  // Rewinds before either refusal, so the query is back on its first row instead of at the end
  // whichever way the check turns out.
  Selecao->First();
  if (notas == 0) RecusaEdoc("Selecione uma nota para prosseguir!");
  if (digitacao != notas && canceladas == 0)
    RecusaEdoc("Somente é permitido alterar observações de notas fiscais em digitaçao!");
}

// Holds one shared callback, created on first use and returned by reference so that one place can
// assign it and another call it. It starts empty, and calling an empty std::function throws
// std::bad_function_call, so test it before use.
std::function<void(TQuery *Selecao)> &ImpressaoCertificadosNotasAvulsas() {
  static std::function<void(TQuery *Selecao)> impressao;
  return impressao;
}

// Accepts A in any case, and D or P only when forma_emissao is not 1. A note in P with
// forma_emissao 1 is listed as refused, while the same note with 2 passes. The whole selection is
// walked so that the message names every refused number at once.
void VerificaSelecaoAutorizadaNFe(TQuery *Selecao) {
  QStringList recusadas;
  int linhas = 0;
  for (Selecao->First(); !Selecao->Eof(); Selecao->Next(), ++linhas) {
    const QString situacao = Selecao->FieldByName("situacao")->AsString();
    const bool aceita = situacao == "A" || ((situacao == "D" || situacao == "P") &&
                                            Selecao->FieldByName("forma_emissao")->AsInteger() != 1);
    if (!aceita) recusadas << Selecao->FieldByName("numero_documento")->AsString();
  }
  if (linhas == 0) RecusaEdoc(SelecioneNota);
  if (!recusadas.isEmpty())
    RecusaEdoc("Não é permitido a impressão dos Documentos da(s) nota(s) " + recusadas.join(",") +
               " pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em"
               " Contingência! ");
}

// Documento picks the message wording and is left empty for ordinary notes. The rule is the same
// for each kind: a row must be in D unless it is exempt.
void VerificaSelecaoFaturamentoEdoc(TQuery *Selecao, const QString &Documento) {
  const auto isento = [&] {
    // FindField returns null for a column the query lacks, where FieldByName would raise an error,
    // so selections with different columns can share this check.
    if (TField *id = Selecao->FindField("ID_NOTA_FISCAL")) {
      try {
        if (RetornaCampo("KOVRA_MAT.NOTA_SAIDA", "SEQUENCIAL_PEDIDO_FATURADO", "ID_NOTA_FISCAL", QString(), id->AsFloat())
                .toDouble() > 0)
          return true;
      } catch (const EAbort &) {
        // Handlers are tried in order, so this one stands before the general catch to let an abort
        // leave the check instead of being read as a failed lookup.
        throw;
      } catch (const std::exception &) {
        // a failed lookup counts as not invoiced by order
      }
    }
    TField *importado = Selecao->FindField("cte_importado_terceiro"), *reentrega = Selecao->FindField("REENTREGA");
    return (importado && importado->AsInteger() == 1) || (reentrega && reentrega->AsString() == "Sim");
  };
  int linhas = 0;
  bool recusa = false;
  // The exemption is tested first, so situacao is read only for rows that are not exempt. One
  // failing row refuses the whole selection, and the loop still runs on to the end.
  for (Selecao->First(); !Selecao->Eof(); Selecao->Next(), ++linhas)
    if (!isento() && Selecao->FieldByName("situacao")->AsString() != "D") recusa = true;
  if (linhas == 0)
    RecusaEdoc(Documento == "MDFe" ? "Selecione um MDFe para processeguir!"
               : Documento == "CTe" ? "Selecione um CTe para prosseguir!"
                                    : "Selecione uma nota para prosseguir!");
  if (recusa)
    RecusaEdoc(Documento.isEmpty() ? "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"
                                   : "Somente é permitido Desfazer o faturamento de " + Documento + "´s em digitaçao!");
}

void VerificaRemessaContaOrdemFechada(double Romaneio) {
  // Each nvl decides how an unset value counts: an order without situacao is taken as 'A' and so
  // as live, since a null would fail the NOT IN test, and a category without the flag is taken as
  // not requiring the key. The exists keeps several matching orders from multiplying the count, of
  // which only zero or non-zero matters.
  auto remessa = NovaConsulta(
      "select count(1) nota_remessa_referenciada from kovra_ven.romaneio r, kovra_mat.nota_saida ns,"
      " kovra_mat.nota_saida_documentos d"
      " where r.sequencial_romaneio = :romaneio and r.data_fechamento_remessa is not null"
      " and ns.sequencial_romaneio = r.sequencial_romaneio and d.sequencial_nota_saida = ns.sequencial_nota_saida"
      " and exists (select 1 from kovra_ven.pedido p, kovra_ven.categoria_pedido c"
      "  where p.sequencial_romaneio = r.sequencial_romaneio and nvl(p.situacao, 'A') not in ('C', 'R')"
      "  and c.sequencial_categoria_pedido = p.sequencial_categoria_pedido"
      "  and nvl(c.exigir_chave_adiquirente_roman, 0) = 1)");
  remessa->ParamByName("romaneio")->SetAsFloat(Romaneio);
  remessa->Open();
  if (remessa->FieldByName("nota_remessa_referenciada")->AsInteger() > 0)
    RecusaEdoc("Atenção! Este Romaneio possui Remessa por Conta e Ordem fechada.\rÉ necessário \"desfazer o "
               "fechamento\" da Remessa por Conta e Ordem desse romaneio para cancelar o faturamento.");
}

// Gives back the units this outgoing note had taken, by recomputing what is left of each entry
// item without it. With 100 units received and 30 used by other notes, 70 is written, whatever
// this note itself had used.
void RestauraControleICMSSTRetido(const QString &NotaSaida) {
  auto linhas = NovaConsulta("SELECT C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL, I.QUANTIDADE"
                             " FROM KOVRA_VEN.CONTROLE_ICMSST_RETIDO C, KOVRA_MAT.ITEM_ENTRADA I"
                             " WHERE I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"
                             " AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL AND C.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA"
                             " ORDER BY C.ID_CONTROLE_ICMSST_RETIDO");
  linhas->ParamByName("NOTA_SAIDA")->SetAsString(NotaSaida);
  linhas->Open();
  if (linhas->IsEmpty() || linhas->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat() <= 0) return;
  // Inside the undo's transaction: the units come back only with the undo itself.
  for (; !linhas->Eof(); linhas->Next()) {
    // The totals leave out this note's own rows. MIN picks the control row with the lowest id
    // among the other notes, and that row alone receives the new balance.
    auto outras = NovaConsulta("SELECT MIN(ID_CONTROLE_ICMSST_RETIDO) ID, SUM(UNIDADES_UTILIZADAS) UTILIZADAS"
                               " FROM KOVRA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA"
                               " AND CODIGO_MATERIAL = :MATERIAL AND SEQUENCIAL_NOTA_SAIDA <> :NOTA_SAIDA");
    outras->ParamByName("NOTA_ENTRADA")->SetAsFloat(linhas->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    outras->ParamByName("MATERIAL")->SetAsFloat(linhas->FieldByName("CODIGO_MATERIAL")->AsFloat());
    outras->ParamByName("NOTA_SAIDA")->SetAsString(NotaSaida);
    outras->Open();
    const double disponiveis =
        linhas->FieldByName("QUANTIDADE")->AsFloat() - outras->FieldByName("UTILIZADAS")->AsFloat();
    // MIN over no rows is null, which means no other note uses this item and there is no row to
    // update. A balance of zero or less is not written either.
    if (disponiveis <= 0 || outras->FieldByName("ID")->IsNull()) continue;
    auto grava = NovaConsulta("UPDATE KOVRA_VEN.CONTROLE_ICMSST_RETIDO SET UNIDADES_DISPONIVEIS = :DISPONIVEIS"
                              " WHERE ID_CONTROLE_ICMSST_RETIDO = :ID");
    grava->ParamByName("DISPONIVEIS")->SetAsFloat(disponiveis);
    grava->ParamByName("ID")->SetAsFloat(outras->FieldByName("ID")->AsFloat());
    grava->ExecSQL();
  }
}

// Removes all control rows of the note, and does nothing if it has none. Once it has run,
// RestauraControleICMSSTRetido finds no rows for the note and returns at its first test.
void ExcluiControleICMSSTRetido(double NotaSaida) {
  auto q = NovaConsulta("DELETE FROM KOVRA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA");
  q->ParamByName("NOTA_SAIDA")->SetAsFloat(NotaSaida);
  q->ExecSQL();
}

short retornaGeraDocSemValidadeFiscal(TComponent *dono, double idNota) {
  // The unique_ptr frees the query on return, so it does not stay alive until its owner is
  // destroyed.
  std::unique_ptr<TQuery> q(NovaQueryEdoc(dono, "Q_GeraDocSemValidadeFiscal",
                                          "select nvl(cp.gera_doc_sem_validade_fiscal, 0) gera"
                                          " from kovra_mat.nota_saida ns, kovra_ven.pedido p, kovra_ven.categoria_pedido cp"
                                          " where p.sequencial_pedido = ns.sequencial_pedido"
                                          " and cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido"
                                          " and ns.id_nota_fiscal = :id_nota_fiscal"));
  q->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  q->Open();
  // A note with no linked order gives no row and counts as 0, the same as a category whose flag is
  // unset.
  return q->IsEmpty() ? 0 : short(q->FieldByName("gera")->AsInteger());
}

// The two tables are joined by no common column, so the count is the product of their matching
// rows: one parameter row and three numbered guides give 3. It is above zero only when the company
// demands the guide and the order has at least one with a number.
bool verificaGuiaRecolhimentoOrdemCompra(double idOrdemCompra, double codigoEmpresa) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add("select count(*) qtd from kovra_pec.parametro_ordem_compra_gado p, kovra_pec.ordem_compra_guia_rec_icms g"
               " where p.codigo_empresa = :empresa and nvl(p.informar_guia_recolhimento, 0) = 1"
               " and g.id_ordem_compra_gado = :id_ordem_compra and g.numero_guia is not null");
  q.ParamByName("empresa")->SetAsFloat(codigoEmpresa);
  q.ParamByName("id_ordem_compra")->SetAsFloat(idOrdemCompra);
  q.Open();
  return q.FieldByName("qtd")->AsInteger() > 0;
}

bool NotaAcertoComGuiaRecolhimento(double sequencialNotaEntrada) {
  TQuery ordem;
  ordem.SetDatabaseName("Data_Base");
  ordem.SQL()->SetText("SELECT A.ID_ORDEM_COMPRA_GADO, A.CODIGO_EMPRESA FROM KOVRA_PEC.ACERTO_NOTA_FISCAL ANF, KOVRA_PEC.ACERTO A"
                       " WHERE A.ID_ACERTO = ANF.ID_ACERTO AND ANF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA");
  ordem.ParamByName("SEQUENCIAL_NOTA")->SetAsFloat(sequencialNotaEntrada);
  ordem.Open();
  // The && stops before the fields are read when the entry note has no settlement. If there are
  // several, only the first row returned is examined.
  return !ordem.IsEmpty() && verificaGuiaRecolhimentoOrdemCompra(ordem.FieldByName("ID_ORDEM_COMPRA_GADO")->AsFloat(),
                                                                ordem.FieldByName("CODIGO_EMPRESA")->AsFloat());
}

// One closed lot is enough for true. The appraisal must match both the lot and its slaughter date,
// have a closing date and not be in situacao 'A'; an unset situacao is read as 'X' and therefore
// still counts.
bool verificaApuracaoSigSifFechada(double idOrdemCompra) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add("select count(*) qtd from kovra_pec.acerto a, kovra_pec.acerto_lote al, kovra_pec.lote_abate la"
               " where al.id_acerto = a.id_acerto and la.id_lote_abate = al.id_lote_abate"
               " and a.id_ordem_compra_gado = :id_ordem_compra"
               " and exists (select 1 from kovra_pcp.sigsif_apuracao_abate s, kovra_pcp.sigsif_apuracao_abate_lote sl"
               "              where sl.id_sigsif_apuracao_abate = s.id_sigsif_apuracao_abate"
               "                and s.data_abate = la.data_abate and sl.id_lote_abate = la.id_lote_abate"
               "                and s.fechamento_data is not null and nvl(s.situacao, 'X') <> 'A')");
  q.ParamByName("id_ordem_compra")->SetAsFloat(idOrdemCompra);
  q.Open();
  return q.FieldByName("qtd")->AsInteger() > 0;
}

// Lets the database do the formatting: "25/12/2023 14:30:00" with mask "DD/MM/YYYY" gives
// "25/12/2023". The input must follow the fixed day-first pattern, or the conversion fails in the
// database before resultado is assigned.
void formatarDataMascara(const QString &dataHora, const QString &mascara, QString &resultado) {
  auto q = NovaConsulta("SELECT TO_CHAR(TO_DATE(:VALOR,'DD/MM/YYYY HH24:MI:SS'),:MASCARA) TEXTO FROM DUAL");
  q->ParamByName("VALOR")->SetAsString(dataHora);
  // Works on a copy because replace changes the string in place and the mask is const. A mask
  // "DD,MM" is sent as "DD.MM".
  q->ParamByName("MASCARA")->SetAsString(QString(mascara).replace(',', '.'));
  q->Open();
  resultado = q->FieldByName("TEXTO")->AsString();
}

QString retornaFormatoLayoutArquivo(double idLayout) {
  auto q = NovaConsulta("SELECT FORMATO FROM KOVRA_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT");
  q->ParamByName("ID_LAYOUT")->SetAsFloat(idLayout);
  q->Open();
  // The text is handed back without trimming or case change here, so comparisons must allow for
  // the stored form.
  return q->FieldByName("FORMATO")->AsString();
}
