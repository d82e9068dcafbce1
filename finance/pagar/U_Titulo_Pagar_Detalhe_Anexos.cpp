// Attachments of a payable title: the detail's "Anexos" page, the form that attaches one
// file, and the opening of a stored file as a document of the user's own temporary folder.
#include "U_Titulo_Pagar_Detalhe_Anexos.h"

#include <DBGrids.h>
#include <SysUtils.h>

#include <QFile>
#include <QFileInfo>

#include "C_FormKit.h"
#include "U_Anexos.h"
#include "U_KOVRA.h"
#include "U_Titulo_Pagar.h"
#include "U_Titulo_Pagar_Detalhe.h"

// Keeps the files attached to a payable title: lists them in a grid, adds, changes and deletes
// them, and opens a stored one as a temporary copy. The detail owns the cached query and its data
// source; the attaching form edits that same query's current row, so both work on one cursor. A
// title still being inserted is saved first, then the row is edited, and the list is read again.
// With utiliza_devolucao equal to 1, the writes go through NaTransacaoDaDevolucao and the cache is
// applied here by hand; otherwise the forms' own save and delete do it.
TF_Titulo_Pagar_Detalhe_Anexos *F_Titulo_Pagar_Detalhe_Anexos = nullptr;

// ---- the attaching form ------------------------------------------------------------------

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TComponent *AOwner)
    : TF_DetalheAnexo(AOwner, F_Titulo_Pagar_Detalhe->DS_TituloPagarAnexos, "KOVRA_FIN.TITULO_PAGAR_ANEXOS",
                      "ID_TITULO_PAGAR_ANEXOS") {
  // The base constructor has just read DS_TituloPagarAnexos through F_Titulo_Pagar_Detalhe, so the
  // detail must exist, with CriaAnexos already run, before this form is created.
  SetName("F_Titulo_Pagar_Detalhe_Anexos");
  SetCaption("Título Pagar Detalhe Anexos");
}

// For a goods return the row is posted and applied before GravaArquivo, and the cache is committed
// last: an exception at any step skips CommitUpdates, so the row is not marked as stored.
void TF_Titulo_Pagar_Detalhe_Anexos::Grava() {
  NaTransacaoDaDevolucao(*this, [this] {
    if (F_Titulo_Pagar->utiliza_devolucao != 1) return TF_DetailGrid5::Grava();
    MainTable->Post();
    MainTable->ApplyUpdates();
    GravaArquivo();
    MainTable->CommitUpdates();
  });
}

// ---- the detail's page -------------------------------------------------------------------

QString TF_Titulo_Pagar_Detalhe::Nome_Arquivo_Valido(const QString &Texto) {
  // Each refused sign becomes one "_", so the length stays the same: "nota 12/3.pdf" gives
  // "nota_12_3_pdf". The dot is replaced too, which is why a caller that wants to keep an
  // extension must clean it apart.
  QString r = Texto;
  for (QChar c : QStringLiteral(" \"%*,./:<>?\\|")) r.replace(c, '_');
  return r;
}

void TF_Titulo_Pagar_Detalhe::CriaAnexos() {
  // ARQUIVO, the content column, is left out of the list, so opening the page does not load every
  // file; AbreAnexoGuardado reads it for one row.
  Q_TituloPagarAnexos = ConsultaNomeada(
      this, "Q_TituloPagarAnexos",
      "SELECT ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS\n"
      " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR ORDER BY ID_TITULO_PAGAR_ANEXOS");
  Upd_TituloPagarAnexos = new TUpdateSQL(this);
  Upd_TituloPagarAnexos->SetName("Upd_TituloPagarAnexos");
  Upd_TituloPagarAnexos->InsertSQL()->SetText(
      "INSERT INTO KOVRA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO)\n"
      "VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)");
  // The row is found by the OLD_ value of its key, the one it had when it was read, not by the
  // value now in the field.
  Upd_TituloPagarAnexos->ModifySQL()->SetText(
      "UPDATE KOVRA_FIN.TITULO_PAGAR_ANEXOS SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS,\n"
      "  SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO\n"
      " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS");
  Upd_TituloPagarAnexos->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS");
  // With cached updates a Post or Delete stays in memory until ApplyUpdates sends it through the
  // update object, hence the apply and commit calls in the goods return branches.
  Q_TituloPagarAnexos->SetCachedUpdates(true);
  Q_TituloPagarAnexos->SetUpdateObject(Upd_TituloPagarAnexos);
  DS_TituloPagarAnexos = new TDataSource(this);
  DS_TituloPagarAnexos->SetName("DS_TituloPagarAnexos");
  DS_TituloPagarAnexos->SetDataSet(Q_TituloPagarAnexos);

  TTabSheet *p = tabAnexos;
  auto *barra = CreateControl<TPanel>(this, p, "Panel_Anexos");
  barra->SetAlign(alTop);
  barra->SetHeight(32);
  // Buttons are 90 wide and placed 94 apart (4, 98, 192), which leaves a gap of 4 between them.
  auto botao = [&](const QString &nome, const QString &caption, const QString &dica, int x) {
    auto *b = CreateControl<TSpeedButton>(this, barra, nome);
    b->SetCaption(caption);
    b->SetHint(dica);
    b->SetBounds(x, 3, 90, 26);
    return b;
  };
  B_AdicionaAnexos = botao("B_AdicionaAnexos", "&Adiciona", "Adiciona Anexo", 4);
  B_ModificaAnexos = botao("B_ModificaAnexos", "&Modifica", "Modifica Anexo", 98);
  B_ExcluiAnexos = botao("B_ExcluiAnexos", "E&xclui   ", "Exclui Anexo", 192);
  DBGrid_Anexos = CriaGradeLeitura(this, p, "DBGrid_Anexos", DS_TituloPagarAnexos,
                                   {{"DESCRICAO", "Descrição", 520}, {"NOME_ARQUIVO", "Arquivo", 330}});
  DBGrid_Anexos->SetAlign(alClient);
  // Blue and underlined like a link, because a click on this column opens the file.
  if (TColumn *arquivo = DBGrid_Anexos->ColumnByFieldName("NOME_ARQUIVO")) {
    arquivo->Font()->SetColor(clBlue);
    arquivo->Font()->SetStyle(fsUnderline);
  }
  TPopupMenu *menu = CriaPopup(this, "PopupMenu_Anexos");
  Adiciona2 = CriaItemDoBotao(this, menu, "Adiciona2", "&Adiciona", "Ins", B_AdicionaAnexos);
  Modifica2 = CriaItemDoBotao(this, menu, "Modifica2", "&Modifica", "Alt+Enter", B_ModificaAnexos);
  Exclui2 = CriaItemDoBotao(this, menu, "Exclui2", "&Exclui", "Ctrl+Del", B_ExcluiAnexos);
  DBGrid_Anexos->SetPopupMenu(menu);
  B_AdicionaAnexos->OnClick = [this](TComponent *s) { B_AdicionaAnexosClick(s); };
  B_ModificaAnexos->OnClick = [this](TComponent *s) { B_ModificaAnexosClick(s); };
  B_ExcluiAnexos->OnClick = [this](TComponent *s) { B_ExcluiAnexosClick(s); };
  DBGrid_Anexos->OnDblClick = [this](TComponent *) { B_ModificaAnexos->Click(); };
  DBGrid_Anexos->OnCellClick = [this](TColumn *c) {
    if (c && c->FieldName().compare("NOME_ARQUIVO", Qt::CaseInsensitive) == 0) AbreAnexo();
  };
  // Runs at every opening, so the reload that ends each operation also brings the buttons and menu
  // items in line with whether rows remain.
  Q_TituloPagarAnexos->AfterOpen = [this](TDataSet *d) {
    const bool tem = !d->IsEmpty();
    for (TComponent *c : std::initializer_list<TComponent *>{B_ModificaAnexos, B_ExcluiAnexos})
      static_cast<TControl *>(c)->SetEnabled(tem);
    Modifica2->SetEnabled(tem);
    Exclui2->SetEnabled(tem);
  };
  // The row gets its key and its title as soon as it is begun, whichever branch inserted it. The
  // title's key is copied from the engine's current row, so that row must not move in between.
  Q_TituloPagarAnexos->AfterInsert = [this](TDataSet *d) {
    d->FieldByName("ID_TITULO_PAGAR_ANEXOS")->SetAsFloat(RetornaProximoSequencial("KOVRA_FIN.SQ_TITULO_PAGAR_ANEXOS"));
    d->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(
        Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
  };
  // Checked before the row enters the cache, the file first and then the description; a text of
  // blanks counts as empty.
  Q_TituloPagarAnexos->BeforePost = [](TDataSet *d) {
    if (d->FieldByName("NOME_ARQUIVO")->AsString().trimmed().isEmpty())
      RecusaTituloPagar("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.", mtError);
    if (d->FieldByName("DESCRICAO")->AsString().trimmed().isEmpty())
      RecusaTituloPagar("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.",
                        mtError);
  };
}

void TF_Titulo_Pagar_Detalhe::AbreAnexos() {
  Q_TituloPagarAnexos->Close();
  Q_TituloPagarAnexos->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetAsFloat(
      Lista->Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
  Q_TituloPagarAnexos->Open();
}

// A title being inserted is stored before its attachment can point at it.
void TF_Titulo_Pagar_Detalhe::GravaAntesDoAnexo() {
  // Does nothing unless the title is being inserted. Outside a goods return the save can leave the
  // title in browse state, so it is put back in edit for the clerk to go on.
  TQuery *t = Lista->Q_TituloPagar;
  if (t->State() != dsInsert) return;
  if (Lista->utiliza_devolucao == 1) NaTransacaoDaDevolucao(*this, [this, t] { Gravar(t); });
  else {
    Grava();
    if (t->State() == dsBrowse) t->Edit();
  }
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(TComponent *) {
  TQuery *t = Lista->Q_TituloPagar;
  if (!B_AdicionaAnexos->Enabled() || !Editando()) return;
  GravaAntesDoAnexo();
  // The goods return branch does the opening itself: the table is handed over and the row begun
  // before ShowModal, so the form shows with its row ready.
  if (Lista->utiliza_devolucao == 1) {
    F_Titulo_Pagar_Detalhe_Anexos->MainTable = Q_TituloPagarAnexos;
    Q_TituloPagarAnexos->Insert();
    F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
  } else
    F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
  // Saving may have left the title in browse state; it returns to edit, except when the incoming
  // note is closed.
  if (!v_nota_entrada_fechado && t->State() == dsBrowse) t->Edit();
  AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(TComponent *) {
  if (!B_ModificaAnexos->Enabled() || Q_TituloPagarAnexos->IsEmpty()) return;
  GravaAntesDoAnexo();
  if (Lista->utiliza_devolucao == 1) {
    F_Titulo_Pagar_Detalhe_Anexos->MainTable = Q_TituloPagarAnexos;
    Q_TituloPagarAnexos->Edit();
    F_Titulo_Pagar_Detalhe_Anexos->ShowModal();
  } else
    F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
  AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(TComponent *) {
  TQuery *a = Q_TituloPagarAnexos;
  if (!B_ExcluiAnexos->Enabled() || a->IsEmpty()) return;
  // Delete, apply and commit run as one action in the return's transaction, so a failure undoes
  // this deletion without touching the return's earlier writes.
  if (Lista->utiliza_devolucao == 1)
    NaTransacaoDaDevolucao(*F_Titulo_Pagar_Detalhe_Anexos, [a] {
      a->Delete();
      a->ApplyUpdates();
      a->CommitUpdates();
    });
  else
    F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(a, true, mrNone);
  AbreAnexos();
}

QString TF_Titulo_Pagar_Detalhe::AbreAnexo() {
  if (Q_TituloPagarAnexos->IsEmpty()) return {};
  return AbreAnexoGuardado("KOVRA_FIN.TITULO_PAGAR_ANEXOS", "ID_TITULO_PAGAR_ANEXOS",
                           Q_TituloPagarAnexos->FieldByName("ID_TITULO_PAGAR_ANEXOS")->AsFloat());
}

// The stored file written into the user's private temporary folder under its cleaned name
// and handed to the desktop, which never runs a program; the copy goes when the detail closes.
QString TF_Titulo_Pagar_Detalhe::AbreAnexoGuardado(const QString &Tabela, const QString &Chave, double Id) {
  // Table and key names cannot be bound as parameters and are joined into the statement, so
  // callers must pass fixed identifiers, as AbreAnexo does; only Id is bound.
  auto anexo = NovaConsulta("SELECT NOME_ARQUIVO, ARQUIVO FROM " + Tabela + " WHERE " + Chave + " = :ID", {{"ID", Id}});
  anexo->Open();
  // The stored name may carry a Windows path; with the slashes turned, "C:\docs\nota.pdf" yields
  // "nota.pdf" on any platform.
  const QString guardado = QFileInfo(anexo->FieldByName("NOME_ARQUIVO")->AsString().replace('\\', '/')).fileName();
  const QString extensao = QFileInfo(guardado).suffix();
  QString base = guardado;
  if (!extensao.isEmpty()) base.replace("." + extensao, QString());
  // Base and extension are cleaned separately so that the last dot survives: "nota 1.2.pdf"
  // becomes "nota_1_2.pdf".
  const QString nome = Nome_Arquivo_Valido(base) + (extensao.isEmpty() ? QString() : "." + Nome_Arquivo_Valido(extensao));
  // Without a row, or with nothing before the extension (".pdf"), an empty name is passed instead
  // of an invented one.
  const QString caminho = AbreArquivoTemporario(anexo->IsEmpty() || base.isEmpty() ? QString() : nome,
                                                anexo->IsEmpty() ? QByteArray() : anexo->FieldByName("ARQUIVO")->AsBytes());
  // Only copies really made are remembered for RemoveAnexosAbertos.
  if (!caminho.isEmpty()) anexosAbertos << caminho;
  return caminho;
}

void TF_Titulo_Pagar_Detalhe::RemoveAnexosAbertos() {
  // The list is emptied afterwards, so a second call removes nothing and later openings start a
  // new list.
  for (const QString &c : anexosAbertos) QFile::remove(c);
  anexosAbertos.clear();
}
