/*
 * Describes in constant tables, bank by bank, what a payment-modality screen shows, with a few
 * lookup functions over them. A row of AbasBancos is the starting point: it points to the tab's
 * launch forms and sub-tabs, and a form's subAba value picks the sub-tab row of the same kind.
 * Side tables add control names, slip rules, PIX fields and service types, joined by bank number
 * or, since 237 owns two tabs, by number and CNAB 240 flag. The lookups treat an unknown bank
 * differently: some return null, some throw, and one falls back to its first row.
 */
#pragma once
// What the modality screen's bank tabs are made of, per paying bank: the tab, its sub-tabs,
// the launch-form list with the sub-tab each form brings up, and the names of the controls
// other screens' rules refer to. Read by the screen's builder and by its layout routine.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QStringList>
#include <map>

// One selectable launch form. A closing {} row has a null caption but also a zero subAba, which is
// still a value of the enum, so a loop has to test caption before it reads the rest.
struct TFormaLancamento {
  const char *caption;  // as stored in DESCRICAO_MODALIDADE; null ends a list
  // Kept as text because width and leading zeros count: most banks here use two digits, bank 745
  // uses three ("071"). A code has meaning within one table only; "05" is a savings credit in
  // FormasBB and a tribute in FormasUnb.
  const char *codigo;
  // Has to be a kind that the same bank's TSubAbaDef list contains, or saNenhuma when the form
  // brings up no sub-tab. Nothing checks this, so a new form and its sub-tab row should be added
  // together.
  TSubAba subAba;
};
// One sub-tab under a bank's tab. The kind is the link to TFormaLancamento::subAba, so it appears
// at most once in each bank's list; the position in the list plays no part in that match.
struct TSubAbaDef {
  TSubAba tipo;
  // nome is the control's own name, which other tables may repeat: ContasBancos::subAba spells the
  // saContas names again, and both places have to change together.
  const char *nome, *titulo;  // null name ends a list
};
// One top-level tab. AbasBancos, which holds these rows, has no null row at its end, unlike the
// two lists each row points to, so it is walked by its array size.
struct TAbaBanco {
  // Not unique: 237 has two rows. Code that looks for a tab by this number alone stops at the
  // first of them, the one whose cnab240 is false.
  int banco;
  // True in one row only, the second of bank 237. It separates that bank's two tabs and says
  // nothing about the layouts the other banks use.
  bool cnab240;
  // Filled by position, and since the fields share one type, two swapped names still compile. The
  // control names are written out in full because they can't be built from sufixo: bank 1 has
  // "dbFormaLancamento" without its suffix "BB", and bank 399 has "DBEdit3".
  const char *aba, *titulo, *sufixo, *combo, *valor, *favorecido, *pnlFavorecido, *pnlDadosFavorecido;
  // Goes together with formas: the four rows where this is true (41, 422, 637 and 756) have a null
  // formas, and the others point to a fixed list.
  bool lookup;          // launch forms from the bank's rows of the launch-form view
  // The two rows that set this, 237 without CNAB 240 and 399, are also the two that use
  // SemSubAbas.
  bool editavel;        // PAGFOR and HSBC: editable drop-down, chosen with the mouse only
  bool pessoaAoNomear;  // a favoured party's name sets person type "F" when none is chosen
  // Null when lookup is true, so test it before looking for the ending row; an empty list is not
  // used here in place of null.
  const TFormaLancamento *formas;
  // Not null in the rows below: a tab without sub-tabs points to SemSubAbas, so a loop over this
  // list needs no check beyond the null name.
  const TSubAbaDef *subabas;
};

// Form "11", bills and tributes with a barcode, opens the slip sub-tab because SubAbasBB has no
// saContas row. Banks that do have one, such as those using FormasSantander and FormasBradesco,
// send the same code there.
inline const TFormaLancamento FormasBB[] = {
    {"Crédito em Conta Corrente", "01", saCredito},
    {"Crédito Administrativo", "02", saCredito},
    {"DOC/TED - Documento de Crédito", "03", saCredito},
    {"Cartão Salário", "04", saCredito},
    {"Crédito em Conta Poupança", "05", saCredito},
    {"OP à disposição", "10", saCredito},
    {"Liquidação de Títulos do próprio Banco", "30", saBoleto},
    {"Pagamento de Títulos de outros Bancos", "31", saBoleto},
    {"Pagamento de Contas e Tributos com Código de Barras", "11", saBoleto},
    {"Tributo - DARF Normal", "16", saTributo},
    {"Tributo - GPS (Guia da Previdência Social)", "17", saTributo},
    {"Tributo - DARF Simples", "18", saTributo},
    {"Tributo - DARJ", "21", saTributo},
    {"Tributo - GARE-SP ICMS", "22", saTributo},
    {"Tributo - GARE-SP DR", "23", saTributo},
    {"Tributo - GARE-SP ITCMD", "24", saTributo},
    {}};
// "25", "26" and "27" need the saIpva row of SubAbasReal, while "11" shares the slip sub-tab with
// "30" and "31", as in FormasBB.
inline const TFormaLancamento FormasReal[] = {
    {"Crédito em Conta Corrente", "01", saCredito},
    {"Cheque Pagamento / Administrativo", "02", saCredito},
    {"DOC / TED", "03", saCredito},
    {"Recibo (OP à Disposição)", "10", saCredito},
    {"Pagamento de Contas e Tributos com Código de Barras", "11", saBoleto},
    {"Tributo - DARF Normal", "16", saTributo},
    {"Tributo - GPS (Guia da Previdência Social)", "17", saTributo},
    {"Tributo - DARF Simples", "18", saTributo},
    {"Pagamento com Autenticação", "20", saCredito},
    {"Tributo - GARE SP ICMS", "22", saTributo},
    {"Tributo - GARE SP DR", "23", saTributo},
    {"Tributo - GARE SP ITCMD", "24", saTributo},
    {"Tributo - IPVA SP", "25", saIpva},
    {"Tributo - Licenciamento SP", "26", saIpva},
    {"Tributo - DPVAT SP", "27", saIpva},
    {"Liquidação de Títulos do Próprio Banco", "30", saBoleto},
    {"Pagamento de Títulos de Outros Bancos", "31", saBoleto},
    {"TED - Outra Titularidade", "41", saCredito},
    {"TED - Mesma Titularidade", "43", saCredito},
    {}};
// The numbering differs from the other lists: "05", "06" and "07" are tributes here, and "01" is a
// credit to other banks while "02" is the one within the bank. The rows are not in code order, so
// don't search them as if sorted.
inline const TFormaLancamento FormasUnb[] = {
    {"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01", saCredito},
    {"Crédito em Conta Corrente do Unibanco", "02", saCredito},
    {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03", saCredito},
    {"Ordem Pagamento/Cheque Administrativo", "04", saCredito},
    {"Liquidação de Títulos do Próprio Banco", "30", saBoleto},
    {"Pagamento de Títulos de Outros Bancos", "31", saBoleto},
    {"Tributo - DARF Simples", "05", saTributo},
    {"Tributo - DARF Normal", "06", saTributo},
    {"Tributo - GPS (Guia da Previdência Social)", "07", saTributo},
    {}};
// With three-digit codes, a rule written for the two-digit lists can't match here. "081" alone
// leads to the slip sub-tab, and it is also the one code in this bank's checadas in BoletosBancos.
inline const TFormaLancamento FormasCtb[] = {
    {"DOC COMPE", "071", saCredito},
    {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072", saCredito},
    {"Cheque administrativo", "073", saCredito},
    {"Pagamento de título bancário (Ficha de Compensação)", "081", saBoleto},
    {"TED (novo)", "083", saCredito},
    {}};
// "13", "19" and "28" are bills and taxes that open the slip sub-tab, since SubAbasItau has no
// saContas row. Together with "30" and "31" they make up the checked list of bank 341 in
// BoletosBancos, so a new saBoleto form here probably concerns that list and
// ServicosBoletoItauPorForma too.
inline const TFormaLancamento FormasItau[] = {
    {"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01", saCredito},
    {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", saCredito},
    {"DOC \"C\"", "03", saCredito},
    {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05", saCredito},
    {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06", saCredito},
    {"DOC \"D\"", "07", saCredito},
    {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", saCredito},
    {"PAGAMENTO DE CONCESSIONÁRIAS", "13", saBoleto},
    {"DARF NORMAL", "16", saTributo},
    {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17", saTributo},
    {"DARF SIMPLES", "18", saTributo},
    {"IPTU", "19", saBoleto},
    {"GARE - SP ICMS", "22", saTributo},
    {"IPVA", "25", saIpva},
    {"DPVAT", "27", saIpva},
    {"GR-PR - COM CÓDIGO DE BARRAS", "28", saBoleto},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30", saBoleto},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31", saBoleto},
    {"TED - OUTRO TITULAR", "41", saCredito},
    {"TED - MESMO TITULAR", "43", saCredito},
    {"CARTÃO SALÁRIO", "60", saCredito},
    {"PIX TRANSFERÊNCIA", "45", saPix},
    {"PIX QR-CODE", "47", saPix},
    {}};
// "11" opens saContas, a sub-tab with its own barcode and value edits described in ContasBancos,
// while "30" and "31" stay on the ordinary slip sub-tab.
inline const TFormaLancamento FormasSantander[] = {
    {"Crédito em Conta Corrente", "01", saCredito},
    {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03", saCredito},
    {"Crédito em Conta Poupança", "05", saCredito},
    {"Ordem de Pagamento/Recibo", "10", saCredito},
    {"Pagamento de Contas e Tributos com Código de Barras", "11", saContas},
    {"Tributo - DARF Normal", "16", saTributo},
    {"Tributo - GPS (Guia da Previdência Social)", "17", saTributo},
    {"Tributo - DARF Simples", "18", saTributo},
    {"Caixa \"Autenticação\"", "20", saCredito},
    {"Tributo - GARE SP ICMS", "22", saTributo},
    {"Tributo - GARE SP DR", "23", saTributo},
    {"Tributo - GARE SP ITCMD", "24", saTributo},
    {"Tributo - IPVA SP, RS e MG", "25", saIpva},
    {"Tributo - LICENCIAMENTO SP, RS e MG", "26", saIpva},
    {"Tributo - DPVAT SP, RS e MG", "27", saIpva},
    {"Liquidação de Títulos do Próprio Banco", "30", saBoleto},
    {"Liquidação de Títulos outros Bancos", "31", saBoleto},
    {"Ordem de Crédito por Teleprocessamento - OCT", "35", saCredito},
    {}};
// Sorted as the combo sorts them; the captions carry their stored tab (and blank).
inline const TFormaLancamento FormasBradesco[] = {
    {"Cadastro de favorecidos \t", "99", saNenhuma},
    {"Cartão Salário\t", "04", saCredito},
    {"Cheque Pagamento / Administrativo\t", "02", saCredito},
    {"Crédito em Conta Corrente\t", "01", saCredito},
    {"Crédito em Conta Poupança\t", "05", saCredito},
    {"Débito em Conta Corrente\t", "50", saNenhuma},
    {"Depósito Judicial em Conta Corrente\t", "71", saNenhuma},
    {"Depósito Judicial em Poupança\t", "72", saNenhuma},
    {"DOC/TED\t", "03", saCredito},
    {"Extrato de Conta Corrente\t", "40", saNenhuma},
    {"Extrato de Conta Investimento\t", "73", saNenhuma},
    {"Extrato para Gestão de Caixa\t", "70", saNenhuma},
    {"Liquidação de Títulos do Próprio Banco", "30", saBoleto},
    {"OP à Disposição\t", "10", saCredito},
    // shown with the credit sub-tab, as the other banks show it
    {"Pagamento com Autenticação\t", "20", saCredito},
    {"Pagamento de Contas e Tributos com Código de Barras\t", "11", saContas},
    {"Pagamento de Títulos de Outros Bancos", "31", saBoleto},
    {"Pix QR-CODE", "47", saPix},
    {"Pix Transferência", "45", saPix},
    {"TED - Mesma Titularidade \t", "43", saCredito},
    {"TED - Outra Titularidade \t", "41", saCredito},
    {"TED para Transferência de Conta Investimento\t", "44", saNenhuma},
    {"Tributo - DARF Normal\t", "16", saTributo},
    {"Tributo - DARF Simples\t", "18", saTributo},
    {"Tributo - DARJ\t", "21", saTributo},
    {"Tributo - DPVAT\t", "27", saIpva},
    {"Tributo - GARE-SP DR\t", "23", saTributo},
    {"Tributo - GARE-SP ICMS\t", "22", saTributo},
    {"Tributo - GARE-SP ITCMD\t", "24", saTributo},
    {"Tributo - GPS (Guia da Previdência Social)\t", "17", saTributo},
    {"Tributo - IPTU - Prefeituras\t", "19", saBoleto},
    {"Tributo - IPVA\t", "25", saIpva},
    {"Tributo - Licenciamento\t", "26", saIpva},
    {}};
// Each form has saNenhuma because this tab uses SemSubAbas. The codes are not those of
// FormasBradesco although the bank number is the same: "05" is a real-time account credit here and
// a savings credit there, so a code of bank 237 can't be read without the CNAB 240 flag.
inline const TFormaLancamento FormasPagfor[] = {
    {"Crédito Conta Corrente", "01", saNenhuma},
    {"Cheque OP - Ordem Pagamento", "02", saNenhuma},
    {"DOC - Documento Ordem de Crédito", "03", saNenhuma},
    {"Crédito Conta Corrente Real Time", "05", saNenhuma},
    {"TED CIP", "07", saNenhuma},
    {"TED STR", "08", saNenhuma},
    {"Título de Terceiro (Boleto Bancário)", "31", saNenhuma},
    {"Rastreamento de Titulo (DDA)", "30", saNenhuma},
    {}};
// The last real row has a caption of one blank. That is a non-null pointer, so it counts as an
// item of the list; the {} after it is what ends the loop.
inline const TFormaLancamento FormasHsbc[] = {
    {"Crédito Conta Corrente", "01", saNenhuma},
    {"Crédito Administrativo", "02", saNenhuma},
    {"DOC - Documento de Crédito", "03", saNenhuma},
    {"Crédito em Conta Poupança", "05", saNenhuma},
    {"Emissão de Cheque Salário", "07", saNenhuma},
    {"Arrecadação de Tributos Federais", "34", saNenhuma},
    {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30", saNenhuma},
    {"Liquidação de Títulos em Carteira em outros Bancos", "31", saNenhuma},
    {" ", "", saNenhuma},
    {}};

// The three kinds cover what FormasBB asks for. Giving a form there saIpva, saContas or saPix
// would need a row here first.
inline const TSubAbaDef SubAbasBB[] = {{saCredito, "TabCreditoCCBB", "Crédito em Conta Corrente"},
                                       {saBoleto, "TabDupBB", "Liquidação de Títulos em Carteira de Cobrança"},
                                       {saTributo, "TabTributoBB", "Tributo"},
                                       {}};
// saBoleto and saContas are separate rows, so a slip and a barcoded bill are entered in different
// controls: the first set is named in BoletosBancos, the second in ContasBancos.
inline const TSubAbaDef SubAbasSantander[] = {
    {saCredito, "TabCreditoCCSantander", "Crédito em Conta Corrente"},
    {saBoleto, "TabDupSantander", "Liquidação de Títulos em Carteira de Cobrança"},
    {saTributo, "TabTributoSantander", "Tributo "},
    {saIpva, "TabIpvaSantander", "Ipva"},
    {saContas, "TabContasTributosComCodigoBarrasSantander", "Contas e Tributos com Código de Barras"},
    {}};
// The bank's forms come from the launch-form view, so there is no fixed list to compare these
// kinds with. The saContas name is repeated in the row for 41 in ContasBancos.
inline const TSubAbaDef SubAbasBanrisul[] = {
    {saCredito, "tabBanrisulContaCorrente", "Crédito em Conta Corrente"},
    {saBoleto, "tabBanrisulTT", "Liquidação de Títulos em Carteira de Cobrança"},
    {saContas, "tabBanrisulContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras"},
    {saTributo, "tabBanrisulTributo", "Tributo"},
    {}};
// Belongs to the CNAB 240 tab of bank 237 only; the other tab of that bank has no sub-tabs. The
// saContas name carries no bank suffix, and ContasBancos repeats it in that form.
inline const TSubAbaDef SubAbasBradesco[] = {
    {saCredito, "TabCreditoCCBradesco", "Crédito em Conta Corrente"},
    {saBoleto, "TabDupBradesco", "Liquidação de Títulos em Carteira de Cobrança"},
    {saTributo, "TabTributoBradesco", "Tributo "},
    {saIpva, "TabIpvaBradeco", "Ipva"},
    {saContas, "TabContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras"},
    {saPix, "TabPix", "Pix"},
    {}};
// The saPix row serves forms "45" and "47" of FormasItau; the controls inside that sub-tab are
// named by PixDoBanco(341).
inline const TSubAbaDef SubAbasItau[] = {{saCredito, "TabCreditoCCItau", "Crédito em Conta Corrente"},
                                         {saBoleto, "TabDupItau", "Liquidação de Títulos em Carteira de Cobrança"},
                                         {saTributo, "TabTributoItau", "Tributo "},
                                         {saIpva, "TabIpvaItau", "Ipva"},
                                         {saPix, "tbPIX", "Pix"},
                                         {}};
inline const TSubAbaDef SubAbasReal[] = {{saCredito, "TabCreditoCCReal", "Crédito em Conta Corrente"},
                                         {saBoleto, "TabDupReal", "Liquidação de Títulos em Carteira de Cobrança"},
                                         {saTributo, "TabTributoReal", "Tributo "},
                                         {saIpva, "TabIpvaReal", "Ipva"},
                                         {}};
inline const TSubAbaDef SubAbasUnb[] = {{saCredito, "TabCreditoCCUnb", "Crédito em Conta Corrente"},
                                        {saBoleto, "TabDupUnb", "Liquidação de Títulos em Carteira de Cobrança"},
                                        {saTributo, "TabTributoUnb", "Tributo "},
                                        {}};
// Without a saContas row the bank has no entry in ContasBancos, so ContasDoBanco(422) returns
// null.
inline const TSubAbaDef SubAbasSafra[] = {{saCredito, "tabSafraContaCorrente", "Crédito em Conta Corrente"},
                                          {saBoleto, "tabSafraTitulo", "Liquidação de Títulos em Carteira de Cobrança"},
                                          {}};
// Has both a saPix and a saContas row, so bank 637 needs its entries in PixDoBanco and in
// ContasBancos; PixDoBanco throws for a bank without one.
inline const TSubAbaDef SubAbasSofisa[] = {
    {saCredito, "tabSofisaContaCorrente", "Crédito em Conta Corrente"},
    {saBoleto, "tabSofisaTT", "Liquidação de Títulos em Carteira de Cobrança"},
    {saContas, "tabSofisaContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras"},
    {saTributo, "tabSofisaTributo", "Tributo"},
    {saPix, "tabSofisaPIX", "PIX"},
    {}};
inline const TSubAbaDef SubAbasCtb[] = {{saCredito, "TabCreditoCCCtb", "Crédito em Conta Corrente"},
                                        {saBoleto, "TabDupCtb", "Liquidação de Títulos em Carteira de Cobrança"},
                                        {}};
// The saContas row is matched by the entry for 756 in ContasBancos, which, unlike those of 41 and
// 637, also names a reader light.
inline const TSubAbaDef SubAbasSicoob[] = {
    {saCredito, "TbSCreditoCCSicoob", "Crédito em Conta Corrente"},
    {saBoleto, "TbSDupBancariaSicoob", "Liquidação de Títulos em Carteira de Cobrança"},
    {saContas, "TbSContasTributosComCodigoBarrasSicoob", "Contas e Tributos com Código de Barras"},
    {saTributo, "TbSTributoSicoob", "Tributo "},
    {}};
// Just the ending row, so a loop that stops at a null nome runs zero times and the tabs without
// sub-tabs need no special case.
inline const TSubAbaDef SemSubAbas[] = {{}};

// In the order of the page control.
inline const TAbaBanco AbasBancos[] = {
    {1, false, "TabBrasil", "Banco do Brasil", "BB", "dbFormaLancamento", "dbValorBB", "dbFavorecidoBB",
     "pnlFavorecidoBB", "pnlDadosFavorecidoBB", false, false, false, FormasBB, SubAbasBB},
    {33, false, "TabSantander", "Santander", "Santander", "dbFormaLancamentoSantander", "dbValorSantander",
     "dbFavorecidoSantander", "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander", false, false, false,
     FormasSantander, SubAbasSantander},
    {41, false, "tabBanrisul", "Banrisul", "Banrisul", "cmbBanrisulModalidade", "edtBanrisulValor",
     "edtBanrisulFavorecido", "PnlBanrisulFavorecido", "pnlDadosFavorecidoBanrisul", true, false, true, nullptr,
     SubAbasBanrisul},
    {237, false, "TabBradesco", "Bradesco", "Pagfor", "DBComboBox1", "DBEdit1", "DBEdit32", "pnlFavorecidoPagfor",
     "pnlDadosFavorecidoPagfor", false, true, true, FormasPagfor, SemSubAbas},
    {237, true, "TabBradescoCNAB240", "Bradesco", "Bradesco", "DBCBFormaLancamentoBradesco", "dbValorBradesco",
     "dbFavorecidoBradesco", "pnlFavorecidoBradesco", "pnlDadosFavorecidoBradesco", false, false, false, FormasBradesco,
     SubAbasBradesco},
    {341, false, "TabItau", "Itaú", "Itau", "dbFormaLancamentoItau", "dbValorItau", "dbFavorecidoItau",
     "pnlFavorecidoItau", "pnlDadosFavorecidoItau", false, false, false, FormasItau, SubAbasItau},
    {356, false, "TabReal", "Banco Real", "Real", "dbFormaLancamentoReal", "dbValorReal", "dbFavorecidoReal",
     "pnlFavorecidoReal", "pnlDadosFavorecidoReal", false, false, false, FormasReal, SubAbasReal},
    {399, false, "TabHSBC", "HSBC", "HSBC", "DBComboBox2", "DBEdit3", "DBEdit4", "pnlFavorecidoHSBC",
     "pnlDadosFavorecidoHSBC", false, true, false, FormasHsbc, SemSubAbas},
    {409, false, "TabUnibanco", "Unibanco", "Unb", "dbFormaLancamentoUnb", "dbValorUnb", "dbFavorecidoUnb",
     "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb", false, false, false, FormasUnb, SubAbasUnb},
    {422, false, "tabSafra", "Safra", "Safra", "cmbSafraModalidade", "edtSafraValor", "edtSafraFavorecido",
     "PnlSafraFavorecido", "pnlDadosFavorecidoSafra", true, false, true, nullptr, SubAbasSafra},
    {637, false, "tabSofisa", "Sofisa", "Sofisa", "cmbSofisaModalidade", "edtSofisaValor", "edtSofisaFavorecido",
     "pnlSofisaFavorecido", "pnlDadosFavorecidoSofisa", true, false, true, nullptr, SubAbasSofisa},
    {745, false, "TabCitibank", "CitiBank", "Ctb", "dbFormaLancamentoCtb", "dbValorCtb", "dbFavorecidoCtb",
     "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb", false, false, false, FormasCtb, SubAbasCtb},
    {756, false, "TbSSicoob", "SICOOB", "Sicoob", "DBLkC_ModalidadeSicoob", "DBEdtValorSicoob", "DBEdtFavorecidoSicoob",
     "PnlFavorecidoSicoob", "PnlFavorecidoCPF_CNPJSicoob", true, false, false, nullptr, SubAbasSicoob},
};

// The controls of a tab that other rules name.
struct TNomesBanco {
  // The rows in NomesDoBanco fill these by position, and as they are all QString, a name put one
  // place off compiles and makes a rule act on another control. Credit and slip each have their
  // own bank edit and lookup button, in that order.
  QString bancoCredito, pesquisaCredito, bancoBoleto, pesquisaBoleto, labelBoleto, tipoLayout, codigoBarra,
      codigoPagamento, pesquisaInss, fgts;
};
// The "Cadastrar Bancos" button of a bank's slip sub-tab, beside the slip bank's lookup.
inline const char *CadastroBancoDoBoleto(int Banco, bool Cnab240) {
  // Names such as "SpeedButton14" don't tell which bank they belong to, so this map is the only
  // link shown between the two. Being static, it is built on the first call and then reused.
  static const std::map<int, const char *> botoes = {{1, "cadBanco"},      {33, "SpeedButton14"}, {41, "SpeedButton35"},
                                                     {237, "SpeedButton25"}, {341, "SpeedButton21"}, {356, "SpeedButton15"},
                                                     {409, "SpeedButton17"}, {422, "btnCadastraBancoSafra"},
                                                     {637, "SpeedButton36"}, {745, "SpeedButton19"}, {756, "SpeedButton31"}};
  const auto it = botoes.find(Banco);
  // The || is evaluated before the ?:, and it stops at the end iterator, so it->second is read
  // only for a bank that was found. Bank 399 has no entry and gives null; 237 gives null without
  // CNAB 240 and "SpeedButton25" with it. Callers have to allow for null.
  return it == botoes.end() || (Banco == 237 && !Cnab240) ? nullptr : it->second;
}
// Gives a reference into a static map, so it stays valid while the program runs and needs no copy.
// The flag does not affect the result: both tabs of bank 237 receive the one row of that number,
// whose names are those of the CNAB 240 tab.
inline const TNomesBanco &NomesDoBanco(int Banco, bool Cnab240) {
  // Go by position and not by the digit in a name: "psqBancoBB1" is the credit lookup of bank 1,
  // but "psqBancoBradesco1" is the slip lookup of 237.
  static const std::map<int, TNomesBanco> nomes = {
      {1, {"dbeCodBancoForn", "psqBancoBB1", "dbtCodBancoFornBB", "psqBancoBB", "lblBancoForn", "rgTipoLayoutBB",
           "edtCodBarBB", "", "psqCodigoPagamentoBB", "ckPagFGTSBB"}},
      {33, {"dbeCodBancoFornSantander", "psqBancoSantander1", "dbtCodBancoFornSantander", "psqBancoSantander",
            "lblBancoFornSantander", "rgTipoLayoutSantander", "edtCodBarSantander", "", "psqCodigoPagamentoSantander",
            ""}},
      {41, {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", "edtBanrisulBancoFornecedorTT",
            "btnBanrisulBancoTT", "LblBancoFornBanrisul", "rgpBanrisulTipoLayout", "edtBanrisulCodBarraTT",
            "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", "cxDBCheckBox2"}},
      {237, {"dbeCodBancoFornBradesco", "psqBancoBradesco", "dbtCodBancoFornBradesco", "psqBancoBradesco1",
             "lblBancoFornBradesco", "rgTipoLayoutBradesco", "edtCodBarBradesco", "dbtCodigoPagamentoBradesco",
             "psqCodigoPagamentoBradesco", ""}},
      {341, {"dbeCodBancoFornItau", "psqBancoItau1", "dbtCodBancoFornItau", "psqBancoItau", "lblBancoFornItau",
             "rgTipoLayoutItau", "edtCodBarItau", "dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", ""}},
      {356, {"dbeCodBancoFornReal", "psqBancoReal1", "dbtCodBancoFornReal", "psqBancoReal", "lblBancoFornReal",
             "rgTipoLayoutReal", "edtCodBarReal", "", "psqCodigoPagamentoReal", "ckPagFGTSReal"}},
      {409, {"dbeCodBancoFornUnb", "psqBancoUnb1", "dbtCodBancoFornUnb", "psqBancoUnb", "lblBancoFornUnb",
             "rgTipoLayoutUnb", "edtCodBarUnb", "dbeCodReceitaUnb", "psqCodPagGPSUnb", ""}},
      {422, {"edtSafraBancoFornecedor", "btnSafraBancoFornecedor", "edtSafraBancoFornecedorTT", "btnSafraBancoTT",
             "LblBancoFornSafra", "rgpSafraTipoLayout", "edtSafraCodBarraTT", "", "", ""}},
      {637, {"edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor", "edtSofisaBancoFornecedorTT", "btnSofisaBancoTT",
             "LblBancoFornSofisa", "rgpSofisaTipoLayout", "edtSofisaCodBarraTT", "edtSofisaTributoCodPagamento",
             "btnSofisaTributoCodPagamento", "cxDBCheckBox1"}},
      {745, {"dbeCodBancoFornCtb", "psqBancoCtb1", "dbtCodBancoFornCtb", "psqBancoCtb", "lblBancoFornCtb",
             "rgTipoLayoutCtb", "edtCodBarCtb", "", "", ""}},
      {756, {"DBEdit156", "SpeedButton29", "DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", "LblBancoFornSicoob",
             "RdGTipoLayoutSicoob", "EdtCodBarraSicoob", "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob",
             "CkBPgtoFGTSSicoob"}},
  };
  (void)Cnab240;
  // at() throws std::out_of_range for a bank without a row. Bank 399 has a tab but no row here, so
  // a loop over AbasBancos has to leave it out before calling.
  return nomes.at(Banco);
}

// The controls inside a saPix sub-tab. Their names follow no common pattern between banks, so they
// are listed and not built from TAbaBanco::sufixo.
struct TNomesPix {
  QString tipoChave, chave, tipoConta, qrCode, tipoServico;
};
// Has rows for the three banks whose sub-tab lists contain saPix: 237, 341 and 637. A bank that
// gains such a sub-tab needs a row here as well. The bank number alone decides, so the caller must
// already know that the tab in use has a PIX sub-tab.
inline const TNomesPix &PixDoBanco(int Banco) {
  static const std::map<int, TNomesPix> nomes = {
      {341, {"cxTipoChave", "memoChave", "rgTipoConta", "memoQRCode", "cxDBRG_itau_pix"}},
      {237, {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", "cxDBRG_tipo_conta", "DBM_pix_qrcode", "cxDBRG_tipo_do_pagamento"}},
      {637, {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", "cxDBRadioGroup34", "edt_sofisa_pix_qrcode",
             "ckb_sofisa_tipo_do_pagamento"}},
  };
  // Throws std::out_of_range for a bank without a row, where ContasDoBanco would return null, so
  // this can't be used to ask whether a bank offers PIX.
  return nomes.at(Banco);
}

// Two parallel lists: itens[i] is the text shown and valores[i] the code that goes with it. They
// must keep the same length and order, which nothing checks.
struct TListaValores {
  QStringList itens, valores;
};
// The positions are keys in ServicosItauPorForma and ServicosBradescoPorForma, so inserting an
// item in the middle shifts the meaning of both maps. Position 2 is "Fornecedores" with code "20",
// and key 2 lists the forms it is offered under. Form "60" appears under key 4 alone, "Salários".
// Positions 9 and 10 have no key and are left as they are.
inline const TListaValores ServicosPixItau = {
    {"Dividendos", "Debêntures ", "Fornecedores", "Tributos", "Salários", "Fundos De Investimentos",
     "Sinistros De Seguros", "Despesas Viajante Em Trânsito", "Representantes Autorizados", "Benefícios", "Diversos"},
    {"10", "15", "20", "22", "30", "40", "50", "60", "80", "90", "98"}};
// Itaú's slip sub-tab offers three of the bank's service types.
inline const TListaValores ServicosBoletoItau = {{"Fornecedores", "Diversos", "Tributos"}, {"20", "98", "22"}};
// The launch forms under which each item of Itaú's service types is offered; items absent are not touched.
inline const std::map<int, const char *> ServicosItauPorForma = {
    {0, "01 02 03 05 10 41"}, {5, "01 02 03 05 10 41"}, {1, "01 02 03 10 41"}, {6, "01 02 03 10 41"},
    {7, "01 02 03 10 41"}, {2, "01 02 03 05 06 07 10 41 43 13 30 31"}, {8, "01 02 03 05 06 07 10 41 43 13 30 31"},
    {3, "16 17 18 19 21 22 25 27 28 29"}, {4, "01 02 03 10 41 60"}};
// The keys are positions in ServicosBoletoItau and not in the longer ServicosPixItau: 1 is
// "Diversos" here but "Debêntures " there. Form "30" is listed for positions 0 and 1, codes "20"
// and "98", and form "19" for position 2, "Tributos", code "22".
inline const std::map<int, const char *> ServicosBoletoItauPorForma = {{0, "13 30 31"}, {1, "13 30 31"}, {2, "19 28"}};
// CNAB 240 Bradesco's credit and slip sub-tabs offer Itaú's service types (the FEBRABAN codes),
// each item under its own launch forms; items absent are not touched.
inline const std::map<int, const char *> ServicosBradescoPorForma = {
    {0, "01 02 03 05 10 41"}, {5, "01 02 03 05 10 41"}, {1, "01 02 03 10 41"}, {6, "01 02 03 10 41"},
    {7, "01 02 03 10 41"}, {2, "01 02 03 05 10 41 43 30 31"}, {3, "16 17 18 19 21 22 25 27"},
    {4, "01 02 03 04 10 41"}, {8, "01 02 03 05 06 10 41 43 30 31"}};
// Keyed like ServicosBoletoItauPorForma, by position in the three-item slip list. Form "31" is
// listed for positions 0 and 1, and "19", the one tax form that FormasBradesco sends to the slip
// sub-tab, for position 2.
inline const std::map<int, const char *> ServicosBoletoBradescoPorForma = {{0, "30 31"}, {1, "13 30 31"}, {2, "19 28"}};
// Banco do Brasil's credit service types, and the slip's of Banco do Brasil and Real: the
// FEBRABAN codes their launch forms write (20 a supplier, 30 salaries, 22 bills and tributes,
// 98 the others).
inline const TListaValores ServicosCreditoBB = {{"Pagamento Fornecedor", "Pagamento Salários", "Pagamentos Diversos"},
                                                {"20", "30", "98"}};
// Position 1 is code "22" here but "30" in ServicosCreditoBB, so a selected position can't be
// carried from the credit list to this one; go through the code in valores.
inline const TListaValores ServicosBoletoBBReal = {
    {"Pagamento Fornecedor", "Pagamento de Contas, Tributos e Impostos", "Pagamentos Diversos"}, {"20", "22", "98"}};
// The codes skip "14" and "15", so position plus one gives the code only up to "13". Position 13,
// "Pagamento de bolsa auxílio", is "16", and the last, position 16, is "19". Look the code up in
// valores and don't calculate it.
inline const TListaValores ServicosPixB = {
    {" Crédito em Conta", "Pagamento de Aluguel/Condomínio", "Pagamento de Duplicata/Títulos", "Pagamento de Dividendos",
     "Pagamento de Mensalidade Escolar", "Pagamento de Salários", "Pagamento a Fornecedores",
     "Operações de Câmbios/Fundos/Bolsa de Valores", "Repasse de Arrecadação/Pagamento de Tributos",
     "Transferência Internacional em Real", "DOC para Poupança", "DOC para Depósito Judicial", "Outros",
     "Pagamento de bolsa auxílio", "Remuneração à cooperado", "Pagamento de honorários",
     "Pagamento de prebenda (Remuneração a padres e sacerdotes)"},
    {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "16", "17", "18", "19"}};

// The PIX key types: the key memo's maximum length by type (no type: 40).
inline int TamanhoChavePix(const QString &Tipo) {
  // The keys are matched as exact text: "02" gives 77, but "2" is not found and gets the default
  // of 40.
  static const std::map<QString, int> t = {{"01", 14}, {"02", 77}, {"03", 14}, {"04", 40}, {"05", 40}};
  // count() comes first because at() would throw for an unknown type. Types "04" and "05" have the
  // same 40 as the default, so a result of 40 doesn't show that the type was recognised.
  return t.count(Tipo) ? t.at(Tipo) : 40;
}

// A bank's slip entry: the barcode-type edit, its lookup and label, the clear button, the
// reader's light and its label; the launch forms whose slips are checked (an exact list, or
// a text the form occurs in), whether the supplier bank comes first, and whether the text is
// trimmed before it is split (Citibank).
struct TBoletoDef {
  int banco;
  // Compared only when the bank is 237, where it chooses between two rows; in the other rows it is
  // false and BoletoDoBanco doesn't look at it.
  bool cnab240;
  // Position decides the role of each name, and the numbers in the "ComLed" names follow no bank
  // order. ledTitulo is a text and not a control name.
  const char *tipoCodBar, *pesquisaTipo, *labelTipo, *limpa, *led, *labelLed, *ledTitulo;
  // How this is read depends on contido. When false, it is a list of whole codes parted by blanks,
  // as in "30 31"; when true, it is one text that is searched for the form, as in "30, 31" or
  // "CAB, COB". A part of a code, such as "0", would therefore match in the second case but not in
  // the first.
  const char *checadas;
  // contido and exigeBanco are true in the same four rows, 41, 422, 637 and 756, which are also
  // the banks whose forms come from the view. apara is true for 745 only.
  bool contido, exigeBanco, apara;
};
// Each tab in AbasBancos has its row, including both of 237 and bank 399, which has no sub-tabs.
// The first row also serves as the fallback of BoletoDoBanco, so adding a row above it would
// change that result. The checked lists can be narrower than the forms: 237 without CNAB 240
// checks "31" but not "30".
inline const TBoletoDef BoletosBancos[] = {
    {1, false, "dbtTipoCodBarBB", "psqTipoCodBarBB", "lblTipoCodBarBB", "btnApagaCodBarBB", "ComLed3", "lblCodBarBrasil",
     "Leitor CodBar", "30 31", false, false, false},
    {33, false, "dbtTipoCodBarSantander", "psqTipoCodBarSantander", "lblTipoCodBarSantander", "SpeedButton23", "ComLed8",
     "lblCodBarraSantander", "Leitor CodBar", "11 30 31", false, false, false},
    {41, false, "edtBanrisulTipoCodBarraTT", "btnBanrisulTipoCodigoBarra", "LblTipoCodigoBarraBanrisul",
     "btnBanrisulCodBarraLimpa", "ComLed13", "lblBanrisulLeitorCodBarraDesativado", "Leitor CodBar", "30, 31", true, true,
     false},
    {237, false, "dbtTipoCodBar", "psqTipoCodBar", "lblTipoCodBar", "SpeedButton1", "ComLed1", "lblCodBarBrd",
     "Leitor CodBar desativado", "31", false, false, false},
    {237, true, "dbtTipoCodBarBradesco", "psqTipoCodBarbradesco", "lblTipoCodBarBradesco", "SpeedButton26", "ComLed9",
     "Label235", "Leitor CodBar", "19 30 31", false, false, false},
    {341, false, "dbtTipoCodBarItau", "psqTipoCodBarItau", "lblTipoCodBarItau", "SpeedButton22", "ComLed7",
     "lblCodBarraItau", "Leitor CodBar", "13 19 28 30 31", false, false, false},
    {356, false, "dbtTipoCodBarReal", "psqTipoCodBarReal", "lblTipoCodBarReal", "SpeedButton16", "ComLed4",
     "lblCodBarraReal", "Leitor CodBar", "30 31", false, false, false},
    {399, false, "dbtTipoCodBarHSBC", "psqTipoCodBarHSBC", "lblTipoCodBarHSBC", "SpeedButton12", "ComLed2",
     "lblCodBarHSBC", "Leitor CodBar", "31", false, false, false},
    {409, false, "dbtTipoCodBarUnb", "psqTipoCodBarUnb", "lblTipoCodBarUnb", "SpeedButton18", "ComLed5",
     "lblCodBarraUnb", "Leitor CodBar", "30 31", false, false, false},
    {422, false, "edtSafraTipoCodBarraTT", "btnSafraTipoCodigoBarra", "LblTipoCodigoBarraSafra", "btnSafraCodBarraLimpa",
     "ComLed14", "lblSafraLeitorCodBarraDesativado", "Leitor CodBar", "CAB, COB", true, true, false},
    {637, false, "edtSofisaTipoCodBarraTT", "btnSofisaTipoCodigoBarra", "LblTipoCodigoBarraSofisa",
     "btnSofisaCodBarraLimpa", "ComLed12", "lblSofisaLeitorCodBarraDesativado", "Leitor CodBar", "30, 31", true, true,
     false},
    {745, false, "dbtTipoCodBarCtb", "psqTipoCodBarCtb", "lblTipoCodBarCtb", "SpeedButton20", "ComLed6",
     "lblCodBarraCtb", "Leitor CodBar", "081", false, false, true},
    {756, false, "DBEdTipoCodBarSicoob", "SpBTipoCodigoBarraSicoob", "LblTipoCodigoBarraSicoob",
     "SpBCodigoBarraSicoob", "ComLedSicoob", "LblCodBarSicoob", "Leitor CodBar", "30, 31", true, true, false},
};
// Finds the slip row by a plain walk over the table and returns a reference to it, which stays
// valid while the program runs.
inline const TBoletoDef &BoletoDoBanco(int Banco, bool Cnab240) {
  // The flag counts for 237 alone: (237, true) passes over the first row of that bank and takes
  // the second, while (341, true) still gets the row for 341 although its cnab240 is false.
  for (const TBoletoDef &b : BoletosBancos)
    if (b.banco == Banco && (Banco != 237 || b.cnab240 == Cnab240)) return b;
  // An unlisted bank gets the row of bank 1 and no sign that nothing matched. A caller that has to
  // know can compare the returned banco with the one it asked for.
  return BoletosBancos[0];
}

// The "Contas e Tributos com Código de Barras" sub-tab of a bank: its layout group, barcode,
// block (with {n}), due-date and value edits, the two clear buttons and the reader's light.
struct TContasDef {
  // Unique in this table, and there is no CNAB 240 flag beside it: the row for 237 describes a
  // sub-tab that only that bank's CNAB 240 tab has.
  int banco;
  // In bloco, %1 is the place of the block number, in the form QString::arg fills: block 2 of bank
  // 237 is "edtLinDig2BradescoCtaTriComCodigoBarra". led and labelLed are null for the banks
  // without a reader light here, 637 and 41, so test them before building a QString or looking for
  // the control.
  const char *subAba, *tipoLayout, *codBar, *bloco, *vencimento, *valor, *limpaCodBar, *limpaLinha, *led, *labelLed;
};
// Covers the five banks whose sub-tab lists have a saContas row, with subAba spelled exactly as
// nome is there. The rows are not in bank order, so the search has to look at each one.
inline const TContasDef ContasBancos[] = {
    {237, "TabContasTributosComCodigoBarras", "rgTipoLayoutBradescoCtaTriComCodigoBarra",
     "edtCodBarraBradescoCtaTriComCodigoBarra", "edtLinDig%1BradescoCtaTriComCodigoBarra",
     "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra", "SpeedButton27", "SpeedButton13", "ComLed10",
     "Label263"},
    {33, "TabContasTributosComCodigoBarrasSantander", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
     "edtCodBarraSantanderCtaTriComCodigoBarra", "edtLinDig%1SantanderCtaTriComCodigoBarra",
     "edtDataVencimentoSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra", "SpeedButton24",
     "SpeedButton28", "ComLed11", "Label269"},
    {756, "TbSContasTributosComCodigoBarrasSicoob", "RdGTipoLayoutTributosSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
     "EdtLinDig%1SicoobCtaTriComCodigoBarra", "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
     "edtValorSicoobCtaTriComCodigoBarra", "SpeedButton30", "SpeedButton32", "ComLedCtoSicoob", "LblCodBarCtoSicoob"},
    {637, "tabSofisaContasTributosComCodigoBarras", "RdGTipoLayoutTributosSofisa", "EdtCodBarraSofisaCtaTriComCodigoBarra",
     "EdtLinDig%1SofisaCtaTriComCodigoBarra", "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
     "edtValorSofisaCtaTriComCodigoBarra", "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel",
     nullptr, nullptr},
    {41, "tabBanrisulContasTributosComCodigoBarras", "RdGTipoLayoutTributosBanrisul",
     "EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtLinDig%1BanrisulCtaTriComCodigoBarra",
     "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra", "SpeedButton39",
     "btnBanrisulCodBrrasLimpaLinhaDigitavel", nullptr, nullptr},
};
// Returns a pointer into the constant table, which the caller must not delete.
inline const TContasDef *ContasDoBanco(int Banco) {
  for (const TContasDef &c : ContasBancos)
    if (c.banco == Banco) return &c;
  // Null is the normal answer for a bank without this sub-tab, such as 1 or 341, so the result can
  // serve as the test for having one. It can't tell the two tabs of 237 apart.
  return nullptr;
}
