/*
 * Builds and drives the form that records the documents an incoming invoice refers to, with one
 * page per kind: incoming note, outgoing note, cattle receipt, producer note and CT-e. The
 * invoice's TIPO_DOCUMENTOS_RELACIONADOS decides which page FormShow leaves visible. Typing and
 * searching meet in the same exit handlers: a search button stores the picked key and calls the
 * handler, which looks the document up and fills the derived fields of the row. The previous-value
 * members and result carry state between enter, search and exit, so the order in which they are
 * set matters.
 */
#include "U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <Dialogs.h>
#include <SysUtils.h>
#include <Variants.h>

using namespace nota_entrada;

namespace {

// The notes of the load list or of the load lists whose master it is.
const char *const DoRomaneio =
    "(N.SEQUENCIAL_ROMANEIO = :ROMANEIO OR N.SEQUENCIAL_ROMANEIO IN\n"
    "   (SELECT R.SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO))";

// Load lists carried by a carrier of the invoice supplier's entity, or holding a note whose
// customer's supplier (the customer when there is none) is the invoice's supplier.
const char *const RomaneiosDoFornecedor =
    "(R.SEQUENCIAL_TRANSPORTADORA IN (SELECT T.SEQUENCIAL_TRANSPORTADORA FROM KOVRA_VEN.TRANSPORTADORA T\n"
    "                                   JOIN KOVRA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = T.ID_ENTIDADE\n"
    "                                  WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR)\n"
    " OR EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_SAIDA S JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
    "             LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE\n"
    "            WHERE S.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "              AND NVL(F.CODIGO_FORNECEDOR, C.CODIGO_CLIENTE) = :FORNECEDOR))";

// CT-e authorised for a party of the invoice's entity that no other invoice names.
const char *const CteQualificado =
    "SELECT C.ID_CTE \"CTE\", C.NUMERO_DOCUMENTO \"Número Documento\", C.SERIE \"Série\", C.ESPECIE \"Espécie\",\n"
    "  E.RAZAO_SOCIAL \"Fornecedor/Cliente\", C.DATA_EMISSAO \"Data Emissão\", C.CHAVE_ACESSO \"Chave Acesso\"\n"
    "FROM KOVRA_FIS.CTE C LEFT JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = :ENTIDADE\n"
    "WHERE C.SITUACAO = 'A' AND :ENTIDADE IN (C.ID_EMITENTE, C.REMETENTE_ID_ENTIDADE, C.DESTINATARIO_ID_ENTIDADE,\n"
    "                                         C.TOMADOR_ID_ENTIDADE, C.EXPEDIDOR_ID_ENTIDADE)\n"
    "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.ID_CTE = C.ID_CTE\n"
    "                     AND D.SEQUENCIAL_NOTA_ENTRADA <> :NOTA)";

}  // namespace

// Header is kept in Cabecalho and dereferenced both here and in the handlers, so it must be
// non-null and outlive the form. Creation order counts: a page has to exist before its controls,
// and an edit before its search button, which takes its position from the edit. The page change
// handler is connected last.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(
    TF_Nota_Entrada_Detalhe_Novo *Header)
    : TF_DetailGrid5(Header), Cabecalho(Header) {
  SetName("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo");
  SetCaption("Detalhes Documentos Relacionados");
  SetBounds(0, 0, 640, 330);
  PageControl1 = CreateControl<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  auto aba = [this](const QString &nome, const QString &titulo) {
    auto *t = CreateControl<TTabSheet>(this, PageControl1, nome);
    t->SetCaption(titulo);
    return t;
  };
  ts_nota_entrada = aba("ts_nota_entrada", "Nota Entrada");
  ts_nota_saida = aba("ts_nota_saida", "Nota Saída");
  TabNFP = aba("TabNFP", "Recebimento de Gado");
  TabNP = aba("TabNP", "Nota Fiscal Produtor");
  TabCTe = aba("TabCTe", "CT-e");
  // Adds a fixed title and an empty value label to a page. The value label is returned because the
  // company name is known only when FormShow reads it from the invoice. The title's name is the
  // value's name plus "Titulo", which keeps component names distinct.
  auto empresa = [this](TWinControl *pai, const QString &nome) {
    CriaRotulo(this, pai, nome + "Titulo", "Empresa", 8, 6, 60);
    return CriaRotulo(this, pai, nome, "", 70, 6, 500);
  };

  lblEmpresaNE = empresa(ts_nota_entrada, "lblEmpresaNE");
  // On this page CODIGO_FORNECEDOR holds the party's CNPJ, since the note may belong to a supplier
  // or to a customer. The cattle receipt page stores a numeric supplier code in the same field, so
  // code that reads it must know which page is in use.
  edt_fornecedor_cliente_ne = Edit(ts_nota_entrada, "edt_fornecedor_cliente_ne", "Fornecedor/Cliente", "CODIGO_FORNECEDOR", 8, 28, 150);
  // Lists customers and suppliers that have at least one incoming note. The final 2 picks the
  // second column, the CNPJ, rather than the code, because the two tables have separate codes and
  // the exit handler searches both by CGC.
  b_fornecedor_cliente_ne = Lupa(ts_nota_entrada, edt_fornecedor_cliente_ne, "b_fornecedor_cliente_ne", [this] {
    const QVariant cnpj = Pesquisa2(
        "SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\", C.CODIGO_CLIENTE \"Código\" FROM KOVRA_FIN.CLIENTE C\n"
        " WHERE EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE)\n"
        "UNION ALL\n"
        "SELECT F.RAZAO_SOCIAL, F.CGC, F.CODIGO_FORNECEDOR FROM KOVRA_MAT.FORNECEDOR F\n"
        " WHERE EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR)",
        {}, 2);
    Escolhe("CODIGO_FORNECEDOR", cnpj, false, &TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neExit);
  });
  auto *nomeNE = CreateControl<TDBText>(this, ts_nota_entrada, "dbClienteFornecedorNE");
  nomeNE->SetDataSource(Cabecalho->DS_DocumentosRelacionados);
  nomeNE->SetDataField("CLIENTE_FORNECEDOR");
  nomeNE->SetBounds(196, 48, 400, 18);
  edt_numero_nota_ne = Edit(ts_nota_entrada, "edt_numero_nota_ne", "Nº Nota", "NUMERO_DOCUMENTO", 8, 72, 100);
  b_numero_nota_ne = Lupa(ts_nota_entrada, edt_numero_nota_ne, "b_numero_nota_ne", [this] {
    // The value is read from the row, not from the edit. When it is blank the word 'null' is sent
    // as a marker that switches the CGC condition off, so the list then shows notes of any party.
    const QString cgc = Campo("CODIGO_FORNECEDOR")->AsString().trimmed();
    // Leaves out the invoice itself, notes in situation R or C and notes this invoice already
    // refers to, so that the same reference is not offered twice. Column 5, the note's sequential,
    // is returned because a printed number can repeat between parties.
    const QVariant nota = Pesquisa2(
        "SELECT N.NOTA_ENTRADA \"Número Documento\", N.SERIE \"Série\", N.ESPECIE \"Espécie\",\n"
        "  NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) \"Fornecedor/Cliente\", N.SEQUENCIAL_NOTA_ENTRADA \"Sequencial\",\n"
        "  N.DATA_ENTRADA \"Data\"\n"
        "FROM KOVRA_MAT.NOTA_ENTRADA N LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "WHERE NVL(N.SITUACAO, 'A') NOT IN ('R', 'C') AND N.SEQUENCIAL_NOTA_ENTRADA <> :NOTA\n"
        "  AND (:CGC = 'null' OR NVL(F.CGC, C.CGC) = :CGC)\n"
        "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
        "                     AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)",
        {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")}, {"CGC", cgc.isEmpty() ? QString("null") : cgc}}, 5);
    // Cancelling the search clears the number but leaves the other fields of the row as they were.
    if (nota.isNull()) {
      Campo("NUMERO_DOCUMENTO")->Clear();
      return;
    }
    // Setting result before the call tells the exit handler that the note is already identified,
    // so it skips the lookup by typed number and loads the row by its sequential.
    result = nota;
    edt_numero_nota_neExit();
  });
  // Espécie, série, access key and entry date are read-only here because edt_numero_nota_neExit
  // copies them from the note it finds.
  edtEspecieNE = Edit(ts_nota_entrada, "edtEspecieNE", "Espécie", "ESPECIE", 140, 72, 60, true);
  edtSerieNE = Edit(ts_nota_entrada, "edtSerieNE", "Série", "SERIE", 206, 72, 50, true);
  edtChaveNE = Edit(ts_nota_entrada, "edtChaveNE", "Chave de Acesso", "CHAVE_ACESSO", 262, 72, 340, true);
  edtDataEntradaNE = CreateControl<TDBDateEdit>(this, ts_nota_entrada, "edtDataEntradaNE");
  CriaRotulo(this, ts_nota_entrada, "lbledtDataEntradaNE", "Data Entrada", 8, 116, 100);
  edtDataEntradaNE->SetDataSource(Cabecalho->DS_DocumentosRelacionados);
  edtDataEntradaNE->SetDataField("DATA_ENTRADA");
  edtDataEntradaNE->SetBounds(8, 132, 100, 23);
  edtDataEntradaNE->SetReadOnly(true);
  edtRateioNE = Edit(ts_nota_entrada, "edtRateioNE", "Valor Rateio", "VALOR_RATEIO", 140, 116, 100);
  // Remembers the CNPJ on entry so the exit handler can tell a real change from merely passing
  // through the field. Dropping result prevents a note picked earlier from being taken as the
  // answer for another party.
  edt_fornecedor_cliente_ne->OnEnter = [this](TComponent *) {
    cgc_anterior = edt_fornecedor_cliente_ne->Text();
    result = QVariant();
  };
  edt_fornecedor_cliente_ne->OnExit = [this](TComponent *) { edt_fornecedor_cliente_neExit(); };
  // An empty result on entry makes the exit handler look up what is typed. A leftover sequential
  // would win over the typed number.
  edt_numero_nota_ne->OnEnter = [this](TComponent *) {
    result = QVariant();
    seq_anterior = edt_numero_nota_ne->Text();
  };
  edt_numero_nota_ne->OnExit = [this](TComponent *) { edt_numero_nota_neExit(); };

  lblEmpresaNS = empresa(ts_nota_saida, "lblEmpresaNS");
  edt_romaneio_ns = Edit(ts_nota_saida, "edt_romaneio_ns", "Romaneio", "SEQUENCIAL_ROMANEIO", 8, 28, 100);
  b_romaneio_ns = Lupa(ts_nota_saida, edt_romaneio_ns, "b_romaneio_ns", [this] {
    // The shared supplier condition refers to the load list as R, so a query that embeds it must
    // use that alias for ROMANEIO. It matches lists by carrier or by the customer of one of their
    // notes.
    const QVariant romaneio = Pesquisa2(
        QString("SELECT R.SEQUENCIAL_ROMANEIO \"Romaneio\", TRUNC(R.DATA) \"Data\",\n"
                "  R.PLACA_VEICULO || ' / ' || R.UF_PLACA \"Placa / U.F.\"\n"
                "FROM KOVRA_VEN.ROMANEIO R WHERE %1\nORDER BY R.DATA DESC")
            .arg(RomaneiosDoFornecedor),
        {{"FORNECEDOR", Nota("CODIGO_FORNECEDOR")}}, 1);
    // With true, cancelling the search empties the load list field, which widens the note search
    // below from one list to whatever qualifies for the supplier.
    Escolhe("SEQUENCIAL_ROMANEIO", romaneio, true, &TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsExit);
  });
  edt_numero_nota_ns = Edit(ts_nota_saida, "edt_numero_nota_ns", "Nº Nota", "NUMERO_DOCUMENTO", 8, 72, 100);
  b_numero_nota_ns = Lupa(ts_nota_saida, edt_numero_nota_ns, "b_numero_nota_ns", [this] {
    // The text in the edit takes precedence over the row, since it may not have been written to
    // the field yet. Text that is not a number converts to 0, which the query treats as no load
    // list.
    const QVariant romaneio = !edt_romaneio_ns->Text().trimmed().isEmpty() ? QVariant(edt_romaneio_ns->Text().toDouble())
                                                                            : Campo("SEQUENCIAL_ROMANEIO")->Value();
    // Two modes share this query. With ROMANEIO = 10 it offers notes of list 10 and of lists whose
    // master is 10. With 0 it offers notes on lists that qualify for the supplier, or notes
    // addressed directly to the supplier. The join to R is needed by the second mode, and being a
    // left join it keeps notes without a load list.
    const QVariant nota = Pesquisa2(
        QString("SELECT N.NOTA_SAIDA \"Número Documento\", C.RAZAO_SOCIAL \"Cliente\", N.SEQUENCIAL_ROMANEIO \"Romaneio\",\n"
                "  N.SERIE \"Série\", N.ESPECIE \"Espécie\", N.SEQUENCIAL_NOTA_SAIDA \"Sequencial\"\n"
                "FROM KOVRA_MAT.NOTA_SAIDA N LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                "  LEFT JOIN KOVRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
                "WHERE NVL(N.SITUACAO, 'A') NOT IN ('R', 'C')\n"
                "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
                "                     AND D.NOTA_SAIDA_RELACIONADA = N.SEQUENCIAL_NOTA_SAIDA)\n"
                "  AND ((:ROMANEIO > 0 AND %1) OR (NVL(:ROMANEIO, 0) = 0 AND (%2 OR NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = :FORNECEDOR)))")
            .arg(DoRomaneio, RomaneiosDoFornecedor),
        {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")},
         {"ROMANEIO", romaneio.isNull() ? QVariant(0.0) : romaneio},
         {"FORNECEDOR", Nota("CODIGO_FORNECEDOR")}},
        6);
    if (nota.isNull()) return;
    // Here result holds the note's sequential, and the true argument tells the handler to search
    // by that column instead of by the printed number.
    result = nota;
    edt_numero_nota_nsExit(true);
  });
  auto *nomeNS = CreateControl<TDBText>(this, ts_nota_saida, "dbClienteFornecedorNS");
  nomeNS->SetDataSource(Cabecalho->DS_DocumentosRelacionados);
  nomeNS->SetDataField("CLIENTE_FORNECEDOR");
  nomeNS->SetBounds(146, 92, 400, 18);
  edtEspecieNS = Edit(ts_nota_saida, "edtEspecieNS", "Espécie", "ESPECIE", 8, 116, 60, true);
  edtSerieNS = Edit(ts_nota_saida, "edtSerieNS", "Série", "SERIE", 74, 116, 50, true);
  edtChaveNS = Edit(ts_nota_saida, "edtChaveNS", "Chave de Acesso", "CHAVE_ACESSO", 130, 116, 340, true);
  edt_romaneio_ns->OnEnter = [this](TComponent *) { rom_anterior = edt_romaneio_ns->Text(); };
  edt_romaneio_ns->OnExit = [this](TComponent *) { edt_romaneio_nsExit(); };
  // seq_anterior is shared by the number fields of the incoming note, outgoing note and CT-e
  // pages. That works because FormShow leaves one page visible and entering the field overwrites
  // the value.
  edt_numero_nota_ns->OnEnter = [this](TComponent *) { seq_anterior = edt_numero_nota_ns->Text(); };
  edt_numero_nota_ns->OnExit = [this](TComponent *) { edt_numero_nota_nsExit(false); };

  lblEmpresaNFP = empresa(TabNFP, "lblEmpresaNFP");
  edtforn = Edit(TabNFP, "edtforn", "Fornecedor", "CODIGO_FORNECEDOR", 8, 28, 80);
  b_forn = Lupa(TabNFP, edtforn, "b_forn", [this] {
    // The extra row with code 0 lets the user ask for every supplier. Ordering by the first column
    // places it ahead of the positive codes, and edtfornExit gives 0 the same meaning.
    const QVariant codigo = Pesquisa2("SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", FANTASIA \"Fantasia\"\n"
                                      "FROM KOVRA_MAT.FORNECEDOR\n"
                                      "UNION ALL SELECT 0, '<Todos>', ' ' FROM DUAL ORDER BY 1",
                                      {}, 1);
    Escolhe("CODIGO_FORNECEDOR", codigo, true, &TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtfornExit);
  });
  auto *descForn = CreateControl<TDBText>(this, TabNFP, "dbDescricaoFornecedor");
  descForn->SetDataSource(Cabecalho->DS_DocumentosRelacionados);
  descForn->SetDataField("DESCRICAO_FORNECEDOR");
  descForn->SetBounds(126, 48, 400, 18);
  EDTnfp = Edit(TabNFP, "EDTnfp", "Nota", "ID_NOTA_FISCAL_PRODUTOR", 8, 72, 80);
  b_nfp = Lupa(TabNFP, EDTnfp, "b_nfp", [this] {
    // Blank text converts to 0, the value that turns the supplier condition off in the query
    // below.
    const double fornecedor = Campo("CODIGO_FORNECEDOR")->AsString().toDouble();
    // Offers producer notes whose purchase order has freight type C and at least one receipt. A
    // receipt already chosen narrows the list to its order, while 0 accepts any receipt. The
    // supplier is compared through its entity, because the producer note stores an entity and not
    // a supplier code.
    const QVariant nfp = Pesquisa2(
        "SELECT P.ID_NOTA_FISCAL_PRODUTOR \"Código\", P.NUMERO_NOTA_FISCAL_PRODUTOR \"Número\", TRUNC(P.DATA_EMISSAO) \"Data\",\n"
        "  P.ESPECIE \"Espécie\"\n"
        "FROM KOVRA_PEC.NOTA_FISCAL_PRODUTOR P JOIN KOVRA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO\n"
        "WHERE O.TIPO_FRETE = 'C'\n"
        "  AND EXISTS (SELECT 1 FROM KOVRA_PEC.RECEBIMENTO_GADO G WHERE G.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO\n"
        "                 AND (NVL(:RECEBIMENTO, 0) = 0 OR G.ID_RECEBIMENTO_GADO = :RECEBIMENTO))\n"
        "  AND (:FORNECEDOR = 0 OR P.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM KOVRA_MAT.FORNECEDOR F\n"
        "                                            WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR))\n"
        "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
        "                     AND D.ID_NOTA_FISCAL_PRODUTOR = P.ID_NOTA_FISCAL_PRODUTOR)\n"
        "ORDER BY 3 DESC",
        {{"RECEBIMENTO", Campo("ID_RECEBIMENTO_GADO")->AsFloat()},
         {"FORNECEDOR", fornecedor},
         {"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")}},
        1);
    Escolhe("ID_NOTA_FISCAL_PRODUTOR", nfp, true, &TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EDTnfpExit);
  });
  auto *descNota = CreateControl<TDBText>(this, TabNFP, "dbDescricaoNota");
  descNota->SetDataSource(Cabecalho->DS_DocumentosRelacionados);
  descNota->SetDataField("DESCRICAO_NOTA");
  descNota->SetBounds(126, 92, 300, 18);
  edtSerieNFP = Edit(TabNFP, "edtSerieNFP", "Série", "SERIE", 8, 116, 50, true);
  edtValorNFP = Edit(TabNFP, "edtValorNFP", "Valor", "VALOR_TOTAL", 64, 116, 100, true);
  edtRecebimento = Edit(TabNFP, "edtRecebimento", "Recebimento", "ID_RECEBIMENTO_GADO", 8, 160, 80);
  b_recebimento = Lupa(TabNFP, edtRecebimento, "b_recebimento", [this] {
    // The mirror of the producer note search: with a note chosen, only receipts of that note's
    // purchase order appear; without one, receipts of any order that has a producer note. Both
    // searches can therefore be used first.
    const QVariant recebimento = Pesquisa2(
        "SELECT G.ID_RECEBIMENTO_GADO \"Código\", G.DATA_EMISSAO \"Data Emissão\", G.VALOR_FRETE \"Valor\"\n"
        "FROM KOVRA_PEC.RECEBIMENTO_GADO G JOIN KOVRA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = G.ID_ORDEM_COMPRA_GADO\n"
        "WHERE O.TIPO_FRETE = 'C' AND ((NVL(:NFP, 0) > 0 AND O.ID_ORDEM_COMPRA_GADO = (SELECT P.ID_ORDEM_COMPRA_GADO\n"
        "          FROM KOVRA_PEC.NOTA_FISCAL_PRODUTOR P WHERE P.ID_NOTA_FISCAL_PRODUTOR = :NFP))\n"
        "   OR (NVL(:NFP, 0) = 0 AND EXISTS (SELECT 1 FROM KOVRA_PEC.NOTA_FISCAL_PRODUTOR P\n"
        "                                     WHERE P.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO)))\n"
        "ORDER BY 1 DESC",
        {{"NFP", Campo("ID_NOTA_FISCAL_PRODUTOR")->AsFloat()}}, 1);
    Escolhe("ID_RECEBIMENTO_GADO", recebimento, true, &TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRecebimentoExit);
  });
  edtFreteNFP = Edit(TabNFP, "edtFreteNFP", "Frete", "VALOR_FRETE", 126, 160, 100, true);
  edtforn->OnExit = [this](TComponent *) { edtfornExit(); };
  EDTnfp->OnExit = [this](TComponent *) { EDTnfpExit(); };
  edtRecebimento->OnExit = [this](TComponent *) { edtRecebimentoExit(); };

  // The fixed list ties each model key to the espécie stored with it. The keys are internal to
  // this list: model 55 has key 5, and cbModeloExit tests for that 5 to decide whether an access
  // key applies. Changing a key here means changing that test, and rows already saved hold the old
  // one.
  Q_modeloDocumentoFiscal = ConsultaNomeada(
      this, "Q_modeloDocumentoFiscal",
      "SELECT 1 MODELO_DOCUMENTO_FISCAL, '1B - Nota Fiscal Avulsa' DESCRICAO_DOCUMENTO_FISCAL, 'NFP' ESPECIE FROM DUAL UNION ALL\n"
      "SELECT 4, '04 - Nota Fiscal de Produtor', 'NFP' FROM DUAL UNION ALL\n"
      "SELECT 5, '55 - Nota Fiscal Eletrônica', 'NFe' FROM DUAL UNION ALL\n"
      "SELECT 6, '01 - Nota Fiscal Modelo 1', 'NF' FROM DUAL UNION ALL\n"
      "SELECT 7, 'GTA - Guia Trânsito Animal', 'GTA' FROM DUAL ORDER BY 1");
  DS_modeloDocumentoFiscal = new TDataSource(this);
  DS_modeloDocumentoFiscal->SetName("DS_modeloDocumentoFiscal");
  DS_modeloDocumentoFiscal->SetDataSet(Q_modeloDocumentoFiscal);
  CriaRotulo(this, TabNP, "lblModelo", "Modelo Documento Fiscal", 8, 6, 200);
  cbModelo = CreateControl<TDBLookupComboBox>(this, TabNP, "cbModelo");
  cbModelo->SetDataSource(Cabecalho->DS_DocumentosRelacionados);
  cbModelo->SetDataField("NP_MODELO_DOCUMENTO_FISCAL");
  // The combo shows the description but writes the key to NP_MODELO_DOCUMENTO_FISCAL, so its list
  // dataset has to be open; FormShow reopens it.
  cbModelo->SetListSource(DS_modeloDocumentoFiscal);
  cbModelo->SetKeyField("MODELO_DOCUMENTO_FISCAL");
  cbModelo->SetListField("DESCRICAO_DOCUMENTO_FISCAL");
  cbModelo->SetBounds(8, 22, 240, 23);
  // The handler runs when the list closes and again when focus leaves, so a model chosen with the
  // keyboard, without opening the list, also updates the espécie. It has to tolerate running twice
  // for the same choice.
  cbModelo->OnCloseUp = [this](TComponent *) { cbModeloExit(); };
  cbModelo->OnExit = [this](TComponent *) { cbModeloExit(); };
  CriaRotulo(this, TabNP, "lblEspecieNP", "Espécie", 256, 6, 80);
  cbEspecie = CreateControl<TDBComboBox>(this, TabNP, "cbEspecie");
  cbEspecie->SetDataSource(Cabecalho->DS_DocumentosRelacionados);
  cbEspecie->SetDataField("ESPECIE");
  for (const char *e : {"NF", "NFe", "NFP"}) cbEspecie->Items()->Add(e);
  // Disabled because the espécie follows from the model: cbModeloExit writes it, and a value typed
  // here could contradict the model.
  cbEspecie->SetEnabled(false);
  cbEspecie->SetBounds(256, 22, 80, 23);
  // Unlike the access keys on the other pages, this one is typed by hand. FormShow and
  // cbModeloExit decide when the field is enabled.
  edtChaveNP = Edit(TabNP, "edtChaveNP", "Chave de Acesso", "CHAVE_ACESSO", 344, 6, 280);
  edtNumeroNP = Edit(TabNP, "edtNumeroNP", " Número", "NUMERO_DOCUMENTO", 8, 50, 100);
  edtNumeroNP->SetMaxLength(9);
  edtSerieNP = Edit(TabNP, "edtSerieNP", "Série / Sub-Série", "SERIE", 116, 50, 80);
  edtSerieNP->SetCharCase(ecUpperCase);
  DBEdit2 = Edit(TabNP, "DBEdit2", "Pecuarista", "CODIGO_ENTIDADE", 8, 94, 80);
  b_pecuarista = Lupa(TabNP, DBEdit2, "b_pecuarista", [this] {
    // Restricts entities to those related to type code 5. DBEdit2Exit applies the same condition,
    // and the two must stay alike or an entity offered here would be refused on exit.
    const QVariant entidade = Pesquisa2(
        "SELECT E.CODIGO_ENTIDADE \"Entidade\", E.RAZAO_SOCIAL \"Nome\", E.CPF_CNPJ \"CPF/CNPJ\"\n"
        "FROM KOVRA_VEN.ENTIDADE E JOIN KOVRA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
        "  JOIN KOVRA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE WHERE T.CODIGO = 5",
        {}, 1, 3, 2);  // "Finalizado" on the name
    Escolhe("CODIGO_ENTIDADE", entidade, false, &TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit2Exit);
  });
  b_pecuarista->SetHint("Pesquisa Proprietários");
  auto *nomeNP = CreateControl<TDBText>(this, TabNP, "dbPecuarista");
  nomeNP->SetDataSource(Cabecalho->DS_DocumentosRelacionados);
  nomeNP->SetDataField("CLIENTE_FORNECEDOR");
  nomeNP->SetBounds(116, 114, 400, 18);
  DBEdit3 = Edit(TabNP, "DBEdit3", "Propriedade Rural", "NP_ID_PROPRIEDADE_RURAL", 8, 138, 80);
  b_propriedade = Lupa(TabNP, DBEdit3, "b_propriedade", [this] {
    // Filters by NP_ID_ENTIDADE, which DBEdit2Exit fills after accepting the producer. The
    // producer therefore has to be chosen before this search can list the right properties.
    const QVariant propriedade = Pesquisa2(
        "SELECT P.ID_PROPRIEDADE_RURAL \"Propriedade Rural\", P.INSCRICAO_PRODUTOR \"Inscrição Produtor\", P.CEP \"Cep\",\n"
        "  P.CNPJ_PROPRIEDADE \"CNPJ\", P.ENDERECO \"Endereço\", P.TELEFONE \"Telefone\"\n"
        "FROM KOVRA_PEC.PROPRIEDADE_RURAL P WHERE P.ID_ENTIDADE = :ENTIDADE",
        {{"ENTIDADE", Campo("NP_ID_ENTIDADE")->AsFloat()}}, 1, 3, 2);
    Escolhe("NP_ID_PROPRIEDADE_RURAL", propriedade, false, &TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit3Exit);
  });
  b_propriedade->SetHint("Pesquisa Propriedades Rurais");
  auto *propNP = CreateControl<TDBText>(this, TabNP, "dbPropriedade");
  propNP->SetDataSource(Cabecalho->DS_DocumentosRelacionados);
  propNP->SetDataField("DESC_PROPRIEDADE_RURAL");
  propNP->SetBounds(116, 158, 400, 18);
  CriaRotulo(this, TabNP, "lblDataEmissaoNP", "Data Emissão", 8, 182, 100);
  edtDataEmissaoNP = CreateControl<TDBDateEdit>(this, TabNP, "edtDataEmissaoNP");
  edtDataEmissaoNP->SetDataSource(Cabecalho->DS_DocumentosRelacionados);
  edtDataEmissaoNP->SetDataField("DATA_EMISSAO");
  edtDataEmissaoNP->SetBounds(8, 198, 100, 23);
  // Keeps the producer code as it was on entry. DBEdit2Exit compares against it so that passing
  // through the field does not replace a property the user has chosen with the default one.
  DBEdit2->OnEnter = [this](TComponent *) { vPecuaristaOld = Campo("CODIGO_ENTIDADE")->Value(); };
  DBEdit2->OnExit = [this](TComponent *) { DBEdit2Exit(); };
  DBEdit3->OnExit = [this](TComponent *) { DBEdit3Exit(); };

  // The field holds the CT-e's internal ID_CTE, not its printed number. The exit handler copies
  // the printed number to NUMERO_DOCUMENTO.
  edtNumeroCTe = Edit(TabCTe, "edtNumeroCTe", "CT-e", "ID_CTE", 8, 6, 100);
  b_cte = Lupa(TabCTe, edtNumeroCTe, "b_cte", [this] {
    // Uses the same query text that edtNumeroCTeExit wraps, so a CT-e offered here is judged by
    // the same rule when it is loaded.
    const QVariant cte = Pesquisa2(CteQualificado, {{"ENTIDADE", EntidadeDaNota()}, {"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")}}, 1);
    Escolhe("ID_CTE", cte, true, &TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroCTeExit);
  });
  edtEspecieCTe = Edit(TabCTe, "edtEspecieCTe", "Espécie", "ESPECIE", 8, 50, 60, true);
  edtSerieCTe = Edit(TabCTe, "edtSerieCTe", "Série", "SERIE", 74, 50, 50, true);
  CriaRotulo(this, TabCTe, "lblDataEmissaoCTe", "Data Emissão", 130, 50, 100);
  edtDataEmissaoCTe = CreateControl<TDBDateEdit>(this, TabCTe, "edtDataEmissaoCTe");
  edtDataEmissaoCTe->SetDataSource(Cabecalho->DS_DocumentosRelacionados);
  edtDataEmissaoCTe->SetDataField("DATA_EMISSAO");
  edtDataEmissaoCTe->SetBounds(130, 66, 100, 23);
  edtDataEmissaoCTe->SetReadOnly(true);
  edtChaveCTe = Edit(TabCTe, "edtChaveCTe", "Chave de Acesso", "CHAVE_ACESSO", 8, 94, 340, true);
  edtNumeroCTe->OnEnter = [this](TComponent *) { seq_anterior = edtNumeroCTe->Text(); };
  edtNumeroCTe->OnExit = [this](TComponent *) { edtNumeroCTeExit(); };

  // The pages bind to the same fields with different meanings, so values entered on one page must
  // not carry over to another. FormShow detaches this handler while it selects the page.
  PageControl1->OnChange = [this](TComponent *) { limparCampos(); };
}

// Creates a label and a bound edit as a pair. X and Y place the label, and the edit goes 16 pixels
// lower: Y = 28 puts the edit at 44, and with its height of 23 it ends at 67. The label is named
// "lbl" plus the edit's name, which FormShow relies on to find the share label.
TDBEdit *TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Edit(TWinControl *Pai, const QString &Nome,
                                                                     const QString &Titulo, const QString &CampoNome,
                                                                     int X, int Y, int W, bool Leitura) {
  CriaRotulo(this, Pai, "lbl" + Nome, Titulo, X, Y, W + 40);
  auto *e = CreateControl<TDBEdit>(this, Pai, Nome);
  e->SetDataSource(Cabecalho->DS_DocumentosRelacionados);
  e->SetDataField(CampoNome);
  e->SetBounds(X, Y + 16, W, 23);
  // The grey background shows the user that the field is filled from a lookup.
  if (Leitura) {
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
  }
  return e;
}

// Attaches a search button to an edit and gives the F3 key the same action. It replaces the edit's
// OnKeyDown, so another key handler for that edit would have to be combined with this one.
TSpeedButton *TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Lupa(TWinControl *Pai, TDBEdit *Alvo,
                                                                          const QString &Nome, std::function<void()> Clique) {
  // The position comes from the edit's current bounds, so those must be set first. An edit at 8
  // with width 150 gets its button at 160.
  TSpeedButton *b = CriaBotaoPesquisa(this, Pai, Nome, Alvo->Left() + Alvo->Width() + 2, Alvo->Top());
  // The callback is captured by value because the parameter is gone by the time the user clicks.
  b->OnClick = [Clique](TComponent *) { Clique(); };
  Alvo->OnKeyDown = [b](TComponent *, int &Key, TShiftState) {
    if (Key == VK_F3) b->Click();
  };
  return b;
}

// Common ending for searches that return the value of a field. The value is stored first and Saida
// runs afterwards, since the exit handlers read it back from the row or from the bound edit.
// Searches that return a note's sequential, which is not the value shown in the field, set result
// instead of coming through here.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Escolhe(const char *CampoNome, const QVariant &Valor,
                                                                    bool LimpaAoCancelar,
                                                                    void (TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::*Saida)()) {
  // A null value means nothing was picked. The caller chooses whether that empties the field or
  // leaves it alone; the exit handler does not run in either case, so derived fields stay as they
  // are.
  if (Valor.isNull()) {
    if (LimpaAoCancelar) Campo(CampoNome)->Clear();
    return;
  }
  Campo(CampoNome)->SetValue(Valor);
  (this->*Saida)();
}

// Reads the document row being edited. Nota() below reads the invoice that owns it. Both tables
// have a CODIGO_FORNECEDOR, so swapping the two calls would compile and fetch the wrong value.
TField *TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Campo(const char *Nome) const {
  return MainTable->FieldByName(Nome);
}

QVariant TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Nota(const char *CampoNome) const {
  return Cabecalho->MainTable->FieldByName(CampoNome)->Value();
}

// An invoice comes from a supplier or from a customer. A supplier code above 0 decides for the
// supplier; otherwise the customer code is used. The result is the entity the CT-e query compares
// with the parties of the transport document.
QVariant TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EntidadeDaNota() const {
  const double fornecedor = Cabecalho->MainTable->FieldByName("CODIGO_FORNECEDOR")->AsFloat();
  return fornecedor > 0 ? RetornaCampo("KOVRA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "", fornecedor)
                        : RetornaCampo("KOVRA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", "",
                                       Cabecalho->MainTable->FieldByName("CODIGO_CLIENTE")->AsFloat());
}

// NS, RG, NP and CT have their own pages. Any other value, including a blank one, falls back to
// the incoming note page.
TTabSheet *TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::AbaDoTipo() const {
  const QString tipo = Cabecalho->MainTable->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->AsString();
  if (tipo == "NS") return ts_nota_saida;
  if (tipo == "RG") return TabNFP;
  if (tipo == "NP") return TabNP;
  if (tipo == "CT") return TabCTe;
  return ts_nota_entrada;
}

// Prepares the form for the current row: page, locks, captions and remembered values. The base
// FormShow runs last, after FirstTabField and the page have been set.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow(TComponent *Sender) {
  TTabSheet *aba = AbaDoTipo();
  for (TTabSheet *t : {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe}) t->SetTabVisible(t == aba);
  // An existing reference to an outgoing note is only looked at; one to an incoming note keeps
  // its note and changes its share only; a new one is typed freely.
  const bool inserindo = MainTable->State() == dsInsert;
  // Counts a reference as present only when it is above 0, so null and 0 are treated alike.
  const auto tem = [this](const char *c) { return Campo(c)->AsFloat() > 0; };
  // The row must point to an outgoing note and to nothing else. With NOTA_SAIDA_RELACIONADA = 120
  // and the other two references at 0 this is true, and the fields, search buttons, save and new
  // are disabled below.
  const bool saida = !inserindo && tem("NOTA_SAIDA_RELACIONADA") && !tem("ID_NOTA_FISCAL_PRODUTOR") &&
                     !tem("NOTA_ENTRADA_RELACIONADA");
  // For a row that points only to an incoming note the supplier and number are locked but saving
  // stays enabled, so the share can still be changed.
  const bool entrada = !inserindo && !saida && tem("NOTA_ENTRADA_RELACIONADA") && !tem("ID_NOTA_FISCAL_PRODUTOR") &&
                       !tem("NOTA_SAIDA_RELACIONADA");
  // Locks the edit together with its search button, because the button could otherwise still
  // change the value of a locked field.
  const auto trava = [](TDBEdit *e, TSpeedButton *b, bool travado) {
    e->SetEnabled(!travado);
    e->SetColor(travado ? clMenu : clWindow);
    b->SetEnabled(!travado);
  };
  trava(edt_romaneio_ns, b_romaneio_ns, saida);
  trava(edt_numero_nota_ns, b_numero_nota_ns, saida);
  trava(edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne, entrada);
  trava(edt_numero_nota_ne, b_numero_nota_ne, entrada);
  B_Grava->SetEnabled(!saida);
  B_Novo->SetEnabled(!saida && !entrada);
  // the share is typed only when the note shares its value by hand
  const bool rateio = Cabecalho->MainTable->FieldByName("RATEIO_MANUAL")->AsInteger() == 1;
  edtRateioNE->SetVisible(rateio);
  // The label is found by the name that Edit() built for it. Renaming edtRateioNE without changing
  // this text would leave the label visible with no field beneath it.
  if (TComponent *rotulo = FindComponent("lbledtRateioNE")) static_cast<TControl *>(rotulo)->SetVisible(rateio);
  // a producer note's key is typed only for an NF-e
  if (aba == TabNP) {
    // Starting from 0 makes the first producer entered count as a change, so DBEdit2Exit suggests
    // a property for it on a new row.
    vPecuaristaOld = QVariant(0);
    // A new row has no model yet, so the key starts disabled and cbModeloExit enables it once the
    // electronic model is chosen.
    const bool eletronica = !inserindo && Campo("ESPECIE")->AsString() == "NFe";
    edtChaveNP->SetEnabled(eletronica);
    edtChaveNP->SetColor(eletronica ? clWindow : clMenu);
  }
  // The handler is detached while the page is selected and put back afterwards. If limparCampos
  // ran at this point it would wipe the row the user has just opened.
  auto onChange = PageControl1->OnChange;
  PageControl1->OnChange = nullptr;
  PageControl1->SetActivePage(aba);
  PageControl1->OnChange = onChange;
  const QString empresa = Cabecalho->MainTable->FieldByName("RAZAO_SOCIAL_EMPRESA")->AsString();
  for (TLabel *l : {lblEmpresaNE, lblEmpresaNS, lblEmpresaNFP}) l->SetCaption(empresa);
  // Holds the sequentials of the related notes. An existing row starts with its saved references
  // and a new one with none; the exit handlers replace them when another note is found.
  nota_entrada_relacionada = MainTable->State() == dsInsert ? QVariant() : Campo("NOTA_ENTRADA_RELACIONADA")->Value();
  nota_saida_relacionada = MainTable->State() == dsInsert ? QVariant() : Campo("NOTA_SAIDA_RELACIONADA")->Value();
  // Discards a note picked the last time the form was open, which the exit handlers would
  // otherwise accept as the current choice.
  result = QVariant();
  // Reopening loads the models and leaves the dataset open, as the combo and the Locate in
  // cbModeloExit require.
  Q_modeloDocumentoFiscal->Close();
  Q_modeloDocumentoFiscal->Open();
  // Picks the first input of the visible page; focus cannot go to a control on a hidden one.
  // B_NovoClick uses the same member to return to the start.
  FirstTabField = aba == ts_nota_entrada ? static_cast<TWinControl *>(edt_fornecedor_cliente_ne)
                  : aba == ts_nota_saida ? static_cast<TWinControl *>(edt_romaneio_ns)
                  : aba == TabNFP        ? static_cast<TWinControl *>(edtforn)
                  : aba == TabNP         ? static_cast<TWinControl *>(cbModelo)
                                         : static_cast<TWinControl *>(edtNumeroCTe);
  TF_DetailGrid5::FormShow(Sender);
}

// Saves through the base class and then tidies up for outgoing notes. If the base call raises an
// exception, the delete below does not run.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick(TComponent *Sender) {
  const bool saida = Cabecalho->MainTable->FieldByName("TIPO_DOCUMENTOS_RELACIONADOS")->AsString() == "NS";
  TF_DetailGrid5::B_GravaClick(Sender);
  // the placeholder row a whole load list was posted with
  if (saida) {
    // Removes this invoice's rows that name no outgoing note and have TIPO S or none. Rows with
    // TIPO C, the mark edtNumeroCTeExit gives a CT-e, are kept, and so are rows that name an
    // outgoing note.
    auto d = NovaConsulta("DELETE FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
                          "   AND NVL(NOTA_SAIDA_RELACIONADA, 0) = 0 AND NVL(TIPO, 'S') = 'S'",
                          {{"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")}});
    d->ExecSQL();
  }
}

// Focus moves before the base handles the click, so the field being left runs its exit handler
// while the current row is still in place.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_NovoClick(TComponent *Sender) {
  if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
  TF_DetailGrid5::B_NovoClick(Sender);
}

// ---- incoming note

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neExit() {
  // Leaving the field unchanged must not clear the note already loaded. When the CNPJ does change,
  // the name and note fields are emptied first, because they describe a note of the previous
  // party.
  if (edt_fornecedor_cliente_ne->Text() == cgc_anterior) return;
  cgc_anterior = edt_fornecedor_cliente_ne->Text();
  Campo("CLIENTE_FORNECEDOR")->SetAsString("");
  for (const char *c : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"}) Campo(c)->Clear();
  const QString cgc = edt_fornecedor_cliente_ne->Text().trimmed();
  if (cgc.isEmpty()) return;
  // The CNPJ may belong to a customer, a supplier or both; the first row returned supplies the
  // name. When there is no match the name stays blank and no message appears.
  auto nome = Consulta("SELECT RAZAO_SOCIAL FROM KOVRA_FIN.CLIENTE WHERE CGC = :CGC\n"
                       "UNION ALL SELECT RAZAO_SOCIAL FROM KOVRA_MAT.FORNECEDOR WHERE CGC = :CGC",
                       {{"CGC", cgc}});
  if (!nome->IsEmpty()) Campo("CLIENTE_FORNECEDOR")->SetAsString(nome->FieldByName("RAZAO_SOCIAL")->AsString());
}

// Resolves the note in two steps. First it needs a sequential, either left in result by the search
// or found from the typed number and the party's CNPJ. Then it loads the note by that sequential
// and fills the row, so both routes end with the same data.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_neExit() {
  const QString texto = edt_numero_nota_ne->Text().trimmed();
  // Only a typed number needs this lookup. The conditions repeat those of the search button, so
  // typing cannot reach a note the search would hide, such as the invoice itself or a note already
  // referred to.
  if (result.isNull() && !texto.isEmpty()) {
    bool numero = false;
    texto.toDouble(&numero);
    if (!numero) {
      MessageDlg("O campo Nº Nota aceita apenas números: " + texto, mtError, {mbOK});
      Campo("NUMERO_DOCUMENTO")->Clear();
      return;
    }
    const QString cgc = Campo("CODIGO_FORNECEDOR")->AsString().trimmed();
    auto busca = Consulta(
        "SELECT N.SEQUENCIAL_NOTA_ENTRADA FROM KOVRA_MAT.NOTA_ENTRADA N\n"
        "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "WHERE N.NOTA_ENTRADA = :NUMERO AND NVL(F.CGC, C.CGC) = :CGC AND NVL(N.SITUACAO, 'A') NOT IN ('R', 'C')\n"
        "  AND N.SEQUENCIAL_NOTA_ENTRADA <> :NOTA\n"
        "  AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
        "                     AND D.NOTA_ENTRADA_RELACIONADA = N.SEQUENCIAL_NOTA_ENTRADA)",
        {{"NUMERO", texto.toDouble()}, {"CGC", cgc}, {"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")}});
    if (!busca->IsEmpty()) result = busca->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
  }
  // A note this invoice already refers to is left out by the lookup, so result can be empty
  // although the number is right. When the text has not changed, returning here keeps the details
  // already in the row.
  if (texto == seq_anterior && result.isNull()) return;
  seq_anterior = texto;
  nota_entrada_relacionada = result;
  // With no note found, the details of the previous one are cleared and the reference is dropped,
  // while the typed number stays in the field.
  if (result.isNull()) {
    for (const char *c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"}) Campo(c)->Clear();
    return;
  }
  // The access key comes from the electronic note record through a left join, so a note without
  // such a record is still loaded, with an empty key. NVL takes the supplier's data first and the
  // customer's when there is no supplier.
  auto nota = Consulta("SELECT N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.DATA_ENTRADA, NVL(F.CGC, C.CGC) CGC,\n"
                       "  NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) RAZAO_SOCIAL, NFE.CHAVE_ACESSO\n"
                       "FROM KOVRA_MAT.NOTA_ENTRADA N\n"
                       "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
                       "  LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                       "  LEFT JOIN KOVRA_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                       "WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQ",
                       {{"SEQ", result}});
  if (nota->IsEmpty()) return;
  // The search can run without a party, so the CNPJ is filled from the note found. Updating
  // cgc_anterior as well keeps the party's exit handler from seeing this as a change and clearing
  // the note again.
  Campo("CODIGO_FORNECEDOR")->SetAsString(nota->FieldByName("CGC")->AsString());
  cgc_anterior = nota->FieldByName("CGC")->AsString();
  Campo("CLIENTE_FORNECEDOR")->SetAsString(nota->FieldByName("RAZAO_SOCIAL")->AsString());
  Campo("NUMERO_DOCUMENTO")->SetAsFloat(nota->FieldByName("NOTA_ENTRADA")->AsFloat());
  Campo("SERIE")->SetValue(nota->FieldByName("SERIE")->Value());
  Campo("ESPECIE")->SetValue(nota->FieldByName("ESPECIE")->Value());
  Campo("CHAVE_ACESSO")->SetValue(nota->FieldByName("CHAVE_ACESSO")->Value());
  Campo("DATA_ENTRADA")->SetValue(nota->FieldByName("DATA_ENTRADA")->Value());
}

// ---- outgoing note

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsExit() {
  // Checks that the load list belongs to the invoice's supplier, by the same rule as its search.
  // An empty field is accepted, because the list is an optional filter for the note.
  const QString texto = edt_romaneio_ns->Text().trimmed();
  if (texto.isEmpty()) return;
  bool numero = false;
  const double romaneio = texto.toDouble(&numero);
  // The database is queried only when the text is a number, since the first half of the condition
  // already settles the other case.
  if (!numero || !ExisteLinha(QString("SELECT 1 FROM KOVRA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO AND %1")
                                  .arg(RomaneiosDoFornecedor),
                              {{"ROMANEIO", romaneio}, {"FORNECEDOR", Nota("CODIGO_FORNECEDOR")}})) {
    MessageDlg("O Romaneio informado não foi transportado pela transportadora informada na nota \n"
               "ou não possue nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!",
               mtError, {mbOK});
    Campo("SEQUENCIAL_ROMANEIO")->Clear();
    // Focus has to be returned before Abort, which raises a silent exception and ends the handler
    // there. The exception also stops the action that caused the exit from continuing with an
    // invalid list.
    if (edt_romaneio_ns->CanFocus()) edt_romaneio_ns->SetFocus();
    Abort();
  }
  // A note chosen under another load list may not belong to the new one, so its number and details
  // are dropped when the list changes. Updating rom_anterior prevents a second clearing for the
  // same text.
  if (texto != rom_anterior) {
    for (const char *c : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE"}) Campo(c)->Clear();
    Campo("CLIENTE_FORNECEDOR")->SetAsString("");
    rom_anterior = texto;
  }
}

// DaPesquisa says what result contains: the note's sequential after a search, or the printed
// number when the user typed it. The search route also skips the unchanged-text check, since at
// that moment the edit still shows the old number.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_nsExit(bool DaPesquisa) {
  const QString texto = edt_numero_nota_ns->Text().trimmed();
  if (texto == seq_anterior && !DaPesquisa) return;
  seq_anterior = texto;
  if (!DaPesquisa) {
    bool numero = false;
    texto.toDouble(&numero);
    if (!texto.isEmpty() && !numero) {
      MessageDlg("O campo Nº Nota aceita apenas números: " + texto, mtError, {mbOK});
      Campo("NUMERO_DOCUMENTO")->Clear();
      return;
    }
    // Whatever result held before is replaced by the typed number, so a sequential from an earlier
    // search is not reused. Empty text gives an empty result and the branch below clears the
    // details.
    result = texto.isEmpty() ? QVariant() : QVariant(texto.toDouble());
  }
  if (result.isNull()) {
    for (const char *c : {"SERIE", "ESPECIE"}) Campo(c)->Clear();
    Campo("CLIENTE_FORNECEDOR")->SetAsString("");
    return;
  }
  // Chooses the load list the same way as the search button, so a note offered there is also found
  // here.
  const QVariant romaneio = !edt_romaneio_ns->Text().trimmed().isEmpty() ? QVariant(edt_romaneio_ns->Text().toDouble())
                                                                          : Campo("SEQUENCIAL_ROMANEIO")->Value();
  // The compared column depends on the route: a typed 1234 is matched against NOTA_SAIDA, while a
  // picked sequential 98765 is matched against SEQUENCIAL_NOTA_SAIDA. If several notes share a
  // printed number, the order makes the one with the lowest sequential win.
  auto nota = Consulta(
      QString("SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SEQUENCIAL_ROMANEIO, N.SERIE, N.ESPECIE,\n"
              "  NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) RAZAO_SOCIAL, NVL(NFE.CHAVE_ACESSO, N.CHAVE_ACESSO_NFE) CHAVE_ACESSO\n"
              "FROM KOVRA_MAT.NOTA_SAIDA N LEFT JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
              "  LEFT JOIN KOVRA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
              "  LEFT JOIN KOVRA_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
              "  LEFT JOIN KOVRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
              "WHERE %1 = :VALOR\n"
              "  AND ((:ROMANEIO > 0 AND %2) OR (NVL(:ROMANEIO, 0) = 0 AND (%3 OR NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = :FORNECEDOR)))\n"
              "ORDER BY N.SEQUENCIAL_NOTA_SAIDA")
          .arg(DaPesquisa ? "N.SEQUENCIAL_NOTA_SAIDA" : "N.NOTA_SAIDA", DoRomaneio, RomaneiosDoFornecedor),
      {{"VALOR", result}, {"ROMANEIO", romaneio.isNull() ? QVariant(0.0) : romaneio}, {"FORNECEDOR", Nota("CODIGO_FORNECEDOR")}});
  if (nota->IsEmpty()) return;
  nota_saida_relacionada = nota->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  // The row takes the note's own load list, which may differ from the one typed: searching under
  // master list 10 can find a note on list 11, and 11 is stored. A note without a list leaves the
  // field alone.
  if (nota->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat() > 0)
    Campo("SEQUENCIAL_ROMANEIO")->SetAsFloat(nota->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  Campo("NUMERO_DOCUMENTO")->SetAsFloat(nota->FieldByName("NOTA_SAIDA")->AsFloat());
  Campo("SERIE")->SetValue(nota->FieldByName("SERIE")->Value());
  Campo("ESPECIE")->SetValue(nota->FieldByName("ESPECIE")->Value());
  Campo("CHAVE_ACESSO")->SetValue(nota->FieldByName("CHAVE_ACESSO")->Value());
  Campo("CLIENTE_FORNECEDOR")->SetAsString(nota->FieldByName("RAZAO_SOCIAL")->AsString());
  // Records the number now shown, so that leaving the field after a search counts as unchanged.
  // Otherwise the handler would search again by printed number and could settle on a different
  // note with the same number.
  seq_anterior = nota->FieldByName("NOTA_SAIDA")->AsString();
}

// ---- cattle receipt

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtfornExit() {
  const QString codigo = Campo("CODIGO_FORNECEDOR")->AsString().trimmed();
  if (codigo.isEmpty() || codigo == "0") {
    Campo("CODIGO_FORNECEDOR")->SetAsString("0");
    Campo("DESCRICAO_FORNECEDOR")->SetAsString("<Todos>");
    return;
  }
  Campo("DESCRICAO_FORNECEDOR")->SetAsString(
      VarToStr(RetornaCampo("KOVRA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "", codigo.toDouble())));
}

// Fills the row from the producer note. The receipt is reached through the purchase order they
// share; when an order has receipts 7 and 9, both subqueries settle on 7, one by MIN and the other
// by taking the first in order, so receipt and freight match. An order without receipts gives
// freight 0.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EDTnfpExit() {
  if (Campo("ID_NOTA_FISCAL_PRODUTOR")->IsNull()) return;
  auto nfp = Consulta("SELECT P.ID_NOTA_FISCAL_PRODUTOR, P.NUMERO_NOTA_FISCAL_PRODUTOR || ' - ' ||\n"
                      "  TO_CHAR(P.DATA_EMISSAO, 'DD/MM/YYYY') DESCRICAO_NOTA, P.SERIE, NVL(P.VALOR_TOTAL, 0) VALOR_TOTAL,\n"
                      "  (SELECT MIN(G.ID_RECEBIMENTO_GADO) FROM KOVRA_PEC.RECEBIMENTO_GADO G\n"
                      "    WHERE G.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO) ID_RECEBIMENTO_GADO,\n"
                      "  NVL((SELECT G.VALOR_FRETE FROM KOVRA_PEC.RECEBIMENTO_GADO G\n"
                      "        WHERE G.ID_ORDEM_COMPRA_GADO = P.ID_ORDEM_COMPRA_GADO ORDER BY G.ID_RECEBIMENTO_GADO LIMIT 1), 0) VALOR_FRETE\n"
                      "FROM KOVRA_PEC.NOTA_FISCAL_PRODUTOR P WHERE P.ID_NOTA_FISCAL_PRODUTOR = :ID",
                      {{"ID", Campo("ID_NOTA_FISCAL_PRODUTOR")->AsFloat()}});
  if (nfp->IsEmpty()) return;
  for (const char *c : {"DESCRICAO_NOTA", "SERIE", "VALOR_TOTAL", "VALOR_FRETE"}) Campo(c)->SetValue(nfp->FieldByName(c)->Value());
  // A receipt the user has already chosen is kept; the suggested one only fills an empty field.
  if (Campo("ID_RECEBIMENTO_GADO")->IsNull())
    Campo("ID_RECEBIMENTO_GADO")->SetValue(nfp->FieldByName("ID_RECEBIMENTO_GADO")->Value());
  b_recebimento->SetEnabled(false);
}

// Takes the freight from the chosen receipt, replacing the value EDTnfpExit may have put there. An
// empty receipt leaves the freight as it is.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRecebimentoExit() {
  if (Campo("ID_RECEBIMENTO_GADO")->IsNull()) return;
  Campo("VALOR_FRETE")->SetValue(RetornaCampo("KOVRA_PEC.RECEBIMENTO_GADO", "VALOR_FRETE", "ID_RECEBIMENTO_GADO", "",
                                              Campo("ID_RECEBIMENTO_GADO")->AsFloat()));
}

// ---- producer note typed by hand

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::cbModeloExit() {
  // Locate also moves the list to the chosen model, and the next line reads the espécie from that
  // position. With no model chosen there is no match and the row is left untouched.
  if (!Q_modeloDocumentoFiscal->Locate("MODELO_DOCUMENTO_FISCAL", Campo("NP_MODELO_DOCUMENTO_FISCAL")->AsFloat())) return;
  Campo("ESPECIE")->SetAsString(Q_modeloDocumentoFiscal->FieldByName("ESPECIE")->AsString());
  // Choosing key 5 stores NFe and opens the access key; key 4 stores NFP, empties the key and
  // disables the field. Clearing matters because a disabled field would otherwise keep a key that
  // does not belong to the new model.
  const bool eletronica = Campo("NP_MODELO_DOCUMENTO_FISCAL")->AsInteger() == 5;
  if (!eletronica) Campo("CHAVE_ACESSO")->Clear();
  edtChaveNP->SetEnabled(eletronica);
  // The field must be enabled first, since a disabled control cannot receive focus.
  if (eletronica && edtChaveNP->CanFocus()) edtChaveNP->SetFocus();
}

// Validates the producer, stores its name and entity, and on a new row suggests a rural property.
// The entity is written before the property step because the property search and DBEdit3Exit both
// filter by NP_ID_ENTIDADE.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit2Exit() {
  const double codigo = Campo("CODIGO_ENTIDADE")->AsFloat();
  if (codigo == 0) {
    Campo("CLIENTE_FORNECEDOR")->SetAsString("");
    return;
  }
  auto entidade = Consulta("SELECT E.ID_ENTIDADE, E.RAZAO_SOCIAL NOME FROM KOVRA_VEN.ENTIDADE E\n"
                           "  JOIN KOVRA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
                           "  JOIN KOVRA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
                           "WHERE T.CODIGO = 5 AND E.CODIGO_ENTIDADE = :CODIGO",
                           {{"CODIGO", codigo}});
  // An unknown code, or an entity without the producer type, is refused with a message and focus
  // goes back to the field.
  if (entidade->IsEmpty()) {
    MessageDlg("O Código selecionado não é um pecuarista válido! ", mtInformation, {mbOK});
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    Campo("CLIENTE_FORNECEDOR")->SetAsString("");
    return;
  }
  Campo("CLIENTE_FORNECEDOR")->SetAsString(entidade->FieldByName("NOME")->AsString());
  Campo("NP_ID_ENTIDADE")->SetAsFloat(entidade->FieldByName("ID_ENTIDADE")->AsFloat());
  // The suggestion is limited to new rows whose producer has changed. On an existing row, or when
  // the code is the same as on entry, the chosen property is kept.
  if (MainTable->State() != dsInsert || QVariant(codigo) == vPecuaristaOld) return;
  auto propriedade = Consulta("SELECT ID_PROPRIEDADE_RURAL, DESCRICAO FROM KOVRA_PEC.PROPRIEDADE_RURAL\n"
                              " WHERE ID_ENTIDADE = :ENTIDADE ORDER BY ID_PROPRIEDADE_RURAL",
                              {{"ENTIDADE", entidade->FieldByName("ID_ENTIDADE")->AsFloat()}});
  // On a new row a producer without any property is treated like an invalid one: the name and
  // property are cleared and focus returns to the code.
  if (propriedade->IsEmpty()) {
    MessageDlg("Não existe Propriedade Rural cadastrada para o Pecuarista! ", mtInformation, {mbOK});
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    Campo("CLIENTE_FORNECEDOR")->SetAsString("");
    Campo("DESC_PROPRIEDADE_RURAL")->SetAsString("");
    Campo("NP_ID_PROPRIEDADE_RURAL")->Clear();
    return;
  }
  // When the producer has several properties the one with the lowest id is suggested, and the user
  // can replace it.
  Campo("NP_ID_PROPRIEDADE_RURAL")->SetAsFloat(propriedade->FieldByName("ID_PROPRIEDADE_RURAL")->AsFloat());
  Campo("DESC_PROPRIEDADE_RURAL")->SetAsString(propriedade->FieldByName("DESCRICAO")->AsString());
}

// Looks the property up together with the producer's entity, so an id that belongs to another
// producer gives an empty description, just like an id that does not exist.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit3Exit() {
  if (Campo("NP_ID_PROPRIEDADE_RURAL")->IsNull()) return;
  auto propriedade = Consulta("SELECT DESCRICAO FROM KOVRA_PEC.PROPRIEDADE_RURAL\n"
                              " WHERE ID_PROPRIEDADE_RURAL = :ID AND ID_ENTIDADE = :ENTIDADE",
                              {{"ID", Campo("NP_ID_PROPRIEDADE_RURAL")->AsFloat()},
                               {"ENTIDADE", Campo("NP_ID_ENTIDADE")->AsFloat()}});
  Campo("DESC_PROPRIEDADE_RURAL")->SetAsString(propriedade->IsEmpty() ? QString() : propriedade->FieldByName("DESCRICAO")->AsString());
}

// ---- CT-e

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroCTeExit() {
  // Works from the edit's text and compares it with the last text handled, so leaving the field
  // unchanged does not query again.
  const QString texto = edtNumeroCTe->Text().trimmed();
  if (texto == seq_anterior) return;
  seq_anterior = texto;
  // Emptying the field also removes TIPO, so the row is no longer marked as a CT-e.
  if (texto.isEmpty()) {
    for (const char *c : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"}) Campo(c)->Clear();
    return;
  }
  // Wrapping the search query applies its conditions to a typed id too: authorised, with the
  // invoice's entity among its parties, and not named by another invoice. The quoted column names
  // below are that query's aliases, so renaming one there breaks the read here.
  auto cte = Consulta(QString("SELECT * FROM (%1) Q WHERE Q.\"CTE\" = :ID").arg(CteQualificado),
                      {{"ENTIDADE", EntidadeDaNota()}, {"NOTA", Nota("SEQUENCIAL_NOTA_ENTRADA")}, {"ID", texto.toDouble()}});
  if (cte->IsEmpty()) return;
  Campo("CLIENTE_FORNECEDOR")->SetAsString(cte->FieldByName("Fornecedor/Cliente")->AsString());
  Campo("NUMERO_DOCUMENTO")->SetValue(cte->FieldByName("Número Documento")->Value());
  Campo("SERIE")->SetAsString(cte->FieldByName("Série")->AsString());
  Campo("ESPECIE")->SetAsString(cte->FieldByName("Espécie")->AsString());
  Campo("CHAVE_ACESSO")->SetValue(cte->FieldByName("Chave Acesso")->Value());
  Campo("DATA_EMISSAO")->SetValue(cte->FieldByName("Data Emissão")->Value());
  // Marks the row as a CT-e. The cleanup in B_GravaClick relies on this value to leave such rows
  // alone.
  Campo("TIPO")->SetAsString("C");
}

// Empties the fields that the pages share, along with the two remembered note references. Without
// this a value could be read with the wrong meaning, for example a CNPJ left in CODIGO_FORNECEDOR
// being taken as a supplier code on the cattle receipt page.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::limparCampos() {
  for (const char *c : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR", "SERIE",
                        "CHAVE_ACESSO", "ESPECIE", "ID_RECEBIMENTO_GADO", "DESCRICAO_FORNECEDOR", "DESCRICAO_NOTA",
                        "VALOR_FRETE", "CLIENTE_FORNECEDOR", "DATA_ENTRADA", "ID_CTE"})
    Campo(c)->Clear();
  nota_entrada_relacionada = nota_saida_relacionada = QVariant();
}
