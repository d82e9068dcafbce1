// The automatic mapping by entry category: one row per NF-e item (one freight row for a CT-e;
// the older screens one per component of its service value),
// the supplier's values beside the own ones proposed by the mapping memory, the category's
// CT-e parameters or the automatic entry-tax rules; and the readers of the document's tax groups.
#include "U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "SysConst.h"

#include "U_KOVRA.h"

#include <StdCtrls.h>
#include <SupplierDocument.h>
#include <cxEdits.h>

namespace {

// A document amount into a row field, only when the document carries it.
void CopiaSePresente(TField *f, const QString &texto) {
  // An absent tag leaves the field as it was, not zero. A text of "0" is not empty, so it is
  // written, and the CT-e reader relies on that difference.
  if (!texto.isEmpty()) f->SetAsFloat(TDecimal::FromText(texto).ToDouble());
}

// The strict reader, for amounts a row cannot do without: text that does not parse raises an
// exception carrying that text and ends the mapping. CopiaSePresente is the lenient counterpart
// for optional tags.
double Numero(const QString &texto) {
  bool ok = false;
  const TDecimal d = TDecimal::FromText(texto, &ok);
  if (!ok) throw Exception(SysConst::InvalidFloat(texto));
  return d.ToDouble();
}

// Works on a copy, so the caller's code keeps its raw form. "0-1" becomes "0" for display, while
// the lookups in the mapping memory still search with the uncut text.
QString SemMenosUm(QString cst) { return cst.remove("-1"); }

}  // namespace

// ---------------------------------------------------------------- the tax groups

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaIcmsNFe(const TSupplierXMLNode &det) {
  // These members outlive the call and are copied into the row later, so the values of the item
  // before must go first. Otherwise a group without a given tag would show the previous item's
  // amount.
  for (QString *s : {&AliquotaICMS, &BaseICMS, &ValorICMS, &AliquotaICMSReducao, &AliquotaICMSST, &BaseICMSST,
                     &ValorICMSST, &AliquotaICMSReducaoST})
    s->clear();
  // group, then the tags of: rate, base, value, reduction, ST rate, ST base, ST value, ST reduction
  struct TGrupo {
    const char *nome, *aliq, *base, *valor, *red, *aliqST, *baseST, *valorST, *redST;
  };
  // An empty tag name means the group has nothing to give for that column, and the member then
  // becomes empty. The order counts: the first group that carries a situation code ends the
  // search, and the last entry doubles as the fallback.
  static const TGrupo grupos[] = {
      {"ICMS00", "pICMS", "vBC", "vICMS", "", "", "", "", ""},
      {"ICMS10", "pICMS", "vBC", "vICMS", "", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
      {"ICMS20", "pICMS", "vBC", "vICMS", "pRedBC", "", "", "", ""},
      {"ICMS30", "", "", "", "", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
      {"ICMS40", "", "", "vICMSDeson", "", "", "", "", ""},
      {"ICMS51", "pICMS", "vBC", "vICMS", "", "", "", "", ""},
      {"ICMS60", "", "", "", "", "", "", "", ""},
      {"ICMS70", "pICMS", "vBC", "vICMS", "pRedBC", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
      {"ICMS90", "pICMS", "vBC", "vICMS", "", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
      {"ICMSSN101", "pCredSN", "", "vCredICMSSN", "", "", "", "", ""},
      {"ICMSSN102", "", "", "", "", "", "", "", ""},
      {"ICMSSN201", "pCredSN", "", "vCredICMSSN", "", "", "", "", ""},
      {"ICMSSN202", "", "", "", "", "", "", "", ""},
      {"ICMSSN500", "", "vBCSTRet", "", "", "", "vICMSSTRet", "", ""},
      {"ICMSSN900", "pICMS", "vBC", "vICMS", "", "pICMSST", "vBCST", "vICMSST", "pRedBCST"}};
  const TSupplierXMLNode icms = det.Node("imposto/ICMS");
  for (const TGrupo &g : grupos) {
    const TSupplierXMLNode n = icms.Node(g.nome);
    const bool sn = QString(g.nome).startsWith("ICMSSN");
    // The Simples Nacional groups carry their situation in CSOSN, the others in CST. Reading the
    // wrong tag would give an empty code and the group would be passed over.
    const QString cst = sn ? n.Text("CSOSN") : n.Text("CST");
    // the last group is read without asking whether it is there
    if (cst.isEmpty() && QString(g.nome) != "ICMSSN900") continue;
    // Asks the node only when the table names a tag, so the eight assignments below can stay the
    // same for every group.
    const auto t = [&n](const char *tag) { return *tag ? n.Text(tag) : QString(); };
    AliquotaICMS = t(g.aliq);
    BaseICMS = t(g.base);
    ValorICMS = t(g.valor);
    AliquotaICMSReducao = t(g.red);
    AliquotaICMSST = t(g.aliqST);
    BaseICMSST = t(g.baseST);
    ValorICMSST = t(g.valorST);
    AliquotaICMSReducaoST = t(g.redST);
    // Normal groups get the origin digit in front: origin 0 with CST 60 gives "060". A CSOSN such
    // as "102" already has three digits and goes back without the origin. Both forms are what the
    // mapping memory is searched with.
    return sn ? cst : n.Text("orig") + cst;
  }
  return {};
}

// Returns the CT-e situation and leaves the amounts in the same members the NF-e reader uses. The
// two reduction members are neither cleared nor set here, and MapeiaFreteCTe does not read them.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaIcmsCTe() {
  for (QString *s : {&AliquotaICMS, &BaseICMS, &ValorICMS, &AliquotaICMSST, &BaseICMSST, &ValorICMSST}) s->clear();
  const TSupplierXMLNode icms = Inf().Node("imp/ICMS");
  for (const char *g : {"ICMS00", "ICMS20", "ICMS45", "ICMS60", "ICMS90"}) {
    const TSupplierXMLNode n = icms.Node(g);
    const QString cst = n.Text("CST");
    if (cst.isEmpty()) continue;
    const QString grupo = g;
    // ICMS60 enters none of the branches, so its code comes back with all amounts empty and the
    // row's ICMS fields stay untouched by the copy.
    if (grupo == "ICMS00" || grupo == "ICMS20" || grupo == "ICMS90") {
      AliquotaICMS = n.Text("pICMS");
      BaseICMS = n.Text("vBC");
      ValorICMS = n.Text("vICMS");
    } else if (grupo == "ICMS45") {
      // "0" and not empty, so that CopiaSePresente writes a real zero into the row for this group.
      AliquotaICMS = BaseICMS = ValorICMS = "0";
    }
    if (grupo == "ICMS90") {
      AliquotaICMSST = n.Text("pRedBC");
      BaseICMSST = n.Text("vBC");
      ValorICMSST = n.Text("vCred");
    }
    // No origin digit here, unlike the NF-e reader: the code has the two digits of the CT-e, such
    // as "00", and the category's memory is searched with exactly that.
    return cst;
  }
  return {};
}

// Returns the IPI situation and fills rate, base and value as a side effect. An empty result means
// the item carries neither IPI group, which MapeiaItemNFe takes as the sign to look at earlier
// entries.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaIpi(const TSupplierXMLNode &det) {
  AliquotaIPI.clear();
  BaseIPI.clear();
  ValorIPI.clear();
  const TSupplierXMLNode ipi = det.Node("imposto/IPI");
  const QString nt = ipi.Text("IPINT/CST");
  // The non-taxed group has a situation but no amounts, so the three members stay cleared.
  if (!nt.isEmpty()) return nt;
  const TSupplierXMLNode trib = ipi.Node("IPITrib");
  const QString cst = trib.Text("CST");
  if (cst.isEmpty()) return {};
  AliquotaIPI = trib.Text("pIPI");
  BaseIPI = trib.Text("vBC");
  ValorIPI = trib.Text("vIPI");
  return cst;
}

namespace {

// PIS and COFINS: one reading, each on its own tax.
QString LeContribuicao(const TSupplierXMLNode &det, const QString &imposto, const QString &aliquota, QString &rate,
                       QString &base, QString &value) {
  // The three references are members of the form, cleared first so that a tax missing on this item
  // does not keep the figures of the last one.
  rate.clear();
  base.clear();
  value.clear();
  const TSupplierXMLNode grupo = det.Node("imposto/" + imposto);
  // Tag names are built from the tax name: for "PIS" the groups are PISAliq, PISNT, PISOutr and
  // PISQtde, and the value is read from vPIS. The rate tag is handed in by the caller.
  const QString valor = "v" + imposto;
  for (const char *sufixo : {"Aliq", "NT", "Outr", "Qtde"}) {
    const TSupplierXMLNode n = grupo.Node(imposto + sufixo);
    const QString cst = n.Text("CST");
    if (cst.isEmpty()) continue;
    const QString s = sufixo;
    // Only these two groups are read with a percentage and a base. NT falls through both branches
    // and returns its code with empty amounts.
    if (s == "Aliq" || s == "Outr") {
      rate = n.Text(aliquota);
      base = n.Text("vBC");
      value = n.Text(valor);
    } else if (s == "Qtde") {
      // This group taxes by quantity, so there is no percentage over a money base to read, only
      // the resulting value.
      value = n.Text(valor);
    }
    return cst;
  }
  return {};
}

}  // namespace

// The result is the situation code; rate, base and value arrive in the COFINS members and hold
// until the next call.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaCofins(const TSupplierXMLNode &det) {
  return LeContribuicao(det, "COFINS", "pCOFINS", AliquotaCOFINS, BaseCOFINS, ValorCOFINS);
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaPis(const TSupplierXMLNode &det) {
  return LeContribuicao(det, "PIS", "pPIS", AliquotaPIS, BasePIS, ValorPIS);
}

// ---------------------------------------------------------------- the rules

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DescricaoCategoria() const {
  // Used in the rule error messages, so a closed category query gives an empty name instead of a
  // second error that would hide the first.
  return q_CategoriaEntrada->Active() ? q_CategoriaEntrada->FieldByName("DESCRICAO")->AsString() : QString();
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::EnquadramentoDaRegraDescricao() const {
  // The same DEVOLUCAO test picks the code in AplicaRegraICMS and AplicaRegraPisCofins. The three
  // must stay in step, or the error would name a different classification from the one searched.
  return q_CategoriaEntrada->FieldByName("DEVOLUCAO")->AsInteger() == 1 ? EnquadramentoClienteDescricao
                                                                        : EnquadramentoFornecedorDescricao;
}

namespace {

// Any failure of a rule step reaches the clerk with the step's name in front.
template <class F>
void PassoRegra(const QString &imposto, F passo) {
  // The "not found" errors thrown inside the step pass through here too, so they also get the tax
  // name in front. The current row is neither posted nor cancelled on the way out.
  try {
    passo();
  } catch (const Exception &e) {
    throw Exception("Ocorreu um erro ao buscar as Regras de Impostos de " + imposto + ": \r" + e.Message());
  }
}

}  // namespace

// Fills the current row from the ICMS entry rule. The row must be in editing,
// IdClassificacaoFiscal must already belong to this row, and with comSTRetido the document's ICMS
// must have been read, because the ST members are copied from it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaRegraICMS(bool comSTRetido) {
  PassoRegra("ICMS", [&] {
    const double categoria = FSeqCategoriaEntrada.toDouble();
    const int enquadramento = q_CategoriaEntrada->FieldByName("DEVOLUCAO")->AsInteger() == 1 ? EnquadramentoCliente
                                                                                              : EnquadramentoFornecedor;
    const TRetornaRegra r = BuscaRegraImpostoEntradaICMS(categoria, UF, UfEmpresa, NaturezaEstabelecimento, enquadramento,
                                                         IdClassificacaoFiscal, edt_Data->DateTime());
    const auto campo = [this](const char *c) { return RxMemoryData->FieldByName(c); };
    // A missing rule stops the mapping before any rule field is written. The message lists the
    // search keys, so the clerk can see which rule has to be registered.
    if (!RegraEncontrada(r))
      throw Exception("Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r Produto: " +
                      campo("ProdutoPara")->AsString() + " - " + campo("ProdutoDescricao")->AsString() +
                      "\r Categoria: " + QString::number(categoria) + " - " + DescricaoCategoria() +
                      "\r UF Origem: " + UF + "\r UF Destino: " + UfEmpresa +
                      "\r Natureza: " + QString::number(NaturezaEstabelecimento) +
                      "\r Enquadramento: " + EnquadramentoDaRegraDescricao() +
                      "\r Data Entrada: " + edt_Data->Date().toString("dd/MM/yyyy"));
    campo("id_parametro_imp_ent_ICMS")->SetValue(r[riID]);
    // Keeps what stands before the first dot, so a CFOP that arrives as "1102.00" is stored as
    // "1102".
    campo("CfopPara")->SetAsString(r[riCFOP].toString().section('.', 0, 0));
    campo("IcmsPara")->SetAsString(r[riCST].toString());
    campo("AliquotaIcms")->SetAsFloat(r[riAliquota].toDouble());
    campo("ReducaoIcms")->SetAsFloat(r[riReducao].toDouble());
    campo("FORMATO_ICMS_ST_RETIDO")->SetValue(r[riFormatoSTRetido]);
    // The rule gives only the format of the retained ST; its figures come from the document. A
    // freight row passes false and leaves these four fields alone.
    if (comSTRetido) {
      CopiaSePresente(campo("ALIQUOTA_ICMS_ST_RETIDO"), AliquotaICMSST);
      CopiaSePresente(campo("BASE_CALCULO_ICMS_ST_RETIDO"), BaseICMSST);
      CopiaSePresente(campo("ALIQUOTA_RED_ICMS_ST_RETIDO"), AliquotaICMSReducaoST);
      CopiaSePresente(campo("VALOR_ICMS_ST_RETIDO"), ValorICMSST);
    }
  });
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaRegraIPI() {
  PassoRegra("IPI", [&] {
    const double categoria = FSeqCategoriaEntrada.toDouble();
    // The IPI rule is searched by supplier and fiscal classification, without the states or the
    // DEVOLUCAO distinction the ICMS rule uses. The entity id is a double, so any fraction is cut
    // before the search.
    const TRetornaRegra r =
        BuscaRegraImpostoEntradaIPI(categoria, IdClassificacaoFiscal, std::trunc(IdEntidade), edt_Data->DateTime());
    const auto campo = [this](const char *c) { return RxMemoryData->FieldByName(c); };
    if (!RegraEncontrada(r))
      throw Exception("Não foi encontrado uma Regra de impostos de IPI para entrada desse produto: \r Produto: " +
                      campo("ProdutoPara")->AsString() + " - " + campo("ProdutoDescricao")->AsString() +
                      "\r Categoria: " + QString::number(categoria) + " - " + DescricaoCategoria() +
                      "\r Fornecedor: " + QString::number(IdEntidade) + " - " + L_Remetente->Caption() +
                      "\r Data Entrada: " + edt_Data->Date().toString("dd/MM/yyyy") +
                      "\rClassificação Fiscal: " + QString::number(IdClassificacaoFiscal));
    campo("id_parametro_imp_ent_IPI")->SetValue(r[rpID]);
    campo("IpiPara")->SetAsString(r[rpCST].toString());
    campo("AliquotaIPI")->SetAsFloat(r[rpAliquota].toDouble());
  });
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaRegraPisCofins() {
  PassoRegra("PISCOFINS", [&] {
    const double categoria = FSeqCategoriaEntrada.toDouble();
    const int enquadramento = q_CategoriaEntrada->FieldByName("DEVOLUCAO")->AsInteger() == 1 ? EnquadramentoCliente
                                                                                              : EnquadramentoFornecedor;
    // One rule answers for both taxes: a single situation code goes to CofinsPara, and the two
    // rates are kept apart.
    const TRetornaRegra r = BuscaRegraImpostoEntradaPisCofins(categoria, IdClassificacaoFiscal, enquadramento,
                                                              std::trunc(IdEntidade), edt_Data->DateTime());
    const auto campo = [this](const char *c) { return RxMemoryData->FieldByName(c); };
    if (!RegraEncontrada(r))
      throw Exception("Não foi encontrado uma Regra de impostos de PISCOFINS para entrada desse produto: \r Produto: " +
                      campo("ProdutoPara")->AsString() + " - " + campo("ProdutoDescricao")->AsString() +
                      "\r Categoria: " + QString::number(categoria) + " - " + DescricaoCategoria() +
                      "\r UF Origem: " + UF + "\r UF Destino: " + UfEmpresa +
                      "\r Natureza: " + QString::number(NaturezaEstabelecimento) +
                      "\r Enquadramento: " + EnquadramentoDaRegraDescricao());
    campo("id_parametro_imp_ent_PISCOFINS")->SetValue(r[rcID]);
    campo("CofinsPara")->SetAsString(r[rcCST].toString());
    campo("AliquotaPis")->SetAsFloat(r[rcAliquotaPis].toDouble());
    campo("AliquotaCofins")->SetAsFloat(r[rcAliquotaCofins].toDouble());
    // Both mappings call this rule last, so the button appears only after the ICMS and IPI rules
    // of the row were found as well.
    btnVisualizaRegrasImpostos->SetVisible(true);
  });
}

// ---------------------------------------------------------------- the mapping

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCategoria() {
  bool numero = false;
  const double categoria = edt_CategoriaEntrada->Text().trimmed().toDouble(&numero);
  // Blank, non-numeric, zero or negative text ends here without a message, and neither the rows
  // nor old_Categoria change.
  if (!numero || categoria <= 0) return;
  // The number read from the edit serves only as this gate and marker. The lookups and rules take
  // FSeqCategoriaEntrada, which is not set here and must already hold the same category.
  old_Categoria = categoria;
  if (vTipoDocumento == "NFe") {
    // the grid shows the rows once they are all mapped, not each field as it is set
    const TControlsDisabled grade(RxMemoryData);
    // An item that raises an exception ends the loop; the rows of the items before it have already
    // been posted.
    for (const TSupplierXMLNode &det : Inf().Nodes("det")) MapeiaItemNFe(det);
  } else {
    // With components of 100 and 20, the older screens get two rows, with id_item 0 and 1. The
    // gmV3 screen keeps the list empty on purpose and gets one "FRETE" row with the total of 120.
    const TSupplierXMLNode inf = Inf();
    const std::vector<TSupplierXMLNode> componentes =
        Geracao == gmV3 ? std::vector<TSupplierXMLNode>() : inf.Nodes("vPrest/Comp");
    // Also serves an older screen whose document lists no components, so a CT-e gives at least one
    // row. "FRETE" is then the description the category's parameter is searched by.
    if (componentes.empty()) MapeiaFreteCTe(0, "FRETE", inf.Text("vPrest/vTPrest"));
    for (size_t i = 0; i < componentes.size(); ++i)
      MapeiaFreteCTe(int(i), componentes[i].Text("xNome"), componentes[i].Text("vComp"));
  }
}

namespace {

// The mapping memory of the category, each lookup giving its first row.
QVariant Memoria(const QString &sql, TParametrosConsulta parametros) {
  auto q = NovaConsulta(sql, parametros);
  q->Open();
  // Null means either no row or a row with a null column, and callers treat both as "nothing
  // learnt yet".
  return q->IsEmpty() ? QVariant() : q->Fields(0)->Value();
}

}  // namespace

// Builds and posts one row. The order matters: the material comes first because it sets
// IdClassificacaoFiscal for the rules, and each tax is read from the document before its rule or
// memory, since the readers leave their amounts in members. Automatic mode takes situations and
// rates from the rules; otherwise the memory and the document supply them.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MapeiaItemNFe(const TSupplierXMLNode &det) {
  const auto campo = [this](const char *c) { return RxMemoryData->FieldByName(c); };
  const QVariant cat = FSeqCategoriaEntrada;
  // N1: the document's values
  RxMemoryData->Append();
  campo("ProdutoDe")->SetAsString(det.Text("prod/cProd"));
  // Cut to 40 characters; the full description stays only in the document.
  campo("ProdutoDescricao")->SetAsString(det.Text("prod/xProd").left(40));
  campo("id_item")->SetAsInteger(int(Numero(det.Text("@nItem"))));
  campo("ProdutoQtde")->SetAsFloat(Numero(det.Text("prod/qCom")));
  campo("UnidadeMedida")->SetAsString(det.Text("prod/uCom"));
  campo("ProdutoUnitario")->SetAsFloat(Numero(det.Text("prod/vUnCom")));
  // Read twice on purpose: this decimal serves the exact arithmetic of the net value, while Numero
  // below rejects text that is not a number.
  const TDecimal valor = TDecimal::FromText(det.Text("prod/vProd"));
  campo("ProdutoValor")->SetAsFloat(Numero(det.Text("prod/vProd")));
  CopiaSePresente(campo("ValorFrete"), det.Text("prod/vFrete"));
  CopiaSePresente(campo("DescontoItem"), det.Text("prod/vDesc"));
  CopiaSePresente(campo("DespesasAcessorias"), det.Text("prod/vOutro"));
  const TDecimal desconto = TDecimal::FromText(det.Text("prod/vDesc")), despesas = TDecimal::FromText(det.Text("prod/vOutro"));
  // The net value is goods less discount plus other expenses: 100.00 with 10.00 off and 5.00 added
  // gives 95.00. Freight is kept in its own field and does not enter.
  TDecimal liquido = valor;
  if (desconto > 0) liquido -= desconto;
  if (despesas > 0) liquido += despesas;
  campo("ProdutoValorLiquido")->SetAsFloat(liquido.ToDouble());
  // the buyer's order the supplier names on the item, checked against the orders after the category
  if (Geracao == gmV2 && !det.Text("prod/xPed").trimmed().isEmpty()) {
    // One row per item, without looking for duplicates: three items naming the same order give
    // three rows. The number is trimmed and limited to 15 characters.
    RxMemoryOrdemCompra->Append();
    RxMemoryOrdemCompra->FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(det.Text("prod/xPed").trimmed().left(15));
    RxMemoryOrdemCompra->Post();
  }
  campo("CfopDe")->SetAsString(det.Text("prod/CFOP"));

  // N2: the own material of the supplier's product
  auto material = NovaConsulta(
      "SELECT MF.CODIGO_MATERIAL, M.DESCRICAO NOME, MF.CODIGO_FORNECEDOR, M.ID_CLASSIFICACAO_FISCAL\n"
      "  FROM KOVRA_MAT.MATERIAL_FORNECEDOR MF JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
      " WHERE MF.CODIGO_MATERIAL_FORNECEDOR = :PRODUTO\n"
      "   AND MF.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM KOVRA_MAT.FORNECEDOR F\n"
      "                                 WHERE KOVRA.SO_NUMERO(F.CGC) = :CNPJ)\n"
      " ORDER BY MF.CODIGO_FORNECEDOR, MF.CODIGO_MATERIAL",
      {{"PRODUTO", det.Text("prod/cProd")}, {"CNPJ", CNPJEmitente}});
  material->Open();
  double fornecedorMemoria = 0;
  // Several supplier records can share one CNPJ, and several materials one supplier code. The
  // query's ordering makes the first row the same one each time, and only that row is used.
  if (!material->IsEmpty()) {
    IdClassificacaoFiscal = material->FieldByName("ID_CLASSIFICACAO_FISCAL")->AsInteger();
    fornecedorMemoria = material->FieldByName("CODIGO_FORNECEDOR")->AsFloat();
    campo("ProdutoPara")->SetAsString(material->FieldByName("CODIGO_MATERIAL")->AsString());
    // The writes that follow need a row in editing, so it is reopened if setting the product has
    // left it in browse state.
    if (RxMemoryData->State() == dsBrowse) RxMemoryData->Edit();
  } else {
    // The member still holds the previous item's classification. Zero keeps an unknown product
    // from being taxed by that one's rules.
    IdClassificacaoFiscal = 0;
    for (const char *c : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
      campo(c)->Clear();
  }

  // N3: the entry CFOP and the ICMS situation the category translates them to
  const QVariant cfopPara =
      Memoria("SELECT CODIGO_NATUREZA_OPERACAO_PARA FROM KOVRA_MAT.DEPARA_NATUREZA_OPERACAO\n"
              " WHERE CODIGO_NATUREZA_OPERACAO_DE = :DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
              {{"DE", det.Text("prod/CFOP")}, {"C", cat}});
  // Must run before the rule and before the copies further down, as it also refills the ICMS
  // amounts they take.
  CstICMS = retornaIcmsNFe(det);
  campo("IcmsDe")->SetAsString(SemMenosUm(CstICMS));
  const QVariant icmsPara = Memoria("SELECT CODIGO_ST_PARA FROM KOVRA_MAT.DEPARA_SITUACAO_TRIBUTARIA\n"
                                    " WHERE CODIGO_ST_DE = :DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                                    {{"DE", CstICMS}, {"C", cat}});
  // N4
  if (vImpostoEntradaAutomatico) {
    // True, because the ST figures of this item have just been read. The translations looked up
    // above are not used in this mode.
    AplicaRegraICMS(true);
  } else {
    campo("CfopPara")->SetAsString(cfopPara.isNull() ? QString() : cfopPara.toString());
    campo("IcmsPara")->SetAsString(icmsPara.toString());
  }
  // N5: IPI
  CstIPI = retornaIpi(det);
  campo("IpiDe")->SetAsString(SemMenosUm(CstIPI));
  // The memory is searched with three digits and no dot: "53" becomes "053", and an item without
  // IPI is searched as "000".
  const QString ipiDe = QString(CstIPI).remove('.').rightJustified(3, '0');
  const QVariant ipiPara = Memoria("SELECT CODIGO_SITUACAO_IPI_PARA FROM KOVRA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI\n"
                                   " WHERE CODIGO_SITUACAO_IPI_DE = :DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                                   {{"DE", ipiDe}, {"C", cat}});
  if (vImpostoEntradaAutomatico) {
    AplicaRegraIPI();
  } else {
    campo("IpiPara")->SetAsString(ipiPara.toString());
    // With no IPI on the document, a known material can borrow the situation of its last entry.
    // That result replaces the category's translation only when one is found.
    if (CstIPI.isEmpty() && !material->IsEmpty()) {
      // the earlier entry is the latest of that material from that supplier with that CFOP
      const QVariant anterior = Memoria(
          "SELECT * FROM (SELECT I.SITUACAO_TRIBUTARIA_IPI FROM KOVRA_MAT.ITEM_ENTRADA I\n"
          "   JOIN KOVRA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
          "  WHERE I.CODIGO_MATERIAL = :MATERIAL AND I.CODIGO_NATUREZA_OPERACAO = :CFOP AND N.CODIGO_FORNECEDOR = :F\n"
          "    AND I.SITUACAO_TRIBUTARIA_IPI IS NOT NULL\n"
          "  ORDER BY N.DATA_ENTRADA DESC, I.SEQUENCIAL_ITEM_ENTRADA DESC) X WHERE ROWNUM = 1",
          {{"MATERIAL", material->FieldByName("CODIGO_MATERIAL")->AsFloat()},
           {"CFOP", cfopPara.isNull() ? 0.0 : cfopPara.toDouble()},
           {"F", fornecedorMemoria}});
      if (!anterior.isNull()) campo("IpiPara")->SetAsString(anterior.toString());
    }
  }
  // N6: PIS/COFINS
  CstCOFINS = retornaCofins(det);
  campo("CofinsDe")->SetAsString(SemMenosUm(CstCOFINS));
  CstPIS = retornaPis(det);
  campo("CofinsDe")->SetAsString(SemMenosUm(CstPIS));
  if (vImpostoEntradaAutomatico) {
    AplicaRegraPisCofins();
  } else {
    // The document's figures go in first, because the default rates below replace the rate and
    // value but keep a base that is already there.
    CopiaSePresente(campo("AliquotaCofins"), AliquotaCOFINS);
    CopiaSePresente(campo("BaseCalculoCofins"), BaseCOFINS);
    CopiaSePresente(campo("ValorCofins"), ValorCOFINS);
    CopiaSePresente(campo("AliquotaPis"), AliquotaPIS);
    CopiaSePresente(campo("BaseCalculoPIS"), BasePIS);
    CopiaSePresente(campo("ValorPIS"), ValorPIS);
    // The company's regime selects the rate column, and a null regime counts as 1, non-cumulative.
    // The left join keeps a translated code that has no tax situation record: its rates then read
    // as zero and the document's figures stand.
    auto pisCofins = NovaConsulta(
        "SELECT D.CODIGO_ST_PIS_COFINS_PARA,\n"
        "  CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_PIS_NAO_CUMULATIVO ELSE S.ALIQ_PIS_CUMULATIVO END\n"
        "    ALIQ_PIS_DEFAULT,\n"
        "  CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_COFINS_NAO_CUMULATIVO\n"
        "       ELSE S.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS_DEFAULT\n"
        "FROM KOVRA_MAT.DEPARA_ST_PIS_COFINS D\n"
        "  LEFT JOIN KOVRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S ON S.CODIGO_SITUACAO_PIS_COFINS = D.CODIGO_ST_PIS_COFINS_PARA\n"
        "  JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :EMPRESA\n"
        "WHERE D.CODIGO_ST_PIS_COFINS_DE = :DE AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :C",
        {{"EMPRESA", CodigoEmpresa}, {"DE", CstCOFINS}, {"C", cat}});
    pisCofins->Open();
    if (!pisCofins->IsEmpty()) {
      // Taken before the IPI is added further down, so a base filled in here is the net value
      // without IPI.
      const TDecimal liquidoLinha = TDecimal::FromDouble(campo("ProdutoValorLiquido")->AsFloat());
      struct TPadrao {
        const char *padrao, *aliquota, *base, *valor;
      };
      for (const TPadrao &p : {TPadrao{"ALIQ_PIS_DEFAULT", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"},
                               TPadrao{"ALIQ_COFINS_DEFAULT", "AliquotaCofins", "BaseCalculoCofins", "ValorCofins"}}) {
        const TDecimal aliquota = TDecimal::FromDouble(pisCofins->FieldByName(p.padrao)->AsFloat());
        // No positive default for this tax: the rate, base and value from the document remain as
        // they are.
        if (aliquota <= 0) continue;
        campo(p.aliquota)->SetAsFloat(aliquota.ToDouble());
        // A base from the document wins; the net value steps in only where the field is still
        // zero.
        if (campo(p.base)->AsFloat() == 0) campo(p.base)->SetAsFloat(liquidoLinha.ToDouble());
        const TDecimal base = TDecimal::FromDouble(campo(p.base)->AsFloat());
        // The rate is a percentage, so a base of 200.00 at 1.65 gives 330 / 100 = 3.30, rounded to
        // two places.
        campo(p.valor)->SetAsFloat((base * aliquota).Div(100, 2, arMetadePar).ToDouble());
        // Set by the first item with a positive default and not taken back by later ones, so it
        // holds for the whole document.
        permiteAlterarAliqPISCOFINS = true;
      }
      campo("CofinsPara")->SetAsString(pisCofins->FieldByName("CODIGO_ST_PIS_COFINS_PARA")->AsString());
    } else {
      // Without a translation the clerk has to choose; the rates and amounts copied from the
      // document stay visible.
      campo("CofinsPara")->Clear();
    }
    // N7: the document's ICMS and IPI
    CopiaSePresente(campo("AliquotaIcms"), AliquotaICMS);
    CopiaSePresente(campo("AliquotaIcmsST"), AliquotaICMSST);
    CopiaSePresente(campo("AliquotaIPI"), AliquotaIPI);
    CopiaSePresente(campo("ReducaoIcms"), AliquotaICMSReducao);
    CopiaSePresente(campo("BaseCalculoIcms"), BaseICMS);
    CopiaSePresente(campo("BaseCalculoIcmsST"), BaseICMSST);
    CopiaSePresente(campo("BaseCalculoIPI"), BaseIPI);
    CopiaSePresente(campo("ValorIcms"), ValorICMS);
    CopiaSePresente(campo("ValorIcmsST"), ValorICMSST);
    // The same ST figures fill both the ordinary ST fields above and the retained ones. In
    // automatic mode only the retained ones are filled, by AplicaRegraICMS.
    CopiaSePresente(campo("VALOR_ICMS_ST_RETIDO"), ValorICMSST);
    CopiaSePresente(campo("ALIQUOTA_ICMS_ST_RETIDO"), AliquotaICMSST);
    CopiaSePresente(campo("ALIQUOTA_RED_ICMS_ST_RETIDO"), AliquotaICMSReducaoST);
    CopiaSePresente(campo("BASE_CALCULO_ICMS_ST_RETIDO"), BaseICMSST);
    if (!ValorICMSST.isEmpty() && ValorICMSST != "0") campo("FORMATO_ICMS_ST_RETIDO")->SetAsFloat(1);
    else campo("FORMATO_ICMS_ST_RETIDO")->Clear();
    if (!ValorIPI.isEmpty()) {
      const TDecimal ipi = TDecimal::FromText(ValorIPI);
      campo("ValorIPI")->SetAsFloat(ipi.ToDouble());
      // IPI is charged on top of the goods, so the net value grows by it: 95.00 with 9.50 of IPI
      // becomes 104.50.
      campo("ProdutoValorLiquido")
          ->SetAsFloat((TDecimal::FromDouble(campo("ProdutoValorLiquido")->AsFloat()) + ipi).ToDouble());
      if (campo("BaseCalculoPIS")->AsFloat() != 0)
        campo("BaseCalculoPIS")->SetAsFloat((TDecimal::FromDouble(campo("BaseCalculoPIS")->AsFloat()) + ipi).ToDouble());
    }
    btnVisualizaRegrasImpostos->SetVisible(false);
  }
  // N9
  if (RxMemoryData->State() != dsBrowse) RxMemoryData->Post();
}

// Builds the row of one freight service. Nome is both the description shown and the key for the
// category's CT-e parameter, compared without regard to case. With a parameter the row takes its
// material and situations; without one it stays without a product.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MapeiaFreteCTe(int Item, const QString &Nome, const QString &Valor) {
  const auto campo = [this](const char *c) { return RxMemoryData->FieldByName(c); };
  const QVariant cat = FSeqCategoriaEntrada;
  const TSupplierXMLNode inf = Inf();
  // C1
  RxMemoryData->Append();
  campo("ProdutoDe")->Clear();
  // Counts from zero in the order of the components, whereas an NF-e row carries the item number
  // of the document.
  campo("id_item")->SetAsInteger(Item);
  campo("ProdutoDescricao")->SetAsString(Nome);
  // Text that is no number raises the exception here, with the row already appended but not
  // posted.
  const double prestacao = Numero(Valor);
  campo("ProdutoUnitario")->SetAsFloat(prestacao);
  campo("ProdutoValor")->SetAsFloat(prestacao);
  campo("ProdutoValorLiquido")->SetAsFloat(prestacao);
  // C2
  auto parametro = NovaConsulta(
      "SELECT P.CODIGO_MATERIAL, P.UNIDADE_MEDIDA, P.MATERIAL_DESCRICAO_DE, P.CST_ICMS, P.ALIQUOTA_ICMS, P.CST_IPI,\n"
      "  P.ALIQUOTA_IPI, P.CST_PIS_COFINS, P.ALIQUOTA_PIS, P.ALIQUOTA_COFINS, M.ID_CLASSIFICACAO_FISCAL\n"
      "FROM KOVRA_MAT.PARAMETRO_IMPORT_XML_CTE P JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      "WHERE P.SEQUENCIAL_CATEGORIA_ENTRADA = :C AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:P_MATERIAL)\n"
      "ORDER BY P.ID_PARAMETRO_IMPORT_XML_CTE",
      {{"C", cat}, {"P_MATERIAL", Nome}});
  // If a description is registered more than once, the parameter with the lowest id is the one
  // used.
  parametro->Open();
  const QString cfop = inf.Text("ide/CFOP");
  const QVariant cfopPara =
      Memoria("SELECT CODIGO_NATUREZA_OPERACAO_PARA FROM KOVRA_MAT.DEPARA_NATUREZA_OPERACAO\n"
              " WHERE CODIGO_NATUREZA_OPERACAO_DE = :DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
              {{"DE", cfop}, {"C", cat}});
  // Shared by both branches below. Besides returning the translated situation, it writes the
  // document's CFOP and ICMS code into the row and refills the ICMS amounts, so it has to run
  // before those are copied.
  const auto situacaoIcms = [&] {
    campo("CfopDe")->SetAsString(cfop);
    CstICMS = retornaIcmsCTe();
    campo("IcmsDe")->SetAsString(SemMenosUm(CstICMS));
    return Memoria("SELECT CODIGO_ST_PARA FROM KOVRA_MAT.DEPARA_SITUACAO_TRIBUTARIA\n"
                   " WHERE CODIGO_ST_DE = :DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                   {{"DE", CstICMS}, {"C", cat}});
  };
  // Each step needs IdClassificacaoFiscal, so both branches set it before calling this. The first
  // rule not found ends the sequence.
  const auto regras = [&] {
    AplicaRegraICMS(false);
    AplicaRegraIPI();
    AplicaRegraPisCofins();
  };
  if (!parametro->IsEmpty()) {
    // C3
    const auto p = [&](const char *c) { return parametro->FieldByName(c); };
    IdClassificacaoFiscal = p("ID_CLASSIFICACAO_FISCAL")->AsInteger();
    // A quantity of 1 agrees with the unit price and the total, which were both set to the service
    // value.
    campo("ProdutoQtde")->SetAsFloat(1);
    campo("UnidadeMedida")->SetAsString(p("UNIDADE_MEDIDA")->AsString());
    campo("ProdutoPara")->SetAsString(p("CODIGO_MATERIAL")->AsString());
    if (RxMemoryData->State() == dsBrowse) RxMemoryData->Edit();
    campo("DescricaoProdutoPara")->SetAsString(p("MATERIAL_DESCRICAO_DE")->AsString());
    // Called in automatic mode too, for the document's values it writes; the returned translation
    // matters only in the manual branch.
    const QVariant icmsPara = situacaoIcms();
    if (vImpostoEntradaAutomatico) {
      regras();
    } else {
      campo("IcmsPara")->SetAsString(p("CST_ICMS")->AsString());
      campo("IpiPara")->SetAsString(p("CST_IPI")->AsString());
      campo("CofinsPara")->SetAsString(p("CST_PIS_COFINS")->AsString());
      campo("AliquotaIPI")->SetAsFloat(p("ALIQUOTA_IPI")->AsFloat());
      campo("AliquotaPis")->SetAsFloat(p("ALIQUOTA_PIS")->AsFloat());
      campo("AliquotaCofins")->SetAsFloat(p("ALIQUOTA_COFINS")->AsFloat());
      campo("AliquotaIcms")->SetAsFloat(p("ALIQUOTA_ICMS")->AsFloat());
      campo("CfopPara")->SetAsString(cfopPara.toString());
      // Comes after the parameter's CST so that the category's own translation wins when there is
      // one; otherwise the parameter's stays.
      if (!icmsPara.isNull()) campo("IcmsPara")->SetAsString(icmsPara.toString());
      btnVisualizaRegrasImpostos->SetVisible(false);
    }
    // left in editing: the grid's next action or the import posts it
    return;
  }
  // C4 (one service, as with a parameter: the quantity column is closed to the clerk and the save
  // refuses a row without one, so a component the category does not know yet could never be
  // imported nor taught; the older screens carry the IPI situation "053" of a component without
  // parameter on to the next, the first sets it from the first such one on)
  const bool anterior = Geracao != gmV3;
  campo("ProdutoQtde")->SetAsFloat(1);
  // No material, so no classification. In automatic mode the rules are then searched with zero.
  IdClassificacaoFiscal = 0;
  for (const char *c : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) campo(c)->Clear();
  const QVariant icmsPara = situacaoIcms();
  if (Geracao == gmV1) CstIPI = "053";
  campo("IpiDe")->SetAsString(anterior ? SemMenosUm(CstIPI) : QString());
  // The gmV3 screen searches with the fixed "000"; the older ones use the padded code they hold,
  // such as "053".
  const QVariant ipiPara = Memoria("SELECT CODIGO_SITUACAO_IPI_PARA FROM KOVRA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI\n"
                                   " WHERE CODIGO_SITUACAO_IPI_DE = :DE AND SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                                   {{"DE", anterior ? QString(CstIPI).remove('.').rightJustified(3, '0') : "000"},
                                    {"C", cat}});
  if (vImpostoEntradaAutomatico) {
    regras();
    // The rules bring rates but no amounts, so bases and values are set to zero explicitly and not
    // left null.
    for (const char *c : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"}) campo(c)->SetAsFloat(0);
  } else {
    if (anterior) {
      // Kept as text "0" in the members, in line with the zeros written into the row's IPI fields
      // below.
      AliquotaIPI = BaseIPI = ValorIPI = "0";
      CstIPI = "053";
      CstCOFINS.clear();
      CstPIS.clear();
    }
    campo("CfopPara")->SetAsString(cfopPara.toString());
    campo("IcmsPara")->SetAsString(icmsPara.toString());
    // Unlike the CFOP and ICMS fields above, this one is left alone when the memory knows no
    // translation, not overwritten with an empty text.
    if (!ipiPara.isNull()) campo("IpiPara")->SetAsString(ipiPara.toString());
    campo("CofinsDe")->Clear();
    campo("CofinsPara")->Clear();
    for (const char *c : {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS",
                          "AliquotaIPI", "BaseCalculoIPI", "ValorIPI"})
      campo(c)->SetAsFloat(0);
    // ICMS is the one tax whose amounts a component without parameter takes from the document.
    // They were read by situacaoIcms above.
    CopiaSePresente(campo("AliquotaIcms"), AliquotaICMS);
    CopiaSePresente(campo("AliquotaIcmsST"), AliquotaICMSST);
    CopiaSePresente(campo("BaseCalculoIcms"), BaseICMS);
    CopiaSePresente(campo("BaseCalculoIcmsST"), BaseICMSST);
    CopiaSePresente(campo("ValorIcms"), ValorICMS);
    CopiaSePresente(campo("ValorIcmsST"), ValorICMSST);
    btnVisualizaRegrasImpostos->SetVisible(false);
  }
  // Discount, extra expenses and separate freight have no counterpart in a freight row, so they
  // are stored as zero in both modes.
  for (const char *c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) campo(c)->SetAsFloat(0);
  campo("UnidadeMedida")->Clear();
  // This branch posts its row itself, unlike the one with a parameter, so the next component
  // starts from a finished row.
  RxMemoryData->Post();
}
