/*
 * Applies a key typed by the user to a rejected NFS-e record in the document manager's database.
 * B_OKClick validates the key and the number, reads the municipality code from the settings, opens
 * a connection built from the same file and updates the record. The dialog closes through the
 * inherited handler only when a record was changed; the other outcomes show a warning and leave it
 * open for another try.
 */
#include "U_eDocSetaChaveNFSe.h"

#include "DBTables.h"
#include "Dialogs.h"
#include "IniFiles.h"
#include "SysUtils.h"
#include "Workstation.h"

#include <QDate>
#include <QDir>

namespace {
// The file is read again at each call, so a changed setting counts from the next OK. A missing
// file or key gives an empty string.
QString Configuracao(const QString &chave) {
  return TIniFile(QDir(ProgramFolder()).filePath("EdocNFSe.ini")).ReadString("EdocNFSe", chave, "").trimmed();
}
}  // namespace

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(TComponent *AOwner) : TFilter(AOwner) {
  SetName("F_eDocSetaChaveNFSe");
  SetCaption("Informe Chave NFSe");
  SetClientWidth(420);
  SetClientHeight(200);
  B_OK->SetCaption("OK");
  lblExplicacao = CreateControl<TLabel>(this, this, "lblExplicacao");
  lblExplicacao->SetBounds(8, 48, 404, 60);
  lblExplicacao->SetWordWrap(true);
  lblExplicacao->SetCaption("É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por "
                            "algum motivo a prefeitura não retornou essa chave da nota que é composta por 8 letras "
                            "separadas por um hifen, por exemplo: ABCD-XYZW");
  // Builds a label and its edit on one row. The edit takes `nome` as its component name and the
  // label takes "lbl" plus that name, which keeps the names unique within the form.
  const auto campo = [this](const QString &nome, const QString &rotulo, int y) {
    auto *l = CreateControl<TLabel>(this, this, "lbl" + nome);
    l->SetCaption(rotulo);
    l->SetBounds(8, y + 3, 60, 16);
    auto *e = CreateControl<TEdit>(this, this, nome);
    e->SetBounds(72, y, 180, 22);
    return e;
  };
  edNFSe = campo("edNFSe", "NFSe", 120);
  // The number is shown but cannot be typed, so the opener has to fill it in; B_OKClick refuses an
  // empty one.
  edNFSe->SetEnabled(false);
  edChave = campo("edChave", "Chave", 150);
  edChave->SetCharCase(ecUpperCase);
}

// The connection belongs to the form and is released with it. The login prompt is off because the
// user and password come from the settings.
TDatabase *TF_eDocSetaChaveNFSe::conexao() {
  auto *db = new TDatabase(this);
  db->SetDatabaseName("EdocNFSe");
  db->SetLoginPrompt(false);
  for (const char *nome : {"SERVER NAME", "USER NAME", "PASSWORD"}) db->Params()->SetValues(nome, Configuracao(nome));
  db->Open();
  return db;
}

void TF_eDocSetaChaveNFSe::B_OKClick(TComponent *Sender) {
  const QString chave = edChave->Text().trimmed().toUpper(), nfse = edNFSe->Text().trimmed();
  // Only the length of the key is tested: "ABCD-XYZW" has 9 characters and passes, "ABCD-XY" has 7
  // and is refused.
  if (chave.length() < 8 || nfse.isEmpty()) {
    MessageDlg("Informe a chave!", mtWarning, {mbOK}, 0);
    return;
  }
  const QString municipio = Configuracao("CodigoMunicipio");
  if (municipio.length() != 7) {
    MessageDlg("Atenção! Código do município do Manager e-Doc não configurado!", mtWarning, {mbOK}, 0);
    return;
  }
  TQuery q;
  q.SetDatabase(conexao());
  // The condition on 'REJEITADA' keeps a record in another situation untouched, and since the
  // update sets 'ENVIADA', the same key cannot be applied twice.
  q.SQL()->SetText("UPDATE \"TspdNFSe\" SET nprotocolo = :protocolo, dtautorizacao = :data, nnota = :nnota,"
                   " codverificacao = '', situacao = 'ENVIADA' WHERE nrps = :nrps AND situacao = 'REJEITADA'");
  const QDate hoje = CurrentDate();
  // The protocol joins key, date, a fixed midnight time, "1" and municipality with underscores, as
  // in "ABCD-XYZW_dd/MM/yyyy 00:00:00_1_" followed by the seven digits.
  q.ParamByName("protocolo")->SetAsString(chave + "_" + hoje.toString("dd/MM/yyyy") + " 00:00:00_1_" + municipio);
  q.ParamByName("data")->SetAsDateTime(QDateTime(hoje, QTime()));
  q.ParamByName("nnota")->SetAsString(nfse);
  q.ParamByName("nrps")->SetAsString(nfse);
  q.ExecSQL();
  if (q.RowsAffected() == 0) {
    MessageDlg("Nenhum RPS " + nfse + " rejeitado no Manager e-Doc: a chave não foi aplicada!", mtWarning, {mbOK}, 0);
    return;
  }
  MessageDlg("Ok, chave aplicada!", mtInformation, {mbOK}, 0);
  TFilter::B_OKClick(Sender);
}
