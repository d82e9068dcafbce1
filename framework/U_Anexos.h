#pragma once
// Files attached to the system's records (incoming invoices, payable titles): read to be
// stored, and a stored file opened as a document.
#include "C_DetailGrid5.h"

#include <DBCtrls.h>
#include <Dialogs.h>

#include <QByteArray>
#include <QString>

// Files above this size are refused before they are stored as attachments.
constexpr qint64 TamanhoMaximoAnexo = 10 * 1024 * 1024;
// The file's bytes, refused with the clerk's message when unreadable or too large.
QByteArray LeArquivoAnexo(const QString &Caminho);
// The bytes written as Nome (a name without folder) into the user's private temporary
// folder and handed to the desktop; a program is removed again and refused. The file's
// path, or empty after the clerk's message.
QString AbreArquivoTemporario(const QString &Nome, const QByteArray &Bytes);

// The form that attaches one file to a record: "Arquivo" (NOME_ARQUIVO, read-only, picked
// with B_Anexo or F3) and "Descrição" (DESCRICAO) over the owner's attachment rows; the
// picked file's bytes go to Tabela's ARQUIVO by the row's Chave inside the save.
class TF_DetalheAnexo : public TF_DetailGrid5 {
public:
  TF_DetalheAnexo(TComponent *AOwner, TDataSource *Anexos, const QString &Tabela, const QString &Chave);

  TDBEdit *edtArquivo;  // NOME_ARQUIVO, read-only
  TSpeedButton *B_Anexo;
  TOpenDialog *OpenDialog1;
  TDBMemo *edtDescricao;
  QString arquivoAnexado;  // the file picked in this opening, empty when none

  void FormShow(TComponent *Sender) override;
  void Novo() override;
  void B_AnexoClick(TComponent *Sender);
  // The picked file's bytes on the saved row; an unreadable or too large file raises.
  void GravaArquivo();

private:
  QString tabela, chave;
};
