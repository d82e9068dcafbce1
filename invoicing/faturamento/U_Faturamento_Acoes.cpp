// The invoicing screen: selection marks, billing-date opening and closing,
// hand-over to the e-document manager, note export and grouping.
#include <Dialogs.h>
#include <SysUtils.h>
#include <Workstation.h>
#include <Zip.h>
#include "spdNFe.h"

#include <QDir>
#include <QFile>

#include "U_ControleTipoDocumento.h"
#include "U_Datamodule_Library.h"
#include "U_Faturamento.h"
#include "U_Faturamento_Agrupar_Romaneios.h"
#include "U_DistribuicaoZireveviPeso.h"
#include "U_Faturamento_Detalhe.h"
#include "U_Gera_Nota_Saida.h"
#include "U_IntegracaoMonitoramentoViagens.h"
#include "U_MultiCTe.h"
#include "U_Faturamento_Impressao_Parametros.h"
#include "U_KOVRA.h"

namespace {

// The grid rows (as shown) whose selection box is ticked.
std::vector<int> LinhasMarcadas(TcxGridDBTableView *grade, TColumn *coluna) {
  // The numbers are positions in the view, in display order. They fit RowValue as they are, but
  // must go through RowRecNo before they can move the dataset. An empty cell does not read as "1",
  // so it counts as unticked.
  std::vector<int> linhas;
  for (int row = 0; row < grade->RowCount(); ++row)
    if (grade->RowValue(row, coluna).toString() == "1") linhas.push_back(row);
  return linhas;
}

}  // namespace

// Counts by walking the view on each call, so there is no separate counter to keep in step with
// the ticks.
int TF_Faturamento::contarRomaneiosSelecionados() {
  return int(LinhasMarcadas(cxGrid1DBTableView1, cxRomaneio).size());
}
int TF_Faturamento::ContaMDFeSelecionados() { return int(LinhasMarcadas(grdMDFeDBTableView1, DBTVSelecao).size()); }
int TF_Faturamento::ContaNotasSelecionadas() { return int(LinhasMarcadas(cxDBTConsulta, cxConsulta).size()); }

void TF_Faturamento::localizarRomaneio(double Romaneio) {
  // Read before Close, because the current record is gone once the dataset is closed.
  const double alvo = Romaneio != 0 || !Q_Romaneio->Active() || Q_Romaneio->IsEmpty()
                          ? Romaneio
                          : Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
  Q_Romaneio->Close();
  Q_Romaneio->Open();
  if (alvo != 0) Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", alvo);
}

// Ticks (1), unticks (0) or inverts (-1) the rows the grid shows, then returns
// to the record.
void TF_Faturamento::MarcaSelecao(TcxGridDBTableView *Grade, const QString &Campo, int Valor) {
  TDataSet *dados = Grade->DataSet();
  if (!dados || !dados->Active() || dados->IsEmpty()) return;
  // The loop moves the dataset itself from row to row, so the user's record is kept here and
  // restored at the end.
  const int registro = dados->RecNo();
  // Keeps the linked controls from following the cursor through each row.
  dados->DisableControls();
  for (int row = 0; row < Grade->RowCount(); ++row) {
    dados->SetRecNo(Grade->RowRecNo(row));
    // Anything other than 1, null included, counts as unticked, so the inversion below yields just
    // 0 or 1.
    const int atual = dados->FieldByName(Campo)->AsInteger() == 1 ? 1 : 0;
    // With Valor -1 a ticked row gives 1 - 1 = 0 and an unticked one 1 - 0 = 1; with 0 or 1 the
    // value is taken as it is.
    const int novo = Valor < 0 ? 1 - atual : Valor;
    // Rows already in the wanted state are not edited or posted.
    if (novo == atual) continue;
    dados->Edit();
    dados->FieldByName(Campo)->SetAsInteger(novo);
    dados->Post();
  }
  dados->SetRecNo(registro);
  dados->EnableControls();
}

// Opens or closes the chosen billing date through its package; the database's
// refusal is shown and changes nothing.
void TF_Faturamento::ExecutaControleDataFaturamento(const QString &Procedimento) {
  try {
    // A procedure name cannot be a bind variable, so it is joined into the text; both callers pass
    // a literal. Company and date are bound.
    auto q = ConsultaFaturamento("BEGIN\n  KOVRA_MAT.PKG_NOTA_SAIDA." + Procedimento +
                                 "(:CODIGO_EMPRESA, :DATA_FATURAMENTO);\nEND;");
    q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(combo_empresas->KeyValue().toDouble());
    q->ParamByName("DATA_FATURAMENTO")->SetAsDate(ZoruzoDateTimeEdit3_new->Date());
    q->ExecSQL();
    // Reached only when the package call did not raise, so a refusal skips this refresh.
    AtualizaSituacaoDataFaturamento();
  } catch (const EAbort &) {
    // EAbort is the silent way to stop a handler, so it is passed on instead of being shown as an
    // error.
    throw;
  } catch (const std::exception &e) {
    MessageDlg("Erro: " + QString::fromUtf8(e.what()), mtInformation, {mbOK});
  }
}

void TF_Faturamento::btn_abrirClick(TComponent *) {
  const QString data = ZoruzoDateTimeEdit3_new->Date().toString("dd/MM/yyyy");
  if (MessageDlg("Deseja Abrir o Faturamento do dia " + data + "?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // These two run before the package call, so they have been done even when the database refuses
  // and the refresh after the call is skipped.
  AtualizaSituacaoDataFaturamento();
  AtualizaPainel();
  ExecutaControleDataFaturamento("ABRIR_DATA_FATURAMENTO");
}

// Closing has one step more than opening: it looks for contingency notes still in situation 'P'
// and asks again before the package is called.
void TF_Faturamento::btn_FecharClick(TComponent *) {
  const QString data = ZoruzoDateTimeEdit3_new->Date().toString("dd/MM/yyyy");
  if (MessageDlg("Deseja Fechar o Faturamento do dia " + data + "?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  AtualizaSituacaoDataFaturamento();
  AtualizaPainel();
  // COUNT returns one row even when nothing matches, so QTDE can be read without testing for an
  // empty result.
  auto contingencia = ConsultaFaturamento(
      "SELECT COUNT(1) QTDE FROM KOVRA_MAT.NOTA_SAIDA N, KOVRA_NFE.NOTA_FISCAL "
      "NF "
      "WHERE NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND N.ORIGEM = 'A' "
      "AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.DATA_SAIDA = "
      ":DATA_FATURAMENTO "
      "AND NF.SITUACAO = 'P' AND NF.FORMA_EMISSAO IN (2,3,4,5)");
  contingencia->ParamByName("CODIGO_EMPRESA")->SetAsFloat(combo_empresas->KeyValue().toDouble());
  contingencia->ParamByName("DATA_FATURAMENTO")->SetAsDate(ZoruzoDateTimeEdit3_new->Date());
  contingencia->Open();
  // The second question appears only when the count is above zero. Answering no raises Abort,
  // which leaves the handler before the date is closed; with a count of 0 the closing goes
  // straight on.
  if (contingencia->FieldByName("QTDE")->AsFloat() > 0 &&
      MessageDlg("Encontramos notas em contingência que não foram transmitidas "
                 "ainda. Deseja continuar?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();
  ExecutaControleDataFaturamento("FECHAR_DATA_FATURAMENTO");
}

// Collects the ticked load lists and those of Q_RomaneioMestre in list 14, opens the manager, then
// refreshes the screen on the record that was focused.
void TF_Faturamento::b_eDocClick(TComponent *) {
  // RecusaFaturamento does not come back to its caller, which is why the code after these checks
  // has no else branch.
  if (contarRomaneiosSelecionados() == 0) RecusaFaturamento("Selecione um romaneio para continuar.");
  // List 14 is also used by b_AgruparClick, and a refusal inside the loop below leaves the rows
  // added so far. Clearing first keeps such leftovers out of this selection.
  LimpaClausulaIn(14);
  TColumn *numero = cxGrid1DBTableView1->ColumnByFieldName("SEQUENCIAL_ROMANEIO");
  TColumn *tipo = cxGrid1DBTableView1->ColumnByFieldName("TIPO_ROMANEIO");
  for (int row : LinhasMarcadas(cxGrid1DBTableView1, cxRomaneio)) {
    const QString letra = cxGrid1DBTableView1->RowValue(row, tipo).toString();
    if (letra != "F" && letra != "I")
      RecusaFaturamento(
          "Para continuar todos os romaneios selecionados devem "
          "estar na situação \"Faturado\" ou \"Autorizado\".");
    InsereClausulaIn(14, cxGrid1DBTableView1->RowValue(row, numero).toDouble());
  }
  // Closed first because Open on a dataset that is already open would keep the old rows. What it
  // returns joins the ticked load lists in list 14.
  Q_RomaneioMestre->Close();
  Q_RomaneioMestre->Open();
  for (; !Q_RomaneioMestre->Eof(); Q_RomaneioMestre->Next())
    InsereClausulaIn(14, Q_RomaneioMestre->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  Q_RomaneioMestre->Close();
  {
    // The panels' search waits while the manager is open, and runs again however it ends.
    struct Fim {
      TF_Faturamento *tela;
      ~Fim() { tela->SetexibindoNotasPaineis(0); }
    } fim{this};
    IImplementsEdoc *edoc = CriaGerenciadorEdoc(0, Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat());
    // The manager is given the billing date only under date control, as text made from the start
    // of the day chosen on the screen.
    if (FparametroControleDataFaturamento == 1)
      edoc->parametroControleDataFaturamento(1, DateToStr(QDateTimeToDateTime(ZoruzoDateTimeEdit3_new->Date().startOfDay())),
                                             combo_empresas->KeyValue().toInt());
    edoc->gerenciarRomaneio();
  }
  // Skipped if the manager raised. By this point the block has ended and its guard has already
  // called SetexibindoNotasPaineis(0).
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
  ZoruzoDateTimeEdit2Exit(this);
  localizarRomaneio(0);
}

// Same course as b_eDocClick, but with manifests: the ticked ID_MDFE values go to list 16, and no
// master load lists are added.
void TF_Faturamento::b_eDocMDFeClick(TComponent *) {
  if (ContaMDFeSelecionados() == 0) RecusaFaturamento("Selecione um romaneio para continuar!");
  LimpaClausulaIn(16);
  TColumn *chave = grdMDFeDBTableView1->ColumnByFieldName("ID_MDFE");
  for (int row : LinhasMarcadas(grdMDFeDBTableView1, DBTVSelecao)) {
    const QString id = Trim(grdMDFeDBTableView1->RowValue(row, chave).toString());
    if (id.isEmpty())
      RecusaFaturamento(
          "Para continuar todos os romaneios selecionados devem "
          "estar com situação diferente de \"Sem MDFe\".");
    InsereClausulaIn(16, id.toDouble());
  }
  {
    // The panels' search waits while the manager is open, and runs again however it ends.
    struct Fim {
      TF_Faturamento *tela;
      ~Fim() { tela->SetexibindoNotasPaineis(0); }
    } fim{this};
    CriaGerenciadorEdoc(2, Q_Empresa->FieldByName("CODIGO_EMPRESA")->AsFloat())->gerenciarMDFe();
  }
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

void TF_Faturamento::b_MultiCTeClick(TComponent *) {
  // Taken once, so that the checks and the value handed to the form refer to the same row.
  const std::vector<int> marcadas = LinhasMarcadas(cxGrid1DBTableView1, cxRomaneio);
  if (marcadas.empty()) RecusaFaturamento("Não foi selecionado um romaneio para realizar a integração Multi CTe.");
  if (marcadas.size() > 1)
    RecusaFaturamento("É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.");
  if (cxGrid1DBTableView1->RowValue(marcadas.front(), cxGrid1DBTableView1->ColumnByFieldName("TIPO_ROMANEIO")).toString() !=
      "I")
    RecusaFaturamento("Para continuar todas as NFes devem estar na situação \"Autorizado\".");
  // Tested after the selection checks: with the button disabled, a bad selection still gets its
  // message and a good one ends here silently.
  if (!b_MultiCTe->Enabled()) return;
  std::unique_ptr<TF_MultiCTe> tela(F_MultiCTe = new TF_MultiCTe(this));
  // Must be set before ShowModal, which does not return until the form is closed.
  tela->FSequencialRomaneio =
      cxGrid1DBTableView1->RowValue(marcadas.front(), cxGrid1DBTableView1->ColumnByFieldName("SEQUENCIAL_ROMANEIO"))
          .toDouble();
  tela->ShowModal();
}

void TF_Faturamento::b_MonitoramentoClick(TComponent *) {
  const std::vector<int> marcadas = LinhasMarcadas(cxGrid1DBTableView1, cxRomaneio);
  if (marcadas.empty()) RecusaFaturamento("Não foi selecionado um romaneio para realizar o monitoramento.");
  TColumn *tipo = cxGrid1DBTableView1->ColumnByFieldName("TIPO_ROMANEIO");
  // Each ticked row has to be "I", though the form receives a single load list: with 310, 311 and
  // 315 ticked in grid order, it opens for 315.
  for (int row : marcadas)
    if (cxGrid1DBTableView1->RowValue(row, tipo).toString() != "I")
      RecusaFaturamento("Para continuar todas as NFes devem estar na situação \"Autorizado\".");
  if (!b_Monitoramento->Enabled()) return;
  const double romaneio =
      cxGrid1DBTableView1->RowValue(marcadas.back(), cxGrid1DBTableView1->ColumnByFieldName("SEQUENCIAL_ROMANEIO"))
          .toDouble();
  {
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> tela(
        F_IntegracaoMonitoramentoViagens = new TF_IntegracaoMonitoramentoViagens(Application));
    tela->vCodigoEmpresa = combo_empresas->KeyValue().toInt();
    tela->vSequencialRomaneio = romaneio;
    // Layout T resets a load list in status 'P' to 0 before the form opens; the WHERE clause
    // leaves other statuses alone. Layout X adapts the form instead. With any other value it opens
    // unchanged.
    const QString layout = Q_Parametros->FieldByName("LAYOUT_INTEGRACAO")->AsString();
    if (layout == "T") {
      auto q = ConsultaFaturamento(
          "update kovra_ven.romaneio set status_monitoramento = 0 where status_monitoramento = 'P' and "
          "sequencial_romaneio = :sequencial_romaneio");
      q->ParamByName("sequencial_romaneio")->SetAsFloat(romaneio);
      q->ExecSQL();
    } else if (layout == "X") {
      tela->vForm = "Faturamento";
      tela->btnCorrige->SetVisible(false);
      tela->btnCancela->SetLeft(81);
    }
    tela->ShowModal();
  }
  // Comes after the block, so the integration form has already been freed when the search button
  // is pressed.
  B_Localiza->Click();
}

void TF_Faturamento::btnGerarMDFeClick(TComponent *) {
  const std::vector<int> marcadas = LinhasMarcadas(grdMDFeDBTableView1, DBTVSelecao);
  if (marcadas.empty()) RecusaFaturamento("Não foi selecionado um Romaneio para gerar o MDFe.");
  if (marcadas.size() > 1) RecusaFaturamento("É permitido selecionar apenas 1 romaneio para gerar o MDFe.");
  if (Q_MDFe->IsEmpty()) return;
  // Read from the ticked grid row, which need not be the record the dataset is on.
  const double romaneio =
      grdMDFeDBTableView1->RowValue(marcadas[0], grdMDFeDBTableView1->ColumnByFieldName("SEQUENCIAL_ROMANEIO")).toDouble();
  {
    // The grid follows the dataset again however the step ends.
    struct Controles {
      TDataSet *d;
      ~Controles() { d->EnableControls(); }
    } controles{Q_MDFe};
    Q_MDFe->DisableControls();
    // The checks below read fields of the current record, so the dataset has to be moved to the
    // ticked load list first.
    Q_MDFe->Locate("SEQUENCIAL_ROMANEIO", romaneio);
    // A filled ID_MDFE means that the load list already has a manifest, so a second one is not
    // generated.
    if (!Q_MDFe->FieldByName("ID_MDFE")->IsNull())
      RecusaFaturamento("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".");
    // A carrier that issues no transport documents has the manifest issued in the name of the
    // company, which must then be registered as a carrier of its own.
    if (Q_MDFe->FieldByName("GERAR_CONHECIMENTO_TRANSPORTE")->AsInteger() == 0) {
      // Company and carrier are matched by their CGC. One row is enough to prove the registration,
      // so the query selects a constant.
      auto propria = ConsultaFaturamento(
          "SELECT 1 FROM KOVRA_VEN.TRANSPORTADORA T, KOVRA_FIS.EMPRESA E\n"
          " WHERE T.CGC = E.CGC AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
      propria->ParamByName("CODIGO_EMPRESA")->SetAsFloat(combo_empresas->KeyValue().toDouble());
      propria->Open();
      if (propria->IsEmpty())
        RecusaFaturamento("Não é possível gerar o MDFe porque a transportadora \"" +
                          Q_MDFe->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsString() + " - " +
                          Q_MDFe->FieldByName("RAZAO_SOCIAL")->AsString() +
                          "\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi encontrada "
                          "uma transportadora com o mesmo CNPJ cadastrado.");
    }
    auto gera = ConsultaFaturamento("BEGIN\n  KOVRA_FIS.PKG_MDFE.FATURAR_MDFE_ROMANEIO(:seq_romaneio, 1);\nEND;");
    gera->ParamByName("seq_romaneio")->SetAsFloat(romaneio);
    ExecutaPacoteRomaneio(gera.get(), "gerar o MDFe do", romaneio);
  }
  // The block has ended, so the controls are enabled again before the message and the call that
  // follows.
  MessageDlg("Operação concluída.", mtInformation, {mbOK});
  b_executaClick(this);
}

// Both buttons share one export: 0 writes the XML of each note, 1 its DANFE as a PDF.
void TF_Faturamento::btnXMLConsultaClick(TComponent *) { ExportaDocumentosConsulta(0); }
void TF_Faturamento::cxButton7Click(TComponent *) { ExportaDocumentosConsulta(1); }

// One ticked note is written straight to the chosen folder; several are written to the temporary
// folder and packed into one zip in the chosen folder. List 22 carries the selection to the query
// and is emptied on cancel, on success and on failure.
void TF_Faturamento::ExportaDocumentosConsulta(int Tipo) {
  const int n = ContaNotasSelecionadas();
  if (n == 0) RecusaFaturamento("Selecione ao menos uma nota para continuar.");
  LimpaClausulaIn(22);
  TColumn *id = cxDBTConsulta->ColumnByFieldName("ID_NOTA_FISCAL");
  for (int row : LinhasMarcadas(cxDBTConsulta, cxConsulta))
    InsereClausulaIn(22, cxDBTConsulta->RowValue(row, id).toInt());
  QString pasta;
  if (!SelectDirectory("Selecione a pasta", "", pasta)) {
    LimpaClausulaIn(22);
    return;
  }
  const bool danfe = Tipo == 1;
  std::unique_ptr<TspdNFe> componente;
  const int registro = Q_ConsultaNFe->RecNo();
  TZipFile zip;
  // With 3 notes exported as XML, the single files go to the temporary folder and the chosen one
  // receives "ArquivosCompactados - XML.zip". With 1 note the zip is never opened.
  const QString pastaTrabalho = n > 1 ? QDir(RetornaDiretorioTemporario()).absolutePath() : pasta;
  try {
    // Created inside the try, so a failure here also empties list 22.
    componente = CriaComponenteNFe(combo_empresas->KeyValue().toInt());
    Q_ParametrosNFe->Close();
    Q_ParametrosNFe->ParamByName("CODIGO_EMPRESA")->SetAsFloat(combo_empresas->KeyValue().toInt());
    Q_ParametrosNFe->Open();
    // A company without a layout of its own in ARQUIVO_RTM gets the portrait template from the
    // component's folder.
    const QString modelo = Q_ParametrosNFe->FieldByName("ARQUIVO_RTM")->IsNull()
                               ? FileInFolder(componente->DiretorioTemplates(), "Danfe\\retrato.rtm")
                               : Q_ParametrosNFe->FieldByName("ARQUIVO_RTM")->AsString();
    if (n > 1)
      zip.Open(FileInFolder(pasta, QString("ArquivosCompactados - ") + (danfe ? "Danfe" : "XML") + ".zip"), zmWrite);
    // Joining through the list table keeps the SQL text the same for any number of notes.
    auto exportacao = ConsultaFaturamento(
        " SELECT ARQUIVO_NFE, chave_acesso  \r\n   FROM "
        "kovra_nfe.nota_fiscal  \r\n"
        "  WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM "
        "KOVRA.CLAUSULA_IN WHERE CHAVE = 22)");
    exportacao->Open();
    for (; !exportacao->Eof(); exportacao->Next()) {
      // Files are named by access key, which differs from note to note, so one does not overwrite
      // another in the same export.
      const QString alvo =
          FileInFolder(pastaTrabalho, exportacao->FieldByName("CHAVE_ACESSO")->AsString() + (danfe ? ".pdf" : ".xml"));
      if (danfe) {
        try {
          componente->ExportarDanfe("1", exportacao->FieldByName("ARQUIVO_NFE")->AsString(), modelo, 1, alvo, false);
        } catch (const std::exception &e) {
          // Only adds the context to the message; the outer handler then does the clean-up and
          // passes the error on.
          throw Exception(" Falha ao obter a DANFE da NFe!\r" + QString::fromUtf8(e.what()));
        }
      } else {
        QFile arquivo(alvo);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
          throw Exception("Não foi possível gravar o arquivo " + alvo + ".");
        // Gives uniform line ends: "a\nb" and "a\r\nb" are both written as "a\r\nb\r\n". Without
        // removing the '\r', the second form would get it twice.
        for (const QString &linha : exportacao->FieldByName("ARQUIVO_NFE")->AsString().split('\n'))
          arquivo.write((QString(linha).remove('\r') + "\r\n").toUtf8());
        // Closed before zip.Add reads the file, since part of the text could still be in the write
        // buffer.
        arquivo.close();
      }
      if (n > 1) zip.Add(alvo, QString(), zcDeflate);
    }
    Q_ConsultaNFe->SetRecNo(registro);
    // Closing is what writes the zip's directory, so it comes before the success message.
    if (n > 1) zip.Close();
    LimpaClausulaIn(22);
  } catch (...) {
    // Same clean-up as on success, then the error goes on, so the success message is not shown.
    Q_ConsultaNFe->SetRecNo(registro);
    if (n > 1) zip.Close();
    LimpaClausulaIn(22);
    throw;
  }
  MessageDlg(danfe ? "Danfe(s) exportado(s) com sucesso!" : "XML(s) exportado(s) com sucesso!", mtInformation,
             {mbOK});
}

// Checks the ticked load lists against each other, copies them to an in-memory dataset and to list
// 14, and opens the grouping dialog. The timer is stopped only once the checks have passed, so a
// refusal leaves it as it was.
void TF_Faturamento::b_AgruparClick(TComponent *) {
  if (contarRomaneiosSelecionados() == 0) RecusaFaturamento("Selecione um romaneio para continuar.");
  if (MessageDlg("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  LimpaClausulaIn(14);
  // The dataset is rebuilt on each run. Without clearing the definitions, a second run would add
  // the same field names again.
  Q_AgruparRomaneios->Close();
  Q_AgruparRomaneios->FieldDefs().Clear();
  // Types and sizes come from Q_Romaneio, so the values can be copied across unchanged. A field
  // added to this list is also picked up by the copy loop below.
  for (const char *campo : {"PEDIDOS", "NOTAS_FISCAIS", "SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "DATA_ROMANEIO",
                            "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO", "RAZAO_SOCIAL"})
    Q_AgruparRomaneios->FieldDefs().Add(campo, Q_Romaneio->FieldByName(campo)->DataType(),
                                        Q_Romaneio->FieldByName(campo)->Size());
  Q_AgruparRomaneios->CreateDataSet();
  struct TRegra {
    const char *campo, *mensagem;
  };
  // Fields that must be equal in the whole selection, each with its refusal message. The order
  // decides which message appears when several differ: with another date and another plate, the
  // date is reported.
  static const TRegra iguais[] = {{"DATA_ROMANEIO",
                                   "Para continuar todos os romaneios selecionados devem "
                                   "ser da mesma \"Data\"."},
                                  {"DATA_FATURAMENTO",
                                   "Para continuar todos os romaneios selecionados "
                                   "devem ser da mesma \"Data Faturamento\"."},
                                  {"PLACA_VEICULO",
                                   "Para continuar todos os romaneios selecionados devem "
                                   "ter a mesma \"Placa\"."},
                                  {"CODIGO_VEICULO",
                                   "Para continuar todos os romaneios selecionados devem "
                                   "ter o mesmo \"Veículo\"."},
                                  {"SEQUENCIAL_TRANSPORTADORA",
                                   "Para continuar todos os romaneios selecionados devem ser a mesma "
                                   "\"Transportadora\"."},
                                  {"CODIGO_MOTORISTA",
                                   "Para continuar todos os romaneios selecionados "
                                   "devem o mesmo \"Motorista\"."}};
  // Holds the values of the first ticked row, in the order of the table above; both are read with
  // the same index, so the two must stay parallel.
  QStringList referencia;
  for (int row : LinhasMarcadas(cxGrid1DBTableView1, cxRomaneio)) {
    // Turns the view position into a record number and moves the dataset there, since the checks
    // and the copy read from the current record.
    Q_Romaneio->SetRecNo(cxGrid1DBTableView1->RowRecNo(row));
    auto texto = [this](const char *campo) { return Q_Romaneio->FieldByName(campo)->AsString(); };
    if (referencia.isEmpty())
      for (const TRegra &r : iguais) referencia << texto(r.campo);
    // The first row is compared with itself and passes. Values are compared as text, so two empty
    // plates are equal, but an empty and a filled one are not.
    for (size_t i = 0; i < std::size(iguais); ++i)
      if (texto(iguais[i].campo) != referencia[int(i)]) RecusaFaturamento(QString::fromUtf8(iguais[i].mensagem));
    // Stricter than b_eDocClick, which also lets "F" through.
    if (texto("TIPO_ROMANEIO") != "I")
      RecusaFaturamento(
          "Para continuar todos os romaneios selecionados devem "
          "estar \"Faturados\" e \"Autorizados\".");
    if (!Trim(texto("ID_MDFE")).isEmpty())
      RecusaFaturamento(
          "Para continuar nenhum romaneio selecionado pode ter "
          "MDF-e relacionado.");
    // Together with the RM check below, this keeps groups one level deep: neither a member of a
    // group nor a master can be grouped again.
    if (!Trim(texto("SEQUENCIAL_ROMANEIO_MESTRE")).isEmpty())
      RecusaFaturamento(
          "Para continuar nenhum romaneio selecionado pode ter "
          "\"Romaneio Mestre\".");
    if (texto("RM") == "1")
      RecusaFaturamento(
          "Para continuar nenhum romaneio selecionado pode ser "
          "um \"Romaneio Mestre\".");
    // Done after the row has passed its checks. If the third row is refused, the first two stay in
    // the list and the dataset until the next run clears both.
    InsereClausulaIn(14, Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    Q_AgruparRomaneios->Append();
    // Driven by the target's fields, so columns used just for the checks, such as
    // CODIGO_MOTORISTA, are not copied.
    for (int f = 0; f < Q_AgruparRomaneios->FieldCount(); ++f) {
      TField *destino = Q_AgruparRomaneios->Fields(f);
      destino->SetValue(Q_Romaneio->FieldByName(destino->FieldName())->Value());
    }
    Q_AgruparRomaneios->Post();
  }
  // Stopped while the dialog is open; it is started again after the block has freed the dialog.
  Timer1->SetEnabled(false);
  {
    auto dialogo = std::make_unique<TF_Faturamento_Agrupar_Romaneios>(this);
    dialogo->ShowModal();
  }
  ReativaTimer();
  localizarRomaneio(0);
}

// The orders of the one ticked load list.
void TF_Faturamento::b_PedidosClick(TComponent *) {
  const int marcados = contarRomaneiosSelecionados();
  if (marcados == 0) RecusaFaturamento("Não foi selecionado um romaneio para exibir os pedidos.");
  if (marcados > 1) RecusaFaturamento("É permitido selecionar apenas 1 romaneio para exibir os pedidos .");
  // Moves to the ticked record, which may not be the focused one, because the number is read from
  // the dataset below. If it is not found, nothing opens.
  if (!Q_Romaneio->Locate("SELECAO_EDOC", 1)) return;
  Timer1->SetEnabled(false);
  {
    auto lista = std::make_unique<TF_Faturamento_Detalhe>(this);
    lista->Abre(Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
    lista->ShowModal();
  }
  ReativaTimer();
}

// The representative's split of the focused load list by the company's split mode, or the
// notes made by hand.
void TF_Faturamento::b_distribuirClick(TComponent *) {
  // "A" and "M" open a split form. Any other value, an empty one included, leads to the notes made
  // by hand.
  const QString modo = Q_Parametros->FieldByName("DISTRIBUICAO_ZIREVEVI")->AsString();
  if (modo == "A" || modo == "M") {
    // The weight form derives from the other, so one pointer can hold and free either of them.
    std::unique_ptr<TF_DistribuicaoZirevevi> tela(modo == "A" ? new TF_DistribuicaoZirevevi(Application)
                                                              : new TF_DistribuicaoZireveviPeso(Application));
    // Only the global that belongs to the chosen form is set, before the form is shown.
    if (modo == "A")
      F_DistribuicaoZirevevi = tela.get();
    else
      F_DistribuicaoZireveviPeso = static_cast<TF_DistribuicaoZireveviPeso *>(tela.get());
    tela->ShowModal();
    // Both are cleared while the form still exists, so neither is left pointing at a freed one.
    F_DistribuicaoZirevevi = nullptr;
    F_DistribuicaoZireveviPeso = nullptr;
    return;
  }
  Timer1->SetEnabled(false);
  {
    // The global is set before the form is shown and cleared before forma frees it at the end of
    // the block.
    F_Gera_Nota_Saida = new TF_Gera_Nota_Saida(this);
    std::unique_ptr<TF_Gera_Nota_Saida> forma(F_Gera_Nota_Saida);
    forma->ShowModal();
    F_Gera_Nota_Saida = nullptr;
  }
  ReativaTimer();
}

// Marks the focused load list to be consolidated.
void TF_Faturamento::DistribuirClick(TComponent *) {
  Timer1->SetEnabled(false);
  auto marca = ConsultaFaturamento(
      " update /*PRG# 4405*/ kovra_ven.romaneio set distribuir = 'C' where sequencial_romaneio = :sequencial_romaneio");
  // Works on the focused record; the ticks in the grid play no part here.
  marca->ParamByName("sequencial_romaneio")->SetAsFloat(Q_Romaneio->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat());
  marca->ExecSQL();
  b_executaClick(this);
  ReativaTimer();
}

// A load list closed by a slaughter-transfer order is not closed here again.
bool TF_Faturamento::RomaneioOrdemTransferenciaAbate(double Romaneio) {
  auto q = ConsultaFaturamento("SELECT 1 FROM KOVRA_PCP.ORDEM_TRANSFERENCIA WHERE TRANSF_ROMANEIO = :ROMANEIO");
  q->ParamByName("ROMANEIO")->SetAsFloat(Romaneio);
  q->Open();
  // False means that no transfer order holds this load list and the caller may go on. True comes
  // after the message has been shown, so the caller need only stop.
  if (q->IsEmpty()) return false;
  MessageDlg("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de Transferência Abate",
             mtInformation, {mbOK});
  return true;
}
