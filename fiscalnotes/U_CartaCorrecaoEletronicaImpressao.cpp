/*
 * Lays out the print dialog and prints the current note's letter by one of two routes. On show,
 * the clerk's preference sets the check box, and the box's click handler fills or hides the
 * printer list. The print button then either asks the server to print on the chosen printer or
 * downloads the PDF and prints it through the shell. The dialog keeps no data of its own, so
 * F_CartaCorrecaoEletronica must exist with its queries open, and vEmpresa must be set before the
 * form is shown.
 */
#include "U_CartaCorrecaoEletronicaImpressao.h"

#include "U_CartaCorrecaoEletronica.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <IdHTTP.h>
#include <Shell.h>

TF_CartaCorrecaoEletronicaImpressao *F_CartaCorrecaoEletronicaImpressao = nullptr;

TF_CartaCorrecaoEletronicaImpressao::TF_CartaCorrecaoEletronicaImpressao(TComponent *AOwner)
    : TF_Single_Form5(AOwner) {
  SetName("F_CartaCorrecaoEletronicaImpressao");
  SetCaption("Carta de Correção Eletrônica - Impressão");
  SetBorderStyle(bsSingle);
  SetPosition(poScreenCenter);
  B_Print = CriaBotao(this, ToolBar1, "B_Print", "&Imprime", "Imprimir a carta", FamiliaNova);
  const int topo = Panel_ToolBar->Top() + Panel_ToolBar->Height() + 8;
  GroupBox1 = CreateControl<TGroupBox>(this, this, "GroupBox1");
  GroupBox1->SetCaption("Gerenciador e-Doc");
  GroupBox1->SetBounds(8, topo, 384, 100);
  CheckUtilizaImpressaoEdoc = CreateControl<TCheckBox>(this, GroupBox1, "CheckUtilizaImpressaoEdoc");
  CheckUtilizaImpressaoEdoc->SetCaption("Utilizar Gerenciador eDoc");
  CheckUtilizaImpressaoEdoc->SetBounds(12, 22, 250, 20);
  lblImpressao = CreateControl<TLabel>(this, GroupBox1, "lblImpressao");
  lblImpressao->SetCaption("Impressão");
  lblImpressao->SetBounds(12, 48, 100, 16);
  ComboBoxImpressoras = CreateControl<TComboBox>(this, GroupBox1, "ComboBoxImpressoras");
  ComboBoxImpressoras->SetStyle(csDropDownList);
  ComboBoxImpressoras->SetBounds(12, 66, 360, 23);
  SetClientWidth(400);
  SetClientHeight(topo + 110);
  CheckUtilizaImpressaoEdoc->OnClick = [this](TComponent *s) { CheckUtilizaImpressaoEdocClick(s); };
  B_Print->OnClick = [this](TComponent *s) { B_PrintClick(s); };
}

void TF_CartaCorrecaoEletronicaImpressao::FormShow(TComponent *Sender) {
  TF_Single_Form5::FormShow(Sender);
  // For a company on another messenger the group is disabled and the preference is not read;
  // B_PrintClick repeats the same test before printing.
  if (RetornaMensageiroEmpresa(vEmpresa) != "M") {
    GroupBox1->SetEnabled(false);
    return;
  }
  TQuery *preferencias = F_CartaCorrecaoEletronica->Q_UsuarioPreferencias;
  // A clerk with no preference row counts as not using the server's printers.
  const bool edoc = !preferencias->IsEmpty() && preferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->AsInteger() != 0;
  CheckUtilizaImpressaoEdoc->SetChecked(edoc);
  // Checking fires the click that fills the list; unchecked from the start it stays hidden.
  if (!edoc) CheckUtilizaImpressaoEdocClick(CheckUtilizaImpressaoEdoc);
}

// Rebuilds the list from scratch at each click, so toggling the box cannot duplicate entries.
void TF_CartaCorrecaoEletronicaImpressao::CheckUtilizaImpressaoEdocClick(TComponent *) {
  ComboBoxImpressoras->Items()->Clear();
  ComboBoxImpressoras->SetVisible(CheckUtilizaImpressaoEdoc->Checked());
  lblImpressao->SetVisible(CheckUtilizaImpressaoEdoc->Checked());
  if (!CheckUtilizaImpressaoEdoc->Checked()) return;
  TQuery *preferencias = F_CartaCorrecaoEletronica->Q_UsuarioPreferencias;
  const QString preferida = preferencias->IsEmpty() ? QString() : preferencias->FieldByName("IMPRESSORA")->AsString();
  QString resto = F_CartaCorrecaoEletronica->Q_Parametros->FieldByName("IMPRESSORAS_EDOC")->AsString();
  // The first entry stays selected when the preferred printer is empty or no longer in the list.
  int escolhida = 0;
  // Cuts the list at each semicolon, trimming names and skipping blanks: "A; B;;C" adds A, B and C
  // at positions 0, 1 and 2. The loop ends once only blanks remain.
  while (!resto.trimmed().isEmpty()) {
    const qsizetype p = resto.indexOf(';');
    const QString parte = (p < 0 ? resto : resto.left(p)).trimmed();
    if (!parte.isEmpty()) {
      const int posicao = ComboBoxImpressoras->Items()->Add(parte);
      // The match is exact, including case, against the trimmed name.
      if (parte == preferida) escolhida = posicao;
    }
    resto = p < 0 ? QString() : resto.mid(p + 1);
  }
  if (ComboBoxImpressoras->Items()->Count() > 0) ComboBoxImpressoras->SetItemIndex(escolhida);
}

QString TF_CartaCorrecaoEletronicaImpressao::ImpressoraEscolhida() const {
  // With A and B listed, picking A (index 0) returns an empty name and picking B returns "B". An
  // empty list has index -1 and also returns an empty name.
  if (!CheckUtilizaImpressaoEdoc->Checked() || ComboBoxImpressoras->ItemIndex() <= 0) return {};
  return ComboBoxImpressoras->Text();
}

void TF_CartaCorrecaoEletronicaImpressao::B_PrintClick(TComponent *) {
  // Only the document manager renders here: the component's letters print from their screen.
  if (RetornaMensageiroEmpresa(vEmpresa) != "M")
    throw Exception("A impressão pelo Gerenciador eDoc não está disponível para esta empresa.");
  TF_CartaCorrecaoEletronica *tela = F_CartaCorrecaoEletronica;
  const QString chave = tela->Q_NFe->FieldByName("CHAVE_ACESSO")->AsString();
  if (CheckUtilizaImpressaoEdoc->Checked()) {
    // The session parameters are set before the request that relies on them.
    tela->setarParametrosCookie();
    tela->Manager.Get("/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=" + chave + "&Impressora=" +
                      URLEncode(ImpressoraEscolhida()) + "&ModoImpressao=Impressora&quantidade=1&Url=0");
  } else {
    const QString pdf = tela->BaixaPdfCarta();
    // The exception keeps the success message below from showing when the shell refuses the file.
    if (!ShellPrint(pdf)) throw Exception("Não foi possível imprimir o arquivo " + pdf + ".");
  }
  MessageDlg("Documento impresso na impressora padrão!", mtInformation, {mbOK});
}
