/*
 * Edits one price release directly in the MainTable of the list that owns the form. Each code
 * entry has an exit handler that turns the typed code into a key and a description, and the lookup
 * buttons feed their pick through the same handlers. Choosing the parties proposes a price table
 * and a payment condition, and the table in turn decides whether a condition and a predicted
 * quantity apply. When vLiberacaoTelaPedido holds an entry, FormShow fills the record from it by
 * running those handlers in order. The final checks are made by the list when the record is
 * posted.
 */
#include "U_LiberacaoPrecoDetalhe.h"

#include "C_PesquisaGlobal5.h"
#include "U_KOVRA.h"
#include "U_LiberacaoPreco.h"
#include "U_Utils.h"

#include <Dialogs.h>
#include <SysUtils.h>

// The list sets this when it creates its editor and clears it on destruction if it still points
// there. With several lists open it refers to the editor of the last one made.
TF_LiberacaoPrecoDetalhe *F_LiberacaoPrecoDetalhe = nullptr;

namespace {

// Goes through qint64 so a key enters SQL text in full digits: QString::number(1234567.0) would
// give "1.23457e+06". A fraction is cut off.
QString Numero(double v) { return QString::number(qint64(v)); }

}  // namespace

// AOwner must be a TF_LiberacaoPreco, since the cast is unchecked. Its data source has to exist
// already, because the controls are bound to it below.
TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(TComponent *AOwner)
    : TCF_LiberacaoPrecoDetalhe(AOwner), Lista(static_cast<TF_LiberacaoPreco *>(AOwner)) {
  SetName("F_LiberacaoPrecoDetalhe");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  TDataSource *ds = Lista->DS_MainTable;
  Q_Entidade = ConsultaNomeada(this, "Q_Entidade",
                               "SELECT ID_ENTIDADE, FANTASIA FROM KOVRA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO");
  // A null column in an agreement means "applies to any". Sorting null as 0 in descending order
  // puts specific agreements first, and LIMIT 1 keeps one. Company weighs most: an agreement for
  // company 2 and any client comes before one for client 50 and any company. With INCLUIR_REDE an
  // agreement also reaches clients whose CGC_MATRIZ is the CGC of the agreement's client.
  qryAcordoComercial = ConsultaNomeada(
      this, "qryAcordoComercial",
      "SELECT NVL(D.DESCONTO_INSTRUCAO, 0) DESCONTO_FIXO, NVL(D.DESCONTO_INSTRUCAO_ACRESCIDO, 0) DESCONTO_ACRESCIDO\n"
      "  FROM KOVRA_VEN.CONDICAO_DESCONTO D\n"
      " WHERE (D.CODIGO_EMPRESA IS NULL OR D.CODIGO_EMPRESA = :EMPRESA)\n"
      "   AND (D.CODIGO_REPRESENTANTE IS NULL OR D.CODIGO_REPRESENTANTE = :REPRESENTANTE)\n"
      "   AND (D.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR D.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO)\n"
      "   AND (D.CODIGO_CLIENTE IS NULL OR D.CODIGO_CLIENTE = :CLIENTE\n"
      "     OR (NVL(D.INCLUIR_REDE, 0) = 1 AND EXISTS (SELECT 1 FROM KOVRA_FIN.CLIENTE C, KOVRA_FIN.CLIENTE M"
      " WHERE C.CODIGO_CLIENTE = :CLIENTE AND M.CGC = C.CGC_MATRIZ AND M.CODIGO_CLIENTE = D.CODIGO_CLIENTE)))\n"
      " ORDER BY NVL(D.CODIGO_EMPRESA, 0) DESC, NVL(D.CODIGO_CLIENTE, 0) DESC, NVL(D.CODIGO_REPRESENTANTE, 0) DESC,"
      " NVL(D.SEQUENCIAL_ESPECIE_COBRANCA, 0) DESC, NVL(D.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) DESC LIMIT 1");

  // The panels are placed below the inherited toolbar at fixed offsets: 236, then 48, then 150
  // high. Changing one height means moving the panels after it and the client height set further
  // down.
  const int topo = Panel_ToolBar->Top() + Panel_ToolBar->Height();
  auto painel = [this](const QString &nome, int y, int altura) {
    auto *p = CreateControl<TPanel>(this, this, nome);
    p->SetBounds(0, y, 640, altura);
    p->SetBevelOuter(bvNone);
    return p;
  };
  Panel1 = painel("Panel1", topo, 236);
  Panel2 = painel("Panel2", topo + 236, 48);
  Panel3 = painel("Panel3", topo + 284, 150);
  // Holds the addresses of the form's member pointers, so that one loop can create the controls
  // and still leave each in its own member.
  struct TCodigo {
    TDBEdit **edit;
    TSpeedButton **botao;
    TDBText **texto;
    const char *nomeEdit, *nomeBotao, *nomeTexto, *campo, *campoTexto, *rotulo, *dica;
  };
  const TCodigo codigos[] = {
      {&DBEdit3, &SpeedButton2, &DBText3, "DBEdit3", "SpeedButton2", "DBText3", "CODIGO_ENTIDADE_REPRESENTANTE",
       "REPRESENTANTE", "Representante", "Pesquisa Representantes"},
      {&DBEdit1, &SpeedButton8, &DBText1, "DBEdit1", "SpeedButton8", "DBText1", "CODIGO_ENTIDADE_CLIENTE", "CLIENTE",
       "Cliente", "Pesquisa Clientes"},
      {&DBEdit5, &SpeedButton3, &DBText5, "DBEdit5", "SpeedButton3", "DBText5", "NUMERO_TABELA", "TABELA_PRECO",
       "Tabela de Preço", "Pesquisa Tabela de Preços"},
      {&DBEdit6, &SpeedButton4, &DBText6, "DBEdit6", "SpeedButton4", "DBText6", "CODIGO_CONDICAO_PAGAMENTO",
       "CONDICAO_PAGAMENTO", "Condição", "Pesquisa Condições de Pagamento"},
      {&DBEdit2, &SpeedButton1, &DBText2, "DBEdit2", "SpeedButton1", "DBText2", "CODIGO_PRODUTO", "PRODUTO", "Produto",
       "Pesquisa Produtos"},
  };
  // Five rows of 30 starting at 8 put the date at 158 and the agreement box at 188; its 48 pixels
  // end at 236, exactly the height of Panel1. A further row would need a taller panel.
  int y = 8;
  for (const TCodigo &c : codigos) {
    CriaRotulo(this, Panel1, QString("lbl") + c.nomeEdit, c.rotulo, 8, y + 3, 110);
    *c.edit = CriaEditDados(this, Panel1, c.nomeEdit, ds, c.campo, 120, y, 90);
    *c.botao = CriaBotaoPesquisa(this, Panel1, c.nomeBotao, 212, y);
    (*c.botao)->SetHint(c.dica);
    *c.texto = CriaTextoDados(this, Panel1, c.nomeTexto, ds, c.campoTexto, 240, y + 3, 380);
    y += 30;
  }
  CriaRotulo(this, Panel1, "lblData", "Data", 8, y + 3, 110);
  ZoruzoDBDateTimeEdit1 = CriaEditDados(this, Panel1, "ZoruzoDBDateTimeEdit1", ds, "DATA", 120, y, 100);
  ckhLiberarRede = CreateControl<TDBCheckBox>(this, Panel1, "ckhLiberarRede");
  ckhLiberarRede->SetCaption("Liberar Rede");
  ckhLiberarRede->SetBounds(240, y, 120, 22);
  ckhLiberarRede->SetDataSource(ds);
  ckhLiberarRede->SetDataField("REDE");
  y += 30;
  gbAcordoComercial = CreateControl<TGroupBox>(this, Panel1, "gbAcordoComercial");
  gbAcordoComercial->SetCaption("Acordo Comercial");
  gbAcordoComercial->SetBounds(8, y, 612, 48);
  // Stays hidden until CarregaAcordoComercial finds an agreement.
  gbAcordoComercial->SetVisible(false);
  CriaRotulo(this, gbAcordoComercial, "lblDescontoFixo", "Desconto Fixo", 8, 20, 90);
  dblblDescontoFixo = CriaRotulo(this, gbAcordoComercial, "dblblDescontoFixo", "", 100, 20, 70);
  dblblDescontoFixo->SetAlignment(taRightJustify);
  chkDescontoAcrescido = CreateControl<TCheckBox>(this, gbAcordoComercial, "chkDescontoAcrescido");
  chkDescontoAcrescido->SetCaption("Desconto Acrescido");
  chkDescontoAcrescido->SetBounds(190, 18, 150, 22);
  // Disabled because it only displays the agreement's setting; it is not bound to a field of the
  // release.
  chkDescontoAcrescido->SetEnabled(false);
  CriaRotulo(this, gbAcordoComercial, "lblValorTabela", "Valor Tabela", 360, 20, 90);
  lblVlrValorTabela = CriaRotulo(this, gbAcordoComercial, "lblVlrValorTabela", "", 452, 20, 140);

  CriaRotulo(this, Panel2, "lblQuantidade", "Quantidade Prevista", 8, 11, 140);
  // The quantity has a panel to itself so that it can be hidden as a block. The panel's visibility
  // is also read as a flag when the price is looked up.
  DBEdit9 = CriaEditDados(this, Panel2, "DBEdit9", ds, "PESO_MINIMO_LIBERACAO", 150, 8, 110);

  CriaRotulo(this, Panel3, "lblPrecoAnterior", "Preço Anterior", 8, 11, 110);
  DBText4 = CriaTextoDados(this, Panel3, "DBText4", ds, "PRECO_ANTERIOR", 120, 11, 110);
  Label6 = CriaRotulo(this, Panel3, "Label6", "Preço Liberado", 250, 11, 110);
  DBEdit4 = CriaEditDados(this, Panel3, "DBEdit4", ds, "PRECO_LIBERADO", 362, 8, 110);
  ZoruzoDBCheckBox1 = CreateControl<TDBCheckBox>(this, Panel3, "ZoruzoDBCheckBox1");
  ZoruzoDBCheckBox1->SetCaption("Altera Comissão");
  ZoruzoDBCheckBox1->SetBounds(8, 40, 130, 22);
  ZoruzoDBCheckBox1->SetDataSource(ds);
  ZoruzoDBCheckBox1->SetDataField("ALTERA_COMISSAO");
  CriaRotulo(this, Panel3, "lblComissao", "Comissão", 250, 43, 110);
  DBEdit7 = CriaEditDados(this, Panel3, "DBEdit7", ds, "COMISSAO", 362, 40, 110);
  cxDBCheckBox1 = CreateControl<TDBCheckBox>(this, Panel3, "cxDBCheckBox1");
  cxDBCheckBox1->SetCaption("Altera Preço Custo");
  cxDBCheckBox1->SetBounds(8, 70, 140, 22);
  cxDBCheckBox1->SetDataSource(ds);
  cxDBCheckBox1->SetDataField("ALTERA_PRECO_CUSTO");
  CriaRotulo(this, Panel3, "lblCustoAnterior", "Preço Custo Anterior", 150, 73, 130);
  DBText8 = CriaTextoDados(this, Panel3, "DBText8", ds, "PRECO_CUSTO_ANTERIOR", 282, 73, 90);
  CriaRotulo(this, Panel3, "lblCustoLiberado", "Preço Custo Liberado", 380, 73, 130);
  DBEdit8 = CriaEditDados(this, Panel3, "DBEdit8", ds, "PRECO_CUSTO_LIBERADO", 512, 70, 110);
  DBChk_VendaLiberada = CreateControl<TDBCheckBox>(this, Panel3, "DBChk_VendaLiberada");
  DBChk_VendaLiberada->SetCaption("Forçar Venda Liberada");
  DBChk_VendaLiberada->SetHint(
      "A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela de preços");
  DBChk_VendaLiberada->SetBounds(8, 100, 180, 22);
  DBChk_VendaLiberada->SetDataSource(ds);
  DBChk_VendaLiberada->SetDataField("VENDA_LIBERADA");
  CriaRotulo(this, Panel3, "lblUsuario", "Usuário Liberação", 250, 103, 110);
  DBText7 = CriaTextoDados(this, Panel3, "DBText7", ds, "USUARIO_LIBERACAO", 362, 103, 200);
  // The fields behind the boxes are numeric, and AplicaCaixa compares them with 1, so the checked
  // and unchecked values must be these.
  for (TDBCheckBox *c : {ZoruzoDBCheckBox1, cxDBCheckBox1, DBChk_VendaLiberada, ckhLiberarRede}) {
    c->SetValueChecked("1");
    c->SetValueUnchecked("0");
  }
  SetClientWidth(640);
  SetClientHeight(topo + 440);
  FirstTabField = DBEdit3;

  // Key, description and price follow from leaving an entry, not from typing in it. Code that sets
  // a field directly must call the matching exit handler itself, as PreencheLiberacaoTelaPedido
  // does.
  DBEdit3->OnExit = [this](TComponent *s) { DBEdit3Exit(s); };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  DBEdit5->OnExit = [this](TComponent *s) { DBEdit5Exit(s); };
  DBEdit6->OnExit = [this](TComponent *s) { DBEdit6Exit(s); };
  DBEdit2->OnExit = [this](TComponent *s) { DBEdit2Exit(s); };
  ZoruzoDBDateTimeEdit1->OnExit = [this](TComponent *s) { ZoruzoDBDateTimeEdit1Exit(s); };
  DBEdit9->OnExit = [this](TComponent *s) { DBEdit9Exit(s); };
  DBEdit4->OnExit = [this](TComponent *s) { DBEdit4Exit(s); };
  SpeedButton2->OnClick = [this](TComponent *s) { SpeedButton2Click(s); };
  SpeedButton8->OnClick = [this](TComponent *s) { SpeedButton8Click(s); };
  SpeedButton3->OnClick = [this](TComponent *s) { SpeedButton3Click(s); };
  SpeedButton4->OnClick = [this](TComponent *s) { SpeedButton4Click(s); };
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
  ZoruzoDBCheckBox1->OnClick = [this](TComponent *s) { ZoruzoDBCheckBox1Click(s); };
  cxDBCheckBox1->OnClick = [this](TComponent *s) { cxDBCheckBox1Click(s); };
  // F3 opens the entry's lookup while its button is enabled
  for (auto [edit, botao] : {std::pair{DBEdit3, SpeedButton2}, std::pair{DBEdit1, SpeedButton8},
                             std::pair{DBEdit5, SpeedButton3}, std::pair{DBEdit6, SpeedButton4},
                             std::pair{DBEdit2, SpeedButton1}})
    edit->OnKeyDown = [b = botao](TComponent *, int &Key, TShiftState) {
      // b is a copy of the button pointer, since the loop's variables no longer exist when a key
      // is pressed. Testing Enabled keeps F3 from opening a lookup that the form has switched off.
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
}

TQuery *TF_LiberacaoPrecoDetalhe::M() const { return Lista->MainTable; }
TField *TF_LiberacaoPrecoDetalhe::F(const char *campo) const { return M()->FieldByName(campo); }
bool TF_LiberacaoPrecoDetalhe::Inserindo() const { return M()->State() == dsInsert; }
// Must precede writes to a field, because a dataset that is only browsing refuses them. A record
// being inserted is left in that state.
void TF_LiberacaoPrecoDetalhe::Edita() const {
  if (M()->State() != dsEdit && M()->State() != dsInsert) M()->Edit();
}

// A locked entry becomes read-only but stays enabled, so it can still take the focus and its exit
// handler still runs. Controls other than TDBEdit only change colour.
void TF_LiberacaoPrecoDetalhe::Bloqueia(TWinControl *controle, bool bloqueia) {
  if (auto *e = dynamic_cast<TDBEdit *>(controle)) e->SetReadOnly(bloqueia);
  controle->SetColor(bloqueia ? clMenu : clWindow);
}

// Ties an entry to its check box. Unchecking also sets the field to 0, so a commission of 3.5 does
// not stay in the record once ALTERA_COMISSAO is off. The write is limited to edit and insert, so
// showing a record that is only being browsed does not alter it. A null box field reads as 0 and
// counts as unchecked.
void TF_LiberacaoPrecoDetalhe::AplicaCaixa(TDBCheckBox *caixa, TDBEdit *entrada, const char *campo) {
  const bool marcada = F(caixa->DataField().toUtf8().constData())->AsInteger() == 1;
  entrada->SetEnabled(marcada);
  entrada->SetColor(marcada ? clWindow : clMenu);
  if (marcada) {
    if (entrada->CanFocus()) entrada->SetFocus();
  } else if (M()->State() == dsEdit || M()->State() == dsInsert) {
    F(campo)->SetAsFloat(0);
  }
}

void TF_LiberacaoPrecoDetalhe::FormShow(TComponent *Sender) {
  TCF_LiberacaoPrecoDetalhe::FormShow(Sender);
  const bool alterando = M()->State() == dsEdit;
  // In a change the parties, table, condition, product, quantity and date are locked, leaving the
  // released values editable. Enabling the entries first matters because the form is reused: a
  // previous showing filled from an order leaves them disabled.
  for (TDBEdit *e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, ZoruzoDBDateTimeEdit1}) {
    e->SetEnabled(true);
    Bloqueia(e, alterando);
  }
  for (TSpeedButton *b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1})
    b->SetEnabled(!alterando);
  AplicaCaixa(ZoruzoDBCheckBox1, DBEdit7, "COMISSAO");
  AplicaCaixa(cxDBCheckBox1, DBEdit8, "PRECO_CUSTO_LIBERADO");
  // Set after the boxes have been applied by hand, so their click handlers react only from this
  // point on.
  Ativo = true;
  // Uses the value already in the record, so the quantity panel is right before an order's data,
  // if there is one, is filled in.
  HabilitaQuantidadePrevista(F("VARIACAO_UNIDADE_VENDIDA")->AsInteger() == 1);
  if (!vLiberacaoTelaPedido.empty()) PreencheLiberacaoTelaPedido();
  // a release made for an order item is changed from its order, never from the list
  const bool soLeitura = Lista->Visible() && !F("SEQUENCIAL_ITEM_PEDIDO")->IsNull();
  // Disabling the panels blocks the controls on them in one step. The same line enables them again
  // for the next record that may be changed.
  for (TPanel *p : {Panel1, Panel2, Panel3}) p->SetEnabled(!soLeitura);
  if (DBEdit3->CanFocus() && !DBEdit3->ReadOnly()) DBEdit3->SetFocus();
  // Comes last so that the agreement is looked up with the parties and condition that the order
  // may just have supplied.
  CarregaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::FormClose(TComponent *Sender, TCloseAction &Action) {
  TCF_LiberacaoPrecoDetalhe::FormClose(Sender, Action);
  // With the form closed, box clicks caused by the list moving to another record must not change
  // fields or the focus.
  Ativo = false;
}

// One path for both parties, who differ in their fields, their table and their messages. The code
// leads to an entity, and the entity must then have a client or representative row; its key and
// trade name go into the record.
void TF_LiberacaoPrecoDetalhe::ResolveEntidade(bool cliente) {
  TField *codigo = F(cliente ? "CODIGO_ENTIDADE_CLIENTE" : "CODIGO_ENTIDADE_REPRESENTANTE");
  TField *chave = F(cliente ? "CODIGO_CLIENTE" : "CODIGO_REPRESENTANTE");
  TField *nome = F(cliente ? "CLIENTE" : "REPRESENTANTE");
  TDBEdit *entrada = cliente ? DBEdit1 : DBEdit3;
  if (codigo->IsNull() || codigo->AsString().trimmed().isEmpty()) {
    // A blank code also clears the key and the name, so the record cannot keep a party that is no
    // longer shown.
    Edita();
    chave->Clear();
    nome->Clear();
    return;
  }
  // A representative code of 0 is accepted without a lookup and leaves the key as it is. A client
  // code of 0 gets no such exception.
  if (!cliente && codigo->AsFloat() == 0) return;
  if (!Inserindo() && !VerificaRegistroAlterado(M())) return;
  Q_Entidade->Close();
  Q_Entidade->ParamByName("CODIGO")->SetAsFloat(codigo->AsFloat());
  Q_Entidade->Open();
  const double id = Q_Entidade->FieldByName("ID_ENTIDADE")->AsFloat();
  // An unknown code and an entity that exists but is not registered in this role both end as null,
  // and so share one refusal.
  const QVariant achado = Q_Entidade->IsEmpty()
                              ? QVariant()
                              : RetornaCampo(cliente ? "KOVRA_FIN.CLIENTE" : "KOVRA_FIN.REPRESENTANTE",
                                             cliente ? "CODIGO_CLIENTE" : "CODIGO_REPRESENTANTE", "ID_ENTIDADE", {},
                                             Numero(id));
  if (achado.isNull())
    RecusaLiberacao(cliente ? "Cliente não cadastrado!" : "Representante não cadastrado!", mtWarning, entrada);
  Edita();
  chave->SetValue(achado);
  nome->SetAsString(Q_Entidade->FieldByName("FANTASIA")->AsString());
  // The key and name are already in the record when this refuses; MainTableBeforePost repeats the
  // test at the save. The refusal also skips the suggestions below.
  if (RetornaEntidadeAtiva(id) == 0)
    RecusaLiberacao(cliente ? "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "
                   : "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
           mtError);
  SugereTabelaCondicao();
  CarregaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::DBEdit3Exit(TComponent *) { ResolveEntidade(false); }
void TF_LiberacaoPrecoDetalhe::DBEdit1Exit(TComponent *) { ResolveEntidade(true); }

void TF_LiberacaoPrecoDetalhe::SugereTabelaCondicao() {
  // Waits until both parties have a code, whichever was entered first. The table is proposed
  // before the condition because the permitted conditions depend on it.
  if (F("CODIGO_ENTIDADE_CLIENTE")->IsNull() || F("CODIGO_ENTIDADE_REPRESENTANTE")->IsNull()) return;
  SugereTabelaPreco();
  SugereCondicaoPagamento();
}

// The client's own tables come first and replace a table already entered. The representative's
// table is used only when the client has none and no number is present, and only if there is
// exactly one, since several would leave the choice open.
void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco() {
  const bool descentralizada = Lista->Q_Parametros->Active() &&
                               Lista->Q_Parametros->FieldByName("TABELA_PRECO_DESCENTRALIZADA")->AsInteger() == 1;
  const TParametrosConsulta empresa = {{"EMPRESA", F("CODIGO_EMPRESA")->AsFloat()},
                                       {"DESCENTRALIZADA", descentralizada ? 1 : 0}};
  // Fills the key, number and description together, then LeTabelaPreco adapts the form, which can
  // clear the payment condition.
  auto toma = [this](TQuery *q) {
    Edita();
    F("SEQUENCIAL_TABELA_PRECO")->SetValue(q->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
    F("NUMERO_TABELA")->SetValue(q->FieldByName("NUMERO_TABELA")->Value());
    F("TABELA_PRECO")->SetValue(q->FieldByName("DESCRICAO")->Value());
    LeTabelaPreco();
  };
  auto clientes = NovaConsulta(
      "SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO FROM KOVRA_FIN.CLIENTE_TABELA_PRECO CT"
      " JOIN KOVRA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO\n"
      " WHERE CT.CODIGO_CLIENTE = :CLIENTE AND NVL(T.CANCELADO, 0) <> 1"
      " AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :EMPRESA) ORDER BY NVL(CT.PADRAO, 0) DESC",
      {{"CLIENTE", F("CODIGO_CLIENTE")->AsFloat()}, *empresa.begin(), *(empresa.begin() + 1)});
  clientes->Open();
  if (!clientes->IsEmpty()) {
    // The rows are ordered with PADRAO first, so the current row is the client's default table
    // when there is one.
    toma(clientes.get());
    return;
  }
  if (!F("NUMERO_TABELA")->IsNull() || F("CODIGO_REPRESENTANTE")->IsNull()) return;
  auto agente = NovaConsulta(
      "SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO FROM KOVRA_VEN.TABELA_PRECO_REPRESENTANTE TR"
      " JOIN KOVRA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO\n"
      " WHERE TR.CODIGO_REPRESENTANTE = :REPRESENTANTE AND NVL(T.CANCELADO, 0) <> 1"
      " AND (:DESCENTRALIZADA = 0 OR T.CODIGO_EMPRESA = :EMPRESA)",
      {{"REPRESENTANTE", F("CODIGO_REPRESENTANTE")->AsFloat()}, *empresa.begin(), *(empresa.begin() + 1)});
  agente->Open();
  if (agente->RecordCount() == 1) toma(agente.get());
}

void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento() {
  // Under a table that takes no condition there is nothing to propose.
  if (!CondicaoAtiva) return;
  const TParametrosConsulta p = {{"CLIENTE", F("CODIGO_CLIENTE")->AsFloat()},
                                 {"TABELA", F("SEQUENCIAL_TABELA_PRECO")->AsFloat()}};
  auto todas = NovaConsulta(SQLCondicoesPermitidas(), p);
  todas->Open();
  std::unique_ptr<TQuery> escolhida;
  // A single permitted condition is taken as it is. With several, the one marked PRINCIPAL is
  // used, and with none so marked the entry is left untouched. A client with no permitted
  // condition also goes through the second query and leaves at the IsEmpty test.
  if (todas->RecordCount() == 1) {
    escolhida = std::move(todas);
  } else {
    escolhida = NovaConsulta(SQLCondicoesPermitidas() + " AND CS.PRINCIPAL = 1", p);
    escolhida->Open();
    if (escolhida->IsEmpty()) return;
  }
  Edita();
  F("CODIGO_CONDICAO_PAGAMENTO")->SetValue(escolhida->FieldByName("Código")->Value());
  F("CONDICAO_PAGAMENTO")->SetValue(escolhida->FieldByName("Descrição")->Value());
  F("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(escolhida->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
}

// Brings the form into line with the table: type "UN" switches the condition off and clears it,
// and VARIACAO = 1 shows the predicted quantity. It must run after SEQUENCIAL_TABELA_PRECO has
// been set, because it reads the table by that key.
void TF_LiberacaoPrecoDetalhe::LeTabelaPreco() {
  auto t = NovaConsulta("SELECT TIPO_PRECO, NVL(VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO FROM KOVRA_VEN.TABELA_PRECO"
                        " WHERE SEQUENCIAL_TABELA_PRECO = :TABELA",
                        {{"TABELA", F("SEQUENCIAL_TABELA_PRECO")->AsFloat()}});
  t->Open();
  HabilitaCondicaoPagamento(t->FieldByName("TIPO_PRECO")->AsString() != "UN");
  HabilitaQuantidadePrevista(t->FieldByName("VARIACAO")->AsInteger() == 1);
}

void TF_LiberacaoPrecoDetalhe::DBEdit5Exit(TComponent *) {
  const QString numero = F("NUMERO_TABELA")->AsString().trimmed();
  // Clearing the number clears the key with it. The condition and the quantity panel keep their
  // state until another table is read.
  if (numero.isEmpty()) {
    Edita();
    F("SEQUENCIAL_TABELA_PRECO")->Clear();
    F("TABELA_PRECO")->Clear();
    return;
  }
  // The number "0" and an unaltered record skip the lookup, keeping the key already held; the
  // agreement is still reloaded below.
  if (numero != "0" && (Inserindo() || VerificaRegistroAlterado(M()))) {
    const bool descentralizada = Lista->Q_Parametros->Active() &&
                                 Lista->Q_Parametros->FieldByName("TABELA_PRECO_DESCENTRALIZADA")->AsInteger() == 1;
    // With decentralised tables the number has to be found among those of the release's company;
    // otherwise the company is ignored.
    auto t = NovaConsulta("SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO FROM KOVRA_VEN.TABELA_PRECO WHERE NUMERO_TABELA ="
                          " :NUMERO AND (:DESCENTRALIZADA = 0 OR CODIGO_EMPRESA = :EMPRESA)",
                          {{"NUMERO", numero.toDouble()}, {"DESCENTRALIZADA", descentralizada ? 1 : 0},
                           {"EMPRESA", F("CODIGO_EMPRESA")->AsFloat()}});
    t->Open();
    if (t->IsEmpty()) RecusaLiberacao("Tabela de preço não cadastrada!", mtWarning, DBEdit5);
    Edita();
    F("SEQUENCIAL_TABELA_PRECO")->SetValue(t->FieldByName("SEQUENCIAL_TABELA_PRECO")->Value());
    F("TABELA_PRECO")->SetValue(t->FieldByName("DESCRICAO")->Value());
    LeTabelaPreco();
  }
  CarregaAcordoComercial();
}

void TF_LiberacaoPrecoDetalhe::HabilitaCondicaoPagamento(bool Flag) {
  // Switching off empties the code, the description and the key, so that no condition is saved
  // under a table that does not use one. Edita is needed first, since this may be reached while
  // the record is only being browsed.
  if (!Flag) {
    Edita();
    for (const char *c : {"CODIGO_CONDICAO_PAGAMENTO", "CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
      F(c)->Clear();
  }
  Bloqueia(DBEdit6, !Flag);
  SpeedButton4->SetEnabled(Flag);
  // Remembered because both the condition's suggestion and the filling from an order must skip the
  // condition when the table has none.
  CondicaoAtiva = Flag;
}

// Unlike the condition's counterpart, this does not put the record into edit, because FormShow
// calls it just to display. The flag is written to the record since MainTableBeforePost reads it
// there to demand a quantity; it comes from the joined table and is not stored with the release.
void TF_LiberacaoPrecoDetalhe::HabilitaQuantidadePrevista(bool Flag) {
  Panel2->SetVisible(Flag);
  const bool editando = M()->State() == dsEdit || M()->State() == dsInsert;
  if (!Flag && editando) F("PESO_MINIMO_LIBERACAO")->Clear();
  if (editando) F("VARIACAO_UNIDADE_VENDIDA")->SetAsInteger(Flag ? 1 : 0);
}

void TF_LiberacaoPrecoDetalhe::DBEdit6Exit(TComponent *) {
  const QString codigo = F("CODIGO_CONDICAO_PAGAMENTO")->AsString().trimmed();
  if (codigo.isEmpty()) {
    Edita();
    for (const char *c : {"CODIGO_CONDICAO_PAGAMENTO", "CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
      F(c)->Clear();
    return;
  }
  if (codigo != "0" && (Inserindo() || VerificaRegistroAlterado(M()))) {
    // An unknown code gets no message of its own: the key becomes null, reads as 0, and is turned
    // down by the permission check that follows.
    auto c = NovaConsulta("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO FROM KOVRA_VEN.CONDICAO_PAGAMENTO"
                          " WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO",
                          {{"CODIGO", codigo.toDouble()}});
    c->Open();
    Edita();
    F("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetValue(c->FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")->Value());
    F("CONDICAO_PAGAMENTO")->SetValue(c->FieldByName("DESCRICAO")->Value());
  }
  // Stands outside the lookup, so a code that was not retyped is still checked against the present
  // client and table, either of which may have changed since.
  if (!CondicaoPermitida(F("CODIGO_CLIENTE")->AsFloat(), F("SEQUENCIAL_TABELA_PRECO")->AsFloat(),
                         F("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat())) {
    // RecusaLiberacao would leave before the fields could be emptied. So the message is shown
    // first, the three fields are cleared, and then Abort ends the exit silently.
    MessageDlg("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", mtWarning, {mbOK});
    Edita();
    for (const char *c : {"CODIGO_CONDICAO_PAGAMENTO", "CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO"})
      F(c)->Clear();
    Abort();
  }
  CarregaAcordoComercial();
}

// Resolves the product by its code as text. A new record is then priced again, and the agreement
// value is redrawn from the resulting PRECO_ANTERIOR.
void TF_LiberacaoPrecoDetalhe::DBEdit2Exit(TComponent *Sender) {
  const QString codigo = F("CODIGO_PRODUTO")->AsString().trimmed();
  Edita();
  if (codigo.isEmpty()) {
    F("SEQUENCIAL_PRODUTO")->Clear();
    F("PRODUTO")->Clear();
  } else {
    auto p = NovaConsulta("SELECT SEQUENCIAL_PRODUTO, DESCRICAO FROM KOVRA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO",
                          {{"CODIGO", codigo}});
    p->Open();
    if (p->IsEmpty()) RecusaLiberacao("Produto não cadastrado!", mtWarning, DBEdit2);
    F("SEQUENCIAL_PRODUTO")->SetValue(p->FieldByName("SEQUENCIAL_PRODUTO")->Value());
    F("PRODUTO")->SetValue(p->FieldByName("DESCRICAO")->Value());
  }
  ZoruzoDBDateTimeEdit1Exit(Sender);
  // While the agreement query is closed, zeros are passed and the plain prior price is shown.
  ExibeValorTabela(qryAcordoComercial->Active() ? qryAcordoComercial->FieldByName("DESCONTO_ACRESCIDO")->AsInteger() : 0,
                   qryAcordoComercial->Active() ? qryAcordoComercial->FieldByName("DESCONTO_FIXO")->AsFloat() : 0,
                   F("PRECO_ANTERIOR")->AsFloat());
}

// Serves as the common pricing step: the date, product and quantity exits use it, as does the
// filling from an order. It acts only on new records, so the prior price of an existing release is
// not replaced here. If no table price is found the current values stay.
void TF_LiberacaoPrecoDetalhe::ZoruzoDBDateTimeEdit1Exit(TComponent *) {
  if (!Inserindo()) return;
  const TPrecoTabela p =
      ConsultaPrecoTabela(F("SEQUENCIAL_TABELA_PRECO")->AsFloat(), F("SEQUENCIAL_PRODUTO")->AsFloat(),
                          F("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat(),
                          Panel2->Visible() ? F("PESO_MINIMO_LIBERACAO")->AsFloat() : 0);
  if (!p.Achou) return;
  F("PRECO_ANTERIOR")->SetAsFloat(p.Preco);
  F("PRECO_CUSTO_ANTERIOR")->SetAsFloat(p.PrecoCusto);
  // The box starts from the table's own setting, so a repricing overrides what was ticked before
  // it.
  F("VENDA_LIBERADA")->SetAsInteger(p.VendaLiberada);
}

// A new quantity can fall into another price band, so the price is read again.
void TF_LiberacaoPrecoDetalhe::DBEdit9Exit(TComponent *Sender) { ZoruzoDBDateTimeEdit1Exit(Sender); }

void TF_LiberacaoPrecoDetalhe::DBEdit4Exit(TComponent *) {
  // only a warning: the save weighs the authority again
  const TAlcadaLiberacao a = VerificaAlcada(F("PRECO_ANTERIOR")->AsFloat(), F("PRECO_LIBERADO")->AsFloat(), false);
  // A reduction allowed only by the permission beyond the bands gives no message here; the save
  // records it in LIBERADO_PRECO_FORA_ALCADA.
  if (!a.Permitida) MessageDlg(a.Mensagem, mtWarning, {mbOK});
}

// coluna counts from 1 and says which column of the statement is returned: the code is in column 1
// for most lookups and in column 2 for the condition. The pick is written to campo, and then
// saida, the entry's own exit handler, validates it exactly like typed input.
void TF_LiberacaoPrecoDetalhe::Pesquisa(TDBEdit *entrada, const QString &sql, int coluna, const char *campo,
                                        void (TF_LiberacaoPrecoDetalhe::*saida)(TComponent *)) {
  if (entrada->CanFocus()) entrada->SetFocus();
  QVariant v;
  F_PesquisaGlobal5->Open(sql, coluna, v);
  // A null value means nothing was picked; the record is left as it was, without entering edit.
  if (v.isNull()) return;
  Edita();
  F(campo)->SetValue(v);
  (this->*saida)(entrada);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton2Click(TComponent *) {
  Pesquisa(DBEdit3,
           "SELECT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Nome Fantasia\" FROM KOVRA_VEN.ENTIDADE E"
           " JOIN KOVRA_FIN.REPRESENTANTE R ON R.ID_ENTIDADE = E.ID_ENTIDADE ORDER BY 2",
           1, "CODIGO_ENTIDADE_REPRESENTANTE", &TF_LiberacaoPrecoDetalhe::DBEdit3Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton8Click(TComponent *) {
  // Offers only clients linked to the chosen representative. With no representative the key reads
  // as 0, so the list is limited to links with that key.
  Pesquisa(DBEdit1,
           "SELECT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.RAZAO_SOCIAL \"Razão Social\","
           " E.CPF_CNPJ \"CNPJ\" FROM KOVRA_FIN.CLIENTE_REPRESENTANTE CR"
           " JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE"
           " JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE CR.CODIGO_REPRESENTANTE = " +
               Numero(F("CODIGO_REPRESENTANTE")->AsFloat()) + " ORDER BY 2",
           1, "CODIGO_ENTIDADE_CLIENTE", &TF_LiberacaoPrecoDetalhe::DBEdit1Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton3Click(TComponent *) {
  // decentralised prices: only the selected company's tables, the ones the table's exit takes
  const bool descentralizada = Lista->Q_Parametros->Active() &&
                               Lista->Q_Parametros->FieldByName("TABELA_PRECO_DESCENTRALIZADA")->AsInteger() == 1;
  // Lists the tables assigned to the representative and leaves out the cancelled ones.
  Pesquisa(DBEdit5,
           "SELECT T.NUMERO_TABELA \"Número Tabela\", T.DESCRICAO \"Descrição\" FROM KOVRA_VEN.TABELA_PRECO_REPRESENTANTE TR"
           " JOIN KOVRA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO"
           " WHERE NVL(T.CANCELADO, 0) <> 1 AND TR.CODIGO_REPRESENTANTE = " +
               Numero(F("CODIGO_REPRESENTANTE")->AsFloat()) +
               (descentralizada ? " AND T.CODIGO_EMPRESA = " + Numero(F("CODIGO_EMPRESA")->AsFloat()) : QString()) +
               " ORDER BY 1",
           1, "NUMERO_TABELA", &TF_LiberacaoPrecoDetalhe::DBEdit5Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton4Click(TComponent *) {
  // The lookup takes plain SQL, so the two parameters are replaced by numbers in the text. The
  // columns are turned round to show the description first, which is why column 2 is asked for.
  const QString sql = "SELECT \"Descrição\", \"Código\" FROM (" +
                      SQLCondicoesPermitidas()
                          .replace(":TABELA", Numero(F("SEQUENCIAL_TABELA_PRECO")->AsFloat()))
                          .replace(":CLIENTE", Numero(F("CODIGO_CLIENTE")->AsFloat())) +
                      ") X ORDER BY 1";
  Pesquisa(DBEdit6, sql, 2, "CODIGO_CONDICAO_PAGAMENTO", &TF_LiberacaoPrecoDetalhe::DBEdit6Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton1Click(TComponent *) {
  // Offers products that have an item in the chosen table, so the table should be entered before
  // the product.
  Pesquisa(DBEdit2,
           "SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\" FROM KOVRA_VEN.PRODUTO P"
           " WHERE EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_PRECO IP WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
           " AND IP.SEQUENCIAL_TABELA_PRECO = " + Numero(F("SEQUENCIAL_TABELA_PRECO")->AsFloat()) + ") ORDER BY 2",
           1, "CODIGO_PRODUTO", &TF_LiberacaoPrecoDetalhe::DBEdit2Exit);
}

void TF_LiberacaoPrecoDetalhe::ZoruzoDBCheckBox1Click(TComponent *) {
  // Clicks that arrive before FormShow has finished its setup, or after the form has closed, are
  // ignored; otherwise they could zero the field or move the focus.
  if (Ativo) AplicaCaixa(ZoruzoDBCheckBox1, DBEdit7, "COMISSAO");
}

void TF_LiberacaoPrecoDetalhe::cxDBCheckBox1Click(TComponent *) {
  if (Ativo) AplicaCaixa(cxDBCheckBox1, DBEdit8, "PRECO_CUSTO_LIBERADO");
}

// Must be called again whenever the company, a party or the condition changes. The box is hidden
// first, so an earlier agreement does not stay visible when none is found. Missing keys are passed
// as 0, so agreements open to any value still match.
void TF_LiberacaoPrecoDetalhe::CarregaAcordoComercial() {
  qryAcordoComercial->Close();
  gbAcordoComercial->SetVisible(false);
  qryAcordoComercial->ParamByName("EMPRESA")->SetAsFloat(Trunc(F("CODIGO_EMPRESA")->AsFloat()));
  qryAcordoComercial->ParamByName("CLIENTE")->SetAsFloat(Trunc(F("CODIGO_CLIENTE")->AsFloat()));
  qryAcordoComercial->ParamByName("REPRESENTANTE")->SetAsFloat(Trunc(F("CODIGO_REPRESENTANTE")->AsFloat()));
  qryAcordoComercial->ParamByName("CONDICAO")->SetAsFloat(Trunc(F("SEQUENCIAL_CONDICAO_PAGAMENTO")->AsFloat()));
  qryAcordoComercial->Open();
  // The query stays open even when it is empty, and its fields then read as 0, which DBEdit2Exit
  // relies on when it shows the table value.
  if (qryAcordoComercial->IsEmpty()) return;
  gbAcordoComercial->SetVisible(true);
  dblblDescontoFixo->SetCaption(FormatFloat("##0.00", qryAcordoComercial->FieldByName("DESCONTO_FIXO")->AsFloat()) + "%");
  chkDescontoAcrescido->SetChecked(qryAcordoComercial->FieldByName("DESCONTO_ACRESCIDO")->AsInteger() == 1);
  ExibeValorTabela(qryAcordoComercial->FieldByName("DESCONTO_ACRESCIDO")->AsInteger(),
                   qryAcordoComercial->FieldByName("DESCONTO_FIXO")->AsFloat(), F("PRECO_ANTERIOR")->AsFloat());
}

void TF_LiberacaoPrecoDetalhe::ExibeValorTabela(int Acrescido, double Desconto, double Preco) {
  // The discount applies only when Acrescido is 1, and its amount is rounded to cents before it is
  // subtracted: 12.34 with 5% gives 0.617, rounded to 0.62, and shows 11.72. Any other setting
  // shows the price unchanged.
  const double valor = Acrescido == 1 ? Preco - ArredondaCasasDecimais(2, Preco * Desconto / 100) : Preco;
  lblVlrValorTabela->SetCaption(FormatFloat("##,###,##0.0000", valor));
}

// Uses just the first entry of vLiberacaoTelaPedido, which must not be empty; FormShow tests that.
// An existing release takes only the new price, while a new one is filled step by step through the
// exit handlers. A refusal in one of them ends the filling at that point.
void TF_LiberacaoPrecoDetalhe::PreencheLiberacaoTelaPedido() {
  const TLiberacaoTelaPedido &rec = vLiberacaoTelaPedido.front();
  if (M()->State() == dsEdit) {
    F("PRECO_LIBERADO")->SetAsFloat(rec.PRECO_LIBERADO);
  } else if (Inserindo()) {
    // The company comes first because the table lookups filter by it when tables are
    // decentralised.
    F("CODIGO_EMPRESA")->SetAsFloat(rec.CODIGO_EMPRESA);
    // The order's representative and client codes go into the entity code fields; the exit
    // handlers derive the actual keys from them.
    F("CODIGO_ENTIDADE_REPRESENTANTE")->SetAsFloat(rec.CODIGO_REPRESENTANTE);
    DBEdit3Exit(DBEdit3);
    F("CODIGO_ENTIDADE_CLIENTE")->SetAsFloat(rec.CODIGO_CLIENTE);
    DBEdit1Exit(DBEdit1);
    // Set after both parties, because resolving them may propose a table, and the order's own
    // table has to replace that proposal.
    F("NUMERO_TABELA")->SetAsString(rec.NUMERO_TABELA);
    DBEdit5Exit(DBEdit5);
    F("CODIGO_PRODUTO")->SetAsString(QString::number(qint64(rec.CODIGO_PRODUTO)));
    DBEdit2Exit(DBEdit2);
    // Written after the product's exit, which prices the record itself and would overwrite values
    // set earlier.
    F("PRECO_ANTERIOR")->SetAsFloat(rec.PRECO_ANTERIOR);
    F("PRECO_LIBERADO")->SetAsFloat(rec.PRECO_LIBERADO);
    F("DATA")->SetAsDateTime(rec.DATA);
    const std::pair<const char *, double> valores[] = {
        {"COMISSAO", rec.COMISSAO},
        {"ALTERA_COMISSAO", rec.ALTERA_COMISSAO},
        {"PRECO_CUSTO_ANTERIOR", rec.PRECO_CUSTO_ANTERIOR},
        {"PRECO_CUSTO_LIBERADO", rec.PRECO_CUSTO_LIBERADO},
        {"ALTERA_PRECO_CUSTO", rec.ALTERA_PRECO_CUSTO},
        {"VENDA_LIBERADA", rec.VENDA_LIBERADA},
        {"LIBERADO_PRECO_FORA_ALCADA", rec.LIBERADO_PRECO_FORA_ALCADA},
        {"SEQUENCIAL_ITEM_PEDIDO", rec.SEQUENCIAL_ITEM_PEDIDO}};
    for (const auto &[campo, valor] : valores) F(campo)->SetAsFloat(valor);
    // CondicaoAtiva was settled by the table's exit above; under a "UN" table the order's
    // condition is not copied.
    if (CondicaoAtiva) {
      F("SEQUENCIAL_CONDICAO_PAGAMENTO")->SetAsFloat(rec.SEQUENCIAL_CONDICAO_PAGAMENTO);
      F("CODIGO_CONDICAO_PAGAMENTO")->SetAsString(rec.CODIGO_CONDICAO_PAGAMENTO);
      DBEdit6Exit(DBEdit6);
    }
    // Prices again now that the condition is known; a table price that is found replaces the
    // values copied above.
    ZoruzoDBDateTimeEdit1Exit(ZoruzoDBDateTimeEdit1);
    // The quantity is entered only when the table asks for it, and the exit that follows prices
    // once more with the band it selects.
    if (Panel2->Visible()) F("PESO_MINIMO_LIBERACAO")->SetAsFloat(rec.PESO_MINIMO_LIBERACAO);
    DBEdit9Exit(DBEdit9);
    DBEdit4Exit(DBEdit4);
    B_Novo->SetEnabled(false);
  }
  // What identifies the release is fixed by the order, for new and existing records alike, so
  // these entries are disabled outright. FormShow enables them again the next time the form is
  // used.
  for (TDBEdit *e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, ZoruzoDBDateTimeEdit1}) {
    e->SetEnabled(false);
    e->SetColor(clMenu);
  }
  for (TSpeedButton *b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1}) b->SetEnabled(false);
  DBEdit4->SetEnabled(true);
  Label6->SetEnabled(true);
  DBChk_VendaLiberada->SetEnabled(true);
}
