/*
 * Offers the recent, unsealed load lists to the user and hands the chosen one to the load-list
 * screen. The search button and the confirmation both use the statement of
 * SQLRomaneiosSelecionaveis, so a number typed by hand has to pass the same conditions as one
 * picked from the search. Confirming checks the number in the database, fills the target screen's
 * fields and only then runs the inherited exit. The cancel button closes the form directly, and
 * cancela records which of the two ways was taken.
 */
#include "U_DigitacaoPedidoSelecionaRomaneio.h"

#include "C_PesquisaGlobal5.h"
#include "U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "U_DigitacaoPedido.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <SysUtils.h>

TF_DigitacaoPedidoSelecionaRomaneio *F_DigitacaoPedidoSelecionaRomaneio = nullptr;

QString SQLRomaneiosSelecionaveis(const QString &Filtro, bool ComNumero) {
  const QString numero = ComNumero ? "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n" : "";
  // TRUNC drops the time on both sides, so a load list dated exactly 90 days ago still counts and
  // one of 91 days ago does not.
  const QString recentes = "   AND R.NUMERO_LACRE IS NULL AND TRUNC(R.DATA) >= TRUNC(SYSDATE) - 90\n";
  if (Filtro == "R")
    return "SELECT DISTINCT /*PRG# 0274*/ R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\","
           " RV.NOME \"Região de Venda\"\n"
           "  FROM KOVRA_VEN.ROMANEIO R\n"
           "  JOIN KOVRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
           "  JOIN KOVRA_FIN.REGIAO_USUARIO RU ON RU.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA"
           " AND RU.USUARIO = R.USUARIO_VISTO\n"
           " WHERE 1 = 1\n" +
           recentes + numero;
  // This kind reaches the team through the orders of the load list, so one with ten orders of a
  // team would come out ten times without the DISTINCT. A load list that has no order yet does not
  // appear here.
  return "SELECT DISTINCT /*PRG# 0274*/ R.SEQUENCIAL_ROMANEIO \"Romaneio\", R.DATA \"Data\","
         " EV.DESCRICAO \"Equipe de Venda\"\n"
         "  FROM KOVRA_VEN.ROMANEIO R\n"
         "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
         "  JOIN KOVRA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
         "  JOIN KOVRA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA"
         " AND EU.USERNAME = R.USUARIO_VISTO\n"
         " WHERE 1 = 1\n" +
         recentes + numero;
}

TF_DigitacaoPedidoSelecionaRomaneio::TF_DigitacaoPedidoSelecionaRomaneio(TComponent *AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_DigitacaoPedidoSelecionaRomaneio");
  SetCaption("Selecione o Romaneio");
  SetBounds(0, 0, 340, 150);
  SetPosition(poScreenCenter);
  B_Sair->SetCaption("&Ok");
  SpeedButton3 = CriaBotao(this, ToolBar1, "SpeedButton3", "&Cancel", "Sair do programa", FamiliaNova);
  Sair1->SetCaption("C&onfirma");
  Sair1->SetShortCut(TextToShortCut("Enter"));
  Label1 = CriaRotulo(this, this, "Label1", "Romaneio", 16, 76, 70);
  NumEdit1 = CreateControl<TEdit>(this, this, "NumEdit1");
  NumEdit1->SetAlignment(taRightJustify);
  NumEdit1->SetBounds(90, 72, 160, 23);
  SpeedButton1 = CreateControl<TSpeedButton>(this, this, "SpeedButton1");
  SpeedButton1->SetCaption("...");
  SpeedButton1->SetHint("Pesquisar os romaneios");
  SpeedButton1->SetShowHint(true);
  SpeedButton1->SetBounds(254, 72, 26, 23);
  SpeedButton1->OnClick = [this](TComponent *s) { SpeedButton1Click(s); };
  SpeedButton3->OnClick = [this](TComponent *s) { SpeedButton3Click(s); };
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton1Click(TComponent *) {
  FocaControle(NumEdit1);
  QVariant escolhido;
  F_PesquisaGlobal5->Open(SQLRomaneiosSelecionaveis(vFiltroDigitacaoPedido, false), 1, escolhido, {}, pgWordSearch, 3,
                          2);
  if (!escolhido.isNull()) NumEdit1->SetText(QString::number(escolhido.toLongLong()));
}

void TF_DigitacaoPedidoSelecionaRomaneio::B_SairClick(TComponent *Sender) {
  // The dots are dropped as thousands separators, so "1.234" is looked up as 1234. An empty or
  // non-numeric text fails the conversion, skips the query and ends in the same "not found"
  // message.
  const QString numero = Trim(NumEdit1->Text()).remove('.');
  bool ok = false;
  const double romaneio = numero.toDouble(&ok);
  bool achou = false;
  if (ok) {
    auto q = NovaConsulta(SQLRomaneiosSelecionaveis(vFiltroDigitacaoPedido, true));
    q->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(romaneio);
    q->Open();
    achou = !q->IsEmpty();
  }
  if (!achou) {
    MessageDlg("Atenção! Romaneio não encontrado.", mtInformation, {mbOK});
    return;
  }
  // the load-list screen the browser opened for its company
  TF_AdicionaPedidoRomaneio *tela =
      F_DigitacaoPedido->Q_Parametros->FieldByName("UTILIZA_ORDEM_CARREGAMENTO")->AsInteger() != 0
          ? F_AdicionaPedidoRomaneioCarregamento
          : F_AdicionaPedidoRomaneio;
  // The cast to an integer type matters: QString::number of a double turns to exponent notation
  // for large values, so 1234567 would become "1.23457e+06".
  tela->sequencial_romaneio = QString::number(qint64(romaneio));
  tela->existe_romaneio = true;
  // Cleared before the inherited exit, because an earlier cancel on this same form object leaves
  // it true.
  cancela = false;
  TF_Single_Form5::B_SairClick(Sender);
}

void TF_DigitacaoPedidoSelecionaRomaneio::SpeedButton3Click(TComponent *) {
  cancela = true;
  Close();
}
