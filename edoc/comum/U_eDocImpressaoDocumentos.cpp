/*
 * Prints or previews up to four kinds of document for a set of CT-e. One query yields a row per
 * CT-e and document, and its TIPO decides which boxes are offered when the form shows and what is
 * produced afterwards. Contracts and declarations come from registered models and go through
 * Motor, either as a report or as a merged Office file. Freight letters and fuelling sheets are
 * left to callbacks of the calling manager. The CT-e ids travel in key list 16, which must be
 * filled before the form shows.
 */
#include "U_eDocImpressaoDocumentos.h"

#include "U_KOVRA.h"

#include <Dialogs.h>
#include <ReportComponents.h>
#include <SysUtils.h>

#include <QFileInfo>

TF_eDocImpressaoDocumentos *F_eDocImpressaoDocumentos = nullptr;

namespace {

// A CT-e whose trip is subcontracted to a carrier that is one of the companies.
const char *const SubcontratadoEmpresa =
    " EXISTS (SELECT 1 FROM KOVRA_FIS.CTE_VIAGEM_PEDIDO VP2, KOVRA_FIS.CTE_VIAGEM V2, KOVRA_VEN.ENTIDADE T2,"
    " KOVRA_FIS.EMPRESA EM2 WHERE VP2.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO AND V2.ID_CTE_VIAGEM = VP2.ID_CTE_VIAGEM"
    " AND V2.SUBCONTRATACAO = 1 AND T2.CODIGO_ENTIDADE = V2.SUBCONTRATADO_ID_ENTIDADE AND T2.CPF_CNPJ = EM2.CNPJ)";

// CO is the contract model set for the company, for trips subcontracted to a carrier that is not
// one of the companies. DE takes the models registered for the paying entity, so two models give
// two rows; TOMADOR_PAPEL 3 picks the recipient, while a value outside 0 to 3, or null, falls to
// TOMADOR_ID_ENTIDADE. A CT-e replaced by another gets no DE. AB appears for a CT-e when any CT-e
// of the same trip has fuelling. CA and AB carry null model columns because no model is used for
// them here.
QString SQLReports() {
  // Restricts the CO and DE branches, the two that use a model, to the models allowed by
  // SQLModelosPermitidos.
  const QString permitidos = QString("SELECT ID_MODELO_DOCUMENTO FROM (") + SQLModelosPermitidos + ") X";
  // The leading space is needed, as the text is joined directly after WHERE.
  const QString ctes = " C.ID_CTE IN (SELECT NUMERO FROM KOVRA.CLAUSULA_IN WHERE CHAVE = 16)";
  // Shared by all four branches so that the columns of the union stay aligned; a column added here
  // reaches each of them.
  const QString colunas = " C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO";
  return "SELECT * FROM ("
         "SELECT M.ID_MODELO_DOCUMENTO, 'CO' TIPO, M.NOME_ARQUIVO, M.MODELO, M.TIPO TIPO_DOCUMENTO, M.DESCRICAO," + colunas +
         " FROM KOVRA_FIS.CTE C, KOVRA_VEN.PARAMETROS P, KOVRA.MODELO_DOCUMENTO M, KOVRA_FIS.CTE_VIAGEM_PEDIDO VP,"
         " KOVRA_FIS.CTE_VIAGEM V WHERE" + ctes + " AND C.TIPO_CTE IN (0, 3) AND P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
         " AND M.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO_CONTRATO AND VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO"
         " AND V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM AND V.SUBCONTRATACAO = 1 AND NOT" + SubcontratadoEmpresa +
         " AND M.ID_MODELO_DOCUMENTO IN (" + permitidos + ")"
         " UNION ALL "
         "SELECT M.ID_MODELO_DOCUMENTO, 'DE' TIPO, M.NOME_ARQUIVO, M.MODELO, M.TIPO TIPO_DOCUMENTO, M.DESCRICAO," + colunas +
         " FROM KOVRA_FIS.CTE C, KOVRA_VEN.DOCUMENTOS_TRANSPORTADORA D, KOVRA.MODELO_DOCUMENTO M WHERE" + ctes +
         " AND C.TIPO_CTE IN (0, 3) AND D.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND D.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL,"
         " 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE, 2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE,"
         " C.TOMADOR_ID_ENTIDADE) AND NOT EXISTS (SELECT 1 FROM KOVRA_FIS.CTE S WHERE S.ID_CTE_SUBSTITUIDO = C.ID_CTE)"
         " AND M.ID_MODELO_DOCUMENTO = D.ID_MODELO_DOCUMENTO AND M.ID_MODELO_DOCUMENTO IN (" + permitidos + ")"
         " UNION ALL "
         "SELECT NULL, 'CA', NULL, NULL, NULL, NULL," + colunas + " FROM KOVRA_FIS.CTE C WHERE" + ctes +
         " AND C.TIPO_CTE IN (0, 3) AND EXISTS (SELECT 1 FROM KOVRA_FIS.CTE_CARTA_FRETE F WHERE F.ID_CTE = C.ID_CTE)"
         " AND NOT" + SubcontratadoEmpresa +
         " UNION ALL "
         "SELECT NULL, 'AB', NULL, NULL, NULL, NULL," + colunas + " FROM KOVRA_FIS.CTE C, KOVRA_FIS.CTE_VIAGEM_PEDIDO VP"
         " WHERE" + ctes + " AND VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO AND EXISTS (SELECT 1 FROM"
         " KOVRA_FIS.CTE_VIAGEM_ABASTECIMENTO A, KOVRA_FIS.CTE T, KOVRA_FIS.CTE_VIAGEM_PEDIDO TP WHERE A.ID_CTE = T.ID_CTE"
         " AND TP.ID_CTE_VIAGEM_PEDIDO = T.ID_CTE_VIAGEM_PEDIDO AND TP.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM)"
         ") L ORDER BY ID_CTE, TIPO";
}

// The model's file name with the CT-e id before its extension, so that copies differ by CT-e.
QString NomeComCTe(const QString &nome, double idCte) {
  // "contrato.docx" with id 123 gives "contrato-123.docx", "a.b.doc" gives "a.b-123.doc", and a
  // name without extension just gets "-123" at its end. The id is written in fixed format because
  // the default would turn 1234567 into "1.23457e+06".
  const QFileInfo info(nome);
  const QString id = QString::number(idCte, 'f', 0);
  return info.suffix().isEmpty() ? nome + "-" + id : info.completeBaseName() + "-" + id + "." + info.suffix();
}

}  // namespace

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(TComponent *AOwner) : TF_Print_Form5(AOwner) {
  SetName("F_eDocImpressaoDocumentos");
  SetCaption("Impressão de Documentos");
  SetClientWidth(320);
  SetClientHeight(175);
  const auto caixa = [this](const QString &nome, const QString &texto, int y) {
    auto *c = CreateControl<TCheckBox>(this, this, nome);
    c->SetCaption(texto);
    c->SetBounds(24, y, 260, 20);
    return c;
  };
  chkContrato = caixa("chkContrato", "Contrato Prestação Serviço", 56);
  chkDeclaracao = caixa("chkDeclaracao", "Declaração", 84);
  chkCartaFrete = caixa("chkCartaFrete", "Carta Frete", 112);
  chkAbastecimento = caixa("chkAbastecimento", "Abastecimento Viagem", 140);
  ppQ_Reports = new TQuery(this);
  ppQ_Reports->SetName("ppQ_Reports");
  ppQ_Reports->SetDatabaseName("Data_Base");
  // Only the text is set here; the query is opened in FormShow, once key list 16 holds the ids.
  ppQ_Reports->SQL()->SetText(SQLReports());
  DiretorioTemp = RetornaDiretorioTemporario();
  Motor = std::make_unique<TModeloDocumentoMotor>(this, "RBspd_");
  Motor->LigaDetalhes = true;
}

void TF_eDocImpressaoDocumentos::advertencia(const QString &Texto, int Icone) {
  Application->MessageBox(Texto, ".:: Advertência ::.", Icone);
}

void TF_eDocImpressaoDocumentos::FormShow(TComponent *Sender) {
  TF_Print_Form5::FormShow(Sender);
  ppQ_Reports->Close();
  ppQ_Reports->Open();
  // All boxes start disabled and unticked; the rows then enable and tick the kinds that exist, so
  // a kind with no row cannot be chosen.
  for (TCheckBox *c : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) {
    c->SetEnabled(false);
    c->SetChecked(false);
  }
  for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
    const QString tipo = ppQ_Reports->FieldByName("TIPO")->AsString();
    // AB is the fallback, so a new TIPO added to the query would tick the fuelling box unless it
    // gets its own case.
    TCheckBox *c = tipo == "CO" ? chkContrato : tipo == "DE" ? chkDeclaracao : tipo == "CA" ? chkCartaFrete : chkAbastecimento;
    c->SetEnabled(true);
    c->SetChecked(true);
  }
  Software = OfficeAvailable();
}

// Anything but the print button previews, so the handler can serve both buttons.
void TF_eDocImpressaoDocumentos::B_VisualizaClick(TComponent *Sender) { processa(Sender != B_Imprime); }

void TF_eDocImpressaoDocumentos::B_ImprimeClick(TComponent *) { processa(false); }

void TF_eDocImpressaoDocumentos::processa(bool Visualiza) {
  if (!chkContrato->Checked() && !chkDeclaracao->Checked() && !chkCartaFrete->Checked() && !chkAbastecimento->Checked()) {
    advertencia("É Necessário Informar um Tipo de Documento!", MB_ICONWARNING);
    return;
  }
  // The whole selection is checked before any output, including rows of kinds that are not ticked.
  // One CT-e with form of emission 1 and a situation other than A stops the run; with another form
  // of emission it passes.
  for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next())
    if (ppQ_Reports->FieldByName("SITUACAO")->AsString() != "A" && ppQ_Reports->FieldByName("FORMA_EMISSAO")->AsInteger() == 1) {
      advertencia("O CT-e " + ppQ_Reports->FieldByName("NUMERO_DOCUMENTO")->AsString() +
                      " Não esta com situação Autorizada! Por favor Verifique.",
                  MB_ICONWARNING);
      return;
    }
  DocOffice.clear();
  if (chkContrato->Checked() || chkDeclaracao->Checked()) {
    cont = 0;
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
      const QString tipo = ppQ_Reports->FieldByName("TIPO")->AsString();
      // Skips unticked kinds, and also CA and AB, which are handled after the loop.
      if (!((tipo == "CO" && chkContrato->Checked()) || (tipo == "DE" && chkDeclaracao->Checked()))) continue;
      const double idCte = ppQ_Reports->FieldByName("ID_CTE")->AsFloat();
      const double idModelo = ppQ_Reports->FieldByName("ID_MODELO_DOCUMENTO")->AsFloat();
      try {
        // Key list 17 is cleared and refilled for each row, so it holds just the CT-e being
        // produced. A failure here skips the row, and cont does not advance.
        LimpaClausulaIn(17);
        InsereClausulaIn(17, idCte);
        ++cont;
      } catch (const std::exception &) {
        advertencia("Problemas ao buscar o modelo. Verifique o cadastro de modelos!", MB_ICONERROR);
        continue;
      }
      // Reports are handled before the Office test because they do not need that software; they
      // can still be printed where none is installed.
      if (ppQ_Reports->FieldByName("TIPO_DOCUMENTO")->AsString() == "R") {
        Motor->relatorio(idModelo, Visualiza, this, {}, CurrentReport);
        Motor->destroiConsultas();
        continue;
      }
      if (!Software) {
        advertencia("Não existe nenhum Software necessário para visualizar o documento!\nVerifique a instalação do "
                    "Microsoft Office ou OpenOffice",
                    MB_ICONERROR);
        continue;
      }
      // Each row creates the queries of its own model, and they are destroyed at the end of the
      // row, before the next model is taken.
      Motor->criaConsultas(idModelo, 'D');
      // A zero-based position among the rows handled so far, reports included: for a report
      // followed by two Office models, the merged documents get 1 and 2.
      int numero = cont - 1;
      const QStringList copias = Motor->mesclaDocumento(
          ppQ_Reports->FieldByName("MODELO")->AsBytes(), NomeComCTe(ppQ_Reports->FieldByName("NOME_ARQUIVO")->AsString(), idCte),
          DiretorioTemp, numero, false, [this](const QString &erro) { advertencia(erro, MB_ICONWARNING); });
      // Collects the copies of the whole run; the list was emptied at its start.
      DocOffice << copias;
      if (Visualiza)
        for (const QString &copia : copias) AbreArquivo(copia);
      else
        ImprimeCopiasOffice(copias, DiretorioTemp, QString(), 1);
      Motor->destroiConsultas();
    }
  }
  // The freight letter and the fuelling sheet are reports of the calling manager, on its own
  // CT-e selection.
  if (Acoes.cartaFrete || Acoes.abastecimento) {
    // The callbacks take a print flag, the opposite of Visualiza. The warning below appears only
    // when neither callback was given.
    if (chkCartaFrete->Checked() && Acoes.cartaFrete) Acoes.cartaFrete(!Visualiza);
    if (chkAbastecimento->Checked() && Acoes.abastecimento) Acoes.abastecimento(!Visualiza);
  } else if (chkCartaFrete->Checked() || chkAbastecimento->Checked())
    MessageDlg("Operação não disponível: a carta frete e o abastecimento da viagem são impressos pelo Gerenciador "
               "e-Doc, que não está aberto.",
               mtWarning, {mbOK});
  Application->MessageBox("Processo Concluído!", ".:: Aviso ::.", MB_ICONINFORMATION);
}

// The key list is refilled before the form shows, because FormShow runs the query that reads it.
// Acoes is likewise set before ShowModal, since processa uses it while the form is open. The guard
// frees the form when the function ends.
void ExibeImpressaoDocumentosCTe(const QList<double> &IdsCTe, const TAcoesImpressaoDocumentos &Acoes) {
  LimpaClausulaIn(16);
  for (double id : IdsCTe) InsereClausulaIn(16, id);
  F_eDocImpressaoDocumentos = new TF_eDocImpressaoDocumentos(Application);
  std::unique_ptr<TF_eDocImpressaoDocumentos> guarda(F_eDocImpressaoDocumentos);
  F_eDocImpressaoDocumentos->Acoes = Acoes;
  F_eDocImpressaoDocumentos->ShowModal();
  F_eDocImpressaoDocumentos = nullptr;
}
