// Which parts of the incoming-invoice header the clerk may change, by the note's
// situation, and what entering a page refreshes.
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "U_KOVRA.h"
#include "U_Nota_Entrada_Novo.h"

// Settles the controls in passes, and a later pass overrides an earlier one, so the order of the
// blocks matters: first the controls follow status, then the ICMS flag, the situation and the
// imported mark take some away or give them back. The situation is read once, so the passes below
// judge the same value.
void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool status) {
  const QString situacao = Situacao();
  // 1
  const bool fechar = status || situacao == "O";
  // An "O" note arrives with status false and still gets the closing caption; with status false
  // the other situations get the reopening one.
  b_conferir_nota->SetCaption(fechar ? "&Fechar Nota" : "&Reabrir Nota");
  FecharNota1->SetCaption(fechar ? "Fechar Nota" : "Reabrir Nota");
  // 2
  for (TWinControl *c : std::initializer_list<TWinControl *>{pnTopoDireito, pnTotais, tbsConferencia, tbsHistoricoBem,
                                                             tbsInvoices, grpImpostos, grpOutrosImpostos, PnlTransporte,
                                                             tbsContabil, tbsEnergia})
    HabilitaControles(c, status);
  for (TControl *c : std::initializer_list<TControl *>{btnAddItem, btnDelItem, dbgItens, btnAddTitulo, btnDelTitulo,
                                                       btnAddAnexo, btnDelAnexo, btnAddDocumento, btnDelDocumento, Edit1,
                                                       pnTopoEsquerdo, DBMemoObservacoes, DBMemoInformacoesFisco})
    c->SetEnabled(status);
  // 3, 5: the modify buttons stay, to look at the details
  if (status && v_credito_icms_ativo_permanente == 1)
    for (TControl *c : std::initializer_list<TControl *>{btnAddTitulo, btnAltTitulo, btnDelTitulo}) c->SetEnabled(false);
  btnAltItem->SetEnabled(true);
  // Comes after the loops, so it wins over them: with the flag at 0 the button is on even when
  // status is false, with any other value it is off.
  btnAltTitulo->SetEnabled(v_credito_icms_ativo_permanente == 0);
  // 4
  if (situacao != "F") {
    // The flag is compared as text with "1", so a null or missing flag leaves the related
    // documents locked. A note in "F" skips this block and the page keeps the state it had.
    const bool manual = RetornaCampo("KOVRA_MAT.Categoria_Nota_Entrada", "PERMITIR_DIGITACAO_MANUAL", "CATEGORIA", "",
                                     Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value())
                            .toString() == "1";
    HabilitaControles(tbsDocumentosRelacionados, manual);
  }
  // 6
  btnBaixarDivergencias->SetEnabled(situacao == "V");
  btnReabrirDivergencias->SetEnabled(false);
  BaixarDivergencias1->SetEnabled(situacao == "V");
  ReabrirDivergencias1->SetEnabled(false);
  btnProtocolo->SetEnabled(situacao == "F");
  Protocolo1->SetEnabled(situacao == "F");
  // 7
  const bool contrato = situacao == "A" || situacao == "D";
  for (TControl *c : std::initializer_list<TControl *>{DBEdit_Contrato, DBEdit_Parcela, DBDateEdit_Vencimento})
    c->SetEnabled(contrato);
  // 9
  const bool importada = Nota("IMPORTADA")->AsInteger() == 1 && !Inserindo();
  if (!importada) {
    btnAddOrdemCompra->SetEnabled(contrato);
  } else {
    for (TWinControl *c : std::initializer_list<TWinControl *>{pnPropriedadeRural, PnlTransporte, tbsContabil, tbsEnergia,
                                                               PnRecepcao, PnlContaCorrente, PnlQuantVol})
      HabilitaControles(c, false);
    DBEdit_ChaveAcessoNFe->SetEnabled(false);
    btnAddItem->SetEnabled(false);
    // On an imported note in "A" this field is enabled and writable; in C, F, O or R it is
    // disabled and read-only.
    DBEdit27->SetEnabled(!QStringList{"C", "F", "O", "R"}.contains(situacao));
    DBEdit27->SetReadOnly(!DBEdit27->Enabled());
    btnAddOrdemCompra->SetEnabled(false);
    grpOrdemCompraAnimais->SetEnabled(true);
  }
  // Read only after the imported branch has switched the group on, so both buttons follow the
  // group's final state.
  btnAddOrdCompAnimais->SetEnabled(grpOrdemCompraAnimais->Enabled());
  btnDelOrdCompAnimais->SetEnabled(grpOrdemCompraAnimais->Enabled());
  // 10
  travaRegraFinanceira();
}

// Frees these header fields only while the note has neither items nor payable titles. Both queries
// are opened first, because IsEmpty needs an open dataset; one row in either of them locks the
// fields.
void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos() {
  if (!Q_Item_Entrada->Active()) Q_Item_Entrada->Open();
  if (!Q_Titulo_Pagar->Active()) Q_Titulo_Pagar->Open();
  const bool livres = Q_Item_Entrada->IsEmpty() && Q_Titulo_Pagar->IsEmpty();
  for (TControl *c : std::initializer_list<TControl *>{DBEdit_Documento, DBEdit_NumeroComplemento, DBEdit1,
                                                       DBEdtCNPJPessoa, DBEdit31, DBEdit2, DBEdit3})
    c->SetEnabled(livres);
  // Depends on DBEdit28 as well, so that field's state has to be settled before this method runs.
  DBEdit4->SetEnabled(livres && DBEdit28->Enabled());
  for (TDBDateEdit *d : {DBDateEdit1, dbDataEmissao}) d->SetReadOnly(!livres);
}

void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior() {
  // One visible tab of the three is enough to keep the lower panel; the header is positioned after
  // the panel's visibility is decided.
  pnlInferior->SetVisible(tbsTransporte->TabVisible() || tbsContabil->TabVisible() || tbsEnergia->TabVisible());
  PosicionaCabecalho();
}

// Switched back on, the header and the buttons keep what the note's situation allows: a
// closed, cancelled or denied note stays read-only.
void TF_Nota_Entrada_Detalhe_Novo::habilitaTelaAnalise(bool a) {
  const QString situacao = Situacao();
  pnTopoEsquerdo->SetEnabled(a && !QStringList{"F", "C", "R", "O"}.contains(situacao));
  B_Grava->SetEnabled(a);
  // Unlike the header panel, this button stays available in "F" and "O", where its caption offers
  // to reopen or close the note.
  b_conferir_nota->SetEnabled(a && situacao != "C" && situacao != "R");
  btnProtocolo->SetEnabled(a && situacao == "F");
  for (TTabSheet *t : {tbsImpostos, tbsRateioFrete, tbsFinanceiro, tbsHistoricoBem, tbsInvoices,
                       tbsDocumentosRelacionados, tbsAnexos})
    t->SetEnabled(a);
  // Goes through the components the form owns, so a group box added to the form later is switched
  // too.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto *g = dynamic_cast<TGroupBox *>(Components(i))) g->SetEnabled(a);
  btnEnviarAnalise->SetEnabled(true);
}

// The divergence-approval workflow comes with the analysis of divergences.
void TF_Nota_Entrada_Detalhe_Novo::verificaWorkflow() {}

// The item rows are reopened before habilitaDesabilitaCampos, which locks the header according to
// whether rows exist.
void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change(TComponent *) {
  TTabSheet *aba = PageControl1->ActivePage();
  if (aba == TabSheetItens) ReabreDataSet(Q_Item_Entrada);
  habilitaDesabilitaCampos();
  if (aba == tbsFinanceiro) ReabreDataSet(Q_Titulo_Pagar);
  ativaDesativaTela(!QStringList{"F", "C", "R", "O"}.contains(Situacao()));
  verificaWorkflow();
}
