// Occurrences of a payable title: the detail's "Ocorrências" page with its rows and checks,
// and the form that enters one occurrence.
#include "U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include <DBGrids.h>
#include <Dialogs.h>
#include <SysUtils.h>

#include "C_FormKit.h"
#include "C_PesquisaGlobal.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"

// Null until the form is created. Q_HistoricoOcorrenciaBeforePost allows for that, but the add and
// delete buttons use it directly, so the form has to exist before they are clicked.
TF_Titulo_Pagar_Detalhe_Ocorrencia *F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

// Returns the refusal's text, or an empty string when the user may use the occurrence, and leaves
// showing it to the caller. ComDescricao chooses between the message that names the occurrence and
// the general one.
QString RecusaOcorrenciaPagar(const QVariant &Tipo, bool ComDescricao) {
  auto q = NovaConsulta("SELECT DESCRICAO, KOVRA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR)\n"
                        "  FROM KOVRA_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :T",
                        {{"T", Tipo}});
  q->Open();
  // A code that is not found also gives an empty result, so this answers only about permission; an
  // unknown code has to be noticed elsewhere, as DBEdit1Exit does. The empty test comes first
  // because the field can only be read on a row.
  if (q->IsEmpty() || q->Fields(1)->AsInteger() != 0) return {};
  const QString inicio = "Operação não permitida! Usuário: \"" + RetornaUsuario() + "\"";
  if (!ComDescricao) return inicio + ", não tem permissão na Ocorrência à pagar.  Por favor, verifique!";
  return inicio + ", não tem permissão na oocorrencia a pagar: \"" + q->Fields(0)->AsString() +
         "\".  Por favor, verifique!";
}

// ---- the entry form ----------------------------------------------------------------------

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Titulo_Pagar_Detalhe_Ocorrencia");
  SetCaption("Detalhes Ocorrências");
  SetBounds(0, 0, 560, 330);
  // The form edits the detail's own dataset and has no copy of the row. The detail form must
  // therefore exist, with CriaOcorrencias already run, before this constructor is called.
  TDataSource *ds = F_Titulo_Pagar_Detalhe->DS_HistoricoOcorrencia;
  auto *p = CreateControl<TPanel>(this, this, "Panel1");
  p->SetAlign(alClient);
  CriaRotulo(this, p, "Label_Data", "Data", 8, 8, 100);
  DBDateEdit1 = CreateControl<TDBDateEdit>(this, p, "DBDateEdit1");
  DBDateEdit1->SetDataSource(ds);
  DBDateEdit1->SetDataField("DATA");
  DBDateEdit1->SetBounds(8, 24, 100, 22);
  CriaRotulo(this, p, "Label_Ocorrencia", "Ocorrência", 120, 8, 100);
  DBEdit1 = CriaEditDados(this, p, "DBEdit1", ds, "ID_OCORRENCIA_PAGAR", 120, 24, 70);
  b_ocorrencia = CriaBotaoPesquisa(this, p, "b_ocorrencia", 192, 24);
  CriaTextoDados(this, p, "DBText_Descricao", ds, "DESCRICAO_OCORRENCIA", 218, 24, 320);
  CriaRotulo(this, p, "Label_Complemento", "Complemento", 8, 54, 100);
  // Not bound to the dataset, unlike the other fields: its mask and content depend on the
  // occurrence's type, and OnChange decides what text goes into COMPLEMENTO.
  edtComplemento = CreateControl<TMaskEdit>(this, p, "edtComplemento");
  edtComplemento->SetBounds(8, 70, 300, 22);
  CriaRotulo(this, p, "Label_Observacao", "Observação", 8, 100, 100);
  DBMemo1 = CreateControl<TDBMemo>(this, p, "DBMemo1");
  DBMemo1->SetDataSource(ds);
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->SetMaxLength(1024);
  DBMemo1->SetBounds(8, 116, 530, 150);
  b_ocorrencia->OnClick = [this](TComponent *s) { b_ocorrenciaClick(s); };
  DBEdit1->OnExit = [this](TComponent *s) { DBEdit1Exit(s); };
  // the complement is the edit's text, separators of a date mask left out
  edtComplemento->OnChange = [this](TComponent *) {
    // Text also changes when no record is being entered, for example when FormShow clears the
    // edit, and writing to the field then would fail.
    if (!MainTable || (MainTable->State() != dsInsert && MainTable->State() != dsEdit)) return;
    QString texto = edtComplemento->Text();
    // With a date mask "12/05/2024" is stored as "12052024". Without a mask the slashes and spaces
    // belong to what the user typed and are kept. A mask left blank becomes an empty text, which
    // Q_HistoricoOcorrenciaBeforePost refuses.
    if (!edtComplemento->EditMask().isEmpty()) texto.remove('/').remove(' ');
    MainTable->FieldByName("COMPLEMENTO")->SetAsString(texto);
  };
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(TComponent *Sender) {
  // Set before the base class's FormShow runs, so that the value is in place for it.
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  // The date is not typed: Q_HistoricoOcorrenciaAfterInsert fills it from the server's clock.
  DBDateEdit1->SetEnabled(false);
  // The mask goes first, so that the empty text is not passed through the mask of the previous
  // entry.
  edtComplemento->SetEditMask({});
  edtComplemento->SetText({});
  // Forgets the last code, so that DBEdit1Exit prepares the complement again even if the next
  // record uses the same occurrence.
  tipoPreparado.clear();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Grava() {
  // The base class's save runs as a callback inside NaTransacaoDaDevolucao. It is called by its
  // qualified name, because a plain Grava() would come back to this override.
  NaTransacaoDaDevolucao(*this, [this] { TF_DetailGrid2::Grava(); });
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(TComponent *Sender) {
  // Moves the focus before the base class starts the new record. CanFocus is asked first because a
  // hidden or disabled control cannot take the focus.
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(TComponent *) {
  TF_PesquisaGlobal *p = F_PesquisaGlobal;
  // Matches from the start of the description and ignores case: "pro" finds "Prorrogação" but not
  // "Reprogramação". Occurrences that the user has no permission for are left out, so a refused
  // one can only come in by typing its code.
  p->Query->SQL()->SetText(
      "SELECT DESCRICAO \"Descrição\", ID_OCORRENCIA_PAGAR \"Código\" FROM KOVRA_FIN.OCORRENCIA_PAGAR\n"
      " WHERE UPPER(DESCRICAO) LIKE UPPER(:WordSearch) || '%'\n"
      "   AND KOVRA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) = 1 ORDER BY DESCRICAO");
  // Counts the select's columns from 1, so the code is returned and not the description. Changing
  // the order of the columns means changing this too.
  p->ResultField = 2;
  p->WordSearch = true;
  QVariant r;
  p->Open(r);
  // Nothing was chosen, so the record stays as it is.
  if (r.isNull()) return;
  MainTable->FieldByName("ID_OCORRENCIA_PAGAR")->SetValue(r);
  // Setting the field from code does not fire the edit's OnExit, so the same preparation is
  // started by hand.
  DBEdit1Exit(DBEdit1);
}

// Fills in the description, checks the permission and sets up the complement for the code just
// entered. It runs when the code field is left and after a choice in the search.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(TComponent *) {
  TQuery *h = MainTable;
  if (!h || (h->State() != dsInsert && h->State() != dsEdit)) return;
  const QVariant codigo = h->FieldByName("ID_OCORRENCIA_PAGAR")->Value();
  // Leaving the field again with the same code must not wipe a complement already typed.
  if (!tipoPreparado.isNull() && tipoPreparado == codigo) return;
  auto tipo = NovaConsulta("SELECT TIPO_COMPLEMENTO, DESCRICAO, CAMPO_MODIFICACAO, COMPLEMENTO\n"
                           "  FROM KOVRA_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :T",
                           {{"T", h->FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
  tipo->Open();
  // The description comes from a join, and Upd_HistoricoOcorrencia does not write it; it is set
  // here only so that the form shows it at once. An unknown code clears it, and the method then
  // ends without preparing the complement.
  h->FieldByName("DESCRICAO_OCORRENCIA")->SetValue(tipo->IsEmpty() ? QVariant() : tipo->Fields(1)->Value());
  if (tipo->IsEmpty()) return;
  edtComplemento->SetEditMask({});
  const QString recusa = RecusaOcorrenciaPagar(codigo, true);
  if (!recusa.isEmpty()) RecusaTituloPagar(recusa, mtError, DBEdit1);
  // Noted only after the permission test, so a code counts as prepared once it has passed.
  tipoPreparado = codigo;
  // Fixes the complement and locks the edit. The field is written directly as well, so it does not
  // depend on the edit reporting a change. The "." used below keeps COMPLEMENTO from being empty,
  // which the check before posting would refuse.
  auto fixa = [&](const QString &texto, TColor cor) {
    edtComplemento->SetText(texto);
    h->FieldByName("COMPLEMENTO")->SetAsString(texto);
    edtComplemento->SetEnabled(false);
    edtComplemento->SetColor(cor);
  };
  if (tipo->Fields(3)->AsInteger() != 1) return fixa(".", clMenu);
  // Undoes the lock that a previously entered code may have left.
  edtComplemento->SetEnabled(true);
  edtComplemento->SetColor(clWindow);
  const QString complemento = tipo->Fields(0)->AsString(), campo = tipo->Fields(2)->AsString();
  TQuery *t = F_Titulo_Pagar->Q_TituloPagar;
  // The mask makes the edit take a date, and its presence is also what tells OnChange to strip the
  // separators.
  if (complemento == "D") edtComplemento->SetEditMask("!99/99/0000;0;");
  else if (complemento == "V") fixa(".", clBtnFace);
  else if (complemento == "C") {
    // U and R only suggest the title's present number or bank number: the edit stays open and the
    // user can change it. With G the complement is fixed.
    if (campo == "U") edtComplemento->SetText(t->FieldByName("NUMERO_TITULO")->AsString());
    else if (campo == "R") edtComplemento->SetText(t->FieldByName("NUMERO_TITULO_BANCO")->AsString());
    else if (campo == "G") fixa(".", clBtnFace);
  }
}

// ---- the detail's page -------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::CriaOcorrencias() {
  // The query joins three tables, so it cannot be updated by itself and the statements below do
  // the writing. The left join leaves ID_OCORRENCIA_LOGISTICA null for an occurrence not tied to
  // logistics, and b_del_ocorrenciaClick tests that.
  Q_HistoricoOcorrencia = ConsultaNomeada(
      this, "Q_HistoricoOcorrencia",
      "SELECT H.*, O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO, SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,\n"
      "  L.ID_OCORRENCIA_LOGISTICA\n"
      "  FROM KOVRA_FIN.HISTORICO_OCORRENCIA H\n"
      "  JOIN KOVRA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
      "  LEFT JOIN KOVRA_FIN.OCORRENCIA_LOGISTICA L ON L.ID_HISTORICO_OCORRENCIA = H.ID_HISTORICO_OCORRENCIA\n"
      " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR ORDER BY H.DATA_CRIACAO, H.SEQUENCIAL_TITULO_PAGAR");
  Upd_HistoricoOcorrencia = new TUpdateSQL(this);
  Upd_HistoricoOcorrencia->SetName("Upd_HistoricoOcorrencia");
  Upd_HistoricoOcorrencia->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR,\n"
      "  DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO)\n"
      "VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO, :COMPLEMENTO,\n"
      "  :OBSERVACAO, :DATA_CRIACAO)");
  // The row is found by the key's old value, as it was read. DATA_CRIACAO is left out, so an edit
  // does not change the creation order that decides which occurrence may be deleted.
  Upd_HistoricoOcorrencia->ModifySQL()->SetText(
      "UPDATE KOVRA_FIN.HISTORICO_OCORRENCIA SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR,\n"
      "  SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DATA = :DATA, USUARIO = :USUARIO, COMPLEMENTO = :COMPLEMENTO,\n"
      "  OBSERVACAO = :OBSERVACAO WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA");
  Upd_HistoricoOcorrencia->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA");
  // Posted changes stay in memory until ApplyUpdates sends them through the statements above, so a
  // Post or Delete alone does not reach the database.
  Q_HistoricoOcorrencia->SetCachedUpdates(true);
  Q_HistoricoOcorrencia->SetUpdateObject(Upd_HistoricoOcorrencia);
  DS_HistoricoOcorrencia = new TDataSource(this);
  DS_HistoricoOcorrencia->SetName("DS_HistoricoOcorrencia");
  DS_HistoricoOcorrencia->SetDataSet(Q_HistoricoOcorrencia);

  TTabSheet *p = TabSheet5;
  auto *barra = CreateControl<TPanel>(this, p, "Panel_Ocorrencias");
  barra->SetAlign(alTop);
  barra->SetHeight(32);
  b_add_ocorrencia = CreateControl<TSpeedButton>(this, barra, "b_add_ocorrencia");
  b_add_ocorrencia->SetCaption("Adiciona");
  b_add_ocorrencia->SetBounds(4, 3, 90, 26);
  b_del_ocorrencia = CreateControl<TSpeedButton>(this, barra, "b_del_ocorrencia");
  b_del_ocorrencia->SetCaption("Exclui");
  b_del_ocorrencia->SetBounds(98, 3, 90, 26);
  DBGrid4 = CriaGradeLeitura(this, p, "DBGrid4", DS_HistoricoOcorrencia,
                             {{"ID_HISTORICO_OCORRENCIA", "Id", 60},
                              {"DATA", "Data", 80},
                              {"USUARIO", "Usuário", 90},
                              {"ID_OCORRENCIA_PAGAR", "Ocorrência", 75},
                              {"DESCRICAO_OCORRENCIA", "Descrição", 200},
                              {"COMPLEMENTO", "Complemento", 110},
                              {"OBSERVACAO_MOSTRAR", "Observação", 240}});
  DBGrid4->SetAlign(alClient);
  b_add_ocorrencia->OnClick = [this](TComponent *s) { b_add_ocorrenciaClick(s); };
  b_del_ocorrencia->OnClick = [this](TComponent *s) { b_del_ocorrenciaClick(s); };
  DBGrid4->OnCellClick = [this](TColumn *c) { DBGrid4CellClick(c); };
  // The checks hang on the dataset and not on the buttons, so they hold for the entry form as well
  // as for the direct deletion of a return's occurrence.
  Q_HistoricoOcorrencia->AfterInsert = [this](TDataSet *d) { Q_HistoricoOcorrenciaAfterInsert(d); };
  Q_HistoricoOcorrencia->BeforePost = [this](TDataSet *d) { Q_HistoricoOcorrenciaBeforePost(d); };
  Q_HistoricoOcorrencia->BeforeDelete = [this](TDataSet *d) { Q_HistoricoOcorrenciaBeforeDelete(d); };
}

// Used for a newly shown title and again after an occurrence is added or deleted, so that the grid
// shows the stored rows.
void TF_Titulo_Pagar_Detalhe::AbreOcorrencias() {
  Q_HistoricoOcorrencia->Close();
  Q_HistoricoOcorrencia->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(
      Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
  Q_HistoricoOcorrencia->Open();
}

// An open title in edit, or one still being inserted, is stored before its occurrence.
void TF_Titulo_Pagar_Detalhe::GravaAntesDaOcorrencia(bool Inclusao) {
  TQuery *t = Lista->Q_TituloPagar;
  // A title in edit is stored only while it has no settlement date; a settled one is left alone. A
  // title still being inserted is stored only when an occurrence is being added, since the new row
  // refers to its key.
  const bool aberto = t->State() == dsEdit && t->FieldByName("DATA_BAIXA")->IsNull();
  if (!aberto && !(Inclusao && t->State() == dsInsert)) return;
  if (Lista->utiliza_devolucao == 1) NaTransacaoDaDevolucao(*this, [this, t] { Gravar(t); });
  else {
    Grava();
    // Storing can leave the dataset in browse state, so it is put back into edit for the user to
    // carry on.
    if (t->State() == dsBrowse) t->Edit();
  }
}

void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(TComponent *) {
  // The order matters: the title is stored first, then the occurrence is entered, then the title
  // is read again because some occurrences change its data. The list of occurrences comes last, as
  // it takes its key from the reloaded title.
  GravaAntesDaOcorrencia(true);
  F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
  Lista->RecarregaTitulo();
  AbreOcorrencias();
}

void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(TComponent *) {
  TQuery *h = Q_HistoricoOcorrencia;
  if (!h->Active() || h->IsEmpty()) return;
  // Two separate rights are needed: the employee's general right to delete occurrences, and the
  // permission for this occurrence's type. A database user with no employee row gets no row here
  // and is refused.
  auto direitos = NovaConsulta("SELECT F.PERMITE_EXCLUIR_OCORRENCIA, KOVRA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(:T)\n"
                               "  FROM KOVRA_RH.FUNCIONARIO F WHERE F.USERNAME = TRIM(USER)",
                               {{"T", h->FieldByName("ID_OCORRENCIA_PAGAR")->Value()}});
  direitos->Open();
  if (direitos->IsEmpty() || direitos->Fields(0)->AsInteger() == 0)
    RecusaTituloPagar("Usuário não possui permissão para excluir a Ocorrência !", mtInformation);
  if (direitos->Fields(1)->AsInteger() == 0)
    RecusaTituloPagar(RecusaOcorrenciaPagar(h->FieldByName("ID_OCORRENCIA_PAGAR")->Value(), false), mtError);
  GravaAntesDaOcorrencia(false);
  // A null reads as 0, so only occurrences that came from logistics are stopped. They have to be
  // deleted on their own screen.
  if (h->FieldByName("ID_OCORRENCIA_LOGISTICA")->AsFloat() > 0)
    RecusaTituloPagar("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (" +
               h->FieldByName("ID_OCORRENCIA_LOGISTICA")->AsString() +
               "). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.",
           mtInformation);
  if (Lista->utiliza_devolucao == 1) {
    // a return's occurrence goes at once, inside the return
    NaTransacaoDaDevolucao(*F_Titulo_Pagar_Detalhe_Ocorrencia, [h] {
      // Delete fires the BeforeDelete checks and only marks the row in the cache; ApplyUpdates
      // then runs the DELETE, and CommitUpdates empties the cache. Without the second step, the
      // row would come back on the next reload.
      h->Delete();
      h->ApplyUpdates();
      h->CommitUpdates();
    });
  } else F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(h);
  Lista->RecarregaTitulo();
  AbreOcorrencias();
}

void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(TColumn *Column) {
  if (!Column || Column->Index() != 4) return;
  const QString texto = Q_HistoricoOcorrencia->FieldByName("OBSERVACAO_MOSTRAR")->AsString();
  // A row without an observation opens no window.
  if (texto.isEmpty()) return;
  auto viewer = CreateScopedForm<TF_Titulo_Pagar_Ocorrencia>(nullptr);
  // The grid's column holds only the first 250 characters, so the viewer takes the full
  // OBSERVACAO.
  viewer->mObservacao->Lines()->Add(Q_HistoricoOcorrencia->FieldByName("OBSERVACAO")->AsString());
  viewer->ShowModal();
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(TDataSet *DataSet) {
  // The server's clock is read once, so both dates agree: an entry made at 14:35 gets DATA at
  // midnight of that day and DATA_CRIACAO with the full time. The latter orders the grid and
  // decides which occurrence is the newest.
  const QDateTime agora = DateTimeToQDateTime(RetornaDataHoraServidor());
  DataSet->FieldByName("ID_HISTORICO_OCORRENCIA")->SetAsFloat(RetornaProximoSequencial("kovra_fin.sq_historico_ocorrencia"));
  DataSet->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(
      Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
  DataSet->FieldByName("USUARIO")->SetAsString(RetornaUsuario());
  DataSet->FieldByName("DATA")->SetAsDateTime(QDateTime(agora.date(), QTime()));
  DataSet->FieldByName("DATA_CRIACAO")->SetAsDateTime(agora);
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(TDataSet *DataSet) {
  TWinControl *foco = F_Titulo_Pagar_Detalhe_Ocorrencia ? F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit1 : nullptr;
  // Repeats the check made on leaving the code field, so that saving without leaving it is covered
  // too.
  const QString recusa = RecusaOcorrenciaPagar(DataSet->FieldByName("ID_OCORRENCIA_PAGAR")->Value(), true);
  if (!recusa.isEmpty()) RecusaTituloPagar(recusa, mtError, foco);
  // The "." set for types without a complement passes this test.
  if (DataSet->FieldByName("COMPLEMENTO")->AsString().isEmpty())
    RecusaTituloPagar("Por Favor informe o Complemento!", mtWarning, foco);
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(TDataSet *DataSet) {
  auto f = [DataSet](const char *c) { return DataSet->FieldByName(c); };
  if (!f("SEQUENCIAL_NOTA_ENTRADA")->IsNull() && f("ORIGEM")->AsString() == "A" &&
      f("OBSERVACAO")->AsString().left(5) == "(CVF)")
    RecusaTituloPagar("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias Fixo. "
           "Por favor verifique.",
           mtError);
  // the newest by creation time, and by key among those of the same second
  const bool posterior = ExisteLinha(
      "SELECT 1 FROM KOVRA_FIN.OCORRENCIA_PAGAR O WHERE O.ID_OCORRENCIA_PAGAR = :TIPO AND O.ATUALIZA_TITULO = 1\n"
      "   AND EXISTS (SELECT 1 FROM KOVRA_FIN.HISTORICO_OCORRENCIA H\n"
      "                 JOIN KOVRA_FIN.OCORRENCIA_PAGAR O2 ON O2.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
      "                WHERE H.SEQUENCIAL_TITULO_PAGAR = :TITULO AND O2.ATUALIZA_TITULO = 1\n"
      "                  AND (H.DATA_CRIACAO > :CRIACAO OR H.DATA_CRIACAO = :CRIACAO AND H.ID_HISTORICO_OCORRENCIA > :ID))",
      {{"TIPO", f("ID_OCORRENCIA_PAGAR")->Value()},
       {"TITULO", f("SEQUENCIAL_TITULO_PAGAR")->AsFloat()},
       {"CRIACAO", f("DATA_CRIACAO")->Value()},
       {"ID", f("ID_HISTORICO_OCORRENCIA")->AsFloat()}});
  if (posterior)
    RecusaTituloPagar("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
           "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.",
           mtError);
}
