/*
 * Edits one bank on the register's own row, along with three child lists: barcode types, statement
 * histories and financial products. The constructor builds queries, tabs and event wiring, and
 * FormShow loads the lists for the bank at hand. Most child buttons first save the bank and put it
 * back into edit, so that child rows are added to a stored bank. Barcode types and histories are
 * edited in dialogs kept for the life of the form, product links are written straight away, and
 * each cheque item opens a short-lived dialog. Insert events give child rows their key and bank
 * code.
 */
#include "U_Banco_Detalhe.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include "C_PesquisaGlobal5.h"
#include "U_Banco.h"
#include "U_Banco_Detalhe_Extrato_Bancario.h"
#include "U_Copia_Config_Boleto.h"
#include "U_Detalhe_Banco_Cheque.h"
#include "U_KOVRA.h"
#include "U_TipoCodBar.h"

namespace {

// The new source belongs to dono, which frees it, so callers just keep the pointer.
TDataSource *Fonte(TComponent *dono, TDataSet *d) {
  auto *s = new TDataSource(dono);
  s->SetDataSet(d);
  return s;
}

// The information, warning and confirmation boxes of the barcode-type actions.
const QString Informacao = QStringLiteral(".:: Informação ::.");
const QString Advertencia = QStringLiteral(".:: Advertência ::.");
const QString Confirmacao = QStringLiteral(".:: Confirmação ::.");

}  // namespace

// AOwner must be a TF_Banco: the cast is not checked, and the data source taken from it feeds the
// bank controls. This is what makes the editor work on the very row selected in the register's
// grid.
TF_Banco_Detalhe::TF_Banco_Detalhe(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), DS_Banco(static_cast<TF_Banco *>(AOwner)->DS_Banco) {
  SetName("F_Banco_Detalhe");
  SetCaption("Detalhes do Banco");
  SetBounds(0, 0, 720, 520);

  // Nothing is opened in the constructor. The three child queries wait for their :CODIGO_BANCO
  // parameter, which AbreFilhos fills.
  Q_TipoCodBar = ConsultaNomeada(this, "Q_TipoCodBar",
                                 "SELECT * FROM KOVRA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :CODIGO_BANCO ORDER BY ID_TIPO_CODBAR");
  Upd_TipoCodBar = new TUpdateSQL(this);
  Upd_TipoCodBar->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)\n"
      "VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)");
  // CODIGO_BANCO is not among the assigned columns, so a change never moves a type to another
  // bank.
  Upd_TipoCodBar->ModifySQL()->SetText(
      "UPDATE KOVRA_FIN.TIPO_CODBAR SET DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO\n"
      " WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR");
  Upd_TipoCodBar->DeleteSQL()->SetText("DELETE FROM KOVRA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR");
  Q_TipoCodBar->SetCachedUpdates(true);
  Q_TipoCodBar->SetUpdateObject(Upd_TipoCodBar);
  DS_TipoCodBar = Fonte(this, Q_TipoCodBar);

  // HISTORICO_BANCARIO is joined twice, as C for the credit code and as D for the debit code. Both
  // are LEFT JOINs, so a history with one code or neither is still listed, with the matching
  // description empty.
  Q_HistConcBanco = ConsultaNomeada(
      this, "Q_HistConcBanco",
      "SELECT H.ID_HISTOR_CONCILIACAO_EXTRATO, H.CODIGO_BANCO, H.HISTORICO_CORRESPONDENTE, H.CODIGO_HISTORICO_BANCARIO,\n"
      "  H.CODIGO_HISTORICO_BANCARIO_DEB, H.ATUALIZA_EXTRATO, H.FORMA_BUSCA_HIST_BANCARIO,\n"
      "  C.DESCRICAO DESC_HIST_CRE, D.DESCRICAO DESC_HIST_DEB\n"
      "FROM KOVRA_FIN.HISTORICO_CONCILIACAO_EXTRATO H\n"
      "  LEFT JOIN KOVRA_FIN.HISTORICO_BANCARIO C ON C.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO\n"
      "  LEFT JOIN KOVRA_FIN.HISTORICO_BANCARIO D ON D.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO_DEB\n"
      "WHERE H.CODIGO_BANCO = :CODIGO_BANCO ORDER BY H.HISTORICO_CORRESPONDENTE");
  // DESC_HIST_CRE and DESC_HIST_DEB belong to the joined table and are left out of the statements
  // below; the codes alone are stored.
  Upd_HistConcBanco = new TUpdateSQL(this);
  Upd_HistConcBanco->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIN.HISTORICO_CONCILIACAO_EXTRATO (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO,\n"
      "  HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO,\n"
      "  FORMA_BUSCA_HIST_BANCARIO)\n"
      "VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE, :CODIGO_HISTORICO_BANCARIO,\n"
      "  :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO, :FORMA_BUSCA_HIST_BANCARIO)");
  Upd_HistConcBanco->ModifySQL()->SetText(
      "UPDATE KOVRA_FIN.HISTORICO_CONCILIACAO_EXTRATO SET HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE,\n"
      "  CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB,\n"
      "  ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO, FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO\n"
      " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO");
  Upd_HistConcBanco->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.HISTORICO_CONCILIACAO_EXTRATO\n"
      " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO");
  Q_HistConcBanco->SetCachedUpdates(true);
  Q_HistConcBanco->SetUpdateObject(Upd_HistConcBanco);
  DS_HistConcBanco = Fonte(this, Q_HistConcBanco);

  // The description comes from the product table through an inner join, so a link is listed only
  // while its product exists. The row itself holds just its own key, the product and the bank.
  Q_ProdutoFinanceiro = ConsultaNomeada(
      this, "Q_ProdutoFinanceiro",
      "SELECT BP.ID_BANCO_PRODUTO_FINANCEIRO, BP.ID_PRODUTO_FINANCEIRO, BP.CODIGO_BANCO, P.DESCRICAO\n"
      "FROM KOVRA_FIN.BANCO_PRODUTO_FINANCEIRO BP\n"
      "  JOIN KOVRA_FIN.PRODUTO_FINANCEIRO P ON P.ID_PRODUTO_FINANCEIRO = BP.ID_PRODUTO_FINANCEIRO\n"
      "WHERE BP.CODIGO_BANCO = :CODIGO_BANCO ORDER BY P.DESCRICAO");
  Upd_ProdutoFinanceiro = new TUpdateSQL(this);
  Upd_ProdutoFinanceiro->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)\n"
      "VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)");
  Upd_ProdutoFinanceiro->ModifySQL()->SetText(
      "UPDATE KOVRA_FIN.BANCO_PRODUTO_FINANCEIRO SET ID_PRODUTO_FINANCEIRO = :ID_PRODUTO_FINANCEIRO\n"
      " WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO");
  Upd_ProdutoFinanceiro->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO");
  Q_ProdutoFinanceiro->SetCachedUpdates(true);
  Q_ProdutoFinanceiro->SetUpdateObject(Upd_ProdutoFinanceiro);
  DS_ProdutoFinanceiro = Fonte(this, Q_ProdutoFinanceiro);

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  TabSheet1 = CriaAba(this, PageControl1, "TabSheet1", "Banco");
  TabSheet2 = CriaAba(this, PageControl1, "TabSheet2", "Pagamento Eletrônico");
  TabSheet3 = CriaAba(this, PageControl1, "TabSheet3", "Cheque");
  TabSheet4 = CriaAba(this, PageControl1, "TabSheet4", "Tipo CodBar");
  TabSheet5 = CriaAba(this, PageControl1, "TabSheet5", "Extrato Bancário");

  // Places a label at the given y and its edit 18 pixels lower: y = 12 puts the label at 12 and
  // the box from 30 to 52, so the next row can start at 60. The control's name also names the
  // label, which keeps both unique within the form.
  auto edit = [this](TWinControl *pai, const QString &nome, const QString &rotulo, const char *campo, int x, int y,
                     int w) {
    CriaRotulo(this, pai, "Label_" + nome, rotulo, x, y, w);
    auto *e = CreateControl<TDBEdit>(this, pai, nome);
    e->SetDataSource(DS_Banco);
    e->SetDataField(campo);
    e->SetBounds(x, y + 18, w, 22);
    return e;
  };
  // The captions in itens are split by line and matched to valores by position: choosing the first
  // line stores the first value. Adding or reordering a choice means changing both together. The
  // caller sets the bounds, because the groups differ in height.
  auto radios = [this](TWinControl *pai, const QString &nome, const QString &titulo, const QString &itens,
                       const QStringList &valores, const char *campo) {
    auto *r = CreateControl<TDBRadioGroup>(this, pai, nome);
    r->SetCaption(titulo);
    r->Items()->SetText(itens);
    r->SetValues(valores);
    r->SetDataSource(DS_Banco);
    r->SetDataField(campo);
    return r;
  };
  // Buttons are 80 wide, and callers space them 84 apart (12, 96, 180, 264), leaving a gap of 4.
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &texto, int x, int y) {
    auto *b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetCaption(texto);
    b->SetBounds(x, y, 80, 24);
    return b;
  };
  // The grids only display and select whole rows; changes go through the buttons, so that the
  // saving and checking in their handlers is not bypassed. Each column is given as field, title
  // and width.
  auto grade = [this](TWinControl *pai, const QString &nome, TDataSource *ds,
                      std::initializer_list<std::tuple<const char *, const char *, int>> colunas) {
    auto *g = CreateControl<TDBGrid>(this, pai, nome);
    g->SetDataSource(ds);
    g->SetReadOnly(true);
    g->SetOptions(g->Options() | dgRowSelect);
    g->BeginUpdate();
    for (auto [campo, titulo, largura] : colunas) g->AddColumn(campo, titulo, largura);
    g->EndUpdate();
    return g;
  };

  // Bank: identification, slips, financial products.
  DBEdit1 = edit(TabSheet1, "DBEdit1", "Código", "CODIGO_BANCO", 12, 12, 70);
  DBEdit2 = edit(TabSheet1, "DBEdit2", "Nome", "NOME", 96, 12, 380);
  DBEdit2->SetCharCase(ecUpperCase);
  DBCheckBox1 = CreateControl<TDBCheckBox>(this, TabSheet1, "DBCheckBox1");
  DBCheckBox1->SetCaption("Banco Correspondente");
  DBCheckBox1->SetDataSource(DS_Banco);
  DBCheckBox1->SetDataField("BANCO_CORRESPONDENTE");
  // The field holds a number, written here as the texts "1" and "0"; a new bank starts at 0 and so
  // shows an unticked box.
  DBCheckBox1->SetValueChecked("1");
  DBCheckBox1->SetValueUnchecked("0");
  DBCheckBox1->SetBounds(490, 32, 190, 20);
  DBEdit3 = edit(TabSheet1, "DBEdit3", "Home Page", "HOME_PAGE", 12, 60, 464);
  DBEdit3->SetCharCase(ecLowerCase);
  // The stored letters follow the order of the captions: "Por Banco" is B, "Por Conta Corrente" is
  // C.
  DBRadioGroup1 = radios(TabSheet1, "DBRadioGroup1", "Numeração do Boleto", "Por Banco\nPor Conta Corrente", {"B", "C"},
                         "TIPO_NUMERACAO_BOLETO");
  DBRadioGroup1->SetBounds(12, 112, 220, 70);
  DBRadioGroup2 = radios(TabSheet1, "DBRadioGroup2", "Número do Documento no Boleto",
                         "Número do Pedido\nNúmero da Nota\nNúmero do Título", {"P", "N", "T"}, "NUMERO_DOCUMENTO_BOLETO");
  DBRadioGroup2->SetBounds(244, 112, 232, 90);
  CriaRotulo(this, TabSheet1, "Label_Produtos", "Produtos Financeiros", 12, 214, 200);
  SpeedButton2 = botao(TabSheet1, "SpeedButton2", "Adiciona", 12, 234);
  SpeedButton4 = botao(TabSheet1, "SpeedButton4", "Exclui", 96, 234);
  DBGrid4 = grade(TabSheet1, "DBGrid4", DS_ProdutoFinanceiro,
                  {{"ID_PRODUTO_FINANCEIRO", "Código", 70}, {"DESCRICAO", "Descrição", 360}});
  DBGrid4->SetBounds(12, 262, 464, 170);

  // Electronic payment.
  DBEdit4 = edit(TabSheet2, "DBEdit4", "Gera Remessa", "REMESSA_PAGAMENTO_ELETRONICO", 12, 12, 300);
  DBEdit4->SetCharCase(ecLowerCase);
  DBEdit5 = edit(TabSheet2, "DBEdit5", "Processa Retorno", "RETORNO_PAGAMENTO_ELETRONICO", 12, 60, 300);
  DBEdit5->SetCharCase(ecLowerCase);
  CriaRotulo(this, TabSheet2, "Label_Leiaute", "Leiaute", 330, 12, 120);
  DBComboBox1 = CreateControl<TDBComboBox>(this, TabSheet2, "DBComboBox1");
  DBComboBox1->SetDataSource(DS_Banco);
  DBComboBox1->SetDataField("LEIAUTE_PAGFOR");
  DBComboBox1->Items()->SetText("CNAB 240\nCNAB 320\nCNAB 400\nCNAB 500\nCNAB 600");
  DBComboBox1->SetBounds(330, 30, 120, 22);
  edtCodigoISPB = edit(TabSheet2, "edtCodigoISPB", "Código ISPB", "CODIGO_ISPB", 330, 60, 120);
  DBEdit6 = edit(TabSheet2, "DBEdit6", "Versão Leiaute", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", 12, 108, 120);
  DBEdit6->SetMaxLength(3);
  DBEdit7 = edit(TabSheet2, "DBEdit7", "Densidade Gravação", "DENSIDADE_GRAVACAO_PAGFOR", 150, 108, 150);
  DBEdit7->SetMaxLength(5);
  DBEdit8 = edit(TabSheet2, "DBEdit8", "Número Inicial Remessa", "NUMERO_INICIAL_REMESSA_PAGFOR", 330, 108, 170);
  // Five characters allow numbers up to 99999. The lower bound of 1 is enforced by the register
  // when the row is posted.
  DBEdit8->SetMaxLength(5);

  // Cheque: a drawing of the form in which each printed item is a button.
  Panel_Cheque = CreateControl<TPanel>(this, TabSheet3, "Panel_Cheque");
  Panel_Cheque->SetBounds(12, 12, 680, 250);
  Panel_Cheque->SetColor(clInfoBk);
  // The x and y given here only arrange the drawing on screen. The printing positions are the
  // bank's LINHA_ and COLUNA_ fields, edited in the dialogs these buttons open.
  auto item = [this](const QString &nome, const QString &texto, int x, int y, int w) {
    auto *b = CreateControl<TButton>(this, Panel_Cheque, nome);
    b->SetCaption(texto);
    b->SetBounds(x, y, w, 24);
    return b;
  };
  // Plain labels for the parts of the form that have no position to set.
  auto fixo = [this](const QString &nome, const QString &texto, int x, int y, int w) {
    CriaRotulo(this, Panel_Cheque, nome, texto, x, y, w);
  };
  // The captions share one sample amount: 1.234,78 in figures here, and the same amount in words
  // split across the next two buttons, as on a cheque with two lines for it.
  b_valor = item("b_valor", "&R$ 1.234,78", 540, 12, 120);
  fixo("Label_Pague", "Pague por este cheque", 16, 52, 150);
  b_extenso1 = item("b_extenso1", "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ", 170, 48, 490);
  b_extenso2 = item("b_extenso2", "&Oito Centavos)*****************************************", 16, 80, 644);
  fixo("Label_Nominal", "Nominal a", 16, 116, 80);
  b_nominal = item("b_nominal", "No&me da Empresa", 100, 112, 300);
  b_cidade = item("b_cidade", "C&idade, Dia de Mês ", 300, 148, 220);
  b_ano = item("b_ano", "&Ano", 524, 148, 80);
  btVencimento = item("btVencimento", "&Vencimento", 16, 148, 140);
  fixo("Label_Assinatura", "Assinatura", 440, 214, 120);
  auto *linha = CreateControl<TBevel>(this, Panel_Cheque, "Bevel_Assinatura");
  linha->SetBounds(400, 208, 260, 2);
  DBEdit9 = edit(TabSheet3, "DBEdit9", "Quantidade Linhas", "QUANTIDADE_LINHAS", 12, 274, 150);
  DBEdit10 = edit(TabSheet3, "DBEdit10", "Largura", "LARGURA", 176, 274, 150);
  DBEdit11 = edit(TabSheet3, "DBEdit11", "Digito Impressora", "DIGITO_IMPRESSORA_CHEQUE", 340, 274, 150);
  DBEdit12 = edit(TabSheet3, "DBEdit12", "Quantidade Cheques", "QUANTIDADE_CHEQUES", 504, 274, 150);

  // Barcode types.
  bt_AdicionaTpCodBar = botao(TabSheet4, "bt_AdicionaTpCodBar", "Adiciona", 12, 8);
  bt_ModificaTpCodBar = botao(TabSheet4, "bt_ModificaTpCodBar", "Modifica", 96, 8);
  bt_ExcluirTpCodBar = botao(TabSheet4, "bt_ExcluirTpCodBar", "Exclui", 180, 8);
  b_copiaTpCodBar = botao(TabSheet4, "b_copiaTpCodBar", "&Copia", 264, 8);
  b_copiaTpCodBar->SetHint("Cópia");
  DBGrid1 = grade(TabSheet4, "DBGrid1", DS_TipoCodBar, {{"ID_TIPO_CODBAR", "Código", 70}, {"DESCRICAO", "Descrição", 420}});
  DBGrid1->SetBounds(12, 40, 680, 360);
  // Serves as the legend for the grid above: blue is the colour DBGrid1DrawColumnCell gives the
  // default type.
  Label_Padrao = CriaRotulo(this, TabSheet4, "Label_Padrao", "Código de Barra Padrão", 12, 408, 200);
  Label_Padrao->Font()->SetColor(clBlue);
  // Each menu entry is created with its button, so menu and button lead to the same handler. The
  // copy entry is the one without a shortcut.
  PopupMenu_TpCodBar = CriaPopup(this, "PopupMenu_TpCodBar");
  CriaItemDoBotao(this, PopupMenu_TpCodBar, "Adiciona2", "Adiciona", "Ins", bt_AdicionaTpCodBar);
  CriaItemDoBotao(this, PopupMenu_TpCodBar, "Modifica2", "Modifica", "Alt+Enter", bt_ModificaTpCodBar);
  CriaItemDoBotao(this, PopupMenu_TpCodBar, "Exclui2", "Exclui", "Ctrl+Del", bt_ExcluirTpCodBar);
  CriaItemDoBotao(this, PopupMenu_TpCodBar, "Copia2", "&Copia", {}, b_copiaTpCodBar);
  DBGrid1->SetPopupMenu(PopupMenu_TpCodBar);

  // Statement histories.
  b_adiciona = botao(TabSheet5, "b_adiciona", "Adiciona", 12, 8);
  b_modifica = botao(TabSheet5, "b_modifica", "Modifica", 96, 8);
  b_exclui = botao(TabSheet5, "b_exclui", "Exclui", 180, 8);
  DBGrid3 = grade(TabSheet5, "DBGrid3", DS_HistConcBanco,
                  {{"HISTORICO_CORRESPONDENTE", "Descrição Extrato", 200},
                   {"CODIGO_HISTORICO_BANCARIO", "Hist. Crédito", 70},
                   {"DESC_HIST_CRE", "Descrição Crédito", 150},
                   {"CODIGO_HISTORICO_BANCARIO_DEB", "Hist. Débito", 70},
                   {"DESC_HIST_DEB", "Descrição Débito", 150},
                   {"ATUALIZA_EXTRATO", "Atualiza Extrato", 90},
                   {"FORMA_BUSCA_HIST_BANCARIO", "Forma Busca", 80}});
  DBGrid3->SetBounds(12, 40, 680, 390);
  PopupMenu_Extrato = CriaPopup(this, "PopupMenu_Extrato");
  CriaItemDoBotao(this, PopupMenu_Extrato, "Adiciona3", "Adiciona", "Ins", b_adiciona);
  CriaItemDoBotao(this, PopupMenu_Extrato, "Modifica3", "Modifica", "Alt+Enter", b_modifica);
  CriaItemDoBotao(this, PopupMenu_Extrato, "Exclui3", "Exclui", "Ctrl+Del", b_exclui);
  DBGrid3->SetPopupMenu(PopupMenu_Extrato);
  PageControl1->SetActivePage(TabSheet1);

  OnDestroy = [this](TComponent *s) { FormDestroy(s); };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  edtCodigoISPB->OnChange = [this](TComponent *s) { edtCodigoISPBChange(s); };
  edtCodigoISPB->OnKeyPress = [this](TComponent *s, QChar &k) { edtCodigoISPBKeyPress(s, k); };
  b_adiciona->OnClick = [this](TComponent *s) { b_adicionaClick(s); };
  b_modifica->OnClick = [this](TComponent *s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TComponent *s) { b_excluiClick(s); };
  DBGrid3->OnDblClick = [this](TComponent *s) { DBGrid3DblClick(s); };
  SpeedButton2->OnClick = [this](TComponent *s) { SpeedButton2Click(s); };
  SpeedButton4->OnClick = [this](TComponent *s) { SpeedButton4Click(s); };
  bt_AdicionaTpCodBar->OnClick = [this](TComponent *s) { bt_AdicionaTpCodBarClick(s); };
  bt_ModificaTpCodBar->OnClick = [this](TComponent *s) { bt_ModificaTpCodBarClick(s); };
  bt_ExcluirTpCodBar->OnClick = [this](TComponent *s) { bt_ExcluirTpCodBarClick(s); };
  b_copiaTpCodBar->OnClick = [this](TComponent *s) { b_copiaTpCodBarClick(s); };
  // Pressing the button instead of calling its handler keeps the double click tied to the button's
  // own state.
  DBGrid1->OnDblClick = [this](TComponent *) { bt_ModificaTpCodBar->Click(); };
  DBGrid1->OnDrawColumnCell = [this](TComponent *, const TRect &r, int c, TColumn *col, TGridDrawState st) {
    DBGrid1DrawColumnCell(r, c, col, st);
  };
  b_valor->OnClick = [this](TComponent *s) { b_valorClick(s); };
  b_extenso1->OnClick = [this](TComponent *s) { b_extenso1Click(s); };
  b_extenso2->OnClick = [this](TComponent *s) { b_extenso2Click(s); };
  b_nominal->OnClick = [this](TComponent *s) { b_nominalClick(s); };
  b_cidade->OnClick = [this](TComponent *s) { b_cidadeClick(s); };
  b_ano->OnClick = [this](TComponent *s) { b_anoClick(s); };
  btVencimento->OnClick = [this](TComponent *s) { btVencimentoClick(s); };
  // Keys and defaults are set in dataset events rather than in the button handlers, so they apply
  // to an insert started by a dialog as well as to the Append in SpeedButton2Click.
  Q_HistConcBanco->AfterInsert = [this](TDataSet *d) { Q_HistConcBancoAfterInsert(d); };
  Q_HistConcBanco->BeforePost = [this](TDataSet *d) { Q_HistConcBancoBeforePost(d); };
  Q_ProdutoFinanceiro->AfterInsert = [this](TDataSet *d) { Q_ProdutoFinanceiroAfterInsert(d); };
  Q_ProdutoFinanceiro->AfterPost = [this](TDataSet *d) { Q_ProdutoFinanceiroAfterPost(d); };
  Q_ProdutoFinanceiro->AfterDelete = [this](TDataSet *d) { Q_ProdutoFinanceiroAfterDelete(d); };
  Q_TipoCodBar->AfterInsert = [this](TDataSet *d) { Q_TipoCodBarAfterInsert(d); };
  Q_TipoCodBar->BeforePost = [this](TDataSet *d) { Q_TipoCodBarBeforePost(d); };
}

void TF_Banco_Detalhe::FormCreate(TComponent *Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // Both dialogs are created once and reused by the buttons, so they must exist before the form
  // can be used.
  F_TipoCodBar = CreateForm<TF_TipoCodBar>(this);
  F_Banco_Detalhe_Extrato_Bancario = CreateForm<TF_Banco_Detalhe_Extrato_Bancario>(this);
}

// Frees the two kept dialogs and clears their pointers; the null tests also cover a form whose
// FormCreate did not get as far as creating them.
void TF_Banco_Detalhe::FormDestroy(TComponent *) {
  if (F_TipoCodBar) F_TipoCodBar->Free();
  if (F_Banco_Detalhe_Extrato_Bancario) F_Banco_Detalhe_Extrato_Bancario->Free();
  F_TipoCodBar = nullptr;
  F_Banco_Detalhe_Extrato_Bancario = nullptr;
}

// Reloads the three lists for the bank in MainTable, which must therefore be set and standing on
// the right row.
void TF_Banco_Detalhe::AbreFilhos() {
  const double banco = MainTable->FieldByName("CODIGO_BANCO")->AsFloat();
  for (TQuery *q : {Q_TipoCodBar, Q_ProdutoFinanceiro, Q_HistConcBanco}) {
    // The query is closed first because a new parameter value takes effect only when it is opened
    // again.
    q->Close();
    q->ParamByName("CODIGO_BANCO")->SetAsFloat(banco);
    q->Open();
  }
}

void TF_Banco_Detalhe::FormShow(TComponent *Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  // Done at each show, since the same form is reused for one bank after another and would
  // otherwise keep the previous bank's lists.
  AbreFilhos();
  // Taken as the starting point for DBEdit1Exit, so that tabbing out of an untouched code looks
  // nothing up.
  codigoConsultado = MainTable->FieldByName("CODIGO_BANCO")->Value();
  // Code, name and correspondent flag can be changed on a new bank, or on one whose accounts have
  // no slip approval. For a new bank the first test already decides, and the counting query is not
  // run.
  HabilitaIdentificacaoBanco(MainTable->State() == dsInsert ||
                             !PossuiHomologacaoBoleto(MainTable->FieldByName("CODIGO_BANCO")->AsFloat()));
}

// Counts the accounts in the bank's branches that have an approval row themselves or serve as
// corresponding account to one that has. If account 20 has an approval and names account 10 in
// SEQ_CONTA_CORRESPONDENTE, then 10 counts for its own bank even without a row of its own. EXISTS
// counts an account once, however many approvals it has.
bool TF_Banco_Detalhe::PossuiHomologacaoBoleto(double CodigoBanco) {
  auto q = NovaConsulta(
      "SELECT COUNT(*) QTDE FROM KOVRA_FIN.CONTA_CORRENTE CC\n"
      "  JOIN KOVRA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
      " WHERE A.CODIGO_BANCO = :BANCO\n"
      "   AND (EXISTS (SELECT 1 FROM KOVRA_FIN.HOMOLOGACAO_BOLETO H\n"
      "                 WHERE H.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE)\n"
      "        OR EXISTS (SELECT 1 FROM KOVRA_FIN.CONTA_CORRENTE O\n"
      "                     JOIN KOVRA_FIN.HOMOLOGACAO_BOLETO H ON H.SEQUENCIAL_CONTA_CORRENTE = O.SEQUENCIAL_CONTA_CORRENTE\n"
      "                    WHERE O.SEQ_CONTA_CORRESPONDENTE = CC.SEQUENCIAL_CONTA_CORRENTE))");
  q->ParamByName("BANCO")->SetAsFloat(CodigoBanco);
  q->Open();
  return q->FieldByName("QTDE")->AsInteger() > 0;
}

// The two edits turn read-only and change colour, so their text can still be selected, while the
// check box is disabled outright. The home page is left out on purpose of this lock and stays
// editable.
void TF_Banco_Detalhe::HabilitaIdentificacaoBanco(bool Habilita) {
  for (TDBEdit *e : {DBEdit1, DBEdit2}) {
    e->SetReadOnly(!Habilita);
    e->SetColor(Habilita ? clWindow : clMenu);
  }
  DBCheckBox1->SetEnabled(Habilita);
}

// Only a code typed anew looks its bank up: leaving the code as it was (also when the
// save runs this exit) keeps the name and home page the clerk typed.
void TF_Banco_Detalhe::DBEdit1Exit(TComponent *) {
  // Outside edit and insert the row does not accept values, and the assignments below would fail.
  if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) return;
  const QVariant codigo = MainTable->FieldByName("CODIGO_BANCO")->Value();
  if (codigo.isNull() || codigo == codigoConsultado) return;
  // Noted before the lookups, so that leaving the field again with the same code does not repeat
  // them.
  codigoConsultado = codigo;
  // Name and home page are both replaced by what is stored under the new code, including anything
  // typed there before the code was changed.
  MainTable->FieldByName("NOME")->SetValue(RetornaCampo("KOVRA_FIN.BANCO", "NOME", "CODIGO_BANCO", {}, codigo));
  MainTable->FieldByName("HOME_PAGE")->SetValue(RetornaCampo("KOVRA_FIN.BANCO", "HOME_PAGE", "CODIGO_BANCO", {}, codigo));
}

// Limits the code to 8 characters as soon as the edit holds any text; setting the same limit again
// on later changes has no effect.
void TF_Banco_Detalhe::edtCodigoISPBChange(TComponent *) {
  if (!edtCodigoISPB->Text().isEmpty()) edtCodigoISPB->SetMaxLength(8);
}

// Lets digits and backspace (character 8) through and swallows other keys by handing back a null
// character: "7" is typed, "a" is dropped.
void TF_Banco_Detalhe::edtCodigoISPBKeyPress(TComponent *, QChar &Key) {
  if (!Key.isDigit() && Key != QChar(8)) Key = QChar();
}

// Saves a bank with pending changes, then puts it back into edit so the clerk can go on with it.
// The state is read a second time because saving may have changed it. If Grava raises, the
// exception passes through the calling button handler and the child action does not start.
void TF_Banco_Detalhe::GravaBancoAntesDosFilhos() {
  if (MainTable->State() == dsEdit || MainTable->State() == dsInsert) Grava();
  if (MainTable->State() == dsBrowse) MainTable->Edit();
}

// ---- statement histories ----------------------------------------------------------

void TF_Banco_Detalhe::b_adicionaClick(TComponent *) {
  // The save has to come before the insert, whose event copies the bank's code into the new
  // history.
  GravaBancoAntesDosFilhos();
  F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_modificaClick(TComponent *) {
  GravaBancoAntesDosFilhos();
  // Tested after the save, so the bank is stored even when there is no history to modify.
  if (Q_HistConcBanco->IsEmpty()) return;
  F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_excluiClick(TComponent *) {
  GravaBancoAntesDosFilhos();
  if (Q_HistConcBanco->IsEmpty()) return;
  F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::DBGrid3DblClick(TComponent *Sender) { b_modificaClick(Sender); }

// The key is drawn from a sequence as soon as the row is inserted, so a cancelled insert leaves a
// gap in the numbering. The bank code comes from the register's current row through F_Banco, which
// must be set by then. A new history starts with ATUALIZA_EXTRATO at 1 and
// FORMA_BUSCA_HIST_BANCARIO at 0.
void TF_Banco_Detalhe::Q_HistConcBancoAfterInsert(TDataSet *) {
  Q_HistConcBanco->FieldByName("ID_HISTOR_CONCILIACAO_EXTRATO")
      ->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO"));
  Q_HistConcBanco->FieldByName("CODIGO_BANCO")->SetAsFloat(F_Banco->CodigoBancoAtual());
  Q_HistConcBanco->FieldByName("ATUALIZA_EXTRATO")->SetAsInteger(1);
  Q_HistConcBanco->FieldByName("FORMA_BUSCA_HIST_BANCARIO")->SetAsInteger(0);
}

void TF_Banco_Detalhe::Q_HistConcBancoBeforePost(TDataSet *) {
  // Trimming makes a description of spaces count as empty.
  if (Q_HistConcBanco->FieldByName("HISTORICO_CORRESPONDENTE")->AsString().trimmed().isEmpty()) {
    MessageDlg("Campo descrição precisa ser preenchido.", mtInformation, {mbOK});
    // Abort stops the post without a further message; the row stays open for the clerk to
    // complete.
    Abort();
  }
}

// ---- financial products -------------------------------------------------------------

void TF_Banco_Detalhe::SpeedButton2Click(TComponent *) {
  GravaBancoAntesDosFilhos();
  QVariant produto;
  // Products already linked to this bank are left out, so the same one is not offered twice. That
  // test reads the database, which works because each link is written as soon as it is added. The
  // 'f' format with 0 decimals writes the code in plain digits: 1234567 stays "1234567", where the
  // default format would give "1.23457e+06" and change the number.
  F_PesquisaGlobal5->Open(
      "SELECT ID_PRODUTO_FINANCEIRO \"Código\", DESCRICAO \"Descrição\" FROM KOVRA_FIN.PRODUTO_FINANCEIRO P\n"
      " WHERE NOT EXISTS (SELECT 1 FROM KOVRA_FIN.BANCO_PRODUTO_FINANCEIRO BP\n"
      "                    WHERE BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO AND BP.CODIGO_BANCO = " +
          QString::number(F_Banco->CodigoBancoAtual(), 'f', 0) + ")",
      1, produto, "Descrição", pgWordSearch, 1, 2);
  // The variable starts null and stays so when no product is chosen.
  if (produto.isNull()) return;
  // Append fires the insert event, which fills the link's key and bank; only the product is left
  // to set here.
  Q_ProdutoFinanceiro->Append();
  Q_ProdutoFinanceiro->FieldByName("ID_PRODUTO_FINANCEIRO")->SetValue(produto);
  // Set for the grid alone: the INSERT does not write it, but without it the new line would have
  // no description until the list is opened again.
  Q_ProdutoFinanceiro->FieldByName("DESCRICAO")
      ->SetValue(RetornaCampo("KOVRA_FIN.PRODUTO_FINANCEIRO", "DESCRICAO", "ID_PRODUTO_FINANCEIRO", {}, produto));
  // Posting fires the event that sends the link to the database.
  Q_ProdutoFinanceiro->Post();
}

void TF_Banco_Detalhe::SpeedButton4Click(TComponent *) {
  GravaBancoAntesDosFilhos();
  if (Q_ProdutoFinanceiro->IsEmpty()) return;
  if (MessageDlg("Deseja excluir o registro ?", mtConfirmation, mbYesNo) != mrYes) return;
  // The deletion is also written at once, through the AfterDelete event.
  Q_ProdutoFinanceiro->Delete();
}

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterInsert(TDataSet *) {
  Q_ProdutoFinanceiro->FieldByName("ID_BANCO_PRODUTO_FINANCEIRO")
      ->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO"));
  Q_ProdutoFinanceiro->FieldByName("CODIGO_BANCO")->SetAsFloat(F_Banco->CodigoBancoAtual());
}

// A product link is written at once, whatever becomes of the bank's own changes; one
// that cannot be written leaves the list as the database has it.
void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterPost(TDataSet *) { GravaProdutosAgora(); }

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterDelete(TDataSet *) { GravaProdutosAgora(); }

void TF_Banco_Detalhe::GravaProdutosAgora() {
  try {
    // Applies this query alone, so changes held for the bank or for the other lists are not sent
    // along.
    Q_ProdutoFinanceiro->Database()->ApplyUpdates({Q_ProdutoFinanceiro});
  } catch (...) {
    // Drops the refused change from the cache; left there, it would be sent again with the next
    // link added or removed. The error is then raised again so that the clerk learns of it.
    Q_ProdutoFinanceiro->CancelUpdates();
    throw;
  }
}

// ---- barcode types ------------------------------------------------------------------

void TF_Banco_Detalhe::bt_AdicionaTpCodBarClick(TComponent *) {
  GravaBancoAntesDosFilhos();
  // The bank is saved in any case; the dialog opens only while the button is enabled and visible.
  if (bt_AdicionaTpCodBar->Enabled() && bt_AdicionaTpCodBar->Visible()) F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ModificaTpCodBarClick(TComponent *) {
  GravaBancoAntesDosFilhos();
  // Besides the button's state this needs a row to edit.
  if (bt_ModificaTpCodBar->Enabled() && bt_ModificaTpCodBar->Visible() && !Q_TipoCodBar->IsEmpty())
    F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ExcluirTpCodBarClick(TComponent *) {
  if (!bt_ExcluirTpCodBar->Enabled() || !bt_ExcluirTpCodBar->Visible()) return;
  if (Q_TipoCodBar->IsEmpty()) {
    Application->MessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!", Advertencia,
                            MB_OK | MB_ICONWARNING);
    return;
  }
  const double tipo = Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->AsFloat();
  // The count comes back as text, and toInt turns a text that is no number into 0. With "12" the
  // clerk is asked about the fields; with "0" the type goes straight to its deletion.
  const QString campos = RetornaCampo("KOVRA_FIN.CONFIG_BOLETO", "COUNT(*)", "ID_TIPO_CODBAR", {}, tipo).toString();
  TDatabase *db = Q_TipoCodBar->Database();
  // The fields go with their type, in the type's own transaction: a type kept keeps its fields.
  if (campos.toInt() > 0) {
    // Any answer but yes leaves here, before a transaction is started or a field deleted.
    if (Application->MessageBox("Existem registros de campos para esse tipo de CodBar.\n"
                                "Deseja excluir eles para poder continuar?",
                                Confirmacao, MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
    // A transaction already open is used as it is. The DELETE runs immediately but remains
    // uncommitted, so it can still be undone if the type is not deleted.
    if (!db->InTransaction()) db->StartTransaction();
    auto apaga = NovaConsulta("DELETE FROM KOVRA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR");
    apaga->ParamByName("ID_TIPO_CODBAR")->SetAsFloat(tipo);
    apaga->ExecSQL();
  }
  try {
    // Runs after the fields are gone from the transaction, so that no field row still refers to
    // the type when it is deleted.
    F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
  } catch (...) {
    // Restores the deleted fields when deleting the type fails, then passes the error on.
    if (db->InTransaction()) db->Rollback();
    throw;
  }
  // A transaction still open at this point is taken to mean that the deletion was not committed;
  // rolling back brings the fields back.
  if (db->InTransaction()) db->Rollback();  // the type was kept
  // Returns the bank to edit if the deletion left it merely browsing, as GravaBancoAntesDosFilhos
  // does for the other buttons.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
}

void TF_Banco_Detalhe::b_copiaTpCodBarClick(TComponent *) {
  if (Q_TipoCodBar->IsEmpty()) {
    Application->MessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!", Advertencia,
                            MB_OK | MB_ICONWARNING);
    return;
  }
  // Kept because closing the query loses the current row; Locate uses it to return there.
  const QVariant atual = Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->Value();
  auto copia = CreateScopedForm<TF_Copia_Config_Boleto>(this);
  // The dialog has no access of its own to the current row, so source bank, source type and the
  // two captions must be set before ShowModal. A caption joins code and name, as in "7 - NOME".
  copia->codigoBancoOrigem = MainTable->FieldByName("CODIGO_BANCO")->AsFloat();
  copia->idTipoCodBarOrigem = atual.toDouble();
  copia->lbBancoOrigem->SetCaption(MainTable->FieldByName("CODIGO_BANCO")->AsString() + " - " +
                                   MainTable->FieldByName("NOME")->AsString());
  copia->lbTipoCodBar->SetCaption(Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->AsString() + " - " +
                                  Q_TipoCodBar->FieldByName("DESCRICAO")->AsString());
  copia->ShowModal();
  // Closed and opened again so that the list shows whatever the copy stored for this bank.
  Q_TipoCodBar->Close();
  Q_TipoCodBar->Open();
  Q_TipoCodBar->Locate("ID_TIPO_CODBAR", atual);
}

// Colours a row before the grid draws it: the default barcode type in blue, others in black. A
// selected row is written in white whatever its type, to stay readable on the highlight. The font
// has to be set before DefaultDrawColumnCell, which paints with it. While painting, the grid moves
// the query to the row being drawn, so the field read here belongs to that row.
void TF_Banco_Detalhe::DBGrid1DrawColumnCell(const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State) {
  TCanvas *canvas = DBGrid1->Canvas();
  if (State & gdSelected) canvas->Font()->SetColor(clWhite);
  else
    canvas->Font()->SetColor(Q_TipoCodBar->FieldByName("CODIGO_BARRA_PADRAO")->AsInteger() == 1 ? clBlue : clBlack);
  DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Tells whether another type of the bank is already the default. The type's own id is excluded, so
// a default can be saved again: with type 5 as default, saving 5 counts 0 rows, while marking 6
// counts 1 and gives true.
bool TF_Banco_Detalhe::ExisteCodigoBarraPadrao(double CodigoBanco, double IdTipoCodBar) {
  auto q = NovaConsulta(
      "SELECT COUNT(*) QTDE FROM KOVRA_FIN.TIPO_CODBAR\n"
      " WHERE CODIGO_BANCO = :BANCO AND CODIGO_BARRA_PADRAO = 1 AND ID_TIPO_CODBAR <> :TIPO");
  q->ParamByName("BANCO")->SetAsFloat(CodigoBanco);
  q->ParamByName("TIPO")->SetAsFloat(IdTipoCodBar);
  q->Open();
  return q->FieldByName("QTDE")->AsInteger() > 0;
}

void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert(TDataSet *) {
  Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_TIPO_CODBAR"));
  Q_TipoCodBar->FieldByName("CODIGO_BANCO")->SetAsFloat(MainTable->FieldByName("CODIGO_BANCO")->AsFloat());
  // A new type starts as not default, so it passes the check before posting until somebody marks
  // it.
  Q_TipoCodBar->FieldByName("CODIGO_BARRA_PADRAO")->SetAsInteger(0);
}

void TF_Banco_Detalhe::Q_TipoCodBarBeforePost(TDataSet *) {
  // A type that is not the default cannot conflict, so the counting query is skipped for it.
  if (Q_TipoCodBar->FieldByName("CODIGO_BARRA_PADRAO")->AsInteger() != 1) return;
  if (ExisteCodigoBarraPadrao(Q_TipoCodBar->FieldByName("CODIGO_BANCO")->AsFloat(),
                              Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->AsFloat())) {
    Application->MessageBox("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.",
                            Informacao, MB_OK | MB_ICONINFORMATION);
    // Keeps the second default from being posted, which holds the rule of one default type per
    // bank; the row remains in edit.
    Abort();
  }
}

// ---- cheque positions ------------------------------------------------------------------

template <class Dialogo>
void TF_Banco_Detalhe::MostraPosicaoCheque() {
  // The cheque buttons differ only in the dialog class given as Dialogo. Each dialog is built on
  // demand with this editor as its owner and released when the call ends, unlike the two dialogs
  // created in FormCreate.
  CreateScopedForm<Dialogo>(this)->ShowModal();
}

void TF_Banco_Detalhe::b_valorClick(TComponent *) { MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Valores>(); }
void TF_Banco_Detalhe::b_extenso1Click(TComponent *) { MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Extenso>(); }
// The second line of the amount in words has its own position fields and therefore its own dialog.
void TF_Banco_Detalhe::b_extenso2Click(TComponent *) { MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Extenso2>(); }
void TF_Banco_Detalhe::b_nominalClick(TComponent *) { MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Nominal>(); }
// This button stands for city, day and month together, hence the date dialog; the year is placed
// separately by the next one.
void TF_Banco_Detalhe::b_cidadeClick(TComponent *) { MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Data>(); }
void TF_Banco_Detalhe::b_anoClick(TComponent *) { MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Ano>(); }
void TF_Banco_Detalhe::btVencimentoClick(TComponent *) { MostraPosicaoCheque<TF_Detalhe_Banco_Cheque_Vencimento>(); }
