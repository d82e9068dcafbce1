// The receivable title editor: layout, life cycle, the edit rules of each mode, saving,
// closing, installments and the approval request of manual titles.
#include "U_Titulo_Receber_Novo_Detalhe.h"
#include "C_FormKit.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "Biblioteca.h"
#include "U_Acompanhamento_Titulo_Receber.h"
#include "U_Datamodule_Library.h"
#include "U_GerarParcelasContasReceber.h"
#include "U_KOVRA.h"
#include "U_Recebimento_Titulo.h"
#include "U_Titulo_Receber_Novo.h"
#include "U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

// Edits one receivable title directly in the query row owned by the list form that creates it. The
// constructor builds the queries and controls in code, FormCreate fills the origin choices, and
// FormShow binds MainTable to the list's query and applies the locks. Those locks are layered: the
// rules of the mode come first, and the special cases after them tighten or reopen single fields,
// so the order of the calls decides the result. Saving passes through Grava, which can leave the
// commit to an enclosing transaction. Closing resets the list and repeats its search when
// installments were generated.
TF_Titulo_Receber_Novo_Detalhe *F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

// Background of a locked field. Trava and AjustaDataEmissao both paint with it, so a field looks
// the same whichever of them locked it.
const TColor CorBotaoFace = clBtnFace;

TLabel *Rotulo(TForm *f, TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w = 110) {
  return CriaRotulo(f, pai, nome, texto, x, y, w);
}

}  // namespace

// AOwner has to be the list form: the cast is unchecked, and CriaCabecalho reads its
// DS_Titulo_Receber at once. The queries are created before the pages because CriaAbaDocumento
// ties a data source to Q_Documento, and the tab sheets before the methods that fill them.
TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), Lista(static_cast<TF_Titulo_Receber_Novo *>(AOwner)) {
  SetName("F_Titulo_Receber_Novo_Detalhe");
  SetCaption("Detalhes do Título a Receber");
  SetBounds(0, 0, 900, 658);
  b_parcela = CriaBotao(this, ToolBar1, "b_parcela", "G&erar Parcelas", "Gera as parcelas do Título", FamiliaAntiga);
  b_parcela->SetWidth(100);
  B_EnviarAprovacao = CriaBotao(this, ToolBar1, "B_EnviarAprovacao", "Enviar Aprovação", "Enviar Título para Aprovação",
                                FamiliaAntiga);
  B_EnviarAprovacao->SetWidth(120);
  // Stays hidden until AtualizaBotaoAprovacao finds that the title takes part in the approval
  // process.
  B_EnviarAprovacao->SetVisible(false);

  Q_Parametros = ConsultaNomeada(this, "Q_Parametros",
                                 "SELECT CODIGO_ESPECIE_COBRANCA, JUROS_MORA, OBRIG_APROV_RECEBER_MANUAIS\n"
                                 "FROM KOVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Parametro = ConsultaNomeada(this, "Q_Parametro", "SELECT * FROM KOVRA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_ParametrosVenda = ConsultaNomeada(this, "Q_ParametrosVenda",
                                      "SELECT DESCONTO_ABATIMENTO_BOLETO, CODIGO_INSTRUCAO_CANCELAMENTO\n"
                                      "FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  // The left join keeps the company's row even when the current database user is not listed for
  // it; U.USUARIO is then null, which is how a listed user can be told from another.
  QParametroVenda = ConsultaNomeada(
      this, "QParametroVenda",
      "SELECT P.BO_PERMITE_USUARIO_EXCLUIR, P.BO_PERMITE_OUTROS_EXCLUIR, U.USUARIO\n"
      "FROM KOVRA_VEN.PARAMETROS P LEFT JOIN KOVRA_VEN.PARAMETROS_USUARIO_COBRANCA U\n"
      "  ON U.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND U.USUARIO = USER\n"
      "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Documento = ConsultaNomeada(this, "Q_Documento",
                                "SELECT NUMERO_DOCUMENTO FROM KOVRA_FIN.V_RELACIONAMENTO_TITULO_RECEB\n"
                                "WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL");
  // Suggests a cost object only when the account has exactly one: HAVING COUNT(*) = 1 leaves the
  // subquery without a row otherwise. An account linked to objects 7 and 9 gives
  // POSSUI_OBJETO_CUSTO 2 and a null code and description; one linked to 7 alone gives 1 and 7.
  // The last condition accepts accounts of the company itself or of a company that has it as a
  // branch.
  Q_ContaContabil = ConsultaNomeada(
      this, "Q_ContaContabil",
      "SELECT E.CODIGO_EMPENHO, CC.POSSUI_CENTRO_CUSTO,\n"
      "  (SELECT COUNT(*) FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE O.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
      "  (SELECT MIN(O.CODIGO_OBJETO_CUSTO) FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE O.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL\n"
      "    HAVING COUNT(*) = 1) CODIGO_OBJETO_CUSTO,\n"
      "  CC.CODIGO_CONTA_CONTABIL, CC.CONTA, OC.DESCRICAO\n"
      "FROM KOVRA_GER.EMPENHO E JOIN KOVRA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO\n"
      "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO =\n"
      "    (SELECT MIN(O.CODIGO_OBJETO_CUSTO) FROM KOVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE O.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL\n"
      "      HAVING COUNT(*) = 1)\n"
      "WHERE E.CODIGO_EMPENHO = :codigo_empenho\n"
      "  AND (CC.CODIGO_EMPRESA = :codigo_empresa OR CC.CODIGO_EMPRESA IN\n"
      "       (SELECT F.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))");
  // VALOR_CAMBIO uses the rate of the invoicing only for origin F, and today's index when that
  // rate is null. COTACAO_HOJE falls back to :ONTEM when today's index is 0: with 0 for :HOJE and
  // 5.20 for :ONTEM it returns 5.20, while VALOR_CAMBIO of a title of another origin stays 0.
  Q_Cotacao = ConsultaNomeada(
      this, "Q_Cotacao",
      "SELECT DECODE(:ORIGEM, 'F', NVL(:VALOR_CAMBIO_FATURAMENTO, KOVRA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE)),\n"
      "         KOVRA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE)) VALOR_CAMBIO,\n"
      "  DECODE(KOVRA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE), 0, KOVRA_FIN.VALOR_INDICE(:CODIGO_INDICE, :ONTEM),\n"
      "         KOVRA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE)) COTACAO_HOJE FROM DUAL");
  CriaCabecalho();
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  auto aba = [this](const QString &nome, const QString &titulo) { return CriaAba(this, PageControl1, nome, titulo); };
  // The sheets are created in the order in which their tabs are to appear.
  TabDocumento = aba("TabDocumento", "Documento");
  TabInstrucoes = aba("TabInstrucoes", "Instruções");
  TabBoleto = aba("TabBoleto", "Boleto");
  TabNegociacao = aba("TabNegociacao", "Negociação");
  TabHistorico = aba("TabHistorico", "Histórico Recebimento");
  TabConversao = aba("TabConversao", "Conversão");
  TabSerasa = aba("TabSerasa", "Serasa/PEFIN");
  TabLucrosPerdas = aba("TabLucrosPerdas", "Lucros e Perdas");
  TabObservacoes = aba("TabObservacoes", "Observações");
  TabComentarios = aba("TabComentarios", "Comentários");
  TabComissao = aba("TabComissao", "Comissão");
  TabHistCancelamento = aba("TabHistCancelamento", "Hist. Cancelamento Baixa");
  PageControl1->OnChange = [this](TComponent *s) { PageControl1Change(s); };
  CriaAbaDocumento();
  CriaAbaInstrucoes();
  CriaAbasHistorico();

  CriaAbaBoleto();
  CriaAbaSerasa();

  b_parcela->OnClick = [this](TComponent *s) { b_parcelaClick(s); };
  B_EnviarAprovacao->OnClick = [this](TComponent *s) { B_EnviarAprovacaoClick(s); };
}

// The null test allows a call before MainTable is set. Writes to the title's fields depend on this
// answer, because a dataset refuses them outside edit or insert.
bool TF_Titulo_Receber_Novo_Detalhe::Editando() const {
  return MainTable && (MainTable->State() == dsEdit || MainTable->State() == dsInsert);
}

// Edits become read-only instead of disabled, so their text can still be focused and copied; other
// controls have no such state and are disabled. Unlocking an edit does not undo an earlier
// SetEnabled(false), so callers that disabled one must enable it again themselves.
void TF_Titulo_Receber_Novo_Detalhe::Trava(TWinControl *Controle, bool Travado) {
  if (auto *e = dynamic_cast<TCustomEdit *>(Controle)) e->SetReadOnly(Travado);
  else Controle->SetEnabled(!Travado);
  Controle->SetColor(Travado ? CorBotaoFace : clWindow);
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaBotao(TSpeedButton *Botao, bool Habilitado) { Botao->SetEnabled(Habilitado); }

// ---- layout ----------------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::CriaCabecalho() {
  // The controls are bound to the list's own data source, so typing here changes the list's
  // current row and no copy has to be carried back.
  TDataSource *ds = Lista->DS_Titulo_Receber;
  Panel_Cabecalho = CreateControl<TPanel>(this, this, "Panel_Cabecalho");
  Panel_Cabecalho->SetAlign(alTop);
  Panel_Cabecalho->SetHeight(214);
  TPanel *c = Panel_Cabecalho;
  // Builds one code field: label at y, edit 16 below, search button 72 to the right and
  // description at 98. For x 8 and y 4 the edit stands at (8, 20), the button at x 80 and the text
  // at x 106. The button goes out through the reference b; label and description can be found
  // later only by the names composed here.
  auto codigo = [&](const QString &nome, const QString &botao, const QString &texto, const QString &campo,
                    const QString &descricao, int x, int y, TSpeedButton *&b, int largura = 260) {
    Rotulo(this, c, "lbl" + nome, texto, x, y);
    auto *e = CreateControl<TDBEdit>(this, c, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, 70, 22);
    b = CreateControl<TSpeedButton>(this, c, botao);
    b->SetCaption("...");
    b->SetBounds(x + 72, y + 16, 22, 22);
    if (!descricao.isEmpty()) {
      auto *t = CreateControl<TDBText>(this, c, "DBText_" + nome);
      t->SetDataSource(ds);
      t->SetDataField(descricao);
      t->SetBounds(x + 98, y + 19, largura, 18);
    }
    // F3 does the same as the button and obeys its enabled state, so disabling the button also
    // closes the keyboard way to the search. The pointer is captured by value after it has
    // received the new button.
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
    // Pesquisa receives the edit and not the button, so the click and F3 search for the same
    // field.
    b->OnClick = [this, e](TComponent *) { Pesquisa(e); };
    return e;
  };
  DBEdit11 = codigo("DBEdit11", "b_Local", "Empresa Local", "CODIGO_EMPRESA_LOCAL", "RAZAO_SOCIAL_EMPRESA_ORIGEM", 8, 4, b_Local);
  DBEdit30 = codigo("DBEdit30", "b_empresa", "Empresa", "CODIGO_EMPRESA", "RAZAO_SOCIAL_EMPRESA", 440, 4, b_empresa);
  DBEdit12 = codigo("DBEdit12", "B_Especie", "Espécie", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO", 8, 42, B_Especie, 150);
  Rotulo(this, c, "lblDBEdit1", "Número", 270, 42);
  DBEdit1 = CreateControl<TDBEdit>(this, c, "DBEdit1");
  DBEdit1->SetDataSource(ds);
  DBEdit1->SetDataField("NUMERO_TITULO");
  DBEdit1->SetBounds(270, 58, 110, 22);
  DBEdit2 = codigo("DBEdit2", "b_cliente", "Cliente", "CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", 440, 42, b_cliente, 240);
  Label_CGC = Rotulo(this, c, "Label_CGC", {}, 700, 42, 150);
  edtCedente = codigo("edtCedente", "btnCedente", "Cedente", "CODIGO_CEDENTE", "RAZAO_SOCIAL_CEDENTE", 8, 80, btnCedente);
  DBEdit14 = codigo("DBEdit14", "b_emitente", "Emitente", "CODIGO_CLIENTE_EMITENTE", "EMITENTE", 440, 80, b_emitente);
  DBEdit16 = codigo("DBEdit16", "b_representante", "Agente", "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", 8, 118,
                    b_representante);
  DBEdit3 = codigo("DBEdit3", "b_empenho", "Empenho", "CODIGO_EMPENHO", "DESCRICAO_EMPENHO", 440, 118, b_empenho);
  // Finds the label by the name that the helper composed, \"lbl\" plus the edit's name. Renaming
  // the edit without changing this text would leave a null pointer, which FormShow uses without a
  // test.
  Label_Empenho = static_cast<TLabel *>(FindComponent("lblDBEdit3"));
  DBEdit15 = codigo("DBEdit15", "b_objeto_custo", "Objeto Custo", "CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO", 440, 156,
                    b_objeto_custo);
  Label_ObjetoCusto = static_cast<TLabel *>(FindComponent("lblDBEdit15"));
  DBText_ObjetoCusto = static_cast<TDBText *>(FindComponent("DBText_DBEdit15"));
  // Edit, button, label and description start hidden as a group, so that no part of the row stands
  // alone on the form.
  for (TControl *o : std::initializer_list<TControl *>{DBEdit15, b_objeto_custo, Label_ObjetoCusto, DBText_ObjetoCusto})
    o->SetVisible(false);
  DBEdit1->SetCharCase(ecUpperCase);

  ZoruzoDBRadioGroup1 = CreateControl<TDBRadioGroup>(this, c, "ZoruzoDBRadioGroup1");
  ZoruzoDBRadioGroup1->SetCaption("Origem");
  ZoruzoDBRadioGroup1->SetDataSource(ds);
  ZoruzoDBRadioGroup1->SetDataField("ORIGEM");
  // two rows of four: seven origins in one row cut "Faturamento" and "Adiantamento"
  ZoruzoDBRadioGroup1->SetBounds(8, 156, 680, 54);
  ZoruzoDBRadioGroup1->SetColumns(4);
  ZoruzoDBRadioGroup1->OnClick = [this](TComponent *s) { ZoruzoDBRadioGroup1Change(s); };

  pnlSituacaoAprovacao = CreateControl<TPanel>(this, c, "pnlSituacaoAprovacao");
  // The label and the state text are children of this panel, so showing or hiding it and painting
  // its colour covers both.
  pnlSituacaoAprovacao->SetBounds(700, 152, 190, 40);
  pnlSituacaoAprovacao->SetVisible(false);
  lblSituacaoAprovacao = CreateControl<TLabel>(this, pnlSituacaoAprovacao, "lblSituacaoAprovacao");
  lblSituacaoAprovacao->SetBounds(6, 3, 170, 16);
  DBText_SituacaoAprovacao = CreateControl<TDBText>(this, pnlSituacaoAprovacao, "DBText_SituacaoAprovacao");
  DBText_SituacaoAprovacao->SetDataSource(ds);
  DBText_SituacaoAprovacao->SetDataField("DESCRICAO_SITUACAO_APROVACAO");
  DBText_SituacaoAprovacao->SetBounds(6, 20, 170, 16);

  // The rules of a field run when the focus leaves it, not at each keystroke. Opening a title
  // makes nobody leave a field, which is why FormShow calls some of these handlers itself.
  DBEdit11->OnExit = [this](TComponent *s) { DBEdit11Exit(s); };
  DBEdit30->OnExit = [this](TComponent *s) { DBEdit30Exit(s); };
  DBEdit12->OnExit = [this](TComponent *s) { DBEdit12Exit(s); };
  DBEdit2->OnExit = [this](TComponent *s) { DBEdit2Exit(s); };
  edtCedente->OnExit = [this](TComponent *s) { edtCedenteExit(s); };
  // the edit empties also when the title's row is closed to be read again: nothing to adjust then
  edtCedente->OnChange = [this](TComponent *s) {
    // Visible() also keeps the handler quiet while the form is being prepared, since
    // PageControl1Change runs queries keyed on the title's row.
    if (Visible() && MainTable && MainTable->Active()) PageControl1Change(s);
  };
  DBEdit14->OnExit = [this](TComponent *s) { DBEdit14Exit(s); };
  DBEdit16->OnExit = [this](TComponent *s) { DBEdit16Exit(s); };
  DBEdit3->OnExit = [this](TComponent *s) { DBEdit3Exit(s); };
  DBEdit15->OnExit = [this](TComponent *s) { DBEdit15Exit(s); };
}

void TF_Titulo_Receber_Novo_Detalhe::CriaAbaDocumento() {
  TDataSource *ds = Lista->DS_Titulo_Receber;
  TTabSheet *t = TabDocumento;
  auto edit = [&](const QString &nome, const QString &texto, const QString &campo, int x, int y, int w, TWinControl *pai = nullptr) {
    pai = pai ? pai : t;
    // A label gets the edit's width plus 20 but at least 120, so that captions over narrow fields
    // are not cut: width 40 gives 120, width 150 gives 170. An empty caption creates no label.
    if (!texto.isEmpty()) Rotulo(this, pai, "lbl" + nome, texto, x, y, std::max(w + 20, 120));
    auto *e = CreateControl<TDBEdit>(this, pai, nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y + 16, w, 22);
    return e;
  };
  auto data = [&](const QString &nome, const QString &texto, const QString &campo, int x, int y) {
    Rotulo(this, t, "lbl" + nome, texto, x, y, 124);
    auto *d = CreateControl<TDBDateEdit>(this, t, nome);
    d->SetDataSource(ds);
    d->SetDataField(campo);
    d->SetBounds(x, y + 16, 94, 22);
    return d;
  };
  // Without a source of its own the text reads the title's row; the origin document is the one
  // that passes another source.
  auto texto = [&](const QString &nome, const QString &campo, int x, int y, int w, TDataSource *fonte = nullptr) {
    auto *d = CreateControl<TDBText>(this, t, nome);
    d->SetDataSource(fonte ? fonte : ds);
    d->SetDataField(campo);
    d->SetBounds(x, y, w, 18);
    return d;
  };
  auto codigo = [&](const QString &nome, const QString &botao, const QString &rotulo, const QString &campo,
                    const QString &descricao, int x, int y, TSpeedButton *&b) {
    TDBEdit *e = edit(nome, rotulo, campo, x, y, 70);
    b = CreateControl<TSpeedButton>(this, t, botao);
    b->SetCaption("...");
    b->SetBounds(x + 72, y + 16, 22, 22);
    // The description is 240 wide unless that would pass x 880: at x 440 it keeps 240, while at x
    // 633 only 880 - 731 = 149 remain.
    if (!descricao.isEmpty()) texto("DBText_" + nome, descricao, x + 98, y + 19, std::min(240, 880 - (x + 98)));
    e->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
    b->OnClick = [this, e](TComponent *) { Pesquisa(e); };
    return e;
  };
  DBEdit8 = codigo("DBEdit8", "b_Especie_Cobranca", "Espécie Cobrança", "ID_ESPECIE_COBRANCA", "DESCRICAO_ESPECIE_COBRANCA",
                   8, 4, b_Especie_Cobranca);
  DBEdit27 = codigo("DBEdit27", "b_banco", "Banco", "CODIGO_BANCO", "NOME_BANCO", 440, 4, b_banco);
  DBEdit17 = codigo("DBEdit17", "b_conta_corrente", "Conta Corrente", "NUMERO_CONTA", {}, 8, 42, b_conta_corrente);
  Label_Conta = static_cast<TLabel *>(FindComponent("lblDBEdit17"));
  // Created apart from the helper, which got no description field, because FormShow needs a
  // pointer to hide it together with the account.
  DBText_NomeConta = texto("DBText_NomeConta", "NOME_CONTA_CORRENTE", 106, 61, 240);
  Panel_Correspondente = CreateControl<TPanel>(this, t, "Panel_Correspondente");
  Panel_Correspondente->SetBounds(440, 42, 440, 40);
  DBEdit_BancoCorrespondente = edit("DBEdit_BancoCorrespondente", "Banco Correspondente", "BANCO_CORRESPONDENTE", 4, 0, 60,
                                    Panel_Correspondente);
  DBEdit_ContaCorrespondente = edit("DBEdit_ContaCorrespondente", "Conta Correspondente", "NUMERO_CONTA_CORRES", 180, 0, 90,
                                    Panel_Correspondente);
  for (TDBEdit *e : {DBEdit_BancoCorrespondente, DBEdit_ContaCorrespondente}) Trava(e, true);
  // Shown by FormShow only for a title with a correspondent account; its two fields are locked
  // because they are for display only.
  Panel_Correspondente->SetVisible(false);
  DBEdit_NumeroBanco = edit("DBEdit_NumeroBanco", "Nosso Número", "NUMERO_TITULO_BANCO", 8, 82, 120);
  DBEdit_NossoNumeroCorrespondente =
      edit("DBEdit_NossoNumeroCorrespondente", "Nosso Nº Correspondente", "NOSSO_NUMERO_BCOCORRESPONDENTE", 150, 82, 150);
  for (TDBEdit *e : {DBEdit_NumeroBanco, DBEdit_NossoNumeroCorrespondente}) Trava(e, true);
  DBEdit_NotaSaida = edit("DBEdit_NotaSaida", "Nota Saída", "NOTA_SAIDA", 320, 82, 80);
  DBEdit_EspecieNota = edit("DBEdit_EspecieNota", "Espécie", "ESPECIE_NOTA", 450, 82, 50);
  DBEdit_SerieNota = edit("DBEdit_SerieNota", "Série", "SERIE_NOTA", 580, 82, 40);
  for (TDBEdit *e : {DBEdit_NotaSaida, DBEdit_EspecieNota, DBEdit_SerieNota}) Trava(e, true);
  Panel_NotaEntrada = CreateControl<TPanel>(this, t, "Panel_NotaEntrada");
  Panel_NotaEntrada->SetBounds(580, 124, 140, 40);
  DBEdit_NotaEntrada = edit("DBEdit_NotaEntrada", "Nota Entrada", "NOTA_ENTRADA", 4, 0, 90, Panel_NotaEntrada);
  Trava(DBEdit_NotaEntrada, true);
  // FormActivate shows this panel when the title has an incoming invoice.
  Panel_NotaEntrada->SetVisible(false);
  Label_DocumentoOrigem = Rotulo(this, t, "Label_DocumentoOrigem", "Documento Origem", 720, 82, 150);
  // Needs Q_Documento to exist already, which the order in the constructor guarantees. The form
  // owns the source and frees it.
  DS_Documento = new TDataSource(this);
  DS_Documento->SetDataSet(Q_Documento);
  DBText_DocumentoOrigem = texto("DBText_DocumentoOrigem", "NUMERO_DOCUMENTO", 720, 101, 150, DS_Documento);

  ZoruzoDBDateTimeEdit1 = data("ZoruzoDBDateTimeEdit1", "Emissão", "DATA_EMISSAO", 8, 124);
  Label_Emissao = static_cast<TLabel *>(FindComponent("lblZoruzoDBDateTimeEdit1"));
  ZoruzoDBDateTimeEdit3 = data("ZoruzoDBDateTimeEdit3", "Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", 133, 124);
  ZoruzoDBDateTimeEdit2 = data("ZoruzoDBDateTimeEdit2", "Vencimento", "DATA_VENCIMENTO", 258, 124);
  ZoruzoDBDateTimeEdit2->SetHint("Sábado, domingo ou feriado: o título vence no dia útil seguinte, como os das notas.");
  ZoruzoDBDateTimeEdit2->SetShowHint(true);
  DBDate_Desconto = data("DBDate_Desconto", "Data Desconto", "DATA_DESCONTO", 383, 124);
  DBDate_Baixa = data("DBDate_Baixa", "Liquidação", "DATA_BAIXA", 508, 124);
  Trava(DBDate_Baixa, true);
  DBEdit13 = codigo("DBEdit13", "b_indice", "Índice", "CODIGO_INDICE", "DESCRICAO_INDICE", 633, 124, b_indice);
  Panel_CotacaoDia = CreateControl<TPanel>(this, t, "Panel_CotacaoDia");
  Panel_CotacaoDia->SetBounds(560, 184, 330, 22);
  CriaRotulo(this, Panel_CotacaoDia, "Label_CotacaoDia", "Cotação Dia", 2, 2, 80);
  DBText_CotacaoDia = CreateControl<TDBText>(this, Panel_CotacaoDia, "DBText_CotacaoDia");
  DBText_CotacaoDia->SetDataSource(ds);
  DBText_CotacaoDia->SetDataField("COTACAO_DIA");
  DBText_CotacaoDia->SetBounds(86, 2, 240, 18);
  // FormShow turns it on for titles in a currency other than the national one.
  Panel_CotacaoDia->SetVisible(false);

  DBEdit_Valor = edit("DBEdit_Valor", "Valor", "VALOR", 8, 166, 100);
  DBEdit_Multa = edit("DBEdit_Multa", "Multa %", "MULTA", 114, 166, 70);
  DBEdit_Mora = edit("DBEdit_Mora", "Mora Diária R$", "MORA_DIARIA", 190, 166, 80);
  DBEdit_Desconto = edit("DBEdit_Desconto", "Desconto", "DESCONTO", 276, 166, 70);
  DBEdit_Despesas = edit("DBEdit_Despesas", "Despesas", "DESPESAS", 352, 166, 70);
  DBEdit_Abatimento = edit("DBEdit_Abatimento", "Abatimento", "ABATIMENTO", 428, 166, 80);
  Trava(DBEdit_Abatimento, true);
  DBEdit_ValorAtualizado = edit("DBEdit_ValorAtualizado", "Valor Atualizado", "VALOR_ATUALIZADO", 8, 208, 100);
  DBEdit_ValorAberto = edit("DBEdit_ValorAberto", "Em Aberto", "VALOR_ABERTO", 114, 208, 100);
  for (TDBEdit *e : {DBEdit_ValorAtualizado, DBEdit_ValorAberto}) Trava(e, true);
  Label_CifraNacional1 = texto("Label_CifraNacional1", "CIFRA_MOEDA_NACIONAL", 218, 228, 30);
  Rotulo(this, t, "lblDBMemo_Observacao", "Observação", 8, 250);
  DBMemo_Observacao = CreateControl<TDBMemo>(this, t, "DBMemo_Observacao");
  DBMemo_Observacao->SetDataSource(ds);
  DBMemo_Observacao->SetDataField("OBSERVACAO");
  DBMemo_Observacao->SetMaxLength(1024);
  DBMemo_Observacao->SetBounds(8, 268, 860, 70);

  DBEdit8->OnExit = [this](TComponent *s) { DBEdit8Exit(s); };
  DBEdit27->OnEnter = [this](TComponent *s) { DBEdit27Enter(s); };
  DBEdit27->OnExit = [this](TComponent *s) { DBEdit27Exit(s); };
  // The account and the three invoice fields share one pair of handlers, so the sender is passed
  // on to tell which of them changed or was left.
  for (TDBEdit *e : {DBEdit17, DBEdit_NotaSaida, DBEdit_EspecieNota, DBEdit_SerieNota}) {
    e->OnChange = [this](TComponent *s) { DBEdit17Change(s); };
    e->OnExit = [this](TComponent *s) { DBEdit17Exit(s); };
  }
  DBEdit13->OnExit = [this](TComponent *s) { DBEdit13Exit(s); };
  DBEdit_Valor->OnExit = [this](TComponent *s) { DBEdit_ValorExit(s); };
  DBEdit_Desconto->OnEnter = [this](TComponent *s) { DBEdit_DescontoEnter(s); };
  DBEdit_Desconto->OnExit = [this](TComponent *s) { DBEdit_DescontoExit(s); };
  ZoruzoDBDateTimeEdit3->OnExit = [this](TComponent *s) { ZoruzoDBDateTimeEdit3Exit(s); };
}

// ---- life cycle ------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::FormCreate(TComponent *Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  F_Titulo_Receber_Novo_Detalhe = this;
  // Both helper forms are created once and owned by this one; b_parcelaClick shows the same
  // F_Parcelas each time and must set its captions and mode before every use.
  F_Instrucao = CreateForm<TF_Titulo_Receber_Novo_Detalhe_Instrucao>(this);
  F_Parcelas = CreateForm<TF_GerarParcelasContasReceber>(this);
  ZoruzoDBRadioGroup1->Items()->Clear();
  // Runs parallel to the captions: entry n is the value stored for button n, so both lists must
  // grow together. Other methods rely on the positions too: index 0 is taken as \"D\", and
  // FormShow frees indexes 0 and 1.
  QStringList valores;
  for (auto [texto, valor] : {std::pair{"Diversos", "D"}, std::pair{"Previsões", "P"}, std::pair{"Faturamento", "F"},
                              std::pair{"Contrato", "T"}, std::pair{"Adiantamento", "A"}}) {
    ZoruzoDBRadioGroup1->Items()->Add(texto);
    valores << valor;
  }
  // With this option \"M\" takes index 5 and \"O\" moves to 6; without it \"O\" is 5. New origins
  // therefore belong after the first two, whose positions are used as fixed numbers.
  if (RetornaConfiguracao("utiliza_academico").toInt() == 1) {
    ZoruzoDBRadioGroup1->Items()->Add("Mensalidades");
    valores << "M";
  }
  ZoruzoDBRadioGroup1->Items()->Add("Conversão");
  valores << "O";
  // Assigned once the captions are complete, so that each button has its value.
  ZoruzoDBRadioGroup1->SetValues(valores);
  ImpressaoBoletoPelaTelaTituloReceber = false;
  vErroHomologacao = false;
}

// Prepares the form for the row that is current in the list. It reads the company's parameters,
// opens the dependent data, sets the locks of the mode and then applies exceptions one by one. A
// new exception has to stand after AplicaRegrasDoModo, or that call may overwrite it.
void TF_Titulo_Receber_Novo_Detalhe::FormShow(TComponent *Sender) {
  PesquisarConta = false;
  mora = multa = 0;
  plano_contas_unificado = RetornaConfiguracao("PLANO_CONTAS_UNIFICADO").toInt();
  nUtilizaEmpresaLocal = RetornaConfiguracao("UTILIZA_EMPRESA_LOCAL").toInt();
  Label_Empenho->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  MainTable = Lista->Q_Titulo_Receber;
  TQuery *t = MainTable;
  const double chave = t->FieldByName("CHAVE")->AsFloat();
  Q_Documento->Close();
  Q_Documento->ParamByName("SEQUENCIAL")->SetAsFloat(chave);
  Q_Documento->Open();
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA")->SetAsFloat(t->FieldByName("CODIGO_EMPRESA")->AsFloat());
  Q_Parametros->Open();
  // A null collection species reads as 0 and so gives \"Movimento\", the same as a stored 0.
  Label_Emissao->SetCaption(Q_Parametros->FieldByName("CODIGO_ESPECIE_COBRANCA")->AsFloat() == 0 ? "Movimento" : "Emissão");
  FirstTabField = DBEdit11;
  // When the form is used for printing a boleto, the base's opening steps and the first focus
  // further down are both skipped.
  if (!ImpressaoBoletoPelaTelaTituloReceber) TF_DetailGrid2::FormShow(Sender);
  // A new title is left out, as it has no saved account to check yet.
  if (t->State() != dsInsert && plano_contas_unificado == 1)
    verifica_conta_contabil(t->FieldByName("CODIGO_EMPENHO")->Value());
  Panel_Correspondente->SetVisible(!t->FieldByName("SEQ_CONTA_CORRESPONDENTE")->IsNull());
  AbreHistoricos();
  AbreInstrucoes();
  TabObservacoes->SetTabVisible(RetornaConfiguracao("codigo_cooperativa").toDouble() > 0);
  Label_CGC->SetCaption(RetornaCampo("KOVRA_FIN.CLIENTE", "CGC", "CODIGO_CLIENTE", {}, t->FieldByName("CODIGO_CLIENTE")->AsString())
                            .toString());
  PageControl1->SetActivePage(TabDocumento);
  if (!t->FieldByName("CODIGO_EMPENHO")->IsNull() && Editando()) DBEdit3Exit(DBEdit3);
  // Runs the entry and exit rules of the bank in the order of a real visit to the field, without
  // moving the focus.
  DBEdit27Enter(DBEdit27);
  DBEdit27Exit(DBEdit27);
  DBEdit30Exit(DBEdit30);
  TabLucrosPerdas->SetTabVisible(RetornaConfiguracao("controla_lucro_perda").toInt() == 1);
  // An instruction that changes the discount takes it out of the user's hands, so the field opens
  // only when the title has none. The same test is repeated after a save and on a change of page,
  // since instructions can be added meanwhile.
  HabilitaDesconto(!PossuiInstrucaoCampo("T"));
  AjustaDataDesconto();
  // Must come before the exceptions below. For a new title it opens the bank, for example, which
  // the next block may have to lock again.
  AplicaRegrasDoModo();
  if (t->FieldByName("ORIGEM")->AsString() == "D" && !t->FieldByName("ID_ESPECIE_COBRANCA")->IsNull()) {
    auto especie = RetornaCampo("KOVRA_FIN.ESPECIE_COBRANCA", "TIPO", "ID_ESPECIE_COBRANCA", {},
                                t->FieldByName("ID_ESPECIE_COBRANCA")->AsString());
    // The bank is closed for a \"CO\" species while no correspondent bank is filled in. With a
    // correspondent bank, or with another type, it is open. The edit is both locked and disabled,
    // so it does not take the focus either.
    const bool trava = especie.toString() == "CO" && t->FieldByName("BANCO_CORRESPONDENTE")->IsNull();
    Trava(DBEdit27, trava);
    DBEdit27->SetEnabled(!trava);
    b_banco->SetEnabled(!trava);
  }
  gerou_parcela = gerou_abatimento_integral = false;
  // Reopens the title number that the rules of an invoiced title have just locked. It applies to a
  // row with a NUMERO_RECNO_DATAFLEX, or to an invoiced one that has an integration date.
  if (RetornaConfiguracao("CALCULO_FATURAMENTO").toString() == "METODO_C" &&
      (!t->FieldByName("NUMERO_RECNO_DATAFLEX")->IsNull() ||
       (!t->FieldByName("DATA_INTEGRACAO")->IsNull() && t->FieldByName("ORIGEM")->AsString() == "F"))) {
    DBEdit1->SetEnabled(true);
    Trava(DBEdit1, false);
  }
  // Index 0 is \"Diversos\", the first caption added in FormCreate.
  if (ZoruzoDBRadioGroup1->ItemIndex() == 0) {
    const bool emitente = RetornaConfiguracao("UTILIZA_EMITENTE_TITULO").toInt() != 0;
    DBEdit14->SetEnabled(emitente);
    b_emitente->SetEnabled(emitente);
  }
  const bool conta = RetornaConfiguracao("conta_corrente_titulo_receber").toInt() == 1;
  for (TControl *o : std::initializer_list<TControl *>{DBEdit17, b_conta_corrente, DBText_NomeConta, Label_Conta})
    o->SetVisible(conta);
  const QVariant nacional = RetornaConfiguracao("MOEDA_NACIONAL");
  // A null index counts as national currency. With national currency 1, index 2 shows the
  // quotation panel, while index 1 or null hides it.
  const bool estrangeira = !t->FieldByName("CODIGO_INDICE")->IsNull() &&
                           t->FieldByName("CODIGO_INDICE")->AsFloat() != nacional.toDouble();
  Panel_CotacaoDia->SetVisible(estrangeira);
  // Only tightens: when the rules of the mode have disabled the button, the index is left as they
  // set it. Otherwise a title that already has settlements keeps its index.
  if (b_indice->Enabled()) {
    const bool comBaixa = !Q_Baixa->IsEmpty();
    Trava(DBEdit13, comBaixa);
    b_indice->SetEnabled(!comBaixa);
  }
  MontaResumo();
  DBEdit30Exit(DBEdit30);
  // A title tied to an advance keeps its client. The key is turned into an integer before it
  // becomes text because QString::number on a double keeps six digits: 1234567 would be written as
  // 1.23457e+06 and match no row.
  if (t->State() == dsEdit &&
      !RetornaCampo("KOVRA_FIN.ADIANTAMENTO_RESARCIMENTO", "ID_ADIANTAMENTO_FORNECEDOR", "SEQUENCIAL_TITULO_RECEBER", {},
                    QString::number(qint64(chave)))
           .isNull()) {
    Trava(DBEdit2, true);
    b_cliente->SetEnabled(false);
  }
  old_banco = t->FieldByName("CODIGO_BANCO")->AsFloat();
  old_conta = t->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat();
  // Only a new title that is not an invoiced one may choose its origin, among the first two.
  const bool livre = t->State() == dsInsert && t->FieldByName("ORIGEM")->AsString() != "F";
  for (int i = 0; i < ZoruzoDBRadioGroup1->Items()->Count(); ++i)
    ZoruzoDBRadioGroup1->Buttons(i)->SetEnabled(livre && (i <= 1));
  HabilitaEmpresaLocal(!PossuiInstrucaoCampo("L"));
  if (!ImpressaoBoletoPelaTelaTituloReceber) FocaPrimeiroCampo();
  Label_CifraNacional1->SetVisible(estrangeira);
  // Release destroys the old form only after its pending messages, so the pointer can be replaced
  // right away. Each opening thus starts with a new one, connected to the comments of this title.
  if (F_Acompanhamento) F_Acompanhamento->Release();
  F_Acompanhamento = CreateForm<TF_Acompanhamento_Titulo_Receber>(this);
  F_Acompanhamento->Comentarios = Q_Comentario;
  // A null sequence reads as 0 and means no link. For a linked title the origin, the client and
  // both companies are fixed, and this has to follow the mode rules because they unlock the
  // company when replication is off.
  if (t->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat() != 0) {
    ZoruzoDBRadioGroup1->SetEnabled(false);
    for (TDBEdit *e : {DBEdit2, DBEdit11, DBEdit30}) Trava(e, true);
    for (TSpeedButton *b : {b_cliente, b_Local, b_empresa}) b->SetEnabled(false);
  }
  // Comes after the mode rules, because they lock or unlock the same date and the list has the say
  // over it.
  AjustaDataEmissao();
  AtualizaBotaoAprovacao();
  // A manual title under approval, approved or rejected is closed for editing; \"P\" or a null
  // state leaves it open. It stands after AjustaDataEmissao, which could otherwise open the issue
  // date again.
  if (t->FieldByName("MANUAL")->AsInteger() == 1 && t->FieldByName("ORIGEM")->AsString() == "D" &&
      t->FieldByName("SITUACAO_APROVACAO")->AsString() != "P" && !t->FieldByName("SITUACAO_APROVACAO")->IsNull())
    HabilitaCamposDocumento(false);
  Panel_ComissaoTransferida->SetVisible(false);
}

void TF_Titulo_Receber_Novo_Detalhe::FormActivate(TComponent *Sender) {
  TF_DetailGrid2::FormActivate(Sender);
  Panel_NotaEntrada->SetVisible(MainTable && !MainTable->FieldByName("NOTA_ENTRADA")->IsNull());
}

// The rules of the mode the title is opened in.
void TF_Titulo_Receber_Novo_Detalhe::AplicaRegrasDoModo() {
  TQuery *t = MainTable;
  // A new title has everything open, and the return skips the rest, including the company rule for
  // replication at the end.
  if (t->State() == dsInsert) return HabilitaCamposDocumento(true);
  const QString origem = t->FieldByName("ORIGEM")->AsString();
  const std::initializer_list<TWinControl *> todos = {DBEdit12, DBEdit1, DBEdit16, DBEdit2, DBEdit3, DBEdit15, DBEdit13,
                                                      DBEdit_Valor, DBEdit_Mora, DBEdit8, ZoruzoDBDateTimeEdit1,
                                                      ZoruzoDBDateTimeEdit3, ZoruzoDBDateTimeEdit2};
  if (origem == "F" || origem == "M") {
    // These titles take their contents from elsewhere, so only what HabilitaCamposDocumento leaves
    // open can be changed.
    HabilitaCamposDocumento(false);
  } else if (origem == "P") {
    // A forecast can be edited freely except for its client, which is locked again right after the
    // loop.
    for (TWinControl *c : todos) Trava(c, false);
    Trava(DBEdit2, true);
    b_cliente->SetEnabled(false);
    for (TSpeedButton *b : {B_Especie, b_representante, b_empenho, b_objeto_custo, b_indice, b_Especie_Cobranca})
      b->SetEnabled(true);
  } else {
    // Other origins depend on the user's employee record. A user without one gets an empty answer,
    // which differs from \"1\" and so counts as not allowed.
    const bool pode = RetornaCampo("KOVRA_RH.FUNCIONARIO", "ALTERAR_TITULO", "USERNAME", {}, RetornaUsuario().trimmed())
                          .toString() == "1";
    // DBEdit12 stays unlocked whatever the permission; the other fields follow it.
    for (TWinControl *c : todos) Trava(c, !pode && c != DBEdit12);
    if (pode) Trava(DBEdit12, false);
    for (TSpeedButton *b : {b_Especie_Cobranca, b_representante, b_cliente, b_empenho, b_indice, b_objeto_custo})
      b->SetEnabled(pode);
    DBEdit13->SetEnabled(pode);
  }
  // With data replication the company of an existing title is fixed. This also sets the field for
  // origins handled above, so it overrides what HabilitaCamposDocumento did to it.
  const bool replicacao = RetornaConfiguracao("utiliza_replicacao_dados").toInt() == 1;
  Trava(DBEdit30, replicacao);
  b_empresa->SetEnabled(!replicacao);
}

// True opens the whole document. False is not its mirror image: it locks a smaller group, keeps
// the bank open and decides value, interest, species and accounting from the context and the row.
// Whoever adds a field has to consider both branches.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaCamposDocumento(bool Habilita) {
  TQuery *t = MainTable;
  const std::initializer_list<TWinControl *> campos = {DBEdit1, DBEdit16, DBEdit2, DBEdit3, DBEdit15, DBEdit13,
                                                       DBEdit_Valor, DBEdit_Mora, DBEdit8, DBEdit12, DBEdit27, DBEdit30,
                                                       DBEdit_Multa, DBEdit_Desconto, DBEdit_Despesas,
                                                       ZoruzoDBDateTimeEdit1, ZoruzoDBDateTimeEdit3, ZoruzoDBDateTimeEdit2};
  const std::initializer_list<TSpeedButton *> botoes = {b_representante, b_cliente, b_empenho, b_objeto_custo, b_indice,
                                                        b_Especie_Cobranca, B_Especie, b_banco, b_empresa};
  if (Habilita) {
    for (TWinControl *c : campos) {
      // Trava alone does not revive an edit that was disabled, as the index is in the closing
      // branch, so it is enabled first.
      c->SetEnabled(true);
      Trava(c, false);
    }
    for (TSpeedButton *b : botoes) b->SetEnabled(true);
    return;
  }
  for (TWinControl *c : std::initializer_list<TWinControl *>{DBEdit1, DBEdit16, DBEdit2, DBEdit3, DBEdit15,
                                                            ZoruzoDBDateTimeEdit1, ZoruzoDBDateTimeEdit3, ZoruzoDBDateTimeEdit2})
    Trava(c, true);
  DBEdit13->SetEnabled(false);
  for (TSpeedButton *b : {b_representante, b_cliente, b_empenho, b_indice, b_objeto_custo}) b->SetEnabled(false);
  // The bank stays editable on a closed document; both calls are needed because FormShow may have
  // locked and disabled it.
  Trava(DBEdit27, false);
  DBEdit27->SetEnabled(true);
  // The value can be changed only while the context says that the outgoing invoice is open.
  Trava(DBEdit_Valor, !Lista->Contexto.NotaSaidaAberta);
  const QString origem = t->FieldByName("ORIGEM")->AsString();
  // Applies to companies without a default collection species, where null also reads as 0. For the
  // others, the interest and species fields keep the state they had.
  if (Q_Parametros->Active() && Q_Parametros->FieldByName("CODIGO_ESPECIE_COBRANCA")->AsFloat() == 0) {
    // Both marks are required: an invoiced title with an integration date and a record number gets
    // interest, species, client and agent opened, while one with just the date has interest and
    // species locked.
    const bool integrado = origem == "F" && !t->FieldByName("DATA_INTEGRACAO")->IsNull() &&
                           !t->FieldByName("NUMERO_RECNO_DATAFLEX")->IsNull();
    Trava(DBEdit_Mora, !integrado);
    Trava(DBEdit8, !integrado);
    if (integrado) {
      for (TWinControl *c : {DBEdit2, DBEdit16}) Trava(c, false);
      for (TSpeedButton *b : {b_cliente, b_representante, b_Especie_Cobranca}) b->SetEnabled(true);
    }
  }
  // A manual title of a company that does not approve them keeps its accounting open; so does a
  // title that came without a commitment, which its save requires (its collection species gave
  // it none): the clerk completes it.
  const bool contabilAberta = (origem == "D" && Q_Parametros->Active() &&
                               Q_Parametros->FieldByName("OBRIG_APROV_RECEBER_MANUAIS")->AsInteger() == 0) ||
                              t->FieldByName("CODIGO_EMPENHO")->AsString().trimmed().isEmpty();
  // Takes back, for the commitment and the cost object, the lock set above. With mandatory
  // approval and a commitment filled in they stay closed; a commitment of blanks counts as missing
  // and opens them.
  for (TWinControl *c : {DBEdit3, DBEdit15}) Trava(c, !contabilAberta);
  b_empenho->SetEnabled(contabilAberta);
  b_objeto_custo->SetEnabled(contabilAberta);
}

// The decision belongs to the list form, so that both screens follow one rule. Enabled state,
// read-only and colour are all set each time, which lets the call correct whatever the mode rules
// left.
void TF_Titulo_Receber_Novo_Detalhe::AjustaDataEmissao() {
  const bool habilita = Lista->habilitarDataEmissao(MainTable);
  ZoruzoDBDateTimeEdit1->SetEnabled(habilita);
  ZoruzoDBDateTimeEdit1->SetReadOnly(!habilita);
  if (!habilita) ZoruzoDBDateTimeEdit1->SetColor(CorBotaoFace);
  else ZoruzoDBDateTimeEdit1->SetColor(clWindow);
}

// The list is in the order of the form, and the first field that is focusable and not read-only
// wins. If none qualifies the focus stays where it is.
void TF_Titulo_Receber_Novo_Detalhe::FocaPrimeiroCampo() {
  for (TWinControl *c : std::initializer_list<TWinControl *>{
           DBEdit11, DBEdit30, DBEdit12, DBEdit1, DBEdit2, DBEdit14, DBEdit16, DBEdit3, DBEdit15, DBEdit8, DBEdit27,
           DBEdit17, DBEdit_BancoCorrespondente, DBEdit_ContaCorrespondente, DBEdit_NotaSaida, DBEdit_EspecieNota,
           DBEdit_SerieNota, DBEdit13, DBEdit_Valor, DBEdit_Multa, DBEdit_Mora}) {
    // The cast is unchecked, so only descendants of TCustomEdit may be added to the list above.
    auto *e = static_cast<TCustomEdit *>(c);
    if (c->CanFocus() && !e->ReadOnly()) {
      c->SetFocus();
      return;
    }
  }
}

// Tells whether a collection instruction of this title changes the field with the given code.
// COUNT returns one row even without a match, so no test for an empty result is needed. Two
// matching instructions for \"T\" give true, and the callers then pass false to HabilitaDesconto.
bool TF_Titulo_Receber_Novo_Detalhe::PossuiInstrucaoCampo(const QString &Campo) {
  auto q = NovaConsulta(
      "SELECT COUNT(*) QTDE FROM KOVRA_FIN.INSTRUCAO_TITULO IT, KOVRA_FIN.INSTRUCAO_COBRANCA IC\n"
      "WHERE IC.ID_INSTRUCAO_COBRANCA = IT.ID_INSTRUCAO_COBRANCA AND IT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL\n"
      "  AND IC.CAMPO_MODIFICACAO = :CAMPO");
  q->ParamByName("SEQUENCIAL")->SetAsFloat(MainTable->FieldByName("CHAVE")->AsFloat());
  q->ParamByName("CAMPO")->SetAsString(Campo.toUpper());
  q->Open();
  return q->FieldByName("QTDE")->AsInteger() > 0;
}

// Loads the data of a page when it is chosen, then refreshes the locks that depend on
// instructions. It does not use its sender, which lets the change of the assignor call it as well.
void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change(TComponent *) {
  Panel_ComissaoTransferida->SetVisible(false);
  TTabSheet *aba = PageControl1->ActivePage();
  // The comments are read again at each visit, so lines added in the meantime appear.
  if (aba == TabComentarios) ReabreDataSet(Q_Comentario);
  else if (aba == TabConversao) AbreConversao();
  else if (aba == TabComissao) AbreComissao();
  else if (aba == TabNegociacao) CheckBox_Retornado->SetChecked(MainTable->FieldByName("RETORNADO_CARTEIRA_COBRANC")->AsInteger() == 1);
  else if (aba == TabBoleto) {
    AbreBoletos();
    AjustaBotoesBoleto();
  } else if (aba == TabSerasa) AbreSerasa();
  AjustaBotoesBoletoSupplier();
  HabilitaDesconto(!PossuiInstrucaoCampo("T"));
  HabilitaEmpresaLocal(!PossuiInstrucaoCampo("L"));
  // Clears today's quotation of a title that is fully received. Nothing open and a net amount of
  // 150 in one of the three columns clears it; nothing open with all three at 0 leaves it.
  // Editando() is required because assigning a field outside edit raises an error.
  if (MainTable->FieldByName("VALOR_ABERTO")->AsFloat() == 0 && Q_Resumo->Active() &&
      (Q_Resumo->FieldByName("VALOR_LIQUIDO_N")->AsFloat() > 0 || Q_Resumo->FieldByName("VALOR_LIQUIDO_E1")->AsFloat() > 0 ||
       Q_Resumo->FieldByName("VALOR_LIQUIDO_E2")->AsFloat() > 0) &&
      Editando())
    MainTable->FieldByName("COTACAO_HOJE")->SetAsFloat(0);
}

// The base starts the new row first; the rest removes what the previous title left on the form.
void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(TComponent *Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  Label_CGC->SetCaption({});
  b_parcela->SetEnabled(true);
  mora = multa = 0;
  // The company may still be locked by the replication or packing list rules of the title shown
  // before.
  Trava(DBEdit30, false);
  b_empresa->SetEnabled(true);
  // The id lives in the list form, so it is cleared here and again on closing to keep it from
  // passing to another title.
  Lista->id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::PostaObservacoes() {
  // Post raises an error in a dataset that is only browsing, hence the test. The line goes to the
  // cached updates, which FormClose can still discard.
  if (Q_Observacao->State() == dsEdit || Q_Observacao->State() == dsInsert) Q_Observacao->Post();
}

// The observation lines travel in the title's own transaction (OnCommit of the save).
void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(TComponent *Sender) {
  // The exit rules and the open observation line have to be settled before the base saves, so that
  // the save includes their results.
  ExecutaOnExit();
  PostaObservacoes();
  TF_DetailGrid2::B_GravaClick(Sender);
  // Evaluated again because the instructions stored for the title may differ after the save.
  HabilitaDesconto(!PossuiInstrucaoCampo("T"));
  HabilitaEmpresaLocal(!PossuiInstrucaoCampo("L"));
}

// A goods return's title is written in the return's transaction; a failing save undoes its
// own writes only, and the row stays in edit.
void TF_Titulo_Receber_Novo_Detalhe::Grava() {
  if (!Lista->Contexto.TituloDevolucao) {
    TF_DetailGrid2::Grava();
    return;
  }
  TF_Recebimento_Titulo::TGravacao gravacao(true);
  // Puts ConfirmaTransacao back on every way out, an exception included. The reference is bound
  // and the old value copied before the flag is lowered: true on entry becomes false during the
  // save and true again afterwards. Without it a failed save would leave later ones without their
  // commit.
  struct Restaura {
    bool &confirma, antes;
    ~Restaura() { confirma = antes; }
  } restaura{ConfirmaTransacao, ConfirmaTransacao};
  ConfirmaTransacao = false;
  TF_DetailGrid2::Grava();
  // Reached only when the save returned normally; on an exception it is skipped and the writes are
  // undone.
  gravacao.Confirma();
}

void TF_Titulo_Receber_Novo_Detalhe::FormClose(TComponent *Sender, TCloseAction &Action) {
  // Posted before the base decides about closing, so that a line still being typed counts among
  // the pending updates.
  PostaObservacoes();
  // For a goods return what was not saved is dropped without asking.
  if (Lista->Contexto.TituloDevolucao) {
    if (MainTable->State() == dsInsert || MainTable->State() == dsEdit) MainTable->Cancel();
    Cancela();
  } else TF_DetailGrid2::FormClose(Sender, Action);
  // The close was refused and the form stays open, so nothing may be discarded or reset.
  if (Action == caNone) return;
  // Whatever was not saved by now is dropped, so it cannot be written together with another title.
  if (Q_Observacao->Active() && Q_Observacao->UpdatesPending()) Q_Observacao->CancelUpdates();
  if (gerou_abatimento_integral) Lista->B_Pesquisa->Click();
  // b_parcelaClick left the list's query holding a single key. The filters are reset and the
  // search repeated by numero, with every filter set before the final click because that click
  // runs the search.
  if (gerou_parcela) {
    TQuery *t = Lista->Q_Titulo_Receber;
    t->Close();
    t->ParamByName("chave")->SetAsFloat(0);
    Lista->DBLookupComboBox1->SetKeyValue(0);
    Lista->CheckBox1->SetChecked(true);
    Lista->CheckBox2->SetChecked(false);
    Lista->CheckBox3->SetChecked(false);
    Lista->ComboBox1->SetItemIndex(0);
    // Called by hand because setting ItemIndex in code does not fire OnChange.
    Lista->ComboBox1Change(Lista->ComboBox1);
    Lista->ComboBox2->SetItemIndex(0);
    Lista->Word_Search->SetText(numero);
    Lista->B_Pesquisa->Click();
  }
  // The captions go back to their defaults, so the currency names of one title do not appear on
  // the next.
  Label_MoedaNacional->SetCaption("Moeda Nacional");
  for (TLabel *l : {Label_Liquidado, Label_Liquidado1, Label_Liquidado2}) l->SetCaption("Liquidado");
  Lista->id_adiantamento_fornecedor = 0;
}

// ---- installments ------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(TComponent *) {
  TQuery *t = MainTable;
  // The installments split this amount, so the dialog is not opened without it.
  if (DBEdit_Valor->Text().trimmed().isEmpty()) {
    MessageDlg("Valor deve ser digitado !", mtError, {mbOK});
    DBEdit_Valor->SetFocus();
    return;
  }
  // The title has to be stored before installments are generated from it; Altera then returns the
  // form to editing.
  if (Editando()) {
    Grava();
    Altera();
  }
  F_Parcelas->Label3->SetCaption(t->FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime().date().toString("dd/MM/yyyy"));
  F_Parcelas->Label7->SetCaption(FormatFloat("##,###,##0.00", t->FieldByName("VALOR")->AsFloat()));
  // A positive ValorContrato selects the contract mode: 12000 calls DefineModo(true, 12000), while
  // 0 gives the normal mode.
  F_Parcelas->DefineModo(ValorContrato > 0, ValorContrato);
  F_Parcelas->ShowModal();
  // In contract mode the form closes here, before gerou_parcela is set, so closing does not repeat
  // the list search for installments.
  if (ValorContrato > 0) return Close();
  // Zero means that the dialog reported no new title. With 0 and a current key of 501 the same
  // title is read again; with 502 the form moves on to 502.
  double chave = F_Parcelas->v_new_sequencial;
  if (chave == 0) chave = t->FieldByName("CHAVE")->AsFloat();
  t->Close();
  t->ParamByName("empresa")->SetAsFloat(0);
  t->ParamByName("chave")->SetAsFloat(chave);
  // All three states are requested, so that the key is found whether the title is open, settled or
  // overdue.
  for (const char *p : {"aberto", "liquidado", "vencido"}) t->ParamByName(p)->SetAsString("S");
  t->Open();
  t->Edit();
  PageControl1->SetActivePage(TabDocumento);
  if (ZoruzoDBDateTimeEdit3->CanFocus()) ZoruzoDBDateTimeEdit3->SetFocus();
  // From here on the list's query holds only this title, and the flag makes FormClose rebuild the
  // list.
  gerou_parcela = true;
}

// ---- approval of manual titles --------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::AtualizaBotaoAprovacao() {
  // Change handlers may call this while the form is still being set up, when there is no row to
  // judge.
  if (!Visible() || !MainTable) return;
  // All three conditions are needed: the company requires approval, the title is manual and its
  // origin is \"Diversos\". The button and the state panel appear and disappear together.
  const bool mostra = Q_Parametros->Active() && Q_Parametros->FieldByName("OBRIG_APROV_RECEBER_MANUAIS")->AsInteger() == 1 &&
                      MainTable->FieldByName("MANUAL")->AsInteger() == 1 && ZoruzoDBRadioGroup1->ItemIndex() == 0;
  B_EnviarAprovacao->SetVisible(mostra);
  pnlSituacaoAprovacao->SetVisible(mostra);
  if (!mostra) return;
  AtualizaCorSituacaoAprovacao();
  const bool enviar = MainTable->FieldByName("SITUACAO_APROVACAO")->AsString() == "P";
  // Holds what the next click will do: true for \"P\", which sends the title, and false for states
  // such as \"A\" or \"R\", which return it to editing. The caption must always agree with it.
  EnviaAprovacao = enviar;
  B_EnviarAprovacao->SetCaption(enviar ? "Enviar Aprovação" : "Retornar Edição");
  B_EnviarAprovacao->SetHint(enviar ? "Enviar Título para Aprovação" : "Retornar Enviar Título Edição");
}

// Paints the state: blue for pending, yellow for waiting, green for approved and red for rejected.
// Unknown codes keep the blue.
void TF_Titulo_Receber_Novo_Detalhe::AtualizaCorSituacaoAprovacao() {
  QString s = MainTable->FieldByName("SITUACAO_APROVACAO")->AsString();
  if (s.isEmpty()) s = "P";
  lblSituacaoAprovacao->SetCaption("Aprovação");
  TColor texto = clWhite, fundo = TColor(RGB(43, 120, 228));
  // The one state with black text, because white would be hard to read on yellow.
  if (s == "N") {
    texto = clBlack;
    fundo = clYellow;
  } else if (s == "A") {
    fundo = TColor(RGB(0, 158, 15));
  } else if (s == "R") {
    lblSituacaoAprovacao->SetCaption("Reprovação");
    fundo = TColor(RGB(255, 0, 0));
  }
  pnlSituacaoAprovacao->SetColor(fundo);
  lblSituacaoAprovacao->Font()->SetColor(texto);
  DBText_SituacaoAprovacao->Font()->SetColor(texto);
}

void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick(TComponent *) {
  TQuery *t = MainTable;
  // The statement below works on the stored row, so changes are saved first; an unaltered row is
  // spared the save.
  if (Editando() && VerificaRegistroAlterado(t)) {
    Grava();
    Altera();
  }
  if (!t->FieldByName("DATA_BAIXA")->IsNull()) {
    MessageDlg("Operação não permitida! O Título já foi baixado.", mtError, {mbOK});
    return;
  }
  const QString situacao = t->FieldByName("SITUACAO_APROVACAO")->AsString();
  // A title waiting for a decision cannot be changed from here in either direction. What remains
  // is \"P\", which is sent and becomes \"N\", and states such as \"A\" or \"R\", which go back to
  // \"P\".
  if (situacao == "N") {
    MessageDlg("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
               "Aprovação para Reabrir e realizar novas alterações!.",
               mtError, {mbOK});
    return;
  }
  // Copied because the member is inverted further down while the old direction is still needed for
  // the captions, the texts and the locks.
  const bool envia = EnviaAprovacao;
  const QString pergunta = situacao == "A" ? QStringLiteral("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
                                           : "Deseja " + QString(envia ? "Enviar para Aprovação" : "Retornar para Edição") +
                                                 " o Título à Receber?";
  if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  const QString nova = envia ? "N" : "P";
  try {
    // The COMMIT inside the block makes the new state permanent at once, so cancelling the form
    // later does not take it back. It ends the whole transaction of the session, not just this
    // update. The former approval date and user are cleared in both directions.
    auto q = NovaConsulta(
        "BEGIN\n"
        "  UPDATE KOVRA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = :SITUACAO, DATA_APROVACAO = NULL, USUARIO_APROVACAO = NULL\n"
        "   WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE;\n"
        "  COMMIT;\n"
        "END;");
    q->ParamByName("SITUACAO")->SetAsString(nova);
    q->ParamByName("CHAVE")->SetAsFloat(t->FieldByName("CHAVE")->AsFloat());
    q->ExecSQL();
    // Only sending produces the report, and it is dated by the server's clock so that a wrong date
    // on the workstation has no effect.
    if (envia) Lista->GeraRelatorio(1, DateTimeToQDateTime(RetornaDataHoraServidor()).date(), t->FieldByName("CHAVE")->AsFloat());
    EnviaAprovacao = !envia;
    B_EnviarAprovacao->SetCaption(envia ? "Retornar Edição" : "Enviar Aprovação");
    B_EnviarAprovacao->SetHint(envia ? "Retornar Enviar Título Edição" : "Enviar Título para Aprovação");
    // The assignments below need the row in edit.
    if (!Editando()) t->Edit();
    // The row shows what is stored, with no change of its own left to write.
    const bool vSelecao = Lista->vSelecao;
    // Raised only around the field assignments and then returned to its former value instead of
    // false, as it may already have been on.
    Lista->vSelecao = true;
    t->FieldByName("SITUACAO_APROVACAO")->SetAsString(nova);
    t->FieldByName("DESCRICAO_SITUACAO_APROVACAO")->SetAsString(envia ? "Aguardando Aprovação" : "Pendente");
    t->FieldByName("USUARIO_APROVA")->Clear();
    t->FieldByName("DATA_APROVA")->Clear();
    t->FieldByName("SITUACAO_APROVA")->SetAsString(nova);
    Lista->vSelecao = vSelecao;
    AtualizaCorSituacaoAprovacao();
    // Sending closes the document and returning it opens every field, so the user can go on
    // without reopening the title.
    HabilitaCamposDocumento(!envia);
  } catch (const EAbort &) {
    // EAbort is the silent way to stop an operation, so it passes on without a message. Its
    // handler must stand before the general one, since handlers are tried in order.
    throw;
  } catch (const std::exception &e) {
    MessageDlg("Falha ao enviar o Título à Receber para Aprovação. Erro: " + QString::fromUtf8(e.what()), mtError, {mbOK});
  }
}
