// What is received: the material and its data, the supplier's product code, the warehouse,
// the quantities and the entry CFOP with its PIS/COFINS credit base and type.
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "Recusa.h"
#include "U_Imposto_Entrada.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Novo_Pesquisa.h"

#include <C_PesquisaGlobal2.h>

#include <Dialogs.h>
#include <Graphics.h>
#include <SysUtils.h>

namespace {

// A code of the database written into a lookup's statement: a number, never text.
QString Numero(double Valor) { return QString::number(Valor, 'f', 0); }

// The authorised storage shipments to the supplier's entity that carry the material.
QString RemessasDoFornecedor(const QString &Fornecedor, const QString &Material) {
  // Returns a statement tail that runs from FROM to the end of the WHERE, so callers put their own
  // SELECT list in front and may append further AND conditions on alias S. Both arguments go in as
  // raw SQL text: a literal made by Numero, or a bind name such as ":F". The joins can repeat a
  // note, which is why the callers take DISTINCT or MIN.
  return "FROM KOVRA_MAT.NOTA_SAIDA S\n"
         "  JOIN KOVRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = S.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "  JOIN KOVRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
         "  JOIN KOVRA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE\n"
         "WHERE S.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1 AND F.CODIGO_FORNECEDOR = " + Fornecedor + "\n"
         "  AND EXISTS (SELECT 1 FROM KOVRA_VEN.ITEM_SAIDA_PRODUTO I\n"
         "                JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "              WHERE I.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA AND P.CODIGO_MATERIAL = " + Material + ")";
}

}  // namespace

// ---- material

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEdit1Exit(TComponent *) {
  // Runs in three stages. Block A reloads what the item copies from the material and runs only
  // when VerificaRegistroAlterado says so. Blocks B and C (automatic tax, direct application, form
  // layout) run on each exit with a code filled in while the item is being edited.
  TQuery *item = MainTable;
  const QString codigo = DBEdit1->Text().trimmed();
  if (codigo.isEmpty() || !Editando()) return;
  // The code comes from the dataset field; the control's text above serves only to detect a blank
  // entry.
  const double material = Item("CODIGO_MATERIAL")->AsFloat();
  if (VerificaRegistroAlterado(item)) {
    // A1
    auto m = NovaConsulta(
        "SELECT M.DESCRICAO, M.CODIGO_UNIDADE_MEDIDA, NVL(M.SITUACAO, 'D') SITUACAO, M.ID_CLASSIFICACAO_FISCAL,\n"
        "  NVL(M.DESTACA_IPI_BASE_CALCULO_ICMS, 0) DESTACA_IPI, M.CODIGO_PRODUTO_ANP, M.CODIGO_ALMOXARIFADO,\n"
        "  NVL(M.UTILIZA_LOTE_VALIDADE, 'N') UTILIZA_LOTE_VALIDADE, M.TIPO_MATERIAL, NVL(M.APLICACAO_DIRETA, 0) APLICACAO_DIRETA,\n"
        "  U.DESCRICAO DESC_UNIDADE, CF.CODIGO_NCM,\n"
        "  NVL((SELECT P.INDICE_MISTURA FROM KOVRA_VEN.PRODUTO P WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "       ORDER BY P.SEQUENCIAL_PRODUTO FETCH FIRST 1 ROWS ONLY), 0) INDICE_MISTURA,\n"
        // the names of the material's product on the note's occurrence reports: as exported when
        // the report's order shipped it in a container, as invoiced
        "  (SELECT MAX(P.DESCRICAO_EXPORTACAO) FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
        "     JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
        "     JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
        "   WHERE B.SEQUENCIAL_NOTA_ENTRADA = :N AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "     AND EXISTS (SELECT 1 FROM KOVRA_VEN.CONTAINER C JOIN KOVRA_VEN.CONTAINER_PRODUTO CP\n"
        "                   ON CP.SEQUENCIAL_CONTAINER = C.SEQUENCIAL_CONTAINER\n"
        "                 WHERE C.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO AND CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO))\n"
        "    DESCRICAO_EXPORTACAO,\n"
        "  (SELECT MAX(P.DESCRICAO_FATURAMENTO) FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
        "     JOIN KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
        "     JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
        "   WHERE B.SEQUENCIAL_NOTA_ENTRADA = :N AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL) DESCRICAO_FATURAMENTO,\n"
        "  CASE WHEN EXISTS (SELECT 1 FROM KOVRA_VEN.PRODUTO P JOIN KOVRA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
        "                    WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL) THEN 1 ELSE 0 END POSSUI_COMPOSICAO\n"
        "FROM KOVRA_MAT.MATERIAL M LEFT JOIN KOVRA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA\n"
        "  LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
        "WHERE M.CODIGO_MATERIAL = :M",
        {{"M", material}, {"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}});
    m->Open();
    // The lines below read columns of this row without another check, so they depend on Recusa not
    // returning. A blocked material, in contrast, only raises a notice and is still accepted.
    if (m->IsEmpty()) Recusa("Código Informado não é um material cadastrado!", mtError, DBEdit1);
    if (m->FieldByName("SITUACAO")->AsString() == "B")
      MessageDlg("Código informado pertence a um material Bloqueado, verifique!", mtInformation, {mbOK});
    // A3
    QString nome = m->FieldByName("DESCRICAO")->AsString();
    // Q_BO belongs to the detail form and is shared with it, so First moves its cursor for other
    // readers too. Only its first row decides whether the note has an occurrence report.
    TQuery *boletins = detalhe->Q_BO;
    if (boletins->Active() && !boletins->IsEmpty()) {
      boletins->First();
      // The later name wins: the export name overrides the invoicing name, which overrides the
      // material's description. With "A" as description, "B" as invoicing name and no export name,
      // the item is named "B". Swapping the two list entries would reverse that priority.
      if (boletins->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->AsFloat() > 0)
        for (const char *c : {"DESCRICAO_FATURAMENTO", "DESCRICAO_EXPORTACAO"})
          if (!m->FieldByName(c)->AsString().isEmpty()) nome = m->FieldByName(c)->AsString();
    }
    Item("NOME_MATERIAL")->SetAsString(nome);
    // UNIDADE_ENTRADA and UNIDADE_ESTOQUE both take the material's own unit and are overwritten at
    // each reload. CODIGO_UNIDADE_MEDIDA is a separate field, which step A5 fills only when it is
    // null.
    Item("UNIDADE_ENTRADA")->SetValue(m->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    Item("DESC_UNIDADE_ENTRADA")->SetValue(m->FieldByName("DESC_UNIDADE")->Value());
    Item("CODIGO_NCM")->SetValue(m->FieldByName("CODIGO_NCM")->Value());
    Item("PERCENTUAL_INDICE_MISTURA")->SetAsFloat(m->FieldByName("INDICE_MISTURA")->AsFloat());
    Item("UNIDADE_ESTOQUE")->SetValue(m->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
    Item("DESTACA_IPI_BASE_CALCULO_ICMS")->SetAsInteger(m->FieldByName("DESTACA_IPI")->AsInteger());
    Item("ID_CLASSIFICACAO_FISCAL")->SetValue(m->FieldByName("ID_CLASSIFICACAO_FISCAL")->Value());
    Item("POSSUI_COMPOSICAO")->SetAsInteger(m->FieldByName("POSSUI_COMPOSICAO")->AsInteger());
    // Changes only how the number of boxes is shown: two decimals for a material whose product has
    // a composition, whole numbers otherwise. A stored 2.5 remains 2.5 under either format.
    Item("QUANTIDADE_CAIXA")->SetDisplayFormat(m->FieldByName("POSSUI_COMPOSICAO")->AsInteger() != 0 ? ",0.00" : ",0");
    Item("CODIGO_PRODUTO_ANP")->SetValue(m->FieldByName("CODIGO_PRODUTO_ANP")->Value());
    // A4
    if (EmpresaIVA()) CarregaParametrosIVA();
    // A5: the supplier's unit for this note, else the material's
    if (Item("CODIGO_UNIDADE_MEDIDA")->IsNull()) {
      // There are three outcomes: the function gives a unit and it is used; it gives null and the
      // material's unit is used; it raises and the field stays null. The error is swallowed so
      // that a failing function does not block entry of the material.
      try {
        auto u = NovaConsulta("SELECT KOVRA_MAT.F_UNIDADE_COMPRA(:N, :M) UNIDADE FROM DUAL",
                              {{"N", Nota("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()}, {"M", material}});
        u->Open();
        const QVariant unidade = u->Fields(0)->Value();
        Item("CODIGO_UNIDADE_MEDIDA")->SetValue(unidade.isNull() ? m->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value() : unidade);
      } catch (const Exception &) {
        // the unit is the clerk's to choose then
      }
    }
    // Has to come after the material is settled, because the list of units is filtered by the
    // item's CODIGO_MATERIAL.
    ReabreUnidades();
    // A6
    if (item->State() == dsInsert && material > 0) {
      // Picks the default warehouse of a new item. The material's own warehouse is kept if the
      // view lists it for the note's company. Otherwise the lowest code with an active stock row
      // is taken, counting warehouses for which the view gives no company. An existing item keeps
      // the warehouse it was saved with.
      const double empresa = Nota("CODIGO_EMPRESA")->AsFloat();
      QVariant almoxarifado = m->FieldByName("CODIGO_ALMOXARIFADO")->Value();
      if (almoxarifado.isNull() || !ExisteLinha("SELECT 1 FROM KOVRA_MAT.V_ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = :A "
                                                "AND CODIGO_EMPRESA = :E",
                                                {{"A", almoxarifado}, {"E", empresa}})) {
        // MIN without GROUP BY returns one row even when nothing matches, so the result is tested
        // with IsNull and not IsEmpty. A null leaves the earlier value in place, and the refusal
        // below is reached only if the material had no warehouse either.
        auto e = NovaConsulta("SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM KOVRA_MAT.ESTOQUE E\n"
                              "  LEFT JOIN KOVRA_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
                              "WHERE E.CODIGO_MATERIAL = :M AND E.ATIVO = 1 AND (A.CODIGO_EMPRESA = :E OR A.CODIGO_EMPRESA IS NULL)",
                              {{"M", material}, {"E", empresa}});
        e->Open();
        if (!e->Fields(0)->IsNull()) almoxarifado = e->Fields(0)->Value();
      }
      if (almoxarifado.isNull()) Recusa("Este material não possui almoxarifado !", mtError, DBEdit1);
      Item("CODIGO_ALMOXARIFADO")->SetValue(almoxarifado);
      // Reuses the warehouse field's own exit to check the code and fill in its name. If that exit
      // aborts, the exception passes through here and the remaining steps of this method do not
      // run.
      DBEdit11Exit(this);
    }
    // A7: the fuel's tab follows its product
    ConfiguraAbaMonofasica(ProdutoMonofasico());
    // A8: the company's cost discount of a new item, none for a product of PIS/COFINS substitution
    if (item->State() == dsInsert) {
      // The substitution flag is the MAX over the material's products sold in the material's unit,
      // so one flagged product is enough and no product counts as 0.
      auto d = NovaConsulta(
          "SELECT PM.DESCONTO_AUTOMATICO_CUSTO, PM.PERCENTUAL_DESCONTO_CUSTO,\n"
          "  (SELECT NVL(MAX(P.SUBSTITUICAO_PIS_COFINS), 0) FROM KOVRA_VEN.PRODUTO P\n"
          "    WHERE P.CODIGO_MATERIAL = :M AND P.CODIGO_UNIDADE_MEDIDA = :U) SUBSTITUICAO_PIS_COFINS\n"
          "FROM KOVRA_MAT.PARAMETRO_MATERIAIS PM WHERE PM.CODIGO_EMPRESA = :E",
          {{"M", material}, {"U", m->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString()}, {"E", Nota("CODIGO_EMPRESA")->AsFloat()}});
      d->Open();
      // With the automatic discount on and 5 percent configured, an ordinary material gets 5 and
      // one under substitution gets an explicit 0. With the discount off, or no parameter row for
      // the company, the field is left as it was.
      if (!d->IsEmpty() && d->FieldByName("DESCONTO_AUTOMATICO_CUSTO")->AsInteger() == 1)
        Item("PERCENTUAL_DESCONTO")->SetAsFloat(d->FieldByName("SUBSTITUICAO_PIS_COFINS")->AsInteger() != 0
                                                    ? 0
                                                    : d->FieldByName("PERCENTUAL_DESCONTO_CUSTO")->AsFloat());
    }
    // A9
    if (Nota("TRANSFERENCIA")->AsInteger() == 0) {
      // On a transfer note this block is skipped, so the lot control and direct application
      // already on the item stay. On other notes the lot tab follows the material, type "S" forces
      // direct application, and the option is locked whenever it ends up as 1, whoever set it.
      Item("UTILIZA_LOTE_VALIDADE")->SetAsString(m->FieldByName("UTILIZA_LOTE_VALIDADE")->AsString());
      tsLote->SetTabVisible(m->FieldByName("UTILIZA_LOTE_VALIDADE")->AsString() == "S");
      if (m->FieldByName("TIPO_MATERIAL")->AsString() == "S") Item("APLICACAO_DIRETA")->SetAsInteger(1);
      cbTipoAplicacao->SetEnabled(Item("APLICACAO_DIRETA")->AsInteger() != 1);
    }
  }
  // B
  VerificaModoImpostoAutomatico();
  // Leaving here also skips the DIF update below. Since materialDoDifal is not yet set to this
  // material, a later exit that gets past this point still performs it.
  if (vImpostoEntradaAutomatico && !AplicaRegrasImpostoEntrada()) return;
  // C
  VerificaAplicacaoDiretaMaterial();
  AjustaForm();
  if (item->State() == dsInsert && TabSheet2->TabVisible()) PageControl1->SetActivePage(TabSheet2);
  // Takes the unit value as it stands after the rules above have run, so that later comparisons
  // start from this material's figure.
  ValorUnitarioAntigo = Item("VALOR_UNITARIO")->AsFloat();
  // a material entered: leaving it again unchanged keeps the clerk's "DIF (+)"
  if (material != materialDoDifal) {
    materialDoDifal = material;
    AtualizaDiferencialAliquota();
  }
}

// Builds the material search in pieces, colours its grid, then passes the chosen code through
// DBEdit1Exit so that a picked code gets the same checks and defaults as a typed one.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::b_fornecedorClick() {
  FocaControle(DBEdit1);
  const double fornecedor = Nota("CODIGO_FORNECEDOR")->AsFloat();
  const bool doFornecedor = RetornaConfiguracao("UTILIZA_MATERIAL_FORNECEDOR").toInt() == 1 && fornecedor != 0;
  // The code must stay the second column: the 2 passed to Pesquisa2 below picks the column by
  // position. The alias "Situação" matters too, as CorGridPesquisa looks the field up by that
  // name.
  QString sql = "SELECT M.DESCRICAO \"Nome\", M.CODIGO_MATERIAL \"Código\", P.CODIGO_PRODUTO \"Código Produto\",\n"
                "  CASE WHEN M.SITUACAO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END \"Situação\"";
  if (doFornecedor) sql += ", MF.CODIGO_MATERIAL_FORNECEDOR \"Código Fornecedor\"";
  sql += "\nFROM KOVRA_MAT.MATERIAL M LEFT JOIN KOVRA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n";
  // The left join with "OR IS NULL" keeps materials tied to no supplier. For supplier 10, a
  // material linked to 10 appears with its supplier code, one with no link appears with that
  // column blank, and one linked only to supplier 20 is dropped. The other branch opens a neutral
  // WHERE, so the next condition can start with AND in both cases.
  if (doFornecedor)
    sql += "  LEFT JOIN KOVRA_MAT.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
           "WHERE (MF.CODIGO_FORNECEDOR = " + Numero(fornecedor) + " OR MF.CODIGO_FORNECEDOR IS NULL)\n";
  else
    sql += "WHERE 1 = 1\n";
  if (detalhe->solicita_boletim_ocorrencia == 1)
    sql += "  AND EXISTS (SELECT 1 FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B\n"
           "                JOIN KOVRA_VEN.PRODUTO BP ON BP.SEQUENCIAL_PRODUTO = B.SEQUENCIAL_PRODUTO\n"
           "              WHERE BP.CODIGO_MATERIAL = M.CODIGO_MATERIAL)\n";
  sql += "ORDER BY M.DESCRICAO";
  TDBGrid *grade = F_PesquisaGlobal2->DBGrid1;
  // The grid belongs to the shared search form, so this handler is installed for this one search
  // only. The colour has to be set before DefaultDrawColumnCell, which paints with the canvas font
  // current at that moment.
  grade->OnDrawColumnCell = [this, grade](TComponent *, const TRect &Rect, int DataCol, TColumn *Column,
                                          TGridDrawState State) {
    CorGridPesquisa(grade, State);
    grade->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  };
  // Removes the handler when the method ends, by a return or by an exception. The lambda captures
  // this form; left in place, it would colour other searches and could be called after this form
  // is destroyed.
  struct Desliga {
    TDBGrid *g;
    ~Desliga() { g->OnDrawColumnCell = nullptr; }
  } desliga{grade};
  const QVariant codigo = nota_entrada::Pesquisa2(sql, {}, 2);
  // A cancelled search gives null. The read-only test protects an item whose material may not be
  // changed: the list can still be browsed, but the choice is dropped.
  if (codigo.isNull() || !Editando() || Item("CODIGO_MATERIAL")->ReadOnly()) return;
  Item("CODIGO_MATERIAL")->SetValue(codigo);
  DBEdit1Exit(DBEdit1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::CorGridPesquisa(TDBGrid *Grade, TGridDrawState Estado) {
  TFont *fonte = Grade->Canvas()->Font();
  // FindField returns null where FieldByName would raise, so a result set without this column is
  // simply drawn in the normal colour.
  TField *situacao = Grade->DataSource()->DataSet()->FindField("Situação");
  // The focused selection is tested first, so a blocked material under the cursor is white on the
  // highlight instead of red. It turns red again when the grid loses focus or the cursor moves on.
  if ((Estado & gdSelected) && Grade->Focused())
    fonte->SetColor(clWhite);
  else
    fonte->SetColor(situacao && situacao->AsString() == "Bloqueado" ? clRed : clWindowText);
}

// Goes the other way round from DBEdit1Exit: it finds the material from the code the note's
// supplier uses for it. The same code may mean different materials for two suppliers, hence the
// filter on both.
void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::Edit1Exit(TComponent *) {
  const QString codigo = Edit1->Text().trimmed();
  if (codigo.isEmpty() || !Editando()) return;
  auto m = NovaConsulta("SELECT MF.CODIGO_MATERIAL, M.DESCRICAO, M.CODIGO_UNIDADE_MEDIDA, M.CODIGO_ALMOXARIFADO\n"
                        "FROM KOVRA_MAT.MATERIAL_FORNECEDOR MF JOIN KOVRA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
                        "WHERE MF.CODIGO_FORNECEDOR = :F AND MF.CODIGO_MATERIAL_FORNECEDOR = :C",
                        {{"F", Nota("CODIGO_FORNECEDOR")->AsFloat()}, {"C", codigo}});
  m->Open();
  // An unknown code writes nothing to the item; the cursor goes to the material's own code so it
  // can be entered there.
  if (m->IsEmpty()) {
    MessageDlg("Código Material Fornecedor não Cadastrado !", mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    return;
  }
  if (!Item("CODIGO_MATERIAL")->ReadOnly()) {
    Item("NOME_MATERIAL")->SetAsString(m->FieldByName("DESCRICAO")->AsString());
    Item("CODIGO_MATERIAL")->SetValue(m->FieldByName("CODIGO_MATERIAL")->Value());
  }
  Item("CODIGO_MATERIAL_FORNECEDOR")->SetAsString(codigo);
  Item("UNIDADE_ENTRADA")->SetValue(m->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
  // Only an empty purchase unit is filled, so one already chosen for the item is not overwritten.
  if (Item("CODIGO_UNIDADE_MEDIDA")->IsNull()) Item("CODIGO_UNIDADE_MEDIDA")->SetValue(m->FieldByName("CODIGO_UNIDADE_MEDIDA")->Value());
  ReabreUnidades();
  if (MainTable->State() == dsInsert && !m->FieldByName("CODIGO_ALMOXARIFADO")->IsNull())
    Item("CODIGO_ALMOXARIFADO")->SetValue(m->FieldByName("CODIGO_ALMOXARIFADO")->Value());
  // The cast gives both branches of the conditional the common base type; the next stop is
  // DBEdit19 when it is shown, and the quantity otherwise.
  TWinControl *proximo = DBEdit19->Visible() ? static_cast<TWinControl *>(DBEdit19) : DBEdit13;
  if (proximo->CanFocus()) proximo->SetFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ReabreUnidades() {
  // An open query keeps the rows of the old parameter, so it is closed, given the item's current
  // material and opened again. Callers must set CODIGO_MATERIAL first.
  Q_Unidade->Close();
  Q_Unidade->ParamByName("CODIGO_MATERIAL")->SetAsFloat(Item("CODIGO_MATERIAL")->AsFloat());
  Q_Unidade->Open();
}

// ---- warehouse

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEdit11Exit(TComponent *) {
  if (!DBEdit11->Enabled() || DBEdit11->ReadOnly() || !Editando()) return;
  const double almoxarifado = Item("CODIGO_ALMOXARIFADO")->AsFloat();
  // AsFloat reads a null as 0, so a cleared field ends here as well: the old name is wiped and no
  // check is made.
  if (almoxarifado <= 0) {
    Item("NOME_ALMOXARIFADO")->SetAsString("");
    return;
  }
  // A new item is checked against the note's company, while a saved one is checked against the
  // company recorded on the item itself.
  const double empresa = MainTable->State() == dsInsert ? Nota("CODIGO_EMPRESA")->AsFloat() : Item("CODIGO_EMPRESA")->AsFloat();
  const QString nome = detalhe->ValidaAlmoxarifado(almoxarifado, empresa, Item("CODIGO_MATERIAL")->AsFloat());
  // An empty name stands for a refusal. Abort raises the VCL's silent exception, which also stops
  // callers such as DBEdit1Exit, and the previous warehouse name stays in the field.
  if (nome.isEmpty()) Abort();
  Item("NOME_ALMOXARIFADO")->SetAsString(nome);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::b_almoxarifadoClick() {
  FocaControle(DBEdit11);
  // Offers only warehouses of the note's company that hold an active stock row for the item's
  // material. The search receives finished text here, so both values are written in as digits
  // through Numero.
  const QVariant codigo = nota_entrada::Pesquisa(
      "SELECT A.NOME \"Nome\", A.CODIGO_ALMOXARIFADO \"Código\" FROM KOVRA_MAT.V_ALMOXARIFADO A\n"
      "WHERE A.CODIGO_EMPRESA = " + Numero(Nota("CODIGO_EMPRESA")->AsFloat()) + "\n"
      "  AND EXISTS (SELECT 1 FROM KOVRA_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO\n"
      "                AND E.CODIGO_MATERIAL = " + Numero(Item("CODIGO_MATERIAL")->AsFloat()) + " AND E.ATIVO = 1)\n"
      "ORDER BY A.NOME",
      2, false);
  if (codigo.isNull() || !Editando()) return;
  Item("CODIGO_ALMOXARIFADO")->SetValue(codigo);
  DBEdit11Exit(DBEdit11);
}

// Only the reception rows of the item's material count (its product's), and any of their
// warehouses will do: which row comes first is no reason to refuse.
bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::ValidaNotaAlmoxarifado() {
  if (Item("CODIGO_MATERIAL")->IsNull()) return true;
  // Finds the receptions registered under the same company, number, series and supplier as the
  // note. The EXISTS keeps only reception rows whose warehouse is already used by some saved item
  // of that note, so a note without saved items yields no rows and passes.
  auto r = nota_entrada::Consulta(
      "SELECT IR.CODIGO_ALMOXARIFADO, A.NOME NOME_ALMOXARIFADO, NE.NOTA_ENTRADA, NE.SERIE, NE.DATA_EMISSAO\n"
      "FROM KOVRA_MAT.NOTA_ENTRADA NE\n"
      "  JOIN KOVRA_VEN.RECEPCAO_PRODUTO RP ON RP.CODIGO_EMPRESA = NE.CODIGO_EMPRESA AND RP.NOTA_ENTRADA = NE.NOTA_ENTRADA\n"
      "    AND RP.SERIE = NE.SERIE AND RP.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
      "  JOIN KOVRA_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO\n"
      "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IR.SEQUENCIAL_PRODUTO\n"
      "  LEFT JOIN KOVRA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = IR.CODIGO_ALMOXARIFADO\n"
      "WHERE NE.CODIGO_EMPRESA = :EMPRESA AND NE.NOTA_ENTRADA = :NUMERO AND NE.SERIE = :SERIE\n"
      "  AND NE.CODIGO_FORNECEDOR = :FORNECEDOR AND P.CODIGO_MATERIAL = :MATERIAL\n"
      "  AND EXISTS (SELECT 1 FROM KOVRA_MAT.ITEM_ENTRADA IE WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
      "                AND IE.CODIGO_ALMOXARIFADO = IR.CODIGO_ALMOXARIFADO)\n"
      "ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA, IR.ID_ITEM_RECEPCAO_PRODUTO",
      {{"EMPRESA", Nota("CODIGO_EMPRESA")->AsFloat()},
       {"NUMERO", Nota("NOTA_ENTRADA")->AsFloat()},
       {"SERIE", Nota("SERIE")->AsString()},
       {"FORNECEDOR", Nota("CODIGO_FORNECEDOR")->AsFloat()},
       {"MATERIAL", Item("CODIGO_MATERIAL")->AsFloat()}});
  if (r->IsEmpty()) return true;
  // One match is enough. With reception rows in warehouses 3 and 5, an item in 5 passes; an item
  // in 7 is refused and the message names 3, the first row.
  for (r->First(); !r->Eof(); r->Next())
    if (r->FieldByName("CODIGO_ALMOXARIFADO")->AsFloat() == Item("CODIGO_ALMOXARIFADO")->AsFloat()) return true;
  // The loop has run past the last row, so the cursor goes back to give the message a row to read.
  r->First();
  MessageDlg(QString("O Almoxarifado: %1 - %2 está Divergente do Almoxarifado %3 - %4 Informado nos Itens da Nota: %5 "
                     "Série: %6 Emitida Dia: %7 Por Favor, Verifique o Almoxarifado!")
                 .arg(Item("CODIGO_ALMOXARIFADO")->AsString(), Item("NOME_ALMOXARIFADO")->AsString(),
                      r->FieldByName("CODIGO_ALMOXARIFADO")->AsString(), r->FieldByName("NOME_ALMOXARIFADO")->AsString(),
                      r->FieldByName("NOTA_ENTRADA")->AsString(), r->FieldByName("SERIE")->AsString(),
                      r->FieldByName("DATA_EMISSAO")->AsDateTime().toString("dd/MM/yyyy")),
             mtError, {mbOK});
  return false;
}

// ---- shipping note

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::btnNotaRemessaClick() {
  FocaControle(edtNotaRemessa);
  // DISTINCT is needed because the shared tail can return a note more than once. The note number
  // is the first column, matching the 1 passed at the end, and ORDER BY 2 sorts by the exit date.
  const QVariant nota = nota_entrada::Pesquisa2(
      "SELECT DISTINCT S.NOTA_SAIDA \"Nota Saída\", S.DATA_SAIDA \"Data Saída\"\n" +
          RemessasDoFornecedor(Numero(Nota("CODIGO_FORNECEDOR")->AsFloat()), Numero(Item("CODIGO_MATERIAL")->AsFloat())) +
          "\nORDER BY 2",
      {}, 1);
  if (nota.isNull() || !Editando()) return;
  Item("NOTA_REMESSA")->SetValue(nota);
  // The search returns only the visible number; the exit handler resolves it to the note's
  // internal key.
  edtNotaRemessaExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::edtNotaRemessaExit() {
  if (!Editando()) return;
  // Keeps SEQUENCIAL_NOTA_SAIDA in step with the typed number. A blank number or one not found
  // clears the key, so the item never keeps a link to the previously typed note; a number not
  // found stays in its field to be corrected.
  const QString nota = Item("NOTA_REMESSA")->AsString().trimmed();
  if (nota.isEmpty()) {
    Item("SEQUENCIAL_NOTA_SAIDA")->Clear();
    return;
  }
  // Uses the same conditions as the search button, so a typed number must also be an authorised
  // storage shipment to this supplier with this material. If several notes share the number, MIN
  // takes the lowest key.
  auto q = NovaConsulta("SELECT MIN(S.SEQUENCIAL_NOTA_SAIDA) " + RemessasDoFornecedor(":F", ":M") +
                            "\n  AND S.NOTA_SAIDA = :N",
                        {{"F", Nota("CODIGO_FORNECEDOR")->AsFloat()}, {"M", Item("CODIGO_MATERIAL")->AsFloat()},
                         {"N", nota.toDouble()}});
  q->Open();
  if (q->Fields(0)->IsNull()) {
    MessageDlg("Atenção! Nota Remessa não localizada. Por favor verifique.", mtInformation, {mbOK});
    Item("SEQUENCIAL_NOTA_SAIDA")->Clear();
    return;
  }
  Item("SEQUENCIAL_NOTA_SAIDA")->SetValue(q->Fields(0)->Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::PosicionaPaineisCodigo() {
  const bool remessa = detalhe->vRealizaApontamentoRetornoNotaRemessa == 1;
  pnlNotaRemessa->SetVisible(remessa);
  // With the shipping note panel shown, the supplier code sits at 634 and the application option
  // at 634 + 124 = 758. Without it they move left to 510 and 510 + 140 = 650.
  const int x = remessa ? 634 : 510;
  lblEdit1->SetLeft(x);
  Edit1->SetLeft(x);
  cbTipoAplicacao->SetLeft(x + (remessa ? 124 : 140));
}

// ---- quantity

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::verificaBoletimNotaEntrada() {
  // When reports are not requested, the three controls are left exactly as they are, neither
  // enabled nor disabled.
  if (detalhe->solicita_boletim_ocorrencia != 1) return;
  const bool boletim = detalhe->Q_BO->Active() && !detalhe->Q_BO->IsEmpty();
  if (boletim)
    MessageDlg("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de "
               "Entrada ",
               mtWarning, {mbOK});
  // Works in both directions: the quantity, unit value and goods value are locked while a report
  // is linked and unlocked again once there is none.
  for (TDBEdit *e : {DBEdit13, edtValorUnitario, edtValorMercadoria}) e->SetEnabled(!boletim);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEdit13Enter(TComponent *) {
  // May disable the very control being entered; DBEdit13Exit then returns at its first test and
  // recalculates nothing.
  verificaBoletimNotaEntrada();
  quantidade_Old = Item("QUANTIDADE_CONVERSAO")->AsFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEdit13Exit(TComponent *) {
  if (!DBEdit13->Enabled() || DBEdit13->ReadOnly() || !Editando()) return;
  if (vCalculaQtdeEstoque) {
    // Converts the purchased quantity to the stock quantity, treating a missing factor as 1. With
    // a factor of 12, 3 purchased units give 36 in QUANTIDADE_UND; without a factor they give 3.
    auto f = NovaConsulta("SELECT NVL(KOVRA_MAT.F_FATOR_CONVERSAO_COMPRA(:M, :U), 1) * :Q FROM DUAL",
                          {{"M", Item("CODIGO_MATERIAL")->AsFloat()},
                           {"U", Item("CODIGO_UNIDADE_MEDIDA")->AsString()},
                           {"Q", Item("QUANTIDADE_CONVERSAO")->AsFloat()}});
    f->Open();
    Item("QUANTIDADE_UND")->SetAsFloat(f->Fields(0)->AsFloat());
  }
  // The order matters: the total is worked out and stored in the item before the unit value and
  // the dependent values are recalculated.
  Valor_Total_Item();
  Item("VALOR_TOTAL")->SetAsFloat(ValorTotalItemAtual());
  Valor_Unitario(this);
  // Compares with the quantity noted on entering the field. The old value is renewed at the end,
  // so a second exit without a new entry counts as unchanged.
  const bool mudou = Item("QUANTIDADE_CONVERSAO")->AsFloat() != quantidade_Old;
  RecalculaValores(mudou);
  // one unit may be added to an asset
  tsAgregado->SetTabVisible(vOperacaoControlePatrimonial == "A" && Item("QUANTIDADE_CONVERSAO")->AsFloat() == 1);
  quantidade_Old = Item("QUANTIDADE_CONVERSAO")->AsFloat();
}

// ---- CFOP

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEdit18Enter(TComponent *) {
  Cfop_Old = Item("CODIGO_NATUREZA_OPERACAO")->AsFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::DBEdit18Exit(TComponent *) {
  // A destructor is used because this method can end in many ways: early return, Abort, a refusal
  // or the normal end. The DIFAL tab is matched to the item's current CFOP in all of them.
  struct Difal {
    TF_Nota_Entrada_Detalhe_Item_Novo_Tela *t;
    ~Difal() { t->HabilitaAbaDifal(); }
  } difal{this};
  TDataSet *item = ds->DataSet();
  const double cfop = Item("CODIGO_NATUREZA_OPERACAO")->AsFloat();
  if (Item("CODIGO_NATUREZA_OPERACAO")->IsNull()) {
    if (item->State() == dsInsert || item->State() == dsEdit) Item("CODIGO_NATUREZA_OPERACAO")->Clear();
    return;
  }
  const bool iva = EmpresaIVA();
  // For an IVA company the entry check, the PIS/COFINS credit lookup and the state test further
  // down are all skipped; the CFOP must still exist in the table.
  if (!iva) {
    if (!ValidaCFOPEntrada(cfop)) {
      if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
      Abort();
    }
    // Selecting two subqueries from DUAL gives one row in any case, so a CFOP without parameters
    // shows up as null columns. Where several codes are set up for a CFOP, the lowest is taken.
    auto c = NovaConsulta("SELECT (SELECT MIN(B.CODIGO_BASE_CREDITO) FROM KOVRA_FIS.BASE_CREDITO_CFOP B\n"
                          "          WHERE B.CODIGO_NATUREZA_OPERACAO = :CFOP) BASE,\n"
                          "       (SELECT MIN(T.CODIGO_TIPO_CREDITO) FROM KOVRA_FIS.TIPO_CREDITO_CFOP T\n"
                          "          WHERE T.CODIGO_NATUREZA_OPERACAO = :CFOP) TIPO FROM DUAL",
                          {{"CFOP", cfop}});
    c->Open();
    // Both halves are required. If just one is missing, base and type are both cleared, so codes
    // from an earlier CFOP do not remain beside the refused one.
    if (c->FieldByName("BASE")->IsNull() || c->FieldByName("TIPO")->IsNull()) {
      if (item->State() == dsInsert || item->State() == dsEdit)
        for (const char *f : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
          Item(f)->Clear();
      Recusa("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, "
             "para o CFOP " + FloatToStr(cfop) + "! Por favor, verifique!",
             mtError, DBEdit18);
    }
    // The fields below can be written only in insert or edit state, so a browsing dataset is put
    // into edit first.
    if (item->State() != dsInsert && item->State() != dsEdit) item->Edit();
    const bool mudou = Cfop_Old != cfop;
    auto descricao = [](const char *tabela, const QVariant &codigo) {
      return RetornaCampo(tabela, "DESCRICAO", "CODIGO_CREDITO", QString(), codigo);
    };
    // A changed CFOP replaces base and type; an unchanged one only fills gaps. Leaving 1102 again
    // keeps a base picked by hand, while going from 1102 to 2102 overwrites it with the default of
    // 2102.
    if (mudou || Item("CODIGO_BASE_CREDITO")->IsNull()) {
      Item("CODIGO_BASE_CREDITO")->SetValue(c->FieldByName("BASE")->Value());
      Item("DESCRICAO_BASE_CREDITO")->SetValue(descricao("KOVRA_FIS.BASE_CREDITO_PIS_COFINS", c->FieldByName("BASE")->Value()));
    }
    if (mudou || Item("CODIGO_TIPO_CREDITO")->IsNull()) {
      Item("CODIGO_TIPO_CREDITO")->SetValue(c->FieldByName("TIPO")->Value());
      Item("DESCRICAO_TIPO_CREDITO")->SetValue(descricao("KOVRA_FIS.TIPO_CREDITO_PIS_COFINS", c->FieldByName("TIPO")->Value()));
    }
  }
  auto n = NovaConsulta("SELECT TIPO_NATUREZA, DESCRICAO FROM KOVRA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :C",
                        {{"C", cfop}});
  n->Open();
  if (n->IsEmpty()) Recusa("CFOP inexistente !", mtError, DBEdit18);
  // Freight notes are exempt from the state test. Otherwise the nature must fit the two states: SP
  // with SP needs "DE", SP with RJ needs "FE", and a partner in "EX" needs "EI". The filter in
  // b_cfopClick follows the same rule, so the two must be changed together.
  if (Nota("EH_FRETE")->AsInteger() == 0 && !iva) {
    const QString tipo = n->FieldByName("TIPO_NATUREZA")->AsString();
    const QString ufEmpresa = Nota("UF_EMPRESA")->AsString(), ufParceiro = Nota("UF_CLIENTE_FORNECEDOR")->AsString();
    if (ufEmpresa == ufParceiro && tipo != "DE")
      Recusa("Não pode utilizar este CFOP, pois não é de Dentro do Estado!", mtError, DBEdit18);
    if (ufParceiro == "EX" && tipo != "EI")
      Recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !", mtError, DBEdit18);
    if (ufEmpresa != ufParceiro && ufParceiro != "EX" && tipo != "FE")
      Recusa("Não pode utilizar este CFOP, pois não é Fora do Estado!", mtError, DBEdit18);
    Item("DESCRICAO_NATUREZA_OPERACAO")->SetAsString(n->FieldByName("DESCRICAO")->AsString());
  }
  // Renewed only after the checks have passed. After a refusal the old value stands, so the next
  // exit still sees a change and sets base and type again.
  Cfop_Old = cfop;
  if (Editando()) Valor_Unitario(this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::b_cfopClick() {
  FocaControle(DBEdit18);
  QString sql = "SELECT DESCRICAO \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\" FROM KOVRA_MAT.NATUREZA_OPERACAO\n"
                "WHERE OPERACAO = 'E'";
  // Narrows the list to the natures DBEdit18Exit would accept for these two states; a freight note
  // sees all the entry natures.
  if (Nota("EH_FRETE")->AsInteger() != 1) {
    const QString ufEmpresa = Nota("UF_EMPRESA")->AsString(), ufParceiro = Nota("UF_CLIENTE_FORNECEDOR")->AsString();
    sql += ufEmpresa == ufParceiro ? " AND TIPO_NATUREZA = 'DE'" : ufParceiro == "EX" ? " AND TIPO_NATUREZA = 'EI'"
                                                                                     : " AND TIPO_NATUREZA = 'FE'";
  }
  const QVariant codigo = nota_entrada::Pesquisa2(sql + "\nORDER BY DESCRICAO", {}, 2);
  if (codigo.isNull() || !Editando()) return;
  Item("CODIGO_NATUREZA_OPERACAO")->SetValue(codigo);
  DBEdit18Exit(DBEdit18);
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::HabilitaAbaDifal() {
  const QString cfop = Item("CODIGO_NATUREZA_OPERACAO")->AsString();
  // The first digit of a CFOP gives the origin of an entry: 2 for another state, 3 for abroad. So
  // 2102 shows the tab and 1102 hides it, unless V_CteDifal forces it; an empty CFOP counts as
  // neither digit.
  const bool difal = cfop.startsWith('2') || cfop.startsWith('3') || V_CteDifal;
  tsDIFAL->SetTabVisible(difal);
  tsDIFAL->SetEnabled(difal);
}

// ---- direct application

bool TF_Nota_Entrada_Detalhe_Item_Novo_Tela::VerificaAplicacaoDiretaMaterial() {
  // Reads the material's registration, not the item, and may change the item's flag in either
  // direction. The result is false only when direct application was set on a product; a material
  // not found passes.
  auto m = NovaConsulta("SELECT TIPO_MATERIAL, NVL(APLICACAO_DIRETA, 0) APLICACAO_DIRETA FROM KOVRA_MAT.MATERIAL "
                        "WHERE CODIGO_MATERIAL = :M",
                        {{"M", Item("CODIGO_MATERIAL")->AsFloat()}});
  m->Open();
  if (m->IsEmpty()) return true;
  if (m->FieldByName("TIPO_MATERIAL")->AsString() == "P" && Item("APLICACAO_DIRETA")->AsInteger() == 1) {
    MessageDlg("ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação "
               "Direta somente é permitido para Material e Serviço. Por favor verifique.",
               mtError, {mbOK});
    if (Editando()) Item("APLICACAO_DIRETA")->SetAsInteger(0);
    return false;
  }
  // A type "M" material registered for direct application switches the option on and locks it, so
  // the clerk cannot undo it for this item.
  if (m->FieldByName("TIPO_MATERIAL")->AsString() == "M" && Editando() && m->FieldByName("APLICACAO_DIRETA")->AsInteger() == 1) {
    Item("APLICACAO_DIRETA")->SetAsInteger(1);
    cbTipoAplicacao->SetEnabled(false);
  }
  return true;
}

void TF_Nota_Entrada_Detalhe_Item_Novo_Tela::cbTipoAplicacaoClick(TComponent *) {
  // Changes made while the form is not yet shown, or while the item is not being edited, are
  // ignored.
  if (!Visible() || !Editando()) return;
  // an item with distribution rows keeps its direct application: clearing it would delete them
  if (!Novo && Item("APLICACAO_DIRETA")->AsInteger() != 1 && Q_Objeto_Custo_Empenho->Active() &&
      !Q_Objeto_Custo_Empenho->IsEmpty()) {
    // The click has already cleared the flag by this point, so it is put back before the message
    // appears.
    Item("APLICACAO_DIRETA")->SetAsInteger(1);
    MessageDlg("Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !",
               mtError, {mbOK});
    return;
  }
  // Must run before the flag is read below, because it can reverse the click. Ticking the option
  // on a product sets it back to 0, and the memo is then disabled and greyed like any item without
  // direct application.
  VerificaAplicacaoDiretaMaterial();
  const bool direta = Item("APLICACAO_DIRETA")->AsInteger() == 1;
  DBMemo1->SetEnabled(direta);
  DBMemo1->SetColor(direta ? clWindow : clMenu);
  if (!Q_Categoria->Active()) Q_Categoria->Open();
  // The distribution tab depends on the category as well: it is shown only if the category has a
  // row and that row asks for cost objects on entry items.
  MostraAbaDistribuicao(!Q_Categoria->IsEmpty() && Q_Categoria->FieldByName("OBJETO_CUSTO_ITEM_NOTA_ENTRADA")->AsInteger() != 0);
  AjustaForm();
}
