// "&Importar": the checks, then one transaction that writes the invoice header, the merged
// items with their taxes, the mapping memory, the cost rows, the bills and the related
// documents; after the commit the invoice is closed, an NF-e confirmed to the tax authority
// and the header opened. A failure inside rolls everything back and names the invoice.
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_KOVRA_Decimal.h"
#include "U_Utils.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Titulo_Pagar_Nota_Entrada.h"
#include "U_Nota_Entrada_Novo.h"

#include <Dialogs.h>
#include <StdCtrls.h>
#include <SupplierDocument.h>
#include <cxEdits.h>
#include <spdNFe.h>

#include <optional>

namespace {

// This is day zero of the VCL date type, the value an empty date edit gives back. Comparing with
// it is how the checks tell "no date typed" from a real day.
const QDate DataVazia(1899, 12, 30);

// Text from the document and doubles from the fields both become decimals here, so that sums and
// comparisons of money do not gather binary rounding noise.
TDecimal Texto(const QString &t) { return TDecimal::FromText(t); }
TDecimal Dec(TField *f) { return TDecimal::FromDouble(f->AsFloat()); }

}  // namespace

// Control does not come back from this method: it ends in an Exception when unattended, or in a
// message box followed by Abort. Callers count on that and put no return after it. The two ways
// out differ on purpose in B_GravaClick, which lets an abort pass in silence but adds the invoice
// number to an Exception.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Falha(const QString &Mensagem) {
  if (vImportacaoAutomatica) throw Exception(Mensagem);
  Application->MessageBox(Mensagem, ".:: Informação ::.", MB_ICONINFORMATION);
  Abort();
}

// A null flag converts to 0 and so reads as "order not required"; the value 1 alone makes the
// purchase order compulsory.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CategoriaExigeOrdemCompra(double Categoria) {
  return RetornaCampo("KOVRA_MAT.CATEGORIA_NOTA_ENTRADA", "OBRIGATORIO_ORDEM_COMPRA", "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                      Categoria)
             .toInt() == 1;
}

// A material may use a warehouse once a stock row exists for the pair. The false result is reached
// on the attended path alone, after the clerk has seen the message; an unattended import leaves by
// exception. A caller must therefore still stop on false, as AbreItemAgrupado does with Abort.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AlmoxarifadoPermitido(double Almoxarifado, double Material) {
  if (ExisteLinha("SELECT 1 FROM KOVRA_MAT.ESTOQUE WHERE CODIGO_ALMOXARIFADO = :A AND CODIGO_MATERIAL = :M",
                  {{"A", Almoxarifado}, {"M", Material}}))
    return true;
  const QString texto = "ATENÇÃO: O almoxarifado " + QString::number(Almoxarifado) +
                        " não está permitido para o material/produto " + QString::number(Material) +
                        "!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.";
  if (vImportacaoAutomatica) throw Exception(texto);
  MessageDlg(texto, mtInformation, {mbOK});
  return false;
}

// These checks run before the transaction opens, so a refusal here has nothing to undo. They go
// from the cheapest to the ones that query the database, and a failed one ends the save through
// Falha, an exception or Abort. The cursors of the bills and of the related documents are moved on
// the way.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ValidaAntesDeGravar() {
  bool numero = false;
  const double categoria = edt_CategoriaEntrada->Text().trimmed().toDouble(&numero);
  // The member changes only for a number other than zero. GravaNotaEntrada and gravaParametrosCte
  // read this member later, not the edit, so it has to be set before the save goes on.
  if (numero && categoria != 0) FSeqCategoriaEntrada = categoria;
  // dates against the server's day, not the workstation's
  const QDate hoje = DateTimeToQDateTime(RetornaDataHoraServidor()).date();
  // The VCL raises an error when focus is given to a control that is hidden or disabled. In an
  // unattended import the form is not shown, and without the test that error would hide the real
  // message.
  const auto foco = [](TWinControl *c) {
    if (c->CanFocus()) c->SetFocus();
  };
  // An empty date lies far before today, so the "later than today" test below would accept it. It
  // needs its own check first.
  if (edt_Data->Date() == DataVazia) {
    foco(edt_Data);
    Falha(Prefixo() + "Operação não realizada! Data Entrada deve ser informada");
  }
  if (edt_Data->Date() > hoje) {
    foco(edt_Data);
    Falha(Prefixo() + "Operação não realizada! Data Entrada não pode ser superior a data atual.");
  }
  if (edt_DataEmi->Date() == DataVazia || edt_DataEmi->Date() > hoje) {
    foco(edt_DataEmi);
    Falha(Prefixo() + "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.");
  }
  // The query has to be open as well as the number typed: later steps read DEVOLUCAO,
  // NOTA_COMPLEMENTO and RELACIONAR_DOCUMENTOS straight from its current row.
  if (!numero || categoria == 0 || !q_CategoriaEntrada->Active()) {
    foco(edt_CategoriaEntrada);
    Falha(Prefixo() + "Operação não realizada! Categoria de Entrada deve ser informada.");
  }
  // the older screens ask only the dates and the category before their transaction
  if (Geracao != gmV3) return;
  if (gbOrdemCompra->Visible() && CategoriaExigeOrdemCompra(categoria) && RxMemoryOrdemCompra->IsEmpty())
    Falha("Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório.");
  // The contract number must be a whole number other than zero, since the header insert converts
  // the same text again without checking it. An empty due date passes, and a due date equal to the
  // entry date passes too; a due date one day earlier is refused.
  if (contrato_despesa == 1) {
    bool inteiro = false;
    const int contrato = edtContrato->Text().trimmed().toInt(&inteiro);
    if (!inteiro || contrato == 0)
      Falha("Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria Informada é "
            "Obrigatório.");
    // (the due date may have come from the lookup, or the entry date changed after it)
    if (edtDataVencimento->Date() != DataVazia && edtDataVencimento->Date() < edt_Data->Date())
      Falha("Operação não realizada! A data de entrada da nota não pode ser maior que a data de vencimento da parcela "
            "do título do contrato");
  }
  if (ordem_compra_animais == 1 && RxMemoryOcAnimais->IsEmpty())
    Falha("Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada é "
          "Obrigatório.");
  if (solicita_boletim_ocorrencia == 1 && RxMemoryBO->IsEmpty())
    Falha("Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é "
          "Obrigatório.");
  // every bill's supplier, not only the one under the cursor
  for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next()) {
    // The supplier number is cut to an integer before it is compared, because the grid field holds
    // it as a floating value. Bills of the invoice's own supplier need no question.
    if (int(RxMTitulos->FieldByName("Fornecedor")->AsFloat()) == codFornecNf) continue;
    const QString pergunta = "O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r"
                             "Deseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor "
                             "da nota?";
    // Nobody can answer the question in an unattended import, so a different supplier counts as a
    // refusal and the question itself becomes the error text.
    if (vImportacaoAutomatica) throw Exception(pergunta);
    if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) {
      Application->MessageBox("Operação não realizada!", ".:: Informação ::.", MB_ICONINFORMATION);
      Abort();
    }
    // One "yes" covers the remaining bills: the question does not name a bill, so asking it again
    // for the next one would tell the clerk nothing new.
    break;
  }
  if (vTipoDocumento == "CTe") {
    // A transport document is accepted when each invoice it refers to is already recorded and
    // finished: an entry (E) must be in situation F, an outgoing one (S) in situation I. The first
    // row returned for the key decides. An empty text means the reference passed, and the first
    // one that fails stops the save.
    for (RxMemoryDocRelacionados->First(); !RxMemoryDocRelacionados->Eof(); RxMemoryDocRelacionados->Next()) {
      const QString chave = RxMemoryDocRelacionados->FieldByName("chaveacesso")->AsString();
      auto q = NotasDaChave();
      q->ParamByName("EMPRESA")->SetAsFloat(CodigoEmpresa);
      q->ParamByName("CHAVE")->SetAsString(chave);
      q->Open();
      QString texto;
      if (q->IsEmpty())
        texto = "Atenção! Não foi encontrada a Nota de Entrada ou Saída correspondente a Nota informada em "
                "\"Documentos Referenciados\"!\rChave de acesso: " + chave + "\rÉ necessário lança-la primeiro.";
      else if (q->FieldByName("TIPO")->AsString() == "E" && q->FieldByName("SITUACAO")->AsString() != "F")
        texto = "Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" não está "
                "\"FECHADA\"!\rChave de acesso: " + chave + "\rÉ necessário fechar essa nota primeiro.";
      else if (q->FieldByName("TIPO")->AsString() == "S" && q->FieldByName("SITUACAO")->AsString() != "I")
        texto = "Atenção! A Nota de Saida correspondente a Nota informada em \"Documentos Referenciados\" não está "
                "\"AUTORIZADA\"!\rChave de acesso: " + chave + "\rÉ necessário verificar a situação da nota primeiro.";
      if (texto.isEmpty()) continue;
      if (vImportacaoAutomatica) throw Exception(texto);
      MessageDlg(texto, mtError, {mbOK});
      Abort();
    }
  }
}

// The save has three stages: checks, one transaction, and the work on the invoice once it is
// committed. The variable gravada marks the border between the last two, and the handlers at the
// end read it to decide whether to say "not imported" or "imported, but something failed
// afterwards".
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(TComponent *) {
  ValidaAntesDeGravar();
  // The connection is taken from the category query, so the transaction opened here is on the
  // database that query uses.
  TDatabase *banco = q_CategoriaEntrada->Database();
  // never inside somebody else's transaction: the invoice is all or nothing of its own
  if (banco->InTransaction()) throw Exception("Erro ao importar nota " + NumeroNota + " - há uma transação em aberto");
  double sequencial = 0;
  bool gravada = false;
  // MostraNaLista fills this list with the browser's filter values, and each way out of the try
  // block puts them back. RestauraLista empties the list, so when a failure comes after the normal
  // restore, the second call changes nothing.
  TFiltrosLista filtros;
  const auto RestauraFiltros = [&] { RestauraLista(filtros); };
  try {
    // the rows are walked, sorted and merged with the grids held back until the invoice is written
    std::optional<TControlsDisabled> itens(std::in_place, RxMemoryData), custos(std::in_place, RxMDistribuicaoCusto);
    // From here to Commit a failure must leave through an exception: the handlers below do the
    // rollback, and a plain return would leave the transaction open.
    banco->StartTransaction();
    // The lock has to come after StartTransaction, because it belongs to the transaction and is
    // released by its commit or rollback. It also comes before the other steps, so a duplicate is
    // refused before any work is done.
    TravaChave();
    // A row still being edited or inserted is posted first, so that the sorts, sums and walks
    // below work with what the clerk typed last.
    for (TRxMemoryData *t : {RxMemoryData, RxMDistribuicaoCusto})
      if (t->State() != dsBrowse) t->Post();
    VerificaLinhasMapeamento();
    // 14: the splits proposed from the orders, the unattended caller's account taking the
    // whole value, and the freight's own rows
    PropoeDistribuicaoNota();
    // The account arrives from ConduzMapeamento. Both conditions are needed: an interactive
    // import, or an unattended one whose account is 0, keeps the proposed rows and gets the
    // freight rows as well.
    const bool contaDoChamador = vImportacaoAutomatica && MultiCte_CONTA > 0;
    if (contaDoChamador) DivisaoDoChamador();
    // the caller's account already carries the freight: its own rows would count it twice
    if (!contaDoChamador) DistribuiCustoFrete();
    // The checks follow the proposals because they must judge the cost rows as they will be
    // written. VerificaEmitente must also run before the header and the supplier memory, since
    // outside returns it finds the supplier code that both of them store.
    VerificaDistribuicao();
    VerificaTitulos();
    VerificaEmitente();
    // 19: the header
    RxMemoryData->SortOnFields("ProdutoPara");
    sequencial = RetornaProximoSequencial("KOVRA_MAT.SQ_NOTA_ENTRADA");
    if (F_Nota_Entrada_Detalhe_Novo) F_Nota_Entrada_Detalhe_Novo->SequenceNotaEntradaImportacao = sequencial;
    // The header goes in first. The steps after it write rows that carry its number, and
    // GravaTitulos even builds each new bill by selecting from the header row, so without it that
    // insert would add nothing.
    GravaNotaEntrada(sequencial);
    GravaOrdensCompraAnimais(sequencial);
    GravaBoletinsOcorrencia(sequencial);
    // 22-25: memory and items
    GravaMaterialFornecedor();
    // Merging comes before GravaItens, which walks the merged table, and before GravaDistribuicao,
    // which uses the warehouse remembered by the merge when a cost row has none of its own.
    AgrupaItens();
    GravaMemoriaCategoria();
    GravaItens(sequencial);
    // 26-28
    GravaDistribuicao(sequencial);
    GravaOrdensCompra(sequencial);
    GravaTitulos(sequencial);
    GravaDocumentosRelacionados(sequencial);
    // 29
    ExecutaComando("BEGIN kovra_pcp.pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(p_sequencial_nota_entrada => :N); END;",
                   {{"N", sequencial}});
    // The document text is stored inside the same transaction, so an invoice cannot be committed
    // without this update having run.
    GravaArquivoXML(sequencial);
    vImportadaComInconsistencias = false;
    vNotaImportada = true;
    banco->Commit();
    gravada = true;
    // The two guards are released by hand because the work below still runs inside this block. If
    // an exception comes earlier, the optionals release them as the block unwinds.
    itens.reset();
    custos.reset();

    // phase 3: the invoice exists whatever follows
    if (F_Nota_Entrada_Novo) {
      // The panel is centred by hand and repainted at once, because the closing below runs on this
      // same thread and would otherwise hold back its painting until it ended.
      if (!vImportacaoAutomatica) {
        pnlGerandoNota->SetLeft(ClientWidth() / 2 - pnlGerandoNota->Width() / 2);
        pnlGerandoNota->SetTop(ClientHeight() / 2 - pnlGerandoNota->Height() / 2);
        pnlGerandoNota->SetVisible(true);
        pnlGerandoNota->Repaint();
      }
      TF_Nota_Entrada_Detalhe_Novo *cabecalho = F_Nota_Entrada_Novo->Detalhe;
      if (cabecalho) cabecalho->SequenceNotaEntradaImportacao = sequencial;
      // The browser query is narrowed to the new invoice before the header uses it as its main
      // table, so the closing works on this invoice and not on the row the clerk had selected
      // before.
      TQuery *q = MostraNaLista(sequencial, filtros);
      if (cabecalho) {
        cabecalho->MainTable = q;
        // the new invoice is open, whatever note the header showed last: its run closes it
        cabecalho->NotaAberta = true;
        cabecalho->b_conferir_nota->SetCaption("&Fechar Nota");
        // A failure while closing does not undo the import, which is already committed. The
        // handler rolls back the transaction the closing may have left open, notes the
        // inconsistency and lets the flow go on. It catches everything, aborts included, so the
        // cause is not passed on.
        try {
          // nobody answers a box of an unattended import's closing: each is raised, the import
          // reports its inconsistency
          std::optional<TUnattendedDialogs> semCaixas;
          // The guard lives in an optional so that it exists only for unattended imports; it ends
          // with the try block, before the messages further down.
          if (vImportacaoAutomatica) semCaixas.emplace(false);
          cabecalho->b_conferir_notaClick(this);
        } catch (...) {
          if (banco->InTransaction()) banco->Rollback();
          vImportadaComInconsistencias = true;
        }
      }
      pnlGerandoNota->SetVisible(false);
    }
    // There are three endings. A clerk sees a warning or a success message, an unattended import
    // that closed well ends in silence, and one with inconsistencies ends in an exception, since
    // its caller has no screen to read.
    if (!vImportacaoAutomatica) {
      if (vImportadaComInconsistencias) {
        Application->MessageBox("Documento " + NumeroNota + " - Importado com inconsistências!", "Atenção", MB_ICONWARNING);
      } else {
        // The confirmation is sent only when a clerk is present and the closing left no
        // inconsistency. It throws when it is refused; as the invoice is committed by then, the
        // handlers report it as a failure after the save.
        if (nEspecie == "NFE") ConfirmaDestinatario();
        Application->MessageBox("Documento " + NumeroNota + " - Dados Importados com sucesso.", "Informação",
                                MB_ICONINFORMATION);
      }
    } else if (vImportadaComInconsistencias) {
      // The handler below compares the message with this exact text to tell it from other failures
      // after the commit. Change one and the other must change too, or the caller would get a
      // different kind of message.
      throw Exception("Multi CTe importado com inconsistências");
    }
    // The header is opened while the browser query still shows the new invoice, which is why the
    // filters are restored after this call and not before.
    if (F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->Detalhe && !vImportacaoAutomatica)
      F_Nota_Entrada_Novo->Detalhe->AlteraRegistro(F_Nota_Entrada_Novo->Q_Nota_Entrada);
    RestauraFiltros();
  } catch (const EAbort &) {
    RestauraFiltros();
    // This handler stands before the general one because an abort is also a std::exception and
    // would be caught there, giving the clerk a second message. The rollback is conditional, as
    // the abort may come after the commit, when no transaction is open.
    if (banco->InTransaction()) banco->Rollback();
    // After the commit silence would mislead, since the invoice exists. The abort is therefore
    // turned into an ordinary exception that gives its sequence number.
    if (gravada) throw FalhaDepoisDaGravacao(sequencial, TextoDaFalha(EAbort()));
    // the refusal already told the clerk why: nothing more is said, and nothing was written
    throw;
  } catch (const std::exception &e) {
    RestauraFiltros();
    if (banco->InTransaction()) banco->Rollback();
    const QString mensagem = TextoDaFalha(e);
    // after the commit the invoice stays: the clerk (or the caller's log) is told it exists
    if (gravada && mensagem != "Multi CTe importado com inconsistências") throw FalhaDepoisDaGravacao(sequencial, mensagem);
    // Two cases arrive here: a failure before the commit, with its work rolled back, and the
    // inconsistency of an unattended import, whose invoice stays recorded. The number of the
    // invoice is added for both.
    throw Exception("Erro ao importar nota " + NumeroNota + " - " + mensagem);
  }
  // The form closes after a successful save. The handlers above throw, so on a failure it stays
  // open with the clerk's mapping.
  Close();
}

// Prepares the merged row under the cursor for writing: it draws the item number, gives the
// material back through the reference, and checks warehouse and unit. It leaves the row in edit
// mode, so the caller may set its fields and has to post it. A number drawn before a refusal is
// simply lost, as sequences do not roll back.
double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AbreItemAgrupado(double &Material) {
  const auto a = [this](const char *c) { return RxMemoryDataAux->FieldByName(c); };
  const double item = RetornaProximoSequencial("KOVRA_MAT.SQ_ITEM_ENTRADA");
  Material = a("ProdutoPara")->AsString().toDouble();
  if (!AlmoxarifadoPermitido(a("CodigoAlmoxarifado")->AsFloat(), Material)) Abort();
  validaUnidadeMedida(a("UnidadeMaterial")->AsString());
  RxMemoryDataAux->Edit();
  return item;
}

TDecimal TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BaseCalculada() const {
  const auto a = [this](const char *c) { return Dec(RxMemoryDataAux->FieldByName(c)).RoundHalfEven(2); };
  return a("ProdutoValor") - a("DescontoItem") + a("DespesasAcessorias") + a("ValorFrete");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaArquivoXML(double Sequencial) {
  ExecutaComando("UPDATE KOVRA_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :XML WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                 {{"XML", QString::fromUtf8(Doc->Text())}, {"N", Sequencial}});
}

// Gives one text for a failure of either kind. Exceptions of the application keep their own
// message; for the others what() is read as UTF-8. The abort is tested first because it has no
// useful text of its own.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TextoDaFalha(const std::exception &Falha) {
  // an abort follows a message that said why: the clerk is not told "Operation aborted"
  if (dynamic_cast<const EAbort *>(&Falha)) return "o passo foi interrompido pelo aviso anterior";
  const auto *e = dynamic_cast<const Exception *>(&Falha);
  return e ? e->Message() : QString::fromUtf8(Falha.what());
}

Exception TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FalhaDepoisDaGravacao(double Sequencial, const QString &Texto) const {
  // The format 'f' with no decimals matters: by default Qt writes a double with six significant
  // digits, so sequence 1234567 would read 1.23457e+06.
  return Exception("Nota de entrada " + NumeroNota + " importada (sequencial " + QString::number(Sequencial, 'f', 0) +
                   "); depois da gravação falhou: " + Texto);
}

// Saves the present filter values, then reopens the browser with each situation switched on, the
// company set and the sequence number of the new invoice. Saving has to come first, because the
// same parameters are overwritten a few lines below. A parameter this query lacks is skipped while
// saving.
TQuery *TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MostraNaLista(double Sequencial, TFiltrosLista &Filtros) {
  TQuery *q = F_Nota_Entrada_Novo->Q_Nota_Entrada;
  // the browser's own filters come back once the clerk is done with the new invoice
  for (const char *p : {"ELIMINAR_FILTRO_DATA", "ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA",
                        "DENEGADA", "AG_ANALISE", "ANALISADO", "CODIGO_EMPRESA", "SEQUENCIAL_NOTA_ENTRADA"})
    if (TParam *f = q->Params().FindParam(p)) Filtros.emplace_back(p, f->Value());
  // The query is closed before its parameters change and opened again after, so that the new
  // values take effect.
  q->Close();
  if (TParam *f = q->Params().FindParam("ELIMINAR_FILTRO_DATA")) f->SetAsInteger(1);
  for (const char *p : {"ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA", "DENEGADA", "AG_ANALISE",
                        "ANALISADO"})
    q->ParamByName(p)->SetAsString("S");
  q->ParamByName("CODIGO_EMPRESA")->SetAsFloat(CodigoEmpresa);
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Sequencial);
  q->Open();
  q->Locate("SEQUENCIAL_NOTA_ENTRADA", Sequencial);
  return q;
}

// Puts the saved values back into the parameters but does not reopen the query: the new invoice
// stays on view until the browser next opens it. With no browser form there is nothing to restore.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RestauraLista(TFiltrosLista &Filtros) {
  if (!F_Nota_Entrada_Novo) return;
  TQuery *q = F_Nota_Entrada_Novo->Q_Nota_Entrada;
  for (const auto &[p, v] : Filtros)
    if (TParam *f = q->Params().FindParam(p)) f->SetValue(v);
  Filtros.clear();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TravaChave() {
  // one live invoice per company and key: a second clerk waits here, then finds it
  const QString chave = QString(ChaveAcessoNFe).remove("NFe");
  // The lock key joins company and access key, so other invoices are not held up; two keys that
  // happen to share a hash would merely wait for each other. The lock lasts until the transaction
  // ends, which means the one who waited runs the search below after the first import is committed
  // or undone.
  ExecutaComando("SELECT PG_ADVISORY_XACT_LOCK(HASHTEXT('nota_entrada:' || :EMPRESA || ':' || :CHAVE)) FROM DUAL",
                 {{"EMPRESA", QString::number(CodigoEmpresa, 'f', 0)}, {"CHAVE", chave}});
  // A null situation is read as 'A', thus as a live invoice; compared directly, null <> 'C' is not
  // true and the duplicate would slip through. An invoice whose situation begins with C does not
  // count, so a cancelled document can be imported again.
  if (ExisteLinha("SELECT 1 FROM KOVRA_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :EMPRESA AND CHAVE_ACESSO_NFE = :CHAVE\n"
                  "   AND SUBSTR(NVL(SITUACAO, 'A'), 1, 1) <> 'C'",
                  {{"EMPRESA", CodigoEmpresa}, {"CHAVE", chave}}))
    throw Exception("Uma nota de entrada com a chave de acesso " + chave + " já existe cadastrada no sistema");
}

// Checks that each row has its target product, CFOP and tax situations. The screen generations
// differ in the order of the search, which decides what message the clerk sees first, and in how
// many rules they apply.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VerificaLinhasMapeamento() {
  static const std::pair<const char *, const char *> exigidos[] = {
      {"ProdutoPara", "produto"}, {"CfopPara", "CFOP"}, {"IcmsPara", "ICMS"}, {"IpiPara", "IPI"}, {"CofinsPara", "Pis/Cofins"}};
  // the first generation searches the whole grid one field after another, and asks nothing more
  if (Geracao == gmV1) {
    // With fields outside and rows inside, a missing product on the last row is reported before a
    // missing CFOP on the first one.
    for (const auto &[c, nome] : exigidos)
      for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next())
        if (RxMemoryData->FieldByName(c)->AsString().trimmed().isEmpty())
          Falha(QString("Existe campo Para do ") + nome + " que deve ser informado.");
    return;
  }
  // 13: the mapping complete; a row that only sets its material's quantity is not asked
  RxMemoryData->SortOnFields("ProdutoPara;AgruparMaterial");
  for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next()) {
    const auto vazio = [this](const char *c) { return RxMemoryData->FieldByName(c)->AsString().trimmed().isEmpty(); };
    // The flag is read from its text: whatever starts with T or t counts as marked, and an empty
    // value as not marked.
    const bool agrupa = RxMemoryData->FieldByName("AgruparMaterial")->AsString().left(1).toUpper() == "T";
    if (!agrupa) {
      for (const auto &[c, nome] : exigidos)
        if (vazio(c)) Falha(Prefixo() + "Existe campo Para do " + nome + " que deve ser informado.");
      VerificaDirecaoCFOP();
      const QString cfop = RxMemoryData->FieldByName("CfopPara")->AsString();
      // The length rule holds for the second generation only: the first has returned above and the
      // third is excluded here. A target such as "110" is refused, "1102" passes.
      if (Geracao != gmV3 && cfop.length() < 4)
        Falha(" - O Campo CFOP Para " + cfop + " não pode ser menor que 4 dígitos.");
    }
    // This stands outside the block for unmarked rows, so when the return of goods sent out is
    // being recorded, marked rows must name their dispatch note as well.
    if (vRealizaApontamentoRetornoNotaRemessa == 1 && RxMemoryData->FieldByName("SequencialNotaSaida")->AsInteger() == 0)
      Falha("Existe campo Nota Remessa que deve ser informado.");
  }
}

// Compares, for each product applied directly, the value of its items with the sum of its cost
// rows. With no decimals, 100.50 and 100.40 both round to 100 and pass on the older screens; with
// two decimals the third generation refuses them.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VerificaDistribuicao() {
  // 15: cost rows against the direct-application items; the older screens compare whole units
  // (halves to even) and leave the ICMS ST out
  const int casas = Geracao == gmV3 ? 2 : 0;
  // The filter comes off before the copy, so that rows hidden from the grid by it are counted too.
  RxMDistribuicaoCusto->SetFiltered(false);
  RxMDistribuicaoCustoAux->EmptyTable();
  for (RxMDistribuicaoCusto->First(); !RxMDistribuicaoCusto->Eof(); RxMDistribuicaoCusto->Next()) {
    RxMDistribuicaoCustoAux->Append();
    for (const char *c : {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "CodigoObjetoCusto", "Valor"})
      RxMDistribuicaoCustoAux->FieldByName(c)->SetValue(RxMDistribuicaoCusto->FieldByName(c)->Value());
    RxMDistribuicaoCustoAux->Post();
  }
  // A product that appears on several rows is listed once, so it is summed and compared once.
  QStringList diretos;
  for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next())
    if (RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger() == 1 &&
        !diretos.contains(RxMemoryData->FieldByName("ProdutoPara")->AsString()))
      diretos << RxMemoryData->FieldByName("ProdutoPara")->AsString();
  for (const QString &p : diretos) {
    TDecimal S, D;
    // The sum takes in the rows of the product whether or not each of them is marked as direct
    // application; one marked row is enough to put the product on the list.
    for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next())
      if (RxMemoryData->FieldByName("ProdutoPara")->AsString() == p) {
        S += Dec(RxMemoryData->FieldByName("ProdutoValorLiquido"));
        if (Geracao == gmV3) S += Dec(RxMemoryData->FieldByName("ValorIcmsST"));
      }
    for (RxMDistribuicaoCustoAux->First(); !RxMDistribuicaoCustoAux->Eof(); RxMDistribuicaoCustoAux->Next())
      if (RxMDistribuicaoCustoAux->FieldByName("ProdutoPara")->AsString() == p)
        D += Dec(RxMDistribuicaoCustoAux->FieldByName("Valor"));
    if (S.RoundHalfEven(casas) == D.RoundHalfEven(casas)) continue;
    // The third generation raises the difference with both sums in the text, attended or not. The
    // older ones show a box to the clerk and abort, and raise an exception when unattended.
    if (Geracao == gmV3)
      throw Exception(" - Valor da Distribuição Financeira " + D.ToString() + " não confere com os itens da nota. Item:" +
                      p + " = " + S.ToString());
    const QString texto = "Valor da Distribuição Financeira não confere com os itens da nota. Item:" + p;
    if (vImportacaoAutomatica) throw Exception(texto);
    MessageDlg(texto, mtWarning, {mbOK});
    Abort();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VerificaTitulos() {
  // 16: bills against the document's total: to the cent, in whole units on the older screens
  if (RxMTitulos->IsEmpty()) return;
  const int casas = Geracao == gmV3 ? 2 : 0;
  TDecimal T, itens;
  for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next()) T += Dec(RxMTitulos->FieldByName("Valor"));
  // the first generation: against the items' values, exactly, whatever the document's total
  if (Geracao == gmV1) {
    for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next()) itens += Dec(RxMemoryData->FieldByName("ProdutoValor"));
    if (T != itens) Falha("Valor dos Títulos não confere com os itens da nota.");
    return;
  }
  if (T.RoundHalfEven(casas) != Texto(ValorTotal).RoundHalfEven(casas))
    Falha(Prefixo() + "Valor dos Títulos não confere com os itens da nota.");
}

// Decides which party the header will point to. A return category needs the entity to be a client;
// the others need a supplier, whose code is stored in codFornec for the header, the supplier
// memory and the items' history. The helper recusa does not return, so the code after each call
// can rely on the check.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VerificaEmitente() {
  // 17, 18: the party, active; the first generation asks before its transaction, with its box
  const auto recusa = [this](const QString &texto) {
    if (Geracao == gmV1) Falha(texto);
    throw Exception(" - " + texto);
  };
  const bool devolucao = q_CategoriaEntrada->FieldByName("DEVOLUCAO")->AsInteger() == 1;
  if (!devolucao) {
    // an entity with several suppliers (an old inactive one kept) gives its active one, always the same
    auto f = NovaConsulta("SELECT CODIGO_FORNECEDOR FROM KOVRA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :E\n"
                          " ORDER BY DECODE(SITUACAO, 'A', 0, 1), CODIGO_FORNECEDOR",
                          {{"E", IdEntidade}});
    f->Open();
    if (f->IsEmpty()) recusa("Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.");
    // The sort puts active suppliers first and then the lowest code. With 12 inactive, 40 and 55
    // active, the choice is 40; if none is active, the lowest code is taken and the entity check
    // below still applies.
    codFornec = codigo_fornecedor = f->FieldByName("CODIGO_FORNECEDOR")->AsFloat();
  } else if (RetornaCampo("KOVRA_FIN.CLIENTE", "CODIGO_CLIENTE", "ID_ENTIDADE", "", IdEntidade).isNull()) {
    recusa("Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.");
  }
  if (RetornaEntidadeAtiva(IdEntidade) == 0)
    recusa("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades!");
}

// Writes the header with situation 'A' and not yet checked ('N'). Amounts come from the document's
// texts, dates and category from the screen. The ICMS totals go in as zero here, because the tax
// detail is kept on the items.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaNotaEntrada(double N) {
  const bool devolucao = q_CategoriaEntrada->FieldByName("DEVOLUCAO")->AsInteger() == 1;
  const QString especie = Especie == "55" || Especie == "NFe" ? "NFe" : Especie == "57" || Especie == "CTe" ? "CTe" : "NF";
  // A transport document gets 'C'. For the others a freight mode of 0 gives 'C' and whatever else,
  // a missing mode included, gives 'F'.
  const QString tipoFrete = vTipoDocumento == "CTe" ? "C" : Inf().Text("transp/modFrete") == "0" ? "C" : "F";
  auto modelo = NovaConsulta("SELECT ID_MODELO_DOCUMENTO_EFD, CODIGO FROM KOVRA_FIS.MODELO_DOCUMENTO_EFD WHERE CODIGO = :C",
                             {{"C", Especie}});
  modelo->Open();
  const QString codigoModelo = modelo->FieldByName("CODIGO")->AsString();
  QVariant ligacao, tensao;
  // The connection type and the voltage group come from the company's material parameters for
  // these three models; other models leave both columns null.
  if (codigoModelo == "06" || codigoModelo == "28" || codigoModelo == "29") {
    auto p = NovaConsulta("SELECT CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO FROM KOVRA_MAT.PARAMETRO_MATERIAIS\n"
                          " WHERE CODIGO_EMPRESA = :E",
                          {{"E", CodigoEmpresa}});
    p->Open();
    ligacao = p->FieldByName("CODIGO_TIPO_LIGACAO")->Value();
    tensao = p->FieldByName("CODIGO_GRUPO_TENSAO")->Value();
  }
  // Turns the municipality code of the document into the internal city id. An empty code stays
  // null instead of being searched for.
  const auto cidade = [](const QString &ibge) {
    return ibge.isEmpty() ? QVariant() : RetornaCampo("KOVRA_FIN.CIDADE", "ID_CIDADE", "CODIGO_MUNICIPIO_IBGE", "", ibge);
  };
  // Says whether the total is stored as service or as goods. The third generation asks the
  // category, the older ones go by the document type.
  const bool servico = Geracao == gmV3 ? vCategoriaServico == 1 : vTipoDocumento == "CTe";
  const QVariant nulo;
  // Column list and VALUES list pair by position, with constants standing between the parameters.
  // A new column needs its value at the same place in the second list, or the ones after it shift.
  auto q = NovaConsulta(
      "INSERT INTO KOVRA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA,\n"
      "  NOTA_ENTRADA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS,\n"
      "  TOTAL_PRODUTOS, SENHA, CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI,\n"
      "  ALIQUOTA_IPI, VALOR_IPI, ISENTOS_IPI, OUTRAS_IPI, FRETE, SITUACAO, VALOR_TRANSFERIDO,\n"
      "  SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO, ESPECIE_VOLUMES, DATA_LIVRO,\n"
      "  SUBSTITUICAO_ICMS, ORIGEM, UF, COMPLEMENTO, VALOR_SERVICO, IMPRESSAO_BASE_ICMS, PLACA_VEICULO, CODIGO_INDICE,\n"
      "  NECESSITA_AJUSTE_MANUAL, CHAVE_ACESSO_NFE, UF_PLACA, ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO,\n"
      "  ID_MODELO_DOCUMENTO_EFD, SEQUENCIAL_CONDICAO_PAGAMENTO, IMPORTADA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO,\n"
      "  ORIGEM_FRETE, DESTINO_FRETE, ID_MODALIDADE_TRANSPORTE, ID_CONTRATO, VENCIMENTO_PARCELA)\n"
      "VALUES (:N, :FORNECEDOR, :CLIENTE, :EMPRESA, :NOTA, :SERIE, :ESPECIE, :EMISSAO, :ENTRADA, :DESPESAS, :TOTAL,\n"
      "  :DESCONTOS, :PRODUTOS, KOVRA_MAT.SQ_SENHA_NOTA.NEXTVAL, 'N', 0, 0, 0, 0, 0, 0, 0, :IPI, 0, 0, :FRETE, 'A', 0,\n"
      "  :CATEGORIA, USER, :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO, :VOLUMES, :LIVRO, :ST, 'M', :UF, 0, :SERVICO, 0,\n"
      "  :PLACA, 1, 0, :CHAVE, :UF_PLACA, 0, 0, :MODELO, NULL, 1, :LIGACAO, :TENSAO, :ORIGEM_FRETE, :DESTINO_FRETE,\n"
      "  :MODALIDADE, :CONTRATO, :VENCIMENTO)");
  const auto p = [&q](const char *nome, const QVariant &v) { DefineParametro(q.get(), nome, v); };
  const auto num = [](const QString &t) { return Texto(t).ToDouble(); };
  p("N", N);
  // Supplier and client exclude each other: a return fills the client and leaves the supplier
  // null, other categories do the reverse.
  p("FORNECEDOR", devolucao ? nulo : QVariant(codFornec));
  p("CLIENTE", devolucao ? RetornaCampo("KOVRA_FIN.CLIENTE", "CODIGO_CLIENTE", "ID_ENTIDADE", "", IdEntidade) : nulo);
  p("EMPRESA", CodigoEmpresa);
  q->ParamByName("NOTA")->SetAsString(NumeroNota);
  q->ParamByName("SERIE")->SetAsString(Serie);
  q->ParamByName("ESPECIE")->SetAsString(especie);
  q->ParamByName("EMISSAO")->SetAsDate(edt_DataEmi->Date());
  // A null QTime makes Qt use midnight, so the entry date is stored without a time of day.
  q->ParamByName("ENTRADA")->SetAsDateTime(QDateTime(edt_Data->Date(), QTime()));
  p("DESPESAS", num(DespesasAcessorias));
  p("TOTAL", num(ValorTotal));
  p("DESCONTOS", num(Descontos));
  // Goods and service are never both filled. A total of 1000 goes to PRODUTOS with SERVICO 0, or
  // to SERVICO with PRODUTOS 0; a service on a transport document takes its own service value
  // instead of the product total.
  p("PRODUTOS", servico ? 0.0 : num(TotalProdutos));
  p("IPI", num(ValorIPINota));
  p("FRETE", num(ValorFrete));
  p("CATEGORIA", FSeqCategoriaEntrada);
  q->ParamByName("TIPO_FRETE")->SetAsString(tipoFrete);
  p("PESO_BRUTO", num(PesoBruto));
  p("PESO_LIQUIDO", num(PesoLiquido));
  q->ParamByName("VOLUMES")->SetAsString(EspVol);
  q->ParamByName("LIVRO")->SetAsDate(edt_Data->Date());
  p("ST", num(SubstituicaoICMS));
  q->ParamByName("UF")->SetAsString(UF);
  p("SERVICO", !servico ? 0.0 : vTipoDocumento == "CTe" ? num(valorServico) : num(TotalProdutos));
  q->ParamByName("PLACA")->SetAsString(PlacaTransporte);
  // The "NFe" prefix is removed just as in TravaChave. The two must agree, because the duplicate
  // search compares its key with the one stored here.
  q->ParamByName("CHAVE")->SetAsString(QString(ChaveAcessoNFe).remove("NFe"));
  q->ParamByName("UF_PLACA")->SetAsString(UFTransportadora);
  p("MODELO", modelo->IsEmpty() ? nulo : modelo->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value());
  p("LIGACAO", ligacao);
  p("TENSAO", tensao);
  p("ORIGEM_FRETE", cidade(cMunicipioOrigem));
  p("DESTINO_FRETE", cidade(cMunicipioDestino));
  // Zero or a negative id means that no transport mode was chosen and is stored as null, not as a
  // reference to a row 0.
  p("MODALIDADE", vIdModalidadeTransporte >= 1 ? QVariant(vIdModalidadeTransporte) : nulo);
  p("CONTRATO", contrato_despesa == 1 ? QVariant(edtContrato->Text().trimmed().toInt()) : nulo);
  p("VENCIMENTO", contrato_despesa == 1 && edtDataVencimento->Date() != DataVazia
                      ? QVariant(QDateTime(edtDataVencimento->Date(), QTime()))
                      : nulo);
  q->ExecSQL();
}

// Remembers which code the supplier uses for each material. It works on the rows before they are
// merged, since several supplier codes may point to one material and the merge keeps a single row.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaMaterialFornecedor() {
  for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next()) {
    const QString de = RxMemoryData->FieldByName("ProdutoDe")->AsString();
    // The column stores the digits of the supplier's code, so a code without digits, such as
    // "ABC", has nothing to store and is skipped.
    if (SomenteNumeros(de).isEmpty()) continue;
    const QString para = RxMemoryData->FieldByName("ProdutoPara")->AsString();
    auto q = NovaConsulta("SELECT SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR FROM KOVRA_MAT.MATERIAL_FORNECEDOR\n"
                          " WHERE CODIGO_FORNECEDOR = :F AND CODIGO_MATERIAL = TO_NUMBER(KOVRA.SO_NUMERO(:M))\n"
                          " ORDER BY SEQUENCIAL_MATERIAL_FORNECEDOR",
                          {{"F", codFornec}, {"M", para}});
    q->Open();
    if (!q->IsEmpty()) {
      // The first row of the pair takes the new code, unless another row for the same supplier and
      // material already has it; the NOT EXISTS keeps a second copy of the same code from
      // appearing.
      if (q->FieldByName("CODIGO_MATERIAL_FORNECEDOR")->AsString() != de)
        ExecutaComando("UPDATE KOVRA_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL_FORNECEDOR = KOVRA.SO_NUMERO(:DE)\n"
                       " WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :S AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.MATERIAL_FORNECEDOR X\n"
                       "   WHERE X.CODIGO_FORNECEDOR = :F AND X.CODIGO_MATERIAL = TO_NUMBER(KOVRA.SO_NUMERO(:M))\n"
                       "     AND X.CODIGO_MATERIAL_FORNECEDOR = KOVRA.SO_NUMERO(:DE))",
                       {{"DE", de}, {"S", q->FieldByName("SEQUENCIAL_MATERIAL_FORNECEDOR")->AsFloat()}, {"F", codFornec},
                 {"M", para}});
    } else {
      // The insert selects from the material table, which supplies the unit. A material code that
      // does not exist there adds no row and raises no error.
      ExecutaComando("INSERT INTO KOVRA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,\n"
                     "  CODIGO_MATERIAL, DESCRICAO, CODIGO_MATERIAL_FORNECEDOR, CODIGO_UNIDADE_MEDIDA)\n"
                     "SELECT KOVRA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, :F, M.CODIGO_MATERIAL, :DESCRICAO, KOVRA.SO_NUMERO(:DE),\n"
                     "  M.CODIGO_UNIDADE_MEDIDA FROM KOVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :M",
                     {{"F", codFornec}, {"DESCRICAO", RxMemoryData->FieldByName("DescricaoProdutoPara")->AsString()}, {"DE", de},
               {"M", para}});
    }
  }
}

// Folds the grid rows into one merged row per target product and dispatch note. The inner loop
// reads on until either changes, so it depends on the sort just below: unsorted rows of one
// product would become several items. The original rows stay as they are for the memory steps.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AgrupaItens() {
  const auto de = [this](const char *c) { return RxMemoryData->FieldByName(c); };
  const auto aux = [this](const char *c) { return RxMemoryDataAux->FieldByName(c); };
  const bool cte = vTipoDocumento == "CTe";
  RxMemoryData->SortOnFields("ProdutoPara;AgruparMaterial");
  RxMemoryDataAux->EmptyTable();
  // A return or a complementary invoice may have items with no quantity, for instance one that
  // only corrects a value. Other categories are held to the quantity check below.
  const bool semQuantidadeExigida = q_CategoriaEntrada->FieldByName("DEVOLUCAO")->AsInteger() == 0 &&
                                    q_CategoriaEntrada->FieldByName("NOTA_COMPLEMENTO")->AsInteger() == 0;
  static const char *const somados[] = {"BaseCalculoIcmsST", "ValorIcmsST", "BaseCalculoIPI", "ValorIPI", "BaseCalculoPIS",
                                        "BaseCalculoCofins", "ValorPIS", "ValorCofins", "BaseCalculoIcms", "ValorIcms",
                                        "DescontoItem", "DespesasAcessorias", "BASE_CALCULO_ICMS_ST_RETIDO",
                                        "VALOR_ICMS_ST_RETIDO"};
  static const char *const aliquotas[] = {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"};
  RxMemoryData->First();
  while (!RxMemoryData->Eof()) {
    const double material = de("ProdutoPara")->AsString().toDouble(), remessa = de("SequencialNotaSaida")->AsFloat();
    const bool agrupaPrimeiro = de("AgruparMaterial")->AsString().left(1).toUpper() == "T";
    if (semQuantidadeExigida && de("QuantidadeConvertida")->AsFloat() <= 0 && !agrupaPrimeiro)
      throw Exception("Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a "
                      "quantidade esteja preenchida! Por Favor Verifique os itens!");
    RxMemoryDataAux->Append();
    for (const char *c : {"id_item", "ProdutoPara", "DescricaoProdutoPara", "FatorConversao", "QuantidadeConvertida",
                          "QuantidadeCompra", "AplicacaoDireta", "QtdeCxPc", "ProdutoDescricao"})
      aux(c)->SetValue(de(c)->Value());
    if (vImpostoEntradaAutomatico) {
      for (const char *c : {"id_parametro_imp_ent_ICMS", "id_parametro_imp_ent_IPI", "id_parametro_imp_ent_PISCOFINS",
                            "FORMATO_ICMS_ST_RETIDO"})
        aux(c)->SetValue(de(c)->Value());
    }
    btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
    if (vRealizaApontamentoRetornoNotaRemessa == 1) aux("SequencialNotaSaida")->SetValue(de("SequencialNotaSaida")->Value());
    // On a transport document the rates are taken once, from the first row of the group, and the
    // loop below leaves them alone.
    if (cte)
      for (const char *c : aliquotas) aux(c)->SetValue(de(c)->Value());
    // the older screens keep the stock quantity of the material's first row
    TDecimal valor, qtde, convertida = Geracao == gmV3 ? TDecimal() : Dec(de("QuantidadeConvertida"));
    std::map<QString, TDecimal> soma;
    bool primeira = true;
    // Products are compared as numbers, so "0012" and "12" fall in the same group. The dispatch
    // note is part of the key because each item can refer to a single one.
    while (!RxMemoryData->Eof() && de("ProdutoPara")->AsString().toDouble() == material &&
           de("SequencialNotaSaida")->AsFloat() == remessa) {
      valor += Dec(de("ProdutoValor"));
      const bool agrupa = de("AgruparMaterial")->AsString().left(1).toUpper() == "T";
      if (agrupa) {
        // A marked row sets the quantity, it does not add to it, while its value is still added.
        // Rows of 10 for 50.00 and 20 for 70.00 followed by a marked row of 5 for 30.00 give 5
        // units worth 150.00, or 30.00 each. The marked row therefore has to come after the
        // others, hence AgruparMaterial in the sort.
        qtde = Dec(de("ProdutoQtde"));
        if (Geracao == gmV3) convertida = Dec(de("QuantidadeConvertida"));
        // A marked row changes warehouse and units only where it has its own; blank ones keep what
        // the earlier rows of the group gave.
        if (de("CodigoAlmoxarifado")->AsFloat() > 0) aux("CodigoAlmoxarifado")->SetValue(de("CodigoAlmoxarifado")->Value());
        for (const char *c : {"UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque"})
          if (!de(c)->AsString().isEmpty()) aux(c)->SetValue(de(c)->Value());
      } else {
        qtde += Dec(de("ProdutoQtde"));
        if (Geracao == gmV3) convertida += Dec(de("QuantidadeConvertida"));
        // the first generation keeps the first row's mapping, warehouse and units
        for (const char *c : {"CodigoAlmoxarifado", "UnidadeMedida", "UnidadeMaterial", "UnidadeEstoque", "ValorFrete",
                              "CfopPara", "IcmsPara", "CofinsPara", "IpiPara"})
          if (primeira || Geracao != gmV1 || QString(c) == "ValorFrete") aux(c)->SetValue(de(c)->Value());
      }
      // the rates go with the situations they belong to: a row that only adds its value and
      // quantity to the item (marked "Agrupar") leaves the item the rates of the row whose
      // situations it carries, or an item taxed on the summed values would show a rate of 0
      const bool daSituacao = Geracao != gmV3 || !agrupa || primeira;
      primeira = false;
      if (!cte && daSituacao)
        for (const char *c : aliquotas) aux(c)->SetValue(de(c)->Value());
      if (daSituacao)
        for (const char *c : {"ReducaoIcms", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
          aux(c)->SetValue(de(c)->Value());
      // The amounts and bases listed above are added up from each row of the group, marked or not.
      // A name not yet in the map starts from a default decimal.
      for (const char *c : somados) soma[c] += Dec(de(c));
      // The last warehouse seen is kept for GravaDistribuicao, which gives it to cost rows that
      // have none.
      ultimoAlmoxarifado = aux("CodigoAlmoxarifado")->AsFloat();
      // This is the step that moves both loops on. The outer one has no Next of its own and
      // resumes at the first row of the following group.
      RxMemoryData->Next();
    }
    aux("ProdutoValor")->SetAsFloat(valor.ToDouble());
    aux("ProdutoQtde")->SetAsFloat(qtde.ToDouble());
    aux("QuantidadeConvertida")->SetAsFloat(convertida.ToDouble());
    // The unit value is worked out again from the sums, to ten decimals: 100 divided by 3 gives
    // 33.3333333333. A quantity of zero gives 0, which avoids a division by zero.
    aux("ProdutoUnitario")->SetAsFloat(qtde > 0 ? valor.Div(qtde, 10).ToDouble() : 0);
    // Without automatic taxes the format follows the summed ICMS ST value: 1 when there is one,
    // empty when there is none. With automatic taxes the value copied from the first row stays.
    if (!vImpostoEntradaAutomatico) {
      if (soma["ValorIcmsST"] <= 0) aux("FORMATO_ICMS_ST_RETIDO")->Clear();
      else aux("FORMATO_ICMS_ST_RETIDO")->SetAsFloat(1);
    }
    // Some documents give a rate and a base but no value. It is then computed from the summed
    // base: 1000.00 at 1.65 gives 16.50. A value that came with the document is left alone here.
    for (auto [valorCampo, aliquota, base] : {std::tuple{"ValorPIS", "AliquotaPis", "BaseCalculoPIS"},
                                              std::tuple{"ValorCofins", "AliquotaCofins", "BaseCalculoCofins"}})
      if (soma[valorCampo].IsZero() && Dec(aux(aliquota)) > 0)
        soma[valorCampo] = (Dec(aux(aliquota)) * soma[base]).Div(100, 10);
    for (const char *c : somados) aux(c)->SetAsFloat(soma[c].ToDouble());
    RxMemoryDataAux->Post();
  }
}

// Stores the clerk's choices, so that they can be found again by category and source code. It
// reads the unmerged rows because each of them has its own source codes. Table and column names
// are joined into the SQL from literals in this method, while the values travel as parameters.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaMemoriaCategoria() {
  const QString categoria = edt_CategoriaEntrada->Text().trimmed();
  // the key looked up first, then its value updated or a row made
  const auto lembra = [&](const QString &tabela, const QString &colunaDe, const QString &colunaPara, const QString &id,
                          const QString &sequencia, const QString &valorDe, const QString &valorPara) {
    const QString onde = " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C AND " + colunaDe + " = :DE";
    if (ExisteLinha("SELECT 1 FROM " + tabela + onde, {{"C", categoria}, {"DE", valorDe}}))
      ExecutaComando("UPDATE " + tabela + " SET " + colunaPara + " = :PARA" + onde,
                     {{"PARA", valorPara}, {"C", categoria}, {"DE", valorDe}});
    else
      ExecutaComando("INSERT INTO " + tabela + " (" + id + ", SEQUENCIAL_CATEGORIA_ENTRADA, " + colunaDe + ", " + colunaPara +
                  ") VALUES (" + sequencia + ".NEXTVAL, :C, :DE, :PARA)",
                     {{"C", categoria}, {"DE", valorDe}, {"PARA", valorPara}});
  };
  for (RxMemoryData->First(); !RxMemoryData->Eof(); RxMemoryData->Next()) {
    const auto v = [this](const char *c) { return RxMemoryData->FieldByName(c)->AsString(); };
    const QString unidade = v("UnidadeMedida").toUpper();
    if (!unidade.isEmpty() && !v("ProdutoPara").isEmpty()) {
      // The conversion factor is kept per material and unit, in capitals, so "kg" and "KG" share
      // one row. A new pair is inserted as not default; an existing one gets the new factor unless
      // it is flagged as the default unit, whose factor an import must not change.
      const TParametrosConsulta chave = {{"M", v("ProdutoPara")}, {"U", unidade}};
      if (!ExisteLinha("SELECT 1 FROM KOVRA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :M AND UNIDADE_MEDIDA_CONVERSAO = :U",
                       chave))
        ExecutaComando("INSERT INTO KOVRA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR, UNIDADE_DEFAULT)\n"
                       "VALUES (:M, :U, :F, 0)",
                       {{"M", v("ProdutoPara")}, {"U", unidade}, {"F", RxMemoryData->FieldByName("FatorConversao")->Value()}});
      else
        ExecutaComando("UPDATE KOVRA_MAT.CONVERSAO_UNIDADE SET FATOR = :F WHERE CODIGO_MATERIAL = :M AND UNIDADE_MEDIDA_CONVERSAO = :U\n"
                       "   AND NOT EXISTS (SELECT 1 FROM KOVRA_MAT.CONVERSAO_UNIDADE X WHERE X.CODIGO_MATERIAL = :M\n"
                       "                      AND X.UNIDADE_MEDIDA_CONVERSAO = :U AND X.UNIDADE_DEFAULT = 1)",
                       {{"F", RxMemoryData->FieldByName("FatorConversao")->Value()}, {"M", v("ProdutoPara")}, {"U", unidade}});
    }
    // Rows marked for grouping still teach their unit above, but not their tax codes, since the
    // mapping check does not ask for them and they may be blank.
    if (v("AgruparMaterial").left(1).toUpper() == "T") continue;
    lembra("KOVRA_MAT.DEPARA_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO_DE", "CODIGO_NATUREZA_OPERACAO_PARA",
           "ID_DEPARA_NATUREZA_OPERACAO", "KOVRA_MAT.SQ_DEPARA_NATUREZA_OPERACAO", v("CfopDe"), v("CfopPara"));
    // An item without an ICMS code is remembered under "000", so there is a key to look up the
    // next time.
    lembra("KOVRA_MAT.DEPARA_SITUACAO_TRIBUTARIA", "CODIGO_ST_DE", "CODIGO_ST_PARA", "ID_DEPARA_ST",
           "KOVRA_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA", v("IcmsDe").isEmpty() ? "000" : v("IcmsDe"), v("IcmsPara"));
    lembra("KOVRA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI_DE", "CODIGO_SITUACAO_IPI_PARA",
           "ID_DEPARA_ST_IPI", "KOVRA_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA_IPI",
           // the PARA code as the clerk mapped it: it must read back as a situation that exists
           v("IpiDe").isEmpty() ? "049" : v("IpiDe").rightJustified(3, '0'), v("IpiPara"));
    // Unlike ICMS and IPI, an empty source code has no substitute here, so nothing is remembered
    // for it.
    if (!v("CofinsDe").isEmpty())
      lembra("KOVRA_MAT.DEPARA_ST_PIS_COFINS", "CODIGO_ST_PIS_COFINS_DE", "CODIGO_ST_PIS_COFINS_PARA",
             "ID_DEPARA_ST_PIS_COFINS", "KOVRA_MAT.SQ_DEPARA_ST_PIS_COFINS", v("CofinsDe"), v("CofinsPara"));
  }
}

// Works out base and value of the ICMS from the tax situation and writes them back into the merged
// row, which must already be in edit mode. GravaItens calls it before it reads the ICMS base. The
// IPI passed in is the merged one, as the item's own IPI is computed after this call.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RecalculaIcmsAutomatico(double N, double Item, const TDecimal &Liquido,
                                                                    const TDecimal &Acrescimos) {
  const auto a = [this](const char *c) { return RxMemoryDataAux->FieldByName(c); };
  const QString icms = a("IcmsPara")->AsString().rightJustified(3, '0');
  const int tipo =
      RetornaCampo("KOVRA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO", "CODIGO_SITUACAO_TRIBUTARIA", "", icms).toInt();
  TDecimal aliquota = Dec(a("AliquotaIcms")), reducao = Dec(a("ReducaoIcms")), base, dn, da, valorIcms;
  CalculaICMSItemEntrada(aliquota, reducao, base, 0, Liquido, 0, 0, Acrescimos, Dec(a("ValorIPI")), tipo, 0, dn, da,
                         valorIcms, 1, 1, N, Item, 1, 0, 0, 0, 0, 0);
  a("BaseCalculoIcms")->SetAsFloat(base.ToDouble());
  a("ValorIcms")->SetAsFloat(valorIcms.ToDouble());
}

// For each merged row it settles the taxes, writes the results back, posts the row and inserts the
// item. The order matters: the automatic ICMS first, then IPI, as the item's total needs it, then
// the ICMS and PIS/COFINS bases, each falling back on the calculated base when the document gave
// none.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaItens(double N) {
  const auto a = [this](const char *c) { return RxMemoryDataAux->FieldByName(c); };
  const bool cte = vTipoDocumento == "CTe";
  const TDecimal totalNota = Texto(ValorTotal);
  for (RxMemoryDataAux->First(); !RxMemoryDataAux->Eof(); RxMemoryDataAux->Next()) {
    double material = 0;
    const double item = AbreItemAgrupado(material);
    const TDecimal valor = Dec(a("ProdutoValor")), desconto = Dec(a("DescontoItem"));
    const TDecimal despesas = Dec(a("DespesasAcessorias")), frete = Dec(a("ValorFrete"));
    // The fallback base is taken once, before the taxes are settled, and the same figure serves
    // IPI, ICMS, PIS and COFINS.
    const TDecimal R = BaseCalculada();
    const TDecimal liquido = valor - desconto;
    if (vImpostoEntradaAutomatico) RecalculaIcmsAutomatico(N, item, liquido, despesas + frete);
    // IPI
    const QString ipi = a("IpiPara")->AsString().rightJustified(3, '0');
    auto stIpi = NovaConsulta("SELECT CODIGO_TIPO_TRIBUTACAO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :C",
                              {{"C", ipi}});
    stIpi->Open();
    TDecimal aliquotaIpi, baseIpi;
    // A situation that exists and is not taxed sets rate and base to zero. One that is not in the
    // table is treated as taxed and keeps what the document said.
    if (!stIpi->IsEmpty() && stIpi->Fields(0)->AsInteger() != 1) {
      aliquotaIpi = 0;
      baseIpi = 0;
    } else {
      aliquotaIpi = Dec(a("AliquotaIPI"));
      // A transport document is taxed on its whole total. For other documents the row's own base
      // is used, with the calculated one in its place when it is zero.
      baseIpi = cte ? totalNota : Dec(a("BaseCalculoIPI"));
      if (baseIpi.IsZero()) {
        baseIpi = R;
        a("BaseCalculoIPI")->SetAsFloat(R.ToDouble());
      }
    }
    // With a rate the value is computed anew: 950.00 at 5 gives 47.50. A rate of zero leaves the
    // value that came from the merged rows.
    if (aliquotaIpi > 0) a("ValorIPI")->SetAsFloat((baseIpi * aliquotaIpi).Div(100, 10).ToDouble());
    const TDecimal valorIpi = Dec(a("ValorIPI"));
    // ICMS
    auto stIcms = NovaConsulta("SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA FROM KOVRA_FIS.SITUACAO_TRIBUTARIA\n"
                               " WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
                               {{"C", a("IcmsPara")->AsString().rightJustified(3, '0')}});
    stIcms->Open();
    // An unknown code counts as taxed. When the ICMS is not taxed, rate and value are stored as
    // zero further down, but the base is still written.
    const bool icmsTributado = stIcms->IsEmpty() || stIcms->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1;
    TDecimal baseIcms = cte ? totalNota : Dec(a("BaseCalculoIcms"));
    if (!cte && baseIcms.IsZero()) {
      baseIcms = R;
      a("BaseCalculoIcms")->SetAsFloat(R.ToDouble());
    }
    // PIS/COFINS
    auto stPis = NovaConsulta("SELECT S.CODIGO_TIPO_TRIBUTACAO, NVL(S.TRIBUTADO_ALIQUOTA_ZERO, 0) ZERO,\n"
                              "  NVL(S.INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO\n"
                              "FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S WHERE S.CODIGO_SITUACAO_PIS_COFINS = :C",
                              {{"C", a("CofinsPara")->AsString()}});
    stPis->Open();
    // Zeroes PIS and COFINS for a situation that is not taxed, or is taxed at a zero rate. A code
    // missing from the table keeps its rates, but it gets no credit below, as that needs a row
    // saying type 1 and an effect on the average cost.
    const bool pisZerado = !stPis->IsEmpty() && (stPis->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() != 1 ||
                                                 stPis->FieldByName("ZERO")->AsInteger() == 1);
    const int credita = !pisZerado && stPis->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1 &&
                                stPis->FieldByName("INCIDE_CUSTO_MEDIO")->AsInteger() == 1
                            ? 1
                            : 0;
    TDecimal basePis = Dec(a("BaseCalculoPIS")), baseCofins = Dec(a("BaseCalculoCofins"));
    if (!cte) {
      if (basePis.IsZero()) a("BaseCalculoPIS")->SetAsFloat((basePis = R).ToDouble());
      if (baseCofins.IsZero()) a("BaseCalculoCofins")->SetAsFloat((baseCofins = R).ToDouble());
    }
    const TDecimal aliquotaPis = pisZerado ? TDecimal() : Dec(a("AliquotaPis"));
    const TDecimal aliquotaCofins = pisZerado ? TDecimal() : Dec(a("AliquotaCofins"));
    TDecimal valorPis = pisZerado ? TDecimal() : Dec(a("ValorPIS"));
    TDecimal valorCofins = pisZerado ? TDecimal() : Dec(a("ValorCofins"));
    // As with IPI, a rate replaces the value: 1000.00 at 7.6 gives 76.00. Without a rate the
    // summed value of the document stays, unless the situation zeroed it above.
    if (aliquotaPis > 0) valorPis = (basePis * aliquotaPis).Div(100, 10);
    if (aliquotaCofins > 0) valorCofins = (baseCofins * aliquotaCofins).Div(100, 10);
    // The row is posted before the insert, which goes on reading its fields from the same cursor
    // position.
    RxMemoryDataAux->Post();

    // the net value takes the IPI in when the document added it
    TDecimal total = liquido;
    // For example, 1000.00 less 50.00 discount is 950.00 net; with 47.50 of IPI the item's total
    // is 997.50, while VALOR_MERCADORIA keeps the 950.00.
    if (valorIpi > 0) total = liquido + valorIpi;
    // Columns and selected values pair by position, and several parameters are used more than
    // once, :QTDE, :REDUCAO and :VALOR_IPI among them, so changing one changes each column it
    // feeds. The MIN in the credit lookups gives one value when a CFOP has several rows and null
    // when it has none, where a plain subquery could fail.
    auto q = NovaConsulta(
        "INSERT INTO KOVRA_MAT.ITEM_ENTRADA (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE,\n"
        "  VALOR_UNITARIO, VALOR_TOTAL, IPI, ICMS, PERCENTUAL_DESCONTO, PERCENTUAL_ACRESCIMO, VALOR_DESCONTO,\n"
        "  VALOR_ACRESCIMO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE_CONVERSAO, REDUCAO_ICMS, CREDITA_IPI, CREDITA_ICMS,\n"
        "  VALOR_MERCADORIA, VALOR_IPI, SEQUENCIAL_ITEM_ENTRADA, VALOR_UNITARIO_ITEM, PERCENTUAL_DESCONTO_ITEM,\n"
        "  VALOR_DESCONTO_ITEM, UNIDADE_ENTRADA, QUANTIDADE_UND, APLICACAO_DIRETA, CODIGO_NATUREZA_OPERACAO,\n"
        "  CODIGO_SITUACAO_TRIBUTARIA, CREDITA_PIS, CREDITA_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS, SITUACAO_TRIBUTARIA_ICMS,\n"
        "  BASE_CALCULO_ICMS, ALIQUOTA_ICMS_NFE, VALOR_ICMS_NFE, BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST,\n"
        "  SITUACAO_TRIBUTARIA_IPI, BASE_CALCULO_IPI, ALIQUOTA_IPI_NFE, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS,\n"
        "  BASE_CALCULO_PIS, ALIQUOTA_PERCENTUAL_PIS, VALOR_PIS_NFE, BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_COFINS,\n"
        "  VALOR_COFINS_NFE, DESCONTO_NOTA, ACRESCIMO_NOTA, CREDITA_ICMS_ST, ALIQUOTA_REDUCAO_ICMS_ST, VALOR_FRETE,\n"
        "  CODIGO_TIPO_CREDITO, CODIGO_BASE_CREDITO, CREDITO_PRESUMIDO_PIS_COFINS, BASE_CALCULO_ISS, ALIQUOTA_ISS,\n"
        "  VALOR_ISS, DESPESAS_ACESSORIAS, TRIBUTACAO_ALTERADA_MANUAL, NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM,\n"
        "  DESTACA_IPI_BASE_CALCULO_ICMS, DESPESAS_ADUANEIRAS, BASE_CALCULO_IMPORTACAO, VALOR_IMPOSTO_IMPORTACAO, IOF,\n"
        "  VALOR_IPI_NFE, LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE, LIBERADO_VALOR_ISS, SEQUENCIAL_NOTA_SAIDA,\n"
        "  QUANTIDADE_CAIXA, ID_PARAMETRO_IMP_ENT_ICMS, ID_PARAMETRO_IMP_ENT_IPI, ID_PARAMETRO_IMP_ENT_PISCOFINS,\n"
        "  BASE_CALCULO_ICMS_ST_RETIDO, ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO, FORMATO_ICMS_ST_RETIDO,\n"
        "  VALOR_ICMS_ST_RETIDO, LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE)\n"
        "SELECT :ALMOX, :MATERIAL, :N, :QTDE, :UNITARIO, :TOTAL, :ALIQ_IPI, :ALIQ_ICMS, 0, 0, 0, 0, :UNIDADE, :QTDE_CONV,\n"
        "  :REDUCAO, :CREDITA_IPI, :CREDITA_ICMS, :LIQUIDO, :VALOR_IPI, :ITEM, :UNITARIO_ITEM, 0, :DESCONTO, :UND_ENTRADA,\n"
        "  :QTDE, :APLICACAO, :CFOP, :ICMS_PARA, :CREDITA_PIS, :CREDITA_PIS, :ALIQ_PIS, :ALIQ_COFINS, NULL, :BASE_ICMS,\n"
        "  :ALIQ_ICMS, :VALOR_ICMS, :BASE_ST, :ALIQ_ST, :VALOR_ST, :IPI_PARA, :BASE_IPI, :ALIQ_IPI_NFE, :PIS_PARA, :PIS_PARA,\n"
        "  :BASE_PIS, :ALIQ_PIS, :VALOR_PIS, :BASE_COFINS, :ALIQ_COFINS, :VALOR_COFINS, 0, 0, :CREDITA_ST, :REDUCAO,\n"
        "  :FRETE, (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM KOVRA_FIS.TIPO_CREDITO_CFOP T WHERE T.CODIGO_NATUREZA_OPERACAO = :CFOP),\n"
        "  (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM KOVRA_FIS.BASE_CREDITO_CFOP B WHERE B.CODIGO_NATUREZA_OPERACAO = :CFOP),\n"
        "  0, 0, 0, 0, :DESPESAS, 0, 0, 0,\n"
        "  (SELECT M.DESTACA_IPI_BASE_CALCULO_ICMS FROM KOVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :MATERIAL),\n"
        "  0, 0, 0, 0, :VALOR_IPI, :LIBERADO, :LIBERADO, :LIBERADO, :REMESSA, :CAIXA, :REGRA_ICMS, :REGRA_IPI, :REGRA_PIS,\n"
        "  :BASE_ST_RET, :ALIQ_ST_RET, :RED_ST_RET, :FORMATO_ST_RET, :VALOR_ST_RET, 0, 0 FROM DUAL");
    const auto p = [&q](const char *nome, const QVariant &v) { DefineParametro(q.get(), nome, v); };
    const double convertida = a("QuantidadeConvertida")->AsFloat();
    const QVariant nulo;
    p("ALMOX", a("CodigoAlmoxarifado")->AsFloat());
    p("MATERIAL", material);
    p("N", N);
    p("QTDE", convertida > 0 ? convertida : 0.0);
    // Stock quantity and unit value belong together: 500.00 for 20 converted units gives 25.00.
    // With no converted quantity the item is stored with quantity 0 and its whole value as the
    // unit value, which also avoids dividing by zero.
    p("UNITARIO", convertida > 0 ? valor.Div(TDecimal::FromDouble(convertida), 10).ToDouble() : valor.ToDouble());
    p("TOTAL", total.ToDouble());
    p("ALIQ_IPI", aliquotaIpi.ToDouble());
    p("ALIQ_ICMS", icmsTributado ? a("AliquotaIcms")->AsFloat() : 0.0);
    q->ParamByName("UNIDADE")->SetAsString(a("UnidadeMaterial")->AsString());
    p("QTDE_CONV", convertida > 0 ? a("ProdutoQtde")->AsFloat() : 0.0);
    p("REDUCAO", a("ReducaoIcms")->AsFloat());
    p("CREDITA_IPI", V_Categoria_CreditaIPI);
    p("CREDITA_ICMS", V_Categoria_CreditaICMS);
    p("LIQUIDO", liquido.ToDouble());
    p("VALOR_IPI", valorIpi.ToDouble());
    p("ITEM", item);
    p("UNITARIO_ITEM", a("ProdutoUnitario")->AsFloat());
    p("DESCONTO", desconto.ToDouble());
    q->ParamByName("UND_ENTRADA")->SetAsString(a("UnidadeEstoque")->AsString());
    p("APLICACAO", a("AplicacaoDireta")->AsInteger());
    p("CFOP", a("CfopPara")->AsString().toDouble());
    q->ParamByName("ICMS_PARA")->SetAsString(a("IcmsPara")->AsString());
    p("CREDITA_PIS", credita);
    p("ALIQ_PIS", aliquotaPis.ToDouble());
    p("ALIQ_COFINS", aliquotaCofins.ToDouble());
    p("BASE_ICMS", baseIcms.ToDouble());
    p("VALOR_ICMS", icmsTributado ? a("ValorIcms")->AsFloat() : 0.0);
    p("BASE_ST", a("BaseCalculoIcmsST")->AsFloat());
    p("ALIQ_ST", a("AliquotaIcmsST")->AsFloat());
    p("VALOR_ST", a("ValorIcmsST")->AsFloat());
    q->ParamByName("IPI_PARA")->SetAsString(a("IpiPara")->AsString());
    p("BASE_IPI", baseIpi.ToDouble());
    p("ALIQ_IPI_NFE", aliquotaIpi.ToDouble());
    q->ParamByName("PIS_PARA")->SetAsString(a("CofinsPara")->AsString());
    p("BASE_PIS", basePis.ToDouble());
    p("VALOR_PIS", valorPis.ToDouble());
    p("BASE_COFINS", baseCofins.ToDouble());
    p("VALOR_COFINS", valorCofins.ToDouble());
    p("CREDITA_ST", !stIcms->IsEmpty() && stIcms->FieldByName("SUBSTITUICAO_TRIBUTARIA")->AsInteger() == 1 ? 1 : 0);
    p("FRETE", frete.ToDouble());
    p("DESPESAS", despesas.ToDouble());
    // Items whose taxes the rules decided are stored as not released; those that keep the
    // document's figures are released for ICMS, IPI and ISS together.
    p("LIBERADO", vImpostoEntradaAutomatico ? 0 : 1);
    // Zero means that no dispatch note was named and is stored as null, so that the item does not
    // point to a note 0.
    p("REMESSA", vRealizaApontamentoRetornoNotaRemessa == 1 && a("SequencialNotaSaida")->AsFloat() != 0
                     ? a("SequencialNotaSaida")->Value()
                     : nulo);
    p("CAIXA", a("QtdeCxPc")->Value());
    p("REGRA_ICMS", vImpostoEntradaAutomatico ? a("id_parametro_imp_ent_ICMS")->Value() : nulo);
    p("REGRA_IPI", vImpostoEntradaAutomatico ? a("id_parametro_imp_ent_IPI")->Value() : nulo);
    p("REGRA_PIS", vImpostoEntradaAutomatico ? a("id_parametro_imp_ent_PISCOFINS")->Value() : nulo);
    p("BASE_ST_RET", a("BASE_CALCULO_ICMS_ST_RETIDO")->Value());
    p("ALIQ_ST_RET", a("ALIQUOTA_ICMS_ST_RETIDO")->Value());
    p("RED_ST_RET", a("ALIQUOTA_RED_ICMS_ST_RETIDO")->Value());
    p("FORMATO_ST_RET", a("FORMATO_ICMS_ST_RETIDO")->Value());
    p("VALOR_ST_RET", a("VALOR_ICMS_ST_RETIDO")->Value());
    q->ExecSQL();
    // The parameters are copied from the item row in the table, so this has to come after the
    // insert above.
    if (cte) gravaParametrosCte(item);
  }
}

// Learns from a transport document's item how its service maps to a material and taxes. The
// description is compared in capitals on both sides, so a change of case alone does not create a
// second row.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaParametrosCte(double Item) {
  // a service already parameterised for the category keeps its row; of each save the second
  // generation learns from the first CT-e item only, the first until it has inserted a parameter
  if (Geracao != gmV3 && parametroCteAprendido) return;
  // Here the flag is set before the lookup, so for the second generation the first item uses up
  // the turn even if its service was known. The first generation sets it after the insert at the
  // end, so known services do not use up its turn.
  if (Geracao == gmV2) parametroCteAprendido = true;
  const QString descricao = RxMemoryDataAux->FieldByName("ProdutoDescricao")->AsString().toUpper();
  if (ExisteLinha("SELECT 1 FROM KOVRA_MAT.PARAMETRO_IMPORT_XML_CTE WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C\n"
                  "   AND UPPER(MATERIAL_DESCRICAO_DE) = :D",
                  {{"C", FSeqCategoriaEntrada}, {"D", descricao}}))
    return;
  ExecutaComando("INSERT INTO KOVRA_MAT.PARAMETRO_IMPORT_XML_CTE (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA,\n"
                 "  MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI,\n"
                 "  CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)\n"
                 "SELECT KOVRA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE.NEXTVAL, :C, :D, I.CODIGO_MATERIAL, I.CODIGO_UNIDADE_MEDIDA,\n"
                 "  I.CODIGO_SITUACAO_TRIBUTARIA, I.ALIQUOTA_ICMS_NFE, I.SITUACAO_TRIBUTARIA_IPI, I.ALIQUOTA_IPI_NFE,\n"
                 "  I.SITUACAO_TRIBUTARIA_PIS, I.ALIQUOTA_PIS, I.ALIQUOTA_COFINS\n"
                 "FROM KOVRA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_ITEM_ENTRADA = :ITEM",
                 {{"C", FSeqCategoriaEntrada}, {"D", descricao}, {"ITEM", Item}});
  if (Geracao == gmV1) parametroCteAprendido = true;
}

// Writes each cost row against the invoice, with the filter off so that hidden rows are not lost.
// It must follow AgrupaItens, whose last warehouse stands in for a missing one. An empty cost
// object is stored as null, as converting its text would give 0.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaDistribuicao(double N) {
  RxMDistribuicaoCusto->SetFiltered(false);
  for (RxMDistribuicaoCusto->First(); !RxMDistribuicaoCusto->Eof(); RxMDistribuicaoCusto->Next()) {
    const auto d = [this](const char *c) { return RxMDistribuicaoCusto->FieldByName(c); };
    const double almox = d("CodigoAlmoxarifado")->AsFloat();
    ExecutaComando("INSERT INTO KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL,\n"
                   "  CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR)\n"
                   "VALUES (KOVRA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA.NEXTVAL, :M, :A, :N, :OBJETO, :EMPENHO, :VALOR)",
                   {{"M", d("ProdutoPara")->AsString().toDouble()},
             {"A", almox != 0 ? almox : ultimoAlmoxarifado},
             {"N", N},
             {"OBJETO", d("CodigoObjetoCusto")->AsString().isEmpty() ? QVariant() : QVariant(d("CodigoObjetoCusto")->AsString().toDouble())},
             {"EMPENHO", d("CodigoContaContabil")->Value()},
             {"VALOR", d("Valor")->AsFloat()}});
  }
}

// The bills are sorted by due date because their number comes from the position: invoice 1234
// gives 1234-1 for the earliest, then 1234-2. Advances take up a position too, although they keep
// the number they already have.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaTitulos(double N) {
  RxMTitulos->SortOnFields("DataVencimento");
  int posicao = 0;
  for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next(), ++posicao) {
    const auto t = [this](const char *c) { return RxMTitulos->FieldByName(c); };
    const QVariant entidade = RetornaCampo("KOVRA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "", t("Fornecedor")->AsFloat());
    // The supplier is checked for each bill, since the clerk may have accepted one that differs
    // from the invoice's. A refusal here undoes the whole invoice.
    if (RetornaEntidadeAtiva(entidade.toDouble()) == 0)
      throw Exception(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    double titulo = 0;
    // An advance is a bill that already exists, so it is tied to the invoice and not inserted. The
    // two tests come after the update; when one throws, the caller's rollback removes the link
    // again. Advances may add up to the invoice's total, but not go above it.
    if (t("Adiantamento")->AsInteger() == 1) {
      titulo = t("SequencialTitulo")->AsFloat();
      ExecutaComando("UPDATE KOVRA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :N WHERE SEQUENCIAL_TITULO_PAGAR = :T",
                     {{"N", N}, {"T", titulo}});
      if (nValotTotalNF.IsZero())
        throw Exception("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!");
      if (SomaTitulosAdiantamento() > nValotTotalNF)
        throw Exception("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor "
                        "total da nota!");
    } else {
      // The new bill is selected from the header row, which supplies the index and the category.
      // Original and current due dates start out equal, and the value is rounded to cents with
      // halves to even, so 10.125 becomes 10.12. A user with no collection company of his own gets
      // the invoice's.
      titulo = RetornaProximoSequencial("KOVRA_FIN.SQ_TITULO_PAGAR");
      // value and date from the fields themselves, not from their display text
      ExecutaComando("INSERT INTO KOVRA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO,\n"
                     "  DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, VALOR_PAGO,\n"
                     "  SEQUENCIAL_ESPECIE_TITULO, ORIGEM, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO,\n"
                     "  DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, CODIGO_EMPRESA_LOCAL, USUARIO_CRIACAO,\n"
                     "  CODIGO_USUARIO)\n"
                     "SELECT :T, :F, :EMISSAO, :VENC, :VENC, :VALOR, :NUMERO, 0, 0, 0, 0,\n"
                     "  " + EspecieTituloNotaEntrada("N.SEQUENCIAL_CATEGORIA_ENTRADA", ":E") + ",\n"
                     "  'M', 0, 0, :E, N.CODIGO_INDICE, '.', 0, :N, 0, 0,\n"
                     "  NVL((SELECT L.CODIGO_EMPRESA_LOCAL FROM KOVRA_FIN.PARAMETRO_LOCAL_COBRANCA L\n"
                     "        WHERE L.USUARIO = TRIM(USER) AND L.CODIGO_EMPRESA = :E), :E), TRIM(USER), UID\n"
                     "FROM KOVRA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N",
                     {{"T", titulo},
               {"F", t("Fornecedor")->AsFloat()},
               {"EMISSAO", QDateTime(edt_Data->Date(), QTime())},
               {"VENC", t("DataVencimento")->Value()},
               {"VALOR", Dec(t("Valor")).RoundHalfEven(2).ToDouble()},
               {"NUMERO", NumeroNota + "-" + QString::number(posicao + 1)},
               {"E", CodigoEmpresa},
               {"N", N}});
    }
    // Costs are generated for advances and new bills alike. The approval runs only for bills
    // marked as approved, and the replication mode is switched on just around it.
    ExecutaComando("BEGIN\n"
                   "  KOVRA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:N, :T);\n"
                   "  IF :APROVADO = 1 THEN\n"
                   "    KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
                   "    KOVRA_FIN.APROVA_PARCELA_TRANSPORTADORA(:T);\n"
                   "    KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                   "  END IF;\n"
                   "END;",
                   {{"N", N}, {"T", titulo}, {"APROVADO", t("Aprovado")->AsInteger()}});
  }
}

// Links the invoice to the documents it refers to, when the category asks for it. A document with
// a key is looked up among the electronic invoices; one without a key is described by its number
// and, for paper and producer notes, by series and date or by the producer note found.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaDocumentosRelacionados(double N) {
  if (q_CategoriaEntrada->FieldByName("RELACIONAR_DOCUMENTOS")->AsInteger() != 1) return;
  QString T = "NE";
  bool achou = false;
  for (RxMemoryDocRelacionados->First(); !RxMemoryDocRelacionados->Eof(); RxMemoryDocRelacionados->Next()) {
    const auto r = [this](const char *c) { return RxMemoryDocRelacionados->FieldByName(c); };
    const QString chave = r("chaveacesso")->AsString();
    // The type starts as "I" and stays so when nothing is found. A match changes it to "E" for an
    // entry, "S" for an outgoing note or "R" for a producer note; variants not filled go to the
    // database as null.
    QVariant entrada, saida, tipo = "I", modelo, numero, serie, emissao, produtor;
    if (!chave.isEmpty()) {
      auto q = NovaConsulta("SELECT SEQUENCIAL_NOTA, TIPO_DOCUMENTO FROM KOVRA_NFE.NOTA_FISCAL\n"
                            " WHERE CHAVE_ACESSO = :CHAVE AND CODIGO_EMPRESA = :E",
                            {{"CHAVE", chave}, {"E", CodigoEmpresa}});
      q->Open();
      for (; !q->Eof(); q->Next()) {
        achou = true;
        modelo = "NFE";
        // If the key matches several rows, the last one read decides the type. T lives outside the
        // loop over documents, so the header receives the kind of the last match in the whole
        // list.
        if (q->FieldByName("TIPO_DOCUMENTO")->AsInteger() != 1) {
          tipo = "E";
          T = "NE";
          entrada = q->FieldByName("SEQUENCIAL_NOTA")->Value();
        } else {
          tipo = "S";
          T = "NS";
          saida = q->FieldByName("SEQUENCIAL_NOTA")->Value();
        }
      }
    } else {
      numero = r("Nota")->Value();
      // a paper note (01) or a producer note (04): the producer note it names, when it is known
      const QString mod = r("Mod")->AsString();
      if (mod == "1" || mod == "01" || mod == "4" || mod == "04") {
        // The list above lets four spellings through, so the final digit is enough to choose: "1"
        // and "01" give NF, "4" and "04" give NFP.
        modelo = mod.endsWith('1') ? "NF" : "NFP";
        produtor = NotaProdutorReferenciada();
        // Once the producer note is known its id identifies it and the number is cleared.
        // Otherwise number, series and date are kept, so the reference can still be read.
        if (!produtor.isNull()) {
          tipo = "R";
          numero = QVariant();
        } else {
          serie = r("serie")->Value();
          emissao = QDate::fromString(r("DataEmissao")->AsString(), "dd/MM/yyyy");
        }
      }
    }
    ExecutaComando("INSERT INTO KOVRA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA,\n"
                   "  NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, CHAVE_ACESSO, TIPO, MODELO, NUMERO_DOCUMENTO, SERIE,\n"
                   "  DATA_EMISSAO, ID_NOTA_FISCAL_PRODUTOR)\n"
                   "VALUES (KOVRA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS.NEXTVAL, :N, :ENTRADA, :SAIDA, :CHAVE, :TIPO, :MODELO, :NUMERO,\n"
                   "  :SERIE, :EMISSAO, :PRODUTOR)",
                   {{"N", N}, {"ENTRADA", entrada}, {"SAIDA", saida}, {"CHAVE", chave}, {"TIPO", tipo}, {"MODELO", modelo},
             {"NUMERO", numero}, {"SERIE", serie}, {"EMISSAO", emissao}, {"PRODUTOR", produtor}});
  }
  // The header is touched only if at least one key was found; documents described by number alone
  // leave this column as it was.
  if (achou)
    ExecutaComando("UPDATE KOVRA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = :T WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                   {{"T", T}, {"N", N}});
}

// Searches for the producer note named by the related document under the cursor, by date, kind,
// number and series, among notes that have no access key. A null result means not found, and the
// caller then stores the details instead.
QVariant TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::NotaProdutorReferenciada() {
  const auto r = [this](const char *c) { return RxMemoryDocRelacionados->FieldByName(c); };
  const TDecimal valor = Texto(r("Valor")->AsString());
  // the document's value narrows the match only when it gives one
  auto q = NovaConsulta(
      QString("SELECT N.ID_NOTA_FISCAL_PRODUTOR FROM KOVRA_PEC.NOTA_FISCAL_PRODUTOR N\n"
              " WHERE TRUNC(N.DATA_EMISSAO) = :EMISSAO AND N.ESPECIE = :ESPECIE AND N.NUMERO_NOTA_FISCAL_PRODUTOR = :NOTA\n"
              "   AND N.SERIE = :SERIE AND N.CHAVE_ACESSO IS NULL") +
      (valor.IsZero() ? "" : " AND N.VALOR_TOTAL = :VALOR") + "\n ORDER BY N.ID_NOTA_FISCAL_PRODUTOR");
  q->ParamByName("EMISSAO")->SetAsDate(QDate::fromString(r("DataEmissao")->AsString(), "dd/MM/yyyy"));
  q->ParamByName("ESPECIE")->SetAsString(r("especie")->AsString());
  q->ParamByName("NOTA")->SetAsString(QString::number(r("Nota")->AsFloat(), 'f', 0));
  q->ParamByName("SERIE")->SetAsString(r("serie")->AsString());
  // The parameter is in the SQL only if the value clause was added, so the two conditions must
  // stay the same; setting it without the clause would look for a parameter that does not exist.
  if (!valor.IsZero()) q->ParamByName("VALOR")->SetAsFloat(valor.ToDouble());
  q->Open();
  if (q->IsEmpty()) return QVariant();
  q->Last();  // the last one found decides
  return q->Fields(0)->Value();
}

// Sends the recipient's confirmation for the invoice, unless the history shows event '1' for this
// key. The same code is written at the end, which is what stops a second sending on a later run.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConfirmaDestinatario() {
  if (ExisteLinha("SELECT 1 FROM KOVRA_NFE.HISTORICO_MANIFESTO WHERE CODIGO_EVENTO = '1' AND CHAVE_ACESSO = :CHAVE",
                  {{"CHAVE", nChaveAcesso}}))
    return;
  TRetornoManager retorno;
  QString resposta;
  const QString motivo = "Chave de Acesso " + nChaveAcesso + " não pode ser manifestada pelo seguinte motivo: ";
  try {
    std::unique_ptr<TspdNFe> nfe = CriaComponenteNFe(int(CodigoEmpresa));
    // The time zone comes from the state set in the component, and it goes both into the event
    // time and into the call, so that the two agree.
    const QString fuso = RetornaFusoHorarioUF(nfe->UF());
    resposta = nfe->EnviarManifestacaoDestinatario(nChaveAcesso, "210200", "Confirmação", DataHoraEventoSefaz(fuso), 1,
                                                   fuso);
    LeRetornoEventoSefaz(resposta, retorno);
  } catch (const EAbort &) {
    // The abort is passed on untouched. The next handler would otherwise turn it into an ordinary
    // message and put the reason prefix before it.
    throw;
  } catch (const std::exception &e) {
    throw Exception(motivo + QString::fromUtf8(e.what()) + "!");
  }
  // Status "135" is the one taken as accepted. Another status throws with the service's
  // description before the history is written, so the event can be tried again later.
  if (retorno.situacao != "135") throw Exception(motivo + retorno.descricaoSituacao + "!");
  ExecutaComando("INSERT INTO KOVRA_NFE.HISTORICO_MANIFESTO (CHAVE_ACESSO, DATA_EVENTO, CODIGO_EVENTO, JUSTIFICATIVA, USUARIO,\n"
                 "  WEBSERVICE_RETORNO) VALUES (:CHAVE, SYSDATE, '1', NULL, USER, :RETORNO)",
                 {{"CHAVE", nChaveAcesso}, {"RETORNO", resposta}});
}

// ---------------------------------------------------------------- the hand-over

void MapeamentoV3(const TEntregaMapeamento &Entrega) {
  TScopedForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> tela =
      CreateScopedForm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(F_Nota_Entrada_Novo);
  // The scoped form owns the screen for the length of this call. The work itself is in
  // ConduzMapeamento, which receives the form by reference and does not keep it.
  ConduzMapeamento(*tela, Entrega);
}

void ConduzMapeamento(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo &Tela, const TEntregaMapeamento &Entrega) {
  // the module flags hold for this import alone, whatever way it ends
  struct Limpa {
    // The flags are cleared in a destructor because this function has an early return and may also
    // leave by exception. Left set, an unattended flag would make the next interactive import
    // raise errors in place of its boxes.
    ~Limpa() {
      vImportacaoAutomatica = false;
      vTipoDocumento.clear();
    }
  } limpa;
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo *f = &Tela;
  f->CodigoEmpresa = Entrega.CodigoEmpresa;
  f->UfEmpresa = Entrega.UfEmpresa.isEmpty()
                     ? RetornaCampo("KOVRA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", "", Entrega.CodigoEmpresa).toString()
                     : Entrega.UfEmpresa;
  f->nChaveAcesso = Entrega.nChaveAcesso;
  f->nEspecie = Entrega.nEspecie;
  f->codigo_fornecedor = Entrega.codigo_fornecedor;
  // The flag goes up before the document is loaded, so that a refusal during the loading already
  // finds the import marked as unattended.
  if (Entrega.Automatico) vImportacaoAutomatica = true;
  f->ExecutaWS(*Entrega.Documento, Entrega.nEspecie);
  // With a clerk the form takes over here and returns when it is closed. The rest of the function
  // fills in by code what the clerk would have typed.
  if (!Entrega.Automatico) {
    f->ShowModal();
    return;
  }
  const TMapeamentoAutomatico &a = *Entrega.Automatico;
  f->HabilitaDesabilitaImpostoEntradaAutomatico();
  f->CarregaCabecalhoNotaXML();
  f->edt_DataEmi->SetDate(a.DataEmissao.date());
  f->edt_Data->SetDate(a.DataEntrada);
  f->edt_CategoriaEntrada->SetText(QString::number(a.Categoria, 'f', 0));
  // Setting the text from code does not fire the exit event, so its handler is called directly. It
  // has to follow SetText, and both come before the save, which refuses a category that is not
  // loaded.
  f->edt_CategoriaEntradaExit(f->edt_CategoriaEntrada);
  // the freight integration names its account by its number in the chart ("3.1.02.005")
  bool codigo = false;
  f->MultiCte_CONTA = a.Conta.toDouble(&codigo);
  if (!codigo && !a.Conta.isEmpty())
    f->MultiCte_CONTA = RetornaCampo("KOVRA_FIS.CONTA_CONTABIL", "CODIGO_CONTA_CONTABIL", "CONTA",
                                     "CODIGO_EMPRESA = " + QString::number(Entrega.CodigoEmpresa, 'f', 0), a.Conta)
                            .toDouble();
  f->MultiCte_OBJETO_CUSTO = a.ObjetoCusto;
  f->MultiCte_DESCR_CONTA_CONTABIL_MC = a.DescrContaContabil;
  f->MultiCte_DESCR_OBJETO_CUSTO_MC = a.DescrObjetoCusto;
  // The same handler as the button does the save, so both kinds of import follow one path. Its
  // exceptions pass through to the caller, after the flags have been cleared.
  f->B_GravaClick(f);
}
