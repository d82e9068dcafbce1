// The commercial documents of a load's notes: the bank slips generated right after the
// send, and the receipts button.
#include <memory>
#include "Dialogs.h"
#include "Forms.h"
#include "SysUtils.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_eDoc_HomologacaoBoletos.h"
#include "U_eDoc_Impressao_Comprovantes.h"

namespace {

QString Mensagem(const std::exception &e) { return QString::fromUtf8(e.what()); }

// The flag counts only when it is exactly 1; a null becomes 0 through nvl, and a company without a
// parameter row also answers false.
bool DevolucaoEntradaBoleto(double empresa) {
  auto q = NovaConsulta("select nvl(devolucao_entrada_boleto, 0) flag from kovra_mat.parametro_materiais"
                        " where codigo_empresa = :codigo_empresa");
  q->ParamByName("codigo_empresa")->SetAsFloat(empresa);
  q->Open();
  return !q->IsEmpty() && q->FieldByName("flag")->AsInteger() == 1;
}

}  // namespace

// Runs the query again and lets the remittance type choose the route: SM goes through
// enviarBoletosNotas with the notes, while PM, PA and PG go to gerarBoletosPlugBoleto. Another
// type does nothing. Errors end as a red log line and do not reach the caller.
void TF_eDoc::gerarBoletosCarga(TQuery *Q) {
  try {
    Q->Close();
    Q->Open();
    if (Q->IsEmpty()) return;
    QString tipo;
    retornaTipoRemessa(tipo);
    Q->First();
    if (tipo == "SM") {
      // FindField gives null when the query lacks the column, where FieldByName would raise. The
      // first note decides for the whole load: a filled linha_digitavel passes 1, a blank or
      // absent one passes 0.
      TField *linha = Q->FindField("linha_digitavel");
      enviarBoletosNotas(Q, linha && !linha->AsString().trimmed().isEmpty() ? 1 : 0);
    } else if (tipo == "PM" || tipo == "PA" || tipo == "PG") {
      gerarBoletosPlugBoleto();
    }
  } catch (const EAbort &) {
    // An abort must leave the method as an abort, so this handler stands before the general one
    // that only logs.
    throw;
  } catch (const std::exception &E) {
    exibirLog(Mensagem(E), clRed);
  }
}

void TF_eDoc::enviarBoletosNotas(TQuery *Q, int operacao) {
  // Empties both keys on each way out, early returns and exceptions included. The destructor
  // swallows errors because one escaping during unwinding would end the program.
  struct TLimpa {
    ~TLimpa() {
      try {
        LimpaClausulaIn(7);
        LimpaClausulaIn(9);
      } catch (...) {
      }
    }
  };
  try {
    // Declared inside the try so that the keys are already empty when a handler below starts
    // logging.
    TLimpa limpa;
    if (!Q->Active() || Q->IsEmpty()) return;
    // Read before keys 7 and 9 are filled (it uses key 9 itself).
    QString tipo;
    retornaTipoRemessa(tipo);
    Q->First();
    const bool devolucao = DevolucaoEntradaBoleto(Q->FieldByName("codigo_empresa")->AsFloat());
    const bool origemDevolucao = Q->FieldByName("origem")->AsString() == "DE";
    LimpaClausulaIn(7);
    for (Q->First(); !Q->Eof(); Q->Next()) {
      // With the company flag off, notes A with a blank origin, A with DE and C with a blank
      // origin leave just the first in key 7.
      if (Q->FieldByName("situacao")->AsString() != "A") continue;
      if (Q->FieldByName("origem")->AsString() == "DE" && !devolucao) continue;
      InsereClausulaIn(7, Q->FieldByName("id_nota_fiscal")->AsFloat());
    }
    // The loop left Q at its end, and the company is read from the current row again further down.
    Q->First();
    auto documentos = NovaConsulta(SQLDocumentosFinanceiros);
    documentos->SetName("Q_Documentos_Financeiros");
    documentos->Open();
    LimpaClausulaIn(9);
    QStringList notas;
    for (; !documentos->Eof(); documentos->Next())
      if (documentos->FieldByName("duplicata")->AsString() != "S") {
        InsereClausulaIn(9, documentos->FieldByName("sequencial_nota_saida")->AsFloat());
        notas.prepend(documentos->FieldByName("sequencial_nota_saida")->AsString());
      }
    // The type is tested here as well, so a direct call with a type other than SM sends nothing.
    if (notas.isEmpty() || tipo != "SM") return;
    // A load whose first note is a return overrides the 0 or 1 given by the caller.
    if (origemDevolucao && devolucao) operacao = 2;
    exibirLog("", clBlack);
    if (!boletosHomologados()) return;
    std::unique_ptr<TF_eDocImpressaoBoleto> boletos(new TF_eDocImpressaoBoleto(Application));
    F_eDocImpressaoBoleto = boletos.get();
    // notes paid otherwise than by slip: the send stays a success, the clerk is told once
    if (!boletos->ExisteBoletoDasNotas()) {
      MessageDlg("Não há boletos a serem impressos !", mtInformation, {mbOK});
      return;
    }
    exibirLog("Iniciando geração e envio dos Boletos...", clBlack);
    boletos->Empresa = Q->FieldByName("codigo_empresa")->AsFloat();
    boletos->SetEnviaBoletoApenasSeNaoExistir(1);
    // The number becomes a TOperacaoBoleto by plain cast, so the 0, 1 and 2 chosen above depend on
    // the values of that enum.
    if (boletos->GerenciarGeracaoBoleto(TOperacaoBoleto(operacao), true, false))
      exibirLog("Geração dos Boletos Concluída...", clGreen);
    else
      exibirLog("Falha no Envio dos Boletos!", clRed);
  } catch (const EAbort &) {
    throw;
  } catch (const std::exception &E) {
    exibirLog(Mensagem(E), clRed);
  }
}

bool TF_eDoc::boletosHomologados() {
  return BoletosHomologadosDasNotas(false);
}

int TF_eDoc::geraDocumentoSemValidadeFiscal(int id_nota_fiscal) {
  return retornaGeraDocSemValidadeFiscal(this, id_nota_fiscal);
}

// Splits the selection in two before printing: the accepted ids refill key 1 and open the options,
// and the refused numbers are gathered for one warning at the end.
void TF_eDoc::btnComprovanteClick(TComponent *) {
  TQuery *selecao = selecionarNFe();
  if (selecao->IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para Impressão do Comprovante!", mtWarning, {mbOK}, 0);
    return;
  }
  QStringList recusadas;
  QList<double> imprimiveis;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) {
    const QString situacao = selecao->FieldByName("situacao")->AsString();
    const double id = selecao->FieldByName("id_nota_fiscal")->AsFloat();
    // The tests run from cheap to costly: the call is made only for a note neither A nor C whose
    // forma_emissao is 1, and a nonzero answer still lets it print.
    if (situacao == "A" || situacao == "C" || selecao->FieldByName("forma_emissao")->AsInteger() != 1 ||
        geraDocumentoSemValidadeFiscal(int(id)) != 0)
      imprimiveis << id;
    else
      recusadas << selecao->FieldByName("numero_documento")->AsString();
  }
  // The receipts print the printable notes only.
  LimpaClausulaIn(1);
  for (double id : imprimiveis) InsereClausulaIn(1, id);
  LimpaClausulaIn(13);
  if (!imprimiveis.isEmpty()) {
    // Created without an owner, so the unique_ptr frees it; the check boxes can still be read
    // after ShowModal returns.
    std::unique_ptr<TF_eDoc_Impressao_Comprovantes> opcoes(CreateForm<TF_eDoc_Impressao_Comprovantes>(nullptr));
    if (opcoes->ShowModal() == mrOk) {
      if (opcoes->cbxComprovanteEntrega->Checked()) imprimeComprovante(13, opcoes->vVisualiza);
      if (opcoes->cbxRelacaoCanhotos->Checked()) imprimeCanhotos(opcoes->vVisualiza);
    }
  }
  if (!recusadas.isEmpty())
    MessageDlg("Os Documentos " + recusadas.join(", ") +
                   " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\rOS outros "
                   "Documentos Selecionados foram impressos!",
               mtWarning, {mbOK}, 0);
}
