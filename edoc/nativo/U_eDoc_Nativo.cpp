/*
 * Builds the e-Doc manager window in code and runs its entries: one NF-e, a received document, the
 * notes of a purchase order or those of a load list. An entry shows a single tab, opens its query,
 * loads the company's parameters, prepares the panels and then waits in ShowModal. The company is
 * taken from the first open query with rows, so the entry's query has to be opened before
 * abrirParametros. While the window is up, the visible tab tells the shared buttons what they act
 * on, and selecionarNFe turns the ticks into key list 1, which feeds Q_NFeSelecionada. The
 * load-list entry reads key list 14, which must be filled before the call and is emptied when the
 * entry ends.
 */
#include "U_eDoc_Nativo.h"
#include "U_eDoc_MonitoramentoViagem.h"
#include "C_FormKit.h"
#include "SysConst.h"

#include "Dialogs.h"
#include "Forms.h"
#include "IniFiles.h"
#include "Printers.h"
#include "SysUtils.h"
#include "U_KOVRA.h"
#include "Workstation.h"
#include "spdNFe.h"

#include <QCoreApplication>

// The constructor does not set this pointer; whoever creates the form does. The destructor clears
// it only when it still points to the form being destroyed.
TF_eDoc_Nativo *F_eDoc_Nativo = nullptr;

namespace {

// One note by its id. The model decides is_nfce: '65' gives 1 and anything else 0, and
// gerenciarNFe branches on that. The protocol columns are concatenations, so a note without a
// protocol and date shows just " - " and not an empty field.
const char *const SQLNFe =
    "select 1 sel, nf.*, v.cnpj_emit, decode(nf.tipo_documento, 1, 'Saída', 'Entrada') tipo,"
    " nf.numero numero_documento, nf.destinatario nome_dest,"
    " substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100) situacao_nota,"
    " substr(kovra_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo,"
    " nf.numero_protocolo || ' - ' || to_char(nf.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS') protocolo,"
    " nf.numero_protocolo_cancelamento || ' - ' || to_char(nf.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS')"
    " protocolo_cancelamento, decode(nf.modelo, '65', 1, 0) is_nfce"
    " from kovra_nfe.nota_fiscal nf, kovra_nfe.vw_nfe2 v"
    " where v.id_nota_fiscal = nf.id_nota_fiscal and nf.id_nota_fiscal = :id_nota_fiscal"
    " and (v.visualizar = 1 or :codigo_pais = 5860)";

// One row per company, with defaults for parameters left null: 50 days of certificate notice,
// environment 2, and 0 for both EPEC controls. The entry operations read the contingency reasons,
// the logo and the print template from this row.
const char *const SQLParametros =
    "select p.edoc_motivos_contingencia, kovra.so_numero(e.cgc) cnpj, e.uf,"
    " case when e.uf in ('AC','AL','AP','DF','ES','MG','PB','RJ','RN','RO','RR','RS','SC','SE','SP','TO')"
    "  then 'SVC-AN' else 'SVC-RS' end svc,"
    " nvl(p.qtd_dias_notificacao,50) qtd_dias_notificacao, e.cidade, p.codigo_empresa,"
    " nvl(p.identificacao_ambiente_nfe,2) identificacao_ambiente_nfe,"
    " nvl(p.ativa_controle_epec,0) ativa_controle_epec, nvl(p.controle_epec_intervalo,0) controle_epec_intervalo,"
    " p.arquivo_logo, p.arquivo_rtm,"
    " p.edoc_usuario, p.edoc_host, p.edoc_porta, p.edoc_grupo,"
    " kovra.segredo('kovra_nfe.parametros.edoc_senha', p.codigo_empresa) edoc_senha, p.edoc_delimitador"
    " from kovra_nfe.parametros p, kovra_fis.empresa e"
    " where p.codigo_empresa = e.codigo_empresa and p.codigo_empresa = :codigo_empresa";

// The notes of the load lists of key list 14; the ones still to send come ticked.
const char *const SQLRomaneio =
    "select decode(nf.situacao, 'P', 1, 'D', 1, 0) sel, nf.modelo, 'NFE' especie, nf.serie,"
    " nf.numero numero_documento, ns.sequencial_romaneio,"
    " substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100) situacao_nota,"
    " substr(kovra_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo, nf.destinatario nome_dest,"
    " nf.data_emissao, nf.data_saida_entrada, nf.valor_total, nf.id_nota_fiscal, nf.chave_acesso, nf.situacao,"
    " nf.codigo_empresa, nf.forma_emissao"
    " from kovra_mat.nota_saida ns, kovra_nfe.nota_fiscal nf"
    " where nf.id_nota_fiscal = ns.id_nota_fiscal"
    " and ns.sequencial_romaneio in (select numero from kovra.clausula_in where chave = 14)"
    " order by nf.numero";

// Two halves joined by union all: the incoming notes linked to the order's settlements, then the
// outgoing return notes those settlements point to. The result takes its column names from the
// first half, so the second must keep the same column order. In both, situations 'P' and 'D' come
// ticked and the others do not: 'P' gives sel 1, 'C' gives 0. The order parameter appears in each
// half under one name.
const char *const SQLOrdemCompra =
    "select decode(nf.situacao, 'P', 1, 'D', 1, 0) sel, decode(nf.tipo_documento, 1, 'S', 'E') tipo, nf.modelo,"
    " nf.serie, nf.numero numero_documento, substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100) situacao_nota,"
    " nf.destinatario nome_dest, nf.data_emissao, nf.valor_total, nf.id_nota_fiscal, nf.chave_acesso, nf.situacao,"
    " nf.codigo_empresa"
    " from kovra_pec.acerto a, kovra_pec.acerto_nota_fiscal anf, kovra_nfe.nota_fiscal nf"
    " where anf.id_acerto = a.id_acerto and a.id_ordem_compra_gado = :id_ordem_compra_gado"
    " and nf.sequencial_nota = anf.sequencial_nota_entrada and nf.tipo_documento = 0"
    " union all"
    " select decode(nf.situacao, 'P', 1, 'D', 1, 0), 'S', nf.modelo, nf.serie, nf.numero,"
    " substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100), nf.destinatario, nf.data_emissao, nf.valor_total,"
    " nf.id_nota_fiscal, nf.chave_acesso, nf.situacao, nf.codigo_empresa"
    " from kovra_pec.acerto a, kovra_nfe.nota_fiscal nf"
    " where a.id_ordem_compra_gado = :id_ordem_compra_gado and nf.sequencial_nota = a.seq_nota_saida_devolucao"
    " and nf.tipo_documento = 1";

// The working set of every NF-e operation: the notes of key list 1, with what the
// cancellation dialog works on (the orders loaded by reader, the transfer it finished).
const char *const SQLNFeSelecionada =
    "select nf.*, nf.numero numero_documento, nf.destinatario nome_dest,"
    " (select count(distinct ip.sequencial_pedido) from kovra_mat.nota_saida ns, kovra_ven.item_pedido ip"
    "   where ns.id_nota_fiscal = nf.id_nota_fiscal and ip.sequencial_pedido = ns.sequencial_pedido"
    "   and ip.modo_embarque = 'L') qtd_itens_leitor,"
    " 0 finalizada_tranferencia_pedido, 0 botao_tranferencia_pedido"
    " from kovra_nfe.nota_fiscal nf"
    " where nf.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 1)"
    " order by nf.data_emissao, nf.serie, nf.modelo, nf.numero";

}  // namespace

// Gives the contingency service of a state: "SP" yields SVC-AN and "PR" yields SVC-RS. The
// comparison is exact, so "sp", an empty string or an unknown code yields an empty string, and
// preencheModos then offers no such mode.
QString SvcDaUF(const QString &uf) {
  static const QStringList an{"AC", "AL", "AP", "CE", "DF", "ES", "MG", "PA", "PB", "PI",
                              "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"},
      rs{"AM", "BA", "GO", "MA", "MS", "MT", "PE", "PR"};
  return an.contains(uf) ? "SVC-AN" : rs.contains(uf) ? "SVC-RS" : QString();
}

// Creates everything in dependency order: queries first, then the data sources on them, then
// panels and tabs, and last the wiring steps that use those controls. The three document
// components are owned by the form and live as long as it does.
TF_eDoc_Nativo::TF_eDoc_Nativo(TComponent *AOwner)
    : TF_Single_Form5(AOwner), spdNFe(std::make_unique<TspdNFe>()), spdCTe(std::make_unique<TspdCTe>()),
      spdMDFe(std::make_unique<TspdMDFe>()) {
  // Announces this form as the current component; the destructor withdraws it, unless another one
  // has taken its place meanwhile.
  GerenciadorBoletoComponente = this;
  SetName("F_eDoc_Nativo");
  SetCaption("Gerenciador e-Doc");
  SetBounds(0, 0, 997, 607);
  // What a print must tell the clerk (a logo that cannot be read) goes to the log.
  const auto aviso = [this](const QString &texto) { exibirLog(texto, clRed); };
  // All three components share one handler. It writes through exibirLog into RichProgresso, which
  // is only created further down, so no notice can be shown before that.
  spdNFe->OnAviso = spdCTe->OnAviso = spdMDFe->OnAviso = aviso;

  Q_NFe = NovaQueryEdoc(this, "Q_NFe", SQLNFe);
  Q_Parametros = NovaQueryEdoc(this, "Q_Parametros", SQLParametros);
  Q_ParametrosVendas = NovaQueryEdoc(this, "Q_ParametrosVendas", SQLParametrosVendasEdoc);
  Q_RomaneioXMLSafeTrace = NovaQueryEdoc(this, "Q_RomaneioXMLSafeTrace", SQLRomaneioXMLSafeTrace);
  Q_Romaneio = NovaQueryEdoc(this, "Q_Romaneio", SQLRomaneio);
  Q_OrdemCompra = NovaQueryEdoc(this, "Q_OrdemCompra", SQLOrdemCompra);
  Q_NotasDestinadas = NovaQueryEdoc(this, "Q_NotasDestinadas", SQLNotasDestinadasEdoc);
  Q_NFeSelecionada = NovaQueryEdoc(this, "Q_NFeSelecionada", SQLNFeSelecionada);
  // the cancellation dialog marks its rows without writing them
  for (TQuery *q : {Q_Romaneio, Q_OrdemCompra, Q_NFeSelecionada}) q->SetCachedUpdates(true);
  criarConsultasNFe();
  // One handler serves three queries with different columns: FindField returns null for a column
  // the query lacks, and the format is then skipped. For the load-list query it also records the
  // list of the row the query opens on; an empty result leaves the recorded number as it was.
  const auto formatos = [this](TDataSet *d) {
    if (auto *f = d->FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
    if (auto *f = d->FindField("PESO_BRUTO")) f->SetDisplayFormat("#,0.000");
    if (d == Q_Romaneio && !d->IsEmpty())
      v_sequencial_romaneio_selecionado = d->FieldByName("sequencial_romaneio")->AsInteger();
  };
  for (TQuery *q : {Q_NFe, Q_Romaneio, Q_OrdemCompra}) q->AfterOpen = formatos;
  DS_NFe = NovaFonteEdoc(this, "DS_NFe", Q_NFe);
  DS_Romaneio = NovaFonteEdoc(this, "DS_Romaneio", Q_Romaneio);
  DS_OrdemCompra = NovaFonteEdoc(this, "DS_OrdemCompra", Q_OrdemCompra);
  DS_NotasDestinadas = NovaFonteEdoc(this, "DS_NotasDestinadas", Q_NotasDestinadas);

  TimerAtualizaStatus = new TTimer(this);
  TimerAtualizaStatus->SetName("TimerAtualizaStatus");
  TimerAtualizaStatus->SetInterval(180000);
  // Works as a one-shot: after 180000 ms, three minutes, it gives the status button back and stops
  // itself until something enables it again.
  TimerAtualizaStatus->OnTimer = [this](TComponent *) {
    btnAtualizaStatus->SetEnabled(true);
    TimerAtualizaStatus->SetEnabled(false);
  };
  TimerStandBy = new TTimer(this);
  TimerStandBy->SetName("TimerStandBy");
  // One minute, and the timer starts switched off.
  TimerStandBy->SetInterval(60000);
  TimerStandBy->SetEnabled(false);

  const auto label = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y, int w) {
    return RotuloEdoc(this, pai, nome, caption, x, y, w);
  };
  // Each entry carries the address of a button member, which is filled with the button created;
  // the members can be used only after their row has been built.
  const auto linha = [this](TWinControl *pai, int y, std::initializer_list<TBotaoEdoc> botoes) {
    LinhaBotoesEdoc(this, pai, y, botoes, 92, 130);
  };

  const TFaixaCertificado faixa = MontaFaixaCertificado(this, this);
  pnlVerificaCertificado = faixa.painel;
  lblInfoCertificado = faixa.info;
  lblInfoDataCertificado = faixa.data;

  pnlAlerta = CreateControl<TPanel>(this, this, "pnlAlerta");
  pnlAlerta->SetAlign(alTop);
  pnlAlerta->SetHeight(26);
  linha(pnlAlerta, 0, {{&btnContingencia, "btnContingencia", "EPEC"}});
  btnContingencia->SetHint("Visualizar e Transmitir Documentos EPEC não Autorizados");
  lblAlerta = label(pnlAlerta, "lblAlerta", "", 110, 5, 600);
  lblAlerta->Font()->SetColor(clRed);

  Panel1 = CreateControl<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alBottom);
  Panel1->SetHeight(136);
  lblOperacoes = label(Panel1, "lblOperacoes", "Operações", 8, 2, 100);
  linha(Panel1, 18, {{&btnEnvia, "btnEnvia", "Envia"}, {&btnResolve, "btnResolve", "Resolve"},
                     {&btnCancela, "btnCancela", "Cancela"}, {&btnInutiliza, "btnInutiliza", "Inutiliza"},
                     {&btnEncerra, "btnEncerra", "Encerra"}});
  LblDanfeDacte = label(Panel1, "LblDanfeDacte", "DANFE", 8, 46, 100);
  linha(Panel1, 62, {{&btnImprime, "btnImprime", "Imprime"}, {&btnPreview, "btnPreview", "Preview"},
                     {&btnReenvia, "btnReenvia", "Reenvia Email"}, {&btnExporta, "btnExporta", "Exporta XML"}});
  lblExtras = label(Panel1, "lblExtras", "Extras", 8, 90, 100);
  linha(Panel1, 106, {{&btnDocumentos, "btnDocumentos", "Documentos"}, {&BtnCertificados, "BtnCertificados", "Certificados"},
                     {&btnComprovante, "btnComprovante", "Comprovantes"}, {&BtnMonitoramento, "BtnMonitoramento", "Monitoramento"},
                     {&btnTermoCompromisso, "btnTermoCompromisso", "Termo Compromisso"}});
  btnEncerra->SetVisible(false);

  // The log and the manager's state below the operations.
  auto *pnlGerenciador = CreateControl<TPanel>(this, this, "pnlGerenciador");
  pnlGerenciador->SetAlign(alBottom);
  pnlGerenciador->SetHeight(190);
  GroupBoxProgresso = CreateControl<TGroupBox>(this, pnlGerenciador, "GroupBoxProgresso");
  GroupBoxProgresso->SetCaption("Progresso");
  GroupBoxProgresso->SetBounds(4, 2, 530, 184);
  RichProgresso = CreateControl<TRichEdit>(this, GroupBoxProgresso, "RichProgresso");
  RichProgresso->SetBounds(6, 18, 518, 160);
  RichProgresso->SetReadOnly(true);
  GroupBoxEdoc = CreateControl<TGroupBox>(this, pnlGerenciador, "GroupBoxEdoc");
  GroupBoxEdoc->SetCaption("Gerenciador e-Doc");
  GroupBoxEdoc->SetBounds(538, 2, 454, 184);
  lblAmbiente = label(GroupBoxEdoc, "lblAmbiente", "Ambiente", 8, 18, 440);
  label(GroupBoxEdoc, "lblModo", "Modo", 8, 40, 50);
  comboModo = CreateControl<TComboBox>(this, GroupBoxEdoc, "comboModo");
  comboModo->SetBounds(60, 38, 150, 22);
  comboModo->SetStyle(csDropDownList);
  // Only a starting list: preencheModos replaces it with the modes that fit the document and the
  // company's state.
  for (const char *modo : {"Normal", "FS-DA", "SCAN", "EPEC"}) comboModo->Items()->Add(modo);
  comboModo->SetItemIndex(0);
  comboModo->OnChange = [this](TComponent *c) { comboModoChange(c); };
  comboModo->OnCloseUp = [this](TComponent *c) { comboModoCloseUp(c); };
  // Takes effect only in the owner-drawn style, which FormShow chooses when FS-DA contingency is
  // not allowed for the company.
  comboModo->OnDrawItem = [this](TComponent *c, int i, const TRect &r, TOwnerDrawState e) { comboModoDrawItem(c, i, r, e); };
  // Each status line: its caption, then what the last query answered.
  Label21 = label(GroupBoxEdoc, "Label21", "Situação SEFAZ", 8, 64, 110);
  Label22 = label(GroupBoxEdoc, "Label22", "Situação SCAN", 8, 82, 110);
  lblSefaz = label(GroupBoxEdoc, "lblSefaz", "", 120, 64, 326);
  lblScan = label(GroupBoxEdoc, "lblScan", "", 120, 82, 326);
  linha(GroupBoxEdoc, 36, {{&btnAtualizaStatus, "btnAtualizaStatus", "Atualiza"}});
  btnAtualizaStatus->SetLeft(220);
  btnAtualizaStatus->SetHint("Consulta e Atualiza Status Serviço");
  GroupBoxMotivo = CreateControl<TGroupBox>(this, GroupBoxEdoc, "GroupBoxMotivo");
  GroupBoxMotivo->SetCaption("Motivo Contingência");
  GroupBoxMotivo->SetBounds(6, 100, 442, 40);
  ComboBoxMotivoContingencia = CreateControl<TComboBox>(this, GroupBoxMotivo, "ComboBoxMotivoContingencia");
  ComboBoxMotivoContingencia->SetBounds(6, 15, 430, 22);
  GroupBoxMotivo->SetVisible(false);
  GroupBoxImpressoras = CreateControl<TGroupBox>(this, GroupBoxEdoc, "GroupBoxImpressoras");
  GroupBoxImpressoras->SetCaption("Impressoras");
  GroupBoxImpressoras->SetBounds(6, 140, 442, 40);
  cmbImpressoras = CreateControl<TComboBox>(this, GroupBoxImpressoras, "cmbImpressoras");
  cmbImpressoras->SetBounds(6, 15, 430, 22);
  cmbImpressoras->SetStyle(csDropDownList);
  // Saves on closing the list, so the choice is already in the file for the next time the form is
  // created.
  cmbImpressoras->OnCloseUp = [this](TComponent *) { gravarImpressoraSelecionada(); };
  // Shown in place of the progress and the manager's groups, which it hides.
  pnlStatusComunicacaoManager = CreateControl<TPanel>(this, pnlGerenciador, "pnlStatusComunicacaoManager");
  pnlStatusComunicacaoManager->SetAlign(alClient);
  MemoMensagemFalhaComunicacao = CreateControl<TMemo>(this, pnlStatusComunicacaoManager, "MemoMensagemFalhaComunicacao");
  MemoMensagemFalhaComunicacao->SetAlign(alClient);
  MemoMensagemFalhaComunicacao->SetReadOnly(true);
  pnlStatusComunicacaoManager->SetVisible(false);

  Pnl_Impressao = CreateControl<TPanel>(this, this, "Pnl_Impressao");
  Pnl_Impressao->SetAlign(alBottom);
  Pnl_Impressao->SetHeight(50);
  linha(Pnl_Impressao, 12, {{&btnImprimeNota, "btnImprimeNota", "Imprime"}, {&BtnCancelaIntegral, "BtnCancelaIntegral", "Integral"},
                            {&BtnCancelaFormulario, "BtnCancelaFormulario", "Formulário"},
                            {&btnComprovantePy, "btnComprovantePy", "Comprovante"}, {&btnDocumentosPy, "btnDocumentosPy", "Documentos"}});
  // Takes the place of Panel1 for companies that do not use NF-e; preparaPaineis shows one of the
  // two and hides the other.
  Pnl_Impressao->SetVisible(false);

  Panel4 = CreateControl<TPanel>(this, this, "Panel4");
  Panel4->SetAlign(alBottom);
  Panel4->SetHeight(32);
  linha(Panel4, 3, {{&b_InverterSelecao, "b_InverterSelecao", "Inverter Seleção"},
                    {&b_DesmarcarTodos, "b_DesmarcarTodos", "Desmarcar Todos"},
                    {&b_SelecionarTodos, "b_SelecionarTodos", "Selecionar Todos"},
                    {&btnExportaRomaneioExcel, "btnExportaRomaneioExcel", "Exportar para Excel"}});
  btnExportaRomaneioExcel->SetVisible(false);

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  const auto aba = [this](const QString &nome, const QString &titulo) { return CriaAba(this, PageControl1, nome, titulo); };
  // Builds a grid whose first column is the SEL check box with the values "1" and "0". The marking
  // methods write that field and selecionarNFe compares it with "1", so the values have to stay in
  // step.
  const auto grade = [this](TTabSheet *pai, const QString &nome, TDataSource *ds,
                            std::initializer_list<std::pair<const char *, const char *>> colunas) {
    auto *g = CreateControl<TcxGridDBTableView>(this, pai, nome);
    g->SetAlign(alClient);
    g->SetDataSource(ds);
    g->CreateColumn(nome + "SEL", "SEL", "", 24)->SetCheckBox("1", "0");
    // room for what the widest columns show: a key, a name, a date with its time
    const auto largura = [](const QString &campo) {
      return campo == "CHAVE_ACESSO"                                   ? 320
             : campo == "NOME_DEST"                                    ? 220
             : campo == "DATA_SAIDA_ENTRADA" || campo == "DATA_EMISSAO" ? 130
                                                                       : 80;
    };
    // The grid's name is the prefix of the column's, which keeps names apart between grids: MODELO
    // becomes DBTVRomaneioMODELO in one and DBTVOrdemCompraMODELO in the other.
    for (const auto &[campo, titulo] : colunas) g->CreateColumn(nome + campo, campo, titulo, largura(campo));
    return g;
  };
  TabSheetNFe = aba("TabSheetNFe", "NFe");
  const std::pair<const char *, const char *> camposNFe[] = {
      {"ID_NOTA_FISCAL", "ID"}, {"TIPO", "Tipo"}, {"NUMERO_DOCUMENTO", "Documento"}, {"NOME_DEST", "Razão Social"},
      {"DATA_EMISSAO", "Data Emissão"}, {"VALOR_TOTAL", "Valor"}, {"CHAVE_ACESSO", "Chave de Acesso"},
      {"SITUACAO_NOTA", "Situação"}, {"MODO", "Modo"}, {"PROTOCOLO", "Protocolo"}};
  int posicao = 0;
  for (const auto &[campo, titulo] : camposNFe) {
    // Fills two columns from left to right: position 0 lands at (16, 16), 1 at (500, 16) and 2 at
    // (16, 44). The tenth field, position 9, lands at (500, 128), which leaves it above the
    // cancellation group at 170. Two more rows of fields would run into that group.
    const int x = posicao % 2 == 0 ? 16 : 500, y = 16 + (posicao / 2) * 28;
    label(TabSheetNFe, QString("lbl") + campo, QString(titulo), x, y, 110);
    auto *valor = CreateControl<TDBText>(this, TabSheetNFe, QString("DBText") + campo);
    valor->SetBounds(x + 110, y, 360, 16);
    valor->Font()->SetStyle(fsBold);
    valor->SetDataSource(DS_NFe);
    valor->SetDataField(campo);
    ++posicao;
  }
  GroupCancelamento = CreateControl<TGroupBox>(this, TabSheetNFe, "GroupCancelamento");
  GroupCancelamento->SetCaption("Cancelamento");
  GroupCancelamento->SetBounds(16, 170, 600, 44);
  auto *cancelamento = CreateControl<TDBText>(this, GroupCancelamento, "DBTextPROTOCOLO_CANCELAMENTO");
  cancelamento->SetBounds(8, 18, 580, 16);
  cancelamento->SetDataSource(DS_NFe);
  cancelamento->SetDataField("PROTOCOLO_CANCELAMENTO");
  TabSheetCTe = aba("TabSheetCTe", "CTe");
  TabSheetNFSe = aba("TabSheetNFSe", "NFSe");
  criarConsultasNFSe();
  TabSheetRomaneio = aba("TabSheetRomaneio", "Romaneio");
  DBTVRomaneio = grade(TabSheetRomaneio, "DBTVRomaneio", DS_Romaneio,
                       {{"MODELO", "Mod"}, {"ESPECIE", "Esp"}, {"SERIE", "Série"}, {"NUMERO_DOCUMENTO", "Documento"},
                        {"SEQUENCIAL_ROMANEIO", "Romaneio"}, {"SITUACAO_NOTA", "Situação"}, {"MODO", "Modo"},
                        {"NOME_DEST", "Razão Social"}, {"DATA_EMISSAO", "Emissão"}, {"DATA_SAIDA_ENTRADA", "Movimento"},
                        {"VALOR_TOTAL", "Valor Total"}, {"ID_NOTA_FISCAL", "ID"}, {"CHAVE_ACESSO", "Chave de Acesso"}});
  // Hidden but still needed: selecionarNFe reads the note's id from this column, and marca uses it
  // to find the row in the query.
  DBTVRomaneio->ColumnByFieldName("ID_NOTA_FISCAL")->SetVisible(false);
  TabSheetOrdemCompra = aba("TabSheetOrdemCompra", "Ordem de Compra");
  DBTVOrdemCompra = grade(TabSheetOrdemCompra, "DBTVOrdemCompra", DS_OrdemCompra,
                          {{"TIPO", "Tipo"}, {"MODELO", "Mod"}, {"SERIE", "Série"}, {"NUMERO_DOCUMENTO", "Documento"},
                           {"SITUACAO_NOTA", "Situação"}, {"NOME_DEST", "Razão Social"}, {"DATA_EMISSAO", "Emissão"},
                           {"VALOR_TOTAL", "Valor Total"}, {"ID_NOTA_FISCAL", "ID"}, {"CHAVE_ACESSO", "Chave Acesso"}});
  TabSheetViagem = aba("TabSheetViagem", "Viagem");
  TabSheetMDFe = aba("TabSheetMDFe", "MDFe");
  TabSheetDFe = aba("TabSheetDFe", " DFe ");

  // A failed status query is written to the log in red and the window stays usable. EAbort is
  // passed on, because it is the silent exception that means a deliberate stop and not an error to
  // show.
  btnAtualizaStatus->OnClick = [this](TComponent *) {
    if (NotasEmPapel()) return;
    try {
      atualizarStatusNFe();
    } catch (const EAbort &) {
      throw;
    } catch (const std::exception &E) {
      exibirLog(TextoDaFalha(E), clRed);
    }
  };
  // The marking buttons act on the page in front: the MDF-e of a load list too.
  b_SelecionarTodos->OnClick = [this](TComponent *) {
    // The order of the tests matters: the MDF-e page is asked first because it can be in front
    // while the load-list tab is visible too, and only then do the visible tabs decide. When
    // neither NFS-e nor the load list is visible, the purchase order's grid is marked.
    if (abaMDFeAtiva()) return marcarSelecaoMDFe(1);
    if (TabSheetNFSe->TabVisible()) return marca(DBTVNFSe, Q_NFSe, "ID_NOTA_FISCAL", "ID_NOTA_FISCAL", 1);
    TabSheetRomaneio->TabVisible() ? marcarRomaneio(1) : marcarOrdemCompra(1);
  };
  b_DesmarcarTodos->OnClick = [this](TComponent *) {
    if (abaMDFeAtiva()) return marcarSelecaoMDFe(0);
    if (TabSheetNFSe->TabVisible()) return marca(DBTVNFSe, Q_NFSe, "ID_NOTA_FISCAL", "ID_NOTA_FISCAL", 0);
    TabSheetRomaneio->TabVisible() ? marcarRomaneio(0) : marcarOrdemCompra(0);
  };
  b_InverterSelecao->OnClick = [this](TComponent *) {
    if (abaMDFeAtiva()) return inverterSelecaoMDFe();
    // The value -1 asks marca to invert each tick instead of setting it.
    if (TabSheetNFSe->TabVisible()) return marca(DBTVNFSe, Q_NFSe, "ID_NOTA_FISCAL", "ID_NOTA_FISCAL", -1);
    TabSheetRomaneio->TabVisible() ? inverterSelecaoRomaneio() : inverterSelecaoOrdemCompra();
  };
  // These steps run last, when the queries, tabs and buttons created above are there for them to
  // use.
  criarAbasCTe();
  preparaSeguimentoNFe();
  ligarAcoesNFe();
  ligarDocumentos();
  ligarComprovantes();
  criarAbaMDFe();
  criarAbaViagemRomaneio();
  ligarObservacoesNFe();
  ligarTermoCompromisso();
}

// Turns an error answer into an exception and lets other answers through. With "|" as delimiter,
// "A|B|C|D" drops "A", takes "B" as the class and raises "B C|D", so delimiters inside the message
// survive. With no delimiter configured the whole answer becomes the message.
void TF_eDoc_Nativo::validaException(const QString &retorno) const {
  if (!TConexaoManagerEdoc::ErroRetorno(retorno)) return;
  const QString resto = delimitador.isEmpty() ? retorno : retorno.section(delimitador, 1);
  const QString classe = delimitador.isEmpty() ? QString() : resto.section(delimitador, 0, 0);
  throw Exception((classe + " " + (delimitador.isEmpty() ? resto : resto.section(delimitador, 1))).trimmed());
}

// Each global is cleared only when it still names this object, so destroying an older form does
// not wipe the registration of a newer one.
TF_eDoc_Nativo::~TF_eDoc_Nativo() {
  if (F_eDoc_Nativo == this) F_eDoc_Nativo = nullptr;
  if (GerenciadorBoletoComponente == this) GerenciadorBoletoComponente = nullptr;
}

// Puts the form in its neutral state before an entry runs. It clears the billing-date control, so
// parametroControleDataFaturamento has to be called after this and not before.
void TF_eDoc_Nativo::FormCreate(TComponent *Sender) {
  TF_Single_Form5::FormCreate(Sender);
  vParametroDataFaturamento = 0;
  vDataFaturamento.clear();
  V_ValidaSigSifApuracaoFechamentoAbate = V_ExistGuiaRecolhimento = false;
  TabSheetDFe->SetTabVisible(false);
  // Shown only by its entry: a visible NFS-e tab routes the shared buttons to the NFS-e side.
  TabSheetNFSe->SetTabVisible(false);
  const QStringList impressoras = printers::Available();
  cmbImpressoras->Items()->Clear();
  for (const QString &nome : impressoras) cmbImpressoras->Items()->Add(nome);
  // The blank item lets the clerk go back to no chosen printer. It also matches an empty saved
  // name, so with nothing saved the blank line is selected. Without any printer installed the box
  // stays empty.
  if (!impressoras.isEmpty()) cmbImpressoras->Items()->Add("");
  lerConfiguracaoNFe();
  TIniFile edoc(TempFolder() + "eDOC.ini");
  FNomeImpressora = edoc.ReadString("NFe", "Printer", "");
  // Comes after the box is filled and the saved name is read, because it looks for one in the
  // other.
  selecionarImpressoraSalva();
}

// Reads the polling interval and the number of attempts from nfeConfig.ini in the program folder,
// creating the keys that are missing.
void TF_eDoc_Nativo::lerConfiguracaoNFe() {
  const QString arquivo = ProgramFolder() + "/nfeConfig.ini";
  TIniFile ini(arquivo);
  const auto leia = [&](const QString &chave, const QString &padrao) {
    QString valor = ini.ReadString("NFe", chave, "").trimmed();
    // A missing or blank key is written back with its default, so the file shows the value in use
    // after the first run: 5000 for the interval and 2 for the attempts.
    if (valor.isEmpty()) {
      ini.WriteString("NFe", chave, padrao);
      valor = padrao;
    }
    bool ok = false;
    const int numero = valor.toInt(&ok);
    // Text that is not a whole number, such as "5s", stops the reading with an error that names
    // the file, the section and the key. It is not replaced by the default.
    if (!ok) throw EConvertError(SysConst::InvalidInteger(valor) + " (" + arquivo + ", NFe, " + chave + ")");
    return numero;
  };
  FIntervaloConsultaSefaz = leia("IntervaloConsulta", "5000");
  FNumeroTentativas = leia("NumeroTentativas", "2");
}

// IndexOf gives -1 for a printer that is no longer in the list, which leaves the box with nothing
// selected.
void TF_eDoc_Nativo::selecionarImpressoraSalva() {
  cmbImpressoras->SetItemIndex(cmbImpressoras->Items()->IndexOf(FNomeImpressora));
}

// Keeps the name in the member and in eDOC.ini of the temporary folder, under the same section and
// key that FormCreate reads.
void TF_eDoc_Nativo::gravarImpressoraSelecionada() {
  FNomeImpressora = cmbImpressoras->Text();
  TIniFile(TempFolder() + "eDOC.ini").WriteString("NFe", "Printer", FNomeImpressora);
}

// Runs inside ShowModal, after the entry has chosen its tab, opened its query and loaded the
// parameters; the visibility tests and the monitoring flag below rely on that.
void TF_eDoc_Nativo::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  pnlAlerta->SetVisible(false);
  pnlAlerta->SetEnabled(false);
  // A received document has no contingency or service status to manage, so the rest is skipped and
  // the buttons stay as gerenciarDocumentoRecebido arranged them.
  if (TabSheetDFe->TabVisible()) {
    GroupBoxEdoc->SetVisible(false);
    return;
  }
  BtnCertificados->SetVisible(MostraCertificadosNFe(TabSheetNFe->TabVisible(), Q_NFe));
  btnDocumentos->SetVisible(TabSheetNFe->TabVisible() || TabSheetRomaneio->TabVisible() || TabSheetViagem->TabVisible() ||
                            TabSheetCTe->TabVisible() || TabSheetNFSe->TabVisible());
  btnTermoCompromisso->SetVisible(TabSheetRomaneio->TabVisible());
  btnImprimeNota->SetEnabled(true);
  BtnMonitoramento->SetVisible(utilizaSistemaMonitoramento);
  // Without an open query that has rows there is no emission form to judge the contingency by, and
  // the indicators are left alone.
  if (retornaDatasetAtivo()) {
    HabilitarControleContingenciaEPEC(true);
    TrataIndicadoresContingencia(retornaFormaEmissao());
  }
  if (TDataSet *ativo = retornaDatasetAtivo())
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(ativo->FieldByName("codigo_empresa")->AsFloat());
  // When FS-DA is not permitted the box is owner-drawn, so that comboModoDrawItem paints the
  // items. The style is set only when it differs, which spares the box a rebuild.
  const TComboBoxStyle estilo = vPermiteContigenciaFSDA ? csDropDownList : csOwnerDrawFixed;
  if (comboModo->Style() != estilo) comboModo->SetStyle(estilo);
}

// ---- Entry operations ---------------------------------------------------------------

void TF_eDoc_Nativo::mostraSomente(TTabSheet *aba) {
  // Other methods ask TabVisible to learn which entry is running, among them selecionarNFe,
  // FormShow and the marking buttons. A tab left visible from an earlier entry would send them to
  // the wrong grid or query.
  for (int i = 0; i < PageControl1->PageCount(); ++i) PageControl1->Pages(i)->SetTabVisible(PageControl1->Pages(i) == aba);
  PageControl1->SetActivePage(aba);
}

// Loads both parameter queries of a company and caches what the form needs from them. It has to
// run before preparaPaineis, which reads Q_ParametrosVendas, and before FormShow, which shows the
// monitoring button by the flag set here.
void TF_eDoc_Nativo::abreParametrosEmpresa(double empresa) {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(empresa);
  Q_Parametros->Open();
  Caminho_Logo = Q_Parametros->FieldByName("arquivo_logo")->AsString();
  Caminho_RTM = Q_Parametros->FieldByName("arquivo_rtm")->AsString();
  // A company without a template of its own prints with the portrait DANFE from the component's
  // template folder.
  if (Caminho_RTM.isEmpty()) Caminho_RTM = FileInFolder(spdNFe->DiretorioTemplates(), "Danfe\\retrato.rtm");
  const TIntegracoesVendas integracoes = AbreParametrosVendasEdoc(Q_ParametrosVendas, empresa);
  utilizaSistemaMonitoramento = integracoes.monitoramento;
  utilizaIntegracaoSafeTrace = integracoes.safeTrace;
}

// Does nothing when no query is open with rows, so entries call it after checking that theirs is
// not empty.
void TF_eDoc_Nativo::abrirParametros() {
  if (TDataSet *ativo = retornaDatasetAtivo()) abreParametrosEmpresa(ativo->FieldByName("codigo_empresa")->AsFloat());
}

// Returns the first query that is open and has rows, so the order of the list is a priority: with
// both Q_NFe and Q_Romaneio filled, Q_NFe wins. The received documents count only for the
// incoming-invoice screen, and only when no other query has rows. The result may be null, and it
// remains the form's object. Every query named here must have been created, as each is asked
// without a null test.
TDataSet *TF_eDoc_Nativo::retornaDatasetAtivo() const {
  for (TQuery *q : {Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_Cte, Q_Viagem, Q_NFSe})
    if (q->Active() && !q->IsEmpty()) return q;
  if (Q_NotasDestinadas->Active() && !Q_NotasDestinadas->IsEmpty() && vIdentificador == "Ex_F_Nota_Entrada_Novo")
    return Q_NotasDestinadas;
  return nullptr;
}

// Splits the parameter at semicolons and drops blank pieces: "A; B;;" gives the two items "A" and
// "B". An empty parameter empties the box.
void TF_eDoc_Nativo::carregarMotivosContingencia() {
  // The list goes in at once: each line added alone would rebuild the box.
  QStringList motivos;
  for (const QString &motivo : Q_Parametros->FieldByName("edoc_motivos_contingencia")->AsString().split(';'))
    if (!motivo.trimmed().isEmpty()) motivos << motivo.trimmed();
  ComboBoxMotivoContingencia->Items()->Assign(motivos);
}

// Rebuilds the mode box for the current document. For a company in SP it holds Normal, SVC-AN and
// EPEC; with a state SvcDaUF does not know, Normal and EPEC; for an NFC-e only Normal. FIs_NFCe
// therefore has to be set before this is called.
void TF_eDoc_Nativo::preencheModos() {
  QStringList modos{"Normal"};
  if (!FIs_NFCe) {
    const QString svc = SvcDaUF(spdNFe->UF());
    if (!svc.isEmpty()) {
      modos << svc;
      // The second status line is renamed along with the mode, so it shows which contingency
      // service it refers to.
      Label22->SetCaption("Situação " + svc);
    }
    modos << "EPEC";
  }
  comboModo->Items()->Assign(modos);
  comboModo->SetItemIndex(0);
  // Kept equal to the index just selected, so that the remembered mode and the box start out in
  // agreement.
  FModoAnterior = 0;
  GroupBoxMotivo->SetVisible(!FIs_NFCe && spdNFe->ModoOperacao() != moNormal);
  lblAmbiente->SetCaption(componenteNota().Ambiente() == akProducao ? "Produção" : "Homologação");
  // An NFC-e's box is only "Normal": its service's status is shown at once.
  if (gerenciaNFCe()) consultaStatusServicoNFCe();
}

// Chooses between the full operations panel and the plain printing one. It needs
// Q_ParametrosVendas open, so abrirParametros comes first.
void TF_eDoc_Nativo::preparaPaineis(int altura) {
  if (Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() != 1) {
    Panel1->SetVisible(false);
    pnlVerificaCertificado->SetVisible(false);
    Pnl_Impressao->SetVisible(true);
    // The height given by the caller is ignored here: the form shrinks by the hidden panel, so
    // with its initial 136 pixels 607 becomes 471.
    SetHeight(607 - Panel1->Height());
    BtnCancelaFormulario->SetEnabled(false);
    return;
  }
  pnlVerificaCertificado->SetVisible(true);
  // Uses the notice period from Q_Parametros, and shows a failure as a message instead of raising
  // it, so the panels below are still prepared.
  VerificaVencimentoCertificado("nfe");
  Pnl_Impressao->SetVisible(false);
  Panel1->SetVisible(true);
  carregarMotivosContingencia();
  preencheModos();
  SetHeight(altura);
}

// Manages one note and returns its id and situation. An empty TNFe comes back when there is no
// note to manage, or when a received document was shown in its place, so callers have to allow for
// a result without an id.
TNFe TF_eDoc_Nativo::gerenciarNFe(int id_nota_fiscal) {
  TNFe resultado;
  mostraSomente(TabSheetNFe);
  btnExportaRomaneioExcel->SetVisible(false);
  Panel4->SetVisible(false);
  btnComprovante->SetVisible(true);
  Q_NFe->Close();
  Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(id_nota_fiscal);
  // The country code lets notes through that the view marks as not visible. Text that is not a
  // number converts to 0, and the view's own flag then decides alone.
  Q_NFe->ParamByName("codigo_pais")->SetAsFloat(RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toDouble());
  Q_NFe->Open();
  // For the incoming-invoice screen a received document takes precedence over a note of our own,
  // and only when there is neither does the first message appear.
  if (vIdentificador == "Ex_F_Nota_Entrada_Novo") {
    Q_NotasDestinadas->Close();
    Q_NotasDestinadas->ParamByName("id_nota_fiscal")->SetAsFloat(id_nota_fiscal);
    Q_NotasDestinadas->Open();
    if (documentoDestinadoAtivo()) return gerenciarDocumentoRecebido();
    if (Q_NFe->IsEmpty()) {
      MessageDlg("Não foi encontrado nenhum documento eletrônico a ser gerenciado", mtWarning, {mbOK}, 0);
      return resultado;
    }
  }
  if (Q_NFe->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK}, 0);
    return resultado;
  }
  // Decided before the panels are prepared, because preencheModos cuts the mode list down by this
  // flag.
  FIs_NFCe = Q_NFe->FieldByName("is_nfce")->AsInteger() == 1;
  if (FIs_NFCe) {
    // The component is made for the note's company, and it takes over the NF-e component's notice
    // handler so that its messages reach the same log.
    spdNFCe = CriaComponenteNFCe(Q_NFe->FieldByName("codigo_empresa")->AsInteger());
    spdNFCe->OnAviso = spdNFe->OnAviso;
  }
  abrirParametros();
  GroupCancelamento->SetVisible(Q_NFe->FieldByName("situacao")->AsString() == "C");
  preparaPaineis(605);
  // A cattle settlement's incoming note: its order's ICMS guides keep it from being cancelled.
  V_ExistGuiaRecolhimento = Q_NFe->FieldByName("ORIGEM")->AsString() == "FE" &&
                            NotaAcertoComGuiaRecolhimento(Q_NFe->FieldByName("SEQUENCIAL_NOTA")->AsFloat());
  // Blocks until the window closes. The situation is read from Q_NFe only afterwards, so the
  // caller gets what the query holds at that moment and not a copy taken before the window opened.
  ShowModal();
  resultado.id_nota = id_nota_fiscal;
  resultado.situacao = Q_NFe->FieldByName("situacao")->AsString();
  resultado.descricao_situacao = Q_NFe->FieldByName("SITUACAO_NOTA")->AsString();
  // The form can be used for another note, which must not inherit the block of this one.
  V_ExistGuiaRecolhimento = false;
  return resultado;
}

// The supplier's document the incoming-invoice screen opened: its tab with the print,
// preview and export buttons only; the result names no note of ours.
TNFe TF_eDoc_Nativo::gerenciarDocumentoRecebido() {
  // The parameters come first, because UTILIZA_NFE and the template path are read from them. The
  // company is that of Q_NFe when it has rows, since retornaDatasetAtivo tries it before the
  // received documents.
  abrirParametros();
  mostraSomente(TabSheetDFe);
  comboModo->SetEnabled(false);
  Panel1->SetVisible(true);
  for (TControl *c : std::initializer_list<TControl *>{pnlVerificaCertificado, Pnl_Impressao, GroupCancelamento,
                                                       GroupBoxEdoc, lblOperacoes, lblExtras})
    c->SetVisible(false);
  // Hides by exclusion: any button placed on Panel1 and owned by the form disappears here unless
  // it is one of the three named, so a newly added one is hidden without further change.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto *b = dynamic_cast<TButton *>(Components(i)); b && b->Parent() == Panel1)
      b->SetVisible(b == btnImprime || b == btnPreview || b == btnExporta);
  // Trimmed and in capitals, so "cte " counts as CTE. A species other than these two keeps the
  // captions it finds.
  const QString especie = Q_NotasDestinadas->FieldByName("especie")->AsString().trimmed().toUpper();
  if (especie == "NFE") {
    LblDanfeDacte->SetCaption("DANFE");
    TabSheetDFe->SetCaption(" NFe ");
  } else if (especie == "CTE") {
    LblDanfeDacte->SetCaption("DACTE");
    TabSheetDFe->SetCaption(" CTe ");
  }
  LblDanfeDacte->SetLeft(14);
  // With the width of 75 set below, the buttons cover 11 to 86, 90 to 165 and 169 to 244, leaving
  // 4 pixels between neighbours. A wider button needs new positions.
  btnImprime->SetLeft(11);
  btnPreview->SetLeft(90);
  btnExporta->SetLeft(169);
  // The three buttons side by side: each as wide as the export one, so that none covers the next.
  for (TButton *b : {btnImprime, btnPreview, btnExporta}) b->SetWidth(75);
  // The certificate strip was hidden above with the other controls; it returns only for companies
  // that use NF-e.
  if (Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() == 1) {
    VerificaVencimentoCertificado("nfe");
    pnlVerificaCertificado->SetVisible(true);
    SetHeight(531);
  }
  preencheModos();
  ShowModal();
  return TNFe{};
}

// Manages the notes of a cattle purchase order, both the settlements' incoming notes and the
// return notes. With no notes it gives a message and returns without opening the window.
void TF_eDoc_Nativo::gerenciarOrdemCompra(int id_ordem_compra) {
  mostraSomente(TabSheetOrdemCompra);
  btnExportaRomaneioExcel->SetVisible(false);
  btnComprovante->SetVisible(false);
  DBTVOrdemCompra->ColumnByFieldName("ID_NOTA_FISCAL")->SetVisible(false);
  Q_OrdemCompra->Close();
  Q_OrdemCompra->ParamByName("id_ordem_compra_gado")->SetAsFloat(id_ordem_compra);
  Q_OrdemCompra->Open();
  Panel4->SetVisible(true);
  if (Q_OrdemCompra->IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK}, 0);
    return;
  }
  abrirParametros();
  carregarMotivosContingencia();
  preencheModos();
  VerificaVencimentoCertificado("nfe");
  // Both conditions are worked out once before the window opens and hold for the whole order. They
  // are reset after it closes, so that the next entry starts without them.
  V_ValidaSigSifApuracaoFechamentoAbate = existeApuracaoSigSifFechada(id_ordem_compra);
  V_ExistGuiaRecolhimento =
      verificaGuiaRecolhimentoOrdemCompra(id_ordem_compra, Q_OrdemCompra->FieldByName("codigo_empresa")->AsFloat());
  ShowModal();
  V_ValidaSigSifApuracaoFechamentoAbate = V_ExistGuiaRecolhimento = false;
}

// Expects key list 14 to hold the load lists already, because SQLRomaneio reads them from there.
// When they have no notes it returns without a message and without opening the window.
void TF_eDoc_Nativo::gerenciarRomaneio() {
  struct Fim {
    // The destructor empties the key list on each way out: the normal end, the early return and an
    // exception. A failure in the clearing is swallowed because an exception leaving a destructor
    // would end the program.
    ~Fim() {
      try {
        LimpaClausulaIn(14);
      } catch (...) {
      }
    }
  } fim;
  mostraSomente(TabSheetRomaneio);
  btnExportaRomaneioExcel->SetVisible(true);
  btnComprovante->SetVisible(true);
  Panel4->SetVisible(true);
  Q_Romaneio->Close();
  Q_Romaneio->Open();
  if (Q_Romaneio->IsEmpty()) return;
  abrirParametros();
  preparaPaineis(600);
  ShowModal();
}

void TF_eDoc_Nativo::naoDisponivel(const QString &oque) const { EdocNaoDisponivel(oque); }

// Only stores the values for later operations. FormCreate resets the first two, so the call
// belongs between the creation of the form and its entry.
void TF_eDoc_Nativo::parametroControleDataFaturamento(int pParametroDataFaturamento, const QString &pDataFaturamento,
                                                      int pCodigoEmpresa) {
  vParametroDataFaturamento = pParametroDataFaturamento;
  vDataFaturamento = pDataFaturamento;
  vCodigoEmpresa = pCodigoEmpresa;
}

// ---- Selection ---------------------------------------------------------------------

TQuery *TF_eDoc_Nativo::selecionarNFe() {
  // Key list 1 feeds Q_NFeSelecionada; leftovers from an earlier operation would add their notes
  // to this one. List 10 is emptied along with it.
  LimpaClausulaIn(1);
  LimpaClausulaIn(10);
  if (TabSheetNFe->TabVisible()) {
    // The single-note tab has no ticks, so its note is the selection. On the load-list and
    // purchase-order tabs the ticked rows are taken, and with another tab visible the list stays
    // empty and so does the result.
    InsereClausulaIn(1, Q_NFe->FieldByName("id_nota_fiscal")->AsFloat());
  } else if (TcxGridDBTableView *grade = TabSheetRomaneio->TabVisible()      ? DBTVRomaneio
                                         : TabSheetOrdemCompra->TabVisible() ? DBTVOrdemCompra
                                                                             : nullptr) {
    TColumn *sel = grade->ColumnByFieldName("SEL"), *id = grade->ColumnByFieldName("ID_NOTA_FISCAL");
    // The count belongs to one selection of load-list notes, so it starts again from zero with
    // each new one.
    if (grade == DBTVRomaneio) V_QtdeReentradaSelecionado = 0;
    for (int row = 0; row < grade->RowCount(); ++row)
      if (grade->RowValue(row, sel).toString() == "1") InsereClausulaIn(1, grade->RowValue(row, id).toDouble());
  }
  // Reopened on each call to read the new key list. The caller gets the form's own query, not a
  // copy: the next call changes its rows, and it may be empty.
  Q_NFeSelecionada->Close();
  Q_NFeSelecionada->SetFiltered(false);  // the cancellation dialog leaves its filter of reader notes
  Q_NFeSelecionada->Open();
  return Q_NFeSelecionada;
}

// Sets or inverts SEL in the rows the grid lists. The value 1 ticks, 0 unticks and a negative one
// inverts.
void TF_eDoc_Nativo::marca(TcxGridDBTableView *grade, TQuery *q, const QString &colunaChave, const QString &campo,
                           int valor) {
  TColumn *chave = grade->ColumnByFieldName(colunaChave);
  QList<QVariant> chaves;
  // The keys are copied out before the first edit, because Locate and Post move the query under
  // the grid while the rows are being read.
  for (int row = 0; row < grade->RowCount(); ++row) chaves << grade->RowValue(row, chave);
  // Paired with EnableControls below; without the pair the grid would redraw at each row found and
  // posted.
  q->DisableControls();
  for (const QVariant &c : chaves)
    if (q->Locate(campo, c)) {
      q->Edit();
      // When inverting, 1 becomes 0 and anything else becomes 1, so a null SEL, read as 0, ends up
      // ticked.
      q->FieldByName("SEL")->SetAsInteger(valor < 0 ? (q->FieldByName("SEL")->AsInteger() == 1 ? 0 : 1) : valor);
      q->Post();
    }
  q->EnableControls();
}

// Ticking more than 50 rows asks first. With 120 notes, Yes ticks the first 50 and clears the
// other 70, while No ticks all 120. With exactly 50 there is no question.
void TF_eDoc_Nativo::marcarRomaneio(int valor) {
  if (valor == 1 && DBTVRomaneio->RowCount() > 50 &&
      Application->MessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    QList<QVariant> primeiras;
    TColumn *id = DBTVRomaneio->ColumnByFieldName("ID_NOTA_FISCAL");
    // The ids are taken from the grid, so "first" means the order the clerk sees, even when it
    // differs from the query's.
    for (int row = 0; row < 50; ++row) primeiras << DBTVRomaneio->RowValue(row, id);
    // Clears the whole grid first; otherwise ticks already set beyond the fiftieth row would
    // remain and the selection would exceed 50.
    marca(DBTVRomaneio, Q_Romaneio, "ID_NOTA_FISCAL", "ID_NOTA_FISCAL", 0);
    Q_Romaneio->DisableControls();
    for (const QVariant &c : primeiras)
      if (Q_Romaneio->Locate("ID_NOTA_FISCAL", c)) {
        Q_Romaneio->Edit();
        Q_Romaneio->FieldByName("SEL")->SetAsInteger(1);
        Q_Romaneio->Post();
      }
    Q_Romaneio->EnableControls();
    return;
  }
  marca(DBTVRomaneio, Q_Romaneio, "ID_NOTA_FISCAL", "ID_NOTA_FISCAL", valor);
}

void TF_eDoc_Nativo::inverterSelecaoRomaneio() { marca(DBTVRomaneio, Q_Romaneio, "ID_NOTA_FISCAL", "ID_NOTA_FISCAL", -1); }
void TF_eDoc_Nativo::marcarOrdemCompra(int valor) {
  marca(DBTVOrdemCompra, Q_OrdemCompra, "NUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", valor);
}
void TF_eDoc_Nativo::inverterSelecaoOrdemCompra() {
  marca(DBTVOrdemCompra, Q_OrdemCompra, "NUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", -1);
}

// ---- Log and buttons ---------------------------------------------------------------

void TF_eDoc_Nativo::exibirLog(const QString &texto, TColor cor) { EscreveLogEdoc(RichProgresso, texto, cor); }

// Switches the operations as one group and the auxiliary buttons as another. Calling it with false
// and true turns off sending, cancelling, printing and the rest of the first group, while
// documents, receipts and observations stay on. The buttons are used without a null test, so all
// the wiring steps of the constructor must have run.
void TF_eDoc_Nativo::habilitarBotoes(bool habilitar, bool manterAuxiliares) {
  for (TButton *b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta, btnInutiliza,
                     btnEncerra, btnAtualizaStatus})
    b->SetEnabled(habilitar);
  for (TButton *b : {btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso, btnObservacoesCompraGado, btnComprovante})
    b->SetEnabled(habilitar || manterAuxiliares);
}

// Shows the expiry of the certificate of one document type and needs Q_Parametros open for the
// notice period. An unknown type, or a component that gives no valid date, passes an empty text on
// to the strip.
void TF_eDoc_Nativo::VerificaVencimentoCertificado(const QString &tipo) {
  lblInfoCertificado->SetCaption("");
  try {
    QDateTime vencimento;
    if (tipo == "nfe")
      vencimento = spdNFe->VencimentoCertificado();
    else if (tipo == "cte")
      vencimento = spdCTe->VencimentoCertificado();
    else if (tipo == "mdfe")
      vencimento = spdMDFe->VencimentoCertificado();
    MostraVencimentoCertificado(vencimento.isValid() ? vencimento.toString("dd/MM/yyyy") : QString(),
                                Q_Parametros->FieldByName("qtd_dias_notificacao")->AsInteger(), lblInfoCertificado,
                                lblInfoDataCertificado);
  } catch (const std::exception &E) {
    // The failure stops here, after telling the clerk, so an unreadable certificate does not keep
    // the entry from opening its window.
    MessageDlg("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do certificado\"!\r" +
                   QString::fromUtf8(E.what()),
               mtError, {mbOK}, 0);
  }
}
