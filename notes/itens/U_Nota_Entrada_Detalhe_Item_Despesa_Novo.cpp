// The trip expenses a carrier's invoice bills, imported into an item's distribution.
#include "U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"

#include <Controls.h>
#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>
#include <cxGrid.h>

#include <QHash>

// Creates the form with its query still closed. The caller has to bind :codigo_fornecedor and
// :codigo_empresa between construction and FormShow, which opens it. The three keys are kept to
// fill each distribution row that B_GravaClick inserts.
TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TComponent *AOwner,
                                                                                     double pSequencialNotaEntrada,
                                                                                     double pCodigoMaterial,
                                                                                     double pCodigoAlmoxarifado)
    : TF_EntryGrid2(AOwner), FSequencialNotaEntrada(pSequencialNotaEntrada), FCodigoMaterial(pCodigoMaterial),
      FCodigoAlmoxarifado(pCodigoAlmoxarifado) {
  SetName("F_Nota_Entrada_Detalhe_Item_Despesa_Novo");
  SetCaption("Distribuição Financiera de Despesa");
  SetBounds(0, 0, 980, 480);
  SetPosition(poScreenCenter);
  for (TSpeedButton *b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print}) b->SetVisible(false);
  ToolButton1->SetVisible(false);
  B_Grava = CriaBotao(this, ToolBar1, "B_Grava", "&Grava", "Grava as despesas selecionadas", FamiliaAntiga);
  B_Localizar = CriaBotao(this, ToolBar1, "B_Localizar", "&Localizar", "Localiza as despesas", FamiliaAntiga);

  // pending expenses of the supplier on accounts of the company
  Q_ViagemDespesa = ConsultaNomeada(
      this, "Q_ViagemDespesa",
      "SELECT D.ID_CTE_VIAGEM, D.ID_CTE_VIAGEM_DESPESA, D.ID_OBJETO_CUSTO_ITEM_ENTRADA, D.QUANTIDADE, D.DESPESA_VALOR,\n"
      "  D.ID_BEM, B.DESCRICAO DESCRICAO_BEM, D.CODIGO_CONTA_CONTABIL, CC.CONTA CONTA_CONTABIL, CC.DESCRICAO DESCRICAO_CONTA,\n"
      "  D.CODIGO_OBJETO_CUSTO, OC.DESCRICAO DESCRICAO_OBJ_CUSTO, 0 SELECIONADO\n"
      "FROM KOVRA_FIS.CTE_VIAGEM_DESPESA D\n"
      "  JOIN KOVRA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = D.CODIGO_CONTA_CONTABIL\n"
      "  LEFT JOIN KOVRA_FIS.BEM B ON B.ID_BEM = D.ID_BEM\n"
      "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = D.CODIGO_OBJETO_CUSTO\n"
      "WHERE D.CODIGO_FORNECEDOR = :codigo_fornecedor AND D.ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL\n"
      "  AND CC.CODIGO_EMPRESA = :codigo_empresa\n"
      "ORDER BY D.ID_CTE_VIAGEM, D.ID_CTE_VIAGEM_DESPESA");
  // Posting a row changes the cached copy alone. SELECIONADO is a constant of the SELECT with no
  // column behind it, and what reaches the database goes through the two statements of
  // B_GravaClick, so an edited DESPESA_VALOR is stored in the distribution and not in the expense.
  Q_ViagemDespesa->SetCachedUpdates(true);
  Q_ViagemDespesa->AfterOpen = [](TDataSet *d) { d->FieldByName("DESPESA_VALOR")->SetDisplayFormat("0.00"); };
  // A tick or an amount posted by hand renews the total. While Marca runs the flag holds this
  // back, as each total reads the whole set again.
  Q_ViagemDespesa->AfterPost = [this](TDataSet *) {
    if (!marcando) AtualizaTotalSelecionado();
  };
  DS_ViagemDespesa = new TDataSource(this);
  DS_ViagemDespesa->SetName("DS_ViagemDespesa");
  DS_ViagemDespesa->SetDataSet(Q_ViagemDespesa);
  MainTable = Q_ViagemDespesa;

  auto *busca = CreateControl<TPanel>(this, this, "pnlLocalizar");
  busca->SetBounds(0, 44, 980, 48);
  CriaRotulo(this, busca, "lblCampo", "&Campo", 8, 2, 60);
  cbCampo = CreateControl<TComboBox>(this, busca, "cbCampo");
  cbCampo->SetBounds(8, 18, 200, 22);
  CriaRotulo(this, busca, "lblOperador", "&Operador", 216, 2, 70);
  cbOperador = CreateControl<TComboBox>(this, busca, "cbOperador");
  cbOperador->SetBounds(216, 18, 110, 22);
  // B_LocalizarClick compares the first three texts by name and puts the other six into the SQL as
  // they stand, so a changed text must be changed there too. "Contendo" comes first because
  // FormShow preselects index 0.
  for (const char *o : {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}) cbOperador->Items()->Add(o);
  // the field and the operator go into the statement: only the lists choose them
  for (TComboBox *c : {cbCampo, cbOperador}) c->SetStyle(csDropDownList);
  CriaRotulo(this, busca, "lblConteudo", "Co&nteúdo", 334, 2, 70);
  edtConteudo = CreateControl<TEdit>(this, busca, "edtConteudo");
  edtConteudo->SetBounds(334, 18, 300, 22);
  // Leaving the box with text searches at once. Leaving it empty does not, so clearing a search
  // takes the button.
  edtConteudo->OnExit = [this](TComponent *) {
    if (!edtConteudo->Text().trimmed().isEmpty()) B_LocalizarClick();
  };

  auto *grade = CreateControl<TcxGrid>(this, this, "cxGridDespesas");
  grade->SetBounds(4, 96, 970, 300);
  auto *view = CreateControl<TcxGridDBBandedTableView>(this, grade, "grdDespesas");
  view->SetDataSource(DS_ViagemDespesa);
  view->SetGroupByBox(false);
  grade->Levels()->Add()->SetGridView(view);
  // Five bands, numbered 0 to 4; the banda values of the column table below point into this list.
  for (const char *b : {"", "Veículo", "Conta contábil", "Objeto de Custo", ""}) view->Bands()->Add(b);
  grdDespesas = view;
  grdDespesas->BeginUpdate();
  struct TColuna {
    const char *campo, *titulo;
    int banda, largura;
  };
  // The order of this table is relied on elsewhere: columns 0 and 8 get the check box and the
  // footer sum below, FormShow preselects number 2, and the field list maps its index straight to
  // a column.
  static const TColuna colunas[] = {
      {"SELECIONADO", "Selecionado", 0, 70},          {"ID_CTE_VIAGEM", "Viagem", 0, 60},
      {"ID_BEM", "Cód. Veiculo", 1, 70},              {"DESCRICAO_BEM", "Descrição Veiculo", 1, 150},
      {"CONTA_CONTABIL", "Conta", 2, 70},             {"DESCRICAO_CONTA", "Descrição Conta", 2, 150},
      {"CODIGO_OBJETO_CUSTO", "Cód. Obj. Custo", 3, 90}, {"DESCRICAO_OBJ_CUSTO", "Descrição Objeto Custo", 3, 130},
      {"DESPESA_VALOR", "Valor Despesa", 4, 90}};
  int posicao = 0;
  for (const TColuna &c : colunas) {
    TColumn *coluna = grdDespesas->AddColumn(c.campo, c.titulo, c.largura);
    // posicao runs on across the bands instead of restarting: CONTA_CONTABIL gets band 2, position
    // 4. The numbers still rise within each band, which keeps the table's order there.
    coluna->SetBandIndex(c.banda, posicao++);
    // only the choice and the amount are the clerk's
    coluna->SetReadOnly(QLatin1StringView(c.campo) != "SELECIONADO" && QLatin1StringView(c.campo) != "DESPESA_VALOR");
  }
  // The check values have to match the 0 that the query gives and the 1 that the total and the
  // save test for.
  grdDespesas->Columns(0)->SetCheckBox("1", "0");
  // This footer sums the amounts of the rows whether ticked or not; the ticked ones alone are
  // summed in lblTotalSelecionado.
  grdDespesas->Columns(8)->SetFooterSummary(skSum, " ,0.00;- ,0.00");
  grdDespesas->SetShowFooter(true);
  grdDespesas->EndUpdate();
  Grid = grdDespesas;

  CriaRotulo(this, this, "lblTotal", "Total Selecionado:", 8, 410, 120);
  lblTotalSelecionado = CriaRotulo(this, this, "lblTotalSelecionado", "", 130, 410, 120);
  Marcacao = CriaBotoesMarcacao(this, this, "btn", 700, 404);
  Marcacao.Todos->OnClick = [this](TComponent *) { Marca(1); };
  Marcacao.Nenhum->OnClick = [this](TComponent *) { Marca(0); };
  Marcacao.Inverter->OnClick = [this](TComponent *) { Marca(-1); };
  B_Grava->OnClick = [this](TComponent *) { B_GravaClick(); };
  B_Localizar->OnClick = [this](TComponent *) { B_LocalizarClick(); };
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::FormShow(TComponent *Sender) {
  // Opened here and not in the constructor, so the parameters can be bound in between; a query the
  // caller has opened already is kept.
  if (!Q_ViagemDespesa->Active()) Q_ViagemDespesa->Open();
  TF_EntryGrid2::FormShow(Sender);
  // Filled in column order, so an item's index is its column's index, as B_LocalizarClick expects.
  // The list is emptied first because a second showing would double it.
  cbCampo->Items()->Clear();
  for (int i = 0; i < grdDespesas->ColumnCount(); ++i) cbCampo->Items()->Add(grdDespesas->Columns(i)->Caption());
  cbCampo->SetItemIndex(2);
  cbOperador->SetItemIndex(0);
  lblTotalSelecionado->SetCaption(FormatFloat(",0000000000.00", 0));
}

// Turns the chosen column, operator and text into one SQL condition for AplicaFiltro; an empty
// text passes an empty condition. A column that is not text needs a number, and anything else is
// refused with a message, leaving the filter as it was.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::B_LocalizarClick() {
  TColumn *coluna = cbCampo->ItemIndex() >= 0 ? grdDespesas->Columns(cbCampo->ItemIndex()) : nullptr;
  if (!coluna) return;
  TField *campo = Q_ViagemDespesa->FieldByName(coluna->FieldName());
  QString valor = edtConteudo->Text().trimmed();
  Screen->SetCursor(crHourGlass);
  // The destructor puts the cursor back on each way out, the early returns and exceptions
  // included.
  struct Volta {
    ~Volta() { Screen->SetCursor(crDefault); }
  } volta;
  if (valor.isEmpty()) {
    AplicaFiltro({});
    return;
  }
  const bool texto = campo->DataType() == ftString || campo->DataType() == ftWideString || campo->DataType() == ftMemo;
  if (!texto) {
    double numero = 0;
    if (!TryStrToFloat(valor, numero)) {
      MessageDlg("Valor Inválido!", mtError, {mbOK});
      return;
    }
    valor = QString::number(numero, 'f', -1);
  }
  // Matches the UPPER on the column side, so the search ignores case.
  valor = valor.toUpper();
  // the text reaches the statement as a quoted literal only; a pattern's own wildcards are its own
  const auto literal = [](const QString &v) { return "'" + QString(v).replace("'", "''") + "'"; };
  const QString operador = cbOperador->Text();
  // The operator goes into the SQL unquoted, so a text that is not in the list, an empty one
  // included, ends the search here.
  if (!cbOperador->Items()->ToList().contains(operador)) return;
  // TO_CHAR lets the three pattern operators work on numeric columns as well.
  const QString expressao = "UPPER(TO_CHAR(" + coluna->FieldName() + "))";
  QString condicao;
  // "Contendo" with 12 on ID_CTE_VIAGEM gives UPPER(TO_CHAR(ID_CTE_VIAGEM)) LIKE '%' || '12' ||
  // '%', which finds 12, 120 and 312. The last branch compares numeric columns as numbers, because
  // as text 99 would sort after 100. A quote in the text is doubled: D'ÁGUA becomes 'D''ÁGUA'.
  if (operador == "Contendo") condicao = expressao + " LIKE '%' || " + literal(valor) + " || '%'";
  else if (operador == "Iniciado") condicao = expressao + " LIKE " + literal(valor) + " || '%'";
  else if (operador == "Finalizado") condicao = expressao + " LIKE '%' || " + literal(valor);
  else if (texto) condicao = expressao + " " + operador + " " + literal(valor);
  else condicao = coluna->FieldName() + " " + operador + " " + QString::number(valor.toDouble(), 'f', -1);
  AplicaFiltro(condicao);
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::Marca(int Como) {
  // the total once, at the end, not after each row
  Q_ViagemDespesa->DisableControls();
  // Set before the loop so that AfterPost skips the total for each row. The guard below clears it
  // and enables the controls even when a Post throws; otherwise the grid would stay frozen and the
  // total would stop following the ticks.
  marcando = true;
  struct Volta {
    TF_Nota_Entrada_Detalhe_Item_Despesa_Novo *f;
    ~Volta() {
      f->marcando = false;
      f->Q_ViagemDespesa->EnableControls();
    }
  } volta{this};
  for (Q_ViagemDespesa->First(); !Q_ViagemDespesa->Eof(); Q_ViagemDespesa->Next()) {
    const int atual = Q_ViagemDespesa->FieldByName("SELECIONADO")->AsInteger();
    // For the toggle, 1 - atual turns 0 into 1 and 1 into 0. Rows that already have the wanted
    // value are passed over, which saves an Edit and a Post.
    const int novo = Como < 0 ? 1 - atual : Como;
    if (novo == atual) continue;
    Q_ViagemDespesa->Edit();
    Q_ViagemDespesa->FieldByName("SELECIONADO")->SetAsInteger(novo);
    Q_ViagemDespesa->Post();
  }
  Q_ViagemDespesa->First();
  marcando = false;
  // Runs before the guard's destructor, so the grid is still held. The disable and enable pair
  // inside the total is counted and nests in the outer one.
  AtualizaTotalSelecionado();
}

void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::AtualizaTotalSelecionado() {
  // The total is mostly wanted right after a row was posted, so the bookmark brings the clerk back
  // to that row after the walk. Rows of 100.00 ticked, 50.00 unticked and 25.50 ticked give
  // 125.50.
  const TBookmark atual = Q_ViagemDespesa->GetBookmark();
  double total = 0;
  Q_ViagemDespesa->DisableControls();
  for (Q_ViagemDespesa->First(); !Q_ViagemDespesa->Eof(); Q_ViagemDespesa->Next())
    if (Q_ViagemDespesa->FieldByName("SELECIONADO")->AsInteger() == 1)
      total += Q_ViagemDespesa->FieldByName("DESPESA_VALOR")->AsFloat();
  Q_ViagemDespesa->GotoBookmark(atual);
  Q_ViagemDespesa->EnableControls();
  lblTotalSelecionado->SetCaption(FormatFloat(",00000000.00", total));
}

// Writes one distribution row and one link for each ticked expense, then commits and closes. With
// nothing ticked it commits without writing and closes too. On failure it rolls back, closes and
// throws an error carrying the expense's key.
void TF_Nota_Entrada_Detalhe_Item_Despesa_Novo::B_GravaClick() {
  // A tick or an amount still being edited is posted first, so that the loop reads it.
  if (Q_ViagemDespesa->State() == dsEdit) Q_ViagemDespesa->Post();
  Q_ViagemDespesa->DisableControls();
  // every row and every link, or none: a failure names the expense it stopped at
  TDatabase *db = Q_ViagemDespesa->Database();
  // Declared outside the try and set at the start of each ticked row, so the handler can name the
  // expense; it is still empty if the failure came before the first one.
  QString despesa;
  QHash<QString, QVariant> empenhos;  // by account: the expenses of a month share a few
  // the row takes its key from the sequence, and the expense the key the row took; one
  // statement of each, bound afresh for every expense
  auto insere = NovaConsulta(
      "INSERT INTO KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,\n"
      "  CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, ID_BEM, QUANTIDADE_COMBUSTIVEL)\n"
      "VALUES (KOVRA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA.NEXTVAL, :NOTA, :MATERIAL, :ALMOXARIFADO, :OBJETO, :EMPENHO,\n"
      "  :VALOR, :BEM, :QUANTIDADE)");
  // an expense another clerk imported meanwhile is not taken twice
  auto vincula = NovaConsulta("UPDATE KOVRA_FIS.CTE_VIAGEM_DESPESA\n"
                              "SET ID_OBJETO_CUSTO_ITEM_ENTRADA = KOVRA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA.CURRVAL\n"
                              "WHERE ID_CTE_VIAGEM_DESPESA = :DESPESA AND ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL");
  auto campo = [this](const char *c) { return Q_ViagemDespesa->FieldByName(c); };
  try {
    // A transaction already open is joined, not nested, so the Commit or Rollback below ends it
    // together with whatever it held before.
    if (!db->InTransaction()) db->StartTransaction();
    // the import is undone whole on any failure: one savepoint for it, none per statement
    TDatabase::ApplyScope importacao(db, false);
    for (Q_ViagemDespesa->First(); !Q_ViagemDespesa->Eof(); Q_ViagemDespesa->Next()) {
      if (campo("SELECIONADO")->AsInteger() != 1) continue;
      despesa = campo("ID_CTE_VIAGEM_DESPESA")->AsString();
      const QString conta = campo("CODIGO_CONTA_CONTABIL")->AsString();
      // Tests for the key and not for a null value, so an account whose lookup gave null is not
      // looked up again for its next expense.
      if (!empenhos.contains(conta))
        empenhos.insert(conta, RetornaCampo("KOVRA_GER.EMPENHO", "CODIGO_EMPENHO", "CODIGO_CONTA_CONTABIL", "", conta));
      const QVariant empenho = empenhos.value(conta);
      insere->ParamByName("NOTA")->SetAsFloat(FSequencialNotaEntrada);
      insere->ParamByName("MATERIAL")->SetAsFloat(FCodigoMaterial);
      insere->ParamByName("ALMOXARIFADO")->SetAsFloat(FCodigoAlmoxarifado);
      insere->ParamByName("OBJETO")->SetValue(campo("CODIGO_OBJETO_CUSTO")->Value());
      insere->ParamByName("EMPENHO")->SetValue(empenho.isNull() ? QVariant() : QVariant(empenho.toDouble()));
      insere->ParamByName("VALOR")->SetAsFloat(campo("DESPESA_VALOR")->AsFloat());
      insere->ParamByName("BEM")->SetValue(campo("ID_BEM")->Value());
      insere->ParamByName("QUANTIDADE")->SetValue(campo("QUANTIDADE")->Value());
      // The insert must come before the link. CURRVAL exists only after NEXTVAL in the same
      // session and returns that same number, so a row inserted with key 501 is linked by 501.
      insere->ExecSQL();
      vincula->ParamByName("DESPESA")->SetAsFloat(campo("ID_CTE_VIAGEM_DESPESA")->AsFloat());
      vincula->ExecSQL();
      // No row affected means the expense no longer has a null link, or is gone. The throw then
      // also undoes the expenses written before it.
      if (vincula->RowsAffected() != 1) throw Exception("a despesa já foi incluída em outra distribuição");
    }
    // Released before the commit, since a savepoint does not outlive its transaction.
    importacao.Release();
    db->Commit();
  } catch (const Exception &e) {
    // A failure of the rollback itself is swallowed so that the first error, the one that explains
    // the problem, is what gets reported.
    try {
      if (db->InTransaction()) db->Rollback();
    } catch (const Exception &) {
      // a lost connection has rolled back on its own
    }
    Q_ViagemDespesa->EnableControls();
    Close();
    throw Exception("Nenhuma despesa foi incluída. Falha na despesa " + despesa + ": " + e.Message());
  }
  Q_ViagemDespesa->EnableControls();
  Close();
}
