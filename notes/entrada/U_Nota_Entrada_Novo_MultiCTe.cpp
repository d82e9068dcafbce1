// The browser's "Multi CTe" tab: the CT-e the transport-management integration brought back
// for the loads, each turned unattended into an incoming freight invoice by the mapping
// screen of its layout. Nothing here shows a box: every refusal and error is written to the
// row's log, which the list shows in its "Erro" column.
#include "U_Nota_Entrada_Novo.h"

#include "Biblioteca.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Mapeamento.h"

#include <ComCtrls.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <Forms.h>
#include <StdCtrls.h>
#include <SysUtils.h>
#include <cxGrid.h>
#include <SupplierDocument.h>

#include <optional>

namespace {

const char *const DescricaoSituacaoCTe =
    "DECODE(I.CTE_SITUACAO, 'A', 'Autorizada', 'C', 'Cancelada', 'G', 'Denegada', 'D', 'Digitação',\n"
    "    'P', 'Processamento', 'R', 'Rejeitada', 'T', 'Transmitida', 'V', 'Validada', 'I', 'Incompleta')";

// One part of the list: the table, its kind, the columns only the load's CT-e has and how the
// destined-document row of the key joins (the complement needs one).
QString ParteMultiCTE(const QString &Tabela, const QString &Id, const QString &Tipo, const QString &DaCarga,
                      const QString &JuncaoMde) {
  // The text is built by concatenation, so the arguments must stay fixed SQL pieces and never user
  // input. Both halves must yield the same columns in the same order and type for the UNION ALL.
  // The MIN and MAX subqueries pick one row per join, which keeps one line per CT-e: with invoices
  // 120 and 135 entered for the same key, only 135 shows. The issuer's name falls back from the
  // destined document to the supplier, then to the client.
  return "SELECT " + Id + " ID_ITEM_MULTICTE, " + DaCarga +
         ",\n"
         "  I.INTEGRADO, I.PROTOCOLO_INTEGRACAO, I.CTE_NUMERO, I.CTE_SERIE, I.CTE_CHAVE_ACESSO, I.CTE_DATA_EMISSAO,\n"
         "  I.CTE_SITUACAO, " + DescricaoSituacaoCTe + " DESCRICAO_CTE_SITUACAO,\n"
         "  CASE WHEN I.CTE_XML IS NULL THEN 'Não' ELSE 'Sim' END CTE_XML, '" + Tipo + "' TIPO, I.CTE_LOG_ERROS,\n"
         "  I.CTE_FINALIZADO, MDE.ID_MDECONSULTARETORNO, MDE.CHAVE, MDE.SITUACAO_NFE, MDE.SERIE, MDE.NNF,\n"
         "  MDE.CNPJ_EMITENTE, NVL(MDE.NOME_EMITENTE, NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL)) NOME_EMITENTE,\n"
         "  MDE.VALOR_TOTAL, MDE.DHEMI, MDE.HANDLE, MDE.TIPO_CONSULTA ESPECIE,\n"
         "  DECODE(MDE.XML_DOWNLOAD, 'S', 'Sim', 'Não') XML_MDE, MDE.ARQUIVO_XML_INVALIDO,\n"
         "  MDE.CIENCIAOPERACAO_CONFIRMADA, NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) CODIGO_CLIENTE_FORNECEDOR,\n"
         "  N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO SITUACAO_NOTA_ENTRADA, N.NOTA_ENTRADA,\n"
         "  N.DATA_EMISSAO DATA_EMISSAO_NOTA_ENTRADA, N.SERIE SERIE_NOTA_ENTRADA\n"
         "FROM " + Tabela + " I\n"
         // a key listed for two companies of the group, or entered by two, shows once
         "  " + JuncaoMde + " KOVRA_FIS.MDE_CONSULTARETORNO MDE ON MDE.ID_MDECONSULTARETORNO =\n"
         "       (SELECT MIN(M2.ID_MDECONSULTARETORNO) FROM KOVRA_FIS.MDE_CONSULTARETORNO M2\n"
         "         WHERE M2.CHAVE = I.CTE_CHAVE_ACESSO)\n"
         "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = (SELECT MIN(F2.CODIGO_FORNECEDOR)\n"
         "       FROM KOVRA_MAT.FORNECEDOR F2 WHERE KOVRA.SO_NUMERO(F2.CGC) = KOVRA.SO_NUMERO(MDE.CNPJ_EMITENTE))\n"
         "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = (SELECT MIN(C2.CODIGO_CLIENTE)\n"
         "       FROM KOVRA_FIN.CLIENTE C2 WHERE KOVRA.SO_NUMERO(C2.CGC) = KOVRA.SO_NUMERO(MDE.CNPJ_EMITENTE))\n"
         "  LEFT JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = (SELECT MAX(N2.SEQUENCIAL_NOTA_ENTRADA)\n"
         "       FROM KOVRA_MAT.NOTA_ENTRADA N2 WHERE N2.CHAVE_ACESSO_NFE = I.CTE_CHAVE_ACESSO)\n"
         "WHERE NVL(I.CTE_FINALIZADO, 0) = 0\n"
         "  AND (TRUNC(I.CTE_DATA_EMISSAO) BETWEEN :data_inicial AND :data_final OR :ELIMINAR_FILTRO_DATA = 1)\n"
         "/*FILTRO*/\n";
}

// The first half names the columns of the union, so ID_ITEM_MULTICTE holds an id of either table
// and only TIPO tells which. DaCarga must supply five columns in each half; the complement fills
// them with nulls and a fixed 'Não'. The ORDER BY closes the whole union, not just its second
// half.
QString SQLMultiCTE() {
  return ParteMultiCTE("KOVRA_VEN.ITEM_MULTICTE", "I.ID_ITEM_MULTICTE", "MultiCTe",
                       "I.SEQUENCIAL_ROMANEIO, I.SEQUENCIAL_PEDIDO, I.PROTOCOLO_INTEGRACAO_CARGA, I.TOKEN_NF,\n"
                       "  CASE WHEN I.CTE_PDF IS NULL THEN 'Não' ELSE 'Sim' END CTE_PDF",
                       "LEFT JOIN") +
         "UNION ALL\n" +
         ParteMultiCTE("KOVRA_VEN.MULTICTE_COMPLEMENTAR", "I.ID_MULTICTE_COMPLEMENTAR", "MultiCTe Complementar",
                       "NULL SEQUENCIAL_ROMANEIO, NULL SEQUENCIAL_PEDIDO, NULL PROTOCOLO_INTEGRACAO_CARGA,\n"
                       "  NULL TOKEN_NF, 'Não' CTE_PDF",
                       "JOIN") +
         "ORDER BY ID_ITEM_MULTICTE DESC";
}

// The search bar's fields on this tab; the number and name are the entered invoice's.
const QStringList ColunasPesquisaMultiCTE = {"N.NOTA_ENTRADA", "I.CTE_CHAVE_ACESSO",
                                             "DECODE(F.CGC, NULL, N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)",
                                             "KOVRA.SO_NUMERO(C.CGC)",
                                             "DECODE(F.CGC, NULL, C.RAZAO_SOCIAL, F.RAZAO_SOCIAL)"};

// Compares with the literal that SQLMultiCTE puts in TIPO: "MultiCTe Complementar" gives true,
// "MultiCTe" gives false. The table, the id column and the category setting are all chosen by this
// answer, so the literal and this test must change together.
bool Complementar(const QString &Tipo) { return Tipo.toUpper() == "MULTICTE COMPLEMENTAR"; }

}  // namespace

// Builds the tab in code: query text, data source, settings query, buttons, grid and waiting
// panel. The order matters where one piece uses another: the text is set before its copy is kept,
// and the data source exists before the view is bound to it. It is meant for one call per form,
// since each run creates the components again under the same fixed names.
void TF_Nota_Entrada_Novo::CriaMultiCTe() {
  Q_MultiCTE->SQL()->SetText(SQLMultiCTE());
  Q_MultiCTE->SetCachedUpdates(true);
  Upd_MultiCTE = new TUpdateSQL(this);
  Upd_MultiCTE->SetName("Upd_MultiCTE");
  // The rows come from a union with joins, which has no single table to write to. All three
  // statements are therefore a harmless select, so that applying cached updates changes nothing in
  // the database.
  for (TUpdateKind kind : {ukModify, ukInsert, ukDelete}) Upd_MultiCTE->SQL(kind)->SetText("SELECT 1 FROM DUAL");
  Q_MultiCTE->SetUpdateObject(Upd_MultiCTE);
  // Set on each open, when the fields can be found by name. The date columns show the day only,
  // even where the value carries a time.
  Q_MultiCTE->AfterOpen = [](TDataSet *d) {
    d->FieldByName("VALOR_TOTAL")->SetDisplayFormat("###,###,##0.00");
    for (const char *c : {"CTE_DATA_EMISSAO", "DHEMI", "DATA_EMISSAO_NOTA_ENTRADA"})
      d->FieldByName(c)->SetDisplayFormat("dd/mm/yyyy");
  };
  DS_MultiCTE = new TDataSource(this);
  DS_MultiCTE->SetName("DS_MultiCTE");
  DS_MultiCTE->SetDataSet(Q_MultiCTE);
  // The unfiltered text is kept because every load hands it to AplicaPesquisa as the starting
  // point, together with the searchable columns.
  SQLOriginalMultiCTE = Q_MultiCTE->SQL()->Text();
  Q_ParametroMultiCte = ConsultaNotaEntrada(
      this, "Q_ParametroMultiCte",
      "SELECT NVL(P.MULTICTE_CATEGORIA, 0) MULTICTE_CATEGORIA, NVL(P.MULTICTE_COMP_CATEGORIA, 0) MULTICTE_COMP_CATEGORIA,\n"
      "  NVL(P.MULTICTE_CONTA_CONTABIL, 0) MULTICTE_CONTA_CONTABIL, NVL(P.MULTICTE_OBJETO_CUSTO, 0) MULTICTE_OBJETO_CUSTO,\n"
      "  CC.CONTA, CC.DESCRICAO DESCR_CONTA_CONTABIL_MC, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
      "  OC.DESCRICAO DESCR_OBJETO_CUSTO_MC\n"
      "FROM KOVRA_VEN.PARAMETROS P\n"
      "  LEFT JOIN KOVRA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = P.MULTICTE_CONTA_CONTABIL\n"
      "  LEFT JOIN KOVRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = P.MULTICTE_OBJETO_CUSTO\n"
      "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   OR P.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KOVRA_FIS.FILIAL FI\n"
      "                            WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)\n"
      // the company's own settings before its head office's
      "ORDER BY CASE WHEN P.CODIGO_EMPRESA = :CODIGO_EMPRESA THEN 0 ELSE 1 END, P.CODIGO_EMPRESA");

  TabMultiCTe = CriaAba(this, PageControl1, "TabMultiCTe", "Multi CTe");
  auto *botoes = CreateControl<TPanel>(this, TabMultiCTe, "Panel_BotoesMultiCTe");
  botoes->SetAlign(alTop);
  botoes->SetHeight(34);
  // Left edge of the next button, moved on by each width plus a gap of 4: the first button sits at
  // 4, and the second at 4 + 130 + 4 = 138.
  int x = 4;
  const auto botao = [&](const QString &nome, const QString &caption, int largura) {
    auto *b = CreateControl<TSpeedButton>(this, botoes, nome);
    b->SetCaption(caption);
    b->SetHint(caption);
    b->SetBounds(x, 4, largura, 26);
    x += largura + 4;
    return b;
  };
  btnImportarMultiCTE = botao("btnImportarMultiCTE", "Importar Multi CTe", 130);
  btnImportarMultiCTE->OnClick = [this](TComponent *s) { btnImportarMultiCTEClick(s); };
  btnPosicinarInconcistencia = botao("btnPosicinarInconcistencia", "Posicionar na Inconsistência", 180);
  // The position handler is reached only with an open list that has a current row; otherwise the
  // click does nothing.
  btnPosicinarInconcistencia->OnClick = [this](TComponent *s) {
    if (Q_MultiCTE->Active() && !Q_MultiCTE->IsEmpty()) btnPosicinarInconcistenciaClick(s);
  };

  auto *grade = CreateControl<TcxGrid>(this, TabMultiCTe, "grd_MultiCTE");
  grade->SetAlign(alClient);
  auto *view = CreateControl<TcxGridDBBandedTableView>(this, grade, "view_MultiCTE");
  view->SetDataSource(DS_MultiCTE);
  view->SetGroupByBox(false);
  view->SetReadOnly(true);
  grade->Levels()->Add()->SetGridView(view);
  // The order of the bands gives their indexes, which the banda member of the column table below
  // refers to: 0 for the CT-e, 1 for the document and its invoice.
  for (const char *b : {"Multi CTe", "Nota Entrada"}) view->Bands()->Add(b);
  struct TColuna {
    const char *campo, *titulo;
    int banda, largura;
  };
  static const TColuna colunas[] = {
      {"ID_ITEM_MULTICTE", "Id", 0, 56},
      {"SEQUENCIAL_ROMANEIO", "Romaneio", 0, 64},
      {"SEQUENCIAL_PEDIDO", "Pedido", 0, 56},
      {"INTEGRADO", "Integrado", 0, 60},
      {"PROTOCOLO_INTEGRACAO", "Protocolo", 0, 70},
      {"PROTOCOLO_INTEGRACAO_CARGA", "Protocolo Carga", 0, 100},
      {"TOKEN_NF", "Token", 0, 70},
      {"CTE_NUMERO", "Documento", 0, 70},
      {"CTE_SERIE", "Série", 0, 36},
      {"CTE_CHAVE_ACESSO", "Chave de Acesso", 0, 330},
      {"CTE_DATA_EMISSAO", "Data Emissão", 0, 80},
      {"DESCRICAO_CTE_SITUACAO", "Situação", 0, 80},
      {"CTE_SITUACAO", "Sit.", 0, 30},
      {"CTE_XML", "XML", 0, 36},
      {"CTE_PDF", "PDF", 0, 36},
      {"TIPO", "Tipo", 0, 150},
      {"CTE_LOG_ERROS", "Erro", 0, 320},
      {"CTE_FINALIZADO", "Finalizado", 0, 60},
      {"NNF", "Número", 1, 70},
      {"SITUACAO_NFE", "Situação", 1, 90},
      {"CODIGO_CLIENTE_FORNECEDOR", "Cód. Emitente", 1, 80},
      {"CNPJ_EMITENTE", "CPF/CNPJ Emitente", 1, 120},
      {"NOME_EMITENTE", "Nome Emitente", 1, 220},
      {"VALOR_TOTAL", "Valor Total", 1, 90},
      {"DHEMI", "Emissão", 1, 80},
      {"XML_MDE", "XML", 1, 36},
      {"SEQUENCIAL_NOTA_ENTRADA", "Sequencial", 1, 70},
      {"NOTA_ENTRADA", "Nota Entrada", 1, 80},
      {"SERIE_NOTA_ENTRADA", "Série", 1, 40},
      {"SITUACAO_NOTA_ENTRADA", "Sit. Nota", 1, 60},
      {"DATA_EMISSAO_NOTA_ENTRADA", "Emissão Nota", 1, 80}};
  // The position runs on across both bands instead of restarting: the 18 columns of band 0 take 0
  // to 17 and "Número" opens band 1 at 18. The order in the array is thus the order on screen.
  int posicao = 0;
  // Holds back the view's refreshes until EndUpdate, so the columns are laid out once and not
  // after each creation.
  view->BeginUpdate();
  for (const TColuna &c : colunas)
    view->CreateColumn(QString("view_MultiCTE") + c.campo, c.campo, c.titulo, c.largura)->SetBandIndex(c.banda, posicao++);
  // These fields get a column without a place in the layout, hidden from the user.
  for (const char *campo : {"ID_MDECONSULTARETORNO", "CHAVE", "HANDLE", "ESPECIE", "ARQUIVO_XML_INVALIDO",
                            "CIENCIAOPERACAO_CONFIRMADA"})
    view->CreateColumn(QString("view_MultiCTE") + campo, campo)->SetVisible(false);
  view->EndUpdate();
  // the whole log behind its button, read only
  auto *erro = view->ColumnByFieldName("CTE_LOG_ERROS")->SetPropertiesClass<TcxButtonEditProperties>();
  erro->SetButtonHint("Erro");
  // Reads the log from the dataset's current record, so it shows the focused row's text; an empty
  // log opens no box.
  erro->OnButtonClick = [this](TComponent *, int) {
    const QString log = Q_MultiCTE->FieldByName("CTE_LOG_ERROS")->AsString();
    if (!log.isEmpty()) MessageDlg(log, mtInformation, {mbOK});
  };
  // Goes through the button, so a double click passes the same test for an open, non-empty list.
  view->OnDblClick = [this](TComponent *) { btnPosicinarInconcistencia->Click(); };
  grd_MultiCTE = grade;
  view_MultiCTE = view;

  // Its parent is the form and not the tab, which is why the import centres it by the form's
  // client area.
  pnlAguardeMultiCTe = CreateControl<TPanel>(this, this, "pnlAguardeMultiCTe");
  pnlAguardeMultiCTe->SetCaption("Aguarde, criando nota!");
  pnlAguardeMultiCTe->SetBounds(0, 0, 260, 60);
  pnlAguardeMultiCTe->Font()->SetStyle(fsBold);
  pnlAguardeMultiCTe->SetVisible(false);
}

void TF_Nota_Entrada_Novo::CarregaMultiCTE() {
  if (EmpresaSelecionada() == 0) RecusaTodas();
  TCursorAmpulheta ampulheta;
  // Comes before the parameters are given values, because a query rebuilds its parameter list when
  // its text changes. The result says whether the search replaces the period.
  const bool porChave = AplicaPesquisa(Q_MultiCTE, SQLOriginalMultiCTE, ColunasPesquisaMultiCTE);
  Q_MultiCTE->ParamByName("data_inicial")->SetAsDate(DataInicialMultiCTeEd->Date());
  Q_MultiCTE->ParamByName("data_final")->SetAsDate(DataFinalMultiCTeEd->Date());
  // With 1 the OR in the WHERE of both halves is true for every row, so a CT-e issued outside the
  // chosen dates is still found; with 0 the two dates apply. Each name occurs in both halves and
  // is set once.
  Q_MultiCTE->ParamByName("ELIMINAR_FILTRO_DATA")->SetAsInteger(porChave ? 1 : 0);
  Q_MultiCTE->Open();
  if (grd_MultiCTE->CanFocus()) grd_MultiCTE->SetFocus();
}

// The table is picked by the TIPO of the list's current row, not by an argument, so the list must
// still stand on the row that Protocolo came from. With the list closed it falls to ITEM_MULTICTE.
// The open list keeps showing the old log until it is read again.
void TF_Nota_Entrada_Novo::GravaLogErroMultiCTE(double Protocolo, const QString &Mensagem) {
  const bool complementar = Q_MultiCTE->Active() && Complementar(Q_MultiCTE->FieldByName("TIPO")->AsString());
  auto q = NovaConsulta(QString("UPDATE ") + (complementar ? "KOVRA_VEN.MULTICTE_COMPLEMENTAR" : "KOVRA_VEN.ITEM_MULTICTE") +
                        " SET CTE_LOG_ERROS = NULLIF(:LOG, '') WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO");
  q->ParamByName("LOG")->SetAsString(Mensagem);
  q->ParamByName("PROTOCOLO")->SetAsFloat(Protocolo);
  q->ExecSQL();
}

// Stands in for the application's exception handler while GeraNotaEntradaMultiCTe runs. It takes
// the protocol from the current row, so nothing may move the list during the mapping.
void TF_Nota_Entrada_Novo::NotificarErroMultiCTE(TComponent *, const Exception &E) {
  GravaLogErroMultiCTE(Q_MultiCTE->FieldByName("PROTOCOLO_INTEGRACAO")->AsFloat(), E.Message());
}

// Imports the current row only. The conditions are tested in order: automatic tax rules active,
// issue date not before their start, entry category configured. The first that fails is logged and
// ends the attempt without creating anything. The protocol, id and type are read up front because
// the reload at the end loses the row's position.
void TF_Nota_Entrada_Novo::btnImportarMultiCTEClick(TComponent *Sender) {
  if (!Q_MultiCTE->Active() || Q_MultiCTE->IsEmpty()) return;
  const double protocolo = Q_MultiCTE->FieldByName("PROTOCOLO_INTEGRACAO")->AsFloat();
  const double id = Q_MultiCTE->FieldByName("ID_ITEM_MULTICTE")->AsFloat();
  const QString tipo = Q_MultiCTE->FieldByName("TIPO")->AsString();
  try {
    // Written before the first check, so that whatever the log holds afterwards belongs to this
    // attempt and not to an earlier one.
    GravaLogErroMultiCTE(protocolo, "");
    const QDate emissao = Q_MultiCTE->FieldByName("CTE_DATA_EMISSAO")->AsDateTime().date();
    const bool automatico = VerificaImpostoEntradaAutomatico();
    // The start date is asked for only when the rules are active, and a null start sets no limit.
    // The comparison is by whole days: with a start on 1 March, a CT-e of 28 February is refused
    // and one of 1 March at any hour goes on.
    const QVariant inicio = automatico ? RetornaInicioImpostoEntradaAutomatico() : QVariant();
    if (!automatico) {
      GravaLogErroMultiCTE(protocolo, "É necessário ativar as Regras de Imposto Automático para realizar a importação "
                                      "do Multi Cte");
    } else if (!inicio.isNull() && emissao < inicio.toDate()) {
      GravaLogErroMultiCTE(protocolo,
                           "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático");
    } else {
      Q_ParametroMultiCte->Close();
      Q_ParametroMultiCte->ParamByName("CODIGO_EMPRESA")->SetAsFloat(EmpresaSelecionada());
      Q_ParametroMultiCte->Open();
      // Only the first row is read, and the query sorts the company's own settings first, so the
      // head office's category counts only when the company has no row of its own. The value stays
      // in a member because GeraNotaEntradaMultiCTe passes it to the mapping.
      id_categoria_MultiCTe =
          Q_ParametroMultiCte->IsEmpty()
              ? 0
              : Q_ParametroMultiCte->FieldByName(Complementar(tipo) ? "MULTICTE_COMP_CATEGORIA" : "MULTICTE_CATEGORIA")
                    ->AsFloat();
      // Zero covers three cases: no settings row, a null category (turned into 0 by the query) and
      // a stored 0.
      if (id_categoria_MultiCTe == 0) {
        GravaLogErroMultiCTE(protocolo, "Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi "
                                        "Cte!\rVerifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> "
                                        "\"Categoria CTe\".");
      } else {
        // Centred at each import, since the form may have been resized: a client width of 1000
        // puts the 260-wide panel at 370.
        pnlAguardeMultiCTe->SetLeft((ClientWidth() - pnlAguardeMultiCTe->Width()) / 2);
        pnlAguardeMultiCTe->SetTop((ClientHeight() - pnlAguardeMultiCTe->Height()) / 2);
        pnlAguardeMultiCTe->SetVisible(true);
        pnlAguardeMultiCTe->BringToFront();
        // Paints at once; the generation that follows keeps the thread busy, and an ordinary paint
        // message could wait until it is over.
        pnlAguardeMultiCTe->Repaint();
        // The destructor hides the panel on every way out of the block, including an exception, in
        // which case it is hidden before the catch below writes the log.
        struct Esconde {
          TPanel *p;
          ~Esconde() { p->SetVisible(false); }
        } esconde{pnlAguardeMultiCTe};
        GeraNotaEntradaMultiCTe(EmpresaSelecionada(), Q_MultiCTE->FieldByName("CTE_CHAVE_ACESSO")->AsString());
      }
    }
  } catch (const Exception &e) {
    GravaLogErroMultiCTE(protocolo, e.Message());
  }
  // Runs after success and refusal alike, so the row shows its new log or invoice. The id kept at
  // the start finds the row again; if it has left the list, Locate just fails and the position
  // stays where the reload put it.
  btnLocalizaClick(Sender);
  Q_MultiCTE->Locate("ID_ITEM_MULTICTE", id);
}

// Relies on what the button's handler prepared: the list on the row to import,
// id_categoria_MultiCTe set and Q_ParametroMultiCte open. A missing or unreadable XML is logged
// here and ends in a return; an exception from the later steps travels up to the handler's catch,
// which logs it.
void TF_Nota_Entrada_Novo::GeraNotaEntradaMultiCTe(double CodigoEmpresa, const QString &Chave) {
  const double protocolo = Q_MultiCTE->FieldByName("PROTOCOLO_INTEGRACAO")->AsFloat();
  const bool complementar = Complementar(Q_MultiCTE->FieldByName("TIPO")->AsString());
  AbreParametrosEDoc();
  // The list's own CTE_XML column says only 'Sim' or 'Não', so the document itself is fetched by
  // id, from the table and key column that match the row's type.
  const QVariant texto = RetornaCampo(complementar ? "KOVRA_VEN.MULTICTE_COMPLEMENTAR" : "KOVRA_VEN.ITEM_MULTICTE",
                                      "CTE_XML", complementar ? "ID_MULTICTE_COMPLEMENTAR" : "ID_ITEM_MULTICTE", "",
                                      Q_MultiCTE->FieldByName("ID_ITEM_MULTICTE")->AsFloat());
  if (texto.toString().trimmed().isEmpty()) {
    GravaLogErroMultiCTE(protocolo, "Erro ao importar XML do CTe: Chave de Acesso: " + Chave + " não encontrada!");
    return;
  }
  // Declared outside the try because the document is needed after it, and left empty until the
  // load succeeds; past the catch it always holds a value.
  std::optional<TSupplierDocument> documento;
  try {
    documento.emplace(CarregaMapeamentoCTe(CodigoEmpresa, texto.toString(), Chave, "CTE"));
  } catch (const Exception &e) {
    GravaLogErroMultiCTE(protocolo, "Erro ao importar XML: " + e.Message() + " - Chave de Acesso: " + Chave);
    return;
  }
  // Only the exact layout "3.00" goes to the gmV3 screen; any other goes to gmV2. The same flag is
  // passed to the delivery, so the data and the screen cannot disagree.
  const bool v3 = documento->Layout() == "3.00";
  const TEntregaMapeamento entrega = EntregaCTeMultiCTe(
      CodigoEmpresa, Q_ParametrosEDoc->FieldByName("UF")->AsString(), Chave, *documento,
      Q_MultiCTE->FieldByName("CTE_DATA_EMISSAO")->AsDateTime(),
      Q_MultiCTE->FieldByName("CTE_DATA_EMISSAO")->AsDateTime().date(), id_categoria_MultiCTe, Q_ParametroMultiCte, v3);
  // the mapping raises what it would ask; what escapes into the message loop goes to the log
  struct Restaura {
    // Keeps the current handler at the moment restaura is created, which must come before the
    // assignment below; the other way round, the destructor would put the temporary handler back.
    // Handler and flag are undone on every exit, exceptions included.
    decltype(Application->OnException) tratador = Application->OnException;
    ~Restaura() {
      Application->OnException = tratador;
      vImportacaoAutomaticaMultiCTe = false;
    }
  } restaura;
  // Exceptions raised while the mapping screen handles its window messages do not reach the
  // caller's catch; they come here. The lambda holds this form, so it must not outlive the call,
  // which restaura ensures.
  Application->OnException = [this](TComponent *Sender, const Exception &E) { NotificarErroMultiCTE(Sender, E); };
  vImportacaoAutomaticaMultiCTe = true;
  // a message a check would show is the row's refusal, raised to end on its log; forms go on
  const TUnattendedDialogs semCaixas(true);
  EntregaMapeamento(v3 ? gmV3 : gmV2, entrega);
}
