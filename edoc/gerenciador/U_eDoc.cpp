/*
 * Builds the electronic document manager window and runs it for one note, for the notes of a
 * purchase order or for those of a set of romaneios. Each entry method leaves its own tab visible,
 * opens its query, loads the company's parameters, picks a panel and then calls ShowModal.
 * FormShow and other methods read the visible tab to know which kind of document is in hand.
 * codigoEmpresaAtual takes the company from whichever document query is open, so that query must
 * be open before parameters or connection are set up. Calls to the e-Doc server go through
 * Manager, and a failed mode check sets FSemControle, which blocks cancelling.
 */
#include "U_eDoc.h"
#include "C_FormKit.h"

#include "Clipbrd.h"
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_Datamodule_Library.h"
#include "U_Inutilizacao_eDoc.h"
#include "U_KOVRA.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDate>
#include <QRegularExpression>

// The constructor registers the window in GerenciadorBoletoDocumentos but does not set this
// pointer; that is left to whoever creates the form.
TF_eDoc *F_eDoc = nullptr;

namespace {

// One row per company. The svc column gives SVC-AN for the listed states and SVC-RS for the rest,
// and formaEmissaoAtual turns that into an emission code. The finance parameters are outer joined,
// so a company without them still gets its row, and the nvl defaults (50 days of notice, for
// example) stand in for empty settings.
const char *const SQLParametros =
    "select p.edoc_usuario, p.edoc_host, p.edoc_porta, p.edoc_grupo,"
    " kovra.segredo('kovra_nfe.parametros.edoc_senha', p.codigo_empresa) edoc_senha, p.edoc_serie_scan,"
    " p.edoc_motivos_contingencia, p.edoc_delimitador, kovra.so_numero(e.cgc) cnpj, p.impressoras_edoc,"
    " p.versao_cte_modal,"
    " case when e.uf in ('AC','AL','AP','DF','ES','MG','PB','RJ','RN','RO','RR','RS','SC','SE','SP','TO')"
    "  then 'SVC-AN' else 'SVC-RS' end svc,"
    " nvl(p.qtd_dias_notificacao,50) qtd_dias_notificacao, e.cidade, nvl(pf.enviar_email_boleto,0) enviar_email_boleto,"
    " p.codigo_empresa, nvl(p.identificacao_ambiente_nfe,2) identificacao_ambiente_nfe, p.id_csrt_resp_tecnico,"
    " nvl(p.envia_hash_resp_tecnico,0) envia_hash_resp_tecnico, nvl(p.ativa_controle_epec,0) ativa_controle_epec,"
    " nvl(p.controle_epec_intervalo,0) controle_epec_intervalo"
    " from kovra_nfe.parametros p, kovra_fis.empresa e, kovra_fin.parametros pf"
    " where p.codigo_empresa = e.codigo_empresa and p.codigo_empresa = pf.codigo_empresa (+)"
    " and p.codigo_empresa = :codigo_empresa";

// A note whose view row is not marked visualizar = 1 is left out unless the country parameter is
// 5860; gerenciarNFe then treats it as not found. Both protocol columns join number and date with
// a dash, so a note without a protocol shows just " - ".
const char *const SQLNFe =
    "select nf.id_nota_fiscal, nf.codigo_empresa, nf.numero, nf.serie, nf.chave_acesso, nf.situacao, nf.origem,"
    " nf.sequencial_nota, nf.valor_total, nf.destinatario, nf.data_emissao, v.cnpj_emit,"
    " decode(nf.tipo_documento, 1, 'Saída', 'Entrada') tipo,"
    " substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100) Situacao_nota,"
    " substr(kovra_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) Modo,"
    " nf.numero_protocolo || ' - ' || to_char(nf.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS') protocolo,"
    " nf.numero_protocolo_cancelamento || ' - ' || to_char(nf.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS')"
    " protocolo_cancelamento"
    " from kovra_nfe.nota_fiscal nf, kovra_nfe.vw_nfe2 v"
    " where v.id_nota_fiscal = nf.id_nota_fiscal and nf.id_nota_fiscal = :id_nota_fiscal"
    " and (v.visualizar = 1 or :codigo_pais = 5860)";

// Notes in situation P or D come already ticked. The romaneios are taken from key list 14, which
// must be filled before gerenciarRomaneio is called and is emptied when that method ends.
const char *const SQLRomaneio =
    "select decode(nf.situacao, 'P', 1, 'D', 1, 0) sel, r.sequencial_romaneio, ns.sequencial_nota_saida, nf.id_nota_fiscal, nf.codigo_empresa, nf.numero,"
    " nf.serie, nf.chave_acesso, nf.situacao, nf.forma_emissao, nf.valor_total, nf.destinatario,"
    " nf.peso_bruto, (select p.numero_pedido from kovra_ven.pedido p where p.sequencial_pedido = ns.sequencial_pedido)"
    " numero_pedido, to_char(nf.data_saida_entrada, 'dd/mm/yyyy') data_saida_entrada,"
    " substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100) situacao_nota"
    " from kovra_ven.romaneio r, kovra_mat.nota_saida ns, kovra_nfe.nota_fiscal nf"
    " where ns.sequencial_romaneio = r.sequencial_romaneio and nf.id_nota_fiscal = ns.id_nota_fiscal"
    " and r.sequencial_romaneio in (select numero from kovra.clausula_in where chave = 14)"
    " order by nf.numero";

// The notes of the order's settlements: its incoming notes (producer's and purchase
// notes) and its return notes, each while the settlement is open only when the note
// is authorised, cancelled or denied.
const char *const SQLOrdemCompra =
    "select decode(nf.situacao, 'P', 1, 'D', 1, 0) sel, n.tipo, nf.id_nota_fiscal, nf.codigo_empresa, nf.numero,"
    " nf.serie, nf.chave_acesso, nf.situacao, nf.valor_total, nf.destinatario,"
    " substr(kovra_nfe.descricao_situacao(nf.situacao), 1, 100) situacao_nota"
    " from (select 'E' tipo, anf.sequencial_nota_entrada sequencial_nota, 0 tipo_documento, a.encerrado"
    "         from kovra_pec.acerto a, kovra_pec.acerto_nota_fiscal anf"
    "        where anf.id_acerto = a.id_acerto and anf.tipo_nota in ('F', 'P') and a.id_ordem_compra_gado = :id_ordem_compra"
    "       union all"
    "       select 'S', a.seq_nota_saida_devolucao, 1, a.encerrado from kovra_pec.acerto a"
    "        where a.seq_nota_saida_devolucao is not null and a.id_ordem_compra_gado = :id_ordem_compra"
    "       union all"
    "       select 'E', a.seq_nota_entrada_devolucao, 0, a.encerrado from kovra_pec.acerto a"
    "        where a.seq_nota_entrada_devolucao is not null and a.id_ordem_compra_gado = :id_ordem_compra) n,"
    "      kovra_nfe.nota_fiscal nf"
    " where nf.sequencial_nota = n.sequencial_nota and nf.tipo_documento = n.tipo_documento"
    "   and (n.encerrado = 1 or nf.situacao in ('A', 'C', 'G'))"
    " order by 2, nf.id_nota_fiscal";

}  // namespace

TF_eDoc::~TF_eDoc() {
  // The shared pointer is cleared only if it still names this window; a window created later may
  // have taken it over, and that one must stay registered.
  if (GerenciadorBoletoDocumentos == this) GerenciadorBoletoDocumentos = nullptr;
}

// Creates queries, then data sources, then the controls bound to them, and connects the handlers
// near the end, once the controls they belong to exist. Keep that order when adding a control: the
// grids need their data source, and the handler for the access key finds its label by name.
TF_eDoc::TF_eDoc(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  GerenciadorBoletoDocumentos = this;
  SetName("F_eDoc");
  SetCaption("Gerenciador e-Doc");
  SetBounds(0, 0, 1000, 605);

  Q_NFe = NovaQueryEdoc(this, "Q_NFe", SQLNFe);
  Q_NotasDestinadas = NovaQueryEdoc(this, "Q_NotasDestinadas", SQLNotasDestinadasEdoc);
  Q_Romaneio = NovaQueryEdoc(this, "Q_Romaneio", SQLRomaneio);
  Q_OrdemCompra = NovaQueryEdoc(this, "Q_OrdemCompra", SQLOrdemCompra);
  // SEL is calculated in the select list and has no table column behind it, so a changed tick has
  // nowhere to be posted.
  for (TQuery *q : {Q_Romaneio, Q_OrdemCompra}) q->SetCachedUpdates(true);  // the ticks stay in memory
  Q_Parametros = NovaQueryEdoc(this, "Q_Parametros", SQLParametros);
  Q_ParametrosVendas = NovaQueryEdoc(this, "Q_ParametrosVendas", SQLParametrosVendasEdoc);
  Q_NFe->AfterOpen = [this](TDataSet *d) { Q_NFeAfterOpen(d); };
  Q_OrdemCompra->AfterOpen = [this](TDataSet *d) { Q_NFeAfterOpen(d); };
  Q_Romaneio->AfterOpen = [this](TDataSet *d) { Q_NFeAfterOpen(d); };
  DS_NFe = NovaFonteEdoc(this, "DS_NFe", Q_NFe);
  DS_NotasDestinadas = NovaFonteEdoc(this, "DS_NotasDestinadas", Q_NotasDestinadas);
  DS_Romaneio = NovaFonteEdoc(this, "DS_Romaneio", Q_Romaneio);
  DS_OrdemCompra = NovaFonteEdoc(this, "DS_OrdemCompra", Q_OrdemCompra);

  // Points at the client inside Manager, so it is borrowed and must not be deleted through this
  // pointer.
  IdHTTP1 = &Manager.Cliente;

  TimerAtualizaStatus = new TTimer(this);
  TimerAtualizaStatus->SetName("TimerAtualizaStatus");
  // In milliseconds: 180000 is three minutes between automatic status checks.
  TimerAtualizaStatus->SetInterval(180000);
  TimerAtualizaStatus->SetEnabled(false);  // the NF-e, CT-e and MDF-e flows start it after a status consult
  TimerStandBy = new TTimer(this);
  TimerStandBy->SetName("TimerStandBy");
  TimerStandBy->SetEnabled(false);
  // One minute between ticks; HabilitarControleContingenciaEPEC hands this timer on together with
  // the company's parameters.
  TimerStandBy->SetInterval(60000);

  const auto label = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y, int w) {
    return RotuloEdoc(this, pai, nome, caption, x, y, w);
  };
  // Each entry carries the address of a button member, which is filled when the row is built;
  // btnAtualiza, for one, is used straight after its row.
  const auto linha = [this](TWinControl *pai, int y, std::initializer_list<TBotaoEdoc> botoes) {
    LinhaBotoesEdoc(this, pai, y, botoes, 98, 136);
  };

  // Certificate banner across the top.
  const TFaixaCertificado faixa = MontaFaixaCertificado(this, this);
  pnlVerificaCertificado = faixa.painel;
  lblInfoCertificado = faixa.info;
  lblInfoDataCertificado = faixa.data;
  pnlVerificaCertificado->SetBevelOuter(bvNone);

  pnlAlerta = CreateControl<TPanel>(this, this, "pnlAlerta");
  pnlAlerta->SetAlign(alTop);
  pnlAlerta->SetHeight(24);
  lblTextoDocumentosPendentes = label(pnlAlerta, "lblTextoDocumentosPendentes", "", 8, 4, 600);
  lblTextoDocumentosPendentes->Font()->SetColor(clRed);
  lblTextoDocumentosPendentes->Font()->SetStyle(fsBold);
  btnContingencia = CreateControl<TButton>(this, pnlAlerta, "btnContingencia");
  btnContingencia->SetCaption("EPEC");
  btnContingencia->SetHint("Visualizar e Transmitir Documentos EPEC não Autorizados");
  btnContingencia->SetBounds(612, 1, 98, 22);
  btnContingencia->OnClick = [this](TComponent *c) { btnContingenciaClick(c); };

  // Operations, progress and the manager group at the bottom.
  Panel1 = CreateControl<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alBottom);
  Panel1->SetHeight(250);
  lblOperacoes = label(Panel1, "lblOperacoes", "Operações", 8, 4, 100);
  linha(Panel1, 22, {{&btnEnvia, "btnEnvia", "Envia"}, {&btnResolve, "btnResolve", "Resolve"},
                     {&btnCancela, "btnCancela", "Cancela"}, {&btnInutiliza, "btnInutiliza", "Inutiliza"},
                     {&btnEncerra, "btnEncerra", "Encerra"}});
  lblImpressao = label(Panel1, "lblImpressao", "DANFE", 8, 52, 100);
  linha(Panel1, 70, {{&btnImprime, "btnImprime", "Imprime"}, {&btnPreview, "btnPreview", "Preview"},
                     {&btnExportaXML, "btnExportaXML", "Exporta XML"}, {&btnReenviaEmail, "btnReenviaEmail", "Reenvia Email"}});
  lblExtras = label(Panel1, "lblExtras", "Extras", 8, 100, 100);
  linha(Panel1, 118, {{&btnDocumentos, "btnDocumentos", "Documentos"}, {&BtnCertificados, "BtnCertificados", "Certificados"},
                      {&btnComprovantes, "btnComprovantes", "Comprovantes"}});
  linha(Panel1, 148, {{&BtnMonitoramento, "BtnMonitoramento", "Monitoramento"},
                      {&btnTermoCompromisso, "btnTermoCompromisso", "Termo Compromisso"}});
  GroupBoxCancelamento = CreateControl<TGroupBox>(this, Panel1, "GroupBoxCancelamento");
  GroupBoxCancelamento->SetCaption("Cancelamento");
  GroupBoxCancelamento->SetBounds(8, 178, 518, 66);
  GroupBoxProgresso = CreateControl<TGroupBox>(this, Panel1, "GroupBoxProgresso");
  GroupBoxProgresso->SetCaption("Progresso");
  GroupBoxProgresso->SetBounds(530, 4, 200, 240);
  RichProgresso = CreateControl<TRichEdit>(this, GroupBoxProgresso, "RichProgresso");
  RichProgresso->SetBounds(6, 18, 188, 216);
  RichProgresso->SetReadOnly(true);
  GroupBoxEdoc = CreateControl<TGroupBox>(this, Panel1, "GroupBoxEdoc");
  GroupBoxEdoc->SetCaption("Gerenciador e-Doc");
  GroupBoxEdoc->SetBounds(736, 4, 256, 240);
  lblAmbiente = label(GroupBoxEdoc, "lblAmbiente", "", 8, 20, 240);
  lblModo = label(GroupBoxEdoc, "lblModo", "Modo", 8, 40, 60);
  comboModo = CreateControl<TComboBox>(this, GroupBoxEdoc, "comboModo");
  comboModo->SetBounds(70, 38, 178, 22);
  // The positions matter: formaEmissaoAtual reads 0 to 3 as Normal, FS-DA, SVC and EPEC, and
  // verificarModoManager selects by the same numbers. A new mode goes at the end, or those methods
  // must change too.
  for (const char *modo : {"Normal", "FS-DA", "SVC", "EPEC"}) comboModo->Items()->Add(modo);
  comboModo->SetItemIndex(0);
  // Takes part when FormShow gives the combo its owner-drawn style, which happens for companies
  // that may not use FS-DA.
  comboModo->OnDrawItem = [this](TComponent *c, int i, const TRect &r, TOwnerDrawState s) { comboModoDrawItem(c, i, r, s); };
  lblSituacaoSefaz = label(GroupBoxEdoc, "lblSituacaoSefaz", "Situação SEFAZ:", 8, 66, 240);
  lblSituacaoScan = label(GroupBoxEdoc, "lblSituacaoScan", "Situação SCAN:", 8, 84, 240);
  linha(GroupBoxEdoc, 100, {{&btnAtualiza, "btnAtualiza", "Atualiza"}});
  btnAtualiza->SetLeft(150);
  GroupBoxContingencia = CreateControl<TGroupBox>(this, GroupBoxEdoc, "GroupBoxContingencia");
  GroupBoxContingencia->SetCaption("Motivo Contingência");
  GroupBoxContingencia->SetBounds(6, 128, 244, 46);
  ComboBoxMotivoContingencia = CreateControl<TComboBox>(this, GroupBoxContingencia, "ComboBoxMotivoContingencia");
  ComboBoxMotivoContingencia->SetBounds(6, 18, 232, 22);
  // Stays hidden in normal mode; verificarModoManager and retornaModoCTe show it when the server
  // reports a contingency mode.
  GroupBoxContingencia->SetVisible(false);
  GroupBoxImpressao = CreateControl<TGroupBox>(this, GroupBoxEdoc, "GroupBoxImpressao");
  GroupBoxImpressao->SetCaption("Impressão");
  GroupBoxImpressao->SetBounds(6, 178, 244, 58);
  CheckUtilizaImpressaoEdoc = CreateControl<TCheckBox>(this, GroupBoxImpressao, "CheckUtilizaImpressaoEdoc");
  CheckUtilizaImpressaoEdoc->SetCaption("Utilizar Gerenciador eDoc");
  CheckUtilizaImpressaoEdoc->SetBounds(6, 16, 230, 18);
  ComboBoxImpressoras = CreateControl<TComboBox>(this, GroupBoxImpressao, "ComboBoxImpressoras");
  ComboBoxImpressoras->SetBounds(6, 34, 232, 22);
  pnlStatusComunicacaoManager = CreateControl<TPanel>(this, this, "pnlStatusComunicacaoManager");
  pnlStatusComunicacaoManager->SetAlign(alTop);
  pnlStatusComunicacaoManager->SetHeight(56);
  pnlStatusComunicacaoManager->SetColor(clYellow);
  lblStatusComunicacao = label(pnlStatusComunicacaoManager, "lblStatusComunicacao", "", 6, 4, 980);
  lblStatusComunicacao->SetHeight(50);
  lblStatusComunicacao->SetWordWrap(true);
  lblStatusComunicacao->Font()->SetColor(clRed);
  lblStatusComunicacao->Font()->SetStyle(fsBold);
  // Shown and hidden through exibirFalhaComunicacao, when the server's mode cannot be read.
  pnlStatusComunicacaoManager->SetVisible(false);

  // Printing of companies that do not use NF-e.
  Pnl_Impressao = CreateControl<TPanel>(this, this, "Pnl_Impressao");
  Pnl_Impressao->SetAlign(alBottom);
  Pnl_Impressao->SetHeight(60);
  linha(Pnl_Impressao, 16, {{&btnImprimeNota, "btnImprimeNota", "Imprime"}, {&btnCancelaIntegral, "btnCancelaIntegral", "Integral"},
                            {&btnCancelaFormulario, "btnCancelaFormulario", "Formulário"},
                            {&btnComprovante, "btnComprovante", "Comprovante"},
                            {&btnDocumentosImpressao, "btnDocumentosImpressao", "Documentos"}});
  Pnl_Impressao->SetVisible(false);

  // Row selection of the lists.
  Panel4 = CreateControl<TPanel>(this, this, "Panel4");
  Panel4->SetAlign(alBottom);
  Panel4->SetHeight(32);
  linha(Panel4, 3, {{&btnSelecionaTodos, "btnSelecionaTodos", "Todos"}, {&btnDesmarcaTodos, "btnDesmarcaTodos", "Nenhum"},
                    {&btnInverteSelecao, "btnInverteSelecao", "Inverte"}, {&btnExportaPlanilha, "btnExportaPlanilha", "Planilha"}});

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  const auto aba = [this](const QString &nome, const QString &titulo) { return CriaAba(this, PageControl1, nome, titulo); };
  // Binds a grid to its source and sets column widths by field name: 260 for names, 330 for fields
  // that start with CHAVE, which covers both CHAVE_ACESSO and CHAVE_ACESSO_NFE, and 90 for the
  // rest.
  const auto grade = [this](TTabSheet *pai, const QString &nome, TDataSource *ds,
                            const std::vector<std::pair<QString, QString>> &colunas) {
    auto *g = CreateControl<TDBGrid>(this, pai, nome);
    g->SetAlign(alClient);
    g->SetDataSource(ds);
    for (const auto &[campo, titulo] : colunas) g->AddColumn(campo, titulo, campo == "DESTINATARIO" || campo == "EMITENTE" ? 260 : campo.startsWith("CHAVE") ? 330 : 90);
    return g;
  };
  // Shared by the romaneio and purchase order grids, so both queries must go on selecting these
  // fields under the same names.
  const std::vector<std::pair<QString, QString>> colunasNotas{
      {"SEL", "Sel"}, {"NUMERO", "Número"}, {"SERIE", "Série"}, {"SITUACAO_NOTA", "Situação"},
      {"DESTINATARIO", "Destinatário"}, {"VALOR_TOTAL", "Valor Total"}, {"CHAVE_ACESSO", "Chave de Acesso"}};
  TabSheetNFe = aba("TabSheetNFe", "NFe");
  // The one note as labelled fields, two columns of them.
  const std::pair<const char *, const char *> camposNFe[] = {
      {"NUMERO", "Número"}, {"SERIE", "Série"}, {"TIPO", "Tipo"}, {"DATA_EMISSAO", "Emissão"},
      {"SITUACAO_NOTA", "Situação"}, {"MODO", "Forma de Emissão"}, {"DESTINATARIO", "Destinatário"},
      {"VALOR_TOTAL", "Valor Total"}, {"CHAVE_ACESSO", "Chave de Acesso"}, {"PROTOCOLO", "Protocolo"},
      {"PROTOCOLO_CANCELAMENTO", "Protocolo Cancelamento"}, {"CNPJ_EMIT", "CNPJ Emitente"}};
  int posicao = 0;
  for (const auto &[campo, titulo] : camposNFe) {
    // Even positions go left and odd ones right, with a new row after each pair: position 0 is at
    // (16, 16), 1 at (500, 16), 2 at (16, 46). The twelve fields make six rows, the last at y =
    // 166.
    const int x = posicao % 2 == 0 ? 16 : 500, y = 16 + (posicao / 2) * 30;
    label(TabSheetNFe, QString("lbl") + campo, QString(titulo) + ":", x, y, 150);
    // The component name is built from the field name, and the access key's click handler is
    // attached below by looking up "DBTextCHAVE_ACESSO"; renaming the field or the prefix breaks
    // that lookup.
    auto *valor = CreateControl<TDBText>(this, TabSheetNFe, QString("DBText") + campo);
    valor->SetBounds(x + 150, y, 330, 16);
    valor->Font()->SetStyle(fsBold);
    valor->SetDataSource(DS_NFe);
    valor->SetDataField(campo);
    ++posicao;
  }
  ppChaveAcesso = new TPopupMenu(this);
  ppChaveAcesso->SetName("ppChaveAcesso");
  auto *copiar = new TMenuItem(this);
  copiar->SetName("CopiarChaveAcesso1");
  copiar->SetCaption("Copiar Chave Acesso");
  copiar->OnClick = [this](TComponent *c) { CopiarChaveAcesso1Click(c); };
  ppChaveAcesso->Items()->Add(copiar);
  // If the lookup finds nothing the cast gives null and the menu is simply not attached; no error
  // is raised.
  if (auto *chave = dynamic_cast<TControl *>(FindComponent("DBTextCHAVE_ACESSO")))
    chave->OnClick = [this](TComponent *c) { DBText4Click(c); };
  TabSheetDFe = aba("TabSheetDFe", " DFe ");
  GridNotasDestinadas = grade(TabSheetDFe, "GridNotasDestinadas", DS_NotasDestinadas,
                              {{"NOTA_ENTRADA", "Nota"}, {"SERIE", "Série"}, {"ESPECIE", "Espécie"},
                               {"EMITENTE", "Emitente"}, {"SITUACAO_NOTA", "Situação"},
                               {"CHAVE_ACESSO_NFE", "Chave de Acesso"}});
  TabSheetRomaneio = aba("TabSheetRomaneio", "Romaneio");
  GridRomaneio = grade(TabSheetRomaneio, "GridRomaneio", DS_Romaneio, colunasNotas);
  TabSheetOrdemCompra = aba("TabSheetOrdemCompra", "Ordem de Compra");
  GridOrdemCompra = grade(TabSheetOrdemCompra, "GridOrdemCompra", DS_OrdemCompra, colunasNotas);
  TabSheetCTe = aba("TabSheetCTe", "CTe");
  TabSheetViagem = aba("TabSheetViagem", "Viagem");
  TabSheetNFSe = aba("TabSheetNFSe", "NFSe");
  TabSheetMDFe = aba("TabSheetMDFe", "MDFe");
  criarBotoesAverbacao();

  ligarBotoesAcao();
  // Each tick counts the pending EPEC notes again, using the mode chosen in the combo at that
  // moment.
  TimerStandBy->OnTimer = [this](TComponent *) { TrataIndicadoresContingencia(formaEmissaoAtual()); };
  CheckUtilizaImpressaoEdoc->OnClick = [this](TComponent *c) { CheckUtilizaImpressaoEdocClick(c); };
  ComboBoxImpressoras->SetStyle(csDropDownList);
  ComboBoxImpressoras->OnCloseUp = [this](TComponent *c) { ComboBoxImpressorasCloseUp(c); };
  OnCloseQuery = [this](TComponent *c, bool &pode) { FormCloseQuery(c, pode); };
  OnClose = [this](TComponent *c, TCloseAction &acao) { FormClose(c, acao); };
  ligarSelecao();
  criarAbaMDFe();
  // NF-e emission cycle: the status timer, the mode combo's choice and its close-up, which asks
  // for the mode change (a combo closes up only when its list was open).
  TimerAtualizaStatus->OnTimer = [this](TComponent *c) { TimerAtualizaStatusTimer(c); };
  comboModo->OnChange = [this](TComponent *c) { comboModoChange(c); };
  comboModo->OnCloseUp = [this](TComponent *c) { comboModoCloseUp(c); };
  criarAbasCTe();
  criarRomaneioViagem();
  ligarDocumentos();
}

void TF_eDoc::FormCreate(TComponent *Sender) {
  TF_Single_Form5::FormCreate(Sender);
  // Starts as under control; verificarModoManager sets it to true when the server cannot be
  // reached.
  FSemControle = false;
  vParametroDataFaturamento = 0;
  vDataFaturamento.clear();
  V_ValidaSigSifApuracaoFechamentoAbate = V_ExistGuiaRecolhimento = false;
  TabSheetDFe->SetTabVisible(false);
}

// Runs inside ShowModal, so the entry method has already chosen the tab, opened the parameters and
// set the panels. It asks the server for its mode first and then adapts buttons and contingency
// controls to the visible tab.
void TF_eDoc::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  // The alert starts hidden; TrataIndicadoresContingencia, further down, shows it again if there
  // are notes waiting.
  pnlAlerta->SetVisible(false);
  pnlAlerta->SetEnabled(false);
  carregarPreferenciasImpressao();
  verificarModoManager();
  // A received document has no emission mode to manage, so the contingency controls and the button
  // rules below are skipped for it.
  if (TabSheetDFe->TabVisible()) {
    GroupBoxEdoc->SetVisible(false);
    return;
  }
  BtnCertificados->SetVisible(MostraCertificadosNFe(TabSheetNFe->TabVisible(), Q_NFe));
  btnDocumentos->SetVisible(TabSheetNFe->TabVisible() || TabSheetRomaneio->TabVisible() ||
                            TabSheetViagem->TabVisible() || TabSheetCTe->TabVisible() || TabSheetNFSe->TabVisible());
  btnTermoCompromisso->SetVisible(TabSheetRomaneio->TabVisible());
  carregarPreferenciasImpressao();
  btnImprimeNota->SetEnabled(true);
  BtnMonitoramento->SetVisible(utilizaSistemaMonitoramento);
  // Comes before the count of pending notes and, like it, opens the parameters if no entry method
  // has done so.
  HabilitarControleContingenciaEPEC(true);
  TrataIndicadoresContingencia(formaEmissaoAtual());
  vPermiteContigenciaFSDA = permiteContingenciaFSDA(codigoEmpresaAtual());
  // The plain list style cannot grey out single items, so it is used when FS-DA is allowed;
  // otherwise comboModoDrawItem paints them and shows the disabled ones in grey.
  comboModo->SetStyle(vPermiteContigenciaFSDA ? csDropDownList : csOwnerDrawFixed);
}

// ---- Entry operations ----------------------------------------------------------------

void TF_eDoc::mostraSomente(TTabSheet *aba) {
  // Hides the other tabs instead of merely switching page, because the rest of the form uses
  // TabVisible to tell which document type is being managed.
  for (int i = 0; i < PageControl1->PageCount(); ++i) PageControl1->Pages(i)->SetTabVisible(PageControl1->Pages(i) == aba);
  PageControl1->SetActivePage(aba);
}

// Reloads both the e-Doc and the sales parameters for the given company. It must run before
// ShowModal, since FormShow uses the monitoring flag set here, and before UTILIZA_NFE is read to
// choose a panel.
void TF_eDoc::abreParametros(double empresa) {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(empresa);
  Q_Parametros->Open();
  const TIntegracoesVendas integracoes = AbreParametrosVendasEdoc(Q_ParametrosVendas, empresa);
  utilizaSistemaMonitoramento = integracoes.monitoramento;
  utilizaIntegracaoSafeTrace = integracoes.safeTrace;
}

void TF_eDoc::preparaPainelImpressao() {
  Panel1->SetVisible(false);
  pnlVerificaCertificado->SetVisible(false);
  Pnl_Impressao->SetVisible(true);
  // Takes away the height of the hidden operations panel: with Panel1 at 250 the window becomes
  // 607 - 250 = 357 high.
  SetHeight(607 - Panel1->Height());
  btnCancelaFormulario->SetEnabled(false);
}

// The connection is configured first because the certificate check that follows already calls the
// server and reads group and CNPJ from the parameters. The document query must be open by then, as
// the company comes from its current row.
void TF_eDoc::preparaPainelOperacoes(int altura) {
  configurarParametrosEdoc();
  VerificaVencimentoCertificado("nfe");
  pnlVerificaCertificado->SetVisible(true);
  carregarMotivosContingencia(Q_Parametros->FieldByName("edoc_motivos_contingencia")->AsString());
  Panel1->SetVisible(true);
  Pnl_Impressao->SetVisible(false);
  SetHeight(altura);
}

// The reasons are stored in one text separated by semicolons. Pieces are trimmed and blank ones
// dropped, so "A; ;B" gives two items. Nothing is preselected, which leaves the choice to the
// user.
void TF_eDoc::carregarMotivosContingencia(const QString &motivos) {
  ComboBoxMotivoContingencia->Items()->Clear();
  for (const QString &motivo : motivos.split(';'))
    if (!motivo.trimmed().isEmpty()) ComboBoxMotivoContingencia->Items()->Add(motivo.trimmed());
  ComboBoxMotivoContingencia->SetItemIndex(-1);
}

// Turns the combo position into the emission code: 1 normal, 5 FS-DA, 4 EPEC, and for SVC 7 when
// the company's state uses SVC-RS or 6 otherwise. With the parameters closed SVC gives 6, and with
// nothing selected the result is 1.
int TF_eDoc::formaEmissaoAtual() const {
  switch (comboModo->ItemIndex()) {
    case 1: return 5;
    case 2: return Q_Parametros->Active() && Q_Parametros->FieldByName("svc")->AsString() == "SVC-RS" ? 7 : 6;
    case 3: return 4;
    default: return 1;
  }
}

// Counts the EPEC notes still waiting for authorisation and shows them in the alert strip. The
// form's show event and the standby timer both call it, so it opens the parameters itself when
// they are closed.
void TF_eDoc::TrataIndicadoresContingencia(int forma) {
  if (!Q_Parametros->Active()) {
    Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(codigoEmpresaAtual());
    Q_Parametros->Open();
  }
  // Outside normal mode, or for a company without EPEC control, the strip is left as it is.
  // IsEmpty is tested before the field is read, so a company without parameters ends here.
  if (forma != 1 || Q_Parametros->IsEmpty() || Q_Parametros->FieldByName("ativa_controle_epec")->AsInteger() != 1) return;
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // Positions 21 and 22 of the access key hold the document model, after state (2), year and month
  // (4) and CNPJ (14): 2 + 4 + 14 = 20. Model 55 is the NF-e, so other documents in the same table
  // are not counted.
  q.SQL()->Add("select count(*) qtd from kovra_nfe.nota_fiscal where codigo_empresa = :empresa"
               " and substr(chave_acesso, 21, 2) = '55' and chave_acesso is not null"
               " and situacao = 'P' and forma_emissao = '4'");
  q.ParamByName("empresa")->SetAsFloat(Q_Parametros->FieldByName("codigo_empresa")->AsFloat());
  q.Open();
  const int pendentes = q.FieldByName("qtd")->AsInteger();
  lblTextoDocumentosPendentes->SetCaption(
      QString("Documentos em Contingência não Autorizados: %1 (Transmitir)").arg(pendentes));
  // A count of zero also hides a strip left over from an earlier tick.
  pnlAlerta->SetVisible(pendentes > 0);
  pnlAlerta->SetEnabled(pendentes > 0);
}

// Manages one note and returns its id and situation as Q_NFe holds them after the window closes.
// It takes one of three paths: an imported document from a supplier, a note of the company itself,
// or a warning when neither is found, in which case the result keeps its initial values.
TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal) {
  TNFe resultado;
  mostraSomente(TabSheetNFe);
  btnExportaPlanilha->SetVisible(false);
  Panel4->SetVisible(false);
  btnComprovantes->SetVisible(true);
  Q_NFe->Close();
  Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(id_nota_fiscal);
  Q_NFe->ParamByName("codigo_pais")->SetAsFloat(RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toDouble());
  Q_NFe->Open();
  // The caller announces itself through fncSetIdentificador before this call; only the incoming
  // note screen makes the received documents be looked up.
  const bool recebida = vIdentificador == "Ex_F_Nota_Entrada_Novo";
  if (recebida) {
    Q_NotasDestinadas->Close();
    Q_NotasDestinadas->ParamByName("id_nota_fiscal")->SetAsFloat(id_nota_fiscal);
    Q_NotasDestinadas->Open();
  }
  // An imported document may have no row in Q_NFe, so an empty query gives id 0 and empty texts
  // instead of reading fields that have no record.
  const auto preencheResultado = [&] {
    resultado.id_nota = Q_NFe->IsEmpty() ? 0 : Q_NFe->FieldByName("id_nota_fiscal")->AsInteger();
    resultado.situacao = Q_NFe->IsEmpty() ? QString() : Q_NFe->FieldByName("situacao")->AsString();
    resultado.descricao_situacao = Q_NFe->IsEmpty() ? QString() : Q_NFe->FieldByName("SITUACAO_NOTA")->AsString();
  };
  if (recebida && !Q_NotasDestinadas->IsEmpty() && Q_NotasDestinadas->FieldByName("importada")->AsInteger() == 1) {
    // The company comes from the received document itself, because Q_NFe can be empty on this
    // path.
    abreParametros(Q_NotasDestinadas->FieldByName("codigo_empresa")->AsFloat());
    mostraSomente(TabSheetDFe);
    comboModo->SetEnabled(false);
    Panel1->SetVisible(true);
    pnlVerificaCertificado->SetVisible(false);
    Pnl_Impressao->SetVisible(false);
    GroupBoxCancelamento->SetVisible(false);
    GroupBoxEdoc->SetVisible(false);
    lblOperacoes->SetVisible(false);
    lblExtras->SetVisible(false);
    // Walks through the form's components and, among the buttons placed directly on Panel1, keeps
    // just print, preview and XML export. A button added to that panel later is hidden here unless
    // it joins the condition.
    for (int i = 0; i < ComponentCount(); ++i)
      if (auto *b = dynamic_cast<TButton *>(Components(i)); b && b->Parent() == Panel1)
        b->SetVisible(b == btnImprime || b == btnPreview || b == btnExportaXML);
    // Compared in upper case; a kind other than these two keeps the captions it had.
    const QString especie = Q_NotasDestinadas->FieldByName("especie")->AsString().toUpper();
    if (especie == "NFE") {
      lblImpressao->SetCaption("DANFE");
      TabSheetDFe->SetCaption(" NFe ");
    } else if (especie == "CTE") {
      lblImpressao->SetCaption("DACTE");
      TabSheetDFe->SetCaption(" CTe ");
    }
    lblImpressao->SetLeft(14);
    // The three remaining buttons close up into one row: 75 wide at 11, 90 and 169, which leaves
    // gaps of 4.
    btnImprime->SetLeft(11);
    btnPreview->SetLeft(90);
    btnExportaXML->SetLeft(169);
    for (TButton *b : {btnImprime, btnPreview, btnExportaXML}) b->SetWidth(75);
    // Reads the query that abreParametros opened above. Companies without NF-e skip the
    // connection, as they have no e-Doc settings to load.
    if (Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() == 1) {
      configurarParametrosEdoc();
      Pnl_Impressao->SetVisible(false);
      SetHeight(531);
    }
    ShowModal();
    preencheResultado();
  } else if (!Q_NFe->IsEmpty()) {
    abreParametros(codigoEmpresaAtual());
    // The cancellation group is shown for a note in situation C.
    GroupBoxCancelamento->SetVisible(Q_NFe->FieldByName("situacao")->AsString() == "C");
    if (Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() != 1)
      preparaPainelImpressao();
    else
      preparaPainelOperacoes(605);
    // The origin is tested first, so the lookup by settlement runs just for notes of origin FE.
    V_ExistGuiaRecolhimento = Q_NFe->FieldByName("ORIGEM")->AsString() == "FE" &&
                              NotaAcertoComGuiaRecolhimento(Q_NFe->FieldByName("SEQUENCIAL_NOTA")->AsFloat());
    ShowModal();
    preencheResultado();
  } else {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK}, 0);
  }
  // Cleared on each path, so the next document managed in this window does not inherit the answer.
  V_ExistGuiaRecolhimento = false;
  return resultado;
}

// Manages the notes of one purchase order. Unlike the other entry methods it does not test
// UTILIZA_NFE and goes straight to the operations panel.
void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra) {
  mostraSomente(TabSheetOrdemCompra);
  btnExportaPlanilha->SetVisible(false);
  btnComprovantes->SetVisible(false);
  Q_OrdemCompra->Close();
  Q_OrdemCompra->ParamByName("id_ordem_compra")->SetAsFloat(id_ordem_compra);
  Q_OrdemCompra->Open();
  // Both flags start false, so an order without notes cannot carry over the answers of the
  // previous one.
  V_ValidaSigSifApuracaoFechamentoAbate = V_ExistGuiaRecolhimento = false;
  Panel4->SetVisible(true);
  if (!Q_OrdemCompra->IsEmpty()) {
    // Must stay inside the test for rows, because the company is read from the first note of the
    // list.
    abreParametros(codigoEmpresaAtual());
    preparaPainelOperacoes(605);
    // Both checks are made before the window opens, since the operations started from it need
    // their answers, and both are cleared once it closes.
    V_ValidaSigSifApuracaoFechamentoAbate = verificaApuracaoSigSifFechada(id_ordem_compra);
    V_ExistGuiaRecolhimento =
        verificaGuiaRecolhimentoOrdemCompra(id_ordem_compra, Q_OrdemCompra->FieldByName("codigo_empresa")->AsFloat());
    ShowModal();
  } else {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK}, 0);
  }
  V_ValidaSigSifApuracaoFechamentoAbate = V_ExistGuiaRecolhimento = false;
}

// Manages the notes of the romaneios in key list 14. An empty list ends without a message, unlike
// the other two entry methods.
void TF_eDoc::gerenciarRomaneio() {
  // A local object whose destructor does the clean-up on each way out: the early return for an
  // empty list, the normal end and an exception. It empties key list 14, so a later call does not
  // see old romaneios, and closes the queries. Errors are swallowed there because an exception
  // leaving a destructor would end the program.
  struct Fim {
    TF_eDoc *tela;
    ~Fim() {
      try {
        LimpaClausulaIn(14);
        FechaQuerys(tela);
      } catch (...) {
      }
    }
  } fim{this};
  mostraSomente(TabSheetRomaneio);
  btnExportaPlanilha->SetVisible(true);
  btnComprovantes->SetVisible(true);
  Q_Romaneio->Close();
  Q_Romaneio->Open();
  Panel4->SetVisible(true);
  if (Q_Romaneio->IsEmpty()) return;
  // Follows the test for rows, since an empty query would give company 0.
  abreParametros(codigoEmpresaAtual());
  if (Q_ParametrosVendas->FieldByName("UTILIZA_NFE")->AsInteger() != 1)
    preparaPainelImpressao();
  else
    preparaPainelOperacoes(600);
  ShowModal();
}

void TF_eDoc::naoDisponivel(const QString &oque) const { EdocNaoDisponivel(oque); }


// Just stores the choice made on the main screen. This company is kept apart from
// codigoEmpresaAtual, which reads the open document.
void TF_eDoc::parametroControleDataFaturamento(int pParametroDataFaturamento, const QString &pDataFaturamento,
                                               int pCodigoEmpresa) {
  vParametroDataFaturamento = pParametroDataFaturamento;
  vDataFaturamento = pDataFaturamento;
  vCodigoEmpresa = pCodigoEmpresa;
}

void TF_eDoc::fncSetIdentificador(const QString &pIdentificador) { vIdentificador = pIdentificador; }

// Takes the company from the first query in the list that is open and has rows, so an earlier one
// wins when two are open. The queries for CT-e, trips and NFS-e are not created with the others in
// the constructor, hence the test for null. Without an open document the result is 0.
double TF_eDoc::codigoEmpresaAtual() const {
  for (TQuery *q : {Q_NFe, Q_Romaneio, Q_OrdemCompra, Q_Cte, Q_Viagem, Q_NFSe})
    if (q && q->Active() && !q->IsEmpty()) return q->FieldByName("codigo_empresa")->AsFloat();
  if (Q_NotasDestinadas->Active() && !Q_NotasDestinadas->IsEmpty())
    return Q_NotasDestinadas->FieldByName("codigo_empresa")->AsFloat();
  return 0;
}

// ---- The wire ----------------------------------------------------------------------

void TF_eDoc::configurarParametrosEdoc(const QVariant &cnpj) {
  // Loads the company's e-Doc settings and hands them to Manager. A CNPJ passed in replaces the
  // company's own. A missing setting or other error ends in a message box and is not passed on, so
  // the caller continues and cannot tell from here that the connection was not configured.
  try {
    Q_Parametros->Close();
    Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(codigoEmpresaAtual());
    Q_Parametros->Open();
    // Checked in this order, and the first gap stops the check. A company with no parameter row at
    // all is reported with the first message, the one for the host.
    const std::pair<const char *, const char *> obrigatorios[] = {
        {"edoc_host", "Atenção! Host não configurado!"},           {"edoc_porta", "Atenção! Porta não configurada!"},
        {"edoc_grupo", "Atenção! Grupo não configurado!"},         {"edoc_usuario", "Atenção! Usuario não configurado!"},
        {"edoc_senha", "Atenção! Senha não configurada!"},         {"edoc_delimitador", "Atenção! Delimitador não configurado!"}};
    for (const auto &[campo, mensagem] : obrigatorios)
      if (Q_Parametros->IsEmpty() || Q_Parametros->FieldByName(campo)->IsNull()) throw Exception(mensagem);
    Manager.Configura({Q_Parametros->FieldByName("edoc_host")->AsString(), Q_Parametros->FieldByName("edoc_porta")->AsString(),
                       cnpj.isNull() ? Q_Parametros->FieldByName("cnpj")->AsString() : cnpj.toString(),
                       Q_Parametros->FieldByName("edoc_grupo")->AsString(), Q_Parametros->FieldByName("edoc_usuario")->AsString(),
                       Q_Parametros->FieldByName("edoc_senha")->AsString(),
                       Q_Parametros->FieldByName("edoc_delimitador")->AsString()});
  } catch (const std::exception &E) {
    Application->MessageBox(
        "Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r" + QString::fromUtf8(E.what()),
        Caption(), MB_OK | MB_ICONERROR);
  }
}

// ---- Screen services ------------------------------------------------------------------

void TF_eDoc::exibirLog(const QString &texto, TColor cor) { EscreveLogEdoc(RichProgresso, texto, cor); }

void TF_eDoc::Registra_Log_Retorno(const QString &form, const QString &action, const QString &obs) {
  RegistraLogRetornoEdoc(form, action, obs);
}

void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar) {
  if (!Q_Parametros->Active()) {
    Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(codigoEmpresaAtual());
    Q_Parametros->Open();
  }
  HabilitaControleEPEC(Q_Parametros, TimerStandBy, Habilitar);
}

// Marks a combo item as disabled, in one direction only: calling it with false does not enable the
// item again. Nothing happens when the company may use FS-DA. The index is checked just against
// the upper end, so it must not be negative.
void TF_eDoc::desabilitarItemCombo(TComboBox *combo, int indice, bool desabilitar) {
  if (!combo || vPermiteContigenciaFSDA || indice >= combo->Items()->Count() || !desabilitar) return;
  // The 1 stored with the item marks it as done; without this test a second call would append
  // "(Disabled)" text to the caption again.
  if (combo->Items()->Objects(indice).toInt() == 1) return;
  // Leaves a mark on the combo when the item being disabled is the one selected now.
  if (combo->ItemIndex() == indice) combo->SetTag(-1);
  combo->Items()->SetObjects(indice, 1);
  combo->Items()->SetStrings(indice, combo->Items()->Strings(indice) + " (Desabilitado)");
}

// Paints items marked with 1 by desabilitarItemCombo in grey and the rest in black. The background
// is filled before the text, or it would cover it.
void TF_eDoc::comboModoDrawItem(TComponent *, int Index, const TRect &Rect, TOwnerDrawState) {
  TCanvas *canvas = comboModo->Canvas();
  if (!canvas) return;
  canvas->Font()->SetColor(comboModo->Items()->Objects(Index).toInt() == 1 ? clGray : clBlack);
  canvas->FillRect(Rect);
  canvas->TextOut(Rect.Left + 2, Rect.Top + 1, comboModo->Items()->Strings(Index));
}

bool TF_eDoc::permiteContingenciaFSDA(double codigoEmpresa) { return PermiteContingenciaFSDA(codigoEmpresa); }

// For a natural person the series must lie from 920 to 969, both included: 919 and 970 raise the
// exception. Other issuers may use any series.
void TF_eDoc::validaSeriePessoaFisica(int serie, bool pessoaFisica) {
  if (pessoaFisica && (serie < 920 || serie > 969))
    throw Exception("Atenção! Série " + QString::number(serie) +
                    " não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969");
}

void TF_eDoc::exibirFalhaComunicacao(bool exibir, const QString &mensagem) {
  lblStatusComunicacao->SetCaption(mensagem);
  pnlStatusComunicacaoManager->SetVisible(exibir);
}

// Reads the CT-e mode from the server. Unless the answer contains FSDA it returns NORMAL and
// touches no control; otherwise it sets environment, combo and reason group itself.
QString TF_eDoc::retornaModoCTe() {
  const QString retorno = Manager.Get("/ManagerAPIWeb/cte/modo?getconfig");
  validaException(retorno);
  if (!retorno.toUpper().contains("MODOOPERACAO=FSDA")) return "NORMAL";
  const qsizetype a = retorno.toUpper().indexOf("AMBIENTE=");
  // Takes the one character after the nine of "AMBIENTE=", so "Ambiente=2" gives 2 and shows the
  // test environment. The search runs on an upper case copy, while the value is cut from the
  // original at the same position.
  const QString ambiente = a < 0 ? QString() : retorno.mid(a + 9, 1);
  lblAmbiente->SetCaption(ambiente == '2' ? "Homologação" : "Produção");
  comboModo->SetItemIndex(1);
  GroupBoxContingencia->SetVisible(true);
  // Matches none of the modes that verificarModoManager compares, so the position set just above
  // stays selected.
  return "CONTINGENCIA";
}

// The type must be one of these four in upper case; anything else returns an empty text without
// calling the server.
QString TF_eDoc::configuracaoManager(const QString &tipo) {
  if (!QStringList{"NFCE", "NFE", "MDFE", "CTE"}.contains(tipo)) return {};
  const QString retorno = Manager.Get("/ManagerAPIWeb/" + tipo.toLower() + "/modo?GetConfig=1");
  return TConexaoManagerEdoc::ValorConfiguracao(retorno, "NumeroAutomatico");
}

// Needs both the word and the code, so a 108 elsewhere in an ordinary answer does not count as a
// stoppage. Code 108 is a momentary stop and 109 one without forecast; in both cases the reason
// goes to the log and the result is true.
bool TF_eDoc::servicoSefazParalisado(const QString &resposta) {
  const bool paralisado = resposta.toUpper().contains("PARALISADO");
  if (paralisado && resposta.contains("108")) {
    exibirLog("SEFAZ: Serviço paralizado Momentaneamente", clRed);
    return true;
  }
  if (paralisado && resposta.contains("109")) {
    exibirLog("SEFAZ: Serviço paralizado sem Previsão", clRed);
    return true;
  }
  return false;
}

// Asks the server for its operating mode and brings the combo into line. The endpoint depends on
// the visible tab: CT-e and trips share one, MDF-e has its own, and the remaining tabs use the
// NF-e one.
void TF_eDoc::verificarModoManager() {
  try {
    QString modo;
    if (TabSheetCTe->TabVisible() || TabSheetViagem->TabVisible()) {
      modo = retornaModoCTe();
    } else {
      const QString tipo = TabSheetMDFe->TabVisible() ? "mdfe" : "nfe";
      const QString retorno = Manager.Get("/ManagerAPIWeb/" + tipo + "/modo?getconfig");
      validaException(retorno);
      modo = TConexaoManagerEdoc::ValorConfiguracao(retorno, "ModoOperacao");
    }
    modo = modo.toUpper();
    // A mode not listed here leaves the combo where it was. Both SVC variants share position 2;
    // which one applies is settled by the company's state in formaEmissaoAtual.
    if (modo == "NORMAL") comboModo->SetItemIndex(0);
    else if (modo == "FSDA" || modo == "FS") comboModo->SetItemIndex(1);
    else if (modo == "SVCAN" || modo == "SVCRS") comboModo->SetItemIndex(2);
    else if (modo == "EPEC") comboModo->SetItemIndex(3);
    GroupBoxContingencia->SetVisible(comboModo->ItemIndex() != 0);
    exibirFalhaComunicacao(false);
  } catch (const std::exception &E) {
    // Any error on the way, including one reported in the answer, counts as loss of control:
    // btnCancelaClick then refuses to cancel. The window still opens, with the reason in the
    // yellow strip.
    FSemControle = true;
    exibirFalhaComunicacao(true, "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [" +
                                     QString::fromUtf8(E.what()) + "]");
  }
}

// Asks the server when the certificate expires and shows it in the banner. The parameters must be
// open. A failure gives a message and nothing more, so the window opens without the information.
void TF_eDoc::VerificaVencimentoCertificado(const QString &tipo) {
  lblInfoCertificado->SetCaption("");
  try {
    const int dias = Q_Parametros->FieldByName("qtd_dias_notificacao")->AsInteger();
    // These values go into the query string of the address, so characters such as a space or an
    // ampersand must be encoded or they would break it.
    const QString grupo = URLEncode(Q_Parametros->FieldByName("edoc_grupo")->AsString());
    const QString cnpj = URLEncode(Q_Parametros->FieldByName("cnpj")->AsString());
    // The NFS-e request also names the city, while the other types differ only in the path.
    const QString caminho =
        tipo == "nfse"
            ? "/ManagerAPIWeb/nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade=" +
                  URLEncode(Q_Parametros->FieldByName("cidade")->AsString()) + "&Grupo=" + grupo + "&CNPJ=" + cnpj
            : "/ManagerAPIWeb/" + tipo + "/modo?GETVENCIMENTOCERTIFICADO&Grupo=" + grupo + "&CNPJ=" + cnpj;
    const QString retorno = Manager.Get(caminho).trimmed();
    validaException(retorno);
    MostraVencimentoCertificado(retorno, dias, lblInfoCertificado, lblInfoDataCertificado);
  } catch (const std::exception &E) {
    MessageDlg("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r" +
                   QString::fromUtf8(E.what()),
               mtError, {mbOK}, 0);
  }
}

// Returns normally only when the billing date is open and the note carries that same date;
// otherwise it shows the reason and aborts the caller's operation.
void TF_eDoc::validaControleDataFaturamento(TComponent *, const QString &dataFaturamento, const QString &dataNota,
                                            double codigoEmpresa) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add("SELECT SITUACAO FROM KOVRA_FIS.CONTROLE_DATA_FATURAMENTO"
               " WHERE DATA_FATURAMENTO = TO_DATE(:DATA, 'DD/MM/YYYY') AND CODIGO_EMPRESA = :EMPRESA");
  q.ParamByName("DATA")->SetAsString(dataFaturamento);
  q.ParamByName("EMPRESA")->SetAsFloat(codigoEmpresa);
  q.Open();
  const QString situacao = q.IsEmpty() ? QString() : q.FieldByName("SITUACAO")->AsString();
  // Abort raises an exception, so the code after a refusal does not run and the tests below need
  // neither return nor else.
  const auto recusa = [](const QString &m) {
    MessageDlg(m, mtError, {mbOK}, 0);
    Abort();
  };
  // A date with no control record is treated like one in situation P: not opened yet. Situation F
  // is closed, and other values go on to the comparison of dates.
  if (situacao.isEmpty() || situacao == "P") recusa("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
  if (situacao == "F") recusa("Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
  // Only the first ten characters are read, so a time after the date plays no part in the
  // comparison.
  const QDate nota = QDate::fromString(dataNota.left(10), "dd/MM/yyyy");
  const QDate faturamento = QDate::fromString(dataFaturamento.left(10), "dd/MM/yyyy");
  // With billing on the 10th, a note of the 9th is refused here and one of the 11th by the next
  // test; just the 10th passes.
  if (nota < faturamento)
    recusa("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! "
           "(Data Saída Nota: " + dataNota + " Data de Faturamento: " + dataFaturamento + ")");
  if (nota > faturamento)
    recusa("A Data Movimento " + dataNota + " maior que a Data do Faturamento " + dataFaturamento);
}

// The billing date is checked first, then the state of the connection, and the cancellation starts
// last. FSemControle is true after a failed mode check in verificarModoManager.
void TF_eDoc::btnCancelaClick(TComponent *) {
  validarDataFaturamentoRomaneio();
  if (FSemControle) {
    MessageDlg("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle.",
               mtWarning, {mbOK}, 0);
    return;
  }
  cancelarFacade();
}

void TF_eDoc::DBText4Click(TComponent *) {
  // The menu opens from an ordinary click on the key, so it has to be placed at the pointer by
  // hand.
  const QPoint posicao = QCursor::pos();
  ppChaveAcesso->Popup(posicao.x(), posicao.y());
}

void TF_eDoc::CopiarChaveAcesso1Click(TComponent *) {
  Clipboard()->SetAsText(Q_NFe->FieldByName("CHAVE_ACESSO")->AsString());
}

// Shared by the note, romaneio and purchase order queries. It is set after opening because the
// fields must exist first, and FindField gives null for a query without that column, which is then
// left alone.
void TF_eDoc::Q_NFeAfterOpen(TDataSet *DataSet) {
  if (auto *f = DataSet->FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
}
