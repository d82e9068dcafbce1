#include "U_Anexos.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"

#include <Shell.h>
#include <SysUtils.h>
#include <Workstation.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray LeArquivoAnexo(const QString &Caminho) {
  QFile arquivo(Caminho);
  const QString nome = QFileInfo(Caminho).fileName();
  if (!arquivo.open(QIODevice::ReadOnly))
    throw Exception("Não foi possível ler o arquivo " + nome + ": " + arquivo.errorString());
  if (arquivo.size() > TamanhoMaximoAnexo)
    throw Exception(QString("O arquivo %1 tem %2 MB e ultrapassa o limite de %3 MB dos anexos.")
                        .arg(nome)
                        .arg(arquivo.size() / (1024.0 * 1024.0), 0, 'f', 1)
                        .arg(TamanhoMaximoAnexo / (1024 * 1024)));
  return arquivo.readAll();
}

QString AbreArquivoTemporario(const QString &Nome, const QByteArray &Bytes) {
  const QString pasta = TempFolder();
  if (Nome.isEmpty() || Nome == "." || Nome == ".." || Nome.contains('/') || pasta.isEmpty()) {
    MessageDlg("O anexo não possui arquivo para ser aberto.", mtWarning, {mbOK});
    return {};
  }
  const QString caminho = QDir(pasta).filePath(Nome);
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(Bytes) < 0) {
    MessageDlg("Não foi possível gravar o anexo " + Nome + " na pasta temporária: " + arquivo.errorString(), mtError,
               {mbOK});
    return {};
  }
  arquivo.close();
  try {
    ShellOpen(caminho);
  } catch (const EShellRefused &) {
    QFile::remove(caminho);
    MessageDlg("O anexo " + Nome + " é um programa e não será aberto.", mtError, {mbOK});
    return {};
  }
  return caminho;
}

TF_DetalheAnexo::TF_DetalheAnexo(TComponent *AOwner, TDataSource *Anexos, const QString &Tabela, const QString &Chave)
    : TF_DetailGrid5(AOwner), tabela(Tabela), chave(Chave) {
  SetBounds(0, 0, 560, 260);
  CriaRotulo(this, this, "lblArquivo", "Arquivo", 8, 44, 100);
  edtArquivo = CreateControl<TDBEdit>(this, this, "edtArquivo");
  edtArquivo->SetDataSource(Anexos);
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
  edtDescricao->SetDataSource(Anexos);
  edtDescricao->SetDataField("DESCRICAO");
  edtDescricao->SetMaxLength(250);
  edtDescricao->SetBounds(8, 108, 530, 100);
  FirstTabField = edtArquivo;
}

void TF_DetalheAnexo::FormShow(TComponent *Sender) {
  arquivoAnexado.clear();
  // inside the save's transaction: a file that cannot be stored takes its row back with it
  OnCommit = [this](int operacao) {
    if (operacao == 0) GravaArquivo();
  };
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::FormShow(Sender);
}

void TF_DetalheAnexo::Novo() {
  if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
  TF_DetailGrid5::Novo();
}

void TF_DetalheAnexo::B_AnexoClick(TComponent *) {
  if (!OpenDialog1->Execute()) return;
  const QString caminho = OpenDialog1->FileName();
  LeArquivoAnexo(caminho);  // a file that will not be stored is refused at once
  arquivoAnexado = caminho;
  if (MainTable->State() != dsInsert && MainTable->State() != dsEdit) MainTable->Edit();
  MainTable->FieldByName("NOME_ARQUIVO")->SetAsString(QFileInfo(caminho).fileName());
  if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
}

void TF_DetalheAnexo::GravaArquivo() {
  if (arquivoAnexado.isEmpty()) return;
  auto u = NovaConsulta("UPDATE " + tabela + " SET ARQUIVO = :ARQUIVO WHERE " + chave + " = :CHAVE");
  u->ParamByName("ARQUIVO")->SetAsBlob(LeArquivoAnexo(arquivoAnexado));
  u->ParamByName("CHAVE")->SetAsFloat(MainTable->FieldByName(chave)->AsFloat());
  u->ExecSQL();
  arquivoAnexado.clear();
}
