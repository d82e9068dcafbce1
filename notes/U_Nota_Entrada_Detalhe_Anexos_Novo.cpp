/*
 * Lets the clerk pick a file for an invoice's attachment row and stores its bytes when the row is
 * saved. B_AnexoClick tries the file, remembers its path in arquivoAnexado and puts its name in
 * the row; the OnCommit hook set by FormShow later calls GravaArquivo, which reads the file again
 * and updates the saved row. An empty arquivoAnexado means there is nothing to store.
 */
#include "U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include <SysUtils.h>

#include <QFile>
#include <QFileInfo>

TF_Nota_Entrada_Detalhe_Anexos_Novo *F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(TF_Nota_Entrada_Detalhe_Novo *Header)
    : TF_DetailGrid5(Header), Cabecalho(Header) {
  SetName("F_Nota_Entrada_Detalhe_Anexos_Novo");
  SetCaption("Detalhes Anexos");
  SetBounds(0, 0, 560, 260);
  CriaRotulo(this, this, "lblArquivo", "Arquivo", 8, 44, 100);
  edtArquivo = CreateControl<TDBEdit>(this, this, "edtArquivo");
  edtArquivo->SetDataSource(Cabecalho->DS_NotaEntradaAnexos);
  edtArquivo->SetDataField("NOME_ARQUIVO");
  edtArquivo->SetReadOnly(true);
  edtArquivo->SetBounds(8, 60, 500, 23);
  edtArquivo->OnKeyDown = [this](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) B_AnexoClick(B_Anexo);
  };
  B_Anexo = CriaBotaoPesquisa(this, this, "B_Anexo", 512, 60);
  B_Anexo->OnClick = [this](TComponent *s) { B_AnexoClick(s); };
  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->SetName("OpenDialog1");
  OpenDialog1->SetFilter("*.*|*.*");
  CriaRotulo(this, this, "lblDescricao", "Descrição", 8, 92, 100);
  edtDescricao = CreateControl<TDBMemo>(this, this, "edtDescricao");
  edtDescricao->SetDataSource(Cabecalho->DS_NotaEntradaAnexos);
  edtDescricao->SetDataField("DESCRICAO");
  edtDescricao->SetMaxLength(250);
  edtDescricao->SetBounds(8, 108, 530, 100);
  FirstTabField = edtArquivo;
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::FormShow(TComponent *Sender) {
  // Forgets a file picked in an earlier opening and never saved, which would otherwise be written
  // to the row saved next.
  arquivoAnexado.clear();
  // inside the save's transaction: a file that cannot be stored takes its row back with it
  OnCommit = [this](int operacao) {
    if (operacao == 0) GravaArquivo();
  };
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::FormShow(Sender);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::Novo() {
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::Novo();
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_AnexoClick(TComponent *) {
  if (!OpenDialog1->Execute()) return;
  const QString caminho = OpenDialog1->FileName();
  LeArquivoAnexo(caminho);  // a file that will not be stored is refused at once
  // Reached only when the read above did not raise, so a refused file leaves the earlier choice
  // and the row untouched.
  arquivoAnexado = caminho;
  // A row in browse must enter edit before its field can be set; one being inserted or edited is
  // left in its state.
  if (MainTable->State() != dsInsert && MainTable->State() != dsEdit) MainTable->Edit();
  MainTable->FieldByName("NOME_ARQUIVO")->SetAsString(QFileInfo(caminho).fileName());
  if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::GravaArquivo() {
  // With no file picked, as when only the description changed, the bytes already stored stay.
  if (arquivoAnexado.isEmpty()) return;
  auto u = NovaConsulta("UPDATE KOVRA_MAT.NOTA_ENTRADA_ANEXOS\n   SET ARQUIVO = :ARQUIVO\n"
                        "WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_NOTA_ENTRADA_ANEXOS");
  // The bytes are those on disk at save time, not at picking time, so a file moved in between
  // raises here. The row must already have its ID, or the update finds nothing.
  u->ParamByName("ARQUIVO")->SetAsBlob(LeArquivoAnexo(arquivoAnexado));
  u->ParamByName("ID_NOTA_ENTRADA_ANEXOS")->SetAsFloat(MainTable->FieldByName("ID_NOTA_ENTRADA_ANEXOS")->AsFloat());
  u->ExecSQL();
  // Cleared only after the update succeeded: a failed one keeps the path for another try, and a
  // later save does not store the file again.
  arquivoAnexado.clear();
}
