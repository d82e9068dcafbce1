/*
 * Provides the shared groundwork of the electronic-document managers: company settings, screen and
 * report parts, the HTTP link to the document-manager server, and readers that turn tax-authority
 * XML into records. Most readers share one path: parse the reply, walk the root's children, match
 * element names against small tables of field pointers, and replace the caller's record only after
 * the whole walk succeeded. Fiscal components are configured from module-wide company settings,
 * which must be loaded first. Server calls pass through one wrapper that turns transport errors
 * into messages, and the server's replies are checked and cut by a configured delimiter.
 */
#include "U_ControleTipoDocumento.h"

#include "DBTables.h"
#include "Recusa.h"
#include "U_KOVRA.h"
#include "U_Datamodule_Library.h"
#include "Dialogs.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Workstation.h"
#include "XMLDoc.h"
#include "spdNFe.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <QRegularExpression>

#include <cstring>
#include <functional>

namespace {

// Shared by the components this module configures. Loading another company replaces these values
// for the whole module, so a component has to be configured right after the load for its own
// company.
TParametrosEdocEmpresa Parametros;
double EmpresaCarregada = 0;  // whose settings Parametros holds

// The outer join keeps the company when its state has no row in ESTADO; only FUSO_HORARIO is then
// null. The aliases are the names the code below passes to FieldByName, so renaming one breaks
// those reads at run time, not at compile time.
const char *const SQLParametrosEdoc =
    "SELECT E.UF, KOVRA.SO_NUMERO(E.CGC) CNPJ, P.CAMINHO_CERTIFICADO CaminhoCertificado,"
    " KOVRA.SEGREDO('kovra_nfe.parametros.senha_certificado', P.CODIGO_EMPRESA) SenhaCertificado, P.MENSAGEIRO, P.ARQUIVO_LOGO,"
    " P.ARQUIVO_SERVIDORES_HOM ArquivoServidoresHom, P.ARQUIVO_SERVIDORES_PROD ArquivoServidoresProd,"
    " P.DIRETORIO_ESQUEMAS DiretorioEsquemas, P.DIRETORIO_TEMPLATES DiretorioTemplates,"
    " P.DIRETORIO_LOG DiretorioLog, P.DIRETORIO_XML_DEST Destinatario, P.TIPO_CERTIFICADO TipoCertificado,"
    " P.IDENTIFICACAO_AMBIENTE_NFE Ambiente, ES.FUSO_HORARIO"
    " FROM KOVRA_NFE.PARAMETROS P, KOVRA_FIS.EMPRESA E, KOVRA_MAT.ESTADO ES"
    " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = :P_CODIGO_EMPRESA AND E.UF = ES.UF (+)";

// The caller owns the open query. A read chained on the returned temporary, as in
// RetornaMensageiroEmpresa, has to take its value within the same statement, because the query is
// destroyed at the end of it.
std::unique_ptr<TQuery> AbreParametrosEdoc(double CodigoEmpresa) {
  auto query = std::make_unique<TQuery>();
  query->SetDatabaseName("data_base");
  query->SQL()->Add(SQLParametrosEdoc);
  query->ParamByName("p_codigo_empresa")->SetAsFloat(CodigoEmpresa);
  query->Open();
  return query;
}

// ---- Reply walking --------------------------------------------------------------

using TNo = pugi::xml_node;

// The reply as a document; null when it has no root element. The platform's reader
// raises for malformed text (naming the parser) and bounds the nesting.
std::unique_ptr<pugi::xml_document> CarregaRetorno(const QString &Retorno) {
  // The first parse only tells an empty reply from a broken one. pugixml reports a missing
  // document element for text without a root, and that case returns null, which the readers take
  // as nothing to do. Any other status, good or bad, goes on to LoadXMLDocument, which parses
  // again and raises for malformed text.
  const QByteArray texto = Retorno.toUtf8();
  pugi::xml_document sonda;
  if (sonda.load_buffer(texto.constData(), size_t(texto.size())).status == pugi::status_no_document_element) return nullptr;
  return LoadXMLDocument(texto, "resposta da SEFAZ (pugixml)");
}

QString Texto(TNo no) { return XMLText(no); }
QString Data(TNo no) { return ConverteDataHoraSefaz(Texto(no)); }
// The match is exact and case-sensitive. pugixml treats a namespace prefix as part of the name, so
// an element named with a prefix does not match the bare name.
bool Nome(TNo no, const char *nome) { return std::strcmp(no.name(), nome) == 0; }
TNo PrimeiroFilho(TNo no) {
  // Text, comments and other non-element nodes are skipped. Without an element child the result is
  // a null node; pugixml allows lookups and walks on it, and they simply find nothing, so callers
  // need no test of their own.
  for (TNo filho = no.first_child(); filho; filho = filho.next_sibling())
    if (filho.type() == pugi::node_element) return filho;
  return {};
}

// The elements below a node, in document order.
void ParaCadaFilho(TNo no, const std::function<void(TNo)> &faz) {
  for (TNo filho = no.first_child(); filho; filho = filho.next_sibling())
    if (filho.type() == pugi::node_element) faz(filho);
}

// A child looked up by name that the reply must have.
TNo FilhoObrigatorio(TNo no, const char *nome) {
  // A null parent ends in the same exception, since a lookup in it finds nothing. The readers use
  // this for elements whose absence must stop the reading rather than leave a blank field.
  TNo filho = no.child(nome);
  if (!filho) throw Exception(QString("Elemento %1 não encontrado em %2").arg(nome, no.name()));
  return filho;
}

// The frame every record reader shares: a fresh record, the root's children
// walked, the whole reply kept as XML.
void LeRetorno(const QString &Retorno, TRetornoManager &Resultado, const std::function<void(TNo, TRetornoManager &)> &le) {
  // There are three outcomes. An empty reply returns with Resultado as it was. A malformed reply,
  // or an exception raised by le, propagates, also with Resultado untouched, because the fields
  // are gathered in the local r. Only a complete walk replaces Resultado, and it does so entirely,
  // so no field of an earlier reply lingers.
  auto documento = CarregaRetorno(Retorno);
  if (!documento) return;
  TRetornoManager r;
  const TNo raiz = documento->document_element();
  ParaCadaFilho(raiz, [&](TNo filho) { le(filho, r); });
  r.XML = QStringList{Retorno};
  Resultado = std::move(r);
}

// Which element fills which field; dates are converted.
struct TCampoRetorno {
  // The name is kept as a bare pointer, so it must be a literal or outlive the table. The member
  // pointer beside it lets one table fill whichever record it is given.
  const char *elemento;
  QString TRetornoManager::*campo;
  bool data = false;
};
using TCampos = std::vector<TCampoRetorno>;
using R = TRetornoManager;

// One element through the table.
void LeCampo(TNo e, const TCampos &campos, TRetornoManager &r) {
  // The loop does not stop at a match, so a table may list one element twice to fill two fields.
  // An element the table does not list is ignored.
  for (const TCampoRetorno &c : campos)
    if (Nome(e, c.elemento)) r.*c.campo = c.data ? Data(e) : Texto(e);
}
// The children of a node through the table; a later element overwrites an earlier one.
void LeCampos(TNo no, const TCampos &campos, TRetornoManager &r) {
  ParaCadaFilho(no, [&](TNo e) { LeCampo(e, campos, r); });
}

// An authorisation protocol (protNFe, protCTe, protMDFe): its body's key, number and date.
TCampos Protocolo(const char *chave) {
  // The key's element name depends on the kind of document (chNFe, chCTe, chMDFe), hence the
  // parameter. The table comes back by value so that a caller can append rows of its own, as the
  // receipt reader does with cStat and xMotivo.
  return {{chave, &R::chaveAcesso}, {"nProt", &R::protocolo}, {"dhRecbto", &R::dataAutorizacao, true}};
}
// A cancellation event's key, number and date.
TCampos Cancelamento(const char *chave, const char *data = "dhRegEvento") {
  // The number goes to protocoloCancelamento, not protocolo, so a cancellation read after the
  // authorisation in the same reply leaves the authorisation's number in place. The date's element
  // can be changed because retCancNFe is read with dhRecbto while events use dhRegEvento.
  return {{chave, &R::chaveAcesso}, {"nProt", &R::protocoloCancelamento}, {data, &R::dataCancelamento, true}};
}

}  // namespace

const TParametrosEdocEmpresa &ParametrosEdocEmpresa() { return Parametros; }

void CarregaParametrosEdocEmpresa(double CodigoEmpresa) {
  // The query is opened before either variable changes. When it fails to open, the previous
  // company and its settings stay together.
  auto query = AbreParametrosEdoc(CodigoEmpresa);
  EmpresaCarregada = CodigoEmpresa;
  // The values are positional and must follow the field order of TParametrosEdocEmpresa; since
  // they are all strings, a swap would compile unnoticed.
  Parametros = {query->FieldByName("MENSAGEIRO")->AsString(), query->FieldByName("CNPJ")->AsString(),
                query->FieldByName("UF")->AsString(), query->FieldByName("CaminhoCertificado")->AsString(),
                query->FieldByName("arquivo_logo")->AsString()};
}

// A setting that is blank or not a number converts to 0 and so answers no. EscreveLogEdoc uses the
// answer to decide whether a red line also raises a dialog.
bool NotasEmPapel() { return RetornaConfiguracao("CODIGO_PAIS_EMPRESA").toInt() == 5860; }

TDataSource *NovaFonteEdoc(TComponent *Owner, const QString &Nome, TDataSet *DataSet) {
  auto *ds = new TDataSource(Owner);
  ds->SetName(Nome);
  ds->SetDataSet(DataSet);
  return ds;
}

// Monitoring counts only together with layout 'R': a company with the flag at 1 and another layout
// gets 0 here, and AbreParametrosVendasEdoc then reports the integration as off.
const char *const SQLParametrosVendasEdoc =
    "SELECT CASE WHEN P.UTILIZA_MONITORAMENTO_VIAGEM = 1 AND P.LAYOUT_INTEGRACAO = 'R' THEN 1 ELSE 0 END"
    " UTILIZA_MONITORAMENTO_VIAGEM, P.IMPRIME_RECIBO_PGTO_ENTREGA, P.UTILIZA_NFE, P.INTEGRA_SAFE_TRACE,"
    " P.NAO_ENVIAR_TRANSP_OP_INTERMUN, P.ID_DOCUMENTO_TERMO_COMPROMISSO, E.TIPO_PESSOA"
    " FROM KOVRA_VEN.PARAMETROS P, KOVRA_FIS.EMPRESA E"
    " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

TIntegracoesVendas AbreParametrosVendasEdoc(TQuery *Consulta, double Empresa) {
  // Closing first makes the next Open run with the new company. Consulta must already carry a
  // statement with the CODIGO_EMPRESA parameter and both columns read below. It is left open, so
  // its other columns stay readable afterwards.
  Consulta->Close();
  Consulta->ParamByName("CODIGO_EMPRESA")->SetAsFloat(Empresa);
  Consulta->Open();
  return {Consulta->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM")->AsInteger() == 1,
          Consulta->FieldByName("INTEGRA_SAFE_TRACE")->AsInteger() == 1};
}

// The tests stop at the first false one, and their order matters: Active and IsEmpty come before
// the field reads, which need an open query standing on a row.
bool MostraCertificadosNFe(bool AbaNFe, TQuery *Notas) {
  // (the certificates print with the stand-alone notes' module: Vendix has not that print)
  return AbaNFe && Notas->Active() && !Notas->IsEmpty() && Notas->FieldByName("ORIGEM")->AsString() == "A" &&
         Notas->FieldByName("SITUACAO")->AsString() == "A" && bool(ImpressaoCertificadosNotasAvulsas());
}

// The query comes back closed and without parameter values. It belongs to Owner, so callers keep
// plain pointers and do not delete it.
TQuery *NovaQueryEdoc(TComponent *Owner, const QString &Nome, const QString &SQL) {
  auto *q = new TQuery(Owner);
  q->SetName(Nome);
  q->SetDatabaseName("Data_Base");
  q->SQL()->SetText(SQL);
  return q;
}

void EdocNaoDisponivel(const QString &Operacao) {
  MessageDlg("Atenção! " + Operacao + " ainda não está disponível no Gerenciador e-Doc.", mtWarning, {mbOK}, 0);
  // Abort raises the silent EAbort, so the caller's remaining steps are skipped without a second
  // message. This is why the handlers further down rethrow EAbort before they look at other
  // exceptions.
  Abort();
}

void RecusaEdoc(const QString &Texto) { Recusa(Texto, mtWarning); }

// An empty result means that each selected document has a situation beginning with A or C; a blank
// situation is listed too. The walk leaves Selecao at its end, so a caller that needs a current
// row must position it again.
QString DocumentosNaoAutorizadosNemCancelados(TQuery *Selecao) {
  QStringList numeros;
  for (Selecao->First(); !Selecao->Eof(); Selecao->Next()) {
    const QString situacao = Selecao->FieldByName("situacao")->AsString();
    if (!situacao.startsWith("A") && !situacao.startsWith("C")) numeros << Selecao->FieldByName("numero_documento")->AsString();
  }
  return numeros.join(",");
}

void GravaArquivoEdoc(const QString &Arquivo, const QString &Texto) {
  QFile f(Arquivo);
  // Truncate drops the content of an existing file, so a shorter text leaves no remains of a
  // longer one. The text is written as UTF-8.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Exception("Não foi possível gravar o arquivo " + Arquivo);
  f.write(Texto.toUtf8());
}

// The outer join keeps a note whose supplier has no entity row, with a null issuer. nvl turns a
// null importada into 0, which DocumentoDestinadoAtivo takes as not imported.
const char *const SQLNotasDestinadasEdoc =
    "select ne.sequencial_nota_entrada, ne.codigo_empresa, ne.nota_entrada, ne.serie, ne.codigo_fornecedor,"
    " ent.razao_social emitente, ent.cpf_cnpj cnpj_emitente, nvl(ne.importada,0) importada, ne.especie,"
    " ne.chave_acesso_nfe, ne.data_emissao,"
    " decode(ne.situacao, 'A', 'Aberta', 'F', 'Fechada', 'C', 'Cancelada', 'R', 'Denegada', 'D', 'Divergencias',"
    "        'V', 'Advertencias', 'O', 'Ag. Análise', 'L', 'Análisado', 'Desconhecida') situacao_nota"
    " from kovra_mat.nota_entrada ne, kovra_ven.entidade ent"
    " where ent.codigo_entidade (+) = ne.codigo_fornecedor and ne.sequencial_nota_entrada = :id_nota_fiscal";

bool DocumentoDestinadoAtivo(TQuery *NotasDestinadas, const QString &Identificador) {
  return Identificador == "Ex_F_Nota_Entrada_Novo" && NotasDestinadas->Active() && !NotasDestinadas->IsEmpty() &&
         NotasDestinadas->FieldByName("importada")->AsInteger() == 1;
}

// The query is created on the first call and kept in the caller's pointer, so its name is given to
// Dono only once; later calls just reopen it with another key. When the result is true the query
// stands on the row whose XML ExportaXMLDestinado goes on to write.
bool AbreXMLDestinado(TComponent *Dono, TQuery *&Consulta, const QString &Chave) {
  if (!Consulta)
    Consulta = NovaQueryEdoc(Dono, "Q_XMLMDeExportados",
                             "select m.arquivo_xml, m.arquivo_zip_nome from kovra_fis.mde_xmlnfe m"
                             " where m.arquivo_xml is not null and m.chave = :chave");
  Consulta->Close();
  Consulta->ParamByName("chave")->SetAsString(Chave);
  Consulta->Open();
  return !Consulta->IsEmpty();
}

void ExportaXMLDestinado(TComponent *Dono, TQuery *&Consulta, TSaveDialog *&Dialogo, const QString &Chave,
                         const std::function<void(const QString &, TColor)> &Log) {
  if (!AbreXMLDestinado(Dono, Consulta, Chave)) {
    Log("Documento eletrônico ainda não disponibilizado pela Sefaz...", clRed);
    return;
  }
  // Like the query, the dialog is made once and kept through the caller's pointer; the filter and
  // the offered name are set again on each call.
  if (!Dialogo) {
    Dialogo = new TSaveDialog(Dono);
    Dialogo->SetName("SalvarXMLDFe");
  }
  Dialogo->SetFilter("Xml Files (.xml)|.xml");
  // Only a name is offered: the stored name holds no folder of its own.
  Dialogo->SetFileName(
      RemoveCaracteresNomeArquivo(QFileInfo(Consulta->FieldByName("arquivo_zip_nome")->AsString()).fileName()) + ".xml");
  // A clerk who cancelled the dialog is not told that the file was saved.
  if (!Dialogo->Execute()) return;
  GravaArquivoEdoc(Dialogo->FileName(), Consulta->FieldByName("arquivo_xml")->AsString());
  Log("Documento eletrônico salvo na pasta selecionada...", clGreen);
}

// Doc is filled in both outcomes. "Exportar" is completed here from the stored XML, so false tells
// the caller that nothing is left to download. For another Tipo the answer depends on the species
// alone, trimmed and in capitals: " nfe " becomes "NFE" and gives true, while a species other than
// NFE and CTE gives false.
bool DocumentoDestinadoParaBaixar(TComponent *Dono, TQuery *NotasDestinadas, const QString &Tipo, TQuery *&Consulta,
                                  TSaveDialog *&Dialogo, const std::function<void(const QString &, TColor)> &Log,
                                  TDocumentoDestinado &Doc) {
  Doc.chave = NotasDestinadas->FieldByName("chave_acesso_nfe")->AsString().trimmed();
  Doc.numero = NotasDestinadas->FieldByName("nota_entrada")->AsString();
  Doc.especie = NotasDestinadas->FieldByName("especie")->AsString().trimmed().toUpper();
  if (Tipo == "Exportar") {
    ExportaXMLDestinado(Dono, Consulta, Dialogo, Doc.chave, Log);
    return false;
  }
  return Doc.especie == "NFE" || Doc.especie == "CTE";
}

TLabel *RotuloEdoc(TComponent *Dono, TWinControl *Pai, const QString &Nome, const QString &Texto, int X, int Y,
                   int Largura) {
  auto *rotulo = CreateControl<TLabel>(Dono, Pai, Nome);
  rotulo->SetCaption(Texto);
  rotulo->SetBounds(X, Y, Largura, 16);
  return rotulo;
}

void LinhaBotoesEdoc(TComponent *Dono, TWinControl *Pai, int Y, std::initializer_list<TBotaoEdoc> Botoes,
                     int Estreito, int Largo) {
  // x runs along the row. With Estreito 100 and Largo 160, captions of 8 and 15 characters put the
  // first button at 8 and the second at 8 + 100 + 4 = 112, and a third would start at 112 + 160 +
  // 4 = 276.
  int x = 8;
  for (const TBotaoEdoc &b : Botoes) {
    *b.Botao = CreateControl<TButton>(Dono, Pai, b.Nome);
    (*b.Botao)->SetCaption(b.Texto);
    // A caption of exactly 12 characters still gets the narrow button. The width comes from the
    // length of the text, not from its measured size on the screen.
    const int largura = QString(b.Texto).size() > 12 ? Largo : Estreito;
    (*b.Botao)->SetBounds(x, Y, largura, 26);
    x += largura + 4;
  }
}

void EscreveLogEdoc(TRichEdit *Log, const QString &Texto, TColor Cor) {
  // Colour and style apply to text inserted afterwards, so both are set before the line is added.
  // The style is reset to plain for black lines, or they would stay bold after a coloured one.
  Log->SelAttributes()->SetColor(Cor);
  Log->SelAttributes()->SetStyle(Cor != clBlack ? fsBold : 0);
  Log->Lines()->Add(Texto);
  // Setting the focus on a control that cannot take it raises an error in the VCL, so a log on a
  // hidden tab is written without it.
  if (Log->CanFocus()) Log->SetFocus();
  // Only error lines are worth a box: progress lines would stop every step.
  if (!Texto.isEmpty() && Cor == clRed && NotasEmPapel())
    MessageDlg("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r" + Texto,
               mtWarning, {mbOK}, 0);
  // Paint the line now, but take no clicks or keys: they would start a second action
  // in the middle of the running one.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Rows flow from the query through the data source into the pipeline, and Dono owns the two
// objects made here. The pipeline is named only on request, so that several unnamed ones can share
// an owner, as in MontaDanfeConferencia.
TppDBPipeline *PipelineRelatorio(TComponent *Dono, TQuery *Q, const QString &Nome) {
  auto *fonte = new TDataSource(Dono);
  fonte->SetDataSet(Q);
  auto *p = new TppDBPipeline(Dono);
  if (!Nome.isEmpty()) p->SetName(Nome);
  p->SetDataSource(fonte);
  return p;
}

TppLabel *RotuloRelatorio(TReportBand *Banda, const QString &Texto, double X, double Y, double W, double Tamanho,
                          bool Negrito, int Alinhamento) {
  auto *l = new TppLabel(Banda);
  l->SetCaption(Texto);
  // The height follows the font only above 12 points: size 16 gives 16 / 2.5 = 6.4 mm, while sizes
  // up to 12 take 5 mm. CampoRelatorio uses the same rule, so a caption and its field share a
  // line.
  l->SetBounds(X, Y, W, Tamanho > 12 ? Tamanho / 2.5 : 5);
  // A left-aligned caption may grow beyond W. The other alignments keep the width, because the
  // text is placed against it.
  l->SetAutoSize(Alinhamento == reportalign::Left);
  l->SetAlignment(Alinhamento);
  l->Font().Size = Tamanho;
  l->Font().Bold = Negrito;
  return l;
}

void EnviaRelatorioEdoc(TppReport *Relatorio, bool Visualiza, const QString &Arquivo) {
  // A file name wins over Visualiza: the report then goes to a PDF file whatever that flag says.
  // Without a name the flag chooses between screen and printer.
  if (!Arquivo.isEmpty()) {
    Relatorio->SetTextFileName(Arquivo);
    Relatorio->SetDeviceType("PDFFile");
  } else {
    Relatorio->SetDeviceType(Visualiza ? "Screen" : "Printer");
  }
  Relatorio->Print();
}

TppDBText *CampoRelatorio(TReportBand *Banda, TReportDataSource *Fonte, const QString &Campo, double X, double Y,
                          double W, const QString &Formato, int Alinhamento, double Tamanho, bool Negrito) {
  auto *t = new TppDBText(Banda);
  t->SetDataPipeline(Fonte);
  t->SetDataField(Campo);
  t->SetDisplayFormat(Formato);
  t->SetBounds(X, Y, W, Tamanho > 12 ? Tamanho / 2.5 : 5);
  // The width stays fixed, unlike that of a left-aligned caption, so a long value does not run
  // into the next column.
  t->SetAutoSize(false);
  t->SetAlignment(Alinhamento);
  t->Font().Size = Tamanho;
  t->Font().Bold = Negrito;
  return t;
}

void CamposRotulados(TReportBand *Banda, TReportDataSource *Fonte, std::initializer_list<TCampoRotulado> Campos) {
  for (const TCampoRotulado &c : Campos) {
    // Both tests look at the first character, so neither pointer may be null. An empty caption
    // prints the field alone, as for CNPJ in MontaDanfeConferencia. A format that begins with '#'
    // is numeric and aligned right; "dd/mm/yyyy" stays left.
    if (*c.rotulo) RotuloRelatorio(Banda, c.rotulo, c.x, c.y, c.largura);
    CampoRelatorio(Banda, Fonte, c.campo, c.xCampo, c.y, c.larguraCampo, c.formato,
                   *c.formato == '#' ? reportalign::Right : reportalign::Left);
  }
}

// Only the frame is built here. The caller gives the report its pipeline and fills the note
// header; the returned pointers let it change the captions and the logo later.
TConferencia MontaConferencia(TppReport *Relatorio, const QString &Tarja, double XTarja, double LarguraTarja) {
  TConferencia c;
  auto *titulo = new TppHeaderBand(Relatorio);
  titulo->SetHeight(24);
  c.logo = new TppImage(titulo);
  c.logo->SetBounds(0, 0, 30, 20);
  c.documento = RotuloRelatorio(titulo, "Documento", 40, 2, 80, 16, true);
  c.para = RotuloRelatorio(titulo, "para", 40, 10, 80, 12, true);
  c.conferencia = RotuloRelatorio(titulo, "Conferência", 40, 16, 80, 16, true);
  RotuloRelatorio(titulo, Tarja, XTarja, 8, LarguraTarja, 10, true);
  auto *grupo = new TppGroup(Relatorio);
  // The group breaks when this field changes, so the report's query must deliver the rows of one
  // note together, under this column name. Each break starts a new page.
  grupo->SetBreakName("ID_NOTA_FISCAL");
  grupo->SetNewPage(true);
  c.cabecalhoNota = new TppGroupHeaderBand(Relatorio);
  grupo->SetHeaderBand(c.cabecalhoNota);
  c.cabecalhoNota->SetHeight(30);
  return c;
}

namespace {

// The notes of key list 5 as the conference report shows them.
const char *const SQLDanfeConferencia =
    "SELECT NF.ID_NOTA_FISCAL, NF.NUMERO, NF.SERIE, NF.MODELO, NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA, NF.DESTINATARIO,"
    " NF.VALOR_TOTAL, NF.CHAVE_ACESSO, SUBSTR(KOVRA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,"
    " SUBSTR(KOVRA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO, E.RAZAO_SOCIAL EMITENTE, E.CNPJ"
    " FROM KOVRA_NFE.NOTA_FISCAL NF, KOVRA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA"
    " AND NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 5)"
    " ORDER BY NF.NUMERO";

// The parameter is the fiscal note's id, but the items hang on the outgoing note's own sequence
// number, so NOTA_SAIDA is joined to get from one to the other.
const char *const SQLDanfeConferenciaItem =
    "SELECT P.CODIGO_PRODUTO, P.DESCRICAO, I.CFOP, I.CODIGO_SITUACAO_TRIBUTARIA CST, P.CODIGO_UNIDADE_MEDIDA UNIDADE,"
    " I.QUANTIDADE, I.PESO, I.VALOR_UNITARIO, I.VALOR_TOTAL"
    " FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I, KOVRA_VEN.PRODUTO P, KOVRA_MAT.NOTA_SAIDA NS"
    " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    " AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL ORDER BY I.ID_ITEM_SAIDA_PRODUTO";

// The note's duplicates: its receivable titles with a value.
const char *const SQLDanfeConferenciaFatura =
    "SELECT T.NUMERO_TITULO || '/' || T.PARCELA NDUP, T.VALOR VDUP, T.DATA_VENCIMENTO"
    " FROM KOVRA_FIN.TITULO_RECEBER T, KOVRA_MAT.NOTA_SAIDA NS"
    " WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND T.VALOR > 0"
    " ORDER BY T.DATA_VENCIMENTO, T.PARCELA";

}  // namespace

// The report as designed: a title with the three captions and the logo, a group per note
// with its header and duplicates, and a detail with the note's items.
void ReabreDaNota(TQuery *Consulta, TQuery *Notas) {
  // Consulta needs an ID_NOTA_FISCAL parameter, as the item and duplicate queries have, and Notas
  // must stand on a row. The close makes the new id take effect at the next Open.
  Consulta->Close();
  Consulta->ParamByName("ID_NOTA_FISCAL")->SetAsFloat(Notas->FieldByName("id_nota_fiscal")->AsFloat());
  Consulta->Open();
}

// The report is assembled but no query is opened. The notes come from key list 5, read when the
// notes query opens, so the list must be filled before that. The other two queries need the id of
// the current note, which ReabreDaNota gives them. Dono owns the report, the queries and the
// pipelines.
TDanfeConferencia MontaDanfeConferencia(TComponent *Dono) {
  TDanfeConferencia d;
  auto *r = d.relatorio = new TppReport(Dono);
  r->SetName("Relatorio");
  d.notas = NovaQueryEdoc(Dono, "Q_DanfeConferencia", SQLDanfeConferencia);
  d.itens = NovaQueryEdoc(Dono, "Q_DanfeConferenciaItem", SQLDanfeConferenciaItem);
  d.faturas = NovaQueryEdoc(Dono, "Q_DanfeConferenciaFatura", SQLDanfeConferenciaFatura);
  TppDBPipeline *notas = PipelineRelatorio(Dono, d.notas), *itens = PipelineRelatorio(Dono, d.itens),
                *faturas = PipelineRelatorio(Dono, d.faturas);
  r->SetDataPipeline(notas);

  d.conferencia = MontaConferencia(r, "SEM VALOR FISCAL", 130, 60);
  TppGroupHeaderBand *cabecalho = d.conferencia.cabecalhoNota;
  // The note's header: caption, field, where and how wide (mm), and the field's format.
  CamposRotulados(cabecalho, notas, {
      {"Emitente:", 0, 0, 20, "EMITENTE", 20, 110, ""},      {"", 0, 0, 0, "CNPJ", 135, 55, ""},
      {"NF-e:", 0, 6, 12, "NUMERO", 12, 25, ""},             {"Série:", 40, 6, 12, "SERIE", 52, 12, ""},
      {"Emissão:", 68, 6, 16, "DATA_EMISSAO", 84, 22, "dd/mm/yyyy"},
      {"Situação:", 110, 6, 18, "SITUACAO_NOTA", 128, 62, ""},
      {"Destinatário:", 0, 12, 24, "DESTINATARIO", 24, 110, ""}, {"Modo:", 140, 12, 12, "MODO", 152, 38, ""},
  });
  RotuloRelatorio(cabecalho, "Valor Total:", 0, 18, 24);
  CampoRelatorio(cabecalho, notas, "VALOR_TOTAL", 24, 18, 30, "#,0.00", reportalign::Right);
  RotuloRelatorio(cabecalho, "Duplicatas", 0, 25, 40, 8, true);
  auto *duplicatas = new TppSubReport(cabecalho);
  // The sub-report starts at 30, the height MontaConferencia gives this band and the lower edge of
  // the "Duplicatas" caption (25 + 5), so its rows follow the fixed part of the header.
  duplicatas->SetBounds(0, 30, 190, 5);
  duplicatas->SetDataPipeline(faturas);
  duplicatas->DetailBand()->SetHeight(5);
  CampoRelatorio(duplicatas->DetailBand(), faturas, "NDUP", 0, 0, 40);
  CampoRelatorio(duplicatas->DetailBand(), faturas, "DATA_VENCIMENTO", 45, 0, 25, "dd/mm/yyyy");
  CampoRelatorio(duplicatas->DetailBand(), faturas, "VDUP", 75, 0, 30, "#,0.00", reportalign::Right);

  auto *detalhe = d.detalhe = new TppDetailBand(r);
  detalhe->SetHeight(5);
  auto *produtos = new TppSubReport(detalhe);
  // The column titles fill the band from 0 to 5 and the sub-report begins at 5. The titles thus
  // print once per note, with the item rows running on below them.
  produtos->SetBounds(0, 5, 190, 5);
  produtos->SetDataPipeline(itens);
  produtos->DetailBand()->SetHeight(5);
  // The items' columns: title, field, where and how wide (mm), format.
  const struct {
    const char *titulo, *campo;
    double x, largura;
    const char *formato;
  } colunas[] = {
      {"Código", "CODIGO_PRODUTO", 0, 20, ""},  {"Descrição", "DESCRICAO", 20, 70, ""}, {"CFOP", "CFOP", 92, 12, ""},
      {"CST", "CST", 105, 10, ""},              {"Un", "UNIDADE", 116, 8, ""},
      {"Quantidade", "QUANTIDADE", 124, 20, "#,0.000"}, {"Unitário", "VALOR_UNITARIO", 146, 20, "#,0.0000"},
      {"Total", "VALOR_TOTAL", 168, 22, "#,0.00"},
  };
  // Title and field share x and width, which keeps them in one column although they sit in
  // different bands. The last column ends at 168 + 22 = 190, the width of the sub-report, so a
  // wider column has to take its space from the others.
  for (const auto &c : colunas) {
    RotuloRelatorio(detalhe, c.titulo, c.x, 0, c.largura, 7, true);
    CampoRelatorio(produtos->DetailBand(), itens, c.campo, c.x, 0, c.largura, c.formato,
          *c.formato ? reportalign::Right : reportalign::Left);
  }
  return d;
}

QString BaixaArquivoManagerEdoc(TConexaoManagerEdoc &Manager, const QString &Endereco, const QString &Arquivo,
                                const QString &Tipo) {
  // The address comes from the server's reply: only the configured server is asked, and
  // only the kind of file asked for is kept.
  const QUrl url(Endereco.trimmed(), QUrl::StrictMode);
  const QUrl servidor(Manager.ServerURL());
  // Scheme, host and port must all agree. port() receives the scheme's default, so an address
  // without a port equals one that spells out 443 under https. A relative address has no scheme
  // and is refused as well.
  if (!url.isValid() || url.scheme().toLower() != servidor.scheme().toLower() ||
      url.host().compare(servidor.host(), Qt::CaseInsensitive) != 0 ||
      url.port(url.scheme().toLower() == "https" ? 443 : 80) != servidor.port(servidor.scheme().toLower() == "https" ? 443 : 80))
    throw Exception("O endereço devolvido pelo Manager e-Doc não pertence ao servidor configurado: " +
                    Endereco.left(200));
  QByteArray conteudo;
  // An EAbort passes unchanged, since it stands for a silent cancellation; other failures get a
  // text that says which step went wrong.
  try {
    conteudo = Manager.Cliente.GetBytes(url.toString(QUrl::FullyEncoded));
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception("Falha ao baixar o arquivo do Manager e-Doc: " + QString::fromUtf8(E.what()));
  }
  // A byte order mark is removed first because trimmed() would not drop it, and an XML file would
  // then seem not to begin with its opening bracket. A PDF must carry its signature at the very
  // first byte. A Tipo other than "pdf" is tested as XML.
  QByteArray inicio = conteudo.left(64);
  if (inicio.startsWith("\xEF\xBB\xBF")) inicio = inicio.mid(3);
  const bool confere = Tipo == "pdf" ? conteudo.startsWith("%PDF-") : inicio.trimmed().startsWith("<");
  if (!confere) throw Exception("O Manager e-Doc não devolveu o arquivo " + Tipo.toUpper() + " solicitado.");
  QFile f(Arquivo);
  // The file is opened only after the content passed the test, so a wrong reply does not overwrite
  // an existing file. A write that stores fewer bytes than received counts as a failure.
  if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
    throw Exception("Não foi possível gravar o arquivo " + Arquivo);
  return Arquivo;
}

void RegistraLogRetornoEdoc(const QString &Form, const QString &Action, const QString &Obs) {
  // The insert runs on the audit connection, and an error in it ends here: the caller's operation
  // goes on even when its log row could not be written.
  try {
    TQuery q;
    q.SetDatabase(DataModule_Library->ConexaoAuditoria());
    q.SQL()->Add("INSERT INTO KOVRA.LOG_KOVRA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"
                 " VALUES (USER, SYSDATE, :FORM, :ACTION, :OBSERVACAO)");
    q.ParamByName("FORM")->SetAsString(Form);
    q.ParamByName("ACTION")->SetAsString(Action);
    q.ParamByName("OBSERVACAO")->SetAsString(Obs);
    q.ExecSQL();
  } catch (const std::exception &) {
  }
}

void HabilitaControleEPEC(TQuery *Parametros, TTimer *Timer, bool Habilitar) {
  if (!Parametros->IsEmpty() && Parametros->FieldByName("ativa_controle_epec")->AsInteger() == 1) {
    // The setting is in minutes and the timer counts milliseconds: 5 becomes 300000. A zero stops
    // the timer before the dialog appears, and Abort then ends the caller's action too.
    const int intervalo = Parametros->FieldByName("controle_epec_intervalo")->AsInteger();
    if (intervalo == 0) {
      Timer->SetEnabled(false);
      MessageDlg("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!",
                 mtWarning, {mbOK}, 0);
      Abort();
    }
    Timer->SetInterval(intervalo * 60000);
  } else {
    // Missing settings or a control that is not active override the caller's wish, so the last
    // line switches the timer off even when Habilitar came in as true.
    Habilitar = false;
  }
  Timer->SetEnabled(Habilitar);
}

bool PermiteContingenciaFSDA(double CodigoEmpresa) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add("select nvl(permite_contigencia_FSDA, 1) permite from kovra_ven.parametros where codigo_empresa = :empresa");
  q.ParamByName("empresa")->SetAsFloat(CodigoEmpresa);
  q.Open();
  // A null setting counts as permitted through the nvl, but a company without a parameter row is
  // not permitted.
  return !q.IsEmpty() && q.FieldByName("permite")->AsInteger() == 1;
}

// Both value labels start blank and are filled by MostraVencimentoCertificado. Info is red from
// the start; the date is navy until that method turns it red. The three labels follow one another:
// 8 + 530 ends at 538, 544 + 112 at 656, and the date begins at 660.
TFaixaCertificado MontaFaixaCertificado(TComponent *Dono, TWinControl *Pai) {
  TFaixaCertificado f;
  f.painel = CreateControl<TPanel>(Dono, Pai, "pnlVerificaCertificado");
  f.painel->SetAlign(alTop);
  f.painel->SetHeight(26);
  f.info = RotuloEdoc(Dono, f.painel, "lblInfoCertificado", "", 8, 5, 530);
  f.info->Font()->SetColor(clRed);
  f.info->Font()->SetStyle(fsBold);
  // the certificate's expiry date, under the caption that says what it is
  RotuloEdoc(Dono, f.painel, "lblDataCertificado", "Data Certificado", 544, 5, 112);
  f.data = RotuloEdoc(Dono, f.painel, "lblInfoDataCertificado", "", 660, 5, 320);
  f.data->Font()->SetColor(clNavy);
  f.data->Font()->SetStyle(fsBold);
  return f;
}

void MostraVencimentoCertificado(const QString &Vencimento, int DiasNotificacao, TLabel *Info, TLabel *Data) {
  if (Vencimento.isEmpty()) {
    Info->SetCaption("Data de Validade do Certificado não encontrada!");
    return;
  }
  Data->SetCaption(Vencimento);
  TQuery q;
  q.SetDatabaseName("Data_Base");
  // trunc cuts both moments to the day, so a certificate that ends later today gives 0 and not a
  // fraction. The database clock decides, not the workstation's. Vencimento must have exactly this
  // format, or Oracle raises an error.
  q.SQL()->Add("select trunc(to_date(:vencimento, 'DD/MM/YYYY HH24:MI:SS')) - trunc(sysdate) dias from dual");
  q.ParamByName("vencimento")->SetAsString(Vencimento);
  q.Open();
  const int restam = q.IsEmpty() ? 0 : q.FieldByName("dias")->AsInteger();
  // The limit itself is excluded. With DiasNotificacao at 30, 10 days left give the warning and a
  // red date, while 30 or 45 days left write no caption and keep the date's colour. Zero and
  // negative values have captions of their own below.
  if (restam > 0 && restam < DiasNotificacao)
    Info->SetCaption("Faltam " + QString::number(restam) + " Dia(s) para vencer o Certificado Digital!");
  else if (restam == 0)
    Info->SetCaption("O Certificado Digital Vence Hoje!");
  else if (restam < 0)
    Info->SetCaption("O Certificado Digital expirou!");
  if (restam < DiasNotificacao) Data->Font()->SetColor(clRed);
}

QString RetornaMensageiroEmpresa(int CodigoEmpresa) {
  // Reads the company's own row without touching Parametros, so asking for another company's
  // messenger does not change the loaded one.
  return AbreParametrosEdoc(CodigoEmpresa)->FieldByName("MENSAGEIRO")->AsString();
}

namespace {

// The steps every kind shares.
void ConfiguraComponente(TspdFiscalComponent &componente, const char *arquivo, TPrintSettings &impressao) {
  const QString caminho = ProgramFolder() + "/" + arquivo;
  // Without the configuration file in the program folder the component is left as it was created,
  // with no error; neither company data nor certificate is set.
  if (!QFile::exists(caminho)) return;
  componente.SetAtualizarArquivoServidores(false);
  // The file is loaded before the company's values, so that the values set below replace those the
  // file may hold.
  componente.LoadConfig(caminho);
  componente.SetCNPJ(Parametros.CNPJ);
  componente.SetUF(Parametros.UF);
  componente.SetCaminhoCertificado(Parametros.CaminhoCertificado);
  // Read for this component only: the password stays in no variable of the module.
  componente.SetSenhaCertificado(AbreParametrosEdoc(EmpresaCarregada)->FieldByName("SenhaCertificado")->AsString());
  // A company without a logo keeps the one in the print settings.
  if (!Parametros.ARQUIVO_LOGO.isEmpty()) impressao.LogotipoEmitente = Parametros.ARQUIVO_LOGO;
}

template <class T>
std::unique_ptr<T> CriaComponente(int CodigoEmpresa, void (*configura)(T &)) {
  auto componente = std::make_unique<T>();
  // The load has to come first: configura takes no company and reads Parametros and
  // EmpresaCarregada. If either step throws, the unique_ptr frees the component.
  CarregaParametrosEdocEmpresa(CodigoEmpresa);
  configura(*componente);
  return componente;
}

}  // namespace

// The kinds differ only in their configuration file and in where their print settings sit. Called
// directly, these functions use the company loaded last, so CarregaParametrosEdocEmpresa must have
// run before.
void ConfiguraComponenteNFe(TspdNFe &c) { ConfiguraComponente(c, "nfeConfig.ini", c.DanfeSettings()); }
void ConfiguraComponenteNFCe(TspdNFCe &c) { ConfiguraComponente(c, "nfceConfig.ini", c.DanfceSettings()); }
void ConfiguraComponenteCTe(TspdCTe &c) { ConfiguraComponente(c, "cteConfig.ini", c.DacteSettings()); }
void ConfiguraComponenteMDFe(TspdMDFe &c) { ConfiguraComponente(c, "mdfeConfig.ini", c.DAMDFESettings()); }

std::unique_ptr<TspdNFe> CriaComponenteNFe(int CodigoEmpresa) { return CriaComponente(CodigoEmpresa, ConfiguraComponenteNFe); }
std::unique_ptr<TspdNFCe> CriaComponenteNFCe(int CodigoEmpresa) {
  return CriaComponente(CodigoEmpresa, ConfiguraComponenteNFCe);
}
std::unique_ptr<TspdCTe> CriaComponenteCTe(int CodigoEmpresa) { return CriaComponente(CodigoEmpresa, ConfiguraComponenteCTe); }

QString RetornaFusoHorarioUF(const QString &UF) {
  TQuery query;
  query.SetDatabaseName("data_base");
  query.SQL()->Add("select fuso_horario from kovra_mat.estado where uf = :pUF");
  query.ParamByName("pUF")->SetAsString(UF);
  query.Open();
  // An unknown state gives an empty text. DataHoraEventoSefaz answers an empty zone with the
  // workstation's local time, so the two work together without a check in between.
  return query.IsEmpty() ? QString() : query.FieldByName("fuso_horario")->AsString();
}

QString FormataDataHoraSefaz(const QString &Fuso, const QDateTime &Momento) {
  // The zone is only appended: 14:07:09 with "-03:00" ends in T14:07:09-03:00. Momento is not
  // converted and must already be the local time of that zone.
  return Momento.toString("yyyy-MM-dd") + "T" + Momento.toString("HH:mm:ss") + Fuso;
}

QString DataHoraEventoSefaz(const QString &Fuso) {
  TQuery query;
  query.SetDatabaseName("data_base");
  // The moment comes from the database server in UTC, so a wrong clock or zone on the workstation
  // does not shift the event's time.
  query.SQL()->Add("select to_char(current_timestamp at time zone 'UTC', 'YYYY-MM-DD HH24:MI:SS') agora from dual");
  query.Open();
  QDateTime agora = QDateTime::fromString(query.FieldByName("agora")->AsString(), "yyyy-MM-dd HH:mm:ss");
  // This only labels the parsed value as UTC without moving the hour; without it Qt would take the
  // text as local time and the conversion below would be off.
  agora.setTimeSpec(Qt::UTC);
  const QRegularExpressionMatch fuso =
      QRegularExpression("^([+-])(\\d\\d):(\\d\\d)$").match(Fuso.trimmed());
  if (fuso.hasMatch()) {
    // The sign applies to hours and minutes together: "-03:00" gives -10800 seconds and "+05:30"
    // gives 19800. With the former, 17:00 UTC becomes 14:00.
    const int segundos = (fuso.captured(2).toInt() * 3600 + fuso.captured(3).toInt() * 60) *
                         (fuso.captured(1) == "-" ? -1 : 1);
    agora = agora.toOffsetFromUtc(segundos);
  } else {
    // A zone that does not have the form sign, two digits, colon, two digits falls back to the
    // workstation's zone. In both cases the returned text carries no offset.
    agora = agora.toLocalTime();
  }
  return agora.toString("yyyy-MM-dd'T'HH:mm:ss");
}

QString RetornaPastaTemporaria() { return WindowsTempFolder(); }

QString ExtraiTextoEntreMarcas(const QString &Texto, const QString &MarcaInicio, const QString &MarcaFim) {
  const qsizetype inicio = Texto.indexOf(MarcaInicio);
  if (inicio < 0) return {};
  const qsizetype fim = Texto.indexOf(MarcaFim);
  // One character after the start mark is skipped as well. In "[I] abc[F]" the start mark is at 0,
  // so the text begins at 0 + 3 + 1 = 4, the end mark is at 7, and the result is "abc". The end
  // mark is searched from the beginning of the text; when it is missing, or first occurs before
  // the start, the result is empty.
  const qsizetype primeiro = inicio + MarcaInicio.size() + 1;
  if (fim < primeiro) return {};
  return Texto.mid(primeiro, fim - primeiro);
}

// ---- The document-manager server --------------------------------------------------

namespace {

int Ambiente(const char *nome, int padrao) {
  bool ok = false;
  // A variable that is unset, not a number, zero or negative gives the default, so a bad value
  // cannot switch a timeout off.
  const int valor = qEnvironmentVariable(nome).toInt(&ok);
  return ok && valor > 0 ? valor : padrao;
}

template <class F>
QString Requisicao(const QString &url, const QString &caminho, F &&faz) {
  // The address is empty until Configura has run, so this also catches a connection used before
  // its setup.
  if (url.isEmpty()) throw Exception("Atenção! Host não configurado!");
  try {
    // The handlers go from the particular to the general: the protocol and timeout exceptions
    // derive from EIdException, and the last handler would take them if it stood first. Exceptions
    // of other kinds pass through unchanged.
    return faz();
  } catch (const EIdHTTPProtocolException &E) {
    throw Exception(QString("Erro HTTP %1 do Manager eDoc em %2").arg(E.ErrorCode()).arg(caminho));
  } catch (const EIdReadTimeout &) {
    throw Exception("Tempo esgotado aguardando o Manager eDoc em " + caminho);
  } catch (const EIdException &E) {
    throw Exception("Falha de comunicação com o Manager eDoc em " + caminho + ": " + E.Descricao());
  }
}

}  // namespace

QString EnderecoServidorEdoc(const QString &Host, const QString &Porta, const QString &Esquema) {
  const QString host = Host.trimmed();
  // A scheme typed into the host field wins over Esquema. The port is appended in either case, so
  // the host field must not contain one of its own.
  const bool comEsquema =
      host.startsWith("http://", Qt::CaseInsensitive) || host.startsWith("https://", Qt::CaseInsensitive);
  return (comEsquema ? host : Esquema + "://" + host) + ":" + Porta.trimmed();
}

TConexaoManagerEdoc::TConexaoManagerEdoc() {
  // Parameters go out as they are given, because Campo and PostTexto have already encoded them; a
  // second encoding would turn each percent sign into an encoded one.
  Cliente.ForceEncodeParams = false;
  Cliente.Request.Accept = "*/*";
  Cliente.Request.ContentLanguage = "pt-br";
  Cliente.Request.ContentType = "application/x-www-form-urlencoded";
  // The defaults allow 10 seconds to connect and 120 seconds to wait for an answer, as the server
  // may be busy with a long step; the environment can replace both.
  Cliente.ConnectTimeout = Ambiente("KOVRA_EDOC_CONNECT_TIMEOUT", 10000);
  Cliente.ReadTimeout = Ambiente("KOVRA_EDOC_READ_TIMEOUT", 120000);
}

void TConexaoManagerEdoc::Configura(const TParametrosManagerEdoc &p) {
  // These values are pasted as they are into one cookie header, where '&' separates the fields,
  // ';' ends the cookie and a line break ends the header. One of those characters inside a value
  // would change what the server reads. The test runs before anything is assigned, so a refusal
  // leaves the earlier setup in force.
  for (const QString &valor : {p.cnpj, p.grupo, p.usuario, p.senha})
    if (valor.contains('&') || valor.contains(';') || valor.contains('\r') || valor.contains('\n'))
      throw Exception("Atenção! Parâmetro do eDoc com caractere não permitido (&, ; ou quebra de linha)!");
  serverURL = EnderecoServidorEdoc(p.host, p.porta, p.esquema);
  Cliente.Request.CustomHeaders = QStringList{"Cookie: ManagerAPIWeb=cnpj=" + p.cnpj + "&grupo=" + p.grupo +
                                              "&usuario=" + p.usuario + "&senha=" + p.senha + ";"};
  delimitador = p.delimitador;
}

// Reabilita runs only after a real failure, once the message box is closed. After success or a
// silent EAbort the controls are the caller's matter. The failure is raised again with the text
// already shown, so the caller's next steps do not run.
void ExportaXmlEdoc(const std::function<void()> &Grava, const std::function<void()> &Reabilita) {
  try {
    Grava();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    const QString texto = "Problemas ao exportar XML!\r" + QString::fromUtf8(E.what());
    MessageDlg(texto, mtError, {mbOK}, 0);
    Reabilita();
    throw Exception(texto);
  }
}

// Within this function Parametros is the callback that fills the query, not the module's settings
// of the same name. Falha is put directly before the error text, so it must bring its own
// separator.
void GravaEdoc(const QString &Sql, const std::function<void(TQuery &)> &Parametros, const QString &Falha) {
  try {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText(Sql);
    Parametros(q);
    q.ExecSQL();
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    throw Exception(Falha + QString::fromUtf8(E.what()));
  }
}

void ConfiguraManagerDosParametros(TConexaoManagerEdoc &Manager, TDataSet *Parametros) {
  const std::pair<const char *, const char *> obrigatorios[] = {
      {"edoc_host", "Atenção! Host não configurado!"},   {"edoc_porta", "Atenção! Porta não configurada!"},
      {"edoc_grupo", "Atenção! Grupo não configurado!"}, {"edoc_usuario", "Atenção! Usuario não configurado!"},
      {"edoc_senha", "Atenção! Senha não configurada!"}, {"edoc_delimitador", "Atenção! Delimitador não configurado!"}};
  // Values are trimmed before the test and before use, so a delimiter made only of blanks counts
  // as not configured. With several gaps the first one in the table's order is reported.
  const auto valor = [Parametros](const char *campo) { return Parametros->FieldByName(campo)->AsString().trimmed(); };
  for (const auto &[campo, mensagem] : obrigatorios)
    if (valor(campo).isEmpty()) throw Exception(mensagem);
  // The list is positional: a new field in the middle of TParametrosManagerEdoc would shift the
  // values after it without a compile error, because they are strings.
  Manager.Configura({valor("edoc_host"), valor("edoc_porta"), valor("cnpj"), valor("edoc_grupo"), valor("edoc_usuario"),
                     valor("edoc_senha"), valor("edoc_delimitador")});
}

QString TConexaoManagerEdoc::Get(const QString &caminho) {
  return Requisicao(serverURL, caminho, [&] { return Cliente.Get(serverURL + caminho); });
}

QString TConexaoManagerEdoc::Post(const QString &caminho, const QStringList &linhas) {
  return Requisicao(serverURL, caminho, [&] { return Cliente.Post(serverURL + caminho, linhas); });
}

QString TConexaoManagerEdoc::PostTexto(const QString &caminho, const QStringList &campos) {
  // The fields are joined first, each closed by CR LF, and the body is then encoded in one go. A
  // field built with Campo would have its value encoded twice here.
  const QByteArray corpo = URLEncode(campos.join("\r\n") + "\r\n").toUtf8();
  return Requisicao(serverURL, caminho, [&] { return Cliente.Post(serverURL + caminho, corpo); });
}

QString TConexaoManagerEdoc::Campo(const QString &nome, const QString &valor) { return nome + "=" + URLEncode(valor); }

// The word counts wherever it stands in the reply and in upper or lower case.
bool TConexaoManagerEdoc::ErroRetorno(const QString &retorno) { return retorno.contains("EXCEPTION", Qt::CaseInsensitive); }

void TConexaoManagerEdoc::ValidaRetorno(const QString &retorno) const {
  if (!ErroRetorno(retorno)) return;
  // The message is made of what follows the first delimiter. With "|" as delimiter,
  // "EXCEPTION|EErro|Falha|x" leaves "EErro|Falha|x"; the class is "EErro", the rest "Falha|x",
  // and the text raised is "EErro Falha|x". Without a delimiter the whole reply stands in the
  // place of the class.
  const qsizetype primeiro = delimitador.isEmpty() ? -1 : retorno.indexOf(delimitador);
  QString resto = primeiro < 0 ? retorno : retorno.mid(primeiro + delimitador.size());
  const qsizetype segundo = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
  const QString classe = segundo < 0 ? resto : resto.left(segundo);
  resto = segundo < 0 ? QString() : resto.mid(segundo + delimitador.size());
  throw Exception(classe + " " + resto);
}

QString TConexaoManagerEdoc::CampoDelimitado(const QString &linha, const QString &delimitador, int posicao) {
  // Positions count from 1. In "a;b;c", position 2 starts after the first delimiter, at index 2,
  // and ends at index 3, giving "b"; position 4 finds no third delimiter and gives an empty text.
  // A missing field therefore looks the same as an empty one. An empty delimiter is turned away
  // because it would match at once at each step.
  if (posicao < 1 || delimitador.isEmpty()) return {};
  qsizetype inicio = 0;
  for (int i = 1; i < posicao; ++i) {
    const qsizetype d = linha.indexOf(delimitador, inicio);
    if (d < 0) return {};
    inicio = d + delimitador.size();
  }
  const qsizetype fim = linha.indexOf(delimitador, inicio);
  return fim < 0 ? linha.mid(inicio) : linha.mid(inicio, fim - inicio);
}

QString TConexaoManagerEdoc::XmlRetorno(const QString &campo, const QString &fechamentoRaiz) {
  // The first nine characters of the field are dropped without being looked at. What follows the
  // closing text of the root is cut too: a closing text of 4 characters found at index 4 keeps 8
  // characters. If it is not found, the rest is returned whole.
  const QString xml = campo.mid(9);
  const qsizetype fim = xml.indexOf(fechamentoRaiz);
  return fim < 0 ? xml : xml.left(fim + fechamentoRaiz.size());
}

QString TConexaoManagerEdoc::ValorConfiguracao(const QString &retorno, const QString &chave) {
  // The first line with the key wins. Only the first '=' separates, so "a=b=c" gives "b=c" for the
  // key "a". A missing key gives the same empty text as a key without a value.
  for (const QString &linha : retorno.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts))
    if (linha.section('=', 0, 0).trimmed().compare(chave, Qt::CaseInsensitive) == 0) return linha.section('=', 1).trimmed();
  return {};
}

// ---- Tax-authority replies ------------------------------------------------------

void LeRetornoSimplesSefaz(const QString &Retorno, TRetornoManager &Resultado) {
  // Only direct children of the root are looked at, so a cStat nested in a protocol or event does
  // not replace the reply's own.
  LeRetorno(Retorno, Resultado, [](TNo c, TRetornoManager &r) {
    LeCampo(c, {{"xMotivo", &R::descricaoRetorno}, {"cStat", &R::situacao}}, r);
  });
}

void LeRetornoReciboCTeMDFe(const QString &Retorno, TRetornoManager &Resultado) {
  // The lookup of the status runs once per child element, so a root with no child elements does
  // not fail; it gives a record that holds only the XML. The protocol tables below leave cStat out
  // on purpose of the result: situacao stays that of the batch and not of the single document.
  LeRetorno(Retorno, Resultado, [](TNo c, TRetornoManager &r) {
    // The batch's own status, looked up at every step: a root without it fails.
    const TNo raiz = c.parent();
    r.descricaoSituacao = Texto(FilhoObrigatorio(raiz, "xMotivo"));
    r.situacao = Texto(FilhoObrigatorio(raiz, "cStat"));
    if (Nome(c, "infRec")) {
      if (TNo nRec = c.child("nRec")) r.recibo = Texto(nRec);
    } else if (Nome(c, "protMDFe")) {
      LeCampos(PrimeiroFilho(c), Protocolo("chMDFe"), r);
    } else if (Nome(c, "protCTe")) {
      LeCampos(PrimeiroFilho(c), Protocolo("chCTe"), r);
    }
  });
}

void LeRetornoEventoCTe(const QString &Retorno, TRetornoManager &Resultado) {
  // The number goes to protocolo and the date to dataAutorizacao, as fits an event in general;
  // LeRetornoEventoSefaz reads similar replies into the cancellation fields instead. For an NF-e
  // event the reason lands in descricaoRetorno, for a CT-e event in descricaoSituacao. With
  // several events in one reply the last one's values remain.
  LeRetorno(Retorno, Resultado, [](TNo c, TRetornoManager &r) {
    const TCampos cte = {{"chCTe", &R::chaveAcesso}, {"nProt", &R::protocolo}, {"dhRegEvento", &R::dataAutorizacao, true},
                         {"cStat", &R::situacao}, {"xMotivo", &R::descricaoSituacao}};
    if (Nome(c, "infEvento") && Nome(c.parent(), "retEventoCTe")) {
      LeCampos(c, cte, r);
    } else if (Nome(c, "retEventoCTe")) {
      // an accepted CT-e event comes back in its procEventoCTe, the reply beside the request
      for (TNo inf : c.children("infEvento")) LeCampos(inf, cte, r);
    } else if (Nome(c, "retEnvEvento") || Nome(c, "retEvento")) {
      // An NF-e event's reply is its retEnvEvento itself: its retEvento stand at the root.
      const auto le = [&r](TNo ret) {
        for (TNo inf : ret.children("infEvento"))
          LeCampos(inf, {{"xMotivo", &R::descricaoRetorno}, {"cStat", &R::situacao},
                         {"dhRegEvento", &R::dataAutorizacao, true}, {"nProt", &R::protocolo}}, r);
      };
      if (Nome(c, "retEvento")) le(c);
      else for (TNo ret : c.children("retEvento")) le(ret);
    }
  });
}

void LeRetornoConsultaSefaz(const QString &Retorno, TRetornoManager &Resultado) {
  // Only cancellations (and MDF-e closings) of an event list count; an event
  // without its type fails.
  const auto evento = [](TNo ret, const char *chave, bool encerramento, TRetornoManager &r) {
    const TNo inf = PrimeiroFilho(ret);
    const QString tipo = Texto(FilhoObrigatorio(inf, "tpEvento"));
    if (tipo == "110111")
      LeCampos(inf, Cancelamento(chave), r);
    else if (encerramento && tipo == "110112")
      LeCampos(inf, {{chave, &R::chaveAcesso}, {"nProt", &R::protocoloEncerramento}, {"dhRegEvento", &R::dataEncerramento, true}}, r);
  };
  LeRetorno(Retorno, Resultado, [&](TNo c, TRetornoManager &r) {
    // The consult's own status is taken from the root. The protocol tables carry no cStat, so the
    // document's status inside its protocol does not replace it; the retEnvEvento branch adds that
    // row and does replace it.
    LeCampo(c, {{"cStat", &R::situacao}, {"xMotivo", &R::descricaoSituacao}}, r);
    if (Nome(c, "protNFe")) LeCampos(PrimeiroFilho(c), Protocolo("chNFe"), r);
    else if (Nome(c, "retCancNFe")) LeCampos(PrimeiroFilho(c), Cancelamento("chNFe", "dhRecbto"), r);
    else if (Nome(c, "protMDFe")) LeCampos(PrimeiroFilho(c), Protocolo("chMDFe"), r);
    else if (Nome(c, "protCTe")) LeCampos(PrimeiroFilho(c), Protocolo("chCTe"), r);
    else if (Nome(c, "procEventoNFe")) for (TNo ret : c.children("retEvento")) evento(ret, "chNFe", false, r);
    else if (Nome(c, "procEventoCTe")) for (TNo ret : c.children("retEventoCTe")) evento(ret, "chCTe", false, r);
    else if (Nome(c, "procEventoMDFe")) for (TNo ret : c.children("retEventoMDFe")) evento(ret, "chMDFe", true, r);
    else if (Nome(c, "retEnvEvento")) {
      TCampos campos = Cancelamento("chNFe");
      campos.insert(campos.end(), {{"cStat", &R::situacao}, {"xMotivo", &R::descricaoSituacao}});
      for (TNo ret : c.children("retEvento")) LeCampos(PrimeiroFilho(ret), campos, r);
    }
  });
}

void LeRetornoReciboNFe(const QString &Retorno, int QuantidadeNotas, TRetornoRecibo &Resultado) {
  auto documento = CarregaRetorno(Retorno);
  if (!documento) return;
  TRetornoRecibo recibo;
  // There is one record per note the caller expects, and a negative count is taken as zero. With 3
  // expected and 2 returned, the third record stays blank; with 4 returned, the list grows to 4.
  recibo.protNFe.resize(size_t(std::max(QuantidadeNotas, 0)));
  size_t proxima = 0;
  TCampos campos = Protocolo("chNFe");
  campos.insert(campos.end(), {{"cStat", &R::situacao}, {"xMotivo", &R::descricaoSituacao}});
  ParaCadaFilho(documento->document_element(), [&](TNo c) {
    if (Nome(c, "nRec")) recibo.nRec = Texto(c);
    else if (Nome(c, "cStat")) recibo.cStat = Texto(c);
    else if (Nome(c, "dhRecbto")) recibo.dhRecbto = Data(c);
    else if (Nome(c, "xMotivo")) recibo.xMotivo = Texto(c);
    else if (Nome(c, "protNFe")) {
      // A reply with more notes than the caller counted keeps them all.
      if (proxima == recibo.protNFe.size()) recibo.protNFe.emplace_back();
      // The reference is taken after the list may have grown, since growing can move the records.
      // They are filled in the order of the reply, so a record should be matched to its note by
      // chaveAcesso and not by position.
      TRetornoManager &r = recibo.protNFe[proxima++];
      LeCampos(PrimeiroFilho(c), campos, r);
      // Each record keeps the whole reply of the batch, not just its own part.
      r.XML = QStringList{Retorno};
    }
  });
  Resultado = std::move(recibo);
}

void LeRetornoEventoSefaz(const QString &Retorno, TRetornoManager &Resultado) {
  LeRetorno(Retorno, Resultado, [](TNo c, TRetornoManager &r) {
    if (Nome(c, "retEnvEvento")) {
      TCampos campos = Cancelamento("chNFe");
      // In this branch the event's code and reason go to codigoRetorno and descricaoRetorno, while
      // the two branches below use situacao and descricaoSituacao. A caller must read the pair
      // that fits the kind of document.
      campos.insert(campos.end(), {{"cStat", &R::codigoRetorno}, {"xMotivo", &R::descricaoRetorno}});
      for (TNo ret : c.children("retEvento")) {
        const TNo inf = PrimeiroFilho(ret);
        LeCampos(inf, campos, r);
        // The event's description follows the reason.
        for (TNo e : inf.children("xEvento")) r.descricaoRetorno = r.descricaoRetorno + ". " + Texto(e);
      }
    } else if (Nome(c, "infEvento") || Nome(c, "retEventoCTe") || Nome(c, "retEventoMDFe")) {
      // A CT-e or MDF-e reply, alone or inside the kept event (procEventoCTe, procEventoMDFe).
      TCampos campos = Cancelamento("chCTe");
      // One table serves both documents: chCTe and chMDFe fill the same key field, and an event
      // carries the one that belongs to its kind.
      campos.insert(campos.end(), {{"chMDFe", &R::chaveAcesso}, {"cStat", &R::situacao}, {"xMotivo", &R::descricaoSituacao}});
      // infEvento is already the body with the fields; the retEvento wrappers hold it as their
      // first element.
      LeCampos(Nome(c, "infEvento") ? c : PrimeiroFilho(c), campos, r);
    } else if (Nome(c, "retEvento")) {
      const TNo inf = PrimeiroFilho(c);
      TCampos campos = Cancelamento("chNFe");
      campos.insert(campos.end(), {{"cStat", &R::situacao}, {"xMotivo", &R::descricaoSituacao}});
      LeCampos(inf, campos, r);
      // The reason "Registrado" with the description "Cancelamento" gives "Registrado.
      // Cancelamento". When the event has no description, the lines below copy the reason alone,
      // so descricaoRetorno is filled whenever there was a reason.
      for (TNo e : inf.children("xEvento")) r.descricaoRetorno = r.descricaoSituacao + ". " + Texto(e);
      if (r.descricaoRetorno.trimmed().isEmpty() && !r.descricaoSituacao.trimmed().isEmpty())
        r.descricaoRetorno = r.descricaoSituacao;
    }
  });
}

void LeRetornoInutilizacao(const QString &Retorno, TRetornoManager &Resultado) {
  LeRetorno(Retorno, Resultado, [](TNo c, TRetornoManager &r) {
    // Without an infInut directly under the root the record comes back blank except for its XML.
    if (Nome(c, "infInut"))
      LeCampos(c, {{"cStat", &R::codigoRetorno}, {"dhRecbto", &R::dataAutorizacao, true},
                   {"xMotivo", &R::descricaoRetorno}, {"nProt", &R::protocolo}}, r);
  });
}

void LeRetornoConsultaNFe(const QString &Retorno, TRetornoManager &Resultado) {
  LeRetorno(Retorno, Resultado, [](TNo c, TRetornoManager &r) {
    TCampos protocolo = Protocolo("chNFe");
    // cStat and cSitNFe fill the same field, so the later one in the reply stays. A protNFe that
    // follows them brings the note's own cStat, which then replaces the status of the consult; a
    // resNFe does so with cSitNFe.
    LeCampo(c, {{"cStat", &R::situacao}, {"cSitNFe", &R::situacao}, {"xMotivo", &R::descricaoSituacao}}, r);
    if (Nome(c, "protNFe")) {
      protocolo.insert(protocolo.end(), {{"cStat", &R::situacao}, {"xMotivo", &R::descricaoSituacao}});
      LeCampos(PrimeiroFilho(c), protocolo, r);
    } else if (Nome(c, "resNFe")) {
      protocolo.push_back({"cSitNFe", &R::situacao});
      LeCampos(PrimeiroFilho(c), protocolo, r);
    }
  });
}

void ExtraiDocZipLoteDFe(const QString &Retorno, QString &Documento) {
  auto documento = CarregaRetorno(Retorno);
  if (!documento) return;
  // The old value is dropped only after the reply was parsed: an empty or malformed reply leaves
  // Documento as it was, while a well-formed one without a document empties it.
  Documento.clear();
  ParaCadaFilho(documento->document_element(), [&](TNo c) {
    // Only the first element of the batch is taken, and only if it is a docZip. Its text is
    // returned as it stands in the reply, not unpacked. With several batches the last match
    // remains.
    if (Nome(c, "loteDistDFeInt") && Nome(PrimeiroFilho(c), "docZip")) Documento = Texto(PrimeiroFilho(c));
  });
}

QString RetornaSituacaoPorCStat(int CStat) {
  // The letters are those LeRetornoConsultaCupom derives from words: A authorised, C cancelled, G
  // denied, D rejected, with P for not settled. A code not listed ends as D, and so does the 0 of
  // a text that did not convert. Code 135 gives C here but A in RetornaSituacaoEvento, so the two
  // functions are not interchangeable.
  switch (CStat) {
    case 1: case 100: case 138: return "A";
    case 3: case 101: case 135: case 151: return "C";
    case 103: case 104: case 105: case 204: case 501: return "P";
    case 110: return "G";
    case 132: return "E";
    case 656: return "X";
    default: return "D";
  }
}

QString ConverteDataHoraSefaz(const QString &DataHora) {
  // The first 19 characters hold date and time; an offset after them is dropped without converting
  // the hour. yyyy-MM-ddTHH:mm:ss-03:00 becomes dd/MM/yyyy HH:mm:ss by fixed positions, so the
  // input must have this layout. An empty input gives the bare separators, not an empty text.
  const QString d = DataHora.left(19).replace('T', ' ');
  return d.mid(8, 2) + "/" + d.mid(5, 2) + "/" + d.mid(0, 4) + " " + d.mid(11, 8);
}

// One line of the server's consult of a point-of-sale coupon: the fields by position, the XML
// as the rest of the line, the situation word as its letter, and P while the reason says the
// server has not settled the coupon yet.
void LeRetornoConsultaCupom(const QString &linha, const QString &delimitador, TRetornoManager &resultado) {
  const QStringList campos = linha.split(delimitador);
  // Positions count from 0 here, unlike in CampoDelimitado. A line that is too short gives empty
  // fields instead of an error.
  const auto campo = [&](int i) { return i < campos.size() ? campos.at(i) : QString(); };
  resultado.protocolo = campo(0);
  resultado.chaveAcesso = campo(1);
  resultado.digitoChaveAcesso = resultado.chaveAcesso.right(1);
  resultado.codigoRetorno = campo(2);
  resultado.descricaoRetorno = campo(3);
  resultado.situacao = campo(4);
  resultado.eMailEnviado = campo(5);
  resultado.destinatariosEmail = campo(6);
  resultado.dataCancelamento = campo(7);
  resultado.dataAutorizacao = campo(8);
  resultado.numero_documento = campo(9);
  resultado.serie_documento = campo(10);
  resultado.protocoloCancelamento = campo(11);
  // The delimiter may occur inside the XML, so the pieces from position 12 on are joined again
  // with it. A blank remainder leaves xmlDestinatario as the caller passed it, whereas the fields
  // above are overwritten in any case.
  const QString xml = campos.mid(12).join(delimitador);
  if (!xml.trimmed().isEmpty()) resultado.xmlDestinatario = xml;

  static const QMap<QString, QString> letras{
      {"AUTORIZADA", "A"}, {"CANCELADA", "C"}, {"DENEGADA", "G"}, {"REJEITADA", "D"}, {"INUTILIZADA", "D"}};
  const QString palavra = resultado.situacao.toUpper();
  // A word that is not in the map stays as it came, so situacao can hold something other than a
  // letter.
  if (letras.contains(palavra)) resultado.situacao = letras.value(palavra);
  // Reasons that mean the server has not settled the coupon yet.
  static const QStringList pendentes{"INDEVIDO", "EXISTE NFe JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE",
                                     "INVALIDCONTENTTYPE", "OPERATION TIMED OUT",
                                     "NAO CONSTA NA BASE DE DADOS DA SEFAZ", "NÃO CONSTA NA BASE DE DADOS DA SEFAZ",
                                     "ENVIADA", "ENVIADO"};
  const bool pendente = std::any_of(pendentes.begin(), pendentes.end(), [&](const QString &p) {
    return resultado.descricaoRetorno.contains(p, Qt::CaseInsensitive);
  });
  // A pending reason wins over the letter, even over A: "REJEITADA" with the reason "Duplicidade"
  // first becomes D and then P. A reason containing NULL is weaker and leaves A, C and G alone.
  if (pendente || (resultado.descricaoRetorno.contains("NULL", Qt::CaseInsensitive) &&
                   !QStringList{"A", "C", "G"}.contains(resultado.situacao)))
    resultado.situacao = "P";
}

void ServicosNFSeRelatorio(TppReport *r, TppDBPipeline *itens, const std::function<void()> &antes) {
  auto *detalhe = new TppDetailBand(r);
  detalhe->SetHeight(5);
  // The callback is copied into the handler, which runs during printing, long after this function
  // has returned. It runs before each detail band, so it is the place to bring the items to the
  // current note before the sub-report reads them.
  detalhe->BeforePrint = [antes](TReportBand *, bool &) { antes(); };
  auto *servicos = new TppSubReport(detalhe);
  servicos->SetBounds(0, 5, 190, 5);
  servicos->SetDataPipeline(itens);
  servicos->DetailBand()->SetHeight(5);
  const struct {
    const char *titulo, *campo;
    double x, largura;
    const char *formato;
  } colunas[] = {
      {"Item", "CONTADOR", 0, 12, ""},
      {"Serviço", "DESCRICAO", 12, 92, ""},
      {"Quantidade", "QUANTIDADE", 106, 20, "#,0.00"},
      {"Unitário", "VALOR_UNITARIO", 128, 22, "#,0.00"},
      {"ISS %", "ISS", 152, 14, "#,0.00"},
      {"Total", "VALOR_TOTAL", 168, 22, "#,0.00"},
  };
  for (const auto &c : colunas) {
    // The titles go into the outer band and the fields into the sub-report's, so the titles appear
    // once above the rows of services.
    RotuloRelatorio(detalhe, c.titulo, c.x, 0, c.largura, 7, true);
    CampoRelatorio(servicos->DetailBand(), itens, c.campo, c.x, 0, c.largura, c.formato,
                   *c.formato ? reportalign::Right : reportalign::Left);
  }
}

void SeparaCartasFrete(TQuery *Selecao) {
  // A normal CT-e (forma_emissao 1) that is not authorised is reported and left out, while the
  // walk goes on with the others. The rest go into key list 5 when already printed and into list 6
  // when not, so the caller can ask about reprinting for list 5 only. Neither list is emptied
  // here.
  for (Selecao->First(); !Selecao->Eof(); Selecao->Next()) {
    // A CT-e in contingency prints before its authorisation.
    if (Selecao->FieldByName("situacao")->AsString() != "A" && Selecao->FieldByName("forma_emissao")->AsInteger() == 1) {
      MessageDlg("O CT-e " + Selecao->FieldByName("numero_documento")->AsString() +
                     " Não esta com situação Autorizada! Por favor Verifique.",
                 mtWarning, {mbOK}, 0);
      continue;
    }
    InsereClausulaIn(Selecao->FieldByName("impressa")->AsInteger() == 1 ? 5 : 6, Selecao->FieldByName("id_cte")->AsFloat());
  }
  Selecao->First();
}

bool PerguntaReimpressaoCartaFrete(TComponent *Dono, const QString &Numeros, bool &Rascunho) {
  TForm pergunta(Dono);
  pergunta.SetName("ReimpressaoCartaFrete");
  pergunta.SetCaption("Reimpressão de Carta frete");
  pergunta.SetClientWidth(360);
  pergunta.SetHeight(150);
  auto *texto = CreateControl<TLabel>(&pergunta, &pergunta, "Message");
  texto->SetBounds(8, 8, 344, 40);
  texto->SetWordWrap(true);
  texto->SetCaption("Carta Frete  Nº [" + Numeros + "] já impressa.\rDeseja reimprimir?");
  const auto botao = [&](const QString &nome, const QString &titulo, TModalResult resultado, int x) {
    auto *b = CreateControl<TButton>(&pergunta, &pergunta, nome);
    b->SetCaption(titulo);
    b->SetBounds(x, 56, 75, 25);
    b->SetModalResult(resultado);
  };
  botao("Yes", "&Sim", mrYes, 100);
  botao("No", "&Não", mrNo, 185);
  auto *caixa = CreateControl<TCheckBox>(&pergunta, &pergunta, "CheckBoxRascunho");
  caixa->SetCaption("Modo Rascunho.");
  caixa->SetBounds(8, 100, 300, 17);
  caixa->SetChecked(true);
  // The buttons close the dialog through their modal results, so closing it in another way counts
  // as no. The box is read while the form still exists, and Rascunho is set even when the answer
  // is no.
  const bool sim = pergunta.ShowModal() == mrYes;
  Rascunho = caixa->Checked();
  return sim;
}

TStatusNFCe ValidarStatusNFCe(const QString &retorno) {
  TStatusNFCe status;
  QString texto = QString(retorno).replace("\r\n", " ").replace('\n', ' ').trimmed();
  const auto limpa = [](QString t) { return t.replace('|', ' ').replace(';', ' ').trimmed(); };
  // Each call deletes the text up to and including its marker plus alem further characters, so the
  // calls must follow the order of the markers in the reply. If the next marker is missing the
  // result is empty; a missing start marker deletes nothing.
  const auto corta = [&](const QString &marca, int alem, const QString &proxima) {
    const int i = int(texto.indexOf(marca));
    if (i >= 0) texto.remove(0, i + int(marca.length()) + alem);
    const int fim = int(texto.indexOf(proxima));
    return limpa(fim >= 0 ? texto.left(fim) : QString());
  };
  status.Ambiente = corta("AMBIENTE=", 0, "MODOATUAL");
  // The cut runs as far as NORMAL= and so takes in the SCAN part. From "Normal|SCAN=x|" the
  // clean-up makes "Normal SCAN=x", and the first word, "Normal", is the mode.
  const QString modo = corta("MODOATUAL=", 0, "NORMAL=").section(' ', 0, 0);
  static const QMap<QString, int> modos{{"Normal", 0}, {"NORMAL", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2},
                                        {"SCAN", 3}};
  // A mode that is not in the map leaves Modo at its initial value.
  if (modos.contains(modo)) status.Modo = modos.value(modo);
  status.SitScan = corta("SCAN=", 4, "NORMAL=");
  status.SitSefaz = corta("NORMAL=", 4, "[Estatística]");
  return status;
}

void ValidarStatusNFeParametros(const QString &retorno, TStatusNFCe &status) {
  QString texto = QString(retorno).replace("\r\n", " ").trimmed();
  const auto limpa = [](QString t) { return t.replace('|', ' ').replace(';', ' ').trimmed(); };
  // Deletes through the marker (and the characters after it) and returns what comes before the next one.
  const auto trecho = [&](const QString &marca, int alem, const QString &proxima) {
    const int i = int(texto.indexOf(marca));
    if (i >= 0) texto.remove(0, i + int(marca.length()) + alem);
    const int fim = int(texto.indexOf(proxima));
    // Unlike in ValidarStatusNFCe, a missing next marker returns the whole remaining text rather
    // than an empty one.
    return limpa(fim >= 0 ? texto.left(fim) : texto);
  };
  status.Ambiente = trecho("AMBIENTE=", 0, "MODOATUAL");
  const QString modo = trecho("MODOATUAL=", 0, "SCAN=");
  static const QMap<QString, int> modos{{"Normal", 0}, {"FSDA", 1}, {"FS", 1}, {"DPEC", 2}, {"SCAN", 3},
                                        {"SVCAN", 4},  {"EPEC", 4}, {"SVCRS", 5}};
  // The status belongs to the caller, so an unknown mode keeps the value from before the call.
  // SVCAN and EPEC share the number 4 and cannot be told apart afterwards.
  if (modos.contains(modo)) status.Modo = modos.value(modo);
  status.SitScan = trecho("SCAN=", 13, "NORMAL=");
  status.SitSefaz = trecho("NORMAL=", 13, "[Estatística]");
}

// Any code but 135 leaves the event pending, including codes that report an error.
QString RetornaSituacaoEvento(int cStat) { return cStat == 135 ? "A" : "P"; }

QString RetornaNomeEvento(const QString &tpEvento) {
  // StrToInt raises for text that is not a number, which stops the reading of the event. A numeric
  // code not listed gives an empty name.
  switch (StrToInt(tpEvento)) {
    case 110110: return "Carta de Correção";
    case 110111: return "Cancelamento";
    case 110112: return "Encerramento";
    default: return {};
  }
}

void LeRetornoEventosNFe(const QString &Retorno, TRetEventos &Resultado) {
  auto documento = CarregaRetorno(Retorno);
  if (!documento) return;
  const TNo raiz = documento->document_element();
  TRetEventos r;
  size_t contados = 0;
  ParaCadaFilho(raiz, [&](TNo filho) {
    if (Nome(filho, "procEventoNFe") || Nome(filho, "procEventoCTe") || Nome(filho, "retEvento")) ++contados;
  });
  // The first pass sizes the list by the wrappers, the second fills it. A procEventoNFe with two
  // retEvento counts as 1, so the second event makes the list grow; a wrapper without an event
  // leaves a blank record at the end.
  r.Eventos.resize(contados);
  size_t proximo = 0;
  const auto preenche = [&](TNo informacao) {
    if (proximo == r.Eventos.size()) r.Eventos.emplace_back();
    TRecEvento &e = r.Eventos[proximo++];
    ParaCadaFilho(informacao, [&](TNo c) {
      if (Nome(c, "nProt")) e.protocolo = Texto(c);
      else if (Nome(c, "dhRegEvento")) e.data = Data(c);
      else if (Nome(c, "tpEvento")) {
        e.codigoEvento = Texto(c);
        e.evento = RetornaNomeEvento(e.codigoEvento);
      } else if (Nome(c, "cStat")) e.situacao = Texto(c);
      else if (Nome(c, "xMotivo")) e.retorno = Texto(c);
    });
  };
  ParaCadaFilho(raiz, [&](TNo filho) {
    // This code raises during the walk, before Resultado is assigned, so the caller keeps its
    // earlier events.
    if (Nome(filho, "cStat") && Texto(filho) == "656") throw Exception("656 - Consumo Indevido");
    if (Nome(filho, "procEventoNFe")) {
      for (TNo ret : filho.children("retEvento")) preenche(PrimeiroFilho(ret));
    } else if (Nome(filho, "retEvento")) {
      preenche(PrimeiroFilho(filho));
    } else if (Nome(filho, "procEventoCTe")) {
      for (TNo ret : filho.children("retEventoCTe")) preenche(PrimeiroFilho(ret));
    }
  });
  // The reply is kept line by line here, while LeRetorno stores it as a single string. A carriage
  // return left at a line's end by the split is removed.
  r.Xml = Retorno.split('\n');
  for (QString &linha : r.Xml)
    if (linha.endsWith('\r')) linha.chop(1);
  Resultado = std::move(r);
}
