/*
 * Offers a client's open receivables with a tick on each row and records the ticked ones against a
 * note. Abre binds client, company and currency, while the note's key is bound by BeforeOpen at
 * each opening. Ticks live in the query's update cache; Marca changes them in bulk and Marcados
 * reads them back from the grid. Confirming fills key list 3, runs one insert from it and closes
 * with mrOk. InseriuCompensacao tells the caller whether that happened.
 */
#include "U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"

#include <Dialogs.h>

TF_Nota_Entrada_Detalhe_Titulos_Compensacao *F_Nota_Entrada_Detalhe_Titulos_Compensacao = nullptr;

TF_Nota_Entrada_Detalhe_Titulos_Compensacao::TF_Nota_Entrada_Detalhe_Titulos_Compensacao(TComponent *AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Nota_Entrada_Detalhe_Titulos_Compensacao");
  SetCaption("Adicionar Títulos a Receber");
  SetBounds(0, 0, 1220, 400);
  Q_Titulo_Compensacao = new TQuery(this);
  Q_Titulo_Compensacao->SetName("Q_Titulo_Compensacao");
  Q_Titulo_Compensacao->SetDatabaseName("Data_Base");
  // Company and currency are optional: MOEDA null or 0 lists every currency, 2 only the titles
  // with index 2. The client has no such form, so a null client finds no row. A receivable already
  // recorded against this same note is left out. The outer SELECT exists so that VALOR_ABERTO can
  // be filtered by its alias.
  Q_Titulo_Compensacao->SQL()->SetText(
      "SELECT * FROM (\n"
      "SELECT '0' SELECIONADO, E.CODIGO_ESPECIE, T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_EMISSAO,\n"
      "  T.DATA_VENCIMENTO, SUBSTR(NVL(C.RAZAO_SOCIAL, EM.DESCRICAO), 1, 40) FAVORECIDO,\n"
      "  KOVRA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,\n"
      "  T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, I.CIFRA\n"
      "FROM KOVRA_FIN.TITULO_RECEBER T\n"
      "  LEFT JOIN KOVRA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
      "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
      "  LEFT JOIN KOVRA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
      "  LEFT JOIN KOVRA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
      "WHERE T.DATA_BAIXA IS NULL AND T.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "  AND (NVL(:MOEDA, 0) = 0 OR T.CODIGO_INDICE = :MOEDA)\n"
      "  AND (NVL(:CODIGO_EMPRESA, 0) = 0 OR T.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
      "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_COMPENSACAO N\n"
      "                   WHERE N.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
      "                     AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
      ") L WHERE L.VALOR_ABERTO > 0\n"
      "ORDER BY L.DATA_VENCIMENTO, L.SEQUENCIAL_TITULO_RECEBER");
  // the tick is the clerk's choice in this dialog only: the cache is never applied
  Q_Titulo_Compensacao->SetCachedUpdates(true);
  // vSequencialNotaEntrada is read at the moment of opening, so it has to be set before Abre is
  // called; a later change counts from the next opening.
  Q_Titulo_Compensacao->BeforeOpen = [this](TDataSet *) {
    Q_Titulo_Compensacao->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(vSequencialNotaEntrada);
  };
  Q_Titulo_Compensacao->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR_ABERTO")->SetDisplayFormat("###,###,##0.00"); };
  DS_Titulo_Compensacao = new TDataSource(this);
  DS_Titulo_Compensacao->SetName("DS_Titulo_Compensacao");
  DS_Titulo_Compensacao->SetDataSet(Q_Titulo_Compensacao);

  btnAdiciona = CriaBotao(this, ToolBar1, "btnAdiciona", "&OK", "Adiciona à Compensação", FamiliaAntiga);
  btnAdiciona->SetTag(1);
  B_Sair->SetCaption("&Cancela");
  B_Sair->SetTag(2);
  btnAdiciona->OnClick = [this](TComponent *s) { btnAdicionaClick(s); };

  grpTitulos = CreateControl<TGroupBox>(this, this, "grpTitulos");
  grpTitulos->SetCaption(" Selecionar Títulos ");
  grpTitulos->SetAlign(alClient);
  const TBotoesMarcacao marcacao = CriaBotoesMarcacao(this, grpTitulos, "b_", 8, 16);
  b_MarcarTodos = marcacao.Todos;
  b_DesmarcarTodos = marcacao.Nenhum;
  b_InverterSelecao = marcacao.Inverter;
  // The three buttons are 120 wide and advance by 124, which puts them at 8, 132 and 256 with a
  // gap of 4.
  int x = 8;
  for (auto [b, dica] : {std::pair{b_MarcarTodos, "Selecionar Todos"}, {b_DesmarcarTodos, "Desmarcar Todos"},
                         {b_InverterSelecao, "Inverter Seleção"}}) {
    // The helper's own names are replaced, each button being recognised by its pointer.
    b->SetName(QString(b == b_MarcarTodos ? "b_MarcarTodos" : b == b_DesmarcarTodos ? "b_DesmarcarTodos"
                                                                                     : "b_InverterSelecao"));
    b->SetHint(dica);
    b->SetShowHint(true);
    b->SetBounds(x, 16, 120, 26);
    x += 124;
  }
  b_MarcarTodos->OnClick = [this](TComponent *s) { b_MarcarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TComponent *s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TComponent *s) { b_InverterSelecaoClick(s); };
  view_Titulo = CriaGradeLeitura(this, grpTitulos, "view_Titulo", DS_Titulo_Compensacao,
                                 {{"SELECIONADO", "", 24},
                                  {"DATA_VENCIMENTO", "Vencimento", 90},
                                  {"NUMERO_TITULO", "Título", 100},
                                  {"CODIGO_ESPECIE", "Espécie", 60},
                                  {"SEQUENCIAL_TITULO_RECEBER", "Chave", 80},
                                  {"DATA_EMISSAO", "Emissão", 90},
                                  {"FAVORECIDO", "Favorecido", 240},
                                  {"CODIGO_EMPRESA", "Empresa", 60},
                                  {"CODIGO_EMPRESA_LOCAL", "Empresa Local", 90},
                                  {"CIFRA", "Moeda", 50},
                                  {"VALOR_ABERTO", "Valor", 100}});
  view_Titulo->SetBounds(8, 48, 1190, 280);
  view_Titulo->SetReadOnly(false);
  // Only column 0 can be edited, so SELECIONADO has to stay first in the list above; moving it
  // would lock the tick and open another column to typing.
  for (int i = 0; i < view_Titulo->ColumnCount(); ++i) view_Titulo->Columns(i)->SetReadOnly(i != 0);
  // "1" and "0" are the values the SELECT starts from and that Marca and Marcados work with; they
  // have to change together.
  view_Titulo->ColumnByFieldName("SELECIONADO")->SetCheckBox("1", "0");
  view_Titulo->ColumnByFieldName("VALOR_ABERTO")->SetFooterSummary(skSum, ",0.00");
  view_Titulo->SetShowFooter(true);
  // the grid sorts its own rows: a new query would lose the ticks
  view_Titulo->OnTitleClick = [](TColumn *c) {
    // A column not yet sorted goes to ascending, as does a descending one; only an ascending one
    // turns to descending.
    c->SetSortOrder(c->SortOrder() == soAscending ? soDescending : soAscending);
  };
  OnShow = [this](TComponent *s) { FormShow(s); };
}

bool TF_Nota_Entrada_Detalhe_Titulos_Compensacao::Abre(const QVariant &CodigoCliente, const QVariant &CodigoEmpresa,
                                                       const QVariant &Moeda) {
  // The list is closed before its parameters change. Reopening starts every row at '0', so ticks
  // from an earlier opening are gone.
  Q_Titulo_Compensacao->Close();
  Q_Titulo_Compensacao->ParamByName("CODIGO_CLIENTE")->SetValue(CodigoCliente);
  Q_Titulo_Compensacao->ParamByName("CODIGO_EMPRESA")->SetValue(CodigoEmpresa);
  Q_Titulo_Compensacao->ParamByName("MOEDA")->SetValue(Moeda);
  Q_Titulo_Compensacao->Open();
  return !Q_Titulo_Compensacao->IsEmpty();
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::FormShow(TComponent *Sender) {
  TF_Single_Form::FormShow(Sender);
  OrganizaToolBar(ToolBar1);
  // The same form may be shown again, so the answer of the previous showing is cleared here.
  InseriuCompensacao = false;
}

// Regra receives a row's present tick and returns the new one. The query must be open; otherwise
// nothing happens.
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::Marca(const std::function<QString(const QString &)> &Regra) {
  if (!Q_Titulo_Compensacao->Active()) return;
  // The walk below moves the dataset's cursor; the bookmark brings the clerk back to the same row,
  // and the controls stay disabled meanwhile.
  const TBookmark atual = Q_Titulo_Compensacao->GetBookmark();
  TControlsDisabled parado(Q_Titulo_Compensacao);
  TColumn *chave = view_Titulo->ColumnByFieldName("SEQUENCIAL_TITULO_RECEBER");
  for (int linha = 0; linha < view_Titulo->RowCount(); ++linha) {
    // The grid sorts its rows apart from the dataset, so row number and record do not match. The
    // key read from the grid row finds the record; a key that is not found is skipped.
    if (!Q_Titulo_Compensacao->Locate("SEQUENCIAL_TITULO_RECEBER", view_Titulo->RowValue(linha, chave))) continue;
    TField *selecionado = Q_Titulo_Compensacao->FieldByName("SELECIONADO");
    const QString novo = Regra(selecionado->AsString());
    // Rows that already have the wanted tick are not edited or posted.
    if (novo == selecionado->AsString()) continue;
    Q_Titulo_Compensacao->Edit();
    selecionado->SetAsString(novo);
    Q_Titulo_Compensacao->Post();
  }
  Q_Titulo_Compensacao->GotoBookmark(atual);
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::b_MarcarTodosClick(TComponent *) {
  Marca([](const QString &) { return QString("1"); });
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::b_DesmarcarTodosClick(TComponent *) {
  Marca([](const QString &) { return QString("0"); });
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::b_InverterSelecaoClick(TComponent *) {
  // Whatever is not "1" becomes "1", so a blank tick counts as unticked.
  Marca([](const QString &atual) { return QString(atual == "1" ? "0" : "1"); });
}

// Reads the grid and not the dataset, so the cursor does not move and the keys come in the order
// shown.
QList<double> TF_Nota_Entrada_Detalhe_Titulos_Compensacao::Marcados() const {
  QList<double> chaves;
  TColumn *marca = view_Titulo->ColumnByFieldName("SELECIONADO");
  TColumn *chave = view_Titulo->ColumnByFieldName("SEQUENCIAL_TITULO_RECEBER");
  for (int linha = 0; linha < view_Titulo->RowCount(); ++linha)
    if (view_Titulo->RowValue(linha, marca).toString() == "1") chaves << view_Titulo->RowValue(linha, chave).toDouble();
  return chaves;
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::btnAdicionaClick(TComponent *) {
  // A tick just clicked may still be in an unposted edit; posting it first lets Marcados see it.
  if (Q_Titulo_Compensacao->State() == dsEdit) Q_Titulo_Compensacao->Post();
  const QList<double> chaves = Marcados();
  if (chaves.isEmpty()) {
    MessageDlg("Não há Títulos selecionados!", mtWarning, {mbOK});
    return;
  }
  // The list is emptied before it is filled, or keys left from an earlier use would be inserted
  // too. With nothing ticked the method has already returned and list 3 is untouched.
  LimpaClausulaIn(3);
  InsereClausulaInNumeros(3, chaves);
  // One statement inserts a row per key, so ticking receivables 10 and 20 gives two rows with the
  // same note.
  NovaConsulta("INSERT INTO KOVRA_MAT.NOTA_ENTRADA_COMPENSACAO (ID_NOTA_ENTRADA_COMPENSACAO, SEQUENCIAL_NOTA_ENTRADA,\n"
               "  SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_PAGAR)\n"
               "SELECT NULL, :NOTA, T.SEQUENCIAL_TITULO_RECEBER, NULL FROM KOVRA_FIN.TITULO_RECEBER T\n"
               " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 3)\n"
               " ORDER BY T.DATA_VENCIMENTO",
               {{"NOTA", vSequencialNotaEntrada}})
      ->ExecSQL();
  // Set only after the insert has returned, so a failure that raises leaves it false.
  InseriuCompensacao = true;
  SetModalResult(mrOk);
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::B_SairClick(TComponent *Sender) {
  TF_Single_Form::B_SairClick(Sender);
  // Leaving through this button counts as no choice.
  InseriuCompensacao = false;
}
