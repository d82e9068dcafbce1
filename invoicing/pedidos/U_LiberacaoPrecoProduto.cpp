/*
 * Edits the price releases of one client, representative, price table and payment condition as a
 * sheet of products for a period. Leaving a header entry turns its code into a key and moves on:
 * the client proposes agent and table, the table proposes the condition, and the condition reloads
 * the grid. The grid query runs with cached updates, so a posted row reaches the database through
 * Q_ProdutosBeforePost, which checks it and runs the UPDATE or INSERT. Reading, writing and
 * deleting share the v_ keys, the company combo, the two dates and FiltroPeriodo, so a change to
 * that filter touches all three.
 */
#include "U_LiberacaoPrecoProduto.h"

#include "C_PesquisaGlobal5.h"
#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_LiberacaoPreco.h"
#include "U_LiberacaoPrecoProdutoPadrao.h"

#include <DBGrids.h>
#include <cxGridNewItemRow.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include <utility>

TF_LiberacaoPrecoProduto *F_LiberacaoPrecoProduto = nullptr;

namespace {

// The releases of the header whose validity holds both days of the period.
const char *const FiltroPeriodo =
    "LP.CODIGO_EMPRESA = :EMPRESA AND LP.CODIGO_REPRESENTANTE = :REPRESENTANTE AND LP.CODIGO_CLIENTE = :CLIENTE"
    " AND LP.SEQUENCIAL_TABELA_PRECO = :TABELA AND NVL(LP.SEQUENCIAL_CONDICAO_PAGAMENTO, 0) = :CONDICAO"
    " AND :DATA_INICIAL BETWEEN LP.DATA_VENCIMENTO AND NVL(LP.DATA_VENCIMENTO_FINAL, LP.DATA_VENCIMENTO)"
    " AND :DATA_FINAL BETWEEN LP.DATA_VENCIMENTO AND NVL(LP.DATA_VENCIMENTO_FINAL, LP.DATA_VENCIMENTO)";

// Builds the sheet from three disjoint sets: standard products that have a release in the period,
// standard products without one, and other products that have one. The first two carry PADRAO 1
// and the last PADRAO 0, which is what decides later whether a row may be deleted.
QString SQLProdutos() {
  // Several matching releases of a product collapse into one row through MIN and MAX, but the
  // grouping keeps VENDA_LIBERADA apart, so a product with both a forced and an unforced release
  // gives two rows. The NVL on the condition gives a release without one the value 0, the same 0
  // the form holds when no condition is chosen. ORDEM is numeric so that product 9 sorts before
  // product 10.
  const QString agregado =
      "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, TO_NUMBER(SUBSTR(KOVRA.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50)) ORDEM,"
      " P.DESCRICAO, MIN(LP.PRECO_ANTERIOR) PRECO_ANTERIOR, MIN(LP.PRECO_LIBERADO) PRECO_LIBERADO,"
      " MAX(LP.ALTERA_COMISSAO) ALTERA_COMISSAO, MAX(LP.COMISSAO) COMISSAO,"
      " MAX(LP.PESO_MINIMO_LIBERACAO) PESO_MINIMO_LIBERACAO, NVL(LP.SEQUENCIAL_CONDICAO_PAGAMENTO, 0)"
      " SEQUENCIAL_CONDICAO_PAGAMENTO, NVL(LP.VENDA_LIBERADA, 0) VENDA_LIBERADA, %1 PADRAO\n"
      "  FROM KOVRA_VEN.LIBERACAO_PRECO LP JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LP.SEQUENCIAL_PRODUTO\n"
      " WHERE " + QString(FiltroPeriodo) + " AND %2 EXISTS (SELECT 1 FROM KOVRA_VEN.LIBERACAO_PRECO_PRODUTO D"
      " WHERE D.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)\n"
      " GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, NVL(LP.SEQUENCIAL_CONDICAO_PAGAMENTO, 0),"
      " NVL(LP.VENDA_LIBERADA, 0)\n";
  // The two-argument arg fills %1 and %2 in one pass: first "1" with EXISTS, then "0" with NOT
  // EXISTS. The middle SELECT names no columns because a UNION takes its names from the first
  // branch; its values must therefore keep the order and number of that branch. Its released
  // price, commission and flags are 0, so a standard product shows the price computed for the
  // header and waits for a release to be typed.
  return "SELECT /*PRG #6575*/ * FROM (\n" + agregado.arg("1", "") + " UNION ALL\n" +
         "SELECT P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, TO_NUMBER(SUBSTR(KOVRA.SO_NUMERO(P.CODIGO_PRODUTO), 1, 50)),"
         " P.DESCRICAO, KOVRA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(:TABELA, P.SEQUENCIAL_PRODUTO, :EMPRESA, :CLIENTE,"
         " :CONDICAO, :DATA_INICIAL, P.SEQUENCIAL_LINHA, (SELECT C.SEQUENCIAL_REGIAO_VENDA FROM KOVRA_FIN.CLIENTE C"
         " WHERE C.CODIGO_CLIENTE = :CLIENTE), :REPRESENTANTE), 0, 0, 0, 0, :CONDICAO, 0, 1\n"
         "  FROM KOVRA_VEN.LIBERACAO_PRECO_PRODUTO D JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO ="
         " D.SEQUENCIAL_PRODUTO\n"
         " WHERE NOT EXISTS (SELECT 1 FROM KOVRA_VEN.LIBERACAO_PRECO LP WHERE LP.SEQUENCIAL_PRODUTO ="
         " P.SEQUENCIAL_PRODUTO AND " + FiltroPeriodo + ")\n UNION ALL\n" +
         agregado.arg("0", "NOT") + ") X ORDER BY ORDEM";
}

}  // namespace

TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(TComponent *AOwner) : TF_Single_Form5(AOwner) {
  SetName("F_LiberacaoPrecoProduto");
  SetCaption("Planilha de Liberação");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 980, 600);
  b_execute = CriaBotao(this, ToolBar1, "b_execute", "&Execute", "Atualiza a planilha (F9)", FamiliaNova);
  B_Adiciona = CriaBotao(this, ToolBar1, "B_Adiciona", "&Incluir", "Inclui um produto", FamiliaNova);
  B_Exclui = CriaBotao(this, ToolBar1, "B_Exclui", "&Excluir", "Exclui as liberações do produto", FamiliaNova);
  b_produtos = CriaBotao(this, ToolBar1, "b_produtos", "Produtos Padrão", "Produtos de toda planilha", FamiliaNova);

  // Code 0 stands for "<Todas>" in the combo. It can be picked for viewing, but EmpresaDaPlanilha
  // refuses it when a price is looked up or a release is written or deleted.
  QEmpresa = ConsultaNomeada(this, "QEmpresa",
                             "SELECT * FROM (SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL UNION ALL"
                             " SELECT E.CODIGO_EMPRESA, '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL"
                             " FROM KOVRA_FIS.EMPRESA E WHERE KOVRA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1) X"
                             " ORDER BY 2");
  Q_Parametros = ConsultaNomeada(this, "Q_Parametros",
                                 "SELECT NVL(LIBERAR_PRECO_ACORDO_QTDE_NEG, 0) LIBERAR_PRECO_ACORDO_QTDE_NEG"
                                 " FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
  Q_Produtos = ConsultaNomeada(this, "Q_Produtos", SQLProdutos());
  // The query joins and groups, so its rows cannot be written back as they are. With cached
  // updates a Post stays in memory, and the real statement is the one run in Q_ProdutosBeforePost.
  Q_Produtos->SetCachedUpdates(true);
  DS_Produtos = new TDataSource(this);
  DS_Produtos->SetName("DS_Produtos");
  DS_Produtos->SetDataSet(Q_Produtos);

  auto *cabecalho = CreateControl<TPanel>(this, this, "pnlCabecalho");
  cabecalho->SetAlign(alTop);
  cabecalho->SetHeight(128);
  cabecalho->SetBevelOuter(bvNone);
  CriaRotulo(this, cabecalho, "lblEmpresa", "Empresa", 8, 10, 100);
  dblEmpresa = CreateControl<TDBLookupComboBox>(this, cabecalho, "dblEmpresa");
  dblEmpresa->SetBounds(112, 6, 400, 23);
  DS_Empresa = new TDataSource(this);
  DS_Empresa->SetName("DS_Empresa");
  DS_Empresa->SetDataSet(QEmpresa);
  dblEmpresa->SetListSource(DS_Empresa);
  dblEmpresa->SetKeyField("CODIGO_EMPRESA");
  dblEmpresa->SetListField("RAZAO_SOCIAL");
  dblEmpresa->OnCloseUp = [this](TComponent *s) { b_executeClick(s); };
  // Holds the addresses of the form's pointer members, since the controls do not exist yet when
  // the table is filled; the loop below creates each control and stores it through these
  // addresses.
  struct TEntrada {
    TEdit **edit;
    TSpeedButton **botao;
    TLabel **nome;
    const char *nomeEdit, *nomeBotao, *nomeRotulo, *rotulo;
    int x, y;
  };
  const TEntrada entradas[] = {
      {&NumEdit2, &SpeedButton8, &Label5, "NumEdit2", "SpeedButton8", "Label5", "Cliente", 8, 36},
      {&NumEdit1, &SpeedButton2, &Label2, "NumEdit1", "SpeedButton2", "Label2", "Representante", 480, 36},
      {&NumEdit3, &SpeedButton3, &Label6, "NumEdit3", "SpeedButton3", "Label6", "Tabela de Preço", 8, 66},
      {&NumEdit4, &SpeedButton4, &Label9, "NumEdit4", "SpeedButton4", "Label9", "Condição", 480, 66},
  };
  // Offsets are relative to the label's x: with x = 8 the entry starts at 112, in line with the
  // company combo, the button at 184 and the resolved name at 212.
  for (const TEntrada &e : entradas) {
    CriaRotulo(this, cabecalho, QString("lbl") + e.nomeEdit, e.rotulo, e.x, e.y + 3, 100);
    *e.edit = CreateControl<TEdit>(this, cabecalho, e.nomeEdit);
    (*e.edit)->SetBounds(e.x + 104, e.y, 70, 23);
    *e.botao = CriaBotaoPesquisa(this, cabecalho, e.nomeBotao, e.x + 176, e.y);
    *e.nome = CriaRotulo(this, cabecalho, e.nomeRotulo, "", e.x + 204, e.y + 3, 250);
  }
  CriaRotulo(this, cabecalho, "lblData", "Data", 8, 99, 100);
  ZoruzoDateTimeEdit1 = CreateControl<TDateTimePicker>(this, cabecalho, "ZoruzoDateTimeEdit1");
  ZoruzoDateTimeEdit1->SetBounds(112, 96, 110, 23);
  ZoruzoDateTimeEdit2 = CreateControl<TDateTimePicker>(this, cabecalho, "ZoruzoDateTimeEdit2");
  ZoruzoDateTimeEdit2->SetBounds(230, 96, 110, 23);
  // Leaving the second date reloads the sheet with both days, so the period is meant to be entered
  // start first.
  ZoruzoDateTimeEdit2->OnExit = [this](TComponent *s) { b_executeClick(s); };
  CheckBox1 = CreateControl<TCheckBox>(this, cabecalho, "CheckBox1");
  CheckBox1->SetCaption("Rede");
  CheckBox1->SetBounds(360, 96, 80, 22);
  // The quantity column's read-only state depends on this box, so it is recomputed on each click
  // without a reload.
  CheckBox1->OnClick = [this](TComponent *) { Habilita(); };

  DTVProduto = CreateControl<TDBGrid>(this, this, "DTVProduto");
  DTVProduto->SetAlign(alClient);
  DTVProduto->SetDataSource(DS_Produtos);
  new TcxGridNewItemRow(DTVProduto, "Clique aqui para incluir um novo registro");
  DTVProduto->AddColumn("CODIGO_PRODUTO", "Código", 70);
  DTVProduto->AddColumn("DESCRICAO", "Descrição", 270)->SetReadOnly(true);
  DTVProduto->AddColumn("PESO_MINIMO_LIBERACAO", "Peso Mínimo", 95);
  DTVProduto->AddColumn("PRECO_ANTERIOR", "Preço Tabela", 95)->SetReadOnly(true);
  DTVProduto->AddColumn("PRECO_LIBERADO", "Preço Liberado", 105);
  DTVProduto->AddColumn("VENDA_LIBERADA", "Forçar Venda Liberada", 155)->SetCheckBox("1", "0");
  DTVProduto->AddColumn("ALTERA_COMISSAO", " ", 30)->SetCheckBox("1", "0");
  DTVProduto->AddColumn("COMISSAO", "Comissão", 90);
  lblDica = CreateControl<TLabel>(this, this, "lblDica");
  lblDica->SetAlign(alBottom);

  NumEdit1->OnExit = [this](TComponent *s) { NumEdit1Exit(s); };
  NumEdit2->OnExit = [this](TComponent *s) { NumEdit2Exit(s); };
  NumEdit3->OnExit = [this](TComponent *s) { NumEdit3Exit(s); };
  NumEdit4->OnExit = [this](TComponent *s) { NumEdit4Exit(s); };
  b_execute->OnClick = [this](TComponent *s) { b_executeClick(s); };
  B_Adiciona->OnClick = [this](TComponent *s) { B_AdicionaClick(s); };
  B_Exclui->OnClick = [this](TComponent *s) { B_ExcluiClick(s); };
  b_produtos->OnClick = [this](TComponent *s) { b_produtosClick(s); };
  // Binds the header as it stands at each open, so callers need only close and open the query.
  // Q_Parametros is reopened here for the same company, before the products arrive, because
  // Habilita reads it from AfterOpen and AfterScroll.
  Q_Produtos->BeforeOpen = [this](TDataSet *) {
    const std::pair<const char *, double> p[] = {{"EMPRESA", dblEmpresa->KeyValue().toDouble()},
                                                 {"REPRESENTANTE", v_codigo_representante},
                                                 {"CLIENTE", v_codigo_cliente},
                                                 {"TABELA", v_sequencial_tabela_preco},
                                                 {"CONDICAO", v_sequencial_condicao_pagamento}};
    for (const auto &[nome, valor] : p) Q_Produtos->ParamByName(nome)->SetAsFloat(valor);
    Q_Produtos->ParamByName("DATA_INICIAL")->SetAsDateTime(QDateTime(ZoruzoDateTimeEdit1->Date(), QTime(0, 0)));
    Q_Produtos->ParamByName("DATA_FINAL")->SetAsDateTime(QDateTime(ZoruzoDateTimeEdit2->Date(), QTime(0, 0)));
    Q_Parametros->Close();
    Q_Parametros->ParamByName("EMPRESA")->SetAsFloat(dblEmpresa->KeyValue().toDouble());
    Q_Parametros->Open();
  };
  Q_Produtos->AfterOpen = [this](TDataSet *d) { Q_ProdutosAfterOpen(d); };
  Q_Produtos->AfterScroll = [this](TDataSet *) { Habilita(); };
  // A new row starts as a non-standard product with both boxes off. Without the 0 in each box
  // field the value would be null, which matches neither the "1" nor the "0" of the check box
  // columns.
  Q_Produtos->AfterInsert = [this](TDataSet *) {
    for (const char *c : {"PADRAO", "ALTERA_COMISSAO", "VENDA_LIBERADA"}) Q_Produtos->FieldByName(c)->SetAsInteger(0);
  };
  Q_Produtos->BeforePost = [this](TDataSet *d) { Q_ProdutosBeforePost(d); };
  // Moving through the columns of a row that is only being viewed must not recalculate anything,
  // hence the state test before the lookups, which write to the record.
  DTVProduto->OnColExit = [this](TComponent *) {
    const QString campo = DTVProduto->SelectedField() ? DTVProduto->SelectedField()->FieldName() : QString();
    if (Q_Produtos->State() != dsInsert && Q_Produtos->State() != dsEdit) return;
    if (campo == "CODIGO_PRODUTO") CarregaPrecoProduto();
    else if (campo == "PESO_MINIMO_LIBERACAO") DTVProdutoPESO_MINIMOPropertiesValidate();
  };
  DTVProduto->OnColEnter = [this](TComponent *) {
    const bool venda = DTVProduto->SelectedField() && DTVProduto->SelectedField()->FieldName() == "VENDA_LIBERADA";
    lblDica->SetCaption(venda ? "* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de "
                                "estar bloqueada na tabela de preço"
                              : QString());
  };
  SpeedButton8->OnClick = [this](TComponent *) { SpeedButton8Click(); };
  SpeedButton2->OnClick = [this](TComponent *) { SpeedButton2Click(); };
  SpeedButton3->OnClick = [this](TComponent *) { SpeedButton3Click(); };
  SpeedButton4->OnClick = [this](TComponent *) { SpeedButton4Click(); };
  // The button is copied into the lambda by an init capture because the key handler runs long
  // after the loop variables are gone. The Enabled test keeps F3 from opening the condition search
  // while NumEdit3Exit has that button disabled.
  for (auto [edit, botao] : {std::pair{NumEdit1, SpeedButton2}, std::pair{NumEdit2, SpeedButton8},
                             std::pair{NumEdit3, SpeedButton3}, std::pair{NumEdit4, SpeedButton4}})
    edit->OnKeyDown = [b = botao](TComponent *, int &Key, TShiftState) {
      if (Key == VK_F3 && b->Enabled()) b->Click();
    };
  DTVProduto->OnDblClick = [this](TComponent *) { SpeedButton8Click(); };
  DTVProduto->OnKeyDown = [this](TComponent *, int &Key, TShiftState) { DTVProdutoKeyDown(Key); };
}

// Handles the product search key and the fast entry of consecutive rows. The second case applies
// to a row being inserted; on an existing row Tab and Enter keep their usual effect.
void TF_LiberacaoPrecoProduto::DTVProdutoKeyDown(int &Key) {
  const QString campo = DTVProduto->SelectedField() ? DTVProduto->SelectedField()->FieldName() : QString();
  // F3 on the code column offers the products
  if (Key == VK_F3 && campo == "CODIGO_PRODUTO") DTVProdutoCODIGO_PRODUTOPropertiesButtonClick();
  // Tab or Enter leaving the commission of a new row writes it and starts the next one
  if ((Key == VK_TAB || Key == VK_RETURN) && campo == "COMISSAO" && Q_Produtos->State() == dsInsert) {
    // The key is remembered before it is cleared, because the flag below must tell Enter from Tab:
    // Enter is followed by a character event.
    const bool enter = Key == VK_RETURN;
    Key = 0;
    // Post runs Q_ProdutosBeforePost. An exception there leaves this method at once, so no further
    // row is appended and EnterTratado stays unset; the key has already been cleared and does not
    // move the column either.
    Q_Produtos->Post();
    Q_Produtos->Append();
    DTVProduto->SetSelectedIndex(0);
    // the Enter's character that follows no longer moves the new row's column (a refused
    // row ends the key there)
    EnterTratado = enter;
  }
}

// Swallows the carriage return that follows an Enter already handled by DTVProdutoKeyDown. The
// exchange clears the flag at the first character whatever it is, so it cannot swallow a later
// Enter.
void TF_LiberacaoPrecoProduto::FormKeyPress(TComponent *Sender, QChar &Key) {
  if (std::exchange(EnterTratado, false) && Key == u'\r') {
    Key = QChar();
    return;
  }
  TF_Single_Form5::FormKeyPress(Sender, Key);
}

// Puts the chosen code into the current row and loads its description and price. A null result
// from the search leaves the row untouched.
void TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOPropertiesButtonClick() {
  QVariant codigo;
  F_PesquisaGlobal5->Open(SQLProdutosForaDoPadrao(), 1, codigo);
  if (codigo.isNull()) return;
  // A field can be assigned only in insert or edit state. A row already in one of them is left as
  // it is, so a new row stays an insert.
  if (Q_Produtos->State() != dsInsert && Q_Produtos->State() != dsEdit) Q_Produtos->Edit();
  Q_Produtos->FieldByName("CODIGO_PRODUTO")->SetAsString(codigo.toString());
  CarregaPrecoProduto();
}

// Shared path of the header lookups: run the search, put the value of the given result column into
// the entry, then resolve it. Setting the text from code does not fire OnExit, so the handler is
// called directly; otherwise the v_ key would still belong to the former code.
void TF_LiberacaoPrecoProduto::Pesquisa(TEdit *entrada, const QString &sql, int coluna,
                                        void (TF_LiberacaoPrecoProduto::*saida)(TComponent *)) {
  // SetFocus raises an error on a control that cannot take the focus, such as the condition entry
  // while it is disabled.
  if (entrada->CanFocus()) entrada->SetFocus();
  QVariant v;
  F_PesquisaGlobal5->Open(sql, coluna, v);
  if (v.isNull()) return;
  entrada->SetText(v.toString());
  (this->*saida)(entrada);
}

namespace {
// The clients and agents of links not closed, as the lookups list them.
const char *const SQLEntidadesVinculadas =
    "SELECT DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", E.RAZAO_SOCIAL \"Razão Social\","
    " E.CPF_CNPJ \"CNPJ\" FROM KOVRA_FIN.CLIENTE_REPRESENTANTE CR"
    " JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE"
    " JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE"
    " JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = %1"
    " WHERE CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL %2 ORDER BY 2";
}  // namespace

void TF_LiberacaoPrecoProduto::SpeedButton8Click() {
  Pesquisa(NumEdit2, QString(SQLEntidadesVinculadas).arg("C.ID_ENTIDADE", ""), 1,
           &TF_LiberacaoPrecoProduto::NumEdit2Exit);
}

// Offers the agents linked to the chosen client, so the client has to be resolved first; with the
// key still 0 the filter compares against client 0. The key goes through qint64 because
// QString::number on a double keeps six digits: 1234567 would become 1.23457e+06 in the SQL text.
void TF_LiberacaoPrecoProduto::SpeedButton2Click() {
  Pesquisa(NumEdit1,
           QString(SQLEntidadesVinculadas)
               .arg("R.ID_ENTIDADE", "AND CR.CODIGO_CLIENTE = " + QString::number(qint64(v_codigo_cliente))),
           1, &TF_LiberacaoPrecoProduto::NumEdit1Exit);
}

// Lists the tables of the current representative that are not cancelled and belong either to the
// selected company or to none. NumEdit3Exit applies the same company rule when it resolves the
// number.
void TF_LiberacaoPrecoProduto::SpeedButton3Click() {
  Pesquisa(NumEdit3,
           "SELECT T.NUMERO_TABELA \"Número Tabela\", T.DESCRICAO \"Descrição\" FROM KOVRA_VEN.TABELA_PRECO_REPRESENTANTE TR"
           " JOIN KOVRA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO"
           " WHERE NVL(T.CANCELADO, 0) <> 1 AND TR.CODIGO_REPRESENTANTE = " +
               QString::number(qint64(v_codigo_representante)) + " AND (T.CODIGO_EMPRESA IS NULL OR T.CODIGO_EMPRESA = " +
               QString::number(qint64(dblEmpresa->KeyValue().toDouble())) + ") ORDER BY 1",
           1, &TF_LiberacaoPrecoProduto::NumEdit3Exit);
}

// The search receives plain SQL text, so the two parameters of the shared statement are replaced
// by their numbers. The outer SELECT puts the description first, which is why the code is taken
// from column 2 here and from column 1 in the other lookups.
void TF_LiberacaoPrecoProduto::SpeedButton4Click() {
  Pesquisa(NumEdit4,
           "SELECT \"Descrição\", \"Código\" FROM (" +
               SQLCondicoesPermitidas()
                   .replace(":TABELA", QString::number(qint64(v_sequencial_tabela_preco)))
                   .replace(":CLIENTE", QString::number(qint64(v_codigo_cliente))) +
               ") X ORDER BY 1",
           2, &TF_LiberacaoPrecoProduto::NumEdit4Exit);
}

// Gives the company for a price lookup, a write or a delete, which need one concrete company. The
// sheet's own query reads the combo directly, so viewing with "<Todas>" is not refused.
double TF_LiberacaoPrecoProduto::EmpresaDaPlanilha() const {
  const double empresa = dblEmpresa->KeyValue().toDouble();
  if (empresa <= 0) RecusaLiberacao("Selecione a empresa das liberações.", mtWarning, dblEmpresa);
  return empresa;
}

// The order matters: the dates and the company must be set before Q_Produtos opens, since its
// BeforeOpen reads them, and QEmpresa must be open before the key value can be matched to a name
// in the combo.
void TF_LiberacaoPrecoProduto::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  v_codigo_empresa = RetornaEmpresa();
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  ZoruzoDateTimeEdit1->SetDate(hoje);
  ZoruzoDateTimeEdit2->SetDate(hoje);
  QEmpresa->Close();
  QEmpresa->Open();
  dblEmpresa->SetKeyValue(v_codigo_empresa);
  Q_Produtos->Close();
  Q_Produtos->Open();
  if (dblEmpresa->CanFocus()) dblEmpresa->SetFocus();
  lblDica->SetCaption("");
}

// Writes a row still being typed, which closing the query would discard. The write uses the header
// keys and dates as they are at this moment, so a row meant for the old header has to be posted
// before the header changes. In browse state it does nothing.
void TF_LiberacaoPrecoProduto::PostaPendente() {
  if (Q_Produtos->State() == dsInsert || Q_Produtos->State() == dsEdit) Q_Produtos->Post();
}

// Sets what the user may do with the current header and row. It runs after each open and scroll
// and when the "Rede" box is clicked, so it must tolerate closed queries.
void TF_LiberacaoPrecoProduto::Habilita() {
  // Client, representative and table are required before rows can be added or edited. The
  // condition is not part of the test because tables of type "UN" work with condition 0.
  const bool cabecalho = v_codigo_representante && v_codigo_cliente && v_sequencial_tabela_preco;
  B_Adiciona->SetEnabled(cabecalho);
  DTVProduto->SetEnabled(cabecalho);
  // A standard product belongs to the sheet even without a release, so rows with PADRAO 1 cannot
  // be deleted here.
  B_Exclui->SetEnabled(cabecalho && Q_Produtos->Active() && !Q_Produtos->IsEmpty() &&
                       Q_Produtos->FieldByName("PADRAO")->AsInteger() == 0);
  const bool acordo = Q_Parametros->Active() && Q_Parametros->FieldByName("LIBERAR_PRECO_ACORDO_QTDE_NEG")->AsInteger() == 1;
  TColumn *quantidade = DTVProduto->ColumnByFieldName("PESO_MINIMO_LIBERACAO");
  // The quantity is open when the table varies by unit sold, or when the company's parameter is 1
  // and "Rede" is off. For example, variation 0 with parameter 1 opens it, and ticking "Rede"
  // closes it again; with variation 1 it stays open either way.
  quantidade->SetReadOnly(!(v_variacao_unidade_vendida != 0 || (!CheckBox1->Checked() && acordo)));
  if (v_variacao_unidade_vendida == 1) quantidade->Title()->SetCaption("Qtde Prevista");
  else if (!CheckBox1->Checked() && acordo) quantidade->Title()->SetCaption("Peso Mínimo");
}

// The fields come with the opened query, so their formats are set again after each open. They
// affect the display only: 1234.5 keeps its value whether shown with two or three decimals.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen(TDataSet *) {
  for (const char *c : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"})
    Q_Produtos->FieldByName(c)->SetDisplayFormat(",0.00");
  Q_Produtos->FieldByName("PESO_MINIMO_LIBERACAO")->SetDisplayFormat(",0.000");
  Habilita();
}

// Reloads the sheet from the database. The pending row is posted first; if that raises, the query
// is not closed and the typed values remain on screen.
void TF_LiberacaoPrecoProduto::b_executeClick(TComponent *) {
  PostaPendente();
  Q_Produtos->Close();
  Q_Produtos->Open();
}

// Resolves the agent's entity code to the representative key. The key is cleared first, so a
// lookup that fails midway leaves the header incomplete and not tied to the former agent.
void TF_LiberacaoPrecoProduto::NumEdit1Exit(TComponent *) {
  v_codigo_representante = 0;
  auto e = NovaConsulta("SELECT E.ID_ENTIDADE, E.FANTASIA, R.CODIGO_REPRESENTANTE FROM KOVRA_VEN.ENTIDADE E"
                        " LEFT JOIN KOVRA_FIN.REPRESENTANTE R ON R.ID_ENTIDADE = E.ID_ENTIDADE"
                        " WHERE E.CODIGO_ENTIDADE = :CODIGO",
                        {{"CODIGO", NumEdit1->Text().trimmed().toDouble()}});
  e->Open();
  // The LEFT JOIN still returns the name of an entity that is no representative, but its key is
  // null and reads as 0, which Habilita treats as missing.
  v_codigo_representante = e->FieldByName("CODIGO_REPRESENTANTE")->AsFloat();
  Label2->SetCaption(e->FieldByName("FANTASIA")->AsString());
  if (!e->IsEmpty() && RetornaEntidadeAtiva(e->FieldByName("ID_ENTIDADE")->AsFloat()) == 0) {
    v_codigo_representante = 0;
    RecusaLiberacao("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError);
  }
}

// Resolves the client and then fills the rest of the header from it. The steps depend on each
// other: the tables are searched by the representative that NumEdit1Exit has just set, and
// NumEdit3Exit goes on to the condition and the reload.
void TF_LiberacaoPrecoProduto::NumEdit2Exit(TComponent *) {
  v_codigo_cliente = 0;
  auto e = NovaConsulta("SELECT E.ID_ENTIDADE, E.FANTASIA, C.CODIGO_CLIENTE FROM KOVRA_VEN.ENTIDADE E"
                        " LEFT JOIN KOVRA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE WHERE E.CODIGO_ENTIDADE = :CODIGO",
                        {{"CODIGO", NumEdit2->Text().trimmed().toDouble()}});
  e->Open();
  v_codigo_cliente = e->FieldByName("CODIGO_CLIENTE")->AsFloat();
  Label5->SetCaption(e->FieldByName("FANTASIA")->AsString());
  if (!e->IsEmpty() && RetornaEntidadeAtiva(e->FieldByName("ID_ENTIDADE")->AsFloat()) == 0) {
    v_codigo_cliente = 0;
    RecusaLiberacao("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError);
  }
  // Links with an exclusion date or user are ignored. The descending order makes the highest code
  // the proposal: with agents 12 and 40, 40 goes into the entry, and the user can still pick 12
  // through the search.
  auto agentes = NovaConsulta("SELECT ER.CODIGO_ENTIDADE FROM KOVRA_FIN.CLIENTE_REPRESENTANTE CR"
                              " JOIN KOVRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE"
                              " JOIN KOVRA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE"
                              " WHERE CR.CODIGO_CLIENTE = :CLIENTE AND CR.DATA_EXCLUSAO IS NULL"
                              " AND CR.USUARIO_EXCLUSAO IS NULL ORDER BY ER.CODIGO_ENTIDADE DESC",
                              {{"CLIENTE", v_codigo_cliente}});
  agentes->Open();
  if (agentes->IsEmpty())
    RecusaLiberacao("Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, verifique!",
           mtError);
  NumEdit1->SetText(agentes->FieldByName("CODIGO_ENTIDADE")->AsString());
  NumEdit1Exit(NumEdit1);
  // Proposes the lowest table number open to the agent and company. With none, the entry is
  // emptied and NumEdit3Exit tries the table linked to the client itself.
  auto tabelas = NovaConsulta("SELECT T.NUMERO_TABELA FROM KOVRA_VEN.TABELA_PRECO_REPRESENTANTE TR"
                              " JOIN KOVRA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO"
                              " WHERE TR.CODIGO_REPRESENTANTE = :REPRESENTANTE AND NVL(T.CANCELADO, 0) <> 1"
                              " AND (T.CODIGO_EMPRESA IS NULL OR T.CODIGO_EMPRESA = :EMPRESA) ORDER BY T.NUMERO_TABELA",
                              {{"REPRESENTANTE", v_codigo_representante}, {"EMPRESA", dblEmpresa->KeyValue().toDouble()}});
  tabelas->Open();
  NumEdit3->SetText(tabelas->IsEmpty() ? QString() : tabelas->FieldByName("NUMERO_TABELA")->AsString());
  NumEdit3Exit(NumEdit3);
}

// Resolves the table number and decides whether a payment condition applies. Text that is not a
// number converts to 0 and is searched as table 0.
void TF_LiberacaoPrecoProduto::NumEdit3Exit(TComponent *) {
  v_sequencial_tabela_preco = 0;
  auto t = NovaConsulta("SELECT SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO, NVL(VARIACAO_UNIDADE_VENDIDA, 0)"
                        " VARIACAO FROM KOVRA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :NUMERO"
                        " AND (CODIGO_EMPRESA IS NULL OR CODIGO_EMPRESA = :EMPRESA)",
                        {{"NUMERO", NumEdit3->Text().trimmed().toDouble()}, {"EMPRESA", dblEmpresa->KeyValue().toDouble()}});
  t->Open();
  // No table has this number for the company, so a table linked directly to the client is used if
  // it has one that is not cancelled. The entry is rewritten with its number so that screen and
  // key agree. If there is none, the key stays 0 and the sheet stays incomplete.
  if (t->IsEmpty()) {
    auto c = NovaConsulta("SELECT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO FROM KOVRA_FIN.CLIENTE_TABELA_PRECO CT"
                          " JOIN KOVRA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO"
                          " WHERE CT.CODIGO_CLIENTE = :CLIENTE AND NVL(T.CANCELADO, 0) <> 1",
                          {{"CLIENTE", v_codigo_cliente}});
    c->Open();
    if (c->IsEmpty()) return;
    v_sequencial_tabela_preco = c->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat();
    NumEdit3->SetText(c->FieldByName("NUMERO_TABELA")->AsString());
    Label6->SetCaption(c->FieldByName("DESCRICAO")->AsString());
    return;
  }
  v_sequencial_tabela_preco = t->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat();
  Label6->SetCaption(t->FieldByName("DESCRICAO")->AsString());
  // Kept for the rest of the form: Habilita uses it to open and name the quantity column, and the
  // quantity check looks up a price by quantity when it is 1.
  v_variacao_unidade_vendida = t->FieldByName("VARIACAO")->AsFloat();
  const bool condicao = t->FieldByName("TIPO_PRECO")->AsString() != "UN";
  NumEdit4->SetEnabled(condicao);
  SpeedButton4->SetEnabled(condicao);
  // Tables of type "UN" have no condition. The key is set to 0, which FiltroPeriodo matches with
  // releases whose condition is null, and the sheet is reloaded here because NumEdit4Exit, which
  // otherwise does it, is not called.
  if (!condicao) {
    NumEdit4->SetText("");
    v_sequencial_condicao_pagamento = 0;
    Label9->SetCaption("");
    b_executeClick(b_execute);
    return;
  }
  // Proposes the lowest condition code allowed for the client's situation. NumEdit4Exit then
  // checks it against the table; if nothing is found the entry is empty and the condition stays 0.
  auto primeira = NovaConsulta("SELECT CP.CODIGO_CONDICAO_PAGAMENTO FROM KOVRA_FIN.CLIENTE C"
                               " JOIN KOVRA_FIN.CONDICAO_SITUACAO CS ON CS.SEQUENCIAL_SITUACAO_CLIENTE ="
                               " C.SEQUENCIAL_SITUACAO_CLIENTE JOIN KOVRA_VEN.CONDICAO_PAGAMENTO CP"
                               " ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = CS.SEQUENCIAL_CONDICAO_PAGAMENTO"
                               " WHERE C.CODIGO_CLIENTE = :CLIENTE ORDER BY CP.CODIGO_CONDICAO_PAGAMENTO",
                               {{"CLIENTE", v_codigo_cliente}});
  primeira->Open();
  NumEdit4->SetText(primeira->FieldByName("CODIGO_CONDICAO_PAGAMENTO")->AsString());
  NumEdit4Exit(NumEdit4);
}

// Resolves the condition code, checks that client and table accept it, and reloads the sheet as
// the last step of the header chain. An empty entry is accepted and means condition 0.
void TF_LiberacaoPrecoProduto::NumEdit4Exit(TComponent *) {
  v_sequencial_condicao_pagamento = 0;
  const QString codigo = NumEdit4->Text().trimmed();
  if (codigo.isEmpty()) return;
  const QVariant chave = RetornaCampo("KOVRA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                      "CODIGO_CONDICAO_PAGAMENTO", {}, codigo);
  if (chave.isNull()) {
    Application->MessageBox("Condição não informada ou não cadastrada!", "Atenção", MB_OK | MB_ICONWARNING);
    if (NumEdit4->CanFocus()) NumEdit4->SetFocus();
    return;
  }
  v_sequencial_condicao_pagamento = chave.toDouble();
  if (!CondicaoPermitida(v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento)) {
    v_sequencial_tabela_preco = 0;
    Label9->SetCaption("");
    RecusaLiberacao("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", mtWarning, NumEdit4);
  }
  Label9->SetCaption(RetornaCampo("KOVRA_VEN.CONDICAO_PAGAMENTO", "DESCRICAO", "SEQUENCIAL_CONDICAO_PAGAMENTO", {},
                                  QString::number(qint64(v_sequencial_condicao_pagamento)))
                         .toString());
  b_executeClick(b_execute);
}

// Loads the product of the typed code into the current row, with its table price for the header
// and the first day of the period. The caller must have the row in insert or edit state.
void TF_LiberacaoPrecoProduto::CarregaPrecoProduto() {
  const QString codigo = Q_Produtos->FieldByName("CODIGO_PRODUTO")->AsString().trimmed();
  auto p = NovaConsulta(
      "SELECT P.SEQUENCIAL_PRODUTO, P.DESCRICAO, KOVRA_VEN.PKG_TABELA_PRECO.PRECO_MINIMO(:TABELA, P.SEQUENCIAL_PRODUTO,"
      " :EMPRESA, :CLIENTE, :CONDICAO, :DATA, P.SEQUENCIAL_LINHA, (SELECT C.SEQUENCIAL_REGIAO_VENDA FROM KOVRA_FIN.CLIENTE C"
      " WHERE C.CODIGO_CLIENTE = :CLIENTE)) PRECO FROM KOVRA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO",
      {{"TABELA", v_sequencial_tabela_preco}, {"EMPRESA", EmpresaDaPlanilha()}, {"CLIENTE", v_codigo_cliente},
       {"CONDICAO", v_sequencial_condicao_pagamento}, {"DATA", QDateTime(ZoruzoDateTimeEdit1->Date(), QTime(0, 0))},
       {"CODIGO", codigo}});
  p->Open();
  // An unknown code is removed and the row posted on purpose: Q_ProdutosBeforePost finds the empty
  // code, cancels the row and aborts. That Abort also ends the outer Post when this method was
  // called from there.
  if (p->IsEmpty()) {
    MessageDlg("Produto não encontrado!", mtError, {mbOK});
    Q_Produtos->FieldByName("CODIGO_PRODUTO")->Clear();
    Q_Produtos->Post();
    return;
  }
  Q_Produtos->FieldByName("DESCRICAO")->SetValue(p->FieldByName("DESCRICAO")->Value());
  Q_Produtos->FieldByName("SEQUENCIAL_PRODUTO")->SetValue(p->FieldByName("SEQUENCIAL_PRODUTO")->Value());
  Q_Produtos->FieldByName("PRECO_ANTERIOR")->SetAsFloat(p->FieldByName("PRECO")->AsFloat());
  // What was typed for another product must not carry over, so released price, commission and its
  // box restart at 0. Calling this after those columns are filled erases them.
  for (const char *c : {"PRECO_LIBERADO", "COMISSAO", "ALTERA_COMISSAO"}) Q_Produtos->FieldByName(c)->SetAsFloat(0);
}

// With unit variation 1 the table price depends on the quantity, so it is read again once the
// quantity is known. If no price is found the former one stays.
void TF_LiberacaoPrecoProduto::DTVProdutoPESO_MINIMOPropertiesValidate() {
  if (v_variacao_unidade_vendida != 1 || (Q_Produtos->State() != dsInsert && Q_Produtos->State() != dsEdit)) return;
  const double quantidade = Q_Produtos->FieldByName("PESO_MINIMO_LIBERACAO")->AsFloat();
  const TPrecoTabela p = ConsultaPrecoTabela(v_sequencial_tabela_preco, Q_Produtos->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat(),
                                             v_sequencial_condicao_pagamento, quantidade);
  if (p.Achou) Q_Produtos->FieldByName("PRECO_ANTERIOR")->SetAsFloat(p.Preco);
}

// Checks the row and writes it to the database; the Post that follows merely stores it in the
// cache. An exception raised here stops that Post, so sheet and database do not drift apart.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost(TDataSet *) {
  TQuery *q = Q_Produtos;
  // A row without a code is dropped, not reported. Cancel discards it, and Abort then raises the
  // silent exception that stops the Post already under way.
  if (q->FieldByName("CODIGO_PRODUTO")->AsString().trimmed().isEmpty()) {
    q->Cancel();
    Abort();
  }
  // The product key is missing when the code was typed but its column was not left, so the loading
  // that normally happens on leaving is done here.
  if (q->FieldByName("SEQUENCIAL_PRODUTO")->IsNull()) CarregaPrecoProduto();
  // Commission belongs to a released price; without one, both commission fields are cleared before
  // the row is kept.
  if (q->FieldByName("PRECO_LIBERADO")->AsFloat() == 0) {
    q->FieldByName("COMISSAO")->SetAsFloat(0);
    q->FieldByName("ALTERA_COMISSAO")->SetAsFloat(0);
  }
  if (v_sequencial_condicao_pagamento != 0 &&
      !CondicaoPermitida(v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento))
    RecusaLiberacao("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", mtWarning);
  // a price of 0 releases nothing, so no authority is weighed for it
  if (q->FieldByName("PRECO_LIBERADO")->AsFloat() == 0) return;
  // Weighs the released price against the table price. A refusal ends the write, while a permitted
  // price may still come back as outside the authority, which is recorded in
  // LIBERADO_PRECO_FORA_ALCADA.
  const TAlcadaLiberacao alcada =
      VerificaAlcada(q->FieldByName("PRECO_ANTERIOR")->AsFloat(), q->FieldByName("PRECO_LIBERADO")->AsFloat(), true);
  if (!alcada.Permitida) RecusaLiberacao(alcada.Mensagem, mtWarning);
  // Checked before the transaction starts, so a missing company is refused without the client's
  // row being locked.
  const double empresa = EmpresaDaPlanilha();
  const bool rede = CheckBox1->Checked();
  // A "Rede" release carries no minimum weight: null is written whatever the column shows, in line
  // with Habilita.
  const QVariant peso = rede ? QVariant() : q->FieldByName("PESO_MINIMO_LIBERACAO")->Value();
  GravaEmTransacao([&] {
    // the client's row, taken first: a second sheet of the client waits here and then
    // updates what the first one wrote instead of inserting a second release
    NovaConsulta("SELECT 1 FROM KOVRA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE FOR UPDATE",
                 {{"CLIENTE", v_codigo_cliente}})
        ->Open();
    // The same two dates select the release and become its new validity. A release valid from day
    // 1 to day 10 matches a sheet for days 3 to 5 and afterwards is valid from day 3 to day 5. For
    // days 8 to 12 it does not match, since both days must fall inside, and a new release is
    // inserted. A release without an end date counts as valid for its first day alone.
    auto atualiza = NovaConsulta(
        QString("UPDATE KOVRA_VEN.LIBERACAO_PRECO LP SET PRECO_ANTERIOR = :PRECO_ANTERIOR, PRECO_LIBERADO = :PRECO_LIBERADO,"
                " PESO_MINIMO_LIBERACAO = :PESO, DATA_VENCIMENTO = :DATA_INICIAL, DATA_VENCIMENTO_FINAL = :DATA_FINAL,"
                " COMISSAO = :COMISSAO, ALTERA_COMISSAO = :ALTERA_COMISSAO, REDE = :REDE, VENDA_LIBERADA = :VENDA_LIBERADA,"
                " LIBERADO_PRECO_FORA_ALCADA = :FORA, USUARIO = USER WHERE LP.SEQUENCIAL_PRODUTO = :PRODUTO AND ") +
        FiltroPeriodo);
    // NULLIF stores a 0 condition as null, the counterpart of the NVL in FiltroPeriodo, so the row
    // inserted here is found again by the next UPDATE.
    auto insere = NovaConsulta(
        "INSERT /*PRG #6575*/ INTO KOVRA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA,"
        " CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO,"
        " PRECO_ANTERIOR, PRECO_LIBERADO, PESO_MINIMO_LIBERACAO, DATA_VENCIMENTO, DATA_VENCIMENTO_FINAL, COMISSAO,"
        " ALTERA_COMISSAO, REDE, VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA, USUARIO) VALUES (:ID, :CLIENTE, :EMPRESA,"
        " :REPRESENTANTE, NULLIF(:TABELA, 0), NULLIF(:CONDICAO, 0), :PRODUTO, :PRECO_ANTERIOR, :PRECO_LIBERADO, :PESO,"
        " :DATA_INICIAL, :DATA_FINAL, :COMISSAO, :ALTERA_COMISSAO, :REDE, :VENDA_LIBERADA, :FORA, USER)");
    // Both statements get their values from one list, so an inserted release cannot differ from an
    // updated one. A new column has to be added to both SQL texts and to this list.
    for (TQuery *s : {atualiza.get(), insere.get()}) {
      const std::pair<const char *, QVariant> valores[] = {
          {"EMPRESA", empresa},
          {"CLIENTE", v_codigo_cliente},
          {"REPRESENTANTE", v_codigo_representante},
          {"TABELA", v_sequencial_tabela_preco},
          {"CONDICAO", v_sequencial_condicao_pagamento},
          {"PRODUTO", q->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()},
          {"PRECO_ANTERIOR", q->FieldByName("PRECO_ANTERIOR")->AsFloat()},
          {"PRECO_LIBERADO", q->FieldByName("PRECO_LIBERADO")->AsFloat()},
          {"PESO", peso},
          {"DATA_INICIAL", QDateTime(ZoruzoDateTimeEdit1->Date(), QTime(0, 0))},
          {"DATA_FINAL", QDateTime(ZoruzoDateTimeEdit2->Date(), QTime(0, 0))},
          {"COMISSAO", q->FieldByName("COMISSAO")->AsFloat()},
          {"ALTERA_COMISSAO", q->FieldByName("ALTERA_COMISSAO")->AsFloat()},
          {"REDE", rede ? 1 : 0},
          {"VENDA_LIBERADA", q->FieldByName("VENDA_LIBERADA")->AsFloat()},
          {"FORA", alcada.ForaDaAlcada ? 1 : 0}};
      for (const auto &[nome, valor] : valores)
        if (s->Params().FindParam(nome)) DefineParametro(s, nome, valor);
    }
    atualiza->ExecSQL();
    // The INSERT runs only when the UPDATE matched no release, and the sequence number is drawn at
    // that point, so saving over an existing release uses none.
    if (atualiza->RowsAffected() == 0) {
      DefineParametro(insere.get(), "ID", RetornaProximoSequencial("KOVRA_VEN.SQ_LIBERACAO_PRECO"));
      insere->ExecSQL();
    }
  });
}

// The row being typed is written first; if it is refused, no new row is started.
void TF_LiberacaoPrecoProduto::B_AdicionaClick(TComponent *) {
  PostaPendente();
  Q_Produtos->Append();
  if (DTVProduto->CanFocus()) DTVProduto->SetFocus();
}

void TF_LiberacaoPrecoProduto::B_ExcluiClick(TComponent *) {
  // Repeats the condition of the button, since a standard product has no row to remove from the
  // sheet.
  if (Q_Produtos->IsEmpty() || Q_Produtos->FieldByName("PADRAO")->AsInteger() != 0) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  if (Q_Produtos->State() == dsInsert) Q_Produtos->Cancel();
  else PostaPendente();
  // One sheet row can stand for several releases, and the DELETE removes each one of the product
  // that FiltroPeriodo matches, whatever its VENDA_LIBERADA. A release that covers only part of
  // the period is kept.
  GravaEmTransacao([&] {
    auto exclui = NovaConsulta(QString("DELETE FROM KOVRA_VEN.LIBERACAO_PRECO LP WHERE LP.SEQUENCIAL_PRODUTO = :PRODUTO AND ") +
                                   FiltroPeriodo,
                               {{"EMPRESA", EmpresaDaPlanilha()},
                                {"CLIENTE", v_codigo_cliente},
                                {"REPRESENTANTE", v_codigo_representante},
                                {"TABELA", v_sequencial_tabela_preco},
                                {"CONDICAO", v_sequencial_condicao_pagamento},
                                {"PRODUTO", Q_Produtos->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()},
                                {"DATA_INICIAL", QDateTime(ZoruzoDateTimeEdit1->Date(), QTime(0, 0))},
                                {"DATA_FINAL", QDateTime(ZoruzoDateTimeEdit2->Date(), QTime(0, 0))}});
    exclui->ExecSQL();
  });
  // Rereads the sheet so that the row disappears because its releases are gone, not by a local
  // delete in the cached query.
  b_executeClick(b_execute);
}

// Opens the list of standard products and reloads afterwards, since that list decides which
// products appear without a release and which rows can be deleted.
void TF_LiberacaoPrecoProduto::b_produtosClick(TComponent *) {
  auto *padrao = CreateForm<TF_LiberacaoPrecoProdutoPadrao>(this);
  // Frees the dialog when the method ends, including when ShowModal raises; without it the form
  // would live on until its owner, this sheet, is destroyed.
  struct Libera {
    TF_LiberacaoPrecoProdutoPadrao *f;
    ~Libera() { f->Free(); }
  } libera{padrao};
  padrao->ShowModal();
  b_executeClick(b_execute);
}

// Writes the row being typed before leaving. If Post raises, the inherited click is not reached
// and the sheet stays open.
void TF_LiberacaoPrecoProduto::B_SairClick(TComponent *Sender) {
  PostaPendente();
  TF_Single_Form5::B_SairClick(Sender);
}
