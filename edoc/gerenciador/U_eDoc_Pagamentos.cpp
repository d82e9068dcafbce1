// What a load list's NF-e set going at the payment side: the Supplier Pay steps, the
// registration of the load's bank slips at the slip API, the commitment term and the
// reclassification webhook of an undone invoicing.
#include <memory>
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_ImprimeDocumento.h"
#include "U_KOVRA.h"
#include "U_PlugBoleto.h"
#include "U_eDoc.h"
#include "U_eDoc_RemessaBoletos.h"
#include "Webhooks.API.Reclassificacao.h"

#include <QThread>

namespace {

// The selected notes of customers whose credit Supplier Pay analyses. filtrarAutorizada 0
// takes them all; 1 those the service may invoice: authorised ones, and FS-DA ones still
// in processing when the credit type says so.
const char *const SQLSupplierPayClientes =
    "SELECT ID_NOTA_FISCAL, DOCUMENTO FROM (\n"
    "SELECT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO DOCUMENTO\n"
    " FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE C, KOVRA_FIN.TIPO_ANALISE_CREDITO TA\n"
    " WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    " AND TA.ID_TIPO_ANALISE_CREDITO(+) = C.ID_TIPO_ANALISE_CREDITO AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2\n"
    " AND NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    " AND :filtrarAutorizada = 0\n"
    "UNION\n"
    "SELECT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO DOCUMENTO\n"
    " FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE C, KOVRA_FIN.TIPO_ANALISE_CREDITO TA\n"
    " WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    " AND TA.ID_TIPO_ANALISE_CREDITO(+) = C.ID_TIPO_ANALISE_CREDITO AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2\n"
    " AND NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    " AND :filtrarAutorizada = 1 AND NF.SITUACAO = 'A' AND NVL(NF.FORMA_EMISSAO, 1) <> 5\n"
    "UNION\n"
    "SELECT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO DOCUMENTO\n"
    " FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE C, KOVRA_FIN.TIPO_ANALISE_CREDITO TA\n"
    " WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    " AND TA.ID_TIPO_ANALISE_CREDITO(+) = C.ID_TIPO_ANALISE_CREDITO AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2\n"
    " AND NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    " AND :filtrarAutorizada = 1 AND NF.SITUACAO = 'A' AND NF.FORMA_EMISSAO = 5\n"
    " AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0\n"
    "UNION\n"
    "SELECT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO DOCUMENTO\n"
    " FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE C, KOVRA_FIN.TIPO_ANALISE_CREDITO TA\n"
    " WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    " AND TA.ID_TIPO_ANALISE_CREDITO(+) = C.ID_TIPO_ANALISE_CREDITO AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2\n"
    " AND NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    " AND :filtrarAutorizada = 1 AND NF.SITUACAO IN ('P', 'A') AND NF.FORMA_EMISSAO = 5\n"
    " AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 1\n"
    ") ORDER BY ID_NOTA_FISCAL";

// Returns the note only while its cancellation is still owed: it is cancelled, its order has a
// transaction code, the customer uses analysis form 2 and SUPPLIER_PAY_DATA_CANCELADA is empty.
// Once that date is filled, cancelarFaturamentoSupplierPay finds nothing to do.
const char *const SQLSupplierNotaCancelamento =
    "SELECT NF.ID_NOTA_FISCAL FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_VEN.PEDIDO P,"
    " KOVRA_FIN.CLIENTE C WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
    " AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND P.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL"
    " AND NF.DATA_CANCELAMENTO IS NOT NULL AND NF.SUPPLIER_PAY_DATA_CANCELADA IS NULL"
    " AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2 AND NF.ID_NOTA_FISCAL = :id_nota_fiscal";

// The open titles of collection species "CO" with what a slip needs. Two optional blocks:
// CRITERIO-00 the titles of key list 10, CRITERIO-01 the outbound notes of key list 9.
const QString SQLParametrosPlugBoleto = QString() +
    "SELECT T.* FROM (SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.SEQUENCIAL_NOTA_SAIDA NOTA_SAIDA, TR.NUMERO_TITULO,"
    " TR.PARCELA, TR.NUMERO_TITULO_BANCO, TR.DATA_EMISSAO, TR.DATA_VENCIMENTO,"
    " DECODE(:OPCAO_VALOR, 0, TR.VALOR, TR.VALOR - NVL(TR.VALOR_RECEBIDO, 0)) VALOR, TR.MULTA, TR.MORA_DIARIA,"
    " TR.CODIGO_EMPRESA, EMP.CGC CNPJ_EMPRESA, EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"
    " TR.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.CGC, C.ENDERECO_COBRANCA, C.NUMERO_COBRANCA, C.BAIRRO_COBRANCA,"
    " C.CIDADE_COBRANCA, C.UF_COBRANCA, C.CEP_COBRANCA, CC.CODIGO_BANCO,"
    " NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE) SEQ_CONTA_CORRENTE_DEFAULT,"
    " CC.NUMERO_CONTA, CC.DIGITO, CC.CODIGO_CEDENTE, EC.CODIGO_CARTEIRA, TR.ID_INTEGRACAO_PLUGBOLETO,"
    " GREATEST(TR.DATA_VENCIMENTO, :DATA_BASE) DATA_VENCIMENTO_BOLETO, " + QString(SQLColunasServicoBoleto) + "\n"
    " FROM KOVRA_FIN.TITULO_RECEBER TR, KOVRA_FIN.CLIENTE C, KOVRA_FIS.EMPRESA EMP, KOVRA_FIN.CONTA_CORRENTE CC,"
    " KOVRA_FIN.ESPECIE_COBRANCA EC\n"
    " WHERE C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE AND EMP.CODIGO_EMPRESA = TR.CODIGO_EMPRESA\n"
    " AND CC.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE)\n"
    " AND EC.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CO' AND TR.DATA_BAIXA IS NULL\n"
    " /*CRITERIO-00(R) AND TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 10)"
    " CRITERIO-00(R)*/\n"
    " /*CRITERIO-01(R) AND TR.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 9)"
    " CRITERIO-01(R)*/\n"
    ") T\n";

// Works for the package calls because they all name their parameter p_id_nota_fiscal. Errors go to
// the caller, and each caller treats them differently.
void Executa(TQuery *q, double idNota) {
  q->Close();
  q->ParamByName("p_id_nota_fiscal")->SetAsFloat(idNota);
  q->ExecSQL();
}

QString Traduzido(const std::exception &e) { return TraduzMensagemErro(QString::fromUtf8(e.what())); }

TDatabase *Banco() { return DataModule_Library->Database1; }

}  // namespace

// Every method that uses these queries calls this first. Q_SupplierPayClientes doubles as the mark
// that they exist, so later calls return at once.
void TF_eDoc::criarConsultasPagamento() {
  if (Q_SupplierPayClientes) return;
  Q_SupplierPayClientes = NovaQueryEdoc(this, "Q_SupplierPayClientes", SQLSupplierPayClientes);
  Q_SupplierNotaCancelamento = NovaQueryEdoc(this, "Q_SupplierNotaCancelamento", SQLSupplierNotaCancelamento);
  // Only the procedure name is pasted into the block, from the fixed names below; the note id
  // stays bound. "enviarfaturamento" gives BEGIN
  // kovra_ven.pkg_supplier_pay.enviarfaturamento(:p_id_nota_fiscal); END;
  const auto pacote = [this](const char *nome, const char *membro) {
    return NovaQueryEdoc(this, nome,
                         QString("BEGIN kovra_ven.pkg_supplier_pay.%1(:p_id_nota_fiscal); END;").arg(membro));
  };
  Q_SupplierPayPreAutorizacao = pacote("Q_SupplierPayPreAutorizacao", "revalidarpreautorizacao");
  Q_SupplierPayFaturamento = pacote("Q_SupplierPayFaturamento", "enviarfaturamento");
  Q_SupplierPayBoletos = pacote("Q_SupplierPayBoletos", "solicitarboletos");
  Q_SupplierPayCancelamento = pacote("Q_SupplierPayCancelamento", "cancelarfaturamento");

  Q_ParametrosPlugBoleto = NovaQueryEdoc(this, "Q_ParametrosPlugBoleto", SQLParametrosPlugBoleto);
  // Keeps the statement as created, with both optional blocks still commented out, for
  // RecarregaDados to put back.
  FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL()->Text();
  // A load list is matched by its master when it has one. With list 20 under master 10, key list
  // 13 must hold 10 to find the notes of list 20; holding 20 alone does not.
  Q_NotasPlugBoleto = NovaQueryEdoc(
      this, "Q_NotasPlugBoleto",
      "SELECT NS.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA FROM KOVRA_MAT.NOTA_SAIDA NS, KOVRA_VEN.ROMANEIO R"
      " WHERE R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)"
      " IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 13) ORDER BY NS.SEQUENCIAL_NOTA_SAIDA");
  // Yields titles, where Q_NotasPlugBoleto yields outbound notes. This is why the slip query has
  // two separate blocks, one for each kind of key.
  Q_NotaSaidaPlugBoleto = NovaQueryEdoc(
      this, "Q_NotaSaidaPlugBoleto",
      "SELECT TR.SEQUENCIAL_TITULO_RECEBER FROM KOVRA_FIN.TITULO_RECEBER TR, KOVRA_MAT.NOTA_SAIDA NS"
      " WHERE TR.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"
      " ORDER BY TR.SEQUENCIAL_TITULO_RECEBER");
  // Reads the same titles again by key list 12, so that the integration id and bank number are
  // current and not those loaded before the inclusion.
  Q_SolicitaPlugBoleto = NovaQueryEdoc(
      this, "Q_SolicitaPlugBoleto",
      "SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.VALOR, TR.ID_INTEGRACAO_PLUGBOLETO, KOVRA.SO_NUMERO(E.CGC) CNPJ,"
      " TR.NUMERO_TITULO_BANCO, " + QString(SQLContaHomologada) + ""
      " FROM KOVRA_FIN.TITULO_RECEBER TR, KOVRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA"
      " AND TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 12)"
      " ORDER BY TR.SEQUENCIAL_TITULO_RECEBER");
  // The account's own observation applies only when USA_OBSERVACAO_PROPRIA is 1; otherwise, also
  // when it is empty, the bank's text is used.
  Q_Obs_Bancos = NovaQueryEdoc(
      this, "Q_Obs_Bancos",
      "SELECT DECODE(NVL(CC.USA_OBSERVACAO_PROPRIA, 0), 1, CC.OBSERVACAO_BOLETO, B.OBSERVACAO_BOLETO) OBSERVACAO_BOLETO"
      " FROM KOVRA_FIN.CONTA_CORRENTE CC, KOVRA_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO"
      " AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE");
  // The handlers fill key lists and parameters at the moment of opening, each from a dataset
  // opened earlier. The order is therefore fixed: load lists or note, then the notes query, then
  // the titles, then the read-back. A query left open keeps the data of its last opening.
  Q_ParametrosPlugBoleto->BeforeOpen = [this](TDataSet *d) { Visi(d); };
  Q_NotasPlugBoleto->BeforeOpen = [this](TDataSet *d) { Q_NotasPlugBoletoBeforeOpen(d); };
  Q_NotaSaidaPlugBoleto->BeforeOpen = [this](TDataSet *d) { Q_NotaSaidaPlugBoletoBeforeOpen(d); };
  Q_SolicitaPlugBoleto->BeforeOpen = [this](TDataSet *d) { Q_SolicitaPlugBoletoBeforeOpen(d); };
  Q_Obs_Bancos->BeforeOpen = [this](TDataSet *d) { Q_Obs_BancosBeforeOpen(d); };

  // Expects key list 1 to hold the selected notes. Only authorised notes whose order is charged by
  // species "CT" with API integration 1 come back, and DISTINCT keeps a repeated join from listing
  // a note twice.
  Q_VendasCartao = NovaQueryEdoc(
      this, "Q_VendasCartao",
      "SELECT DISTINCT NF.ID_NOTA_FISCAL, NF.ESPECIE || ' ' || NF.NUMERO DOCUMENTO, P.SEQUENCIAL_PEDIDO,"
      " EC.TIPO_INTEGRACAO_API, NF.VALOR_TOTAL"
      " FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE C, KOVRA_VEN.PEDIDO P,"
      " KOVRA_FIN.ESPECIE_COBRANCA EC"
      " WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
      " AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"
      " AND EC.TIPO = 'CT' AND EC.TIPO_INTEGRACAO_API = 1 AND NF.SITUACAO = 'A'"
      " AND NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)"
      " ORDER BY NF.ID_NOTA_FISCAL");
}

// ---- Supplier Pay -------------------------------------------------------------------------

void TF_eDoc::revalidarPreAutorizacoesSupplierPay() {
  // The notes come from key list 1, which must be filled before the call; this holds for the
  // invoicing and slip steps below as well.
  criarConsultasPagamento();
  Q_SupplierPayClientes->Close();
  // 0 takes the selected notes whatever their situation, since the pre-authorisation is checked
  // even for notes not yet authorised.
  Q_SupplierPayClientes->ParamByName("filtrarAutorizada")->SetAsInteger(0);
  Q_SupplierPayClientes->Open();
  for (Q_SupplierPayClientes->First(); !Q_SupplierPayClientes->Eof(); Q_SupplierPayClientes->Next()) {
    exibirLog("Supplier Pay - Validando Pré-Autorizações..." + Q_SupplierPayClientes->FieldByName("documento")->AsString(),
              clBlack);
    try {
      Executa(Q_SupplierPayPreAutorizacao, Q_SupplierPayClientes->FieldByName("ID_NOTA_FISCAL")->AsFloat());
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      // The first failure ends the loop and reaches the caller, so the remaining notes are not
      // tried. The invoicing and slip steps instead log the error and go on to the next note.
      throw Exception(Traduzido(e));
    }
    exibirLog("", clGreen);
    exibirLog("Supplier Pay - Pré-Autorizações - Ok", clGreen);
  }
}

void TF_eDoc::enviarFaturamentoSupplierPay() {
  criarConsultasPagamento();
  Q_SupplierPayClientes->Close();
  Q_SupplierPayClientes->ParamByName("filtrarAutorizada")->SetAsInteger(1);
  Q_SupplierPayClientes->Open();
  for (Q_SupplierPayClientes->First(); !Q_SupplierPayClientes->Eof(); Q_SupplierPayClientes->Next()) {
    // Read before the call, because the handler below needs the same id to set the note back.
    const double id = Q_SupplierPayClientes->FieldByName("ID_NOTA_FISCAL")->AsFloat();
    exibirLog("Supplier Pay - Enviando Faturamento ..." + Q_SupplierPayClientes->FieldByName("documento")->AsString(),
              clBlack);
    try {
      // Only the package call and its success line are covered by the try, so one customer's
      // failure does not stop the others.
      Executa(Q_SupplierPayFaturamento, id);
      exibirLog("Supplier Pay - Faturamento OK", clGreen);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      // Back to P: the next resolve sends the invoicing again.
      setarSituacaoNFeProcessamento(id);
      exibirLog(Traduzido(e), clRed);
    }
  }
}

void TF_eDoc::solicitarBoletosSupplierPay() {
  criarConsultasPagamento();
  Q_SupplierPayClientes->Close();
  // Same filter as the invoicing. A note sent back to P there is left out here, unless it is an
  // FS-DA note whose credit type accepts P.
  Q_SupplierPayClientes->ParamByName("filtrarAutorizada")->SetAsInteger(1);
  Q_SupplierPayClientes->Open();
  for (Q_SupplierPayClientes->First(); !Q_SupplierPayClientes->Eof(); Q_SupplierPayClientes->Next()) {
    exibirLog("Supplier Pay - Solicitando Boletos ..." + Q_SupplierPayClientes->FieldByName("documento")->AsString(),
              clBlack);
    try {
      Executa(Q_SupplierPayBoletos, Q_SupplierPayClientes->FieldByName("ID_NOTA_FISCAL")->AsFloat());
      exibirLog("Supplier Pay - Boletos Ok", clGreen);
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &e) {
      // A failed slip request is only logged; unlike a failed invoicing, it does not change the
      // note's situation.
      exibirLog(Traduzido(e), clRed);
    }
  }
}

// Meant to run after the note's cancellation date is stored, since the query requires it. Failure
// is logged and not raised, so the caller's own cancellation is not interrupted.
void TF_eDoc::cancelarFaturamentoSupplierPay(double idNota) {
  criarConsultasPagamento();
  Q_SupplierNotaCancelamento->Close();
  Q_SupplierNotaCancelamento->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
  Q_SupplierNotaCancelamento->Open();
  if (Q_SupplierNotaCancelamento->IsEmpty()) return;
  exibirLog("Supplier Pay - Solicitando Cancelamento ...", clBlack);
  TDatabase *db = Banco();
  try {
    // Joins a transaction that is already open; the Commit below then also settles whatever it
    // held.
    if (!db->InTransaction()) db->StartTransaction();
    Executa(Q_SupplierPayCancelamento, idNota);
    db->Commit();
    Q_SupplierNotaCancelamento->Close();
    exibirLog("Supplier Pay - Cancelamento Ok", clGreen);
  } catch (const EAbort &) {
    // The check covers an abort raised before the transaction started or after it was committed.
    if (db->InTransaction()) db->Rollback();
    throw;
  } catch (const std::exception &e) {
    if (db->InTransaction()) db->Rollback();
    Q_SupplierNotaCancelamento->Close();
    // The NF-e is cancelled at the authority: it stays C. With its cancelled-at-the-service
    // date still empty it is taken again by the next cancellation or resolve.
    exibirLog("Supplier Pay - Cancelamento não realizado: " + Traduzido(e), clRed);
  }
}

// ---- Slips at the slip API ------------------------------------------------------------------

void TF_eDoc::Visi(TDataSet *) {
  // Runs before each opening of the slip query and chooses its criterion by the visible tab. A
  // hidden tab is passed as nullptr, so its notes query takes no part.
  CriterioTitulosServicoBoletos(Q_ParametrosPlugBoleto, TabSheetRomaneio->TabVisible() ? Q_NotasPlugBoleto : nullptr,
                                TabSheetNFe->TabVisible() ? Q_NotaSaidaPlugBoleto : nullptr);
}

void TF_eDoc::Q_NotasPlugBoletoBeforeOpen(TDataSet *) {
  // Cleared even when no load list is open, so that the query finds nothing instead of the lists
  // of an earlier run.
  LimpaClausulaIn(13);
  if (!Q_Romaneio->Active()) return;
  for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
    InsereClausulaIn(13, Q_Romaneio->FieldByName("sequencial_romaneio")->AsFloat());
}

void TF_eDoc::Q_NotaSaidaPlugBoletoBeforeOpen(TDataSet *) {
  // With no current note, 0 is bound, so that the id of the previous note does not stay in the
  // parameter.
  Q_NotaSaidaPlugBoleto->ParamByName("ID_NOTA_FISCAL")
      ->SetAsFloat(Q_NFe->Active() && !Q_NFe->IsEmpty() ? Q_NFe->FieldByName("id_nota_fiscal")->AsFloat() : 0);
}

void TF_eDoc::Q_SolicitaPlugBoletoBeforeOpen(TDataSet *) {
  // Copies the titles of the slip query into key list 12. That query must still be open, and its
  // cursor ends past the last row.
  LimpaClausulaIn(12);
  for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next())
    InsereClausulaIn(12, Q_ParametrosPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
}

void TF_eDoc::Q_Obs_BancosBeforeOpen(TDataSet *) {
  // Takes bank and account from the current row of the slip query. Since they are bound only on
  // opening, the query has to be reopened when the row moves to another account.
  Q_Obs_Bancos->ParamByName("BANCO")->SetAsFloat(Q_ParametrosPlugBoleto->FieldByName("CODIGO_BANCO")->AsFloat());
  Q_Obs_Bancos->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      ->SetAsFloat(Q_ParametrosPlugBoleto->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat());
}

namespace {

// The slip notes of the tab: the load lists' notes on the load-list tab, the current note's
// titles on the NF-e tab, nothing elsewhere.
void ReabreNotas(TF_eDoc &f) {
  // The load-list tab wins if both are visible.
  TQuery *q = f.TabSheetRomaneio->TabVisible() ? f.Q_NotasPlugBoleto
              : f.TabSheetNFe->TabVisible()    ? f.Q_NotaSaidaPlugBoleto
                                               : nullptr;
  if (!q) return;
  // Closing first matters: opening a dataset that is already open would not fire BeforeOpen, and
  // the key list would keep the old selection.
  q->Close();
  q->Open();
}

// Restores the original text before opening, so that the criterion added for one tab does not
// remain when another tab is used. ReabreNotas must run first, because the opening handler works
// from the notes query.
void RecarregaDados(TF_eDoc &f) {
  f.Q_ParametrosPlugBoleto->Close();
  f.Q_ParametrosPlugBoleto->SQL()->SetText(f.FSQLPlugBoleto);
  f.Q_ParametrosPlugBoleto->Open();
}

}  // namespace

// The account of the first title decides for the whole set. An account with ID_CONTA_PLUGBOLETO
// gives "PG"; without it the account's TIPO_REMESSA is used, trimmed.
void TF_eDoc::retornaTipoRemessa(QString &tipo) {
  criarConsultasPagamento();
  ReabreNotas(*this);
  RecarregaDados(*this);
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT ID_CONTA_PLUGBOLETO, TIPO_REMESSA FROM KOVRA_FIN.CONTA_CORRENTE"
                   " WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA");
  q.ParamByName("CONTA")->SetAsFloat(Q_ParametrosPlugBoleto->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat());
  q.Open();
  if (q.IsEmpty()) tipo.clear();
  else tipo = q.FieldByName("ID_CONTA_PLUGBOLETO")->IsNull() ? q.FieldByName("TIPO_REMESSA")->AsString().trimmed() : "PG";
  // Catches both an account that was not found and one with a blank type.
  if (tipo.trimmed().isEmpty()) tipo = "SM";
}

// Loads the titles of the visible tab, gives them bank numbers if needed, includes them at the
// slip service, reads them back, consults them and prints from the first one. Each step uses what
// the previous one left open, so the order cannot change.
void TF_eDoc::gerarBoletosPlugBoleto() {
  criarConsultasPagamento();
  // Cleans up on every way out, including the early return and exceptions. Key list 1 is not
  // touched, since it carries the note selection of other steps.
  struct Fim {
    TF_eDoc &f;
    ~Fim() {
      // A destructor that throws while another exception is under way ends the program, so
      // clean-up errors are swallowed here.
      try {
        for (int chave : {9, 10, 12, 13}) LimpaClausulaIn(chave);
        for (TQuery *q : {f.Q_SolicitaPlugBoleto, f.Q_ParametrosPlugBoleto, f.Q_NotasPlugBoleto, f.Q_NotaSaidaPlugBoleto,
                          f.Q_Obs_Bancos})
          q->Close();
      } catch (...) {
      }
    }
  } fim{*this};
  ReabreNotas(*this);
  RecarregaDados(*this);
  // The bank number of the first title stands for the set: if it is empty or ".", the loop below
  // asks for a number for each title loaded.
  const QString numero = Q_ParametrosPlugBoleto->FieldByName("NUMERO_TITULO_BANCO")->AsString();
  if (!Q_ParametrosPlugBoleto->IsEmpty() && (numero.isEmpty() || numero == ".")) {
    // The ids are copied first, so that the numbering does not depend on the cursor of the query
    // whose titles it changes.
    QList<double> titulos;
    for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next())
      titulos << Q_ParametrosPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    for (double titulo : titulos) {
      try {
        // An ordinary error is logged with the title's id and the next title is tried; only EAbort
        // stops the whole run.
        GeraNossoNumeroTitulo(titulo);
      } catch (const EAbort &) {
        throw;
      } catch (const std::exception &e) {
        // The title goes without its bank number; the clerk must know which one.
        exibirLog("Não foi possível gerar o Nosso Número do título " + QString::number(titulo, 'f', 0) + ": " +
                      QString::fromUtf8(e.what()),
                  clRed);
      }
    }
    // Loads the titles again, because the rows in memory still lack the numbers just generated and
    // the inclusion reads from them.
    RecarregaDados(*this);
  }
  exibirLog("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...", clBlack);
  IncluiBoletosPlugBoleto(this, Q_ParametrosPlugBoleto, Q_Obs_Bancos, RichProgresso);
  // Holds the calling thread for 150 ms between the inclusion and the read-back.
  QThread::msleep(150);
  Q_SolicitaPlugBoleto->Close();
  // Opening fills key list 12 from Q_ParametrosPlugBoleto, which therefore has to stay open until
  // here.
  Q_SolicitaPlugBoleto->Open();
  if (Q_SolicitaPlugBoleto->IsEmpty()) return;
  ConsultaBoletosPlugBoleto(this, Q_SolicitaPlugBoleto, "GESTAO_VENDAS", "E-DOC", QString(), RichProgresso);
  // The consultation works on this same query and may leave its cursor elsewhere; the print starts
  // from the first title.
  Q_SolicitaPlugBoleto->First();
  // The unique_ptr owns the window and the global only borrows it. Being declared after fim, the
  // window is destroyed before the queries are closed.
  std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(Application));
  F_eDocImpressaoBoleto = boletos.get();
  boletos->ImprimeBoletoGerado(Q_SolicitaPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat(), true);
}

// Only the value 1 turns the option on. An empty column becomes 0 by NVL, and a company without a
// parameter row also reads as 0, so both give false.
bool TF_eDoc::utilizaDevolucaoEntradaBoleto(double codigoEmpresa) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT NVL(DEVOLUCAO_ENTRADA_BOLETO, 0) DEVOLUCAO_ENTRADA_BOLETO FROM KOVRA_MAT.PARAMETRO_MATERIAIS"
                   " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
  q.Open();
  return q.FieldByName("DEVOLUCAO_ENTRADA_BOLETO")->AsInteger() == 1;
}

// ---- Commitment term ------------------------------------------------------------------------

void TF_eDoc::btnTermoCompromissoClick(TComponent *) {
  // The commercial parameters are opened for the current company the first time and reused while
  // they stay open.
  if (!Q_ParametrosVendas->Active()) {
    Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresaAtual());
    Q_ParametrosVendas->Open();
  }
  // Checked before key list 1 is cleared, so a missing setting leaves the earlier selection as it
  // was.
  if (Q_ParametrosVendas->FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO")->IsNull()) {
    MessageDlg("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
               "Faturamento. Verifique!",
               mtWarning, {mbOK}, 0);
    return;
  }
  // Replaces the notes in key list 1, the same list the Supplier Pay steps read; those need it
  // filled again afterwards.
  LimpaClausulaIn(1);
  if (Q_Romaneio->Active()) {
    // A tick still being edited is posted first, so that its row counts with the new value of sel.
    if (Q_Romaneio->State() == dsEdit) Q_Romaneio->Post();
    // The loop moves the grid's cursor to the end; the bookmark brings the user back to the row
    // they were on.
    const TBookmark marca = Q_Romaneio->GetBookmark();
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
      if (Q_Romaneio->FieldByName("sel")->AsString() == "1")
        InsereClausulaIn(1, Q_Romaneio->FieldByName("id_nota_fiscal")->AsFloat());
    Q_Romaneio->GotoBookmark(marca);
  }
  // Only the document id is passed; the chosen notes travel through key list 1, which is empty
  // when no row is ticked.
  ImprimeTermoCompromissoRomaneios(Q_ParametrosVendas->FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO")->AsFloat());
}

// ---- Reclassification webhook ---------------------------------------------------------------

void TF_eDoc::postarReclassificacao(const QString &AId_Reclassificacao, const QString &AOperacao) {
  // Nothing is caught here, so a failed delivery that raises an exception reaches the code that
  // undid the invoicing.
  EnviaWebhookReclassificacao(AId_Reclassificacao, AOperacao);
}
