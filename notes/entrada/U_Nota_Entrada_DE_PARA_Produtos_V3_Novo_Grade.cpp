// What setting a PARA value of an item row does: the own material with its name, units,
// factor, warehouse and direct application; the entry CFOP and its direction; the tax
// situations and the rate columns they unlock; the base reduction; the returned shipment.
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "Recusa.h"
#include "U_KOVRA.h"

#include <Dialogs.h>
#include <StdCtrls.h>
#include <cxGrid.h>

namespace {

// A box for the clerk, an error for an unattended import.
void Avisa(const QString &texto, const QString &titulo, int icone = MB_ICONINFORMATION) {
  // In attended use this returns after the box, and the caller must go on by itself; RecusaValor
  // below does not return.
  if (vImportacaoAutomatica) throw Exception(texto);
  Application->MessageBox(texto, titulo, icone);
}

// A refusal of the grid: the warning, then the value is not taken; an unattended import
// stops with the error.
[[noreturn]] void RecusaValor(const QString &texto, const QString &titulo) {
  // Callers count on the missing return: the NotaRemessa check, for one, reads the first row of
  // its query right after it.
  if (vImportacaoAutomatica) throw Exception(texto);
  Recusa(texto, titulo, MB_ICONINFORMATION);
}

}  // namespace

// Ties the item fields to their checks. OnValidate runs before a value is taken and OnChange after
// it, so a refused value does not reach OnChange. Several handlers do nothing while Confere is
// false, which lets values be set without these checks.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaEventosGrade() {
  const auto campo = [this](const char *c) { return RxMemoryData->FieldByName(c); };
  // A new row starts with zero rates instead of nulls.
  RxMemoryData->OnNewRecord = [campo](TDataSet *) {
    for (const char *c : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
      campo(c)->SetAsFloat(0);
  };
  RxMemoryData->AfterScroll = [this](TDataSet *) { MostraDistribuicao(); };
  campo("ProdutoPara")->OnValidate = [this, campo](TField *f) {
    const QString codigo = f->AsString().trimmed();
    if (codigo.isEmpty()) return;
    // This is the material's own setting, 0 when there is none. OnChange follows and, through
    // AplicaMaterial and PropoeAlmoxarifado, can replace it with what the purchase order says.
    campo("AplicacaoDireta")->SetAsInteger(
        RetornaCampo("KOVRA_MAT.MATERIAL", "APLICACAO_DIRETA", "CODIGO_MATERIAL", "", codigo).toInt());
  };
  campo("ProdutoPara")->OnChange = [this](TField *) { rxmDataProdutoChange(); };
  campo("UnidadeMaterial")->OnValidate = [this, campo](TField *f) {
    if (f->AsString().isEmpty() || !Confere) return;
    // The unit must be a registered conversion of this row's material, so ProdutoPara has to be
    // set before it. The typed unit is compared in capitals.
    if (!ExisteLinha("SELECT 1 FROM KOVRA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :M AND UNIDADE_MEDIDA_CONVERSAO = :U",
                     {{"M", campo("ProdutoPara")->AsString()}, {"U", f->AsString().toUpper()}}))
      RecusaValor("Unidade de Medida não cadastrada para este material!", "Atenção");
  };
  campo("FatorConversao")->OnChange = [campo](TField *f) {
    if (f->IsNull()) return;
    // QuantidadeCompra repeats the document's quantity, and QuantidadeConvertida is factor times
    // quantity to three decimals, halves to even: 12 × 2.5 gives 30, and 0.125 × 0.5 = 0.0625
    // gives 0.062. A null factor leaves both as they were.
    const TDecimal qtde = TDecimal::FromDouble(campo("ProdutoQtde")->AsFloat());
    campo("QuantidadeCompra")->SetAsFloat(qtde.ToDouble());
    campo("QuantidadeConvertida")->SetAsFloat((TDecimal::FromDouble(f->AsFloat()) * qtde).RoundHalfEven(3).ToDouble());
  };
  campo("CfopPara")->OnValidate = [this, campo](TField *f) {
    if (!Confere || f->AsString().isEmpty()) return;
    // the allowed set: by the direction of the document's CFOP for an NF-e, else by the
    // supplier's state, unless the category lets freight cross state lines here
    const QString de = campo("CfopDe")->AsString().left(1);
    // (the first generation always goes by the supplier's state)
    const QString regra = vTipoDocumento == "NFe" && Geracao != gmV1
                              ? (de == "5" ? "1" : de == "6" ? "2" : de == "7" ? "3" : "")
                              : "";
    // Only entry operations qualify, whatever the direction.
    QString sql = "SELECT 1 FROM KOVRA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E' AND CODIGO_NATUREZA_OPERACAO = :CFOP";
    // For an NF-e outside the first generation the document's first digit decides: 6102 asks for a
    // CFOP beginning with 2. A first digit other than 5, 6 or 7 leaves regra empty, and the
    // supplier's state decides instead.
    if (!regra.isEmpty()) {
      sql += " AND SUBSTR(CODIGO_NATUREZA_OPERACAO, 1, 1) = '" + regra + "'";
    } else {
      // The exception table is asked only when the permission is on. If it has the state and
      // category, no condition on the state is added and any entry CFOP passes.
      const bool excecao =
          vPermiteTrasporteInterestadual == 1 &&
          ExisteLinha("SELECT 1 FROM KOVRA_MAT.CATEGORIA_EXCECAO_UF_CFOP WHERE UF = :UF AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                      {{"UF", UfDestinatario}, {"C", FSeqCategoriaEntrada}});
      // Equal states ask for DE, different ones for FE.
      if (!excecao) sql += QString(" AND TIPO_NATUREZA = '") + (UF == UfDestinatario ? "DE" : "FE") + "'";
    }
    if (!ExisteLinha(sql, {{"CFOP", f->AsString()}})) {
      if (Geracao == gmV1) RecusaValor("CFOP inválido.", "CFOP");
      // Tried first because its message names the direction that is required. If it finds the
      // direction right, it returns and the general message below is given.
      VerificaDirecaoCFOP();
      if (vImportacaoAutomatica) throw Exception("CFOP Inválido, ou não cadastrado!");
      MessageDlg("CFOP Inválido, ou não cadastrado!", mtWarning, {mbOK});
      Abort();
    }
    // the first generation takes the operation's default IPI situation
    if (Geracao == gmV1) {
      const QString ipi = RetornaCampo("KOVRA_MAT.NATUREZA_OPERACAO", "CST_PADRAO_IPI", "CODIGO_NATUREZA_OPERACAO", "",
                                       f->AsString())
                              .toString();
      // The assignment fires the checks of IpiPara in turn, so the default situation is validated
      // like a typed one.
      if (!ipi.isEmpty()) campo("IpiPara")->SetAsString(ipi);
    }
  };
  struct TSituacao {
    const char *campo, *tabela, *chave, *mensagem, *titulo;
    // Whether the situation must also be marked for entries (OPERACAO 'E'); the ICMS table is read
    // without that condition.
    bool entrada;
  };
  static const TSituacao situacoes[] = {
      {"IcmsPara", "KOVRA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA", "ICMS inválido.", "ICMS", false},
      {"IpiPara", "KOVRA_FIS.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI", "IPI inválido.", "IPI", true},
      {"CofinsPara", "KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS", "PIS/Cofins inválido.",
       "PIS/Cofins", true}};
  for (const TSituacao &s : situacoes) {
    // The entry s is captured by value, so each handler keeps the table, key and messages of its
    // own field.
    campo(s.campo)->OnValidate = [this, s, campo](TField *f) {
      if (!Confere || f->AsString().isEmpty()) return;
      const QString sql = QString("SELECT CODIGO_TIPO_TRIBUTACAO FROM ") + s.tabela + " WHERE " + s.chave + " = :C" +
                          (s.entrada ? " AND OPERACAO = 'E'" : "");
      auto q = NovaConsulta(sql, {{"C", f->AsString()}});
      q->Open();
      // the second generation puts the note's number in front
      if (q->IsEmpty()) RecusaValor((Geracao == gmV2 ? NumeroNota + " - " : QString()) + s.mensagem, s.titulo);
      // CofinsPara stands for both taxes: one situation code sets the PIS and the COFINS rates.
      // For each, the non-cumulative rate comes first and the cumulative one only when that is
      // null.
      if (QString(s.campo) == "CofinsPara") {
        // the situation's default rates, and the line's net value as their base
        auto r = NovaConsulta("SELECT CODIGO_TIPO_TRIBUTACAO, NVL(ALIQ_PIS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO) PIS,\n"
                              "  NVL(ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_COFINS_CUMULATIVO) COFINS\n"
                              "  FROM KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :C",
                              {{"C", f->AsString()}});
        r->Open();
        const bool tributado = r->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1;
        for (auto [taxa, aliquota, base] : {std::tuple{"PIS", "AliquotaPis", "BaseCalculoPIS"},
                                            std::tuple{"COFINS", "AliquotaCofins", "BaseCalculoCofins"}}) {
          if (r->FieldByName(taxa)->IsNull()) {
            // Without a registered rate a taxed situation keeps the rate already in the row, while
            // any other sets it to zero.
            if (!tributado) campo(aliquota)->SetAsFloat(0);
            continue;
          }
          campo(aliquota)->SetAsFloat(r->FieldByName(taxa)->AsFloat());
          // A base is filled in only where there is a rate and no base yet. With a rate of 1.65
          // and a net value of 200.00, a base of 0 becomes 200.00, but one of 150.00 stays.
          if (campo(aliquota)->AsFloat() > 0 && campo(base)->AsFloat() == 0)
            campo(base)->SetAsFloat(campo("ProdutoValorLiquido")->AsFloat());
        }
      }
    };
    campo(s.campo)->OnChange = [this, s, campo](TField *f) {
      if (!Confere) return;
      auto *v = cxGrid1DBBandedTableView1;
      const QString nome = s.campo;
      const QStringList aliquotas = nome == "IcmsPara"  ? QStringList{"AliquotaIcms"}
                                    : nome == "IpiPara" ? QStringList{"AliquotaIPI"}
                                                        : QStringList{"AliquotaPis", "AliquotaCofins"};
      // Rates start locked. They open for a CT-e whose situation has taxation type 1, or, for PIS
      // and COFINS, by the permission below.
      bool editavel = false;
      if (vTipoDocumento == "CTe" && !f->AsString().isEmpty()) {
        const QString sql = QString("SELECT CODIGO_TIPO_TRIBUTACAO FROM ") + s.tabela + " WHERE " + s.chave + " = :C";
        auto q = NovaConsulta(sql, {{"C", f->AsString()}});
        q->Open();
        editavel = q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1;
        // An untaxed situation clears its rates, so that no earlier rate remains in a locked
        // column.
        if (!editavel)
          for (const QString &a : aliquotas) campo(a.toLatin1().constData())->SetAsFloat(0);
      }
      if (nome == "CofinsPara" && permiteAlterarAliqPISCOFINS) editavel = true;
      // vImpostoEntradaAutomatico comes last and keeps the columns locked whatever was decided
      // above.
      for (const QString &a : aliquotas) v->ColumnByFieldName(a)->SetReadOnly(!editavel || vImpostoEntradaAutomatico);
    };
  }
  campo("ReducaoIcms")->OnValidate = [this, campo](TField *f) {
    // Null and zero mean no reduction and pass with any ICMS situation.
    if (f->IsNull() || f->AsFloat() == 0 || !Confere) return;
    const QString icms = campo("IcmsPara")->AsString();
    // The ICMS situation has to be chosen first, and only 020 and 070 allow a reduction. The whole
    // text is compared, so "20" does not count as "020".
    const QString texto = icms.isEmpty() ? "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"
                          : icms != "020" && icms != "070"
                              ? "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"
                              : QString();
    if (texto.isEmpty()) return;
    if (vImportacaoAutomatica) throw Exception(texto);
    MessageDlg(texto, mtError, {mbOK});
    Abort();
  };
  campo("NotaRemessa")->OnValidate = [this, campo](TField *f) {
    if (f->IsNull()) {
      // Clearing the shipment number also clears its key, so the row does not stay tied to the
      // earlier note.
      campo("SequencialNotaSaida")->Clear();
      return;
    }
    // The outgoing note must belong to a customer that is the same entity as this supplier, be of
    // a category marked REMESSA_ARMAZENAGEM and contain this row's material. ProdutoPara therefore
    // has to be set before NotaRemessa.
    auto q = NovaConsulta(
        "SELECT S.SEQUENCIAL_NOTA_SAIDA FROM KOVRA_MAT.NOTA_SAIDA S\n"
        "  JOIN KOVRA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = S.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  JOIN KOVRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
        "  JOIN KOVRA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = CL.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = :FORNECEDOR\n"
        " WHERE S.SITUACAO = 'I' AND NVL(C.REMESSA_ARMAZENAGEM, 0) = 1 AND S.NOTA_SAIDA = :NOTA\n"
        "   AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I JOIN KOVRA_VEN.PRODUTO P\n"
        "                 ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "               WHERE I.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA AND P.CODIGO_MATERIAL = :MATERIAL)",
        {{"FORNECEDOR", codigo_fornecedor}, {"NOTA", f->AsFloat()}, {"MATERIAL", campo("ProdutoPara")->AsString()}});
    q->Open();
    if (q->IsEmpty()) {
      // Cleared before the refusal, because RecusaValor does not return.
      campo("SequencialNotaSaida")->Clear();
      RecusaValor("Nota Remessa inválido ou não localizada.", "Nota Remessa");
    }
    campo("SequencialNotaSaida")->SetAsFloat(q->Fields(0)->AsFloat());
  };
}

// Fits the distribution panel to the current item. Called from AfterScroll, it runs on every move
// between rows, including the loops in code.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MostraDistribuicao() {
  const bool direta = RxMemoryData->FieldByName("AplicacaoDireta")->AsInteger() == 1;
  // The clerk can switch direct application on, but a row that already has it is locked here.
  cxGrid1DBBandedTableView1->ColumnByFieldName("AplicacaoDireta")->SetReadOnly(direta);
  if (direta) {
    // Set only for a direct item; for the others the panel is hidden and the filter stays as it
    // was.
    RxMDistribuicaoCusto->SetFilter("ProdutoPara = " + RxMemoryData->FieldByName("ProdutoPara")->AsString());
    RxMDistribuicaoCusto->SetFiltered(true);
  }
  GBDistribuicao->SetVisible(direta);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::rxmDataProdutoChange() { AplicaMaterial(false); }

// Fills the row from its material: name, units, factor, then warehouse and direct application.
// TodaTabela tells a refresh over the whole table from a single typed code; it changes the
// messages, the limit to the report's products and the taking of another company's warehouse.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaMaterial(bool TodaTabela) {
  const auto campo = [this](const char *c) { return RxMemoryData->FieldByName(c); };
  const QString codigo = campo("ProdutoPara")->AsString().trimmed();
  if (codigo.isEmpty()) return;
  // Zero switches the report condition off in the SQL below, which is the case for every typed
  // code.
  const double boletim = TodaTabela && solicita_boletim_ocorrencia == 1 && !RxMemoryBO->IsEmpty()
                             ? RxMemoryBO->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsFloat()
                             : 0;
  // UNIDADE_ITEM is the document's unit when the material converts it, otherwise the material's
  // own. A document in "cx" gives CX if that conversion is registered, and the stock unit if it is
  // not.
  auto material = NovaConsulta(
      "SELECT V.NOME, V.CODIGO_UNIDADE_MEDIDA,\n"
      "  NVL((SELECT U.CODIGO_UNIDADE_MEDIDA FROM KOVRA_MAT.CONVERSAO_UNIDADE C\n"
      "         JOIN KOVRA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO\n"
      "        WHERE C.CODIGO_MATERIAL = V.CODIGO_MATERIAL AND C.UNIDADE_MEDIDA_CONVERSAO = UPPER(:UNIDADE)),\n"
      "      V.CODIGO_UNIDADE_MEDIDA) UNIDADE_ITEM\n"
      "FROM KOVRA_MAT.V_MATERIAL V WHERE V.SITUACAO = 'D' AND V.CODIGO_MATERIAL = :CODIGO\n"
      // the refresh of a category of returns keeps the current report's products
      "  AND (:BOLETIM = 0 OR V.CODIGO_MATERIAL IN (SELECT P.CODIGO_MATERIAL FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I\n"
      "         JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      "        WHERE I.ID_BOLETIM_OCORRENCIA_DEV = :BOLETIM))",
      {{"UNIDADE", campo("UnidadeMedida")->AsString()},
       {"CODIGO", codigo},
       {"BOLETIM", boletim > 0 ? boletim : 0.0}});
  material->Open();
  if (material->IsEmpty()) {
    // the second generation tells it for a typed code too, with the note's number in front
    if (TodaTabela) Avisa((Geracao == gmV2 ? NumeroNota + " - " : QString()) + "Material não existe ou está bloqueado!", "Material");
    else if (Geracao == gmV2 && !vImportacaoAutomatica)
      Application->MessageBox(NumeroNota + " - Material não existe ou está bloqueado!", "Material", MB_ICONINFORMATION);
    // Detached while the code is cleared, so that Clear does not call this method again from
    // within itself. It must be put back before the return, or the next typed code would fill
    // nothing.
    campo("ProdutoPara")->OnChange = nullptr;
    campo("ProdutoPara")->Clear();
    campo("DescricaoProdutoPara")->Clear();
    campo("ProdutoPara")->OnChange = [this](TField *) { rxmDataProdutoChange(); };
    return;
  }
  campo("DescricaoProdutoPara")->SetAsString(material->FieldByName("NOME")->AsString());
  campo("UnidadeEstoque")->SetAsString(material->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString());
  // the first generation buys in the material's own unit; the others in the document's unit
  // when the material converts it
  const bool primeira = Geracao == gmV1;
  campo("UnidadeMaterial")->SetAsString(material->FieldByName(primeira ? "CODIGO_UNIDADE_MEDIDA" : "UNIDADE_ITEM")->AsString());
  // Sets the factor of the item's unit first. The call at the end then tries the document's unit,
  // and when that has no conversion this factor remains.
  if (!campo("UnidadeMaterial")->AsString().isEmpty()) AtualizaFatorConversao(codigo, campo("UnidadeMaterial")->AsString());
  // Comes before PropoeAlmoxarifado, which chooses its query by ordemCompraDireta.
  verificaOrdemCompraDireta();
  PropoeAlmoxarifado(TodaTabela);
  // PropoeAlmoxarifado may have put the row in edit again after the factor was posted, so it is
  // posted here once more.
  if (RxMemoryData->State() != dsBrowse) RxMemoryData->Post();
  // the document's unit, unless it is the item's unit whose factor is set already
  if (primeira || campo("UnidadeMedida")->AsString().toUpper() != campo("UnidadeMaterial")->AsString())
    AtualizaFatorConversao(codigo, campo("UnidadeMedida")->AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PropoeAlmoxarifado(bool TodaTabela) {
  const QString codigo = RxMemoryData->FieldByName("ProdutoPara")->AsString();
  // (the older generations take the orders' warehouse by a rule of their own, after this one)
  const QStringList ordens = Geracao == gmV3 ? OrdensDoMemo() : QStringList();
  // the material's own: its warehouse when it is the company's, else the lowest of the company's
  // (or of no company) that stocks it, else its warehouse whoever's
  const QString doMaterial =
      "NVL((SELECT A.CODIGO_ALMOXARIFADO FROM KOVRA_MAT.V_ALMOXARIFADO A\n"
      "      WHERE A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = :EMPRESA),\n"
      "    NVL((SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM KOVRA_MAT.ESTOQUE E\n"
      "           JOIN KOVRA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
      "          WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
      "            AND (A.CODIGO_EMPRESA = :EMPRESA OR A.CODIGO_EMPRESA IS NULL)), M.CODIGO_ALMOXARIFADO))";
  QString proposta;
  // With no orders, or in the older generations, only the material itself answers. The cast gives
  // the null company a numeric type, and the columns match those of the other proposals.
  if (ordens.isEmpty()) {
    proposta = "SELECT " + doMaterial + " ALMOXARIFADO, NVL(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA,\n"
               "  CAST(NULL AS NUMERIC) EMPRESA_ORDEM, 1 ORDEM\n"
               "FROM KOVRA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO";
  } else {
    // the material's items in the listed orders, with their order
    const QString itens = "FROM KOVRA_MAT.MATERIAL M\n"
                          "  LEFT JOIN KOVRA_MAT.ITEM_COMPRA I ON I.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
                          "        AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (%1)\n"
                          "  LEFT JOIN KOVRA_MAT.ORDEM_COMPRA O ON O.ANO_ORDEM_COMPRA = I.ANO_ORDEM_COMPRA\n"
                          "        AND O.NUMERO_ORDEM_COMPRA = I.NUMERO_ORDEM_COMPRA\n";
    // The left joins keep a material that is in none of the listed orders: its item and request
    // columns are null, and warehouse and application fall back to the material's own. With
    // TIPO_APLICACAO 'E' a material marked as direct is still taken as stocked.
    proposta = ordemCompraDireta == 1
                   // a direct order says of each item whether it is applied ('A') or stocked ('E')
                   ? "SELECT NVL(I.CODIGO_ALMOXARIFADO, " + doMaterial + ") ALMOXARIFADO,\n"
                     "  CASE I.TIPO_APLICACAO WHEN 'A' THEN 1 WHEN 'E' THEN 0 ELSE NVL(M.APLICACAO_DIRETA, 0) END\n"
                     "    APLICACAO_DIRETA,\n"
                     "  O.CODIGO_EMPRESA EMPRESA_ORDEM, I.ID_ITEM_COMPRA ORDEM\n" + itens
                   // any other order: the purchase request behind the item, one of type 2 bought to apply
                   : "SELECT NVL(S.CODIGO_ALMOXARIFADO, " + doMaterial + ") ALMOXARIFADO,\n"
                     "  CASE WHEN S.ID_SOLICITACAO_COMPRA IS NULL THEN NVL(M.APLICACAO_DIRETA, 0) WHEN S.TIPO = 2 THEN 1\n"
                     "       ELSE 0 END APLICACAO_DIRETA,\n"
                     "  O.CODIGO_EMPRESA EMPRESA_ORDEM, I.ID_ITEM_COMPRA ORDEM\n" + itens +
                     "  LEFT JOIN KOVRA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA\n";
    proposta += "WHERE M.CODIGO_MATERIAL = :CODIGO";
  }
  // the company the warehouse belongs to, or else the order's
  const QString sql = "SELECT P.ALMOXARIFADO, P.APLICACAO_DIRETA,\n"
                      "  NVL((SELECT X.CODIGO_EMPRESA FROM KOVRA_MAT.V_ALMOXARIFADO X\n"
                      "        WHERE X.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO), P.EMPRESA_ORDEM) EMPRESA\n"
                      "FROM (" + proposta + ") P ORDER BY P.ORDEM";
  // The list is needed only where the text has the %1 of the orders. EMPRESA and CODIGO occur in
  // every form of the proposal, so both are set in either case.
  auto q = ordens.isEmpty() ? NovaConsulta(sql) : ConsultaDasOrdens(sql, ordens);
  q->ParamByName("EMPRESA")->SetAsFloat(CodigoEmpresa);
  q->ParamByName("CODIGO")->SetAsString(codigo);
  q->Open();
  // Only the first row is used: with several items of the material in the orders, the one with the
  // lowest ID_ITEM_COMPRA decides.
  if (q->IsEmpty()) return;
  if (RxMemoryData->State() == dsBrowse) RxMemoryData->Edit();
  // over the whole table a warehouse of another company is not taken
  if (!TodaTabela || q->FieldByName("EMPRESA")->AsFloat() == CodigoEmpresa)
    RxMemoryData->FieldByName("CodigoAlmoxarifado")->SetValue(q->FieldByName("ALMOXARIFADO")->Value());
  // Taken even when the warehouse was not: in a refresh for company 1, a warehouse of company 2 is
  // left out, but its direct application still counts.
  const int direta = q->FieldByName("APLICACAO_DIRETA")->AsInteger();
  RxMemoryData->FieldByName("AplicacaoDireta")->SetAsInteger(direta);
  cxGrid1DBBandedTableView1->ColumnByFieldName("AplicacaoDireta")->SetReadOnly(direta != 0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicacaoDiretaDoMaterial(const QString &Material) {
  // Kept apart from direta because the lock at the end depends on the material's own setting
  // alone.
  const int propria =
      RetornaCampo("KOVRA_MAT.MATERIAL", "NVL(APLICACAO_DIRETA, 0)", "CODIGO_MATERIAL", "", Material).toInt();
  int direta = propria;
  const QStringList ordens = OrdensDoMemo();
  // The orders can only turn direct application on. A material that has it already needs no query.
  if (direta == 0 && !ordens.isEmpty()) {
    // Order and request are tied by their purchasing process here, not by the order item. One type
    // 2 request for this material in the process of a listed order of this supplier is enough.
    auto q = ConsultaDasOrdens("SELECT 1 FROM KOVRA_MAT.ORDEM_COMPRA O\n"
                               "  JOIN KOVRA_MAT.SOLICITACAO_COMPRA S ON S.ANO_PROCESSO = O.ANO_PROCESSO\n"
                               "   AND S.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
                               "WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (%1)\n"
                               "  AND O.CODIGO_FORNECEDOR = :FORNECEDOR AND S.TIPO = 2 AND S.CODIGO_MATERIAL = :MATERIAL",
                               ordens);
    q->ParamByName("FORNECEDOR")->SetAsFloat(codFornec);
    q->ParamByName("MATERIAL")->SetAsFloat(Material.toDouble());
    q->Open();
    if (!q->IsEmpty()) direta = 1;
  }
  if (RxMemoryData->State() == dsBrowse) RxMemoryData->Edit();
  RxMemoryData->FieldByName("AplicacaoDireta")->SetAsInteger(direta);
  // Locked only when the material itself demands direct application; one that came from the orders
  // can still be changed. PropoeAlmoxarifado locks on the result instead.
  cxGrid1DBBandedTableView1->ColumnByFieldName("AplicacaoDireta")->SetReadOnly(propria != 0);
  // Proposes the splits for the row just marked, which is the current one
  // PropoeDistribuicaoOrdemCompra works on.
  if (direta == 1 && !ordens.isEmpty()) PropoeDistribuicaoOrdemCompra(Material);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaFatorConversao(const QString &CodigoMaterial,
                                                                      const QString &UnidadeDANFE) {
  auto q = NovaConsulta("SELECT FATOR_CONVERSAO FROM KOVRA_MAT.V_CONVERSAO_UNIDADE\n"
                        " WHERE CODIGO_MATERIAL = :M AND UNIDADE_MEDIDA_CONVERSAO = :U",
                        {{"M", CodigoMaterial}, {"U", UnidadeDANFE.toUpper()}});
  q->Open();
  // Without a conversion the factor already in the row stays, which AplicaMaterial relies on when
  // it calls this for two units in turn.
  if (q->IsEmpty()) return;
  if (RxMemoryData->State() == dsBrowse) RxMemoryData->Edit();
  // The assignment fires the field's OnChange, so the bought and converted quantities are worked
  // out again.
  RxMemoryData->FieldByName("FatorConversao")->SetAsFloat(q->FieldByName("FATOR_CONVERSAO")->AsFloat());
  // An edited row is posted, even if it was in edit before the call. A row being inserted stays
  // open for the caller to finish.
  if (RxMemoryData->State() == dsEdit) RxMemoryData->Post();
}

// Checks only the first digit of CfopPara against the direction required. It returns when they
// agree or nothing is required, and otherwise leaves by an exception.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VerificaDirecaoCFOP() {
  const QString de = RxMemoryData->FieldByName("CfopDe")->AsString().left(1);
  const QString para = RxMemoryData->FieldByName("CfopPara")->AsString();
  QString exigido;
  // the older screens read the direction from the supplier's CFOP for a CT-e too
  if (vTipoDocumento == "NFe" || Geracao != gmV3) {
    exigido = de == "5" ? "1" : de == "6" ? "2" : de == "7" ? "3" : "";
  } else {
    const bool excecao =
        vPermiteTrasporteInterestadual == 1 &&
        ExisteLinha("SELECT 1 FROM KOVRA_MAT.CATEGORIA_EXCECAO_UF_CFOP WHERE UF = :UF AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                    {{"UF", UfDestinatario}, {"C", FSeqCategoriaEntrada}});
    // With the supplier's state equal to UfDestinatario the CFOP must begin with 1, otherwise with
    // 2, so 1102 is refused for a supplier of another state. A registered exception leaves exigido
    // empty and accepts either.
    if (!excecao) exigido = UF == UfDestinatario ? "1" : "2";
  }
  if (exigido.isEmpty() || para.left(1) == exigido) return;
  const QString uso = exigido == "1" ? "para utilização Dentro do Estado"
                      : exigido == "2" ? "para utilização Fora do Estado"
                                       : "para utilização em Exportação";
  const QString texto = "O CFOP informado " + para +
                        " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada " + uso +
                        "! Por favor, verifique!";
  // The third generation throws for the clerk too, with the note's number in front; the older ones
  // throw only in an unattended import.
  if (Geracao == gmV3 || vImportacaoAutomatica) throw Exception(Geracao == gmV3 ? nNF + " - " + texto : texto);
  MessageDlg(texto, mtWarning, {mbOK});
  // Reached only after the box, so that the caller does not go on with the refused CFOP.
  Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaUnidadeMedida(const QString &unidade_medida) {
  // Asks only whether the unit exists at all, in capitals, not whether a material converts it as
  // the check on UnidadeMaterial does. It throws in attended use too, so the caller has to handle
  // the exception.
  if (!ExisteLinha("SELECT 1 FROM KOVRA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :U", {{"U", unidade_medida.toUpper()}}))
    throw Exception((Geracao == gmV2 ? NumeroNota + " - " : QString()) +
                    "Unidade de Medida informada não existe! Por Favor verifique!");
}
