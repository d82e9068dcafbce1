// The tax lines of the incoming invoice: the automatic lines the database builds from the
// items, the ICMS and IPI lines keyed by hand, the other taxes with their checks, the
// observation per nature and the credited ICMS of a transfer note.
#include "OwnTransaction.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "C_FormKit.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include <Dialogs.h>
#include <Forms.h>
#include <Menus.h>
#include <StatementQueue.h>
#include <SysUtils.h>
#include <System.h>


// Each pair holds a caption and the button that does the work. Items click the button instead of
// carrying their own action, so a grid menu and its toolbar cannot drift apart. A null button
// gives an item with no handler. The form owns the menu and its items.
void TF_Nota_Entrada_Detalhe_Novo::MenuDaGrade(TDBGrid *Grade, const QString &Nome,
                                               std::initializer_list<std::pair<const char *, TSpeedButton *>> Itens) {
  auto *menu = new TPopupMenu(this);
  menu->SetName(Nome);
  for (auto [titulo, botao] : Itens) {
    auto *m = new TMenuItem(this);
    m->SetCaption(titulo);
    if (!botao) {
      menu->Items()->Add(m);
      continue;
    }
    // The pointer is captured by value because the handler outlives the loop variable. Enabled is
    // read at click time, so the menu needs no update when habilitaBotoesTributacao changes the
    // buttons.
    m->OnClick = [botao](TComponent *) {
      if (botao->Enabled()) botao->Click();
    };
    menu->Items()->Add(m);
  }
  Grade->SetPopupMenu(menu);
}

// Both grids write to the same table, TRIBUTACAO_ENTRADA, but through separate update objects with
// different column lists. A column added to the table must be considered in both sets of
// statements.
void TF_Nota_Entrada_Detalhe_Novo::CriaTributacao() {
  // Parameters are filled from the dataset fields of the same name, which is why
  // CODIGO_TIPO_IMPOSTO feeds the column ID_TIPO_IMPOSTO. The OLD_ prefix takes the key as it was
  // before the edit. ORIGEM is not in the list, so editing a line never changes whether it counts
  // as automatic or manual.
  UpdateSQL1->ModifySQL()->SetText(
      "UPDATE /*PRG #1754*/ KOVRA_MAT.TRIBUTACAO_ENTRADA SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
      "  ID_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO,\n"
      "  CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA,\n"
      "  IMPOSTO_CREDITADO = :IMPOSTO_CREDITADO, OBSERVACOES = :OBSERVACOES, REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS,\n"
      "  IMPOSTO_CALCULADO = :IMPOSTO_CALCULADO, ID_TRIBUTACAO_BASE = :ID_TRIBUTACAO_BASE,\n"
      "  ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP\n"
      "WHERE ID_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
  // This is the statement that stores ORIGEM, with the value set in AfterInsert. IMPOSTO_CALCULADO
  // is left out here and is written by the update only.
  UpdateSQL1->InsertSQL()->SetText(
      "INSERT /*PRG #1754*/ INTO KOVRA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, ID_TIPO_IMPOSTO,\n"
      "  CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES,\n"
      "  REDUCAO_BASE_ICMS, ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP, ORIGEM)\n"
      "VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_TRIBUTACAO,\n"
      "  :CODIGO_NATUREZA_OPERACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_CREDITADO, :OBSERVACOES, :REDUCAO_BASE_ICMS,\n"
      "  :ID_TRIBUTACAO_BASE, :ALIQUOTA_ICMS_CORRESP, :ORIGEM)");
  UpdateSQL1->DeleteSQL()->SetText(
      "DELETE /*PRG #1754*/ FROM KOVRA_MAT.TRIBUTACAO_ENTRADA WHERE ID_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
  // NVL stores a blank base, rate or credit as 0. The nature of operation is not in the list, so a
  // changed line keeps the one it was inserted with.
  Upd_Outra_Tributacao->ModifySQL()->SetText(
      "UPDATE /*PRG #1754*/ KOVRA_MAT.TRIBUTACAO_ENTRADA SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
      "  ID_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, BASE_CALCULO = NVL(:BASE_CALCULO, 0), ALIQUOTA = NVL(:ALIQUOTA, 0),\n"
      "  IMPOSTO_CREDITADO = NVL(:IMPOSTO_CREDITADO, 0), DESTACADO = :DESTACADO,\n"
      "  ID_TIPO_RETENCAO_IRRF = :ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO = :LIBERADO_IMPOSTO_CREDITADO\n"
      "WHERE ID_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
  // The taxation type is fixed at 1, the code that the upper grid shows as "Tributado".
  Upd_Outra_Tributacao->InsertSQL()->SetText(
      "INSERT /*PRG #1754*/ INTO KOVRA_MAT.TRIBUTACAO_ENTRADA (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, ID_TIPO_IMPOSTO,\n"
      "  CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, CODIGO_NATUREZA_OPERACAO, DESTACADO,\n"
      "  ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO)\n"
      "VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1, :BASE_CALCULO, :ALIQUOTA,\n"
      "  NVL(:IMPOSTO_CREDITADO, 0), :CODIGO_NATUREZA_OPERACAO, :DESTACADO, :ID_TIPO_RETENCAO_IRRF, :LIBERADO_IMPOSTO_CREDITADO)");
  Upd_Outra_Tributacao->DeleteSQL()->SetText(
      "DELETE /*PRG #1754*/ FROM KOVRA_MAT.TRIBUTACAO_ENTRADA WHERE ID_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");

  // the other amounts get their formats after every reload (abreGridTributacao)
  Q_Grid_Tributacao->AfterOpen = [](TDataSet *d) {
    d->FieldByName("ALIQUOTA_ICMS_CORRESP")->SetDisplayFormat("#,###,###,##0.0000");
  };
  // a manual line of the upper grid
  Q_Grid_Tributacao->AfterInsert = [this](TDataSet *d) {
    // The key is drawn from the sequence when the line is opened, not when it is saved, so the
    // line already has the identity that later updates and deletes look for. Cancelling the line
    // just leaves a gap in the sequence.
    d->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->SetAsFloat(RetornaProximoSequencial("KOVRA_MAT.SQ_TRIBUTACAO_ENTRADA"));
    d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    for (const char *c : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
      d->FieldByName(c)->SetAsFloat(0);
    // "M" keeps the line through a rebuild: GeraTributacaoNota deletes only lines whose origin is
    // "A" or null. It also lets the line be removed by hand while the items tab is visible.
    d->FieldByName("ORIGEM")->SetAsString("M");
  };
  Q_Grid_Tributacao->BeforePost = [this](TDataSet *d) {
    bool numero = false;
    // The nature is taken from the edit box, not from the line. Text that is not a number, blank
    // included, is stored as 0.
    const double cfop = Edit1->Text().trimmed().toDouble(&numero);
    d->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(numero ? cfop : 0);
    // The description here and the TRIBUTACAO text below are in neither SQL statement. They are
    // filled so that the grid shows the line complete without a reload.
    d->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(Label32->Caption());
    static const char *const textos[] = {"Tributado", "Isentas", "Outras", "Diferença"};
    const int tipo = d->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger();
    // Codes start at 1 and the array at 0, so code 2 reads textos[1], "Isentas". The range check
    // keeps any other code from reading outside the array and leaves the text as it was.
    if (tipo >= 1 && tipo <= 4) d->FieldByName("TRIBUTACAO")->SetAsString(textos[tipo - 1]);
    // The standard observation is a default for new lines only. Text already typed is kept, and an
    // observation cleared during a later edit stays empty.
    if (d->State() == dsInsert && d->FieldByName("OBSERVACOES")->AsString().isEmpty())
      d->FieldByName("OBSERVACOES")->SetValue(Observacao_Imposto(numero ? cfop : 0, d->FieldByName("CODIGO_TIPO_IMPOSTO")->AsFloat(),
                                                                 tipo, Nota("CODIGO_EMPRESA")->AsFloat()));
  };
  // Whether a line can be deleted depends on its own ORIGEM, so the buttons are worked out again
  // on each move.
  Q_Grid_Tributacao->AfterScroll = [this](TDataSet *) { habilitaBotoesTributacao(); };

  // another tax
  Q_Outra_Tributacao->AfterOpen = [](TDataSet *d) {
    for (const char *c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"}) {
      d->FieldByName(c)->SetDisplayFormat("##,###,##0.00");
      d->FieldByName(c)->SetEditMask("");
    }
    d->FieldByName("ALIQUOTA")->SetDisplayFormat("##,###,##0.0000");
    d->FieldByName("ALIQUOTA")->SetEditMask("");
  };
  Q_Outra_Tributacao->AfterInsert = [this](TDataSet *d) {
    auto s = NovaConsulta("SELECT /*PRG #1754*/ KOVRA_MAT.SQ_TRIBUTACAO_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL ");
    s->Open();
    d->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA")->SetAsFloat(s->FieldByName("SEQUENCIAL")->AsFloat());
    d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    bool numero = false;
    const double cfop = Edit1->Text().trimmed().toDouble(&numero);
    // Unlike the upper grid, which stores 0, a box without a number leaves the nature of this line
    // unset.
    if (numero) d->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(cfop);
    // The line starts with DESTACADO at 1; BeforePost turns it to 0 when the tax is withheld at
    // source.
    d->FieldByName("DESTACADO")->SetAsInteger(1);
    d->FieldByName("LIBERADO_IMPOSTO_CREDITADO")->SetAsInteger(0);
  };
  // The checks run in order: tax allowed, retention code, then ceiling of the base. Each refusal
  // shows its message and calls Abort, whose silent exception stops the post and leaves the line
  // open for correction.
  Q_Outra_Tributacao->BeforePost = [this](TDataSet *d) {
    const double tipo = d->FieldByName("CODIGO_TIPO_IMPOSTO")->AsFloat();
    const bool brasil = Nota("CODIGO_PAIS")->AsInteger() == 55, frete = Nota("EH_FRETE")->AsInteger() != 0;
    // With country code 55, types 1, 2, 3, 4 and 8 are refused here, and 11 as well unless the
    // note is freight. For other countries the "0" keeps the NOT IN list from being empty, which
    // would be invalid SQL. The list is always one of these three literals, so it is joined to the
    // text instead of bound.
    const QString excluidos = !brasil ? "0" : frete ? "1, 2, 3, 4, 8" : "1, 2, 3, 4, 8, 11";
    // The tax must be valid for entries, linked to the country of the note and allowed for its
    // category. A null PERMITIR_TODAS_CATEGORIAS counts as 1 and admits every category; with 0, a
    // row for this very category must exist.
    if (!ExisteLinha("SELECT 1 FROM KOVRA_FIS.PAIS P JOIN KOVRA_FIS.PAIS_TIPO_IMPOSTO PT ON PT.ID_PAIS = P.ID_PAIS\n"
                     "  JOIN KOVRA_FIS.TIPO_IMPOSTO T ON T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO\n"
                     "WHERE T.ENTRADA = 1 AND P.CODIGO_PAIS = :PAIS AND T.CODIGO_TIPO_IMPOSTO = :TIPO\n"
                     "  AND T.CODIGO_TIPO_IMPOSTO NOT IN (" + excluidos + ")\n"
                     "  AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1 OR EXISTS (SELECT 1 FROM KOVRA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
                     "       WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA))",
                     {{"PAIS", Nota("CODIGO_PAIS")->AsInteger()}, {"TIPO", tipo},
                      {"CATEGORIA", Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->AsFloat()}})) {
      MessageDlg("Tipo imposto inválido !", mtError, {mbOK});
      if (FOutraTributacao->DBEdit4->CanFocus()) FOutraTributacao->DBEdit4->SetFocus();
      Abort();
    }
    // The check above has already proved that the tax exists, so this query finds its row. The two
    // flags drive the DESTACADO rule and the ceiling of the base.
    auto t = NovaConsulta("SELECT NVL(RETENCAO_FONTE, 0) RETENCAO_FONTE, NVL(BASE_CALCULO_CUMULATIVA, 0) CUMULATIVA "
                          "FROM KOVRA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :TIPO",
                          {{"TIPO", tipo}});
    t->Open();
    // This overrides whatever the line held, so a withheld tax cannot be saved with DESTACADO at
    // 1.
    if (t->FieldByName("RETENCAO_FONTE")->AsInteger() == 1) d->FieldByName("DESTACADO")->SetAsInteger(0);
    // The visible panel in the dialog is what makes the code mandatory. A change to when that
    // panel is shown therefore changes this rule too.
    if (FOutraTributacao->PanelCodigoRetencao->Visible() && d->FieldByName("CODIGO_RETENCAO")->AsString().isEmpty()) {
      MessageDlg("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.", mtWarning, {mbOK});
      Abort();
    }
    // The user works with CODIGO_RETENCAO, but the table stores ID_TIPO_RETENCAO_IRRF. Clearing
    // the id when the code is blank keeps a removed code from leaving its old id behind.
    if (d->FieldByName("CODIGO_RETENCAO")->AsString().isEmpty()) {
      d->FieldByName("ID_TIPO_RETENCAO_IRRF")->Clear();
    } else {
      // The join to the permitted pairs makes one query serve as both lookup and check: no row
      // means that the code is unknown or not allowed for this tax.
      auto r = NovaConsulta("SELECT R.ID_TIPO_RETENCAO_IRRF FROM KOVRA_FIS.TIPO_RETENCAO_IRRF R\n"
                            "  JOIN KOVRA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P ON P.ID_TIPO_RETENCAO_IRRF = R.ID_TIPO_RETENCAO_IRRF\n"
                            "WHERE R.CODIGO_RETENCAO = :CODIGO AND P.CODIGO_TIPO_IMPOSTO = :TIPO",
                            {{"CODIGO", d->FieldByName("CODIGO_RETENCAO")->AsFloat()}, {"TIPO", tipo}});
      r->Open();
      if (r->IsEmpty()) {
        MessageDlg("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!",
                   mtWarning, {mbOK});
        Abort();
      }
      d->FieldByName("ID_TIPO_RETENCAO_IRRF")->SetValue(r->FieldByName("ID_TIPO_RETENCAO_IRRF")->Value());
    }
    // Only taxes without the cumulative flag are held to the total of the note. Both sides are
    // rounded to cents first, so with a total of 100.00 a base of 100.004 passes and one of 100.01
    // is refused.
    if (t->FieldByName("CUMULATIVA")->AsInteger() == 0) {
      const double base = RoundTo(d->FieldByName("BASE_CALCULO")->AsFloat(), -2);
      const double total = RoundTo(Nota("VALOR_TOTAL")->AsFloat(), -2);
      if (base > total) {
        MessageDlg("ATENÇÃO: a base de cálculo informada (" + FormatFloat("#.00########", base) +
                       ") está maior que o total da nota (" + FormatFloat("#.00########", total) + ")",
                   mtWarning, {mbOK});
        if (FOutraTributacao->DBEdit1->CanFocus()) FOutraTributacao->DBEdit1->SetFocus();
        Abort();
      }
    }
  };
  // A saved tax has to reach the items, so the same procedure as in GeraTributacaoNota runs here,
  // without the delete of the automatic lines that precedes it there.
  Q_Outra_Tributacao->AfterPost = [this](TDataSet *) {
    habilitaDataEntrada();
    ExecutaNaNota("kovra_mat.pkg_tributacao_entrada.gera_tributacao_item", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  };

  b_gera_tributacao->OnClick = [this](TComponent *s) { b_gera_tributacaoClick(s); };
  b_adiciona_tributacao->OnClick = [this](TComponent *s) { b_adiciona_tributacaoClick(s); };
  b_exclui_tributacao->OnClick = [this](TComponent *s) { b_exclui_tributacaoClick(s); };
  b_add_tributacao->OnClick = [this](TComponent *s) { b_add_tributacaoClick(s); };
  b_modifica_tributacao->OnClick = [this](TComponent *s) { b_modifica_tributacaoClick(s); };
  b_del_tributacao->OnClick = [this](TComponent *s) { b_del_tributacaoClick(s); };
  view_Tributacao->OnClick = [this](TComponent *s) { view_TributacaoCellClick(s); };
  // A double click goes through the button, so a line that may not be modified does not open the
  // dialog.
  view_OutrosImpostos->OnDblClick = [this](TComponent *) {
    if (b_modifica_tributacao->Enabled()) b_modifica_tributacao->Click();
  };
  MenuDaGrade(view_Tributacao, "PopupMenu5", {{"Adiciona", b_adiciona_tributacao}, {"Exclui", b_exclui_tributacao}});
  MenuDaGrade(view_OutrosImpostos, "PopupMenu7",
       {{"Adiciona", b_add_tributacao}, {"Modifica", b_modifica_tributacao}, {"Exclui", b_del_tributacao}});
  // Both dialogs are created once and reused for every line. The BeforePost above reads controls
  // of FOutraTributacao, so no other tax may be posted before they exist.
  FTributacao = F_Nota_Entrada_Detalhe_Tributacao_Novo = new TF_Nota_Entrada_Detalhe_Tributacao_Novo(this);
  FOutraTributacao = F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo = new TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(this);
}

void TF_Nota_Entrada_Detalhe_Novo::GeraTributacaoNota(double SequencialNota) {
  // the automatic lines go and come back together: a failing rebuild leaves the old ones
  TDatabase *db = Q_Grid_Tributacao->Database();
  TOwnTransaction transacao(db);
  try {
    // the delete, then the rebuild, in one round trip
    TStatementQueue escritas(db);
    // A null origin counts as automatic and goes with the "A" lines; manual lines marked "M" stay.
    escritas.Add(NovaConsulta("delete /*PRG# 4488*/ kovra_mat.tributacao_entrada where SEQUENCIAL_NOTA_ENTRADA = "
                              ":SEQUENCIAL_NOTA_ENTRADA  and nvl(origem,'A') = 'A' ",
                              {{"SEQUENCIAL_NOTA_ENTRADA", SequencialNota}})
                     .get());
    // It must follow the delete, which would otherwise take the freshly built automatic lines as
    // well.
    escritas.Add(NovaConsulta("BEGIN\n  kovra_mat.pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota);\nEND;",
                              {{"sequencial_nota", SequencialNota}})
                     .get());
    escritas.Send();
    transacao.Commit();
  } catch (const std::exception &e) {
    // The error is raised again after the rollback, with the note number added, so callers stop
    // before they reload the grids.
    transacao.Rollback();
    throw Exception("Não foi possível gerar a tributação da nota de entrada " + Nota("NOTA_ENTRADA")->AsString() +
                    ": " + QString::fromUtf8(e.what()));
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_gera_tributacaoClick(TComponent *) {
  // While vNotaImportada is set, the rebuild targets the sequence of the imported note instead of
  // the current record.
  const double nota = vNotaImportada ? SequenceNotaEntradaImportacao : Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  GeraTributacaoNota(nota);
  CarregaTributacao(this);
}

void TF_Nota_Entrada_Detalhe_Novo::CarregaTributacao(TComponent *) {
  // Without a nature nothing is reloaded, and both grids keep what they had.
  if (Edit1->Text().trimmed().isEmpty()) return;
  abreGridTributacao();
  Q_Outra_Tributacao->Close();
  // The query is closed above because new parameter values take effect only when it is opened
  // again.
  Q_Outra_Tributacao->ParamByName("codigo_pais")->SetAsInteger(Nota("CODIGO_PAIS")->AsInteger());
  Q_Outra_Tributacao->ParamByName("frete")->SetAsInteger(Nota("EH_FRETE")->AsInteger());
  AbreDaNota(Q_Outra_Tributacao);
  const QString natureza = Edit1->Text().trimmed();
  b_gera_tributacao->SetEnabled(!natureza.isEmpty() && natureza != "0");
  // The nature of the line the grid opened on replaces the one in the box. Setting the text does
  // not fire the exit event, so Edit1Exit is called by hand.
  if (!Q_Grid_Tributacao->IsEmpty()) {
    Edit1->SetText(Q_Grid_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
    Edit1Exit(Edit1);
  }
  if (!Edit1->Text().trimmed().isEmpty()) Edit1Exit(Edit1);
  habilitaBotoesTributacao();
}

// With the items tab visible, automatic lines cannot be deleted by hand. With it hidden any line
// can be, and an empty grid also enables the add button. The ORIGEM of a dataset is read only
// after checking that it is open and has a row.
void TF_Nota_Entrada_Detalhe_Novo::habilitaBotoesTributacao() {
  const bool linhas = Q_Grid_Tributacao->Active() && !Q_Grid_Tributacao->IsEmpty();
  if (TabSheetItens->TabVisible()) {
    b_exclui_tributacao->SetEnabled(linhas && Q_Grid_Tributacao->FieldByName("ORIGEM")->AsString() != "A");
  } else {
    b_exclui_tributacao->SetEnabled(linhas);
    if (!linhas) b_adiciona_tributacao->SetEnabled(true);
  }
  const bool outras = Q_Outra_Tributacao->Active() && !Q_Outra_Tributacao->IsEmpty();
  const QString origem = outras ? Q_Outra_Tributacao->FieldByName("ORIGEM")->AsString() : QString();
  b_modifica_tributacao->SetEnabled(outras && origem != "A");
  // Deleting another tax is also blocked when the note is in situation C or F; changing one does
  // not look at the situation here.
  b_del_tributacao->SetEnabled(outras && origem != "A" && Situacao() != "C" && Situacao() != "F");
}

void TF_Nota_Entrada_Detalhe_Novo::b_adiciona_tributacaoClick(TComponent *) {
  if (!b_adiciona_tributacao->Enabled()) return;
  if (Edit1->Text().trimmed().isEmpty()) {
    MessageDlg("Informe a Natureza de Operação!", mtError, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
    Abort();
  }
  // The note is saved before the line is opened, because the line refers to it by
  // SEQUENCIAL_NOTA_ENTRADA. It is then put back in edit so that the user can go on.
  if (!Editando()) MainTable->Edit();
  Grava();
  MainTable->Edit();
  // The dialog instance is shared between openings, so the controls this case needs are set each
  // time before it opens.
  FTributacao->rtipoimposto->SetEnabled(true);
  FTributacao->PnlTributacao->SetVisible(true);
  FTributacao->NovoRegistro(Q_Grid_Tributacao);
  PageControl1Change(PageControl1);
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_tributacaoClick(TComponent *) {
  if (!b_exclui_tributacao->Enabled()) return;
  if (!Q_Grid_Tributacao->Active() || Q_Grid_Tributacao->IsEmpty()) {
    Application->MessageBox("Não existe Tributação gerada para ser removida!", ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    Abort();
  }
  FTributacao->ExcluiRegistro(Q_Grid_Tributacao);
  // The grid is read again from the database, which also renews the formats and the state that
  // depends on its rows.
  abreGridTributacao();
  PageControl1Change(PageControl1);
}

// A click brings the nature of the line into the box. This matters beyond display: BeforePost
// writes the box into whatever line is posted.
void TF_Nota_Entrada_Detalhe_Novo::view_TributacaoCellClick(TComponent *) {
  if (!Q_Grid_Tributacao->Active() || Q_Grid_Tributacao->IsEmpty()) return;
  const QString codigo = Q_Grid_Tributacao->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString();
  bool numero = false;
  const double caixa = Edit1->Text().trimmed().toDouble(&numero);
  // The comparison is numeric, so "01102" equals 1102 and a blank box counts as 0. When they
  // match, the lookup of the name is skipped.
  if (codigo.isEmpty() || (numero ? caixa : 0) == codigo.toDouble()) return;
  Edit1->SetText(codigo);
  Label32->SetCaption(RetornaCampo("KOVRA_MAT.Natureza_Operacao", "Nome", "Codigo_Natureza_Operacao", "", codigo.toDouble())
                          .toString());
}

void TF_Nota_Entrada_Detalhe_Novo::b_add_tributacaoClick(TComponent *) {
  if (!b_add_tributacao->Enabled()) return;
  // The same save as in b_adiciona_tributacaoClick comes first, so the new line has a stored note
  // to refer to.
  if (!Editando()) MainTable->Edit();
  Grava();
  MainTable->Edit();
  FOutraTributacao->NovoRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_tributacaoClick(TComponent *) {
  if (!b_modifica_tributacao->Enabled()) return;
  // Clearing the flag sends later rebuilds from b_gera_tributacaoClick back to the current note.
  vNotaImportada = false;
  FOutraTributacao->AlteraRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_tributacaoClick(TComponent *) {
  if (!b_del_tributacao->Enabled()) return;
  FOutraTributacao->ExcluiRegistro(Q_Outra_Tributacao);
}

// A row without a company serves every company, since NVL replaces the null with the company asked
// for. When nothing matches, the result is an empty string and the new line is saved without an
// observation.
QVariant TF_Nota_Entrada_Detalhe_Novo::Observacao_Imposto(double CFOP, double Tipo_Imposto, double Tipo_Tributacao,
                                                          double Codigo_empresa) {
  auto q = NovaConsulta("SELECT /*PRG #1754*/ OBSERVACAO FROM KOVRA_MAT.OBSERVACAO_IMPOSTO\n"
                        "WHERE SEQUENCIAL_NATUREZA_OPERACAO = :SEQUENCIAL_NATUREZA_OPERACAO\n"
                        "  AND CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO AND CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO\n"
                        "  AND NVL(CODIGO_EMPRESA,:CODIGO_EMPRESA) = :CODIGO_EMPRESA",
                        {{"SEQUENCIAL_NATUREZA_OPERACAO", CFOP}, {"CODIGO_TIPO_IMPOSTO", Tipo_Imposto},
                         {"CODIGO_TIPO_TRIBUTACAO", Tipo_Tributacao}, {"CODIGO_EMPRESA", Codigo_empresa}});
  q->Open();
  return q->IsEmpty() ? QString() : q->FieldByName("OBSERVACAO")->AsString();
}

// Adds up the positive credits of tax type 1, leaving out taxation type 2 ("Isentas"). Credits of
// 100 and 50 of type 1 and 20 of type 2 give 150. A note without such lines gives 0 through NVL,
// and a sequence of zero or less gives 0 without a query.
double TF_Nota_Entrada_Detalhe_Novo::ValorNotaTransferenciaICMS(double SequencialNotaEntrada) {
  if (SequencialNotaEntrada <= 0) return 0;
  auto q = NovaConsulta("SELECT NVL(SUM(IMPOSTO_CREDITADO), 0) VALOR FROM KOVRA_MAT.TRIBUTACAO_ENTRADA\n"
                        "WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND ID_TIPO_IMPOSTO = 1 AND CODIGO_TIPO_TRIBUTACAO <> 2\n"
                        "  AND IMPOSTO_CREDITADO > 0",
                        {{"N", SequencialNotaEntrada}});
  q->Open();
  return q->FieldByName("VALOR")->AsFloat();
}
