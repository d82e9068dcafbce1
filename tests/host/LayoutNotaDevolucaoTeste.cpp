// A return-note layout of the reference member's name and page, in the Faturix of the host's
// tests: it prints what it was handed (the screen's current return, rural property and print
// dialog, the printer as the caller left it) and, for every return of key list 0, its note,
// situation, customer or property address and the outbound notes it refers to, read by
// queries the calling screen owns. A return without items fails after the job is open.
#include "ModuleExport.h"
#include "U_ContextoImpressao.h"
#include "U_Devolucao_Nota_Saida.h"

#include <DBTables.h>
#include <Dialogs.h>
#include <RDprint.h>
#include <SysUtils.h>

namespace {

// Returns the query still closed, so that a caller can set parameters before Open. The owner frees
// it if an exception skips the deletes at the end of the layout.
TQuery *ConsultaDoForm(TComponent *dono, const QString &sql) {
  auto *q = new TQuery(dono);
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(sql);
  return q;
}

}  // namespace

KOVRA_PRINT_KIND(ex_impressao_nota_devolucao_vantero, NotaDevolucao);
// The cast below is unchecked: Form must be the returns screen, with its current return loaded and
// key list 0 filled beforehand.
KOVRA_EXPORT void ex_impressao_nota_devolucao_vantero(TComponent *Form, TRDprint *RDprint) {
  auto *tela = static_cast<TF_Devolucao_Nota_Saida *>(Form);
  // Taken before the printer is configured and opened below, so it shows the settings the caller
  // left. It is built once and repeated at the top of each return's page.
  const QString encontrado =
      QString("TELA %1 ATUAL %2 PROPRIEDADE %3 DIALOGO %4 IMPRESSORA %5 GERENCIADOR %6 PREVIEW %7 ABERTA %8")
          .arg(tela->Name(), tela->Q_Devolucao->FieldByName("ID_DEVOLUCAO_CLIENTE")->AsString())
          .arg(TContextoImpressao::Da<TContextoDevolucao>(*Form).id_propriedade)
          .arg(tela->PrintDialog1->Name(), RDprint->PortaComunicacao())
          .arg(int(RDprint->UsaGerenciadorImpr()))
          .arg(int(RDprint->OpcoesPreview()->Preview()))
          .arg(int(RDprint->Aberto()));
  // The page is set before the job opens: 86 lines at eight to the inch make 10.75 inches of
  // height.
  RDprint->SetFonteTamanhoPadrao(S20cpp);
  RDprint->SetTamanhoQteLPP(Oito);
  RDprint->SetTamanhoQteLinhas(86);
  RDprint->SetTamanhoQteColunas(160);
  RDprint->Abrir();
  RDprint->Setup();

  // NVL turns a missing street or city into '0', so a property without either prints "ENDERECO 0 -
  // 0" instead of blanks.
  TQuery *propriedade = ConsultaDoForm(Form, "SELECT NVL(ENDERECO, '0') ENDERECO, NVL(CIDADE, '0') CIDADE\n"
                                       "FROM KOVRA_COOP.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :propriedade");
  propriedade->ParamByName("propriedade")->SetValue(TContextoImpressao::Da<TContextoDevolucao>(*Form).id_propriedade);
  propriedade->Open();
  // The joins are inner ones: a selected return without its entry note or customer yields no row
  // and no page. ITENS is counted through the return's notes and is 0, not null, when there are
  // none.
  TQuery *devolucoes = ConsultaDoForm(
      Form, "SELECT DC.ID_DEVOLUCAO_CLIENTE, DC.SITUACAO SITUACAO_DEVOLUCAO, NE.NOTA_ENTRADA, NE.CODIGO_EMPRESA,\n"
            "  C.RAZAO_SOCIAL, (SELECT COUNT(*) FROM KOVRA_VEN.DEVOLUCAO_CLIENTE_ITEM I, KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA N\n"
            "    WHERE N.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE\n"
            "      AND I.ID_DEVOLUCAO_CLIENTE_NOTA = N.ID_DEVOLUCAO_CLIENTE_NOTA) ITENS\n"
            "FROM KOVRA_VEN.DEVOLUCAO_CLIENTE DC, KOVRA_MAT.NOTA_ENTRADA NE, KOVRA_FIN.CLIENTE C\n"
            "WHERE NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA AND C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE\n"
            "  AND DC.ID_DEVOLUCAO_CLIENTE IN (select numero from kovra.clausula_in where chave = 0)\n"
            "ORDER BY DC.ID_DEVOLUCAO_CLIENTE");
  devolucoes->Open();
  // Only prepared here: its parameter changes with each return, so it is opened inside the loop.
  TQuery *notas = ConsultaDoForm(Form, "SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO FROM KOVRA_MAT.NOTA_SAIDA NS,\n"
                                 "  KOVRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN\n"
                                 "WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
                                 "  AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE ORDER BY NS.NOTA_SAIDA");
  // With no returns selected the loop is skipped, and the job is opened and closed without a line.
  for (; !devolucoes->Eof();) {
    int linha = 1;
    RDprint->Imp(linha++, 1, encontrado);
    const QString id = devolucoes->FieldByName("ID_DEVOLUCAO_CLIENTE")->AsString();
    RDprint->Imp(linha++, 1, QString("DEVOLUCAO %1 NOTA %2 EMPRESA %3 SITUACAO %4 CLIENTE %5")
                                 .arg(id, devolucoes->FieldByName("NOTA_ENTRADA")->AsString(),
                                      devolucoes->FieldByName("CODIGO_EMPRESA")->AsString(),
                                      devolucoes->FieldByName("SITUACAO_DEVOLUCAO")->AsString(),
                                      devolucoes->FieldByName("RAZAO_SOCIAL")->AsString()));
    // A property that isn't found leaves the line out, and the lines after it move up by one.
    if (!propriedade->IsEmpty())
      RDprint->Imp(linha++, 1, "ENDERECO " + propriedade->FieldByName("ENDERECO")->AsString() + " - " +
                                   propriedade->FieldByName("CIDADE")->AsString());
    // Comes after the heading lines on purpose of order: the page is already started when this
    // throws. Fechar and the deletes are then skipped, the job stays open for the caller, and the
    // queries stay with Form.
    if (devolucoes->FieldByName("ITENS")->AsInteger() == 0)
      throw Exception(QString("A devolução %1 não tem itens.").arg(id));
    // Open does nothing on a query that is already open, so without this Close the second return
    // would list the first one's notes.
    notas->Close();
    notas->ParamByName("ID_DEVOLUCAO_CLIENTE")->SetValue(devolucoes->FieldByName("ID_DEVOLUCAO_CLIENTE")->Value());
    notas->Open();
    for (; !notas->Eof(); notas->Next())
      RDprint->Imp(linha++, 2, "NOTA FISCAL Nro. " + notas->FieldByName("NOTA_SAIDA")->AsString() + " EMITIDA EM: " +
                                   notas->FieldByName("DATA_EMISSAO")->AsString());
    devolucoes->Next();
    // Tested after Next, so a page break falls only between returns: three returns make two breaks
    // and no blank sheet at the end.
    if (!devolucoes->Eof()) RDprint->Novapagina();
  }
  RDprint->Fechar();
  // Form owns these queries and would keep them until it is freed itself, three more for each
  // print from the same screen.
  delete notas;
  delete devolucoes;
  delete propriedade;
}
