// The database's check of an incoming invoice against its orders and receptions, the
// situation it leaves, the refund of advances it may bring, the "Conferência" tab and the
// release of the warnings by a user allowed to.
#include "U_Consulta_Divergencia_Baixar.h"
#include "U_Consulta_Divergencia_Detalhe_Novo.h"
#include "U_KOVRA.h"
#include "U_Login_Confirmacao.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"

#include "C_FormKit.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <memory>

// Gives the conference queries their statements, then builds the tab around them and wires its
// events. The queries, tbsConferencia, grpRecepcaoFisica, the three buttons and the
// BaixarDivergencias1 item must already exist, since they are used here without being created.
// Nothing is opened yet; AbreConferencia and pgcConferenciaChange do that once a note is known.
void TF_Nota_Entrada_Detalhe_Novo::CriaDivergencias() {
  // The row's SITUACAO is derived from the note and not from the divergence: with the note in F, C
  // or R every row shows R, otherwise P. With :CONSOLE at 0 all divergences are listed; at 1 those
  // already attached to an occurrence item are left out, because the other two inner pages show
  // them.
  Q_Compra->SQL()->SetText(
      "SELECT D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO, D.ID_NOTA_ENTRADA_DIVERGENCIA,\n"
      "       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R' ELSE 'P' END SITUACAO, N.SITUACAO SITUACAO_NOTA\n"
      "  FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND (:CONSOLE = 0 OR NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM O\n"
      "                                     WHERE O.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA))\n"
      " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA");
  // Only the divergences of type RF. b_baixarClick tests whether there are any and reads none of
  // the columns.
  Q_Divergencias->SQL()->SetText(
      "SELECT D.* FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND D.TIPO_DIVERGENCIA = 'RF'");
  // The typed name is trimmed and upper-cased but the stored one is compared as it is, so USUARIO
  // has to be stored in upper case to match. A single row is enough to grant the permission.
  Q_PermissaoBaixarDivergencias->SQL()->SetText(
      "SELECT * FROM KOVRA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND USUARIO = TRIM(UPPER(:USUARIO))");
  // TOLERANCIA_DESC is text made for display: 2.5 becomes "2.50", then "2,50%", and is padded on
  // the left to nine characters so the figures line up. A null tolerance reads as 0,00%.
  Q_DivergenciaRecepcaoFisica->SQL()->SetText(
      "SELECT X.*, SUBSTR(X.CODIGO_MATERIAL || ' - ' || X.DESCRICAO, 1, 255) PRODUTO,\n"
      "       LPAD(REPLACE(TO_CHAR(NVL(X.TOLERANCIA, 0), 'FM9999990.00'), '.', ',') || '%', 9) TOLERANCIA_DESC\n"
      "  FROM TABLE(KOVRA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:SEQUENCIAL_NOTA_ENTRADA)) X\n"
      " ORDER BY X.CODIGO_MATERIAL");
  // The supplier's advances tied to the note that still have a balance to offset: the
  // supplier by its tax number or its head office's, the company or its head office's.
  Qr_Ressarcimento->SQL()->SetText(
      "SELECT A.*, SUM(A.SALDO_COMPENSAR) OVER () TOTAL_SALDO_COMPENSAR FROM (\n"
      "  SELECT T.SEQUENCIAL_TITULO_PAGAR, T.VALOR VALOR_SALDO, T.VALOR SALDO_ADIANTAMENTO,\n"
      "         T.VALOR - NVL((SELECT SUM(V.VALOR_PAGO) FROM KOVRA_MAT.VENCIMENTOS_NOTA V\n"
      "                         WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0) SALDO_COMPENSAR\n"
      "    FROM KOVRA_FIN.TITULO_PAGAR T\n"
      "    JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
      "   WHERE T.ORIGEM IN ('A', 'T')\n"
      "     AND (F.CGC = :CGC_FORNECEDOR OR F.CGC_MATRIZ = :CGC_FORNECEDOR\n"
      "          OR F.CGC = (SELECT MAX(G.CGC_MATRIZ) FROM KOVRA_MAT.FORNECEDOR G WHERE G.CGC = :CGC_FORNECEDOR))\n"
      "     AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "          OR T.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM KOVRA_FIS.EMPRESA E\n"
      "                                   WHERE E.CODIGO_EMPRESA_MATRIZ = :CODIGO_EMPRESA))\n"
      "     AND EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA V\n"
      "                  WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "                    AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)) A\n"
      " WHERE A.SALDO_COMPENSAR > 0");

  // With the purchasing console: the divergences it took into a pending occurrence, and the
  // items of the occurrences it resolved.
  Q_DivergenciaCompra->SQL()->SetText(
      "SELECT D.DESCRICAO OCORRENCIA, D.VALOR_A, D.VALOR_B, D.TIPO, D.ID_NOTA_ENTRADA_DIVERGENCIA,\n"
      "       CASE WHEN N.SITUACAO IN ('F', 'C', 'R') THEN 'R' WHEN I.SITUACAO = 'A' THEN 'R' ELSE 'P' END SITUACAO,\n"
      "       N.SITUACAO SITUACAO_NOTA, O.ID_NOTA_ENTRADA_OCORRENCIA,\n"
      "       DECODE(O.SITUACAO, 'P', 'Pendente', 'A', 'Aguardando Aprovação', 'R', 'Resolvida', 'Pendente') SITUACAO_OCORRENCIA\n"
      "  FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM I ON I.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA_OCORRENCIA O ON O.ID_NOTA_ENTRADA_OCORRENCIA = I.ID_NOTA_ENTRADA_OCORRENCIA\n"
      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(O.SITUACAO, 'P') <> 'R'\n"
      " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA");
  // Takes the occurrences in situation R, the complement of Q_DivergenciaCompra, so an item shows
  // on one page or the other. The left join keeps items that have no purchasing occurrence chosen;
  // their description and operation stay blank. Ordering by occurrence first keeps the rows of one
  // group together.
  Q_ItensOcorencias->SQL()->SetText(
      "SELECT I.ID_NOTA_ENTRADA_OCORRENCIA, I.ID_NOTA_ENTRADA_OCORR_ITEM, D.DESCRICAO,\n"
      "       DECODE(I.TIPO_DIVERGENCIA, 'NO', 'Nota Entrada x Ordem Compra', 'NF', 'Nota Entrada x Físico') TIPO_DIVERGENCIA,\n"
      "       DECODE(I.SITUACAO, 'P', 'Pendente', 'N', 'Aguardando Aprovação', 'A', 'Aprovada', 'R', 'Reprovada') SITUACAO,\n"
      "       I.ID_OCORRENCIAS_COMPRAS, C.DESCRICAO DESCRICAO_OCORRENCIA, C.OPERACAO, C.NECESSITA_JUSTIFICATIVA,\n"
      "       C.NECESSITA_APROVACAO, I.JUSTIFICATIVA, I.NECESSITA_DEVOLUCAO_INTEGRAL, I.NECESSITA_AJUSTES,\n"
      "       I.NECESSITA_COMPLEMENTO, I.NECESSITA_DEVOLUCAO_PARCIAL, I.ACEITA_ENTREGA_PARCIAL\n"
      "  FROM KOVRA_MAT.NOTA_ENTRADA_OCORR_ITEM I\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA D ON D.ID_NOTA_ENTRADA_DIVERGENCIA = I.ID_NOTA_ENTRADA_DIVERGENCIA\n"
      "  JOIN KOVRA_MAT.NOTA_ENTRADA_OCORRENCIA O ON O.ID_NOTA_ENTRADA_OCORRENCIA = I.ID_NOTA_ENTRADA_OCORRENCIA\n"
      "  LEFT JOIN KOVRA_MAT.OCORRENCIAS_COMPRAS C ON C.ID_OCORRENCIAS_COMPRAS = I.ID_OCORRENCIAS_COMPRAS\n"
      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND O.SITUACAO = 'R'\n"
      " ORDER BY I.ID_NOTA_ENTRADA_OCORRENCIA, I.ID_NOTA_ENTRADA_OCORR_ITEM");

  // the tab's buttons above its pages, the release panels below them
  auto *botoes = CreateControl<TPanel>(this, tbsConferencia, "pnlBotoesConferencia");
  botoes->SetAlign(alTop);
  botoes->SetHeight(32);
  botoes->SetBevelOuter(bvNone);
  // The buttons were created elsewhere, so they are moved into the panel, which holds the top
  // strip while the page control fills the rest.
  for (TBitBtn *b : {btnBaixarDivergencias, btnReabrirDivergencias, btnEnviarAnalise}) b->SetParent(botoes);
  pgcConferencia = CreateControl<TPageControl>(this, tbsConferencia, "pgcConferencia");
  pgcConferencia->SetAlign(alClient);
  tbsDivergenciasNota = Aba(pgcConferencia, "tbsDivergenciasNota", "Divergências Nota");
  tbsDivergenciasOrdemCompra = Aba(pgcConferencia, "tbsDivergenciasOrdemCompra", "Divergências Ordem Compra x Nota");
  tbsDivergenciasConsole = Aba(pgcConferencia, "tbsDivergenciasConsole", "Divergências Resolvidas pelo Console");
  // Attached after the three pages are added, so building the tab cannot run the handler and its
  // queries.
  pgcConferencia->OnChange = [this](TComponent *s) { pgcConferenciaChange(s); };
  // a divergence in red, a warning in black; the selected row white on blue
  const auto pintaDivergencias = [](TDBGrid *g, TDataSet *d) {
    // Shared by two grids, each with its own data set; the lambda keeps copies of both pointers,
    // so grid and query must live as long as the event can fire. While a cell is drawn the data
    // set's fields give the values of that cell's row. Font and brush are set first because
    // DefaultDrawColumnCell paints with whatever the canvas then holds.
    g->OnDrawColumnCell = [g, d](TComponent *, const TRect &Rect, int DataCol, TColumn *Column, TGridDrawState State) {
      TCanvas *canvas = g->Canvas();
      if (State & gdSelected) {
        canvas->Font()->SetColor(clWhite);
        canvas->Brush()->SetColor(TColor(6956042));
      } else {
        canvas->Font()->SetColor(d->FieldByName("TIPO")->AsString() == "O" ? clRed : clBlack);
      }
      g->DefaultDrawColumnCell(Rect, DataCol, Column, State);
    };
  };
  DS_Compra = CriaFonteLeitura(this, "DS_Compra", Q_Compra);
  DS_DivergenciaRecepcaoFisica = CriaFonteLeitura(this, "DS_DivergenciaRecepcaoFisica", Q_DivergenciaRecepcaoFisica);
  view_Compra = CriaGradeLeitura(this, tbsDivergenciasNota, "view_Compra", DS_Compra,
                                 {{"TIPO", "Tipo", 40}, {"OCORRENCIA", "Ocorrência", 460}, {"VALOR_A", "Valor A", 110},
                                  {"VALOR_B", "Valor B", 110}, {"Situacao", "Situação", 70}});
  // A fixed height at the top leaves the rest of the page to grpRecepcaoFisica when
  // AbreConferencia puts it here.
  view_Compra->SetAlign(alTop);
  view_Compra->SetHeight(90);
  pintaDivergencias(view_Compra, Q_Compra);
  view_DivergenciaCompra =
      CriaGradeLeitura(this, tbsDivergenciasOrdemCompra, "view_DivergenciaCompra",
                       CriaFonteLeitura(this, "DS_DivergenciaCompra", Q_DivergenciaCompra),
                       {{"TIPO", "Tipo", 40}, {"OCORRENCIA", "Ocorrência", 420}, {"VALOR_A", "Valor A", 110},
                        {"VALOR_B", "Valor B", 110}, {"Situacao", "Situação", 70},
                        {"ID_NOTA_ENTRADA_OCORRENCIA", "Ocorrência Console", 110},
                        {"SITUACAO_OCORRENCIA", "Situação Ocorrência", 150}});
  // Laid out like view_Compra, since this page receives grpRecepcaoFisica instead when the console
  // is in use.
  view_DivergenciaCompra->SetAlign(alTop);
  view_DivergenciaCompra->SetHeight(90);
  pintaDivergencias(view_DivergenciaCompra, Q_DivergenciaCompra);
  view_ItensOcorencias = CriaGradeLeitura(
      this, tbsDivergenciasConsole, "view_ItensOcorencias", CriaFonteLeitura(this, "DS_ItensOcorencias", Q_ItensOcorencias),
      {{"ID_NOTA_ENTRADA_OCORRENCIA", "Ocorrência", 80}, {"DESCRICAO", "Divergência", 330},
       {"TIPO_DIVERGENCIA", "Tipo", 170}, {"SITUACAO", "Situação", 130}, {"DESCRICAO_OCORRENCIA", "Ocorrência Compras", 200},
       {"OPERACAO", "Operação", 120}, {"JUSTIFICATIVA", "Justificativa", 200}});
  view_ItensOcorencias->SetAlign(alClient);
  // The group is aligned to fill its parent, so it takes the space under the 90-high grid of
  // whichever page it is moved to.
  grpRecepcaoFisica->SetAlign(alClient);
  view_RecepcaoFisica = CriaGradeLeitura(
      this, grpRecepcaoFisica, "view_RecepcaoFisica", DS_DivergenciaRecepcaoFisica,
      {{"PRODUTO", "Produto", 220}, {"UNIDADE_ENTRADA", "Unidade", 60}, {"TOLERANCIA_DESC", "Tolerância", 80},
       {"QTDE_NOTA", "Nota Fiscal Pç", 90}, {"PESO_NOTA", "Nota Fiscal Kg", 100}, {"QTDE_RECEPCAO", "Recepção Pç", 90},
       {"PESO_RECEPCAO", "Recepção Kg", 100}, {"DIFERENCA_QTDE", "Diferença Pç", 90},
       {"DIFERENCA_PESO", "Diferença Kg", 100}});
  // how the material's difference is to be resolved, below its grid
  auto *resolucao = CreateControl<TGroupBox>(this, grpRecepcaoFisica, "grpResolucaoDivergencia");
  resolucao->SetCaption("Resolução da Divergência");
  resolucao->SetAlign(alBottom);
  resolucao->SetHeight(48);
  mmComoResolver = CreateControl<TDBMemo>(this, resolucao, "mmComoResolver");
  mmComoResolver->SetAlign(alClient);
  // Bound to the same source as the reception grid, so the text follows the material selected
  // there.
  mmComoResolver->SetDataSource(DS_DivergenciaRecepcaoFisica);
  mmComoResolver->SetDataField("COMO_RESOLVER");
  mmComoResolver->SetReadOnly(true);
  view_RecepcaoFisica->SetAlign(alClient);
  view_RecepcaoFisica->OnDrawColumnCell = [this](TComponent *, const TRect &Rect, int DataCol, TColumn *Column,
                                                 TGridDrawState State) {
    TCanvas *canvas = view_RecepcaoFisica->Canvas();
    TDataSet *r = Q_DivergenciaRecepcaoFisica;
    // The style is set for every cell, also to none, because the canvas keeps it from one cell to
    // the next; without the reset, the strike-out of a disregarded material would run on into the
    // following rows.
    canvas->Font()->SetStyle(r->FieldByName("DESCONSIDERAR")->AsString() == "1" ? fsStrikeOut : TFontStyles{});
    // Selection is tested first, so a selected row is white even where the weight difference is
    // negative. Otherwise -2.5 in DIFERENCA_PESO is drawn red and bold in that cell alone, while 0
    // or 3 stays black. The bold style replaces the one set above.
    if (State & gdSelected) {
      canvas->Font()->SetColor(clWhite);
      canvas->Brush()->SetColor(TColor(6956042));
    } else if (Column->FieldName() == "DIFERENCA_PESO" && r->FieldByName("DIFERENCA_PESO")->AsFloat() < 0) {
      canvas->Font()->SetColor(clRed);
      canvas->Font()->SetStyle(fsBold);
    } else {
      canvas->Font()->SetColor(clBlack);
    }
    view_RecepcaoFisica->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  // The button and the menu item share one handler, so both go through the same checks.
  btnBaixarDivergencias->OnClick = [this](TComponent *s) { b_baixarClick(s); };
  BaixarDivergencias1->OnClick = [this](TComponent *s) { b_baixarClick(s); };
}

// Asked again on each call and not kept, so the answer follows the company of the current note. A
// null parameter counts as 0, and only 1 turns the console on.
bool TF_Nota_Entrada_Detalhe_Novo::UsaConsoleDivergencia() const {
  return RetornaCampo("KOVRA_MAT.NOTA_ENTRADA_PARAMETROS", "NVL(UTILIZA_CONSOLE_DIVERGENCIA, 0)", "CODIGO_EMPRESA", "",
                      Nota("CODIGO_EMPRESA")->AsFloat())
             .toInt() == 1;
}

void TF_Nota_Entrada_Detalhe_Novo::AbreCompra() {
  // Closed first so that reopening runs the statement again with the new parameters and shows what
  // the last validation left.
  Q_Compra->Close();
  Q_Compra->ParamByName("CONSOLE")->SetAsInteger(UsaConsoleDivergencia() ? 1 : 0);
  Q_Compra->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  Q_Compra->Open();
}

// Loads the conference tab for the current note and arranges it for the company's choice about the
// console. The page visibility is settled first, because the choice of active page below depends
// on it.
void TF_Nota_Entrada_Detalhe_Novo::AbreConferencia() {
  const bool console = UsaConsoleDivergencia();
  tbsDivergenciasOrdemCompra->SetTabVisible(console);
  tbsDivergenciasConsole->SetTabVisible(console);
  AbreCompra();
  AbreDaNota(Q_DivergenciaRecepcaoFisica);
  // There is a single reception group for both layouts. It moves to the purchase order page with
  // the console and back to the note page without it, so it is never shown twice.
  grpRecepcaoFisica->SetParent(console ? tbsDivergenciasOrdemCompra : tbsDivergenciasNota);
  // The active page may just have been hidden, for instance when the previous note's company used
  // the console and this one's does not. The note page is the fallback because it is never hidden
  // here.
  if (!pgcConferencia->ActivePage() || !pgcConferencia->ActivePage()->TabVisible())
    pgcConferencia->SetActivePage(tbsDivergenciasNota);
  // Called directly so that the page's data is loaded even when the active page has not changed.
  pgcConferenciaChange(pgcConferencia);
}

// The inner page shown, then what its change brings.
void TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange(TComponent *) {
  TTabSheet *pagina = pgcConferencia->ActivePage();
  const bool console = UsaConsoleDivergencia();
  // Drops any filter left on Q_Compra, so the pages start from the full list.
  Q_Compra->SetFiltered(false);
  if (pagina == tbsDivergenciasNota) {
    // Without the console the list opened by AbreConferencia still holds. With it, divergences can
    // have moved into occurrences since then, so the list is read again.
    if (console) AbreCompra();
  } else if (pagina == tbsDivergenciasOrdemCompra) {
    AbreDaNota(Q_DivergenciaCompra);
    // There is nothing to send for analysis when no divergence is in a pending occurrence. The
    // caption turns to undoing the sending when SITUACAO_NOTA is "O".
    btnEnviarAnalise->SetEnabled(!Q_DivergenciaCompra->IsEmpty());
    btnEnviarAnalise->SetCaption(Nota("SITUACAO_NOTA")->AsString() == "O" ? "Desfazer Envio" : "Enviar para Análise");
  } else if (pagina == tbsDivergenciasConsole) {
    AbreDaNota(Q_ItensOcorencias);
    // Groups the rows by occurrence, so the items of one occurrence appear under a common heading.
    view_ItensOcorencias->ColumnByFieldName("ID_NOTA_ENTRADA_OCORRENCIA")->SetGroupIndex(0);
  }
}

// Has the database validate the note, counts what it recorded and turns the counts into the note's
// situation, then works out the refund, shows the result and sets the release buttons. The order
// matters: the count needs the validation's rows, and the refund, the windows and the buttons need
// the situation. The new situation is written to the record in edit mode and no Grava follows
// here, so it is not stored until the record is next saved.
void TF_Nota_Entrada_Detalhe_Novo::Verifica_Divergencia() {
  // 1
  if (Editando()) {
    // The validation runs in the database and reads the stored note, so pending edits are saved
    // first; otherwise it would judge the old values. Edit then gives back the state the user was
    // in.
    Grava();
    MainTable->Edit();
  }
  const double nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat();
  // 2, 3
  NovaConsulta("BEGIN\n  KOVRA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA);\nEND;", {{"SEQUENCIAL_NOTA", nota}})
      ->ExecSQL();
  NovaConsulta("BEGIN\n  KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
               "  KOVRA_FIN.PKG_TITULO_PAGAR.CONCATENA_ITENS_OBS_TITULO(:SEQUENCIAL_NOTA);\n"
               "  KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;",
               {{"SEQUENCIAL_NOTA", nota}})
      ->ExecSQL();
  // 4
  auto conta = NovaConsulta("SELECT NVL(SUM(DECODE(TIPO, 'O', 1, 0)), 0) DIVERGENCIAS,\n"
                            "       NVL(SUM(DECODE(TIPO, 'A', 1, 0)), 0) ADVERTENCIAS\n"
                            "  FROM KOVRA_MAT.NOTA_ENTRADA_DIVERGENCIA\n"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND NVL(SITUACAO, 'P') <> 'R'",
                            {{"N", nota}});
  conta->Open();
  // Divergences marked R are not counted and a null situation counts as P. Rows O, A, A with one A
  // marked R give 1 and 1. A sum over no rows is null, which NVL turns into 0, so there is always
  // one row to read.
  const int divergencias = conta->FieldByName("DIVERGENCIAS")->AsInteger();
  const int advertencias = conta->FieldByName("ADVERTENCIAS")->AsInteger();
  // 5: a cost refresh that fails leaves the note to be looked at
  bool custoFalhou = false;
  if (Nota("IMPORTADA")->AsInteger() == 1) {
    try {
      atualizaDadosCustoMedioUnitario();
    } catch (const std::exception &) {
      // The failure is not passed on. It is remembered so that a note with no divergences and no
      // warnings still ends as V and not as closed.
      custoFalhou = true;
      encontrouDivergencia = true;
    }
  }
  // 6
  if (!Editando()) MainTable->Edit();
  const bool console = UsaConsoleDivergencia();
  // One divergence outweighs any number of warnings: 1 and 3 give D, 0 and 2 give V, 0 and 0 give
  // F, unless the cost refresh failed, which gives V.
  if (divergencias > 0) {
    Nota("SITUACAO")->SetAsString("D");
    Nota("DESCRICAO_SITUACAO")->SetAsString("DIVERGÊNCIAS");
  } else if (advertencias > 0 || custoFalhou) {
    Nota("SITUACAO")->SetAsString("V");
    Nota("DESCRICAO_SITUACAO")->SetAsString("ADVERTÊNCIAS");
  } else {
    Nota("SITUACAO")->SetAsString("F");
    Nota("DESCRICAO_SITUACAO")->SetAsString("FECHADA");
    AbreConferencia();
    // Set only when the note closes; D and V leave the flag as it was.
    EnviaWebHooks = "S";
  }
  const bool pendente = Situacao() == "D" || Situacao() == "V";
  // An imported note opens no window here; the flag is what tells the rest of the form that
  // something was found.
  if (pendente && vNotaImportada) encontrouDivergencia = true;
  // 7
  if (V_Ressarcimento_Automatico != "N") calculaValorRessarcimento();
  // 8
  if (pendente && !vNotaImportada) {
    // Without the console the divergences are shown in a window of their own, created on first
    // use, owned by this form and reused afterwards. It opens only if AbreDaNota returns true.
    // ShowModal waits for it to close, so the tab is loaded after the user has finished there.
    if (!console) {
      if (!FDivergencias) FDivergencias = new TF_Consulta_Divergencia_Detalhe_Novo(this);
      if (FDivergencias->AbreDaNota(nota)) FDivergencias->ShowModal();
    }
    AbreConferencia();
  }
  // 9
  btnBaixarDivergencias->SetEnabled(Situacao() == "V");
  btnReabrirDivergencias->SetEnabled(false);
  BaixarDivergencias1->SetEnabled(Situacao() == "V");
  ReabrirDivergencias1->SetEnabled(false);
}

// Puts into VALOR_RESSARCIMENTO the balance still to offset from the advances tied to the note.
// With V_Ressarcimento_Automatico at "N" the query is not opened and 0 is written; with "P" the
// user may be asked first; with other values the amount is taken without a question. The record is
// left in edit mode, unsaved.
void TF_Nota_Entrada_Detalhe_Novo::calculaValorRessarcimento() {
  double valor = 0;
  if (V_Ressarcimento_Automatico != "N") {
    Qr_Ressarcimento->Close();
    Qr_Ressarcimento->ParamByName("CGC_FORNECEDOR")->SetAsString(Nota("CGC_FORNECEDOR")->AsString());
    Qr_Ressarcimento->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Nota("CODIGO_EMPRESA")->AsFloat());
    Qr_Ressarcimento->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    Qr_Ressarcimento->Open();
    // The total is a window sum repeated on each row, so the first row is enough. An advance of
    // 1000 with 300 paid leaves 700; another of 500 fully paid is filtered out before the sum, and
    // the total is 700. With no rows the amount stays 0.
    if (!Qr_Ressarcimento->IsEmpty()) valor = Qr_Ressarcimento->FieldByName("TOTAL_SALDO_COMPENSAR")->AsFloat();
  }
  // The question comes only while the note has no refund yet. A stored 250 with a balance now of
  // 300 is replaced by 300 without asking. Answering no writes 0, so the question returns at the
  // next calculation.
  if (V_Ressarcimento_Automatico == "P" && !Qr_Ressarcimento->IsEmpty() && Nota("VALOR_RESSARCIMENTO")->AsFloat() == 0) {
    const auto moeda = [](double v) { return FormatFloat("#,###,##0.00", v); };
    const QString pergunta =
        "O(s) adiantamentos(s) selecionados(s) de (R$ " +
        moeda(Qr_Ressarcimento->FieldByName("SALDO_ADIANTAMENTO")->AsFloat()) +
        ") ultrapassam o Valor do Acerto (R$ " + moeda(Nota("VALOR_TOTAL")->AsFloat()) +
        "), restando um Saldo a Compensar de (R$ " + moeda(valor) + ").  Deseja gerar um ressarcimento neste valor?";
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) valor = 0;
  }
  // A field can be assigned only while its data set is being edited, and callers may arrive in
  // either state.
  if (!Editando()) MainTable->Edit();
  Nota("VALOR_RESSARCIMENTO")->SetAsFloat(valor);
}

// Releases the note's warnings and closes it. The checks run from the physical reception to the
// user's permission and then to the company's way of releasing, and each refusal returns before
// the note is touched. Only the direct path at the end asks for a justification and writes the
// release itself.
void TF_Nota_Entrada_Detalhe_Novo::b_baixarClick(TComponent *) {
  // 1
  EnviaWebHooks = "N";
  const double empresa = Nota("CODIGO_EMPRESA")->AsFloat();
  // 2
  AbreDaNota(Q_Divergencias);
  // Divergences of type RF block the release only under stock control version 2; with another
  // version they go on to the next checks. The configuration is read only if there are such rows.
  if (!Q_Divergencias->IsEmpty() && RetornaConfiguracao("VERSAO_CONTROLE_ESTOQUE").toInt() == 2) {
    MessageDlg("Não é possível baixar divergências do tipo Recepção Física.", mtWarning, {mbOK});
    return;
  }
  // 3
  if (RetornaCampo("KOVRA_MAT.PARAMETRO_MATERIAIS", "NVL(PERMITE_BAIXAR_DIVERGENCIA_NE, 0)", "CODIGO_EMPRESA", "",
                   empresa)
          .toInt() == 1) {
    QString usuario;
    // The callback copies the name confirmed in the login window, and the permission below is
    // looked up for that name within the note's company. Cancelling ends the release.
    if (!ConfirmaLogin(this, [&](TF_Login_Confirmacao &l) { usuario = l.current_user; })) return;
    Q_PermissaoBaixarDivergencias->Close();
    Q_PermissaoBaixarDivergencias->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    Q_PermissaoBaixarDivergencias->ParamByName("USUARIO")->SetAsString(usuario);
    Q_PermissaoBaixarDivergencias->Open();
    if (Q_PermissaoBaixarDivergencias->IsEmpty()) {
      MessageDlg("ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em Parâmetros de Materiais, aba "
                 "Compras, sub-aba Usuários!",
                 mtWarning, {mbOK});
      return;
    }
  }
  // 4
  if (RetornaCampo("KOVRA_MAT.NOTA_ENTRADA_PARAMETROS", "NVL(FORMA_BAIXAR_DIVERGENCIA, 0)", "CODIGO_EMPRESA", "",
                   empresa)
          .toInt() != 0) {
    // With a nonzero release form the work is handed to these two methods, in this order, and the
    // direct release below is skipped.
    verificaAdvertencia();
    verificaWorkflow();
    return;
  }
  verificaAdvertenciaObrigatoria();
  // The smart pointer frees the dialog on the cancelled path as well as at the end. It has to stay
  // alive past ShowModal, since Memo1 is read further down.
  std::unique_ptr<TF_Consulta_Divergencia_Baixar> justificativa(new TF_Consulta_Divergencia_Baixar(this));
  if (justificativa->ShowModal() != mrOk) return;
  // The release is stamped with the database session's user and the server's clock, so the
  // workstation's time plays no part.
  auto agora = NovaConsulta("SELECT /*PRG #1754*/ user, sysdate FROM DUAL");
  agora->Open();
  if (!Editando()) MainTable->Edit();
  // Read by position: column 0 is the user and column 1 the date with its time, so the select list
  // must keep that order.
  Nota("USUARIO_BAIXA_DIVERGENCIA")->SetValue(agora->Fields(0)->Value());
  Nota("DATA_BAIXA_DIVERGENCIA")->SetValue(agora->Fields(1)->Value());
  Nota("JUSTIFICATIVA_BAIXA_DIVERGEN")->SetAsString(justificativa->Memo1->Text());
  Nota("DESCRICAO_SITUACAO")->SetAsString("FECHADA");
  Nota("SITUACAO")->SetAsString("F");
  EnviaWebHooks = "S";
  Tipo_Operacao = "I";
  // Done before Grava so that one save stores the situation, the justification and the refund
  // together. The situation is already F at this point.
  if (V_Ressarcimento_Automatico != "N") calculaValorRessarcimento();
  Grava();
  // Returns to edit mode after the save, as Verifica_Divergencia does.
  MainTable->Edit();
  // Passes false for a note in F, C or R and true for any other situation. It is evaluated after
  // the save, so it reflects the situation the record then holds.
  ativaDesativaTela(!QStringList{"F", "C", "R"}.contains(Situacao()));
}
