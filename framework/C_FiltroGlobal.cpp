/*
 * Lets the user build a condition and a sort in a modal dialog and turns them into a new statement
 * around SQL_MAINTABLE. Filtro is the entry point: it keeps the query's own parameters, fills the
 * field lists and either shows the form or runs B_OKClick directly. The operator buttons only
 * append text to MemoWhere; B_OKClick checks that text, replaces its literals with parameters,
 * tries the statement on Query1 and leaves the outcome in ResultCommand and ParametersValues.
 * SQL_MAINTABLE and CONDICAO_EXTRA must be set before Filtro runs. A query given the new statement
 * also needs those values, which AtribuiParametrosFiltro assigns by name.
 */
#include "C_FiltroGlobal.h"

#include <OracleCondition.h>
#include <OracleDialect.h>
#include <OracleLexer.h>

#include <QRegularExpression>

namespace {

// Every literal of the condition becomes a parameter of its own, so that what the
// user typed as a value is never read as SQL.
QString LiteraisComoParametros(const QString &condicao, std::vector<TParametroFiltro> &parametros) {
  // The text between literals is copied unchanged and each literal is replaced by a parameter
  // name. Numbering continues from what the vector already holds: with one parameter of the main
  // query in it, ("NOME" = 'Ana') becomes ("NOME" = :FILTRO_VALOR_2) and Ana is added as the
  // second entry.
  const oracle::Lexed lexed = oracle::Lex(condicao);
  QString resultado;
  int copiado = 0;
  for (const oracle::Token &token : lexed.toks) {
    if (token.kind != oracle::TokKind::String) continue;
    // A replacement the lexer holds for the token supplies the value, but pos and len still
    // measure the original condicao, which is what the copying below relies on.
    const QString literal = token.edit >= 0 ? lexed.edits[size_t(token.edit)].repl : condicao.mid(token.pos, token.len);
    if (!literal.startsWith(u'\'')) continue;
    const QString nome = NomeParametroFiltro(parametros.size() + 1);
    // The outer quotes go and doubled ones become single, so 'D''Avila' is bound as D'Avila.
    parametros.push_back({literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")),
                          nome, ftString});
    resultado += condicao.mid(copiado, token.pos - copiado) + u':' + nome;
    copiado = token.pos + token.len;
  }
  return resultado + condicao.mid(copiado);
}

// The functions a typed condition may call: text, number and date routines that read
// only their arguments.
const QStringList FuncoesDaCondicao{"ABS",      "ADD_MONTHS", "CEIL",   "COALESCE", "CONCAT",         "DECODE",
                                    "FLOOR",    "INITCAP",    "INSTR",  "LAST_DAY", "LENGTH",         "LOWER",
                                    "LTRIM",    "MOD",        "MONTHS_BETWEEN",     "NVL",            "NVL2",
                                    "REPLACE",  "ROUND",      "RTRIM",  "SIGN",     "SUBSTR",         "TO_CHAR",
                                    "TO_DATE",  "TO_NUMBER",  "TRIM",   "TRUNC",    "UPPER"};

// The clerk's condition filters the screen's rows: it may name the screen's fields, values,
// operators and the functions above, and nothing that reaches other tables or hides the
// rest of the statement.
void VerificaCondicao(const QString &condicao, TQuery *tabela) {
  // The permitted names are the fields the query has now, so its field list must already be
  // filled; with no fields, every field name would be refused.
  QStringList campos;
  for (TField *field : tabela->Fields()) campos << field->FieldName();
  oracle::ConditionCheck c;
  try {
    c = oracle::CheckCondition(condicao, {campos, FuncoesDaCondicao, {"SYSDATE"}});
  } catch (const oracle::EDialectError &e) {
    // the lexer's own words are the developers'; the clerk reads what to mend
    const QString causa = QString::fromUtf8(e.what());
    // The cause is recognised by words in the lexer's message. If that wording changes, the error
    // falls through to the last text, about an unclosed quote.
    throw Exception(causa.contains("unbalanced parentheses") ? "A condição tem parênteses sem par: confira cada \"(\" e \")\"."
                    : causa.contains("nested deeper")        ? QString("A condição tem parênteses aninhados em mais de %1 níveis.")
                                                            .arg(oracle::MaxNesting)
                                                      : "A condição tem um texto ou nome entre aspas que não se fecha.");
  }
  const QString palavra = u'"' + c.Word + u'"';
  switch (c.Fault) {
  case oracle::ConditionFault::None:
    return;
  case oracle::ConditionFault::Comment:
    throw Exception("A condição não pode conter comentários: " + palavra + ".");
  case oracle::ConditionFault::Query:
    throw Exception("A condição não pode conter consultas: " + palavra + ".");
  case oracle::ConditionFault::Function:
    throw Exception("A condição não pode usar a função " + palavra + ". Funções permitidas: " +
                    FuncoesDaCondicao.join(", ") + ".");
  case oracle::ConditionFault::Name:
    throw Exception(palavra + " não é um campo desta tela.");
  case oracle::ConditionFault::Symbol:
    throw Exception("A condição não pode conter " + palavra + ".");
  }
}

}  // namespace

// The prefix must stay the same as the one EhParametroFiltro tests, or Filtro would take old
// filter values for the screen's own parameters.
QString NomeParametroFiltro(size_t n) { return QStringLiteral("FILTRO_VALOR_%1").arg(n); }

// A screen's own parameter must not begin with this prefix, because Filtro leaves such names out
// when it saves the parameters.
bool EhParametroFiltro(const QString &nome) { return nome.startsWith(QLatin1String("FILTRO_VALOR_"), Qt::CaseInsensitive); }

void AtribuiParametrosFiltro(TQuery *query, const std::vector<TParametroFiltro> &parametros) {
  // The statement has to be set before this call, since the parameters are looked up in the query.
  // Names the query does not have are skipped.
  for (const TParametroFiltro &p : parametros)
    if (TParam *param = query->Params().FindParam(p.Nome)) {
      param->SetDataType(p.Tipo);
      param->SetValue(p.Valor);
    }
}

QString AjustaOrdenacao(const QString &ordenacao) {
  // CommaText puts quotes around an entry that contains a space, so the list ID and NOME desc
  // arrives as ID,"NOME desc". Moving the word out of the quotes gives ID,"NOME" desc; otherwise
  // the database would look for a column called NOME desc.
  static const QRegularExpression descendente(QStringLiteral("\"((?:[^\"]|\"\")*) desc\""));
  QString ajustada = ordenacao;
  ajustada.replace(descendente, QStringLiteral("\"\\1\" desc"));
  return ajustada;
}

TF_FiltroGlobal::TF_FiltroGlobal(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_FiltroGlobal");
  SetCaption("Filtro");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 560, 420);

  const TToolBarPadrao bar = CriaToolBarPadrao(this, this, FamiliaAntiga);
  Panel_ToolBar = bar.Panel_ToolBar;
  ToolBar1 = bar.ToolBar1;
  B_OK = CriaBotao(this, ToolBar1, "B_OK", "&OK", "", FamiliaAntiga);
  B_Cancela = CriaBotao(this, ToolBar1, "B_Cancela", "&Cancela", "", FamiliaAntiga);

  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  TabSheet1 = CreateControl<TTabSheet>(this, PageControl1, "TabSheet1");
  TabSheet1->SetCaption("Critério de Seleção");
  TabSheet2 = CreateControl<TTabSheet>(this, PageControl1, "TabSheet2");
  TabSheet2->SetCaption("Classificação");
  PageControl1->SetActivePage(TabSheet1);

  auto *label = CreateControl<TLabel>(this, TabSheet1, "Label1");
  label->SetCaption("Campos disponíveis");
  label->SetBounds(8, 6, 160, 16);
  ListFieldWhere = CreateControl<TListBox>(this, TabSheet1, "ListFieldWhere");
  ListFieldWhere->SetSorted(true);
  ListFieldWhere->SetBounds(8, 24, 200, 150);
  GroupBox_Operadores = CreateControl<TGroupBox>(this, TabSheet1, "GroupBox_Operadores");
  GroupBox_Operadores->SetCaption("Operadores");
  GroupBox_Operadores->SetBounds(216, 18, 320, 156);
  // The captions of the six comparison buttons are also the SQL operators placed in the condition,
  // so they cannot be translated or decorated with an accelerator. The last two arguments are the
  // column and row in the button grid.
  B_Igual = Operador("B_Igual", "=", "Igual", 0, 0);
  B_Diferente = Operador("B_Diferente", "<>", "Diferente", 1, 0);
  B_Menor = Operador("B_Menor", "<", "Menor", 2, 0);
  B_Maior = Operador("B_Maior", ">", "Maior", 3, 0);
  B_MenorIgual = Operador("B_MenorIgual", "<=", "Menor ou Igual", 0, 1);
  B_MaiorIgual = Operador("B_MaiorIgual", ">=", "Maior ou Igual", 1, 1);
  B_AbreParenteses = Operador("B_AbreParenteses", "(", "Abre Parênteses", 2, 1);
  B_FechaParenteses = Operador("B_FechaParenteses", ")", "Fecha Parênteses", 3, 1);
  B_IniciadoPor = Operador("B_IniciadoPor", "Iniciado por", "", 0, 2);
  B_Contendo = Operador("B_Contendo", "Contendo", "", 1, 2);
  B_FinalizadoPor = Operador("B_FinalizadoPor", "Finalizado por", "", 2, 2);
  B_Periodo = Operador("B_Periodo", "Período", "", 3, 2);
  B_E = Operador("B_E", "E", "", 0, 3);
  B_OU = Operador("B_OU", "OU", "", 1, 3);

  label = CreateControl<TLabel>(this, TabSheet1, "Label2");
  label->SetCaption("Critério");
  label->SetBounds(8, 184, 80, 16);
  SpeedButton1 = CreateControl<TSpeedButton>(this, TabSheet1, "SpeedButton1");
  SpeedButton1->SetCaption("&Limpar");
  SpeedButton1->SetBounds(376, 180, 76, 22);
  SpeedButton2 = CreateControl<TSpeedButton>(this, TabSheet1, "SpeedButton2");
  SpeedButton2->SetCaption("&Restaurar");
  SpeedButton2->SetBounds(456, 180, 80, 22);
  MemoWhere = CreateControl<TMemo>(this, TabSheet1, "MemoWhere");
  MemoWhere->SetBounds(8, 206, 528, 124);
  MemoWhere->SetScrollBars(ssVertical);

  label = CreateControl<TLabel>(this, TabSheet2, "Label3");
  label->SetCaption("Campos disponíveis");
  label->SetBounds(8, 6, 160, 16);
  ListFieldOrder = CreateControl<TListBox>(this, TabSheet2, "ListFieldOrder");
  ListFieldOrder->SetSorted(true);
  ListFieldOrder->SetBounds(8, 24, 200, 290);
  B_adiciona = CreateControl<TSpeedButton>(this, TabSheet2, "B_adiciona");
  B_adiciona->SetCaption("&Adiciona >>");
  B_adiciona->SetBounds(218, 110, 104, 24);
  B_Remove = CreateControl<TSpeedButton>(this, TabSheet2, "B_Remove");
  B_Remove->SetCaption("<< &Remove");
  B_Remove->SetBounds(218, 140, 104, 24);
  ckDesc = CreateControl<TCheckBox>(this, TabSheet2, "ckDesc");
  ckDesc->SetCaption("Decrescente");
  ckDesc->SetBounds(218, 176, 110, 20);
  label = CreateControl<TLabel>(this, TabSheet2, "Label4");
  label->SetCaption("Classificar por");
  label->SetBounds(334, 6, 160, 16);
  ListFieldOrderSelect = CreateControl<TListBox>(this, TabSheet2, "ListFieldOrderSelect");
  ListFieldOrderSelect->SetBounds(334, 24, 200, 290);

  Query1 = new TQuery(this);
  Query1->SetName("Query1");
  Query1->SetDatabaseName("Data_Base");

  B_OK->OnClick = [this](TComponent *s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TComponent *s) { B_CancelaClick(s); };
  B_adiciona->OnClick = [this](TComponent *s) { B_adicionaClick(s); };
  ListFieldOrder->OnDblClick = [this](TComponent *s) { B_adicionaClick(s); };
  B_Remove->OnClick = [this](TComponent *s) { B_RemoveClick(s); };
  ListFieldOrderSelect->OnDblClick = [this](TComponent *s) { B_RemoveClick(s); };
  SpeedButton1->OnClick = [this](TComponent *) { MemoWhere->Clear(); };
  // StrWhere is the condition as it stood when Filtro was called, so this undoes everything typed
  // or appended since then.
  SpeedButton2->OnClick = [this](TComponent *) { MemoWhere->SetText(StrWhere); };
  auto comparacao = [this](TSpeedButton *botao, const QString &titulo) {
    // The button and title are captured by value because the handler outlives this constructor.
    // The caption is read at click time.
    botao->OnClick = [this, botao, titulo](TComponent *) { Expressao(titulo, botao->Caption()); };
  };
  comparacao(B_Igual, "Valor igual a");
  comparacao(B_Diferente, "Diferente de");
  comparacao(B_Menor, "Menor que");
  comparacao(B_Maior, "Maior que");
  comparacao(B_MenorIgual, "Menor ou igual a");
  comparacao(B_MaiorIgual, "Maior ou igual a");
  B_IniciadoPor->OnClick = [this](TComponent *) { ExpressaoLike(1); };
  B_Contendo->OnClick = [this](TComponent *) { ExpressaoLike(2); };
  B_FinalizadoPor->OnClick = [this](TComponent *) { ExpressaoLike(3); };
  B_Periodo->OnClick = [this](TComponent *) { Periodo(); };
  B_E->OnClick = [this](TComponent *) { Acrescenta(" AND "); };
  B_OU->OnClick = [this](TComponent *) { Acrescenta(" OR "); };
  B_AbreParenteses->OnClick = [this](TComponent *) { Acrescenta(" ( "); };
  B_FechaParenteses->OnClick = [this](TComponent *) { Acrescenta(" ) "); };
}

TSpeedButton *TF_FiltroGlobal::Operador(const QString &nome, const QString &caption, const QString &hint, int left,
                                        int top) {
  auto *botao = CreateControl<TSpeedButton>(this, GroupBox_Operadores, nome);
  botao->SetCaption(caption);
  botao->SetHint(hint);
  botao->SetShowHint(!hint.isEmpty());
  // Columns are 76 pixels apart and rows 32: B_Contendo, at column 1 and row 2, lands at 86, 86.
  botao->SetBounds(10 + left * 76, 22 + top * 32, 72, 26);
  return botao;
}

QString TF_FiltroGlobal::CampoSelecionado() const {
  const int i = ListFieldWhere->ItemIndex();
  return i < 0 ? QString() : ListFieldWhere->Items()->Strings(i);
}

void TF_FiltroGlobal::Acrescenta(const QString &trecho) { MemoWhere->SetText(MemoWhere->Text() + trecho); }

QString TF_FiltroGlobal::FormataValor(const QString &valor) {
  // Needs MTable, which Filtro sets, and a selected field; the callers test the selection before
  // they come here.
  const TFieldType tipo = MTable->FieldByName(CampoSelecionado())->DataType();
  if (IsDateTimeType(tipo)) {
    TDateTime data = 0;
    // Abort ends the whole click, so after an invalid or empty date nothing is appended to the
    // condition.
    if (!TryStrToDate(Trim(valor), data)) {
      MessageDlg("Data Inválida!\n\rEstilo válido : DD/MM/AAAA", mtError, {mbOK});
      Abort();
    }
    // Both the date and its mask are literals, so B_OKClick later turns this call into TO_DATE
    // with two parameters.
    return "TO_DATE('" + FormatDateTime("dd/mm/yyyy", data) + "', 'DD-MM-YYYY')";
  }
  if (IsNumericType(tipo)) {
    // A number typed the Brazilian way reaches the database in its own form.
    double numero = 0;
    // Where the decimal sign is a comma, 10,5 becomes '10.5'. The quotes make it a literal that
    // LiteraisComoParametros will pick up. Text that does not parse as a number falls through and
    // is quoted as typed.
    if (TryStrToFloat(Trim(valor), numero)) return QuotedStr(QString::number(numero, 'g', 15));
  }
  return QuotedStr(valor);
}

void TF_FiltroGlobal::Expressao(const QString &titulo, const QString &operador) {
  const QString valor = InputBox(titulo, "", "");
  const QString campo = CampoSelecionado();
  if (campo.isEmpty()) {
    MessageDlg("Selecione um campo disponível!", mtError, {mbOK});
    return;
  }
  // Cancelling the InputBox gives back its empty default, so it ends here like a blank answer and
  // leaves the memo unchanged.
  if (Trim(valor).isEmpty()) return;
  Acrescenta(" " + CampoEntreAspas(campo) + " " + Trim(operador) + " " + FormataValor(valor));
}

void TF_FiltroGlobal::ExpressaoLike(int opcao) {
  const QString campo = CampoSelecionado();
  if (campo.isEmpty()) throw Exception("Nenhum campo foi selecionado !");
  // opcao must be 1, 2 or 3, because it indexes this array directly.
  static const char *const titulos[] = {"Iniciado por", "Contendo", "Finalizado por"};
  const QString valor = Trim(InputBox(titulos[opcao - 1], "", ""));
  if (valor.isEmpty()) return;
  // For SILVA the three options give SILVA%, %SILVA% and %SILVA. A % or _ typed by the user stays
  // a wildcard of LIKE.
  const QString padrao = opcao == 1 ? valor + "%" : opcao == 2 ? "%" + valor + "%" : "%" + valor;
  Acrescenta(" " + CampoEntreAspas(campo) + " like " + QuotedStr(padrao));
}

void TF_FiltroGlobal::Periodo() {
  const QString campo = CampoSelecionado();
  if (campo.isEmpty()) {
    MessageDlg("Selecione um campo disponível!", mtError, {mbOK});
    return;
  }
  // The first value is formatted before the second is asked for, so an invalid starting date stops
  // the period at once.
  const QString inicial = FormataValor(InputBox("Valor Inicial", "", ""));
  const QString final = FormataValor(InputBox("Valor Final", "", ""));
  Acrescenta(" " + CampoEntreAspas(campo) + " BETWEEN " + inicial + " AND " + final);
}

void TF_FiltroGlobal::B_adicionaClick(TComponent *) {
  const int i = ListFieldOrder->ItemIndex();
  if (i < 0) return;
  const QString campo = ListFieldOrder->Items()->Strings(i);
  // The direction is stored as a suffix of the entry itself. B_RemoveClick, Filtro and
  // AjustaOrdenacao all depend on exactly this " desc". New entries go to the end, and their order
  // is the order of the sort keys.
  ListFieldOrderSelect->Items()->Add(ckDesc->Checked() ? campo + " desc" : campo);
  ListFieldOrder->Items()->Delete(i);
}

void TF_FiltroGlobal::B_RemoveClick(TComponent *) {
  const int i = ListFieldOrderSelect->ItemIndex();
  if (i < 0) return;
  QString campo = ListFieldOrderSelect->Items()->Strings(i);
  // Takes off the five characters of " desc", so the plain field name returns to the available
  // list.
  if (campo.endsWith(" desc")) campo.chop(5);
  ListFieldOrder->Items()->Add(campo);
  ListFieldOrderSelect->Items()->Delete(i);
}

void TF_FiltroGlobal::Filtro(TQuery *MainTable, bool Oculto, QString &Result) {
  MTable = MainTable;
  // Starts again from the query's own parameters. Values of the previous filter are dropped,
  // because B_OKClick creates them anew from the condition text.
  ParametersValues.clear();
  TParams &params = MTable->Params();
  for (int i = 0; i < params.Count(); ++i)
    if (!EhParametroFiltro(params[i]->Name()))  // the values of the filter being replaced
      ParametersValues.push_back({params[i]->Value(), params[i]->Name(), params[i]->DataType()});
  // Marks where the main query's parameters end. B_OKClick cuts the vector back to this count, so
  // pressing OK again does not pile up values from an earlier attempt.
  ParametersCount = int(ParametersValues.size());

  ListFieldWhere->Items()->Clear();
  ListFieldOrder->Items()->Clear();
  for (TField *field : MTable->Fields()) {
    ListFieldWhere->Items()->Add(field->FieldName());
    // The chosen sort survives from one call to the next, so a field already in it, ascending or
    // descending, is kept out of the available list.
    const TControlStrings *escolhidos = ListFieldOrderSelect->Items();
    if (escolhidos->IndexOf(field->FieldName()) < 0 && escolhidos->IndexOf(field->FieldName() + " desc") < 0)
      ListFieldOrder->Items()->Add(field->FieldName());
  }
  StrWhere = MemoWhere->Text();

  if (Oculto) {
    // Without the dialog, the memo and sort left from the last use are applied again. If the trial
    // fails, Abort leaves Filtro and Result is not assigned.
    B_OKClick(B_OK);
    Result = ResultCommand;
    return;
  }
  // A failed attempt may already have written ResultCommand, so it is read only when the dialog
  // ended with mrOk.
  Result = ShowModal() == mrOk ? ResultCommand : MTable->SQL()->Text();
}

void TF_FiltroGlobal::B_OKClick(TComponent *) {
  const QString memo = MemoWhere->Text();
  QString condicao;
  // Each part gets its own parentheses so that an OR stays inside it: A = 1 OR B = 2 with the
  // extra C = 3 becomes (A = 1 OR B = 2) AND (C = 3).
  if (!Trim(memo).isEmpty() && !Trim(CONDICAO_EXTRA).isEmpty())
    condicao = "(" + memo + ") AND (" + CONDICAO_EXTRA + ")";
  else if (!Trim(memo).isEmpty())
    condicao = "(" + memo + ")";
  else if (!Trim(CONDICAO_EXTRA).isEmpty())
    condicao = "(" + CONDICAO_EXTRA + ")";
  // As a subquery, the starting statement keeps its own where and joins, while the condition and
  // the sort refer to its result columns by name.
  const QString base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
  const QString ordenacao = AjustaOrdenacao(Trim(ListFieldOrderSelect->Items()->CommaText()));
  const QString parteOrdem = ordenacao.isEmpty() ? QString() : MarcadorOrderBy + " order by " + ordenacao;

  std::vector<TParametroFiltro> parametros(ParametersValues.begin(), ParametersValues.begin() + ParametersCount);
  try {
    // Only the memo is checked, and before the literals are replaced, so a message quotes what the
    // clerk typed.
    VerificaCondicao(memo, MTable);
    condicao = Trim(LiteraisComoParametros(condicao, parametros));
    ResultCommand = base + (condicao.isEmpty() ? QString() : " where " + condicao) + parteOrdem;
    Query1->Close();
    // The trial has the same condition and sort plus 1 = 0, so the database examines the whole
    // statement and returns no rows.
    Query1->SQL()->SetText(base + (condicao.isEmpty() ? " where 1 = 0" : " where " + condicao + " and 1 = 0") +
                           parteOrdem);
    // Comes after SetText, which gives Query1 the parameters of this statement, and before Open,
    // which needs their values.
    AtribuiParametrosFiltro(Query1, parametros);
    Query1->Open();
    Query1->Close();
  } catch (const std::exception &e) {
    const auto *erro = dynamic_cast<const Exception *>(&e);
    MessageDlg("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r" +
                   (erro ? erro->Message() : QString::fromUtf8(e.what())),
               mtError, {mbOK});
    Abort();
  }
  // The stored values change only after the trial succeeds; on failure neither this line nor the
  // modal result is reached.
  ParametersValues = std::move(parametros);
  SetModalResult(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(TComponent *) { SetModalResult(mrCancel); }
