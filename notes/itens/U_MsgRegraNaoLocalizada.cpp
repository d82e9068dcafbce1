/*
 * Shows the user which tax rules were missing for an item, next to the data they were searched
 * with. The constructor builds one group for the item and one for each tax, all at the same
 * position. ChamaTela then shows and stacks the groups that apply, fits the height and runs the
 * dialog. Most boxes are bound to the item's or the note's dataset; the coded nature and regime
 * are plain texts that ChamaTela fills in on each call.
 */
#include "U_MsgRegraNaoLocalizada.h"

#include "C_FormKit.h"

#include <DBCtrls.h>
#include <ExtCtrls.h>
#include <Graphics.h>
#include <StdCtrls.h>

#include <QApplication>
#include <QStyle>

namespace {

// Both the step between stacked groups and the amount the dialog grows for each one.
constexpr int AlturaGrupo = 72;

constexpr int AlturaAviso = 56, Largura = 610;

TGroupBox *Grupo(TForm *Form, const QString &Nome, const QString &Titulo) {
  auto *g = CreateControl<TGroupBox>(Form, Form, Nome);
  g->SetCaption(Titulo);
  // Every group starts right below the warning. The item's stays there; ChamaTela moves the tax
  // groups.
  g->SetBounds(0, AlturaAviso, Largura - 6, AlturaGrupo);
  return g;
}

// X is relative to the group, which is the parent; the form owns both controls. The grey
// background marks the box as not editable.
TDBEdit *Campo(TForm *Form, TGroupBox *Grupo, const QString &Nome, const QString &Rotulo, TDataSource *Fonte,
               const QString &Coluna, int X, int W) {
  CriaRotulo(Form, Grupo, "lbl" + Nome, Rotulo, X, 20, W);
  TDBEdit *e = CriaEditDados(Form, Grupo, Nome, Fonte, Coluna, X, 38, W);
  e->SetReadOnly(true);
  e->SetColor(clBtnFace);
  return e;
}

// The unbound counterpart of Campo, for values that are shown as a name instead of the stored
// code.
TEdit *Texto(TForm *Form, TGroupBox *Grupo, const QString &Nome, const QString &Rotulo, int X, int W) {
  CriaRotulo(Form, Grupo, "lbl" + Nome, Rotulo, X, 20, W);
  auto *e = CreateControl<TEdit>(Form, Grupo, Nome);
  e->SetBounds(X, 38, W, 21);
  e->SetReadOnly(true);
  e->SetColor(clBtnFace);
  return e;
}

// Any other code, 0 included, gives an empty text, so the box stays blank.
QString NomeNatureza(int Natureza) {
  switch (Natureza) {
  case 1: return "Distribuidor";
  case 2: return "Fabricante";
  case 3: return "Operador Logístico";
  case 4: return "Importador";
  default: return {};
  }
}

}  // namespace

// The note's dataset is kept but not owned: ChamaTela reads it again, so it has to outlive the
// dialog and stand on the right record.
TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(TComponent *AOwner, TDataSet *DadosItem, TDataSet *DadosNota)
    : TForm(AOwner), nota(DadosNota) {
  TDataSource *Item = CriaFonteLeitura(this, "DS_Item", DadosItem);
  TDataSource *Nota = CriaFonteLeitura(this, "DS_Nota", DadosNota);
  SetName("F_MsgRegraNaoLocalizada");
  SetCaption("ATENÇÃO");
  SetPosition(poDesktopCenter);
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  Panel1 = CreateControl<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(AlturaAviso);
  Panel1->SetColor(clWhite);
  TLabel *aviso = CriaRotulo(this, Panel1, "lblMensagem",
                             "Não foram localizadas todas as Regras de Impostos necessárias para realizar a entrada "
                             "desse produto.",
                             60, 10, 530);
  aviso->SetWordWrap(true);
  aviso->SetHeight(36);
  aviso->Font()->SetStyle({fsBold});
  auto *imagem = CreateControl<TImage>(this, Panel1, "Image1");
  imagem->SetBounds(12, 10, 36, 36);
  // The warning icon comes from the running Qt style, so no image has to be shipped with the form.
  imagem->Picture()->SetImage(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());

  gbItem = Grupo(this, "gbItem", " Ítem da Nota Entrada ");
  Campo(this, gbItem, "edtMaterial", "Material", Item, "CODIGO_MATERIAL", 8, 60);
  Campo(this, gbItem, "edtNomeMaterial", "Descrição", Item, "NOME_MATERIAL", 72, 200);
  Campo(this, gbItem, "edtCategoria", "Categoria", Nota, "SEQUENCIAL_CATEGORIA_ENTRADA", 276, 60);
  Campo(this, gbItem, "edtNomeCategoria", "", Nota, "NOME_CATEGORIA", 340, 120);
  Campo(this, gbItem, "edtDataEntrada", "Data Entrada", Nota, "DATA_ENTRADA", 464, 130);

  gbICMS = Grupo(this, "gbICMS", " Regra de ICMS não localizada ");
  Campo(this, gbICMS, "edtUfOrigem", "UF Origem", Nota, "UF_CLIENTE_FORNECEDOR", 8, 70);
  Campo(this, gbICMS, "edtUfDestino", "UF Destino", Nota, "UF_EMPRESA", 82, 70);
  edtNaturezaICMS = Texto(this, gbICMS, "edtNaturezaICMS", "Natureza", 156, 150);
  edtEnquadramentoICMS = Texto(this, gbICMS, "edtEnquadramentoICMS", "Enquadramento", 310, 150);
  Campo(this, gbICMS, "edtNCMICMS", "NCM", Item, "CODIGO_NCM", 464, 130);

  gbIPI = Grupo(this, "gbIPI", " Regra de IPI não localizada ");
  Campo(this, gbIPI, "edtFornecedorIPI", "Fornecedor", Nota, "CODIGO_FORNECEDOR", 8, 70);
  Campo(this, gbIPI, "edtRazaoSocialIPI", "Razão Social", Nota, "RAZAO_SOCIAL_FORNECEDOR", 82, 378);
  Campo(this, gbIPI, "edtNCMIPI", "NCM", Item, "CODIGO_NCM", 464, 130);

  gbPISCOFINS = Grupo(this, "gbPISCOFINS", " Regra de PIS/COFINS não localizada ");
  Campo(this, gbPISCOFINS, "edtFornecedorPISCOFINS", "Fornecedor", Nota, "CODIGO_FORNECEDOR", 8, 70);
  Campo(this, gbPISCOFINS, "edtRazaoSocialPISCOFINS", "Razão Social", Nota, "RAZAO_SOCIAL_FORNECEDOR", 82, 224);
  Campo(this, gbPISCOFINS, "edtNCMPISCOFINS", "NCM", Item, "CODIGO_NCM", 310, 130);
  edtEnquadramentoPISCOFINS = Texto(this, gbPISCOFINS, "edtEnquadramentoPISCOFINS", "Enquadramento", 444, 150);

  auto *rodape = CreateControl<TPanel>(this, this, "Panel2");
  rodape->SetAlign(alBottom);
  rodape->SetHeight(40);
  btnOK = CreateControl<TButton>(this, rodape, "btnOK");
  btnOK->SetCaption("OK");
  btnOK->SetBounds(262, 8, 80, 25);
  // The modal result is what closes the dialog, so the button needs no click handler; as the
  // default button it also answers to Enter.
  btnOK->SetModalResult(mrOk);
  btnOK->SetDefault(true);
  // Height for the warning, the item and the footer only, 56 + 72 + 40 + 30 = 198; ChamaTela
  // replaces it.
  SetBounds(0, 0, Largura, AlturaAviso + AlturaGrupo + 40 + 30);
}

void TF_MsgRegraNaoLocalizada::ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS) {
  // the item first, then each missing rule's group below the one before
  int topo = AlturaAviso + AlturaGrupo;
  // A hidden group takes no space. With ICMS and PIS/COFINS missing, ICMS goes to 128 and
  // PIS/COFINS to 200, topo ends at 272 and the height is 342. Positions are worked out afresh on
  // each call, so nothing is left over from an earlier one.
  for (auto [grupo, falta] : {std::pair{gbICMS, FaltaICMS}, {gbIPI, FaltaIPI}, {gbPISCOFINS, FaltaPISCOFINS}}) {
    grupo->SetVisible(falta);
    if (!falta) continue;
    grupo->SetTop(topo);
    topo += AlturaGrupo;
  }
  const int altura = topo + 40 + 30;
  const TDataSet *n = nota;
  edtNaturezaICMS->SetText(NomeNatureza(n->FieldByName("NATUREZA_ESTABELECIMENTO")->AsInteger()));
  const int enquadramento = n->FieldByName("ENQUADRAMENTO")->AsInteger();
  // Each box names a single regime code: 1 in the ICMS group, 2 in the PIS/COFINS group. With any
  // other code the box stays blank.
  edtEnquadramentoICMS->SetText(enquadramento == 1 ? "Consumidor" : "");
  edtEnquadramentoPISCOFINS->SetText(enquadramento == 2 ? "Simples Nacional" : "");
  // Only the height changes, and before ShowModal, which returns once the dialog is closed.
  SetBounds(Left(), Top(), Width(), altura);
  ShowModal();
}
