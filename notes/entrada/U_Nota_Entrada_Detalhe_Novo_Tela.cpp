// Which parts of the incoming-invoice header the clerk may change, by the note's
// situation, and what entering a page refreshes.
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "U_KOVRA.h"
#include "U_Nota_Entrada_Novo.h"

#include <DBGrids.h>
#include <cxGrid.h>

// The captions name what the next click does, so an open note offers closing. Only the flag and
// the captions change here; whether the button may be pressed is settled elsewhere, as in
// habilitaTelaAnalise.
void TF_Nota_Entrada_Detalhe_Novo::MostraNotaAberta(bool Aberta) {
  NotaAberta = Aberta;
  b_conferir_nota->SetCaption(Aberta ? "&Fechar Nota" : "&Reabrir Nota");
  FecharNota1->SetCaption(Aberta ? "Fechar Nota" : "Reabrir Nota");
}

// Works from broad to narrow: status sets whole panels and lists of controls, and the later steps
// then override single ones, so a step moved up could be undone by a broader one. A note in "O"
// reaches this with status false from PageControl1Change, yet still shows "Fechar Nota" over
// disabled controls.
void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool status) {
  const QString situacao = Situacao();
  // 1
  MostraNotaAberta(status || situacao == "O");
  // 2
  for (TWinControl *c : std::initializer_list<TWinControl *>{pnTopoDireito, pnTotais, tbsConferencia, tbsHistoricoBem,
                                                             tbsInvoices, grpImpostos, grpOutrosImpostos, PnlTransporte,
                                                             tbsContabil, tbsEnergia, grpDistribuicaoCusto, grpTitulos,
                                                             pgTitulos})
    HabilitaControles(c, status);
  for (TControl *c : std::initializer_list<TControl *>{btnAddItem, btnDelItem, dbgItens, btnAddTitulo, btnDelTitulo,
                                                       b_exclui_tributacao, B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos,
                                                       b_addDocumentosRelacionados, B_modificaRef,
                                                       b_delDocumentosRelacionados, B_Adiciona_Nota, B_Exclui_Nota,
                                                       btnAddOrdemAbastecimento, btnDelOrdemAbastecimento, Edit1, pnTopoEsquerdo, DBMemoObservacoes,
                                                       DBMemoInformacoesFisco})
    c->SetEnabled(status);
  // 3, 5: the modify buttons stay, to look at the details
  if (status && v_credito_icms_ativo_permanente == 1)
    for (TControl *c : std::initializer_list<TControl *>{btnAddTitulo, btnAltTitulo, btnDelTitulo}) c->SetEnabled(false);
  btnAltItem->SetEnabled(true);
  b_ModificaCusto->SetEnabled(true);
  // Set again after the loops, whatever status is: a read-only note keeps this button to view a
  // title, unless v_credito_icms_ativo_permanente is other than 0.
  btnAltTitulo->SetEnabled(v_credito_icms_ativo_permanente == 0);
  // 4
  if (situacao != "F") {
    // The related documents page is in none of the loops above. Outside "F" it follows the
    // category's PERMITIR_DIGITACAO_MANUAL and not status; on "F" this step leaves it as it was.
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
  // These are the same two situations EditaContrato accepts, so the contract fields and their exit
  // handlers agree on when the link may change. Change both together.
  for (TControl *c : std::initializer_list<TControl *>{DBEdit_Contrato, DBEdit_Parcela, DBDateEdit_Vencimento})
    c->SetEnabled(contrato);
  // 8: a line the tax engine wrote is neither changed nor deleted here
  if (Q_Outra_Tributacao->Active() && !Q_Outra_Tributacao->IsEmpty()) {
    const bool manual = Q_Outra_Tributacao->FieldByName("ORIGEM")->AsString() != "A";
    b_modifica_tributacao->SetEnabled(manual);
    b_del_tributacao->SetEnabled(b_del_tributacao->Enabled() && manual);
  }
  // 9
  const bool importada = Nota("IMPORTADA")->AsInteger() == 1 && !Inserindo();
  // A note still being inserted counts as not imported here, even with IMPORTADA at 1; the
  // restrictions of the other branch start once it has been stored.
  if (!importada) {
    btnAddOrdemCompra->SetEnabled(contrato);
  } else {
    for (TWinControl *c : std::initializer_list<TWinControl *>{pnPropriedadeRural, PnlTransporte, tbsContabil, tbsEnergia,
                                                               PnRecepcao, PnlContaCorrente, PnlQuantVol})
      HabilitaControles(c, false);
    DBEdit_ChaveAcessoNFe->SetEnabled(false);
    btnAddItem->SetEnabled(false);
    DBEdit27->SetEnabled(!QStringList{"C", "F", "O", "R"}.contains(situacao));
    DBEdit27->SetReadOnly(!DBEdit27->Enabled());
    btnAddOrdemCompra->SetEnabled(false);
    grpOrdemCompraAnimais->SetEnabled(true);
  }
  // Both buttons copy the group's state, so they must stay below the block above, which may have
  // just switched the group on.
  btnAddOrdCompAnimais->SetEnabled(grpOrdemCompraAnimais->Enabled());
  btnDelOrdCompAnimais->SetEnabled(grpOrdemCompraAnimais->Enabled());
  // 10
  travaRegraFinanceira();
}

// The fields that identify the note stay free only while it has neither items nor titles; a single
// row in either list locks them. Both lists are opened first, because the test needs their rows.
// An add of titles calls this at its end for the same reason.
void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos() {
  if (!Q_Item_Entrada->Active()) Q_Item_Entrada->Open();
  if (!Q_Titulo_Pagar->Active()) Q_Titulo_Pagar->Open();
  const bool livres = Q_Item_Entrada->IsEmpty() && Q_Titulo_Pagar->IsEmpty();
  for (TControl *c : std::initializer_list<TControl *>{DBEdit_Documento, DBEdit_NumeroComplemento, DBEdit1,
                                                       DBEdtCNPJPessoa, DBEdit31, DBEdit2, DBEdit3})
    c->SetEnabled(livres);
  DBEdit4->SetEnabled(livres && DBEdit28->Enabled());
  // The dates turn read-only instead of disabled, so they can still take the focus and run their
  // enter handlers.
  for (TDBDateEdit *d : {DBDateEdit1, dbDataEmissao}) d->SetReadOnly(!livres);
}

void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior() {
  pnlInferior->SetVisible(tbsTransporte->TabVisible() || tbsContabil->TabVisible() || tbsEnergia->TabVisible());
  PosicionaCabecalho();
}

// Switched back on, the header and the buttons keep what the note's situation allows: a
// closed, cancelled or denied note stays read-only.
void TF_Nota_Entrada_Detalhe_Novo::habilitaTelaAnalise(bool a) {
  const QString situacao = Situacao();
  pnTopoEsquerdo->SetEnabled(a && !QStringList{"F", "C", "R", "O"}.contains(situacao));
  B_Grava->SetEnabled(a);
  b_conferir_nota->SetEnabled(a && situacao != "C" && situacao != "R");
  btnProtocolo->SetEnabled(a && situacao == "F");
  for (TTabSheet *t : {tbsImpostos, tbsRateioFrete, tbsFinanceiro, tbsHistoricoBem, tbsInvoices,
                       tbsDocumentosRelacionados, tbsAnexos, tbsTransporte, tbsContabil, tbsEnergia})
    t->SetEnabled(a);
  // This reaches all group boxes the form owns, with no regard to the note's situation. A group
  // box that ativaDesativaTela also sets therefore ends in the state given by whichever of the two
  // ran last.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto *g = dynamic_cast<TGroupBox *>(Components(i))) g->SetEnabled(a);
  btnEnviarAnalise->SetEnabled(true);
}


// Order matters: the page's data is saved, generated and read first, ativaDesativaTela then sets
// the whole screen by situation, and the page's own rules come after it. A page rule moved above
// that call would be overwritten by the general enabling.
void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change(TComponent *) {
  TTabSheet *aba = PageControl1->ActivePage();
  const QString situacao = Situacao();
  const bool leitura = QStringList{"F", "C", "R", "O"}.contains(situacao);
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // a page that the database fills from the note needs the note saved first
  auto grava = [&] {
    // A read-only note, or one with no edit pending, is left alone. Otherwise the table returns to
    // edit mode after the save, so the clerk can go on typing.
    if (leitura || !Editando()) return;
    Grava();
    MainTable->Edit();
  };
  // 1
  AbreDaNota(Q_VerificaNotasReferenciadas);
  // 2
  if (aba == tbsImpostos && grpImpostos->Visible()) {
    // Tax lines are generated only when the note has none, so coming back to the page does not
    // replace lines already there.
    if (RetornaCampo("KOVRA_MAT.TRIBUTACAO_ENTRADA", "1", "SEQUENCIAL_NOTA_ENTRADA", "", nota).isNull())
      ExecutaNaNota("kovra_mat.pkg_tributacao_entrada.gera_tributacao_item", nota);
    auto naturezas = NovaConsulta("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO FROM KOVRA_MAT.V_TRIBUTACAO_ENTRADA\n"
                                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_NATUREZA_OPERACAO IS NOT NULL\n"
                                  " ORDER BY 1");
    naturezas->ParamByName("NOTA")->SetAsFloat(nota);
    naturezas->Open();
    Edit1->Items()->Clear();
    for (naturezas->First(); !naturezas->Eof(); naturezas->Next())
      Edit1->Items()->Add(naturezas->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
    if (Edit1->Items()->Count() > 0) {
      Edit1->SetItemIndex(0);
      if (Editando()) Edit1Exit(Edit1);
    } else {
      Edit1->SetText("");
      Label32->SetCaption("");
    }
  }
  // 3
  if (aba == TabSheetItens) {
    AbreDaNota(Q_Item_Entrada);
    if (Q_Item_Entrada->IsEmpty() && GERAR_ITEM_ENTRADA.toInt() == 1) {
      grava();
      GeraItensNota(nota);
      AbreDaNota(Q_Item_Entrada);
    }
    if (TColumn *remessa = dbgItens->ColumnByFieldName("NOTA_REMESSA"))
      remessa->SetVisible(vRealizaApontamentoRetornoNotaRemessa == 1);
    // the item search starts afresh
    edtPesq->SetText("");
    if (edtPesq->CanFocus()) edtPesq->SetFocus();
  }
  // 4, 5: on the conference of a return the reception grid shows what went out, not the
  // complement and return notes
  {
    const bool retorno = solicita_boletim_ocorrencia == 1 && aba == tbsConferencia;
    const int tolerancia = view_RecepcaoFisica->ColumnByFieldName("TOLERANCIA_DESC")->Width();
    // The width is worked out from v_larguracoluna and not from the current width, so repeated
    // page changes do not add up. With 200 there and a tolerance column of 60, a return gets 260
    // and other cases get 200.
    view_RecepcaoFisica->ColumnByFieldName("PRODUTO")->SetWidth(v_larguracoluna + (retorno ? tolerancia : 0));
    for (const char *c : {"QUANTIDADE_SAIDA", "PESO_SAIDA"}) view_RecepcaoFisica->ColumnByFieldName(c)->SetVisible(retorno);
    for (const char *c : {"QTDE_NF_COMPLEMENTO", "PESO_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO", "PESO_NF_DEVOLUCAO"})
      view_RecepcaoFisica->ColumnByFieldName(c)->SetVisible(!retorno);
  }
  habilitaDesabilitaCampos();
  // 7
  if (aba == tbsHistoricoBem) AbreDaNota(Q_HistoricoEquip);
  // 8
  if (aba == tbsFinanceiro) {
    grava();
    exibeGrupoCusto();
    if (grpDistribuicaoCusto->Visible()) ExecutaNaNota("kovra_mat.pkg_nota_entrada_custo.Gera_Custo_Nota_Frete", nota);
    AbreDaNota(Q_DistribuicaoCusto);
    AbreDaNota(Q_Total_Custo);
    if (tbsTituloReceberCompensados->TabVisible()) AbreDaNota(Q_Titulo_Compensacao);
  }
  // 9: the items of a note without the items page come from its tax lines
  if (TabSheetItens->TabVisible()) {
    b_exclui_tributacao->SetEnabled(Q_Grid_Tributacao->FieldByName("ORIGEM")->AsString() != "A");
  } else if (Q_Grid_Tributacao->Active() && !Q_Grid_Tributacao->IsEmpty()) {
    b_exclui_tributacao->SetEnabled(true);
    GeraItensNota(nota);
  } else {
    b_adiciona_tributacao->SetEnabled(true);
    b_exclui_tributacao->SetEnabled(true);
  }
  // 10
  if (auxT == 0 && Q_Titulo_Pagar->Active() && !Q_Titulo_Pagar->IsEmpty()) DBDateEdit1->SetReadOnly(true);
  // 11
  if (aba == tbsImpostos) AbreDaNota(Q_Outra_Tributacao);
  // 12
  ativaDesativaTela(!leitura);
  // 13
  if (aba == tbsFinanceiro) {
    AbreDaNota(Q_Titulo_Pagar);
    // It has to follow ativaDesativaTela, which sets the add and delete buttons without looking at
    // vObrigatorioTituloPagar or contrato_despesa; those two settings take the buttons away again
    // here.
    controlaBotoesTitulosPagar();
    // what the enabling above turned on, the distribution's row and totals govern again
    if (grpDistribuicaoCusto->Visible()) Q_DistribuicaoCustoAfterScroll();
  }
  // 14
  if (aba == tbsDocumentosRelacionados) {
    if (!Q_Parametros->Active()) Q_Parametros->Open();
    habilitaDocumentosRelacionados();
  }
  // 15
  if (aba == tbsAnexos && !leitura) Q_NotaEntradaAnexosAfterScroll();
  if (aba == tbsConferencia) AbreConferencia();
  // 16
  verificaWorkflow();
}

// The block commits by itself, so a call also makes permanent whatever the same session had
// pending; keep it out of work that must remain undoable. Rotina is joined to the text because a
// routine name cannot be a bind value, so pass constant names as the callers here do.
void TF_Nota_Entrada_Detalhe_Novo::ExecutaNaNota(const QString &Rotina, double SequencialNota) {
  auto q = NovaConsulta("BEGIN\n  " + Rotina + "(:sequencial_nota);\n  COMMIT;\nEND;");
  q->ParamByName("sequencial_nota")->SetAsFloat(SequencialNota);
  q->ExecSQL();
}
