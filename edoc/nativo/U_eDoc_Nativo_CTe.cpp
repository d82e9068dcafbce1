// The CT-e side of the component manager: the CT-e and trip tabs, sending each CT-e
// synchronously in the grid's order, resolving those left in processing, and the
// writers of the CT-e's situation.
#include "DBTables.h"
#include "Dialogs.h"
#include "FiscalError.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"
#include "U_eDoc_ViagensCTe.h"
#include "spdNFe.h"
#include "Workstation.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace {

// The columns both CT-e lists show and the actions read.
const char *const ColunasCTe =
    " c.modelo_documento_fiscal, c.especie, c.serie, c.numero_documento, c.situacao, c.id_categoria_cte,"
    " c.destinatario_id_entidade, c.destinatario_razao_social, c.data_emissao, c.valor_total_carga,"
    " nvl(c.valor_prestacao_servico_total, 0) valor_prestacao_servico_total, c.usuario_criacao, c.forma_emissao,"
    " c.emitente_cnpj cnpj, c.codigo_empresa, kovra_fis.pkg_cte.descricao_forma_emissao(c.forma_emissao) modo,"
    " c.id_cte, c.id_cte_viagem, c.documento_manual, s.numero_averbacao,"
    " decode(s.situacao_averbacao, 'A', 'Aut', 'P', 'Proc', 'C', 'Canc', null) situacao_averbacao, c.chave_acesso,"
    " substr(kovra_fis.pkg_cte.descricao_situacao(c.situacao), 1, 100) situacao_nota, c.id_cte id_nota_fiscal,"
    " case when c.situacao in ('P', 'D') and c.documento_manual = 0 then 1 else 0 end sel";

// Own CT-e of key list 15, closed.
QString SQLCte() {
  // The ids come from list 15 of kovra.clausula_in, which must be filled before Q_Cte opens; with
  // none there, abrirAbaCTe gets an empty list and stops at its warning. The user's ticks go to
  // list 1 instead, so this list can be reopened in the middle of an action and still show the
  // same documents.
  return QString("select") + ColunasCTe +
         ", decode(c.tipo_cte, 0, 'Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores', 3, 'Substitutivo')"
         " descricao_tipo_cte, c.numero_protocolo || ' - ' || to_char(c.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS') protocolo,"
         " c.numero_protocolo_cancelamento || ' - ' || to_char(c.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS')"
         " protocolo_cancelamento, nvl(c.valor_prest_servico_total, 0) valor_prest_servico_total,"
         " '' linha_digitavel, nvl(c.cte_importado_terceiro, 0) cte_importado_terceiro"
         " from kovra_fis.v_cte c" + SeguroEmitenteCTe +
         " where c.id_cte in (select numero from kovra.clausula_in where chave = 15) and c.fechado = 1"
         " order by c.numero_documento";
}

// The trips' CT-e.
QString SQLViagem() {
  // Both lists start from ColunasCTe because the grids, selecionarCTe and remarcarSelecaoCTe look
  // up the same names (SEL, ID_CTE, NUMERO_DOCUMENTO) in whichever is in use. A column that an
  // action needs on both tabs belongs in that constant.
  return SQLCTeDasViagens(QString("select") + ColunasCTe + " from kovra_fis.v_cte c" + SeguroEmitenteCTe);
}

// Reads whatever key list 1 holds at the moment of opening, so it has to be closed and opened
// again whenever the ticks change. impressa is 1 when the CT-e's freight letter has at least one
// row of issue.
const char *const SQLCTeSelecionado =
    "select c.id_cte, c.serie, c.especie, c.numero_documento, c.situacao, c.chave_acesso, c.forma_emissao, c.fechado,"
    " c.remetente_id_entidade, c.remetente_razao_social, c.expedidor_id_entidade, c.expedidor_razao_social,"
    " c.recebedor_id_entidade, c.recebedor_razao_social, c.destinatario_id_entidade, c.destinatario_razao_social,"
    " c.tomador_id_entidade, c.tomador_razao_social, c.tomador_papel, c.id_entidade_email, c.tomador_nome,"
    " c.sequencial_carta_frete, c.documento_manual, case when exists (select 1 from kovra_fis.cte_carta_frete_emissao e"
    " where e.id_cte_carta_frete = c.sequencial_carta_frete) then 1 else 0 end impressa, c.cte_importado_terceiro,"
    " c.documento_emitido_fora_sistema, c.arquivo_cte, c.codigo_empresa, c.id_cte_viagem"
    " from kovra_fis.v_cte c where c.id_cte in (select numero from kovra.clausula_in where chave = 1)"
    " order by c.numero_documento";

// The load lists behind the selection's trips: their CT-e wait for the load's notes.
const char *const SQLVerificaFatNFeCTe =
    "select distinct v.id_cte_viagem, v.sequencial_romaneio from kovra_fis.v_cte c"
    " join kovra_fis.cte_viagem v on v.id_cte_viagem = c.id_cte_viagem"
    " where c.id_cte in (select numero from kovra.clausula_in where chave = 1) and v.sequencial_romaneio is not null";

// One row per note reached through the orders of the CT-e. The joins are inner, so an order
// without an outgoing note gives no row here.
const char *const SQLBuscaNotaPorCte =
    "select nf.situacao, nf.id_nota_fiscal, nf.numero from kovra_fis.cte_viagem_pedido vp"
    " join kovra_mat.nota_saida ns on ns.sequencial_pedido = vp.sequencial_pedido"
    " join kovra_nfe.nota_fiscal nf on nf.id_nota_fiscal = ns.id_nota_fiscal"
    " where vp.id_cte = :id_cte order by nf.numero";

// The states served by SVC-SP; the others of the list go to SVC-RS.
const QStringList UFsSVCSP{"AP", "PE", "RR", "SP", "PR", "MG"};
// The two lists share no state, so a UF gets at most one SVC. A text found in neither gets no SVC
// entry in the combo, and the status check stops after the normal service.
const QStringList UFsSVCRS{"AC", "AL", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "PA", "PB",
                           "PI", "RJ", "RN", "RO", "SC", "SE", "TO", "MT", "MS", "RS"};
// Added to a combo entry for display and removed again by retornaFormaEmissaoCTe before it looks
// the text up; both use this constant so that the label still matches.
const QString Desabilitado = " (Desabilitado)";

// One statement on the CT-e; a refusal names the step (when there is one), then the database's text.
constexpr auto GravaCTe = &TF_eDoc_Nativo::gravaDocumento;

// Fills the parameters of statements whose only one is :id_cte. The id is captured by value, so
// the returned function does not depend on the caller's variable.
std::function<void(TQuery &)> SoCTe(double idCte) {
  return [idCte](TQuery &q) { q.ParamByName("id_cte")->SetAsFloat(idCte); };
}

}  // namespace

// ---- Tabs ---------------------------------------------------------------------------

void TF_eDoc_Nativo::criarAbasCTe() {
  // The queries are created closed in this method and opened by the actions: the lists in
  // abrirAbaCTe, the selection in selecionarCTe, the other two in verificaSelecaoCTe. They must
  // exist before the data sources, and those before the grids.
  Q_Cte = NovaQueryEdoc(this, "Q_Cte", SQLCte());
  Q_Viagem = NovaQueryEdoc(this, "Q_Viagem", SQLViagem());
  Q_CTeSelecionado = NovaQueryEdoc(this, "Q_CTeSelecionado", SQLCTeSelecionado);
  Q_VerificaFat_NFe_CTe = NovaQueryEdoc(this, "Q_VerificaFat_NFe_CTe", SQLVerificaFatNFeCTe);
  Q_buscaNotaporCte = NovaQueryEdoc(this, "Q_buscaNotaporCte", SQLBuscaNotaPorCte);
  // SEL is computed by the select and has no table column behind it. Cached updates let a tick be
  // edited and posted in memory, as remarcarSelecaoCTe does, without an update going to the
  // database.
  for (TQuery *q : {Q_Cte, Q_Viagem}) q->SetCachedUpdates(true);
  Q_Cte->AfterOpen = [](TDataSet *d) {
    // FindField gives null for a column the query does not have, where FieldByName would raise.
    // Q_Viagem shares this handler although its select does not name VALOR_PREST_SERVICO_TOTAL.
    for (const char *campo : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
      if (auto *f = d->FindField(campo)) f->SetDisplayFormat("#,0.00");
  };
  Q_Viagem->AfterOpen = Q_Cte->AfterOpen;
  DS_Cte = NovaFonteEdoc(this, "DS_Cte", Q_Cte);
  DS_Viagem = NovaFonteEdoc(this, "DS_Viagem", Q_Viagem);
  // Column names take the grid's name as prefix because both grids are built with the same owner,
  // where component names must be unique: cxGridDBTCTeAvulsoSEL beside cxGridDBTViagemSEL.
  const auto grade = [this](TTabSheet *pai, const QString &nome, TDataSource *ds) {
    auto *g = CreateControl<TcxGridDBTableView>(this, pai, nome);
    g->SetAlign(alClient);
    g->SetDataSource(ds);
    // The checked value must stay "1", the text selecionarCTe compares each row with. Rows in
    // situation P or D that are not manual arrive from the select with sel = 1, so they open
    // already ticked.
    g->CreateColumn(nome + "SEL", "SEL", "", 24)->SetCheckBox("1", "0");
    const std::pair<const char *, const char *> colunas[] = {
        {"ESPECIE", "Esp"}, {"SERIE", "Série"}, {"NUMERO_DOCUMENTO", "Documento"}, {"SITUACAO_NOTA", "Situação"},
        {"MODO", "Modo"}, {"DESTINATARIO_RAZAO_SOCIAL", "Destinatário"}, {"DATA_EMISSAO", "Emissão"},
        {"VALOR_TOTAL_CARGA", "Valor Carga"}, {"VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Prestação"},
        {"NUMERO_AVERBACAO", "Averbação"}, {"SITUACAO_AVERBACAO", "Sit. Averb."}, {"CHAVE_ACESSO", "Chave de Acesso"},
        {"ID_CTE", "ID"}};
    for (const auto &[campo, titulo] : colunas)
      g->CreateColumn(nome + campo, campo, titulo,
                      QString(campo) == "CHAVE_ACESSO" ? 320 : QString(campo) == "DESTINATARIO_RAZAO_SOCIAL" ? 220 : 80);
    // Hidden but not removable: selecionarCTe takes the ids of the ticked rows from this column.
    g->ColumnByFieldName("ID_CTE")->SetVisible(false);
    return g;
  };
  cxGridDBTCTeAvulso = grade(TabSheetCTe, "cxGridDBTCTeAvulso", DS_Cte);
  cxGridDBTViagem = grade(TabSheetViagem, "cxGridDBTViagem", DS_Viagem);
  // Hidden until an entry shows them: a visible CT-e tab routes the shared buttons to the CT-e side.
  TabSheetCTe->SetTabVisible(false);
  TabSheetViagem->SetTabVisible(false);
  criarAcoesCTeImpressao();
}

// The CT-e tab counts as soon as it is visible, the trip tab only while it is also the page in
// front. With the trip tab visible behind another page the answer is false.
bool TF_eDoc_Nativo::abaCTeAtiva() const {
  return TabSheetCTe->TabVisible() || (TabSheetViagem->TabVisible() && PageControl1->ActivePage() == TabSheetViagem);
}

void TF_eDoc_Nativo::gerenciarCTe() {
  mostraSomente(TabSheetCTe);
  abrirAbaCTe(Q_Cte, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
}

void TF_eDoc_Nativo::gerenciarViagem() {
  // The only tab shown is the page in front, which the trip side of the buttons asks for.
  mostraSomente(TabSheetViagem);
  abrirAbaCTe(Q_Viagem, "Nenhum documento eletrônico a ser gerenciado");
}

// The list is opened first, so an empty one ends in the warning before any parameter, certificate
// or service is touched and before the form is shown. ShowModal comes last because it returns only
// when the form closes: whatever the user must find ready has to be set above it.
void TF_eDoc_Nativo::abrirAbaCTe(TQuery *lista, const QString &vazia) {
  for (TButton *b : {btnExportaRomaneioExcel, BtnCertificados, btnTermoCompromisso, btnComprovante}) b->SetVisible(false);
  Panel4->SetVisible(true);
  btnDocumentos->SetVisible(true);
  LblDanfeDacte->SetCaption("DACTE");
  lista->Close();
  lista->Open();
  if (lista->IsEmpty()) {
    MessageDlg(vazia, mtWarning, {mbOK}, 0);
    return;
  }
  abrirParametros();
  VerificaVencimentoCertificado("cte");
  carregarMotivosContingencia();
  // Rebuilding the combo also puts it back on Normal, so a contingency chosen in an earlier
  // opening is not carried into this one by the combo.
  carregarModosEmissaoCTe();
  FModoAnterior = 0;
  consultaStatusServicoCTe();
  GroupBoxMotivo->SetVisible(spdCTe->ModoOperacao() != moNormal);
  lblAmbiente->SetCaption(spdCTe->Ambiente() == akProducao ? "Produção" : "Homologação");
  ShowModal();
}

// Turns the ticks into key list 1 and reopens the selection on it; verificaSelecaoCTe reads the
// same list, so it must run after this. With nothing ticked the list is empty and so is the query.
// The result is the shared member, not a copy: another call replaces the rows under anyone still
// holding the pointer.
TQuery *TF_eDoc_Nativo::selecionarCTe() {
  LimpaClausulaIn(1);
  TcxGridDBTableView *grade = TabSheetCTe->TabVisible() ? cxGridDBTCTeAvulso : cxGridDBTViagem;
  TColumn *sel = grade->ColumnByFieldName("SEL"), *id = grade->ColumnByFieldName("ID_CTE");
  // Ticks are read from the grid's rows rather than by walking the dataset, so the current record
  // of the list does not move.
  for (int row = 0; row < grade->RowCount(); ++row)
    if (grade->RowValue(row, sel).toString() == "1") InsereClausulaIn(1, grade->RowValue(row, id).toDouble());
  Q_CTeSelecionado->Close();
  Q_CTeSelecionado->Open();
  return Q_CTeSelecionado;
}

// ---- Emission mode and status ---------------------------------------------------------

void TF_eDoc_Nativo::carregarModosEmissaoCTe() {
  // These texts are keys as well as labels: retornaFormaEmissaoCTe finds the emission code by
  // them, so a new mode needs an entry there too. For SP the combo ends up as Normal, FS-DA,
  // SVC-SP, EPEC, NFF; for RJ the third is SVC-RS.
  comboModo->Items()->Clear();
  comboModo->Items()->Add("Normal");
  comboModo->Items()->Add(vPermiteContigenciaFSDA ? QString("FS-DA") : "FS-DA" + Desabilitado);
  const QString uf = spdCTe->UF();
  if (UFsSVCSP.contains(uf)) {
    comboModo->Items()->Add("SVC-SP");
    Label22->SetCaption("Situação SVC-SP");
  }
  if (UFsSVCRS.contains(uf)) {
    comboModo->Items()->Add("SVC-RS");
    Label22->SetCaption("Situação SVC-RS");
  }
  comboModo->Items()->Add("EPEC");
  comboModo->Items()->Add("NFF");
  comboModo->SetItemIndex(0);
}

// Asks the normal service and then the state's SVC, switching the component's mode for each. salvo
// is created before the first switch and lives until the method ends, the early return included,
// so it must stay above both mode changes.
void TF_eDoc_Nativo::consultaStatusServicoCTe() {
  const TModoSalvo salvo{*spdCTe};
  const auto consulta = [this](TLabel *rotulo) { exibirStatusServico(rotulo, [this] { return spdCTe->StatusDoServico(); }); };
  spdCTe->SetModoOperacao(moNormal);
  consulta(lblSefaz);
  const QString uf = spdCTe->UF();
  if (!UFsSVCSP.contains(uf) && !UFsSVCRS.contains(uf)) {
    lblScan->SetCaption("UF não possui servidor de SCAN");
    return;
  }
  spdCTe->SetModoOperacao(UFsSVCSP.contains(uf) ? moSVCSP : moSVCRS);
  consulta(lblScan);
}

// The disabled button is also the guard against running again: a call made while it is disabled
// returns at once. It is disabled before the query, which may take time to answer.
void TF_eDoc_Nativo::atualizaStatusServicoCTe() {
  if (!btnAtualizaStatus->Enabled()) return;
  btnAtualizaStatus->SetEnabled(false);
  exibirLog("Consultando Status do Serviço...", clBlack);
  consultaStatusServicoCTe();
  // The timer starts only while the certificate is still valid by the server's clock, not the
  // workstation's. With an expired one this method leaves the button disabled.
  if (DateTimeToQDateTime(RetornaDataHoraServidor()) <= spdCTe->VencimentoCertificado())
    TimerAtualizaStatus->SetEnabled(true);
}

// Gives the code that goes into forma_emissao and, if asked, the plain label. "FS-DA
// (Desabilitado)" loses its suffix, matches "FS-DA" and gives 5; an empty or unknown text falls
// through to Normal and 1. nome may be null when only the code is wanted.
int TF_eDoc_Nativo::retornaFormaEmissaoCTe(QString *nome) const {
  QString texto = comboModo->Text();
  texto.remove(Desabilitado);
  static const QList<QPair<QString, int>> formas{{"Normal", 1}, {"FS-DA", 5}, {"SVC-RS", 7},
                                                 {"SVC-SP", 8}, {"EPEC", 4},  {"NFF", 3}};
  for (const auto &[n, codigo] : formas)
    if (n == texto) {
      if (nome) *nome = n;
      return codigo;
    }
  if (nome) *nome = "Normal";
  return 1;
}

// The name is compared in capitals, and one that matches no branch leaves the component's mode as
// it was. The message and the reason box therefore follow the mode read back from the component,
// not the name received.
void TF_eDoc_Nativo::alterarModoEmissaoCTe(const QString &modo) {
  try {
    const QString nome = modo.toUpper();
    if (nome == "NORMAL") {
      spdCTe->SetModoOperacao(moNormal);
      // Only the return to Normal clears the chosen reason; going from one contingency to another
      // keeps it.
      ComboBoxMotivoContingencia->SetItemIndex(-1);
    } else if (nome == "FS-DA") {
      spdCTe->SetModoOperacao(moFSDA);
    } else if (nome == "SVC-SP") {
      spdCTe->SetModoOperacao(moSVCSP);
    } else if (nome == "SVC-RS") {
      spdCTe->SetModoOperacao(moSVCRS);
    } else if (nome == "EPEC") {
      spdCTe->SetModoOperacao(moEPEC);
    } else if (nome == "NFF") {
      spdCTe->SetModoOperacao(moNFF);
    }
    const TModoOperacao atual = spdCTe->ModoOperacao();
    // The reason goes into every contingency CT-e, FS-DA included: it is asked in each.
    GroupBoxMotivo->SetVisible(atual != moNormal);
    if (atual != moNormal)
      MessageDlg("Modo de Emissão alterado com sucesso para Contingência " + modo + "\rInforme o Motivo da Contingência.",
                 mtInformation, {mbOK}, 0);
    else
      MessageDlg("Modo de Emissão alterado com sucesso para Normal", mtInformation, {mbOK}, 0);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    MessageDlg("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r" +
                   QString::fromUtf8(E.what()),
               mtError, {mbOK}, 0);
  }
}

// Runs one statement for the writers below. A failure becomes an Exception whose text is the step,
// a line break and the database's message, or the message alone when passo is empty. The number of
// rows changed is not checked, so an id that matches nothing raises no error.
void TF_eDoc_Nativo::gravaDocumento(const QString &passo, const QString &sql,
                                    const std::function<void(TQuery &)> &parametros) {
  try {
    auto q = NovaConsulta(sql);
    parametros(*q);
    q->ExecSQL();
  } catch (const EAbort &) {
    // An abort goes on as it is, without the step's text, so that the callers which catch EAbort
    // apart from other errors still recognise it.
    throw;
  } catch (const std::exception &E) {
    throw Exception(passo.isEmpty() ? QString::fromUtf8(E.what()) : passo + "\r" + QString::fromUtf8(E.what()));
  }
}

// ---- Writers of the CT-e ---------------------------------------------------------------

void TF_eDoc_Nativo::setarSituacaoCTeProcessamento(double idCte) {
  // gerenciaEnvioCTe calls this just before transmitting. If the answer is lost or fails to be
  // read, the CT-e is already P, the situation that resolverCTe accepts.
  GravaCTe("Problemas ao setar a CTe em processamento",
           "update kovra_fis.cte set situacao = 'P', usuario_transmissao = trim(user) where id_cte = :id_cte",
           SoCTe(idCte));
}

void TF_eDoc_Nativo::setarSituacaoCTeAutorizado(const TRetornoManager &resultado) {
  // Any other letter leaves the row untouched, so a protocol and a date are never written without
  // an authorization.
  if (resultado.situacao != "A") return;
  GravaCTe("Problemas ao setar a CTe para Autorizada",
           "update kovra_fis.cte set situacao = 'A', data_autorizacao = to_date(:data, 'dd/MM/YYYY HH24:MI:ss'),"
           " numero_protocolo = :protocolo where id_cte = :id_cte",
           [&](TQuery &q) {
             // Must arrive as day/month/year with a 24-hour time, the mask in the statement; text
             // in another layout makes to_date fail and nothing is updated.
             q.ParamByName("data")->SetAsString(resultado.dataAutorizacao);
             q.ParamByName("protocolo")->SetAsString(resultado.protocolo);
             q.ParamByName("id_cte")->SetAsFloat(resultado.id_documento);
           });
}

void TF_eDoc_Nativo::setarSituacaoCTeDigitacao(double idCte) {
  // The emission form goes back to 1, so a CT-e returned to typing does not keep its contingency
  // form. nvl keeps the present key when the function gives none.
  GravaCTe("Problemas ao setar a CTe em digitação",
           "update kovra_fis.cte set situacao = 'D', forma_emissao = 1,"
           " chave_acesso = nvl(kovra_fis.chave_acesso_cte(id_cte), chave_acesso) where id_cte = :id_cte",
           SoCTe(idCte));
}

// Replication mode is switched on for the block and off on both ways out: after the last step, and
// in the handler before raise passes the error on. A statement added here must stay between the
// two calls, or it runs outside that mode.
void TF_eDoc_Nativo::setarSituacaoCTeDenegado(double idCte) {
  GravaCTe({},
           "begin kovra.pkg_rpl.enable_replication_mode;"
           " update kovra_fis.cte set situacao = 'G' where id_cte = :id_cte;"
           " kovra_fis.pkg_cte.cancelar_cte(:id_cte, sysdate, 'G');"
           " kovra.pkg_rpl.disable_replication_mode;"
           " exception when others then kovra.pkg_rpl.disable_replication_mode; raise; end;",
           SoCTe(idCte));
}

// With tipo "R" the block also runs cancelar_cte; with any other value it changes the CT-e's row
// alone. Both cases keep the switching off of replication mode at the end and in the handler.
void TF_eDoc_Nativo::setarSituacaoCTeCancelado(double idCte, const QString &, const QString &tipo,
                                               const QStringList &xml, const QString &dataCancelamento) {
  GravaCTe("Problemas ao setar a CTe Cancelado",
           QString("begin kovra.pkg_rpl.enable_replication_mode;"
                   " update kovra_fis.cte set situacao = 'C', xml_cancelamento = nvl(:xml, xml_cancelamento),"
                   " data_cancelamento = nvl(to_date(:data, 'dd/MM/YYYY HH24:MI:ss'), data_cancelamento)"
                   " where id_cte = :id_cte;") +
               (tipo == "R" ? " kovra_fis.pkg_cte.cancelar_cte(:id_cte, sysdate, 'C');" : "") +
               " kovra.pkg_rpl.disable_replication_mode;"
               " exception when others then kovra.pkg_rpl.disable_replication_mode; raise; end;",
           [&](TQuery &q) {
             // An empty list joins to an empty text, which Oracle treats as null, so nvl keeps the
             // XML already stored. A missing cancellation date keeps the stored one in the same
             // way.
             q.ParamByName("xml")->SetAsString(xml.join("\n"));
             q.ParamByName("data")->SetAsString(dataCancelamento);
             q.ParamByName("id_cte")->SetAsFloat(idCte);
           });
}

// The form comes from the combo at this moment, not from the caller. With SVC-SP, forma is 8 and
// the row gets 8, the current time and the reason; with Normal it is 1, and both case expressions,
// having no else, clear the date and the reason.
void TF_eDoc_Nativo::setarFormaEmissaoCTe(double idCte, const QString &motivo) {
  const int forma = retornaFormaEmissaoCTe();
  // The key carries the emission form: it is built again with the new one.
  GravaCTe("Problemas ao setar a forma de Emissão do CTe! ",
           // Every contingency states when and why it began (dhCont, xJust), not FS-DA alone.
           "update kovra_fis.cte set forma_emissao = :forma,"
           " contingencia_data = case when :forma <> 1 then sysdate end,"
           " contingencia_justificativa = case when :forma <> 1 then :motivo end where id_cte = :id_cte",
           [&](TQuery &q) {
             q.ParamByName("forma")->SetAsInteger(forma);
             q.ParamByName("motivo")->SetAsString(motivo);
             q.ParamByName("id_cte")->SetAsFloat(idCte);
           });
  // A second statement, and after the first on purpose: chave_acesso_cte receives only the id, so
  // the new form must already be in the row when the key is built.
  GravaCTe("Problemas ao setar a forma de Emissão do CTe! ",
           "update kovra_fis.cte set chave_acesso = nvl(kovra_fis.chave_acesso_cte(id_cte), chave_acesso)"
           " where id_cte = :id_cte",
           SoCTe(idCte));
}

// An empty list writes nothing, so it cannot erase a stored XML. What is stored matters later:
// resolverDocumentoCTe transmits this text as it stands for a CT-e kept in contingency.
void TF_eDoc_Nativo::gravarXMLCTe(const QStringList &xml, double idCte) {
  if (xml.isEmpty()) return;
  GravaCTe("Problemas ao setar o XML no CTe!", "update kovra_fis.cte set arquivo_cte = :xml where id_cte = :id_cte",
           [&](TQuery &q) {
             q.ParamByName("xml")->SetAsString(xml.join("\n"));
             q.ParamByName("id_cte")->SetAsFloat(idCte);
           });
}

// ---- Checks ----------------------------------------------------------------------------

bool TF_eDoc_Nativo::verificaSelecaoCTe(const QString &operacao) {
  // operacao "E" is the send and wants situation D; any other value is treated as the resolve and
  // wants P. The ineligible and pending-note warnings return at once, while the others only set
  // the result to false and let the remaining checks run.
  bool resultado = true;
  const auto aviso = [&](const QString &texto) {
    MessageDlg(texto, mtWarning, {mbOK}, 0);
    resultado = false;
  };
  if (Q_CTeSelecionado->IsEmpty()) aviso("Atenção! Selecione um CTe para prosseguir! ");
  // Asks the table again instead of trusting the grid, so a CT-e whose situation changed since the
  // list was opened is caught. A null fechado counts as not closed. One ineligible document
  // refuses the whole selection.
  auto inelegiveis = NovaConsulta(
      "select c.numero_documento from kovra_fis.cte c"
      " where c.id_cte in (select numero from kovra.clausula_in where chave = 1)"
      " and (c.situacao <> :situacao or nvl(c.fechado, 0) = 0) order by c.numero_documento");
  inelegiveis->ParamByName("situacao")->SetAsString(operacao == "E" ? "D" : "P");
  inelegiveis->Open();
  if (!inelegiveis->IsEmpty()) {
    aviso(operacao == "E" ? "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\rUtilize o botão resolver "
                            "caso tenha CTe em Processamento."
                          : "Atenção! Somente é permitido resolver CTe em Processamento!\rUtilize o botão enviar caso "
                            "tenha CTe em Digitação.");
    return false;
  }
  Q_VerificaFat_NFe_CTe->Close();
  Q_VerificaFat_NFe_CTe->Open();
  // One trip with a load list is enough to have the notes of every selected CT-e checked, those of
  // other trips included.
  if (!Q_VerificaFat_NFe_CTe->IsEmpty()) {
    QStringList pendentes;
    // This walk leaves the selection at its end, so later users must position it themselves:
    // gerenciaEnvioCTe does it with Locate, remarcarSelecaoCTe with First.
    for (Q_CTeSelecionado->First(); !Q_CTeSelecionado->Eof(); Q_CTeSelecionado->Next()) {
      Q_buscaNotaporCte->Close();
      Q_buscaNotaporCte->ParamByName("id_cte")->SetAsFloat(Q_CTeSelecionado->FieldByName("id_cte")->AsFloat());
      Q_buscaNotaporCte->Open();
      for (Q_buscaNotaporCte->First(); !Q_buscaNotaporCte->Eof(); Q_buscaNotaporCte->Next())
        if (Q_buscaNotaporCte->FieldByName("situacao")->AsString() != "A")
          pendentes << "CTe " + Q_CTeSelecionado->FieldByName("numero_documento")->AsString() + " - NFe " +
                           Q_buscaNotaporCte->FieldByName("numero")->AsString();
    }
    // Pending notes stop only the send; a CT-e already in processing may be resolved whatever its
    // notes. A warning line reads like "CTe 120 - NFe 455".
    if (operacao == "E" && !pendentes.isEmpty()) {
      aviso("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r" + pendentes.join(","));
      return false;
    }
  }
  if (operacao == "E" && retornaFormaEmissaoCTe() != 1 && retornaMotivoContingencia().trimmed().isEmpty())
    aviso("Atenção! Informe o motivo da Contingência para prosseguir! ");
  return resultado;
}

QString SQLCabecalhoTX2CTe();  // the header of the CT-e's text

// Checks the stored data before the send writes anything. It goes on after a problem, so the user
// sees all that it finds in one pass. On false, gerenciaEnvioCTe leaves this CT-e out and carries
// on with the next.
bool TF_eDoc_Nativo::validaTagsCTe(double idCte) {
  auto cte = NovaConsulta("select numero_documento from kovra_fis.cte where id_cte = :id_cte");
  cte->ParamByName("id_cte")->SetAsFloat(idCte);
  cte->Open();
  const QString numero = cte->FieldByName("numero_documento")->AsString();
  bool valido = true;
  const auto erro = [&](const QString &texto) {
    // valido is still true only at the first error, so the blank line is printed once, ahead of
    // the CT-e's errors.
    if (valido) exibirLog("", clRed);
    exibirLog("ERRO TAG CTe " + numero + texto, clRed);
    valido = false;
  };
  auto veiculos = NovaConsulta(
      "select v.placa, cast(v.capacidade_kg as varchar) capacidade_kg, v.uf, v.proprietario_uf"
      " from kovra_fis.cte_veiculo v where v.id_cte = :id_cte order by v.id_cte_veiculo");
  veiculos->ParamByName("id_cte")->SetAsFloat(idCte);
  veiculos->Open();
  if (veiculos->IsEmpty()) exibirLog("ERRO CTE: " + numero + ". É necessário informar um veículo.", clBlack);
  for (; !veiculos->Eof(); veiculos->Next()) {
    const QString placa = veiculos->FieldByName("placa")->AsString();
    // The limit counts characters of the text, not the size of the number: 999999 passes, 1000000
    // does not, and 12500.5 fails too because the separator counts.
    if (veiculos->FieldByName("capacidade_kg")->AsString().size() > 6)
      erro(".O campo Capacidade (KG) do Veículo " + placa + " ultrapassou 6 caracteres.");
    if (!validaUF(veiculos->FieldByName("uf")->AsString()))
      erro(".O campo UF Placa do Veículo " + placa + " está incorreto.");
    if (!validaUF(veiculos->FieldByName("proprietario_uf")->AsString()))
      erro(".O campo UF do Proprietário do Veículo " + placa + " está incorreto.");
  }
  // The ICMS fields as the text would carry them.
  auto tags = NovaConsulta(SQLCabecalhoTX2CTe());
  // Runs the same select that feeds the CT-e's text, so the values tested below are already
  // formatted as they would be sent.
  tags->ParamByName("id_cte")->SetAsFloat(idCte);
  tags->ParamByName("tipo_ambiente")->SetAsInteger(spdCTe->Ambiente() == akProducao ? 1 : 2);
  tags->ParamByName("hashCSRT")->SetAsString(QString());
  tags->Open();
  const auto vazio = [&](const char *campo) { return tags->FieldByName(campo)->AsString().trimmed().isEmpty(); };
  const QString base = ".O campo Base de Cálculo ICMS deverá ser preenchido.",
                aliquota = ".O campo Alíquota ICMS deverá ser preenchido.",
                valor = ".O campo Valor Imposto ICMS deverá ser preenchido.";
  // A null cst means that this tax group is not in the text, so its fields are not asked for. Each
  // of the three blocks below tests its own group on its own.
  if (!tags->FieldByName("cst_609")->IsNull()) {
    if (vazio("vBC_610")) erro(base);
    if (vazio("pICMS_611")) erro(aliquota);
    if (vazio("vICMS_612")) erro(valor);
  }
  if (!tags->FieldByName("cst_613")->IsNull()) {
    // A reduction of zero counts as missing. The comparison is with the text "0.00", so it depends
    // on the select giving two decimals.
    if (vazio("pRedBC_614") || tags->FieldByName("pRedBC_614")->AsString().trimmed() == "0.00")
      erro(".O campo Alíquota Redução ICMS deverá ser preenchido.");
    if (vazio("vBC_615")) erro(base);
    if (vazio("pICMS_616")) erro(aliquota);
    if (vazio("vICMS_617")) erro(valor);
  }
  if (!tags->FieldByName("cst_619")->IsNull()) {
    if (vazio("vBCSTRet_620")) erro(base);
    if (vazio("pICMSSTRet_622")) erro(aliquota);
    if (vazio("vICMSSTRet_621")) erro(valor);
  }
  return valido;
}

// ---- Send and resolve ----------------------------------------------------------------

void TF_eDoc_Nativo::remarcarSelecaoCTe(TQuery *query) {
  // Reopening the list brings fresh situations but loses the user's ticks, so the ids are
  // collected first and ticked again afterwards. It only sets ticks: a row the select itself marks
  // stays marked. An id no longer in the list is passed over.
  try {
    TQuery *ativo = TabSheetCTe->TabVisible() ? Q_Cte : Q_Viagem;
    QList<double> ids;
    for (query->First(); !query->Eof(); query->Next()) ids << query->FieldByName("id_cte")->AsFloat();
    ativo->Close();
    ativo->Open();
    for (double id : ids)
      if (ativo->Locate("id_cte", id)) {
        ativo->Edit();
        ativo->FieldByName("sel")->SetAsInteger(1);
        ativo->Post();
      }
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    // Errors are only logged because enviarCTeFacade calls this from inside its own handlers,
    // where a new exception would take the place of the one being handled.
    exibirLog(QString::fromUtf8(E.what()), clBlack);
  }
}

// query is expected to be what selecionarCTe returned, since the check works on Q_CTeSelecionado
// and key list 1 rather than on the argument. The progress log is cleared only after the check
// passes, so a refused send keeps the previous messages on screen.
void TF_eDoc_Nativo::enviarCTeFacade(TQuery *query) {
  try {
    if (!verificaSelecaoCTe("E")) return;
    RichProgresso->Clear();
    TRetornoManager resultado;
    gerenciaEnvioCTe(query, resultado);
    exibirLog("", clBlack);
    // Reached even when some CT-e failed, because gerenciaEnvioCTe logs the errors of each
    // document and does not let them out; only an abort or an error outside its inner try skips
    // this step.
    averbarSeguroFacade(query);
  } catch (const EAbort &) {
    remarcarSelecaoCTe(query);
    throw;
  } catch (const std::exception &E) {
    remarcarSelecaoCTe(query);
    exibirLog(TextoDaFalha(E), clRed);
  }
}

// Sends in the order the grid shows, which the user may have changed, while the query is ordered
// by number. Mode and reason are read once, before the loop, so they are the same for the whole
// batch.
void TF_eDoc_Nativo::gerenciaEnvioCTe(TQuery *query, TRetornoManager &resultado) {
  TcxGridDBTableView *grade = PageControl1->ActivePage() == TabSheetViagem ? cxGridDBTViagem : cxGridDBTCTeAvulso;
  TColumn *documento = grade->ColumnByFieldName("NUMERO_DOCUMENTO");
  QString modo;
  retornaFormaEmissaoCTe(&modo);
  const QString motivo = retornaMotivoContingencia();
  QStringList numeros;
  // The numbers are copied before the first send, so the order stays fixed while the loop runs.
  for (int row = 0; row < grade->RowCount(); ++row) numeros << grade->RowValue(row, documento).toString();
  for (const QString &numero : numeros) {
    // The grid lists every document and query only the selected ones, so a number not found is
    // simply a row that was not ticked.
    if (!query->Locate("NUMERO_DOCUMENTO", numero)) continue;
    const double idCte = query->FieldByName("id_cte")->AsFloat();
    try {
      if (!validaTagsCTe(idCte)) continue;
      TCTe cte;
      cte.id_cte = int(idCte);
      cte.formaEmissao = modo;
      // Must come before gerarTX2CTe: it stores the emission form and rebuilds the key, and the
      // text has to be built from the row as it then stands.
      setarFormaEmissaoCTe(idCte, motivo);
      gerarTX2CTe(cte);
      const QString tx2 = "Formato=tx2\r\n" + cte.CTe.join("\r\n");
      TspdCTe &componente = *spdCTe;
      // A CT-e the engine refuses (its text, schema or rules) or cannot sign was never sent: it
      // stays in typing; only one handed to the authority waits in processing.
      const QString assinado = componente.AssinarCT(componente.GerarXMLporTX(tx2));
      setarSituacaoCTeProcessamento(idCte);
      exibirLog("CTe " + numero + " enviado a SEFAZ.", clBlack);
      exibirLog("CTe " + numero + " aguardando retorno da SEFAZ", clBlack);
      TRetornoManager retorno = transmitirCTe(idCte, cte.chave_acesso, assinado, modo);
      retorno.numero_documento = numero;
      // With false, an answer of D is not written: the CT-e stays P, as set just before the
      // transmission, until it is resolved. A, G and C are written at once.
      atualizaSituacaoCTe(retorno, false);
      exibirRetornoCTe(retorno);
      exibirLog("", clBlack);
      resultado = retorno;
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      // The error stays with its document and the loop goes on. If it came before the change to P
      // the CT-e can be sent again; if after, it has to be resolved.
      exibirLog("CTe " + numero + ": " + QString::fromUtf8(E.what()), clRed);
    }
  }
  // selecionarCTe refills key list 1 and reopens the selection, so the e-mail step sees the
  // situations just written. It has to wait for the end of the loop, which is still using Locate
  // on its query.
  gerenciaReenvioEmailsCte(selecionarCTe(), true);
}

// Reads the answer, stores the XML and interprets the result, with the document's own writer
// passed in as gravaXml. validaException comes first, so an answer it rejects by raising leaves
// the stored XML as it was.
TRetornoManager TF_eDoc_Nativo::lerRetornoTransmissao(double id, const QString &chave, const QString &resposta,
                                                      const QString &arquivoXml, bool soDaMesmaChave,
                                                      const std::function<void(const QStringList &)> &gravaXml,
                                                      const QString &modo) {
  validaException(resposta);
  TRetornoManager lido;
  LeRetornoReciboCTeMDFe(resposta, lido);
  // An answer without a key is taken to be about the document just sent, so the comparison below
  // succeeds for it.
  if (lido.chaveAcesso.isEmpty()) lido.chaveAcesso = chave;
  QFile arquivo(arquivoXml);
  // With soDaMesmaChave, an answer carrying another key does not have the file stored against this
  // document. A file that cannot be opened is no error: the result is then interpreted without
  // XML.
  if ((!soDaMesmaChave || lido.chaveAcesso == chave) && arquivo.open(QIODevice::ReadOnly)) {
    const QStringList xml{QString::fromUtf8(arquivo.readAll())};
    gravaXml(xml);
    lido.XML = xml;
  }
  TRetornoManager retorno;
  interpretarRetornoNFe(id, lido, retorno, modo);
  return retorno;
}

TRetornoManager TF_eDoc_Nativo::transmitirCTe(double idCte, const QString &chave, const QString &assinado,
                                              const QString &modo) {
  // The send runs while the arguments are evaluated, so the answer is already there when
  // lerRetornoTransmissao opens the file. That file is looked up by key, as the key followed by
  // "-cte.xml".
  return lerRetornoTransmissao(idCte, chave, spdCTe->EnviarCTSincrono(assinado),
                               FileInFolder(spdCTe->DiretorioXmlTomadorServico(), chave + "-cte.xml"), true,
                               [&](const QStringList &xml) { gravarXMLCTe(xml, idCte); }, modo);
}

void TF_eDoc_Nativo::resolverCTe(TQuery *query) {
  // The parts are matched by position, so their order must follow the structure resolverSelecao
  // takes. The first function reads the combo when it is called, not when it is built, and accepts
  // only Normal.
  resolverSelecao(query, {"id_cte",
                          [this] {
                            QString modo;
                            retornaFormaEmissaoCTe(&modo);
                            return modo == "Normal";
                          },
                          [this] { return verificaSelecaoCTe("R"); },
                          [this](double id, const QString &chave) {
                            TRetornoManager resultado;
                            resolverDocumentoCTe(id, chave, resultado);
                          },
                          [this, query] { averbarSeguroFacade(query); }, [this, query] { remarcarSelecaoCTe(query); }});
}

void TF_eDoc_Nativo::consultarSituacaoCTe(const QString &chave, TRetornoManager &resultado, double idCte) {
  converterConsulta(spdCTe->ConsultarCT(chave), chave, resultado, idCte);
}

// Asks the authority first and lets its answer choose the path: transmit a stored contingency
// CT-e, resolve from the consultation, or just fill in a default description. Each path leaves its
// result in resultado, which is then written and shown once at the end.
void TF_eDoc_Nativo::resolverDocumentoCTe(double idCte, const QString &chave, TRetornoManager &resultado) {
  try {
    exibirLog("Consultando CTe ...", clBlack);
    TRetornoManager consulta;
    consultarSituacaoCTe(chave, consulta, idCte);
    resultado = consulta;
    const QString &s = consulta.situacao;
    auto guardado = NovaConsulta("select forma_emissao, arquivo_cte from kovra_fis.cte where id_cte = :id_cte");
    guardado->ParamByName("id_cte")->SetAsFloat(idCte);
    guardado->Open();
    const QString assinado = guardado->FieldByName("arquivo_cte")->AsString().trimmed();
    // Forms 3, 4 and 5 are NFF, EPEC and FS-DA in retornaFormaEmissaoCTe; the SVC forms 7 and 8 do
    // not take this path. Form 5 with code 217 and a stored text beginning "<CTe" is transmitted.
    // The same code with form 1, or with a text that begins "<cteProc", goes on to the other
    // branches.
    if (consulta.codigoRetorno.trimmed() == "217" &&
        QList<int>{3, 4, 5}.contains(guardado->FieldByName("forma_emissao")->AsInteger()) &&
        assinado.startsWith("<CTe")) {
      // Kept in contingency and unknown to the authority yet: it travels now, as it was signed,
      // under the key its DACTE carries.
      exibirLog("Transmitindo CTe emitido em contingência...", clBlack);
      // "Normal" is passed as the mode because the answer is now that of an ordinary transmission,
      // although the stored form is still the contingency one.
      resultado = transmitirCTe(idCte, chave, assinado, "Normal");
    } else if (resolvePelaConsulta(s)) {
      resolverPelaConsulta(idCte, chave, consulta, resultado, "CTe");
    } else if (resultado.descricaoRetorno.isEmpty()) {
      resultado.descricaoRetorno = "CTe Resolvido, faça as correções e transmita novamente";
    }
    auto numero = NovaConsulta("select numero_documento from kovra_fis.cte where id_cte = :id_cte");
    numero->ParamByName("id_cte")->SetAsFloat(idCte);
    numero->Open();
    // Set only here because the branches above may replace the whole result, which would lose a
    // number filled in earlier.
    resultado.numero_documento = numero->FieldByName("numero_documento")->AsString();
    exibirLog("Processando retorno...", clBlack);
    // With true, an answer of D does take the CT-e back to typing, where it can be corrected and
    // sent again; the send passes false for the same letter.
    atualizaSituacaoCTe(resultado, true);
    exibirRetornoCTe(resultado);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    exibirLog(QString::fromUtf8(E.what()), clRed);
  }
}

// The id is taken from the result, so id_documento must be filled before the call. A letter
// outside these, an empty one included, writes nothing and the stored situation remains.
void TF_eDoc_Nativo::atualizaSituacaoCTe(const TRetornoManager &resultado, bool digitacao) {
  const QString &letra = resultado.situacao;
  const double idCte = resultado.id_documento;
  if (letra == "A")
    setarSituacaoCTeAutorizado(resultado);
  else if (letra == "G")
    setarSituacaoCTeDenegado(idCte);
  else if (letra == "C")
    setarSituacaoCTeCancelado(idCte, resultado.chaveAcesso, "R", resultado.XML, resultado.dataCancelamento);
  else if (letra == "P")
    setarSituacaoCTeProcessamento(idCte);
  else if (letra == "D" && digitacao)
    setarSituacaoCTeDigitacao(idCte);
}

void TF_eDoc_Nativo::exibirRetornoCTe(const TRetornoManager &resultado) {
  const QString &letra = resultado.situacao;
  const QString inicio = "CTe: " + resultado.numero_documento + " : Resultado: ";
  const QString codigo = inicio + resultado.codigoRetorno.trimmed() + "  " + resultado.descricaoRetorno;
  const QString &forma = resultado.descricaoFormaEmissao;
  // P is the expected outcome for FS-DA, NFF and EPEC, so it is shown in green and without a code;
  // in the other modes P is red. The longer form reads like "CTe: 120 : Resultado: 217  " followed
  // by the description.
  if ((letra == "P" && (forma == "FS-DA" || forma == "NFF" || forma == "EPEC")) || letra == "C")
    exibirLog(inicio + resultado.descricaoRetorno, clGreen);
  else if (letra == "P" || letra == "D" || letra == "G")
    exibirLog(codigo, clRed);
  else if (letra == "A")
    exibirLog(codigo, clGreen);
  else
    exibirLog(codigo, clBlack);
}
