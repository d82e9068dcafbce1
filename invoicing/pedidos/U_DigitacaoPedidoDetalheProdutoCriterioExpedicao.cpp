// The expedition-criterion dialog: today's dates for a new criterion, and the dates or the
// lot it needs before it is saved.
#include "U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"

#include "C_FormKit.h"
#include "U_DigitacaoPedidoDetalheProduto.h"

#include <Dialogs.h>
#include <SysUtils.h>

// Types one expedition criterion straight into the item screen's Q_CriterioExpedicao, so nothing
// has to be copied back. FormShow fills in today's dates for a new row and shows the date panel
// according to the item screen's radio buttons; B_GravaClick then picks its checks by that panel's
// visibility and leaves the saving to the base class. Clearing the fields of the unused kind and
// limiting the quantity belong to that query's BeforePost handler.
TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao *F_DigitacaoPedidoDetalheProdutoCriterioExpedicao = nullptr;

TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(
    TF_DigitacaoPedidoDetalheProduto *AOwner)
    : TF_DetailGrid5(AOwner), Produto(AOwner) {
  SetName("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao");
  SetCaption("Detalhes Critério Expedição");
  SetBounds(0, 0, 420, 230);
  B_Novo->SetVisible(false);
  TDataSource *fonte = AOwner->DS_CriterioExpedicao;
  auto painel = [this](const QString &nome) {
    auto *p = CreateControl<TPanel>(this, this, nome);
    p->SetAlign(alTop);
    p->SetHeight(48);
    p->SetBevelOuter(bvNone);
    return p;
  };
  pnlData = painel("pnlData");
  CriaRotulo(this, pnlData, "Label1", "Data Inicial", 8, 4, 120);
  CriaRotulo(this, pnlData, "Label2", "Data Final", 150, 4, 120);
  ZoruzoDBDateTimeEdit1 = CreateControl<TDBDateEdit>(this, pnlData, "ZoruzoDBDateTimeEdit1");
  ZoruzoDBDateTimeEdit2 = CreateControl<TDBDateEdit>(this, pnlData, "ZoruzoDBDateTimeEdit2");
  for (auto [e, campo, x] : {std::tuple{ZoruzoDBDateTimeEdit1, "DATA_INICIAL", 8}, {ZoruzoDBDateTimeEdit2, "DATA_FINAL", 150}}) {
    e->SetDataSource(fonte);
    e->SetDataField(campo);
    e->SetBounds(x, 20, 130, 22);
  }
  pnlNumeroLote = painel("pnlNumeroLote");
  CriaRotulo(this, pnlNumeroLote, "Label3", "Número Lote", 8, 4, 120);
  DBEdit1 = CriaEditDados(this, pnlNumeroLote, "DBEdit1", fonte, "NUMERO_LOTE", 8, 20, 200);
  Panel1 = painel("Panel1");
  CriaRotulo(this, Panel1, "Label4", "Quantidade", 8, 4, 120);
  DBEdit4 = CriaEditDados(this, Panel1, "DBEdit4", fonte, "QUANTIDADE", 8, 20, 120);
  FirstTabField = ZoruzoDBDateTimeEdit1;
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::FormShow(TComponent *Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TQuery *c = Produto->Q_CriterioExpedicao;
  // Only a new row gets today's dates; a row being changed keeps its own. A lot criterion receives
  // them too, but the query's BeforePost clears them. An empty time beside a valid date means
  // midnight.
  if (c->State() == dsInsert) {
    const QDate hoje = CurrentDate();
    c->FieldByName("DATA_INICIAL")->SetAsDateTime(QDateTime(hoje, {}));
    c->FieldByName("DATA_FINAL")->SetAsDateTime(QDateTime(hoje, {}));
  }
  // B_GravaClick reads this visibility to choose between the date rules and the lot rule, so it
  // must be settled before the user can save.
  pnlData->SetVisible(Produto->RBDataProducao->Checked() || Produto->RbDataValidade->Checked());
  if (!pnlData->Visible() && DBEdit1->CanFocus()) SetActiveControl(DBEdit1);
}

void TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao::B_GravaClick(TComponent *Sender) {
  ExecutaOnExit();
  TQuery *c = Produto->Q_CriterioExpedicao;
  // Returns nothing, which lets the refusals below leave the handler in one statement, before the
  // inherited save.
  const auto recusa = [this](const QString &texto, TWinControl *foco) {
    MessageDlg(texto, mtInformation, {mbOK});
    if (foco->CanFocus()) SetActiveControl(foco);
  };
  if (pnlData->Visible()) {
    if (c->FieldByName("DATA_INICIAL")->IsNull())
      return recusa("Data Inicial Deve Ser Preenchida.", ZoruzoDBDateTimeEdit1);
    if (c->FieldByName("DATA_FINAL")->IsNull()) return recusa("Data Final Deve Ser Preenchida.", ZoruzoDBDateTimeEdit2);
    // Equal dates pass: 5 May to 5 May is a one-day range, while 5 May to 4 May is refused.
    if (c->FieldByName("DATA_FINAL")->AsDateTime() < c->FieldByName("DATA_INICIAL")->AsDateTime())
      return recusa("Data Inicial Deve Ser Menor Que a Data Final", ZoruzoDBDateTimeEdit1);
  } else if (pnlNumeroLote->Visible() && c->FieldByName("NUMERO_LOTE")->AsString().trimmed().isEmpty()) {
    return recusa("Número do Lote dev ser Preenchido.", DBEdit1);
  }
  TF_DetailGrid5::B_GravaClick(Sender);
}
