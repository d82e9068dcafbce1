/*
 * Prints the sanitary certificate or transit guide of an issued stand-alone note through a layout
 * procedure found by its configured name. DefineDocumento must come first, since it sets the note,
 * company and date that FormShow and Imprime rely on. Imprime then picks the layout, opens
 * Q_Relatorio, sizes the page and calls the layout, which reaches the dialog through the global
 * pointer and the callbacks in Impressao. The dialog is opened for a selection of documents by
 * ImprimeCertificados, or driven without being shown by the exported function at the end.
 */
#include "U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "ModuleExport.h"
#include "ProcedimentoExportado.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_Utils.h"
#include "U_Nota_Avulsa.h"

#include <ComCtrls.h>
#include <DBTables.h>
#include <Dialogs.h>
#include <ExtCtrls.h>
#include <Mask.h>
#include <RDprint.h>
#include <StdCtrls.h>
#include <SysUtils.h>

// The dialog built last. Imprime hands the address of this pointer to the layout, so it must point
// to the dialog that is printing.
TF_Rel_Nota_Avulsa_Certificado_Inspecao *F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;

namespace {

// The note's rows: one per item and product description, unit, product and the company's
// and note's columns, with the note's span over all rows.
const char *const SqlRelatorio =
    "SELECT /*PRG#4493*/ X.*,\n"
    "  DECODE(X.NOTA_INI, X.NOTA_FIM, TO_CHAR(X.NOTA_INI), X.NOTA_INI || ' a ' || X.NOTA_FIM) NOTAS,\n"
    "  DECODE(X.CONSIGNATARIO_INI, X.CONSIGNATARIO_FIM, X.CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,\n"
    "  DECODE(X.DESTINO_INI, X.DESTINO_FIM, X.DESTINO_INI, 'DIVERSOS') DESTINO,\n"
    "  DECODE(X.ENDERECO_DESTINO_INI, X.ENDERECO_DESTINO_FIM, X.ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO\n"
    "FROM (SELECT %1NVL(PROD.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO,\n"
    "    ITEM.CODIGO_UNIDADE_MEDIDA VOLUME1, PROD.ESPECIE_VOLUME VOLUME2,\n"
    "    DECODE(ITEM.CODIGO_PRODUTO, NULL, ITEM.CODIGO_UNIDADE_MEDIDA, PROD.ESPECIE_VOLUME) NATUREZA_VOLUME,\n"
    "    EMP.CIDADE || ' - ' || EMP.UF PONTO_EMBARQUE, EMP.CIDADE, EMP.ENDERECO ENDERECO_ORIGEM,\n"
    "    EMP.RAZAO_SOCIAL REMETENTE, EMP.RAZAO_SOCIAL EMBARCADOR, EMP.ESTABELECIMENTO_ORIGEM, EMP.SIF,\n"
    "    NVL(MAX(NOTA.MARCA), ' ') MARCA,\n"
    "    MIN(CLI.RAZAO_SOCIAL) CONSIGNATARIO_INI, MAX(CLI.RAZAO_SOCIAL) CONSIGNATARIO_FIM,\n"
    "    MIN(CLI.CIDADE || ' - ' || CLI.UF) DESTINO_INI, MAX(CLI.CIDADE || ' - ' || CLI.UF) DESTINO_FIM,\n"
    "    MIN(CLI.ENDERECO || ' ' || CLI.NUMERO) ENDERECO_DESTINO_INI, MAX(CLI.ENDERECO || ' ' || CLI.NUMERO) ENDERECO_DESTINO_FIM,\n"
    "    MIN(MIN(NOTA.NOTA_SAIDA)) OVER () NOTA_INI, MAX(MAX(NOTA.NOTA_SAIDA)) OVER () NOTA_FIM,\n"
    "    SUM(ITEM.QUANTIDADE) QUANTIDADE, SUM(ITEM.PESO) PESO,\n"
    "    COUNT(*) OVER () QUANTIDADE_TOTAL, SUM(SUM(ITEM.PESO)) OVER () PESO_TOTAL,\n"
    "    %2ITEM.CODIGO_PRODUTO PRODUTO, NOTA.NOTA_SAIDA\n"
    "  FROM KOVRA_MAT.NOTA_SAIDA NOTA\n"
    "  JOIN KOVRA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE\n"
    "  JOIN KOVRA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA\n"
    "  JOIN KOVRA_MAT.ITEM_NOTA_SERVICO ITEM ON ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA\n"
    "  LEFT JOIN KOVRA_VEN.PRODUTO PROD ON PROD.CODIGO_PRODUTO = TO_CHAR(ITEM.CODIGO_PRODUTO)\n"
    " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA AND NOTA.SITUACAO = 'I'\n"
    " GROUP BY %3ITEM.DESCRICAO, PROD.DESCRICAO_CERTIFICADO, ITEM.CODIGO_UNIDADE_MEDIDA, PROD.ESPECIE_VOLUME,\n"
    "    ITEM.CODIGO_PRODUTO, EMP.CIDADE, EMP.UF, EMP.ENDERECO, EMP.RAZAO_SOCIAL, EMP.ESTABELECIMENTO_ORIGEM, EMP.SIF,\n"
    "    %4NOTA.NOTA_SAIDA) X\n"
    "ORDER BY X.DESCRICAO";

// Fills the four places of SqlRelatorio at once: a leading column, a later one, and their twins in
// the GROUP BY, which Oracle requires for any column selected outside an aggregate. The Ganfiro
// form has product and SIF joined, such as 120/45, where the other has the issue date. In both,
// QUANTIDADE_TOTAL counts the grouped rows, while PESO_TOTAL adds up the weights.
QString TextoRelatorio(bool ganfiro) {
  const QString codigo = "ITEM.CODIGO_PRODUTO || '/' || EMP.SIF";
  return ganfiro ? QString(SqlRelatorio).arg(codigo + " CODIGO_PRODUTO_SIF, ", "", codigo + ", ", "")
                 : QString(SqlRelatorio).arg("", "NOTA.DATA_EMISSAO, ", "", "NOTA.DATA_EMISSAO, ");
}

// Named once because two places depend on it: its row in PaginasGuia and the test in Imprime that
// changes the report query.
const char *const GuiaAstura = "ex_impressao_guia_transito_astura";

// Page set-up by configured name: 0 and -1 keep what the printer holds.
struct TPagina {
  int linhas = 0, colunas = 0, lpp = -1, cpi = -1;
};
struct TPaginaLayout {
  const char *nome;
  TPagina pagina;
  bool leComestivel = false;  // layout_comestivel is read first
  // Zero lines here mean there is no separate page, so edible products use the ordinary one, as in
  // the dalvora row.
  TPagina comestivel{};       // the page for edible products, when it differs
};
constexpr TPagina Vantero{57, 155, Oito, S20cpp}, Benvira{64, 160, Oito, S17cpp}, Tesmoro{48, 133, Seis, S17cpp},
    Ferunda{64, 133, Oito, S17cpp};

// Values run in the order lines, columns, lines per inch, character pitch. A guide not listed here
// is no error: it prints on the 44 by 136 page Imprime sets beforehand.
const TPaginaLayout PaginasGuia[] = {
    {"ex_impressao_guia_transito_carvela_para", {51, 136}},
    {"ex_impressao_guia_transito_vantero", Vantero},
    {"ex_ImpressaoGuiaTransitoVanteroAstura", Vantero},
    {"ex_impressao_guia_transito_vantero_felgana", Vantero},
    {GuiaAstura, {44, 136, Seis, S20cpp}},
    {"ex_impressao_guia_transito_benvira", Benvira},
    {"ex_impressao_guia_transito_hestane", {51, 136, Seis, S17cpp}},
    {"ex_ImpressaoGuiaTransitoTesmoro", Tesmoro},
    {"ex_impressao_guia_transito_ferunda", Ferunda},
    {"ex_impressao_guia_transito_ganfiro_perendo", {48, 136}},
    {"ex_impressao_guia_transito_murtello", {44, 136, Seis, S17cpp}, true, {63, 140, Oito, S17cpp}},
    {"ex_impressao_guia_transito_dalvora", {44, 136, Seis, S17cpp}, true},
    // the names Faturix exports the Murtello guide and certificate under set the same pages
    {"ex_impressao_guia_transito_avulso_murtello", {44, 136, Seis, S17cpp}, true, {63, 140, Oito, S17cpp}},
};
// Rows with the line count alone leave the columns as the printer has them. A certificate not
// listed gets 44 lines from Imprime.
const TPaginaLayout PaginasCertificado[] = {
    {"ex_impressao_certificado_sanitario_Nelvaro", {51}},
    {"ex_impressao_certificado_sanitario_carvela_para", {51}},
    {"ex_impressao_certificado_sanitario_vantero", Vantero},
    {"ex_impressao_certificado_sanitario_quiroz", Vantero},
    {"ex_impressao_certificado_sanitario_vantero_felgana", Vantero},
    {"ex_ImpressaoCertificadoSanitarioVanteroAstura", Vantero},
    {"ex_impressao_certificado_sanitario_vantero_corimba", Vantero},
    {"ex_impressao_certificado_sanitario_benvira", Benvira},
    {"ex_ImpressaoCertificadoSanitarioTesmoro", Tesmoro},
    {"ex_impressao_certificado_sanitario_ferunda", Ferunda},
    {"ex_impressao_certificado_sanitario_murtello", {44, 136, Seis, S17cpp}},
    {"ex_impressao_certificado_sanitario_dalvora", {48, 136, Seis, S17cpp}},
    {"ex_impressao_certificado_sanitario_avulso_murtello", {44, 136, Seis, S17cpp}},
};

// Sends only the values the row gives: {51, 136} changes lines and columns and leaves the spacing
// and the font, whereas {51} changes the lines alone.
void Aplica(TRDprint *p, const TPagina &pagina) {
  if (pagina.linhas) p->SetTamanhoQteLinhas(pagina.linhas);
  if (pagina.colunas) p->SetTamanhoQteColunas(pagina.colunas);
  if (pagina.lpp >= 0) p->SetTamanhoQteLPP(TTamanhoQteLPP(pagina.lpp));
  if (pagina.cpi >= 0) p->SetFonteTamanhoPadrao(TFonteTamanhoPadrao(pagina.cpi));
}

// Matches the whole name, upper and lower case included. Taking the table by reference keeps its
// length, so the loop needs no end marker; a name not found gives nullptr.
template <size_t N>
const TPaginaLayout *PaginaDe(const TPaginaLayout (&tabela)[N], const QString &nome) {
  for (const TPaginaLayout &p : tabela)
    if (nome == QLatin1String(p.nome)) return &p;
  return nullptr;
}

// F_Nota_Avulsa on the note while it prints: the open list located on it, else a list made
// for the print (its queries only), released afterwards.
class TListaNaNota {
public:
  // When the open list holds the note, only its cursor moves, oculta stays null and the destructor
  // has nothing to undo. Otherwise a new list is narrowed to the note's company, its issue day at
  // both ends and situation I, the one the report query also demands. The filters must be set
  // before Q_Nota_Saida opens.
  TListaNaNota(double nota, double empresa, const QDate &emissao) : anterior(F_Nota_Avulsa) {
    if (F_Nota_Avulsa && F_Nota_Avulsa->Q_Nota_Saida->Active() &&
        F_Nota_Avulsa->Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", nota))
      return;
    oculta = new TF_Nota_Avulsa(nullptr);
    oculta->Q_Empresa->Open();
    oculta->combo_empresas->SetKeyValue(empresa);
    oculta->ADTDataInicial->SetDate(emissao);
    oculta->ADTDataFinal->SetDate(emissao);
    for (const char *letra : {"P", "D", "G", "I", "C", "R"}) oculta->CaixaSituacao(letra)->SetChecked(QString(letra) == "I");
    // From here the layouts see the hidden list, since they are given the note through this global
    // and not through a parameter of their own.
    F_Nota_Avulsa = oculta;
    oculta->Q_Nota_Saida->Open();
    // The company is compared as well, so that a list standing on another company does not lend
    // its data to the document.
    if (!oculta->Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", nota) ||
        oculta->Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat() != empresa)
      throw Exception("A nota avulsa não está entre as notas da empresa que o usuário pode imprimir.");
  }
  ~TListaNaNota() {
    if (!oculta) return;
    delete oculta;
    // Restored after the delete, so that this assignment has the last word on the global whatever
    // the list's own destructor does to it.
    F_Nota_Avulsa = anterior;
  }
  // A copy would delete the same hidden list a second time.
  TListaNaNota(const TListaNaNota &) = delete;
  TListaNaNota &operator=(const TListaNaNota &) = delete;

private:
  TF_Nota_Avulsa *anterior;
  TF_Nota_Avulsa *oculta = nullptr;
};

}  // namespace

// Creates the controls, the queries and the printer, but opens no query: their parameters are
// known only after DefineDocumento.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent *AOwner)
    : TF_Print_Form(AOwner) {
  SetName("F_Rel_Nota_Avulsa_Certificado_Inspecao");
  // the layouts reach the dialog's own blocks through its print context
  Impressao.VerificaDiversos = [this] { VerificaDiversos(); };
  Impressao.RemoveChar = [this](const QString &Linha) { return RemoveChar(Linha); };
  Impressao.VerificaProdutoComestivelNaoComestivel = [this] { return VerificaProdutoComestivelNaoComestivel(); };
  Impressao.ImprimeTotaisCertificadoSanitario = [this] { ImprimeTotaisCertificadoSanitario(); };
  Impressao.ImprimeTotaisCertificadoSanitarioBenvira = [this] { ImprimeTotaisCertificadoSanitarioBenvira(); };
  Impressao.ImprimeTotaisGuiaTransitoGanfiro = [this] { ImprimeTotaisGuiaTransitoGanfiro(); };
  Impressao.ImprimeTotaisGuiaTransitoBenvira = [this] { ImprimeTotaisGuiaTransitoBenvira(); };
  Impressao.ImprimeTotaisGuiaTransitoHestane = [this] { ImprimeTotaisGuiaTransitoHestane(); };
  F_Rel_Nota_Avulsa_Certificado_Inspecao = this;
  SetCaption("Parâmetros de Impressão do Certificado / Guia");
  SetBounds(0, 0, 560, 420);

  rgTipoDocumento = CreateControl<TRadioGroup>(this, this, "rgTipoDocumento");
  rgTipoDocumento->SetCaption("Tipo Documento");
  rgTipoDocumento->Items()->SetText("Guia Trânsito\nCertificado Sanitário");
  rgTipoDocumento->SetColumns(2);
  rgTipoDocumento->SetBounds(12, 48, 530, 44);

  const auto rotulo = [this](const QString &nome, const QString &texto, int x, int y, int w) {
    return CriaRotulo(this, this, nome, texto, x, y, w);
  };
  const auto edit = [this, &rotulo](const QString &nome, const QString &texto, int x, int y, int w) {
    rotulo("Lbl" + nome, texto, x, y, w);
    auto *e = CreateControl<TEdit>(this, this, nome);
    e->SetBounds(x, y + 16, w, 21);
    return e;
  };
  edSerie = edit("edSerie", "Série", 12, 100, 60);
  edGrau1 = edit("edGrau1", "Graus", 84, 100, 50);
  edGrau2 = CreateControl<TEdit>(this, this, "edGrau2");
  edGrau2->SetBounds(138, 116, 70, 21);
  edGrau2->SetText("GRAUS");
  rotulo("LblVias", "Vias", 220, 100, 50);
  edVias = CreateControl<TNumEdit>(this, this, "edVias");
  edVias->SetDecimals(0);
  edVias->SetBounds(220, 116, 50, 21);
  rotulo("LblHoraLacre", "Hora Lacre", 282, 100, 80);
  ZoruzoDateTimeEdit3 = CreateControl<TDateTimePicker>(this, this, "ZoruzoDateTimeEdit3");
  ZoruzoDateTimeEdit3->SetKind(dtkTime);
  ZoruzoDateTimeEdit3->SetFormat("HH:mm");
  ZoruzoDateTimeEdit3->SetTime(QTime(0, 0));
  ZoruzoDateTimeEdit3->SetBounds(282, 116, 80, 21);
  edNumeroLacre = edit("edNumeroLacre", "Número Lacre", 374, 100, 168);
  edtEstabelecimentoOrigem = edit("edtEstabelecimentoOrigem", "Estabelecimento de Origem", 12, 146, 330);
  edMeioTransporte = edit("edMeioTransporte", "Meio Transporte", 12, 192, 240);
  edPlaca = edit("edPlaca", "Placa", 264, 192, 90);
  for (TEdit *e : {edtEstabelecimentoOrigem, edMeioTransporte, edPlaca}) e->SetCharCase(ecUpperCase);
  LblSIF = rotulo("LblSIF", "SIF", 366, 192, 90);
  EdtSif = CreateControl<TEdit>(this, this, "EdtSif");
  EdtSif->SetBounds(366, 208, 90, 21);
  rotulo("LblObservacoes", "Observações", 12, 238, 200);
  Memo1 = CreateControl<TMemo>(this, this, "Memo1");
  Memo1->SetBounds(12, 254, 530, 120);

  const auto consulta = [this](const QString &nome, const QString &texto) { return ConsultaNomeada(this, nome, texto); };
  // The NVLs give a company with blank settings series 1, 0 degrees and 3 copies. They help only
  // where the company has a row in PARAMETROS.
  Q_Parametro_Impressao = consulta("Q_Parametro_Impressao",
                                   "SELECT /*PRG#4494*/ NVL(SERIE_CERTIFICADO, '1') SERIE, NVL(GRAUS_CERTIFICADO, '0') GRAUS,\n"
                                   "  NVL(VIAS_CERTIFICADO, 3) VIAS, INFORMAR_NUMERO_SIF\n"
                                   "FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Verifica_Imprime_Dados = consulta("Q_Verifica_Imprime_Dados",
                                      "SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA \n"
                                      "FROM KOVRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_Relatorio = consulta("Q_Relatorio", TextoRelatorio(false));
  // Serves here as a store for the second SQL text: Imprime copies it into Q_Relatorio, the query
  // that VerificaDiversos and the emptiness check read.
  Q_RelatorioGanfiro = consulta("Q_RelatorioGanfiro", TextoRelatorio(true));

  RDprint1 = new TRDprint(this);
  RDprint1->SetName("RDprint1");
  // Starting page. Imprime resets lines and columns for guides, while a certificate whose row
  // gives no columns takes those found here on a first print.
  RDprint1->SetTamanhoQteLinhas(44);
  RDprint1->SetTamanhoQteColunas(142);
  RDprint1->SetTamanhoQteLPP(Seis);
  RDprint1->SetFonteTamanhoPadrao(S17cpp);
  RDprint1->SetPortaComunicacao("LPT1");
  RDprint1->SetAcentuacao(SemAcento);
  RDprint1->OpcoesPreview()->SetPreview(false);
}

// The global is cleared only if it still points here, so destroying an older dialog does not take
// the pointer from a newer one.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao() {
  if (F_Rel_Nota_Avulsa_Certificado_Inspecao == this) F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
}

// Call it before the dialog is shown or prints: FormShow looks up settings by empresaNota, and
// Imprime needs the key, the company and the date. The date loses its time because it becomes both
// ends of the hidden list's period.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::DefineDocumento(double SequencialNotaSaida, const QString &Cidade,
                                                              const QString &NomeEmpresa) {
  notaSaida = SequencialNotaSaida;
  cidadeDocumento = Cidade;
  empresaDocumento = NomeEmpresa;
  TQuery q(this);
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT CODIGO_EMPRESA, DATA_EMISSAO FROM KOVRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :nota");
  q.ParamByName("nota")->SetAsFloat(notaSaida);
  q.Open();
  empresaNota = q.FieldByName("CODIGO_EMPRESA")->AsFloat();
  emissaoNota = q.FieldByName("DATA_EMISSAO")->AsDateTime().date();
}

// Loads the defaults of the note's company on every showing, over anything typed before. Queries
// are closed first so that they run again with the new parameter.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(TComponent *Sender) {
  TF_Print_Form::FormShow(Sender);
  Q_Verifica_Imprime_Dados->Close();
  Q_Verifica_Imprime_Dados->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresaNota);
  Q_Verifica_Imprime_Dados->Open();
  Q_Parametro_Impressao->Close();
  Q_Parametro_Impressao->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresaNota);
  Q_Parametro_Impressao->Open();
  edSerie->SetText(Q_Parametro_Impressao->FieldByName("SERIE")->AsString());
  edGrau1->SetText(Q_Parametro_Impressao->FieldByName("GRAUS")->AsString());
  edVias->SetValue(Q_Parametro_Impressao->FieldByName("VIAS")->AsFloat());
  // Unless the setting is 1, the SIF field is emptied as well as hidden, so no old number stays in
  // it unseen.
  const bool informaSif = Q_Parametro_Impressao->FieldByName("INFORMAR_NUMERO_SIF")->AsInteger() == 1;
  EdtSif->SetText(informaSif ? RetornaCampo("KOVRA_FIS.EMPRESA", "SIF", "CODIGO_EMPRESA", QString(), RetornaEmpresa())
                                   .toString()
                             : QString());
  EdtSif->SetVisible(informaSif);
  LblSIF->SetVisible(informaSif);
  Q_Parametro_Impressao->Close();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(TComponent *) { Imprime(true); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_ImprimeClick(TComponent *) { Imprime(false); }

// Reads a setting once per print and answers later calls from the map, which spares a layout that
// asks for the same one on many lines. Imprime empties the map at its start, so a changed setting
// shows in the next print.
QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::Configuracao(const char *Coluna) const {
  auto i = configuracao.constFind(Coluna);
  if (i == configuracao.constEnd()) i = configuracao.insert(Coluna, RetornaConfiguracao(Coluna).toString());
  return *i;
}

// The order matters: the rows are checked before anything is opened, the page is sized before the
// job starts, and the note's list is in place before the layout runs. Visualiza only switches the
// preview; the rest is the same for both buttons.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::Imprime(bool Visualiza) {
  configuracao.clear();
  const int tipo = rgTipoDocumento->ItemIndex();
  // No type chosen gives -1. This returns normally, unlike an empty report, which ends in Abort.
  if (tipo < 0) {
    MessageDlg("Informe o tipo de Documento para imprimir!", mtInformation, {mbOK}, 0);
    return;
  }
  // The guide's name is read even when a certificate is printed, because the query test below uses
  // it. LayoutChamado, when set, takes the place of the configured name.
  QString guia = RetornaConfiguracao("imprime_guia_transito").toString().trimmed();
  if (tipo == 0 && !LayoutChamado.isEmpty()) guia = LayoutChamado;
  // This layout needs the product and SIF column, so Q_Relatorio takes over the Ganfiro text. The
  // test does not look at the document type, so certificates follow the configured guide too.
  // variante keeps the swap from being repeated on the next print.
  if (guia == GuiaAstura && !variante) {
    Q_Relatorio->Close();
    Q_Relatorio->SQL()->SetText(Q_RelatorioGanfiro->SQL()->Text());
    variante = true;
  }
  Q_Relatorio->Close();
  Q_Relatorio->ParamByName("NOTA_SAIDA")->SetAsFloat(notaSaida);
  Q_Relatorio->Open();
  // Besides a note without items, this catches one that is not in situation I, since the query
  // filters on it.
  if (Q_Relatorio->IsEmpty()) {
    MessageDlg("Não há produtos para imprimir!", mtError, {mbOK}, 0);
    Abort();
  }
  RDprint1->OpcoesPreview()->SetPreview(Visualiza);
  QString layout, falha;
  if (tipo == 0) {
    layout = guia;
    falha = "Não foi possível executar a impressão da(s) guia(s) de transito!";
    // Guides start from these sizes each time, so the lines and columns of an earlier print do not
    // carry over to a layout without a row.
    RDprint1->SetTamanhoQteLinhas(44);
    RDprint1->SetTamanhoQteColunas(136);
    if (const TPaginaLayout *p = PaginaDe(PaginasGuia, layout)) {
      // The assignment inside the condition also stores the answer in layout_comestivel, and it
      // runs only for layouts marked to read it. For murtello, a note of edible products alone
      // gets 63 by 140, any other 44 by 136.
      const bool comestivel = p->leComestivel && (layout_comestivel = VerificaProdutoComestivelNaoComestivel()) != 0;
      Aplica(RDprint1, comestivel && p->comestivel.linhas ? p->comestivel : p->pagina);
    }
  } else {
    layout = LayoutChamado.isEmpty() ? RetornaConfiguracao("imprime_certificado_inspecao").toString().trimmed()
                                     : LayoutChamado;
    falha = "Não foi possível executar a impressão do(s) certificado(s) sanitário!";
    const TPaginaLayout *p = PaginaDe(PaginasCertificado, layout);
    Aplica(RDprint1, p ? p->pagina : TPagina{44});
  }
  // Lives until Imprime returns, so the layout finds F_Nota_Avulsa on the note, and the previous
  // list is put back even if the layout throws. It is made before Abrir, so its own failure leaves
  // no print job open.
  TListaNaNota lista(notaSaida, empresaNota, emissaoNota);
  // Must follow the line above, and is set for each print because a hidden list takes its
  // Q_Empresa with it when released.
  Impressao.Q_EmpresaNota = F_Nota_Avulsa->Q_Empresa;
  RDprint1->SetTitulo(tipo == 0 ? "GuiaTransito" : "CertificadoSanitario");
  RDprint1->Abrir();
  try {
    ChamaProcedimentoExportado(layout, &F_Rel_Nota_Avulsa_Certificado_Inspecao);
  } catch (const ErroCarregandoDll &) {
    // nothing was printed: no empty sheet goes to the printer
    RDprint1->Descartar();
    MessageDlg(falha, mtError, {mbOK}, 0);
    return;
  } catch (...) {
    // the layout's failure reaches the clerk; its half-written job is dropped, not left open
    RDprint1->Descartar();
    throw;
  }
  RDprint1->Fechar();
}

// Returns 1 only if every product found has the flag 1; a null flag counts as 0. Flags 1 and 0
// together give 0. Items whose code matches no product drop out in the join, so a note made up of
// such items alone ends in the message and Abort.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel() {
  TQuery q(this);
  q.SetDatabaseName("Data_Base");
  // By the note's key: a number alone would mix in other companies' and series' notes.
  q.SQL()->SetText("SELECT /*PRG#8939*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL \n"
                   "  FROM KOVRA_MAT.NOTA_SAIDA NOTA \n"
                   "     , KOVRA_MAT.ITEM_NOTA_SERVICO ITEM \n"
                   "     , KOVRA_VEN.PRODUTO PROD\n"
                   " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
                   "   AND TO_CHAR(ITEM.CODIGO_PRODUTO) = PROD.CODIGO_PRODUTO \n"
                   "   AND NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA");
  q.ParamByName("NOTA_SAIDA")->SetAsFloat(notaSaida);
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg("Não há produtos para imprimir!", mtError, {mbOK}, 0);
    Abort();
  }
  // A note that mixes products goes on the sheet of those that are not edible, whatever
  // order the database returns them in.
  for (; !q.Eof(); q.Next())
    if (q.FieldByName("COMESTIVEL")->AsInteger() != 1) return 0;
  return 1;
}

// The answer is worked out on the first call and kept while ChecouDiversos is true; later calls
// only renew the two _Fim values. Both pairs must differ: one consignee with two destinations
// gives false.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos() {
  Consignatario_Fim = Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString();
  Destino_Fim = Q_Relatorio->FieldByName("DESTINO")->AsString();
  if (ChecouDiversos) return;
  ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
  ChecouDiversos = true;
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const QString &Linha) const { return QuebrasEmBranco(Linha); }

namespace {

// The stand-alone note of that key, with its company's city and name for the blocks.
QString SqlDocumento(const char *Chave) {
  // The key column goes into the text because a bind parameter cannot stand for a column name; the
  // value itself is bound as :CHAVE. Pass only fixed names in Chave.
  return QString("SELECT NS.SEQUENCIAL_NOTA_SAIDA, E.CIDADE || ' - ' || E.UF CIDADE, E.RAZAO_SOCIAL NOME_EMPRESA\n"
                 "  FROM KOVRA_MAT.NOTA_SAIDA NS, KOVRA_FIS.EMPRESA E\n"
                 " WHERE NS.%1 = :CHAVE AND NS.ORIGEM = 'M' AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA")
      .arg(Chave);
}

// One dialog per selected document that is a stand-alone note, each on its own note, with
// the document's company city and name for the blocks.
void ImprimeCertificados(TQuery *Selecao) {
  struct TDocumento {
    double nota;
    QString cidade, empresa;
  };
  // The selection is read to its end before the first dialog opens, so no dialog runs with the
  // cursor halfway through. Documents that are not stand-alone notes are passed over without a
  // message unless none remains: three selected with one stand-alone give one dialog.
  QList<TDocumento> documentos;
  TQuery nota;
  nota.SetDatabaseName("Data_Base");
  nota.SQL()->SetText(SqlDocumento("ID_NOTA_FISCAL"));
  for (Selecao->First(); !Selecao->Eof(); Selecao->Next()) {
    nota.Close();
    nota.ParamByName("CHAVE")->SetAsFloat(Selecao->FieldByName("id_nota_fiscal")->AsFloat());
    nota.Open();
    if (!nota.IsEmpty())
      documentos.append({nota.FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat(), nota.FieldByName("CIDADE")->AsString(),
                         nota.FieldByName("NOME_EMPRESA")->AsString()});
  }
  Selecao->First();
  if (documentos.isEmpty())
    RecusaEdoc("Nenhuma das notas selecionadas é uma nota avulsa: não há certificado nem guia a imprimir.");
  for (const TDocumento &d : documentos) {
    // Freed at the end of each turn, so the global pointer is cleared before the next dialog takes
    // it.
    TScopedForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao> dialogo(
        CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(Application));
    dialogo->DefineDocumento(d.nota, d.cidade, d.empresa);
    dialogo->ShowModal();
  }
}

// The variable exists for its initializer, which puts ImprimeCertificados in the shared slot when
// the module loads. Callers reach it through that slot, without naming this dialog.
const bool registrada = [] {
  ImpressaoCertificadosNotasAvulsas() = ImprimeCertificados;
  return true;
}();

}  // namespace

// Headless: the sanitary certificate (Tipo 1) or transit guide (0) of stand-alone note Nota
// through the export named, from a dialog on its defaults, as its print button prints it.
// 0 printed; 4 nothing printed (the clerk was told why); 3 failed, with the message in Erro.
KOVRA_EXPORT int ex_imprime_certificado_nota_avulsa(double Nota, int Tipo, const QString *Layout, QString *Erro) {
  try {
    TQuery nota;
    nota.SetDatabaseName("Data_Base");
    nota.SQL()->SetText(SqlDocumento("SEQUENCIAL_NOTA_SAIDA"));
    nota.ParamByName("CHAVE")->SetAsFloat(Nota);
    nota.Open();
    if (nota.IsEmpty()) {
      *Erro = QString("A nota %1 não é uma nota avulsa.").arg(qint64(Nota));
      return 3;
    }
    TScopedForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao> dialogo(
        CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(Application));
    dialogo->DefineDocumento(Nota, nota.FieldByName("CIDADE")->AsString(), nota.FieldByName("NOME_EMPRESA")->AsString());
    // Nothing shows the dialog here, so FormShow is called by hand; without it series, degrees and
    // copies would miss the company's defaults.
    dialogo->FormShow(dialogo.get());
    dialogo->rgTipoDocumento->SetItemIndex(Tipo);
    // Applies to whichever type was set; an empty name leaves the choice to the configuration.
    dialogo->LayoutChamado = *Layout;
    dialogo->B_ImprimeClick(dialogo.get());
    // Imprime also returns normally when no type is set or the layout could not be loaded, so the
    // printer is asked whether a job came out.
    return dialogo->RDprint1->Impresso() ? 0 : 4;
  } catch (const EAbort &) {
    // EAbort is itself an Exception, so it has to be caught first; otherwise a refusal already
    // explained to the clerk would come back as failure 3.
    return 4;
  } catch (const Exception &e) {
    *Erro = e.Message();
  } catch (const std::exception &e) {
    *Erro = QString::fromUtf8(e.what());
  }
  return 3;
}
