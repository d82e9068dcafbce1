/*
 * Replaces staged receivable titles with new ones of equal total, through two grids and a chain of
 * dataset events. The origin rows belong to the settlement screen's Q_Recebimento_Titulo; the new
 * rows live in Q_Titulo_Destino, whose cached changes reach the database through
 * Upd_Titulo_Destino. An insertion runs BeforeInsert, which works out the amount still to cover,
 * then AfterInsert, which fills the defaults, and a later Post runs BeforePost, which can refuse
 * the row. The detail form saves a title as soon as it is confirmed, so leaving without OK has to
 * delete rows that already exist. B_OKClick compares both totals before it writes the conversion,
 * and encerrado tells FormCloseQuery that nothing is left to undo.
 */
#include "U_Recebimento_Titulo_Conversao.h"

#include "U_Datamodule_Library.h"
#include "U_KOVRA.h"
#include "U_RRelatorioNotaPromissoria.h"
#include "U_Recebimento_Titulo.h"
#include "U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "U_Titulo_Receber_Novo.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Set by the constructor and cleared by the destructor. The detail form's constructor reads it to
// find DS_Titulo_Destino, so it must be set before that form is created.
TF_Recebimento_Titulo_Conversao *F_Recebimento_Titulo_Conversao = nullptr;

namespace {

// The new titles of this conversion only: the list opens empty.
const QString SQL_Titulo_Destino = QStringLiteral(
    "SELECT T.*, S.CODIGO_ESPECIE,\n"
    "       SUBSTR(KOVRA_FIN.DESCRICAO_REPRESENTANTE(NVL(T.CODIGO_REPRESENTANTE, 0)), 1, 40) RAZAO_SOCIAL_REPRESENTANTE,\n"
    "       EM.DESCRICAO DESCRICAO_EMPENHO, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,\n"
    "       S.DESCRICAO DESCRICAO_ESPECIE_TITULO, I.DESCRICAO DESCRICAO_INDICE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
    "       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA\n"
    "  FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_FIN.ESPECIE_TITULO S, KOVRA_GER.EMPENHO EM, KOVRA_FIS.EMPRESA E,\n"
    "       KOVRA_FIN.INDICE I, KOVRA_FIN.CLIENTE C, KOVRA_FIN.ESPECIE_COBRANCA EC\n"
    " WHERE S.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "   AND EM.CODIGO_EMPENHO(+) = T.CODIGO_EMPENHO\n"
    "   AND E.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA\n"
    "   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE\n"
    "   AND C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE\n"
    "   AND EC.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER = -1");

// The columns the update object writes, in both the INSERT and the UPDATE. The key is added apart,
// and columns that come from the joined tables, such as CODIGO_ESPECIE and the descriptions, must
// stay out because they are not stored in TITULO_RECEBER. A name added here must also be a field
// of the query, as the parameters are filled from fields of the same name.
const QStringList ColunasTitulo = {
    "CODIGO_EMPENHO", "CODIGO_CLIENTE", "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "VALOR",
    "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO", "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM",
    "CODIGO_REPRESENTANTE", "CODIGO_EMPRESA", "NUMERO_TITULO_BANCO", "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA_ORIGEM",
    "CODIGO_INDICE", "CODIGO_BANCO", "JUROS", "JUROS_BANCO", "JUROS_CHEQUE", "JUROS_DINHEIRO", "OBSERVACAO", "SITUACAO",
    "CODIGO_EMPRESA_LOCAL", "ID_ESPECIE_COBRANCA"};

}  // namespace

// F_Recebimento_Titulo must already exist: its data source feeds the origin grid, and its static
// helpers build several of the controls.
TF_Recebimento_Titulo_Conversao::TF_Recebimento_Titulo_Conversao(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_Recebimento_Titulo_Conversao");
  SetCaption("Detalhes Recebimento");
  SetBounds(0, 0, 660, 520);
  F_Recebimento_Titulo_Conversao = this;
  TF_Recebimento_Titulo *tela = F_Recebimento_Titulo;

  // Sums the whole work table, with no filter by title or customer. The figure is a snapshot, so
  // the methods that need a current total close and reopen the query.
  Q_Total = ConsultaNomeada(this, "Q_Total", "SELECT SUM(VALOR_BRUTO) VALOR FROM WORK_RECEBIMENTO");
  DS_Total = TF_Recebimento_Titulo::CriaFonte(this, Q_Total, "DS_Total");
  Q_Titulo_Destino = ConsultaNomeada(this, "Q_Titulo_Destino", SQL_Titulo_Destino);
  Upd_Titulo_Destino = new TUpdateSQL(this);
  Upd_Titulo_Destino->SetName("Upd_Titulo_Destino");
  {
    // Both lists grow from the same column, so the statements cannot drift apart: VALOR gives
    // ":VALOR" for the INSERT and "VALOR = :VALOR" for the UPDATE.
    QStringList valores, atribuicoes;
    for (const QString &c : ColunasTitulo) {
      valores << ":" + c;
      atribuicoes << c + " = :" + c;
    }
    // The OLD_ prefix makes the update object bind the key as it was before the edit, so the
    // statement finds the stored row.
    const QString chave = "\n WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER";
    Upd_Titulo_Destino->InsertSQL()->SetText("INSERT INTO KOVRA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, " +
                                             ColunasTitulo.join(", ") + ")\nVALUES (:SEQUENCIAL_TITULO_RECEBER, " +
                                             valores.join(", ") + ")");
    Upd_Titulo_Destino->ModifySQL()->SetText("UPDATE KOVRA_FIN.TITULO_RECEBER SET " + atribuicoes.join(",\n  ") + chave);
    Upd_Titulo_Destino->DeleteSQL()->SetText("DELETE FROM KOVRA_FIN.TITULO_RECEBER" + chave);
  }
  // With cached updates, Post and Delete change only the local rows. ApplyUpdates sends the
  // statements, CommitUpdates then clears the cache, and CancelUpdates drops the pending changes;
  // the save and delete methods rely on that split.
  Q_Titulo_Destino->SetCachedUpdates(true);
  Q_Titulo_Destino->SetUpdateObject(Upd_Titulo_Destino);
  DS_Titulo_Destino = TF_Recebimento_Titulo::CriaFonte(this, Q_Titulo_Destino, "DS_Titulo_Destino");

  lbCliente = CriaRotulo(this, this, "lbCliente", "Cliente", 8, 48, 640);
  auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y) {
    return TF_Recebimento_Titulo::CriaBotaoEm(this, pai, nome, caption, x, y, 90);
  };

  GroupBox_Origem = CreateControl<TGroupBox>(this, this, "GroupBox_Origem");
  GroupBox_Origem->SetCaption("Origem");
  GroupBox_Origem->SetBounds(8, 70, 640, 190);
  // This grid shows the settlement screen's own dataset, not a copy: moving or deleting here moves
  // or deletes there too.
  DBGrid1 = CriaGradeLeitura(this, GroupBox_Origem, "DBGrid1", tela->DS_Recebimento_Titulo,
                             {{"CODIGO_EMPRESA", "Empresa", 60},
                              {"SEQUENCIAL_TITULO_RECEBER", "Chave", 80},
                              {"CODIGO_ESPECIE", "Espécie", 60},
                              {"NUMERO_TITULO", "Número Titulo", 120},
                              {"DATA_VENCIMENTO", "Vencimento", 90},
                              {"VALOR_BRUTO", "Valor", 100}});
  DBGrid1->SetBounds(8, 20, 530, 160);
  PopupMenu1 = CriaPopup(this, "PopupMenu1");
  Exclui1 = CriaItem(this, PopupMenu1, "Exclui1", "E&xclui", "Ctrl+Del");
  DBGrid1->SetPopupMenu(PopupMenu1);
  b_exclui_origem = botao(GroupBox_Origem, "b_exclui_origem", "E&xclui", 544, 20);
  CriaRotulo(this, GroupBox_Origem, "Label_TotalOrigem", "Total", 544, 140, 90);
  DBText1 = CreateControl<TDBText>(this, GroupBox_Origem, "DBText1");
  DBText1->SetDataSource(DS_Total);
  DBText1->SetDataField("VALOR");
  DBText1->SetAlignment(taRightJustify);
  DBText1->SetBounds(544, 158, 90, 18);

  GroupBox_Destino = CreateControl<TGroupBox>(this, this, "GroupBox_Destino");
  GroupBox_Destino->SetCaption("Destino");
  GroupBox_Destino->SetBounds(8, 268, 640, 240);
  DBGrid2 = CriaGradeLeitura(this, GroupBox_Destino, "DBGrid2", DS_Titulo_Destino,
                             {{"CODIGO_EMPRESA", "Empresa", 60},
                              {"SEQUENCIAL_TITULO_RECEBER", "Chave", 80},
                              {"CODIGO_ESPECIE", "Espécie", 60},
                              {"NUMERO_TITULO", "Número Título", 120},
                              {"DATA_VENCIMENTO", "Vencimento", 90},
                              {"VALOR", "Valor", 100}});
  DBGrid2->SetBounds(8, 20, 530, 210);
  PopupMenu2 = CriaPopup(this, "PopupMenu2");
  Adiciona1 = CriaItem(this, PopupMenu2, "Adiciona1", "&Adiciona", "Ins");
  Modifica1 = CriaItem(this, PopupMenu2, "Modifica1", "&Modifica", "Enter");
  Exclui2 = CriaItem(this, PopupMenu2, "Exclui2", "&Exclui", "Ctrl+Del");
  DBGrid2->SetPopupMenu(PopupMenu2);
  b_adiciona = botao(GroupBox_Destino, "b_adiciona", "&Adiciona", 544, 20);
  b_modifica = botao(GroupBox_Destino, "b_modifica", "&Modifica", 544, 50);
  b_exclui = botao(GroupBox_Destino, "b_exclui", "&Exclui", 544, 80);
  B_Imprime = botao(GroupBox_Destino, "B_Imprime", "Im&prime", 544, 110);
  CriaRotulo(this, GroupBox_Destino, "Label_TotalDestino", "Total", 544, 190, 90);
  lbTotalTitulo = CriaRotulo(this, GroupBox_Destino, "lbTotalTitulo", "0,00", 544, 208, 90);
  lbTotalTitulo->SetAlignment(taRightJustify);

  OnCreate = [this](TComponent *s) { FormCreate(s); };
  OnDestroy = [this](TComponent *s) { FormDestroy(s); };
  OnShow = [this](TComponent *s) { FormShow(s); };
  OnCloseQuery = [this](TComponent *s, bool &c) { FormCloseQuery(s, c); };
  // Menu items have shortcuts and can fire while the matching button is disabled, so they go
  // through this wrapper, which checks the button at the moment of the click. Button and handler
  // are captured by value because the lambda outlives the constructor.
  auto seHabilitado = [](TSpeedButton *b, std::function<void(TComponent *)> f) {
    return [b, f](TComponent *s) {
      if (b->Enabled()) f(s);
    };
  };
  b_exclui_origem->OnClick = [this](TComponent *s) { b_exclui_origemClick(s); };
  Exclui1->OnClick = seHabilitado(b_exclui_origem, [this](TComponent *s) { b_exclui_origemClick(s); });
  b_adiciona->OnClick = [this](TComponent *s) { b_adicionaClick(s); };
  Adiciona1->OnClick = seHabilitado(b_adiciona, [this](TComponent *s) { b_adicionaClick(s); });
  b_modifica->OnClick = [this](TComponent *s) { b_modificaClick(s); };
  Modifica1->OnClick = seHabilitado(b_modifica, [this](TComponent *s) { b_modificaClick(s); });
  DBGrid2->OnDblClick = [this](TComponent *s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TComponent *s) { b_excluiClick(s); };
  Exclui2->OnClick = seHabilitado(b_exclui, [this](TComponent *s) { b_excluiClick(s); });
  B_Imprime->OnClick = [this](TComponent *s) { B_ImprimeClick(s); };
  // The rules hang on the datasets rather than on the buttons, so they also run for the inserts
  // and posts made by the detail form.
  Q_Total->AfterOpen = [this](TDataSet *d) { Q_TotalAfterOpen(d); };
  Q_Titulo_Destino->AfterOpen = [this](TDataSet *d) { Q_Titulo_DestinoAfterOpen(d); };
  Q_Titulo_Destino->BeforeInsert = [this](TDataSet *d) { Q_Titulo_DestinoBeforeInsert(d); };
  Q_Titulo_Destino->AfterInsert = [this](TDataSet *d) { Q_Titulo_DestinoAfterInsert(d); };
  Q_Titulo_Destino->BeforePost = [this](TDataSet *d) { Q_Titulo_DestinoBeforePost(d); };
}

TF_Recebimento_Titulo_Conversao::~TF_Recebimento_Titulo_Conversao() {
  // Clears the global only if it still points here; if a later instance has taken it over, that
  // one stays reachable.
  if (F_Recebimento_Titulo_Conversao == this) F_Recebimento_Titulo_Conversao = nullptr;
}

// The new form is owned by this one and is freed with it. The pointer is not kept because the
// detail constructor stores itself in its own global, which the button handlers use.
void TF_Recebimento_Titulo_Conversao::FormCreate(TComponent *) { new TF_Recebimento_Titulo_Conversao_Detalhe(this); }

void TF_Recebimento_Titulo_Conversao::FormDestroy(TComponent *) {}

// Takes the customer from the current origin row. Q_Total is closed first because opening a query
// that is already open would not read the table again.
void TF_Recebimento_Titulo_Conversao::FormShow(TComponent *) {
  TQuery *w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
  const QString cliente = w->FieldByName("CODIGO_CLIENTE")->AsString();
  const QVariant nome = RetornaCampo("KOVRA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", {}, cliente);
  lbCliente->SetCaption("Cliente: " + cliente + " - " + nome.toString());
  Q_Total->Close();
  Q_Total->Open();
  Total_Titulo();
}

// Done at each opening because the fields are built when the query opens. The mask gives thousands
// separators and two decimals.
void TF_Recebimento_Titulo_Conversao::Q_TotalAfterOpen(TDataSet *DataSet) {
  DataSet->FieldByName("VALOR")->SetDisplayFormat(",0.00");
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterOpen(TDataSet *DataSet) {
  for (const char *c : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA"}) DataSet->FieldByName(c)->SetDisplayFormat(",0.00");
  // Four decimals, because a daily charge is often tiny: 0.0333 would show as 0,03 with the mask
  // used for the other amounts.
  DataSet->FieldByName("MORA_DIARIA")->SetDisplayFormat(",0.0000");
}

// Walks the local rows, so titles changed but not yet applied count as well. Returns 0 when the
// query is closed or has no rows. It moves the cursor, so it must not be called while a row is
// being edited or inserted, since moving away would post that row.
double TF_Recebimento_Titulo_Conversao::SomaDestino() {
  TQuery *d = Q_Titulo_Destino;
  double soma = 0;
  if (!d->Active()) return soma;
  // The position is restored after the loop, and the controls are disabled meanwhile so that the
  // grid does not scroll through every row.
  const TBookmark atual = d->GetBookmark();
  d->DisableControls();
  for (d->First(); !d->Eof(); d->Next()) soma += d->FieldByName("VALOR")->AsFloat();
  if (d->BookmarkValid(atual)) d->GotoBookmark(atual);
  d->EnableControls();
  return soma;
}

void TF_Recebimento_Titulo_Conversao::Total_Titulo() { lbTotalTitulo->SetCaption(FormatFloat(",0.00", SomaDestino())); }

// Computes what the origins still leave uncovered: origins of 1000 with new titles of 600 and 150
// give 250. It has to happen here, while the new row does not exist yet, because SomaDestino moves
// the cursor; AfterInsert picks the result up from the member.
void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforeInsert(TDataSet *) {
  Q_Total->Close();
  Q_Total->Open();
  valor_novo_titulo = Q_Total->FieldByName("VALOR")->AsFloat() - SomaDestino();
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoAfterInsert(TDataSet *DataSet) {
  TQuery *w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
  auto campo = [DataSet](const char *c) { return DataSet->FieldByName(c); };
  auto origem = [w](const char *c) { return w->FieldByName(c)->Value(); };
  // The key is drawn from the sequence now, not at the INSERT, because it also serves as the
  // default title number.
  const double chave = RetornaProximoSequencial("kovra_fin.sq_titulo_receber");
  campo("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(chave);
  // The cast to an integer keeps all the digits: a double of 1234567 would turn into the text
  // 1.23457e+06.
  campo("NUMERO_TITULO")->SetAsString(QString::number(qint64(chave)));
  // The three company columns start from the origin's single CODIGO_EMPRESA; the detail form has
  // edits for the first two.
  for (const char *c : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"})
    campo(c)->SetValue(origem("CODIGO_EMPRESA"));
  // "D" is the value the detail form's radio group shows as "Digitado".
  campo("ORIGEM")->SetAsString("D");
  for (const char *c : {"CODIGO_INDICE", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA"})
    campo(c)->SetValue(origem(c));
  campo("DATA_EMISSAO")->SetValue(origem("DATA"));
  for (const char *c : {"MULTA", "MORA_DIARIA", "DESCONTO", "ABATIMENTO", "DESPESAS"}) campo(c)->SetAsFloat(0);
  campo("NUMERO_TITULO_BANCO")->SetAsString(".");
  // The lookup doubles as a check that the kind exists: without an NPR description, the kind is
  // left for the clerk to fill in. Only the code is set here; the stored SEQUENCIAL_ESPECIE_TITULO
  // is resolved in BeforePost.
  const QVariant promissoria = RetornaCampo("KOVRA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", {}, "NPR");
  if (!promissoria.isNull()) {
    campo("CODIGO_ESPECIE")->SetAsString("NPR");
    campo("DESCRICAO_ESPECIE_TITULO")->SetValue(promissoria);
  }
  // Never proposes a negative amount: origins of 1000 against titles already adding up to 1100
  // leave -100, which becomes 0.
  campo("VALOR")->SetAsFloat(valor_novo_titulo > 0 ? valor_novo_titulo : 0);
  // The names beside the codes taken from the title.
  const std::tuple<const char *, const char *, const char *, const char *> nomes[] = {
      {"RAZAO_SOCIAL_EMPRESA_ORIGEM", "KOVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA"},
      {"RAZAO_SOCIAL_CLIENTE", "KOVRA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE"},
      {"RAZAO_SOCIAL_REPRESENTANTE", "KOVRA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE"},
      {"DESCRICAO_EMPENHO", "KOVRA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO"},
      {"DESCRICAO_ESPECIE_COBRANCA", "KOVRA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA"},
      {"DESCRICAO_INDICE", "KOVRA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE"}};
  // The joins do not run for a row inserted locally, so the names are fetched one by one. They are
  // for display and are not among the saved columns. A null code is skipped, and chave here is the
  // column name, hiding the numeric key above.
  for (const auto &[destino, tabela, nome, chave] : nomes)
    if (!origem(chave).isNull()) campo(destino)->SetValue(RetornaCampo(tabela, nome, chave, {}, origem(chave)));
}

void TF_Recebimento_Titulo_Conversao::Q_Titulo_DestinoBeforePost(TDataSet *DataSet) {
  auto campo = [DataSet](const char *c) { return DataSet->FieldByName(c); };
  // The clerk works with CODIGO_ESPECIE, while the table stores the sequential number. Resolving
  // it just before the post means the last code entered is the one that counts.
  campo("SEQUENCIAL_ESPECIE_TITULO")
      ->SetValue(RetornaCampo("KOVRA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", {},
                              campo("CODIGO_ESPECIE")->AsString()));
  // The detail form loads this setting when it is shown, so it has to have been shown before a row
  // is posted.
  const int unificado = F_Recebimento_Titulo_Conversao_Detalhe->plano_contas_unificado;
  const QString empenho = campo("CODIGO_EMPENHO")->AsString();
  if (!EmpenhoDeReceita(empenho)) {
    MessageDlg(unificado != 0 ? "A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"
                              : "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !",
               mtError, {mbOK});
    // Abort raises a silent exception: the post stops, no second message appears, and the detail
    // form's Grava puts the title back into editing.
    Abort();
  }
  // The account check applies to the value 1 alone, while the wording above changes for any value
  // other than zero. An empty account skips this check.
  if (unificado == 1 && !empenho.isEmpty() && !ContaContabilDaEmpresa(empenho, campo("CODIGO_EMPRESA")->AsFloat())) {
    MessageDlg("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
               "configurá-la no cadastro de Plano de Contas! ",
               mtError, {mbOK});
    Abort();
  }
}

// Removes the current origin from the staged rows after confirmation. A failure brings the row
// back through CancelUpdates and is raised again. Only the origin total is refreshed, as the new
// titles have not changed.
void TF_Recebimento_Titulo_Conversao::b_exclui_origemClick(TComponent *) {
  TF_Recebimento_Titulo *tela = F_Recebimento_Titulo;
  TQuery *w = tela->Q_Recebimento_Titulo;
  if (w->IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  {
    TF_Recebimento_Titulo::TGravacao gravacao(tela->devolucao);
    try {
      w->Delete();
      w->ApplyUpdates();
      gravacao.Confirma();
    } catch (...) {
      w->CancelUpdates();
      throw;
    }
  }
  // Reached only after the deletion has been applied and confirmed, so the cache is not cleared
  // while the row might still have to be restored.
  w->CommitUpdates();
  Q_Total->Close();
  Q_Total->Open();
}

// The detail form works directly on Q_Titulo_Destino, so the label is recalculated afterwards,
// whatever the clerk did there.
void TF_Recebimento_Titulo_Conversao::b_adicionaClick(TComponent *) {
  F_Recebimento_Titulo_Conversao_Detalhe->NovoRegistro(Q_Titulo_Destino);
  Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_modificaClick(TComponent *) {
  if (Q_Titulo_Destino->IsEmpty()) return;
  F_Recebimento_Titulo_Conversao_Detalhe->AlteraRegistro(Q_Titulo_Destino);
  Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::b_excluiClick(TComponent *) {
  if (Q_Titulo_Destino->IsEmpty()) return;
  F_Recebimento_Titulo_Conversao_Detalhe->ExcluiRegistro(Q_Titulo_Destino);
  Total_Titulo();
}

// Checks the totals, then writes everything inside one TGravacao: the header, the origin items
// with their settlement rows, and the new title items. An exception skips the lines after the
// block, so the dialog stays open and encerrado stays false.
void TF_Recebimento_Titulo_Conversao::B_OKClick(TComponent *Sender) {
  TF_Recebimento_Titulo *tela = F_Recebimento_Titulo;
  TQuery *w = tela->Q_Recebimento_Titulo, *d = Q_Titulo_Destino;
  // Refuses only when both sides are empty. With a single side empty the comparison below decides:
  // origins of 500 and no new title give 500,00 against 0,00.
  if (d->IsEmpty() && w->IsEmpty()) {
    MessageDlg("Dados inválidos ! Processo Cancelado.", mtError, {mbOK});
    return;
  }
  Q_Total->Close();
  Q_Total->Open();
  // Compares the amounts as text with two decimals, so binary rounding does not matter: 0.1 + 0.2
  // and 0.3 differ as doubles, yet both read 0,30.
  if (FormatFloat(",##0.00", SomaDestino()) != FormatFloat(",##0.00", Q_Total->FieldByName("VALOR")->AsFloat())) {
    MessageDlg("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\rProcessamento Cancelado.",
               mtWarning, {mbOK});
    return;
  }
  {
    TF_Recebimento_Titulo::TGravacao gravacao(tela->devolucao);
    // Keys and gross values are gathered first because the open titles are locked in a single
    // call, ahead of the first insert.
    QList<QPair<double, double>> origens;
    for (w->First(); !w->Eof(); w->Next())
      origens << qMakePair(w->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat(), w->FieldByName("VALOR_BRUTO")->AsFloat());
    TF_Recebimento_Titulo::TravaTitulosAbertos(origens);
    const double conversao = RetornaProximoSequencial("kovra_fin.sq_conversao_titulo_receber");
    // The loop above left the cursor at the end. The header takes its date, customer and
    // settlement type from the first origin.
    w->First();
    auto c = NovaConsulta("INSERT INTO KOVRA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE,\n"
                          "  CODIGO_TIPO_BAIXA) VALUES (:SEQUENCIAL_CONVERSAO, TRUNC(:DATA), :CODIGO_CLIENTE, :CODIGO_TIPO_BAIXA)");
    c->ParamByName("SEQUENCIAL_CONVERSAO")->SetAsFloat(conversao);
    c->ParamByName("DATA")->SetAsDateTime(w->FieldByName("DATA")->AsDateTime());
    c->ParamByName("CODIGO_CLIENTE")->SetAsFloat(w->FieldByName("CODIGO_CLIENTE")->AsFloat());
    c->ParamByName("CODIGO_TIPO_BAIXA")->SetAsFloat(w->FieldByName("CODIGO_TIPO_BAIXA")->AsFloat());
    c->ExecSQL();
    // One statement serves both sides. DECODE without a default gives NULL, so title 45 with type
    // 'O' fills SEQUENCIAL_TITULO_ORIGEM with 45 and leaves SEQUENCIAL_TITULO_DESTINO null; 'D'
    // does the reverse.
    auto item = NovaConsulta("INSERT INTO KOVRA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO,\n"
                             "  SEQUENCIAL_TITULO_RECEBER, TIPO, SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO)\n"
                             "VALUES (KOVRA_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL, :SEQUENCIAL_CONVERSAO, :TITULO, :TIPO,\n"
                             "  DECODE(:TIPO, 'O', :TITULO), DECODE(:TIPO, 'D', :TITULO))");
    item->ParamByName("SEQUENCIAL_CONVERSAO")->SetAsFloat(conversao);
    auto itemDe = [&item](double titulo, const char *tipo) {
      item->ParamByName("TITULO")->SetAsFloat(titulo);
      item->ParamByName("TIPO")->SetAsString(tipo);
      item->ExecSQL();
    };
    // An origin counts as settled by the conversion at its gross value: the new titles take
    // that amount, no fine, interest or discount is received.
    auto baixa = NovaConsulta("INSERT INTO KOVRA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA,\n"
                              "  VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, OBSERVACAO)\n"
                              "VALUES (:SEQUENCIAL_TITULO_RECEBER, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_BRUTO, 0, 0, 0, 0,\n"
                              "  :DATA, :OBSERVACAO)");
    // Set once, outside the loop: a parameter keeps its value from one execution to the next.
    baixa->ParamByName("OBSERVACAO")->SetAsString("Conversão de títulos nº " + QString::number(qint64(conversao)));
    w->ApplyUpdates();
    for (w->First(); !w->Eof(); w->Next()) {
      const double titulo = w->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
      itemDe(titulo, "O");
      baixa->ParamByName("SEQUENCIAL_TITULO_RECEBER")->SetAsFloat(titulo);
      baixa->ParamByName("CODIGO_TIPO_BAIXA")->SetAsFloat(w->FieldByName("CODIGO_TIPO_BAIXA")->AsFloat());
      baixa->ParamByName("VALOR_BRUTO")->SetAsFloat(w->FieldByName("VALOR_BRUTO")->AsFloat());
      baixa->ParamByName("DATA")->SetAsDateTime(w->FieldByName("DATA")->AsDateTime());
      baixa->ExecSQL();
    }
    // Sends any new title change still in the cache before the items that refer to those titles
    // are inserted.
    d->ApplyUpdates();
    for (d->First(); !d->Eof(); d->Next()) itemDe(d->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat(), "D");
    gravacao.Confirma();
  }
  w->CommitUpdates();
  d->CommitUpdates();
  // Must come before the inherited OK: if closing found it false, FormCloseQuery would delete the
  // new titles just tied to the conversion.
  encerrado = true;
  tela->Reativa_Sql();
  TFilter::B_OKClick(Sender);
}

// Undoes the titles the detail form has already saved, by deleting them locally and then applying
// the deletions together. Does nothing when the query is closed.
void TF_Recebimento_Titulo_Conversao::Cancelar_Operacao() {
  TQuery *d = Q_Titulo_Destino;
  if (!d->Active()) return;
  TF_Recebimento_Titulo::TGravacao gravacao(F_Recebimento_Titulo->devolucao);
  try {
    d->DisableControls();
    // There is no Next because Delete leaves the cursor on the following row; the loop ends when
    // the dataset is empty.
    for (d->First(); !d->IsEmpty();) d->Delete();
    d->EnableControls();
    d->ApplyUpdates();
    gravacao.Confirma();
  } catch (...) {
    d->EnableControls();
    // Brings the deleted rows back into the grid, so the total is recalculated before the error
    // goes on to the caller.
    d->CancelUpdates();
    Total_Titulo();
    throw;
  }
  d->CommitUpdates();
  Total_Titulo();
}

void TF_Recebimento_Titulo_Conversao::B_CancelaClick(TComponent *Sender) {
  // If the deletion fails, the exception leaves before encerrado is set and before the inherited
  // Cancela, so the dialog stays open with its titles.
  Cancelar_Operacao();
  encerrado = true;
  TFilter::B_CancelaClick(Sender);
}

// Closed by the window: the new titles go, as on Cancela.
void TF_Recebimento_Titulo_Conversao::FormCloseQuery(TComponent *, bool &CanClose) {
  // After OK or Cancela the titles are already settled or deleted, so this second pass must not
  // touch them.
  if (encerrado) return;
  try {
    Cancelar_Operacao();
    encerrado = true;
  } catch (const Exception &e) {
    // A failed deletion vetoes the closing and is shown here; otherwise the window would go away
    // and leave saved titles tied to no conversion.
    CanClose = false;
    Application->ShowException(e);
  }
}

void TF_Recebimento_Titulo_Conversao::B_ImprimeClick(TComponent *) {
  // Visualiza takes no argument: the title to print travels through list 0. It is emptied first so
  // that a key from an earlier print does not stay in it, and only the current row is added.
  LimpaClausulaIn(0);
  if (!Q_Titulo_Destino->IsEmpty())
    InsereClausulaIn(0, Q_Titulo_Destino->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
  TF_RRelatorioNotaPromissoria::Visualiza();
}
