// The load's commercial documents from the "Documentos" button: trade bills or bank slips of
// each note, the return voucher, the pending delivery stubs and the pallet voucher; on the
// CT-e and MDF-e tabs the document-printing dialog and the freight letters' entry notes.
// Also the load-list grid's formats and two small lookups of the screen.
#include <memory>
#include "DBTables.h"
#include "Dialogs.h"
#include "ProcedimentoExportado.h"
#include "ReportComponents.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_DuplicataSQL.h"
#include "U_KOVRA.h"
#include "U_Preview.h"
#include "U_RelatoriosDocumentos.h"
#include "U_eDoc.h"
#include "U_eDoc_RemessaBoletos.h"
#include "U_eDocImpressaoDocumentos.h"

#include <functional>

// The notes of key 7 with what decides their trade-bill statement and whether each prints a
// trade bill (collection species of type 'CA', the order's before the note's) or bank slips.
const char *const SQLDocumentosFinanceiros =
    "select ns.codigo_empresa, r.distribuir,"
    " (select count(*) from kovra_ven.pedido zp, kovra_fin.representante zr, kovra_fin.tipo_comissao zt"
    "   where zp.sequencial_romaneio = ns.sequencial_romaneio and zr.codigo_representante = zp.codigo_representante"
    "   and zt.tipo_comissao = zr.tipo_comissao and zt.composicao = 'R'"
    "   and zr.codigo_representante = zp.codigo_cliente) zirevevi,"
    " ns.sequencial_romaneio, decode(ec.tipo, 'CA', 'S', 'N') duplicata, ns.sequencial_nota_saida, nf.origem"
    " from kovra_mat.nota_saida ns, kovra_nfe.nota_fiscal nf, kovra_ven.romaneio r, kovra_ven.pedido p,"
    " kovra_fin.especie_cobranca ec"
    " where nf.id_nota_fiscal = ns.id_nota_fiscal and r.sequencial_romaneio(+) = ns.sequencial_romaneio"
    " and p.sequencial_pedido(+) = ns.sequencial_pedido"
    " and ec.id_especie_cobranca(+) = nvl(p.id_especie_cobranca, ns.id_especie_cobranca)"
    " and ns.id_nota_fiscal in (select numero from kovra.clausula_in where chave = 7)"
    " order by ns.sequencial_nota_saida desc";

namespace {


// Orders of the load list whose representative has commission type 3.
const char *const SQLVerificaZirevevi =
    "SELECT COUNT(1) QUANTIDADE FROM KOVRA_VEN.PEDIDO P, KOVRA_FIN.REPRESENTANTE R"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
    " AND R.TIPO_COMISSAO = 3";

// The customers' authorised outbound notes of the company whose stub has not come back after
// the company's days, for the customers of the load lists of key 14.
const char *const SQLCanhotosPendentes =
    "select c.codigo_cliente, c.razao_social, nf.numero numero_documento, nf.serie, nf.data_emissao,"
    " nvl(nf.valor_total, 0) valor_total, trunc(sysdate) - trunc(nf.data_emissao) dias, ns.sequencial_romaneio"
    " from kovra_mat.nota_saida ns, kovra_nfe.nota_fiscal nf, kovra_fin.cliente c, kovra_ven.parametros p"
    " where nf.id_nota_fiscal = ns.id_nota_fiscal and c.codigo_cliente = ns.codigo_cliente"
    " and p.codigo_empresa = ns.codigo_empresa and nvl(p.imprime_canhoto_pendente_fat, 0) = 1"
    " and ns.numero_canhoto is null and nf.situacao = 'A'"
    " and trunc(nf.data_emissao) < trunc(sysdate) - nvl(p.canhoto_pendente_dias, 0)"
    " and (ns.codigo_empresa, ns.codigo_cliente) in (select r.codigo_empresa, r.codigo_cliente"
    "   from kovra_mat.nota_saida r where r.sequencial_romaneio in (select numero from kovra.clausula_in where chave = 14))"
    " order by c.razao_social, nf.data_emissao, nf.numero";

// Maps a layout name to the print procedure to run. imprimirDuplicatas passes the name trimmed and
// in upper case, so the LAYOUT column has to hold it in that form.
const char *const SQLProcedimentoDuplicata =
    "SELECT PROCEDIMENTO FROM KOVRA_NFE.EDOC_LAYOUT_DUPLICATA WHERE LAYOUT = :LAYOUT";

// The comparison is exact and case-sensitive, so the caller has to trim the name and turn it to
// upper case first. "PADRAO" is not in this list because imprimirDuplicatas handles it before
// asking.
bool LayoutDuplicataAceito(const QString &layout) {
  return layout == "EX_EDOC_IMPRESSAO_DUPLICATA_CALVISA" || layout == "EX_EDOC_IMPRESSAO_DUPLICATA_ROSCALIA" ||
         layout == "EX_IMPRESSAO_DUPLICATA_CALVISA";
}

// A step whose failure the clerk does not need: the button goes on.
void SemErro(const std::function<void()> &passo) {
  // EAbort is caught ahead of the general handler and thrown again, so a cancelled operation still
  // ends the whole button. Other standard exceptions stop the step alone and leave no message.
  try {
    passo();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &) {
  }
}

}  // namespace

// Creates the queries that the documents button uses without testing for null, so it has to run
// before the first click. Q_Romaneio must exist by then, as its AfterOpen is set here.
void TF_eDoc::ligarDocumentos() {
  Q_Documentos_Financeiros = NovaQueryEdoc(this, "Q_Documentos_Financeiros", SQLDocumentosFinanceiros);
  Q_VerificaZirevevi = NovaQueryEdoc(this, "Q_VerificaZirevevi", SQLVerificaZirevevi);
  Q_Romaneio->AfterOpen = [this](TDataSet *d) { Q_RomaneioAfterOpen(d); };
}

// Display formats belong to the field objects, so they are applied each time the load list opens.
// FindField returns null for a column the current select lacks, and that column is then skipped.
void TF_eDoc::Q_RomaneioAfterOpen(TDataSet *DataSet) {
  if (auto *f = DataSet->FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
  if (auto *f = DataSet->FindField("PESO_BRUTO")) f->SetDisplayFormat("#,0.000");
}

// Reads from the point-of-sale connection chosen by FtipoConexao, not from Data_Base. The result
// is empty when the coupon does not exist or has no document model, since the join drops both.
QString TF_eDoc::retornaModeloCupom(double idCupom) {
  TQuery q;
  q.SetDatabase(ConexaoPDV(FtipoConexao));
  q.SQL()->SetText("SELECT M.CODIGO FROM KOVRA_PDV.MODELO_DOCUMENTO_EFD M, KOVRA_PDV.CUPOM C"
                   " WHERE C.ID_MODELO_DOCUMENTO_EFD = M.ID_MODELO_DOCUMENTO_EFD AND C.ID_CUPOM = :CUPOM");
  q.ParamByName("CUPOM")->SetAsFloat(idCupom);
  q.Open();
  return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
}

// Returns 0 when the note is not found, so callers cannot take 0 as proof that the note exists.
int TF_eDoc::retornaTipoDocumento(double idNota) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT TIPO_DOCUMENTO FROM KOVRA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL");
  q.ParamByName("ID_NOTA_FISCAL")->SetAsFloat(idNota);
  q.Open();
  return q.IsEmpty() ? 0 : q.Fields(0)->AsInteger();
}

// ---- The documents button ----------------------------------------------------------------

void TF_eDoc::btnDocumentosClick(TComponent *) {
  // The kind of remittance decides first: one kind hands over to gerarBoletosPlugBoleto, and
  // anything other than Proprios ends the click. After that the active tab chooses between the
  // CT-e path and the note path.
  QString tipo;
  retornaTipoRemessa(tipo);
  const TRemessaBoletos remessa = RemessaBoletos(tipo);
  if (remessa == TRemessaBoletos::ServicoBoletos) return gerarBoletosPlugBoleto();
  if (remessa != TRemessaBoletos::Proprios) return;
  // Created after the remittance checks, so their early returns do not touch the controls. It
  // stays alive until the method ends, including the return of the CT-e and MDF-e tabs.
  const TAcoesDesligadas acoes([this](bool ligar) { habilitaControlesImpressao(ligar, false); },
                               [this](bool ligar) { habilitarBotoes(ligar); });

  if (abaCTeAtiva() || abaMDFeAtiva()) {
    QList<double> ids;
    // If the selection fails, the dialog still opens, with the ids gathered up to that point or
    // with none.
    SemErro([&] {
      TQuery *ctes = selecionarCTe();
      for (ctes->First(); !ctes->Eof(); ctes->Next()) ids << ctes->FieldByName("id_cte")->AsFloat();
    });
    ExibeImpressaoDocumentosCTe(ids, {[this](bool imprimir) { imprimeCartaFrete(imprimir); },
                                      [this](bool imprimir) { previewAbastecimentoViagem(imprimir); }});
    // Runs once the dialog call has returned, and the return below keeps these tabs out of the
    // note documents.
    geraNotaEntradaCartaFrete();
    return;
  }

  // Key 7 is filled from the selected notes and is the filter of Q_Documentos_Financeiros, so it
  // is cleared first to drop the notes of an earlier click.
  TQuery *selecao = selecionarNFe();
  LimpaClausulaIn(7);
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    // A note of origin "DE" enters when its company uses slips for returns, and is otherwise
    // passed over. With two ordinary notes and one "DE" of a company that does not, key 7 receives
    // two ids.
    if (selecao->FieldByName("origem")->AsString() == "DE" &&
        !utilizaDevolucaoEntradaBoleto(selecao->FieldByName("codigo_empresa")->AsFloat()))
      continue;
    InsereClausulaIn(7, selecao->FieldByName("id_nota_fiscal")->AsFloat());
  }

  // Opened after key 7 is complete; a query left open would still show the previous selection.
  Q_Documentos_Financeiros->Close();
  Q_Documentos_Financeiros->Open();
  // Needs the query just opened, as it takes the company and load list from its first row. It also
  // moves the cursor, which the loop below sets back with First.
  escolherSqlImpressaoDuplicata();

  LimpaClausulaIn(8);
  LimpaClausulaIn(9);
  // Each note goes to exactly one list: key 8 for trade bills, key 9 for slips. A note without a
  // collection species falls to the 'N' of the decode and so to key 9. Notes of types 'CA', 'CA'
  // and another leave two entries in key 8, one in key 9 and both flags true.
  bool duplicatas = false, boletos = false, devolucao = false;
  for (Q_Documentos_Financeiros->First(); !Q_Documentos_Financeiros->Eof(); Q_Documentos_Financeiros->Next()) {
    const bool duplicata = Q_Documentos_Financeiros->FieldByName("duplicata")->AsString() == "S";
    InsereClausulaIn(duplicata ? 8 : 9, Q_Documentos_Financeiros->FieldByName("sequencial_nota_saida")->AsFloat());
    (duplicata ? duplicatas : boletos) = true;
    devolucao = devolucao || Q_Documentos_Financeiros->FieldByName("origem")->AsString() == "DE";
  }
  // Clears the three keys however the method is left from here on, be it by return or exception.
  // The destructor swallows errors because an exception leaving it would terminate the program.
  struct TLimpaChaves {
    ~TLimpaChaves() {
      try {
        for (int chave : {7, 8, 9}) LimpaClausulaIn(chave);
      } catch (...) {
      }
    }
  } limpa;

  // Trade bills come before the check of the selection: if that check raises, they have already
  // been handled, while slips and vouchers have not.
  if (duplicatas) imprimirDuplicatas();

  verificaSelecaoAutorizada(selecao);
  if (boletos) {
    // Slips are not printed from here once the receivables are settled; the clerk gets a message
    // and the method goes on to the vouchers.
    if (titulosReceberBaixados()) {
      MessageDlg("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa"
                 " de Títulos a Receber.",
                 mtWarning, {mbOK}, 0);
    } else if (boletosHomologados()) {
      // Inside this block boletos is the form and hides the flag of the same name.
      std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(Application));
      F_eDocImpressaoBoleto = boletos.get();
      // The company for the slips comes from the last row, which is the lowest
      // sequencial_nota_saida because the query sorts downwards.
      Q_Documentos_Financeiros->Last();
      boletos->Empresa = Q_Documentos_Financeiros->FieldByName("codigo_empresa")->AsFloat();
      boletos->SetEnviaBoletoApenasSeNaoExistir(0);
      // Becomes 1 when at least one listed note is a "DE" and the company uses slips for returns;
      // otherwise 0.
      boletos->NotaDevolucao = devolucao && utilizaDevolucaoEntradaBoleto(boletos->Empresa) ? 1 : 0;
      boletos->GerenciarGeracaoBoleto(opVisualizar, true, false);
    }
  }

  // The loop over the selection ended past its last row. The vouchers are for the first selected
  // note, with 0 standing for an empty selection.
  selecao->First();
  const double primeiraNota = selecao->IsEmpty() ? 0 : selecao->FieldByName("id_nota_fiscal")->AsFloat();
  // Creates QVoucher and the other reports on first use, so it must precede the lines that touch
  // them.
  montarRelatoriosDocumentos();
  QVoucher->Close();
  QVoucher->ParamByName("id_nota_fiscal")->SetAsFloat(primeiraNota);
  QVoucher->Open();
  if (!QVoucher->IsEmpty()) VisualizaRelatorio(ppVoucher);
  // The steps that follow do not read keys 7 to 9; the pending stubs filter by key 14. The guard
  // above clears them once more at the end.
  for (int chave : {7, 8, 9}) LimpaClausulaIn(chave);

  SemErro([&] {
    Q_Relatorio->Close();
    Q_Relatorio->Open();
    if (!Q_Relatorio->IsEmpty()) VisualizaRelatorio(ppRelatorio);
  });
  visualizarValePallet(primeiraNota);
}

// Builds the reports itself, so it can be called without the documents button having run. Any
// standard error is dropped by SemErro, and a note with no pallet rows shows nothing.
void TF_eDoc::visualizarValePallet(double idNota) {
  SemErro([&] {
    montarRelatoriosDocumentos();
    Q_ValePallet->Close();
    Q_ValePallet->ParamByName("id_nota_fiscal")->SetAsFloat(idNota);
    Q_ValePallet->Open();
    if (!Q_ValePallet->IsEmpty()) VisualizaRelatorio(ValePallet);
  });
}

// Picks the trade-bill statement from the first row alone, and that choice serves the whole
// selection. SQLDuplicataSemTitulo needs four things together: a company of branch "FRIG" or
// "SOAP", zirevevi 0, distribuir other than "C" and a QUANTIDADE above 0. With "FRIG", 0, "N" and
// 2 it is chosen; with distribuir "C" the result is SQLDuplicataTitulos. An empty selection gives
// an empty branch and also ends in SQLDuplicataTitulos.
void TF_eDoc::escolherSqlImpressaoDuplicata() {
  TQuery *docs = Q_Documentos_Financeiros;
  docs->First();
  const QString ramo = docs->IsEmpty() ? QString() : RetornaRamoAtividade(docs->FieldByName("codigo_empresa")->AsFloat());
  if (ramo != "FRIG" && ramo != "SOAP") {
    sql_impressao_duplicata = SQLDuplicataTitulos;  // Q_Impressao_Duplicata
    return;
  }
  // A note without a load list has a null distribuir, read as empty text, so it passes this test.
  if (docs->FieldByName("zirevevi")->AsInteger() == 0 && docs->FieldByName("distribuir")->AsString() != "C") {
    sql_impressao_duplicata = SQLDuplicataTitulos;  // Q_Impressao_Duplicata_MetodoC
    Q_VerificaZirevevi->Close();
    Q_VerificaZirevevi->ParamByName("SEQUENCIAL_ROMANEIO")->SetAsFloat(docs->FieldByName("sequencial_romaneio")->AsFloat());
    Q_VerificaZirevevi->Open();
    // COUNT without grouping returns one row even when nothing matches, so the field can be read
    // without testing for an empty result.
    if (Q_VerificaZirevevi->FieldByName("QUANTIDADE")->AsInteger() > 0) sql_impressao_duplicata = SQLDuplicataSemTitulo;
  } else {
    sql_impressao_duplicata = SQLDuplicataTitulos;  // Q_Duplicata_Zirevevi
  }
}

// The imprime_duplicata setting decides: empty prints nothing, "PADRAO" uses the built-in print,
// and another name must be on the accepted list. Trimming and upper case make " padrao " count as
// "PADRAO".
void TF_eDoc::imprimirDuplicatas() {
  const QString layout = RetornaConfiguracao("imprime_duplicata").toString().trimmed().toUpper();
  if (layout.isEmpty()) return;
  if (layout == "PADRAO") {
    ImprimeDuplicatasPadrao();
    return;
  }
  if (!LayoutDuplicataAceito(layout))
    RecusaEdoc("Layout de Duplicata (" + layout +
               ") não homologado para o eDoc! Verifique os parametros de configuração do sistema.");
  // Which print procedure an accepted name runs is the installation's choice.
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(SQLProcedimentoDuplicata);
  q.ParamByName("LAYOUT")->SetAsString(layout);
  q.Open();
  const QString procedimento = q.IsEmpty() ? QString() : q.Fields(0)->AsString().trimmed();
  // The procedure takes the address of a form pointer. If this form is the global one, the address
  // of F_eDoc itself goes in; otherwise that of this local pointer, which is valid only while the
  // call lasts.
  TF_eDoc *tela = this;
  try {
    // A library that cannot be loaded becomes a message and the button carries on; other errors
    // pass up to the caller.
    ChamaProcedimentoExportado(procedimento, F_eDoc == this ? &F_eDoc : &tela);
  } catch (const ErroCarregandoDll &) {
    MessageDlg("Não foi possível executar a impressão da(s) duplicata(s)!", mtError, {mbOK}, 0);
  }
}

// ---- The vouchers and the pending stubs ---------------------------------------------------

void TF_eDoc::montarRelatoriosDocumentos() {
  // ppVoucher marks all three reports as built, so repeated calls cost nothing and do not create a
  // second set of components.
  if (ppVoucher) return;
  const TValeDocumento voucher = MontaVoucher(this);
  QVoucher = voucher.consulta;
  ppVoucher = voucher.relatorio;
  ppImage7 = voucher.logo;
  // The logo is loaded each time the report prints, not when it is built, so a report kept for the
  // life of the form does not hold on to an earlier one.
  ppVoucher->BeforePrint = [this](TCustomReport *) { ppVoucherBeforePrint(); };
  const TValeDocumento pallets = MontaValePallet(this);
  Q_ValePallet = pallets.consulta;
  ValePallet = pallets.relatorio;
  ppImage9 = pallets.logo;
  ValePallet->BeforePrint = [this](TCustomReport *) { ValePalletBeforePrint(); };

  // ppRelatorio: the pending stubs, a group per customer.
  Q_Relatorio = NovaQueryEdoc(this, "Q_Relatorio", SQLCanhotosPendentes);
  ppRelatorio = new TppReport(this);
  ppRelatorio->SetName("ppRelatorio");
  ppRelatorio->SetReportTitle("Canhotos Pendentes");
  TppDBPipeline *notas = PipelineRelatorio(this, Q_Relatorio, "ppDBRelatorio");
  ppRelatorio->SetDataPipeline(notas);
  TppImage *logo = CabecalhoDocumento(ppRelatorio, "ppImage3", "CANHOTOS DE NOTAS FISCAIS PENDENTES");
  // The lambda keeps its own copy of the image pointer, because the local variable is gone by the
  // time the report prints.
  ppRelatorio->BeforePrint = [logo](TCustomReport *) { LogoDocumento(logo); };
  auto *grupo = new TppGroup(ppRelatorio);
  // A new header comes whenever the customer code changes from one row to the next, so the
  // grouping follows the order by of SQLCanhotosPendentes.
  grupo->SetBreakName("CODIGO_CLIENTE");
  auto *cabecalhoGrupo = new TppGroupHeaderBand(ppRelatorio);
  grupo->SetHeaderBand(cabecalhoGrupo);
  cabecalhoGrupo->SetHeight(14);
  RotuloRelatorio(cabecalhoGrupo, "Cliente:", 0, 1, 18, 9, true);
  CampoRelatorio(cabecalhoGrupo, notas, "CODIGO_CLIENTE", 18, 1, 20, {}, reportalign::Left, 9, true);
  CampoRelatorio(cabecalhoGrupo, notas, "RAZAO_SOCIAL", 40, 1, 120, {}, reportalign::Left, 9, true);
  // One table describes the column titles, placed at 8 mm in the group header, and the values of
  // the detail line, so a column is added or moved in one place.
  const struct {
    const char *titulo, *campo;
    double x, w;
    const char *formato;
  } colunas[] = {{"Nota", "NUMERO_DOCUMENTO", 0, 24, ""},          {"Série", "SERIE", 26, 14, ""},
                 {"Emissão", "DATA_EMISSAO", 42, 26, "dd/mm/yyyy"}, {"Romaneio", "SEQUENCIAL_ROMANEIO", 70, 26, ""},
                 {"Dias", "DIAS", 100, 20, "#,0"},                  {"Valor", "VALOR_TOTAL", 124, 30, "#,0.00"}};
  auto *linha = new TppDetailBand(ppRelatorio);
  linha->SetHeight(5);
  for (const auto &c : colunas) {
    // The first character of the mask sets the alignment: "#,0" goes to the right, "dd/mm/yyyy" to
    // the left. An empty mask has the terminating zero there and also goes to the left.
    const int alinhamento = *c.formato == '#' ? reportalign::Right : reportalign::Left;
    RotuloRelatorio(cabecalhoGrupo, c.titulo, c.x, 8, c.w, 7, true, alinhamento);
    CampoRelatorio(linha, notas, c.campo, c.x, 0, c.w, c.formato, alinhamento);
  }
}

void TF_eDoc::ppVoucherBeforePrint() { LogoDocumento(ppImage7); }

void TF_eDoc::ValePalletBeforePrint() { LogoDocumento(ppImage9); }
