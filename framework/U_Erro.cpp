/*
 * Shows an exception to the user in a small modal form, with the raw text kept for support to
 * copy. Translate receives the exception and first decides whether it is an accounting posting
 * failure that recorded inconsistencies; those go to their own list form, and other messages go to
 * ExibeMensagem. There the database turns the raw text into the one shown in Memo1, while
 * sMensagemTecnica keeps the raw text for the clipboard command. The work needs the Data_Base
 * connection, both to translate a message and to gather and clear the inconsistencies.
 */
#include "U_Erro.h"

#include "U_ProcessarContabilizacaoInconsistencia.h"

#include <Clipbrd.h>
#include <DBTables.h>

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>

TF_Erro *F_Erro = nullptr;

namespace {

// The backdrop of the borderless window: a light band behind the icon and a frame.
QImage Fundo(int largura, int altura) {
  QImage imagem(largura, altura, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  QPainter painter(&imagem);
  QLinearGradient faixa(0, 0, 0, 60);
  faixa.setColorAt(0, QColor(214, 226, 245));
  faixa.setColorAt(1, Qt::white);
  painter.fillRect(0, 0, largura, 60, faixa);
  painter.setPen(QColor(0, 0, 128));
  // QPainter's outline extends one pixel beyond the width and height given, so both are reduced by
  // one; with the full size the right and bottom edges would fall outside the image.
  painter.drawRect(0, 0, largura - 1, altura - 1);
  return imagem;
}

// Runs one PL/SQL block on the application's connection. A database error leaves through ExecSQL
// as an exception, which the destructor of Zera below has to reckon with.
void ExecutaBloco(const QString &bloco) {
  TQuery query(nullptr);
  query.SetDatabaseName("Data_Base");
  query.SQL()->Add(bloco);
  query.ExecSQL();
}

}  // namespace

TF_Erro::TF_Erro(TComponent *AOwner) : TForm(AOwner) {
  SetName("F_Erro");
  SetCaption("Mensagem");
  SetBorderStyle(bsNone);
  SetPosition(poScreenCenter);
  SetClientWidth(479);
  SetClientHeight(208);
  SetColor(clWhite);

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Copiarinformaestcnicas1 = new TMenuItem(this);
  Copiarinformaestcnicas1->SetName("Copiarinformaestcnicas1");
  Copiarinformaestcnicas1->SetCaption(QString::fromUtf8("Copiar informações técnicas"));
  Copiarinformaestcnicas1->OnClick = [this](TComponent *Sender) { Copiarinformaestcnicas1Click(Sender); };
  PopupMenu1->Items()->Add(Copiarinformaestcnicas1);
  Fechar1 = new TMenuItem(this);
  Fechar1->SetName("Fechar1");
  Fechar1->SetCaption("Fechar");
  // Enter closes the form through this menu item, which shares its handler with the OK button: a
  // speed button never takes the keyboard focus, so it could not receive the key itself.
  Fechar1->SetShortCut(ShortCut(VK_RETURN, 0));
  Fechar1->OnClick = [this](TComponent *Sender) { SpeedButton1Click(Sender); };
  PopupMenu1->Items()->Add(Fechar1);

  Image1 = CreateControl<TImage>(this, this, "Image1");
  Image1->SetAlign(alClient);
  Image1->SetStretch(true);
  Image1->Picture()->SetImage(Fundo(479, 208));

  Image2 = CreateControl<TImage>(this, this, "Image2");
  Image2->SetBounds(20, 14, 32, 32);
  Image2->SetTransparent(true);
  Image2->Picture()->SetImage(
      QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32).toImage());

  Memo1 = CreateControl<TMemo>(this, this, "Memo1");
  Memo1->SetBounds(20, 60, 439, 96);
  Memo1->SetReadOnly(true);
  Memo1->SetBorderStyle(bsNone);
  Memo1->SetColor(clWhite);
  Memo1->Font()->SetColor(clNavy);
  Memo1->Font()->SetSize(9);
  Memo1->SetWantReturns(false);
  Memo1->SetPopupMenu(PopupMenu1);

  SpeedButton1 = CreateControl<TSpeedButton>(this, this, "SpeedButton1");
  SpeedButton1->SetBounds(384, 168, 75, 28);
  SpeedButton1->SetCaption("&OK");
  SpeedButton1->SetFlat(true);
  SpeedButton1->Font()->SetStyle(fsBold);
  SpeedButton1->Font()->SetColor(clNavy);
  SpeedButton1->OnClick = [this](TComponent *Sender) { SpeedButton1Click(Sender); };
}

void TF_Erro::Translate(TComponent *, const Exception &E) {
  // A posting failure whose package recorded nothing still has to be seen: it is
  // shown as any other error.
  if (E.Message().contains(QLatin1String("CTB_ONLINE")) && ListaInconsistenciasContabeis()) return;
  ExibeMensagem(E.Message());
}

bool TF_Erro::ListaInconsistenciasContabeis() {
  ExecutaBloco("BEGIN  KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
  struct Zera {
    // Clears the recorded inconsistencies however the function ends. Destructors are noexcept by
    // default, so noexcept(false) is what lets a failed cleanup reach the caller; during the
    // unwinding of another exception a second one would end the program, hence the separate branch
    // that swallows it.
    ~Zera() noexcept(false) {
      const char *bloco = "BEGIN  KOVRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                          "  DELETE KOVRA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;";
      if (std::uncaught_exceptions() == 0) {
        ExecutaBloco(bloco);
        return;
      }
      try {
        ExecutaBloco(bloco);
      } catch (const std::exception &) {
        // the failure that is already on its way is the one to report
      }
    }
  } zera;
  Application->CreateForm(F_ProcessarContabilizacaoInconsistencia);
  // Declared after zera and therefore destroyed before it: the list form and its open query are
  // gone by the time the rows are deleted. The global pointer is nulled before Free, so it never
  // points at a form being destroyed.
  struct Libera {
    ~Libera() {
      TF_ProcessarContabilizacaoInconsistencia *lista = F_ProcessarContabilizacaoInconsistencia;
      F_ProcessarContabilizacaoInconsistencia = nullptr;
      lista->Free();
    }
  } libera;
  TQuery *inconsistencias = F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
  inconsistencias->Close();
  inconsistencias->Open();
  if (inconsistencias->IsEmpty()) return false;
  F_ProcessarContabilizacaoInconsistencia->ShowModal();
  return true;
}

void TF_Erro::ExibeMensagem(const QString &Mensagem) {
  // Kept before the query runs, because the copy command needs the text as it was raised and not
  // its translation.
  sMensagemTecnica = Mensagem;
  TQuery query(nullptr);
  query.SetDatabaseName("Data_Base");
  query.SQL()->Add("select kovra.pkg_erro.mensagem_erro(:1) mensagem from dual");
  query.ParamByName("1")->SetAsString(Mensagem);
  query.Open();
  Memo1->SetText(query.FieldByName("mensagem")->AsString());
  // An error raised while the form is up replaces the message shown.
  if (!Visible()) ShowModal();
}

void TF_Erro::SpeedButton1Click(TComponent *) { SetModalResult(mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click(TComponent *) {
  // The memo's CRLF line ends become plain line feeds, so both parts of the copied text use the
  // same kind of break.
  Clipboard()->SetAsText(QString::fromUtf8("****** Mensagem Exibida ******\n") + QString(Memo1->Text()).replace("\r\n", "\n") + "\n\n" +
                         QString::fromUtf8("****** Mensagem Técnica ******\n") + sMensagemTecnica + "\n");
}
