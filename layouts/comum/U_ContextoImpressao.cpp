/*
 * Connects the printing contexts to the components of a form and keeps a printer's page settings
 * for the length of a scope. Each Liga looks components up by name and type and stores them in the
 * context's pointers, so it has to run before a printing routine uses that context. The page guard
 * is independent of this: it reads the settings when it is created and writes them back when it is
 * destroyed.
 */
#include "U_ContextoImpressao.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Dialogs.h>
#include <Extenso.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>

// Each pair gives the address of a pointer and the name to look up, so the lookup can fill the
// member in place.
void TContextoNotaAvulsa::Liga(const TComponent &Tela) {
  LigaComponentes<TQuery>(Tela, {{&Q_NotaSaida, "Q_NotaSaida"}, {&Q_Itens, "Q_Itens"}, {&Q_Tributacao, "Q_Tributacao"}});
}

void TContextoCertificadoNota::Liga(const TComponent &Tela) {
  LigaComponentes<TEdit>(Tela, {{&edSerie, "edSerie"},
                                {&edGrau1, "edGrau1"},
                                {&edGrau2, "edGrau2"},
                                {&edNumeroLacre, "edNumeroLacre"},
                                {&edMeioTransporte, "edMeioTransporte"},
                                {&edPlaca, "edPlaca"},
                                {&EdtSif, "EdtSif"}});
  edVias = Componente<TNumEdit>(Tela, "edVias");
  ZoruzoDateTimeEdit3 = Componente<TDateTimePicker>(Tela, "ZoruzoDateTimeEdit3");
  Memo1 = Componente<TMemo>(Tela, "Memo1");
  LigaComponentes<TQuery>(Tela, {{&Q_Verifica_Imprime_Dados, "Q_Verifica_Imprime_Dados"}, {&Q_Relatorio, "Q_Relatorio"}});
  RDprint1 = Componente<TRDprint>(Tela, "RDprint1");
}

void TContextoNotaFaturada::Liga(const TComponent &Tela) {
  // The names are plain texts, so renaming a component on the form is not noticed by the compiler;
  // text and form must be changed together. A query added to the context also needs its pair here.
  LigaComponentes<TQuery>(Tela,
      {{&Q_Nota_Fiscal, "Q_Nota_Fiscal"}, {&Q_Parametros, "Q_Parametros"},
        {&Q_VerificaZirevevi, "Q_VerificaZirevevi"}, {&Q_VerificaDistribuicao, "Q_VerificaDistribuicao"},
        {&Q_Imprime_Nota, "Q_Imprime_Nota"}, {&Q_Item_Nota, "Q_Item_Nota"}, {&Q_Item_Nota_MetodoC, "Q_Item_Nota_MetodoC"},
        {&Q_Item_Nota_Frig, "Q_Item_Nota_Frig"}, {&Q_Fatura, "Q_Fatura"}, {&Q_TituloNota, "Q_TituloNota"},
        {&Q_Titulo_Observacao, "Q_Titulo_Observacao"}, {&Q_Observacao, "Q_Observacao"},
        {&Q_Observacao_MetodoC, "Q_Observacao_MetodoC"}, {&Q_ObservacaoZirevevi, "Q_ObservacaoZirevevi"},
        {&Q_PesoNota, "Q_PesoNota"}, {&Q_Frete, "Q_Frete"}, {&Q_Resumo, "Q_Resumo"},
        {&Q_PesquisaEmpresa, "Q_PesquisaEmpresa"}, {&Q_Atualiza_Nota, "Q_Atualiza_Nota"},
        {&Q_Atualiza_Titulo, "Q_Atualiza_Titulo"}, {&Q_Atualiza_NotaC, "Q_Atualiza_NotaC"},
        {&Q_VerificaPauta, "Q_VerificaPauta"}, {&Q_VerificaReducao, "Q_VerificaReducao"},
        {&Q_Impressao_Duplicata, "Q_Impressao_Duplicata"}, {&Q_DuplicataSemTitulo, "Q_DuplicataSemTitulo"},
        {&Q_Impressao_Duplicata_Sabrino, "Q_Impressao_Duplicata_Sabrino"},
        {&Q_Item_Nota_Roscalia, "Q_Item_Nota_Roscalia"}, {&Q_Item_Nota_Geral, "Q_Item_Nota_Geral"},
        {&Q_Item_Nota_Pradela, "Q_Item_Nota_Pradela"}, {&Q_Item_Pedido, "Q_Item_Pedido"},
        {&Q_Obs_Sabrin, "Q_Obs_Sabrin"}});
  LigaComponentes<TRDprint>(Tela, {{&RDprint, "RDprint"}, {&RDprint1, "RDprint1"}, {&RDprint2, "RDprint2"},
                                   {&RDprint3, "RDprint3"}, {&RDprint4, "RDprint4"}, {&RDPrintDup, "RDPrintDup"}});
  Extenso1 = Componente<TExtenso>(Tela, "Extenso1");
  PrintDialog1 = Componente<TPrintDialog>(Tela, "PrintDialog1");
}

// The printer must not be null, since its settings are read at once. Only the pointer is kept, so
// the printer has to outlive the guard.
TPaginaGuardada::TPaginaGuardada(TRDprint *P)
    : p(P), linhas(P->TamanhoQteLinhas()), colunas(P->TamanhoQteColunas()), lpp(P->TamanhoQteLPP()),
      fonte(P->FonteTamanhoPadrao()) {}

// Runs on every way out of the scope, an exception included, so a layout may change the page
// freely while the guard lives.
TPaginaGuardada::~TPaginaGuardada() {
  p->SetTamanhoQteLinhas(linhas);
  p->SetTamanhoQteColunas(colunas);
  // Set only when the layout changed it, unlike the other three, which are written back each time.
  if (p->TamanhoQteLPP() != lpp) p->SetTamanhoQteLPP(TTamanhoQteLPP(lpp));
  p->SetFonteTamanhoPadrao(TFonteTamanhoPadrao(fonte));
}
