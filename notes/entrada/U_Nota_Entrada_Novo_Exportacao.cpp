// The browser's exports of suppliers' documents from their stored XML: the printed forms.
#include "U_Nota_Entrada_Novo.h"

#include "U_ControleTipoDocumento.h"
#include "U_Nota_Entrada_ExportarXml.h"
#include "U_KOVRA.h"

#include <ComCtrls.h>
#include <Dialogs.h>
#include <SysUtils.h>
#include <Workstation.h>
#include <Zip.h>
#include <cxGrid.h>
#include <spdNFe.h>

#include <QDateTime>
#include <QDir>

namespace {

// Turns the stored XML of the ticked documents into printed DANFE or DACTE files, and opens the
// XML export form preset from the browser. The ticked keys go into the database key list numbered
// here, one query joins that list to the XML table, and each row found is rendered by the NF-e or
// the CT-e component according to its type. One authorised document gives a PDF in the chosen
// folder, which is then opened; several are rendered in the temporary folder and packed into one
// zip.
constexpr int kListaChaves = 25;

// Clears the key list however the export ends.
struct TListaChaves {
  // Clearing before the first insert keeps keys left by an earlier use of the list out of the
  // query.
  TListaChaves() { LimpaClausulaIn(kListaChaves); }
  ~TListaChaves() { LimpaClausulaIn(kListaChaves); }
};

}  // namespace

void TF_Nota_Entrada_Novo::btnArquivoRTMClick(TComponent *) { ExportaDanfeDacte(); }

void TF_Nota_Entrada_Novo::ExportaDanfeDacte() {
  const int autorizadas = ContaSelecionadasAutorizadas();
  if (autorizadas == 0) {
    AdicionaMensagem("Nenhuma nota foi selecionada para gerar a entrada!", clRed);
    return;
  }
  // Declared before the folder dialog, so a cancelled dialog or an exception also clears the list.
  TListaChaves lista;
  const TcxGridDataController *dados = view_ImportacaoXml->DataController();
  const int check = view_ImportacaoXml->ColumnByFieldName("CHECK")->Index();
  const int chave = view_ImportacaoXml->ColumnByFieldName("CHAVE")->Index();
  for (int i = 0; i < dados->RecordCount(); ++i)
    if (dados->Values(i, check).toString() == "1") InsereClausulaIn(kListaChaves, QVariant(dados->Values(i, chave).toString()));
  QString pasta;
  if (!SelectDirectory("Selecione a pasta", QString(), pasta)) return;
  const int empresa = int(EmpresaSelecionada());
  std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(empresa);
  QString modelo = RetornaCampo("KOVRA_NFE.PARAMETROS", "ARQUIVO_RTM", "CODIGO_EMPRESA", "", empresa).toString();
  // The company's own template wins; a blank setting falls back to the portrait model in the
  // component's template folder.
  if (modelo.trimmed().isEmpty()) modelo = FileInFolder(nfe->DiretorioTemplates(), "Danfe\\retrato.rtm");
  const bool varias = autorizadas > 1;
  TZipFile arquivo;
  if (varias) arquivo.Open(QDir(pasta).filePath("ArquivosCompactados - .zip"), zmWrite);
  auto xmls = NovaConsulta("SELECT X.ARQUIVO_XML, X.CHAVE, X.TIPO_CONSULTA FROM KOVRA_FIS.MDE_XMLNFE X\n"
                           " WHERE X.CHAVE IN (SELECT C.CARACTER FROM KOVRA.CLAUSULA_IN C WHERE C.CHAVE = :LISTA)\n"
                           " ORDER BY X.CHAVE");
  xmls->ParamByName("LISTA")->SetAsInteger(kListaChaves);
  xmls->Open();
  // Created on the first CT-e row, so a run of NF-e alone does without it.
  std::unique_ptr<TspdCTe> cte;
  QStringList pdfs;
  for (; !xmls->Eof(); xmls->Next()) {
    const QString especie = xmls->FieldByName("TIPO_CONSULTA")->AsString();
    const QString nome = xmls->FieldByName("CHAVE")->AsString() + "-" + especie + ".pdf";
    // In a zip run the PDF is an intermediate file, named for example by its key followed by
    // "-NFE.pdf", and the archive entry takes the same name.
    const QString pdf = varias ? QDir(RetornaPastaTemporaria()).filePath(nome) : QDir(pasta).filePath(nome);
    try {
      if (especie == "CTE") {
        if (!cte) cte = CriaComponenteCTe(empresa);
        cte->ExportarDACTEParaPDF(xmls->FieldByName("ARQUIVO_XML")->AsString(), QString(), pdf);
      } else {
        nfe->ExportarDanfe("1", xmls->FieldByName("ARQUIVO_XML")->AsString(), modelo, 1, pdf);
      }
      if (varias) arquivo.Add(pdf, nome);
      else pdfs << pdf;
    } catch (const std::exception &e) {
      throw Exception(" Falha ao obter a DANFE/DACTE da NFe/CTe!\r" + QString::fromUtf8(e.what()));
    }
  }
  if (!varias) {
    if (!pdfs.isEmpty())
      AbreArquivo(MesclaPDFs(pdfs, "Danfe" + CurrentDateTime().toString("ddMMyyyyhhmmss") + ".pdf"));
    return;
  }
  // The zip's directory is written on closing, so the archive is complete only from here.
  arquivo.Close();
  MessageDlg("Danfe/Dactes(s) exportado(s) com sucesso!", mtInformation, {mbOK});
}

void TF_Nota_Entrada_Novo::btnExportarXMLClick(TComponent *) {
  std::unique_ptr<TF_Nota_Entrada_ExportarXml> f(CreateForm<TF_Nota_Entrada_ExportarXml>(this));
  F_Nota_Entrada_ExportarXml = f.get();
  // Declared after the form, so it is destroyed first: the global pointer is null again before the
  // form is freed, even when the dialog raises.
  struct TGlobal {
    ~TGlobal() { F_Nota_Entrada_ExportarXml = nullptr; }
  } global;
  // The server's date, so a wrong workstation clock does not shift the period.
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  f->Navegador = this;
  f->EmpresaNavegador = EmpresaSelecionada();
  f->DataInicialEd->SetDate(hoje);
  f->DataFinalEd->SetDate(hoje);
  const std::pair<TLabel *, TCheckBox *> legendas[] = {
      {f->lbAbertas, CkbAbertas},       {f->lbAdvertencias, CkbAdvertencia}, {f->lbDivergentes, CkbDivergentes},
      {f->lbCanceladas, CkbCanceladas}, {f->lbDenegadas, CkbDenegadas},     {f->lbFechadas, CkbFechadas}};
  for (const auto &[rotulo, caixa] : legendas) rotulo->Font()->SetColor(caixa->Font()->Color());
  f->AtualizaDados();
  f->ShowModal();
}
