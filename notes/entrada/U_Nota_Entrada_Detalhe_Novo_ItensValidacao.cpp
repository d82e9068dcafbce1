// The checks and normalisations of an incoming item before it is posted, whoever posts it:
// the tax codes, the stock quantity, batches, assets, ICMS ST, the cost apportionment, the
// warehouse. While a load's CT-e is imported unattended the marked checks raise the
// import's error instead of asking the clerk.
#include "U_Nota_Entrada_Detalhe_Novo.h"

#include "U_Imposto_Entrada.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Item.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_Dados_XML_Novo.h"

#include <Dialogs.h>
#include <Forms.h>
#include <SysUtils.h>

namespace {

// What the unattended import found, against the protocol of the CT-e it imports.
void GravaLogErroMultiCTE(const QString &Mensagem) {
  // Stays null when the form, the open query or the field is absent; the insert is still issued
  // then, with no protocol to tie the message to.
  QVariant protocolo;
  if (F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->Q_MultiCTE->Active())
    if (TField *f = F_Nota_Entrada_Novo->Q_MultiCTE->FindField("PROTOCOLO_INTEGRACAO")) protocolo = f->Value();
  NovaConsulta("INSERT INTO KOVRA_VEN.LOG_ERRO_MULTICTE (PROTOCOLO_INTEGRACAO, MENSAGEM) VALUES (:P, :M)",
               {{"P", protocolo}, {"M", Mensagem}})
      ->ExecSQL();
}

// One text for every unattended refusal: the checks throw it in place of their own message, so the
// exception doesn't tell which check failed.
const QString ErroMultiCTe = "Multi CTe importado com inconsistências.";

// The checks' own reads, each made in one place for the check and for the read-ahead of the
// post.
std::unique_ptr<TQuery> ConsultaCategoria(const QVariant &Categoria) {
  // NVL turns an unset flag into 0, but an unknown category gives no row at all, which the reader
  // has to handle separately.
  return NovaConsulta("SELECT NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO, NVL(IMPORTACAO, 0) IMPORTACAO\n"
                      "FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA WHERE CATEGORIA = :C",
                      {{"C", Categoria}});
}

std::unique_ptr<TQuery> ConsultaQuantidadeConvertida(TDataSet *Item) {
  // The parameters are bound from the row as it stands when the query is built. A query built
  // before QUANTIDADE_UND, UNIDADE_ENTRADA or the material changes therefore asks about the old
  // values.
  return NovaConsulta("SELECT /*PRG #1754*/ KOVRA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL,"
                      ":QUANTIDADE,:UNIDADE) QTDE FROM DUAL ",
                      {{"MATERIAL", Item->FieldByName("CODIGO_MATERIAL")->AsFloat()},
                       {"QUANTIDADE", Item->FieldByName("QUANTIDADE_UND")->AsFloat()},
                       {"UNIDADE", Item->FieldByName("UNIDADE_ENTRADA")->AsString()}});
}

// A flag other than 0 makes BeforePostItemEntrada skip its whole ICMS ST step, both the demands
// and the zeroing of fields.
std::unique_ptr<TQuery> ConsultaRessarcimentoST(const QVariant &Categoria) {
  return NovaConsulta("SELECT NVL(RESSARCIMENTO_ST, 0) RESSARCIMENTO_ST FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA "
                      "WHERE CATEGORIA = :C",
                      {{"C", Categoria}});
}

// ST = 1 means the item must carry ICMS ST base, rate and value; any other result, or no row,
// leads to the branch for retained ST.
std::unique_ptr<TQuery> ConsultaSubstituicao(const QString &Situacao) {
  return NovaConsulta("SELECT NVL(SUBSTITUICAO_TRIBUTARIA, 0) ST FROM KOVRA_FIS.SITUACAO_TRIBUTARIA "
                      "WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
                      {{"C", Situacao}});
}

// The join yields a row only when the warehouse belongs to the company and has a stock record for
// the material. A null ATIVO counts as active, so just an explicit 0 disables the pair.
std::unique_ptr<TQuery> ConsultaAlmoxarifado(double Almoxarifado, double Empresa, double Material) {
  return NovaConsulta("SELECT A.NOME, A.CODIGO_ALMOXARIFADO, NVL(E.ATIVO, 1) ATIVO\n"
                      "FROM KOVRA_MAT.V_ALMOXARIFADO A JOIN KOVRA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO\n"
                      "WHERE A.CODIGO_EMPRESA = :EMPRESA AND A.CODIGO_ALMOXARIFADO = :ALMOXARIFADO AND E.CODIGO_MATERIAL = :MATERIAL",
                      {{"EMPRESA", Empresa}, {"ALMOXARIFADO", Almoxarifado}, {"MATERIAL", Material}});
}

// Has two uses in step 20 of the post: no row means the ICMS code doesn't exist, and a type above
// 0 means the item must have a reduction rate.
std::unique_ptr<TQuery> ConsultaReducao(const QString &Situacao) {
  return NovaConsulta("SELECT NVL(CODIGO_TIPO_REDUCAO, 0) CODIGO_TIPO_REDUCAO FROM KOVRA_FIS.SITUACAO_TRIBUTARIA "
                      "WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
                      {{"C", Situacao}});
}

}  // namespace

// Tells whether this post changes the selection mark, by comparing the field with its value before
// the edit. Null to 1 and 1 to 0 give true; 1 to 1 gives false, and so does a mark that is now
// null. The null test on the old value is needed because null would otherwise read as 0 and hide a
// change from null to 0.
bool TF_Nota_Entrada_Detalhe_Novo::SoSelecao(TField *Selecionado) {
  if (Selecionado->IsNull()) return false;
  const QVariant antes = Selecionado->OldValue();
  return antes.isNull() || antes.toDouble() != Selecionado->AsFloat();
}

// Does not return: it leaves by the import's exception or by Abort, so callers write nothing after
// it to stop the post. The import's exception is raised just for checks passed with
// MarcadoMultiCTe true; with false the dialog appears in either mode. Foco may be null, and a
// control that can't take the focus is passed over.
void TF_Nota_Entrada_Detalhe_Novo::RecusaItem(const QString &Mensagem, bool MarcadoMultiCTe, TWinControl *Foco) {
  if (MarcadoMultiCTe && vImportacaoAutomaticaMultiCTe) throw Exception(ErroMultiCTe);
  MessageDlg(Mensagem, mtError, {mbOK});
  if (Foco && Foco->CanFocus()) Foco->SetFocus();
  Abort();
}

// Runs the numbered checks in order on the row about to be posted; a refusal leaves by exception,
// which keeps the row from being posted. The steps also write fields and members that later steps
// read: step 11 settles the quantity and tax fields, and step 12 sets quebraPeso for step 15.
// Moving a step can therefore change what another one sees.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforePost(TDataSet *d) {
  auto f = [d](const char *c) { return d->FieldByName(c); };
  // Set before the early return below, so that rows which skip the checks also get a value.
  if (f("UTILIZACAO")->AsString().isEmpty()) f("UTILIZACAO")->SetAsString("C");
  // Marking a row, working in selection mode or having no material yet all post without the checks
  // and without the normalisations that follow.
  if (SoSelecao(f("SELECIONADO")) || vSelecao || f("CODIGO_MATERIAL")->IsNull()) return;
  TF_Nota_Entrada_Detalhe_Item_Novo *tela = TelaItem();
  // The lookups of the checks below that the row names now go to the server together, before
  // the first check (inside a transaction too, under a savepoint of their own). The
  // checks keep their order and read the same rows: in between they write none of them, and a
  // lookup whose values changed on the way is read when its check comes.
  TDatabase::ReadAhead leitura(Q_Item_Entrada->Database());
  {
    // These are the values before any step has touched the row; step 2 reads the CFOP again for
    // itself.
    const double material = f("CODIGO_MATERIAL")->AsFloat(), cfop = f("CODIGO_NATUREZA_OPERACAO")->AsFloat();
    const QString icms = f("CODIGO_SITUACAO_TRIBUTARIA")->AsString();
    // The queries are temporaries owned by this list and are destroyed when the loop ends, before
    // Send is called. Nothing after the loop may count on these objects; each check builds its own
    // query again.
    for (const auto &q : {ConsultaCategoria(Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()), ConsultaQuantidadeConvertida(d),
                          ConsultaRessarcimentoST(Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()), ConsultaSubstituicao(icms),
                          ConsultaAlmoxarifado(f("CODIGO_ALMOXARIFADO")->AsFloat(), Nota("CODIGO_EMPRESA")->AsFloat(), material),
                          ConsultaReducao(icms)})
      leitura.Add(q.get());
    // Same condition as step 2, so the tax lookups are read ahead only when that step will run.
    if (Nota("CODIGO_PAIS")->AsInteger() == 55)
      LeituraValidacoesImpostoEntrada(leitura, cfop, f("CODIGO_BASE_CREDITO")->AsFloat(), f("CODIGO_TIPO_CREDITO")->AsFloat(),
                                      Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->AsString(), icms,
                                      f("SITUACAO_TRIBUTARIA_IPI")->AsString(), f("SITUACAO_TRIBUTARIA_PIS")->AsString(),
                                      Nota("CODIGO_FORNECEDOR")->AsFloat());
    // leitura is declared outside this block and lives until the handler ends, so it is still
    // there for the last checks. Only the local copies of the values end here.
    leitura.Send();
  }
  auto categoria = ConsultaCategoria(Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  categoria->Open();
  // A category without a row counts as 0 for both flags: it asks for no cost apportionment of its
  // own in step 7 and no import data in step 9.
  const int objetoCusto = categoria->IsEmpty() ? 0 : categoria->FieldByName("OBJETO_CUSTO")->AsInteger();
  const int importacao = categoria->IsEmpty() ? 0 : categoria->FieldByName("IMPORTACAO")->AsInteger();
  // 1
  int complemento = 0, transferencia = 0;
  // Without the category query both flags stay 0, and step 1 then applies its quantity rule with
  // no exemption.
  if (tela->Q_Categoria) {
    if (!tela->Q_Categoria->Active()) tela->Q_Categoria->Open();
    complemento = tela->Q_Categoria->FieldByName("NOTA_COMPLEMENTO")->AsInteger();
    transferencia = tela->Q_Categoria->FieldByName("NOTA_TRANSFERENCIA_ICMS")->AsInteger();
  }
  // Zero or less is refused only if the item moves stock, needs a purchase order or belongs to an
  // expense contract, and the category is neither a complement nor an ICMS transfer. With Estoque
  // 1 and quantity 0, an ordinary category is refused while NOTA_COMPLEMENTO 1 passes.
  if (f("QUANTIDADE_UND")->AsFloat() <= 0 && (Estoque != 0 || obriga_ordem_compra != 0 || contrato_despesa != 0) &&
      complemento == 0 && transferencia == 0)
    RecusaItem("Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de "
               "conversão(Cadastro do Material) da unidade de medida informada!",
               true, tela->DBEdit13);
  // 2
  if (Nota("CODIGO_PAIS")->AsInteger() == 55) {
    const double cfop = f("CODIGO_NATUREZA_OPERACAO")->AsFloat();
    // The CFOP check is left out during the unattended import; the other checks of this step run
    // in both modes.
    if (!vImportacaoAutomaticaMultiCTe && !ValidaCFOPEntrada(cfop)) Abort();
    // Both ends of the range are valid: 0 and 100 pass, 100.01 and -0.01 are refused.
    if (f("ICMS_DIFERIDO")->AsFloat() > 100)
      RecusaItem("Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", true);
    if (f("ICMS_DIFERIDO")->AsFloat() < 0)
      RecusaItem("Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!", true);
    if (!ValidaBaseCreditoPisCofins(lblItemBaseCredito, cfop, f("CODIGO_BASE_CREDITO")->AsFloat()) ||
        !ValidaTipoCreditoPisCofins(lblItemTipoCredito, cfop, f("CODIGO_TIPO_CREDITO")->AsFloat()))
      Abort();
    // The || chain stops at the first validator that returns false, so the later ones don't run in
    // that attempt. The Abort below adds no message of its own.
    if (!ValidaSituacaoTributariaICMS(f("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), true, edtItemICMS,
                                      NFE_transferenciaICMS, edtItemValorICMS, nullptr,
                                      Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->AsString(), 0) ||
        !ValidaSituacaoTributariaIPI(f("SITUACAO_TRIBUTARIA_IPI")->AsString(), true, edtItemIPI, edtItemValorIPI, nullptr) ||
        !ValidaSituacaoTributariaPisCofins(f("SITUACAO_TRIBUTARIA_PIS")->AsString(), true, edtItemAliquotaPis,
                                           edtItemValorPis, edtItemAliquotaCofins, edtItemValorCofins, nullptr, nullptr) ||
        !ValidaPisCofinsPessoaFisica(f("SITUACAO_TRIBUTARIA_PIS")->AsString(), Nota("CODIGO_FORNECEDOR")->AsFloat()))
      Abort();
  }
  // 3, 4
  if (!tela->validaSomaParcelaCIAPBem()) Abort();
  // Reached only once the CIAP instalment check has passed. An edited item updates its asset data
  // and a new one generates the asset, so the dataset state has to be read here, before the post
  // changes it.
  if (d->State() == dsEdit) tela->atualizaDadosBemPatrimonio();
  else if (d->State() == dsInsert) tela->GerarBem();
  // 5
  if (f("UF_DESEMBARACO")->AsString() == "EX") {
    // Written out instead of calling RecusaItem because the import page must be brought forward
    // between the message and the focus: a control on a hidden page can't take the focus.
    if (vImportacaoAutomaticaMultiCTe) throw Exception(ErroMultiCTe);
    MessageDlg("UF do desembaraço deve ser diferente de EX!", mtWarning, {mbOK});
    if (tela->PageControl1 && tela->tsImportacao) tela->PageControl1->SetActivePage(tela->tsImportacao);
    if (tela->DBEditUFDesembaraco && tela->DBEditUFDesembaraco->CanFocus()) tela->DBEditUFDesembaraco->SetFocus();
    Abort();
  }
  // 6
  tela->Valor_Unitario(this);
  tela->verifica_situacao(f("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), f("SITUACAO_TRIBUTARIA_IPI")->AsString(),
                          f("SITUACAO_TRIBUTARIA_PIS")->AsString(), false, false, false, false, false, false, false,
                          false, false, false, false);
  // 7
  if ((objetoCusto == 1 || f("APLICACAO_DIRETA")->AsInteger() == 1) && !Verifica_RateioItem()) Abort();
  // 8
  if (f("CODIGO_AGREGADO")->IsNull()) {
    // Without a code, the description and the id of an earlier choice must not stay on the row.
    f("DESC_AGREGADO")->Clear();
    f("ID_AGREGADO")->Clear();
  } else if (tela->Q_Bem) {
    // Closed before the parameter is set and opened again, so the result belongs to the code now
    // on the row and not to the one looked up last.
    tela->Q_Bem->Close();
    tela->Q_Bem->ParamByName("CODIGO_BEM")->SetAsString(f("CODIGO_AGREGADO")->AsString());
    tela->Q_Bem->Open();
    if (!tela->Q_Bem->IsEmpty()) {
      f("DESC_AGREGADO")->SetValue(tela->Q_Bem->FieldByName("DESCRICAO")->Value());
      f("ID_AGREGADO")->SetValue(tela->Q_Bem->FieldByName("ID_BEM")->Value());
    }
  }
  // 9
  if (importacao == 1) validaDadosImportacao();
  // 10
  if (f("VALOR_UNITARIO")->AsFloat() < 0)
    RecusaItem("O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item "
               "não está maior que o Total de Produtos/Serviços!",
               true);
  // 11
  BeforePostItemEntrada();
  // 12
  quebraPeso = 0;
  // quebraPeso is a member and outlives the post, hence the reset just above: otherwise the value
  // of the previous item would still count when no occurrence report is asked for.
  if (solicita_boletim_ocorrencia == 1) {
    // An aggregate without GROUP BY returns one row even when nothing matches, so ITENS, not
    // IsEmpty, tells whether the material is in the report. The LEFT JOIN keeps items without a
    // return reason, which count as 0, and MAX lets one reason with QUEBRA_PESO set decide for all
    // matching items.
    auto bo = NovaConsulta("SELECT NVL(MAX(MD.QUEBRA_PESO), 0) QUEBRA_PESO, COUNT(*) ITENS\n"
                           "FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                           "  JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
                           "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
                           "  LEFT JOIN KOVRA_VEN.MOTIVO_DEVOLUCAO_VENDA MD ON MD.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
                           "WHERE B.SEQUENCIAL_NOTA_ENTRADA = :N AND P.CODIGO_MATERIAL = :M",
                           {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}, {"M", f("CODIGO_MATERIAL")->AsFloat()}});
    bo->Open();
    if (bo->FieldByName("ITENS")->AsInteger() == 0)
      RecusaItem("O Material deverá pertencer ao Boletim de Ocorrência selecionado! ", true);
    // Any value other than 0 switches off the box count check of step 15.
    quebraPeso = bo->FieldByName("QUEBRA_PESO")->AsInteger();
  }
  // 13
  if (f("GERAR_CIAP_BEM")->AsInteger() != 1) {
    // A null GERAR_CIAP_BEM reads as 0 and lands here too, so an item that generates no CIAP keeps
    // no original value.
    f("VALOR_ORIGINAL_CIAP_BEM")->SetAsFloat(0);
  } else if (tela->controle_patrimonial == 1) {
    const QString operacao = tela->vOperacaoControlePatrimonial;
    if (operacao == "A" || operacao == "R") {
      // For operations A and R the original value is not the clerk's to choose: whatever was typed
      // is replaced by the base value.
      f("VALOR_ORIGINAL_CIAP_BEM")->SetValue(f("VALOR_BASE_CIAP_BEM")->Value());
    } else if (operacao == "T") {
      if (f("VALOR_ORIGINAL_CIAP_BEM")->AsFloat() == 0) RecusaItem("Por Favor Informe o Valor Original do CIAP!", true);
      // Under 48 instalments the original value must exceed the base. With 36 instalments and a
      // base of 1000, an original of 1000 is refused and 1200 passes; with 48 instalments the two
      // are not compared.
      if (f("NUMERO_PARCELA_CIAP_BEM")->AsInteger() < 48 &&
          f("VALOR_BASE_CIAP_BEM")->AsFloat() >= f("VALOR_ORIGINAL_CIAP_BEM")->AsFloat()) {
        // Zeroed before the refusal, so that posting again without typing a new value is stopped
        // by the zero test above.
        f("VALOR_ORIGINAL_CIAP_BEM")->SetAsFloat(0);
        RecusaItem("O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas "
                   "é menor que 48. Por Favor Verifique!",
                   true);
      }
    }
  }
  // 14
  if (f("IMPRIME_OBS_LIVROS")->AsInteger() == 1)
    for (const char *c : {"IMPRIME_OBS_CST_ICMS_NOTA", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
                          "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_VALOR_ICMS"})
      if (f(c)->IsNull() || f(c)->AsString().isEmpty())
        RecusaItem("Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao "
                   "ICMS da nota do fornecedor!",
                   false);
  // 15
  if (quebraPeso == 0 && utilizaQuantidadeCaixa == 1) {
    // Stays false unless the query below is consulted; it matters only when
    // vInformarQtdeAuxMovEstoque is 1.
    bool embarqueCarga = false;
    if (vInformarQtdeAuxMovEstoque == 1) {
      Q_ItemPedidoBO->Close();
      Q_ItemPedidoBO->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat());
      Q_ItemPedidoBO->Open();
      embarqueCarga = !Q_ItemPedidoBO->IsEmpty();
    }
    // With vInformarQtdeAuxMovEstoque other than 1 the box count is always demanded; with 1 it is
    // demanded only if Q_ItemPedidoBO found rows for the note. So 1 with no rows accepts a count
    // of 0, and 1 with rows refuses it.
    if ((vInformarQtdeAuxMovEstoque != 1 || embarqueCarga) && f("QUANTIDADE_CAIXA")->AsFloat() <= 0)
      RecusaItem(solicita_boletim_ocorrencia == 1
                     ? "Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da Devolução "
                       "informado neste Item do B.O. não estiver configurado como Quebra de Peso! "
                     : "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!",
                 false);
  }
  // 16
  const QString almoxarifado = ValidaAlmoxarifado(f("CODIGO_ALMOXARIFADO")->AsFloat(), Nota("CODIGO_EMPRESA")->AsFloat(),
                                                  f("CODIGO_MATERIAL")->AsFloat());
  // An empty name is the sign of refusal. ValidaAlmoxarifado has already shown the reason, so only
  // the post is left to stop.
  if (almoxarifado.isEmpty()) Abort();
  f("NOME_ALMOXARIFADO")->SetAsString(almoxarifado);
  // 17
  if (tela->rgTipoIntermediador &&
      (tela->rgTipoIntermediador->ItemIndex() == 1 || tela->rgTipoIntermediador->ItemIndex() == 2) &&
      f("IMPORT_ID_ENTIDADE_INTER")->IsNull()) {
    // Positions 1 and 2 of the radio group need an intermediary; position 0, or nothing chosen
    // (-1), doesn't.
    MessageDlg("Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!", mtWarning,
               {mbOK});
    if (tela->edtIntermediador && tela->edtIntermediador->CanFocus()) tela->edtIntermediador->SetFocus();
    Abort();
  }
  // 18
  if (vRealizaApontamentoRetornoNotaRemessa == 1) {
    // A null field reads as 0, so a missing outgoing note and a zero one are refused alike.
    if (f("SEQUENCIAL_NOTA_SAIDA")->AsFloat() == 0) {
      MessageDlg("Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de "
                 "Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!",
                 mtError, {mbOK});
      if (tela->edtNotaRemessa) FocaControle(tela->edtNotaRemessa);
      Abort();
    }
  } else {
    // Drops a link left on the row when the category no longer asks for the remittance note.
    f("SEQUENCIAL_NOTA_SAIDA")->Clear();
  }
  // 19
  TField *cfop = f("CODIGO_NATUREZA_OPERACAO"), *dief = f("OPERACAO_ST_DIEF");
  // Recalculates the DIEF operation only if the CFOP changed in this edit and the operation
  // didn't, so a value set by hand in the same edit is kept. Going from CFOP 1102 to 1403 with the
  // operation untouched recalculates; changing both keeps the typed operation. On a new row the
  // old values are null and read as 0.
  if (cfop->AsFloat() != cfop->OldValue().toDouble() && dief->AsFloat() == dief->OldValue().toDouble()) {
    QVariant operacao;
    // The operation is sought with own and retained ST added together: 30 and 20 are passed as 50.
    // operacao starts null, and whatever it holds after the call is written to the field.
    RetornaOperacaoStDief("'DE','FE'", operacao, cfop->AsFloat(),
                          f("VALOR_ICMS_ST")->AsFloat() + f("VALOR_ICMS_ST_RETIDO")->AsFloat());
    dief->SetValue(operacao);
  }
  // 20
  if (!f("CODIGO_SITUACAO_TRIBUTARIA")->AsString().isEmpty()) {
    auto s = ConsultaReducao(f("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
    s->Open();
    // An empty code skipped this step altogether; a filled one that has no row is refused here.
    if (s->IsEmpty()) RecusaItem("Código Situação Tributária ICMS inválido!", true);
    if (s->FieldByName("CODIGO_TIPO_REDUCAO")->AsInteger() > 0 && f("REDUCAO_ICMS")->AsFloat() == 0) {
      if (vImportacaoAutomaticaMultiCTe) throw Exception(ErroMultiCTe);
      MessageDlg("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de "
                 "Redução.",
                 mtError, {mbOK});
      if (tela->DBEdit16) FocaControle(tela->DBEdit16);
      Abort();
    }
  }
  // 21
  if (Nota("FORMA_CALCULO_DIFAL")->AsString() == "D" && f("DIFERENCIAL_ALIQUOTA")->AsFloat() > 0 &&
      f("ALIQUOTA_ICMS_INTERNO")->AsFloat() <= 0) {
    // Only calculation form D with a positive differential gets here. A differential of 6 with an
    // internal rate of 0 is refused, while a differential of 0 needs no internal rate.
    if (vImportacaoAutomaticaMultiCTe) throw Exception(ErroMultiCTe);
    MessageDlg("Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao "
               "Diferencial de Alíquota.",
               mtError, {mbOK});
    if (tela->DBEdit37) FocaControle(tela->DBEdit37);
    Abort();
  }
}

// Goes through two tables of required fields, the declaration first and the amounts second, and
// stops at the first one missing. The clerk thus meets one message at a time, in table order, with
// the page and the edit of that field in front.
void TF_Nota_Entrada_Detalhe_Novo::validaDadosImportacao() {
  TF_Nota_Entrada_Detalhe_Item_Novo *tela = TelaItem();
  TDataSet *d = Q_Item_Entrada;
  struct TExigido {
    const char *campo;
    bool semZero;  // 0 counts as missing
    const char *mensagem;
  };
  static const TExigido declaracao[] = {
      {"TIPO_DI", false, "Para nota de importação é necessário informar o Tipo DI!"},
      {"NUMERO_DI", false, "Para nota de importação é necessário informar o Número DI!"},
      {"DATA_REGISTRO_DI", false, "Para nota de importação é necessário informar a Data Registro DI!"},
      {"ID_ENTIDADE_EXPORTADOR", false, "Código do exportador incorreto ou não informado!"},
      {"UF_DESEMBARACO", false, "Para nota de importação é necessário informar a UF Desembaraço!"},
      {"LOCAL_DESEMBARACO", false, "Para nota de importação é necessário informar o Local Desembaraço!"},
      {"DATA_DESEMBARACO", false, "Para nota de importação é necessário informar a Data Desembaraco!"}};
  // Only the calculation base must differ from 0. Customs expenses and IOF may be 0 but have to be
  // filled in, so a null is refused there.
  static const TExigido valores[] = {
      {"BASE_CALCULO_IMPORTACAO", true,
       "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!"},
      {"DESPESAS_ADUANEIRAS", false, "Para nota de importação é necessário informar o valor de despesas aduaneiras!"},
      {"IOF", false, "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!"}};
  // Returns only when the field is filled; otherwise it leaves by exception, which is why the
  // loops below test no result.
  auto confere = [&](const TExigido &e, TTabSheet *pagina) {
    TField *f = d->FieldByName(e.campo);
    // Text made of blanks counts as missing, and so does 0 where semZero is set.
    if (!f->IsNull() && !f->AsString().trimmed().isEmpty() && !(e.semZero && f->AsFloat() == 0)) return;
    if (vImportacaoAutomaticaMultiCTe) throw Exception(ErroMultiCTe);
    MessageDlg(e.mensagem, mtWarning, {mbOK});
    // The outer page goes first, then the inner one, and the focus last, since the edit must be
    // visible to receive it.
    if (tela->PageControl1 && tela->tsImportacao) tela->PageControl1->SetActivePage(tela->tsImportacao);
    if (tela->pgcImportacao && pagina) tela->pgcImportacao->SetActivePage(pagina);
    // the edit bound to the field (the exporter's by the code typed for it)
    const QString campo = QString(e.campo) == "ID_ENTIDADE_EXPORTADOR" ? "CODIGO_FORNECEDOR_EXPORTADOR" : e.campo;
    // The edit is found by the field it is bound to, ignoring case, so the tables need no pointers
    // to controls. The two casts pick components that are both a data binding and a window
    // control; the first match takes the focus. If none matches, the post is still refused below.
    for (int i = 0; i < tela->ComponentCount(); ++i)
      if (auto *b = dynamic_cast<TDBControlBinding *>(tela->Components(i)))
        if (b->DataField().compare(campo, Qt::CaseInsensitive) == 0)
          if (auto *c = dynamic_cast<TWinControl *>(tela->Components(i))) {
            FocaControle(c);
            break;
          }
    Abort();
  };
  for (const TExigido &e : declaracao) confere(e, tela->tsDeclaracao);
  for (const TExigido &e : valores) confere(e, tela->tsValoresImportacao);
}

// Fills in the derived fields of the row (stock quantity, asset ids, PIS and COFINS rates) and
// checks batches and ICMS ST on the way. It runs as step 11 of the post and refuses by exception,
// so fields set before a refusal keep their new values in the edit buffer.
void TF_Nota_Entrada_Detalhe_Novo::BeforePostItemEntrada() {
  TF_Nota_Entrada_Detalhe_Item_Novo *tela = TelaItem();
  TDataSet *d = Q_Item_Entrada;
  auto f = [d](const char *c) { return d->FieldByName(c); };
  // 1
  auto q = ConsultaQuantidadeConvertida(d);
  q->Open();
  const double convertida = q->IsEmpty() ? 0 : q->FieldByName("QTDE")->AsFloat();
  // The converted quantity wins when it is positive. A result of 120 is stored as 120; a result of
  // 0, or no row, falls back to QUANTIDADE_CONVERSAO.
  f("QUANTIDADE")->SetAsFloat(convertida > 0 ? convertida : f("QUANTIDADE_CONVERSAO")->AsFloat());
  // 2
  if (f("UTILIZA_LOTE_VALIDADE")->AsString() == "S" && d->State() == dsEdit && !tela->ClickAdiciona && tela->Q_TotalLote) {
    tela->Q_TotalLote->Close();
    tela->Q_TotalLote->ParamByName("SEQUENCIAL_ITEM_ENTRADA")->SetAsFloat(f("SEQUENCIAL_ITEM_ENTRADA")->AsFloat());
    tela->Q_TotalLote->Open();
    if (tela->Q_TotalLote->FieldByName("QUANTIDADE")->AsFloat() != f("QUANTIDADE_UND")->AsFloat()) {
      // Unlike the other checks, the batch difference doesn't stop the unattended import: it is
      // logged and the item goes on to the next steps.
      if (vImportacaoAutomaticaMultiCTe) {
        GravaLogErroMultiCTE(ErroMultiCTe);
      } else {
        MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtError, {mbOK});
        Abort();
      }
    }
  }
  // 3
  if (!f("CODIGO_MARCA_BEM")->IsNull())
    f("ID_MARCA_BEM")->SetValue(RetornaCampo("KOVRA_FIS.MARCA_BEM", "ID_MARCA_BEM", "CODIGO_MARCA_BEM", "",
                                             f("CODIGO_MARCA_BEM")->AsFloat()));
  // Must follow the brand lookup: the model code is searched within ID_MARCA_BEM, which that
  // lookup has just set.
  if (!f("CODIGO_MODELO_BEM")->IsNull())
    f("ID_MODELO_BEM")->SetValue(RetornaCampo("KOVRA_FIS.MODELO_BEM", "ID_MODELO_BEM", "CODIGO_MODELO_BEM",
                                              "ID_MARCA_BEM = " + QString::number(f("ID_MARCA_BEM")->AsFloat(), 'f', 0),
                                              f("CODIGO_MODELO_BEM")->AsFloat()));
  // 4
  if (tela->controle_patrimonial == 1) {
    const bool livre = f("CODIGO_BEM")->IsNull();
    // The list type is spelled out because the controls have different classes, and a braced list
    // of mixed pointers has no common type to deduce. Once the row has an asset code they are
    // disabled and greyed.
    for (TControl *c : std::initializer_list<TControl *>{tela->DBEdit29, tela->SpeedButton8})
      if (c) {
        c->SetEnabled(livre);
        c->SetColor(livre ? clWindow : clMenu);
      }
    if (!f("ID_CATEGORIA_BEM")->IsNull())
      f("CALCULAR_DEPRECIACAO")->SetValue(RetornaCampo("kovra_fis.categoria", "calcular_depreciacao", "id_categoria", "",
                                                       f("ID_CATEGORIA_BEM")->AsFloat()));
    // Step 13 of the post runs after this and zeroes the original value as well, so an item
    // without CIAP keeps neither amount.
    if (f("GERAR_CIAP_BEM")->AsInteger() == 0) f("VALOR_BASE_CIAP_BEM")->SetAsFloat(0);
  }
  // 5
  auto c = ConsultaRessarcimentoST(Nota("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
  c->Open();
  // A category without a row is treated like one without the reimbursement flag, so the ST rules
  // apply to it.
  if (c->IsEmpty() || c->FieldByName("RESSARCIMENTO_ST")->AsInteger() == 0) {
    auto st = ConsultaSubstituicao(f("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
    st->Open();
    // Same two exits as RecusaItem, with the ICMS ST page brought forward before the focus is set.
    auto recusaST = [&](const QString &mensagem, TWinControl *foco) {
      if (vImportacaoAutomaticaMultiCTe) throw Exception(ErroMultiCTe);
      MessageDlg(mensagem, mtError, {mbOK});
      if (tela->PageControl1 && tela->tsICMSST) tela->PageControl1->SetActivePage(tela->tsICMSST);
      if (foco && foco->CanFocus()) foco->SetFocus();
      Abort();
    };
    if (!st->IsEmpty() && st->FieldByName("ST")->AsInteger() == 1) {
      if (f("BASE_CALCULO_ICMS_ST")->AsFloat() == 0) recusaST("Informe Base Calculo ICMS ST ", tela->DBEditBaseST);
      if (f("ALIQUOTA_ICMS_ST")->AsFloat() == 0) recusaST("Informe Aliquota ICMS ST ", tela->DBEditAliquotaST);
      if (f("VALOR_ICMS_ST")->AsFloat() == 0) recusaST("Informe Valor ICMS ST ", tela->DBEditValorST);
      // An item with its own ST must not keep the format, base or rates of retained ST from an
      // earlier tax code.
      f("FORMATO_ICMS_ST_RETIDO")->Clear();
      for (const char *campo : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
        f(campo)->SetAsFloat(0);
    } else {
      // The opposite case: base and rates of own ST are zeroed, while VALOR_ICMS_ST is left to the
      // format rules below.
      for (const char *campo : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"}) f(campo)->SetAsFloat(0);
      const int formato = f("FORMATO_ICMS_ST_RETIDO")->AsInteger();
      // Has to precede the next test. Format 2 loses any VALOR_ICMS_ST here, so only format 1 can
      // keep a positive one.
      if (f("VALOR_ICMS_ST")->IsNull() || formato == 2) f("VALOR_ICMS_ST")->SetAsFloat(0);
      // A null format reads as 0. A VALOR_ICMS_ST of 50 with no format chosen is refused here;
      // with format 1 it passes, and the retained value is demanded further down.
      if (f("VALOR_ICMS_ST")->AsFloat() > 0 && formato != 1 && formato != 2)
        recusaST("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório "
                 "Informar o Formato!",
                 tela->rgFormatoST);
      // Format 2 needs the retained base and rate besides the retained value that the next test
      // asks of both formats.
      if (formato == 2 && (f("BASE_CALCULO_ICMS_ST_RETIDO")->AsFloat() == 0 || f("ALIQUOTA_ICMS_ST_RETIDO")->AsFloat() == 0))
        recusaST("Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
                 "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
                 tela->rgFormatoST);
      if ((formato == 1 || formato == 2) && f("VALOR_ICMS_ST_RETIDO")->AsFloat() == 0)
        recusaST("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor "
                 "de ICMS ST!",
                 tela->rgFormatoST);
    }
  }
  // 6
  f("SITUACAO_TRIBUTARIA_COFINS")->SetValue(f("SITUACAO_TRIBUTARIA_PIS")->Value());
  // The rate comes back as a fraction and is stored as a percentage: 0.0165 becomes 1.65. Without
  // the credit flag the rate is 0, whatever was there before.
  f("ALIQUOTA_PIS")->SetAsFloat(f("CREDITA_PIS")->AsInteger() == 1 ? tela->BuscaAliquotaPisCofins(d, 3) * 100 : 0);
  f("ALIQUOTA_COFINS")->SetAsFloat(f("CREDITA_COFINS")->AsInteger() == 1 ? tela->BuscaAliquotaPisCofins(d, 4) * 100 : 0);
  // COFINS shares the PIS base only while no ICMS is recorded as shown on the NF-e; otherwise its
  // own base is left alone.
  if (f("VALOR_ICMS_DESTACADO_NFE")->AsFloat() == 0) f("BASE_CALCULO_COFINS")->SetValue(f("BASE_CALCULO_PIS")->Value());
}

// Compares the cost apportionment recorded for the item with the item's value, and the service
// order quantity with the item's quantity. False makes step 7 abort the post. A difference in
// value usually only warns and returns true, whereas a difference in quantity, where it is
// enforced, blocks.
bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem() {
  TDataSet *d = Q_Item_Entrada;
  auto f = [d](const char *c) { return d->FieldByName(c); };
  QVariant nota = Nota("SEQUENCIAL_NOTA_ENTRADA")->Value(), material = f("CODIGO_MATERIAL")->Value(),
           almoxarifado = f("CODIGO_ALMOXARIFADO")->Value();
  TQuery *objetos = F_Nota_Entrada_Detalhe_Item_Novo ? F_Nota_Entrada_Detalhe_Item_Novo->Q_Objeto_Custo_Empenho : nullptr;
  // When the apportionment query is open, its own parameters replace the row's keys, so the total
  // is taken for the same note, material and warehouse that the query shows.
  if (objetos && objetos->Active()) {
    nota = objetos->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    material = objetos->ParamByName("codigo_material")->Value();
    almoxarifado = objetos->ParamByName("codigo_almoxarifado")->Value();
  }
  // The sums come back in one row even without any apportionment, and NVL makes them 0, so no test
  // for an empty result is needed.
  auto o = NovaConsulta("SELECT NVL(SUM(VALOR), 0) TOTAL, NVL(SUM(QUANTIDADE_OS_MANUTENCAO), 0) QUANTIDADE_OS\n"
                        "FROM KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
                        "WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND CODIGO_MATERIAL = :M AND CODIGO_ALMOXARIFADO = :A",
                        {{"N", nota}, {"M", material}, {"A", almoxarifado}});
  o->Open();
  // Formatted to two decimals because the comparison below is made on text: 100.001 and 100.00
  // agree, which comparing the doubles would not allow.
  const QString total = FormatFloat("##,###,###,##0.00", o->FieldByName("TOTAL")->AsFloat());
  // Goods worth nothing never block the post; the clerk is only warned if apportionment rows are
  // on screen.
  if (f("VALOR_MERCADORIA")->AsFloat() == 0) {
    if (objetos && objetos->Active() && !objetos->IsEmpty())
      MessageDlg("O total do rateio custo ( " + total + " ) não confere com o \r\nvalor da nota ( 0,00 ) !", mtWarning, {mbOK});
    return true;
  }
  // Total less the item's share of the note discount, plus freight and accessory expenses. With
  // 1000, discount 50, freight 30 and expenses 20 the value is 1000; a retained ST of 40 with no
  // own ST makes it 1040.
  double valor = f("VALOR_TOTAL")->AsFloat();
  if (Nota("DESCONTOS")->AsFloat() > 0 && Nota("TOTAL_PRODUTOS")->AsFloat() + Nota("VALOR_SERVICO")->AsFloat() > 0)
    valor -= f("DESCONTO_NOTA")->AsFloat();
  valor += f("VALOR_FRETE")->AsFloat() + f("DESPESAS_ACESSORIAS")->AsFloat();
  // Retained ST is added only when the item has no own ST value, so the two are never both counted
  // here.
  if (f("VALOR_ICMS_ST")->AsFloat() <= 0) valor += f("VALOR_ICMS_ST_RETIDO")->AsFloat();
  const QString item = f("VALOR_TOTAL")->AsFloat() != 0 ? FormatFloat("##,###,###,##0.00", valor) : QString();
  if (item != total) {
    // With the XML screen showing and the note not yet imported, the difference refuses the post
    // without a message. In the other cases the clerk is warned and the item is accepted.
    if (F_Dados_XML_Novo && F_Dados_XML_Novo->Showing() && !vNotaImportada) return false;
    MessageDlg("O total do rateio custo ( " + total + " ) não confere com o \r\nvalor da nota ( " + item + " ) !",
               mtWarning, {mbOK});
    return true;
  }
  const double os = o->FieldByName("QUANTIDADE_OS")->AsFloat();
  // Reached only when the values agree. It is enforced when the note demands service orders for
  // direct application and its situation isn't F; the quantities must be equal, with no tolerance.
  if (f("QUANTIDADE_CONVERSAO")->AsFloat() != os && Nota("EXIGE_OS_MNT_APLICACAO_DIRETA")->AsInteger() == 1 &&
      Situacao() != "F") {
    MessageDlg("A quantidade ( " + FloatToStr(os) + " ) da ordem de serviço na distribuição não confere com a \r\n"
               "quantidade do item ( " + FloatToStr(f("QUANTIDADE_CONVERSAO")->AsFloat()) + " ) ! Por Favor verifique!",
               mtError, {mbOK});
    return false;
  }
  return true;
}

// Returns the warehouse name, or an empty string after telling the clerk why it was refused. It
// doesn't abort by itself, so the caller must test the result.
QString TF_Nota_Entrada_Detalhe_Novo::ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa,
                                                         double codigo_material) {
  auto q = ConsultaAlmoxarifado(codigo_almoxarifado, codigo_empresa, codigo_material);
  q->Open();
  if (!q->IsEmpty() && q->FieldByName("ATIVO")->AsInteger() != 0) return q->FieldByName("NOME")->AsString();
  // A row that got this far exists but is inactive for the material; no row means the warehouse
  // doesn't match the company or has no stock record for the material.
  if (!q->IsEmpty())
    MessageDlg("Operação não permitida! Almoxarifado " + FloatToStr(codigo_almoxarifado) + " desativado para o Material " +
                   FloatToStr(codigo_material) + "! Verifique o cadastro de Materiais!",
               mtError, {mbOK});
  else
    MessageDlg("ATENÇÃO: O almoxarifado " + FloatToStr(codigo_almoxarifado) + " não pertence a empresa " +
                   FloatToStr(codigo_empresa) + ", ou não pertence ao material " + FloatToStr(codigo_material) +
                   "! Por favor, verifique! ",
               mtError, {mbOK});
  return {};
}
