// The freight apportionment of a freight invoice (the goods notes it carried), the files
// attached to the invoice and to its payable titles, and the freight letter it carries.
#include "Shell.h"
#include "U_Anexos.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Anexos_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"
#include "U_Nota_Entrada_Frete_Novo.h"
#include "Workstation.h"

#include <Dialogs.h>
#include <SysUtils.h>

#include <QDir>
#include <string_view>
#include <QFile>
#include <QFileInfo>

using namespace nota_entrada;

// Sets up the queries, grids, buttons and dialogs for three areas and handles their events: the
// goods notes linked to a freight invoice, the freight letter, and the attachments.
// CriaFreteAnexos has to run first, because it creates the buttons and dialog forms that the click
// handlers use. A click passes its guards, may save the invoice, hands the dataset to a dialog
// form and then reopens the query. While the dialog works on the dataset, AfterInsert fills in the
// keys and BeforePost can refuse the row. The handlers share the current invoice, read through
// Nota(), and the current row of each dataset.
void TF_Nota_Entrada_Detalhe_Novo::CriaFreteAnexos() {
  // ---- freight
  Q_Frete_Nota->SQL()->SetText(
      "SELECT A.SEQUENCIAL_FRETE_NOTA_ENTRADA, A.SEQUENCIAL_NOTA_FRETE, A.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA,\n"
      "  N.SERIE, N.ESPECIE, N.DATA_ENTRADA, N.VALOR_TOTAL, F.RAZAO_SOCIAL, F.CODIGO_FORNECEDOR\n"
      "FROM KOVRA_MAT.FRETE_NOTA_ENTRADA A\n"
      "  LEFT JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA\n"
      "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
      "WHERE A.SEQUENCIAL_NOTA_FRETE = :sequencial_nota_entrada ORDER BY N.NOTA_ENTRADA");
  // In the link table SEQUENCIAL_NOTA_FRETE is the freight invoice and SEQUENCIAL_NOTA_ENTRADA the
  // goods note it carried, so the query binds the open invoice to the first. Only these link
  // columns are written; the note number, supplier and value come from the joins and are for
  // display. The joins are outer, so a link whose goods note can't be found still shows up and can
  // be removed.
  Upd_Frete_Nota->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA)\n"
      "VALUES (:SEQUENCIAL_FRETE_NOTA_ENTRADA, :SEQUENCIAL_NOTA_FRETE, :SEQUENCIAL_NOTA_ENTRADA)");
  // The OLD_ parameter carries the key as it was before the edit, so the row is still found if the
  // key field was changed.
  Upd_Frete_Nota->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.FRETE_NOTA_ENTRADA SET SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_FRETE,\n"
      "  SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA");
  Upd_Frete_Nota->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.FRETE_NOTA_ENTRADA WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA");
  Q_Frete_Nota->AfterOpen = [](TDataSet *d) { d->FieldByName("VALOR_TOTAL")->SetDisplayFormat("###,###,##0.00"); };
  // The new link gets its key from the sequence and its freight side from the open invoice. The
  // goods note side stays null here and must be filled before the post, or BeforePost refuses the
  // row.
  Q_Frete_Nota->AfterInsert = [this](TDataSet *d) {
    auto s = NovaConsulta("SELECT /*PRG #1754*/ KOVRA_MAT.SQ_FRETE_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL ");
    s->Open();
    d->FieldByName("SEQUENCIAL_FRETE_NOTA_ENTRADA")->SetAsFloat(s->FieldByName("SEQUENCIAL")->AsFloat());
    d->FieldByName("SEQUENCIAL_NOTA_FRETE")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
  };
  Q_Frete_Nota->BeforePost = [this](TDataSet *d) { Q_Frete_NotaBeforePost(d); };
  DS_Frete_Nota = new TDataSource(this);
  DS_Frete_Nota->SetName("DS_Frete_Nota");
  DS_Frete_Nota->SetDataSet(Q_Frete_Nota);
  // The button pointer is taken by reference so that the member itself receives the new control.
  // At x 812 the buttons stand 8 pixels right of the grids, which end at 804, and tops 30 apart
  // leave 4 pixels between buttons 26 high.
  auto lateral = [this](TWinControl *pai, TSpeedButton *&b, const QString &nome, const QString &titulo,
                        const QString &dica, int top) {
    b = CreateControl<TSpeedButton>(this, pai, nome);
    b->SetBounds(812, top, 80, 26);
    b->SetCaption(titulo);
    b->SetHint(dica);
  };
  view_FreteNota = CriaGradeLeitura(this, tbsRateioFrete, "view_FreteNota", DS_Frete_Nota,
                                    {{"ESPECIE", "Esp.", 50}, {"NOTA_ENTRADA", "Nota Entrada", 90}, {"SERIE", "Série", 50},
                                     {"CODIGO_FORNECEDOR", "Fornecedor", 80}, {"RAZAO_SOCIAL", "Razão Social", 300},
                                     {"VALOR_TOTAL", "Valor", 110}});
  view_FreteNota->SetBounds(4, 4, 800, 180);
  lateral(tbsRateioFrete, B_Adiciona_Nota, "B_Adiciona_Nota", "Adiciona", "Adiciona", 4);
  lateral(tbsRateioFrete, B_Exclui_Nota, "B_Exclui_Nota", "Exclui", "Exclui", 34);
  B_Adiciona_Nota->OnClick = [this](TComponent *s) { B_Adiciona_NotaClick(s); };
  B_Exclui_Nota->OnClick = [this](TComponent *s) { B_Exclui_NotaClick(s); };
  MenuDaGrade(view_FreteNota, "PopupMenuFreteNota",
              {{"Adiciona", "Ins", B_Adiciona_Nota}, {"Exclui", "Ctrl+Del", B_Exclui_Nota}});
  F_Nota_Entrada_Frete_Novo = new TF_Nota_Entrada_Frete_Novo(this);

  // ---- freight letter
  Q_CartaFrete->SQL()->SetText(
      "SELECT C.ID_CTE CHAVE_CTE, C.NUMERO_DOCUMENTO NUMERO_CTE, C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_CTE,\n"
      "  L.ID_CTE_CARTA_FRETE CHAVE_CARTA_FRETE, TO_NUMBER(C.SERIE || C.NUMERO_DOCUMENTO) NUMERO_CARTA_FRETE,\n"
      "  L.VALOR_SUBCONTRATACAO VALOR_CARTA_FRETE, E.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL EMPRESA_CTE\n"
      "FROM KOVRA_FIS.CTE_CARTA_FRETE L JOIN KOVRA_FIS.CTE C ON C.ID_CTE = L.ID_CTE\n"
      "  LEFT JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
      "WHERE L.ID_CTE_CARTA_FRETE = :sequencial_carta_frete");
  // NUMERO_CARTA_FRETE is the series and the document number joined as text and turned back into a
  // number: series 1 and document 234 give 1234. Both parts must therefore be numeric, or the
  // query fails.
  Q_CartaFrete->AfterOpen = [](TDataSet *d) {
    for (const char *campo : {"VALOR_CTE", "VALOR_CARTA_FRETE"}) d->FieldByName(campo)->SetDisplayFormat("##,###,##0.00");
  };
  DS_CartaFrete = new TDataSource(this);
  DS_CartaFrete->SetName("DS_CartaFrete");
  DS_CartaFrete->SetDataSet(Q_CartaFrete);
  grpCartaFrete->SetHeight(84);
  int coluna = 0;
  // Lays the fields out four to a row, each label with its value 14 pixels below. EMPRESA_CTE is
  // index 6, so it lands in column 2 of the second row, at x 194 and y 48; its value runs from 62
  // to 78, inside the group height of 84. An eighth field would land at x 288, under the wide
  // company text.
  for (auto [campo, titulo] : std::initializer_list<std::pair<const char *, const char *>>{
           {"CHAVE_CTE", "Chave CTe"}, {"NUMERO_CTE", "Número CTe"}, {"VALOR_CTE", "Valor CTe"},
           {"CHAVE_CARTA_FRETE", "Chave Carta Frete"}, {"NUMERO_CARTA_FRETE", "Carta Frete"},
           {"VALOR_CARTA_FRETE", "Vlr Carta Frete"}, {"EMPRESA_CTE", "Empresa"}}) {
    const int x = 6 + (coluna % 4) * 94, y = 14 + (coluna / 4) * 34;
    CriaRotulo(this, grpCartaFrete, QString("lblCarta_") + campo, titulo, x, y, 90);
    auto *t = CreateControl<TDBText>(this, grpCartaFrete, QString("dbCarta_") + campo);
    t->SetDataSource(DS_CartaFrete);
    t->SetDataField(campo);
    // The string_view makes this compare the characters; with two plain char pointers, == would
    // compare addresses. The company name can take 280 pixels because it is the last field and has
    // no neighbour on its right.
    t->SetBounds(x, y + 14, campo == std::string_view("EMPRESA_CTE") ? 280 : 90, 16);
    ++coluna;
  }

  // ---- attachments
  Q_NotaEntradaAnexos->SQL()->SetText(
      "SELECT 'N' TIPO, 'Nota Entrada' ORIGEM, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO, A.ID_NOTA_ENTRADA_ANEXOS,\n"
      "  A.SEQUENCIAL_NOTA_ENTRADA, A.DESCRICAO, A.NOME_ARQUIVO\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA_ANEXOS A WHERE A.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
      "UNION ALL\n"
      "SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, X.ID_TITULO_PAGAR_ANEXOS, NULL, NULL, X.DESCRICAO, X.NOME_ARQUIVO\n"
      "FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS X JOIN KOVRA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR\n"
      "WHERE T.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
      "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada)\n"
      "  AND NOT EXISTS (SELECT 1 FROM KOVRA_PEC.ACERTO_FORMA_PAGAMENTO P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
      "UNION ALL\n"
      "SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, X.ID_TITULO_PAGAR_ANEXOS, NULL, NULL, X.DESCRICAO, X.NOME_ARQUIVO\n"
      "FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS X JOIN KOVRA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR\n"
      "  JOIN KOVRA_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "WHERE V.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
      "UNION ALL\n"
      "SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, X.ID_TITULO_PAGAR_ANEXOS, NULL, NULL, X.DESCRICAO, X.NOME_ARQUIVO\n"
      "FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS X JOIN KOVRA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR\n"
      "  JOIN KOVRA_PEC.ACERTO_FORMA_PAGAMENTO P ON P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
      "  JOIN KOVRA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = P.ID_ACERTO\n"
      "WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
      "ORDER BY 1, 3");
  // The list joins the invoice's own files (TIPO N) with those of its titles (TIPO T), which are
  // reached directly, through VENCIMENTOS_NOTA or through the ACERTO tables. UNION ALL drops no
  // duplicates, so the NOT EXISTS tests keep the direct route from repeating titles that the other
  // routes find. Title rows have a null ID_NOTA_ENTRADA_ANEXOS, so the update and delete below
  // match nothing for them. None of these statements writes ARQUIVO, the file content.
  UPD_NotaEntradaAnexos->InsertSQL()->SetText(
      "INSERT INTO KOVRA_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO)\n"
      "VALUES (:ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA, :DESCRICAO, :NOME_ARQUIVO)");
  UPD_NotaEntradaAnexos->ModifySQL()->SetText(
      "UPDATE KOVRA_MAT.NOTA_ENTRADA_ANEXOS SET DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO\n"
      "WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS");
  UPD_NotaEntradaAnexos->DeleteSQL()->SetText(
      "DELETE FROM KOVRA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS");
  Q_NotaEntradaAnexos->AfterInsert = [this](TDataSet *d) {
    // One id goes into two fields: ID_NOTA_ENTRADA_ANEXOS is the key that the INSERT stores, while
    // ID_ANEXO is the common id that AbreAnexo uses for both kinds of row.
    const double id = RetornaProximoSequencial("KOVRA_MAT.SQ_NOTA_ENTRADA_ANEXOS");
    d->FieldByName("ID_NOTA_ENTRADA_ANEXOS")->SetAsFloat(id);
    d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
    // TIPO, ORIGEM and ID_ANEXO are computed by the query and not stored. A row just inserted has
    // to be given them by hand to look like an invoice file until the list is read again.
    d->FieldByName("TIPO")->SetAsString("N");
    d->FieldByName("ORIGEM")->SetAsString("Nota Entrada");
    d->FieldByName("ID_ANEXO")->SetAsFloat(id);
  };
  // Abort raises a silent exception that cancels the post after the message has been shown. A
  // value made only of spaces counts as missing, and the file is tested first, so a row lacking
  // both gets just the file message.
  Q_NotaEntradaAnexos->BeforePost = [](TDataSet *d) {
    if (d->FieldByName("NOME_ARQUIVO")->AsString().trimmed().isEmpty()) {
      MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.", mtError, {mbOK});
      Abort();
    }
    if (d->FieldByName("DESCRICAO")->AsString().trimmed().isEmpty()) {
      MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.", mtError,
                 {mbOK});
      Abort();
    }
  };
  // Whether a file may be changed depends on the row, so the buttons are set again at each move
  // through the list.
  Q_NotaEntradaAnexos->AfterScroll = [this](TDataSet *) { Q_NotaEntradaAnexosAfterScroll(); };
  DS_NotaEntradaAnexos = new TDataSource(this);
  DS_NotaEntradaAnexos->SetName("DS_NotaEntradaAnexos");
  DS_NotaEntradaAnexos->SetDataSet(Q_NotaEntradaAnexos);
  view_Anexos = CriaGradeLeitura(this, tbsAnexos, "view_Anexos", DS_NotaEntradaAnexos,
                                 {{"ORIGEM", "Origem", 160}, {"DESCRICAO", "Descrição", 400}, {"NOME_ARQUIVO", "Arquivo", 220}});
  view_Anexos->SetBounds(4, 4, 800, 180);
  // A click opens the file only from the file name column, and the column pointer can be null. A
  // double click goes to the edit handler, which repeats the button's guards itself.
  view_Anexos->OnCellClick = [this](TColumn *c) {
    if (c && c->FieldName().compare("NOME_ARQUIVO", Qt::CaseInsensitive) == 0) AbreAnexo();
  };
  view_Anexos->OnDblClick = [this](TComponent *s) { B_ModificaAnexosClick(s); };
  lateral(tbsAnexos, B_AdicionaAnexos, "B_AdicionaAnexos", "Adiciona", "Adiciona Anexo", 4);
  lateral(tbsAnexos, B_ModificaAnexos, "B_ModificaAnexos", "Modifica", "Modifica Anexo", 34);
  lateral(tbsAnexos, B_ExcluiAnexos, "B_ExcluiAnexos", "Exclui", "Exclui Anexo", 64);
  B_AdicionaAnexos->OnClick = [this](TComponent *s) { B_AdicionaAnexosClick(s); };
  B_ModificaAnexos->OnClick = [this](TComponent *s) { B_ModificaAnexosClick(s); };
  B_ExcluiAnexos->OnClick = [this](TComponent *s) { B_ExcluiAnexosClick(s); };
  MenuDaGrade(view_Anexos, "PopupMenuAnexos",
              {{"Adiciona", "Ins", B_AdicionaAnexos}, {"Modifica", "Alt+Enter", B_ModificaAnexos},
               {"Exclui", "Ctrl+Del", B_ExcluiAnexos}});
  F_Nota_Entrada_Detalhe_Anexos_Novo = new TF_Nota_Entrada_Detalhe_Anexos_Novo(this);
}

// ---- freight

void TF_Nota_Entrada_Detalhe_Novo::B_Adiciona_NotaClick(TComponent *) {
  if (!B_Adiciona_Nota->Enabled()) return;
  // This comes before the link is inserted, because AfterInsert copies the invoice's
  // SEQUENCIAL_NOTA_ENTRADA into the new row.
  GravaAntesDeVincular();
  AbreDaNota(Q_Frete_Nota);
  F_Nota_Entrada_Frete_Novo->NovoRegistro(Q_Frete_Nota);
  // Reopened because the note number, supplier and value come from the joins and not from the
  // inserted row.
  AbreDaNota(Q_Frete_Nota);
}

void TF_Nota_Entrada_Detalhe_Novo::B_Exclui_NotaClick(TComponent *) {
  if (!B_Exclui_Nota->Enabled() || Q_Frete_Nota->IsEmpty()) return;
  F_Nota_Entrada_Frete_Novo->ExcluiRegistro(Q_Frete_Nota);
  AbreDaNota(Q_Frete_Nota);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Frete_NotaBeforePost(TDataSet *d) {
  // The goods note is read from the database because the joined fields of a new row aren't filled
  // by AfterInsert. The date comparison below relies on this result.
  auto carregada = Consulta("SELECT /*PRG #1754*/ nota_entrada, data_entrada from kovra_mat.nota_entrada "
                            "where sequencial_nota_entrada = :sequencial_nota_entrada ",
                            {{"sequencial_nota_entrada", d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
  // a link to no note would apportion the freight to nothing
  if (d->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull() || carregada->IsEmpty()) {
    // The number in the message has to come from the row being posted, since the lookup may have
    // returned nothing.
    MessageDlg("A nota de entrada " + d->FieldByName("NOTA_ENTRADA")->AsString() +
                   " não foi localizada para o fornecedor informado. Por favor, verifique!",
               mtError, {mbOK});
    Abort();
  }
  // Only the days are compared: entries at 08:00 and 17:30 on the same date count as equal.
  const QDate entrada = carregada->FieldByName("DATA_ENTRADA")->AsDateTime().date(),
              entradaFrete = Nota("DATA_ENTRADA")->AsDateTime().date();
  // A different date is allowed once confirmed. Any answer but Yes, including closing the dialog,
  // cancels the post; with equal dates nothing is asked.
  if (entrada != entradaFrete &&
      MessageDlg("A nota entrada " + carregada->FieldByName("NOTA_ENTRADA")->AsString() +
                     " a qual irá fazer o rateio possui data entrada " + entrada.toString("dd/MM/yyyy") +
                     " diferente da nota do frete " + entradaFrete.toString("dd/MM/yyyy") + ", deseja prosseguir ?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();
}

// ---- freight letter

void TF_Nota_Entrada_Detalhe_Novo::exibeCartaFrete() {
  // Closed first so that the letter of the invoice shown before can't remain. If this invoice has
  // none, the query stays closed and the group is hidden.
  Q_CartaFrete->Close();
  const bool possui = !Nota("SEQUENCIAL_CARTA_FRETE")->IsNull();
  if (possui) {
    Q_CartaFrete->ParamByName("sequencial_carta_frete")->SetAsFloat(Nota("SEQUENCIAL_CARTA_FRETE")->AsFloat());
    Q_CartaFrete->Open();
  }
  grpCartaFrete->SetVisible(possui);
}

// ---- attachments

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterScroll() {
  // In these situations the buttons keep the state they already have; without this return, moving
  // to an invoice file would enable them again.
  if (Situacao() == "F" || Situacao() == "C" || Situacao() == "R") return;
  // a title's files belong to the title
  const bool daNota = !Q_NotaEntradaAnexos->IsEmpty() && Q_NotaEntradaAnexos->FieldByName("TIPO")->AsString() == "N";
  B_ModificaAnexos->SetEnabled(daNota);
  B_ExcluiAnexos->SetEnabled(daNota);
}

void TF_Nota_Entrada_Detalhe_Novo::B_AdicionaAnexosClick(TComponent *) {
  if (!B_AdicionaAnexos->Enabled()) return;
  // The invoice is saved only if it is being edited, whereas B_Adiciona_NotaClick calls
  // GravaAntesDeVincular every time.
  if (Editando()) GravaAntesDeVincular();
  AbreDaNota(Q_NotaEntradaAnexos);
  F_Nota_Entrada_Detalhe_Anexos_Novo->NovoRegistro(Q_NotaEntradaAnexos);
  AbreDaNota(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ModificaAnexosClick(TComponent *) {
  // The grid's double click calls this directly, so the button state, the empty list and the title
  // rows must all be tested here. The tests come before the save, so a refused click saves
  // nothing.
  if (!B_ModificaAnexos->Enabled() || Q_NotaEntradaAnexos->IsEmpty() ||
      Q_NotaEntradaAnexos->FieldByName("TIPO")->AsString() != "N")
    return;
  if (Editando()) GravaAntesDeVincular();
  F_Nota_Entrada_Detalhe_Anexos_Novo->AlteraRegistro(Q_NotaEntradaAnexos);
  ReabreDataSet(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ExcluiAnexosClick(TComponent *) {
  // Same guards as for editing: a title's file can be opened from this list but not deleted from
  // it.
  if (!B_ExcluiAnexos->Enabled() || Q_NotaEntradaAnexos->IsEmpty() ||
      Q_NotaEntradaAnexos->FieldByName("TIPO")->AsString() != "N")
    return;
  if (Editando()) GravaAntesDeVincular();
  F_Nota_Entrada_Detalhe_Anexos_Novo->ExcluiRegistro(Q_NotaEntradaAnexos, true, mrYes);
  AbreDaNota(Q_NotaEntradaAnexos);
}

// Returns what AbreArquivoTemporario returns, or an empty string if the list is empty.
QString TF_Nota_Entrada_Detalhe_Novo::AbreAnexo() {
  if (Q_NotaEntradaAnexos->IsEmpty()) return {};
  const bool daNota = Q_NotaEntradaAnexos->FieldByName("TIPO")->AsString() == "N";
  // TIPO picks the table, since ID_ANEXO may hold an id from either one and the same number can
  // exist in both. The content is fetched here for the one file opened; the list query leaves it
  // out.
  auto anexo = Consulta(daNota ? "SELECT NOME_ARQUIVO, ARQUIVO FROM KOVRA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO"
                               : "SELECT NOME_ARQUIVO, ARQUIVO FROM KOVRA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO",
                        {{"ID_ANEXO", Q_NotaEntradaAnexos->FieldByName("ID_ANEXO")->AsFloat()}});
  // the stored name may carry a folder or a "..": only its name part is written, and only
  // into the user's own temporary folder
  const QString nome = QFileInfo(QString(anexo->FieldByName("NOME_ARQUIVO")->AsString()).replace('\\', '/')).fileName();
  // The attachment may have been deleted since the list was loaded; the call then gets an empty
  // name and no content.
  if (anexo->IsEmpty()) return AbreArquivoTemporario({}, {});
  // A stored name such as ..\notas\nf10.pdf arrives here as nf10.pdf. The backslashes were turned
  // into slashes first because QFileInfo splits on backslashes only on Windows.
  return AbreArquivoTemporario(nome, anexo->FieldByName("ARQUIVO")->AsBytes());
}
