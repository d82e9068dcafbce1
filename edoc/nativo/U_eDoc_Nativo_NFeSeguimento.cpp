// The NF-e side of the component manager: what follows a send (slips, expedition files,
// the carriers' mail, Supplier Pay, trip monitoring), the slip-service queries and the
// manager's small lookups.
#include <memory>
#include "Dialogs.h"
#include "Forms.h"
#include "Menus.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_EmailArquivoExpedicao.h"
#include "U_KOVRA.h"
#include "U_PlugBoleto.h"
#include "U_eDoc_Nativo.h"
#include "U_eDoc_HomologacaoBoletos.h"
#include "U_eDoc_RemessaBoletos.h"
#include "U_eDoc_MonitoramentoViagem.h"
#include "Webhooks.API.Reclassificacao.h"
#include "Workstation.h"
#include "cxGrid.h"
#include "spdNFe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The connection shared through the data module. The carriers' mail and the Supplier Pay
// cancellation start, commit and roll back their transactions on it, and the SQL they run in
// between has to belong to that same work.
TDatabase *Banco() { return DataModule_Library->Database1; }

// The notes of key list 15 whose carrier wants them by mail, by load list.
const char *const SQLTransportadora =
    "SELECT NS.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, E.E_MAIL, NS.SEQUENCIAL_PEDIDO,"
    " NS.NOTA_SAIDA, NF.DATA_EMISSAO, NF.CHAVE_ACESSO, NVL(NF.PESO_BRUTO, NS.PESO_BRUTO) PESO_BRUTO, NF.VALOR_TOTAL,"
    " AT.MENSAGEM TEXTO, R.PLACA_VEICULO, T.RAZAO_SOCIAL"
    " FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_VEN.ROMANEIO R, KOVRA_VEN.TRANSPORTADORA T,"
    " KOVRA_VEN.ENTIDADE E, KOVRA.AUTO_TEXTO AT"
    " WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
    " AND T.SEQUENCIAL_TRANSPORTADORA = NVL(NS.SEQUENCIAL_TRANSPORTADORA, R.SEQUENCIAL_TRANSPORTADORA)"
    " AND E.ID_ENTIDADE(+) = T.ID_ENTIDADE AND AT.ID_AUTO_TEXTO(+) = T.ID_AUTO_TEXTO"
    " AND NF.SITUACAO = 'A' AND NVL(T.ENVIAR_EMAIL_TRANSPORTADORA, 0) = 1"
    " AND NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 15)"
    " ORDER BY NS.SEQUENCIAL_ROMANEIO DESC, NS.NOTA_SAIDA";

// The carrier's addresses with the company's mail box; the mail passwords stay in the database.
const char *const SQLDadosEmailTransp =
    "SELECT DISTINCT EE.EMAIL DESTINO, EMP.MAIL_FATURAMENTO_SAIDA REMETENTE, EMP.RAZAO_SOCIAL"
    " FROM KOVRA_VEN.TRANSPORTADORA T, KOVRA_VEN.ENTIDADE_EMAIL EE, KOVRA_FIS.EMPRESA EMP"
    " WHERE EE.ID_ENTIDADE = T.ID_ENTIDADE AND T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"
    " AND EMP.CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY EE.EMAIL";

// Open titles that fell due no more than 3650 days before DATA_BASE. The account in
// SEQ_CONTA_CORRESPONDENTE wins over the title's own account, both for the bank code and for the
// account returned. The two CRITERIO blocks sit inside SQL comments, so the text as written
// filters by neither key list: block 00 would pick titles by list 10, block 01 notes by list 9.
// Keep the markers intact when editing.
const QString SQLParametrosPlugBoleto = QString() +
    "SELECT T.*\n"
    " FROM (SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.SEQUENCIAL_NOTA_SAIDA NOTA_SAIDA, CC.CODIGO_BANCO,"
    " NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE) SEQ_CONTA_CORRENTE_DEFAULT,"
    " DECODE(:OPCAO_VALOR, 0, TR.VALOR, TR.VALOR) VALOR, TR.DATA_VENCIMENTO, TR.ID_INTEGRACAO_PLUGBOLETO,"
    " TR.NUMERO_TITULO, TR.NUMERO_TITULO_BANCO, TR.DATA_EMISSAO, TR.MULTA, " + QString(SQLColunasServicoBoleto) + "\n"
    "  FROM KOVRA_FIN.TITULO_RECEBER TR, KOVRA_FIN.CONTA_CORRENTE CC, KOVRA_FIN.CLIENTE C\n"
    "  WHERE CC.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE)\n"
    "  AND C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE\n"
    "  AND TR.DATA_BAIXA IS NULL AND TR.DATA_VENCIMENTO >= :DATA_BASE - 3650\n"
    "  /*CRITERIO-00(R) AND TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 10) CRITERIO-00(R)*/\n"
    "  /*CRITERIO-01(R) AND TR.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 9) CRITERIO-01(R)*/\n"
    " ) T";

const QString Transportadora = "Transportadora";

}  // namespace

// Creates the slip queries, hangs their BeforeOpen handlers and wires the menu and buttons. It has
// to run before the other slip methods, which use these query pointers without testing them. The
// handlers fill the key lists and parameters at the moment of opening, so callers only need to
// close and open the queries in the right order.
void TF_eDoc_Nativo::preparaSeguimentoNFe() {
  Q_ParametrosPlugBoleto = NovaQueryEdoc(this, "Q_ParametrosPlugBoleto", SQLParametrosPlugBoleto);
  // Notes are matched by the master load list when there is one. With lists 101 and 102 under
  // master 100, the number 100 in key list 13 brings the notes of 100, 101 and 102, while 101
  // alone in the list brings nothing, because its NVL yields 100.
  Q_NotasPlugBoleto = NovaQueryEdoc(
      this, "Q_NotasPlugBoleto",
      "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.ID_NOTA_FISCAL FROM KOVRA_MAT.NOTA_SAIDA NS, KOVRA_VEN.ROMANEIO R"
      " WHERE R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)"
      " IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 13)");
  Q_NotaSaidaPlugBoleto = NovaQueryEdoc(
      this, "Q_NotaSaidaPlugBoleto",
      "SELECT TR.SEQUENCIAL_TITULO_RECEBER FROM KOVRA_FIN.TITULO_RECEBER TR, KOVRA_MAT.NOTA_SAIDA NS"
      " WHERE TR.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
  // The account's own slip text is used when USA_OBSERVACAO_PROPRIA is 1; with 0 or null the text
  // of the bank is used. The two tables are not joined to each other: each is pinned to one row by
  // its own parameter.
  Q_Obs_Bancos = NovaQueryEdoc(
      this, "Q_Obs_Bancos",
      "SELECT DECODE(NVL(CC.USA_OBSERVACAO_PROPRIA, 0), 1, CC.OBSERVACAO_BOLETO, B.OBSERVACAO_BOLETO) OBSERVACAO_BOLETO"
      " FROM KOVRA_FIN.CONTA_CORRENTE CC, KOVRA_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO"
      " AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE");
  // HOMOLOGADO is the highest value recorded for the title's account, and 0 when the account has
  // no homologation row, so a reader never meets a null there.
  Q_SolicitaPlugBoleto = NovaQueryEdoc(
      this, "Q_SolicitaPlugBoleto",
      "SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.VALOR, TR.ID_INTEGRACAO_PLUGBOLETO, KOVRA.SO_NUMERO(E.CGC) CNPJ,"
      " TR.NUMERO_TITULO_BANCO, " + QString(SQLContaHomologada) + ","
      " NVL((SELECT MAX(HB.HOMOLOGADO) FROM KOVRA_FIN.HOMOLOGACAO_BOLETO HB"
      "  WHERE HB.SEQUENCIAL_CONTA_CORRENTE = TR.SEQUENCIAL_CONTA_CORRENTE), 0) HOMOLOGADO"
      " FROM KOVRA_FIN.TITULO_RECEBER TR, KOVRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA"
      " AND TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 12)");
  // The text is kept as built, criteria still commented out, because the BeforeOpen handler hands
  // the query to a routine that sets its criteria. recarregaParametrosPlugBoleto puts this copy
  // back before each new opening.
  FSQLPlugBoleto = Q_ParametrosPlugBoleto->SQL()->Text();

  // Before the slips to register open: their notes or titles into the key list.
  Q_ParametrosPlugBoleto->BeforeOpen = [this](TDataSet *) {
    // Only a visible tab contributes its query; the hidden one is passed as nullptr. The visible
    // tab therefore decides whether the slips come from the load lists or from the single note on
    // the NF-e grid.
    CriterioTitulosServicoBoletos(Q_ParametrosPlugBoleto, TabSheetRomaneio->TabVisible() ? Q_NotasPlugBoleto : nullptr,
                                  TabSheetNFe->TabVisible() ? Q_NotaSaidaPlugBoleto : nullptr);
  };
  Q_NotasPlugBoleto->BeforeOpen = [this](TDataSet *) {
    // The list is emptied before the test, so with Q_Romaneio closed the query runs over an empty
    // list and returns no notes instead of those of an earlier opening.
    LimpaClausulaIn(13);
    if (!Q_Romaneio->Active()) return;
    // Walking the data set moves its cursor and leaves it at the end; code that relies on the
    // current load list must not expect the row to survive an opening of Q_NotasPlugBoleto.
    for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
      InsereClausulaIn(13, Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
  };
  Q_NotaSaidaPlugBoleto->BeforeOpen = [this](TDataSet *) {
    // Takes the note under the cursor of Q_NFe. With that query closed, 0 is bound in place of a
    // note number.
    Q_NotaSaidaPlugBoleto->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(
        Q_NFe->Active() ? Q_NFe->FieldByName("ID_NOTA_FISCAL")->AsFloat() : 0);
  };
  // Bank and account come from the current row of Q_ParametrosPlugBoleto, so that query must be
  // open and standing on the wanted title, and this one must be closed and opened again for a
  // title of another account.
  Q_Obs_Bancos->BeforeOpen = [this](TDataSet *) {
    Q_Obs_Bancos->ParamByName("BANCO")->SetAsFloat(Q_ParametrosPlugBoleto->FieldByName("CODIGO_BANCO")->AsFloat());
    Q_Obs_Bancos->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        ->SetAsFloat(Q_ParametrosPlugBoleto->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat());
  };
  // The titles to ask the service for are exactly those loaded in Q_ParametrosPlugBoleto, copied
  // into key list 12. That query must already be open, and its cursor ends up after the last
  // title.
  Q_SolicitaPlugBoleto->BeforeOpen = [this](TDataSet *) {
    LimpaClausulaIn(12);
    for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next())
      InsereClausulaIn(12, Q_ParametrosPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
  };

  // The load-list grid inside the grid control that the spreadsheet export reads.
  auto *cxGrid2 = CreateControl<TcxGrid>(this, TabSheetRomaneio, "cxGrid2");
  // The name cxGrid2 is also how btnExportaRomaneioExcelClick finds this control through
  // FindComponent. If the two names differ, the export button does nothing and shows no message.
  cxGrid2->SetAlign(alClient);
  cxGrid2->Levels()->Add()->SetGridView(DBTVRomaneio);
  cxGrid2->SetActiveView(DBTVRomaneio);

  ppChaveAcesso = new TPopupMenu(this);
  ppChaveAcesso->SetName("ppChaveAcesso");
  auto *copiar = new TMenuItem(this);
  copiar->SetName("CopiarChaveAcesso1");
  copiar->SetCaption("Copiar Chave Acesso");
  copiar->OnClick = [this](TComponent *s) { CopiarChaveAcesso1Click(s); };
  ppChaveAcesso->Items()->Add(copiar);
  // The access key text is looked up by name and may be absent; the click is attached only when a
  // control of that name exists.
  if (auto *chave = dynamic_cast<TControl *>(FindComponent("DBTextCHAVE_ACESSO")))
    chave->OnClick = [this](TComponent *s) { DBText4Click(s); };

  btnExportaRomaneioExcel->OnClick = [this](TComponent *s) { btnExportaRomaneioExcelClick(s); };
  BtnMonitoramento->OnClick = [this](TComponent *s) { BtnMonitoramentoClick(s); };
  btnExporta->OnClick = [this](TComponent *) { exportarXmlFacade(); };
  btnReenvia->OnClick = [this](TComponent *) { reenviarEmailFacade(); };
  btnImprime->OnClick = [this](TComponent *) { imprimeFacade(); };
  btnPreview->OnClick = [this](TComponent *) { previewFacade(); };
}

// ---- Slips ------------------------------------------------------------------------

void TF_eDoc_Nativo::gerenciarBoletosAposAutorizacao(TQuery *query) {
  // Closed and opened again so that the rows show the situation and slip data stored by the
  // authorisation, not what was read before the send.
  query->Close();
  query->Open();
  QString tipo;
  // This call also reopens the slip queries, since the type is read from the account of the first
  // title they return.
  retornaTipoRemessa(tipo);
  // SM or an empty type is generated through the slip form, while PM, PA and PG go to the slip
  // service. An account with a type outside these gets no slips here, and nothing is logged.
  if (tipo == "SM" || tipo.isEmpty()) {
    // FindField gives null when the query has no such column, hence the double test. The first row
    // decides for the whole set: a digitable line already there means R, a new sending of existing
    // slips, otherwise E, a first sending.
    TField *linha = query->FindField("linha_digitavel");
    query->First();
    gerarBoletosNotasAutorizadas(query, linha && !linha->AsString().isEmpty() ? "R" : "E");
  } else if (tipo == "PM" || tipo == "PA" || tipo == "PG") {
    integrarBoletosPlugBoleto();
  }
}

// Sends the titles of the visible tab to the slip service in a fixed order: load the titles, give
// them bank numbers if they lack them, load again, include them at the service, then query and
// print. Each step reads what the previous one left in Q_ParametrosPlugBoleto and in the key
// lists.
void TF_eDoc_Nativo::integrarBoletosPlugBoleto() {
  // Clears the key lists and closes the queries on each way out, early or by exception. The
  // destructor swallows its own errors because an exception leaving a destructor would end the
  // program, and it would also hide the error already on its way.
  struct Fim {
    TF_eDoc_Nativo &f;
    ~Fim() {
      try {
        for (int chave : {9, 10, 12, 13}) LimpaClausulaIn(chave);
        f.fechaConsultasPlugBoleto();
      } catch (...) {
      }
    }
  } fim{*this};
  // The note query is reopened first because opening the parameters hands it over as the source of
  // the titles; in the opposite order the titles would be chosen from the notes of an earlier run.
  reabreNotasPlugBoleto();
  recarregaParametrosPlugBoleto();
  const QString numero = Q_ParametrosPlugBoleto->FieldByName("NUMERO_TITULO_BANCO")->AsString();
  // Only the first title is examined, and a single dot counts as no number. When it has none,
  // geraNossoNumero is called for all the loaded titles, including those that may already have
  // one.
  if (!Q_ParametrosPlugBoleto->IsEmpty() && (numero.isEmpty() || numero == ".")) {
    // The title numbers are copied out before anything is generated, so that no title is changed
    // while the cursor is still walking over the query that read it.
    QList<double> titulos;
    for (Q_ParametrosPlugBoleto->First(); !Q_ParametrosPlugBoleto->Eof(); Q_ParametrosPlugBoleto->Next())
      titulos << Q_ParametrosPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    for (double titulo : titulos) geraNossoNumero(titulo);
    // Without this second load the rows would still carry the empty bank numbers read before the
    // generation, and the inclusion below would work from them.
    recarregaParametrosPlugBoleto();
  }
  if (!Q_ParametrosPlugBoleto->IsEmpty()) {
    exibirLog("Integração PlugBoleto. Incluindo boletos, Aguarde...", clBlack);
    IncluiBoletosPlugBoleto(this, Q_ParametrosPlugBoleto, Q_Obs_Bancos, RichProgresso);
    Aguarda(150);
  }
  if (RichProgresso->Lines()->Count() > 1) {
    exibirLog("Integração PlugBoleto. Processando boletos...", clBlack);
    Aguarda(3500);
  }
  imprimirBoletosPlugBoleto();
}

// Opening Q_SolicitaPlugBoleto copies the titles of Q_ParametrosPlugBoleto into key list 12, so
// the latter must still be open. The service is consulted for all of them at once, before the
// files are asked for title by title.
void TF_eDoc_Nativo::imprimirBoletosPlugBoleto() {
  Q_SolicitaPlugBoleto->Close();
  Q_SolicitaPlugBoleto->Open();
  if (Q_SolicitaPlugBoleto->IsEmpty()) return;
  ConsultaBoletosPlugBoleto(this, Q_SolicitaPlugBoleto, "GESTAO_VENDAS", "E-DOC", QString(), RichProgresso);
  std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(Application));
  F_eDocImpressaoBoleto = boletos.get();
  boletos->SetEnviaBoletoApenasSeNaoExistir(0);
  QStringList arquivos;
  for (Q_SolicitaPlugBoleto->First(); !Q_SolicitaPlugBoleto->Eof(); Q_SolicitaPlugBoleto->Next()) {
    const QString arquivo =
        boletos->carregarBoleto(Q_SolicitaPlugBoleto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat()).trimmed();
    // A title for which no file name comes back is left out, and the others are still printed
    // together. When none has a file, the printing is not called.
    if (!arquivo.isEmpty()) arquivos << arquivo;
  }
  if (!arquivos.isEmpty()) boletos->ImprimeBoletosGerados(arquivos);
}

// Generates slips for the authorised notes in query. The notes go into key list 7, their financial
// documents are read, and those that are not duplicates go into list 9, which the checks and the
// slip form then work from. The operation R sends existing slips again; other values send them as
// new. Failures end in the log and are not passed to the caller.
void TF_eDoc_Nativo::gerarBoletosNotasAutorizadas(TQuery *query, const QString &operacao) {
  try {
    QString tipo;
    retornaTipoRemessa(tipo);
    // The list is emptied before filling because it outlives the call: numbers left by another
    // step would otherwise join this selection.
    LimpaClausulaIn(7);
    for (query->First(); !query->Eof(); query->Next())
      if (query->FieldByName("situacao")->AsString().startsWith("A"))
        InsereClausulaIn(7, query->FieldByName("id_nota_fiscal")->AsFloat());
    auto docs = NovaConsulta(SQLDocumentosFinanceiros);
    docs->Open();
    LimpaClausulaIn(9);
    bool adicionou = false;
    double empresa = 0;
    for (; !docs->Eof(); docs->Next()) {
      empresa = docs->FieldByName("codigo_empresa")->AsFloat();
      // A document marked S as duplicate stays out of list 9. If all of them are marked, adicionou
      // stays false and the method ends without opening the slip form.
      if (docs->FieldByName("duplicata")->AsString() != "S") {
        InsereClausulaIn(9, docs->FieldByName("sequencial_nota_saida")->AsFloat());
        adicionou = true;
      }
    }
    // Empties both lists when the try block is left. It is declared before the slip form, and C++
    // destroys in reverse order, so the lists remain filled until the form that reads them is
    // gone. Moving it below the form would turn that round.
    struct Limpa {
      ~Limpa() {
        try {
          LimpaClausulaIn(7);
          LimpaClausulaIn(9);
        } catch (...) {
        }
      }
    } limpa;
    if (adicionou && (tipo == "SM" || tipo.isEmpty())) {
      // notes paid otherwise than by slip leave nothing to generate: the clerk is told so,
      // once, as information, and the send stays a success; the slip form reads the same
      // titles (the stand-alone notes' by their own titles)
      std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(Application));
      F_eDocImpressaoBoleto = boletos.get();
      if (!boletos->ExisteBoletoDasNotas()) {
        MessageDlg("Não há boletos a serem impressos !", mtInformation, {mbOK});
        return;
      }
      boletos->Empresa = empresa;
      boletos->SetEnviaBoletoApenasSeNaoExistir(1);
      exibirLog("", clBlack);
      // The homologation check comes before any slip is generated; when it answers false, neither
      // the starting line nor the result lines are logged.
      if (verificaHomologacaoBoletosNotas()) {
        exibirLog("Iniciando geração e envio dos Boletos...", clBlack);
        if (boletos->GerenciarGeracaoBoleto(operacao == "R" ? opReenviar : opEnviar, true, false))
          exibirLog("Geração dos Boletos Concluída...", clGreen);
        else
          exibirLog("Falha no Envio dos Boletos!", clRed);
      }
    }
  } catch (const EAbort &) {
    // the slip form has shown why it stopped; the manager goes on
  } catch (const std::exception &E) {
    // Other errors become a red line in the log. The notes are already authorised at this point,
    // so a slip failure must not make the send itself look failed.
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

bool TF_eDoc_Nativo::verificaHomologacaoBoletosNotas() {
  return BoletosHomologadosDasNotas(true);
}

// A note issued without receivables (a stand-alone note with no titles) has no slips to
// reprint, settled or not.
bool TF_eDoc_Nativo::semTitulosReceber() {
  // Counts titles whether settled or not, for the notes in key list 9, which the caller must have
  // filled. An empty list also gives true.
  auto q = NovaConsulta("select count(*) titulos from kovra_fin.titulo_receber"
                        " where sequencial_nota_saida in (select numero from kovra.clausula_in where chave = 9)");
  q->Open();
  return q->FieldByName("titulos")->AsInteger() == 0;
}

bool TF_eDoc_Nativo::semTitulosEmAberto() {
  // Counts only titles without a settlement date, so true means either that all are settled or
  // that there are none. For a note with two settled titles this method answers true and
  // semTitulosReceber false; for a note with no titles both answer true.
  auto q = NovaConsulta("select count(*) abertos from kovra_fin.titulo_receber where data_baixa is null"
                        " and sequencial_nota_saida in (select numero from kovra.clausula_in where chave = 9)");
  q->Open();
  return q->FieldByName("abertos")->AsInteger() == 0;
}

// ---- Expedition files -----------------------------------------------------------------

void TF_eDoc_Nativo::enviarArquivoExpedicaoEmail(TQuery *query) {
  // Goes through the notes and, for each recipient that is a customer wanting the expedition file
  // by mail, loads the fields of the customer's layout and has the file generated. A note that
  // does not qualify is passed over and the loop goes on with the next one.
  bool primeira = true;
  semDadosExpedicao = false;
  for (query->First(); !query->Eof(); query->Next()) {
    FcontrolaExibicaoMSGExpedicao = 0;
    const QString destinatario = query->FieldByName("NOME_DEST")->AsString();
    // The layout is outer joined, so a customer without one still returns a row, with a null
    // situation. A means the layout is not active, B that it is active but not of type E; an
    // inactive layout of the wrong type is reported as A because that case is tested first.
    auto cliente = NovaConsulta(
        "select nvl(c.enviar_arquivo_expedicao_email, 0) enviar, c.id_layout_arquivo_exp_rec,"
        " case when l.id_layout_arquivo_exp_rec is null then null when nvl(l.ativo, 0) <> 1 then 'A'"
        "  when l.tipo <> 'E' then 'B' end situacao_layout"
        " from kovra_fin.cliente c, kovra_ven.layout_arquivo_exp_rec l"
        " where l.id_layout_arquivo_exp_rec(+) = c.id_layout_arquivo_exp_rec and c.id_entidade = :id_entidade");
    cliente->ParamByName("id_entidade")->SetAsFloat(query->FieldByName("ID_ENTIDADE_DEST")->AsFloat());
    cliente->Open();
    // The recipient's entity is not registered as a customer, so there are no preferences to
    // follow and the note is passed over silently.
    if (cliente->IsEmpty()) continue;
    const QString layout = cliente->FieldByName("id_layout_arquivo_exp_rec")->AsString();
    const QString situacao = cliente->FieldByName("situacao_layout")->AsString();
    if (situacao == "A" || situacao == "B") {
      exibirLog("Arquivo Expedição não enviado porque o Layout " + layout + " parametrizado nas Preferências do Cliente " +
                    destinatario + (situacao == "A" ? " não está Ativo." : " não é do tipo Expedição."),
                clRed);
      continue;
    }
    if (cliente->FieldByName("enviar")->AsInteger() != 1) continue;
    // The opening lines appear once, at the first note that really goes on to generation; a send
    // in which no customer asks for the file leaves no trace of them in the log.
    if (primeira) {
      exibirLog("Configurando Layout Da Expedição para envio de email...", clBlack);
      exibirLog("Carregando parâmetros...", clBlack);
      primeira = false;
    }
    // ORDEM gives the sequence of the fields, and the query is handed on positioned at the first
    // one. A layout with no fields generates nothing for the note.
    auto campos = NovaConsulta("SELECT CAMPO, DESCRICAO, FORMATO FROM KOVRA_VEN.V_ARQUIVO_EXPEDICAO"
                               " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT ORDER BY ORDEM");
    campos->ParamByName("ID_LAYOUT")->SetAsFloat(cliente->FieldByName("id_layout_arquivo_exp_rec")->AsFloat());
    campos->Open();
    if (!campos->IsEmpty())
      gerarArquivoLayoutExpedicao(campos.get(), query->FieldByName("NUMERO_DOCUMENTO")->AsString(),
                                  query->FieldByName("CODIGO_EMPRESA")->AsFloat(), destinatario,
                                  cliente->FieldByName("id_layout_arquivo_exp_rec")->AsFloat(),
                                  query->FieldByName("id_nota_fiscal")->AsFloat(),
                                  query->FieldByName("ID_ENTIDADE_DEST")->AsFloat());
  }
  // notes never read at the expedition have no file to send: not a failure of the authorised notes
  if (semDadosExpedicao)
    exibirLog("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do"
              " Arquivo por E-mail!",
              clBlack);
  // vExisteAutoTexto is set by registrarEmailArquivoExpedicao, so the closing line depends on a
  // mail having been handled, not merely on the loop having ended.
  if (FcontrolaExibicaoMSGExpedicao == 1 && vExisteAutoTexto)
    exibirLog("Envio de email com o Layout da Expedição finalizado.", clBlack);
}

namespace {

// One message of the mail queue with its files, in the caller's transaction.
void InsereNotificacao(double id, const QVariant &processo, const QString &remetente, const QString &destinatario,
                       const QString &assunto, const QString &mensagem, const QString &chave, double codigoEmpresa,
                       const QStringList &anexos) {
  // The row enters with ENVIADO 0, meaning it is queued and not yet sent. Nothing is committed
  // here: the message and its attachments become visible together when the caller commits, and
  // vanish together if it rolls back.
  auto q = NovaConsulta(
      "INSERT INTO KOVRA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,"
      " REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) VALUES (:ID, :PROCESSO,"
      " TRUNC(SYSDATE), TRIM(USER), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'KOVRA_NFE.NOTA_FISCAL',"
      " :CHAVE, :CODIGO_EMPRESA)");
  q->ParamByName("ID")->SetAsFloat(id);
  q->ParamByName("PROCESSO")->SetAsFloat(processo.toDouble());
  // A null process converts to 0 in the line above, which would be stored as a process number;
  // Clear turns the parameter back into a real null.
  if (processo.isNull()) q->ParamByName("PROCESSO")->Clear();
  q->ParamByName("REMETENTE")->SetAsString(remetente);
  q->ParamByName("DESTINATARIO")->SetAsString(destinatario);
  q->ParamByName("ASSUNTO")->SetAsString(assunto);
  q->ParamByName("MENSAGEM")->SetAsMemo(mensagem);
  q->ParamByName("CHAVE")->SetAsString(chave);
  q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
  q->ExecSQL();
  for (const QString &arquivo : anexos) {
    QFile f(arquivo);
    // An unreadable attachment raises an error instead of being skipped, so the caller rolls back
    // and no message is left in the queue without its files.
    if (!f.open(QIODevice::ReadOnly)) throw Exception("Não foi possível ler o arquivo " + arquivo);
    auto anexo = NovaConsulta("INSERT INTO KOVRA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"
                              " VALUES (KOVRA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)");
    anexo->ParamByName("ID_NOTIFICACAO")->SetAsFloat(id);
    // The whole content goes into the database, which is why the caller can delete the temporary
    // files as soon as the insert is over.
    anexo->ParamByName("ANEXO")->SetAsBlob(f.readAll());
    // Only the file name is stored, without the folder, so the recipient does not see the
    // temporary path.
    anexo->ParamByName("NOME_ARQUIVO")->SetAsString(QFileInfo(arquivo).fileName());
    anexo->ExecSQL();
  }
}

// Replaces each occurrence of the mark whatever its case, so a text written with <PLACA_VEICULO>
// works as well. The text is taken by value and the caller's copy does not change.
QString Substitui(QString texto, const QString &marca, const QString &valor) {
  return texto.replace(marca, valor, Qt::CaseInsensitive);
}

}  // namespace

void TF_eDoc_Nativo::registrarEmailArquivoExpedicao(const QString &arquivo, const QString &destinatario,
                                                    double codigoEmpresa, const QString &, const QString &chave) {
  // Errors come back through the callback as red lines. The result is kept in vExisteAutoTexto,
  // which enviarArquivoExpedicaoEmail reads after its loop to decide on the closing line.
  vExisteAutoTexto = EnviaEmailArquivoExpedicao(arquivo, destinatario, codigoEmpresa, chave, Q_Romaneio,
                                                [this](const QString &erro) { exibirLog(erro, clRed); });
}

// ---- The carriers' mail --------------------------------------------------------------

void TF_eDoc_Nativo::EnviarEmailTransportadora(TQuery *query) {
  // Sends the carriers a mail for the notes with situation A. The notes go into key list 15,
  // SQLTransportadora keeps those whose carrier wants mail and sorts them by load list, and each
  // pass of the outer loop turns up to ten of them into one message per carrier address.
  LimpaClausulaIn(15);
  for (query->First(); !query->Eof(); query->Next())
    if (query->FieldByName("situacao")->AsString() == "A")
      InsereClausulaIn(15, query->FieldByName("id_nota_fiscal")->AsFloat());
  auto notas = NovaConsulta(SQLTransportadora);
  notas->Open();
  if (notas->IsEmpty()) return;
  exibirLog("Enviando e-mail para " + Transportadora + " ...", clBlack);
  const QString pasta = GetNomeDiretorioTemp();
  // There is no Next at the end of this loop: the inner loop that builds the list moves the
  // cursor, and it always takes at least the row it starts on, so the outer loop ends.
  while (!notas->Eof()) {
    const int romaneio = notas->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
    const int transportadora = notas->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsInteger();
    auto texto = NovaConsulta("SELECT ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO FROM KOVRA.AUTO_TEXTO"
                              " WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO");
    texto->ParamByName("ID_AUTO_TEXTO")->SetAsFloat(notas->FieldByName("ID_AUTO_TEXTO")->AsFloat());
    texto->Open();
    auto dados = NovaConsulta(SQLDadosEmailTransp);
    dados->ParamByName("SEQUENCIAL_TRANSPORTADORA")->SetAsFloat(transportadora);
    dados->ParamByName("CODIGO_EMPRESA")->SetAsFloat(query->FieldByName("CODIGO_EMPRESA")->AsFloat());
    dados->Open();
    // Reads the plate and the carrier's name from the current row of notas, so it must be called
    // before the inner loop moves on to the notes of another load list. When the carrier has no
    // address, dados is empty and the company name is replaced by nothing.
    const auto preenche = [&](QString t) {
      t = Substitui(t, "<placa_veiculo>", notas->FieldByName("PLACA_VEICULO")->AsString());
      t = Substitui(t, "<sequencial_romaneio>", QString::number(romaneio));
      t = Substitui(t, "<razao_social_empresa>", dados->IsEmpty() ? QString() : dados->FieldByName("RAZAO_SOCIAL")->AsString());
      return Substitui(t, "<razao_social_transportadora>", notas->FieldByName("RAZAO_SOCIAL")->AsString());
    };
    const QString assunto = preenche(texto->FieldByName("ASSUNTO")->AsString());
    QString mensagem = preenche(texto->FieldByName("MENSAGEM")->AsString()), lista;
    QStringList chaves;
    // Stops at ten notes or at the next load list. A list with 23 notes gives three messages, of
    // 10, 10 and 3 notes; the cursor stays on the eleventh note and the next pass starts there.
    while (!notas->Eof() && chaves.size() < 10 && notas->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger() == romaneio) {
      lista += "     Pedido: " + notas->FieldByName("SEQUENCIAL_PEDIDO")->AsString() + "\r\n" +
               "     Nota: " + notas->FieldByName("NOTA_SAIDA")->AsString() + "\r\n" +
               "     Data: " + notas->FieldByName("DATA_EMISSAO")->AsDateTime().toString("dd/MM/yyyy") + "\r\n" +
               "     Chave de Acesso: " + notas->FieldByName("CHAVE_ACESSO")->AsString() + "\r\n" +
               "     Peso Bruto: " + notas->FieldByName("PESO_BRUTO")->AsString() + " Kg \r\n" +
               "     Valor Total: R$ " + notas->FieldByName("VALOR_TOTAL")->AsString() + "\r\n\r\n";
      chaves << notas->FieldByName("CHAVE_ACESSO")->AsString();
      notas->Next();
    }
    // The mark is added only when the same load list still has notes to come. With exactly ten
    // notes the cursor is already at the end or on another list, so no mark appears.
    if (chaves.size() == 10 && !notas->Eof() && notas->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger() == romaneio)
      lista += "CONTINUE...";
    // The note list goes in only now because it is built after the other marks have been replaced.
    // A text without this mark goes out without the list, though the files are still attached.
    mensagem = mensagem.replace("<lista_dados_notas>", lista, Qt::CaseInsensitive);
    // With no text or no address the group is only logged. Its notes have already been read, so
    // the outer loop continues with the next group.
    if (texto->IsEmpty()) {
      exibirLog("Texto de E-mail da " + Transportadora + " (" + QString::number(transportadora) + ") não configurado!",
                clBlack);
    } else if (dados->IsEmpty()) {
      exibirLog("Nenhum e-mail da " + Transportadora + " (" + QString::number(transportadora) + ") configurado!", clBlack);
    } else {
      bool enviou = false;
      // Each address gets its own message in its own transaction, so a failure at one address is
      // undone and logged without taking back the messages already queued for the others.
      for (; !dados->Eof(); dados->Next()) {
        TDatabase *db = Banco();
        // Starts a transaction only when none is open; otherwise the work joins the open one, and
        // the Commit or Rollback below ends that one.
        if (!db->InTransaction()) db->StartTransaction();
        QStringList arquivos;
        try {
          for (const QString &chave : chaves) {
            // Locate also moves query to the note, and the lines below take the XML from that row.
            // The message insert later takes the note number and the company from the row where
            // query was left. A key not found is simply not attached.
            if (!query->Locate("chave_acesso", chave)) continue;
            const QString xml = pasta + chave + ".xml", pdf = pasta + chave + ".pdf";
            QFile f(xml);
            if (!f.open(QIODevice::WriteOnly)) throw Exception("Não foi possível gravar o arquivo " + xml);
            f.write(query->FieldByName("arquivo_nfe")->AsString().toUtf8());
            // The file must be closed here so that its content is on disk before InsereNotificacao
            // opens it again to read it as an attachment.
            f.close();
            spdNFe->ExportarDanfe("1", query->FieldByName("arquivo_nfe")->AsString(), Caminho_RTM, 1, pdf);
            arquivos << xml << pdf;
          }
          InsereNotificacao(RetornaProximoSequencial("KOVRA.SQ_NOTIFICACAO"),
                            texto->FieldByName("ID_PROCESSO_NOTIFICACAO")->AsVariant(),
                            dados->FieldByName("REMETENTE")->AsString(), dados->FieldByName("DESTINO")->AsString(),
                            assunto, mensagem, query->FieldByName("id_nota_fiscal")->AsString(),
                            query->FieldByName("CODIGO_EMPRESA")->AsFloat(), arquivos);
          db->Commit();
          enviou = true;
        } catch (const EAbort &) {
          // An abort is passed on as it is, past the general handler that would log it as a mail
          // error.
          throw;
        } catch (const std::exception &) {
          if (db->InTransaction()) db->Rollback();
          exibirLog("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário", clBlack);
        }
        // The files are written again for each address, so they are removed at the end of each
        // round; by then their content is in the attachment rows or has been rolled back.
        for (const QString &a : arquivos) QFile::remove(a);
      }
      if (enviou)
        exibirLog("E-mail do Romaneio (" + QString::number(romaneio) + ") enviado para " + Transportadora + " (" +
                      QString::number(transportadora) + ").",
                  clBlack);
    }
  }
  exibirLog("Envio de email para " + Transportadora + " finalizado.", clBlack);
}

// Does nothing when the load-list query is closed or empty, or when the grid control cannot be
// found.
void TF_eDoc_Nativo::btnExportaRomaneioExcelClick(TComponent *) {
  if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty())
    if (auto *grade = dynamic_cast<TcxGrid *>(FindComponent("cxGrid2"))) ExportaGridExcel(grade);
}

// ---- Supplier Pay ----------------------------------------------------------------------

namespace {

// The selected notes (key list 1) of customers who analyse credit at Supplier Pay; with
// autorizadas, only those the service may invoice.
std::unique_ptr<TQuery> SupplierPayClientes(bool autorizadas) {
  // With the filter at 0 the situation is not looked at. With 1, a note needs situation A, and a
  // null emission form counts as 1. Form 5 also admits situation P, but only when the customer's
  // analysis type has SUPPLIER_ENVIO_NFE_FSDA at 1: a form 5 note in P is taken with the flag at 1
  // and left out with it at 0 or null. Key list 1 must be filled beforehand; the query returns
  // open and belongs to the caller.
  auto q = NovaConsulta(
      "SELECT NF.ID_NOTA_FISCAL, NVL(NS.ESPECIE, 'NFE') || ' ' || NF.NUMERO DOCUMENTO"
      " FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIN.CLIENTE C, KOVRA_FIN.TIPO_ANALISE_CREDITO TA"
      " WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
      " AND TA.ID_TIPO_ANALISE_CREDITO(+) = C.ID_TIPO_ANALISE_CREDITO AND C.FORMA_ANALISE_CREDITO = 2"
      " AND NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 1)"
      " AND (:FILTRARAUTORIZADA = 0"
      "  OR (NF.SITUACAO = 'A' AND NVL(NF.FORMA_EMISSAO, 1) <> 5)"
      "  OR (NF.SITUACAO = 'A' AND NF.FORMA_EMISSAO = 5 AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0)"
      "  OR (NF.SITUACAO IN ('P', 'A') AND NF.FORMA_EMISSAO = 5 AND NVL(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 1))"
      " ORDER BY NF.NUMERO");
  q->ParamByName("FILTRARAUTORIZADA")->SetAsInteger(autorizadas ? 1 : 0);
  q->Open();
  return q;
}

void ExecutaSupplierPay(const QString &operacao, double idNota) {
  // A procedure name cannot be a bind variable, so it is joined to the text; the callers here pass
  // fixed names. Only the note number travels as a parameter.
  auto q = NovaConsulta("BEGIN KOVRA_VEN.PKG_SUPPLIER_PAY." + operacao + "(:P_ID_NOTA_FISCAL); END;");
  q->ParamByName("P_ID_NOTA_FISCAL")->SetAsFloat(idNota);
  q->ExecSQL();
}

QString Traduzido(const std::exception &E) { return TraduzMensagemErro(QString::fromUtf8(E.what())); }

// One Supplier Pay step over its notes: the black line, the service's block, the green
// lines; a failure stops the send, or sets the note in processing, or is only logged.
struct TPassoSupplier {
  bool autorizadas;
  const char *antes, *bloco;
  QStringList depois;
  // Interrompe throws at the first failure, so the remaining notes are not tried. Processamento
  // puts the failing note back in processing, logs the error and goes on. Registra logs and goes
  // on.
  enum { Interrompe, Processamento, Registra } falha;
};

// Runs one step for each note that SupplierPayClientes returns. It opens no transaction of its
// own; what happens to the service's changes is decided by the caller. The final lines of the step
// are logged per note, not once for the whole set.
void ExecutaPassoSupplier(TF_eDoc_Nativo &f, const TPassoSupplier &passo) {
  for (auto q = SupplierPayClientes(passo.autorizadas); !q->Eof(); q->Next()) {
    const double id = q->FieldByName("ID_NOTA_FISCAL")->AsFloat();
    f.exibirLog(passo.antes + q->FieldByName("documento")->AsString(), clBlack);
    try {
      ExecutaSupplierPay(passo.bloco, id);
      for (const QString &linha : passo.depois) f.exibirLog(linha, TColor(32768));
    } catch (const EAbort &) {
      // Caught before the general handler so that an abort leaves the step whatever its failure
      // rule says, without setting the note in processing or logging a red line.
      throw;
    } catch (const std::exception &E) {
      if (passo.falha == TPassoSupplier::Interrompe) throw Exception(Traduzido(E));
      if (passo.falha == TPassoSupplier::Processamento) f.setarSituacaoNFeProcessamento(id);
      f.exibirLog(Traduzido(E), clRed);
    }
  }
}

}  // namespace

// Takes all selected notes of these customers, whatever their situation, and the first refusal
// stops the send with the translated message.
void TF_eDoc_Nativo::validaPreAutorizacaoSupplier() {
  ExecutaPassoSupplier(*this, {false, "Supplier Pay - Validando Pré-Autorizações...", "REVALIDARPREAUTORIZACAO",
                               {"", "Supplier Pay - Pré-Autorizações - Ok"}, TPassoSupplier::Interrompe});
}

// Works only on notes the service may invoice. A refused note goes back to processing and the
// others are still sent.
void TF_eDoc_Nativo::enviaFaturamentoSupplier() {
  ExecutaPassoSupplier(*this, {true, "Supplier Pay - Enviando Faturamento ...", "ENVIARFATURAMENTO",
                               {"Supplier Pay - Faturamento OK"}, TPassoSupplier::Processamento});
}

// A failed slip request changes neither the note nor the send; it only leaves a red line, and the
// next note is tried.
void TF_eDoc_Nativo::solicitaBoletosSupplier() {
  ExecutaPassoSupplier(*this, {true, "Supplier Pay - Solicitando Boletos ...", "SOLICITARBOLETOS",
                               {"Supplier Pay - Boletos Ok"}, TPassoSupplier::Registra});
}

// Cancels the invoicing of one note at the service. A failure reaches the caller as an exception,
// so the code that asked for the cancellation does not carry on as if it had worked.
void TF_eDoc_Nativo::cancelaFaturamentoSupplier(double idNota) {
  auto faturada = NovaConsulta("SELECT 1 FROM KOVRA_VEN.SUPPLIER_PAY_CHAMADA WHERE OPERACAO = 'enviarfaturamento'"
                               " AND ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
  faturada->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
  faturada->Open();
  // No recorded invoicing call for this note means there is nothing to cancel at the service, so
  // notes of other customers pass through without a log line.
  if (faturada->IsEmpty()) return;
  exibirLog("Supplier Pay - Solicitando Cancelamento ...", clBlack);
  TDatabase *db = Banco();
  try {
    if (!db->InTransaction()) db->StartTransaction();
    ExecutaSupplierPay("CANCELARFATURAMENTO", idNota);
    db->Commit();
    exibirLog("Supplier Pay - Cancelamento Ok", TColor(32768));
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    if (db->InTransaction()) db->Rollback();
    const QString texto = Traduzido(E);
    // Comes after the rollback on purpose: made before it, the change of situation would be undone
    // together with the failed cancellation.
    setarSituacaoNFeProcessamento(idNota);
    throw Exception(texto);
  }
}

// ---- Slip-service queries --------------------------------------------------------------

void TF_eDoc_Nativo::geraNossoNumero(double sequencialTituloReceber) {
  // An ordinary error is logged and not passed on, so the loop in integrarBoletosPlugBoleto
  // continues with the next title. An abort still goes through and ends the integration.
  try {
    GeraNossoNumeroTitulo(sequencialTituloReceber);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // The title goes without its bank number; the clerk must know which one.
    exibirLog("Não foi possível gerar o Nosso Número do título " + QString::number(sequencialTituloReceber, 'f', 0) +
                  ": " + QString::fromUtf8(E.what()),
              clRed);
  }
}

void TF_eDoc_Nativo::reabreNotasPlugBoleto() {
  // The load-list tab takes precedence when both tabs are visible; with neither visible nothing is
  // reopened. The close and open run the BeforeOpen handler again, which picks up the load lists
  // or the note now on the grid.
  TQuery *q = TabSheetRomaneio->TabVisible() ? Q_NotasPlugBoleto
              : TabSheetNFe->TabVisible()    ? Q_NotaSaidaPlugBoleto
                                             : nullptr;
  if (!q) return;
  q->Close();
  q->Open();
}

void TF_eDoc_Nativo::recarregaParametrosPlugBoleto() {
  Q_ParametrosPlugBoleto->Close();
  // Restores the text with both criteria commented out, so that the handler run by Open starts
  // from the same base each time and no criterion of the previous opening remains.
  Q_ParametrosPlugBoleto->SQL()->SetText(FSQLPlugBoleto);
  Q_ParametrosPlugBoleto->Open();
}

void TF_eDoc_Nativo::fechaConsultasPlugBoleto() {
  for (TQuery *q : {Q_SolicitaPlugBoleto, Q_ParametrosPlugBoleto, Q_NotasPlugBoleto, Q_NotaSaidaPlugBoleto, Q_Obs_Bancos})
    q->Close();
}

// Tells how the slips of the visible tab are issued, judged by the account of the first title. As
// a side effect it leaves the note and parameter queries freshly opened.
void TF_eDoc_Nativo::retornaTipoRemessa(QString &tipo) {
  reabreNotasPlugBoleto();
  recarregaParametrosPlugBoleto();
  // DECODE treats null as equal to null, so an account without a service account gives its
  // TIPO_REMESSA, or SM when that is null too. With ID_CONTA_PLUGBOLETO filled the answer is PG
  // even if TIPO_REMESSA says PM.
  auto q = NovaConsulta("SELECT DECODE(ID_CONTA_PLUGBOLETO, NULL, NVL(TIPO_REMESSA, 'SM'), 'PG') TIPO"
                        " FROM KOVRA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA");
  q->ParamByName("CONTA")->SetAsFloat(Q_ParametrosPlugBoleto->FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat());
  q->Open();
  // No account found, as when there are no titles, counts as SM, which leads
  // gerenciarBoletosAposAutorizacao to the slip form and not to the service.
  tipo = q->IsEmpty() ? "SM" : q->FieldByName("TIPO")->AsString();
}

// ---- Lookups -----------------------------------------------------------------------------

double TF_eDoc_Nativo::retornaEmpresaNotaFiscal(double idNota) {
  auto q = NovaConsulta("SELECT CODIGO_EMPRESA FROM KOVRA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NOTA");
  q->ParamByName("NOTA")->SetAsFloat(idNota);
  q->Open();
  return q->Fields(0)->AsFloat();
}

bool TF_eDoc_Nativo::verificaGuiaRecolhimentoOrdemCompra(double idOrdemCompra, double codigoEmpresa) {
  // The leading :: is needed: the method has the same name and parameters as the free function,
  // and without it would call itself without end.
  return ::verificaGuiaRecolhimentoOrdemCompra(idOrdemCompra, codigoEmpresa);
}

QString TF_eDoc_Nativo::GetNomeDiretorioTemp() const { return TempFolder(); }

// ---- Trip monitoring and traceability ------------------------------------------------------

namespace {

// The company of the active tab's documents; with nothing on the grids the session's company is
// the one at work.
double EmpresaAtiva(TDataSet *ativo) { return ativo ? ativo->FieldByName("CODIGO_EMPRESA")->AsFloat() : RetornaEmpresa(); }

}  // namespace

void TF_eDoc_Nativo::enviarIntegracaoMonitoramentoRomaneios() {
  // The company is read from the current row of the active tab, so the position of that grid
  // matters here, not only the load-list query that is passed along.
  EnviaMonitoramentoRomaneios(this, Q_RomaneioEnvioMonitoramentoViagem, EmpresaAtiva(retornaDatasetAtivo()),
                              [this](const QString &texto, TColor cor) { exibirLog(texto, cor); });
}

void TF_eDoc_Nativo::BtnMonitoramentoClick(TComponent *) {
  // The handler repeats the button's state, so a call made from code while the button is disabled
  // is ignored as well.
  if (!BtnMonitoramento->Enabled()) return;
  if (MessageDlg("Confirma o envio do XML Viagem para Monitoramento?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  // the load lists of the ticked notes: the selection is taken from the grid first
  selecionarNFe();
  enviaXMLMonitoramento();
}

void TF_eDoc_Nativo::enviaXMLMonitoramento() {
  // Uses the same SQL as cancelaIntegracaoMonitoramento, so a change to that text alters both the
  // sending and the cancelling. The query is created for this call and released on return; the
  // callee only borrows it.
  auto q = NovaConsulta(SQLRomaneioEnvioXMLMonitoramento);
  EnviaViagensMonitoramento(q.get(), EmpresaAtiva(retornaDatasetAtivo()), RichProgresso);
}

void TF_eDoc_Nativo::cancelaIntegracaoMonitoramento() {
  auto q = NovaConsulta(SQLRomaneioEnvioXMLMonitoramento);
  CancelaViagensMonitoramento(q.get(), EmpresaAtiva(retornaDatasetAtivo()), RichProgresso);
}

void TF_eDoc_Nativo::enviaXMLSafeTrace() {
  TDataSet *ativo = retornaDatasetAtivo();
  EnviaRomaneiosSafeTrace(Q_RomaneioXMLSafeTrace,
                          ativo ? ativo->FieldByName("CODIGO_EMPRESA")->AsFloat() : RetornaEmpresa(), RichProgresso);
}

// ---- Checks of the manager's actions -------------------------------------------------------

bool TF_eDoc_Nativo::existeApuracaoSigSifFechada(double idOrdemCompra) {
  return ::verificaApuracaoSigSifFechada(idOrdemCompra);
}

// Method and free function differ only in the case of the first letter, and C++ tells them apart,
// so this calls the free function and not itself. The same holds for excluiControleICMSSTRetido
// below.
void TF_eDoc_Nativo::restauraControleICMSSTRetido(const QString &notaSaida) { RestauraControleICMSSTRetido(notaSaida); }

void TF_eDoc_Nativo::excluiControleICMSSTRetido(double notaSaida) { ExcluiControleICMSSTRetido(notaSaida); }

void TF_eDoc_Nativo::enviaReclassificacaoWebhook(const QString &idReclassificacao, const QString &operacao) {
  EnviaWebhookReclassificacao(idReclassificacao, operacao);
}
